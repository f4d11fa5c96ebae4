# cmake -DOUTPUT=FILE -DSOURCES=a.cpp;b.cpp -P unity_source.cmake
#
# Writes one translation unit that compiles several test files, each inside a
# namespace of its own, so that what a file keeps to itself (helpers in an
# anonymous namespace, static functions, constants, fixtures, using-directives)
# cannot meet another file's of the same name. A file's own #include lines are
# repeated before its namespace opens: every header is then already included
# at file scope, and the includes inside the namespace find their guards set.
# The output is rewritten only when its text changes.
cmake_minimum_required(VERSION 3.25)

set(text "// Made by cmake/unity_source.cmake from the files below; not for editing.\n")
set(index 0)
foreach(source IN LISTS SOURCES)
  get_filename_component(folder "${source}" DIRECTORY)
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  string(APPEND text "\n")
  foreach(line IN LISTS includes)
    # A quoted name found beside the file is given by its full path, as the
    # unity file lives elsewhere.
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(name "${CMAKE_MATCH_1}")
      if(EXISTS "${folder}/${name}")
        set(line "#include \"${folder}/${name}\"")
      endif()
    endif()
    string(APPEND text "${line}\n")
  endforeach()
  string(APPEND text "namespace quarnby_unity_${index} {\n#include \"${source}\"\n} // namespace quarnby_unity_${index}\n")
  math(EXPR index "${index} + 1")
endforeach()

file(WRITE "${OUTPUT}.new" "${text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")

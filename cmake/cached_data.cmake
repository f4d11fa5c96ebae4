# cmake -DTOOL=PROGRAM -DNAME=NAME -DINPUTS=a;b -DKEY=TEXT -DCACHE=DIR
#       -DDATA=DIR -DSTAMP=FILE -P cached_data.cmake
#
# Data that depends on a few sources only (not on the code that changes every
# day) is made once per state of those sources: PROGRAM DIR STAMP writes its
# files into DIR and their listing into STAMP; the result is kept in
# CACHE/NAME-<hash of INPUTS and KEY>, and copied from there into DATA (and the
# listing to STAMP) whenever the build asks for it again. Several build
# folders may share one CACHE; only the newest entry of NAME is kept.
cmake_minimum_required(VERSION 3.25)

set(material "${KEY}\n")
foreach(input IN LISTS INPUTS)
  file(SHA256 "${input}" hash)
  get_filename_component(base "${input}" NAME)
  string(APPEND material "${base} ${hash}\n")
endforeach()
string(SHA256 key "${material}")
string(SUBSTRING "${key}" 0 16 key)
set(entry "${CACHE}/${NAME}-${key}")

if(NOT EXISTS "${entry}/stamp")
  set(work "${CACHE}/${NAME}-${key}.making")
  file(REMOVE_RECURSE "${work}")
  file(MAKE_DIRECTORY "${work}/files")
  execute_process(COMMAND "${TOOL}" "${work}/files" "${work}/stamp" RESULT_VARIABLE failed)
  if(failed)
    file(REMOVE_RECURSE "${work}")
    message(FATAL_ERROR "${TOOL} failed (${failed})")
  endif()
  file(GLOB older LIST_DIRECTORIES true "${CACHE}/${NAME}-*")
  list(FILTER older EXCLUDE REGEX "\\.making$")
  if(older)
    file(REMOVE_RECURSE ${older})
  endif()
  # Another build may have made the same entry meanwhile: either is good.
  file(RENAME "${work}" "${entry}" RESULT renamed)
  if(NOT renamed EQUAL 0)
    file(REMOVE_RECURSE "${work}")
  endif()
endif()

file(GLOB files "${entry}/files/*")
file(COPY ${files} DESTINATION "${DATA}")
# The stamp is written anew, so that it is newer than what the build made it from.
file(READ "${entry}/stamp" listing)
file(WRITE "${STAMP}" "${listing}")

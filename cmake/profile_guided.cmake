# Profile-guided optimisation of the release build (g++). The Makefile drives
# it in three steps: an instrumented build (QUARNBY_PGO=generate, a folder of
# its own) of what the training run needs, the training run, which writes the
# profile into QUARNBY_PGO_DIR and then its stamp, and the real build
# (QUARNBY_PGO=use) compiled with that profile. Only the libraries named in
# QUARNBY_PGO_LIBRARIES take part: the simulation and the drawing, where a
# player's time goes; the rest compiles as without (and through ccache).
#
# The profile's file names are the objects' paths below their build folder
# (-fprofile-prefix-path), so that a build in any folder finds the profile
# made in another. A build with a profile that is older than its sources
# still builds and is as correct: a function whose code changed since the
# training has no profile and is optimised as without one, silently (the
# mismatch and a unit without a profile are not reported); it only loses
# that function's gain until the profile is made anew ("make profile").
# Without a stamp in QUARNBY_PGO_DIR (no training has run), "use" builds as
# without a profile, with no profile flags at all.
set(QUARNBY_PGO "" CACHE STRING "Profile-guided optimisation: empty (none), generate or use")
set_property(CACHE QUARNBY_PGO PROPERTY STRINGS "" generate use)
set(QUARNBY_PGO_DIR "${CMAKE_BINARY_DIR}/profile" CACHE PATH "The profile's folder (QUARNBY_PGO generate and use)")
set(QUARNBY_PGO_LIBRARIES "quarnby_core;quarnby_draw" CACHE STRING "The libraries compiled with the profile")

set(quarnby_pgo_stamp "${QUARNBY_PGO_DIR}/trained")
set(quarnby_pgo_flags)
if(QUARNBY_PGO STREQUAL "generate")
  # Atomic counters: the drawing threads and the data-load thread run the
  # same code at once, and counters updated without would come out torn.
  set(quarnby_pgo_flags -fprofile-generate -fprofile-update=atomic)
  add_link_options(-fprofile-generate)
elseif(QUARNBY_PGO STREQUAL "use")
  if(EXISTS "${quarnby_pgo_stamp}")
    # Partial training: what the training never ran is optimised as without
    # a profile, not for size as code the profile calls cold.
    # The profile's peeling, unrolling and inlining give g++ 12's warnings
    # that follow the optimised code (object sizes, bounds, overlaps,
    # uninitialised reads) paths that cannot run: a loop bound they cannot
    # see, a string's move. Those checks stay with the build without a
    # profile (make PGO=0), where they hold.
    set(quarnby_pgo_flags -fprofile-use -fprofile-partial-training -Wno-missing-profile -Wno-coverage-mismatch
        -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict -Wno-maybe-uninitialized)
  else()
    message(STATUS "No profile in ${QUARNBY_PGO_DIR}: building without one")
  endif()
elseif(NOT QUARNBY_PGO STREQUAL "")
  message(FATAL_ERROR "QUARNBY_PGO is generate, use or empty, not ${QUARNBY_PGO}")
endif()
if(quarnby_pgo_flags AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  message(FATAL_ERROR "QUARNBY_PGO needs g++")
endif()
# Whether this build compiles with a profile (the Makefile reads it).
if(QUARNBY_PGO STREQUAL "use" AND quarnby_pgo_flags)
  set(QUARNBY_PGO_IN_USE ON CACHE INTERNAL "")
else()
  set(QUARNBY_PGO_IN_USE OFF CACHE INTERNAL "")
endif()
if(quarnby_pgo_flags)
  list(APPEND quarnby_pgo_flags "-fprofile-dir=${QUARNBY_PGO_DIR}" "-fprofile-prefix-path=${CMAKE_BINARY_DIR}")
endif()

# quarnby_pgo_library(TARGET SOURCES): TARGET compiles with the profile flags
# when it is one of QUARNBY_PGO_LIBRARIES. Its units go without ccache, which
# does not see the profile that goes into them; with the profile in use they
# depend on its stamp, so that a new profile compiles them anew.
function(quarnby_pgo_library target sources)
  if(NOT quarnby_pgo_flags OR NOT target IN_LIST QUARNBY_PGO_LIBRARIES)
    return()
  endif()
  target_compile_options(${target} PRIVATE ${quarnby_pgo_flags})
  set_target_properties(${target} PROPERTIES C_COMPILER_LAUNCHER "" CXX_COMPILER_LAUNCHER "")
  if(QUARNBY_PGO STREQUAL "use")
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS "${quarnby_pgo_stamp}")
  endif()
endfunction()

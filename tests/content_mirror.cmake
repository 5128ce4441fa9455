# Content/ mirrors the package files: a configure takes out the copy of a unit
# file deleted since the last one, and nothing else: a file put there by hand
# stays. Tried on a copy of the source (so that a unit file can be deleted),
# built in a folder whose name, taken as a pattern, would match a neighbour's.
#   cmake -D SOURCE=DIR -D WORK=DIR -D GENERATOR=NAME -D CXX=PATH -P content_mirror.cmake
cmake_minimum_required(VERSION 3.25)
set(source "${WORK}/source")
set(build "${WORK}/b[1]")
set(content "${build}/app/Content")
set(neighbour "${WORK}/b1/app/Content/u_1_less_1_se_a.yaml")

# The names in a folder, by name; its path is taken as written, not as a pattern.
function(entries_of out folder)
  string(REGEX REPLACE "([][*?])" "[\\1]" literal "${folder}")
  file(GLOB names RELATIVE "${folder}" "${literal}/*")
  list(SORT names)
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

function(configure)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${source} -B ${build} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
                          -DORVESSA_APP=OFF -DORVESSA_BENCH=OFF
                  RESULT_VARIABLE failed OUTPUT_QUIET)
  if(failed)
    message(FATAL_ERROR "configuring ${source} in ${build} failed")
  endif()
endfunction()

# The source without its git link and build folders (also one level down,
# as out/debug).
file(REMOVE_RECURSE "${WORK}")
entries_of(top "${SOURCE}")
foreach(entry IN LISTS top)
  string(REGEX REPLACE "([][*?])" "[\\1]" literal "${SOURCE}/${entry}")
  file(GLOB caches "${literal}/CMakeCache.txt" "${literal}/*/CMakeCache.txt")
  if(NOT entry STREQUAL ".git" AND NOT caches)
    file(COPY "${SOURCE}/${entry}" DESTINATION "${source}")
  endif()
endforeach()
file(WRITE "${neighbour}" "package: u_1_less_1_se_a\n")

configure()
entries_of(placed "${content}")
foreach(copy "Orvessa.yaml" "u_3_less_5_6_se_ h_i.yaml" "vocabulary.yaml")
  if(NOT copy IN_LIST placed)
    message(FATAL_ERROR "Content/ lacks ${copy}: ${placed}")
  endif()
endforeach()

entries_of(unit02 "${source}/units/unit02")
list(GET unit02 0 gone)
file(REMOVE "${source}/units/unit02/${gone}")
file(WRITE "${content}/by_hand.yaml" "package: by_hand\n")
configure()
entries_of(after "${content}")
list(REMOVE_ITEM placed "${gone}")
list(APPEND placed "by_hand.yaml")
list(SORT placed)
if(NOT after STREQUAL placed)
  set(lacks ${placed})
  list(REMOVE_ITEM lacks ${after})
  set(holds ${after})
  list(REMOVE_ITEM holds ${placed})
  message(FATAL_ERROR "Content/, after ${gone} is deleted and by_hand.yaml put there, lacks [${lacks}] and holds [${holds}]")
endif()
if(NOT EXISTS "${neighbour}")
  message(FATAL_ERROR "configuring ${build} deleted ${neighbour}")
endif()

# Content/ mirrors the package files: a copy whose package file is gone (a
# unit file deleted since the last configure) is taken out when the project
# is configured again, and every other copy stays.
#   cmake -D SOURCE=DIR -D BUILD=DIR -D GENERATOR=NAME -D CXX=PATH -P content_mirror.cmake
cmake_minimum_required(VERSION 3.25)
function(configure)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
                          -DORVESSA_APP=OFF -DORVESSA_BENCH=OFF
                  RESULT_VARIABLE failed OUTPUT_QUIET)
  if(failed)
    message(FATAL_ERROR "configuring ${SOURCE} in ${BUILD} failed")
  endif()
endfunction()

function(content_of out)
  file(GLOB names RELATIVE ${BUILD}/app/Content ${BUILD}/app/Content/*)
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

configure()
content_of(placed)
foreach(copy "Orvessa.yaml" "u_3_less_5_6_se_ h_i.yaml" "vocabulary.yaml")
  if(NOT copy IN_LIST placed)
    message(FATAL_ERROR "Content/ lacks ${copy}: ${placed}")
  endif()
endforeach()
set(gone "${BUILD}/app/Content/u_2_less_9_se_z.yaml")
file(WRITE ${gone} "package: u_2_less_9_se_z\n")
configure()
content_of(after)
if(EXISTS ${gone} OR NOT after STREQUAL placed)
  message(FATAL_ERROR "Content/ after a package file is gone: ${after}\nexpected: ${placed}")
endif()

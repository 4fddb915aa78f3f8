# Checks the layering of the subsystems: every source folder includes project headers
# only from the folders it stands on. shell/ is the top, and nothing includes it.
# Run as a test: cmake -DOSTREL_SOURCE_DIR=<source folder> -P CheckLayering.cmake
cmake_minimum_required(VERSION 3.25)
set(allowed_core "")
set(allowed_widgets core)
set(allowed_model core)
# views/ here is the overview's combinations (ostrel_overview), which has no window.
set(allowed_entityfiles core model views)
set(allowed_views core model widgets)
set(allowed_libraries core model entityfiles widgets)
set(allowed_link core)
set(allowed_registration core widgets)
set(allowed_capture core registration widgets)
set(allowed_mofreader core entityfiles)
set(checked core widgets model entityfiles views libraries link registration capture mofreader)

set(violations "")
foreach(folder IN LISTS checked)
  file(GLOB_RECURSE sources RELATIVE ${OSTREL_SOURCE_DIR}
       ${OSTREL_SOURCE_DIR}/${folder}/*.h ${OSTREL_SOURCE_DIR}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${OSTREL_SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([a-z]+)/.*$" "\\1" target "${line}")
      if(NOT target STREQUAL folder AND NOT target IN_LIST allowed_${folder})
        string(APPEND violations "\n  ${source}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Includes against the layering (see docs/architecture.md):${violations}")
endif()

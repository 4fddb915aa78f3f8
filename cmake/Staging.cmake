# Helpers that put built files and data into the program folder.

# ostrel_stage_runtime(target [SUBDIR dir]): the target's file lands in the program
# folder (or a folder inside it) when it is built.
function(ostrel_stage_runtime target)
  cmake_parse_arguments(ARG "" "SUBDIR" "" ${ARGN})
  set(dir ${OSTREL_PROGRAM_DIR})
  if(ARG_SUBDIR)
    set(dir ${OSTREL_PROGRAM_DIR}/${ARG_SUBDIR})
  endif()
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${dir}
    LIBRARY_OUTPUT_DIRECTORY ${dir})
endfunction()

# ostrel_stage_data(name SOURCES files... [SUBDIR dir]): copies data files into the
# program folder whenever they change; part of the default build.
function(ostrel_stage_data name)
  cmake_parse_arguments(ARG "" "SUBDIR" "SOURCES" ${ARGN})
  set(dir ${OSTREL_PROGRAM_DIR})
  if(ARG_SUBDIR)
    set(dir ${OSTREL_PROGRAM_DIR}/${ARG_SUBDIR})
  endif()
  set(outputs)
  foreach(src IN LISTS ARG_SOURCES)
    get_filename_component(fname ${src} NAME)
    set(out ${dir}/${fname})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${out}
      DEPENDS ${src} VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  add_custom_target(${name} ALL DEPENDS ${outputs})
endfunction()

# ostrel_add_qt_test(name SOURCES ... LIBS ...): one Qt Test executable run by CTest
# on the offscreen platform, with a configuration folder and a data folder of its own,
# so that no test sees or changes the controls registered for the user who runs it, nor
# the user's own libraries and recovery copies. The desktop's locale is C, so the
# standalone editor speaks English whatever the language of the user who runs them.
function(ostrel_add_qt_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ostrel_testsupport ${ARG_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "LC_ALL=C.UTF-8;LANGUAGE=;QT_QPA_PLATFORM=offscreen;OSTREL_PROGRAM_DIR=${OSTREL_PROGRAM_DIR};XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/tests/config/${name};XDG_DATA_HOME=${CMAKE_BINARY_DIR}/tests/data-home/${name}"
    TIMEOUT 300)
endfunction()

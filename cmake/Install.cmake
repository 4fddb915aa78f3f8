# Installed use: `cmake --install build --prefix PREFIX` makes PREFIX/lib/ostrel the
# program folder, a copy of everything the build stages in build/program, so that the
# programs find their files beside themselves as they do in the build tree. Links in
# PREFIX/bin start them; the desktop entry, the icon and the MIME type of entity files
# go where the desktop looks for them.

set(OSTREL_INSTALL_PROGRAM_DIR lib/ostrel)

# What the editor writes while it runs (libraries, picture cache, recent files) stays
# behind; the default configuration comes from the sources.
install(DIRECTORY ${OSTREL_PROGRAM_DIR}/
  DESTINATION ${OSTREL_INSTALL_PROGRAM_DIR}
  USE_SOURCE_PERMISSIONS
  # Shared libraries are loaded, never run.
  PATTERN *.so PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
  PATTERN activelibraries EXCLUDE
  PATTERN temp EXCLUDE
  PATTERN ostrel.cfg EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/data/ostrel.cfg DESTINATION ${OSTREL_INSTALL_PROGRAM_DIR})

# `cmake --install --strip` (and the package) strips every ELF file of the program
# folder as Debian strips its binaries; the folder is installed as files, which
# CMake's own stripping of targets does not reach.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB_RECURSE installed LIST_DIRECTORIES false
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${OSTREL_INSTALL_PROGRAM_DIR}/*\")
    foreach(file IN LISTS installed)
      file(READ \"\${file}\" magic LIMIT 4 HEX)
      if(magic STREQUAL \"7f454c46\" AND NOT IS_SYMLINK \"\${file}\")
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded
          --remove-section=.comment --remove-section=.note \"\${file}\"
          COMMAND_ERROR_IS_FATAL ANY)
      endif()
    endforeach()
  endif()
")

# Relative links, so that a staged install (DESTDIR) or a moved prefix still works; the
# programs resolve their own folder through the link.
set(OSTREL_LINKED_PROGRAMS ostrel ostrel-convert brannock)
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(MAKE_DIRECTORY \"\${bin}\")
  foreach(program ${OSTREL_LINKED_PROGRAMS})
    if(EXISTS \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${OSTREL_INSTALL_PROGRAM_DIR}/\${program}\")
      message(STATUS \"Installing: \${bin}/\${program}\")
      file(CREATE_LINK \"../${OSTREL_INSTALL_PROGRAM_DIR}/\${program}\" \"\${bin}/\${program}\" SYMBOLIC)
    endif()
  endforeach()
")

install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/ostrel.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/ostrel.svg
  DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/ostrel-mof.xml DESTINATION share/mime/packages)

# Run by cpack once the Debian package is built (CPACK_POST_BUILD_SCRIPTS). CPack adds
# maintainer scripts that only run ldconfig whenever a shared library lies anywhere
# below /usr/lib, a program's private folder such as /usr/lib/ostrel included, where
# ldconfig has nothing to find. The package is built again without those scripts, so
# that it has no maintainer scripts at all.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  set(tree "${package}.tree")
  file(REMOVE_RECURSE "${tree}")
  execute_process(COMMAND dpkg-deb -R "${package}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
  foreach(script postinst postrm)
    set(path "${tree}/DEBIAN/${script}")
    if(EXISTS "${path}")
      file(READ "${path}" text)
      string(REGEX REPLACE "[ \t\n]" "" compact "${text}")
      if(NOT compact MATCHES "^#!/bin/shset-eif\\[\"\\$1\"=\"(configure|remove)\"\\];thenldconfigfi$")
        message(FATAL_ERROR "${script} of ${package} does more than run ldconfig:\n${text}")
      endif()
      file(REMOVE "${path}")
    endif()
  endforeach()
  execute_process(COMMAND dpkg-deb --root-owner-group -Zxz -b "${tree}" "${package}"
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${tree}")
endforeach()

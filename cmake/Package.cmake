# The Debian package (`cpack -G DEB`, scripts/package.sh): the install rules of
# Install.cmake under /usr, with the documents Debian asks of every package. The desktop
# entry, icon, MIME type and AppStream entry lie in the standard folders, where
# Debian's own triggers (shared-mime-info, desktop-file-utils, hicolor-icon-theme)
# update their databases, so the package has no maintainer scripts of its own.

set(OSTREL_HOMEPAGE "https://ostrel.example.org" CACHE STRING
  "The project's web address, for the package and its AppStream entry")
set(OSTREL_PACKAGE_VENDOR "Ostrel maintainers" CACHE STRING "Who publishes the package")
set(OSTREL_PACKAGE_MAINTAINER
  "Seed cf869f60 maintainers <maintainers@users.noreply.c-seed-cf869f60.example>" CACHE STRING
  "The package's maintainer, as name <address>")
set(OSTREL_METAINFO_ID org.ostrel.Ostrel)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ostrel)
set(CPACK_PACKAGE_VENDOR "${OSTREL_PACKAGE_VENDOR}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${OSTREL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # ostrel_<version>_<architecture>.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${OSTREL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${OSTREL_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The programs find the project's own libraries beside them in /usr/lib/ostrel.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${OSTREL_PROGRAM_DIR}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/PackageWithoutLdconfig.cmake)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "entity editor of an educational modelling environment")
# Debian's extended description, below the summary line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Ostrel builds the entities that the models of an educational modelling
environment are made of: their properties, the named states of every
property and the pictures bound to combinations of states, kept in libraries
of XML and MOF files that the modeller reads. The package holds the editor,
the frame-capture control that turns videos into pictures, the JNI library
with which the modeller reads MOF files, and ostrel-convert, which converts
and checks entity files and whole libraries.")

# Debian's documents of the package: its copyright and its changelog, compressed
# without a time stamp so that builds of one version are the same.
set(OSTREL_PACKAGE_DOCS ${CMAKE_BINARY_DIR}/package-docs)
configure_file(${CMAKE_SOURCE_DIR}/data/package/copyright ${OSTREL_PACKAGE_DOCS}/copyright @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/data/package/changelog.in ${OSTREL_PACKAGE_DOCS}/changelog @ONLY)
find_program(OSTREL_GZIP gzip REQUIRED)
execute_process(COMMAND ${OSTREL_GZIP} -n -9 -f -k ${OSTREL_PACKAGE_DOCS}/changelog
  COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${OSTREL_PACKAGE_DOCS}/copyright ${OSTREL_PACKAGE_DOCS}/changelog.gz
  DESTINATION share/doc/ostrel)
# The programs' manual pages, compressed the same way.
foreach(page ostrel ostrel-convert brannock)
  configure_file(${CMAKE_SOURCE_DIR}/data/package/man/${page}.1 ${OSTREL_PACKAGE_DOCS}/${page}.1 @ONLY)
  execute_process(COMMAND ${OSTREL_GZIP} -n -9 -f -k ${OSTREL_PACKAGE_DOCS}/${page}.1
    COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${OSTREL_PACKAGE_DOCS}/${page}.1.gz DESTINATION share/man/man1)
endforeach()

configure_file(${CMAKE_SOURCE_DIR}/data/desktop/${OSTREL_METAINFO_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/${OSTREL_METAINFO_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${OSTREL_METAINFO_ID}.metainfo.xml DESTINATION share/metainfo)

include(CPack)

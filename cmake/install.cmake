# Installation and the Debian package of the full build.
#
# Layout under the prefix (Debian's places for games):
#   games/kratovan                      launcher: prepares the player's working
#                                       directory, then starts the game there
#   games/kratovan-tool                 the command-line tool
#   lib/games/kratovan/kratovan         the game itself (started by the launcher)
#   share/games/kratovan/               bundled collections (*.sok), files/, skins/, the help
#                                       files (kratovan.hlp, kratovan_de.hlp)
#   share/doc/kratovan/copyright, changelog.gz   debian/copyright, debian/changelog.in
#   share/applications/kratovan.desktop, share/icons/hicolor/*/apps/kratovan.png,
#   share/man/man6/kratovan.6.gz, kratovan-tool.6.gz
# The launcher finds the game and its data relative to itself, so an install
# into any prefix (or DESTDIR) works unchanged. The same launcher template,
# configured with the build tree's paths, is build/launcher/kratovan, which
# ./play.sh runs.
if(KRATOVAN_CORE_ONLY)
  return()
endif()

set(KRATOVAN_INSTALL_BINDIR "games" CACHE STRING
    "Folder under the prefix for the commands (games per Debian policy; bin elsewhere)")
set(KRATOVAN_INSTALL_LIBEXECDIR "lib/games/kratovan" CACHE STRING
    "Folder under the prefix for the game binary the launcher starts")
set(KRATOVAN_INSTALL_DATADIR "share/games/kratovan" CACHE STRING
    "Folder under the prefix for the bundled packs, files/ and the help file")
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The launcher, once for the build tree (absolute paths) and once for the
# install (paths relative to the launcher's own folder).
set(KRATOVAN_LAUNCH_DATA ${KRATOVAN_GAMEDIR})
set(KRATOVAN_LAUNCH_GAME $<TARGET_FILE:kratovan>)
configure_file(${CMAKE_SOURCE_DIR}/scripts/kratovan.in
               ${CMAKE_BINARY_DIR}/launcher/kratovan.configured @ONLY)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/launcher/kratovan
     INPUT ${CMAKE_BINARY_DIR}/launcher/kratovan.configured
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                      GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

file(RELATIVE_PATH to_data /${KRATOVAN_INSTALL_BINDIR} /${KRATOVAN_INSTALL_DATADIR})
file(RELATIVE_PATH to_game /${KRATOVAN_INSTALL_BINDIR} /${KRATOVAN_INSTALL_LIBEXECDIR}/kratovan)
set(KRATOVAN_LAUNCH_DATA "\$here/${to_data}")
set(KRATOVAN_LAUNCH_GAME "\$here/${to_game}")
configure_file(${CMAKE_SOURCE_DIR}/scripts/kratovan.in
               ${CMAKE_BINARY_DIR}/install-files/kratovan @ONLY)

# Programs.
install(TARGETS kratovan RUNTIME DESTINATION ${KRATOVAN_INSTALL_LIBEXECDIR})
install(PROGRAMS ${CMAKE_BINARY_DIR}/install-files/kratovan DESTINATION ${KRATOVAN_INSTALL_BINDIR})
if(TARGET kratovan-tool)
  install(TARGETS kratovan-tool RUNTIME DESTINATION ${KRATOVAN_INSTALL_BINDIR})
endif()

# Game data, as the build prepared it in the game directory.
install(DIRECTORY ${KRATOVAN_GAMEDIR}/ DESTINATION ${KRATOVAN_INSTALL_DATADIR}
        FILES_MATCHING PATTERN "*.sok" PATTERN "*.hlp"
        PATTERN "files" EXCLUDE PATTERN "icons" EXCLUDE PATTERN "skins" EXCLUDE)
install(DIRECTORY ${KRATOVAN_GAMEDIR}/files DESTINATION ${KRATOVAN_INSTALL_DATADIR})
# The skins the game ships; the launcher tells the game where they are.
install(DIRECTORY ${KRATOVAN_GAMEDIR}/skins DESTINATION ${KRATOVAN_INSTALL_DATADIR})

# The package's copyright (machine-readable) and changelog.
set(KRATOVAN_PACKAGE_MAINTAINER "KRATOVAN developers <kratovan@users.noreply.github.com>" CACHE STRING
    "Maintainer of the Debian package: a name and a mail address that reaches them")
if(NOT KRATOVAN_PACKAGE_MAINTAINER MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+\\.[^<>@ ]+>$")
  message(FATAL_ERROR "KRATOVAN_PACKAGE_MAINTAINER must read \"Name <address>\", not \"${KRATOVAN_PACKAGE_MAINTAINER}\"")
endif()
if(KRATOVAN_PACKAGE_MAINTAINER MATCHES "@(example\\.(org|com|net)|localhost|invalid)>")
  message(FATAL_ERROR "KRATOVAN_PACKAGE_MAINTAINER names a placeholder address: ${KRATOVAN_PACKAGE_MAINTAINER}")
endif()
configure_file(${CMAKE_SOURCE_DIR}/debian/changelog.in ${CMAKE_BINARY_DIR}/install-files/changelog @ONLY)
install(FILES ${CMAKE_SOURCE_DIR}/debian/copyright DESTINATION share/doc/kratovan)

# The icon, drawn by the assets program in the icon theme's layout
# (icons/hicolor/<n>x<n>/apps/kratovan.png).
install(DIRECTORY ${KRATOVAN_GAMEDIR}/icons/hicolor DESTINATION share/icons)

# The desktop entry and the man pages name installed paths, so they are made
# at install time, when the final prefix is known (cpack installs into /usr).
set(man_pages ${CMAKE_SOURCE_DIR}/docs/man/kratovan.6)
if(TARGET kratovan-tool)
  list(APPEND man_pages ${CMAKE_SOURCE_DIR}/docs/man/kratovan-tool.6)
endif()
find_program(KRATOVAN_GZIP gzip)
mark_as_advanced(KRATOVAN_GZIP)
install(CODE "
  set(KRATOVAN_VERSION \"${PROJECT_VERSION}\")
  set(KRATOVAN_STAGING \"${CMAKE_BINARY_DIR}/install-staging\")
  set(KRATOVAN_DESKTOP_IN \"${CMAKE_SOURCE_DIR}/data/kratovan.desktop.in\")
  set(KRATOVAN_MAN_PAGES \"${man_pages}\")
  set(KRATOVAN_CHANGELOG \"${CMAKE_BINARY_DIR}/install-files/changelog\")
  set(KRATOVAN_GZIP \"${KRATOVAN_GZIP}\")
  set(KRATOVAN_INSTALL_BINDIR \"${KRATOVAN_INSTALL_BINDIR}\")
  set(KRATOVAN_INSTALL_DATADIR \"${KRATOVAN_INSTALL_DATADIR}\")
  include(\"${CMAKE_SOURCE_DIR}/cmake/install_generated.cmake\")
")

if(KRATOVAN_BUILD_TESTS)
  add_test(NAME install_tree
           COMMAND ${CMAKE_SOURCE_DIR}/tests/install/check_install.sh
                   ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR} ${KRATOVAN_GAMEDIR}
                   ${KRATOVAN_INSTALL_BINDIR} ${KRATOVAN_INSTALL_LIBEXECDIR}
                   ${KRATOVAN_INSTALL_DATADIR} $<TARGET_EXISTS:kratovan-tool>)
  set_tests_properties(install_tree PROPERTIES TIMEOUT 180)
  # The Debian package built by cpack and checked by lintian: no errors.
  add_test(NAME debian_package
           COMMAND ${CMAKE_SOURCE_DIR}/tests/install/check_package.sh ${CMAKE_BINARY_DIR}
                   "${KRATOVAN_PACKAGE_MAINTAINER}")
  set_tests_properties(debian_package PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77)
endif()

# The Debian package: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME kratovan)
set(CPACK_PACKAGE_VENDOR "KRATOVAN developers")
set(CPACK_PACKAGE_CONTACT "${KRATOVAN_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KRATOVAN_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sokoban puzzle game with undo, mouse play and solution movies")
set(CPACK_PACKAGE_DESCRIPTION
    "Steer the warehouse keeper over a board of 15 x 15 cells and push every box
onto a goal. Moves can be taken back without limit; a click on a box shows
every cell it can be pushed to and a click on such a cell carries the pushes
out. Solved levels are saved as movies and replayed. Comes with the Microban I
and II and GRIGoRusha level collections and kratovan-tool, which imports text
collections of levels as packs and checks solutions.")
# Install with CMAKE_INSTALL_PREFIX=/usr into a DESTDIR, so that the files made
# at install time name /usr, not cpack's staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The xcb platform plugin and the font the window's design is laid out for are
# loaded at run time, so no library dependency names them.
set(kratovan_runtime_packages "qt6-qpa-plugins, fonts-liberation2")
# Qt's own German (the standard buttons of message boxes) is welcome, not needed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
find_program(KRATOVAN_DPKG_SHLIBDEPS dpkg-shlibdeps)
mark_as_advanced(KRATOVAN_DPKG_SHLIBDEPS)
if(KRATOVAN_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${kratovan_runtime_packages}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libqt6widgets6, libqt6multimedia6, libqt6gui6, libqt6core6, libsqlite3-0, libstdc++6, libc6, ${kratovan_runtime_packages}")
endif()
include(CPack)

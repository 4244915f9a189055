# Runs at install time (from install(CODE) in install.cmake): makes the files
# that name installed paths for the prefix in use and installs them: the
# desktop entry, whose command is the launcher's absolute path, and the man
# pages and the package's changelog (gzip-compressed when gzip is there). The
# caller sets KRATOVAN_VERSION, KRATOVAN_STAGING, KRATOVAN_DESKTOP_IN,
# KRATOVAN_MAN_PAGES, KRATOVAN_CHANGELOG, KRATOVAN_GZIP,
# KRATOVAN_INSTALL_BINDIR and KRATOVAN_INSTALL_DATADIR.

# One staging folder per destination, so that installs into different places
# (the test's prefix, cpack's) can run at the same time.
string(MD5 destination "$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}")
set(staging ${KRATOVAN_STAGING}/${destination})
file(REMOVE_RECURSE ${staging})
file(MAKE_DIRECTORY ${staging})

set(KRATOVAN_DESKTOP_EXEC ${CMAKE_INSTALL_PREFIX}/${KRATOVAN_INSTALL_BINDIR}/kratovan)
configure_file(${KRATOVAN_DESKTOP_IN} ${staging}/kratovan.desktop @ONLY)
set(readable PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(INSTALL ${staging}/kratovan.desktop DESTINATION ${CMAKE_INSTALL_PREFIX}/share/applications ${readable})

# Installs staged file name into folder, gzip-compressed when gzip is there.
function(kratovan_install_compressed name folder)
  set(installed ${staging}/${name})
  if(KRATOVAN_GZIP)
    execute_process(COMMAND ${KRATOVAN_GZIP} -9 -n -f ${staging}/${name} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "gzip failed on ${staging}/${name}")
    endif()
    set(installed ${staging}/${name}.gz)
  endif()
  file(INSTALL ${installed} DESTINATION ${folder} ${readable})
endfunction()

set(KRATOVAN_MAN_DATADIR ${CMAKE_INSTALL_PREFIX}/${KRATOVAN_INSTALL_DATADIR})
foreach(page IN LISTS KRATOVAN_MAN_PAGES)
  get_filename_component(name ${page} NAME)
  configure_file(${page} ${staging}/${name} @ONLY)
  kratovan_install_compressed(${name} ${CMAKE_INSTALL_PREFIX}/share/man/man6)
endforeach()

configure_file(${KRATOVAN_CHANGELOG} ${staging}/changelog COPYONLY)
kratovan_install_compressed(changelog ${CMAKE_INSTALL_PREFIX}/share/doc/kratovan)

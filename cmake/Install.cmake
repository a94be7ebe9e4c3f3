# Install rules and the Debian package.
include(GNUInstallDirs)

# The application id names the desktop entry, the icon and the metainfo. It is
# the publisher's domain reversed and must never change between releases, so it
# is fixed here rather than derived from CORVALEN_SITE_ROOT.
set(CORVALEN_APP_ID "example.starloom.Corvalen")

# Installed lower-case, as Linux programs are named. The settings and the
# instance lock follow the executable's name, so they go under "corvalen".
install(PROGRAMS "$<TARGET_FILE:Corvalen>" DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME corvalen)
# install(PROGRAMS) is never stripped by itself; cpack and install --strip ask for it.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/corvalen\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")

# The modules, loaded only when needed: the hand-over one when a later copy
# hands over a file, the print one at the first print, the PDF one at the
# first PDF.
install(TARGETS corvalen_handover corvalen_pdf corvalen_print LIBRARY DESTINATION ${CORVALEN_MODULE_INSTALL_DIR})

install(FILES ${PROJECT_SOURCE_DIR}/data/${CORVALEN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${PROJECT_SOURCE_DIR}/data/${CORVALEN_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/data/${CORVALEN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/data/${CORVALEN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The reading file type, so that file managers name .cwc files and open them
# with Corvalen.
install(FILES ${PROJECT_SOURCE_DIR}/data/${CORVALEN_APP_ID}.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${CORVALEN_APP_ID}.xml)

# The manual page and the package's changelog, compressed as Debian wants
# them: best compression, no time stamp, so the bytes never change.
find_program(GZIP gzip REQUIRED)
set(corvalen_gzipped)
foreach(doc IN ITEMS corvalen.1 changelog)
  set(gz ${PROJECT_BINARY_DIR}/data/${doc}.gz)
  add_custom_command(
    OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/data
    COMMAND sh -c "\"$1\" -9 -n -c \"$2\" > \"$3\"" sh ${GZIP} ${PROJECT_SOURCE_DIR}/data/${doc} ${gz}
    DEPENDS ${PROJECT_SOURCE_DIR}/data/${doc}
    VERBATIM)
  list(APPEND corvalen_gzipped ${gz})
endforeach()
add_custom_target(corvalen_docs ALL DEPENDS ${corvalen_gzipped})
install(FILES ${PROJECT_BINARY_DIR}/data/corvalen.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/data/changelog.gz ${PROJECT_SOURCE_DIR}/data/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/corvalen)

# The icon: the vector source for any size, and the fixed sizes rendered from
# it at build time for menus and docks that want pixels.
set(corvalen_icon_svg ${PROJECT_SOURCE_DIR}/src/gui/resources/icon.svg)
set(corvalen_icon_sizes 16 32 48 64 128 256)
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert (Debian package librsvg2-bin) is needed to render the program's icon")
endif()
set(corvalen_icon_pngs)
foreach(size IN LISTS corvalen_icon_sizes)
  set(png ${PROJECT_BINARY_DIR}/data/icons/${size}x${size}/${CORVALEN_APP_ID}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/data/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --format png --output ${png} ${corvalen_icon_svg}
    DEPENDS ${corvalen_icon_svg}
    COMMENT "Rendering the ${size}x${size} icon"
    VERBATIM)
  list(APPEND corvalen_icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(corvalen_icons ALL DEPENDS ${corvalen_icon_pngs})
install(FILES ${corvalen_icon_svg}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${CORVALEN_APP_ID}.svg)

# The Debian package: cpack -G DEB in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvalen)
set(CPACK_PACKAGE_VENDOR Starloom)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Starloom <corvalen@starloom.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "see how well you and a coworker work together")
# Debian shows the long description with these line breaks.
set(CPACK_PACKAGE_DESCRIPTION "\
Corvalen gives an astrological reading of how well two people work together.
It shows the compatibility of their two sun signs and each person's career
profile. The reading prints as a report and saves to a small file.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${CORVALEN_SITE_ROOT}/corvalen/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The dependencies come from the libraries the program and its modules link
# (dpkg-shlibdeps); on Debian those packages also carry the Qt plugins it loads
# (xcb, CUPS printing). The program links no QtSvg, but Qt draws an icon
# theme's SVG icons (message boxes, file dialogs) with that package's plugin.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libqt6svg6)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

if(BUILD_TESTING)
  # Installs into a staging folder, checks the layout and both validators, and
  # starts the installed program headless.
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
  find_program(APPSTREAMCLI appstreamcli REQUIRED)
  add_test(NAME staging_install
           COMMAND bash ${PROJECT_SOURCE_DIR}/tests/install/staging_install.sh
                   ${PROJECT_BINARY_DIR} ${CORVALEN_APP_ID} ${PROJECT_VERSION} ${CORVALEN_MODULE_INSTALL_DIR})
  set_tests_properties(staging_install PROPERTIES
    TIMEOUT 120
    ENVIRONMENT "LANG=C.UTF-8;LC_ALL=C.UTF-8;DESKTOP_FILE_VALIDATE=${DESKTOP_FILE_VALIDATE};APPSTREAMCLI=${APPSTREAMCLI}")
endif()

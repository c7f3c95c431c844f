# What `cmake --install` puts where, and the packages cpack makes of it:
# on Linux a Debian package (`cpack -G DEB`), on Windows a setup program and
# a portable .zip (`cpack`, see QuendrelWindows.cmake for the program's own
# Windows parts).
set(CPACK_PACKAGE_NAME ${QUENDREL_PROGRAM_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quendrel-Projekt")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

if(WIN32)
  install(TARGETS quendrelproject RUNTIME DESTINATION .)
  # Windows' editor does not read bare line feeds everywhere; .txt opens on
  # a double click.
  configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/LICENSE.txt
                 NEWLINE_STYLE CRLF)
  # The licences of what the .exe holds of Qt and the MinGW-w64 runtime go
  # with every copy (see QuendrelWindows.cmake).
  install(FILES ${PROJECT_BINARY_DIR}/LICENSE.txt ${QUENDREL_WINDOWS_NOTICES} DESTINATION .)
  set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_BINARY_DIR}/LICENSE.txt)

  set(CPACK_GENERATOR NSIS ZIP)
  set(CPACK_PACKAGE_FILE_NAME ${QUENDREL_PROGRAM_NAME}-${PROJECT_VERSION}-win64)
  set(CPACK_PACKAGE_INSTALL_DIRECTORY ${QUENDREL_PROGRAM_NAME})
  # Our own NSIS template (packaging/windows/NSIS.template.in): German, per
  # user or for all users, a Start menu entry and an uninstaller.
  list(APPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
  set(CPACK_NSIS_DISPLAY_NAME "${QUENDREL_DISPLAY_NAME}")
  set(CPACK_NSIS_PACKAGE_NAME "${QUENDREL_DISPLAY_NAME}")
  set(CPACK_NSIS_MUI_ICON ${QUENDREL_WINDOWS_ICO})
  set(CPACK_NSIS_MUI_UNIICON ${QUENDREL_WINDOWS_ICO})
  set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
  # For the template: the program's file, the version as Windows writes it,
  # and the setup program's own file name.
  set(CPACK_QUENDREL_PROGRAM ${QUENDREL_PROGRAM_NAME})
  set(CPACK_QUENDREL_VERSION_QUAD ${QUENDREL_VERSION_QUAD})
  set(CPACK_QUENDREL_DESCRIPTION "${PROJECT_DESCRIPTION}")
  # The notices on the setup program's second licence page, after ours.
  set(CPACK_QUENDREL_NOTICES ${QUENDREL_WINDOWS_NOTICES})
  # The Start menu's further entries, as the desktop file's actions: the
  # program with its event display, and with its analysis window.
  set(QUENDREL_EVENTS_ENTRY "Mit Ereignisanzeige starten")
  set(QUENDREL_ANALYSE_ENTRY "Mit Kryptoanalyse starten")
  set(CPACK_QUENDREL_EVENTS_ENTRY "${QUENDREL_EVENTS_ENTRY}")
  set(CPACK_QUENDREL_ANALYSE_ENTRY "${QUENDREL_ANALYSE_ENTRY}")
  # Per generator: the setup program's name, the .zip's one folder.
  set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/windows/CPackPerGenerator.cmake)
  include(CPack)

  # The MSI for school IT, made by wixl from the installed tree:
  # `cmake --build build-win --target msi`. Windows Installer's version has
  # three numbers. The upgrade code and the components' codes never change:
  # a newer package then replaces an older one.
  set(QUENDREL_MSI_UPGRADE_CODE CC531F3A-2A7C-4869-8775-0A5961BC1E9E)
  set(QUENDREL_MSI_PROGRAM_GUID 567BE7FE-4F56-418D-907C-5319E18F7A4B)
  set(QUENDREL_MSI_LICENCES_GUID 3F109A95-5F3B-420C-BA92-2283558156C1)
  set(QUENDREL_MSI_SHORTCUT_GUID 51382CBF-37C1-4603-8378-FF31FA8142E2)
  string(REGEX REPLACE "\\.[0-9]+$" "" QUENDREL_MSI_VERSION ${QUENDREL_VERSION_QUAD})
  set(QUENDREL_MSI_WXS ${PROJECT_BINARY_DIR}/msi/${QUENDREL_PROGRAM_NAME}.wxs)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/${QUENDREL_PROGRAM_NAME}.wxs.in
                 ${QUENDREL_MSI_WXS} @ONLY)
  set(msi_tree ${PROJECT_BINARY_DIR}/msi/tree)
  set(msi ${PROJECT_BINARY_DIR}/${QUENDREL_PROGRAM_NAME}-${PROJECT_VERSION}-win64.msi)
  add_custom_target(msi
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${msi_tree}
    COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${msi_tree} --strip
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/windows/make-msi.sh ${QUENDREL_MSI_WXS} ${msi_tree}
            ${QUENDREL_WINDOWS_ICO} ${QUENDREL_MSI_VERSION} ${msi}
    DEPENDS ${QUENDREL_PROGRAM_NAME}
    COMMENT "MSI package ${msi}"
    VERBATIM)
  return()
endif()

include(GNUInstallDirs)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${QUENDREL_PROGRAM_NAME})
install(TARGETS quendrelproject RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/${QUENDREL_PROGRAM_NAME}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/${QUENDREL_PROGRAM_NAME}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Whoever builds the package maintains it; the project has no address of its
# own to put there. Named explicitly, or by Debian's DEBFULLNAME/DEBEMAIL as
# dch and dpkg read them, else the author of the commit being built.
set(QUENDREL_PACKAGE_MAINTAINER "" CACHE STRING
    "Maintainer of the Debian package, as 'Name <address>'")
set(maintainer "${QUENDREL_PACKAGE_MAINTAINER}")
if(maintainer STREQUAL "" AND DEFINED ENV{DEBEMAIL})
  if("$ENV{DEBEMAIL}" MATCHES "<")
    set(maintainer "$ENV{DEBEMAIL}")
  else()
    set(maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
  endif()
endif()
if(maintainer STREQUAL "")
  execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 "--format=%an <%ae>"
                  OUTPUT_VARIABLE maintainer OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET RESULT_VARIABLE git_result)
  if(NOT git_result EQUAL 0)
    set(maintainer "")
  endif()
endif()
if(maintainer STREQUAL "")
  message(WARNING "The Debian package has no maintainer: set DEBEMAIL (and DEBFULLNAME) "
                  "or -DQUENDREL_PACKAGE_MAINTAINER='Name <address>'")
endif()

# Files made from templates with the version and date of project(); the
# compressed ones as Debian wants them (gzip -9, no time stamp).
set(generated ${PROJECT_BINARY_DIR}/package)
configure_file(${PROJECT_SOURCE_DIR}/data/${QUENDREL_APP_ID}.metainfo.xml.in
               ${generated}/${QUENDREL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${generated}/${QUENDREL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
set(QUENDREL_PACKAGE_MAINTAINER "${maintainer}")
execute_process(COMMAND date -u -R -d "${QUENDREL_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE QUENDREL_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/changelog.in ${generated}/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/${QUENDREL_PROGRAM_NAME}.1.in
               ${generated}/${QUENDREL_PROGRAM_NAME}.1 @ONLY)
foreach(file changelog ${QUENDREL_PROGRAM_NAME}.1)
  execute_process(COMMAND gzip -9 -n -c ${generated}/${file}
                  OUTPUT_FILE ${generated}/${file}.gz COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${generated}/${QUENDREL_PROGRAM_NAME}.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${generated}/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/debian/copyright
        DESTINATION ${doc_dir})

# The libraries it links come from dpkg-shlibdeps; what it loads at run time
# without linking is declared by hand: Qt's platform plugins, the SVG icon
# engine for its icon, the fonts its fixed pixel layout is measured for, and
# Qt's German texts.
set(CPACK_GENERATOR DEB)
# Lines short enough for a package manager's window.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Ein Fenster zeigt, wie die Event-Handler eines Desktop-Programms\n"
  "arbeiten: ein Text wird bereinigt, mit der Cäsar-Verschiebung\n"
  "verschlüsselt und wieder entschlüsselt.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${maintainer}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program uses one of Qt's private calls (a screen's scale factor),
# which holds only for the Qt it was built against.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6svg6, fonts-liberation, qt6-translations-l10n, qt6-base-abi (= ${Qt6_VERSION})")
include(CPack)

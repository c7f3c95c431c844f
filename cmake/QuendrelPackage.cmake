# `cpack -G DEB` in the build folder makes a Debian package of the program.
# The libraries it links come from dpkg-shlibdeps; what it loads at run time
# without linking is declared by hand: Qt's platform plugins, the SVG icon
# engine for its icon, the fonts its fixed pixel layout is measured for, and
# Qt's German texts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${QUENDREL_PROGRAM_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quendrel-Projekt")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Lines short enough for a package manager's window.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Ein Fenster zeigt, wie die Event-Handler eines Desktop-Programms\n"
  "arbeiten: ein Text wird bereinigt, mit der Cäsar-Verschiebung\n"
  "verschlüsselt und wieder entschlüsselt.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quendrel-Projekt <quendrel@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6svg6, fonts-liberation, qt6-translations-l10n")
include(CPack)

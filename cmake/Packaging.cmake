# SPDX-License-Identifier: MIT
# The Debian package: calcolo, calcolo-replay and calcolo-report with the desktop entry, the
# file type, the AppStream metainfo, the icons, the manual pages, the
# copyright and the changelog (packaging/). Its library dependencies are
# computed from the binaries by dpkg-shlibdeps; what no binary links to but
# the window needs at run time is named here: Qt's platform plugins, which
# show the window on a desktop, the two font faces the layouts are mapped to,
# and Qt's own Italian texts for its standard dialogs and buttons.
#
# The packaging lives in calcolo's own tree, so the package is Debian-native:
# its version is calcolo's own, without a Debian revision, and the
# changelog's first entry must carry it too (the package check compares them).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME calcolo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Fire load, room class and fire resistance (Italian fire prevention)")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Calcolo del carico d'incendio gives, for one room, the fire load in MJ/mq and\n"
    "kg/mq of standard wood from its use or from a material, its quantity and the\n"
    "floor area; from the influence factors ticked, the evaluation index, the\n"
    "reduction coefficient and the class of the room; and the required fire\n"
    "resistance, R 15 to REI 180. calcolo-replay plays scripts on the window;\n"
    "calcolo-report writes the calculation sheets of saved calculations as PDF.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CALCOLO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/calcolo/calcolo)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-freefont-ttf, fonts-liberation, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)

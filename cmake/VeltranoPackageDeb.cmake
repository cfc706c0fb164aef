# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build folder gives
# veltrano_<version>-<release>_<arch>.deb, its dependencies found by dpkg-shlibdeps.
# The maintainer and the release are cache settings (packaging/CMakeLists.txt).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veltrano)
set(CPACK_PACKAGE_VENDOR "The Veltrano developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VELTRANO_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "DMR user database to TYT MD9600/MD2017 contacts converter")
# Debian shows the description in lines of at most 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Veltrano turns a DMR user database (one radio user per line: radio ID,
callsign, name, city, region, nickname and country) into the contacts file
that TYT MD9600 and MD2017 radios with the firmware for 100,000 contacts take,
with display names of at most 16 bytes and short codes for regions and
countries.

The package holds the window (Veltrano), with its menu entry, and the same
conversion on the command line (veltrano-convert).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Stripped like dh_strip does; the program is stamped again after the strip.
set(CPACK_STRIP_FILES ON)
set(CPACK_CUSTOM_INSTALL_VARIABLES VELTRANO_DEBIAN_PACKAGE=ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VELTRANO_PACKAGE_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VELTRANO_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Empty: the package has no Homepage field.
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELTRANO_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# veltrano-convert --download loads libcurl when it starts a download, so dpkg-shlibdeps does not
# see it; 7.83 brought curl_easy_header. The window loads Qt's own texts in German and English
# (its file dialog's) from Qt's translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4 (>= 7.83.0), qt6-translations-l10n")
# Bug reports are mailed through xdg-email; the window's layout is drawn for metric clones of Arial;
# veltrano-convert --download checks the server's certificate against the system's authorities.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, fonts-liberation2 | fonts-liberation, ca-certificates")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)

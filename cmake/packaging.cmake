# A Debian package of everything `cmake --install` puts in place:
#   cpack --config <build>/CPackConfig.cmake
# writes dosalix_<version>_<arch>.deb. Its dependencies come from the binary
# through dpkg-shlibdeps (Debian: dpkg-dev).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dosalix)
set(CPACK_PACKAGE_VENDOR "${DOSALIX_HERSTELLER}")
set(CPACK_PACKAGE_CONTACT "${DOSALIX_KONTAKT}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Stripped as Debian's tools strip (dh_strip): the compilers' notes in
# .comment go too, which `cmake --install --strip` leaves (the install rule is
# read after app/'s, which installs and strips the program).
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/dosalix\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")
# The same commit gives the same package: CPack sorts the members, makes root
# their owner and takes their times from SOURCE_DATE_EPOCH (the build scripts
# set it to the commit's time). Their modes follow the umask, for the folders
# and the outer archive's members alike: scripts/release.sh packs with 022.

# Its file name is the list's (lizenzen/liste.json), as namen.sh gives it to the scripts.
set(CPACK_DEBIAN_FILE_NAME "${DOSALIX_PAKET_DEB}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${DOSALIX_WEBHOST}/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A printing system for "Drucken"; a way to open the maker's pages in the web
# browser; Qt's Wayland platform, to run natively on Wayland desktops. The PDF
# printer is for a quick try. The Tahoma face and Qt's German texts ship in the
# package, in /usr/share/dosalix.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups, xdg-utils, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "printer-driver-cups-pdf")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "${PROJECT_DESCRIPTION} / refill calculator for cooling lubricant")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Dosalix berechnet die Nachfüllmischung aus Wasser und Kühlschmierstoff-
Konzentrat, mit der ein Maschinenbehälter die Sollkonzentration erreicht:
Konzentration der Mischung, Konzentrat- und Wassermenge, Einstellmenge und
Anmischdauer für das Mischgerät Korvex 3.
.
Dosalix computes the refill mixture of water and cooling lubricant
concentrate that brings a machine tank to its target concentration: the
mixture's concentration, the litres of concentrate and water, and the
setting and mixing time for the Korvex 3 mixing device.")

include(CPack)

# The Debian package (scripts/package): what cmake/Install.cmake installs,
# under /usr, with the Debian runtime packages as dependencies and the
# engines registered in the machine root /var/lib/scandesk on installation
# (packaging/debian/postinst) and unregistered on removal (prerm, postrm).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME scandesk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "scandesk")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reads Turkish identity cards and driving licences from a card scanner")
set(CPACK_PACKAGE_DESCRIPTION
  "scandesk scans a card over SANE, reads its printed fields with two OCR engines on Tesseract and hands them to a front-office program; cardread reads card scans from the command line, as text or JSON.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "scandesk developers <scandesk@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Library packages from the programs' own links (dpkg-shlibdeps); our own
# libraries are found in the build's bin folder. Data and plug-ins that no
# program links are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/bin)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "tesseract-ocr-tur, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "sane-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
  ${CMAKE_SOURCE_DIR}/packaging/debian/postinst
  ${CMAKE_SOURCE_DIR}/packaging/debian/prerm
  ${CMAKE_SOURCE_DIR}/packaging/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# The Debian package that `cpack -G DEB` makes in a build folder: what the install rules put in,
# under /usr, and the packages the program needs at run time.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quaxel)
set(CPACK_PACKAGE_VENDOR "the Quaxel authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sections through the RGB colour cube")
set(CPACK_PACKAGE_DESCRIPTION
    "Quaxel turns the cube of all 24-bit colours by three angles and cuts it by planes; every cut
and every visible face is painted pixel by pixel in its true colours. The captions are German.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "the Quaxel authors")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)

# Qt's German texts for its standard dialogs, and Liberation Sans for the window's Arial.
set(QUAXEL_DEB_DATA_DEPENDS "qt6-translations-l10n, fonts-liberation")
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
    # The libraries' packages with the versions the binary was linked against.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${QUAXEL_DEB_DATA_DEPENDS}")
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libqt6widgets6, libqt6gui6, libqt6core6, ${QUAXEL_DEB_DATA_DEPENDS}")
endif()

# A Wayland desktop runs the program natively with the toolkit's Wayland backend; without it the
# program runs through Xwayland, scaled and soft at fractional scales.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)

# SPDX-License-Identifier: MIT
# What `cmake --install` puts on a system besides the program, and the Debian
# package that CPack makes of it (`cpack -G DEB` in the build directory).
#
#   bin/koaxring
#   lib/<multiarch>/koaxring/koaxring-mp4.so         the MP4 encoder (FFmpeg), loaded when needed
#   share/applications/koaxring.desktop             the menu entry
#   share/metainfo/de.koaxring.Koaxring.metainfo.xml  for software centres
#   share/icons/hicolor/<n>x<n>/apps/koaxring.png    n = 32, 48, 64, 128, 256
#   share/icons/hicolor/scalable/apps/koaxring.svg
#   share/man/man1/koaxring.1.gz                     the manual page (German)
#   share/doc/koaxring/copyright                     the licence, machine-readable
#   share/doc/koaxring/changelog.gz                  the releases

set(KOAX_ASSETS ${PROJECT_SOURCE_DIR}/assets)

# Qt and every other library the program links come from the system's library
# directories. The program's run path holds the MP4 module's folder relative
# to the program's own: as installed (lib/<multiarch>/koaxring beside bin/)
# and in the build tree (video/ beside the program). The installed program
# keeps the run path it was built with: one changed on installing would have
# CMake end the build tree's with an empty entry, which the dynamic loader
# takes for the current folder.
set_target_properties(koaxring PROPERTIES
    BUILD_WITH_INSTALL_RPATH ON
    INSTALL_RPATH "$ORIGIN/../${KOAX_PRIVATE_LIBDIR}:$ORIGIN/video")

install(FILES ${KOAX_ASSETS}/koaxring.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KOAX_ASSETS}/de.koaxring.Koaxring.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The icon in every size that make-assets draws from the one design.
foreach(size 32 48 64 128 256)
    install(FILES ${KOAX_ASSETS}/koaxring-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME koaxring.png)
endforeach()
install(FILES ${KOAX_ASSETS}/koaxring.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual page and the changelog, compressed as Debian wants them: gzip -9
# without the file's name and time (-n), so the same source gives the same
# package.
find_program(GZIP gzip REQUIRED)
function(koax_compressed_doc source destination)
    get_filename_component(name ${source} NAME)
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/doc/${name})
    add_custom_command(OUTPUT ${copy}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
        COMMAND ${GZIP} -9 -n -f ${copy}
        DEPENDS ${source}
        COMMENT "Compressing ${name}"
        VERBATIM)
    add_custom_target(koax_doc_${name} ALL DEPENDS ${copy}.gz)
    install(FILES ${copy}.gz DESTINATION ${destination})
endfunction()
koax_compressed_doc(${PROJECT_SOURCE_DIR}/doc/koaxring.1 ${CMAKE_INSTALL_MANDIR}/man1)
koax_compressed_doc(${PROJECT_SOURCE_DIR}/doc/changelog ${CMAKE_INSTALL_DATADIR}/doc/koaxring)
# The licence in Debian's machine-readable form, where every package has it.
install(FILES ${PROJECT_SOURCE_DIR}/doc/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/koaxring)

# The Debian package: koaxring_<version>_<arch>.deb, installed under /usr.
set(CPACK_PACKAGE_NAME koaxring)
set(CPACK_PACKAGE_VENDOR "Koaxring developers")
set(CPACK_PACKAGE_CONTACT "Koaxring developers <koaxring@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://koaxring.example.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Magnetic field of two coaxial circular coils")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The long description below the summary line; CPack indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A teaching program about the magnetic field of two identical coaxial
circular coils that carry the same current in the same sense, at a coil
distance from 0 to 4 radii. It traces the field lines, or plots the field
strength along a movable probe line and shows the flux density between the
coils in millitesla. The user interface is German or English.")
# The libraries come from dpkg-shlibdeps (Qt, libjpeg, the MP4 module's
# libavcodec59, libavformat59, libavutil57 and libswscale6, libwebp7 and
# libwebpmux3, the C++ runtime); the window's font is not linked but needed
# all the same.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# Qt's own German texts (context menus, dialog buttons); without them those few
# texts are English and everything else works the same.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# Menus and icon caches are refreshed by the triggers of the packages that own
# them (desktop-file-utils, hicolor-icon-theme), so no maintainer scripts.

include(CPack)

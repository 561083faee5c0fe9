# `cpack -G DEB` in the build folder makes an installable Debian package.
set(CPACK_PACKAGE_NAME orvanta)
set(CPACK_PACKAGE_VENDOR "Orvanta developers")
set(CPACK_PACKAGE_CONTACT "Orvanta developers <orvanta@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calculator for the time value of money")
set(CPACK_PACKAGE_INSTALL_DIRECTORY orvanta)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The package's version is the project's VERSION (CPack's default), written nowhere else.
# The libraries come from shlibdeps. Beside them: Qt's own Simplified Chinese texts for its
# standard buttons, and a Chinese face, since every text of the window is Chinese and
# without one it shows boxes: any of these serves, Noto first. The cursive face of AR PL
# UKai gives the title page its look. The history and the notebook are SQLite files read
# through Qt's QSQLITE driver, a plugin loaded at run time that shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-translations-l10n, libqt6sql6-sqlite, fonts-noto-cjk | fonts-arphic-uming | fonts-arphic-ukai | fonts-wqy-zenhei")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-arphic-ukai")
# The notebook's file type (share/mime/packages) and the desktop entry that opens it are taken
# in by the triggers of shared-mime-info and desktop-file-utils, as every desktop installs
# them: the package runs nothing of its own after installing.
include(CPack)

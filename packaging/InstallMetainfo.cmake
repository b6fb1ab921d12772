# Run by `cmake --install` (and CPack): writes the AppStream metadata for the prefix the files
# go to and installs it. The variables come from packaging/CMakeLists.txt.
set(PROJECT_VERSION "${KARTOLIST_VERSION}")
if(KARTOLIST_WEB STREQUAL "")
    set(KARTOLIST_SCREENSHOT
        "file://${CMAKE_INSTALL_PREFIX}/${KARTOLIST_DATADIR}/kartolist/manual/images/main-window.png")
    set(KARTOLIST_HOMEPAGE_ELEMENT "")
else()
    set(KARTOLIST_SCREENSHOT "${KARTOLIST_WEB}/screenshots/main-window.png")
    set(KARTOLIST_HOMEPAGE_ELEMENT "  <url type=\"homepage\">${KARTOLIST_WEB}/</url>\n")
endif()
configure_file("${KARTOLIST_METAINFO_IN}" "${KARTOLIST_METAINFO_OUT}" @ONLY)
file(INSTALL "${KARTOLIST_METAINFO_OUT}"
     DESTINATION "${CMAKE_INSTALL_PREFIX}/${KARTOLIST_DATADIR}/metainfo")

# Read by cpack once per generator: the .deb takes the installed layout under /usr, the .tar.gz
# the portable folder.
list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 VARO_BUILD_DIR)
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_INSTALL_CMAKE_PROJECTS "${VARO_BUILD_DIR};VARO;desktop;/")
  set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
elseif(CPACK_GENERATOR STREQUAL "TGZ")
  set(CPACK_INSTALL_CMAKE_PROJECTS "${VARO_BUILD_DIR};VARO;portable;/")
  set(CPACK_PACKAGING_INSTALL_PREFIX "/")
  set(CPACK_PACKAGE_FILE_NAME "varo-${CPACK_PACKAGE_VERSION}-portable")
endif()

# cmake --install: headers, the libraries and a package for find_package(Scrivet).
include(CMakePackageConfigHelpers)

if(BUILD_SHARED_LIBS)
  install(TARGETS scrivet EXPORT ScrivetTargets LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
  # The shared library takes Qt and ICU along itself; a static host links them too.
  set(SCRIVET_PC_LIBS "-lscrivet")
  set(SCRIVET_PC_REQUIRES "Requires.private: Qt6Widgets Qt6PrintSupport icu-uc")
else()
  install(TARGETS scrivet_platform scrivet_component scrivet EXPORT ScrivetTargets
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  set(SCRIVET_PC_LIBS "-lscrivet_component -lscrivet_platform")
  set(SCRIVET_PC_REQUIRES "Requires: Qt6Widgets Qt6PrintSupport icu-uc")
endif()
# The public headers keep their folders; no other header is installed.
include(${CMAKE_CURRENT_LIST_DIR}/public_headers.cmake)
foreach(header ${SCRIVET_PUBLIC_HEADERS})
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/scrivet/${folder})
endforeach()

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Scrivet)
install(EXPORT ScrivetTargets NAMESPACE Scrivet:: DESTINATION ${package_dir})
set(SCRIVET_GLYPH_DIR ${CMAKE_INSTALL_DATADIR}/scrivet)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/ScrivetConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/ScrivetConfig.cmake INSTALL_DESTINATION ${package_dir}
                              PATH_VARS SCRIVET_GLYPH_DIR)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/ScrivetConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/ScrivetConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/ScrivetConfigVersion.cmake
        DESTINATION ${package_dir})

# For hosts built by Make or Meson, found wherever the package is installed:
# the prefix is taken from where the file lies.
file(RELATIVE_PATH SCRIVET_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/scrivet.pc.in ${CMAKE_CURRENT_BINARY_DIR}/scrivet.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/scrivet.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

include(CMakePackageConfigHelpers)

set(package_dir "${CMAKE_INSTALL_LIBDIR}/cmake/TolvVideo")
install(TARGETS TolvCore TolvVideo EXPORT TolvVideo)
install(DIRECTORY include/Tolvaneer TYPE INCLUDE)
# An application needs none of our dependencies to build, so the targets are the whole package.
install(EXPORT TolvVideo NAMESPACE Tolvaneer:: FILE TolvVideoConfig.cmake
    DESTINATION "${package_dir}")
write_basic_package_version_file(TolvVideoConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/TolvVideoConfigVersion.cmake" DESTINATION "${package_dir}")

# Relative to the file itself, so that `cmake --install --prefix` and a copied tree both work.
file(RELATIVE_PATH pkgconfig_to_include "${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig"
    "${CMAKE_INSTALL_FULL_INCLUDEDIR}")
configure_file(cmake/tolvvideo.pc.in tolvvideo.pc @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/tolvvideo.pc" DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig")

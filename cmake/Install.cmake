# Installs both libraries, their public headers and the package krsmodel.

include(CMakePackageConfigHelpers)

set(include_dir ${CMAKE_INSTALL_INCLUDEDIR}/krsmodel)
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/krsmodel)

set_target_properties(krshost PROPERTIES EXPORT_NAME host)
set_target_properties(krsmodel PROPERTIES EXPORT_NAME model INSTALL_RPATH "$ORIGIN")

install(TARGETS krshost krsmodel EXPORT krsmodelTargets INCLUDES DESTINATION ${include_dir})
install(DIRECTORY src/ DESTINATION ${include_dir}
    FILES_MATCHING PATTERN "*.h" PATTERN "*_p.h" EXCLUDE)
install(EXPORT krsmodelTargets NAMESPACE krs:: DESTINATION ${package_dir})

write_basic_package_version_file(krsmodelConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/krsmodelConfig.cmake ${PROJECT_BINARY_DIR}/krsmodelConfigVersion.cmake
    DESTINATION ${package_dir})

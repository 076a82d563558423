# Gives the targets krs::model, the library, and krs::host, the embedded host that it brings along.

include(CMakeFindDependencyMacro)
find_dependency(Qt5 5.15 COMPONENTS Core)

include("${CMAKE_CURRENT_LIST_DIR}/krsmodelTargets.cmake")

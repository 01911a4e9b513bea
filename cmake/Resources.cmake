# Data files under resources/ are turned into C++ sources at build time, so the
# program carries them built in. Each resource kind adds its generator here.
set(QV_RESOURCE_INCLUDE_DIR ${CMAKE_CURRENT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${QV_RESOURCE_INCLUDE_DIR})
set(QV_RESOURCE_SOURCES)
file(GLOB QV_RESOURCE_CMAKE CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/cmake/resources/*.cmake)
foreach(f ${QV_RESOURCE_CMAKE})
    include(${f})
endforeach()

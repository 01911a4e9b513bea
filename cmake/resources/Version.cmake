# The program version as a build constant: the product version in four dotted
# parts, taken from the project version (a missing part counts as 0).
set(qv_version_parts ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR} ${PROJECT_VERSION_PATCH}
                     ${PROJECT_VERSION_TWEAK})
set(qv_product_version)
foreach(part ${qv_version_parts})
    # The short version text is cut by position, so every part is one digit.
    if(NOT part MATCHES "^[0-9]$")
        message(FATAL_ERROR "Every part of the project version must be one digit, not '${part}'")
    endif()
    list(APPEND qv_product_version ${part})
endforeach()
list(LENGTH qv_product_version qv_version_count)
while(qv_version_count LESS 4)
    list(APPEND qv_product_version 0)
    math(EXPR qv_version_count "${qv_version_count} + 1")
endwhile()
list(JOIN qv_product_version "." QV_PRODUCT_VERSION)
file(CONFIGURE OUTPUT ${QV_RESOURCE_INCLUDE_DIR}/ProductVersion.h
     CONTENT "#pragma once\n// Generated from the project version; do not edit.\n#define QV_PRODUCT_VERSION L\"@QV_PRODUCT_VERSION@\"\n"
     @ONLY)

# The string table: the language triplets of resources/strings/*.tsv, turned
# into one sorted C++ array by a small host program. Adding or changing a .tsv
# file re-runs the generator; a bad line fails the build.
file(GLOB QV_STRING_TABLE_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/resources/strings/*.tsv)

add_executable(qv_string_table_gen ${CMAKE_CURRENT_SOURCE_DIR}/tools/StringTableGen.cpp)
target_link_libraries(qv_string_table_gen PRIVATE qv_warnings)

set(QV_STRING_TABLE_BASE ${QV_RESOURCE_INCLUDE_DIR}/StringTableData)
add_custom_command(
    OUTPUT ${QV_STRING_TABLE_BASE}.h ${QV_STRING_TABLE_BASE}.cpp
    COMMAND qv_string_table_gen ${QV_STRING_TABLE_BASE} ${QV_STRING_TABLE_FILES}
    DEPENDS qv_string_table_gen ${QV_STRING_TABLE_FILES}
    COMMENT "Generating the string table"
    VERBATIM)

list(APPEND QV_RESOURCE_SOURCES ${QV_STRING_TABLE_BASE}.h ${QV_STRING_TABLE_BASE}.cpp)

if(QV_BUILD_TESTS)
    add_test(NAME string_table_generator_checks
             COMMAND ${CMAKE_COMMAND} -DGEN=$<TARGET_FILE:qv_string_table_gen>
                     -DWORK=${CMAKE_CURRENT_BINARY_DIR}/string_table_checks
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/tools/StringTableGenCheck.cmake)
endif()

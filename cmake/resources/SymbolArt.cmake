# The symbol artwork: every bitmap resource the program draws (element symbols,
# diagram symbols, icons and tool cursors), drawn by a small host program from
# the drawing code in tools/symbolart and embedded as packed pixel rows. A
# drawing that does not fit its size, or leaves its picture blank, fails the build.
file(GLOB QV_SYMBOL_ART_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/symbolart/*.cpp)

add_executable(qv_symbol_art_gen ${CMAKE_CURRENT_SOURCE_DIR}/tools/SymbolArtGen.cpp ${QV_SYMBOL_ART_SOURCES})
target_include_directories(qv_symbol_art_gen PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tools)
target_link_libraries(qv_symbol_art_gen PRIVATE qv_warnings)

set(QV_SYMBOL_ART_BASE ${QV_RESOURCE_INCLUDE_DIR}/SymbolArtData)
add_custom_command(
    OUTPUT ${QV_SYMBOL_ART_BASE}.h ${QV_SYMBOL_ART_BASE}.cpp
    COMMAND qv_symbol_art_gen ${QV_SYMBOL_ART_BASE}
    DEPENDS qv_symbol_art_gen
    COMMENT "Drawing the symbol artwork"
    VERBATIM)

list(APPEND QV_RESOURCE_SOURCES ${QV_SYMBOL_ART_BASE}.h ${QV_SYMBOL_ART_BASE}.cpp)

# The program's icon: drawn by a small host program at every size of the
# desktop's icon theme (installed under share/icons) and as the PNGs of the
# window icon, which the program carries built in.
add_executable(qv_app_icon_gen ${CMAKE_CURRENT_SOURCE_DIR}/tools/AppIconGen.cpp)
target_link_libraries(qv_app_icon_gen PRIVATE qv_warnings PkgConfig::QV_GFX)

set(QV_ICON_DIR ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(QV_APP_ICON_CPP ${QV_RESOURCE_INCLUDE_DIR}/AppIconData.cpp)
add_custom_command(
    OUTPUT ${QV_APP_ICON_CPP} ${QV_ICON_DIR}/hicolor/48x48/apps/quorvantelix.png
    COMMAND qv_app_icon_gen ${QV_ICON_DIR} ${QV_APP_ICON_CPP}
    DEPENDS qv_app_icon_gen
    COMMENT "Drawing the program's icon"
    VERBATIM)

list(APPEND QV_RESOURCE_SOURCES ${QV_APP_ICON_CPP})

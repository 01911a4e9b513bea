# The Demo project's pristine page and settings files: resources/demo/*, made
# by the program itself (the make_demo target runs tools/MakeDemo.cpp) and
# carried inside the program byte for byte, already in the stored files'
# encoding. The floor plan's background picture is drawn where the Demo is
# installed (project/DemoHouse).
file(GLOB QV_DEMO_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/resources/demo/*)
set(QV_DEMO_CPP ${QV_RESOURCE_INCLUDE_DIR}/DemoFilesData.cpp)
set(content "// Generated from resources/demo; do not edit.\n#include \"project/DemoFiles.h\"\n\n")
string(APPEND content "namespace {\n")
set(table "")
set(index 0)
foreach(f ${QV_DEMO_FILES})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${f})
    get_filename_component(name ${f} NAME)
    if(NOT name MATCHES "^[A-Za-z0-9_]+\\.(txt|log)$" OR name MATCHES "_v1\\.0")
        message(FATAL_ERROR "Demo file ${f}: a name of letters, digits and '_' ending in .txt or .log, without _v1.0")
    endif()
    file(READ ${f} hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
    string(APPEND content "const char kFile${index}[] = {${bytes} 0};\n")
    string(APPEND table "    {L\"${name}\", std::string_view(kFile${index}, sizeof kFile${index} - 1)},\n")
    math(EXPR index "${index} + 1")
endforeach()
string(APPEND content "} // namespace\n\n")
string(APPEND content "const std::vector<DemoFile>& DemoFiles() {\n    static const std::vector<DemoFile> files = {\n${table}    };\n    return files;\n}\n")
file(CONFIGURE OUTPUT ${QV_DEMO_CPP} CONTENT "${content}" @ONLY)
list(APPEND QV_RESOURCE_SOURCES ${QV_DEMO_CPP})

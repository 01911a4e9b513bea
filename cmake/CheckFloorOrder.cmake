# Fails when a source includes a header of a higher floor than its own: there is
# no exception. The floors are read from the one line of the map
# (docs/ARCHITECTURE.md)
#   floors: platform common ...          (lowest first)
# A file's floor is its first folder under src/; a gui/ folder stands on its folder's
# floor, and only gui/ sources include gui/ headers.
#
#   cmake -DSRC=<src> -DMAP=<map> -P CheckFloorOrder.cmake
#   cmake -DSELFTEST=<scratch folder> -P CheckFloorOrder.cmake   (the check on a small tree of its own)

function(qv_floor_violations src map out)
    get_filename_component(src ${src} ABSOLUTE)
    file(STRINGS ${map} floor_lines REGEX "^floors:")
    list(LENGTH floor_lines count)
    if(NOT count EQUAL 1)
        set(${out} "the map must hold one line 'floors: ...'" PARENT_SCOPE)
        return()
    endif()
    string(REGEX REPLACE "^floors:[ \t]*" "" floors "${floor_lines}")
    string(REGEX REPLACE "[ \t]+" ";" floors "${floors}")

    set(bad)
    file(GLOB_RECURSE sources RELATIVE ${src} ${src}/*.h ${src}/*.cpp)
    foreach(rel ${sources})
        string(REGEX MATCH "^[^/]+" folder "${rel}")
        list(FIND floors ${folder} from)
        if(from EQUAL -1)
            list(APPEND bad "${rel}: its folder '${folder}' stands on no floor of the map")
            continue()
        endif()
        file(STRINGS ${src}/${rel} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/[^\"]+\"")
        foreach(inc ${includes})
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${inc}")
            string(REGEX MATCH "^[^/]+" target "${header}")
            list(FIND floors ${target} to)
            if(to EQUAL -1)
                continue()
            endif()
            set(wrong)
            if(header MATCHES "/gui/" AND NOT rel MATCHES "/gui/")
                set(wrong "a core source includes a skin")
            elseif(to GREATER from)
                set(wrong "'${folder}' includes the higher floor '${target}'")
            endif()
            if(wrong)
                list(APPEND bad "${rel} -> ${header}: ${wrong}")
            endif()
        endforeach()
    endforeach()
    set(${out} "${bad}" PARENT_SCOPE)
endfunction()

if(SELFTEST)
    # A downhill include and a skin pass; an uphill include (also one that a
    # "tie:" line of the map names), a core source reaching a skin and a
    # folder the map does not place fail.
    set(root ${SELFTEST}/floor-check)
    file(REMOVE_RECURSE ${root})
    file(WRITE ${root}/map.md "floors: low high\ntie: low/Tied.cpp -> high/Named.h: no longer an exception\n")
    file(WRITE ${root}/src/low/Base.h "#pragma once\n")
    file(WRITE ${root}/src/low/Tied.cpp "#include \"high/Named.h\"\n")
    file(WRITE ${root}/src/low/Up.cpp "#include \"low/Base.h\"\n  #  include \"high/Top.h\"\n")
    file(WRITE ${root}/src/low/Skin.cpp "#include \"high/gui/Skin.h\"\n")
    file(WRITE ${root}/src/high/Top.h "#include \"low/Base.h\"\n#include <vector>\n")
    file(WRITE ${root}/src/high/gui/Skin.cpp "#include \"high/Top.h\"\n#include \"low/Base.h\"\n")
    file(WRITE ${root}/src/stray/Lost.cpp "#include \"low/Base.h\"\n")
    qv_floor_violations(${root}/src ${root}/map.md found)
    set(expected "low/Skin.cpp -> high/gui/Skin.h: a core source includes a skin"
                 "low/Tied.cpp -> high/Named.h: 'low' includes the higher floor 'high'"
                 "low/Up.cpp -> high/Top.h: 'low' includes the higher floor 'high'"
                 "stray/Lost.cpp: its folder 'stray' stands on no floor of the map")
    list(SORT found)
    if(NOT found STREQUAL expected)
        message(FATAL_ERROR "The floor check found:\n${found}\nwhere it should find:\n${expected}")
    endif()
    file(REMOVE_RECURSE ${root})
    return()
endif()

qv_floor_violations(${SRC} ${MAP} found)
if(found)
    string(REPLACE ";" "\n  " found "${found}")
    message(FATAL_ERROR "Includes that run uphill (move the code down, or hand the value down from above):\n  ${found}")
endif()

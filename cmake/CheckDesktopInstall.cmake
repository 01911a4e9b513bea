# Checks the desktop integration: the entry passes desktop-file-validate, and
# `cmake --install` puts the program (stripped of its debug information), the
# entry and the icons under a prefix.
#   cmake -DBUILD=<build dir> -DENTRY=<desktop entry> -DPREFIX=<scratch prefix> [-DREADELF=<readelf>]
#         -P CheckDesktopInstall.cmake
find_program(QV_DESKTOP_FILE_VALIDATE desktop-file-validate)
if(NOT QV_DESKTOP_FILE_VALIDATE)
    message(FATAL_ERROR "desktop-file-validate is missing (Debian package desktop-file-utils; scripts/setup.sh installs it)")
endif()

function(qv_validate entry)
    execute_process(COMMAND ${QV_DESKTOP_FILE_VALIDATE} ${entry} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                    ERROR_VARIABLE out)
    if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
        message(FATAL_ERROR "desktop-file-validate ${entry}:\n${out}")
    endif()
endfunction()

qv_validate(${ENTRY})

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} RESULT_VARIABLE rc OUTPUT_QUIET
                ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${err}")
endif()
set(expected bin/quorvantelix share/applications/quorvantelix.desktop
             share/icons/hicolor/scalable/apps/quorvantelix.svg)
foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/quorvantelix.png)
endforeach()
foreach(file ${expected})
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "the installation lacks ${file}")
    endif()
endforeach()
qv_validate(${PREFIX}/share/applications/quorvantelix.desktop)

# Whatever the build type, the installed program has no debug information.
if(NOT READELF)
    find_program(READELF readelf)
endif()
if(NOT READELF)
    message(FATAL_ERROR "readelf is missing (Debian package binutils, part of build-essential)")
endif()
execute_process(COMMAND ${READELF} --section-headers --wide ${PREFIX}/bin/quorvantelix RESULT_VARIABLE rc
                OUTPUT_VARIABLE sections ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "readelf cannot read the installed program:\n${err}")
endif()
if(sections MATCHES "\\.debug_" OR sections MATCHES "\\.symtab")
    message(FATAL_ERROR "the installed program keeps its debug information or its symbol table")
endif()
file(REMOVE_RECURSE ${PREFIX})

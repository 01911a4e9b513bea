# Runs the string-table generator on small data files: a good one must give a
# gap-free table with fillers and decoded escapes; every bad one must fail.
#   cmake -DGEN=<generator> -DWORK=<scratch folder> -P StringTableGenCheck.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

set(rooms "")
foreach(id RANGE 8000 8048 3)
    string(APPEND rooms "${id}\tKamer ${id}\tPièce ${id}\tRoom ${id}\n")
endforeach()

function(write name content)
    file(WRITE ${WORK}/${name}.tsv "${content}")
endfunction()

function(expect_failure what)
    execute_process(COMMAND ${GEN} ${WORK}/out ${ARGN} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
    if(rc EQUAL 0)
        message(FATAL_ERROR "the generator accepted ${what}")
    endif()
    message(STATUS "refused ${what}: ${err}")
endfunction()

# A good table.
write(good "# a comment\n\n4709\tAanpassen\tAjuster\tAdjust\n4715\tA\\nB\\\\C\tx\\ty\tr\\r\n${rooms}32987\tLaatste.\\nL\n32771\tEerste.\\nE\n")
execute_process(COMMAND ${GEN} ${WORK}/out ${WORK}/good.tsv RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the generator refused a good table: ${err}")
endif()
file(READ ${WORK}/out.cpp source)
foreach(expected "{4709, L\"Aanpassen\"}" "{4712, L\"[4712]\"}" "{4713, L\"[4712] fr\"}" "{4714, L\"[4712] en\"}"
                 "{4715, L\"A\\012B\\\\C\"}" "{4716, L\"x\\011y\"}" "{4717, L\"r\\015\"}"
                 "{6493, L\"[6491] en\"}" "{8001, L\"Pi\\U000000E8ce 8000\"}" "{8050, L\"Room 8048\"}"
                 "{8050, L\"Room 8048\"},\n    {32771, L\"Eerste.\\012E\"},\n    {32987, L\"Laatste.\\012L\"}"
                 "kEntryCount = 1838;")
    string(FIND "${source}" "${expected}" at)
    if(at LESS 0)
        message(FATAL_ERROR "the generated table lacks ${expected}")
    endif()
endforeach()
foreach(absent "{6494," "{4708," "{8051,")
    string(FIND "${source}" "${absent}" at)
    if(NOT at LESS 0)
        message(FATAL_ERROR "the generated table holds ${absent}")
    endif()
endforeach()

# Bad tables.
write(duplicate "4709\ta\tb\tc\n4709\td\te\tf\n${rooms}")
expect_failure("an id given twice in one file" ${WORK}/duplicate.tsv)

write(first "4709\ta\tb\tc\n${rooms}")
write(second "4709\td\te\tf\n")
expect_failure("an id given in two files" ${WORK}/first.tsv ${WORK}/second.tsv)

foreach(id 4710 4711 4706 6494 7000 7999 8001 8051 65535 abc -3)
    write(badid "${id}\ta\tb\tc\n${rooms}")
    expect_failure("id ${id}" ${WORK}/badid.tsv)
endforeach()

write(empty "4709\ta\t\tc\n${rooms}")
expect_failure("an empty text" ${WORK}/empty.tsv)

# A real text that reads like a filler could stop a translation search at the
# wrong triplet.
foreach(filler "[4712]" "[4712] fr" "[5000] en")
    write(fillerlike "4709\ta\t${filler}\tc\n${rooms}")
    expect_failure("the filler-like text ${filler}" ${WORK}/fillerlike.tsv)
endforeach()

write(short "4709\ta\tb\n${rooms}")
expect_failure("a line of three fields" ${WORK}/short.tsv)

write(long "4709\ta\tb\tc\td\n${rooms}")
expect_failure("a line of five fields" ${WORK}/long.tsv)

write(escape "4709\ta\\q\tb\tc\n${rooms}")
expect_failure("an unknown escape" ${WORK}/escape.tsv)

string(ASCII 255 invalidByte)
write(utf8 "4709\ta${invalidByte}\tb\tc\n${rooms}")
expect_failure("invalid UTF-8" ${WORK}/utf8.tsv)

write(norooms "4709\ta\tb\tc\n")
expect_failure("a table without its room names" ${WORK}/norooms.tsv)

# One-language lines belong to the ribbon's command ids only.
foreach(id 4709 8000 32770 32988)
    write(badcommand "${id}\ttext\n${rooms}")
    expect_failure("a one-text line for id ${id}" ${WORK}/badcommand.tsv)
endforeach()

write(commandtriplet "32824\ta\tb\tc\n${rooms}")
expect_failure("a triplet on a command id" ${WORK}/commandtriplet.tsv)

write(commandtwice "32824\ta\n32824\tb\n${rooms}")
expect_failure("a command id given twice" ${WORK}/commandtwice.tsv)

write(commandempty "32824\t\n${rooms}")
expect_failure("an empty command text" ${WORK}/commandempty.tsv)

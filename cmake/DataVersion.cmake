# tarquen_read_data_version(<variable> <file>): the data version that the asset gives, by the rule that the
# program checks it with: a JSON object that holds _versionInd alone, a whole number from 1 that an int
# holds, written as digits and nothing more. Anything else stops the configure with one line that names the
# file.
#
# CMake's own JSON reader takes leading zeros, comments, a trailing comma and text after the object, which
# the program refuses, so the asset is matched as a whole instead.
#
# `cmake -DASSET=<file> -P DataVersion.cmake` prints the version, so that the tests can hold this rule
# beside the program's.

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    cmake_minimum_required(VERSION 3.25)
endif()

function(tarquen_read_data_version variable file)
    file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR} ${file})
    set(rule "it must hold {\"_versionInd\": <n>} and nothing more, where <n> is a whole number from 1 that an int holds")
    # file(READ) would report a file that cannot be read in lines of its own, and then go on; and a file
    # without read permission is one that does not exist to EXISTS.
    execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${file} RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE why)
    if(failed)
        string(REGEX REPLACE "^.*: (.*) \\(ignoring\\)\n?$" "\\1" why "${why}")
        string(STRIP "${why}" why)
        # The leading space keeps CMake from breaking the line.
        message(FATAL_ERROR " ${name} cannot be read (${why}); ${rule}")
    endif()
    # Matched byte by byte, in hex: as text, the file would lose its carriage returns and end at a NUL.
    file(READ ${file} bytes HEX)
    set(space "(20|09|0a|0d)*")
    set(key 225f76657273696f6e496e6422)
    set(shape "^(efbbbf)?${space}7b${space}${key}${space}3a${space}(3[1-9](3[0-9])*)${space}7d${space}$")
    set(version "")
    if(bytes MATCHES "${shape}")
        # The sixth group is the number's digits.
        string(REGEX REPLACE "3([0-9])" "\\1" version ${CMAKE_MATCH_6})
        string(LENGTH ${version} digits)
    endif()
    if(version STREQUAL "" OR digits GREATER 10 OR version GREATER 2147483647)
        message(FATAL_ERROR " ${name} does not give the data version: ${rule}")
    endif()
    set(${variable} ${version} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    tarquen_read_data_version(version ${ASSET})
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${version})
endif()

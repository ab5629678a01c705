# Writes a program's manual page from its page template and from what the built program itself
# prints for --help and --version, so that the page cannot say other than the program:
#
#   cmake -DPROGRAM=<built program> -DNAME=<program name> -DSUMMARY=<one line> -DDATE=<date>
#         -DTEMPLATE=<name>.1.in -DOUTPUT=<name>.1 -P ManPage.cmake
#
# In the template, @SUMMARY@, @DATE@ and @VERSION@ (the first line of --version) are filled in,
# @SYNOPSIS@ becomes every usage line of --help with the program's name in bold, and @HELP@ the
# rest of --help, line for line and unfilled. The help lays out tables of columns and sample CSV
# rows in lines of their own, which a filling formatter (help2man, or man itself in fill mode)
# would run together, so the help goes in as it is printed.

cmake_minimum_required(VERSION 3.25)

foreach(variable IN ITEMS PROGRAM NAME SUMMARY DATE TEMPLATE OUTPUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "ManPage.cmake: -D${variable}=... is missing")
    endif()
endforeach()

function(run_program option result)
    set(ENV{QT_QPA_PLATFORM} offscreen)
    # The page is English whatever the locale of the build: the program would answer in the
    # language its catalogues have for the builder's locale.
    set(ENV{LC_ALL} C.UTF-8)
    unset(ENV{LANGUAGE})
    execute_process(COMMAND "${PROGRAM}" ${option}
        OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${PROGRAM} ${option} ended with ${status}: ${errors}")
    endif()
    # The program names itself as it was called; the page names it as a user calls it.
    string(REPLACE "${PROGRAM}" "${NAME}" output "${output}")
    set(${result} "${output}" PARENT_SCOPE)
endfunction()

# roff reads a backslash as an escape and a dot or an apostrophe at the start of a line as a
# request; a plain "-" may be set as a hyphen, where options need a minus sign.
function(roff_escape text result)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

run_program(--help help)
run_program(--version version)
string(REGEX REPLACE "\n.*" "" version "${version}")

# The help is split into lines as a CMake list: the characters a list treats specially stand in
# for control characters until the page is written.
string(ASCII 1 semicolon)
string(ASCII 2 open_bracket)
string(ASCII 3 close_bracket)
string(REPLACE ";" "${semicolon}" help "${help}")
string(REPLACE "[" "${open_bracket}" help "${help}")
string(REPLACE "]" "${close_bracket}" help "${help}")
string(REGEX REPLACE "\n+$" "" help "${help}")
string(REPLACE "\n" ";" lines "${help}")

# A usage block is a line "Usage: NAME ..." and the lines under it that start with the name.
set(synopsis "")
set(body "")
set(in_usage FALSE)
foreach(line IN LISTS lines)
    if(line MATCHES "^Usage: +${NAME}( .*)?$")
        set(in_usage TRUE)
        set(usage "${CMAKE_MATCH_1}")
    elseif(in_usage AND line MATCHES "^ +${NAME}( .*)?$")
        set(usage "${CMAKE_MATCH_1}")
    else()
        set(in_usage FALSE)
        if(line STREQUAL "" AND (body STREQUAL "" OR body MATCHES "\n\n$"))
            continue() # no blank line at the top, none twice
        endif()
        roff_escape("${line}" line)
        string(APPEND body "${line}\n")
        continue()
    endif()
    roff_escape("${usage}" usage)
    string(APPEND synopsis "\\fB${NAME}\\fR${usage}\n")
endforeach()
if(synopsis STREQUAL "")
    message(FATAL_ERROR "${PROGRAM} --help has no line \"Usage: ${NAME} ...\"")
endif()
string(REGEX REPLACE "\n+$" "\n" body "${body}")
string(REPLACE "\n\n" "\n.sp\n" body "${body}")

roff_escape("${SUMMARY}" summary)
roff_escape("${version}" version)
file(READ "${TEMPLATE}" page)
string(REPLACE "@SUMMARY@" "${summary}" page "${page}")
string(REPLACE "@DATE@" "${DATE}" page "${page}")
string(REPLACE "@VERSION@" "${version}" page "${page}")
string(REPLACE "@SYNOPSIS@" ".nf\n${synopsis}.fi" page "${page}")
string(REPLACE "@HELP@" ".nf\n${body}.fi" page "${page}")
string(REPLACE "${semicolon}" ";" page "${page}")
string(REPLACE "${open_bracket}" "[" page "${page}")
string(REPLACE "${close_bracket}" "]" page "${page}")
file(WRITE "${OUTPUT}" "${page}")

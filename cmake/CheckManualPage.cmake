# Fails unless the manual page MANUAL describes every command and option
# that the program PROGRAM's --help lists: each top-level option in the
# OPTIONS section, each command in a subsection of COMMANDS beginning with
# its name, holding every option of that command's --help.

# The text of a manual page's lines with the troff escapes for fonts and
# dashes removed.
function(plain_text lines out)
  string(REGEX REPLACE "\\\\f[BIRP]" "" text "${lines}")
  string(REPLACE "\\-" "-" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The options (-h, --help, ...) in the Options: part of a --help text.
function(help_options help out)
  string(REGEX MATCH "\nOptions:\n.*" part "${help}")
  string(REGEX REPLACE "\n\n.*" "" part "${part}")  # up to the blank line after it
  string(REGEX MATCHALL "\n  [^ ]+" entries "${part}")
  set(options)
  foreach(entry ${entries})
    string(REGEX MATCHALL "-[-a-z0-9]+" names "${entry}")
    list(APPEND options ${names})
  endforeach()
  set(${out} ${options} PARENT_SCOPE)
endfunction()

function(run_help out)
  execute_process(COMMAND ${PROGRAM} ${ARGN} --help OUTPUT_VARIABLE help RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${ARGN} --help failed: ${result}")
  endif()
  set(${out} "\n${help}" PARENT_SCOPE)
endfunction()

# The lines of the part of the page from a line matching start up to the
# next line matching end.
function(page_part lines start end out)
  set(part)
  set(inside FALSE)
  foreach(line IN LISTS lines)
    if(inside AND line MATCHES "${end}")
      break()
    endif()
    if(line MATCHES "${start}")
      set(inside TRUE)
    endif()
    if(inside)
      string(APPEND part "${line}\n")
    endif()
  endforeach()
  plain_text("${part}" text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(require_options text where)
  foreach(option ${ARGN})
    if(NOT text MATCHES "(^|[^-a-z0-9])${option}([^-a-z0-9]|$)")
      message(FATAL_ERROR "${MANUAL}: ${where} does not describe ${option}, which --help lists")
    endif()
  endforeach()
endfunction()

file(STRINGS ${MANUAL} page)
run_help(help)
help_options("${help}" options)
page_part("${page}" "^\\.SH OPTIONS" "^\\.SH" text)
require_options("${text}" "OPTIONS" ${options})

string(REGEX MATCH "\nSubcommands:\n.*" commands "${help}")
string(REGEX REPLACE "\n\n.*" "" commands "${commands}")
string(REGEX MATCHALL "\n  [a-z-]+" commands "${commands}")
list(TRANSFORM commands STRIP)
foreach(command IN LISTS commands)
  page_part("${page}" "^\\.SS ${command}( |$)" "^\\.S[SH]" text)
  if(text STREQUAL "")
    message(FATAL_ERROR "${MANUAL}: no subsection for the command ${command}, which --help lists")
  endif()
  run_help(command_help ${command})
  help_options("${command_help}" command_options)
  list(REMOVE_ITEM command_options -h --help)  # every command has them
  require_options("${text}" "the command ${command}" ${command_options})
endforeach()

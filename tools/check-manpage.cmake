# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the manual page of tolvan-tool against the tool itself:
# - every command that `tolvan-tool --help` lists has its synopsis line and
#   its entry in the page, and every option its --help names is in the page;
# - the text of the shared options, with their defaults, is the page's word
#   for word, and each command's --help says the same for the ones it takes;
# - `tolvan-tool --version` and both pages name the project's version.
#   cmake -DTOOL=tolvan-tool -DPAGE=tolvan-tool.1 -DAPP_PAGE=tolvan.1
#         -DVERSION=x.y.z -DGROFF=groff -P check-manpage.cmake
cmake_minimum_required(VERSION 3.25)

# Reports a fault and goes on, so that one run names them all; cmake then
# exits with a failure.
function(fail)
  string(JOIN "" text ${ARGV})
  message(SEND_ERROR "${text}")
endfunction()

# Runs the tool with ARGN; `out` gets its standard output, `status` its exit status.
function(run_tool out status)
  execute_process(COMMAND ${TOOL} ${ARGN} OUTPUT_VARIABLE o ERROR_VARIABLE e RESULT_VARIABLE r)
  set(${out} "${o}" PARENT_SCOPE)
  set(${status} "${r}" PARENT_SCOPE)
  set(${out}_error "${e}" PARENT_SCOPE)
endfunction()

# The words of `text` with single spaces between them.
function(words out text)
  string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
  string(STRIP "${text}" text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Rendered as plain text on one line a paragraph, so that only the words count.
function(render out page)
  if(NOT GROFF)
    message(FATAL_ERROR "groff is missing (tools/install-deps installs groff-base)")
  endif()
  execute_process(COMMAND ${GROFF} -man -Tascii -P-cbou -rLL=5000n ${page}
    OUTPUT_VARIABLE text ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR errors)
    message(FATAL_ERROR "groff cannot render ${page}: ${errors}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The text between the heading `from` and the next heading.
function(section out text from)
  string(FIND "${text}" "\n${from}\n" start)
  if(start EQUAL -1)
    fail("the page has no section ${from}")
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  string(SUBSTRING "${text}" ${start} -1 rest)
  string(LENGTH "\n${from}\n" skip)
  string(SUBSTRING "${rest}" ${skip} -1 rest)
  string(REGEX REPLACE "\n[A-Z][A-Z ]*\n.*" "" rest "${rest}")
  set(${out} "${rest}" PARENT_SCOPE)
endfunction()

# The groups of lines that follow the line starting with `heading` in `text`,
# up to the first line that is not indented; a group starts at "  --".
function(indented_block out text heading)
  string(REPLACE ";" "\\;" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(inside FALSE)
  set(block "")
  foreach(line IN LISTS lines)
    if(inside)
      if(NOT line MATCHES "^  ")
        break()
      endif()
      list(APPEND block "${line}")
    elseif(line MATCHES "^${heading}")
      set(inside TRUE)
    endif()
  endforeach()
  set(${out} "${block}" PARENT_SCOPE)
endfunction()

render(page "${PAGE}")
words(page_words "${page}")
section(synopsis "${page}" SYNOPSIS)
words(synopsis "${synopsis}")
section(description "${page}" DESCRIPTION)

run_tool(help status --help)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tolvan-tool --help failed (${status}): ${help_error}")
endif()

# The shared options: one text, here and in the page.
indented_block(shared "${help}" "options ")
if(NOT shared)
  fail("tolvan-tool --help shows no shared options")
endif()
string(JOIN "\n" shared_text ${shared})
words(shared_words "${shared_text}")
string(FIND "${page_words}" "${shared_words}" at)
if(at EQUAL -1)
  fail("the page does not say what tolvan-tool --help says of the shared options:\n"
       "${shared_text}")
endif()
# Split into one text per option ("--data FILE ..." and so on).
set(option_texts "")
foreach(line IN LISTS shared)
  if(line MATCHES "^  --")
    list(APPEND option_texts "${line}")
  else()
    list(POP_BACK option_texts last)
    list(APPEND option_texts "${last}\n${line}")
  endif()
endforeach()

indented_block(commands "${help}" "commands:")
set(names "")
foreach(line IN LISTS commands)
  if(line MATCHES "^  ([a-z][a-z-]*)")
    list(APPEND names "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT names)
  fail("tolvan-tool --help lists no commands")
endif()

foreach(name IN LISTS names)
  if(NOT synopsis MATCHES "tolvan-tool ${name}( |$)")
    fail("the page's SYNOPSIS has no line for tolvan-tool ${name}")
  endif()
  # A command's entry in DESCRIPTION: its name as the tag of a paragraph.
  if(NOT description MATCHES "\n       ${name}(\n| )")
    fail("the page's DESCRIPTION has no entry for ${name}")
  endif()

  run_tool(command_help status ${name} --help)
  if(status EQUAL 1 AND command_help_error MATCHES "is not part of this build")
    continue()  # a build without Qt leaves this command out
  endif()
  if(NOT status EQUAL 0)
    fail("tolvan-tool ${name} --help failed (${status}): ${command_help_error}")
    continue()
  endif()
  string(REGEX MATCHALL "--[a-z][a-z-]*" options "${command_help}")
  list(REMOVE_DUPLICATES options)
  list(REMOVE_ITEM options --help)
  foreach(option IN LISTS options)
    string(FIND "${page_words}" "${option}" at)
    if(at EQUAL -1)
      fail("tolvan-tool ${name} takes ${option}, which the page does not name")
    endif()
  endforeach()
  words(command_words "${command_help}")
  foreach(text IN LISTS option_texts)
    string(REGEX MATCH "^  --[a-z]+" option "${text}")
    string(FIND "${command_help}" "\n${option} " at)
    if(at EQUAL -1)
      continue()  # the command does not take it
    endif()
    words(text_words "${text}")
    string(FIND "${command_words}" "${text_words}" at)
    if(at EQUAL -1)
      fail("tolvan-tool ${name} --help says of ${option} other than the shared text:\n${text}")
    endif()
  endforeach()
endforeach()

run_tool(version status --version)
if(NOT status EQUAL 0 OR NOT version STREQUAL "tolvan-tool ${VERSION}\n")
  fail("tolvan-tool --version printed '${version}' (status ${status}), not tolvan-tool ${VERSION}")
endif()
foreach(p IN ITEMS "${PAGE}" "${APP_PAGE}")
  render(text "${p}")
  string(FIND "${text}" "\nTolvan ${VERSION} " at)
  if(at EQUAL -1)
    fail("${p} is not the page of Tolvan ${VERSION}")
  endif()
endforeach()

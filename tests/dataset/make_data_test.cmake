# SPDX-License-Identifier: GPL-3.0-or-later
# Runs make_data.cmake twice: into an empty folder it makes TOLVAN.DAT (and
# leaves nothing else behind); over an existing file it changes nothing.
file(REMOVE_RECURSE "${WORK}")
set(out "${WORK}/bin/TOLVAN.DAT")

function(run_script)
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DTOOL=${TOOL}" "-DSOURCES=${SOURCES}"
    "-DOUT=${out}" -P "${SCRIPT}" RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "make_data.cmake failed: ${log}")
  endif()
endfunction()

run_script()
if(NOT EXISTS "${out}")
  message(FATAL_ERROR "no TOLVAN.DAT was made")
endif()
file(SIZE "${out}" size)
if(size LESS 10000)
  message(FATAL_ERROR "TOLVAN.DAT holds only ${size} bytes")
endif()
file(READ "${out}" signature LIMIT 7 HEX)
if(NOT signature STREQUAL "546f6c76616e00")
  message(FATAL_ERROR "TOLVAN.DAT does not start with the signature")
endif()
file(GLOB left "${WORK}/bin/*")
if(NOT left STREQUAL "${out}")
  message(FATAL_ERROR "left behind: ${left}")
endif()

file(WRITE "${out}" "the user's own data")
run_script()
file(READ "${out}" kept)
if(NOT kept STREQUAL "the user's own data")
  message(FATAL_ERROR "an existing TOLVAN.DAT was replaced")
endif()
file(REMOVE_RECURSE "${WORK}")

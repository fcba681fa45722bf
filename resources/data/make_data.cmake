# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the default TOLVAN.DAT from the text sources, but only when none exists
# yet: a data file already there is the user's and is never replaced.
#
#   cmake -DTOOL=<tolvan-tool> -DSOURCES=<resources/data> -DOUT=<.../TOLVAN.DAT> -P make_data.cmake
#
# The files are imported one by one into a temporary file beside OUT, which is
# renamed into place only when every import succeeded.
foreach(var TOOL SOURCES OUT)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "make_data.cmake needs -D${var}=...")
  endif()
endforeach()

if(EXISTS "${OUT}")
  message(STATUS "Keeping the existing ${OUT}")
  return()
endif()

# Every conversion file of the folder, then the user levels for their units.
file(GLOB TOLVAN_DATA_FILES "${SOURCES}/*.tvl")
list(SORT TOLVAN_DATA_FILES)
if(NOT TOLVAN_DATA_FILES)
  message(FATAL_ERROR "No conversion files (*.tvl) in ${SOURCES}")
endif()

get_filename_component(out_dir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${out_dir}")
set(tmp "${OUT}.new")
# A settings file that does not exist: the import then uses its defaults (new
# units in all four levels) whatever the user's own settings say.
set(settings "${OUT}.new.ini")
file(REMOVE "${tmp}" "${settings}")

macro(tolvan_import)
  execute_process(
    COMMAND "${TOOL}" import --data "${tmp}" --settings "${settings}" --country 44
            --on-error abort ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    file(REMOVE "${tmp}" "${settings}")
    message(FATAL_ERROR "tolvan-tool import ${ARGN} failed (${rc}):\n${out}${err}")
  endif()
endmacro()

foreach(file IN LISTS TOLVAN_DATA_FILES)
  tolvan_import(--new all "${file}")
endforeach()
tolvan_import(--user-levels "${SOURCES}/levels.usl")
file(REMOVE "${settings}")

file(RENAME "${tmp}" "${OUT}" RESULT renamed NO_REPLACE)
if(NOT renamed STREQUAL "0")
  file(REMOVE "${tmp}")
  if(EXISTS "${OUT}")
    message(STATUS "Keeping the ${OUT} that appeared meanwhile")
  else()
    message(FATAL_ERROR "Could not place ${OUT}: ${renamed}")
  endif()
else()
  # CMake makes a rename that must not replace as a new hard link and may
  # leave the old name behind.
  file(REMOVE "${tmp}")
  message(STATUS "Made the default data file ${OUT}")
endif()

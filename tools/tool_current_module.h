// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// world-time and rates live in a module of their own (tolvan-tool-current.so,
// installed beside the tool's other files), because they need QtCore: the
// system's time zones and the XML reader. tolvan-tool loads it only when one
// of the two runs, so convert, list, import and export start without Qt.

// The module's one entry point: runs `command` ("world-time" or "rates")
// with the arguments after it and returns the exit status.
#define TOLVAN_TOOL_CURRENT_ENTRY "tolvan_tool_current_run"
extern "C" {
using TolvanToolCurrentRun = int (*)(const char* command, int argc, const char* const* argv);
}

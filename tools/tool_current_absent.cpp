// SPDX-License-Identifier: GPL-3.0-or-later
// tolvan-tool world-time and rates in a build without Qt: both need the
// QtCore half of the current-data subsystem (the system's time zones, the XML reader).
#include "tool_commands.h"
#include "tool_support.h"

namespace tolvan::tool {
namespace {

int Absent(const char* command) {
  Err({"tolvan-tool: ", command,
       " is not part of this build: it needs Qt's time zones and XML reader, which a "
       "core-only build leaves out\n"});
  return EXIT_FAILED;
}

}  // namespace

int RunWorldTime(const std::vector<std::string>&) { return Absent("world-time"); }
int RunRates(const std::vector<std::string>&) { return Absent("rates"); }

}  // namespace tolvan::tool

// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of the module that holds tolvan-tool world-time and rates.
#include "tool_current_module.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "tool_commands.h"
#include "tool_support.h"

extern "C" __attribute__((visibility("default"))) int tolvan_tool_current_run(
    const char* command, int argc, const char* const* argv) {
  using namespace tolvan::tool;
  // Nothing may unwind out of the module into the tool, which has a C++
  // runtime of its own.
  try {
    const std::vector<std::string> args(argv, argv + argc);
    const std::string name = command;
    int status = EXIT_USAGE;
    if (name == "world-time") status = RunWorldTime(args);
    if (name == "rates") status = RunRates(args);
    std::cout.flush();
    return status;
  } catch (const std::exception& e) {
    std::cerr << "tolvan-tool: " << command << " failed: " << e.what() << "\n";
    return EXIT_FAILED;
  }
}

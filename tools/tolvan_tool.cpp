// SPDX-License-Identifier: GPL-3.0-or-later
// tolvan-tool: the command-line companion of Tolvan. It runs the program's
// own conversion, list, find, import and export code on the data and settings
// files.
#include <string>
#include <vector>

#include "tool_commands.h"
#include "tool_support.h"

// The version of the project, set by the build.
#ifndef TOLVAN_VERSION
#error "the build sets TOLVAN_VERSION"
#endif

namespace {

// Picks a subcommand from the first word of the command line and hands the words after it,
// unchecked, to the matching Run function, whose return value becomes the exit status of the
// process. Requests for help or the version are answered here on standard output with EXIT_OK. A
// missing or unknown command puts the same usage text on standard error and gives EXIT_USAGE.
constexpr const char* COMMANDS =
    "usage: tolvan-tool COMMAND [OPTIONS] ...\n"
    "       tolvan-tool --version\n"
    "commands:\n"
    "  convert VIEW VALUE FROM TO   what the main window shows for VALUE typed on the left\n"
    "  list VIEW [LEVEL]            the units of the left list of a view\n"
    "  find TEXT                    the units called TEXT or something like it, best first\n"
    "  ask QUESTION                 the answer to a question such as \"5 mi to km\"\n"
    "  import FILE                  import a conversion or user-level file\n"
    "  export FILE                  export conversions or user levels\n"
    "  world-time [--at WHEN]       bring World Time up to date from the system's time zones\n"
    "  rates FILE                   set exchange rates from a published euro reference-rate file\n"
    "  rates --fetch [--if-stale]   fetch the day's exchange rates from the publisher and set "
    "them\n"
    "  rates --show                 the date of the exchange rates set last\n";
constexpr const char* MORE = "'tolvan-tool COMMAND --help' tells more about each.\n";

// The writer is a parameter so that one text serves both streams: main passes Out when help was
// asked for and Err when the command line was wrong.
void PrintUsage(void (*write)(std::initializer_list<std::string_view>)) {
  using namespace tolvan::tool;
  write({COMMANDS, "options of the commands (export takes no --settings):\n", DATA_OPTION_HELP,
         SETTINGS_OPTION_HELP, COUNTRY_OPTION_HELP, MORE});
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tolvan::tool;
  // argv[0] is the program's own name and is left out, so args[0] is the command.
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    PrintUsage(Err);
    return EXIT_USAGE;
  }
  // A copy, not a reference: the erase below removes this element, and the comparisons after it
  // still need the text.
  const std::string command = args[0];
  args.erase(args.begin());
  if (command == "--help" || command == "-h" || command == "help") {
    PrintUsage(Out);
    return EXIT_OK;
  }
  if (command == "--version") {
    Out({"tolvan-tool ", TOLVAN_VERSION, "\n"});
    return EXIT_OK;
  }
  if (command == "import") return RunImport(args);
  if (command == "export") return RunExport(args);
  if (command == "convert") return RunConvert(args);
  if (command == "list") return RunList(args);
  if (command == "find") return RunFind(args);
  if (command == "ask") return RunAsk(args);
  if (command == "world-time") return RunWorldTime(args);
  if (command == "rates") return RunRates(args);
  Err({"tolvan-tool: unknown command ", command, "\n"});
  PrintUsage(Err);
  return EXIT_USAGE;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// tolvan-tool world-time and rates: loads the module that holds them (it
// brings QtCore) from its place relative to the tool, and runs them there.
#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "core/settings/data_location.h"
#include "tool_commands.h"
#include "tool_current_module.h"
#include "tool_support.h"

namespace tolvan::tool {
namespace {

int RunInModule(const char* command, const std::vector<std::string>& args) {
  const std::filesystem::path module =
      (ProgramFolder() / TOLVAN_TOOL_CURRENT_MODULE_FROM_BIN).lexically_normal();
  void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = ::dlerror();
    Err({"tolvan-tool: ", command, " needs ", module.string(),
         ", which cannot be loaded: ", why ? why : "unknown error", "\n"});
    return EXIT_FAILED;
  }
  auto run = reinterpret_cast<TolvanToolCurrentRun>(::dlsym(handle, TOLVAN_TOOL_CURRENT_ENTRY));
  if (run == nullptr) {
    Err({"tolvan-tool: ", module.string(), " is not the module of ", command, "\n"});
    return EXIT_FAILED;
  }
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::fflush(stdout);
  // The module stays loaded to the end: its objects are torn down at exit.
  return run(command, static_cast<int>(argv.size()), argv.data());
}

}  // namespace

int RunWorldTime(const std::vector<std::string>& args) { return RunInModule("world-time", args); }
int RunRates(const std::vector<std::string>& args) { return RunInModule("rates", args); }

}  // namespace tolvan::tool

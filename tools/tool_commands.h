// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The subcommands of tolvan-tool; each takes the arguments after its name
// and returns the exit status.
#include <string>
#include <vector>

namespace tolvan::tool {

int RunImport(const std::vector<std::string>& args);
int RunExport(const std::vector<std::string>& args);
int RunConvert(const std::vector<std::string>& args);
int RunList(const std::vector<std::string>& args);
// Find Unit's search and typed questions.
int RunFind(const std::vector<std::string>& args);
int RunAsk(const std::vector<std::string>& args);
// World Time from the system's time zones, exchange rates from a published file.
int RunWorldTime(const std::vector<std::string>& args);
int RunRates(const std::vector<std::string>& args);

}  // namespace tolvan::tool

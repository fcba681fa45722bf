// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading environment variables through a function, so tests can supply
// their own environment instead of changing the process's.
#include <functional>
#include <optional>
#include <string>

namespace tolvan {

// The value of a variable, or nullopt when it is not set.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

// The process environment.
EnvLookup SystemEnvironment();

}  // namespace tolvan

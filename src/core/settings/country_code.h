// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The country code of the system: the international dialling code of the
// locale's territory (1 for the United States, 44 for the United Kingdom …),
// except Canada, which gets 2 as on the old platform (it spells "metre").
#include <string_view>

#include "core/settings/env_lookup.h"

namespace tolvan {

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty names
// the locale (the usual precedence for the language of messages, which is
// what the code chooses: spelling and the home time zone). Its territory, the
// letters after "_" up to "." or "@" (en_GB.UTF-8 → GB), gives the code.
// No such variable, no territory (C, POSIX) or an unknown territory → 0.
int CountryCodeFromLocale(const EnvLookup& env);
int CountryCodeFromLocale();

// The dialling code of a two-letter territory (case ignored), or 0.
int CountryCodeOfTerritory(std::string_view territory);

// The territory of a locale name ("de_AT.UTF-8@euro" → "AT"); empty if none.
std::string_view LocaleTerritory(std::string_view locale);

}  // namespace tolvan

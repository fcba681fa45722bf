// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/country_code.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <map>

#include "core/data/spelling.h"
#include "core/settings/profile_store.h"

namespace tolvan {
namespace {

// Stands in for the process environment, so the tests neither read nor change the real one. The
// map is captured by copy because the returned lookup outlives the argument it was made from.
EnvLookup Env(std::map<std::string, std::string> vars) {
  return [vars](const char* name) -> std::optional<std::string> {
    auto it = vars.find(name);
    // Unset gives no value while a variable set to "" gives an empty string, which lets the rows
    // test both cases apart.
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
}

// Encoding and modifier are ignored and the territory may be in small letters. The first variable
// that is not empty decides alone: LC_ALL=POSIX gives 0 even though LANG names the United States.
// LC_CTYPE has no say. A locale without a known two-letter territory gives 0.
TEST(CountryCodeTest, TerritoryOfTheLocaleGivesItsDiallingCode) {
  struct Case {
    std::map<std::string, std::string> env;
    int expected;
  } cases[] = {
      {{{"LANG", "en_US.UTF-8"}}, 1},
      {{{"LANG", "en_GB.UTF-8"}}, 44},
      {{{"LANG", "de_DE@euro"}}, 49},
      // Canada spells "metre": the code the old platform gave it, not its
      // dialling code 1, which would choose the United States spelling.
      {{{"LANG", "en_CA.UTF-8"}}, 2},
      {{{"LANG", "fr_CA"}}, 2},
      {{{"LANG", "en_PR.UTF-8"}}, 1},
      {{{"LANG", "pt_br.utf8"}}, 55},
      {{{"LANG", "ru_RU.KOI8-R"}}, 7},
      {{{"LANG", "en_IE.UTF-8"}}, 353},
      {{{"LANG", "C"}}, 0},
      {{{"LANG", "C.UTF-8"}}, 0},
      {{{"LANG", "en"}}, 0},
      {{{"LANG", "xx_QQ.UTF-8"}}, 0},
      {{{"LANG", "es_419"}}, 0},
      {{{"LANG", "_"}}, 0},
      {{}, 0},
      // LC_ALL wins over LC_MESSAGES, which wins over LANG; empty counts as unset.
      {{{"LC_ALL", "de_AT.UTF-8"}, {"LC_MESSAGES", "en_GB"}, {"LANG", "en_US"}}, 43},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "en_GB"}, {"LANG", "en_US"}}, 44},
      {{{"LC_MESSAGES", ""}, {"LANG", "en_US"}}, 1},
      {{{"LC_ALL", "POSIX"}, {"LANG", "en_US"}}, 0},
      {{{"LC_CTYPE", "en_US.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, 44},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const auto& [k, v] : c.env) shown += k + "=" + v + " ";
    EXPECT_EQ(CountryCodeFromLocale(Env(c.env)), c.expected) << shown;
  }
}

// Runs the code from the locale through the spelling step that uses it. Code 1 turns "Kilometre"
// into "Kilometer", so Canada must keep a code of its own.
TEST(CountryCodeTest, EnglishSpeakingCanadaGetsMetre) {
  struct Case {
    const char* lang;
    const char* spelled;
  } cases[] = {{"en_CA.UTF-8", "Kilometre"},
               {"fr_CA.UTF-8", "Kilometre"},
               {"en_US.UTF-8", "Kilometer"},
               {"en_GB.UTF-8", "Kilometre"}};
  for (const Case& c : cases) {
    // Each row starts from a fresh record spelled "Kilometre", so "Kilometer" can only come from
    // the normalising.
    UnitRecord unit;
    SetName(unit.name, "Kilometre");
    const int country = CountryCodeFromLocale(Env({{"LANG", c.lang}}));
    EXPECT_EQ(NameOf(NormaliseUnitSpelling(unit, country).name), c.spelled) << c.lang;
  }
}

// These are dialling codes except for Canada's 2. Changing that entry to 1 would also change the
// spelling tested above.
TEST(CountryCodeTest, TableHoldsTheCommonTerritories) {
  struct Case {
    const char* territory;
    int code;
  } cases[] = {{"US", 1},   {"CA", 2},   {"GB", 44}, {"DE", 49}, {"FR", 33},  {"NL", 31},
               {"IT", 39},  {"ES", 34},  {"SE", 46}, {"NO", 47}, {"DK", 45},  {"FI", 358},
               {"CH", 41},  {"AT", 43},  {"BE", 32}, {"AU", 61}, {"NZ", 64},  {"JP", 81},
               {"CN", 86},  {"IN", 91},  {"ZA", 27}, {"MX", 52}, {"BR", 55},  {"IL", 972},
               {"HK", 852}, {"TW", 886}, {"KR", 82}, {"PL", 48}, {"CZ", 420}, {"IS", 354}};
  for (const Case& c : cases) EXPECT_EQ(CountryCodeOfTerritory(c.territory), c.code) << c.territory;
  EXPECT_EQ(CountryCodeOfTerritory("gb"), 44);
  EXPECT_EQ(CountryCodeOfTerritory("GBR"), 0);
  EXPECT_EQ(CountryCodeOfTerritory(""), 0);
}

// The home folder the password database gives the user running the test.
std::string PasswordHome() {
  // Returns an empty string if the user has no entry, which the caller checks before use.
  const struct passwd* entry = ::getpwuid(::geteuid());
  return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

// A variable counts only if it holds an absolute path. An empty or relative XDG_CONFIG_HOME falls
// back to HOME, and an empty or relative HOME to the password database.
TEST(DefaultSettingsPathTest, ConfigFolderFromTheEnvironment) {
  const std::string home = PasswordHome();
  // Without a home the last three expectations would be paths from the root folder, so the test
  // stops here.
  ASSERT_FALSE(home.empty());
  struct Case {
    std::map<std::string, std::string> env;
    std::string expected;
  } cases[] = {
      {{{"XDG_CONFIG_HOME", "/x/conf"}, {"HOME", "/home/u"}}, "/x/conf/tolvan/TOLVAN.INI"},
      {{{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/u"}}, "/home/u/.config/tolvan/TOLVAN.INI"},
      {{{"XDG_CONFIG_HOME", "relative"}, {"HOME", "/home/u"}}, "/home/u/.config/tolvan/TOLVAN.INI"},
      {{{"HOME", "/home/u"}}, "/home/u/.config/tolvan/TOLVAN.INI"},
      // Without HOME the password database's home, never the current folder.
      {{}, home + "/.config/tolvan/TOLVAN.INI"},
      {{{"HOME", ""}}, home + "/.config/tolvan/TOLVAN.INI"},
      {{{"HOME", "relative"}}, home + "/.config/tolvan/TOLVAN.INI"},
  };
  for (const Case& c : cases) EXPECT_EQ(DefaultSettingsPath(Env(c.env)).string(), c.expected);
}

}  // namespace
}  // namespace tolvan

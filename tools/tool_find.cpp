// SPDX-License-Identifier: GPL-3.0-or-later
// tolvan-tool find and ask: Find Unit's search and its typed questions, run
// on the data and settings files (no Qt: the find core alone).
#include <ctime>

#include "core/current_data/shipped_tables.h"
#include "core/engine/time_text.h"
#include "core/find/alias_table.h"
#include "core/find/find_index.h"
#include "core/find/find_unit_model.h"
#include "core/find/question.h"
#include "core/numtext/number_format.h"
#include "core/platform/clock.h"
#include "core/settings/profile_store.h"
#include "core/settings/setting_keys.h"
#include "core/window/display_settings.h"
#include "tool_commands.h"
#include "tool_support.h"

namespace tolvan::tool {
namespace {

// Looks up units by text and answers typed conversion questions, without changing the data or
// settings. Both commands join their words into one string and call Load, which reads the data
// file, takes the starting view and display settings, and builds the search index from them. The
// search then prints rows of units, while a question yields either one answer or a reason for
// refusing it. A question whose unit name fits several units falls back on the row format of the
// search.
constexpr const char* FIND_USAGE =
    "usage: tolvan-tool find [--data FILE] [--settings FILE] [--country N] [--all] [--] TEXT...\n";
constexpr const char* FIND_ABOUT =
    "Prints the units whose name or other name (a symbol, an abbreviation, a plural, a\n"
    "currency's code) holds TEXT, as Edit, Find Unit lists them, one per line as\n"
    "NAME<TAB>CATEGORY. Letter case, accents and spaces do not count. The best come first:\n"
    "an exact name or other name, then those that begin with TEXT, then those with a word\n"
    "that begins with it, then the rest; at each rank the units of the view the settings\n"
    "start in come first. The words of TEXT may be given as separate arguments. Status 1\n"
    "when no unit matches.\n";
constexpr const char* FIND_REST =
    "  --all              every match (without it, the first 100, as the dialog lists)\n"
    "  --                 ends the options\n";

constexpr const char* ASK_USAGE =
    "usage: tolvan-tool ask [--data FILE] [--settings FILE] [--country N] [--plain] [--]\n"
    "                       QUESTION...\n";
constexpr const char* ASK_ABOUT =
    "Answers a typed question as Edit, Find Unit does: a value, a unit, an optional \"to\",\n"
    "\"in\", \"=\" or \"->\", and a second unit of the same category, such as \"5 mi to km\",\n"
    "\"100 degF = degC\", \"12:30 London to Tokyo\" or \"100 eur usd\". Units are found by\n"
    "their names and other names as find finds them. The value is a number as the window\n"
    "takes it (\",\" between thousands, \".\" before the decimals, no minus sign in Currency &\n"
    "Commodities), in World Time a time of day. Prints the answer as the window shows it,\n"
    "such as \"5 Mile = 8.04672 Kilometre\", with the decimals, zero cutting and separators\n"
    "of the settings. A question it cannot answer gives status 2 and the reason on\n"
    "standard error: a unit no name matches, a name that could mean several units (which\n"
    "are then printed as find prints them), two units of different categories, a value\n"
    "the category does not take, or units that no chain of conversions links. The words\n"
    "of QUESTION may be given as separate arguments.\n";
constexpr const char* ASK_REST =
    "  --plain            only the converted number, for scripts: no thousands separators\n"
    "                     and a C-style exponent (1.5e+06), with the decimals of the\n"
    "                     settings (a time of day as it is)\n"
    "  --                 ends the options (for a QUESTION that starts with \"-\")\n";

// Supplies the machine's local time through the Clock interface, which is how CurrentTimeText gets
// the present time for a question.
class SystemClock : public Clock {
 public:
  TimeOfDay Now() const override {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    // The reentrant form fills the caller's own structure instead of a static buffer shared by the
    // whole process.
    localtime_r(&t, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec};
  }
};

int Usage(const char* usage, const std::string& error) {
  Err({"tolvan-tool: ", error, "\n", usage});
  return EXIT_USAGE;
}

// Rebuilds what the user typed from separate arguments: {"5", "mi", "to", "km"} gives "5 mi to
// km". The space is added only once there is text before it, so the result never starts with a
// joining space.
std::string Joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) {
    if (!out.empty()) out += ' ';
    out += w;
  }
  return out;
}

// A tab separates the columns because unit names can contain spaces; scripts can split each line
// on it.
void PrintUnits(const std::vector<FoundUnit>& units) {
  for (const FoundUnit& u : units) Out({u.name, "\t", CategorySectionName(u.category), "\n"});
}

// The data file, the settings and the index of the units, as the window
// has them when it starts.
struct Loaded {
  // Load fills this first, since the index is built from it.
  ConversionData data;
  FindIndex index;
  FindSettings find;
  DisplaySettings display;
};

// Returns false only when the data file cannot be loaded. A missing table of other names gives a
// message and a poorer search, not a failure.
bool Load(const Arguments& args, Loaded& loaded) {
  ConsoleMessages messages;
  // The last argument demands an existing file: a search in data that is not there has to fail
  // instead of finding nothing.
  if (!LoadDataReadOnly(DataPathOption(args), CountryOption(args), messages, loaded.data, true))
    return false;
  const ProfileStore settings(SettingsPathOption(args));
  // The starting category serves the ranking, which lists units of that view first among equals.
  loaded.find = FindSettings{ReadStartCategory(settings), ReadStartUserLevel(settings),
                             AvailableLevels(settings)};
  loaded.display = ReadDisplaySettings(settings);
  // Without its table of other names a unit is still found by its name.
  TableRead<AliasTable> aliases = LoadAliasTable(FindInstalledFile(ALIAS_TABLE_FILE));
  if (!aliases.table) {
    Err({"tolvan-tool: ", aliases.error, "\n",
         "tolvan-tool: units are found by their names only\n"});
  }
  // When the table could not be read, an empty one takes its place, so the index still holds the
  // units' own names.
  loaded.index.Rebuild(loaded.data, aliases.table.value_or(AliasTable{}));
  return true;
}

}  // namespace

int RunFind(const std::vector<std::string>& argv) {
  Arguments args = ParseArguments(argv, {"data", "settings", "country"}, {"all"});
  if (args.help) {
    PrintCommandHelp(FIND_USAGE, FIND_ABOUT, true, FIND_REST);
    return EXIT_OK;
  }
  if (!args.error.empty()) return Usage(FIND_USAGE, args.error);
  if (args.positional.empty()) return Usage(FIND_USAGE, "give the TEXT to find");
  Loaded loaded;
  if (!Load(args, loaded)) return EXIT_FAILED;
  // Converting -1 to an unsigned type gives its largest value, so --all in effect sets no limit.
  const std::size_t limit = args.Has("all") ? std::size_t(-1) : FIND_ROW_LIMIT;
  const std::vector<FoundUnit> found =
      loaded.index.Find(Joined(args.positional), loaded.find, limit);
  PrintUnits(found);
  // An empty result prints nothing and gives the same status as a data file that failed to load;
  // only the latter leaves a message on standard error.
  return found.empty() ? EXIT_FAILED : EXIT_OK;
}

int RunAsk(const std::vector<std::string>& argv) {
  Arguments args = ParseArguments(argv, {"data", "settings", "country"}, {"plain"});
  if (args.help) {
    PrintCommandHelp(ASK_USAGE, ASK_ABOUT, true, ASK_REST);
    return EXIT_OK;
  }
  if (!args.error.empty()) return Usage(ASK_USAGE, args.error);
  if (args.positional.empty()) return Usage(ASK_USAGE, "give the QUESTION to answer");
  Loaded loaded;
  if (!Load(args, loaded)) return EXIT_FAILED;
  SystemClock clock;
  // Read once before the question is answered, so a single moment serves the whole answer.
  const std::string now = CurrentTimeText(clock);
  AskContext context{loaded.find, loaded.display, now};
  const AskResult r = Ask(Joined(args.positional), loaded.data, loaded.index, context);
  if (!r.answer) {
    Err({"tolvan-tool: ", r.reason, "\n"});
    // The reason goes to standard error and the candidates to standard output, in the form find
    // prints. The status is EXIT_USAGE either way, so a script must look at the status before it
    // takes the output for an answer.
    if (r.refusal == AskRefusal::Ambiguous) PrintUnits(r.candidates);
    return EXIT_USAGE;
  }
  // A World Time result is a time of day, not a number, and must not go through the number
  // functions; the next branch prints it as it is. For other categories, with "," between
  // thousands, "1,609.344" comes out as "1609.344".
  if (args.Has("plain") && r.answer->category != WORLD_TIME) {
    Out({PlainNumber(StripThousandsSeparators(r.answer->resultText)), "\n"});
  } else if (args.Has("plain")) {
    Out({r.answer->resultText, "\n"});
  } else {
    Out({r.answer->text, "\n"});
  }
  return EXIT_OK;
}

}  // namespace tolvan::tool

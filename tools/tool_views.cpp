// SPDX-License-Identifier: GPL-3.0-or-later
// tolvan-tool convert and list: the main window's unit lists and live
// conversion, run on the data and settings files.
#include <algorithm>
#include <ctime>

#include "core/engine/engine.h"
#include "core/engine/time_text.h"
#include "core/numtext/number_format.h"
#include "core/platform/clock.h"
#include "core/settings/profile_store.h"
#include "core/window/display_settings.h"
#include "core/window/list_entry.h"
#include "core/window/live_rules.h"
#include "core/window/unit_lists.h"
#include "tool_commands.h"
#include "tool_support.h"

namespace tolvan::tool {
namespace {

// Both commands load the tables read-only, limited to the one category when the view has one, and
// write their result to standard output only after every check has passed. RunConvert looks for
// FROM and TO in the lists of all levels, passes VALUE through TypeValue, and gives the accepted
// text to Convert, which runs the engine. The display settings have to be read before TypeValue,
// because thousands separators take up room in the edit. RunList prints the left list of a single
// level.
constexpr const char* CONVERT_USAGE =
    "usage: tolvan-tool convert [--data FILE] [--settings FILE] [--country N] [--plain] [--]\n"
    "                           VIEW VALUE FROM TO\n";
constexpr const char* CONVERT_ABOUT =
    "Prints what the main window's right side shows when VALUE is typed on the left with\n"
    "FROM selected in the left list and TO in the right list of view VIEW.\n"
    "  VIEW      a view's name (\"Distance\", \"All Categories\"...) or number 0..9\n"
    "  FROM, TO  unit names as the lists show them (with their tag, e.g. \"Metre (Dis)\",\n"
    "            in All Categories)\n"
    "VALUE is checked as the window checks typing; a VALUE the window would not take as it\n"
    "stands (a minus sign in Currency & Commodities, 25:00 in World Time, a letter, more\n"
    "characters than the edit holds) is refused (status 2), never changed. Decimals, zero\n"
    "cutting and separators come from the settings file; World Time shows times of day;\n"
    "\"None\" when no chain of conversions links the units. A FROM or TO that its list does\n"
    "not show at any level is refused (status 2); a data file that cannot be read gives\n"
    "status 1.\n";
constexpr const char* CONVERT_REST =
    "  --plain            the number for scripts: no thousands separators and a C-style\n"
    "                     exponent (1.5e+06), with the decimals of the settings\n"
    "  --                 ends the options (for a VALUE or unit that starts with \"-\")\n";

constexpr const char* LIST_USAGE =
    "usage: tolvan-tool list [--data FILE] [--settings FILE] [--country N] VIEW [LEVEL]\n";
constexpr const char* LIST_ABOUT =
    "Prints the entries of the left unit list of view VIEW (name or number 0..9) at user\n"
    "level LEVEL (1..4, default 1), one per line, in list order.\n";
constexpr const char* LIST_REST = "  --                 ends the options\n";

int Usage(const char* usage, const std::string& error) {
  Err({"tolvan-tool: ", error, "\n", usage});
  return EXIT_USAGE;
}

class SystemClock : public Clock {
 public:
  // Gives local time on a 24-hour clock. localtime_r fills the caller's own struct, so no static
  // buffer is shared.
  TimeOfDay Now() const override {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec};
  }
};

}  // namespace

// VALUE typed into the left edit one character at a time, as the window
// checks each keystroke. The typed text, or the reason the window would not
// take VALUE as it stands (a refused character, or the edit full).
struct TypedValue {
  // After a refusal this holds just the characters accepted so far, so it is of use only when
  // `refusal` is empty.
  std::string text;
  std::string refusal;  // empty: taken as it stands
};

// `view` chooses the length limit, while `working`, the category of the FROM unit, chooses the
// wording for times and whether separators are mentioned. The two can differ in All Categories,
// where each entry has its own category.
TypedValue TypeValue(Category view, Category working, const std::string& value, bool commas) {
  const std::size_t limit = (view == WORLD_TIME) ? TIME_EDIT_LIMIT : NUMBER_EDIT_LIMIT;
  TypedValue typed;
  // Without this test the loop would not run at all, and an empty VALUE would pass as accepted.
  if (value.empty()) {
    typed.refusal = "VALUE is empty";
    return typed;
  }
  std::string lastValid;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const std::string position = "character " + std::to_string(i + 1) + " (\"" + value[i] + "\")";
    // Tested against the text as reformatted so far, before the next character is added, so
    // inserted separators use up the limit too: "1,234,567" takes nine places for seven digits.
    if (typed.text.size() >= limit) {
      typed.refusal = "the value edit holds " + std::to_string(limit) + " characters" +
                      (commas && working != WORLD_TIME ? " (thousands separators included)" : "") +
                      " and is full before " + position;
      return typed;
    }
    const std::string attempt = typed.text + value[i];
    CheckedText checked = CheckEditText(attempt, lastValid, working, view, commas);
    // A character is refused if the check reports no change, or if its text differs from the
    // attempt in more than separators. Both sides are stripped first because regrouping is normal:
    // "1,2345" coming back as "12,345" is 12345 either way, and so is accepted.
    if (!checked.changed ||
        StripThousandsSeparators(checked.text) != StripThousandsSeparators(attempt)) {
      typed.refusal = position + " is refused";
      // These branches only choose the explanation; the character has already been refused.
      if (working == WORLD_TIME) {
        typed.refusal += ": a time of day is h:mm or hh:mm, from 0:00 to 23:59";
      } else if (value[i] == '-' && view == CURRENCY) {
        typed.refusal += ": Currency & Commodities takes no minus sign";
      } else {
        typed.refusal += ": it does not continue a number";
      }
      return typed;
    }
    // The next character is added to the regrouped text, as it would be in the edit, and
    // `lastValid` goes back into the next check.
    typed.text = checked.text;
    lastValid = checked.lastValid;
  }
  return typed;
}

// The C library's form of a shown number (its separators removed): an
// exponent of at least two digits ("1.5e+006" is "1.5e+06").
std::string PlainNumber(std::string text) {
  const auto e = text.find('e');
  // Text without an exponent, or with nothing after the exponent's sign, is returned unchanged.
  if (e == std::string::npos || e + 2 >= text.size()) return text;
  // Counts on a sign right after the "e". In "1.5e+006" the "e" is at 3 and the digits start at 5;
  // three digits remain, so one zero is erased and "06" stays. "1e+100" keeps all three, since its
  // first digit is not zero.
  std::size_t digits = e + 2;  // after the sign
  while (text.size() - digits > 2 && text[digits] == '0') text.erase(digits, 1);
  return text;
}

// Expects text that TypeValue has accepted. Each call starts with a new EngineState, so nothing
// carries over from an earlier conversion.
std::string Convert(const ConversionData& data, Category view, const std::string& typed,
                    const std::string& from, const std::string& to, const DisplaySettings& display,
                    const std::string& currentTime) {
  EngineState state;
  EngineConverter converter(data, state, ConvertContext{view, 0, nullptr});
  ConversionRequest request;
  request.sourceText = typed;
  request.sourceEntry = from;
  request.targetEntry = to;
  request.sourceIsLeft = true;
  request.view = view;
  request.currentTime = currentTime;
  SideResult result = ConvertEditText(request, display, converter);
  // Tested before the target text, so a missing link between the units is shown as "None" and
  // never as the fallback value below.
  if (result.noConversion) return std::string(NONE_TEXT);
  if (result.targetText) return *result.targetText;
  // Nothing converted ("-" alone): the right side keeps what the filled
  // lists gave it.
  return EntryCategory(view, from) == WORLD_TIME ? "0:00" : "0";
}

int RunConvert(const std::vector<std::string>& argv) {
  Arguments args = ParseArguments(argv, {"data", "settings", "country"}, {"plain"});
  if (args.help) {
    PrintCommandHelp(CONVERT_USAGE, CONVERT_ABOUT, true, CONVERT_REST);
    return EXIT_OK;
  }
  if (!args.error.empty()) return Usage(CONVERT_USAGE, args.error);
  if (args.positional.size() != 4) return Usage(CONVERT_USAGE, "give VIEW VALUE FROM TO");
  auto view = ParseView(args.positional[0]);
  if (!view) return Usage(CONVERT_USAGE, "no view named " + args.positional[0]);

  ConsoleMessages messages;
  ConversionData data;
  // ViewCategory gives no category for All Categories, and then every table is loaded. A missing
  // data file is an error here.
  if (!LoadDataReadOnly(DataPathOption(args), CountryOption(args), messages, data, true,
                        ViewCategory(*view)))
    return EXIT_FAILED;
  // The window can select only what its lists show; for any other name
  // "None" would wrongly say that no chain of conversions links the units.
  bool leftListed = false, rightListed = false;
  // The whole entry has to match, including letter case and, in All Categories, the tag.
  auto shows = [](const std::vector<std::string>& list, const std::string& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
  };
  // Levels 0 to 3 here are LEVEL 1 to 4 of the list command. FROM and TO may be found at different
  // levels, and the search stops once both have been seen.
  for (int level = 0; level < 4 && !(leftListed && rightListed); ++level) {
    const UnitListEntries lists = FillUnitLists(data, *view, level);
    leftListed = leftListed || shows(lists.left, args.positional[2]);
    rightListed = rightListed || shows(lists.right, args.positional[3]);
  }
  if (!leftListed)
    return Usage(CONVERT_USAGE,
                 "the left list of " + args.positional[0] + " shows no " + args.positional[2]);
  if (!rightListed)
    return Usage(CONVERT_USAGE,
                 "the right list of " + args.positional[0] + " shows no " + args.positional[3]);
  ProfileStore settings(SettingsPathOption(args));
  DisplaySettings display = ReadDisplaySettings(settings);
  const std::string& from = args.positional[2];
  // The rules for typing follow the category of FROM, not the view, so a World Time unit picked in
  // All Categories is still checked as a time.
  const TypedValue typed =
      TypeValue(*view, EntryCategory(*view, from), args.positional[1], display.commas != 0);
  if (!typed.refusal.empty()) {
    return Usage(CONVERT_USAGE, "the window would not take VALUE \"" + args.positional[1] +
                                    "\" as it stands: " + typed.refusal);
  }
  // Only World Time reads the clock (and the system's time zone file).
  SystemClock clock;
  const bool clockShown = EntryCategory(*view, from) == WORLD_TIME;
  // For other categories the current time is passed as an empty string, which avoids the clock
  // call.
  const std::string shown = Convert(data, *view, typed.text, from, args.positional[3], display,
                                    clockShown ? CurrentTimeText(clock) : std::string());
  // A time of day has no separators or exponent to remove, so --plain has no effect on it.
  const bool plain = args.Has("plain") && EntryCategory(*view, from) != WORLD_TIME;
  // Separators go first and the exponent is shortened after that: "1,234.5" is printed as
  // "1234.5".
  Out({plain ? PlainNumber(StripThousandsSeparators(shown)) : shown, "\n"});
  return EXIT_OK;
}

int RunList(const std::vector<std::string>& argv) {
  Arguments args = ParseArguments(argv, {"data", "settings", "country"}, {});
  if (args.help) {
    PrintCommandHelp(LIST_USAGE, LIST_ABOUT, true, LIST_REST);
    return EXIT_OK;
  }
  if (!args.error.empty()) return Usage(LIST_USAGE, args.error);
  if (args.positional.empty() || args.positional.size() > 2)
    return Usage(LIST_USAGE, "give VIEW and optionally LEVEL");
  auto view = ParseView(args.positional[0]);
  if (!view) return Usage(LIST_USAGE, "no view named " + args.positional[0]);
  int level = 1;
  if (args.positional.size() == 2) {
    const std::string& l = args.positional[1];
    // Exactly one character is accepted, so "01", "+2" and "10" are refused. The size is tested
    // first, which also keeps an empty LEVEL from being indexed.
    if (l.size() != 1 || l[0] < '1' || l[0] > '4') return Usage(LIST_USAGE, "LEVEL is 1..4");
    level = l[0] - '0';
  }

  ConsoleMessages messages;
  ConversionData data;
  if (!LoadDataReadOnly(DataPathOption(args), CountryOption(args), messages, data, true,
                        ViewCategory(*view)))
    return EXIT_FAILED;
  // FillUnitLists counts levels from 0, so LEVEL 1 becomes 0 and LEVEL 4 becomes 3. An empty list
  // prints nothing and still returns success.
  for (const auto& entry : FillUnitLists(data, *view, level - 1).left) Out({entry, "\n"});
  return EXIT_OK;
}

}  // namespace tolvan::tool

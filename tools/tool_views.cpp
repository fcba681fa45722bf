// tolvan-tool convert and list: the main window's unit lists and live
// conversion, run on the data and settings files.
#include <algorithm>
#include <ctime>
#include <iostream>

#include "engine/engine.h"
#include "engine/time_text.h"
#include "platform/api/clock.h"
#include "settings/store/profile_store.h"
#include "tool_commands.h"
#include "tool_support.h"
#include "view/display_settings.h"
#include "view/list_entry.h"
#include "view/live_rules.h"
#include "view/unit_lists.h"

namespace tolvan::tool {
namespace {

constexpr const char* CONVERT_USAGE =
    "usage: tolvan-tool convert [--data FILE] [--settings FILE] [--country N] VIEW VALUE FROM TO\n";
constexpr const char* CONVERT_HELP =
    "Prints what the main window's right side shows when VALUE is typed on the left with\n"
    "FROM selected in the left list and TO in the right list of view VIEW.\n"
    "  VIEW      a view's name (\"Distance\", \"All Categories\"...) or number 0..9\n"
    "  FROM, TO  unit names as the lists show them (with their tag, e.g. \"Metre (Dis)\",\n"
    "            in All Categories)\n"
    "VALUE is typed one character at a time, so characters the window would refuse are\n"
    "dropped. Decimals, zero cutting and separators come from the settings file; World\n"
    "Time shows times of day; \"None\" when no chain of conversions links the units.\n"
    "A FROM or TO that its list does not show at any level is refused (status 2).\n"
    "  --data FILE      data file (default: TOLVAN.DAT beside the program, else the user's\n"
    "                   ~/.local/share/tolvan/TOLVAN.DAT, made from the shipped data)\n"
    "  --settings FILE  settings file (default: the program's TOLVAN.INI)\n"
    "  --country N      country code for the spelling of metre and litre (default: that\n"
    "                   of the locale)\n";

constexpr const char* LIST_USAGE =
    "usage: tolvan-tool list [--data FILE] [--settings FILE] [--country N] VIEW [LEVEL]\n";
constexpr const char* LIST_HELP =
    "Prints the entries of the left unit list of view VIEW (name or number 0..9) at user\n"
    "level LEVEL (1..4, default 1), one per line, in list order.\n"
    "  --data FILE      data file (default: TOLVAN.DAT beside the program, else the user's\n"
    "                   ~/.local/share/tolvan/TOLVAN.DAT, made from the shipped data)\n"
    "  --settings FILE  settings file (default: the program's TOLVAN.INI)\n"
    "  --country N      country code for the spelling of metre and litre (default: that\n"
    "                   of the locale)\n";

int Usage(const char* usage, const std::string& error) {
  std::cerr << "tolvan-tool: " << error << "\n" << usage;
  return EXIT_USAGE;
}

class SystemClock : public Clock {
 public:
  TimeOfDay Now() const override {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec};
  }
};

}  // namespace

std::string TypeAndConvert(const ConversionData& data, Category view, const std::string& value,
                           const std::string& from, const std::string& to,
                           const DisplaySettings& display, const std::string& currentTime) {
  const Category working = EntryCategory(view, from);
  const bool worldTime = working == WORLD_TIME;
  const std::size_t limit = (view == WORLD_TIME) ? TIME_EDIT_LIMIT : NUMBER_EDIT_LIMIT;
  // Typing: each keystroke is checked, a refused one is undone; the edit
  // takes no more characters once it is full.
  std::string text, lastValid;
  for (char ch : value) {
    if (text.size() >= limit) break;
    CheckedText checked = CheckEditText(text + ch, lastValid, working, view, display.commas != 0);
    if (!checked.changed) continue;
    text = checked.text;
    lastValid = checked.lastValid;
  }
  EngineState state;
  EngineConverter converter(data, state, ConvertContext{view, 0, nullptr});
  ConversionRequest request;
  request.sourceText = text;
  request.sourceEntry = from;
  request.targetEntry = to;
  request.sourceIsLeft = true;
  request.view = view;
  request.currentTime = currentTime;
  SideResult result = ConvertEditText(request, display, converter);
  if (result.noConversion) return std::string(NONE_TEXT);
  if (result.targetText) return *result.targetText;
  // Nothing converted (an empty side or "-"): the right side keeps what the
  // filled lists gave it.
  return worldTime ? "0:00" : "0";
}

int RunConvert(const std::vector<std::string>& argv) {
  Arguments args = ParseArguments(argv, {"data", "settings", "country"}, {});
  if (args.help) {
    std::cout << CONVERT_USAGE << CONVERT_HELP;
    return EXIT_OK;
  }
  if (!args.error.empty()) return Usage(CONVERT_USAGE, args.error);
  if (args.positional.size() != 4) return Usage(CONVERT_USAGE, "give VIEW VALUE FROM TO");
  auto view = ParseView(args.positional[0]);
  if (!view) return Usage(CONVERT_USAGE, "no view named " + args.positional[0]);

  ConsoleMessages messages;
  ConversionData data;
  if (!LoadDataReadOnly(DataPathOption(args), CountryOption(args), messages, data))
    return EXIT_FAILED;
  // The window can select only what its lists show; for any other name
  // "None" would wrongly say that no chain of conversions links the units.
  auto listed = [&](const std::string& entry, bool left) {
    for (int level = 0; level < 4; ++level) {
      UnitListEntries lists = FillUnitLists(data, *view, level);
      const auto& list = left ? lists.left : lists.right;
      if (std::find(list.begin(), list.end(), entry) != list.end()) return true;
    }
    return false;
  };
  if (!listed(args.positional[2], true))
    return Usage(CONVERT_USAGE,
                 "the left list of " + args.positional[0] + " shows no " + args.positional[2]);
  if (!listed(args.positional[3], false))
    return Usage(CONVERT_USAGE,
                 "the right list of " + args.positional[0] + " shows no " + args.positional[3]);
  ProfileStore settings(SettingsPathOption(args));
  DisplaySettings display = ReadDisplaySettings(settings);
  SystemClock clock;
  std::cout << TypeAndConvert(data, *view, args.positional[1], args.positional[2],
                              args.positional[3], display, CurrentTimeText(clock))
            << "\n";
  return EXIT_OK;
}

int RunList(const std::vector<std::string>& argv) {
  Arguments args = ParseArguments(argv, {"data", "settings", "country"}, {});
  if (args.help) {
    std::cout << LIST_USAGE << LIST_HELP;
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
    if (l.size() != 1 || l[0] < '1' || l[0] > '4') return Usage(LIST_USAGE, "LEVEL is 1..4");
    level = l[0] - '0';
  }

  ConsoleMessages messages;
  ConversionData data;
  if (!LoadDataReadOnly(DataPathOption(args), CountryOption(args), messages, data))
    return EXIT_FAILED;
  for (const auto& entry : FillUnitLists(data, *view, level - 1).left) std::cout << entry << "\n";
  return EXIT_OK;
}

}  // namespace tolvan::tool

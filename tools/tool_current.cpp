// SPDX-License-Identifier: GPL-3.0-or-later
// tolvan-tool world-time and rates: World Time from the system's time-zone
// database and exchange rates from a published euro reference-rate file or
// fetched from the publisher, saved into the data file as the import saves it.
#include <QCoreApplication>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "core/current_data/calendar.h"
#include "core/current_data/rate_apply.h"
#include "core/current_data/rate_schedule.h"
#include "core/current_data/rate_update.h"
#include "core/current_data/shipped_tables.h"
#include "core/current_data/world_time_update.h"
#include "core/data/data_file.h"
#include "core/settings/profile_store.h"
#include "core/settings/setting_keys.h"
#include "qt/current_data/qt_time_zones.h"
#include "qt/current_data/rate_file.h"
#include "qt/platform/qt_http_fetch.h"
#include "tool_commands.h"
#include "tool_support.h"

namespace tolvan::tool {
namespace {

// Brings two kinds of dated data up to date: the time offsets of places and the exchange rates of
// currencies. Both commands go the same way: check the command line, load the shipped table that
// maps names or codes, then lock and load the data file, change it in memory and save it. Each
// failure before the save returns early, so the data file keeps what it had. The settings file
// takes part as well, receiving the clock offset in one command and supplying the stored rate date
// and the download address in the other.
constexpr const char* WORLD_TIME_USAGE =
    "usage: tolvan-tool world-time [--data FILE] [--settings FILE] [--country N] [--at WHEN]\n";
constexpr const char* WORLD_TIME_ABOUT =
    "Brings World Time up to date: every place that the shipped table world_time_zones.tsv\n"
    "names gets the offset from GMT that its time zone has at WHEN in the system's time-zone\n"
    "database (summer time included); the clock record <Current Time> - GMT gets the\n"
    "system's own offset now, which is also written as the Preferences time difference into\n"
    "the settings file. Places the table does not name (your own) are left as they are.\n";
constexpr const char* WORLD_TIME_REST =
    "  --at WHEN          the moment, an ISO 8601 date and time with Z or an offset, such as\n"
    "                     2026-07-15T12:00:00Z or 2026-01-15T09:30+01:00 (default: now)\n"
    "What changed is printed on standard output, messages on standard error.\n"
    "Exit status: 0 success, 1 failure (nothing changed), 2 bad usage, 3 data updated,\n"
    "settings not written (the data file was brought up to date, but the time difference\n"
    "could not be written into the settings file).\n";

constexpr const char* RATES_USAGE =
    "usage: tolvan-tool rates [--data FILE] [--settings FILE] [--country N] FILE\n"
    "       tolvan-tool rates --fetch [--url URL] [--timeout SECONDS] [--if-stale]\n"
    "                         [--data FILE] [--settings FILE] [--country N]\n"
    "       tolvan-tool rates --show [--settings FILE]\n";
constexpr const char* RATES_ABOUT =
    "Sets the exchange rates of Currency & Commodities from FILE, a euro foreign exchange\n"
    "reference-rate file as the central banks publish it: the daily XML file, the daily CSV\n"
    "or the history CSV (its newest row). Each currency that the shipped table\n"
    "currency_codes.tsv knows gets its conversion to \"Euro\" set (units per euro); a\n"
    "currency unit the data lacks is made, with the user levels the settings give new units.\n"
    "Codes the table does not know are skipped and named; rates fixed by law are kept. A file\n"
    "that is not one of the forms, or holds a bad rate or a short row, changes nothing.\n"
    "The date of the rates set is kept as RatesDate in the settings file.\n"
    "With --fetch the daily XML file is fetched from the address RatesUrl of the settings\n"
    "file (the publisher's own daily file unless you wrote another) and set the same way;\n"
    "a download that fails in any way changes nothing. --show prints the date of the rates\n"
    "set last.\n";
constexpr const char* RATES_REST =
    "  --fetch            fetch the daily file instead of reading FILE\n"
    "  --url URL          fetch from URL (http:// or https://) instead of RatesUrl\n"
    "  --timeout SECONDS  give up a fetch that has not ended after SECONDS (default 20)\n"
    "  --if-stale         fetch only when the rates set last are older than the publisher's\n"
    "                     last working day (it publishes each working day at about 16:00\n"
    "                     Central European Time); otherwise say so and fetch nothing\n"
    "  --show             print the date of the rates set last, and whether it is current\n"
    "What was set is printed on standard output, messages on standard error.\n"
    "Exit status: 0 success (also: current, nothing fetched), 1 failure (data file\n"
    "untouched), 2 bad usage.\n";

// Returns the status as well as printing, so that a caller can refuse a command line in one return
// statement.
int Usage(const char* usage, const std::string& error) {
  std::cerr << "tolvan-tool: " << error << "\n" << usage;
  return EXIT_USAGE;
}

// Loads an existing data file; an update needs data to update.
// Loads the data file for a change under its writer lock, as import does.
bool LoadExisting(DataFile& file, ConversionData& data) {
  // With an error code the check does not throw; a path that cannot be examined counts as not
  // there.
  std::error_code ec;
  if (!std::filesystem::exists(file.Path(), ec)) {
    PrintMessage("tolvan-tool: there is no data file " + file.Path().string());
    return false;
  }
  // The lock has to come before the load. Taken afterwards, it would let another program save in
  // between, and the save at the end of this command would overwrite that change with older data.
  HoldForChange(file);
  return LoadDataFile(file, data);
}

// A report on standard output, with plain line breaks.
void PrintReport(const std::string& text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Drops a carriage return only when a line feed follows: "a\r\nb" becomes "a\nb", while a lone
    // "\r" or one at the very end stays.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    plain += text[i];
  }
  std::cout << plain << "\n";
}

}  // namespace

int RunWorldTime(const std::vector<std::string>& argv) {
  // No flags are passed, so a word such as --fetch is refused here as an unknown option.
  Arguments args = ParseArguments(argv, {"data", "settings", "country", "at"}, {});
  // Help is tested before the error, so "--help --nonsense" still prints the help and succeeds.
  // Parsing stops at the first bad option, so "--nonsense --help" is a usage error.
  if (args.help) {
    PrintCommandHelp(WORLD_TIME_USAGE, WORLD_TIME_ABOUT, true, WORLD_TIME_REST);
    return EXIT_OK;
  }
  if (!args.error.empty()) return Usage(WORLD_TIME_USAGE, args.error);
  if (!args.positional.empty()) return Usage(WORLD_TIME_USAGE, "world-time takes no FILE");
  QtTimeZones timeZones;
  // The default when --at is absent; a moment that was given replaces it below.
  UtcSeconds moment = timeZones.Now();
  if (args.Has("at")) {
    auto at = ParseMoment(args.Get("at"));
    if (!at)
      return Usage(WORLD_TIME_USAGE,
                   "--at takes an ISO 8601 date and time with Z or an offset, "
                   "such as 2026-07-15T12:00:00Z, not " +
                       args.Get("at"));
    moment = *at;
  }
  // Loaded before the data file is opened, so that an unusable table ends the command without
  // having taken the writer lock.
  const auto zones = LoadZoneTable(FindInstalledFile(ZONE_TABLE_FILE));
  if (!zones.table) {
    PrintMessage("tolvan-tool: the table of World Time zones cannot be used: " + zones.error);
    return EXIT_FAILED;
  }
  const int country = CountryOption(args);
  const auto dataPath = DataPathOption(args);
  ConsoleMessages messages;
  DataFile file(dataPath, messages, country);
  ConversionData data;
  if (!LoadExisting(file, data)) return EXIT_FAILED;

  // Works on the loaded data in memory; the disk is written by the save that follows.
  const WorldTimeReport report = UpdateWorldTime(data, *zones.table, timeZones, moment);
  // The save is tried only when the report holds a change, so data that is already current is not
  // rewritten. A failed save returns before the report is printed and before the settings are
  // written, so neither speaks of offsets that the data file lacks.
  if (report.Changed() && !file.SaveConversionData(data)) return EXIT_FAILED;
  PrintReport(WorldTimeReportText(report, true));
  ProfileStore settings(SettingsPathOption(args));
  // The notice holds a reference to settings, which lives to the end of this function. It is set
  // before the first write below, the step that may have to wait for another program.
  settings.SetWaitNotice([&settings] {
    PrintMessage("tolvan-tool: waiting for another program to finish writing " +
                 settings.Path().string());
  });
  // Runs also when no place changed, since the stored time difference can be out of date on its
  // own. If it fails after a data save the status is EXIT_DATA_ONLY; if the data needed no save it
  // is EXIT_FAILED.
  if (!KeepClockOffsetInSettings(settings, report)) {
    // Status 1 says that nothing changed: not so once the data file was saved.
    const bool saved = report.Changed();
    const std::string refused = SettingsRefusalText(settings.Refusal(), settings.Path());
    // A refusal of the settings file brings its own explanation; the general sentence stands in
    // when that text is empty.
    PrintMessage(std::string("tolvan-tool: ") +
                 (saved ? "data updated, settings not written: " : "") +
                 (refused.empty()
                      ? "the time difference could not be written into " + settings.Path().string()
                      : refused));
    return saved ? EXIT_DATA_ONLY : EXIT_FAILED;
  }
  return EXIT_OK;
}

namespace {

// A number of seconds above 0 and at most an hour, as milliseconds.
std::optional<int> ParseTimeout(const std::string& text) {
  char* end = nullptr;
  const double seconds = std::strtod(text.c_str(), &end);
  // The whole text has to be a number: "20s" stops at the "s" and is refused. Writing !(seconds >
  // 0) instead of seconds <= 0 also refuses "nan", which strtod accepts and which fails every
  // comparison; "inf" is caught by the upper bound.
  if (text.empty() || end == nullptr || *end != '\0' || !(seconds > 0) || seconds > 3600) {
    return std::nullopt;
  }
  // Rounded to whole milliseconds: "1.5" gives 1500, and the largest value, 3600, gives 3600000,
  // which fits an int.
  return static_cast<int>(std::lround(seconds * 1000));
}

// `--show`: the date of the rates set last and whether newer ones are out.
int ShowRates(const Arguments& args) {
  ProfileStore settings(SettingsPathOption(args));
  const std::optional<CivilDate> date = StoredRatesDate(settings);
  // Computed even when no date is stored, but printed only beside one.
  const CivilDate last = LastPublicationDay(QtTimeZones().Now());
  if (date) {
    std::cout << RatesDateNote(settings) << " "
              << (RatesStale(date, QtTimeZones().Now())
                      ? "Newer rates are out: the publisher's last working day is "
                      : "They are current: the publisher's last working day is ")
              << LongDateText(last) << ".\n";
  } else {
    std::cout << "No rates with a known date have been set.\n";
  }
  // Printed with or without a stored date, so the user can see which address a plain --fetch would
  // use.
  std::cout << "RatesUrl=" << ReadSetting(settings, TextSetting::RatesUrl) << "\n"
            << "AutoUpdateRates=" << ReadSetting(settings, IntSetting::AutoUpdateRates) << "\n";
  return EXIT_OK;
}

// Where the rates come from: the text of a file, or of a download.
struct RateSource {
  std::string name;  // the file or the address, for the messages
  // Set by a download that succeeded. For a file named on the command line it stays empty, which
  // tells RunRates to read the file called name instead.
  std::optional<std::string> text;
  std::string error;  // the file's or download's failure
  bool downloaded = false;
};

RateSource FetchRates(const std::string& url, int timeoutMs) {
  // QtNetwork needs an application object and its event loop.
  std::unique_ptr<QCoreApplication> app;
  // Qt allows one application object at a time, so one is made only when the process has none. It
  // is declared before the fetch object and therefore destroyed after it.
  if (QCoreApplication::instance() == nullptr) {
    // QCoreApplication keeps referring to argc and argv for as long as it lives, so they are
    // static and not temporaries. The name is a writable array because argv is not const.
    static int argc = 1;
    static char name[] = "tolvan-tool";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
  RateSource source{url, std::nullopt, {}, true};
  QtHttpFetch fetch;
  const HttpResult r = FetchAndWait(fetch, HttpRequest{url, timeoutMs});
  // Exactly one side is filled: the body on success, the error otherwise. The caller can therefore
  // test text alone.
  if (r.ok) {
    source.text = r.body;
  } else {
    source.error = r.error;
  }
  return source;
}

}  // namespace

int RunRates(const std::vector<std::string>& argv) {
  Arguments args = ParseArguments(argv, {"data", "settings", "country", "url", "timeout"},
                                  {"fetch", "if-stale", "show"});
  if (args.help) {
    PrintCommandHelp(RATES_USAGE, RATES_ABOUT, true, RATES_REST);
    return EXIT_OK;
  }
  if (!args.error.empty()) return Usage(RATES_USAGE, args.error);
  const bool fetch = args.Has("fetch");
  // Handled ahead of the other checks, because --show neither needs a FILE nor loads the currency
  // table or the data file.
  if (args.Has("show")) {
    if (fetch || !args.positional.empty() || args.Has("url") || args.Has("timeout") ||
        args.Has("if-stale"))
      return Usage(RATES_USAGE, "--show takes no FILE and no other option but --settings");
    return ShowRates(args);
  }
  if (fetch && !args.positional.empty()) return Usage(RATES_USAGE, "--fetch takes no FILE");
  if (!fetch) {
    // These options mean something only for a download. Refusing them beats ignoring them:
    // "--timeout 5 rates.csv" ends with "--timeout needs --fetch".
    for (const char* only : {"url", "timeout", "if-stale"}) {
      if (args.Has(only)) return Usage(RATES_USAGE, std::string("--") + only + " needs --fetch");
    }
    if (args.positional.size() != 1) return Usage(RATES_USAGE, "give exactly one rate FILE");
  }
  // Taken from a default-built request, so that a run without --timeout waits as long as the fetch
  // code's own default.
  int timeoutMs = HttpRequest{}.timeoutMs;
  if (args.Has("timeout")) {
    const std::optional<int> t = ParseTimeout(args.Get("timeout"));
    if (!t)
      return Usage(RATES_USAGE,
                   "--timeout takes a number of seconds above 0 and at most 3600, "
                   "not \"" +
                       args.Get("timeout") + "\"");
    timeoutMs = *t;
  }
  // Read before any download, so that an unusable table costs no request.
  const auto codes = LoadCurrencyTable(FindInstalledFile(CURRENCY_TABLE_FILE));
  if (!codes.table) {
    PrintMessage("tolvan-tool: the table of currency codes cannot be used: " + codes.error);
    return EXIT_FAILED;
  }
  ProfileStore settings(SettingsPathOption(args));
  const int country = CountryOption(args);
  const auto dataPath = DataPathOption(args);
  RateSource source;
  if (fetch) {
    if (args.Has("if-stale")) {
      const std::optional<CivilDate> date = StoredRatesDate(settings);
      // The message below dereferences the date, so RatesStale has to call an absent date stale.
      // Keep that rule if either side changes; a first run with no stored date then goes on to
      // fetch.
      if (!RatesStale(date, QtTimeZones().Now())) {
        std::cout << "The exchange rates of " << LongDateText(*date)
                  << " are current: nothing was fetched.\n";
        // Having nothing to do counts as success, so a scheduled run does not report a failure on
        // days without new rates.
        return EXIT_OK;
      }
    }
    // No request for a data file that is not there.
    std::error_code ec;
    // LoadExisting repeats this check further down, but for a download that would come after the
    // request was already sent.
    if (!std::filesystem::exists(dataPath, ec)) {
      PrintMessage("tolvan-tool: there is no data file " + dataPath.string());
      return EXIT_FAILED;
    }
    // An address given with --url wins over the RatesUrl setting for this run; it is not stored
    // here.
    source =
        FetchRates(args.Has("url") ? args.Get("url") : ReadSetting(settings, TextSetting::RatesUrl),
                   timeoutMs);
    if (!source.text) {
      PrintMessage(RateFetchFailureText(source.name, source.error));
      return EXIT_FAILED;
    }
  } else {
    // The text stays empty, which selects ReadRateFile below.
    source.name = args.positional[0];
  }
  // For a download the name is an address and not a path, so the presence of text decides, never
  // the look of the name.
  const RateRead read =
      source.text ? ReadRateText(*source.text) : ReadRateFile(std::filesystem::path(source.name));
  // The rates are read in full before the data file is touched, so a file that cannot be read as
  // rates leaves the data as it was.
  if (!read.rates) {
    PrintMessage(RateFailureText(source.name, read.error));
    return EXIT_FAILED;
  }
  ConsoleMessages messages;
  DataFile file(dataPath, messages, country);
  ConversionData data;
  // Locking only now keeps other programs from waiting on a download, which may be allowed as much
  // as an hour.
  if (!LoadExisting(file, data)) return EXIT_FAILED;

  // Gets the settings and the country along with the data, because units made for new currencies
  // take their user levels from the settings.
  const RatesApplied applied =
      ApplyRatesAndSave(data, file, settings, *read.rates, *codes.table, country);
  // The report is printed only after a successful save, so standard output never lists rates that
  // were not kept.
  if (!applied.saved) return EXIT_FAILED;
  PrintReport(RateReportText(applied.report));
  return EXIT_OK;
}

}  // namespace tolvan::tool

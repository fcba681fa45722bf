// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tolvan-tool commands share: argument reading, messages on
// standard error, the data file read without writing, view names.
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/conversion_data.h"
#include "core/data/data_file.h"
#include "core/platform/message_box.h"

namespace tolvan::tool {

inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_FAILED = 1;
inline constexpr int EXIT_USAGE = 2;
// world-time: the data file was updated, the settings file could not be.
inline constexpr int EXIT_DATA_ONLY = 3;

// Options ("--name value" or "--name=value", or flags) and positional
// arguments; "--" ends the options. A --country that is not a code from 0 to
// 32767 is an error.
struct Arguments {
  std::map<std::string, std::string> options;
  std::vector<std::string> positional;
  bool help = false;
  std::string error;  // not empty: the arguments are bad

  bool Has(const std::string& name) const { return options.count(name) != 0; }
  std::string Get(const std::string& name, const std::string& def = "") const {
    auto it = options.find(name);
    return it == options.end() ? def : it->second;
  }
};
// `valued` names the options that take a value, `flags` those that do not.
Arguments ParseArguments(const std::vector<std::string>& args,
                         const std::vector<std::string>& valued,
                         const std::vector<std::string>& flags);

// The help of the options that the commands share, one text of their
// defaults for every command; the manual page repeats it word for word.
inline constexpr const char* DATA_OPTION_HELP =
    "  --data FILE        data file (default: TOLVAN.DAT beside the program if there is\n"
    "                     one, else $XDG_DATA_HOME/tolvan/TOLVAN.DAT, by default\n"
    "                     ~/.local/share/tolvan/TOLVAN.DAT, made from the shipped\n"
    "                     default data the first time it is needed)\n";
inline constexpr const char* SETTINGS_OPTION_HELP =
    "  --settings FILE    settings file (default: $XDG_CONFIG_HOME/tolvan/TOLVAN.INI,\n"
    "                     by default ~/.config/tolvan/TOLVAN.INI)\n";
inline constexpr const char* COUNTRY_OPTION_HELP =
    "  --country N        country code 0..32767 for the spelling of metre and litre\n"
    "                     in unit names (default: that of the locale)\n";

// Writes a command's --help on standard output: its usage, what it does
// (`about`), the shared options (--settings only when `settings`), then
// `rest`: its own options and notes.
// Write the parts, one after another, to standard output or standard error.
// The tool writes through stdio and never through the C++ streams: setting
// those up (the locale and all its facets) took longer than a conversion.
void Out(std::initializer_list<std::string_view> parts);
void Err(std::initializer_list<std::string_view> parts);

void PrintCommandHelp(const char* usage, const char* about, bool settings, const char* rest);

// Message boxes shown as text on standard error ("\r\n" becomes a line
// break); each box is answered by `answer`, which may be empty (OK or Yes).
class ConsoleMessages : public MessageBoxes {
 public:
  using Answerer = MsgAnswer (*)(const MessageRequest&, void*);
  MsgAnswer Show(const MessageRequest& request) override;
  void SetAnswerer(Answerer answerer, void* context) {
    answerer_ = answerer;
    context_ = context;
  }

 private:
  Answerer answerer_ = nullptr;
  void* context_ = nullptr;
};

// Writes a message text to standard error with plain line breaks.
void PrintMessage(const std::string& text);

// The data file: --data, else as DATA_OPTION_HELP says (the user's own file
// is made here when it is missing).
std::filesystem::path DataPathOption(const Arguments& args);
// The settings file: --settings, else as SETTINGS_OPTION_HELP says.
std::filesystem::path SettingsPathOption(const Arguments& args);
// The country code: --country or the one of the locale, as the program reads it.
int CountryOption(const Arguments& args);

// Loads the data file into `data` without writing it (the spelling pass
// after loading does not save). A missing file gives empty tables without a
// message, unless `mustExist` (a command that only reads). False, after
// telling the user, when the file is missing that way or unusable (a link
// another user made, or one to no file, included). A file
// that ends inside its records is used with the missing records empty; a
// later save of `file` keeps the incomplete file aside first.
bool LoadDataFile(DataFile& file, ConversionData& data, bool mustExist = false);
// Holds the writer lock of `file` for a load, change and save, saying on
// standard error when another program's save makes it wait.
void HoldForChange(DataFile& file);
// The same for a command that never writes the data file. With `only`, the
// tables of that category alone (a command that shows one view needs no
// other, and reading none is a sixth of its run).
bool LoadDataReadOnly(const std::filesystem::path& path, int countryCode, MessageBoxes& messages,
                      ConversionData& data, bool mustExist = false,
                      std::optional<Category> only = std::nullopt);
// The category a view shows alone; none for All Categories.
std::optional<Category> ViewCategory(Category view);

// The C library's form of a shown number without its separators: an exponent
// of at least two digits ("1.5e+006" is "1.5e+06").
std::string PlainNumber(std::string text);

// A view by its settings-section name (letter case ignored) or number 0..9.
std::optional<Category> ParseView(const std::string& text);
// A stored category by its plain name, stored name or number 0..8.
std::optional<Category> ParseCategory(const std::string& text);

}  // namespace tolvan::tool

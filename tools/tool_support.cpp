// SPDX-License-Identifier: GPL-3.0-or-later
#include "tool_support.h"

#include <cstdio>
#include <cstdlib>

#include "core/data/data_file.h"
#include "core/files/safe_file.h"
#include "core/settings/country_code.h"
#include "core/settings/data_location.h"
#include "core/settings/profile_store.h"
#include "core/settings/setting_keys.h"
#include "core/transfer/text_format.h"

namespace tolvan::tool {
namespace {

// A country code: decimal digits only, 0 to 32767.
std::optional<int> ParseCountry(const std::string& text) {
  // Five digits are enough for 32767. Refusing longer text first keeps the sum at 99999 or less,
  // so it cannot overflow an int. Leading zeros count: "00044" gives 44, but "000044" is refused.
  if (text.empty() || text.size() > 5) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // Builds the number digit by digit: "358" goes through 3 and 35 to 358.
    value = value * 10 + (c - '0');
  }
  if (value > 32767) return std::nullopt;
  return value;
}

bool Contains(const std::vector<std::string>& list, const std::string& s) {
  for (const auto& x : list)
    if (x == s) return true;
  return false;
}

}  // namespace

// Sorts the words into options, positional arguments and the help flag. It stops at the first
// error and returns what it has so far, so a caller has to look at error before using the rest.
Arguments ParseArguments(const std::vector<std::string>& args,
                         const std::vector<std::string>& valued,
                         const std::vector<std::string>& flags) {
  Arguments a;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // After "--" nothing is an option any more, not even "--help" or a second "--".
    if (optionsEnded) {
      a.positional.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      a.help = true;
      continue;
    }
    // Only words with two dashes are options here. A word such as "-5" falls through to the
    // positional arguments, so a negative value can be typed without "--" before it.
    if (arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
      std::string name = arg.substr(2);
      std::optional<std::string> value;
      // Splits at the first "=" only, so "--data=a=b" names the option data with the value "a=b".
      if (auto eq = name.find('='); eq != std::string::npos) {
        value = name.substr(eq + 1);
        name = name.substr(0, eq);
      }
      // A flag takes no value: "--all=1" fails this test, is not in the valued list either, and
      // ends as an unknown option.
      if (Contains(flags, name) && !value) {
        a.options[name] = "";
      } else if (Contains(valued, name)) {
        if (!value) {
          if (i + 1 >= args.size()) {
            a.error = "option --" + name + " needs a value";
            return a;
          }
          // Takes the next word whatever it looks like, and steps over it so that the loop does
          // not read it again. "--data --help" therefore names a file called "--help".
          value = args[++i];
        }
        // Checked while parsing, so that a bad code is a usage error before a command has opened
        // anything.
        if (name == "country" && !ParseCountry(*value)) {
          a.error = "--country takes a country code from 0 to 32767, not \"" + *value + "\"";
          return a;
        }
        // An option given twice keeps its last value.
        a.options[name] = *value;
      } else {
        a.error = "unknown option " + arg;
        return a;
      }
      continue;
    }
    a.positional.push_back(arg);
  }
  return a;
}

namespace {
void Write(std::FILE* to, std::initializer_list<std::string_view> parts) {
  // Written by length, since a string_view need not end in a null character.
  for (std::string_view part : parts) std::fwrite(part.data(), 1, part.size(), to);
}
}  // namespace

void Out(std::initializer_list<std::string_view> parts) { Write(stdout, parts); }
void Err(std::initializer_list<std::string_view> parts) { Write(stderr, parts); }

// A command without a settings option passes false, and the help then leaves that paragraph out.
void PrintCommandHelp(const char* usage, const char* about, bool settings, const char* rest) {
  Out({usage, about, DATA_OPTION_HELP});
  if (settings) Out({SETTINGS_OPTION_HELP});
  Out({COUNTRY_OPTION_HELP, rest});
}

void PrintMessage(const std::string& text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    plain += text[i];
  }
  Err({plain, "\n"});
}

// Stands in for the program's message boxes: the text goes to standard error and the answer comes
// from the answerer, if one was given. Without one each question is answered Yes, or OK where Yes
// is not offered, so a run never waits for input.
MsgAnswer ConsoleMessages::Show(const MessageRequest& request) {
  PrintMessage(request.text);
  MsgAnswer answer;
  if (answerer_) {
    answer = answerer_(request, context_);
  } else {
    answer = (request.buttons == MsgButtons::YesNo || request.buttons == MsgButtons::YesNoCancel)
                 ? MsgAnswer::Yes
                 : MsgAnswer::Ok;
  }
  // A box with only an OK button involves no choice; for the others the answer is shown, so the
  // user can see what was decided.
  if (request.buttons != MsgButtons::Ok) {
    static constexpr const char* names[] = {"OK", "Cancel", "Yes", "No"};
    // The enum value is the index, so the order of names has to match the order of MsgAnswer.
    Err({"> ", names[static_cast<int>(answer)], "\n"});
  }
  return answer;
}

// A path from --data is returned as given, without a look at whether it exists; that is left to
// the loading functions. Only the default location can lead to a file being made.
std::filesystem::path DataPathOption(const Arguments& args) {
  if (args.Has("data")) return std::filesystem::path(args.Get("data"));
  // The program's own rule: beside the program, else the user's own file,
  // made from the shipped default the first time.
  const DataLocation location = FindDataLocation();
  if (const std::string notice = DataLocationNotice(location); !notice.empty()) {
    PrintMessage("tolvan-tool: " + notice);
  }
  std::string error;
  // A failure is reported but does not stop here: the path is still returned, and the command
  // decides what a missing file means.
  if (MakeUserDataFile(location, error) == MakeDataResult::Failed) {
    PrintMessage("tolvan-tool: cannot make " + location.file.string() +
                 " from the default data: " + error);
  }
  return location.file;
}

std::filesystem::path SettingsPathOption(const Arguments& args) {
  const std::filesystem::path path =
      args.Has("settings") ? std::filesystem::path(args.Get("settings")) : DefaultSettingsPath();
  // A file the program would not use is named, not silently read as empty.
  ProfileStore probe(path);
  // The result is not used. Asking for a key makes the store read its file, so that Refusal has
  // something to report.
  probe.HasKey(SECTION_TOLVAN, KEY_CALCULATOR);
  if (probe.Refusal() != SettingsRefusal::None) {
    PrintMessage("tolvan-tool: " + SettingsRefusalText(probe.Refusal(), path));
  }
  // Returned even after a refusal; a command that has to write the settings deals with that
  // itself.
  return path;
}

int CountryOption(const Arguments& args) {
  // ParseArguments has already refused a bad code, so the 0 is only a fallback for arguments built
  // in another way.
  if (args.Has("country")) return ParseCountry(args.Get("country")).value_or(0);
  return CountryCodeFromLocale();
}

namespace {

bool LoadFile(DataFile& file, ConversionData& data, bool mustExist, std::optional<Category> only) {
  // A link that is not followed: said at once, before any question.
  std::filesystem::path resolved;
  // Stays null when the links can be followed; otherwise it holds the end of the sentence printed
  // below.
  const char* refused = nullptr;
  switch (FollowLinks(file.Path(), resolved)) {
    case LinkCheck::Followed:
      break;
    case LinkCheck::Untrusted:
      refused = " is reached through a symbolic link of another user, which is not followed";
      break;
    case LinkCheck::Dangling:
      refused = " is a symbolic link to no file";
      break;
    case LinkCheck::Loop:
      refused = " is a loop of symbolic links";
      break;
  }
  if (refused != nullptr) {
    PrintMessage("tolvan-tool: the data file " + file.Path().string() + refused);
    return false;
  }
  std::error_code ec;
  if (!std::filesystem::exists(file.Path(), ec)) {
    if (!mustExist) return true;  // a new data file starts empty
    PrintMessage("tolvan-tool: the data file " + file.Path().string() + " cannot be opened: " +
                 (ec ? ec.message() : std::string("there is no such file")));
    return false;
  }
  // The spelling pass does not save: only a command that changes the data
  // writes the file.
  if (!file.LoadConversionData(data, false, only)) return false;
  // A load can return true and still have turned the file down. Treating that as a failure keeps a
  // command from going on with data that did not come from the file.
  if (file.RejectedFilePending()) {
    PrintMessage("tolvan-tool: " + file.Path().string() + " cannot be used; it is left as it is");
    return false;
  }
  return true;
}

}  // namespace

bool LoadDataFile(DataFile& file, ConversionData& data, bool mustExist) {
  return LoadFile(file, data, mustExist, std::nullopt);
}

void HoldForChange(DataFile& file) {
  // Set before the lock is asked for, because that call is the one that may wait.
  file.SetWaitNotice([](const std::filesystem::path& path) {
    PrintMessage("tolvan-tool: waiting for another program to finish writing " + path.string());
  });
  file.HoldWriterLock();
}

bool LoadDataReadOnly(const std::filesystem::path& path, int countryCode, MessageBoxes& messages,
                      ConversionData& data, bool mustExist, std::optional<Category> only) {
  // Made without HoldForChange, so reading does not ask for the writer lock. The object ends with
  // this call; the caller keeps only data.
  DataFile file(path, messages, countryCode);
  return LoadFile(file, data, mustExist, only);
}

std::optional<Category> ViewCategory(Category view) {
  if (view >= 0 && view < CATEGORY_COUNT) return view;
  return std::nullopt;
}

std::optional<Category> ParseView(const std::string& text) {
  // A single digit is a view number and is tried before the names.
  if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') return text[0] - '0';
  // The bound is inclusive, because ALL_CATEGORIES is a view with a name of its own.
  for (Category v = 0; v <= ALL_CATEGORIES; ++v) {
    if (EqualsIgnoringCase(text, ViewSectionName(v))) return v;
  }
  return std::nullopt;
}

std::optional<Category> ParseCategory(const std::string& text) {
  auto v = ParseView(text);
  // A view that is not a single category is not accepted here; the text then gets a second chance
  // against the category names.
  if (v && *v < CATEGORY_COUNT) return v;
  for (Category c = 0; c < CATEGORY_COUNT; ++c) {
    if (EqualsIgnoringCase(text, CategoryName(c))) return c;
  }
  return std::nullopt;
}

}  // namespace tolvan::tool

// SPDX-License-Identifier: GPL-3.0-or-later
// tolvan-tool import and export: the program's import and export with the
// answers given on the command line.
#include <cstdio>
#include <map>
#include <sstream>

#include "core/data/data_file.h"
#include "core/data/table_ops.h"
#include "core/settings/profile_store.h"
#include "core/transfer/export.h"
#include "core/transfer/import.h"
#include "tool_commands.h"
#include "tool_support.h"

namespace tolvan::tool {
namespace {

// Import and export both check their options in full before they open the data file, and return an
// exit status. RunImport loads the tables into memory, lets ImportFile change them and saves only
// at the end, so a failure on the way leaves the stored tables as they were. ImportFile gets its
// answers through two objects: CommandLineQuestions for categories and new conversions, and
// ConsoleMessages with AnswerLineFault for faulty lines. Without --new ask the writer lock is held
// from load to save; with it, the load and import may repeat until the file is found unchanged
// under the lock. RunExport loads read-only and writes the chosen categories.
constexpr const char* IMPORT_USAGE =
    "usage: tolvan-tool import [--data FILE] [--settings FILE] [--country N] [--user-levels]\n"
    "                          [--replace] [--new ask|yes|no|all] [--on-error skip|abort]\n"
    "                          [--category NAME] FILE\n";
constexpr const char* IMPORT_ABOUT =
    "Imports a conversion file (or with --user-levels a user-level file) into the data file,\n"
    "as the program's Import command does, answering its questions from the options:\n";
constexpr const char* IMPORT_REST =
    "  --replace          empty all tables first, as declining to keep them does\n"
    "  --new ANSWER       a conversion not stored yet: yes, no (default), all (Yes To All)\n"
    "                     or ask (read y/n/a/c from standard input)\n"
    "  --on-error ANSWER  a faulty line: skip it, or abort (default) the import\n"
    "  --category NAME    the answer (name or 0..8) whenever the import asks for a category:\n"
    "                     lines before any section, a section naming no category; without\n"
    "                     it the question is cancelled\n"
    "Every message is printed on standard error. The data file is written only when the\n"
    "import succeeds. While another program writes the data file, or another import runs,\n"
    "the import waits for it (and says so). With --new ask nothing waits for the answers:\n"
    "the data file is locked only to be saved, and when another program changed it\n"
    "meanwhile the import runs again on the new file with the answers already given.\n"
    "Exit status: 0 success, 1 failure (data file untouched), 2 bad usage.\n";

constexpr const char* EXPORT_USAGE =
    "usage: tolvan-tool export [--data FILE] [--country N] [--user-levels] [--categories LIST]\n"
    "                          FILE\n";
constexpr const char* EXPORT_ABOUT =
    "Writes the conversions (or with --user-levels the user levels) of the data file to FILE\n"
    "exactly as the program's Export commands do.\n";
constexpr const char* EXPORT_REST =
    "  --categories LIST  comma-separated category numbers 0..8 or names (default: all nine)\n"
    "Exit status: 0 success, 1 failure, 2 bad usage.\n";

// Returns the status as well as printing, so that a caller can leave with a single return
// statement.
int Usage(const char* usage, const std::string& error) {
  Err({"tolvan-tool: ", error, "\n", usage});
  return EXIT_USAGE;
}

enum class NewMode { Ask, Yes, No, All };

// One object serves every round of RunImport, which is what lets given_ carry answers from one
// round to the next.
class CommandLineQuestions : public ImportQuestions {
 public:
  CommandLineQuestions(NewMode mode, std::optional<Category> category)
      : mode_(mode), category_(category) {}

  // The answer is the same for every question. Without --category it is an empty optional, which
  // is printed as Cancel.
  std::optional<int> ChooseCategory(const std::string& message) override {
    PrintMessage(message);
    Err({"> ", category_ ? CategorySectionName(*category_) : "Cancel", "\n"});
    return category_;
  }

  // The full question text is the key, and it is looked up before the mode is considered. The same
  // text asked twice, in one round or in two, therefore gets the first answer without a new
  // prompt.
  NewConversionAnswer AskNewConversion(const std::string& question) override {
    PrintMessage(question);
    // An import run again (the data file changed while it asked) gets the
    // answers the user gave the first time.
    if (auto given = given_.find(question); given != given_.end()) {
      Err({"> ", Name(given->second), " (answered before)\n"});
      return given->second;
    }
    NewConversionAnswer a = NewConversionAnswer::No;
    switch (mode_) {
      case NewMode::Yes:
        a = NewConversionAnswer::Yes;
        break;
      case NewMode::No:
        a = NewConversionAnswer::No;
        break;
      case NewMode::All:
        a = NewConversionAnswer::YesToAll;
        break;
      case NewMode::Ask:
        a = AskOnStandardInput();
        break;
    }
    // With Ask the user has just entered the answer at the prompt, so only answers that came from
    // an option are echoed.
    if (mode_ != NewMode::Ask) Err({"> ", Name(a), "\n"});
    given_[question] = a;
    return a;
  }

 private:
  static const char* Name(NewConversionAnswer a) {
    switch (a) {
      case NewConversionAnswer::Yes:
        return "Yes";
      case NewConversionAnswer::YesToAll:
        return "Yes To All";
      case NewConversionAnswer::No:
        return "No";
      default:
        return "Cancel";
    }
  }
  // One line of standard input without its newline; false at its end.
  static bool ReadLine(std::string& line) {
    line.clear();
    // An int, because getchar returns EOF outside the range of byte values; a char could not tell
    // the two apart.
    int c;
    while ((c = std::getchar()) != EOF && c != '\n') line += static_cast<char>(c);
    // A last line without a newline still counts: "y" followed by the end of input gives true, and
    // the next call gives false. An empty line that ends in a newline is also true, with `line`
    // empty.
    return c != EOF || !line.empty();
  }

  // Asks again until the line matches exactly, so "Y", " y" and an empty line all bring back the
  // prompt. The end of input must count as Cancel, or a closed standard input would keep this loop
  // running forever.
  static NewConversionAnswer AskOnStandardInput() {
    for (;;) {
      Err({"[y]es, [n]o, [a]ll (Yes To All), [c]ancel? "});
      std::string line;
      if (!ReadLine(line)) return NewConversionAnswer::Cancel;
      if (line == "y" || line == "yes") return NewConversionAnswer::Yes;
      if (line == "n" || line == "no") return NewConversionAnswer::No;
      if (line == "a" || line == "all") return NewConversionAnswer::YesToAll;
      if (line == "c" || line == "cancel") return NewConversionAnswer::Cancel;
    }
  }

  NewMode mode_;
  std::optional<Category> category_;
  std::map<std::string, NewConversionAnswer> given_;
};

// How often an import that asks runs again because another program changed
// the data file while it asked.
constexpr int kMaxImportRounds = 100;

// `skip` points to the bool in RunImport. Only a box with OK and Cancel depends on it: OK goes on
// past the faulty line, Cancel aborts. Any other box is simply acknowledged.
MsgAnswer AnswerLineFault(const MessageRequest& request, void* skip) {
  if (request.buttons == MsgButtons::OkCancel)
    return *static_cast<bool*>(skip) ? MsgAnswer::Ok : MsgAnswer::Cancel;
  return MsgAnswer::Ok;
}

}  // namespace

int RunImport(const std::vector<std::string>& argv) {
  Arguments args =
      ParseArguments(argv, {"data", "settings", "country", "new", "on-error", "category"},
                     {"user-levels", "replace"});
  if (args.help) {
    PrintCommandHelp(IMPORT_USAGE, IMPORT_ABOUT, true, IMPORT_REST);
    return EXIT_OK;
  }
  if (!args.error.empty()) return Usage(IMPORT_USAGE, args.error);
  if (args.positional.size() != 1) return Usage(IMPORT_USAGE, "give exactly one FILE to import");
  const bool userLevels = args.Has("user-levels");
  if (userLevels && args.Has("replace"))
    return Usage(IMPORT_USAGE, "--replace empties the conversions; a user-level import never does");

  NewMode mode = NewMode::No;
  const std::string newText = args.Get("new", "no");
  if (newText == "ask")
    mode = NewMode::Ask;
  else if (newText == "yes")
    mode = NewMode::Yes;
  else if (newText == "no")
    mode = NewMode::No;
  else if (newText == "all")
    mode = NewMode::All;
  else
    return Usage(IMPORT_USAGE, "--new takes ask, yes, no or all");

  const std::string onError = args.Get("on-error", "abort");
  if (onError != "skip" && onError != "abort")
    return Usage(IMPORT_USAGE, "--on-error takes skip or abort");
  // Not const, because its address goes to SetAnswerer as a void pointer. It has to live as long
  // as `messages` can show a box.
  bool skip = onError == "skip";

  std::optional<Category> category;
  if (args.Has("category")) {
    category = ParseCategory(args.Get("category"));
    if (!category) return Usage(IMPORT_USAGE, "no category named " + args.Get("category"));
  }

  const int country = CountryOption(args);
  const auto dataPath = DataPathOption(args);
  ConsoleMessages messages;
  messages.SetAnswerer(AnswerLineFault, &skip);
  // Load, import and save under the writer lock: another tool's import or
  // the program's save waits until this one is on disk, and this one waits
  // for theirs, so neither is lost. An import that asks the user holds the
  // lock only for its save, so that nobody waits for the answers; when the
  // file changed meanwhile it runs again on the new file.
  const bool asks = mode == NewMode::Ask;
  DataFile file(dataPath, messages, country);
  if (asks) {
    // No lock is taken here, so other programs can save while questions are open. This comes
    // before the first load, so that a save made after this point can be noticed by the
    // ChangedOnDisk test below.
    file.RememberDiskVersion();
  } else {
    HoldForChange(file);
  }
  ProfileStore settings(SettingsPathOption(args));
  CommandLineQuestions questions(mode, category);
  ConversionData data;
  for (int round = 0;; ++round) {
    // Each round starts from empty tables, so nothing that an abandoned round imported or cleared
    // reaches the next one.
    data = ConversionData();
    // `mustExist` stays false: a missing data file gives empty tables, and the import can still go
    // ahead.
    if (!LoadDataFile(file, data)) return EXIT_FAILED;
    // The command's own question before the import, answered by --replace.
    if (userLevels) {
      PrintMessage("OK to update user levels\n> OK");
    } else {
      PrintMessage(std::string("Do you want to keep your existing conversions?\n> ") +
                   (args.Has("replace") ? "No" : "Yes"));
    }
    // Empties the tables in memory only, so the file keeps its conversions if the import then
    // fails. It has to run after the load, which would fill the tables again, and before
    // ImportFile, whose additions it would remove.
    if (args.Has("replace")) ClearAllTables(data);

    ImportContext context{data, messages, questions, settings, country};
    if (!ImportFile(context, args.positional[0],
                    userLevels ? ImportKind::UserLevels : ImportKind::Conversions))
      return EXIT_FAILED;
    // The lock has been held since before the load, so one round is enough.
    if (!asks) break;
    // Lock first, then compare. The other way round, another program could save between the test
    // and our save, and its changes would be overwritten. When the file is unchanged the loop ends
    // with the lock still held for the save.
    HoldForChange(file);
    if (!file.ChangedOnDisk()) break;
    // Released before the next round, which may ask questions again and must not keep other
    // programs waiting.
    file.ReleaseWriterLock();
    // `round` counts from 0, so the hundredth changed file is met with round 99, and 99 + 1 ends
    // the attempts.
    if (round + 1 == kMaxImportRounds) {
      PrintMessage("tolvan-tool: " + dataPath.string() +
                   " keeps being changed by another program; nothing was imported");
      return EXIT_FAILED;
    }
    PrintMessage("tolvan-tool: another program changed " + dataPath.string() +
                 " while the import asked; importing again into the new file");
  }

  if (!file.SaveConversionData(data)) return EXIT_FAILED;
  PrintMessage("Import Complete");
  return EXIT_OK;
}

int RunExport(const std::vector<std::string>& argv) {
  Arguments args = ParseArguments(argv, {"data", "country", "categories"}, {"user-levels"});
  if (args.help) {
    PrintCommandHelp(EXPORT_USAGE, EXPORT_ABOUT, false, EXPORT_REST);
    return EXIT_OK;
  }
  if (!args.error.empty()) return Usage(EXPORT_USAGE, args.error);
  if (args.positional.size() != 1) return Usage(EXPORT_USAGE, "give exactly one FILE to write");

  CategoryMask mask = ALL_CATEGORIES_MASK;
  if (args.Has("categories")) {
    // A given list replaces the default of all categories instead of adding to it.
    mask = 0;
    std::stringstream list(args.Get("categories"));
    std::string item;
    while (std::getline(list, item, ',')) {
      auto c = ParseCategory(item);
      if (!c) return Usage(EXPORT_USAGE, "no category named " + item);
      // One bit for each category value: values 0 and 3 give 1 | 8 = 9. Naming a category twice
      // sets the same bit again and changes nothing.
      mask |= static_cast<CategoryMask>(1u << *c);
    }
    // Reached with an empty list, from which getline takes no item; an unknown name has already
    // returned above.
    if (mask == 0) return Usage(EXPORT_USAGE, "--categories names no category");
  }

  ConsoleMessages messages;
  ConversionData data;
  // The last argument makes a missing data file an error, where an import would start from empty
  // tables.
  if (!LoadDataReadOnly(DataPathOption(args), CountryOption(args), messages, data, true))
    return EXIT_FAILED;
  bool ok =
      args.Has("user-levels")
          ? ExportUserLevels(data, std::filesystem::path(args.positional[0]), mask, messages)
          : ExportConversions(data, std::filesystem::path(args.positional[0]), mask, messages);
  if (!ok) return EXIT_FAILED;
  PrintMessage("Export Complete");
  return EXIT_OK;
}

}  // namespace tolvan::tool

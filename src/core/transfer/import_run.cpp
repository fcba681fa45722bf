// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/transfer/import_run.h"

#include "core/transfer/text_format.h"

namespace tolvan {

// Keeps the state that one import carries from line to line: the current category and the line
// number used in messages. A section line sets the category, and a record line met before any
// section makes the user choose one. Each step returns true to go on and false to stop, and a
// false comes only after the user has been told or asked. The category may be read only after
// NeedCategory has returned true.
std::string LineMessage(const char* start, int lineNumber, std::string_view line,
                        std::string_view reason) {
  std::string text = start;
  text += std::to_string(lineNumber);
  text += "\r\n";
  text += line;
  text += "\r\n";
  text += reason;
  return text;
}

// Walks the whole text up front, so an overlong last line refuses the import before a record is
// stored. ImportText can be handed a text directly, hence the size test here too.
bool ImportRun::CheckLimits(std::string_view text) {
  if (text.size() > MAX_IMPORT_FILE) {
    ctx_.messages.Error(
        "Import aborted. The file is too large\r\nAn import file holds at most 65,535 bytes");
    return false;
  }
  LineReader lines(text);
  while (auto line = lines.Next()) {
    if (line->size() > MAX_IMPORT_LINE) {
      ctx_.messages.Error("Import aborted. Line " + std::to_string(lines.LineNumber()) +
                          " is too long\r\nA line holds at most 255 characters");
      return false;
    }
  }
  return true;
}

bool ImportRun::AskCategory(const std::string& message) {
  std::optional<int> chosen = ctx_.questions.ChooseCategory(message);
  // The answer selects a category's tables, so a number outside 0 to CATEGORY_COUNT - 1 counts as
  // cancelled and current_ stays as it was.
  if (!chosen || *chosen < 0 || *chosen >= CATEGORY_COUNT) {
    ctx_.messages.Error("Import aborted\r\nNo category specified");
    return false;
  }
  current_ = *chosen;
  return true;
}

bool ImportRun::Section(std::string_view line) {
  SectionName section = TakeSectionName(line);
  // The header is itself a bracketed line; it passes without touching the category.
  if (EqualsIgnoringCase(section.name, HeaderText(kind_))) return true;
  if (auto category = SectionCategory(section)) {
    current_ = *category;
    return true;
  }
  return AskCategory("Import halted. Error in line " + std::to_string(line_) + "\r\n" +
                     section.Shown() + " is not a valid category name\r\nSelect a category below");
}

bool ImportRun::NeedCategory(std::string_view line) {
  // Tests whether a category is set, not its value: category 0 counts as set.
  if (current_) return true;
  return AskCategory(LineMessage("Import halted. Error in line ", line_, line,
                                 "No category specified. Select a category below"));
}

bool ImportRun::Fault(std::string_view line, std::string_view reason) {
  MessageRequest halted{LineMessage("Import halted. Error in line ", line_, line, reason) +
                        "\r\nSelect OK to skip line or Cancel to abort"};
  halted.buttons = MsgButtons::OkCancel;
  // Anything but OK aborts, with a second message repeating the line and reason.
  if (ctx_.messages.Show(halted) == MsgAnswer::Ok) return true;
  ctx_.messages.Error(LineMessage("Import aborted. Error in line ", line_, line, reason));
  return false;
}

bool ImportRun::Stop(std::string_view line, std::string_view reason) {
  ctx_.messages.Error(LineMessage("Import aborted. Error in line ", line_, line, reason));
  return false;
}

}  // namespace tolvan

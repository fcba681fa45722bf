// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What both readers share: the walk over the lines, section lines, the
// category question, the skip-or-abort question and the refusal of input
// outside the format.
#include <optional>
#include <string>
#include <string_view>

#include "core/transfer/import.h"

namespace tolvan {

class ImportRun {
 public:
  ImportRun(ImportContext& context, ImportKind kind) : ctx_(context), kind_(kind) {}

  // False (after telling the user) when the text is larger than the format
  // allows or holds a line that is too long; nothing has been changed then.
  bool CheckLimits(std::string_view text);

  // Handles a section line; false when the import stops.
  bool Section(std::string_view line);
  // Makes sure a category is current before a record line; false when the
  // import stops.
  bool NeedCategory(std::string_view line);
  // A failed check of a record line: true to skip the line, false to stop.
  bool Fault(std::string_view line, std::string_view reason);
  // Stops the import with a message about this line.
  bool Stop(std::string_view line, std::string_view reason);

  ImportContext& Context() { return ctx_; }
  Category Current() const { return *current_; }
  void SetLineNumber(int n) { line_ = n; }
  int LineNumber() const { return line_; }

 private:
  bool AskCategory(const std::string& message);

  ImportContext& ctx_;
  ImportKind kind_;
  std::optional<Category> current_;
  int line_ = 0;
};

// "Import halted. Error in line 3\r\n<line>\r\n" and so on.
std::string LineMessage(const char* start, int lineNumber, std::string_view line,
                        std::string_view reason);

}  // namespace tolvan

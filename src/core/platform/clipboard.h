// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clipboard, plain text only. Texts are UTF-8.
#include <optional>
#include <string>

namespace tolvan {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // True when the clipboard holds plain text (the Edit menu's paste items).
  virtual bool HasText() const = 0;
  // The text, or nothing when there is none or the clipboard is busy.
  virtual std::optional<std::string> GetText() = 0;
  // Replaces the clipboard's contents; false when it could not be opened.
  virtual bool PutText(const std::string& text) = 0;
};

}  // namespace tolvan

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one copy of the tables the main window keeps while a feature command
// runs. Cancel of Quick Edit (however it was opened) and of Edit User Levels
// puts it back, and a close that comes meanwhile (a stop signal while the
// command's dialog is open) saves it instead of half the command's work.
#include <memory>

#include "core/data/conversion_data.h"

namespace tolvan {

class TablesBeforeCommand {
 public:
  // Keeps a copy of the tables for as long as the returned guard lives.
  class Guard {
   public:
    explicit Guard(std::unique_ptr<ConversionData>& copy) : copy_(copy) {}
    ~Guard() { copy_.reset(); }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

   private:
    std::unique_ptr<ConversionData>& copy_;
  };
  [[nodiscard]] Guard Keep(const ConversionData& tables) {
    copy_ = std::make_unique<ConversionData>(tables);
    return Guard(copy_);
  }

  // True while a command runs.
  bool Kept() const { return copy_ != nullptr; }
  // Another program's save was taken in while a command runs: the command's
  // Cancel goes back to those tables.
  void Refresh(const ConversionData& tables) {
    if (copy_) *copy_ = tables;
  }
  // Puts the kept tables back; nothing happens when no command runs.
  void PutBack(ConversionData& tables) const {
    if (copy_) tables = *copy_;
  }

 private:
  std::unique_ptr<ConversionData> copy_;
};

}  // namespace tolvan

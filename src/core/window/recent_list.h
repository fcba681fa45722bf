// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five most recently used conversions, most recent first, and the File
// menu texts that list them.
#include <array>
#include <string>
#include <string_view>

#include "core/data/categories.h"
#include "core/settings/setting_keys.h"

namespace tolvan {

class ProfileStore;

struct RecentConversion {
  std::string from;  // list entries as shown (with tags in All Categories); empty: no entry
  std::string to;
  int level = 0;      // 0..3 at the time of the conversion
  Category view = 0;  // 0..9 at the time of the conversion
};

class RecentList {
 public:
  static constexpr int COUNT = RECENT_COUNT;

  const RecentConversion& At(int index) const { return entries_[static_cast<size_t>(index)]; }

  // A newly converted pair. An entry for the same pair (or, in the same
  // view, the reverse pair) moves to the top with the new values; else the
  // oldest entry is dropped.
  void Add(const std::string& from, const std::string& to, int level, Category view);
  // The entry at `index` becomes the first; those above it move down one.
  void MoveToTop(int index);

  // The five entries of section "MostRecentlyUsed", with the range rules.
  void Load(const ProfileStore& settings);
  bool Save(ProfileStore& settings) const;

  // The File menu text of entry `index`: "&1 From - To", or "&1" for an
  // empty entry. An "&" of a unit name is doubled so that the menu shows
  // it instead of taking it for a mnemonic.
  std::string MenuText(int index) const;

 private:
  std::array<RecentConversion, COUNT> entries_{};
};

// "&" doubled, so a menu shows the text as it is.
std::string EscapeMnemonics(std::string_view text);

}  // namespace tolvan

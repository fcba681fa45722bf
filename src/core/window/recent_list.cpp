// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window/recent_list.h"

namespace tolvan {

// Keeps a fixed number of conversions in order of last use and makes their menu texts. Add and
// MoveToTop both free slot 0 by shifting the entries above a chosen slot down one, so the length
// stays the same and the other entries keep their order. Load and Save carry the whole list, slot
// by slot, between entries_ and the profile store.
void RecentList::Add(const std::string& from, const std::string& to, int level, Category view) {
  // The oldest matching entry is taken: the search runs from the end.
  int k = COUNT - 1;
  for (int i = COUNT - 1; i >= 0; --i) {
    const RecentConversion& e = entries_[static_cast<size_t>(i)];
    const bool same = e.from == from && e.to == to;
    // The reversed pair counts only within the same view; the same pair matches whatever its view
    // or level.
    const bool reverse = e.from == to && e.to == from && e.view == view;
    if (same || reverse) {
      k = i;
      break;
    }
  }
  for (int j = k - 1; j >= 0; --j) {
    entries_[static_cast<size_t>(j + 1)] = entries_[static_cast<size_t>(j)];
  }
  entries_[0] = RecentConversion{from, to, level, view};
}

void RecentList::MoveToTop(int index) {
  if (index <= 0 || index >= COUNT) return;
  // Taken out first because the shift overwrites this slot: index 2 turns A B C D E into C A B D
  // E.
  RecentConversion chosen = entries_[static_cast<size_t>(index)];
  for (int j = index - 1; j >= 0; --j) {
    entries_[static_cast<size_t>(j + 1)] = std::move(entries_[static_cast<size_t>(j)]);
  }
  entries_[0] = std::move(chosen);
}

void RecentList::Load(const ProfileStore& settings) {
  const std::array<StoredRecentEntry, RECENT_COUNT> stored = ReadRecentEntries(settings);
  for (size_t i = 0; i < entries_.size(); ++i) {
    entries_[i] = RecentConversion{stored[i].from, stored[i].to, stored[i].level, stored[i].view};
  }
}

bool RecentList::Save(ProfileStore& settings) const {
  std::array<StoredRecentEntry, RECENT_COUNT> stored;
  for (size_t i = 0; i < entries_.size(); ++i) {
    // StoredRecentEntry takes view before level, the opposite of RecentConversion's order.
    stored[i] =
        StoredRecentEntry{entries_[i].from, entries_[i].to, entries_[i].view, entries_[i].level};
  }
  return WriteRecentEntries(settings, stored);
}

std::string RecentList::MenuText(int index) const {
  const RecentConversion& e = At(index);
  std::string text = "&" + std::to_string(index + 1);
  if (e.from.empty()) return text;
  return text + " " + EscapeMnemonics(e.from) + " - " + EscapeMnemonics(e.to);
}

std::string EscapeMnemonics(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    if (c == '&') out += '&';
  }
  return out;
}

}  // namespace tolvan

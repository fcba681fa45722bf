// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chain search rule exactly as written, without any pruning: the
// reference our FindPath is compared with. Exponential; the budget bounds
// the number of calls.
#include <optional>
#include <string_view>
#include <vector>

#include "core/data/conversion_data.h"
#include "core/engine/path_search.h"

namespace tolvan::testing {

class LiteralPathSearch {
 public:
  LiteralPathSearch(const std::vector<ConversionRecord>& records, std::string_view target,
                    PathArray& path, long long budget)
      : records_(records), target_(target), path_(path), budget_(budget) {}

  // Whether a chain exists; nullopt when the budget ran out first.
  std::optional<bool> Run(std::string_view current, std::string_view previous, int depth) {
    bool found = Find(current, previous, depth);
    if (exhausted_) return std::nullopt;
    return found;
  }
  long long Calls() const { return calls_; }

 private:
  bool Find(std::string_view current, std::string_view previous, int depth) {
    // Once set, the flag makes all pending calls return false, so Run must check it before taking
    // false for "no chain".
    if (++calls_ > budget_) exhausted_ = true;
    if (exhausted_ || depth >= MAX_PATH_DEPTH) return false;
    const int n = static_cast<int>(records_.size());
    for (int i = 0; i < n; ++i) {
      auto from = NameOf(records_[i].from);
      auto to = NameOf(records_[i].to);
      if ((from == current && to == target_) || (from == target_ && to == current)) {
        path_[depth] = static_cast<std::int16_t>(i + 1);
        return true;
      }
    }
    // Detours come after the whole table was tried for a direct link. Only the unit one step back
    // is barred, so longer cycles run until the depth limit.
    for (int i = 0; i < n; ++i) {
      auto from = NameOf(records_[i].from);
      auto to = NameOf(records_[i].to);
      if (from == current && to != previous && Find(to, current, depth + 1)) {
        path_[depth] = static_cast<std::int16_t>(i + 1);
        return true;
      }
      if (to == current && from != previous && Find(from, current, depth + 1)) {
        path_[depth] = static_cast<std::int16_t>(i + 1);
        return true;
      }
      if (exhausted_) return false;
    }
    return false;
  }

  const std::vector<ConversionRecord>& records_;
  std::string_view target_;
  PathArray& path_;
  long long budget_;
  long long calls_ = 0;
  bool exhausted_ = false;
};

}  // namespace tolvan::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Chain search between two units of one category.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/data/categories.h"
#include "core/data/conversion_data.h"

namespace tolvan {

inline constexpr int MAX_PATH_DEPTH = 20;
inline constexpr int PATH_ENTRIES = MAX_PATH_DEPTH + 1;

// Entry k holds the table position plus one of the k-th record of a chain;
// the first 0 ends the chain. The last entry is never written by the search.
using PathArray = std::array<std::int16_t, PATH_ENTRIES>;

// Depth-first search for a chain of records from `current` to `target`:
// a direct link is preferred at every level, records are tried in table
// order, a step never goes straight back to `previous`, and at most
// MAX_PATH_DEPTH - depth records are used. On success the chain is written
// into path[depth], path[depth + 1], ...; a failed search writes nothing.
// Outside callers pass previous "" and depth 0 (and clear `path` first if
// they walk it). Polynomial in the table size; see path_search.cpp.
bool FindPath(const ConversionData& data, Category category, std::string_view current,
              std::string_view target, std::string_view previous, int depth, PathArray& path);

// Whether FindPath(category, from, to, "", 0) finds a chain; for callers that
// only ask whether a pair is convertible.
bool PathExists(const ConversionData& data, Category category, std::string_view from,
                std::string_view to);

}  // namespace tolvan

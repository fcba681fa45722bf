// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/disk_version.h"

namespace tolvan {

std::uint64_t HashBytes(std::span<const std::uint8_t> bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (std::uint8_t b : bytes) {
    hash ^= b;
    hash *= 1099511628211ull;
  }
  return hash;
}

void SharedFileRule::Settle(const DiskVersion& version, std::uint64_t tablesHash) {
  settled_ = version;
  tablesHash_ = tablesHash;
  replaceable_.reset();
}

bool SharedFileRule::SameStamp(const std::optional<FileStamp>& now) const {
  if (!now) return !settled_.exists;  // still no file: nothing to read
  return settled_.exists && settled_.stamp && *settled_.stamp == *now;
}

void SharedFileRule::Restamp(const DiskVersion& now) {
  if (now.exists == settled_.exists && now.hash == settled_.hash) settled_.stamp = now.stamp;
}

DiskVerdict SharedFileRule::Decide(const DiskVersion& now, std::uint64_t tablesHashNow) const {
  if (!now.exists) return DiskVerdict::Unchanged;
  if (settled_.exists && now.hash == settled_.hash) return DiskVerdict::Unchanged;
  if (replaceable_ && *replaceable_ == now.hash) return DiskVerdict::Unchanged;
  return TablesChanged(tablesHashNow) ? DiskVerdict::Ask : DiskVerdict::TakeTheirs;
}

void SharedFileRule::AllowReplacing(const DiskVersion& now) { replaceable_ = now.hash; }

}  // namespace tolvan

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/disk_version.h"

#include <cstring>

namespace tolvan {

std::uint64_t HashBytes(std::span<const std::uint8_t> bytes) {
  // Eight bytes a step, each word mixed by multiply and shift before it
  // goes into the hash (the 64-bit MurmurHash2 construction): a hash of a
  // data file at its full size takes a tenth of what a byte a step did.
  constexpr std::uint64_t m = 0xc6a4a7935bd1e995ull;
  constexpr int r = 47;
  const std::size_t size = bytes.size();
  std::uint64_t hash = 0x5bd1e995u ^ (size * m);
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + i, 8);  // the machine's order: the hash stays in memory
    word *= m;
    word ^= word >> r;
    word *= m;
    hash ^= word;
    hash *= m;
  }
  if (i < size) {
    for (std::size_t b = 0; i + b < size; ++b) hash ^= std::uint64_t(bytes[i + b]) << (8 * b);
    hash *= m;
  }
  hash ^= hash >> r;
  hash *= m;
  hash ^= hash >> r;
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

// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to the data file loader as the content of TOLVAN.DAT and
// checks what must hold for every input:
// - a loaded file saves back to the same bytes (apart from what follows the
//   signature's zero byte and what lies beyond the last record);
// - a rejected, incomplete or too long file is kept aside unchanged before
//   the save replaces it;
// - what a save writes always loads again.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

#include "core/data/data_file.h"
#include "core/data/data_file_format.h"
#include "core/data/data_file_ops.h"
#include "tests/support/fakes.h"

namespace tolvan {
namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// Files held in memory, by path.
class MemoryFileOps : public DataFileOps {
 public:
  std::map<std::filesystem::path, std::vector<std::uint8_t>> files;

  ReadStatus ReadFile(const std::filesystem::path& file, std::size_t limit,
                      std::vector<std::uint8_t>& bytes) override {
    auto it = files.find(file);
    if (it == files.end()) return ReadStatus::Missing;
    bytes.assign(it->second.begin(), it->second.begin() + std::min(limit, it->second.size()));
    return ReadStatus::Read;
  }
  SafeWriteStatus Replace(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                          const std::filesystem::path&) override {
    files[file].assign(bytes.begin(), bytes.end());
    return SafeWriteStatus::Written;
  }
  bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    auto it = files.find(from);
    if (it == files.end()) return false;
    auto bytes = std::move(it->second);
    files.erase(it);
    files[to] = std::move(bytes);
    return true;
  }
  bool Exists(const std::filesystem::path& file) override { return files.count(file) != 0; }
};

std::size_t ImageSize(const ConversionData& data) {
  std::size_t size = DATA_HEADER_SIZE;
  for (const auto& t : data.categories) {
    size += t.conversions.size() * CONVERSION_RECORD_BYTES + t.units.size() * UNIT_RECORD_BYTES;
  }
  return size;
}

void CheckImage(std::span<const std::uint8_t> input) {
  ConversionData data;
  data[0].units.resize(2);  // a rejected file leaves the unit tables alone
  ParseStatus status = ParseDataFile(input, data);
  if (status != ParseStatus::Loaded && status != ParseStatus::Incomplete &&
      status != ParseStatus::TooLong) {
    for (const auto& t : data.categories) Check(t.conversions.empty());
    Check(data[0].units.size() == 2);
    return;
  }
  std::vector<std::uint8_t> saved;
  Check(SerializeDataFile(data, saved) == SerializeStatus::Written);
  Check(saved.size() == ImageSize(data) && saved.size() <= MAX_DATA_FILE_SIZE);
  Check(std::memcmp(saved.data(), input.data(), 7) == 0);
  const std::size_t common = std::min(saved.size(), input.size());
  Check(std::memcmp(saved.data() + DATA_SIGNATURE_SIZE, input.data() + DATA_SIGNATURE_SIZE,
                    common - DATA_SIGNATURE_SIZE) == 0);
  // One category read alone: the same status, that category's tables as
  // the whole read gave them, every other table empty.
  const Category only = input.size() > 20 ? input[20] % CATEGORY_COUNT : 0;
  ConversionData part;
  Check(ParseDataFile(input, part, only) == status);
  for (Category c = 0; c < CATEGORY_COUNT; ++c) {
    std::vector<std::uint8_t> mine, whole;
    ConversionData a, b;
    a[0] = part[c];
    b[0] = c == only ? data[c] : CategoryTables{};
    Check(SerializeDataFile(a, mine) == SerializeStatus::Written);
    Check(SerializeDataFile(b, whole) == SerializeStatus::Written);
    Check(mine == whole);
  }
  // A partial read holds only the header and the category's ranges: with
  // every other byte changed, the category reads the same.
  if (input.size() >= DATA_HEADER_SIZE) {
    std::vector<std::uint8_t> garbled(input.size(), 0x5A);
    std::copy(input.begin(), input.begin() + DATA_HEADER_SIZE, garbled.begin());
    for (const auto& [offset, size] : CategoryRecordRanges(input.first(DATA_HEADER_SIZE), only)) {
      if (offset >= input.size()) continue;
      const std::size_t n = std::min(size, input.size() - offset);
      std::copy(input.begin() + offset, input.begin() + offset + n, garbled.begin() + offset);
    }
    ConversionData fromGarbled;
    Check(ParseDataFile(garbled, fromGarbled, only) == status);
    std::vector<std::uint8_t> mine, theirs;
    ConversionData a, b;
    a[0] = fromGarbled[only];
    b[0] = part[only];
    Check(SerializeDataFile(a, mine) == SerializeStatus::Written);
    Check(SerializeDataFile(b, theirs) == SerializeStatus::Written);
    Check(mine == theirs);
  }
  // What was written reads back to the same image.
  ConversionData again;
  Check(ParseDataFile(saved, again) == ParseStatus::Loaded);
  std::vector<std::uint8_t> resaved;
  Check(SerializeDataFile(again, resaved) == SerializeStatus::Written);
  Check(resaved == saved);
}

void CheckDataFile(std::span<const std::uint8_t> input) {
  const std::filesystem::path path = "/data/TOLVAN.DAT";
  MemoryFileOps ops;
  ops.files[path].assign(input.begin(), input.end());
  ops.files["/data/TOLVAN.DAT.bad"] = {1};  // taken: the next name is used
  FakeMessageBoxes messages;
  const int country = input.empty() ? 0 : input.back() % 2;  // both spellings
  DataFile file(path, messages, country, ops);
  ConversionData data;
  // A damaged file is kept aside by the first save, which may be the one
  // the spelling pass makes while loading.
  ConversionData scratch;
  const ParseStatus status = ParseDataFile(input, scratch);
  const bool damaged =
      IsRejected(status) || status == ParseStatus::Incomplete || status == ParseStatus::TooLong;
  Check(file.LoadConversionData(data));
  Check(file.RejectedFilePending() == IsRejected(status));
  Check(messages.shown.size() <= 1);
  Check(file.SaveConversionData(data));
  if (damaged) {
    auto kept = ops.files.find("/data/TOLVAN.DAT.bad.1");
    Check(kept != ops.files.end());
    Check(kept->second.size() == input.size() &&
          std::equal(input.begin(), input.end(), kept->second.begin()));
  } else {
    Check(ops.files.count("/data/TOLVAN.DAT.bad.1") == 0);
  }
  ConversionData reloaded;
  messages.shown.clear();
  Check(file.LoadConversionData(reloaded));
  Check(messages.shown.empty());
  Check(ImageSize(reloaded) == ImageSize(data));
}

}  // namespace
}  // namespace tolvan

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> input(data, size);
  tolvan::CheckImage(input);
  tolvan::CheckDataFile(input);
  return 0;
}

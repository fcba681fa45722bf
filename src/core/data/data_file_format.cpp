// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/data_file_format.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

namespace tolvan {
namespace {

// Converts between the byte image of the data file and the in-memory tables, without touching the
// disk itself. The image holds a signature and two rows of counts, then the conversion records of
// all categories, then the unit records of all categories. Parsing, locating one category and
// counting lost records all start from the same header check, and then find records only by adding
// up the counts before them. Serializing writes the same layout, so a change to an offset or to
// the block order must be made on both sides.
constexpr char kSignature[] = "Tolvan";  // compared with its terminating zero

// Assembles the value low byte first, whatever the host's byte order. The result is signed, so the
// bytes FF FF give -1, which ReadCounts then refuses as a count.
std::int16_t ReadInt16(const std::uint8_t* p) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

// Counterpart of ReadInt16, low byte first: 799 is 0x031F and is stored as 1F 03.
void WriteUint16(std::uint8_t* p, std::uint16_t value) {
  p[0] = static_cast<std::uint8_t>(value & 0xFF);
  p[1] = static_cast<std::uint8_t>(value >> 8);
}

// Copies `size` bytes at `offset` of the image into `out`; bytes the image
// lacks stay as they are (zero in a fresh record).
void CopyAvailable(std::span<const std::uint8_t> bytes, std::size_t offset, std::uint8_t* out,
                   std::size_t size) {
  // Also keeps the subtraction below from wrapping round when a record starts beyond the end.
  if (offset >= bytes.size()) return;
  std::memcpy(out, bytes.data() + offset, std::min(size, bytes.size() - offset));
}

// Expects a full record at `raw`. Names are copied at their fixed size, with no check for a
// terminating zero.
ConversionRecord DecodeConversion(const std::uint8_t* raw) {
  ConversionRecord record;
  std::memcpy(record.from, raw, CONVERSION_NAME_SIZE);
  std::memcpy(record.to, raw + 31, CONVERSION_NAME_SIZE);
  record.rate = DecodeExtended(raw + 62);
  record.offset = DecodeExtended(raw + 72);
  return record;
}

UnitRecord DecodeUnit(const std::uint8_t* raw) {
  UnitRecord unit;
  std::memcpy(unit.name, raw, UNIT_NAME_SIZE);
  unit.levels = static_cast<LevelMask>(raw[32] | (raw[33] << 8));
  return unit;
}

template <typename Table>
void Release(Table& table) {
  // Swapping with a temporary gives the memory back, whereas clear() would keep the capacity.
  Table().swap(table);
}

struct Counts {
  std::array<int, CATEGORY_COUNT> conversions{};
  std::array<int, CATEGORY_COUNT> units{};
};

// The counts may be used only when this returns Loaded; on BadCounts they are partly filled. The
// signature is tested before the length, so an empty image is ForeignSignature, while one that
// ends just after the signature is ShortHeader.
ParseStatus ReadCounts(std::span<const std::uint8_t> bytes, Counts& counts) {
  std::uint8_t signature[DATA_SIGNATURE_SIZE] = {};
  CopyAvailable(bytes, 0, signature, DATA_SIGNATURE_SIZE);
  if (std::memcmp(signature, kSignature, sizeof kSignature) != 0) {
    return ParseStatus::ForeignSignature;
  }
  if (bytes.size() < DATA_HEADER_SIZE) return ParseStatus::ShortHeader;
  for (int c = 0; c < CATEGORY_COUNT; ++c) {
    counts.conversions[c] = ReadInt16(bytes.data() + DATA_SIGNATURE_SIZE + 2 * c);
    // The conversion counts of the nine categories take 2 bytes each, so the unit counts start 18
    // bytes after them.
    counts.units[c] = ReadInt16(bytes.data() + DATA_SIGNATURE_SIZE + 18 + 2 * c);
    if (counts.conversions[c] < 0 || counts.conversions[c] > MAX_CONVERSIONS ||
        counts.units[c] < 0 || counts.units[c] > MAX_UNITS) {
      return ParseStatus::BadCounts;
    }
  }
  return ParseStatus::Loaded;
}

void EmptyConversions(ConversionData& data) {
  for (Category c = 0; c < CATEGORY_COUNT; ++c) Release(data[c].conversions);
}

}  // namespace

// True for just the failures that ReadCounts reports. Incomplete and TooLong files have been
// loaded, and a lack of memory says nothing about the file.
bool IsRejected(ParseStatus status) {
  switch (status) {
    case ParseStatus::ForeignSignature:
    case ParseStatus::ShortHeader:
    case ParseStatus::BadCounts:
      return true;
    default:
      return false;
  }
}

// Replaces the tables category by category. When the header is refused, or memory for conversions
// runs out, only the conversions are emptied and the units stay as they were; when memory for
// units runs out, the new conversions stay and the units are emptied.
ParseStatus ParseDataFile(std::span<const std::uint8_t> bytes, ConversionData& data,
                          std::optional<Category> only) {
  auto wanted = [&](int c) { return !only || *only == c; };
  Counts counts;
  const ParseStatus status = ReadCounts(bytes, counts);
  if (status != ParseStatus::Loaded) {
    EmptyConversions(data);
    return status;
  }

  std::size_t offset = DATA_HEADER_SIZE;
  std::array<std::vector<ConversionRecord>, CATEGORY_COUNT> conversions;
  // All conversion tables are allocated before any is filled, so a failure cannot leave a mix of
  // old and new ones.
  try {
    for (int c = 0; c < CATEGORY_COUNT; ++c) {
      if (wanted(c)) conversions[c].resize(counts.conversions[c]);
    }
  } catch (const std::bad_alloc&) {
    EmptyConversions(data);
    return ParseStatus::NoConversionMemory;
  }
  for (int c = 0; c < CATEGORY_COUNT; ++c) {
    // A skipped category still moves the offset, so later blocks are found and the length check at
    // the end holds for a partial load too. Its vector is empty, so the loop does nothing and the
    // swap empties the table in `data`.
    if (!wanted(c)) offset += std::size_t(counts.conversions[c]) * CONVERSION_RECORD_BYTES;
    for (auto& record : conversions[c]) {
      // Zeroed anew for each record, so a record cut off by the end of the file gets zeros and not
      // bytes of the one before.
      std::uint8_t raw[CONVERSION_RECORD_BYTES] = {};
      CopyAvailable(bytes, offset, raw, CONVERSION_RECORD_BYTES);
      record = DecodeConversion(raw);
      offset += CONVERSION_RECORD_BYTES;
    }
    data[c].conversions.swap(conversions[c]);
    // After the swap this holds the old table; freeing it now leaves more memory for the units.
    Release(conversions[c]);
  }

  std::array<std::vector<UnitRecord>, CATEGORY_COUNT> units;
  try {
    for (int c = 0; c < CATEGORY_COUNT; ++c) {
      if (wanted(c)) units[c].resize(counts.units[c]);
    }
  } catch (const std::bad_alloc&) {
    for (Category c = 0; c < CATEGORY_COUNT; ++c) Release(data[c].units);
    return ParseStatus::NoUnitMemory;
  }
  for (int c = 0; c < CATEGORY_COUNT; ++c) {
    if (!wanted(c)) offset += std::size_t(counts.units[c]) * UNIT_RECORD_BYTES;
    for (auto& unit : units[c]) {
      std::uint8_t raw[UNIT_RECORD_BYTES] = {};
      CopyAvailable(bytes, offset, raw, UNIT_RECORD_BYTES);
      unit = DecodeUnit(raw);
      offset += UNIT_RECORD_BYTES;
    }
    data[c].units.swap(units[c]);
    Release(units[c]);
  }
  // By now the offset is the length that the counts call for.
  if (bytes.size() < offset) return ParseStatus::Incomplete;
  return bytes.size() > offset ? ParseStatus::TooLong : ParseStatus::Loaded;
}

// Gives offset and length of the category's conversions, then of its units. Only the header is
// needed in `head`, so the ranges may reach past the end of a short file. The result is empty for
// a category out of range or a refused header.
std::vector<std::pair<std::size_t, std::size_t>> CategoryRecordRanges(
    std::span<const std::uint8_t> head, Category only) {
  Counts counts;
  if (only < 0 || only >= CATEGORY_COUNT || ReadCounts(head, counts) != ParseStatus::Loaded) {
    return {};
  }
  std::size_t conversions = DATA_HEADER_SIZE, units = DATA_HEADER_SIZE;
  for (int c = 0; c < CATEGORY_COUNT; ++c) {
    // Units follow the conversions of all categories, so every count is added here, but only those
    // before `only` for the conversions. For category 2, its units start after nine conversion
    // blocks and the unit blocks of 0 and 1.
    units += std::size_t(counts.conversions[c]) * CONVERSION_RECORD_BYTES;
    if (c < only) conversions += std::size_t(counts.conversions[c]) * CONVERSION_RECORD_BYTES;
  }
  for (int c = 0; c < only; ++c) units += std::size_t(counts.units[c]) * UNIT_RECORD_BYTES;
  return {{conversions, std::size_t(counts.conversions[only]) * CONVERSION_RECORD_BYTES},
          {units, std::size_t(counts.units[only]) * UNIT_RECORD_BYTES}};
}

// Returns nothing both when the header is refused and when no record is lacking.
std::optional<MissingRecords> CountMissingRecords(std::span<const std::uint8_t> bytes) {
  Counts counts;
  if (ReadCounts(bytes, counts) != ParseStatus::Loaded) return std::nullopt;
  MissingRecords missing;
  std::size_t offset = DATA_HEADER_SIZE;
  bool any = false;
  // Records wholly in the file: as many of the block as the bytes left hold.
  auto count = [&](int announced, std::size_t recordBytes) {
    const std::size_t left = bytes.size() > offset ? bytes.size() - offset : 0;
    // A record cut in the middle counts as missing: with 3 announced and two and a half present,
    // `whole` is 2 and 1 is lacking. The offset still moves by all 3, so the blocks after it find
    // nothing left.
    const std::size_t whole = std::min<std::size_t>(announced, left / recordBytes);
    offset += announced * recordBytes;
    const int lacking = announced - static_cast<int>(whole);
    any = any || lacking > 0;
    return lacking;
  };
  for (int c = 0; c < CATEGORY_COUNT; ++c) {
    missing.conversions[c] = counts.conversions[c];
    missing.conversionsMissing[c] = count(counts.conversions[c], CONVERSION_RECORD_BYTES);
  }
  for (int c = 0; c < CATEGORY_COUNT; ++c) {
    missing.units[c] = counts.units[c];
    missing.unitsMissing[c] = count(counts.units[c], UNIT_RECORD_BYTES);
  }
  if (!any) return std::nullopt;
  return missing;
}

SerializeStatus SerializeDataFile(const ConversionData& data, std::vector<std::uint8_t>& bytes) {
  std::size_t totalConversions = 0;
  std::size_t totalUnits = 0;
  for (const auto& tables : data.categories) {
    // Checked before anything is written, so that the counts fit their two bytes and ReadCounts
    // accepts them again.
    if (tables.conversions.size() > MAX_CONVERSIONS || tables.units.size() > MAX_UNITS) {
      return SerializeStatus::TooManyRecords;
    }
    totalConversions += tables.conversions.size();
    totalUnits += tables.units.size();
  }
  try {
    bytes.assign(DATA_HEADER_SIZE + totalConversions * CONVERSION_RECORD_BYTES +
                     totalUnits * UNIT_RECORD_BYTES,
                 0);
  } catch (const std::bad_alloc&) {
    return SerializeStatus::OutOfMemory;
  }
  std::uint8_t* p = bytes.data();
  std::memcpy(p, kSignature, sizeof kSignature);  // the rest of the 20 bytes stay zero
  for (int c = 0; c < CATEGORY_COUNT; ++c) {
    WriteUint16(p + DATA_SIGNATURE_SIZE + 2 * c,
                static_cast<std::uint16_t>(data[c].conversions.size()));
    WriteUint16(p + DATA_SIGNATURE_SIZE + 18 + 2 * c,
                static_cast<std::uint16_t>(data[c].units.size()));
  }
  p += DATA_HEADER_SIZE;
  for (const auto& tables : data.categories) {
    for (const auto& record : tables.conversions) {
      std::memcpy(p, record.from, CONVERSION_NAME_SIZE);
      std::memcpy(p + 31, record.to, CONVERSION_NAME_SIZE);
      EncodeExtended(record.rate, p + 62);
      EncodeExtended(record.offset, p + 72);
      p += CONVERSION_RECORD_BYTES;
    }
  }
  // A second pass, because the units of the first category come after the conversions of the last.
  for (const auto& tables : data.categories) {
    for (const auto& unit : tables.units) {
      std::memcpy(p, unit.name, UNIT_NAME_SIZE);
      WriteUint16(p + 32, unit.levels);
      p += UNIT_RECORD_BYTES;
    }
  }
  return SerializeStatus::Written;
}

}  // namespace tolvan

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The byte layout of TOLVAN.DAT, apart from any file access: little-endian,
// no padding. A 20-byte signature ("Tolvan" and zeros), nine 16-bit signed
// conversion counts, nine unit counts, then every conversion record of
// categories 0..8 (82 bytes each), then every unit record (34 bytes each).
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/data/conversion_data.h"

namespace tolvan {

inline constexpr int DATA_SIGNATURE_SIZE = 20;
inline constexpr int DATA_HEADER_SIZE = 56;
inline constexpr int CONVERSION_RECORD_BYTES = 82;
inline constexpr int UNIT_RECORD_BYTES = 34;
// The largest file whose counts are within the capacities; a reader never
// needs more bytes than this.
inline constexpr std::size_t MAX_DATA_FILE_SIZE =
    DATA_HEADER_SIZE +
    std::size_t{CATEGORY_COUNT} * (std::size_t{MAX_CONVERSIONS} * CONVERSION_RECORD_BYTES +
                                   std::size_t{MAX_UNITS} * UNIT_RECORD_BYTES);

enum class ParseStatus {
  Loaded,            // the tables now hold the file
  Incomplete,        // the file ends inside its records: loaded, the missing records empty
  TooLong,           // the file goes on after its last record: loaded, the rest ignored
  ForeignSignature,  // the first 20 bytes are not the program's signature
  ShortHeader,       // the signature is right but the counts are cut off
  BadCounts,         // a count is negative or beyond the capacities
  NoConversionMemory,
  NoUnitMemory,
};

// True for the statuses that reject the file as not ours or damaged.
bool IsRejected(ParseStatus status);

// Reads a whole file image into `data`.
// - Loaded: every table is replaced; the file is exactly as long as its
//   counts say.
// - TooLong: the same, for a file longer than its counts say (a count may
//   be damaged): the records are read where the counts put them, the bytes
//   after the last one are ignored.
// - Incomplete: the same, for a file that ends inside its records, however
//   many are missing: the records it lacks are zero-filled (empty names,
//   rate and offset 0).
// - A rejected file: every conversion table is emptied; unit tables are left
//   as they were.
// - NoConversionMemory: every conversion table is emptied, unit tables left.
// - NoUnitMemory: conversion tables hold the file, every unit table is empty.
// Never reads outside `bytes`; allocates at most what capacities allow.
// With `only`, the records of that category alone are read (the status is
// the same); every other table is left empty.
ParseStatus ParseDataFile(std::span<const std::uint8_t> bytes, ConversionData& data,
                          std::optional<Category> only = std::nullopt);

// Where the records of category `only` lie in a file that starts with
// `head` (its first DATA_HEADER_SIZE bytes): its conversions, then its
// units, as (offset, size). With `only`, ParseDataFile reads nothing of the
// file but the header and these. Nothing when the header is unusable.
std::vector<std::pair<std::size_t, std::size_t>> CategoryRecordRanges(
    std::span<const std::uint8_t> head, Category only);

// What a file that ends inside its records lacks: per category, the
// records its counts announce and how many of them are not wholly in the
// file (those are read as empty records, or part-filled).
struct MissingRecords {
  std::array<int, CATEGORY_COUNT> conversions{};
  std::array<int, CATEGORY_COUNT> conversionsMissing{};
  std::array<int, CATEGORY_COUNT> units{};
  std::array<int, CATEGORY_COUNT> unitsMissing{};
};
// Nothing unless ParseDataFile would say Incomplete.
std::optional<MissingRecords> CountMissingRecords(std::span<const std::uint8_t> bytes);

enum class SerializeStatus { Written, TooManyRecords, OutOfMemory };

// The file image of the tables into `bytes`. TooManyRecords when a table
// holds more than its capacity (such a file could not be read back).
SerializeStatus SerializeDataFile(const ConversionData& data, std::vector<std::uint8_t>& bytes);

}  // namespace tolvan

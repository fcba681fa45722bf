// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/extended.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace tolvan {
namespace {

using Ten = std::array<std::uint8_t, EXTENDED_BYTES>;

Ten Encode(Extended v) {
  Ten out{};
  EncodeExtended(v, out.data());
  return out;
}

struct KnownValue {
  const char* name;
  Extended value;
  Ten bytes;  // least significant first
};

// Bit patterns written out by hand from the x87 format: 64-bit significand
// with its integer bit, 15-bit exponent biased by 16383, sign on top.
const KnownValue kKnown[] = {
    {"one", 1.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
    {"two", 2.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0x40}},
    {"minus one and a half", -1.5L, {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0xBF}},
    {"sixty", 60.0L, {0, 0, 0, 0, 0, 0, 0, 0xF0, 0x04, 0x40}},
    {"one tenth", 0.1L, {0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F}},
    {"zero", 0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"negative zero", -0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80}},
    {"infinity",
     std::numeric_limits<Extended>::infinity(),
     {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}},
    {"negative infinity",
     -std::numeric_limits<Extended>::infinity(),
     {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF}},
    {"smallest denormal",
     std::numeric_limits<Extended>::denorm_min(),
     {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"largest finite",
     std::numeric_limits<Extended>::max(),
     {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x7F}},
};

TEST(ExtendedTest, KnownValuesEncodeAndDecodeToTheirBytes) {
  for (const auto& known : kKnown) {
    SCOPED_TRACE(known.name);
    EXPECT_EQ(Encode(known.value), known.bytes);
    Extended decoded = DecodeExtended(known.bytes.data());
    EXPECT_EQ(decoded, known.value);
    EXPECT_EQ(std::signbit(decoded), std::signbit(known.value));
  }
}

TEST(ExtendedTest, NanPatternsDecodeAsNanAndKeepEveryBit) {
  const Ten patterns[] = {
      {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F},        // quiet NaN
      {1, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F},        // signalling NaN
      {0x34, 0x12, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0xFF},  // negative NaN with a payload
  };
  for (const auto& bytes : patterns) {
    Extended v = DecodeExtended(bytes.data());
    EXPECT_TRUE(std::isnan(v));
    EXPECT_EQ(Encode(v), bytes);
  }
}

TEST(ExtendedTest, PatternsTheFormatDoesNotProduceStillRoundTrip) {
  // A file may hold anything: unnormals, pseudo-denormals, pseudo-infinities.
  const Ten patterns[] = {
      {0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F},  // unnormal: integer bit clear
      {0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0},        // pseudo-denormal
      {0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0x7F},     // pseudo-infinity
      {0xEF, 0xCD, 0xAB, 0x89, 0x67, 0x45, 0x23, 0x01, 0x34, 0x12},
  };
  for (const auto& bytes : patterns) {
    EXPECT_EQ(Encode(DecodeExtended(bytes.data())), bytes);
  }
}

}  // namespace
}  // namespace tolvan

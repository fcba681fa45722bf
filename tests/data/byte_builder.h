// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A byte builder for hand-made data file images.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/test_support.h"

namespace tolvan::test {

// Appends fields the way the data file lays them out.
class ByteBuilder {
 public:
  // `text` followed by zero bytes up to `width`.
  ByteBuilder& Field(std::string_view text, std::size_t width) {
    std::size_t start = bytes_.size();
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    bytes_.resize(start + width, 0);
    return *this;
  }
  ByteBuilder& Int16(int value) {
    bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
    return *this;
  }
  ByteBuilder& Raw(std::initializer_list<int> values) {
    for (int v : values) bytes_.push_back(static_cast<std::uint8_t>(v));
    return *this;
  }
  ByteBuilder& Raw(const Bytes& values) {
    bytes_.insert(bytes_.end(), values.begin(), values.end());
    return *this;
  }
  // The signature and the eighteen counts.
  ByteBuilder& Header(std::initializer_list<int> conversions, std::initializer_list<int> units) {
    Field("Tolvan", 20);
    Counts(conversions);
    Counts(units);
    return *this;
  }
  Bytes Take() const { return bytes_; }
  std::size_t Size() const { return bytes_.size(); }

 private:
  void Counts(std::initializer_list<int> values) {
    int n = 0;
    for (int v : values) {
      Int16(v);
      ++n;
    }
    for (; n < 9; ++n) Int16(0);
  }
  Bytes bytes_;
};

}  // namespace tolvan::test

/*
 * Gives tests a private folder on disk and the means to fill it with exact bytes and compare them
 * afterwards. A test composes an image with ByteBuilder, writes it with WriteBytes under a
 * TempFolder path, runs the code under test and reads the file back with ReadBytes. The folder and
 * its contents last as long as the TempFolder object.
 */
#pragma once
// Small helpers shared by the data tests: a temporary folder, whole-file
// reading and writing, and a byte builder for hand-made file images.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace tolvan::test {

using Bytes = std::vector<std::uint8_t>;

class TempFolder {
 public:
  // mkdtemp replaces the six X in place, so it needs a writable string, and path_ is set only
  // afterwards. A test can't run without its folder, hence the abort.
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvan-data-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  // Owner permissions are added back first, because a folder that a test made read-only could not
  // be emptied. Errors go into a variable since a destructor must not throw.
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would delete the folder while the other object still used it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A file that can't be opened gives an empty result, the same as an empty file.
inline Bytes ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& file, const Bytes& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

inline void WriteText(const std::filesystem::path& file, std::string_view text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

// Appends fields the way the data file lays them out.
class ByteBuilder {
 public:
  // `text` followed by zero bytes up to `width`.
  ByteBuilder& Field(std::string_view text, std::size_t width) {
    std::size_t start = bytes_.size();
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    // Pads a short text with zeros and cuts a long one, so a field always takes exactly `width`
    // bytes.
    bytes_.resize(start + width, 0);
    return *this;
  }
  // Low byte first, negatives in two's complement: 300 becomes 2C 01 and -1 becomes FF FF.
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
  // Returns a copy, so the builder can be extended further.
  Bytes Take() const { return bytes_; }
  std::size_t Size() const { return bytes_.size(); }

 private:
  void Counts(std::initializer_list<int> values) {
    int n = 0;
    for (int v : values) {
      Int16(v);
      ++n;
    }
    // Missing counts are written as zero: {0, 0, 7} is followed by six zeros.
    for (; n < 9; ++n) Int16(0);
  }
  Bytes bytes_;
};

}  // namespace tolvan::test

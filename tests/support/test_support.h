// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every test may share: a fresh temporary folder, removed afterwards,
// and whole-file reading and writing.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace tolvan::test {

using Bytes = std::vector<std::uint8_t>;

// Gives a test a folder that lives as long as its TempFolder object, and free functions that move
// whole files between disk and memory. They report no errors: a file that cannot be opened reads
// as empty, and a failed write goes unnoticed. Files are opened in binary mode, so the content
// passes through unchanged.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvan-test-XXXXXX").string();
    // mkdtemp writes the final name into `pattern`, so path_ is taken from it only afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~TempFolder() {
    // A test may have taken the folder's permissions away.
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    // The error_code overloads keep a failed cleanup from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // `name` must be relative: joining an absolute path would replace path_ and lead outside the
  // folder.
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }
  std::filesystem::path File(std::string_view name) const { return path_ / name; }
  // Writes `bytes` to the file `name` of the folder and returns its path.
  std::filesystem::path Write(std::string_view name, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};

inline Bytes ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Stream buffer iterators skip no whitespace; a byte 0xFF, -1 as a signed char, is stored as
  // 255.
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& file, const Bytes& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

inline void WriteText(const std::filesystem::path& file, std::string_view text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Defined after the class because WriteText is declared only below it.
inline std::filesystem::path TempFolder::Write(std::string_view name,
                                               std::string_view bytes) const {
  WriteText(path_ / name, bytes);
  return path_ / name;
}

}  // namespace tolvan::test

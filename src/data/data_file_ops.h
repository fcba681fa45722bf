#pragma once
// The file operations the data file makes, behind an interface so tests can
// make any single step fail (and the fuzz target can run without a disk).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace tolvan {

class DataFileOps {
 public:
  enum class ReadStatus { Read, Missing, Failed };

  // An open file being written; closing without Finish leaves it incomplete.
  class Writer {
   public:
    virtual ~Writer() = default;
    virtual bool Write(const void* data, std::size_t size) = 0;
    // Flushes the contents to the disk and closes the file.
    virtual bool Finish() = 0;
  };

  virtual ~DataFileOps() = default;
  // Reads the file from its start, at most `limit` bytes. Missing when there
  // is no such file; Failed when it exists but cannot be read.
  virtual ReadStatus ReadFile(const std::filesystem::path& file, std::size_t limit,
                              std::vector<std::uint8_t>& bytes) = 0;
  // Creates the file, or truncates it; null when that fails (also when the
  // name is a symbolic link, which is never followed).
  virtual std::unique_ptr<Writer> Create(const std::filesystem::path& file) = 0;
  // Renames `from` to `to`, replacing `to` if it exists.
  virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  virtual bool Remove(const std::filesystem::path& file) = 0;
  // True when anything (file, folder, link) has this name.
  virtual bool Exists(const std::filesystem::path& file) = 0;
  // False when the file exists but this user may not write it (it was made
  // read-only): a save then leaves it as it is.
  virtual bool Writable(const std::filesystem::path&) { return true; }
};

// The operations on the real file system (POSIX calls, each write flushed
// with fsync before it is renamed into place).
class SystemDataFileOps : public DataFileOps {
 public:
  ReadStatus ReadFile(const std::filesystem::path& file, std::size_t limit,
                      std::vector<std::uint8_t>& bytes) override;
  std::unique_ptr<Writer> Create(const std::filesystem::path& file) override;
  bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  bool Remove(const std::filesystem::path& file) override;
  bool Exists(const std::filesystem::path& file) override;
  bool Writable(const std::filesystem::path& file) override;
};

// The one stateless instance used when no other is given.
DataFileOps& SystemFileOps();

}  // namespace tolvan

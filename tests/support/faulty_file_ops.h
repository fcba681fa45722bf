// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real file operations, with switches that make one step fail.
#include <functional>
#include <string>

#include "core/data/data_file_ops.h"

namespace tolvan::test {

class FaultyFileOps : public SystemDataFileOps {
 public:
  bool failRead = false;
  bool failCreate = false;  // no temporary file can be created
  bool failWrite = false;
  bool failFinish = false;   // the flush fails
  std::string failRenameTo;  // renames whose target ends with this fail
  bool readOnly = false;     // stands in for a file root may still write
  int creates = 0;           // saves that reached the disk
  // Runs once the temporary file of a save exists, before it is written.
  std::function<void()> onTempCreated;

  ReadStatus ReadFile(const std::filesystem::path& file, std::size_t limit,
                      std::vector<std::uint8_t>& bytes) override {
    if (failRead) return ReadStatus::Failed;
    return SystemDataFileOps::ReadFile(file, limit, bytes);
  }

  SafeWriteStatus Replace(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                          const std::filesystem::path& attributesOf) override {
    ++creates;
    return SystemDataFileOps::Replace(file, bytes, attributesOf);
  }

  bool Writable(const std::filesystem::path& file) override {
    return !readOnly && SystemDataFileOps::Writable(file);
  }

  bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (RenameFails(to)) return false;
    return SystemDataFileOps::Rename(from, to);
  }

 protected:
  FileWriteOps& WriteSteps() override { return steps_; }

 private:
  bool RenameFails(const std::filesystem::path& to) const {
    return !failRenameTo.empty() && to.string().ends_with(failRenameTo);
  }

  class Steps : public FileWriteOps {
   public:
    explicit Steps(FaultyFileOps& ops) : ops_(ops) {}
    bool CreateFolder(const std::filesystem::path& folder) override {
      std::error_code ec;
      return std::filesystem::is_directory(folder, ec);
    }
    int CreateTemp(const std::filesystem::path& target, std::filesystem::path& temp,
                   unsigned mode) override {
      if (ops_.failCreate) return -1;
      const int fd = FileWriteOps::CreateTemp(target, temp, mode);
      if (fd >= 0 && ops_.onTempCreated) ops_.onTempCreated();
      return fd;
    }
    bool WriteAll(int fd, std::string_view bytes) override {
      // A failed write still leaves a part of the data in the file.
      if (ops_.failWrite)
        return FileWriteOps::WriteAll(fd, bytes.substr(0, bytes.size() / 2)) && false;
      return FileWriteOps::WriteAll(fd, bytes);
    }
    bool Sync(int fd) override { return !ops_.failFinish && FileWriteOps::Sync(fd); }
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
      return !ops_.RenameFails(to) && FileWriteOps::Rename(from, to);
    }

   private:
    FaultyFileOps& ops_;
  };
  Steps steps_{*this};
};

}  // namespace tolvan::test

#pragma once
// The real file operations, with switches that make one step fail.
#include <memory>
#include <string>

#include "data/data_file_ops.h"

namespace tolvan::test {

class FaultyFileOps : public SystemDataFileOps {
 public:
  bool failRead = false;
  bool failCreate = false;
  bool failWrite = false;
  bool failFinish = false;
  std::string failRenameTo;  // renames whose target ends with this fail
  bool readOnly = false;     // stands in for a file root may still write
  int creates = 0;

  ReadStatus ReadFile(const std::filesystem::path& file, std::size_t limit,
                      std::vector<std::uint8_t>& bytes) override {
    if (failRead) return ReadStatus::Failed;
    return SystemDataFileOps::ReadFile(file, limit, bytes);
  }

  std::unique_ptr<Writer> Create(const std::filesystem::path& file) override {
    ++creates;
    if (failCreate) return nullptr;
    auto real = SystemDataFileOps::Create(file);
    if (!real) return nullptr;
    return std::make_unique<FaultyWriter>(std::move(real), *this);
  }

  bool Writable(const std::filesystem::path& file) override {
    return !readOnly && SystemDataFileOps::Writable(file);
  }

  bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (!failRenameTo.empty() && to.string().ends_with(failRenameTo)) return false;
    return SystemDataFileOps::Rename(from, to);
  }

 private:
  class FaultyWriter : public Writer {
   public:
    FaultyWriter(std::unique_ptr<Writer> real, FaultyFileOps& ops)
        : real_(std::move(real)), ops_(ops) {}
    bool Write(const void* data, std::size_t size) override {
      // A failed write still leaves a part of the data in the file.
      if (ops_.failWrite) return real_->Write(data, size / 2) && false;
      return real_->Write(data, size);
    }
    bool Finish() override { return real_->Finish() && !ops_.failFinish; }

   private:
    std::unique_ptr<Writer> real_;
    FaultyFileOps& ops_;
  };
};

}  // namespace tolvan::test

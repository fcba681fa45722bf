// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/transfer/export.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <new>
#include <system_error>

#include "core/files/safe_file.h"
#include "core/transfer/text_format.h"

namespace tolvan {
namespace {

constexpr const char* CREATE_FAILED = "Export aborted. Can't create export file";
// The two texts differ on purpose ("write" for the header or a section line,
// "writing" for a record line): the program's own wording, kept as it is.
constexpr const char* WRITE_FAILED = "Export aborted. An error occurred write export file";
constexpr const char* WRITING_FAILED = "Export aborted. An error occurred writing export file";

enum class Format { Conversions, UserLevels };

std::string Quoted(std::string_view name) {
  std::string s = "\"";
  s += name;
  s += '"';
  return s;
}

bool Export(const ConversionData& data, CategoryMask mask, ExportSink& sink, MessageBoxes& messages,
            Format format) {
  std::string header =
      "[" +
      HeaderText(format == Format::Conversions ? ImportKind::Conversions : ImportKind::UserLevels) +
      "]";
  if (!sink.Write(header)) {
    messages.Error(WRITE_FAILED);
    return false;
  }
  for (Category c = 0; c < CATEGORY_COUNT; ++c) {
    if ((mask & (1u << c)) == 0) continue;
    if (!sink.Write("\r\n\r\n[" + std::string(CategorySectionName(c)) + "]")) {
      messages.Error(WRITE_FAILED);
      return false;
    }
    const CategoryTables& tables = data[c];
    if (format == Format::Conversions) {
      for (const auto& record : tables.conversions) {
        if (!sink.Write("\r\n" + ConversionLine(c, record))) {
          messages.Error(WRITING_FAILED);
          return false;
        }
      }
    } else {
      for (const auto& unit : tables.units) {
        if (!sink.Write("\r\n" + UserLevelLine(unit))) {
          messages.Error(WRITING_FAILED);
          return false;
        }
      }
    }
  }
  return true;
}

// Unbuffered, so that a failure is seen by the write that caused it.
class FileSink : public ExportSink {
 public:
  explicit FileSink(int fd) : file_(fd >= 0 ? ::fdopen(fd, "wb") : nullptr) {
    if (file_) {
      std::setvbuf(file_, nullptr, _IONBF, 0);
    } else if (fd >= 0) {
      ::close(fd);
    }
  }
  ~FileSink() override {
    if (file_) std::fclose(file_);
  }
  bool Open() const { return file_ != nullptr; }
  bool Write(std::string_view bytes) override {
    return std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
  }
  bool Close() {
    bool ok = std::fclose(file_) == 0;
    file_ = nullptr;
    return ok;
  }

 private:
  std::FILE* file_;
};

// The safe replacement's steps, except that a missing folder is not made:
// an export goes into a folder that exists.
class ExportWriteSteps : public FileWriteOps {
 public:
  bool CreateFolder(const std::filesystem::path& folder) override {
    std::error_code ec;
    return folder.empty() || std::filesystem::is_directory(folder, ec);
  }
};

// Something other than a file under the name (a device, a pipe with a
// reader): written where it is, as nothing can be renamed over it. Opened
// without waiting, so a pipe nobody reads refuses at once.
int OpenInPlace(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return -1;
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

// Wait cursor for the lifetime of the scope, the arrow again at its end.
class WaitCursor {
 public:
  explicit WaitCursor(CursorService* cursor) : cursor_(cursor) {
    if (cursor_) cursor_->ShowWait();
  }
  ~WaitCursor() {
    if (cursor_) cursor_->ShowArrow();
  }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  CursorService* cursor_;
};

bool ExportToFile(const ConversionData& data, const std::filesystem::path& path, CategoryMask mask,
                  MessageBoxes& messages, Format format, CursorService* cursor) {
  WaitCursor wait(cursor);
  struct stat info {};
  const bool exists = ::stat(path.c_str(), &info) == 0;
  if (exists && S_ISDIR(info.st_mode)) {
    messages.Error(CREATE_FAILED);
    return false;
  }
  if (exists && !S_ISREG(info.st_mode)) {
    FileSink sink(OpenInPlace(path));
    if (!sink.Open()) {
      messages.Error(CREATE_FAILED);
      return false;
    }
    if (!Export(data, mask, sink, messages, format)) return false;
    if (!sink.Close()) {
      messages.Error(WRITING_FAILED);
      return false;
    }
    return true;
  }
  // A file is replaced the safe way: the whole text goes to a temporary
  // file beside it, flushed and renamed over the old one, so that a full
  // disk or a failed write leaves the old file as it was.
  StringSink text;
  try {
    if (!Export(data, mask, text, messages, format)) return false;
  } catch (const std::bad_alloc&) {
    messages.Error(WRITING_FAILED);
    return false;
  }
  ExportWriteSteps steps;
  switch (ReplaceFileSafely(path, text.text, 0666, steps)) {
    case SafeWriteStatus::Written:
      return true;
    case SafeWriteStatus::CannotCreate:
      messages.Error(CREATE_FAILED);
      return false;
    case SafeWriteStatus::CannotWrite:
      break;
  }
  messages.Error(WRITING_FAILED);
  return false;
}

}  // namespace

std::string ConversionLine(Category category, const ConversionRecord& record) {
  std::string line = Quoted(NameOf(record.from)) + "," + Quoted(NameOf(record.to)) + ",";
  if (category == CURRENCY) {
    line += FormatFileNumber(record.rate);
  } else if (category == WORLD_TIME) {
    line += FormatFileNumber(record.offset);
  } else {
    line += FormatFileNumber(record.rate) + "," + FormatFileNumber(record.offset);
  }
  return line;
}

std::string UserLevelLine(const UnitRecord& unit) {
  std::string line = Quoted(NameOf(unit.name));
  for (int level = 0; level < 4; ++level) {
    if (unit.levels & (1u << level)) {
      line += ',';
      line += static_cast<char>('1' + level);
    }
  }
  return line;
}

bool ExportConversions(const ConversionData& data, CategoryMask mask, ExportSink& sink,
                       MessageBoxes& messages) {
  return Export(data, mask, sink, messages, Format::Conversions);
}
bool ExportUserLevels(const ConversionData& data, CategoryMask mask, ExportSink& sink,
                      MessageBoxes& messages) {
  return Export(data, mask, sink, messages, Format::UserLevels);
}
bool ExportConversions(const ConversionData& data, const std::filesystem::path& path,
                       CategoryMask mask, MessageBoxes& messages, CursorService* cursor) {
  return ExportToFile(data, path, mask, messages, Format::Conversions, cursor);
}
bool ExportUserLevels(const ConversionData& data, const std::filesystem::path& path,
                      CategoryMask mask, MessageBoxes& messages, CursorService* cursor) {
  return ExportToFile(data, path, mask, messages, Format::UserLevels, cursor);
}

}  // namespace tolvan

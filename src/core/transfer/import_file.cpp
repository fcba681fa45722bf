// SPDX-License-Identifier: GPL-3.0-or-later
// The front end of both imports: reads the file whole and checks its header
// line before the reader of its kind sees it.
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "core/files/safe_file.h"
#include "core/transfer/import.h"
#include "core/transfer/import_run.h"

namespace tolvan {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

bool RunReader(ImportContext& context, std::string_view text, ImportKind kind) {
  if (context.cursor) context.cursor->ShowWait();
  bool ok = kind == ImportKind::Conversions ? ImportConversions(context, text)
                                            : ImportUserLevels(context, text);
  if (context.cursor) context.cursor->ShowArrow();
  return ok;
}

}  // namespace

bool ImportText(ImportContext& context, std::string_view text, ImportKind kind) {
  if (!CheckHeaderLine(text, kind)) {
    context.messages.Error("Import aborted. Not a valid import file");
    return false;
  }
  return RunReader(context, text, kind);
}

bool ImportFile(ImportContext& context, const std::filesystem::path& path, ImportKind kind) {
  // Only a regular file, opened without waiting: a folder cannot be read,
  // and a pipe or a device could wait for ever.
  const int fd = OpenRegularFile(path);
  std::unique_ptr<std::FILE, FileCloser> file(fd >= 0 ? ::fdopen(fd, "rb") : nullptr);
  if (fd >= 0 && !file) ::close(fd);
  if (!file) {
    context.messages.Error("Import aborted. Can't open import file");
    return false;
  }
  long size = -1;
  if (std::fseek(file.get(), 0, SEEK_END) == 0) size = std::ftell(file.get());
  if (size < 0 || std::fseek(file.get(), 0, SEEK_SET) != 0) {
    context.messages.Error("Import aborted. Error reading file");
    return false;
  }
  // Refused before reading: the format ends at 65,535 bytes.
  if (static_cast<unsigned long>(size) > MAX_IMPORT_FILE) {
    context.messages.Error(
        "Import aborted. The file is too large\r\nAn import file holds at most 65,535 bytes");
    return false;
  }
  std::string text;
  try {
    text.resize(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    context.messages.Error("Import aborted. Can't allocate memory for import");
    return false;
  }
  std::size_t length = text.empty() ? 0 : std::fread(text.data(), 1, text.size(), file.get());
  if (std::ferror(file.get())) {
    context.messages.Error("Import aborted. Error reading file");
    return false;
  }
  text.resize(length);  // a file that shrank meanwhile: what was read is the text
  return ImportText(context, text, kind);
}

}  // namespace tolvan

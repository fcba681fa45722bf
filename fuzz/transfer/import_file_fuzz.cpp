// SPDX-License-Identifier: GPL-3.0-or-later
// ImportFile on any file: the input is written to a file and imported as
// the kind its first byte picks; the next four bytes drive the answers.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "fuzz_support.h"

namespace {

// The file lives in a folder of this run's own (mode 0700, removed at exit),
// so that nobody can put a link where it is written.
std::string folder;

void RemoveFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

const std::string& ImportPath() {
  static const std::string path = [] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tolvan-import-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    folder = pattern;
    std::atexit(RemoveFolder);
    return folder + "/import.txt";
  }();
  return path;
}

void WriteInput(std::string_view text) {
  const int fd =
      ::open(ImportPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) std::abort();
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) std::abort();
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace tolvan;
  std::string_view input(reinterpret_cast<const char*>(bytes), size);
  std::string_view script = input.substr(0, std::min<std::size_t>(size, 5));
  std::string_view text = input.substr(script.size());
  WriteInput(text);
  const std::string& path = ImportPath();
  fuzz::Answers answers(script.substr(script.empty() ? 0 : 1));
  ConversionData data = fuzz::StartTables();
  fuzz::FuzzMessages messages(answers);
  fuzz::FuzzQuestions questions(answers);
  bool levels = !script.empty() && (script[0] & 1);
  ImportContext context{data, messages, questions, fuzz::NoSettings(),
                        (script.size() > 1 && (script[1] & 1)) ? 1 : 44};
  ImportFile(context, path, levels ? ImportKind::UserLevels : ImportKind::Conversions);
  fuzz::CheckTables(data);
  return 0;
}

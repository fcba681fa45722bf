// SPDX-License-Identifier: GPL-3.0-or-later
// ImportFile on any file: the input is written to a file and imported as
// the kind its first byte picks; the next four bytes drive the answers.
#include <unistd.h>

#include <cstdio>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace tolvan;
  static const std::string path = "/tmp/tolvan-import-fuzz-" + std::to_string(getpid()) + ".txt";
  std::string_view input(reinterpret_cast<const char*>(bytes), size);
  std::string_view script = input.substr(0, std::min<std::size_t>(size, 5));
  std::string_view text = input.substr(script.size());
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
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

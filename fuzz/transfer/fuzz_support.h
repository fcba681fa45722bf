// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the import fuzz targets share: tables with a few records to update,
// message boxes and questions answered from the input's own bytes, and the
// checks every import must keep.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/data/conversion_data.h"
#include "core/platform/message_box.h"
#include "core/settings/profile_store.h"
#include "core/transfer/export.h"
#include "core/transfer/import.h"
#include "core/transfer/import_questions.h"

namespace tolvan::fuzz {

// Answers taken in turn from a few bytes of the input.
class Answers {
 public:
  explicit Answers(std::string_view script)
      : script_(script.empty() ? std::string_view("\0", 1) : script) {}
  unsigned Next() { return static_cast<unsigned char>(script_[i_++ % script_.size()]); }

 private:
  std::string_view script_;
  std::size_t i_ = 0;
};

class FuzzMessages : public MessageBoxes {
 public:
  explicit FuzzMessages(Answers& a) : a_(a) {}
  MsgAnswer Show(const MessageRequest& r) override {
    if (r.text.empty()) std::abort();  // every message says something
    if (r.buttons == MsgButtons::OkCancel)
      return (a_.Next() & 3) ? MsgAnswer::Ok : MsgAnswer::Cancel;
    return MsgAnswer::Ok;
  }

 private:
  Answers& a_;
};

class FuzzQuestions : public ImportQuestions {
 public:
  explicit FuzzQuestions(Answers& a) : a_(a) {}
  std::optional<int> ChooseCategory(const std::string&) override {
    unsigned v = a_.Next() % 11;  // now and then an answer out of range
    if (v == 9) return std::nullopt;
    return static_cast<int>(v);
  }
  NewConversionAnswer AskNewConversion(const std::string&) override {
    switch (a_.Next() & 7) {
      case 0:
        return NewConversionAnswer::Cancel;
      case 1:
      case 2:
        return NewConversionAnswer::No;
      case 3:
        return NewConversionAnswer::YesToAll;
      default:
        return NewConversionAnswer::Yes;
    }
  }

 private:
  Answers& a_;
};

inline ConversionData StartTables() {
  ConversionData d;
  d[0].conversions.push_back(MakeConversion("Pound", "Dollar", 1.5L, 0));
  d[1].conversions.push_back(MakeConversion("a", "b", 2, 0));
  d[3].conversions.push_back(MakeConversion("GMT", "a", 1, 60));
  d[8].conversions.push_back(MakeConversion("a", "b", 3, 4));
  UnitRecord u;
  SetName(u.name, "a");
  u.levels = 3;
  d[1].units.push_back(u);
  return d;
}

// Table sizes within capacity, names terminated within their fields.
inline void CheckTables(const ConversionData& d) {
  for (const auto& t : d.categories) {
    if (t.conversions.size() > static_cast<std::size_t>(MAX_CONVERSIONS)) std::abort();
    if (t.units.size() > static_cast<std::size_t>(MAX_UNITS)) std::abort();
    for (const auto& c : t.conversions)
      if (c.from[CONVERSION_NAME_SIZE - 1] != '\0' || c.to[CONVERSION_NAME_SIZE - 1] != '\0')
        std::abort();
    for (const auto& u : t.units)
      if (u.name[UNIT_NAME_SIZE - 1] != '\0' || u.levels > 15) std::abort();
  }
}

// A settings file nobody has: every key reads its default.
inline const ProfileStore& NoSettings() {
  static const ProfileStore store(std::filesystem::path("/nonexistent/tolvan-fuzz/TOLVAN.INI"));
  return store;
}

// Exports what an import left and reads the export back: neither may fail
// to write, and reading it back must keep the tables within their limits.
inline void ExportAndReread(const ConversionData& data, Answers& answers, bool userLevels) {
  StringSink sink;
  FuzzMessages messages(answers);
  bool ok = userLevels ? ExportUserLevels(data, ALL_CATEGORIES_MASK, sink, messages)
                       : ExportConversions(data, ALL_CATEGORIES_MASK, sink, messages);
  if (!ok) std::abort();
  ConversionData again = StartTables();
  FuzzQuestions questions(answers);
  ImportContext context{again, messages, questions, NoSettings(), 44};
  ImportText(context, sink.text, userLevels ? ImportKind::UserLevels : ImportKind::Conversions);
  CheckTables(again);
}

// One reader on any input: the first byte picks the country, the next four
// drive the answers to the reader's questions, the rest is the file's text.
inline void RunReader(const std::uint8_t* bytes, std::size_t size, bool userLevels) {
  std::string_view input(reinterpret_cast<const char*>(bytes), size);
  std::string_view script = input.substr(0, std::min<std::size_t>(size, 5));
  std::string_view text = input.substr(script.size());
  Answers answers(script.substr(script.empty() ? 0 : 1));
  ConversionData data = StartTables();
  FuzzMessages messages(answers);
  FuzzQuestions questions(answers);
  int country = (!script.empty() && (script[0] & 1)) ? 1 : 44;
  ImportContext context{data, messages, questions, NoSettings(), country};
  if (userLevels)
    ImportUserLevels(context, text);
  else
    ImportConversions(context, text);
  CheckTables(data);
  ExportAndReread(data, answers, userLevels);
}

}  // namespace tolvan::fuzz

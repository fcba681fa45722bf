// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as find-box text (searched and asked as a question) and
// as an alias table. Aborts on any broken promise: keys are valid UTF-8 and
// fold to themselves, results come best rank first, an answer's text starts
// with its value and a refusal says why; the Find Unit dialog's rows are
// bounded and each choice is one the window can show.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/find/find_unit_model.h"
#include "core/find/fold.h"
#include "core/find/question.h"
#include "tests/support/sample_data.h"

using namespace tolvan;

namespace {

#define Check(ok) CheckAt(ok, __LINE__)
void CheckAt(bool ok, int line) {
  if (ok) return;
  std::fprintf(stderr, "check at line %d failed\n", line);
  std::abort();
}

const AliasTable& Aliases() {
  static const AliasTable table = [] {
    auto read = ParseAliasTable(
        "Distance\tMile\tmi\tmiles\n"
        "Distance\tKilometre\tkm\n"
        "Distance\tInch\tin\t\"\n"
        "Science & Technology\tFahrenheit\t\xC2\xB0"
        "F\tdegF\n"
        "Science & Technology\tCelsius\t\xC2\xB0"
        "C\n"
        "Currency & Commodities\tEuro\tEUR\t\xE2\x82\xAC\n");
    return read.table.value_or(AliasTable{});
  }();
  return table;
}

const ConversionData& Data() {
  static const ConversionData data = [] {
    ConversionData d = SampleConversionData();
    d[1].conversions.push_back(MakeConversion("\xC3\x85ngstr\xC3\xB6m", "Metre", 1e-10L, 0));
    d[1].conversions.push_back(MakeConversion("\xC5ngstr\xF6m", "Metre", 1e-10L, 0));
    return d;
  }();
  return data;
}

void Text(std::string_view text) {
  const FoldedText folded = FoldText(text);
  Check(IsValidUtf8(folded.key) && folded.key.size() == folded.cased.size());
  Check(FoldKey(folded.key) == folded.key);

  static const FindIndex index(Data(), Aliases());
  for (Category view : {0, 1, 3, ALL_CATEGORIES}) {
    AskContext context;
    context.find = FindSettings{view, 0, ALL_LEVELS};
    context.currentTime = "12:34";
    const auto found = index.Find(text, context.find);
    for (std::size_t i = 1; i < found.size(); ++i) Check(found[i - 1].rank <= found[i].rank);
    if (folded.key.empty()) Check(found.empty());
    const AskResult r = Ask(text, Data(), index, context);
    if (r.answer) {
      Check(r.refusal == AskRefusal::None);
      Check(r.answer->from.category == r.answer->category);
      Check(r.answer->to.category == r.answer->category);
      Check(r.answer->text.starts_with(r.answer->valueText + " " + r.answer->from.name + " = "));
    } else {
      Check(r.refusal != AskRefusal::None && !r.reason.empty());
    }
    // The dialog's rows: a bounded list, a line that says something, and
    // choices the window can apply.
    FindView v;
    v.currentCategory = view;
    v.viewLevels.fill(1);
    v.availableLevels = LevelMask(view == 3 ? 5 : 15);
    v.currentTime = "12:34";
    FindUnitModel model(Data(), index, v);
    model.SetText(text);
    Check(model.Rows().size() <= FIND_ROW_LIMIT && !model.Note().empty());
    for (std::size_t row = 0; row < model.Rows().size(); ++row) {
      for (FindSide side : {FindSide::From, FindSide::To}) {
        const auto choice = model.Choose(row, side);
        Check(choice.has_value() == model.Allows(row, side));
        if (!choice) continue;
        Check(choice->category >= 0 && choice->category < CATEGORY_COUNT);
        Check(choice->level >= 0 && choice->level <= 3);
        Check(!choice->from.empty() || !choice->to.empty());
        Check(choice->leftValue.has_value() == (model.Rows()[row].kind == FindRow::Kind::Answer));
      }
    }
  }
}

void Table(std::string_view text) {
  const auto read = ParseAliasTable(text);
  Check(read.table.has_value() != !read.error.empty());
  if (read.table) FindIndex index(Data(), *read.table);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (!input.empty() && input.front() == '\t') {
    Table(input.substr(1));
  } else if (input.size() <= 200) {
    Text(input);
  }
  return 0;
}

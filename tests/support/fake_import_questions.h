// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scripted stand-in for the questions of an import.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/transfer/import_questions.h"

namespace tolvan {

// Scriptable stand-in for tests: records every question and answers
// from the scripts; once a script is used up, the category question is
// cancelled and the new-conversion question answered `defaultNew`.
class FakeImportQuestions : public ImportQuestions {
 public:
  std::deque<std::optional<int>> categoryAnswers;
  std::deque<NewConversionAnswer> newAnswers;
  NewConversionAnswer defaultNew = NewConversionAnswer::No;

  std::vector<std::string> categoryQuestions;
  std::vector<std::string> newQuestions;

  std::optional<int> ChooseCategory(const std::string& message) override {
    categoryQuestions.push_back(message);
    if (categoryAnswers.empty()) return std::nullopt;
    auto a = categoryAnswers.front();
    categoryAnswers.pop_front();
    return a;
  }
  NewConversionAnswer AskNewConversion(const std::string& question) override {
    newQuestions.push_back(question);
    if (newAnswers.empty()) return defaultNew;
    auto a = newAnswers.front();
    newAnswers.pop_front();
    return a;
  }
};

}  // namespace tolvan

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scripted stand-in for the questions of an import.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/transfer/import_questions.h"
#include "tests/support/scripted_fake.h"

namespace tolvan {

// Scriptable stand-in for tests: records every question and answers from
// the scripts. Once a script is used up, the category question is
// cancelled and the new-conversion question answered No; those
// questions are unscripted (ScriptProblems names them) unless the test
// chose a default with AnswerEveryNew.
class FakeImportQuestions : public ImportQuestions, public ScriptedFake {
 public:
  std::deque<std::optional<int>> categoryAnswers;
  std::deque<NewConversionAnswer> newAnswers;

  std::vector<std::string> categoryQuestions;
  std::vector<std::string> newQuestions;

  // Every new-conversion question without a scripted answer gets `answer`.
  void AnswerEveryNew(NewConversionAnswer answer) {
    defaultNew_ = answer;
    newDefaultChosen_ = true;
  }

  std::optional<int> ChooseCategory(const std::string& message) override {
    categoryQuestions.push_back(message);
    if (categoryAnswers.empty()) {
      unscripted_.push_back("unscripted category question \"" + message + "\"");
      return std::nullopt;
    }
    auto a = categoryAnswers.front();
    categoryAnswers.pop_front();
    return a;
  }
  NewConversionAnswer AskNewConversion(const std::string& question) override {
    newQuestions.push_back(question);
    if (newAnswers.empty()) {
      if (!newDefaultChosen_)
        unscripted_.push_back("unscripted new-conversion question \"" + question + "\"");
      return defaultNew_;
    }
    auto a = newAnswers.front();
    newAnswers.pop_front();
    return a;
  }

  std::vector<std::string> ScriptProblems() const override {
    std::vector<std::string> p = unscripted_;
    if (!categoryAnswers.empty())
      p.push_back(std::to_string(categoryAnswers.size()) + " category answer(s) never used");
    if (!newAnswers.empty())
      p.push_back(std::to_string(newAnswers.size()) + " new-conversion answer(s) never used");
    return p;
  }
  void ClearScriptProblems() override {
    unscripted_.clear();
    categoryAnswers.clear();
    newAnswers.clear();
  }

 private:
  std::vector<std::string> unscripted_;
  NewConversionAnswer defaultNew_ = NewConversionAnswer::No;
  bool newDefaultChosen_ = false;
};

}  // namespace tolvan

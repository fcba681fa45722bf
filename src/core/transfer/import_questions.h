// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two questions an import asks besides its message boxes: which category
// the following lines belong to (the CAT dialog) and whether a conversion not
// stored yet is to be created (the NEWCONMSG dialog). Message boxes (skip or
// abort, plain messages) go through MessageBoxes.
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace tolvan {

// The NEWCONMSG dialog's buttons; the values are its control ids.
enum class NewConversionAnswer { Yes = 1132, No = 1133, YesToAll = 1134, Cancel = 1053 };

class ImportQuestions {
 public:
  virtual ~ImportQuestions() = default;

  // CAT dialog. `message` is in the dialogs' stored form: "&&" shows as one
  // "&". Returns the chosen category 0..8, or nullopt when cancelled.
  virtual std::optional<int> ChooseCategory(const std::string& message) = 0;

  // NEWCONMSG dialog with the question (stored form as above).
  virtual NewConversionAnswer AskNewConversion(const std::string& question) = 0;
};

}  // namespace tolvan

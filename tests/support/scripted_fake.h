// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every scripted fake can tell at the end of a test: what it met that
// the test did not script, and which of the test's script entries were
// never used. The window fixture fails a test on either.
#include <string>
#include <vector>

namespace tolvan {

class ScriptedFake {
 public:
  virtual ~ScriptedFake() = default;
  // One line each: first what came without a script entry, then the
  // entries left over. Empty when the script and what happened agree.
  virtual std::vector<std::string> ScriptProblems() const = 0;
  // Forgets both, once they have been reported.
  virtual void ClearScriptProblems() = 0;
};

}  // namespace tolvan

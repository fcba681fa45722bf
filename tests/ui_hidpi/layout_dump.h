// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The logical layout of the main window (wide, with the calculator) and of
// the dialogs, as text: every widget's class, name, place and font size, in
// logical pixels. The same text at every device pixel ratio means the
// layout keeps its proportions.
#include <string>

namespace tolvan {

std::string LayoutDump();

}  // namespace tolvan

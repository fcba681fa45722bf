// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Menu items whose text carries a key hint after a tab ("Copy &Left\tShift+C")
// as assistive technology should see them: the name is the text before the
// tab without its mnemonic marks ("Copy Left"), and the hint is the item's
// shortcut (its accelerator text and the key binding of its press action).
// The menu still draws the hint from the text, and no QAction shortcut is
// registered, so the keys stay with the accelerator filter.
#include <QString>

namespace tolvan {

// Registers the factory with the application (a second call adds nothing).
void InstallAccessibleMenuItems();

// The parts of a menu item's text: the name a reader says and the key hint.
QString MenuItemName(const QString& text);
QString MenuItemKeyHint(const QString& text);

}  // namespace tolvan

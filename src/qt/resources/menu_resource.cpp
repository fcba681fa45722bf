// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/resources/menu_resource.h"

#include <QString>
#include <vector>

#include "core/window/commands.h"
#include "qt/platform/accessible_menu.h"

namespace tolvan {

namespace {

using K = MenuItemKind;

// Describes the menu bar as a flat list and turns it into Qt menus. Popup and EndPopup rows work
// as brackets: what stands between them belongs to that popup, so they must stay paired.
// BuildMenuBar stores each command's number as its action's data, and the lookups below it walk
// the finished menus and read that number back, so they need a bar that has been built.
constexpr MenuItemData kMainMenu[] = {
    {K::Popup, 0, "&File"},
    {K::Command, cmd::IMPORT, "&Import"},
    {K::Command, cmd::IMPORT_USER_LEVELS, "I&mport User Levels"},
    {K::Command, cmd::EXPORT, "&Export"},
    {K::Command, cmd::EXPORT_USER_LEVELS, "Export &User Levels"},
    {K::Command, cmd::IMPORT_EXCHANGE_RATES, "Import Exchange &Rates..."},
    {K::Command, cmd::UPDATE_EXCHANGE_RATES, "Up&date Exchange Rates"},
    {K::Separator, 0, ""},
    {K::Command, cmd::PREFERENCES, "&Preferences..."},
    {K::Separator, 0, ""},
    {K::Command, cmd::EXIT, "E&xit\tAlt+X"},
    {K::Separator, 0, ""},
    {K::Command, cmd::RECENT_FIRST + 0, "&1"},
    {K::Command, cmd::RECENT_FIRST + 1, "&2"},
    {K::Command, cmd::RECENT_FIRST + 2, "&3"},
    {K::Command, cmd::RECENT_FIRST + 3, "&4"},
    {K::Command, cmd::RECENT_FIRST + 4, "&5"},
    {K::EndPopup, 0, ""},

    {K::Popup, 0, "&Edit"},
    {K::Command, cmd::COPY_LEFT, "Copy &Left\tShift+C"},
    {K::Command, cmd::COPY_RIGHT, "Copy &Right\tCtrl+C"},
    {K::Command, cmd::PASTE_LEFT, "Paste Le&ft\tShift+V"},
    {K::Command, cmd::PASTE_RIGHT, "Paste R&ight\tCtrl+V"},
    {K::Separator, 0, ""},
    {K::Command, cmd::FIND_UNIT, "Find Uni&t...\tCtrl+K"},
    {K::Separator, 0, ""},
    {K::Command, cmd::QUICK_EDIT, "&Quick Edit\tCtrl+E"},
    {K::Separator, 0, ""},
    {K::Command, cmd::NEW_CONVERSION, "&New Conversion"},
    {K::Command, cmd::EDIT_CONVERSION, "&Edit Conversion"},
    {K::Command, cmd::DELETE_CONVERSION, "&Delete Conversion"},
    {K::Separator, 0, ""},
    {K::Command, cmd::EDIT_USER_LEVELS, "Edit &User Levels"},
    {K::Separator, 0, ""},
    {K::Command, cmd::UPDATE_WORLD_TIME, "Update &World Time"},
    {K::EndPopup, 0, ""},

    {K::Popup, 0, "&Category"},
    {K::Command, cmd::CategoryCommand(0), "&Currency && Commodities"},
    {K::Command, cmd::CategoryCommand(1), "&Distance"},
    {K::Command, cmd::CategoryCommand(2), "&Time"},
    {K::Command, cmd::CategoryCommand(3), "&World Time"},
    {K::Command, cmd::CategoryCommand(4), "&Science && Technology"},
    {K::Command, cmd::CategoryCommand(5), "W&eight"},
    {K::Command, cmd::CategoryCommand(6), "&Area && Volume"},
    {K::Command, cmd::CategoryCommand(7), "S&peed"},
    {K::Command, cmd::CategoryCommand(8), "&Miscellaneous"},
    {K::Separator, 0, ""},
    {K::Command, cmd::CategoryCommand(9), "A&ll Categories"},
    {K::EndPopup, 0, ""},

    {K::Popup, 0, "&View"},
    {K::Command, cmd::CALCULATOR, "&Calculator"},
    {K::Command, cmd::ALWAYS_ON_TOP, "&Always On Top"},
    {K::Separator, 0, ""},
    {K::Command, cmd::LevelCommand(0), "Level &1"},
    {K::Command, cmd::LevelCommand(1), "Level &2"},
    {K::Command, cmd::LevelCommand(2), "Level &3"},
    {K::Command, cmd::LevelCommand(3), "Level &4"},
    {K::Separator, 0, ""},
    {K::Command, cmd::SHOW_FULL_LEFT, "Show Full &Left\tShift+F"},
    {K::Command, cmd::SHOW_FULL_RIGHT, "Show Full &Right\tCtrl+F"},
    {K::EndPopup, 0, ""},

    {K::Popup, 0, "&Help"},
    {K::Command, cmd::HELP_CONTENTS, "&Contents"},
    {K::Command, cmd::HELP_SEARCH, "Search for Help on..."},
    {K::Command, cmd::HELP_ON_HELP, "Using Help"},
    {K::Separator, 0, ""},
    {K::Command, cmd::ABOUT, "&About"},
    {K::EndPopup, 0, ""},
};

// Commands whose items carry a check mark.
bool Checkable(int id) {
  // One range test covers categories and levels, so it relies on their numbers lying between
  // CATEGORY_FIRST and LEVEL_LAST; a command numbered in between would become checkable too.
  return (id >= cmd::CATEGORY_FIRST && id <= cmd::LEVEL_LAST) || id == cmd::ALWAYS_ON_TOP ||
         id == cmd::CALCULATOR;
}

}  // namespace

std::span<const MenuItemData> MainMenuItems() { return kMainMenu; }

// A view of the list in cmd, not a copy.
std::span<const int> EditLockCommands() { return cmd::EDIT_LOCK; }

// Appends to the bar without clearing it, so a second call on the same bar adds the menus again.
void BuildMenuBar(QMenuBar& bar, std::span<const MenuItemData> items) {
  // Assistive technology reads an item's hint as its shortcut, not its name.
  InstallAccessibleMenuItems();
  // Plain pointers are enough, since each menu belongs to the bar or menu that created it.
  std::vector<QMenu*> open;  // the popups being filled, innermost last
  for (const MenuItemData& item : items) {
    // The text goes to Qt unchanged: "&Science && Technology" shows one ampersand between the
    // words and has S as its mnemonic.
    const QString text = QString::fromUtf8(item.text);
    switch (item.kind) {
      case MenuItemKind::Popup: {
        // A popup inside an open one becomes its submenu; with none open it goes on the bar.
        QMenu* menu = open.empty() ? bar.addMenu(text) : open.back()->addMenu(text);
        open.push_back(menu);
        break;
      }
      case MenuItemKind::EndPopup:
        // Later items go to the enclosing popup again. A surplus EndPopup is ignored.
        if (!open.empty()) open.pop_back();
        break;
      case MenuItemKind::Separator:
        if (!open.empty()) open.back()->addSeparator();
        break;
      case MenuItemKind::Command: {
        // Text only: the "\t" hint shows the key, no shortcut is registered.
        QAction* action = open.empty() ? bar.addAction(text) : open.back()->addAction(text);
        // FindMenuAction and MenuActionsById recognise a command by this number alone, so the text
        // may change later.
        action->setData(item.id);
        action->setCheckable(Checkable(item.id));
        break;
      }
    }
  }
}

// Searches depth first in menu order and returns the first command with this number, or null. An
// action that opens a popup is entered but never returned itself. The isValid() test matters for
// id 0, because an action without data would also read as 0.
QAction* FindMenuAction(const QWidget& menuBarOrMenu, int id) {
  for (QAction* action : menuBarOrMenu.actions()) {
    if (action->menu() != nullptr) {
      // A popup without the command must not end the search; the next actions still follow.
      if (QAction* found = FindMenuAction(*action->menu(), id)) return found;
    } else if (!action->isSeparator() && action->data().isValid() && action->data().toInt() == id) {
      return action;
    }
  }
  return nullptr;
}

namespace {

void CollectMenuActions(const QWidget& menuBarOrMenu, std::unordered_map<int, QAction*>& index) {
  for (QAction* action : menuBarOrMenu.actions()) {
    if (action->menu() != nullptr) {
      // Commands of all depths land in the same map; the popup's own action gets no entry.
      CollectMenuActions(*action->menu(), index);
    } else if (!action->isSeparator() && action->data().isValid()) {
      index.emplace(action->data().toInt(), action);  // the first of an id stays
    }
  }
}

}  // namespace

// One walk replaces repeated FindMenuAction calls. The map is a snapshot: it does not own the
// actions, and misses those added later.
std::unordered_map<int, QAction*> MenuActionsById(const QWidget& menuBarOrMenu) {
  std::unordered_map<int, QAction*> index;
  CollectMenuActions(menuBarOrMenu, index);
  return index;
}

// Counts popups only, from 0: on a bar built from MainMenuItems(), position 1 is Edit. A negative
// position or one past the last popup gives null.
QMenu* MenuBarPopup(const QMenuBar& bar, int position) {
  int k = 0;
  for (QAction* action : bar.actions()) {
    if (action->menu() == nullptr) continue;
    if (k++ == position) return action->menu();
  }
  return nullptr;
}

}  // namespace tolvan

/*
 * Describes the main menu as a flat table and turns such a table into Qt menus. BuildMenuBar reads
 * the rows in order, with Popup and EndPopup rows marking the nesting, and stores each command
 * number in its action's data. FindMenuAction later uses that number to get back from a command to
 * its action, while MenuBarPopup finds a whole menu by its place on the bar.
 */
#include "resources/menu_resource.h"

#include <QString>
#include <vector>

namespace tolvan {

namespace {

using K = MenuItemKind;

// Each Popup row needs its own EndPopup, or the rows after it land inside the wrong menu. In the
// texts "&" marks the mnemonic letter and "&&" shows a real ampersand. The order of the popups
// matters as well, since MenuBarPopup counts them.
constexpr MenuItemData kMainMenu[] = {
    {K::Popup, 0, "&File"},
    {K::Command, 40001, "&Import"},
    {K::Command, 40051, "I&mport User Levels"},
    {K::Command, 40035, "&Export"},
    {K::Command, 40050, "Export &User Levels"},
    {K::Separator, 0, ""},
    {K::Command, 40038, "&Preferences..."},
    {K::Separator, 0, ""},
    {K::Command, 40003, "E&xit\tAlt+X"},
    {K::Separator, 0, ""},
    {K::Command, 1114, "&1"},
    {K::Command, 1115, "&2"},
    {K::Command, 1116, "&3"},
    {K::Command, 1117, "&4"},
    {K::Command, 1118, "&5"},
    {K::EndPopup, 0, ""},

    {K::Popup, 0, "&Edit"},
    {K::Command, 40030, "Copy &Left\tShift+C"},
    {K::Command, 40031, "Copy &Right\tCtrl+C"},
    {K::Command, 40032, "Paste Le&ft\tShift+V"},
    {K::Command, 40033, "Paste R&ight\tCtrl+V"},
    {K::Separator, 0, ""},
    {K::Command, 40036, "&Quick Edit\tCtrl+E"},
    {K::Separator, 0, ""},
    {K::Command, 40006, "&New Conversion"},
    {K::Command, 40007, "&Edit Conversion"},
    {K::Command, 40008, "&Delete Conversion"},
    {K::Separator, 0, ""},
    {K::Command, 40049, "Edit &User Levels"},
    {K::EndPopup, 0, ""},

    {K::Popup, 0, "&Category"},
    {K::Command, 1031, "&Currency && Commodities"},
    {K::Command, 1032, "&Distance"},
    {K::Command, 1033, "&Time"},
    {K::Command, 1034, "&World Time"},
    {K::Command, 1035, "&Science && Technology"},
    {K::Command, 1036, "W&eight"},
    {K::Command, 1037, "&Area && Volume"},
    {K::Command, 1038, "S&peed"},
    {K::Command, 1039, "&Miscellaneous"},
    {K::Separator, 0, ""},
    {K::Command, 1040, "A&ll Categories"},
    {K::EndPopup, 0, ""},

    {K::Popup, 0, "&View"},
    {K::Command, 40040, "&Calculator"},
    {K::Command, 40039, "&Always On Top"},
    {K::Separator, 0, ""},
    {K::Command, 1041, "Level &1"},
    {K::Command, 1042, "Level &2"},
    {K::Command, 1043, "Level &3"},
    {K::Command, 1044, "Level &4"},
    {K::Separator, 0, ""},
    {K::Command, 40046, "Show Full &Left\tShift+F"},
    {K::Command, 40047, "Show Full &Right\tCtrl+F"},
    {K::EndPopup, 0, ""},

    {K::Popup, 0, "&Help"},
    {K::Command, 40029, "&Contents"},
    {K::Command, 40041, "Search for Help on..."},
    {K::Command, 40042, "Using Help"},
    {K::Separator, 0, ""},
    {K::Command, 40037, "&About"},
    {K::EndPopup, 0, ""},
};

// These numbers must match command rows of the table above; their order here is not that of the
// menu.
constexpr int kEditLock[] = {40006, 40007, 40008, 40036, 40049, 40001, 40035, 40051, 40050};

// Commands whose items carry a check mark.
bool Checkable(int id) { return (id >= 1031 && id <= 1044) || id == 40039 || id == 40040; }

}  // namespace

std::span<const MenuItemData> MainMenuItems() { return kMainMenu; }

std::span<const int> EditLockCommands() { return kEditLock; }

void BuildMenuBar(QMenuBar& bar, std::span<const MenuItemData> items) {
  // The last entry receives the next item. An empty stack means the top level, where popups and
  // commands go straight onto the bar.
  std::vector<QMenu*> open;  // the popups being filled, innermost last
  for (const MenuItemData& item : items) {
    const QString text = QString::fromUtf8(item.text);
    switch (item.kind) {
      case MenuItemKind::Popup: {
        QMenu* menu = open.empty() ? bar.addMenu(text) : open.back()->addMenu(text);
        open.push_back(menu);
        break;
      }
      case MenuItemKind::EndPopup:
        // An EndPopup without an open popup is ignored rather than popping an empty vector.
        if (!open.empty()) open.pop_back();
        break;
      case MenuItemKind::Separator:
        if (!open.empty()) open.back()->addSeparator();
        break;
      case MenuItemKind::Command: {
        // Text only: the "\t" hint shows the key, no shortcut is registered.
        QAction* action = open.empty() ? bar.addAction(text) : open.back()->addAction(text);
        // FindMenuAction recognises the item by this number alone.
        action->setData(item.id);
        action->setCheckable(Checkable(item.id));
        break;
      }
    }
  }
}

// Searches depth first and returns the first match, or null when no command has the id. An action
// that opens a menu is entered but not compared itself. The isValid test matters because an action
// without data would read as 0 and so match an id of 0.
QAction* FindMenuAction(const QWidget& menuBarOrMenu, int id) {
  for (QAction* action : menuBarOrMenu.actions()) {
    if (action->menu() != nullptr) {
      if (QAction* found = FindMenuAction(*action->menu(), id)) return found;
    } else if (!action->isSeparator() && action->data().isValid() && action->data().toInt() == id) {
      return action;
    }
  }
  return nullptr;
}

// Positions count from 0 and skip commands placed directly on the bar. With the main table, 2
// gives the Category menu; a negative position or one past the last popup gives null.
QMenu* MenuBarPopup(const QMenuBar& bar, int position) {
  int k = 0;
  for (QAction* action : bar.actions()) {
    if (action->menu() == nullptr) continue;
    if (k++ == position) return action->menu();
  }
  return nullptr;
}

}  // namespace tolvan

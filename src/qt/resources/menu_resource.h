// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Menu 106, the main window's menu bar, as data, and the builder that makes
// a QMenuBar from it. Items are found by command number (QAction::data).
// Key hints after "\t" are text only: the accelerator filter handles the keys.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <span>
#include <unordered_map>

namespace tolvan {

inline constexpr int MAIN_MENU = 106;

enum class MenuItemKind { Popup, EndPopup, Command, Separator };

struct MenuItemData {
  MenuItemKind kind;
  int id;            // command number; 0 for popups and separators
  const char* text;  // with "&" mnemonics ("&&" for an ampersand) and "\t" hints
};

// The whole menu in order: Popup … EndPopup brackets the items of a popup.
std::span<const MenuItemData> MainMenuItems();

// The commands grayed for the whole run when the setting "Edit" is 0.
std::span<const int> EditLockCommands();

// Fills the menu bar (File, Edit, Category, View, Help) from the data.
void BuildMenuBar(QMenuBar& bar, std::span<const MenuItemData> items = MainMenuItems());

// The action of a command anywhere below the menu bar or menu; nullptr when
// there is none.
QAction* FindMenuAction(const QWidget& menuBarOrMenu, int id);
// Every command's action below the menu bar or menu, each as FindMenuAction
// finds it (the first in menu order), in one walk of the menus.
std::unordered_map<int, QAction*> MenuActionsById(const QWidget& menuBarOrMenu);
// The popup menu at a position of the menu bar (0 File … 4 Help).
QMenu* MenuBarPopup(const QMenuBar& bar, int position);

}  // namespace tolvan

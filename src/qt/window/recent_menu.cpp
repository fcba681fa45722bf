// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/window/recent_menu.h"

#include <QMenuBar>

#include "core/window/commands.h"
#include "qt/platform/program_text.h"
#include "qt/resources/menu_resource.h"
#include "qt/window/unit_selection.h"

namespace tolvan {

RecentMenu::RecentMenu(MainWindowServices& services, UnitSelection& selection, QMenuBar& menuBar)
    : services_(services), selection_(selection), menuBar_(menuBar) {}

void RecentMenu::Load() {
  list_.Load(services_.settings);
  Rebuild();
}

void RecentMenu::Save() { list_.Save(services_.settings); }

void RecentMenu::Add(const std::string& from, const std::string& to, int level, Category view) {
  list_.Add(from, to, level, view);
  Rebuild();
}

void RecentMenu::Choose(int index) {
  if (index < 0 || index >= RecentList::COUNT) return;
  const RecentConversion entry = list_.At(index);
  // The entry goes to the top first: the conversion that follows from the
  // restored units reports this same pair, which then updates the top entry
  // in place instead of shifting the list under a stale index.
  if (!entry.from.empty()) list_.MoveToTop(index);
  selection_.SelectRecentConversion({entry.from, entry.to, entry.level, entry.view});
  Rebuild();
}

// Each item is taken out and put back at the end of the File menu with its
// new text, so the five stay last and in order.
void RecentMenu::Rebuild() {
  QMenu* file = MenuBarPopup(menuBar_, 0);
  if (file == nullptr) return;
  for (int i = 0; i < RecentList::COUNT; ++i) {
    QAction* item = FindMenuAction(*file, cmd::RECENT_FIRST + i);
    if (item == nullptr) continue;
    file->removeAction(item);
    file->addAction(item);
    item->setText(ToQString(list_.MenuText(i)));
  }
}

}  // namespace tolvan

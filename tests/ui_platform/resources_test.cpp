// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QMenuBar>
#include <cstdint>
#include <set>

#include "core/data/categories.h"
#include "core/platform/geometry.h"
#include "qt/resources/accelerator_resource.h"
#include "qt/resources/main_template.h"
#include "qt/resources/menu_resource.h"
#include "qt/resources/picture_canvas.h"
#include "qt/resources/pictures.h"
#include "qt/resources/string_table.h"

namespace tolvan {
namespace {

// Looks each listed command up twice: on the whole bar, then inside the one popup it belongs to. A
// command moved to another popup is still found by the first search and fails only the second. The
// text is compared raw, with its mnemonic marks and the key hint after the tab.
TEST(MainMenu, EveryCommandWithItsExactText) {
  QMenuBar bar;
  BuildMenuBar(bar);
  struct Item {
    int popup;
    int id;
    const char* text;
  };
  // In these texts a single & marks the mnemonic letter and && shows one ampersand. Categories and
  // levels appear here only in part; the loop over 1031 to 1044 below checks that the rest exist.
  const Item items[] = {
      {0, 40001, "&Import"},
      {0, 40051, "I&mport User Levels"},
      {0, 40035, "&Export"},
      {0, 40050, "Export &User Levels"},
      {0, 40061, "Import Exchange &Rates..."},
      {0, 40063, "Up&date Exchange Rates"},
      {0, 40038, "&Preferences..."},
      {0, 40003, "E&xit\tAlt+X"},
      {1, 40030, "Copy &Left\tShift+C"},
      {1, 40031, "Copy &Right\tCtrl+C"},
      {1, 40032, "Paste Le&ft\tShift+V"},
      {1, 40033, "Paste R&ight\tCtrl+V"},
      {1, 40064, "Find Uni&t...\tCtrl+K"},
      {1, 40036, "&Quick Edit\tCtrl+E"},
      {1, 40006, "&New Conversion"},
      {1, 40007, "&Edit Conversion"},
      {1, 40008, "&Delete Conversion"},
      {1, 40049, "Edit &User Levels"},
      {1, 40062, "Update &World Time"},
      {2, 1031, "&Currency && Commodities"},
      {2, 1039, "&Miscellaneous"},
      {2, 1040, "A&ll Categories"},
      {3, 1041, "Level &1"},
      {3, 1044, "Level &4"},
      {3, 40039, "&Always On Top"},
      {3, 40040, "&Calculator"},
      {3, 40046, "Show Full &Left\tShift+F"},
      {3, 40047, "Show Full &Right\tCtrl+F"},
      {4, 40029, "&Contents"},
      {4, 40041, "Search for Help on..."},
      {4, 40042, "Using Help"},
      {4, 40037, "&About"},
  };
  for (const Item& item : items) {
    SCOPED_TRACE(item.id);
    QAction* a = FindMenuAction(bar, item.id);
    // A failed ASSERT leaves the whole test, so a missing command is reported here, under its id
    // from the trace, and its null pointer is not read on the next line.
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), QString::fromUtf8(item.text));
    EXPECT_NE(FindMenuAction(*MenuBarPopup(bar, item.popup), item.id), nullptr);
  }
  // Fourteen ids in a row: 1031 to 1040 are the ten categories and 1041 to 1044 the four levels.
  // They show the current choice with a check mark, so each action has to be checkable.
  for (int id = 1031; id <= 1044; ++id) {
    ASSERT_NE(FindMenuAction(bar, id), nullptr) << id;
    EXPECT_TRUE(FindMenuAction(bar, id)->isCheckable());
  }
  // The editing lock: the nine commands that edit, import and export, and
  // the three that set rates and World Time offsets.
  const std::set<int> lock(EditLockCommands().begin(), EditLockCommands().end());
  // Compared as sets, so the order of the ids in EditLockCommands does not matter, but an id added
  // to or dropped from the list fails until this set is changed too.
  EXPECT_EQ(lock, (std::set<int>{40006, 40007, 40008, 40036, 40049, 40001, 40035, 40051, 40050,
                                 40061, 40062, 40063}));
  // A locked id without a menu action would leave the lock nothing to act on in the menu, so the
  // list and the menu have to change together.
  for (int id : lock) EXPECT_NE(FindMenuAction(bar, id), nullptr) << id;
  // An id that no item uses gives null, which the other tests here rely on to tell a missing
  // command from a present one.
  EXPECT_EQ(FindMenuAction(bar, 4242), nullptr);
}

// Checks the menu by position where the test above checks it by id. Positions near the end of a
// popup are counted back from its size, so items added further up do not disturb them.
TEST(MainMenu, PopupsInOrderAndNoRegisteredShortcuts) {
  QMenuBar bar;
  BuildMenuBar(bar);
  const char* titles[] = {"&File", "&Edit", "&Category", "&View", "&Help"};
  for (int k = 0; k < 5; ++k) {
    ASSERT_NE(MenuBarPopup(bar, k), nullptr);
    EXPECT_EQ(MenuBarPopup(bar, k)->title(), titles[k]);
  }
  // There are five popups, 0 to 4, and the first index past them gives null.
  EXPECT_EQ(MenuBarPopup(bar, 5), nullptr);
  // The File popup ends with a separator and the five recent entries.
  QList<QAction*> file = MenuBarPopup(bar, 0)->actions();
  // Guards the index size() - 6 below, which would be negative in a shorter popup. The six are one
  // separator and five recent entries.
  ASSERT_GE(file.size(), 6);
  EXPECT_TRUE(file[file.size() - 6]->isSeparator());
  for (int i = 0; i < 5; ++i) {
    QAction* a = file[file.size() - 5 + i];
    // An action carries its command id in data(). The recent entries take 1114 to 1118 from top to
    // bottom, and their first texts are the bare digits &1 to &5.
    EXPECT_EQ(a->data().toInt(), 1114 + i);
    EXPECT_EQ(a->text(), QString("&%1").arg(i + 1));
  }
  std::set<int> ids;
  for (const MenuItemData& item : MainMenuItems()) {
    if (item.kind != MenuItemKind::Command) continue;
    // The keys are only written in the item's text. A QAction shortcut as well would make Qt
    // handle the same key beside the accelerator table.
    EXPECT_TRUE(FindMenuAction(bar, item.id)->shortcut().isEmpty()) << item.id;
    // insert gives false in second when the id is already there. FindMenuAction could then reach
    // only one of the two items, so a command id may stand in the menu once.
    EXPECT_TRUE(ids.insert(item.id).second) << "two items with " << item.id;
  }
  // Exchange rates, imported then fetched, come after the imports and
  // exports; World Time closes the Edit menu after a separator of its own.
  QList<QAction*> fileItems = MenuBarPopup(bar, 0)->actions();
  // The fixed places 3 to 6 are read next, so the popup must hold at least seven actions.
  ASSERT_GE(fileItems.size(), 7);
  EXPECT_EQ(fileItems[3]->data().toInt(), 40050);
  EXPECT_EQ(fileItems[4]->data().toInt(), 40061);
  EXPECT_EQ(fileItems[5]->data().toInt(), 40063);
  EXPECT_TRUE(fileItems[6]->isSeparator());
  QList<QAction*> edit = MenuBarPopup(bar, 1)->actions();
  // The last three actions are read from the end: user levels, separator, World Time.
  ASSERT_GE(edit.size(), 3);
  EXPECT_EQ(edit[edit.size() - 3]->data().toInt(), 40049);
  EXPECT_TRUE(edit[edit.size() - 2]->isSeparator());
  EXPECT_EQ(edit.back()->data().toInt(), 40062);
}

// The index of the commands' actions made in one walk finds each one as the
// search does: every command of the menu, the first of an id used twice,
// nothing for popups and separators.
TEST(MainMenu, TheIndexFindsEveryActionAsTheSearchDoes) {
  QMenuBar bar;
  BuildMenuBar(bar);
  const std::unordered_map<int, QAction*> index = MenuActionsById(bar);
  // Counts the commands in the menu's data, to compare with the size of the index. Looking up each
  // command would not show an entry too many, such as one for a popup.
  size_t commands = 0;
  for (const MenuItemData& item : MainMenuItems()) {
    if (item.kind != MenuItemKind::Command) continue;
    ++commands;
    ASSERT_TRUE(index.count(item.id)) << item.id;
    EXPECT_EQ(index.at(item.id), FindMenuAction(bar, item.id)) << item.id;
  }
  // Works as a count because command ids are unique in the main menu. An entry for a separator or
  // a popup title would make the index larger than the number of commands.
  EXPECT_EQ(index.size(), commands);
  // Ids 7 and 8 are each used twice. The first 8 sits in a popup nested in One and the second
  // directly in Two, so a walk that left nested popups until last would meet "E&ight" first and
  // pick the wrong action.
  const MenuItemData twice[] = {
      {MenuItemKind::Popup, 0, "&One"},     {MenuItemKind::Command, 7, "&Seven"},
      {MenuItemKind::Popup, 0, "&Inner"},   {MenuItemKind::Command, 8, "&Eight"},
      {MenuItemKind::EndPopup, 0, ""},      {MenuItemKind::Separator, 0, ""},
      {MenuItemKind::EndPopup, 0, ""},      {MenuItemKind::Popup, 0, "&Two"},
      {MenuItemKind::Command, 8, "E&ight"}, {MenuItemKind::Command, 7, "S&even"},
      {MenuItemKind::EndPopup, 0, ""},
  };
  QMenuBar small;
  BuildMenuBar(small, twice);
  const std::unordered_map<int, QAction*> found = MenuActionsById(small);
  // Four command items with two different ids leave two entries; the later items must neither add
  // to the index nor replace what it holds.
  EXPECT_EQ(found.size(), 2u);
  for (int id : {7, 8}) {
    ASSERT_TRUE(found.count(id)) << id;
    EXPECT_EQ(found.at(id), FindMenuAction(small, id)) << id;
  }
  // Agreement with FindMenuAction alone would also pass if both took the last item. The texts
  // differ in where the & stands, which settles that the first one wins.
  EXPECT_EQ(found.at(7)->text(), "&Seven");
  EXPECT_EQ(found.at(8)->text(), "&Eight");
}

// A screen reader should say the name and the key apart. From "E&xit\tAlt+X" the name becomes
// "Exit" and the accelerator "Alt+X", while && in "&Currency && Commodities" is read as one
// ampersand.
TEST(MainMenu, ItemNamesCarryNoTabAndTheKeyIsTheShortcut) {
  QMenuBar bar;
  BuildMenuBar(bar);
  struct Case {
    int popup;
    int id;
    const char* name;
    const char* keys;  // empty: no shortcut of its own
  } cases[] = {
      {0, 40003, "Exit", "Alt+X"},
      {1, 40030, "Copy Left", "Shift+C"},
      {1, 40033, "Paste Right", "Ctrl+V"},
      {1, 40036, "Quick Edit", "Ctrl+E"},
      {1, 40064, "Find Unit...", "Ctrl+K"},
      {3, 40047, "Show Full Right", "Ctrl+F"},
      {2, 1031, "Currency & Commodities", ""},
      {0, 40038, "Preferences...", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    QMenu* menu = MenuBarPopup(bar, c.popup);
    // Asks Qt for the menu's accessible object, whose children are expected in the same order as
    // the menu's actions. That is why the action's index can be used as the child's index.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
    QAction* action = FindMenuAction(*menu, c.id);
    QAccessibleInterface* item = iface->child(int(menu->actions().indexOf(action)));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(QAccessible::Name), c.name);
    EXPECT_EQ(item->role(), QAccessible::MenuItem);
    // Pointers are compared, so the item has to give back the very object that Qt hands out for
    // the menu, not a second one describing the same menu.
    EXPECT_EQ(item->parent(), iface);
    EXPECT_EQ(iface->indexOfChild(item), menu->actions().indexOf(action));
    // Items without a key hint stop here; only their name, role and place in the menu are checked.
    if (*c.keys == 0) continue;
    EXPECT_EQ(item->text(QAccessible::Accelerator), c.keys);
    QAccessibleActionInterface* press = item->actionInterface();
    ASSERT_NE(press, nullptr);
    // The key is offered in two ways, as the Accelerator text and as a binding of the press
    // action, since assistive programs may read either. The binding list holds exactly this one
    // key.
    EXPECT_EQ(press->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{c.keys});
    // The menu still shows the hint, and nothing registers the key.
    EXPECT_TRUE(action->text().endsWith(QString("\t") + c.keys));
    EXPECT_TRUE(action->shortcut().isEmpty());
  }
  // Pressing an item through assistive technology triggers it.
  QAction* copy = FindMenuAction(bar, 40030);
  // Counts rather than sets a flag, so that a press that triggers the action twice fails as well.
  // The count is read straight after doAction, without running the event loop, so the trigger has
  // to happen within the call.
  int triggered = 0;
  QObject::connect(copy, &QAction::triggered, [&] { ++triggered; });
  QAccessibleInterface* item = QAccessible::queryAccessibleInterface(copy);
  ASSERT_NE(item, nullptr);
  item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(triggered, 1);
}

// A key is told apart by its code together with its modifiers: Shift+C and Ctrl+C may both be
// present, but the same pair twice would leave one of its two commands out of reach.
TEST(Accelerators, EveryKeyOnceAndEveryCommandKnown) {
  std::set<std::pair<int, int>> keys;
  QMenuBar bar;
  BuildMenuBar(bar);
  for (const AcceleratorKey& k : TolvanAccelerators()) {
    EXPECT_TRUE(keys.insert({k.key, k.modifiers.toInt()}).second) << k.key;
    // A command must be in the menu or among the ids listed next, which the window handles without
    // a menu item. A new accelerator for a command outside the menu has to be added to that list.
    bool inMenu = FindMenuAction(bar, k.command) != nullptr;
    bool windowOnly = (k.command >= 1010 && k.command <= 1028) || k.command == 1112 ||
                      k.command == 1121 || k.command == 40044 || k.command == 40045;
    EXPECT_TRUE(inMenu || windowOnly) << k.command;
  }
}

// FindStringResource gives the stored string with its trailing spaces and StringText the same text
// without them. The stored lengths are checked because LoadStringResource returns the padding too.
TEST(StringTable, StatusTextsArePaddedToTheirLengths) {
  for (int id = 1; id <= 49; ++id) {
    SCOPED_TRACE(id);
    auto s = FindStringResource(id);
    ASSERT_TRUE(s.has_value());
    // Most of the status texts are 105 characters long with their padding; three ids have lengths
    // of their own.
    std::size_t expected = id == 23 ? 115 : id == 37 ? 144 : id == 49 ? 108 : 105;
    EXPECT_EQ(s->size(), expected);
    EXPECT_NE(StringText(id).back(), ' ');
  }
  // The second argument limits the length. Text 37 is stored with 144 characters and is cut to
  // 124, which is "Help" and 120 spaces; text 23 has 115, below the limit, and comes back whole
  // without further padding.
  EXPECT_EQ(LoadStringResource(37, 124), "Help" + std::string(120, ' '));
  EXPECT_EQ(LoadStringResource(23, 124).size(), 115u);
  // The two lookups report an unknown id differently: LoadStringResource gives an empty string,
  // FindStringResource no value.
  EXPECT_EQ(LoadStringResource(999), "");
  EXPECT_FALSE(FindStringResource(54).has_value());
}

// Compares through StringText, so padding plays no part here. Some texts stand under several ids,
// such as "Which Category?" under 50, 60 and 68, and each copy is checked because each is stored
// separately.
TEST(StringTable, Texts) {
  // Every status and wizard text exactly as stored, misspellings included.
  struct Case {
    int id;
    const char* text;
  };
  const Case cases[] = {
      {1, "Currency && Commodities - exchange rates and commodity prices."},
      {2, "Distance - metres, feet, lengths, heights and astronomical distances."},
      {3, "Time - days, months, years, sidereal and tropical, different calendars."},
      {4, "World Time - calculate the relative or current times across the world."},
      {5, "Science && Technology - temperature, pressure, computing etc."},
      {6, "Weight - pounds, stones, grams, atomic and apothecary weights etc."},
      {7, "Area && Volume - square metres, cubic feet, oceans, planets etc."},
      {8, "Speed - light years, mph, kph, running speeds etc."},
      {9, "Miscellaneous - somewhere for all the misfits"},
      {10, "All Categories - views all the conversions in current user setting"},
      {11, "User Level 1 - restricts visible conversions to user defined set 1."},
      {12, "User Level 2 - restricts visible conversions to user defined set 2."},
      {13, "User Level 3 - restricts visible conversions to user defined set 3."},
      {14, "User Level 4 - restricts visible conversions to user defined set 4."},
      {15, "Switches the calculator off"},
      {16, "Launches the pop-out calculator"},
      {17, "Transfer calculator total to this side and switch the calculator off"},
      {18, "Launch calculator with the value currently in this side"},
      {19, "Transfer calculator total to this side and switch the calculator off"},
      {20, "Launch calculator with the value currently in this side"},
      {21, "Import conversions from a disk file"},
      {22, "Sets Tolvan to stay in view over any other windows"},
      {23, "Closes Tolvan"},
      {24, "Quickly select a recently used conversion"},
      {25, "Copy the lefthand conversion value to the clipboard"},
      {26, "Copy the righthand conversion value to the clipboard"},
      {27, "Paste from the clipboard to the lefthand side of the conversion"},
      {28, "Paste from the clipboard to righthand side of the conversion"},
      {29, "Create a new conversion via a step-by-step GuideSter"},
      {30, "Edit an existing conversion rate and user level using a GuideSter"},
      {31, "Permanently remove a conversion via a step-by-step GuideSter"},
      {32, "Launches Online Help"},
      {33, "File Operations - Import, Export, Preferences etc"},
      {34, "Edit Operations - Copy, Paste, Quick Edit, GuideSters"},
      {35, "Category Options - Select a category"},
      {36, "View Options - Calculator, Always on top, User levels, Show Full"},
      {37, "Help"},
      {38, "Export conversions to a disk based file"},
      {39, "Set up the way Tolvan works, decimal places, commas etc"},
      {40, "Edit a conversion rate and user level in quick mode"},
      {41, "Launches or closes the pop-out calculator"},
      {42, "About Tolvan - version number and copyright"},
      {43, "Search for keyword in index the Help file"},
      {44, "Help on Help"},
      {45, "Show the number on the lefthand side in full"},
      {46, "Show the number on the righthand side in full"},
      {47, "Import user levels from a disk file"},
      {48, "Exports user levels to a disk based file"},
      {49, "Edit the user levels for the conversion units"},
      {50, "Which Category?"},
      {51, "What Is The Unit Called?"},
      {52, "What Does It Convert To?"},
      {53, "What Is The Conversion Rate?"},
      {55,
       "Click the appropriate button to choose the category you want this conversion to appear "
       "in."},
      {56,
       "Type in the description for the unit. If you want to use an existing unit type it in "
       "exactly as it appears in Tolvan."},
      {57,
       "Choose an existing unit from the drop down list or type the name in to add another new "
       "unit. Try to choose the most common unit."},
      {58,
       "Enter the conversion rate between the new and existing unit in the Rate box. If the unit "
       "is offset by a constant amount enter this in the Offset box."},
      {60, "Which Category?"},
      {61, "Select The Conversion"},
      {62, "Edit The Conversion Rate"},
      {64, "In which category is the conversion you want to edit? Click the appropriate button."},
      {65, "Choose the conversion to edit from the drop down list."},
      {66,
       "You can now edit the conversion rate and the constant offset (if appropriate) using the "
       "spin buttons or by typing in the appropriate box."},
      {68, "Which Category?"},
      {69, "Select The Conversion"},
      {70, "Are You Sure?"},
      {71, "In which category is the conversion you want to edit? Click the appropriate button."},
      {72, "Choose which conversion to delete by selecting it from the drop down list."},
      {73,
       "Click OK to confirm that you want to delete the conversion detailed below. Click Cancel to "
       "abort the deletion and leave the conversion in place."},
      {74, "Enter the conversion rate between the new and existing unit in the Rate box."},
      {75, "Enter the conversion rate between the new and existing unit in the Offset box."},
  };
  for (const Case& c : cases) EXPECT_EQ(StringText(c.id), c.text) << c.id;
  // Ids between the wizard texts that hold nothing.
  for (int id : {54, 59, 63, 67}) EXPECT_FALSE(FindStringResource(id).has_value()) << id;
  // Category names exist both as string resources and in CategoryName. The resources must follow
  // the category numbers without a gap, as the id is the first one plus k.
  for (int k = 0; k < CATEGORY_COUNT; ++k)
    EXPECT_EQ(StringText(FIRST_CATEGORY_NAME_STRING + k), CategoryName(k)) << k;
}

// Looks only at red, green and blue: the alpha byte is set to 255 first because qRgb gives opaque
// values. So 0x00C0C0C0 counts as the palette's light grey, and a fully transparent black pixel
// counts as black.
bool IsPaletteColour(QRgb c) {
  // Static, so that the set is built once and not again for each pixel tested.
  static const std::set<QRgb> palette = {
      qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
      qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
      qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
      qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
  return palette.count(c | 0xFF000000u) != 0;
}

// Both ends of a range belong to it. The ranges leave out 182, which has no picture, and the
// checks after the loop make sure that it and the numbers just outside, 106 and 184, come back
// empty.
TEST(Pictures, EveryNumberHasItsSizeAndOnlyPaletteColours) {
  struct Range {
    int first, last;
    QSize size;
  };
  const Range ranges[] = {{107, 108, {16, 24}}, {109, 110, {16, 22}}, {111, 138, {24, 22}},
                          {139, 178, {26, 22}}, {179, 181, {16, 24}}, {183, 183, {38, 61}}};
  for (const Range& r : ranges) {
    for (int n = r.first; n <= r.last; ++n) {
      SCOPED_TRACE(n);
      EXPECT_EQ(PictureSize(n), r.size);
      QImage image = Picture(n).toImage();
      // Must hold before the pixels are read, and the test stops here if it does not.
      ASSERT_EQ(image.size(), r.size);
      // Stray pixels are counted and reported once for the picture, where a check on each pixel
      // could print hundreds of failures.
      int off = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) off += IsPaletteColour(image.pixel(x, y)) ? 0 : 1;
      EXPECT_EQ(off, 0);
    }
  }
  EXPECT_TRUE(Picture(182).isNull());
  EXPECT_TRUE(Picture(106).isNull());
  EXPECT_TRUE(PictureSize(184).isEmpty());
  EXPECT_EQ(ProgramIconPixmap().size(), QSize(32, 32));
  EXPECT_FALSE(ProgramIcon().isNull());
  // Up and down differ; distinct pictures differ from each other.
  for (int n = 107; n <= 177; n += 2)
    EXPECT_NE(Picture(n).toImage(), Picture(n + 1).toImage()) << n;
  PictureCache cache;
  EXPECT_EQ(cache.Get(151).toImage(), Picture(151).toImage());
  // Equal addresses show that the second Get returns the stored pixmap and does not draw the
  // picture again.
  EXPECT_EQ(&cache.Get(151), &cache.Get(151));
}

// A digest of an image's size and pixels (FNV-1a over ARGB32 values).
std::uint64_t ImageDigest(const QImage& source) {
  // Brings the pixels to one format first, so the digest does not depend on the format toImage
  // happens to choose.
  const QImage image = source.convertToFormat(QImage::Format_ARGB32);
  // The start value, the multiplier and the order of mixing are all built into the digests in the
  // table below. Changing one of them makes the stored values useless even when no picture has
  // changed.
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](std::uint32_t v) {
    // Takes the four bytes from the lowest up by shifting, which gives the same digest on machines
    // of either byte order.
    for (int b = 0; b < 4; ++b) {
      h ^= (v >> (8 * b)) & 0xFFu;
      h *= 1099511628211ull;
    }
  };
  // The size goes in before the pixels, so that the same run of pixels laid out as 16 × 24 and as
  // 24 × 16 gives different digests.
  mix(std::uint32_t(image.width()));
  mix(std::uint32_t(image.height()));
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) mix(image.pixel(x, y));
  return h;
}

// At resolution 1 every picture and the icon stay pixel for pixel what they
// were when they were drawn for 1:1 screens only (digests taken then).
TEST(Pictures, AtResolutionOneEveryPictureIsAsItWas) {
  // One entry for each picture number from 107 to 183 except 182. When a picture is redrawn on
  // purpose, its digest here has to be replaced; a mismatch in other entries then shows that
  // shared drawing code changed them too.
  struct Case {
    int picture;
    std::uint64_t digest;
  };
  const Case cases[] = {
      {107, 0xb3cabe5154b88853ull}, {108, 0x18640096d6822293ull}, {109, 0xc6203013b4c6876dull},
      {110, 0x0a32d41cf53c3170ull}, {111, 0x6f4e428055fc399eull}, {112, 0x78706fcd49f933b2ull},
      {113, 0xa9fda46cfa406795ull}, {114, 0x29f9e3bb47d06415ull}, {115, 0x271acbb6157429e6ull},
      {116, 0x8196b4e7ba078feaull}, {117, 0xd1b8f54acc64a6c9ull}, {118, 0x3c2d785f96dfd4a1ull},
      {119, 0x1cd982da6ca43815ull}, {120, 0x4965c0b5a0fd2095ull}, {121, 0x7757a5a2c6c09e6dull},
      {122, 0x63552b9c433427bdull}, {123, 0x7d5b756fcd027e8dull}, {124, 0x91a19811a273de9dull},
      {125, 0x40cc92f50adf92d6ull}, {126, 0x2af8a69e9a51b0faull}, {127, 0x28a0972765b4c8b1ull},
      {128, 0xf589ca0c4c6678b9ull}, {129, 0xf593aff9051c7c7eull}, {130, 0xd6fe7b234b657fd2ull},
      {131, 0x93e31285d45f4595ull}, {132, 0xff89e1d9f00c0895ull}, {133, 0x8c263281a9c79d95ull},
      {134, 0x097c1b61a4719895ull}, {135, 0x9306ab6248eb2295ull}, {136, 0x2be0ec1539ed7095ull},
      {137, 0x4305272520b3cc95ull}, {138, 0xda56ec4a0d8c5c95ull}, {139, 0x722e5620685a052full},
      {140, 0x697588045c558dafull}, {141, 0x865778ca7b2fb22full}, {142, 0x28d2a02b30d127afull},
      {143, 0xca4d2d2ac8fb822full}, {144, 0x4c2a9940dd7a24afull}, {145, 0xd985062023d95b2full},
      {146, 0xa7e8cdb7a81858afull}, {147, 0x5eb3b7924557572full}, {148, 0x1af1f6451be7872full},
      {149, 0x8db638e943d3922full}, {150, 0xc388cf6f626830afull}, {151, 0x9e46b27b9c017a2full},
      {152, 0xfd304b1efbd69a2full}, {153, 0x94077136fe67ad2full}, {154, 0x2e3c52e15e8f8bafull},
      {155, 0xe1a8ef58fc330a2full}, {156, 0xf8d29fb7b34350afull}, {157, 0x13e94084a173342full},
      {158, 0x9310e17555d840afull}, {159, 0xb31e9df9d868912full}, {160, 0xc56341e51ff939afull},
      {161, 0x3790e912d4a2612full}, {162, 0x0bb0295aeed0432full}, {163, 0x1ae9c62804ba672full},
      {164, 0x4928b13b5b658cafull}, {165, 0xe028650e45289e2full}, {166, 0x8003f95bd49a78afull},
      {167, 0xd9da04f50f71342full}, {168, 0x44c2f1f463507cafull}, {169, 0x3cd84e49be8fa42full},
      {170, 0xe5c3b6aa0f5519afull}, {171, 0xa51d132a640a1d2full}, {172, 0x76a135b33aad38afull},
      {173, 0x00828e32c1f341afull}, {174, 0x78a52f52bbf608afull}, {175, 0x9ad85a2f4ad2e244ull},
      {176, 0x717d91dfc9e98508ull}, {177, 0x91cd1828af2f6aafull}, {178, 0x5b3b4625d459abafull},
      {179, 0x4a4510825e863b1bull}, {180, 0x0f3e06efdb281c9bull}, {181, 0xf68933030478c01bull},
      {183, 0x5c7add9d276f4b5full},
  };
  for (const Case& c : cases) {
    const QPixmap p = Picture(c.picture, 1);
    // The digest covers pixels only, so the ratio is checked separately: a pixmap with the right
    // pixels and another ratio would be painted at a different size.
    EXPECT_EQ(p.devicePixelRatio(), 1.0) << c.picture;
    EXPECT_EQ(ImageDigest(p.toImage()), c.digest) << c.picture;
  }
  EXPECT_EQ(ImageDigest(ProgramIconPixmap(1).toImage()), 0xccb6cebe778a85bbull) << "icon";
}

// A box, a line or a frame colours the pixels that colouring them one by one
// would: ends in either order, widths of 0 and below as a line from x to
// x + w - 1, parts off the canvas left out, each pixel k × k.
TEST(Pictures, FillsAndLinesColourWhatTheirPixelsWould) {
  using pictures::Canvas;
  // The fields mean different things by shape. Fill and frame take x, y, width and height. For
  // hline, x and w are the two ends and y the row; for vline, x is the column and y and w are the
  // ends. Lines do not use h.
  struct Case {
    const char* shape;
    int x, y, w, h;
  };
  // The canvas has columns 0 to 7 and rows 0 to 6. Fill 5, 1, -3, 3 ends at 5 - 3 - 1 = 1 and so
  // colours columns 1 to 5. Width 0 at x = 4 gives columns 3 and 4, but height 0 gives no rows at
  // all. Fill 9, 9, 2, 2 lies wholly outside.
  const Case cases[] = {
      {"fill", 1, 1, 3, 2},   {"fill", 4, 2, 0, 2},  {"fill", 5, 1, -3, 3},  {"fill", -2, -1, 4, 3},
      {"fill", 6, 5, 9, 9},   {"fill", 2, 2, 3, 0},  {"fill", 9, 9, 2, 2},   {"hline", 5, 2, 1, 0},
      {"hline", -3, 6, 3, 0}, {"vline", 3, 6, 1, 0}, {"vline", 7, -4, 9, 0}, {"frame", -1, 1, 5, 9},
      {"frame", 2, 2, 1, 1},
  };
  const QColor colour(0, 0, 128), background(192, 192, 192);
  for (int k : {1, 2, 3}) {
    for (const Case& c : cases) {
      // Two equal canvases for each case: one gets the shape in a single call, the other the same
      // points one at a time through Pixel.
      Canvas shape(8, 7, background, k), pixels(8, 7, background, k);
      const std::string what(c.shape);
      std::vector<QPoint> points;
      auto run = [&](int x0, int x1, int y0, int y1) {
        for (int y = y0; y <= y1; ++y)
          for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) points.emplace_back(x, y);
      };
      if (what == "fill") {
        shape.Fill(c.x, c.y, c.w, c.h, colour);
        // Only the width may run backwards. The rows are walked upwards from y, so a height of 0
        // yields no points.
        for (int j = c.y; j < c.y + c.h; ++j) run(c.x, c.x + c.w - 1, j, j);
      } else if (what == "hline") {
        shape.HLine(c.x, c.w, c.y, colour);
        run(c.x, c.w, c.y, c.y);
      } else if (what == "vline") {
        shape.VLine(c.x, c.y, c.w, colour);
        // run puts only its x ends in order, so the y ends are sorted here. For 3, 6, 1 that gives
        // column 3, rows 1 to 6.
        run(c.x, c.x, std::min(c.y, c.w), std::max(c.y, c.w));
      } else {
        shape.Frame(c.x, c.y, c.w, c.h, colour);
        // The four sides share their corners, which are listed twice; colouring a pixel again with
        // the same colour changes nothing. For the 1 × 1 frame all four sides are the same pixel.
        run(c.x, c.x + c.w - 1, c.y, c.y);
        run(c.x, c.x + c.w - 1, c.y + c.h - 1, c.y + c.h - 1);
        run(c.x, c.x, c.y, c.y + c.h - 1);
        run(c.x + c.w - 1, c.x + c.w - 1, c.y, c.y + c.h - 1);
      }
      for (const QPoint& p : points) pixels.Pixel(p.x(), p.y(), colour);
      // Whole images are compared, so a shape that colours too much fails just as one that leaves
      // a gap.
      EXPECT_EQ(shape.ToPixmap().toImage(), pixels.ToPixmap().toImage())
          << what << " " << c.x << "," << c.y << " " << c.w << "x" << c.h << " at k = " << k;
    }
  }
}

TEST(Pictures, CalculatorKeys) {
  struct Case {
    int command, up;
  };
  const Case cases[] = {{1017, 151}, {1018, 153}, {1019, 155}, {1020, 159}, {1014, 145},
                        {1015, 147}, {1016, 149}, {1021, 161}, {1011, 139}, {1012, 141},
                        {1013, 143}, {1022, 163}, {1010, 157}, {1024, 167}, {1025, 169},
                        {1023, 165}, {1029, 177}, {1026, 173}, {1027, 175}, {1028, 171}};
  // Collects the up pictures to show that no two of the twenty keys share one.
  std::set<int> numbers;
  for (const Case& c : cases) {
    EXPECT_EQ(CalculatorKeyPicture(c.command, false), c.up) << c.command;
    // The pressed picture is the number after the released one, as with key 1029: 177 up, 178
    // down.
    EXPECT_EQ(CalculatorKeyPicture(c.command, true), c.up + 1) << c.command;
    numbers.insert(c.up);
  }
  EXPECT_EQ(numbers.size(), 20u);
  // 1030 is the calculator's display and not a key; a command without a key picture gives 0.
  EXPECT_EQ(CalculatorKeyPicture(1030, false), 0);
  // Both kinds step by two, with the pressed picture on the even number: category 9 down is 111 +
  // 2 × 9 + 1 = 130, and level 3 up is 131 + 2 × 3 = 137.
  EXPECT_EQ(CategoryPicture(9, true), 130);
  EXPECT_EQ(LevelPicture(3, false), 137);
}

}  // namespace
}  // namespace tolvan

namespace tolvan {
namespace {

// Checks what the keys have in common and how template units turn into pixels; the test after it
// pins every control's exact place.
TEST(MainTemplateTest, ControlsAndKeys) {
  std::set<int> keys;
  const TemplateControl* firstTabStop = nullptr;
  for (const TemplateControl& c : MainTemplate()) {
    // Keeps the first tab stop in template order, since the focus starts there. Reordering the
    // template can therefore move the initial focus.
    if (c.tabStop && firstTabStop == nullptr) firstTabStop = &c;
    if (c.kind != ControlKind::KeyButton) continue;
    EXPECT_TRUE(keys.insert(c.id).second) << c.id;
    EXPECT_EQ(c.w, 14);
    EXPECT_EQ(c.h, 13);
    // Every key, sized to 26 × 22 pixels, stays inside the wide window.
    EXPECT_LT(DialogX(c.x, 100) + KEY_WIDTH, Scaled(WIDE_WIDTH_UNITS, 100));
  }
  // Twenty different ids with 1010 as the smallest and 1029 as the largest can only be the whole
  // run between them, without a gap.
  EXPECT_EQ(keys.size(), 20u);
  EXPECT_EQ(*keys.begin(), 1010);
  EXPECT_EQ(*keys.rbegin(), 1029);
  ASSERT_NE(firstTabStop, nullptr);
  EXPECT_EQ(firstTabStop->id, 1017);  // the initial focus: key 7
  const TemplateControl* left = FindTemplateControl(1003);
  ASSERT_NE(left, nullptr);
  // The edit stands at 5, 25 with size 85 × 15 in template units, which becomes 8, 40 and 148 × 24
  // in pixels. The two directions have different factors.
  EXPECT_EQ(DialogRect(left->x, left->y, left->w, left->h, 100), (Rect{8, 40, 148, 24}));
  EXPECT_EQ(FindTemplateControl(1141)->kind, ControlKind::WhiteFrame);
  EXPECT_EQ(FindTemplateControl(4242), nullptr);
  // The pictures stand 24 pixels apart: category 9 is at 6 + 24 × 9 = 222 and level 3 at 252 + 24
  // × 3 = 324.
  EXPECT_EQ(CategoryPictureX(9), 222);
  EXPECT_EQ(LevelPictureX(3), 324);
  EXPECT_EQ(StripTop(34), 6);
}

// Compares by position in the template and not by id, because two frames share the id -1 and a
// lookup could not tell them apart. It also fixes the order, which decides the tab order of the
// keys.
TEST(MainTemplateTest, EveryControlAtItsPlace) {
  using C = ControlKind;
  // Positions and sizes are in template units. The keys form a grid with columns 18 units and rows
  // 15 units apart, which leaves gaps of 4 and 2 between keys of 14 × 13.
  struct Case {
    int id;
    ControlKind kind;
    int x, y, w, h;
  };
  // Template order; the calculator keys row by row from "7".
  const Case cases[] = {
      {1003, C::ValueEdit, 5, 25, 85, 15},     {1004, C::ValueEdit, 115, 25, 85, 15},
      {1001, C::UnitList, 5, 46, 95, 72},      {1002, C::UnitList, 115, 46, 95, 72},
      {1141, C::WhiteFrame, -1, 0, 303, 18},   {1046, C::Frame, 2, 127, 298, 14},
      {-1, C::Frame, 219, 25, 77, 15},         {-1, C::Frame, 219, 45, 77, 78},
      {1030, C::DisplayText, 220, 28, 74, 10}, {1017, C::KeyButton, 223, 47, 14, 13},
      {1018, C::KeyButton, 241, 47, 14, 13},   {1019, C::KeyButton, 259, 47, 14, 13},
      {1020, C::KeyButton, 277, 47, 14, 13},   {1014, C::KeyButton, 223, 62, 14, 13},
      {1015, C::KeyButton, 241, 62, 14, 13},   {1016, C::KeyButton, 259, 62, 14, 13},
      {1021, C::KeyButton, 277, 62, 14, 13},   {1011, C::KeyButton, 223, 77, 14, 13},
      {1012, C::KeyButton, 241, 77, 14, 13},   {1013, C::KeyButton, 259, 77, 14, 13},
      {1022, C::KeyButton, 277, 77, 14, 13},   {1010, C::KeyButton, 223, 92, 14, 13},
      {1024, C::KeyButton, 241, 92, 14, 13},   {1025, C::KeyButton, 259, 92, 14, 13},
      {1023, C::KeyButton, 277, 92, 14, 13},   {1029, C::KeyButton, 223, 107, 14, 13},
      {1026, C::KeyButton, 241, 107, 14, 13},  {1027, C::KeyButton, 259, 107, 14, 13},
      {1028, C::KeyButton, 277, 107, 14, 13},
  };
  const auto controls = MainTemplate();
  // Has to stop the test when the counts differ, as the loop uses one index for both lists and
  // would read past the end of the shorter table.
  ASSERT_EQ(controls.size(), std::size(cases));
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const TemplateControl& c = controls[i];
    const Case& e = cases[i];
    SCOPED_TRACE(e.id);
    EXPECT_EQ(c.id, e.id);
    EXPECT_EQ(c.kind, e.kind);
    EXPECT_EQ((Rect{c.x, c.y, c.w, c.h}), (Rect{e.x, e.y, e.w, e.h}));
    // Only the keys are tab stops.
    EXPECT_EQ(c.tabStop, e.kind == C::KeyButton);
  }
  // The texts are C strings, so STREQ compares their characters; EQ would compare the pointers.
  EXPECT_STREQ(FindTemplateControl(1022)->text, "--");
  EXPECT_STREQ(FindTemplateControl(1025)->text, "-");
  EXPECT_STREQ(FindTemplateControl(1029)->text, "close");
}

}  // namespace
}  // namespace tolvan

// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/resources/string_table.h"

#include <map>

namespace tolvan {

namespace {

// Turns a fixed list of numbered texts into a lookup table and hands the texts out in three forms.
// The list is compiled in without padding; on the first lookup one shared StoredStrings object
// copies it into a map, adding trailing spaces by id range. FindStringResource is the one path to
// that table and returns a view of the stored text, while LoadStringResource cuts a copy of it to
// a length and StringText copies it without the trailing spaces. An id that the list lacks gives
// nothing or an empty string, not an error.
struct StringEntry {
  int id;
  const char* text;
};

// Status-line texts, each padded to this length when stored.
constexpr std::size_t kStatusLength = 105;
// Applies to ids 80 to 88. "Distance" has 8 characters and is stored with 22 spaces after it.
constexpr std::size_t kCategoryNameLength = 30;

// Gives the padded length for ids 1 to 49, three of which differ from the common length. "Closes
// Tolvan", id 23, has 13 characters and so gets 102 spaces to reach 115.
int StatusLength(int id) {
  switch (id) {
    case 23:
      return 115;
    case 37:
      return 144;
    case 49:
      return 108;
    default:
      return static_cast<int>(kStatusLength);
  }
}

// Ids need not be consecutive: 54, 59, 63, 67, 76 to 79 and 89 have no entry, and a lookup of one
// finds nothing. Each id should appear once, since the map keeps the first entry it is given and
// drops a later one with the same id.
constexpr StringEntry kStrings[] = {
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
    // The wizard pages' titles and instructions.
    {50, "Which Category?"},
    {51, "What Is The Unit Called?"},
    {52, "What Does It Convert To?"},
    {53, "What Is The Conversion Rate?"},
    {55,
     "Click the appropriate button to choose the category you want this conversion to "
     "appear in."},
    {56,
     "Type in the description for the unit. If you want to use an existing unit type it "
     "in exactly as it appears in Tolvan."},
    {57,
     "Choose an existing unit from the drop down list or type the name in to add another "
     "new unit. Try to choose the most common unit."},
    {58,
     "Enter the conversion rate between the new and existing unit in the Rate box. If the "
     "unit is offset by a constant amount enter this in the Offset box."},
    {60, "Which Category?"},
    {61, "Select The Conversion"},
    {62, "Edit The Conversion Rate"},
    {64, "In which category is the conversion you want to edit? Click the appropriate button."},
    {65, "Choose the conversion to edit from the drop down list."},
    {66,
     "You can now edit the conversion rate and the constant offset (if appropriate) using "
     "the spin buttons or by typing in the appropriate box."},
    {68, "Which Category?"},
    {69, "Select The Conversion"},
    {70, "Are You Sure?"},
    {71, "In which category is the conversion you want to edit? Click the appropriate button."},
    {72, "Choose which conversion to delete by selecting it from the drop down list."},
    {73,
     "Click OK to confirm that you want to delete the conversion detailed below. Click "
     "Cancel to abort the deletion and leave the conversion in place."},
    {74, "Enter the conversion rate between the new and existing unit in the Rate box."},
    {75, "Enter the conversion rate between the new and existing unit in the Offset box."},
    // The stored category names.
    {80, "Currency && Commodities"},
    {81, "Distance"},
    {82, "Time"},
    {83, "World Time"},
    {84, "Science && Technology"},
    {85, "Weight"},
    {86, "Area && Volume"},
    {87, "Speed"},
    {88, "Miscellaneous"},
    // Status texts of the commands that bring the data up to date.
    {90, "Sets the exchange rates from a published file of euro reference rates"},
    {91, "Sets the World Time offsets for today from the system's time zones"},
    {92, "Fetches the latest euro reference rates from the publisher"},
    // What the status line says of a fetch of the exchange rates.
    {93, "Fetching the exchange rates... Esc cancels."},
    {94, "Exchange rates not updated:"},
    {95, "Exchange rates updated."},
    {96, "Update Exchange Rates cancelled: nothing has changed."},
    // Status text of Find Unit.
    {97, "Finds a unit by its name or symbol, or answers a typed question"},
    // Always On Top, greyed where the windowing system cannot keep a window on top.
    {98, "Not available on Wayland: it lets no program keep a window on top"},
};

// The stored form of every string, built once per table object.
class StoredStrings {
 public:
  StoredStrings() {
    for (const StringEntry& e : kStrings) {
      std::string s = e.text;
      // Zero means that the text is stored as written, which is the case for the wizard texts, 50
      // to 75.
      std::size_t pad = 0;
      if (e.id >= 1 && e.id <= 49) pad = static_cast<std::size_t>(StatusLength(e.id));
      // This range has no upper end, so an entry added after 98 is padded as a status text too.
      if (e.id >= 90) pad = kStatusLength;
      if (e.id >= 80 && e.id <= 88) pad = kCategoryNameLength;
      // The comparison also guards the subtraction: the sizes are unsigned, and a text longer than
      // its pad would otherwise ask for an enormous number of spaces. Such a text is kept whole,
      // not cut.
      if (s.size() < pad) s.append(pad - s.size(), ' ');
      map_.emplace(e.id, std::move(s));
    }
  }
  // The pointer leads into the map itself and stays good as long as the table does, because no
  // entry is added or removed after construction. It is null for an unknown id.
  const std::string* Find(int id) const {
    auto it = map_.find(id);
    return it == map_.end() ? nullptr : &it->second;
  }

 private:
  std::map<int, std::string> map_;
};

const StoredStrings& Table() {
  // Built during the first call and shared by later ones. C++ makes the initialisation of a local
  // static safe when several threads arrive at once, and the object lasts until the program shuts
  // down.
  static const StoredStrings table;  // immutable after construction
  return table;
}

}  // namespace

std::optional<std::string_view> FindStringResource(int id) {
  const std::string* s = Table().Find(id);
  if (s == nullptr) return std::nullopt;
  // No text is copied here. The view points at the table's own string, so callers may keep it
  // while the program runs.
  return std::string_view(*s);
}

std::string LoadStringResource(int id, int maxChars) {
  std::optional<std::string_view> s = FindStringResource(id);
  // maxChars has to be tested before the cast below, where a negative number would turn into a
  // huge length and let the whole text through.
  if (!s || maxChars <= 0) return {};
  // substr stops at the end of a shorter text. The limit counts padding as well: id 23 with a
  // limit of 10 gives "Closes Tol", while id 81 gives "Distance" and two spaces. No place is set
  // aside for a terminating zero.
  return std::string(s->substr(0, static_cast<std::size_t>(maxChars)));
}

std::string StringText(int id) {
  std::optional<std::string_view> s = FindStringResource(id);
  if (!s) return {};
  // Only this local view shrinks as spaces are dropped from its end, so the stored text keeps its
  // padding. A doubled "&&" is left as it is.
  std::string_view v = *s;
  while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
  return std::string(v);
}

}  // namespace tolvan

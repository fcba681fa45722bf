// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/find/program_find_unit.h"

#include <QWidget>

#include "core/current_data/shipped_tables.h"
#include "core/engine/time_text.h"
#include "core/platform/dialog_runner.h"
#include "core/platform/message_box.h"
#include "core/window/status_tables.h"
#include "qt/find/find_unit_dialog.h"
#include "qt/platform/window_support.h"
#include "qt/window/window_state.h"

namespace tolvan {

// Runs the unit search over the main window and returns the unit chosen, or nothing if the dialog
// was cancelled. RunFindUnit prepares the index, takes a snapshot of the window's state with
// ViewOf and gives both to a model that the dialog works on. The alias table is loaded at the
// first use and kept, while the index is rebuilt each time. Settings and conversion data are held
// by reference and must outlive this object.
ProgramFindUnit::ProgramFindUnit(PlatformServices services, ProfileStore& settings,
                                 const ConversionData& data, std::filesystem::path aliasFile)
    : services_(services), settings_(settings), data_(data), aliasFile_(std::move(aliasFile)) {}

const FindIndex& ProgramFindUnit::PreparedIndex() {
  if (!aliases_) {
    const std::filesystem::path file =
        aliasFile_.empty() ? FindInstalledFile(ALIAS_TABLE_FILE) : aliasFile_;
    TableRead<AliasTable> read = LoadAliasTable(file);
    if (read.table) {
      aliases_ = std::move(read.table);
    } else {
      // An empty table stands in after a failure. aliases_ then has a value, so neither the
      // reading nor the message is repeated at later openings.
      aliases_.emplace();
      services_.messages.Error(MSG_CANT_READ_ALIASES + read.error + MSG_CANT_READ_ALIASES_END);
    }
  }
  // A rebuild costs about a millisecond, even at the tables' capacity: the
  // index follows whatever changed the tables since the last opening.
  index_.Rebuild(data_, *aliases_);
  return index_;
}

// Copies the window's state and settings as they are now, so the view does not follow later
// changes.
FindView ProgramFindUnit::ViewOf(const MainWindowState& state) const {
  FindView view;
  view.currentCategory = state.currentCategory;
  view.currentLevel = state.currentLevel;
  view.availableLevels = AvailableLevels(settings_);
  view.viewLevels = ViewLevels(settings_, state.currentCategory, state.currentLevel);
  view.display = state.display;
  view.currentTime = CurrentTimeText(services_.clock);
  return view;
}

std::optional<UnitChoice> ProgramFindUnit::RunFindUnit(DialogOwner owner) {
  const FindIndex& index = PreparedIndex();
  // The model is declared before the dialog that refers to it, so it is destroyed after it.
  FindUnitModel model(data_, index, ViewOf(owner.state));
  owner.state.helpContext = topic::FIND_UNIT;
  FindUnitDialog dialog(&owner.window, model, services_.help, topic::FIND_UNIT,
                        ProgramFont(EDIT_FONT_HEIGHT), owner.state.layoutScale);
  if (services_.dialogs.Run(dialog) != FIND_CHOSEN) return std::nullopt;
  return dialog.Choice();
}

}  // namespace tolvan

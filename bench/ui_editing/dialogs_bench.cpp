// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of opening Preferences and Edit User Levels: from the command (or
// the call) to the dialog painted on screen, Edit User Levels on a category
// at its capacity of units.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <cstdlib>
#include <string>

#include "qt/editing/user_levels_dialog.h"
#include "qt/platform/list_box.h"
#include "qt/platform/window_support.h"
#include "qt/settings/preferences_dialog.h"
#include "tests/support/window_fixture.h"

namespace tolvan {
namespace {

// Shows the dialog, paints it once and cancels it.
int PaintAndCancel(ModalDialog& d) {
  auto& dialog = dynamic_cast<QDialog&>(d);
  dialog.show();
  QPixmap shot = dialog.grab();
  benchmark::DoNotOptimize(shot.width());
  dialog.reject();
  return 0;
}

// File "Preferences..." in the running window: the dialog read from the
// settings file and painted, then cancelled, and the window's re-reading of
// its display settings afterwards.
void BM_OpenPreferences(benchmark::State& state) {
  ProgramPlace place;
  place.WriteData(SampleConversionData());
  place.session =
      std::make_unique<ProgramSession>(place.Services(), place.DataPath(), place.IniPath(), false);
  Preferences preferences(place.session->Settings(), place.session->Data(), place.session->File(),
                          place.session->Services());
  place.session->Start(MainWindowFeatures{nullptr, &preferences, nullptr});
  place.session->Show();
  for (auto _ : state) {
    place.dialogs.Expect("Options", PaintAndCancel);
    place.Window()->Command(cmd::PREFERENCES);
  }
  place.Window()->close();
}
BENCHMARK(BM_OpenPreferences)->Unit(benchmark::kMillisecond);

// A category with `count` units (as many as it may hold: 1,927), half of
// them in the level shown.
ConversionData FullUnits(int count = MAX_UNITS) {
  ConversionData d;
  for (int i = 0; i < count; ++i) {
    UnitRecord u;
    SetName(u.name, "Unit number " + std::to_string(i));
    u.levels = i % 2 ? ALL_LEVELS : LevelMask(2);
    d[1].units.push_back(u);
  }
  return d;
}

void BM_OpenEditUserLevelsFullCategory(benchmark::State& state) {
  ConversionData data = FullUnits();
  EditingState editing;
  MainWindowState windowState;
  windowState.currentCategory = 1;
  QWidget owner;
  owner.resize(529, 300);
  owner.show();
  FakeDialogRunner runner;
  for (auto _ : state) {
    runner.Expect("EditUser", PaintAndCancel);
    RunEditUserLevelsDialog(DialogOwner{owner, windowState}, data, editing, runner);
  }
}
BENCHMARK(BM_OpenEditUserLevelsFullCategory)->Unit(benchmark::kMillisecond);

// Moving every unit of a category into the level and out again (Add All,
// then Remove All), up to a full category.
void BM_EditUserLevelsAddAllRemoveAll(benchmark::State& state) {
  ConversionData data = FullUnits(int(state.range(0)));
  EditingState editing;
  editing.wizardCategory = 1;
  QWidget owner;
  UserLevelsWindow dialog(&owner, data, editing, 0, 100);
  for (auto _ : state) {
    dialog.Button(edit_user::ADD_ALL)->click();
    dialog.Button(edit_user::REMOVE_ALL)->click();
    benchmark::DoNotOptimize(dialog.List(false)->Count());
  }
  if (dialog.List(false)->Count() != state.range(0)) state.SkipWithError("units lost");
}
BENCHMARK(BM_EditUserLevelsAddAllRemoveAll)
    ->ArgName("units")
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(MAX_UNITS)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvan

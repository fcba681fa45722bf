// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the editing dialogs: opening each (built, filled and shown) on
// tables at their capacity, and one step of a held spin.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <string>

#include "core/editing/spin_repeat.h"
#include "qt/editing/editing_dialogs.h"
#include "qt/editing/quick_edit_dialog.h"
#include "qt/editing/wizard_dialog.h"
#include "qt/platform/window_support.h"
#include "tests/support/window_fixture.h"

namespace tolvan {
namespace {

// The program's session on full tables with the real editing dialogs.
struct EditingPlace : ProgramPlace {
  std::unique_ptr<ProgramEditingDialogs> editing;
  EditingPlace() {
    WriteData(FullConversionData());
    ProfileStore ini = Ini();
    ini.WriteInt("Tolvan", "SetTimeZone", 0);
    ini.WriteInt("Tolvan", "Category", 2);  // Distance
    ini.WriteText("Distance", "From", "Unit number 700");
    ini.WriteText("Distance", "To", "Hub");
    session = std::make_unique<ProgramSession>(Services(), DataPath(), IniPath(), false);
    editing =
        std::make_unique<ProgramEditingDialogs>(Services(), session->Settings(), session->Data());
    session->Start(MainWindowFeatures{editing.get(), nullptr, nullptr});
    session->Show();
  }
  // Each run shows the dialog, lets it paint and ends it.
  void ShowAndEnd(const char* name) {
    dialogs.Expect(name, [](ModalDialog& d) {
      auto& dialog = dynamic_cast<QDialog&>(d);
      dialog.show();
      QCoreApplication::processEvents();
      dialog.done(0);
      return 0;
    });
  }
};

void BM_OpenWizardOnItsConversionPage(benchmark::State& state) {
  EditingPlace place;
  for (auto _ : state) {
    // Opening, then Next to the list of 799 conversions with its preselection.
    place.dialogs.Expect("Wiz", [](ModalDialog& d) {
      auto& w = dynamic_cast<WizardDialog&>(d);
      w.show();
      w.NextButton()->click();
      QCoreApplication::processEvents();
      w.done(1);
      return 1;
    });
    place.editing->RunWizard(WizardAction::Edit,
                             DialogOwner{*place.Window(), place.Window()->State()});
  }
}
BENCHMARK(BM_OpenWizardOnItsConversionPage)->Unit(benchmark::kMillisecond);

void BM_OpenAddWizard(benchmark::State& state) {
  EditingPlace place;
  for (auto _ : state) {
    place.ShowAndEnd("Wiz");
    place.editing->RunWizard(WizardAction::Add,
                             DialogOwner{*place.Window(), place.Window()->State()});
  }
}
BENCHMARK(BM_OpenAddWizard)->Unit(benchmark::kMillisecond);

void BM_OpenQuickEdit(benchmark::State& state) {
  EditingPlace place;
  for (auto _ : state) {
    place.ShowAndEnd("Edit");
    place.editing->RunQuickEdit(DialogOwner{*place.Window(), place.Window()->State()});
  }
}
BENCHMARK(BM_OpenQuickEdit)->Unit(benchmark::kMillisecond);

// One tick of a held spin: the step, the text and the box.
void BM_SpinStep(benchmark::State& state) {
  EditingPlace place;
  place.dialogs.Expect("Edit", [&state](ModalDialog& d) {
    auto& q = dynamic_cast<QuickEditDialog&>(d);
    q.show();
    SpinPicture* spin = q.RateLine().RateSpin();
    QTest::mousePress(spin, Qt::LeftButton, {}, QPoint(8, 5));
    for (auto _ : state) {
      q.RateLine().Tick(SPIN_TIMER);
      benchmark::DoNotOptimize(q.RateLine().RateBox()->text().size());
    }
    QTest::mouseRelease(spin, Qt::LeftButton, {}, QPoint(8, 5));
    return 0;
  });
  place.editing->RunQuickEdit(DialogOwner{*place.Window(), place.Window()->State()});
}
BENCHMARK(BM_SpinStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tolvan

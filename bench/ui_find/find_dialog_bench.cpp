// SPDX-License-Identifier: GPL-3.0-or-later
// A keystroke in the Find Unit dialog, list and line included: the text
// changes, the rows are found or the question answered, and the list is
// filled again. On the default data and with every category at capacity.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QListWidget>
#include <string>

#include "bench/find/find_bench_data.h"
#include "core/find/find_index.h"
#include "qt/find/find_unit_dialog.h"
#include "qt/platform/window_support.h"
#include "tests/support/ui_fakes.h"

namespace tolvan {
namespace {

// The text before and after the keystroke.
const struct {
  const char* before;
  const char* after;
} KEYSTROKES[] = {
    {"kil", "kilo"},
    {"a", "an"},
    {"5 mi to k", "5 mi to km"},
    {"12:30 London to Toky", "12:30 London to Tokyo"},
};

void BM_DialogKeystroke(benchmark::State& state) {
  const bool full = state.range(1) != 0;
  const auto& keys = KEYSTROKES[state.range(0)];
  const ConversionData data = full ? bench::FullData() : bench::DefaultData();
  const FindIndex index(data, bench::Aliases());
  FindView view;
  view.currentCategory = 1;
  view.viewLevels.fill(0);
  view.currentTime = "08:15";
  FindUnitModel model(data, index, view);
  FakeHelpEngine help;
  FindUnitDialog dialog(nullptr, model, help, 122, ProgramFont(EDIT_FONT_HEIGHT), 100);
  dialog.show();
  bool second = false;
  for (auto _ : state) {
    dialog.TextBox()->setText(QString::fromUtf8(second ? keys.after : keys.before));
    second = !second;
    benchmark::DoNotOptimize(dialog.Matches()->count());
  }
  dialog.TextBox()->setText(QString::fromUtf8(keys.after));
  state.SetLabel(std::string(full ? "capacity: " : "default: ") + keys.after + " (" +
                 std::to_string(dialog.Matches()->count()) + " rows)");
}
BENCHMARK(BM_DialogKeystroke)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tolvan

// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of what the main window does on every fill and every keystroke, on
// tables at their capacity.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/data/data_file.h"
#include "core/data/table_ops.h"
#include "core/engine/engine.h"
#include "core/window/list_entry.h"
#include "core/window/live_rules.h"
#include "core/window/unit_lists.h"
#include "qt/platform/list_box.h"
#include "qt/platform/window_support.h"
#include "qt/resources/pictures.h"
#include "tests/support/sample_data.h"
#include "tests/support/window_fixture.h"

namespace tolvan {
namespace {

void BM_FillUnitListsAllCategories(benchmark::State& state) {
  const ConversionData data = FullConversionData();
  for (auto _ : state) {
    UnitListEntries e = FillUnitLists(data, ALL_CATEGORIES, 0);
    benchmark::DoNotOptimize(e.left.data());
  }
}
BENCHMARK(BM_FillUnitListsAllCategories)->Unit(benchmark::kMillisecond);

void BM_LeftListEntriesAllCategories(benchmark::State& state) {
  const ConversionData data = FullConversionData();
  for (auto _ : state) {
    EntryList e = LeftListEntries(data, ALL_CATEGORIES, 0);
    benchmark::DoNotOptimize(e.size());
  }
}
BENCHMARK(BM_LeftListEntriesAllCategories)->Unit(benchmark::kMillisecond);

// A session of the program on `data` with fake services.
std::unique_ptr<ProgramPlace> Place(const ConversionData& data) {
  auto place = std::make_unique<ProgramPlace>();
  place->WriteData(data);
  return place;
}

// How the Distance table changes before each fill, as the program changes
// it (the same table operations on the window's tables).
enum class TableChange {
  None,
  Numbers,  // Quick Edit: a record's factor
  Rename,   // the wizard's Edit: a record's unit renamed, and back the next time
};

// The window's own refill of both lists in the All Categories view at
// capacity: entries, list boxes, selection and the first conversion.
// `from`: what the lists held before (the same view, or Distance: the user
// picks All Categories there).
void WindowFillAllCategories(benchmark::State& state, Category from, TableChange change) {
  auto place = Place(FullConversionData());
  place->StartSession();
  MainWindow* window = place->Window();
  window->Command(cmd::CATEGORY_ALL);
  MainWindowState& view = window->State();
  int k = 0;
  for (auto _ : state) {
    if (from != ALL_CATEGORIES || change != TableChange::None) {
      state.PauseTiming();
      ConversionData& data = place->session->Data();
      const int turn = k++ % 2;
      if (change == TableChange::Numbers) SetConversionNumbers(data, 1, 0, 2 + turn, 0);
      if (change == TableChange::Rename) {
        // "Unit number 0 (Dis)" leaves the top of the list, "Renamed unit
        // (Dis)" comes in near its end, then back.
        ReplaceConversion(
            data, 1, 0,
            MakeConversion(turn == 0 ? "Renamed unit" : "Unit number 0", "Hub", 1.5L, 0));
      }
      if (from != ALL_CATEGORIES) {
        view.currentCategory = from;
        window->Selection().FillUnitLists("", "");
        view.currentCategory = ALL_CATEGORIES;
        view.lastFilledCategory = ALL_CATEGORIES;  // the lists' fill, not the view's start
      }
      state.ResumeTiming();
    }
    window->Selection().FillUnitLists("", "");
    benchmark::DoNotOptimize(window->Controls().leftUnits->count());
  }
  // What the lists hold at the end: the entries of the tables as they are.
  const EntryList expected = LeftListEntries(place->session->Data(), ALL_CATEGORIES, 0);
  ListBox& left = *window->Controls().leftUnits;
  bool same = left.Count() == 7200 && size_t(left.Count()) == expected.size();
  for (int r = 0; same && r < left.Count(); ++r) same = left.BytesAt(r) == expected[size_t(r)];
  if (!same) state.SkipWithError("wrong entries");
  window->close();
}

void BM_WindowFillAllCategories(benchmark::State& state) {
  WindowFillAllCategories(state, ALL_CATEGORIES, TableChange::None);
}
BENCHMARK(BM_WindowFillAllCategories)->Unit(benchmark::kMillisecond);

void BM_WindowFillAllCategoriesFromDistance(benchmark::State& state) {
  WindowFillAllCategories(state, 1, TableChange::None);
}
BENCHMARK(BM_WindowFillAllCategoriesFromDistance)->Unit(benchmark::kMillisecond);

void BM_WindowFillAllCategoriesAfterAChange(benchmark::State& state) {
  WindowFillAllCategories(state, ALL_CATEGORIES, TableChange::Numbers);
}
BENCHMARK(BM_WindowFillAllCategoriesAfterAChange)->Unit(benchmark::kMillisecond);

void BM_WindowFillAllCategoriesAfterARename(benchmark::State& state) {
  WindowFillAllCategories(state, ALL_CATEGORIES, TableChange::Rename);
}
BENCHMARK(BM_WindowFillAllCategoriesAfterARename)->Unit(benchmark::kMillisecond);

QStringList Texts(const EntryList& entries, Category view) {
  QStringList texts;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (IsClockOnlyEntry(view, entries[i])) continue;
    texts.push_back(QString::fromLatin1(entries[i].data(), qsizetype(entries[i].size())));
  }
  return texts;
}

// The floor of those fills: Qt's own fill of two lists (uniform item sizes)
// with the same entries, emptied first; `from`: what they held before.
void QtFillTwoListsFloor(benchmark::State& state, Category from) {
  const ConversionData data = FullConversionData();
  const QStringList all = Texts(LeftListEntries(data, ALL_CATEGORIES, 0), ALL_CATEGORIES);
  const QStringList before = Texts(LeftListEntries(data, from, 0), from);
  QWidget owner;
  QListWidget a(&owner), b(&owner);
  a.setUniformItemSizes(true);
  b.setUniformItemSizes(true);
  for (auto _ : state) {
    if (from != ALL_CATEGORIES) {
      state.PauseTiming();
      a.clear();
      b.clear();
      a.addItems(before);
      b.addItems(before);
      state.ResumeTiming();
    }
    a.clear();
    b.clear();
    a.addItems(all);
    b.addItems(all);
    benchmark::DoNotOptimize(b.count());
  }
  state.counters["entries"] = double(all.size());
}

void BM_QtFillTwoListsFloor(benchmark::State& state) { QtFillTwoListsFloor(state, ALL_CATEGORIES); }
BENCHMARK(BM_QtFillTwoListsFloor)->Unit(benchmark::kMillisecond);

void BM_QtFillTwoListsFromDistanceFloor(benchmark::State& state) { QtFillTwoListsFloor(state, 1); }
BENCHMARK(BM_QtFillTwoListsFromDistanceFloor)->Unit(benchmark::kMillisecond);

void BM_KeystrokeInAFullCategory(benchmark::State& state) {
  const ConversionData data = FullConversionData();
  EngineState engine;
  FakeTimerService timers;
  EngineConverter converter(data, engine, ConvertContext{1, 0, &timers, MAIN_WINDOW});
  DisplaySettings display;
  for (auto _ : state) {
    CheckedText t = CheckEditText("1,234,567.5", "", 1, 1, true);
    SideResult r = ConvertEditText(
        ConversionRequest{t.text, "Unit number 3", "Unit number 798", true, 1, "12:00"}, display,
        converter);
    benchmark::DoNotOptimize(r.targetText);
  }
}
BENCHMARK(BM_KeystrokeInAFullCategory)->Unit(benchmark::kMicrosecond);

// The floor of that keystroke: the typed number read, carried over two
// links and printed with the digits the display formatter asks for.
void BM_KeystrokeFloor(benchmark::State& state) {
  const char* typed = "1234567.5";
  Extended rate = 1.5L + 3;
  Extended back = 1 / (1.5L + 798);
  char out[64];
  for (auto _ : state) {
    benchmark::DoNotOptimize(typed);
    benchmark::DoNotOptimize(rate);
    benchmark::DoNotOptimize(back);
    const Extended x = std::strtold(typed, nullptr) * rate * back;
    benchmark::DoNotOptimize(std::snprintf(out, sizeof out, "%.19Lg", x));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_KeystrokeFloor)->Unit(benchmark::kMicrosecond);

// Two keystrokes into the left value edit of a running window, Distance at
// capacity (799 records) from "Unit number 3" to "Unit number 798", two links
// apart: "5" after "1", then Backspace. Each one is checked, converted and
// written into the right side.
void BM_TwoKeystrokesThroughTheWindow(benchmark::State& state) {
  auto place = Place(FullConversionData());
  ProfileStore ini = place->Ini();
  ini.WriteInt("Tolvan", "Calculator", 0);
  ini.WriteInt("Tolvan", "SetTimeZone", 0);
  ini.WriteInt("Tolvan", "Category", 2);
  ini.WriteText("Distance", "From", "Unit number 3");
  ini.WriteText("Distance", "To", "Unit number 798");
  place->StartSession();
  place->session->Show();
  MainWindow* window = place->Window();
  QApplication::setActiveWindow(window);
  window->activateWindow();
  QLineEdit* left = window->Controls().leftValue;
  QLineEdit* right = window->Controls().rightValue;
  left->setFocus(Qt::MouseFocusReason);
  window->Controls().leftValue->WriteText("1");
  left->setCursorPosition(1);
  for (auto _ : state) {
    QTest::keyClick(left, '5');
    QTest::keyClick(left, Qt::Key_Backspace);
  }
  QTest::keyClick(left, '5');
  if (window->Controls().leftUnits->CurrentText() != "Unit number 3" ||
      window->Controls().rightUnits->CurrentText() != "Unit number 798" ||
      right->text() != "0.0844277674") {
    state.SkipWithError(("wrong conversion: " + window->Controls().leftUnits->CurrentText() + " " +
                         window->Controls().rightUnits->CurrentText() + " " + left->text() + " " +
                         right->text())
                            .toStdString()
                            .c_str());
  }
  window->close();
}
BENCHMARK(BM_TwoKeystrokesThroughTheWindow)->Unit(benchmark::kMicrosecond);

// Its floor: a bare pair of edits, each keystroke in one copied into the
// other.
void BM_TwoKeystrokesBareEditPairFloor(benchmark::State& state) {
  QWidget top;
  QLineEdit left(&top), right(&top);
  left.setGeometry(10, 10, 150, 24);
  right.setGeometry(170, 10, 150, 24);
  QObject::connect(&left, &QLineEdit::textChanged, &right, &QLineEdit::setText);
  top.show();
  QApplication::setActiveWindow(&top);
  top.activateWindow();
  left.setFocus(Qt::MouseFocusReason);
  left.setText("1");
  for (auto _ : state) {
    QTest::keyClick(&left, '5');
    QTest::keyClick(&left, Qt::Key_Backspace);
  }
  QTest::keyClick(&left, '5');
  if (right.text() != "15") state.SkipWithError("keys failed");
}
BENCHMARK(BM_TwoKeystrokesBareEditPairFloor)->Unit(benchmark::kMicrosecond);

// A session on the sample data, Distance from Kilometre to Metre, with the
// platform's own clipboard.
std::unique_ptr<ProgramPlace> DistancePlace() {
  auto place = Place(SampleConversionData());
  place->useSystemClipboard = true;
  ProfileStore ini = place->Ini();
  ini.WriteInt("Tolvan", "Calculator", 1);
  ini.WriteInt("Tolvan", "SetTimeZone", 0);
  ini.WriteInt("Tolvan", "Category", 2);
  ini.WriteText("Distance", "From", "Kilometre");
  ini.WriteText("Distance", "To", "Metre");
  place->StartSession();
  return place;
}

// One calculator key through the window's command path, the display
// included: the keys 7 + 8 = in turn.
void BM_CalculatorKeyThroughTheWindow(benchmark::State& state) {
  auto place = DistancePlace();
  MainWindow* window = place->Window();
  static constexpr int KEYS[] = {cmd::DIGIT_0 + 7, cmd::CALC_ADD, cmd::DIGIT_0 + 8,
                                 cmd::CALC_EQUALS};
  size_t i = 0;
  for (auto _ : state) {
    window->Command(KEYS[i++ % 4]);
    benchmark::DoNotOptimize(window->Controls().calculatorDisplay->text().size());
  }
  for (int key : {cmd::CALC_CLEAR, KEYS[0], KEYS[1], KEYS[2], KEYS[3]}) window->Command(key);
  if (window->Controls().calculatorDisplay->text() != "15") state.SkipWithError("keys failed");
  window->close();
}
BENCHMARK(BM_CalculatorKeyThroughTheWindow)->Unit(benchmark::kMicrosecond);

// Copy Right: the settings read at the moment of copying, the text, the
// platform's clipboard.
void BM_CopyThroughTheWindow(benchmark::State& state) {
  auto place = DistancePlace();
  MainWindow* window = place->Window();
  window->Controls().leftValue->WriteText("1234.5");
  for (auto _ : state) {
    window->Command(cmd::COPY_RIGHT);
  }
  if (QGuiApplication::clipboard()->text() != "1,234,500") state.SkipWithError("copy failed");
  window->close();
}
BENCHMARK(BM_CopyThroughTheWindow)->Unit(benchmark::kMicrosecond);

// Paste Left: the clipboard's text checked, written as if typed and
// converted into the right side.
void BM_PasteThroughTheWindow(benchmark::State& state) {
  auto place = DistancePlace();
  MainWindow* window = place->Window();
  QGuiApplication::clipboard()->setText("$1,234.5\n");
  for (auto _ : state) {
    window->Command(cmd::PASTE_LEFT);
  }
  if (window->Controls().rightValue->text() != "1,234,500") state.SkipWithError("paste failed");
  window->close();
}
BENCHMARK(BM_PasteThroughTheWindow)->Unit(benchmark::kMicrosecond);

// Pointer moves over the title strip, as the window receives them: from one
// category picture to the next on every move, so each one shows a new text;
// with `paint`, the client then paints the status line.
void PointerMovesOverTheStrip(benchmark::State& state, bool paint) {
  auto place = Place(SampleConversionData());
  place->StartSession();
  place->session->Show();
  MainWindow* window = place->Window();
  QWidget* client = window->Controls().client;
  const int y = window->State().stripTop + 10;
  int k = 0;
  for (auto _ : state) {
    const QPointF at(18 + 24 * (k++ % 10), y);
    QMouseEvent move(QEvent::MouseMove, at, client->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(client, &move);
    if (paint) {
      QPixmap shot = client->grab(window->StatusTextRect());  // paints the client there
      benchmark::DoNotOptimize(shot.width());
    } else {
      benchmark::DoNotOptimize(window->Status().TextId());
    }
  }
  if (!paint) state.counters["draws"] = window->Status().Draws();
  window->close();
}

void BM_PointerMoveOverTheStrip(benchmark::State& state) { PointerMovesOverTheStrip(state, false); }
BENCHMARK(BM_PointerMoveOverTheStrip)->Unit(benchmark::kMicrosecond);

void BM_PointerMoveOverTheStripAndPaint(benchmark::State& state) {
  PointerMovesOverTheStrip(state, true);
}
BENCHMARK(BM_PointerMoveOverTheStripAndPaint)->Unit(benchmark::kMicrosecond);

// From the start of the session to the window painted once, on the sample
// data with a settings file that is not new.
void BM_StartToFirstPaint(benchmark::State& state) {
  auto place = Place(SampleConversionData());
  for (auto _ : state) {
    place->StartSession();
    place->session->Show();
    QPixmap shot = place->Window()->grab();  // paints every control
    benchmark::DoNotOptimize(shot.width());
    state.PauseTiming();
    place->Window()->close();
    place->session.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToFirstPaint)->Unit(benchmark::kMillisecond);

// Every picture and the icon drawn afresh at resolution 1 and 2 (what the
// window's picture cache does once per resolution).
void BM_DrawAllPictures(benchmark::State& state) {
  const int k = int(state.range(0));
  for (auto _ : state) {
    for (int n = FIRST_PICTURE; n <= LAST_PICTURE; ++n) benchmark::DoNotOptimize(Picture(n, k));
    benchmark::DoNotOptimize(ProgramIconPixmap(k));
  }
}
BENCHMARK(BM_DrawAllPictures)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvan

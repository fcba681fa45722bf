// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/current_data/rate_updates.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include "core/current_data/rate_update.h"
#include "core/current_data/shipped_tables.h"
#include "core/current_data/time_zones.h"
#include "core/platform/cursor.h"
#include "core/platform/message_box.h"
#include "core/settings/profile_store.h"
#include "core/settings/setting_keys.h"
#include "core/window/status_tables.h"
#include "qt/current_data/rate_file.h"
#include "qt/window/window_state.h"

namespace tolvan {
namespace {

// Fetches exchange rates over HTTP and sets them in the program's tables, either on the user's
// command or by itself. StartFetch notes in kind_ who asked, Arrived stores the answer in
// arrived_, and ApplyWhenFree holds it until the tables are free and then hands it to ApplyCommand
// or ApplyAutomatic. One timer serves both the next look and a waiting answer; TimerTick tells
// them apart by arrived_. A window must have been given through WindowReady or Command before an
// answer can be applied, and Stop undoes what is pending and lets go of the window.
constexpr const char* AUTOMATIC_QUESTION = "Update the exchange rates by themselves once a day?";

}  // namespace

RateUpdates::RateUpdates(ProfileStore& settings, ConversionData& data, DataFile& file,
                         MessageBoxes& messages, const TimeZones& clock, RateFetching fetching,
                         int countryCode, std::filesystem::path currencyTable)
    : settings_(settings),
      data_(data),
      file_(file),
      messages_(messages),
      clock_(clock),
      fetching_(fetching),
      countryCode_(countryCode),
      currencyTable_(std::move(currencyTable)) {}

// The fetch's callback holds a pointer to this object, so the fetch is cancelled before the
// members go away.
RateUpdates::~RateUpdates() { Stop(); }

// Only the value 1 means on; any other number counts as off.
bool RateUpdates::AutomaticOn() const {
  return ReadSetting(settings_, IntSetting::AutoUpdateRates) == 1;
}

// The two pointers are set together: painted_ turns null by itself when the widget is destroyed,
// and Window() then stops handing out window_, which would dangle.
void RateUpdates::SetWindow(UpdatesWindow* window) {
  window_ = window;
  painted_ = window ? &window->PaintedWidget() : nullptr;
}

void RateUpdates::ShowDate() {
  UpdatesWindow* window = Window();
  if (!window) return;
  const std::string note = RatesDateNote(settings_);
  window->SetStatusAddition(STATUS_CURRENCY_PICTURE, note);
  window->SetStatusAddition(STATUS_RATES_FETCHED, note);
}

void RateUpdates::WindowReady(UpdatesWindow& window) {
  // Stop drops the fetch, the timer and the filters of an earlier window. It also clears the
  // window pointers, so it has to come before SetWindow.
  Stop();
  SetWindow(&window);
  ShowDate();
  if (!AutomaticOn()) return;
  // Nothing before the first paint: the look starts from the event loop
  // once the window has painted.
  window.PaintedWidget().installEventFilter(this);
  watchingPaint_ = true;
}

bool RateUpdates::eventFilter(QObject* watched, QEvent* event) {
  if (watchingPaint_ && event->type() == QEvent::Paint && watched == painted_) {
    // Only the first paint matters, so the filter goes at once; the event itself still reaches the
    // widget through the return at the end.
    watched->removeEventFilter(this);
    watchingPaint_ = false;
    // The zero timer lets the paint finish first. The window may be gone by the time it fires, so
    // it is asked for again.
    QTimer::singleShot(0, this, [this] {
      if (!Window()) return;
      WatchNetwork();
      Look();
    });
  }
  // The filter sits on the whole application, so it takes Esc only without modifiers, in the main
  // window, and with no modal dialog or popup open that would want the key itself. Once the answer
  // has arrived, Esc no longer cancels.
  if (watchingKeys_ && event->type() == QEvent::KeyPress && kind_ == Kind::Command && Window() &&
      !arrived_) {
    auto* key = static_cast<QKeyEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && widget &&
        widget->window() == painted_->window() && QApplication::activeModalWidget() == nullptr &&
        QApplication::activePopupWidget() == nullptr) {
      // Cancelled: nothing has been fetched, so nothing changes.
      fetching_.http.Cancel();
      EndCommandLook();
      kind_ = Kind::None;
      window_->HoldTableCommands(false);
      window_->ShowStatus(STATUS_FETCH_CANCELLED, STATUS_BLANK);
      // The key is used up here, so the focused widget does not see it.
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void RateUpdates::Command(DialogOwner owner, UpdatesWindow& window) {
  owner.state.helpContext = topic::UPDATE_EXCHANGE_RATES;
  SetWindow(&window);
  if (kind_ == Kind::Command) return;  // one at a time
  // The table is tried before the fetch so that an unusable one is reported at once; ApplyCommand
  // loads it again when the answer is there.
  const TableRead<CurrencyTable> codes = LoadCurrencyTable(currencyTable_);
  if (!codes.table) {
    messages_.Error(
        "Exchange rates cannot be updated: the table of currency codes cannot be used.\r\n" +
        codes.error);
    return;
  }
  // An automatic fetch gives way to the user's.
  fetching_.http.Cancel();
  // A waiting automatic answer must go, since ApplyWhenFree chooses by kind_ and would treat it as
  // the answer to the command.
  arrived_.reset();
  fetching_.timers.Stop(RATE_UPDATES, RATE_TIMER);
  window.HoldTableCommands(true);
  fetching_.cursor.ShowWait();
  window.ShowStatus(STATUS_FETCHING_RATES, STATUS_FETCHING_RATES);
  qApp->installEventFilter(this);
  watchingKeys_ = true;
  StartFetch(Kind::Command);
}

void RateUpdates::StartFetch(Kind kind) {
  kind_ = kind;
  // The address is kept so that an error text names the one really fetched, even if the setting
  // changes meanwhile.
  url_ = ReadSetting(settings_, TextSetting::RatesUrl);
  fetching_.http.Start(HttpRequest{url_, fetching_.timeoutMs},
                       [this](const HttpResult& r) { Arrived(r); });
}

// Does nothing when no command is being watched, so Stop can call it in any state without touching
// the cursor.
void RateUpdates::EndCommandLook() {
  if (watchingKeys_) {
    qApp->removeEventFilter(this);
    watchingKeys_ = false;
    fetching_.cursor.ShowArrow();
  }
}

void RateUpdates::Arrived(const HttpResult& result) {
  arrived_ = result;
  ApplyWhenFree();
}

// The answer is used only when no command or dialog may be changing the
// tables; until then it waits.
void RateUpdates::ApplyWhenFree() {
  if (!arrived_ || !Window()) return;
  // The answer stays in arrived_, so the tick after 500 ms comes back here through TimerTick and
  // not to a new look.
  if (Window()->TablesBusy()) {
    fetching_.timers.Start(RATE_UPDATES, RATE_TIMER, RATE_BUSY_RETRY_MS);
    return;
  }
  const HttpResult result = std::move(*arrived_);
  // The answer and kind_ are cleared before the rates are applied, so a timer tick during that
  // work finds nothing to apply a second time.
  arrived_.reset();
  const Kind kind = kind_;
  kind_ = Kind::None;
  if (kind == Kind::Command) {
    ApplyCommand(result);
  } else {
    ApplyAutomatic(result);
  }
}

void RateUpdates::ApplyCommand(const HttpResult& result) {
  EndCommandLook();
  UpdatesWindow& window = *window_;
  const UtcSeconds now = clock_.Now();
  // The window gets its commands and status line back before the message is shown.
  auto fail = [&](const std::string& text) {
    schedule_.Tried(now, false);
    window.HoldTableCommands(false);
    window.ShowStatus(STATUS_BLANK, STATUS_BLANK);
    messages_.Error(text);
  };
  if (!result.ok) return fail(RateFetchFailureText(url_, result.error));
  const RateRead read = ReadRateText(result.body);
  if (!read.rates) return fail(RateFailureText(url_, read.error));
  const TableRead<CurrencyTable> codes = LoadCurrencyTable(currencyTable_);
  if (!codes.table) {
    return fail(
        "Exchange rates cannot be updated: the table of currency codes cannot be used.\r\n" +
        codes.error);
  }
  // One step: the rates set, saved, the lists filled again.
  const RatesApplied applied =
      ApplyRatesAndSave(data_, file_, settings_, *read.rates, *codes.table, countryCode_);
  schedule_.Tried(now, true);
  if (applied.report.set > 0) window.TablesChanged();
  window.HoldTableCommands(false);
  ShowDate();
  window.ShowStatus(STATUS_BLANK, STATUS_BLANK);
  messages_.Show(MessageRequest{RateReportText(applied.report), PROGRAM_NAME, MsgIcon::Information,
                                MsgButtons::Ok});
  // The question comes only when rates were both set and saved.
  if (applied.report.set > 0 && applied.saved) AskAboutAutomatic();
  // The window may have closed while the messages stood open, so it is checked again, and the
  // clock is read anew for the same reason.
  if (Window() && AutomaticOn()) LookIn(schedule_.SecondsToNextLook(clock_.Now(), false));
}

// Asked once, after the first update that set rates: the answer is kept,
// and only removing AutoUpdateRates from the settings file asks again.
void RateUpdates::AskAboutAutomatic() {
  // The presence of the key counts, not its value: a stored 0 is an answer as well.
  if (settings_.HasKey(SECTION_TOLVAN, KEY_AUTO_UPDATE_RATES)) return;
  const MsgAnswer answer = messages_.Show(
      MessageRequest{AUTOMATIC_QUESTION, PROGRAM_NAME, MsgIcon::Question, MsgButtons::YesNo});
  // Any answer other than Yes is stored as 0.
  WriteSetting(settings_, IntSetting::AutoUpdateRates, answer == MsgAnswer::Yes ? 1 : 0);
  if (answer == MsgAnswer::Yes) WatchNetwork();
}

void RateUpdates::WatchNetwork() {
  if (watchingNetwork_) return;
  // The flag takes the result of the call, so after a false the next WatchNetwork tries again. The
  // callback can come at any later time, even after Stop, which is why it checks for a window and
  // leaves a running fetch alone.
  watchingNetwork_ = fetching_.http.WatchNetwork([this] {
    schedule_.NetworkBack();
    if (Window() && kind_ == Kind::None) LookIn(1);
  });
}

void RateUpdates::ApplyAutomatic(const HttpResult& result) {
  UpdatesWindow& window = *window_;
  const UtcSeconds now = clock_.Now();
  // Failures of the automatic update go to the status line only, with no message box, and each
  // sets the timer for the next try.
  auto fail = [&](const std::string& reason) {
    schedule_.Tried(now, false);
    window.SetStatusAddition(STATUS_RATES_NOT_FETCHED, reason + ". Tolvan tries again later.");
    window.ShowStatus(STATUS_RATES_NOT_FETCHED, STATUS_BLANK);
    LookIn(schedule_.SecondsToNextLook(now, true));
  };
  if (!result.ok) return fail(result.error);
  const RateRead read = ReadRateText(result.body);
  if (!read.rates) return fail("the answer is not a rate file (" + read.error + ")");
  const std::optional<CivilDate> stored = StoredRatesDate(settings_);
  // Rates of the stored date are no news: with 8 March stored, an answer of 8 March changes
  // nothing and one of 11 March is applied. Without a stored date any answer is applied.
  if (stored && read.rates->date <= *stored) {
    // The publisher has not set newer rates yet: nothing to change.
    schedule_.Tried(now, false);
    LookIn(schedule_.SecondsToNextLook(now, RatesStale(stored, now)));
    return;
  }
  const TableRead<CurrencyTable> codes = LoadCurrencyTable(currencyTable_);
  if (!codes.table) return fail("the table of currency codes cannot be used");
  const RatesApplied applied =
      ApplyRatesAndSave(data_, file_, settings_, *read.rates, *codes.table, countryCode_);
  // Counts as a success only if at least one rate was set and the result was saved.
  schedule_.Tried(now, applied.saved && applied.report.set > 0);
  if (applied.report.set > 0) window.TablesChanged();
  ShowDate();
  if (applied.saved && applied.report.set > 0)
    window.ShowStatus(STATUS_RATES_FETCHED, STATUS_BLANK);
  // The stored date is read again, because applying the rates may have changed it.
  LookIn(schedule_.SecondsToNextLook(now, RatesStale(StoredRatesDate(settings_), now)));
}

void RateUpdates::Look() {
  UpdatesWindow* window = Window();
  if (!window || kind_ != Kind::None || !AutomaticOn()) return;
  const UtcSeconds now = clock_.Now();
  const bool stale = RatesStale(StoredRatesDate(settings_), now);
  // Fresh rates or a try that comes too soon only set the timer again; nothing is fetched.
  if (!stale || !schedule_.MayTry(now)) {
    LookIn(schedule_.SecondsToNextLook(now, stale));
    return;
  }
  // No fetch starts while the tables are in use; the tick after 500 ms finds no answer waiting and
  // so calls Look again.
  if (window->TablesBusy()) {
    fetching_.timers.Start(RATE_UPDATES, RATE_TIMER, RATE_BUSY_RETRY_MS);
    return;
  }
  StartFetch(Kind::Automatic);
}

void RateUpdates::LookIn(std::int64_t seconds) {
  // The milliseconds must fit an int, which holds for waits up to 2,147,483 seconds, a little
  // under 25 days.
  fetching_.timers.Start(RATE_UPDATES, RATE_TIMER, static_cast<int>(seconds * 1000));
}

void RateUpdates::TimerTick() {
  // Stopping the timer first makes each start good for one tick; the branches below start it again
  // where they need it.
  fetching_.timers.Stop(RATE_UPDATES, RATE_TIMER);
  if (arrived_) {
    ApplyWhenFree();
  } else {
    Look();
  }
}

void RateUpdates::WindowClosing() { Stop(); }

// The order matters: the commands are released only if kind_ still says Command, and the paint
// filter is removed through painted_, so both are reset after that. Repeated calls do no harm, as
// the second finds no window and no flags set.
void RateUpdates::Stop() {
  fetching_.http.Cancel();
  arrived_.reset();
  fetching_.timers.Stop(RATE_UPDATES, RATE_TIMER);
  EndCommandLook();
  if (UpdatesWindow* window = Window()) {
    if (kind_ == Kind::Command) window->HoldTableCommands(false);
    if (watchingPaint_) painted_->removeEventFilter(this);
  }
  watchingPaint_ = false;
  kind_ = Kind::None;
  SetWindow(nullptr);
}

}  // namespace tolvan

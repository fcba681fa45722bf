// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File > Update Exchange Rates and the automatic update of the rates, on the
// program's tables, settings and data file.
//
// The command fetches the daily file of RatesUrl in the background: the
// window stays responsive, with the wait cursor and a status text, Esc
// cancels, and the commands that change the tables are grayed meanwhile.
// When the whole answer has come it is read with the reader of Import
// Exchange Rates and its rates are set in one step, as that command sets
// them, and the user is told. The first update that set rates asks once
// whether they should be kept current by themselves (AutoUpdateRates).
//
// With AutoUpdateRates=1 the same fetch runs by itself, after the window's
// first paint and then every few hours, whenever the stored rates are older
// than the publisher's last working day; it asks nothing and tells only
// the status line; it neither starts nor sets rates while a command or a
// dialog is open, but waits for it. Failures are tried again later, with a
// growing wait (RateUpdateSchedule), and soon after the network comes back.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <optional>
#include <string>

#include "core/current_data/rate_schedule.h"
#include "core/platform/http_fetch.h"
#include "core/platform/timer_service.h"
#include "qt/window/main_features.h"

namespace tolvan {

class CursorService;
class DataFile;
class MessageBoxes;
class ProfileStore;
class TimeZones;
struct ConversionData;

// The timer of the automatic update (its own window number), timer 1.
inline constexpr WindowId RATE_UPDATES = 3;
inline constexpr int RATE_TIMER = 1;
// While a command or dialog is open, what waits looks again this often.
inline constexpr int RATE_BUSY_RETRY_MS = 500;

struct RateFetching {
  HttpFetch& http;
  TimerService& timers;
  CursorService& cursor;
  int timeoutMs = HttpRequest{}.timeoutMs;
};

class RateUpdates : public QObject {
  Q_OBJECT
 public:
  RateUpdates(ProfileStore& settings, ConversionData& data, DataFile& file, MessageBoxes& messages,
              const TimeZones& clock, RateFetching fetching, int countryCode,
              std::filesystem::path currencyTable);
  ~RateUpdates() override;

  void Command(DialogOwner owner, UpdatesWindow& window);
  void WindowReady(UpdatesWindow& window);
  void WindowClosing();
  // A tick of the timer RATE_UPDATES / RATE_TIMER.
  void TimerTick();
  // The stored date of the rates changed (Import Exchange Rates): the status
  // line follows.
  void ShowDate();

  // A fetch runs, or its answer waits for the window.
  bool Busy() const { return kind_ != Kind::None; }
  const RateUpdateSchedule& Schedule() const { return schedule_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Kind { None, Command, Automatic };

  bool AutomaticOn() const;
  void Look();
  void LookIn(std::int64_t seconds);
  void StartFetch(Kind kind);
  void Arrived(const HttpResult& result);
  void ApplyWhenFree();
  void ApplyCommand(const HttpResult& result);
  void ApplyAutomatic(const HttpResult& result);
  void EndCommandLook();
  void Stop();
  void AskAboutAutomatic();
  void WatchNetwork();

  ProfileStore& settings_;
  ConversionData& data_;
  DataFile& file_;
  MessageBoxes& messages_;
  const TimeZones& clock_;
  RateFetching fetching_;
  int countryCode_;
  std::filesystem::path currencyTable_;

  // The window, while it lives (a test may destroy it without closing it).
  UpdatesWindow* Window() const { return painted_ ? window_ : nullptr; }
  void SetWindow(UpdatesWindow* window);

  UpdatesWindow* window_ = nullptr;
  QPointer<QWidget> painted_;
  Kind kind_ = Kind::None;
  std::string url_;                    // of the fetch that runs or waits
  std::optional<HttpResult> arrived_;  // waits for the window to be free
  RateUpdateSchedule schedule_;
  bool watchingPaint_ = false;
  bool watchingKeys_ = false;
  bool watchingNetwork_ = false;
};

}  // namespace tolvan

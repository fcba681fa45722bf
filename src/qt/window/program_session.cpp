// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/window/program_session.h"

#include <QApplication>

#include "core/platform/help_engine.h"
#include "core/platform/single_instance.h"
#include "core/platform/timer_service.h"
#include "core/settings/first_run.h"
#include "core/settings/setting_keys.h"
#include "qt/platform/accelerator_filter.h"
#include "qt/platform/window_support.h"
#include "qt/resources/accelerator_resource.h"

namespace tolvan {

ProgramSession::ProgramSession(PlatformServices services, std::filesystem::path dataPath,
                               std::filesystem::path settingsPath, bool quitOnClose)
    : services_(services),
      settings_(std::move(settingsPath)),
      dataFile_(std::move(dataPath), services.messages, services.countryCode),
      quitOnClose_(quitOnClose) {}

ProgramSession::~ProgramSession() {
  // What waits to be written is written (a window that closed has already).
  services_.timers.Stop(MAIN_WINDOW, SETTINGS_TIMER);
  settings_.Flush();
  // In the start-up's reverse: the window, then the key and F1 route. The
  // fonts are values the widgets copied; they go with the session.
  window_.reset();
  if (accelerators_) qApp->removeEventFilter(accelerators_.get());
  accelerators_.reset();
}

bool ProgramSession::Start(MainWindowFeatures features) {
  if (!services_.instance.Claim([this] {
        if (window_) BringToFront(*window_);
      })) {
    return false;
  }
  // The profile rules would lose a failed write without a word; the user is
  // told once that the settings are not being kept.
  settings_.SetWriteFailureHandler([this] {
    if (settingsFailureShown_) return;
    settingsFailureShown_ = true;
    const std::string refused = SettingsRefusalText(settings_.Refusal(), settings_.Path());
    services_.messages.Error(refused.empty() ? MSG_CANT_WRITE_SETTINGS + settings_.Path().string() +
                                                   MSG_CANT_WRITE_SETTINGS_END
                                             : refused);
  });
  // A changed selection waits in memory; it is written when the program has
  // been idle for a moment (each change starts the wait again), or closes.
  settings_.SetPendingHandler(
      [this] { services_.timers.Start(MAIN_WINDOW, SETTINGS_TIMER, SETTINGS_IDLE_MS); });
  if (IsNewSettingsFile(settings_)) WriteFirstRunSettings(settings_);
  editFont_ = ProgramFont(EDIT_FONT_HEIGHT);
  listFont_ = ProgramFont(LIST_FONT_HEIGHT);

  MainWindowServices ws{services_, settings_, dataFile_, data_, engine_};
  window_ = std::make_unique<MainWindow>(ws, features);
  if (quitOnClose_) {
    // Every loop ends, a modal one too: a stop signal that closes the window
    // while a message box or dialog is open must not leave that box running
    // with no window behind it.
    QObject::connect(window_.get(), &MainWindow::Finished, qApp, [] { QCoreApplication::exit(0); });
  }
  if (!window_->Initialise(editFont_, listFont_)) {
    window_.reset();
    return false;
  }
  std::span<const AcceleratorKey> table = TolvanAccelerators();
  accelerators_ = std::make_unique<AcceleratorFilter>(
      std::vector<AcceleratorKey>(table.begin(), table.end()), window_.get(), [this](int command) {
        if (window_) window_->Accelerator(command);
      });
  accelerators_->SetContextHelpHandler([this](int code) {
    if (window_) window_->ContextHelp(code);
  });
  qApp->installEventFilter(accelerators_.get());
  return true;
}

void ProgramSession::Show() {
  window_->show();
  window_->ShowFirstRunNoticeIfDue();
}

void ProgramSession::Tick(int timer) {
  if (timer != SETTINGS_TIMER) return;
  services_.timers.Stop(MAIN_WINDOW, SETTINGS_TIMER);
  settings_.Flush();
}

int ProgramSession::Run() {
  // A window already closed (a stop signal while the first start's notice
  // was open) has asked to quit before any loop ran; a loop started now
  // would never end.
  if (!window_ || window_->Closed()) return 0;
  QApplication::exec();
  return 0;
}

}  // namespace tolvan

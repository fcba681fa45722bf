// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/window/clipboard_commands.h"

#include "core/platform/clipboard.h"
#include "core/platform/dialog_runner.h"
#include "core/platform/message_box.h"
#include "core/settings/setting_keys.h"
#include "core/window/clipboard_rules.h"
#include "core/window/commands.h"
#include "core/window/list_entry.h"
#include "qt/window/full_number_dialog.h"
#include "qt/window/live_conversion.h"

namespace tolvan {

// Moves text between the two sides and the clipboard, opens the full number dialog, and decides
// which copy and paste commands can run. Text is read from and written to the live conversion,
// while CopyText, PasteText and FullNumberText settle its form. Availability is worked out from
// the sides and the clipboard on each call and nothing is remembered, so Allowed() may be asked at
// any moment.
ClipboardCommands::ClipboardCommands(MainWindowState& state, MainControls& controls,
                                     MainWindowServices& services, LiveConversion& live)
    : state_(state), controls_(controls), services_(services), live_(live) {}

void ClipboardCommands::Copy(Side side) {
  const bool commas = ReadFlag(services_.settings, IntSetting::Commas);
  const bool full = ReadFlag(services_.settings, IntSetting::CopyFullNumber);
  PutOnClipboard(services_.clipboard, services_.messages, CopyText(live_.Text(side), commas, full));
}

void ClipboardCommands::Paste(Side side) {
  // A clipboard that reports text may still fail to deliver it, so the result of GetText() is
  // tested as well; either way the side stays unchanged.
  if (!services_.clipboard.HasText()) return;
  const std::optional<std::string> text = services_.clipboard.GetText();
  if (!text) return;  // busy: no data
  // The category comes from the left entry even when pasting to the right. A negative result
  // becomes 0, so PasteText never receives a negative category.
  Category working = EntryCategory(state_.currentCategory, live_.Entry(Side::Left));
  if (working < 0) working = 0;
  const PasteResult r = PasteText(*text, working);
  switch (r.kind) {
    case PasteResult::Nothing:
      return;
    // Only this case touches the side; a refused text leaves the old value in place behind the
    // error message.
    case PasteResult::Write:
      live_.WriteTyped(side, r.text);
      return;
    case PasteResult::NotANumber:
      services_.messages.Error(std::string(MSG_PASTE_NOT_A_NUMBER));
      return;
    case PasteResult::NotATime:
      services_.messages.Error(std::string(MSG_PASTE_NOT_A_TIME));
      return;
  }
}

void ClipboardCommands::ShowFullNumber(Side side, QWidget& owner) {
  const std::string text =
      FullNumberText(live_.Text(side), ReadSetting(services_.settings, IntSetting::Commas));
  // Borrows the font of that side's value edit, so the number looks the same in the dialog.
  FullNumberDialog dialog(&owner, text, controls_.Value(side)->font(), state_.layoutScale,
                          services_.clipboard, services_.messages);
  services_.dialogs.Run(dialog);
}

void ClipboardCommands::UpdateEditMenu() {
  controls_.enableCommand(cmd::COPY_LEFT, Allowed(cmd::COPY_LEFT));
  controls_.enableCommand(cmd::COPY_RIGHT, Allowed(cmd::COPY_RIGHT));
  // Asked once for both items, so Paste Left and Paste Right cannot disagree if the clipboard
  // changes meanwhile.
  const bool paste = services_.clipboard.HasText();
  controls_.enableCommand(cmd::PASTE_LEFT, paste);
  controls_.enableCommand(cmd::PASTE_RIGHT, paste);
}

bool ClipboardCommands::Allowed(int command) const {
  switch (command) {
    case cmd::COPY_LEFT:
      return !live_.Text(Side::Left).empty();
    case cmd::COPY_RIGHT:
      return !live_.Text(Side::Right).empty();
    case cmd::PASTE_LEFT:
    case cmd::PASTE_RIGHT:
      return services_.clipboard.HasText();
    // Commands other than these four are not restricted by this rule, so a caller may pass any
    // command.
    default:
      return true;
  }
}

}  // namespace tolvan

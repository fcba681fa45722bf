// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings a new settings file starts with.
namespace tolvan {

class ProfileStore;

// True when the file has no Tolvan/Calculator key (read with default −1):
// the sign of a new settings file.
bool IsNewSettingsFile(const ProfileStore& store);

// Writes the first-run defaults of sections Tolvan, Import/Export and
// UserLevels, in that order, over any values already there; nothing else.
// False when the file could not be written.
bool WriteFirstRunSettings(ProfileStore& store);

}  // namespace tolvan

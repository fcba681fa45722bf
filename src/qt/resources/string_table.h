// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The string table: status texts 1–49, wizard texts 50–75 and the category
// names 80–88. Texts are stored as the program keeps them: the status texts
// padded with spaces to their fixed lengths (so drawing one covers a shorter
// one), "&&" for an ampersand.
#include <optional>
#include <string>
#include <string_view>

namespace tolvan {

// The stored text of string id, padding included; nothing for an unknown id.
std::optional<std::string_view> FindStringResource(int id);

// Loads string id into a buffer of maxChars characters: at most maxChars
// characters of the stored text; empty for an unknown id.
std::string LoadStringResource(int id, int maxChars = 255);

// The text without its trailing padding.
std::string StringText(int id);

inline constexpr int STATUS_BLANK_LENGTH = 140;  // the blank status line
inline constexpr int FIRST_CATEGORY_NAME_STRING = 80;

}  // namespace tolvan

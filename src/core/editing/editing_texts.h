// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed texts of the editing dialogs: captions and messages.

namespace tolvan {

inline constexpr const char* CAPTION_ADD_WIZARD = "Guidester: Add A New Conversion";
inline constexpr const char* CAPTION_EDIT_WIZARD = "Guidester: Edit A Conversion";
inline constexpr const char* CAPTION_DELETE_WIZARD = "Guidester: Delete A Conversion";
inline constexpr const char* CAPTION_QUICK_EDIT = "Quick Edit";

inline constexpr const char* MSG_NO_CONVERSIONS =
    "There are no conversion in this category.\r\nChoose another to continue.";
inline constexpr const char* MSG_NEED_UNIT_NAME = "You will need to give the new unit a name";
inline constexpr const char* MSG_OVERWRITE_CONVERSION =
    "Conversion already exists.\r\nDo you want to overwrite the old conversion.\r\nIf not this "
    "conversion will not be added.";
inline constexpr const char* MSG_CANT_ALLOCATE = "Can't Allocate Memory";
inline constexpr const char* MSG_CANT_ALLOCATE_MORE = "Can't Allocate More Memory";
inline constexpr const char* MSG_CANT_REALLOCATE = "Can't Re-Allocate Memory";
// A unit table that could not grow while the conversion was added.
inline constexpr const char* MSG_CANT_ALLOCATE_UNIT =
    "Can't Allocate Memory for the new unit.\r\nThe conversion has been added without it.";
// The tables at their capacity.
inline constexpr const char* MSG_CONVERSIONS_FULL =
    "This category already holds as many conversions as it can (799).\r\nThe conversion has "
    "not been added.";
inline constexpr const char* MSG_UNITS_FULL =
    "This category already holds as many units as it can (1,927).\r\nThe conversion has not "
    "been added.";

}  // namespace tolvan

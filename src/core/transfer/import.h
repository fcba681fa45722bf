// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Importing conversion files and user-level files into the tables.
#include <filesystem>
#include <string_view>

#include "core/data/conversion_data.h"
#include "core/platform/cursor.h"
#include "core/platform/message_box.h"
#include "core/transfer/import_questions.h"
#include "core/transfer/text_format.h"

namespace tolvan {

class ProfileStore;

// What an import works on and whom it asks.
struct ImportContext {
  ConversionData& data;
  MessageBoxes& messages;           // every message and the skip-or-abort question
  ImportQuestions& questions;       // the category and new-conversion questions
  const ProfileStore& settings;     // section "Import/Export"
  int countryCode = 0;              // spelling of metre and litre
  CursorService* cursor = nullptr;  // wait cursor while a reader runs (optional)
};

// Reads the file whole, checks its header line for `kind` and runs the
// reader of that kind. False after any failure (the user has been told or
// cancelled); the tables may then hold part of the import, and the caller
// restores them from the data file.
bool ImportFile(ImportContext& context, const std::filesystem::path& path, ImportKind kind);

// The header check and the reader for a text already in memory.
bool ImportText(ImportContext& context, std::string_view text, ImportKind kind);

// The readers: `text` is the whole file. True when the end of the text was
// reached, false when the import was stopped.
bool ImportConversions(ImportContext& context, std::string_view text);
bool ImportUserLevels(ImportContext& context, std::string_view text);

}  // namespace tolvan

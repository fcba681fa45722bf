// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing the tables of chosen categories to a conversion file or a
// user-level file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/data/conversion_data.h"
#include "core/platform/cursor.h"
#include "core/platform/message_box.h"

namespace tolvan {

// Bit k stands for Category k; 0x1FF is all nine.
using CategoryMask = std::uint16_t;
inline constexpr CategoryMask ALL_CATEGORIES_MASK = 0x1FF;

// Where the bytes of an export go. False when a write failed.
class ExportSink {
 public:
  virtual ~ExportSink() = default;
  virtual bool Write(std::string_view bytes) = 0;
};

// Collects the bytes in memory.
class StringSink : public ExportSink {
 public:
  std::string text;
  bool Write(std::string_view bytes) override {
    text += bytes;
    return true;
  }
};

// The writers. True when everything was written; false after telling the
// user ("Export aborted. ..."). What was written before a failure stays.
bool ExportConversions(const ConversionData& data, CategoryMask mask, ExportSink& sink,
                       MessageBoxes& messages);
bool ExportUserLevels(const ConversionData& data, CategoryMask mask, ExportSink& sink,
                      MessageBoxes& messages);

// The same into a file, created or replaced the safe way (a temporary file
// beside it, flushed and renamed over it, keeping its owner and mode), so
// that a failure leaves the old file as it was. Something other than a file
// under the name (a device) is written where it is. `cursor` (optional)
// shows the wait cursor while the file is written and the arrow again on
// every return.
bool ExportConversions(const ConversionData& data, const std::filesystem::path& path,
                       CategoryMask mask, MessageBoxes& messages, CursorService* cursor = nullptr);
bool ExportUserLevels(const ConversionData& data, const std::filesystem::path& path,
                      CategoryMask mask, MessageBoxes& messages, CursorService* cursor = nullptr);

// One record line of each format, without the CR LF in front of it.
std::string ConversionLine(Category category, const ConversionRecord& record);
std::string UserLevelLine(const UnitRecord& unit);

}  // namespace tolvan

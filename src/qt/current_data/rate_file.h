// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a published euro reference-rate file in any of its forms: the
// daily XML (read here with QXmlStreamReader), the daily CSV and the
// history CSV (read by the core).
#include <filesystem>
#include <string_view>

#include "core/current_data/rate_set.h"

namespace tolvan {

// Files larger than this are refused.
inline constexpr std::size_t RATE_FILE_LIMIT = 64u << 20;

// The XML form: an Envelope holding Cube elements, one with
// time="YYYY-MM-DD" holding one Cube per currency with the attributes
// currency and rate. Several dated Cubes may follow one another; the newest
// is the result. Errors name the line and the element.
RateRead ReadRateXml(std::string_view text);

// The file's form by its first character: "<" the XML, anything else a CSV.
RateRead ReadRateText(std::string_view text);
RateRead ReadRateFile(const std::filesystem::path& file);

}  // namespace tolvan

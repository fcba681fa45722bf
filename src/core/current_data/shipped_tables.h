// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two tables shipped with the default data: the IANA zone of every
// World Time place (world_time_zones.tsv) and the Currency & Commodities
// unit of each ISO 4217 code (currency_codes.tsv). Lines are tab-separated
// fields; lines starting with "#" and empty lines are comments.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvan {

inline constexpr const char* ZONE_TABLE_FILE = "world_time_zones.tsv";
inline constexpr const char* CURRENCY_TABLE_FILE = "currency_codes.tsv";
// The other names of the units (read by src/find/alias_table.h), found by
// FindInstalledFile like the two above.
inline constexpr const char* ALIAS_TABLE_FILE = "unit_aliases.tsv";

struct ZonePlace {
  std::string place;
  std::string zone;  // empty: the place keeps its fixed offset
};
using ZoneTable = std::vector<ZonePlace>;

struct CurrencyCode {
  std::string code;    // three capital letters
  std::string unit;    // the unit's name in Currency & Commodities
  bool fixed = false;  // its rate to the euro is fixed by law: never replaced
};

class CurrencyTable {
 public:
  std::vector<CurrencyCode> codes;
  const CurrencyCode* Find(std::string_view code) const;
};

// Either the table or what is wrong with it ("line 4: ...").
template <typename Table>
struct TableRead {
  std::optional<Table> table;
  std::string error;
};

TableRead<ZoneTable> ParseZoneTable(std::string_view text);
TableRead<CurrencyTable> ParseCurrencyTable(std::string_view text);

// Reads a whole file of at most `limit` bytes. Nothing, with the reason in
// `error`, when it cannot be opened or read or is larger, or is no regular
// file (a pipe or a device is refused without waiting for it).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t limit,
                                         std::string& error);

// Reads and parses a shipped table found by FindInstalledFile; the error
// names the file.
TableRead<ZoneTable> LoadZoneTable(const std::filesystem::path& file);
TableRead<CurrencyTable> LoadCurrencyTable(const std::filesystem::path& file);

// Where a file installed with the program is: beside the executable, else
// in ../share/tolvan beside its folder. When neither exists, the place
// beside the executable (so a message can name it).
std::filesystem::path FindInstalledFile(std::string_view name,
                                        const std::filesystem::path& programFolder);
// The same for the running program's own folder.
std::filesystem::path FindInstalledFile(std::string_view name);

}  // namespace tolvan

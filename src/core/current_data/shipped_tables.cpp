// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/current_data/shipped_tables.h"

#include <unistd.h>

#include <cerrno>
#include <set>

#include "core/current_data/text_lines.h"
#include "core/files/safe_file.h"
#include "core/settings/data_location.h"

namespace tolvan {
namespace {

// Loads the zone and currency tables from tab-separated text and looks up installed files by name.
// A loader gets the bytes from ReadWholeFile, the parser splits them with Rows and checks each
// row, and Named puts the file's name before an error. The first bad row rejects the whole table,
// so a caller gets a full table or an error, never part of one. The rows are views into the text,
// which has to outlive them; the parsers copy what they keep.
constexpr std::size_t TABLE_LIMIT = 1 << 20;

// The tab-separated fields of each line that is not a comment, with the
// line's number; a carriage return before the line break is dropped.
struct Row {
  int line;
  std::vector<std::string_view> fields;
};

std::vector<Row> Rows(std::string_view text) {
  std::vector<Row> rows;
  TextLines lines(text);
  std::string_view line;
  while (lines.Next(line)) {
    // Only an empty line or one that starts with # is passed over; a line of spaces counts as a
    // row and then fails the parser's field count.
    if (line.empty() || line.front() == '#') continue;
    Row row{lines.Number(), {}};
    std::size_t f = 0;
    // Empty fields are kept, at the end too, so a stray tab changes the field count and the
    // parsers refuse the row.
    for (;;) {
      const std::size_t tab = line.find('\t', f);
      row.fields.push_back(line.substr(f, tab == std::string_view::npos ? line.npos : tab - f));
      if (tab == std::string_view::npos) break;
      f = tab + 1;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string At(int line) { return "line " + std::to_string(line) + ": "; }

bool IsCode(std::string_view s) {
  if (s.size() != 3) return false;
  for (char c : s)
    if (c < 'A' || c > 'Z') return false;
  return true;
}

// A unit name fits a conversion record: 1..30 characters, no quote.
bool IsUnitName(std::string_view s) {
  return !s.empty() && s.size() <= 30 && s.find('"') == std::string_view::npos;
}

template <typename Table>
TableRead<Table> Named(TableRead<Table> read, const std::filesystem::path& file) {
  if (!read.table) read.error = file.string() + ", " + read.error;
  return read;
}

}  // namespace

// The pointer leads into `codes` and holds only as long as that vector is not changed; an unknown
// code gives nullptr.
const CurrencyCode* CurrencyTable::Find(std::string_view code) const {
  for (const CurrencyCode& c : codes)
    if (c.code == code) return &c;
  return nullptr;
}

TableRead<ZoneTable> ParseZoneTable(std::string_view text) {
  ZoneTable table;
  std::set<std::string_view> places;
  for (const Row& row : Rows(text)) {
    if (row.fields.size() != 2 || !IsUnitName(row.fields[0]) || row.fields[1].empty())
      return {std::nullopt, At(row.line) + "not a place and its zone"};
    if (!places.insert(row.fields[0]).second)
      return {std::nullopt, At(row.line) + std::string(row.fields[0]) + " is named twice"};
    const std::string_view zone = row.fields[1];
    // A lone "-" is stored as an empty zone. An empty field was refused above, so a missing zone
    // has to be written out.
    table.push_back({std::string(row.fields[0]), zone == "-" ? std::string() : std::string(zone)});
  }
  return {std::move(table), {}};
}

TableRead<CurrencyTable> ParseCurrencyTable(std::string_view text) {
  CurrencyTable table;
  std::set<std::string_view> codes;
  for (const Row& row : Rows(text)) {
    if (row.fields.size() != 3 || !IsCode(row.fields[0]) || !IsUnitName(row.fields[1]) ||
        (row.fields[2] != "published" && row.fields[2] != "fixed"))
      return {std::nullopt, At(row.line) + "not a currency code, its unit and how it is set"};
    if (!codes.insert(row.fields[0]).second)
      return {std::nullopt, At(row.line) + std::string(row.fields[0]) + " is named twice"};
    table.codes.push_back(
        {std::string(row.fields[0]), std::string(row.fields[1]), row.fields[2] == "fixed"});
  }
  return {std::move(table), {}};
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t limit,
                                         std::string& error) {
  // Never waits: a pipe or device under the name is refused, not read.
  const int fd = OpenRegularFile(file);
  if (fd < 0) {
    // errno is read at once, before another call can change it.
    error = errno == EISDIR   ? "it is a folder"
            : errno == EINVAL ? "it is not a regular file (a pipe or a device)"
                              : "it cannot be opened";
    return std::nullopt;
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A signal can interrupt the read before any byte arrives; the read is then repeated, not
    // treated as an error.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      error = "it cannot be read";
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    // Checked while reading, so a huge or growing file adds at most one buffer beyond the limit. A
    // file of exactly `limit` bytes is accepted.
    if (bytes.size() > limit) {
      ::close(fd);
      error = "it is larger than " + std::to_string(limit / (1 << 20)) + " MB";
      return std::nullopt;
    }
  }
  ::close(fd);
  return bytes;
}

TableRead<ZoneTable> LoadZoneTable(const std::filesystem::path& file) {
  std::string error;
  auto text = ReadWholeFile(file, TABLE_LIMIT, error);
  if (!text) return {std::nullopt, file.string() + ": " + error};
  return Named(ParseZoneTable(*text), file);
}

TableRead<CurrencyTable> LoadCurrencyTable(const std::filesystem::path& file) {
  std::string error;
  auto text = ReadWholeFile(file, TABLE_LIMIT, error);
  if (!text) return {std::nullopt, file.string() + ": " + error};
  return Named(ParseCurrencyTable(*text), file);
}

std::filesystem::path FindInstalledFile(std::string_view name,
                                        const std::filesystem::path& programFolder) {
  const std::filesystem::path beside = programFolder / name;
  const std::filesystem::path shared = ShippedFolder(programFolder) / name;
  std::error_code ec;
  // The file beside the program wins over the shared one. With an error code passed in, a path
  // that cannot be examined counts as absent and does not throw.
  if (std::filesystem::exists(beside, ec)) return beside;
  if (std::filesystem::exists(shared, ec)) return shared.lexically_normal();
  // With neither file found, the path beside the program is returned, so a later failure to open
  // it can name that place.
  return beside;
}

std::filesystem::path FindInstalledFile(std::string_view name) {
  const std::filesystem::path folder = ProgramFolder();
  return FindInstalledFile(name, folder.empty() ? std::filesystem::path(".") : folder);
}

}  // namespace tolvan

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/profile_store.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <exception>

#include "core/files/safe_file.h"
#include "core/settings/env_lookup.h"
#include "core/settings/user_folders.h"

namespace tolvan {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// One line of the text: [begin, end) without its line break; `next` is the
// start of the following line.
struct Line {
  size_t begin = 0;
  size_t end = 0;
  size_t next = 0;
};

class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
  }
  bool Next(Line& line) {
    if (pos_ >= text_.size()) return false;
    line.begin = pos_;
    size_t nl = text_.find('\n', pos_);
    if (nl == std::string_view::npos) {
      line.end = line.next = text_.size();
    } else {
      line.end = nl;
      line.next = nl + 1;
    }
    if (line.end > line.begin && text_[line.end - 1] == '\r') --line.end;
    pos_ = line.next;
    return true;
  }
  std::string_view Text(const Line& line) const {
    return text_.substr(line.begin, line.end - line.begin);
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

// The section name of a "[name]" line.
bool SectionName(std::string_view line, std::string_view& name) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return false;
  size_t close = line.rfind(']');
  if (close == std::string_view::npos) return false;
  name = Trim(line.substr(1, close - 1));
  return true;
}

// The key and value of a "key=value" line.
bool KeyValue(std::string_view line, std::string_view& key, std::string_view& value) {
  line = Trim(line);
  if (line.empty() || line.front() == ';') return false;
  size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  key = Trim(line.substr(0, eq));
  value = Trim(line.substr(eq + 1));
  return true;
}

// Where a key is, or where it would go.
struct Place {
  bool sectionFound = false;
  bool keyFound = false;
  Line keyLine;              // when keyFound
  std::string_view keyText;  // the key as the file spells it
  std::string_view value;
  size_t sectionEnd = 0;  // after the last non-blank line of the section
};

Place Locate(std::string_view text, std::string_view section, std::string_view key) {
  Place place;
  LineReader reader(text);
  Line line;
  bool inSection = false;
  while (reader.Next(line)) {
    std::string_view content = reader.Text(line);
    std::string_view name;
    if (SectionName(content, name)) {
      if (inSection) break;  // only the first section of the name counts
      if (SameIgnoringCase(name, section)) {
        inSection = place.sectionFound = true;
        place.sectionEnd = line.next;
      }
      continue;
    }
    if (!inSection) continue;
    if (!Trim(content).empty()) place.sectionEnd = line.next;
    std::string_view k, v;
    if (KeyValue(content, k, v) && SameIgnoringCase(k, key)) {
      place.keyFound = true;
      place.keyLine = line;
      place.keyText = k;
      place.value = v;
      break;
    }
  }
  return place;
}

bool HasAny(std::string_view s, std::string_view chars) {
  return s.find_first_of(chars) != std::string_view::npos;
}

const std::string_view kLineBreaks("\r\n\0", 3);

bool Storable(std::string_view section, std::string_view key) {
  section = Trim(section);
  key = Trim(key);
  if (key.empty() || HasAny(key, kLineBreaks) || HasAny(section, kLineBreaks)) return false;
  if (HasAny(key, "=") || key.front() == ';' || key.front() == '[') return false;
  return !HasAny(section, "]");
}

bool EndsWithLineBreak(std::string_view s) { return !s.empty() && s.back() == '\n'; }

// True when the last line of `s` (which ends with a line break) is blank.
bool LastLineBlank(std::string_view s) {
  s.remove_suffix(1);
  size_t nl = s.rfind('\n');
  std::string_view last = nl == std::string_view::npos ? s : s.substr(nl + 1);
  if (s.size() == last.size() && last.substr(0, 3) == "\xEF\xBB\xBF") last.remove_prefix(3);
  return Trim(last).empty();
}

}  // namespace

namespace profile_text {

bool FindValue(std::string_view text, std::string_view section, std::string_view key,
               std::string_view& value) {
  Place place = Locate(text, Trim(section), Trim(key));
  if (!place.keyFound) return false;
  value = place.value;
  return true;
}

std::string WithValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value) {
  section = Trim(section);
  key = Trim(key);
  value = value.substr(0, value.find_first_of(kLineBreaks));
  Place place = Locate(text, section, key);
  std::string out;
  out.reserve(text.size() + section.size() + key.size() + value.size() + 8);
  if (place.keyFound) {
    out.append(text.substr(0, place.keyLine.begin));
    out.append(place.keyText).append("=").append(value);
    out.append(text.substr(place.keyLine.end));
  } else if (place.sectionFound) {
    out.append(text.substr(0, place.sectionEnd));
    if (!EndsWithLineBreak(out)) out.append("\n");
    out.append(key).append("=").append(value).append("\n");
    out.append(text.substr(place.sectionEnd));
  } else {
    out.append(text);
    if (!out.empty()) {
      if (!EndsWithLineBreak(out)) out.append("\n");
      if (!LastLineBlank(out)) out.append("\n");
    }
    out.append("[").append(section).append("]\n");
    out.append(key).append("=").append(value).append("\n");
  }
  return out;
}

int ParseInt(std::string_view value) {
  size_t i = 0;
  while (i < value.size() && IsBlank(value[i])) ++i;
  bool negative = false;
  if (i < value.size() && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
  int64_t n = 0;
  const int64_t limit = static_cast<int64_t>(INT_MAX) + 1;
  for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
    n = n * 10 + (value[i] - '0');
    if (n > limit) n = limit;
  }
  if (negative) n = -n;
  if (n > INT_MAX) n = INT_MAX;
  return static_cast<int>(n);
}

}  // namespace profile_text

ProfileStore::ProfileStore(std::filesystem::path file)
    : file_(std::move(file)), ops_(&SystemFileWriteOps()) {}

ProfileStore::ProfileStore(std::filesystem::path file, FileWriteOps& ops)
    : file_(std::move(file)), ops_(&ops) {}

int ProfileStore::ReadInt(std::string_view section, std::string_view key, int def) const {
  std::string text;
  if (ReadWholeFile(file_, text) != FileReadResult::Ok) return def;
  std::string_view value;
  if (!profile_text::FindValue(text, section, key, value)) return def;
  return profile_text::ParseInt(value);
}

std::string ProfileStore::ReadText(std::string_view section, std::string_view key,
                                   std::string_view def, int capacity) const {
  std::string text;
  std::string_view value = def;
  if (ReadWholeFile(file_, text) == FileReadResult::Ok) {
    profile_text::FindValue(text, section, key, value);
  }
  if (capacity < 1) return {};
  return std::string(value.substr(0, static_cast<size_t>(capacity) - 1));
}

bool ProfileStore::HasKey(std::string_view section, std::string_view key) const {
  std::string text;
  std::string_view value;
  return ReadWholeFile(file_, text) == FileReadResult::Ok &&
         profile_text::FindValue(text, section, key, value);
}

bool ProfileStore::WriteText(std::string_view section, std::string_view key,
                             std::string_view value) {
  const ProfileWrite write{section, key, value};
  return WriteAll(std::span<const ProfileWrite>(&write, 1));
}

bool ProfileStore::WriteInt(std::string_view section, std::string_view key, int value) {
  return WriteText(section, key, IntSettingText(value));
}

bool ProfileStore::WriteAll(std::span<const ProfileWrite> writes) {
  for (const ProfileWrite& w : writes) {
    if (!Storable(w.section, w.key)) return false;
  }
  if (WriteFile(writes)) return true;
  if (onWriteFailure_) onWriteFailure_();
  return false;
}

bool ProfileStore::WriteFile(std::span<const ProfileWrite> writes) {
  try {
    std::string text;
    // A file that exists but cannot be read is never replaced: its other
    // lines would be lost.
    if (ReadWholeFile(file_, text) == FileReadResult::Error) return false;
    for (const ProfileWrite& w : writes) {
      text = profile_text::WithValue(text, w.section, w.key, w.value);
    }
    return WriteFileSafely(file_, text, *ops_);
  } catch (const std::exception&) {  // no memory for the new text
    return false;
  }
}

std::string IntSettingText(int value) { return std::to_string(static_cast<int16_t>(value)); }

EnvLookup SystemEnvironment() {
  return [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    if (v == nullptr) return std::nullopt;
    return std::string(v);
  };
}

std::filesystem::path DefaultSettingsPath(const EnvLookup& env) {
  namespace fs = std::filesystem;
  std::optional<std::string> xdg = env("XDG_CONFIG_HOME");
  fs::path base;
  if (xdg && !xdg->empty() && fs::path(*xdg).is_absolute()) {
    base = *xdg;
  } else {
    base = HomeFolder(env) / ".config";
  }
  return base / "tolvan" / "TOLVAN.INI";
}

std::filesystem::path DefaultSettingsPath() { return DefaultSettingsPath(SystemEnvironment()); }

}  // namespace tolvan

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/profile_store.h"

#include <sys/stat.h>
#include <time.h>

#include <cerrno>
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

namespace {

std::int64_t Nanoseconds(const struct timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

std::int64_t NowNanoseconds() {
  struct timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return Nanoseconds(now);
}

// The file's identity, size and times; false when there is no file (or the
// path cannot name one).
bool StatFile(const std::filesystem::path& file, struct stat& st) {
  return ::stat(file.c_str(), &st) == 0;
}

// A file of 16- or 32-bit characters: a UTF-16 or UTF-32 byte order mark,
// or (without one) a NUL in at least every fourth byte at its start, as text
// of Latin letters in such characters has.
bool WideCharacters(std::string_view text) {
  if (text.substr(0, 2) == "\xFF\xFE" || text.substr(0, 2) == "\xFE\xFF") return true;
  if (text.substr(0, 4) == std::string_view("\0\0\xFE\xFF", 4)) return true;
  const std::string_view head = text.substr(0, 512);
  std::size_t nul = 0;
  for (char c : head) nul += c == '\0';
  return head.size() >= 2 && nul * 4 >= head.size();
}

// A change of the file within this long of its last read could leave its
// size and times as they were (file times are coarser than the clock): the
// file is then read again rather than trusted.
constexpr std::int64_t kStampSettleNs = 1000000000;

}  // namespace

ProfileStore::Load ProfileStore::ReadFile(std::string& text, Stamp& stamp) const {
  text.clear();
  stamp = Stamp();
  refusal_ = SettingsRefusal::None;
  struct stat st {};
  if (!StatFile(file_, st)) {
    return errno == ENOENT || errno == ENOTDIR ? Load::Missing : Load::Unreadable;
  }
  stamp = Stamp{true,
                static_cast<std::uint64_t>(st.st_dev),
                static_cast<std::uint64_t>(st.st_ino),
                static_cast<std::uint64_t>(st.st_size),
                Nanoseconds(st.st_ctim),
                Nanoseconds(st.st_mtim)};
  // Only a regular file is opened: a pipe in its place would never end.
  if (!S_ISREG(st.st_mode)) return Load::Unreadable;
  if (static_cast<std::uintmax_t>(st.st_size) > SETTINGS_FILE_LIMIT) {
    refusal_ = SettingsRefusal::TooLarge;
    return Load::TooLarge;
  }
  switch (ReadWholeFile(file_, text)) {
    case FileReadResult::Ok:
      break;
    case FileReadResult::Missing:
      return Load::Missing;
    case FileReadResult::Error:
      return Load::Unreadable;
  }
  if (text.size() > SETTINGS_FILE_LIMIT) {  // it grew while it was read
    text.clear();
    refusal_ = SettingsRefusal::TooLarge;
    return Load::TooLarge;
  }
  refusal_ = WideCharacters(text) ? SettingsRefusal::NotText : SettingsRefusal::None;
  return Load::Ok;
}

const std::string& ProfileStore::Text() const {
  if (loaded_ && stampTrusted_) {
    struct stat st {};
    const bool exists = StatFile(file_, st);
    if (!exists && !stamp_.exists) return text_;
    if (exists && stamp_.exists && static_cast<std::uint64_t>(st.st_dev) == stamp_.device &&
        static_cast<std::uint64_t>(st.st_ino) == stamp_.inode &&
        static_cast<std::uint64_t>(st.st_size) == stamp_.size &&
        Nanoseconds(st.st_ctim) == stamp_.changed && Nanoseconds(st.st_mtim) == stamp_.modified) {
      return text_;
    }
  }
  const std::int64_t readAt = NowNanoseconds();
  std::string text;
  Stamp stamp;
  if (ReadFile(text, stamp) != Load::Ok) text.clear();
  try {
    for (const OwnedWrite& w : pending_) {
      text = profile_text::WithValue(text, w.section, w.key, w.value);
    }
  } catch (const std::exception&) {  // no memory: the file's own text
  }
  text_ = std::move(text);
  stamp_ = stamp;
  loaded_ = true;
  stampTrusted_ = !stamp.exists || (stamp.changed < readAt - kStampSettleNs &&
                                    stamp.modified < readAt - kStampSettleNs);
  return text_;
}

int ProfileStore::ReadInt(std::string_view section, std::string_view key, int def) const {
  std::string_view value;
  if (!profile_text::FindValue(Text(), section, key, value)) return def;
  return profile_text::ParseInt(value);
}

std::string ProfileStore::ReadText(std::string_view section, std::string_view key,
                                   std::string_view def, int capacity) const {
  std::string_view value = def;
  profile_text::FindValue(Text(), section, key, value);
  if (capacity < 1) return {};
  return std::string(value.substr(0, static_cast<size_t>(capacity) - 1));
}

bool ProfileStore::HasKey(std::string_view section, std::string_view key) const {
  std::string_view value;
  return profile_text::FindValue(Text(), section, key, value);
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
  if (batches_ > 0) {
    Keep(writes);
    return true;
  }
  return Commit(writes);
}

bool ProfileStore::WriteLater(std::span<const ProfileWrite> writes) {
  for (const ProfileWrite& w : writes) {
    if (!Storable(w.section, w.key)) return false;
  }
  Keep(writes);
  if (batches_ == 0 && onPending_) onPending_();
  return true;
}

bool ProfileStore::Flush() {
  if (pending_.empty()) return true;
  return Commit({});
}

void ProfileStore::Keep(std::span<const ProfileWrite> writes) {
  for (const ProfileWrite& w : writes) {
    const std::string_view section = Trim(w.section);
    const std::string_view key = Trim(w.key);
    bool replaced = false;
    for (OwnedWrite& p : pending_) {
      if (SameIgnoringCase(p.section, section) && SameIgnoringCase(p.key, key)) {
        p.value = std::string(w.value);
        replaced = true;
        break;
      }
    }
    if (!replaced)
      pending_.push_back({std::string(section), std::string(key), std::string(w.value)});
    if (loaded_) text_ = profile_text::WithValue(text_, section, key, w.value);
  }
}

bool ProfileStore::Commit(std::span<const ProfileWrite> writes) {
  bool ok = false;
  try {
    auto applied = [&](std::string text) {
      for (const OwnedWrite& w : pending_) {
        text = profile_text::WithValue(text, w.section, w.key, w.value);
      }
      for (const ProfileWrite& w : writes) {
        text = profile_text::WithValue(text, w.section, w.key, w.value);
      }
      return text;
    };
    // Writes that leave the text as it is write nothing, and need no lock to
    // find that out: the file is only ever replaced whole (a new one renamed
    // over it), so what is read is all of one version of it.
    {
      const std::int64_t readAt = NowNanoseconds();
      std::string text;
      Stamp stamp;
      if (ReadFile(text, stamp) == Load::Ok && refusal_ == SettingsRefusal::None &&
          applied(text) == text) {
        pending_.clear();
        text_ = std::move(text);
        stamp_ = stamp;
        loaded_ = true;
        stampTrusted_ =
            stamp.changed < readAt - kStampSettleNs && stamp.modified < readAt - kStampSettleNs;
        return true;
      }
    }
    // The read, the change and the replacement follow another program's
    // under the lock they share, so that neither loses the other's keys.
    ops_->CreateFolder(file_.parent_path());
    const std::filesystem::path target = WriteTarget(file_);
    WriterLock lock = WriterLock::Take(target.empty() ? file_ : target, onWait_);
    std::string text;
    Stamp stamp;
    const Load load = ReadFile(text, stamp);
    // A file that exists but cannot be read is never replaced: its other
    // lines would be lost; nor is one refused for its size or characters.
    if ((load == Load::Ok || load == Load::Missing) && refusal_ == SettingsRefusal::None) {
      const std::string before = text;
      text = applied(std::move(text));
      ok = (load == Load::Ok && text == before) || WriteFileSafely(file_, text, *ops_);
      if (ok) {
        const std::int64_t writtenAt = NowNanoseconds();
        struct stat st {};
        const bool exists = StatFile(file_, st);
        stamp_ = Stamp{exists,
                       static_cast<std::uint64_t>(st.st_dev),
                       static_cast<std::uint64_t>(st.st_ino),
                       static_cast<std::uint64_t>(st.st_size),
                       Nanoseconds(st.st_ctim),
                       Nanoseconds(st.st_mtim)};
        stampTrusted_ = exists && stamp_.changed < writtenAt - kStampSettleNs &&
                        stamp_.modified < writtenAt - kStampSettleNs;
        text_ = std::move(text);
        loaded_ = true;
      }
    }
  } catch (const std::exception&) {  // no memory for the new text
    ok = false;
  }
  pending_.clear();
  if (!ok) {
    loaded_ = false;  // the reads go back to the file
    if (onWriteFailure_) onWriteFailure_();
  }
  return ok;
}

std::string SettingsRefusalText(SettingsRefusal refusal, const std::filesystem::path& file) {
  switch (refusal) {
    case SettingsRefusal::None:
      break;
    case SettingsRefusal::TooLarge:
      return "The settings file\r\n" + file.string() +
             "\r\nis larger than 1 MB, too large to be a settings file. It is left as it is: the "
             "settings are not read from it, and changes to them are not kept.";
    case SettingsRefusal::NotText:
      return "The settings file\r\n" + file.string() +
             "\r\nis not text of 8-bit characters (it may be in UTF-16). It is left as it is, "
             "and changes to the settings are not kept.";
  }
  return {};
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

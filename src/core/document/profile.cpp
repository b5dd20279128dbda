/*
 * Parses a settings text into a list of lines and looks up, replaces or adds key lines in it. Load
 * reads the file and hands its text to Parse; Get and Set both go through Find, so reading and
 * writing agree on the line a key lives on. Text joins the lines again, and Save stores them only
 * while the state is Read. The free functions at the end load the file afresh on every call, so
 * they share no state.
 */
#include "core/document/profile.h"

#include <filesystem>

#include "core/common/utf8_path.h"
#include "core/document/atomic_file.h"
#include "core/document/file_read.h"

namespace zq4 {
namespace {

// Line ends and blanks around names and values; a carriage return counts as a blank, so a last
// line that ends in a lone CR reads like any other.
std::string_view Trim(std::string_view s) {
  const char* blanks = " \t\r";
  std::size_t b = s.find_first_not_of(blanks);
  if (b == std::string_view::npos)
    return {};
  std::size_t e = s.find_last_not_of(blanks);
  return s.substr(b, e - b + 1);
}

// Folds only A to Z, so bytes above ASCII in UTF-8 names must match exactly.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i]))
      return false;
  }
  return true;
}

// The section name of a "[name]" line.
std::optional<std::string_view> SectionOf(std::string_view line) {
  // Text after the closing bracket is ignored: "[ A ] x" gives "A". Find tries this before KeyOf,
  // so a line like "[a]=1" counts as a header, not a key.
  std::string_view t = Trim(line);
  if (t.size() < 2 || t.front() != '[')
    return std::nullopt;
  std::size_t close = t.find(']');
  if (close == std::string_view::npos)
    return std::nullopt;
  return Trim(t.substr(1, close - 1));
}

// The key of a "key=value" line.
std::optional<std::string_view> KeyOf(std::string_view line) {
  std::size_t eq = line.find('=');
  if (eq == std::string_view::npos)
    return std::nullopt;
  std::string_view k = Trim(line.substr(0, eq));
  if (k.empty() || k.front() == ';')
    return std::nullopt;
  return k;
}

struct Found {
  int section = -1;        // index of the section's header line
  int key = -1;            // index of the key's line
  int lastInSection = -1;  // last non-blank line of the section (or its header)
};

// Scans on after the key is found, because lastInSection needs the whole section. For the lines
// "[A]", "x=1", "", "[B]" and section A it gives section 0, key 1 and lastInSection 1, so Set puts
// a new key at index 2, above the blank line. Of several equal keys the first counts.
Found Find(const std::vector<std::string>& lines, std::string_view section, std::string_view key) {
  Found f;
  bool inside = false;
  for (int i = 0; i < int(lines.size()); ++i) {
    const std::string& line = lines[i];
    if (auto s = SectionOf(line)) {
      if (inside)
        break;  // the first matching section is the one that counts
      inside = SameName(*s, section);
      if (inside)
        f.section = f.lastInSection = i;
      continue;
    }
    if (!inside)
      continue;
    if (!Trim(line).empty())
      f.lastInSection = i;
    if (f.key < 0) {
      auto k = KeyOf(line);
      if (k && SameName(*k, key))
        f.key = i;
    }
  }
  return f;
}

}  // namespace

Profile Profile::Load(const std::string& path) {
  Profile p;
  p.path_ = path;
  std::optional<ReadableFile> file = ReadableFile::Open(path);
  if (!file) {
    std::error_code ec;
    // symlink_status does not follow a link, so a dangling link counts as present and Save will
    // not replace it. Only a path with nothing at it keeps the state Read, which lets Save create
    // the file.
    if (std::filesystem::symlink_status(Utf8Path(path), ec).type() !=
        std::filesystem::file_type::not_found)
      p.state_ = State::Unreadable;
    return p;
  }
  if (file->Size() > kMaxProfileSize) {
    p.state_ = State::TooLarge;
    return p;
  }
  std::string text(static_cast<std::size_t>(file->Size()), '\0');
  // Cuts off the zero bytes ReadAt did not fill, as when the file shrank after it was opened.
  text.resize(file->ReadAt(0, text.data(), text.size()));
  return Parse(text, path);
}

Profile Profile::Parse(std::string_view text, std::string path) {
  Profile p;
  p.path_ = std::move(path);
  if (text.find("\r\n") != std::string_view::npos)
    p.eol_ = "\r\n";
  // "a=1\r\nb=2" gives the lines "a=1" and "b=2" with endsWithEol_ false. A text that ends in a
  // line feed leaves the loop without an extra empty line and with endsWithEol_ true.
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t nl = text.find('\n', start);
    std::size_t end = nl == std::string_view::npos ? text.size() : nl;
    std::string line(text.substr(start, end - start));
    // The CR of a CRLF line end goes; one at the very end of the file stays part of the last
    // line (look-ups ignore it), so the file is stored back as it was.
    if (nl != std::string_view::npos && !line.empty() && line.back() == '\r')
      line.pop_back();
    p.lines_.push_back(std::move(line));
    if (nl == std::string_view::npos) {
      p.endsWithEol_ = false;
      break;
    }
    start = nl + 1;
  }
  return p;
}

std::optional<std::string> Profile::Get(std::string_view section, std::string_view key) const {
  Found f = Find(lines_, section, key);
  if (f.key < 0)
    return std::nullopt;
  const std::string& line = lines_[f.key];
  // The first '=' ends the key, so the value may hold more of them; KeyOf has made sure there is
  // one.
  std::string_view v = Trim(std::string_view(line).substr(line.find('=') + 1));
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
    v = v.substr(1, v.size() - 2);
  return std::string(v);
}

std::string Profile::Get(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const {
  // A key present with an empty value returns the empty text, not the default.
  auto v = Get(section, key);
  return v ? *v : std::string(defaultValue);
}

bool Profile::Set(std::string_view section, std::string_view key, std::string_view value) {
  if (value.find_first_of("\r\n") != std::string_view::npos)
    return false;
  std::string line = std::string(key) + "=" + std::string(value);
  Found f = Find(lines_, section, key);
  if (f.key >= 0) {
    // The whole line is replaced, so the key takes the caller's spelling and old blanks or quotes
    // go.
    lines_[f.key] = line;
  } else if (f.section >= 0) {
    lines_.insert(lines_.begin() + f.lastInSection + 1, line);
  } else {
    // A blank line sets the new section off, unless the copy is empty or already ends in one.
    if (!lines_.empty() && !Trim(lines_.back()).empty())
      lines_.emplace_back();
    lines_.push_back("[" + std::string(section) + "]");
    lines_.push_back(line);
    endsWithEol_ = true;
  }
  return true;
}

std::string Profile::Text() const {
  std::string out;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    out += lines_[i];
    if (i + 1 < lines_.size() || endsWithEol_)
      out += eol_;
  }
  return out;
}

Outcome Profile::Save() const {
  // Without this test the empty copy held for a file that was not read would replace its content.
  if (state_ != State::Read)
    return Outcome::Failure(StopMessage("Cannot create file:\n" + path_));
  return WriteFileAtomically(path_, std::string_view(Text()));
}

std::optional<std::string> ReadProfileString(const std::string& path, std::string_view section,
                                             std::string_view key) {
  return Profile::Load(path).Get(section, key);
}

std::string ReadProfileString(const std::string& path, std::string_view section,
                              std::string_view key, std::string_view defaultValue) {
  return Profile::Load(path).Get(section, key, defaultValue);
}

bool WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value) {
  Profile p = Profile::Load(path);
  // A refused value stops here, before Save touches the file.
  return p.Set(section, key, value) && p.Save().ok;
}

}  // namespace zq4

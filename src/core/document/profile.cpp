/*
 * Finds and edits single values in a settings text held as a list of lines. Each call loads the
 * whole file afresh, Split cuts it into lines, and Find gives the indexes of the section and key,
 * so nothing is cached between calls. A read takes the value out of the line found; a write
 * replaces or inserts lines, joins the list again and passes it to the atomic writer.
 */
#include "core/document/profile.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "core/common/utf8_path.h"
#include "core/document/atomic_file.h"

namespace zq4 {
namespace {

struct ProfileText {
  std::vector<std::string> lines;  // without their line ends
  std::string eol = "\n";
  // Tells "a=1\nb=2" (false) from "a=1\nb=2\n" (true); both split into the same two lines.
  bool endsWithEol = true;
};

bool ReadWhole(const std::string& path, std::string& out) {
  std::ifstream in(Utf8Path(path), std::ios::binary);
  if (!in)
    return false;
  std::ostringstream s;
  // An empty file sets the fail state of s, not of in, so it still counts as read and gives an
  // empty text.
  s << in.rdbuf();
  out = s.str();
  return true;
}

ProfileText Split(const std::string& text) {
  ProfileText p;
  // One CR LF anywhere in the text selects that style for writing.
  if (text.find("\r\n") != std::string::npos)
    p.eol = "\r\n";
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t nl = text.find('\n', start);
    std::size_t end = nl == std::string::npos ? text.size() : nl;
    std::string line = text.substr(start, end - start);
    // The cut is made at the LF, so the CR of a CR LF pair is still on the line here.
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    p.lines.push_back(std::move(line));
    if (nl == std::string::npos) {
      p.endsWithEol = false;
      break;
    }
    start = nl + 1;
  }
  return p;
}

std::string_view Trim(std::string_view s) {
  const char* blanks = " \t";
  std::size_t b = s.find_first_not_of(blanks);
  if (b == std::string_view::npos)
    return {};
  std::size_t e = s.find_last_not_of(blanks);
  return s.substr(b, e - b + 1);
}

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
  std::string_view t = Trim(line);
  if (t.size() < 2 || t.front() != '[')
    return std::nullopt;
  std::size_t close = t.find(']');
  if (close == std::string_view::npos)
    return std::nullopt;
  // Text after the bracket is ignored: " [ Main ] x" gives "Main". The result is a view into the
  // caller's line and must not outlive it.
  return Trim(t.substr(1, close - 1));
}

// The key of a "key=value" line.
std::optional<std::string_view> KeyOf(std::string_view line) {
  // The first "=" ends the key, so "a=b=c" has the key "a" and the value "b=c". A line whose key
  // part is empty or begins with ";" has no key.
  std::size_t eq = line.find('=');
  if (eq == std::string_view::npos)
    return std::nullopt;
  std::string_view k = Trim(line.substr(0, eq));
  if (k.empty() || k.front() == ';')
    return std::nullopt;
  return k;
}

// Indexes into ProfileText::lines, with -1 for not found. A key is found only inside a found
// section.
struct Found {
  int section = -1;        // index of the section's header line
  int key = -1;            // index of the key's line
  int lastInSection = -1;  // last non-blank line of the section (or its header)
};

Found Find(const ProfileText& p, std::string_view section, std::string_view key) {
  Found f;
  bool inside = false;
  for (int i = 0; i < int(p.lines.size()); ++i) {
    const std::string& line = p.lines[i];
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
    // Skips blank lines so that a new key goes above the gap before the next section. For "[A]",
    // "x=1", "", "[B]" this ends at 1, and the key is inserted at index 2.
    if (!Trim(line).empty())
      f.lastInSection = i;
    // The first of duplicate keys wins. The scan still goes on, because lastInSection needs the
    // rest of the section.
    if (f.key < 0) {
      auto k = KeyOf(line);
      if (k && SameName(*k, key))
        f.key = i;
    }
  }
  return f;
}

}  // namespace

std::optional<std::string> ReadProfileString(const std::string& path, std::string_view section,
                                             std::string_view key) {
  std::string text;
  if (!ReadWhole(path, text))
    return std::nullopt;
  ProfileText p = Split(text);
  Found f = Find(p, section, key);
  if (f.key < 0)
    return std::nullopt;
  const std::string& line = p.lines[f.key];
  // The "=" is certain to be there, since KeyOf accepted this line. The view points into p, so the
  // value is copied out on return.
  std::string_view v = Trim(std::string_view(line).substr(line.find('=') + 1));
  // The length test keeps a lone quote as it is. Blanks inside the quotes survive, because
  // trimming came before.
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
    v = v.substr(1, v.size() - 2);
  return std::string(v);
}

std::string ReadProfileString(const std::string& path, std::string_view section,
                              std::string_view key, std::string_view defaultValue) {
  auto v = ReadProfileString(path, section, key);
  return v ? *v : std::string(defaultValue);
}

bool WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value) {
  // Checked before the file is touched.
  if (value.find_first_of("\r\n") != std::string_view::npos)
    return false;
  std::string text;
  ProfileText p;
  // With a missing file p stays empty, and the last branch below starts the text with the section
  // header.
  if (ReadWhole(path, text))
    p = Split(text);
  std::string line = std::string(key) + "=" + std::string(value);
  Found f = Find(p, section, key);
  if (f.key >= 0) {
    p.lines[f.key] = line;
  } else if (f.section >= 0) {
    p.lines.insert(p.lines.begin() + f.lastInSection + 1, line);
  } else {
    // Sets the new section off with one blank line, unless the text is empty or already ends in a
    // blank line.
    if (!p.lines.empty() && !Trim(p.lines.back()).empty())
      p.lines.emplace_back();
    p.lines.push_back("[" + std::string(section) + "]");
    p.lines.push_back(line);
    p.endsWithEol = true;
  }
  std::string out;
  for (std::size_t i = 0; i < p.lines.size(); ++i) {
    out += p.lines[i];
    // The last line gets a line end only if the text had one or a section was added.
    if (i + 1 < p.lines.size() || p.endsWithEol)
      out += p.eol;
  }
  return WriteFileAtomically(path, std::string_view(out)).ok;
}

}  // namespace zq4

/*
 * Holds the rules that tie a document to a path: its state when new or saved, its title and prompt
 * texts, and the splitting and joining of paths. The path helpers work on the text, and only the
 * expansion to a full path consults the current folder. FolderOf and FileTitleOf cut at the same
 * last separator, which CommandLineFile also uses to tell a bare name from one with a folder.
 */
#include "core/document/document.h"

#include <filesystem>
#include <system_error>

#include "core/common/utf8_path.h"

namespace zq4 {
namespace {

bool IsSeparator(char c) {
#ifdef _WIN32
  return c == '\\' || c == '/';
#else
  return c == '/';
#endif
}

std::size_t LastSeparator(const std::string& path) {
  // The index runs one past the character tested, so the unsigned counter can stop at 0 without
  // wrapping.
  for (std::size_t i = path.size(); i > 0; --i)
    if (IsSeparator(path[i - 1]))
      return i - 1;
  return std::string::npos;
}

char Lower(char c) {
  // Folds ASCII letters only; bytes of multi-byte UTF-8 characters pass through unchanged.
  return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i]))
      return false;
  return true;
}

}  // namespace

void ResetDocumentState(DocumentState& doc) {
  doc.name = kUntitledName;
  // Uses the data folder as it is now, so that must be set first; with an empty one the path is
  // the bare name.
  doc.path = JoinPath(doc.dataDir, kUntitledName);
  doc.changed = false;
  doc.untitled = true;
}

void DocumentState::SavedAs(const std::string& filePath) {
  path = filePath;
  name = FileTitleOf(filePath);
  changed = false;
  untitled = false;
}

std::string WindowTitle(const DocumentState& doc) {
  return std::string(kProgramTitle) + " - " + doc.name;
}

Message QuerySaveMessage(const DocumentState& doc) {
  return Message{doc.name + " has been changed.\nSave file before closing?", kProgramTitle,
                 Icon::Question, Buttons::YesNoCancel};
}

std::string FolderOf(const std::string& path) {
  std::size_t sep = LastSeparator(path);
  if (sep == std::string::npos)
    return {};
  if (sep == 0)
    return path.substr(0, 1);  // a file in the root folder
  return path.substr(0, sep);
}

std::string FileTitleOf(const std::string& path) {
  std::size_t sep = LastSeparator(path);
  return sep == std::string::npos ? path : path.substr(sep + 1);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty())
    return name;
  return PathUtf8(Utf8Path(folder) / Utf8Path(name));
}

bool FollowDataFolder(DocumentState& doc, const std::string& chosenPath) {
  std::string folder = FolderOf(chosenPath);
  const bool differs =
      kFolderNamesIgnoreCase ? !SameIgnoringCase(folder, doc.dataDir) : folder != doc.dataDir;
  // Stored even when the folders count as equal, so a change of case alone updates the spelling
  // but still returns false.
  doc.dataDir = folder;
  return differs;
}

std::string FullPathOf(const std::string& path) {
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(Utf8Path(path), error);
  if (error)
    return {};
  // The normalising is textual: "a/../b" becomes "b" without looking at the disk or following
  // links.
  return PathUtf8(full.lexically_normal().make_preferred());
}

std::optional<std::string> CommandLineFile(const std::vector<std::string>& args) {
  for (const std::string& a : args) {
    if (a.empty() || a[0] == '-')
      continue;
    std::string file = a;
    // The dot is looked for only after the last separator: "v1.2/club" becomes "v1.2/club.rdf",
    // while "v1.2/club.x" and "club" stay as they are.
    std::size_t sep = LastSeparator(file);
    if (sep != std::string::npos && file.find('.', sep + 1) == std::string::npos)
      file += ".rdf";
    return file;
  }
  return std::nullopt;
}

}  // namespace zq4

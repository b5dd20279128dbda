// The document's toolkit-free rules: its name and path when new, the window title, the question
// before unsaved changes are lost, the data folder that follows the user's choices, and the file
// named on the command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/common/message.h"
#include "core/document/edited_document.h"

namespace zq4 {

inline constexpr const char* kUntitledName = "NONAME.RDF";

// Name "NONAME.RDF", path in the data folder, Changed clear, Untitled set.
void ResetDocumentState(DocumentState& doc);

// "ZQ-4M Programmer - NAME".
std::string WindowTitle(const DocumentState& doc);

// "%s has been changed.\nSave file before closing?" with Yes, No and Cancel.
Message QuerySaveMessage(const DocumentState& doc);

// The folder part of a full path, without a trailing separator.
std::string FolderOf(const std::string& path);
// The file-name part of a path.
std::string FileTitleOf(const std::string& path);
// Joins a folder and a file name with the platform's separator.
std::string JoinPath(const std::string& folder, const std::string& name);

// Whether the platform's file system takes two folder names that differ only in letter case for
// the same folder.
#if defined(_WIN32) || defined(__APPLE__)
inline constexpr bool kFolderNamesIgnoreCase = true;
#else
inline constexpr bool kFolderNamesIgnoreCase = false;
#endif

// The folder rule after Open, Save As and the command-line open: the chosen file's folder becomes
// the data folder; true when it differs from the previous one (the caller then writes it to the
// settings file). Folder names are compared ignoring letter case only where the file system
// does so.
bool FollowDataFolder(DocumentState& doc, const std::string& chosenPath);

// The full path of a path given relative to the current folder, byte for byte otherwise (a name
// that is not valid UTF-8 stays as the system gave it); empty when it cannot be expanded.
std::string FullPathOf(const std::string& path);

// The file named on the command line (the arguments after the program name): switches begin with
// "-"; the first other argument is the file. A name with a folder part whose last part has no "."
// gets ".rdf"; a bare name is taken as it is. Nothing when no file is named.
std::optional<std::string> CommandLineFile(const std::vector<std::string>& args);

}  // namespace zq4

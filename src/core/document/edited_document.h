// The document being edited: its two record buffers (the Document and the WorkingCopy every
// command edits), its name, path and flags, and its undo history. Everything that opens, saves or
// edits the document takes this part of the program's state and no more.
#pragma once

#include <string>

#include "core/document/document_history.h"
#include "core/model/radio_data_file.h"

namespace zq4 {

struct DocumentState {
  std::string name = "NONAME.RDF";  // file-name part shown in the title
  std::string path;                 // full path that Save writes to
  bool changed = false;
  bool untitled = true;
  std::string dataDir;        // folder of radio data files
  std::string lastFileTitle;  // file title of the last Open or Save As dialog

  // The document is now the file at `path` (after Open, the command-line open and Save As): the
  // path's file-name part is its name, and nothing in it is unsaved.
  void SavedAs(const std::string& filePath);
};

struct EditedDocument {
  RadioDataFile document;
  RadioDataFile workingCopy;
  DocumentState doc;
  DocumentHistory history;  // undo and redo of the commands that changed the document
  std::string commandName;  // the running command's name, for its undo step
};

}  // namespace zq4

// The document's lifecycle in the desktop program: New, Open, the command-line open, Save,
// Save As and the question that protects unsaved changes. Each operation shows its own messages
// through the seam and leaves the WorkingCopy equal to the Document, whatever its end. The rules
// without a window are in core/document/document.h.
#pragma once

#include <string>
#include <vector>

#include "core/program/program_state.h"

class QWidget;

namespace zq4 {

// Replaces the document by a new one (the Defaults dialog first unless the user turned it off).
// Does not ask about unsaved changes: the callers do.
void NewDocument(ProgramState& state);
// When the document is changed, asks "... has been changed. Save
// file before closing?" and proceeds when the user declines saving or the save succeeds.
bool QuerySave(ProgramState& state, QWidget* owner);
// File Open, with its own QuerySave. True when a file was opened.
bool OpenDocument(ProgramState& state);
// At start-up: the file named on the command line (the arguments after the program name).
bool OpenFromCommandLine(ProgramState& state, const std::vector<std::string>& args);
bool SaveDocument(ProgramState& state);
bool SaveDocumentAs(ProgramState& state);
// The common tail of New, Open and Save As: the main-view defaults for an opened file when
// UseMainDefaultsOpen is set (New applies UseMainDefaultsNew itself; Save As applies none), the
// WorkingCopy, the view and the title.
enum class AdoptedFrom { New, Open, SaveAs };
void AdoptDocument(ProgramState& state, AdoptedFrom from);

// The owner of the document's dialogs: the main window (nullptr without one).
QWidget* DocumentOwner();

}  // namespace zq4

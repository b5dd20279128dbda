// The program-wide state, owned once by the program (and made fresh by every test). It is made of
// parts: the edited document (EditedDocument), the defaults (DefaultsState), the settings
// (ProgramSettings, "Orvik.ini") and the link (the one CommPort), with the few choices kept for
// the run. Core functions and dialogs take the part they use by reference; a ProgramState is
// each of its parts.
#pragma once

#include <string>

#include "core/document/defaults_state.h"
#include "core/document/edited_document.h"
#include "core/document/settings.h"
#include "core/exchange/merge_options.h"
#include "core/link/comm_port.h"

namespace zq4 {

struct ProgramState : EditedDocument, DefaultsState {
  ProgramSettings settings;     // "Orvik.ini" (settings.path) and its values
  link::CommPort port;          // the one serial port, opened at start-up and closed at exit
  bool autodialSymbols = true;  // the Autodial dialog shows codes 14 and 15 as "*" and "#"
  MergeOptions mergeOptions;    // the "Merge Memories" choices, kept for the run
  std::string lastExportName;   // file name chosen at the previous export of this run
};

}  // namespace zq4

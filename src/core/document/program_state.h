// The program-wide state, owned once by the program (and made fresh by every test): the two
// record buffers, the document's name, path and flags, and the values other parts keep for the
// whole run. Core functions take what they need of it by reference.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/document/document_history.h"
#include "core/document/settings.h"
#include "core/editors/channel_defaults.h"
#include "core/exchange/merge_options.h"
#include "core/link/comm_port.h"
#include "core/model/radio_data_file.h"

namespace zq4 {

inline constexpr std::size_t kDefaultsSize = 799;
using DefaultsBuffer = std::array<std::uint8_t, kDefaultsSize>;

struct DocumentState {
  std::string name = "NONAME.RDF";  // file-name part shown in the title
  std::string path;                 // full path that Save writes to
  bool changed = false;
  bool untitled = true;
  std::string dataDir;        // folder of radio data files
  std::string lastFileTitle;  // file title of the last Open or Save As dialog
};

struct ProgramState {
  RadioDataFile document;
  RadioDataFile workingCopy;
  DocumentState doc;
  DefaultsBuffer defaults{};
  std::string defaultsPath;  // "zq4.def", beside the settings file
  ProgramSettings settings;  // "Orvik.ini" (settings.path) and its values
  bool nineKhzMode = false;  // switched on for the run by a template of a radio whose byte 8 is 2
  bool autodialSymbols = true;      // the Autodial dialog shows codes 14 and 15 as "*" and "#"
  MergeOptions mergeOptions;        // the "Merge Memories" choices, kept for the run
  std::string lastExportName;       // file name chosen at the previous export of this run
  link::CommPort port;              // the one serial port, opened at start-up and closed at exit
  ChannelDefaults channelDefaults;  // what the channel editor gives an empty memory channel
  DocumentHistory history;          // undo and redo of the commands that changed the document
  std::string commandName;          // the running command's name, for its undo step
};

}  // namespace zq4

// The radio commands' work on the two buffers, shared by the desktop program and the
// command-line tool: a receive becomes the document only when it succeeded (and then counts as a
// change, with the name table refilled from the image); a send runs on the WorkingCopy and never
// commits. Both leave the WorkingCopy equal to the Document, whatever the end.
#pragma once

#include <functional>
#include <string>

#include "core/common/message.h"
#include "core/document/defaults_state.h"
#include "core/document/edited_document.h"
#include "core/document/settings.h"
#include "core/document/working_copy.h"
#include "core/link/link_step.h"

namespace zq4::link {

// Runs `receive` on the WorkingCopy (a copy of the Document); on success the WorkingCopy becomes
// the Document, Changed is set and the channel name table is refilled from the image. `receive`
// gets the WorkingCopy and returns true for a complete image with a correct checksum, possibly
// after more work of its own (Create Template writes its file there).
bool ReceiveIntoDocument(EditedDocument& state, const std::function<bool(RadioDataFile&)>& receive);

// Runs `send` on the WorkingCopy after the active-channel refresh; the Document is never
// changed. Returns what `send` returned.
bool SendFromDocument(EditedDocument& state, const std::function<bool(RadioDataFile&)>& send);

// The two as commands on the WorkingCopy, for a caller that runs them through its own runner.
WorkingCopyCommand ReceiveCommand(std::function<bool(RadioDataFile&)> receive);
WorkingCopyCommand SendCommand(std::function<bool(RadioDataFile&)> send);

// The name Create Template gives the file: at most 8 characters, cut at the first "." and the
// first blank, as "<name>.tpl" in the data folder.
std::string TemplatePathFor(const std::string& dataDir, const std::string& typedName);

// Create Template's writing step on the received WorkingCopy: the tables rebuilt from the image,
// the template written; on success the template path is remembered (and saved by the caller),
// the document will need a name at the next save, and a radio whose byte 8 is 2 switches the
// 9 kHz mode on for the run. The WorkingCopy keeps the data file magic whatever the end.
Outcome CreateTemplateFile(EditedDocument& document, DefaultsState& defaults,
                           ProgramSettings& settings, const std::string& path);

// The template's name as the send dialog shows it: what follows the last path separator; a
// path without one whole up to 30 characters, else its last 30.
std::string TemplateDisplayName(const std::string& path);

}  // namespace zq4::link

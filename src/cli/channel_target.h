// What import and merge share on the command line: they add channels to a copy of a document and
// write it. The plain arguments are the document and the other file; "--start N" is the first
// channel written, "-o OUT.rdf" the file written.
#pragma once

#include <string>

#include "cli/cli.h"
#include "core/model/radio_data_file.h"

namespace zq4::cli {

inline const CliOption kStartOption{"--start", "N", false, "--start needs a channel"};
// `required`: merge always writes, import only with -o.
inline CliOption OutputOption(bool required) {
  return {"-o", "OUT.rdf", required, "-o needs a file"};
}

// The start channel text: --start, or the first channel of the document's largest free run, as
// the dialogs start.
std::string StartText(const CliArguments& args, const RadioDataFile& document);

// Prepares and writes `document` to the -o file as saving does, printing the writer's messages;
// the command's exit status.
int WriteTarget(RadioDataFile& document, const CliArguments& args);

}  // namespace zq4::cli

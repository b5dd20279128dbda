// What import and merge share on the command line: they add channels to a copy of a document and
// write it. The plain arguments are the document and the other file; "--start N" is the first
// channel written, "-o OUT.rdf" the file written.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "core/model/radio_data_file.h"

namespace zq4::cli {

struct TargetArguments {
  std::vector<std::string> files;
  std::optional<std::string> start;
  std::optional<std::string> output;
};

// The argument after the option at `i` (then `i` has moved to it), or none at the end.
std::optional<std::string> OptionValue(const Args& args, std::size_t& i);

// Takes args[i] when the command's own options did not: --start and -o with their values, or a
// plain argument. False with `problem` set for a missing value or an unknown option.
bool TakeTargetArgument(const Args& args, std::size_t& i, TargetArguments& target,
                        std::string& problem);

// The start channel text: --start, or the first channel of the document's largest free run, as
// the dialogs start.
std::string StartText(const TargetArguments& target, const RadioDataFile& document);

// Prepares and writes `document` to the -o file as saving does, printing the writer's messages;
// the command's exit status.
int WriteTarget(RadioDataFile& document, const TargetArguments& target);

}  // namespace zq4::cli

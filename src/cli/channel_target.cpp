/*
 * Collects the arguments import and merge leave over in one TargetArguments, which later gives the
 * first channel and the file to write. TakeTargetArgument runs once for each unclaimed argument
 * and lets OptionValue move the caller's index onto an option's value, so the caller's loop must
 * go on from that index.
 */
#include "cli/channel_target.h"

#include "core/document/data_file_writer.h"
#include "core/model/channel_ops.h"

namespace zq4::cli {

std::optional<std::string> OptionValue(const Args& args, std::size_t& i) {
  if (i + 1 >= args.size())
    return std::nullopt;
  return args[++i];
}

bool TakeTargetArgument(const Args& args, std::size_t& i, TargetArguments& target,
                        std::string& problem) {
  const std::string& a = args[i];
  if (a == "--start") {
    target.start = OptionValue(args, i);
    if (!target.start)
      problem = "--start needs a channel";
    return target.start.has_value();
  }
  if (a == "-o") {
    target.output = OptionValue(args, i);
    if (!target.output)
      problem = "-o needs a file";
    return target.output.has_value();
  }
  // A lone "-" is one character long and so counts as a plain argument.
  if (a.starts_with("-") && a.size() > 1) {
    problem = "unknown option " + a;
    return false;
  }
  target.files.push_back(a);
  return true;
}

std::string StartText(const TargetArguments& target, const RadioDataFile& document) {
  return target.start ? *target.start : std::to_string(FindLargestFreeRun(document));
}

// The caller must have checked that -o was given: output is dereferenced without a test.
int WriteTarget(RadioDataFile& document, const TargetArguments& target) {
  Outcome written = WriteRadioDataFile(document, *target.output);
  PrintMessages(written.messages);
  return written.ok ? kExitOk : kExitFailed;
}

}  // namespace zq4::cli

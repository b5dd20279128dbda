/*
 * Chooses the channel text where import and merge start adding, and turns the writer's outcome
 * into messages and an exit status.
 */
#include "cli/channel_target.h"

#include "core/document/data_file_writer.h"
#include "core/model/channel_ops.h"

namespace zq4::cli {

std::string StartText(const CliArguments& args, const RadioDataFile& document) {
  // Tests Has, not an empty value, so an explicit "" is passed on instead of the default.
  return args.Has("--start") ? args.Value("--start") : std::to_string(FindLargestFreeRun(document));
}

int WriteTarget(RadioDataFile& document, const CliArguments& args) {
  Outcome written = WriteRadioDataFile(document, args.Value("-o"));
  PrintMessages(written.messages);
  return written.ok ? kExitOk : kExitFailed;
}

}  // namespace zq4::cli

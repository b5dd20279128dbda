/*
 * Wraps a clone transfer as a command on the working copy and adds what each direction needs: a
 * name table refresh for a receive, an active-channel refresh for a send. The rest serves
 * templates: deriving the file path, writing the file and shortening its name for display.
 */
#include "core/link/radio_commands.h"

#include <filesystem>

#include "core/common/utf8_path.h"
#include "core/document/template_file.h"
#include "core/link/clone_send.h"
#include "core/model/channel_summaries.h"
#include "core/model/image_map.h"

namespace zq4::link {

WorkingCopyCommand ReceiveCommand(std::function<bool(RadioDataFile&)> receive) {
  WorkingCopyCommand command;
  command.run = std::move(receive);
  command.complete = [](RadioDataFile& wc) { RefreshChannelNameTable(wc); };
  command.mode = CommitMode::Always;
  return command;
}

WorkingCopyCommand SendCommand(std::function<bool(RadioDataFile&)> send) {
  WorkingCopyCommand command;
  command.run = [send = std::move(send)](RadioDataFile& wc) {
    // Must precede send, so that the image going out already holds the refreshed channel.
    RefreshSendActiveChannel(wc.Image());
    return send(wc);
  };
  command.mode = CommitMode::Never;
  return command;
}

bool ReceiveIntoDocument(EditedDocument& state,
                         const std::function<bool(RadioDataFile&)>& receive) {
  return RunOnWorkingCopy(state, ReceiveCommand(receive)).committed;
}

bool SendFromDocument(EditedDocument& state, const std::function<bool(RadioDataFile&)>& send) {
  // A send never commits, so its result is read from ok, where a receive reads committed.
  return RunOnWorkingCopy(state, SendCommand(send)).ok;
}

std::string TemplatePathFor(const std::string& dataDir, const std::string& typedName) {
  // The cut to 8 comes first, then the dot, then the blank: "AB CD.EFGH" becomes "AB CD.EF", "AB
  // CD" and finally "AB". Without a dot or blank, find gives npos and the name stays whole.
  std::string name = typedName.substr(0, 8);
  name = name.substr(0, name.find('.'));
  name = name.substr(0, name.find(' '));
  return PathUtf8(Utf8Path(dataDir) / Utf8Path(name + ".tpl"));
}

Outcome CreateTemplateFile(EditedDocument& document, DefaultsState& defaults,
                           ProgramSettings& settings, const std::string& path) {
  RadioDataFile& wc = document.workingCopy;
  settings.templateFile = path;
  RebuildChannelSummaries(wc);
  Outcome written = WriteTemplate(wc, path);
  // A failed write returns before the document flags and the 9 kHz mode are touched.
  if (!written.ok)
    return written;
  document.doc.changed = true;
  document.doc.untitled = true;
  if (wc.Img(img::kVersionCode) == 2)
    defaults.nineKhzMode = true;
  return written;
}

std::string TemplateDisplayName(const std::string& path) {
  std::size_t cut = path.find_last_of("/\\");
  if (cut != std::string::npos)
    return path.substr(cut + 1);
  // A 40-character path without a separator is shown from index 10 on.
  return path.size() <= 30 ? path : path.substr(path.size() - 30);
}

}  // namespace zq4::link

/*
 * Moves the program's settings between the settings file and ProgramSettings. ReadProgramSettings
 * fills the struct from one loaded Profile and may itself write the data folder back. The writers
 * load the file again, change only their own keys and save, so other lines changed on disk in the
 * meantime are kept. They all take the file from the struct's path, which must be set before the
 * first write.
 */
#include "core/document/settings.h"

#include <initializer_list>
#include <utility>

#include "core/common/message.h"
#include "core/document/profile.h"
#include "core/editors/editor_fields.h"

namespace zq4 {
namespace {

using KeyValue = std::pair<const char*, std::string>;

// Reads the file once, sets every key and stores the file once.
Outcome Write(const ProgramSettings& s, std::initializer_list<KeyValue> keys) {
  Profile p = Profile::Load(s.path);
  for (const KeyValue& kv : keys) p.Set(kProgramTitle, kv.first, kv.second);
  return p.Save();
}

// Pairs a key with its flag through a member pointer, so reading and writing run over the same
// table and cannot disagree on which key belongs to which flag.
struct FlagKey {
  const char* key;
  bool DefaultsFlags::*flag;
};

// In the order the Defaults dialog writes them.
constexpr FlagKey kFlagKeys[] = {
    {key::kUseMainDefaultsNew, &DefaultsFlags::useMainDefaultsNew},
    {key::kUseMainDefaultsOpen, &DefaultsFlags::useMainDefaultsOpen},
    {key::kUseSettingDefaults, &DefaultsFlags::useSettingDefaults},
    {key::kUseProxDefaults, &DefaultsFlags::useProxDefaults},
    {key::kUseDialDefaults, &DefaultsFlags::useDialDefaults},
    {key::kUseWxNamesDefaults, &DefaultsFlags::useWxNamesDefaults},
    {key::kUseIconDefaults, &DefaultsFlags::useIconDefaults},
    {key::kUseDontAskDefaults, &DefaultsFlags::useDontAskDefaults},
};

}  // namespace

// "1" and "10" are on; "0", "true" and the empty text a missing key reads as are off.
bool FlagValue(const std::string& stored) {
  return !stored.empty() && stored[0] == '1';
}

Message SettingsTooLargeMessage(const std::string& path) {
  return Message{"The settings file is too large to be read (more than 1 MiB):\n" + path +
                     "\nThe program uses its default settings and leaves the file as it is.",
                 kProgramTitle, Icon::Exclamation, Buttons::Ok};
}

Outcome ReadProgramSettings(ProgramSettings& settings, std::string& dataDir,
                            const std::string& path, const std::string& fallbackDataDir) {
  ProgramSettings& s = settings;
  // Clears the values of an earlier read, so a key the file lacks ends at its default.
  s = ProgramSettings{};
  s.path = path;
  Outcome outcome;
  const Profile profile = Profile::Load(path);
  if (profile.state() == Profile::State::TooLarge)
    outcome.messages.push_back(SettingsTooLargeMessage(path));
  auto read = [&profile](const char* k) { return profile.Get(kProgramTitle, k, ""); };
  int com = Atoi(profile.Get(kProgramTitle, key::kCom, "0").substr(0, 19));
  s.com = com < 0 ? 0 : com;
  s.comDevice = read(key::kComDevice);
  dataDir = read(key::kDataDir);
  // A missing key and one with an empty value both read as "" and both lead here.
  if (dataDir.empty()) {
    dataDir = fallbackDataDir;
    // A file too large to read is left alone; its own message has said why.
    if (profile.state() != Profile::State::TooLarge) {
      // Needs s.path, set above. It loads and saves a copy of its own, while the reads below go on
      // using the profile loaded first. For an unreadable file Save refuses, and its message is
      // how the user learns of it.
      Outcome written = WriteDataDirSetting(s, dataDir);
      outcome.messages.insert(outcome.messages.end(), written.messages.begin(),
                              written.messages.end());
    }
  }
  s.templateFile = read(key::kTemplateFile);
  for (const FlagKey& f : kFlagKeys) s.flags.*f.flag = FlagValue(read(f.key));
  return outcome;
}

Outcome WritePortSettings(const ProgramSettings& s) {
  return Write(s, {{key::kCom, std::to_string(s.com)}, {key::kComDevice, s.comDevice}});
}
Outcome WriteDataDirSetting(const ProgramSettings& s, const std::string& dataDir) {
  return Write(s, {{key::kDataDir, dataDir}});
}
Outcome WriteTemplateFileSetting(const ProgramSettings& s) {
  return Write(s, {{key::kTemplateFile, s.templateFile}});
}

Outcome WriteDefaultsFlags(const ProgramSettings& s) {
  Profile p = Profile::Load(s.path);
  for (const FlagKey& f : kFlagKeys) p.Set(kProgramTitle, f.key, s.flags.*f.flag ? "1" : "0");
  return p.Save();
}

std::string ReadImportDir(const ProgramSettings& s) {
  return Profile::Load(s.path).Get(kProgramTitle, key::kImportDir, "");
}
Outcome WriteImportDir(const ProgramSettings& s, const std::string& folder) {
  return Write(s, {{key::kImportDir, folder}});
}

}  // namespace zq4

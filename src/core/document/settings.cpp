/*
 * Loads the program's settings into ProgramState and writes them back one key at a time, all in
 * the section named by kProgramTitle. ReadProgramSettings has to run before the writers, because
 * it sets the path they write to. The flags are read and written through one table, which keeps
 * both directions on the same keys.
 */
#include "core/document/settings.h"

#include "core/common/message.h"
#include "core/document/profile.h"
#include "core/document/program_state.h"
#include "core/editors/editor_fields.h"

namespace zq4 {
namespace {

// A missing file or key gives an empty string, the same as a key with an empty value.
std::string Read(const std::string& path, const char* k) {
  return ReadProfileString(path, kProgramTitle, k, "");
}

void Write(const ProgramSettings& s, const char* k, const std::string& value) {
  WriteProfileString(s.path, kProgramTitle, k, value);  // failures are not reported
}

// Pairs a key with a pointer to its member, so one loop can serve all the flags.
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

bool FlagValue(const std::string& stored) {
  // Only the first character counts: "1" and "10" are true, while "0", "yes" and an empty string
  // are false. A missing key therefore reads as false.
  return !stored.empty() && stored[0] == '1';
}

void ReadProgramSettings(ProgramState& state, const std::string& path,
                         const std::string& fallbackDataDir) {
  ProgramSettings& s = state.settings;
  // Drops the values of an earlier read. The path has to be set next, since WriteDataDirSetting
  // below already writes through it.
  s = ProgramSettings{};
  s.path = path;
  // At most 19 characters are converted, and a negative number becomes 0.
  int com = Atoi(ReadProfileString(path, kProgramTitle, key::kCom, "0").substr(0, 19));
  s.com = com < 0 ? 0 : com;
  s.comDevice = Read(path, key::kComDevice);
  state.doc.dataDir = Read(path, key::kDataDir);
  // The fallback is stored at once, so the next start finds it in the file. If that write fails,
  // it still serves for this run.
  if (state.doc.dataDir.empty()) {
    state.doc.dataDir = fallbackDataDir;
    WriteDataDirSetting(s, state.doc.dataDir);
  }
  s.templateFile = Read(path, key::kTemplateFile);
  for (const FlagKey& f : kFlagKeys) s.flags.*f.flag = FlagValue(Read(path, f.key));
}

void WriteComSetting(const ProgramSettings& s) {
  Write(s, key::kCom, std::to_string(s.com));
}
void WriteComDeviceSetting(const ProgramSettings& s) {
  Write(s, key::kComDevice, s.comDevice);
}
void WriteDataDirSetting(const ProgramSettings& s, const std::string& dataDir) {
  Write(s, key::kDataDir, dataDir);
}
void WriteTemplateFileSetting(const ProgramSettings& s) {
  Write(s, key::kTemplateFile, s.templateFile);
}

void WriteDefaultsFlags(const ProgramSettings& s) {
  // Each flag is a separate rewrite of the settings file, in table order.
  for (const FlagKey& f : kFlagKeys) Write(s, f.key, s.flags.*f.flag ? "1" : "0");
}

// Read from the file at each call; ReadProgramSettings does not load this value.
std::string ReadImportDir(const ProgramSettings& s) {
  return Read(s.path, key::kImportDir);
}
void WriteImportDir(const ProgramSettings& s, const std::string& folder) {
  Write(s, key::kImportDir, folder);
}

}  // namespace zq4

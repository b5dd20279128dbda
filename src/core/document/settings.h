// The program's settings in "Orvik.ini", section "ZQ-4M Programmer": every key with its default,
// the start-up read and one writer per key. Each writer writes its own key at the moment the
// value changes; nothing is written at exit. A writer that cannot store its keys returns the
// file's "Cannot create file:\n%s" (one message however many keys it writes); the value in
// memory holds for the rest of the run regardless.
#pragma once

#include <string>

#include "core/common/message.h"

namespace zq4 {

inline constexpr const char* kSettingsFileName = "Orvik.ini";
inline constexpr const char* kDefaultsFileName = "zq4.def";

namespace key {
inline constexpr const char* kCom = "Com";
inline constexpr const char* kComDevice = "ComDevice";  // the serial device chosen for "Com"
inline constexpr const char* kDataDir = "DataDir";
inline constexpr const char* kTemplateFile = "TemplateFile";
inline constexpr const char* kUseMainDefaultsNew = "UseMainDefaultsNew";
inline constexpr const char* kUseMainDefaultsOpen = "UseMainDefaultsOpen";
inline constexpr const char* kUseSettingDefaults = "UseSettingDefaults";
inline constexpr const char* kUseProxDefaults = "UseProxDefaults";
inline constexpr const char* kUseDialDefaults = "UseDialDefaults";
inline constexpr const char* kUseWxNamesDefaults = "UseWxNamesDefaults";
inline constexpr const char* kUseIconDefaults = "UseIconDefaults";
inline constexpr const char* kUseDontAskDefaults = "UseDontAskDefaults";
inline constexpr const char* kImportDir = "ImportDir";
}  // namespace key

// The eight flags of the Defaults dialog.
struct DefaultsFlags {
  bool useMainDefaultsNew = false;
  bool useMainDefaultsOpen = false;
  bool useSettingDefaults = false;
  bool useProxDefaults = false;
  bool useDialDefaults = false;
  bool useWxNamesDefaults = false;
  bool useIconDefaults = false;
  bool useDontAskDefaults = false;
  bool operator==(const DefaultsFlags&) const = default;
};

struct ProgramSettings {
  std::string path;  // the settings file every writer writes to
  int com = 0;       // 0 = no port, n = "COMn"
  std::string comDevice;
  std::string templateFile;  // "DataDir" is the document state's dataDir
  DefaultsFlags flags;
};

// The start-up read into `settings` and the document's `dataDir`, in its order: "Com" (a decimal
// number; negative or not a number: 0), "ComDevice", "DataDir" (when empty it becomes
// `fallbackDataDir` and is written to the file at once), "TemplateFile", the eight flags (each
// set exactly when its value begins with "1"). The file is read once. A file larger than
// kMaxProfileSize is not read: every key keeps its default and the result carries one message
// saying so (SettingsTooLargeMessage); a failed write of "DataDir" carries its message too.
Outcome ReadProgramSettings(ProgramSettings& settings, std::string& dataDir,
                            const std::string& path, const std::string& fallbackDataDir);

// "The settings file is too large to be read (more than 1 MiB):\n%s\nThe program uses its
// default settings and leaves the file as it is." (warning, the program's caption).
Message SettingsTooLargeMessage(const std::string& path);

// A flag's value: on exactly when the stored text begins with "1".
bool FlagValue(const std::string& stored);

// "Com" as "%d" and "ComDevice", in one write.
Outcome WritePortSettings(const ProgramSettings& s);
Outcome WriteDataDirSetting(const ProgramSettings& s, const std::string& dataDir);
Outcome WriteTemplateFileSetting(const ProgramSettings& s);
// The eight keys as "0" or "1", in the order of the Defaults dialog's OK, in one write.
Outcome WriteDefaultsFlags(const ProgramSettings& s);
// The import folder is read each time the Import dialog's Browse button is pressed.
std::string ReadImportDir(const ProgramSettings& s);
Outcome WriteImportDir(const ProgramSettings& s, const std::string& folder);

}  // namespace zq4

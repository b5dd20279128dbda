// The settings file reader over any text: every key of the program is looked up and converted as
// the start-up read converts it, the text is stored back and read again, and a few keys are set
// to values taken from the input, which must then read back exactly while every other look-up
// stays as it was.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/message.h"
#include "core/common/number_text.h"
#include "core/document/profile.h"
#include "core/document/settings.h"
#include "fuzz_check.h"

using namespace zq4;
using fuzz::Check;

namespace {

const char* const kSections[] = {kProgramTitle, "Other", "zq-4m programmer"};
const char* const kKeys[] = {key::kCom,
                             key::kComDevice,
                             key::kDataDir,
                             key::kTemplateFile,
                             key::kUseMainDefaultsNew,
                             key::kUseMainDefaultsOpen,
                             key::kUseSettingDefaults,
                             key::kUseProxDefaults,
                             key::kUseDialDefaults,
                             key::kUseWxNamesDefaults,
                             key::kUseIconDefaults,
                             key::kUseDontAskDefaults,
                             key::kImportDir,
                             "Flag"};

std::vector<std::optional<std::string>> LookUps(const Profile& p) {
  std::vector<std::optional<std::string>> values;
  for (const char* section : kSections)
    for (const char* k : kKeys) values.push_back(p.Get(section, k));
  return values;
}

bool SameName(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i]))
      return false;
  }
  return true;
}

// A value the file keeps as it is: no blanks or quotes at its ends, no line break.
std::string SafeValue(std::string_view from) {
  std::string v;
  for (char c : from) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '/' ||
        c == '.' || c == '-')
      v += c;
  }
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Profile p = Profile::Parse(text);
  const auto before = LookUps(p);
  std::size_t seen = 0;
  for (const auto& v : before) {
    if (v)
      seen += v->size() + FlagValue(*v);
  }
  const int com = Atoi(p.Get(kProgramTitle, key::kCom, "0").substr(0, 19));
  seen += static_cast<std::size_t>(com < 0 ? 0 : com) & 1;

  // Stored and read again, the file answers every look-up as before.
  Check(LookUps(Profile::Parse(p.Text())) == before, "the stored text reads differently");
  Check(Profile::Parse(p.Text()).Text() == p.Text(), "storing twice changed the text");

  // Values set from the input read back; nothing else moves.
  const std::size_t half = size / 2;
  const std::string value = SafeValue(text.substr(half));
  const char* section = kSections[size % 3 == 2 ? 0 : size % 3];
  const char* k = kKeys[size % std::size(kKeys)];
  Check(!p.Set(section, k, "two\nlines"), "a value with a line break was taken");
  Check(LookUps(p) == before, "a refused value changed the file");
  Check(p.Set(section, k, value), "a plain value was refused");
  Check(p.Get(section, k) == value, "a value set does not read back");
  auto after = LookUps(p);
  std::size_t i = 0;
  for (const char* s : kSections) {
    for (const char* key : kKeys) {
      const bool same = SameName(s, section) && SameName(key, k);
      if (!same)
        Check(after[i] == before[i], "setting one key changed another");
      ++i;
    }
  }
  Check(LookUps(Profile::Parse(p.Text())) == after, "the changed text reads differently");
  volatile std::size_t sink = seen;
  (void)sink;
  return 0;
}

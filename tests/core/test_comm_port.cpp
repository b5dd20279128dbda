// The serial port: the saved choice, open failures and their texts, and the Setup Port loop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "core/link/comm_port.h"
#include "core/link/loopback_cable.h"
#include "core/link/port_setup.h"

namespace zq4::link {
namespace {

// Sets an environment variable for one test and removes it again.
struct ScopedEnv {
  // Without _WIN32 the last argument 1 makes setenv replace a value that is already there, as
  // _putenv_s does anyway.
  ScopedEnv(const char* name, const char* value) : name_(name) {
#ifdef _WIN32
    _putenv_s(name, value);
#else
    ::setenv(name, value, 1);
#endif
  }
  // Removes the variable; a value it had before the constructor ran is not put back.
  ~ScopedEnv() {
#ifdef _WIN32
    // An empty value makes _putenv_s delete the variable, so both branches leave it unset.
    _putenv_s(name_, "");
#else
    ::unsetenv(name_);
#endif
  }
  // Only the pointer is kept, so the name must outlive the object; a string literal does.
  const char* name_;
};

#ifndef _WIN32
// Elsewhere than on Windows, the saved device path is the port; the number only chooses in the
// dialog.
TEST(CommPortSetting, SavedChoiceAsLoaded) {
  struct Row {
    const char* com;
    const char* device;
    int number;
    const char* deviceAfter;
  };
  // The number is read from the front of the text: " 7x" gives 7, while "abc" and "-3" give 0.
  // Those two keep their device path, but a number above 9 drops the path as well as the number.
  for (Row r :
       {Row{"1", "/dev/ttyUSB0", 1, "/dev/ttyUSB0"}, Row{"9", "/dev/ttyS8", 9, "/dev/ttyS8"},
        // Beyond COM9 no Setup Port entry could have chosen it: no port.
        Row{"10", "/dev/ttyS3", 0, ""}, Row{"12", "/dev/ttyS3", 0, ""},
        Row{"99999999999", "/dev/ttyS3", 0, ""}, Row{" 7x", "/dev/ttyS6", 7, "/dev/ttyS6"},
        Row{"-3", "/dev/ttyS0", 0, "/dev/ttyS0"}, Row{"abc", "/dev/ttyS0", 0, "/dev/ttyS0"},
        Row{"", "", 0, ""},
        // An old file with a number only: no port, not "the third device of today".
        Row{"3", "", 0, ""}}) {
    CommPort port;
    port.LoadSetting(r.com, r.device);
    EXPECT_EQ(port.Number(), r.number) << r.com;
    EXPECT_EQ(port.Device(), r.deviceAfter) << r.com;
  }
  CommPort port;
  // The third argument overrides the saved choice: number 4 becomes 1 and its path takes the place
  // of /dev/ttyUSB2.
  port.LoadSetting("4", "/dev/ttyUSB2", "/dev/pts/7");
  EXPECT_EQ(port.Number(), 1);
  EXPECT_EQ(port.Name(), "COM1 (/dev/pts/7)");
}

TEST(CommPortOpen, FailuresNameThePortAndKeepItClosed) {
  struct Row {
    OpenStatus status;
    const char* text;
  };
  // Each status is a kind and a system error number. Only the text for Other shows the number,
  // negated, so 31 appears as "#-31"; that text also has two blanks after the colon.
  for (Row r : {Row{{OpenStatus::NoDevice, 2}, "COM2 (/dev/ttyS1): Invalid or unsupported port."},
                Row{{OpenStatus::NotSerial, 25}, "COM2 (/dev/ttyS1): Not a serial port."},
                Row{{OpenStatus::InUse, 16}, "COM2 (/dev/ttyS1): Is already open."},
                Row{{OpenStatus::PermissionDenied, 13},
                    "COM2 (/dev/ttyS1): Permission denied.\nAdd your user to the group that owns "
                    "the device (usually dialout) and log in again."},
                Row{{OpenStatus::Other, 31}, "COM2 (/dev/ttyS1):  Unknown error #-31."}}) {
    auto cable = std::make_shared<LoopbackCable>();
    cable->SetOpenResult(r.status);
    CommPort port(cable);
    port.LoadSetting("2", "/dev/ttyS1");
    Outcome out = port.Open();
    EXPECT_FALSE(out.ok);
    EXPECT_FALSE(port.IsOpen());
    // An ASSERT, because the next line indexes the first message and must not run on an empty
    // list.
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0], (Message{r.text, "Com port error", Icon::None, Buttons::Ok}));
  }
}
#else
// On Windows "COMn" is the device itself: a saved device path plays no part.
TEST(CommPortSetting, OnWindowsTheNumberNamesTheDevice) {
  struct Row {
    const char* com;
    const char* device;
    int number;
    const char* deviceAfter;
  };
  // The device name is made from the number alone: "12" gives COM12 although the path is empty,
  // and "-3" gives no device although the saved path says COM3. Numbers above 9 are accepted here.
  for (Row r : {Row{"1", "/dev/ttyUSB0", 1, "COM1"}, Row{"12", "", 12, "COM12"},
                Row{" 7x", "", 7, "COM7"}, Row{"-3", "COM3", 0, ""}, Row{"", "", 0, ""}}) {
    CommPort port;
    port.LoadSetting(r.com, r.device);
    EXPECT_EQ(port.Number(), r.number) << r.com;
    EXPECT_EQ(port.Device(), r.deviceAfter) << r.com;
  }
  auto cable = std::make_shared<LoopbackCable>();
  CommPort port(cable);
  port.LoadSetting("3", "/dev/ttyUSB0");
  EXPECT_EQ(port.Name(), "COM3");
  EXPECT_TRUE(port.Open().ok);
  EXPECT_EQ(cable->OpenedDevice(), "COM3");
  auto busy = std::make_shared<LoopbackCable>();
  busy->SetOpenResult(OpenStatus{OpenStatus::InUse, 0});
  CommPort other(busy);
  other.LoadSetting("2", "");
  Outcome out = other.Open();
  EXPECT_FALSE(other.IsOpen());
  ASSERT_EQ(out.messages.size(), 1u);
  // The name has no path in brackets on Windows, so the text starts with plain "COM2".
  EXPECT_EQ(out.messages[0].text, "COM2: Is already open.");
}
#endif

TEST(CommPortOpen, NoPortChosenFailsQuietly) {
  auto cable = std::make_shared<LoopbackCable>();
  CommPort port(cable);
  // No setting was loaded, so Open fails before it reaches the cable: the open count stays 0 and
  // there is no message to show.
  Outcome out = port.Open();
  EXPECT_FALSE(out.ok);
  EXPECT_TRUE(out.messages.empty());
  EXPECT_EQ(cable->Opens(), 0);
}

TEST(CommPortOpen, ARefusedNotificationIsReportedButThePortIsUsed) {
  auto cable = std::make_shared<LoopbackCable>();
  OpenStatus status;
  // The other fields keep their defaults, which count as a successful open, so this flag alone
  // causes the message.
  status.notifyRefused = true;
  cable->SetOpenResult(status);
  CommPort port(cable);
  port.LoadSetting("1", "/dev/ttyUSB0");
  Outcome out = port.Open();
  EXPECT_TRUE(out.ok);
  EXPECT_TRUE(port.IsOpen());
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0], (Message{"ERROR", "Comm Error"}));
}

TEST(CommPortOpen, OpeningAgainClosesFirst) {
  auto cable = std::make_shared<LoopbackCable>();
  CommPort port(cable);
  port.LoadSetting("1", "/dev/ttyUSB0");
  ASSERT_TRUE(port.Open().ok);
  ASSERT_TRUE(port.Open().ok);  // not "Is already open."
  // Both calls reached the cable, so the second one is a real reopening and not a shortcut that
  // returns success for a port already open.
  EXPECT_EQ(cable->Opens(), 2);
  port.Close();
  EXPECT_FALSE(cable->IsOpen());
  // Left unset on purpose: a closed port reads 0 bytes, and the test never looks at the value.
  std::uint8_t b;
  EXPECT_EQ(port.Read(&b, 1), 0u);
}

TEST(PortDevices, UsbAdaptersFirstThenByPath) {
  // Each device is a path, a description and a USB flag. The flag sorts before the path, so
  // ttyACM0 and ttyUSB1 come ahead of ttyS0, although "ttyS0" sorts before "ttyUSB1" as text.
  auto ordered = OrderPortDevices({{"/dev/ttyS1", "", false},
                                   {"/dev/ttyUSB1", "CP2102", true},
                                   {"/dev/ttyS0", "", false},
                                   {"/dev/ttyACM0", "CDC", true}});
  std::vector<std::string> paths;
  for (auto& d : ordered) paths.push_back(d.path);
  EXPECT_EQ(paths,
            (std::vector<std::string>{"/dev/ttyACM0", "/dev/ttyUSB1", "/dev/ttyS0", "/dev/ttyS1"}));
  auto entries = SetupPortEntries(ordered);
  // "None" plus COM1 to COM9, so an entry's index is its COM number and the device at position i
  // of the ordered list becomes entry i + 1.
  ASSERT_EQ(entries.size(), 10u);
  EXPECT_EQ(entries[0].text, "None");
#ifndef _WIN32
  EXPECT_EQ(entries[2].text, "COM2 - /dev/ttyUSB1 (CP2102)");
  EXPECT_EQ(entries[3].text, "COM3 - /dev/ttyS0");
  // Four devices fill entries 1 to 4; from the fifth on an entry has a bare name and an empty
  // device.
  EXPECT_EQ(entries[5].text, "COM5");
  EXPECT_EQ(entries[5].device, "");
#else
  // On Windows the list of devices found has no effect on these names.
  for (int n = 1; n <= 9; ++n) {
    EXPECT_EQ(entries[n].text, "COM" + std::to_string(n));
    EXPECT_EQ(entries[n].device, entries[n].text);
  }
#endif
}

// The Setup Port loop with a scripted dialog.
struct SetupRig {
  // The hooks capture this, so a rig must stay where it was built; a copied or moved one would
  // still call into the old object.
  SetupRig() {
    cable->SetDevices({{"/dev/ttyUSB0", "FT232R USB UART", true},
                       {"/dev/ttyUSB1", "CP2102", true},
                       {"/dev/ttyS0", "", false}});
    port.SetBackend(cable);
    hooks.showDialog = [this](const std::vector<SetupEntry>& entries, int selected) {
      shownSelections.push_back(selected);
      shownEntries = entries;
      // An empty script answers -1, which RunSetup takes as Cancel. This ends the loop after a
      // failed choice, and it keeps front() from being called on an empty vector.
      if (choices.empty())
        return -1;
      int c = choices.front();
      choices.erase(choices.begin());
      return c;
    };
    hooks.show = [this](const Message& m) { messages.push_back(m); };
    hooks.save = [this](int n, const std::string& d) { saved.emplace_back(n, d); };
  }
  std::shared_ptr<LoopbackCable> cable = std::make_shared<LoopbackCable>();
  CommPort port;
  SetupHooks hooks;
  std::vector<int> choices;
  // Gets one value for each showing of the dialog, so its length also tells how often the user was
  // asked.
  std::vector<int> shownSelections;
  // Holds the entries of the last showing only.
  std::vector<SetupEntry> shownEntries;
  std::vector<Message> messages;
  std::vector<std::pair<int, std::string>> saved;
};

#ifndef _WIN32
TEST(RunSetup, ChoosingAPortOpensAndSavesIt) {
  SetupRig rig;
  rig.choices = {2};
  EXPECT_TRUE(RunSetup(rig.port, rig.hooks));
  EXPECT_EQ(rig.cable->OpenedDevice(), "/dev/ttyUSB1");
  EXPECT_EQ(rig.saved, (std::vector<std::pair<int, std::string>>{{2, "/dev/ttyUSB1"}}));
  // Nothing was chosen before, so "None" was preselected, and the single value shows that a
  // successful open ends the loop.
  EXPECT_EQ(rig.shownSelections, std::vector<int>{0});
  EXPECT_EQ(rig.shownEntries[1].text, "COM1 - /dev/ttyUSB0 (FT232R USB UART)");
}

#else
TEST(RunSetup, OnWindowsChoosingComNOpensAndSavesComN) {
  SetupRig rig;
  rig.choices = {2};
  EXPECT_TRUE(RunSetup(rig.port, rig.hooks));
  EXPECT_EQ(rig.cable->OpenedDevice(), "COM2");
  EXPECT_EQ(rig.saved, (std::vector<std::pair<int, std::string>>{{2, "COM2"}}));
  EXPECT_EQ(rig.shownEntries[1].text, "COM1");
}
#endif

TEST(RunSetup, TheSamePortIsReopenedAndNotSavedAgain) {
  SetupRig rig;
  rig.port.LoadSetting("2", "/dev/ttyUSB1");
  ASSERT_TRUE(rig.port.Open().ok);
  rig.choices = {2};
  EXPECT_TRUE(RunSetup(rig.port, rig.hooks));
  // One open by the test and one by RunSetup, which opens the port again even when the choice is
  // unchanged.
  EXPECT_EQ(rig.cable->Opens(), 2);
  EXPECT_TRUE(rig.messages.empty());
  EXPECT_TRUE(rig.saved.empty());
  EXPECT_EQ(rig.shownSelections, std::vector<int>{2});
}

TEST(RunSetup, NoneClosesThePortAndSavesZero) {
  SetupRig rig;
  rig.port.LoadSetting("1", "/dev/ttyUSB0");
  ASSERT_TRUE(rig.port.Open().ok);
  rig.choices = {0};
  EXPECT_FALSE(RunSetup(rig.port, rig.hooks));
  EXPECT_FALSE(rig.cable->IsOpen());
  // "None" is stored as a real choice, number 0 with an empty device, unlike Cancel, which saves
  // nothing.
  EXPECT_EQ(rig.saved, (std::vector<std::pair<int, std::string>>{{0, ""}}));
}

#ifndef _WIN32
TEST(RunSetup, APortInUseBringsThePreviousOneBackAndAsksAgain) {
  SetupRig rig;
  // The result is tied to this one path, so the previous port, /dev/ttyUSB0, can still be opened
  // again after the failure.
  rig.cable->SetOpenResult("/dev/ttyS0", OpenStatus{OpenStatus::InUse, 16});
  rig.port.LoadSetting("1", "/dev/ttyUSB0");
  ASSERT_TRUE(rig.port.Open().ok);
  rig.choices = {3};  // then the dialog is cancelled
  EXPECT_TRUE(RunSetup(rig.port, rig.hooks));
  ASSERT_EQ(rig.messages.size(), 1u);
  EXPECT_EQ(rig.messages[0].text, "COM3 (/dev/ttyS0): Is already open.");
  // COM1 is preselected both times: the failed choice of COM3 does not become the current port.
  // The second showing finds the script empty and cancels, and RunSetup returns true because COM1
  // is open again.
  EXPECT_EQ(rig.shownSelections, (std::vector<int>{1, 1}));
  EXPECT_EQ(rig.port.Number(), 1);
  EXPECT_EQ(rig.cable->OpenedDevice(), "/dev/ttyUSB0");
  EXPECT_TRUE(rig.port.IsOpen());
  EXPECT_TRUE(rig.saved.empty());
}

TEST(RunSetup, CancelChangesNothingAndAnUnpluggedOrOddPortShowsNone) {
  SetupRig rig;
  rig.port.LoadSetting("12", "/dev/ttyUSB9");
  EXPECT_FALSE(RunSetup(rig.port, rig.hooks));
  // Number 12 was already turned into 0 on loading, so "None" is preselected.
  EXPECT_EQ(rig.shownSelections, std::vector<int>{0});
  EXPECT_EQ(rig.port.Number(), 0);
  SetupRig other;
  other.port.LoadSetting("5", "/dev/ttyUSB9");  // saved, but not plugged in now
  EXPECT_FALSE(RunSetup(other.port, other.hooks));
  // Entry 5 is in the list but has no device, so the saved path matches nothing and "None" is
  // preselected. Cancelling then must not save that "None" over the stored choice.
  EXPECT_EQ(other.shownSelections, std::vector<int>{0});
  EXPECT_TRUE(other.saved.empty());
}

TEST(RunSetup, AComEntryWithoutADeviceCannotBeOpened) {
  SetupRig rig;
  // The rig has three devices, so COM7 is an entry without one. After the message the dialog comes
  // back, and the empty script cancels it.
  rig.choices = {7};
  EXPECT_FALSE(RunSetup(rig.port, rig.hooks));
  ASSERT_EQ(rig.messages.size(), 1u);
  EXPECT_EQ(rig.messages[0].text, "COM7: Invalid or unsupported port.");
  EXPECT_EQ(rig.port.Number(), 0);
}

TEST(RunSetup, TheOverrideDeviceIsTheFirstEntry) {
  SetupRig rig;
  rig.choices = {1};
  // Declared outside the block so that the result can be checked after the variable has been
  // removed.
  bool open;
  {
    // Must be set before RunSetup, which takes the override as COM1 and moves the devices found
    // down by one: /dev/ttyUSB0 goes from entry 1 to entry 2.
    ScopedEnv override("ZQ4M_PORT", "/dev/pts/9");
    open = RunSetup(rig.port, rig.hooks);
  }
  EXPECT_TRUE(open);
  EXPECT_EQ(rig.cable->OpenedDevice(), "/dev/pts/9");
  EXPECT_EQ(rig.shownEntries[2].device, "/dev/ttyUSB0");
}
#endif

}  // namespace
}  // namespace zq4::link

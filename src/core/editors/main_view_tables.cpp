/*
 * Builds the table that ties main-view controls to bytes and bits of the image, and the list of
 * bytes and masks exchanged with the defaults buffer. Small helpers fill in the field kind and
 * turn bit numbers into masks; the tables are built on the first request and shared afterwards. A
 * separate test on control ids decides which controls count as main-view fields, so a new control
 * may need changes in both places.
 */
#include "core/editors/main_view_tables.h"

namespace zq4 {
namespace {

FieldRow List(int control, std::size_t offset, std::vector<std::string> entries) {
  FieldRow r{control, FieldKind::List, offset};
  // The count is taken before the entries are moved away, since a moved-from vector has no
  // guaranteed size.
  r.count = static_cast<int>(entries.size());
  r.entries = std::move(entries);
  return r;
}

FieldRow Check(int control, std::size_t offset, int bit) {
  return FieldRow{control, FieldKind::CheckBit, offset, static_cast<std::uint8_t>(1u << bit)};
}

// The row names the first of two buttons with consecutive ids; kMonitorKey, for instance, stands
// for 135 and 136.
FieldRow RadioBit(int control, std::size_t offset, int bit) {
  return FieldRow{control, FieldKind::RadioBit, offset, static_cast<std::uint8_t>(1u << bit), 2};
}

EditorTables MakeMainViewTables() {
  using namespace mainview;
  EditorTables t;
  FieldRow apo =
      List(kAutoPowerOff, 7180, {"Off", "30 Minutes", "1 hour", "3 hours", "5 hours", "8 hours"});
  apo.zeroAbove = 6;  // a damaged byte shows "Off" rather than nothing
  t.fields = {
      apo,
      List(kTimeOutTimer, 7181, {"Off", "1 minute", "2.5 minutes", "5 minutes", "10 minutes"}),
      List(kLockMode, 7140, {"Key", "Dial", "Key+Dial", "PTT", "Key+PTT", "Dial+PTT", "All"}),
      FieldRow{kDialStep, FieldKind::RadioByte, 7141, 0xFF, 3},
      List(kRxSaver, 7142, {"Off", "200ms", "300ms", "500ms", "1 Sec", "2 Sec"}),
      List(kLampMode, 7143, {"5 Second", "Key", "Toggle"}),
      List(kBell, 7146, {"Off", "1 Ring", "3 Ring", "5 Ring", "8 Ring", "Repeat"}),
      Check(kBusyLockout, 7444, 1),
      Check(kScanLamp, 7444, 2),
      Check(kResumeBeep, 7444, 3),
      Check(kRepeaterShift, 7444, 5),
      Check(kEdgeBeep, 7444, 6),
      Check(kKeyBeep, 7444, 7),
      Check(kAtt, 7445, 0),
      Check(kTxSaver, 7445, 3),
      Check(kClockShift, 7445, 4),
      Check(kBusyLed, 7445, 7),
      Check(kDcsInverse, 7446, 0),
      Check(kDialFast, 7446, 1),
      RadioBit(kMonitorKey, 7446, 4),
      RadioBit(kResumeOnSignalEnd, 7446, 5),
  };
  // Whole bytes, then the flag bytes with the bits the main view owns.
  for (auto [image, df] : {std::pair<std::size_t, std::size_t>{7140, 582},
                           {7141, 583},
                           {7142, 584},
                           {7143, 585},
                           {7146, 588},
                           {7164, 606},
                           {7180, 622},
                           {7181, 623}})
    t.defaults.push_back({image, df, 0xFF});
  // The flag-byte pairs lie 6648 bytes apart, the ones above 6558, so one fixed distance cannot
  // replace the table.
  t.defaults.push_back({7444, 796, 0xFF});
  t.defaults.push_back({7445, 797, 0xBF});  // bits 0..5 and 7; bit 6 is the Settings dialog's
  t.defaults.push_back({7446, 798, 0xB7});  // bits 0, 1, 2, 4, 5, 7; bit 3 is the PROX dialog's
  return t;
}

}  // namespace

const EditorTables& MainViewTables() {
  static const EditorTables tables = MakeMainViewTables();
  return tables;
}

bool IsMainViewField(int control) {
  using namespace mainview;
  // The range takes in the description (109), which has no table row, and stops before the
  // defaults buttons 121 and 123, so 122 between them is named singly.
  return (control >= 103 && control <= 120) || control == kResumeBeep ||
         control == kResumeOnSignalEnd || control == kResumeAfterTime ||
         (control >= 132 && control <= 136);
}

}  // namespace zq4

/*
 * Builds the main view's field table, tying image bytes or single bits to the defaults bytes that
 * keep them, and gathers the bit claims of the six settings tables. MakeMainViewTables lists the
 * fields and the extra carried bits and hands both to CompleteTables; MainViewTables keeps the
 * result for later calls. The three flag bytes are shared by many fields and by other editors, so
 * each bit needs one clear owner.
 */
#include "core/editors/main_view_tables.h"

namespace zq4 {
namespace {

// The flag bytes and the defaults bytes that keep them.
constexpr std::size_t kFlags1 = 7444, kFlags1Default = 796;
constexpr std::size_t kFlags2 = 7445, kFlags2Default = 797;
constexpr std::size_t kFlags3 = 7446, kFlags3Default = 798;

FieldRow List(std::string_view name, std::size_t offset, std::size_t defaults,
              std::vector<std::string> entries) {
  FieldRow r{FieldKind::List, offset};
  // The row holds only a view of the name, so the characters must outlive the table; string
  // literals do.
  r.name = name;
  // Counted before the move below, which may leave `entries` empty.
  r.count = static_cast<int>(entries.size());
  r.entries = std::move(entries);
  r.defaults = defaults;
  return r;
}

FieldRow Check(std::string_view name, std::size_t offset, std::size_t defaults, int bit) {
  // `bit` counts from 0 at the low end: bit 5 gives the mask 0x20.
  FieldRow r{FieldKind::CheckBit, offset, static_cast<std::uint8_t>(1u << bit)};
  r.name = name;
  r.defaults = defaults;
  return r;
}

FieldRow RadioBit(std::string_view name, std::size_t offset, std::size_t defaults, int bit) {
  FieldRow r{FieldKind::RadioBit, offset, static_cast<std::uint8_t>(1u << bit), 2};
  r.name = name;
  r.defaults = defaults;
  return r;
}

EditorTables MakeMainViewTables() {
  FieldRow apo = List("autoPowerOff", 7180, 622,
                      {"Off", "30 Minutes", "1 hour", "3 hours", "5 hours", "8 hours"});
  apo.zeroAbove = 6;  // a damaged byte shows "Off" rather than nothing
  // Three buttons store 0 to 2; a larger byte shows none checked and survives a store that leaves
  // the group unchecked.
  FieldRow dialStep{FieldKind::RadioByte, 7141, 0xFF, 3};
  dialStep.defaults = 583;
  dialStep.name = "dial";
  std::vector<FieldRow> fields = {
      apo,
      List("timeOutTimer", 7181, 623,
           {"Off", "1 minute", "2.5 minutes", "5 minutes", "10 minutes"}),
      List("lockMode", 7140, 582, {"Key", "Dial", "Key+Dial", "PTT", "Key+PTT", "Dial+PTT", "All"}),
      dialStep,
      List("receiveSaver", 7142, 584, {"Off", "200ms", "300ms", "500ms", "1 Sec", "2 Sec"}),
      List("lampMode", 7143, 585, {"5 Second", "Key", "Toggle"}),
      List("bell", 7146, 588, {"Off", "1 Ring", "3 Ring", "5 Ring", "8 Ring", "Repeat"}),
      Check("busyLockout", kFlags1, kFlags1Default, 1),
      Check("scanLamp", kFlags1, kFlags1Default, 2),
      Check("scanResumeBeep", kFlags1, kFlags1Default, 3),
      Check("repeaterShift", kFlags1, kFlags1Default, 5),
      Check("bandEdgeBeep", kFlags1, kFlags1Default, 6),
      Check("keyBeep", kFlags1, kFlags1Default, 7),
      Check("attenuator", kFlags2, kFlags2Default, 0),
      Check("transmitSaver", kFlags2, kFlags2Default, 3),
      Check("clockShift", kFlags2, kFlags2Default, 4),
      Check("busyLed", kFlags2, kFlags2Default, 7),
      Check("dcsInverse", kFlags3, kFlags3Default, 0),
      Check("dialFast", kFlags3, kFlags3Default, 1),
      RadioBit("monitorKey", kFlags3, kFlags3Default, 4),
      RadioBit("scanResume", kFlags3, kFlags3Default, 5),
  };
  // The main view's share also carries the sensor display byte of the Settings dialog, the
  // autodial switch of the Autodial dialog, and flag bits no field shows. Bit 6 of 7445 stays
  // the Settings dialog's, bits 3 of 7446 the PROX dialog's; bit 6 of 7446 is nobody's.
  std::vector<CarriedBits> carried = {
      {7164, 0xFF, 606, FieldOwner::Settings},
      {kFlags1, 0x01, kFlags1Default, FieldOwner::Autodial},
      {kFlags1, 0x10, kFlags1Default, std::nullopt},
      {kFlags2, 0x26, kFlags2Default, std::nullopt},
      {kFlags3, 0x84, kFlags3Default, std::nullopt},
  };
  // Fields and carried bits must not overlap. In 7445 the fields take 0x99 and the carried row
  // 0x26, leaving 0x40 to the Settings dialog; a new field on a carried bit must also take it out
  // of that mask.
  return CompleteTables(FieldOwner::MainView, std::move(fields), std::move(carried));
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference.
const EditorTables& MainViewTables() {
  static const EditorTables tables = MakeMainViewTables();
  return tables;
}

// Claims are joined in table order without merging or checking, so a bit claimed by two tables
// appears in both claims.
std::vector<BitClaim> SettingsClaims() {
  std::vector<BitClaim> claims;
  for (const EditorTables* t : {&MainViewTables(), &SettingTables(), &ProxTables(),
                                &AutodialTables(), &WxNamesTables(), &IconTables()}) {
    std::vector<BitClaim> own = ClaimsOf(t->owner, t->fields, t->carried);
    claims.insert(claims.end(), own.begin(), own.end());
  }
  return claims;
}

}  // namespace zq4

#include "core/editors/channel_editor.h"

#include <algorithm>
#include <cstdio>

#include "core/model/band_plan.h"
#include "core/model/channel_codec.h"
#include "core/model/channel_ops.h"
#include "core/model/channel_record.h"
#include "core/model/channel_slots.h"
#include "core/model/channel_tables.h"
#include "core/model/channel_text.h"
#include "core/model/code_tables.h"

namespace zq4 {

namespace {

// Values a transmit frequency may take before it falls back to the receive frequency.
constexpr std::int32_t kShownTransmitLimit = 99999900;
// Exclusive limit: 9999000 (999.9 MHz) is the highest transmit value RecomputeTransmit keeps.
constexpr std::int32_t kRecomputedTransmitLimit = 9999001;
// A shift text of 1000 MHz or more was typed in Hz.
constexpr std::int32_t kShiftInHzFrom = 10000000;
constexpr std::int32_t kShiftLimit = 999501;
constexpr std::int32_t kShiftGrid = 50;

bool IsMwSlot(int n) {
  return IsBandSlot(n) && SlotBand(n) == kBandMW;
}

// The VFO slots lie numerically above the home slots, so kFirstHome itself is already outside this
// range.
bool IsVfoSlot(int n) {
  return n <= kFirstVfoA && n > kFirstHome;
}

// The two kinds of list are told apart by their first entry: a list starting with 5 kHz counts as
// the long one, and an empty list does not count as short.
bool IsShortList(const std::vector<StepChoice>& steps) {
  return !steps.empty() && steps.front().code != kStep5kHz;
}

bool ListHolds(const std::vector<StepChoice>& steps, int code) {
  return std::any_of(steps.begin(), steps.end(),
                     [&](const StepChoice& c) { return c.code == code; });
}

// The entry a stored step code selects: 9 kHz shows as 10 kHz while NineKhzMode is off.
int ShownStepCode(int code, bool nineKhzMode) {
  return (code == kStep9kHz && !nineKhzMode) ? kStep10kHz : code;
}

// Selects the entry of `code`; `clearWhenMissing` leaves no entry selected when the list lacks it.
void SelectStep(ChannelForm& form, int code, bool nineKhzMode, bool clearWhenMissing) {
  const int shown = ShownStepCode(code, nineKhzMode);
  // When the code is missing and `clearWhenMissing` is false, the previous selection stays, which
  // lets a caller try a preferred step without losing a fallback chosen before.
  if (ListHolds(form.steps, shown))
    form.step = shown;
  else if (clearWhenMissing)
    form.step.reset();
}

// The result -1 leaves the list without a selection, and RunEditorCommand then keeps the record's
// stored value for that field.
int InRangeOrNone(int value, int count) {
  return value >= 0 && value < count ? value : -1;
}
int InRangeOrFirst(int value, int count) {
  return value >= 0 && value < count ? value : 0;
}

std::string TrimTrailingSpaces(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Runs `change` on the memory list's group table, or, for an editor opened without the list, on
// the WorkingCopy's own groups.
template <typename Change>
void WithGroups(EditorContext& ctx, Change change) {
  if (ctx.groups != nullptr) {
    change(*ctx.groups);
    return;
  }
  // Without a shared table the groups make a full round trip, because the change would otherwise
  // be lost with the local copy.
  GroupTable groups = LoadGroupTable(ctx.wc);
  change(groups);
  StoreGroupTable(ctx.wc, groups);
}

bool IsBlankText(const std::string& s) {
  return s.find_first_not_of(' ') == std::string::npos;
}

// A receive text reads as a frequency when it holds only blanks, digits and at most one point; a
// typo (a letter, a sign) is refused instead of being read as 0, which deletes the channel.
bool ReadsAsFrequency(const std::string& s) {
  int points = 0;
  for (char c : s) {
    if (c == '.')
      ++points;
    else if (c != ' ' && (c < '0' || c > '9'))
      return false;
  }
  return points <= 1;
}

EditorOutcome Beeped() {
  EditorOutcome o;
  o.beep = true;
  return o;
}

Message ShiftError(const char* text) {
  return Message{text, kShiftErrorCaption, Icon::Exclamation, Buttons::Ok};
}

}  // namespace

std::vector<std::string> CtcssChoices() {
  std::vector<std::string> list;
  for (int tone : kCtcssTones) {
    char text[16];
    // Tones are held in tenths of a hertz: 885 gives "88.5".
    std::snprintf(text, sizeof text, "%d.%d", tone / 10, tone % 10);
    list.emplace_back(text);
  }
  return list;
}

std::vector<std::string> DcsChoices() {
  std::vector<std::string> list;
  for (int code : kDcsCodes) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", code);
    list.emplace_back(text);
  }
  return list;
}

std::string ChannelEditorTitle(const RadioDataFile& file, int n) {
  const std::string label = ChannelLabel(file, n);
  if (IsMemoryChannel(file, n))
    return "Edit Memory Channel " + label;
  if (n <= kFirstHome && n >= kLastBandSlot)
    return "Edit Home " + label;
  return (n > kFirstVfoB ? "Edit VFO A " : "Edit VFO B ") + label;
}

ChannelForm FillChannelForm(const RadioDataFile& wc, int n, const ChannelDefaults& defaults,
                            bool nineKhzMode) {
  ChannelForm form;
  form.memory = IsMemoryChannel(wc, n);
  form.maskable = form.memory && n != 1;
  form.showName = !IsVfoSlot(n);
  form.splitAllowed = form.memory;
  form.steps = StepListForSlot(n, nineKhzMode);

  const auto rec = ReadChannelRecord(wc, n);
  if (!rec)
    return form;

  if (form.memory && !IsChannelUsed(wc, n)) {
    form.shift = FormatShift(defaults.shift);
    form.ctcss = InRangeOrFirst(defaults.ctcssIndex, static_cast<int>(kCtcssTones.size()));
    form.dcs = InRangeOrFirst(defaults.dcsIndex, static_cast<int>(kDcsCodes.size()));
    form.power = InRangeOrNone(defaults.power, 4);
    form.picture = defaults.picture;
    form.slotStep = defaults.step;
    SelectStep(form, defaults.step, nineKhzMode, true);
    form.stepEnabled = true;
    return form;
  }

  const std::int32_t r = DisplayFrequency(rec->Receive());
  form.receive = FormatFrequency(r);
  const std::int32_t o = DisplayFrequency(rec->OffsetField());
  form.duplex = rec->Duplex();
  std::int32_t t = r;
  switch (form.duplex) {
    case kSimplex:
      form.shift = FormatShift(o), t = r;
      break;
    case kMinus:
      form.shift = FormatShift(o), t = r - o;
      break;
    case kPlus:
      form.shift = FormatShift(o), t = r + o;
      break;
    default:
      form.shift = FormatShift(defaults.shift), t = o;
      break;
  }
  if (t < 0 || t > kShownTransmitLimit)
    t = r;
  form.transmit = FormatFrequency(DisplayFrequency(t));
  form.transmitEnabled = form.duplex == kSplit;

  // A stored index outside its table selects nothing, so the list shows it as unknown and OK
  // keeps the stored byte unless the user chooses an entry.
  form.toneMode = InRangeOrNone(rec->ToneMode(), 4);
  form.ctcss = InRangeOrNone(rec->CtcssIndex(), static_cast<int>(kCtcssTones.size()));
  form.dcs = InRangeOrNone(rec->DcsIndex(), static_cast<int>(kDcsCodes.size()));
  form.mode = InRangeOrNone(rec->Mode(), 3);
  form.power = rec->Power();

  form.steps = StepListForFrequency(r, nineKhzMode);
  form.slotStep = rec->Step();
  SelectStep(form, rec->Step(), nineKhzMode, true);
  form.stepEnabled = !IsMwSlot(n) && !IsInBand(r, kBandMW, nineKhzMode);

  if (form.memory) {
    form.skip = IsChannelSkipped(wc, n);
    form.masked = IsChannelMasked(wc, n);
    form.mark = IsChannelMarked(wc, n);
    form.comment = GetChannelComment(wc, n);
    form.picture = rec->Picture();
  }
  form.name = TrimTrailingSpaces(rec->Name());
  form.option1 = rec->Option1();
  form.option2 = rec->Option2();
  return form;
}

std::int32_t StoredShift(const ChannelForm& form) {
  const std::int32_t s = ParseFrequency(form.shift);
  // A value of 10000000 becomes 10000, which is 1 MHz; anything below the threshold is used as it
  // is.
  return s >= kShiftInHzFrom ? s / 1000 : s;
}

void RecomputeTransmit(ChannelForm& form, bool rewriteShift) {
  const std::int32_t r = ParseFrequency(form.receive);
  if (r == 0 || !ReadsAsFrequency(form.receive))
    return;  // a typo stays as typed, for OK to refuse
  const std::int32_t s = StoredShift(form);
  if (rewriteShift)
    form.shift = FormatShift(s);
  std::int32_t t = ParseFrequency(form.transmit);
  switch (form.duplex) {
    case kSimplex:
      t = r;
      break;
    case kMinus:
      t = r - s;
      break;
    case kPlus:
      t = r + s;
      break;
    default:
      break;
  }
  if (t < 0 || t >= kRecomputedTransmitLimit)
    t = r;
  form.receive = FormatFrequency(r);
  form.transmit = FormatFrequency(t);
}

std::optional<Message> ValidateShift(ChannelForm& form, const ChannelDefaults& defaults) {
  const std::int32_t v = ParseFrequency(form.shift);
  std::optional<Message> error;
  if (v >= kShiftLimit)
    error = ShiftError(kShiftTooLargeText);
  else if (v % kShiftGrid != 0)
    error = ShiftError(kShiftStepText);
  if (error)
    form.shift = FormatShift(defaults.shift);
  RecomputeTransmit(form, true);
  return error;
}

void LeaveReceiveField(ChannelForm& form, RadioDataFile& wc, int n, bool nineKhzMode) {
  const std::int32_t r = ParseFrequency(form.receive);
  if (IsInBand(r, kBandMW, nineKhzMode)) {
    // On medium wave the step is fixed to 9 or 10 kHz by NineKhzMode and the choice is locked; the
    // list is replaced only when it lacks that entry.
    const int code = nineKhzMode ? kStep9kHz : kStep10kHz;
    if (!ListHolds(form.steps, code))
      form.steps = LongStepList(nineKhzMode);
    form.step = code;
    form.stepEnabled = false;
  } else {
    form.stepEnabled = !IsMwSlot(n);
    // Read before the list is replaced, since both branches act on the change from one kind of
    // list to the other. If the short list was already showing, the user's selection stays.
    const bool shortShown = IsShortList(form.steps);
    if (UsesShortStepList(r, nineKhzMode)) {
      if (!shortShown) {
        form.steps = ShortStepList();
        SelectStep(form, DefaultStepForBand(r, nineKhzMode), nineKhzMode, true);
      }
    } else {
      if (shortShown) {
        form.steps = LongStepList(nineKhzMode);
        SelectStep(form, DefaultStepForBand(r, nineKhzMode), nineKhzMode, true);
      }
      // Tried after the band's default step: the step the slot opened with wins if the long list
      // holds it, otherwise the current selection remains.
      SelectStep(form, form.slotStep, nineKhzMode, false);
    }
  }
  RecomputeTransmit(form, true);

  auto rec = ReadChannelRecord(wc, n);
  // Compares with the stored frequency, which changes only on a save, so retyping the same
  // frequency keeps option 1.
  if (rec && rec->Option1() && r != DisplayFrequency(rec->Receive())) {
    rec->SetOption1(false);
    WriteChannelRecord(wc, n, *rec);
    form.option1 = false;
  }
}

void ChooseDuplex(ChannelForm& form, int duplex) {
  form.duplex = duplex;
  form.transmitEnabled = duplex == kSplit;
  RecomputeTransmit(form, true);
}

void ApplyBandDefaults(ChannelForm& form, bool nineKhzMode) {
  const std::int32_t r = ParseFrequency(form.receive);
  std::int32_t shift = 0;
  switch (BandOfFrequency(r, nineKhzMode)) {
    case kBand6m:
      shift = 5000;
      break;
    case kBandVHam:
      shift = 6000;
      break;
    case kBandUHam:
      shift = 50000;
      break;
    default:
      break;
  }
  form.shift = FormatShift(shift);
  const int code = DefaultStepForBand(r, nineKhzMode);
  // The list is rebuilt only when it cannot show the band's step; a step missing even from the new
  // list leaves the selection alone.
  if (!ListHolds(form.steps, ShownStepCode(code, nineKhzMode)))
    form.steps = StepListForFrequency(r, nineKhzMode);
  SelectStep(form, code, nineKhzMode, false);
  // The shift text was formatted just above, so it needs no rewriting.
  RecomputeTransmit(form, false);
}

EditorOutcome RunEditorCommand(EditorContext& ctx, int n, ChannelForm& form, EditorCommand cmd) {
  RadioDataFile& wc = ctx.wc;
  EditorOutcome out;
  const bool memory = IsMemoryChannel(wc, n);
  int target = n;
  if (cmd != EditorCommand::Ok) {
    if (!memory)
      return Beeped();
    if (cmd == EditorCommand::Previous) {
      if (n < 2)
        return Beeped();
      target = n - 1;
    } else {
      if (n >= ChannelCount(wc))
        return Beeped();
      target = n + 1;
    }
  }
  auto finish = [&](EditorOutcome o) {
    if (cmd == EditorCommand::Ok)
      o.close = true;
    else
      o.moveTo = target;
    return o;
  };

  // Checked before the shift, whose check rebuilds the receive text from what it reads.
  if (!ReadsAsFrequency(form.receive)) {
    out.message = StopMessage(kReceiveRequiredText);
    out.focus = EditorField::Receive;
    return out;
  }
  if (auto error = ValidateShift(form, ctx.defaults)) {
    out.message = *error;
    out.focus = EditorField::Shift;
    return out;
  }
  if (memory && IsBlankText(form.receive))
    return finish(out);

  RecomputeTransmit(form, false);
  const std::int32_t r = ParseFrequency(form.receive);
  const int cr = FrequencyGridClass(r);
  if (!IsFrequencyCovered(wc, r) || cr == kGridInvalid) {
    if (!memory || r != 0) {
      out.message = StopMessage(kReceiveRequiredText);
      out.focus = EditorField::Receive;
      return out;
    }
    // A memory channel given the frequency 0 is deleted.
    if (IsChannelUsed(wc, n)) {
      WithGroups(ctx, [&](GroupTable& groups) { ClearChannel(wc, groups, n); });
      out.saved = true;
    }
    out.message = StopMessage(kTransmitRequiredText);
    out.focus = EditorField::Transmit;
    return out;
  }
  if (!memory && !IsInBand(r, SlotBand(n), ctx.nineKhzMode)) {
    out.message = StopMessage(kReceiveRequiredText);
    out.focus = EditorField::Receive;
    return out;
  }
  const std::int32_t t = ParseFrequency(form.transmit);
  const int ct = FrequencyGridClass(t);
  if (form.duplex == kSplit && (!IsFrequencyCovered(wc, t) || ct == kGridInvalid)) {
    out.message = StopMessage(kTransmitRequiredText);
    out.focus = EditorField::Transmit;
    return out;
  }

  const ChannelRecord stored = *ReadChannelRecord(wc, n);
  ChannelRecord rec = stored;
  bool changed = false;
  if (memory) {
    if (!IsChannelUsed(wc, n) || IsChannelSkipped(wc, n) != form.skip)
      changed = true;
    SetChannelSkipped(wc, n, form.skip);
    SetChannelUsed(wc, n, true);
  }
  rec.SetReceive(r);
  if (form.duplex >= kSimplex && form.duplex <= kSplit) {
    rec.SetDuplex(form.duplex);
    rec.SetOffsetField(form.duplex == kSplit ? t : StoredShift(form));
  }
  if (form.ctcss >= 0 && form.ctcss < static_cast<int>(kCtcssTones.size()))
    rec.SetCtcssIndex(form.ctcss);
  if (form.dcs >= 0 && form.dcs < static_cast<int>(kDcsCodes.size()))
    rec.SetDcsIndex(form.dcs);
  if (form.toneMode >= 0 && form.toneMode <= kToneDcs)
    rec.SetToneMode(form.toneMode);
  if (form.power >= kLow1 && form.power <= kHigh)
    rec.SetPower(form.power);
  if (form.mode >= kFmNarrow && form.mode <= kFmWide)
    rec.SetMode(form.mode);
  // The entry a stored 9 kHz step is shown as (10 kHz while NineKhzMode is off) keeps it.
  if (form.step && *form.step != ShownStepCode(stored.Step(), ctx.nineKhzMode))
    rec.SetStep(*form.step);
  // The grid classes and the off-step flag follow the frequencies and the step; while these
  // are the stored ones, the stored bits stay as the radio wrote them.
  const bool sameReceive = rec.Receive() == stored.Receive();
  const bool sameTransmit =
      sameReceive && rec.Duplex() == stored.Duplex() && rec.OffsetField() == stored.OffsetField();
  if (!sameTransmit)
    rec.SetTxGridClass(ct);
  if (!sameReceive)
    rec.SetRxGridClass(cr);
  if (!sameReceive || rec.Step() != stored.Step())
    rec.SetOffStep(OffStepFlag(r, rec.Step()));
  rec.SetOption1(form.option1);
  rec.SetOption2(form.option2);
  rec.SetName(form.name);
  if (memory) {
    // The name entry keeps its bytes while it holds the same name (the file may hold it padded
    // with blanks, as a receive from the radio writes it).
    const std::string entry = IsBlankText(form.name) ? std::string() : form.name;
    if (TrimTrailingSpaces(GetChannelNameEntry(wc, n)) != TrimTrailingSpaces(entry))
      SetChannelNameEntry(wc, n, entry);
    if (form.comment != GetChannelComment(wc, n)) {
      changed = true;
      SetChannelComment(wc, n, form.comment);
    }
    // A stored picture beyond the list is shown as its last item and kept unless another is
    // chosen; the dialog gives back the stored value then.
    rec.SetPicture(form.picture);
  } else {
    rec.SetPicture(0);
  }
  if (WriteChannelRecord(wc, n, rec))
    changed = true;

  if (memory) {
    SetChannelMasked(wc, n, form.masked);
    if (form.masked)
      WithGroups(ctx, [&](GroupTable& groups) {
        for (int g = 0; g < img::kGroupCount; ++g)
          RemoveGroupMember(groups, g, ChannelIndex(wc, n));
      });
    SetChannelMarked(wc, n, form.mark);
  }
  if (changed)
    ctx.defaults = ChannelDefaults{rec.Power(),      StoredShift(form), rec.Step(),
                                   rec.CtcssIndex(), rec.DcsIndex(),    rec.Picture()};
  out.saved = true;
  return finish(out);
}

}  // namespace zq4

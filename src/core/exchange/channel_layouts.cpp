/*
 * Recognizes four kinds of channel list by their header row and turns each data row into an import
 * record or a reason for refusing it. A header becomes a list of column meanings, and a row's
 * texts are then looked up by meaning, so column order does not matter. The receive frequency is
 * read first, because duplex and shift are worked out from it; tones and mode follow. Frequencies
 * are counted in 100 Hz and tones in 0.1 Hz. Coverage is a separate check on the finished record,
 * and the same record can be shown as a tab-separated line.
 */
#include "core/exchange/channel_layouts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "core/common/number_text.h"
#include "core/common/radio_text.h"
#include "core/exchange/exchange_text.h"
#include "core/exchange/field_reader.h"
#include "core/exchange/import_definitions.h"
#include "core/exchange/import_parse.h"
#include "core/model/band_plan.h"
#include "core/model/channel_codec.h"
#include "core/model/channel_record.h"
#include "core/model/code_tables.h"

namespace zq4 {

namespace {

using M = ColumnMeaning;

// Lower case, blanks and line feeds as single spaces, none at either end.
std::string Normalized(std::string_view text) {
  std::string out;
  bool space = false;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      // A blank is only remembered here and written before the next visible character. Leading and
      // trailing blanks therefore vanish and a run becomes one space: " Input\n Freq " gives
      // "input freq".
      space = !out.empty();
      continue;
    }
    if (space)
      out += ' ';
    space = false;
    // The cast matters: std::tolower is undefined for negative values, which a plain char above
    // 0x7F can have.
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

// Keeps case and inner blanks, unlike Normalized, so refusals can quote the list's own wording.
// The result points into the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The text must be written as Normalized returns it, in lower case with single spaces, because
// MeaningOf compares for exact equality.
struct HeaderName {
  const char* text;
  ColumnMeaning meaning;
};

// The array size must equal the number of rows: a larger one would leave entries with a null text,
// which MeaningOf would then compare against.
constexpr std::array<HeaderName, 17> kMultiRadioNames = {{
    {"name", M::kName},
    {"frequency", M::kReceive},
    {"duplex", M::kDuplex},
    {"offset", M::kOffset},
    {"tone", M::kToneMode},
    {"rtonefreq", M::kTransmitTone},
    {"ctonefreq", M::kReceiveTone},
    {"dtcscode", M::kDcsCode},
    {"dtcspolarity", M::kDcsPolarity},
    {"rxdtcscode", M::kReceiveDcsCode},
    {"crossmode", M::kCrossMode},
    {"mode", M::kMode},
    {"tstep", M::kStep},
    {"skip", M::kSkip},
    {"power", M::kPower},
    {"comment", M::kComment},
    {"location", M::kNone},  // the other program's channel number
}};

// Where two spellings share a meaning, a list having both keeps the column that comes first.
// "location" is a comment here, while the table above ignores it.
constexpr std::array<HeaderName, 10> kDirectoryNames = {{
    {"output freq", M::kReceive},
    {"output frequency", M::kReceive},
    {"input freq", M::kTransmit},
    {"input frequency", M::kTransmit},
    {"uplink tone", M::kTransmitTone},
    {"downlink tone", M::kReceiveTone},
    {"call", M::kName},
    {"call sign", M::kName},
    {"location", M::kComment},
    {"mode", M::kMode},
}};

// There is a single "ctcss" column, so it gets its own meaning and serves both directions in
// ReadCommercialTones.
constexpr std::array<HeaderName, 13> kCommercialNames = {{
    {"receive frequency", M::kReceive},
    {"transmit frequency", M::kTransmit},
    {"offset frequency", M::kOffset},
    {"offset direction", M::kOffsetDirection},
    {"operating mode", M::kMode},
    {"name", M::kName},
    {"tone mode", M::kToneMode},
    {"ctcss", M::kCtcss},
    {"dcs", M::kDcsCode},
    {"skip", M::kSkip},
    {"step", M::kStep},
    {"tx power", M::kPower},
    {"comment", M::kComment},
}};

// The two tone columns are absent because Columns recognizes them by how their header begins.
constexpr std::array<HeaderName, 6> kPlanNames = {{
    {"rx freq", M::kReceive},
    {"tx freq", M::kTransmit},
    {"display name", M::kName},
    {"channel/repeater name", M::kComment},
    {"remarks", M::kRemarks},
    {"mode", M::kMode},
}};

template <std::size_t N>
ColumnMeaning MeaningOf(const std::string& name, const std::array<HeaderName, N>& names) {
  for (const HeaderName& h : names) {
    if (name == h.text)
      return h.meaning;
  }
  return M::kNone;
}

template <std::size_t N>
RowLayout Columns(ChannelLayout layout, const std::vector<std::string>& header,
                  const std::array<HeaderName, N>& names) {
  // One entry is added per header cell, kNone included, so that a column's index is also the index
  // of its field in every data row.
  RowLayout row{layout, {}};
  for (const std::string& text : header) {
    const std::string name = Normalized(text);
    ColumnMeaning m = MeaningOf(name, names);
    // Only the beginning is compared, so any wording after "rx tone" or "tx tone" is accepted.
    if (layout == ChannelLayout::kPlan && m == M::kNone) {
      if (name.starts_with("rx tone"))
        m = M::kReceiveTone;
      else if (name.starts_with("tx tone"))
        m = M::kTransmitTone;
    }
    // A meaning taken by an earlier column stays with it.
    for (ColumnMeaning earlier : row.columns) {
      if (earlier == m)
        m = M::kNone;
    }
    row.columns.push_back(m);
  }
  return row;
}

bool Has(const RowLayout& row, std::initializer_list<ColumnMeaning> meanings) {
  for (ColumnMeaning m : meanings) {
    bool found = false;
    for (ColumnMeaning c : row.columns) found = found || c == m;
    if (!found)
      return false;
  }
  return true;
}

// A tone column's content: nothing, a CTCSS tone or a DCS code.
struct Signal {
  // Kind and value are separate so that a DCS code of 0 still differs from no signal; the
  // comparison below uses both.
  enum Kind { kNothing, kTone, kDcs } kind = kNothing;
  std::uint16_t value = 0;  // tone in 0.1 Hz, or DCS code
  bool operator==(const Signal&) const = default;
};

Signal ToneSignal(std::uint16_t tone) {
  return tone ? Signal{Signal::kTone, tone} : Signal{};
}

// Unlike a zero tone, a zero code stays a DCS signal, and ApplySignals then refuses it instead of
// importing the channel without a code.
Signal DcsSignal(std::uint16_t code) {
  return Signal{Signal::kDcs, code};
}

// A tone column that may hold a DCS code: "D023", "023N", "DCS 023" are codes; a text beginning
// with a digit is a tone; anything else ("CSQ", "None", "CC1") is no tone.
Signal SignalOfText(std::string_view text) {
  text = Trimmed(text);
  if (text.empty())
    return {};
  const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  // The length is tested before text[1] is read. A lone "D", or a word such as "Digital", falls
  // through and counts as no tone.
  if (first == 'D' && text.size() > 1 &&
      (IsDecimalDigit(text[1]) || Normalized(text).starts_with("dcs")))
    return DcsSignal(ParseDcsCode(text));
  if (!IsDecimalDigit(text[0]))
    return {};
  std::size_t digits = 0;
  while (digits < text.size() && IsDecimalDigit(text[digits])) ++digits;
  // The letter after exactly three digits tells a code from a tone: "023N" has three digits and
  // length 4, while "100.0" also begins with three digits but has length 5 and is read as a tone.
  if (digits == 3 && text.size() == 4 && (text[3] == 'N' || text[3] == 'I' || text[3] == 'R'))
    return DcsSignal(ParseDcsCode(text));
  return ToneSignal(ParseToneNumber(text));
}

std::string DcsText(std::uint16_t code) {
  std::string digits = std::to_string(code);
  // Pads to three digits, so 23 becomes "023". The size test keeps the unsigned subtraction from
  // wrapping for a longer number.
  return std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

// Expects a tone or a code: anything that is not a tone is worded as DCS, so callers must rule out
// kNothing first.
std::string SignalText(const Signal& s) {
  return s.kind == Signal::kTone ? ToneText(s.value) + " Hz" : "DCS " + DcsText(s.value);
}

// The radio's tone mode for what the channel sends and listens for; a refusal when it has none.
std::string ApplySignals(const Signal& tx, const Signal& rx, ImportRecord& r) {
  // Values are checked against the radio's tables before the combination is judged, so an unknown
  // tone is named as such. The record is changed only in the branches that succeed; a refusal
  // leaves it untouched.
  if (tx.kind == Signal::kTone && FindToneIndex(tx.value) < 0)
    return "tone " + ToneText(tx.value) + " Hz is not one of the radio's tones";
  if (rx.kind == Signal::kTone && FindToneIndex(rx.value) < 0)
    return "tone " + ToneText(rx.value) + " Hz is not one of the radio's tones";
  for (const Signal* s : {&tx, &rx}) {
    if (s->kind != Signal::kDcs)
      continue;
    bool known = false;
    // Zero is excluded explicitly, so it cannot match even if the table holds a zero entry.
    for (auto code : kDcsCodes) known = known || (s->value != 0 && code == s->value);
    if (!known)
      return "DCS code " + DcsText(s->value) + " is not one of the radio's DCS codes";
  }
  // Four combinations fit: nothing, a sent tone alone, the same tone both ways, and the same DCS
  // code both ways. Sending 88.5 Hz while listening for 100.0 Hz reaches the last branch and is
  // refused.
  if (tx.kind == Signal::kNothing && rx.kind == Signal::kNothing) {
    r.toneMode = kToneNone;
  } else if (tx.kind == Signal::kTone && rx.kind == Signal::kNothing) {
    r.toneMode = kToneEncode;
    r.encTone = tx.value;
  } else if (tx.kind == Signal::kTone && rx == tx) {
    r.toneMode = kToneSquelch;
    r.encTone = r.decTone = tx.value;
  } else if (tx.kind == Signal::kDcs && rx == tx) {
    r.toneMode = kToneDcs;
    r.dcsCode = tx.value;
  } else if (tx.kind == Signal::kNothing) {
    return "listening for " + SignalText(rx) + " without sending it is a tone mode the radio lacks";
  } else if (rx.kind == Signal::kNothing) {
    return "sending " + SignalText(tx) + " without listening for it is a tone mode the radio lacks";
  } else {
    return "sending " + SignalText(tx) + " and listening for " + SignalText(rx) +
           " is a tone mode the radio lacks (one tone per channel)";
  }
  return {};
}

constexpr std::uint32_t kLargestOffset = 995000;  // 99.5 MHz: larger shifts are kept as splits

// Duplex and shift for a transmit frequency: simplex when it equals the receive frequency (or is
// absent), minus or plus when the shift is one the channel stores exactly, split otherwise.
void SetTransmit(ImportRecord& r, std::uint32_t tx) {
  if (tx == 0 || tx == r.rx) {
    r.duplex = kSimplex;
    r.txOrOffset = 0;
    return;
  }
  // The larger value comes first because the numbers are unsigned. With receive 1469400 (146.94
  // MHz) and transmit 1463400 the shift is 6000, a multiple of 50, and is stored as minus 6000. A
  // shift of 125 (12.5 kHz) leaves a remainder of 25, so the channel becomes a split.
  const std::uint32_t shift = tx > r.rx ? tx - r.rx : r.rx - tx;
  if (shift <= kLargestOffset && shift % 50 == 0) {
    r.duplex = static_cast<std::uint8_t>(tx > r.rx ? kPlus : kMinus);
    r.txOrOffset = shift;
  } else {
    r.duplex = kSplit;
    r.txOrOffset = tx;
  }
}

// A split as the list names it: the transmit frequency kept as it is (simplex when it is the
// receive frequency or absent).
void SetSplit(ImportRecord& r, std::uint32_t tx) {
  if (tx == 0 || tx == r.rx) {
    // Goes through SetTransmit for its simplex case alone, so both functions store simplex the
    // same way.
    SetTransmit(r, tx);
    return;
  }
  r.duplex = kSplit;
  r.txOrOffset = tx;
}

// The shift in the given direction (+1 plus, -1 minus) as a transmit frequency.
void SetShift(ImportRecord& r, int direction, std::uint32_t shift) {
  // Caught before the subtraction, which would wrap to a huge frequency. CoverageRefusal
  // recognizes this state by an offset larger than the receive frequency.
  if (direction < 0 && shift > r.rx) {
    r.duplex = kMinus;  // below 0 MHz: kept as the list says, the radio then refuses it
    r.txOrOffset = shift;
    return;
  }
  // The shift is turned into a frequency and classified again, so a zero shift ends as simplex and
  // one that is not a multiple of 5 kHz ends as a split.
  SetTransmit(r, direction > 0 ? r.rx + shift : r.rx - shift);
}

// The record's power from a power text: watts when it holds a digit ("5.0W", "0.5 W"), else the
// first letter as every import reads it (L low, M medium, H high); empty leaves it.
void ApplyPower(std::string_view text, ImportRecord& r) {
  text = Trimmed(text);
  if (text.empty())
    return;
  for (char c : text) {
    // A digit anywhere decides for watts, which go to powerCode; the letters below set power
    // instead. "5.0W" read as 50 tenths gives level 3.
    if (IsDecimalDigit(c)) {
      r.powerCode = static_cast<std::int8_t>(PowerLevelOfWatts(ParseToneNumber(text)));
      return;
    }
  }
  switch (std::toupper(static_cast<unsigned char>(text[0]))) {
    case 'L':
      r.power = 0;
      break;
    case 'M':
      r.power = 1;
      break;
    case 'H':
      r.power = 2;
      break;
    default:
      break;
  }
}

// A step in kHz ("5.00", "12.5", "12.5 kHz") as a step code; "Auto" or a step the radio lacks
// leaves the band's default.
void ApplyStep(std::string_view text, ImportRecord& r) {
  const std::uint16_t size = ParseToneNumber(text);  // kHz with one decimal is 100 Hz units
  for (const StepInfo& s : kSteps) {
    // A size of 0 means no number was read, and it must not match a table entry. The code
    // kStep9kHz is passed over even when its size fits.
    if (size != 0 && s.size == size && s.code != kStep9kHz)
      r.step = static_cast<std::int8_t>(s.code);
  }
}

// The mode of a channel from a mode text of the layout; a refusal for one the radio lacks.
std::string ApplyMode(ChannelLayout layout, std::string_view text, ImportRecord& r) {
  const std::string mode = Normalized(text);
  // An absent or empty mode column is no reason to refuse; the record keeps the mode it started
  // with.
  if (mode.empty())
    return {};
  if (layout == ChannelLayout::kDirectory) {  // "Analog/analog", "DMR/analog", "DStar"
    // "analog" may stand anywhere in the text, so "DMR/analog" is accepted for its analog side,
    // while "DStar" goes on to the refusal at the end.
    if (mode.find("analog") != std::string::npos || mode == "fm")
      return {};
  } else if (layout == ChannelLayout::kPlan) {  // A analog, D digital, M.. mixed
    // Only an exact "d" is refused; any other text, mixed modes included, is taken as analog.
    if (mode != "d")
      return {};
    return "the radio lacks the mode D (digital)";
  } else if (mode == "fm" || mode == "nfm" || mode == "auto") {
    return {};
  } else if (mode == "am") {
    r.mode = kAm;
    return {};
  } else if (mode == "wfm") {
    r.mode = kFmWide;
    return {};
  }
  return "the radio lacks the mode " + std::string(Trimmed(text));
}

// The texts of the row by meaning (the first column with that meaning).
class RowTexts {
 public:
  RowTexts(const RowLayout& layout, const std::vector<std::string>& fields) {
    // Surplus fields are taken to come from unquoted commas inside the comment. With four columns
    // and six fields, extra is 2: the comment takes back two more fields with their commas, and
    // the columns after it line up again. Without a comment column the surplus is ignored.
    std::size_t extra =
        fields.size() > layout.columns.size() ? fields.size() - layout.columns.size() : 0;
    std::size_t at = 0;
    for (ColumnMeaning m : layout.columns) {
      std::string text = at < fields.size() ? fields[at] : std::string();
      ++at;
      if (m == M::kComment) {
        for (; extra > 0 && at < fields.size(); --extra) text += "," + fields[at++];
      }
      if (m != M::kNone && Find(m) == nullptr)
        texts_.emplace_back(m, std::move(text));
    }
  }
  // A missing column and an empty cell both give an empty text; Has tells them apart. The view
  // points into this object and is valid only as long as it lives.
  std::string_view operator[](ColumnMeaning m) const {
    const std::string* t = Find(m);
    return t ? std::string_view(*t) : std::string_view();
  }
  bool Has(ColumnMeaning m) const { return Find(m) != nullptr; }

 private:
  const std::string* Find(ColumnMeaning m) const {
    for (const auto& [meaning, text] : texts_) {
      if (meaning == m)
        return &text;
    }
    return nullptr;
  }
  std::vector<std::pair<ColumnMeaning, std::string>> texts_;
};

// Reads all the tone columns first, then lets the tone mode choose which of them are sent and
// listened for. ApplySignals decides whether the radio can do the result, so a cross mode with
// equal sides still works: "Tone->Tone" with 100.0 in both columns becomes tone squelch.
std::string ReadMultiRadioTones(const RowTexts& t, ImportRecord& r) {
  const Signal tone = ToneSignal(ParseToneNumber(t[M::kTransmitTone]));
  const Signal squelch = ToneSignal(ParseToneNumber(t[M::kReceiveTone]));
  const Signal dcs = DcsSignal(ParseDcsCode(t[M::kDcsCode]));
  // A list without a separate receive code column uses the one DCS code in both directions.
  const Signal rxDcs =
      t.Has(M::kReceiveDcsCode) ? DcsSignal(ParseDcsCode(t[M::kReceiveDcsCode])) : dcs;
  const std::string mode = Normalized(t[M::kToneMode]);
  const std::string polarity = Normalized(t[M::kDcsPolarity]);
  Signal tx, rx;
  bool usesDcs = false;
  if (mode.empty()) {
  } else if (mode == "tone") {
    tx = tone;
  } else if (mode == "tsql") {
    // In this mode the receive tone column holds the tone for both directions, and the transmit
    // tone column plays no part.
    tx = rx = squelch;
  } else if (mode == "dtcs") {
    tx = rx = dcs;
    usesDcs = true;
  } else if (mode == "cross") {
    const std::string cross = Normalized(t[M::kCrossMode]);
    const auto arrow = cross.find("->");
    if (arrow == std::string::npos)
      return "the radio lacks the tone mode Cross " + std::string(Trimmed(t[M::kCrossMode]));
    // The arrow takes two characters. Either side may be empty, meaning no signal: "Tone->" only
    // sends a tone, while "->Tone" is taken apart here and refused by ApplySignals.
    const std::string send = cross.substr(0, arrow), listen = cross.substr(arrow + 2);
    for (const auto& [side, signal, isTx] :
         {std::tuple{send, &tx, true}, std::tuple{listen, &rx, false}}) {
      if (side == "tone") {
        *signal = isTx ? tone : squelch;
      } else if (side == "dtcs") {
        *signal = isTx ? dcs : rxDcs;
        usesDcs = true;
      } else if (!side.empty()) {
        return "the radio lacks the tone mode Cross " + std::string(Trimmed(t[M::kCrossMode]));
      }
    }
  } else {
    return "the radio lacks the tone mode " + std::string(Trimmed(t[M::kToneMode]));
  }
  // Polarity counts only when a DCS code is in use, since a list may fill the column for every
  // channel. An empty one passes as normal.
  if (usesDcs && !polarity.empty() && polarity != "nn")
    return "the radio lacks the DCS polarity " + std::string(Trimmed(t[M::kDcsPolarity]));
  std::string refusal = ApplySignals(tx, rx, r);
  // The list keeps a tone for channels that send none; the channel keeps it likewise.
  if (refusal.empty() && r.encTone == 0 && FindToneIndex(tone.value) >= 0)
    r.encTone = tone.value;
  // A DCS code already set by the tone mode stays; otherwise the list's code is kept without being
  // switched on.
  if (refusal.empty() && r.dcsCode == 0)
    r.dcsCode = dcs.value;
  return refusal;
}

std::string ReadCommercialTones(const RowTexts& t, ImportRecord& r) {
  const std::string mode = Normalized(t[M::kToneMode]);
  const Signal tone = ToneSignal(ParseToneNumber(t[M::kCtcss]));
  const Signal dcs = DcsSignal(ParseDcsCode(t[M::kDcsCode]));
  if (mode.empty() || mode == "none" || mode == "off")
    return ApplySignals({}, {}, r);
  if (mode == "tone")
    return ApplySignals(tone, {}, r);
  if (mode == "t sql" || mode == "tsql" || mode == "tone squelch")
    return ApplySignals(tone, tone, r);
  if (mode == "dcs")
    return ApplySignals(dcs, dcs, r);
  return "the radio lacks the tone mode " + std::string(Trimmed(t[M::kToneMode]));
}

// Needs r.rx to be set, because every path compares with it or shifts from it. Only the
// multi-radio layout can be refused here.
std::string ReadDuplex(ChannelLayout layout, const RowTexts& t, ImportRecord& r) {
  const std::uint32_t tx = ParseImportFrequency(Trimmed(t[M::kTransmit]));
  if (layout == ChannelLayout::kMultiRadio) {
    const std::string duplex = Normalized(t[M::kDuplex]);
    const std::uint32_t offset = ParseImportFrequency(Trimmed(t[M::kOffset]));
    if (duplex.empty() || duplex == "off") {
      SetTransmit(r, 0);
    } else if (duplex == "+" || duplex == "-") {
      SetShift(r, duplex == "+" ? 1 : -1, offset);
    } else if (duplex == "split") {
      // For a split, the offset column holds the transmit frequency itself rather than a shift.
      SetSplit(r, offset);
    } else {
      return "the radio lacks the duplex " + std::string(Trimmed(t[M::kDuplex]));
    }
    return {};
  }
  if (layout == ChannelLayout::kCommercial) {
    const std::string direction = Normalized(t[M::kOffsetDirection]);
    const std::uint32_t offset = ParseImportFrequency(Trimmed(t[M::kOffset]));
    if (direction == "simplex") {
      SetTransmit(r, 0);
      return {};
    }
    if (direction == "split") {
      SetSplit(r, tx);
      return {};
    }
    // A direction without a usable offset is not refused: it falls through to the transmit
    // frequency below. Receive 146.94 and transmit 147.54 then still give plus 6000.
    if ((direction == "minus" || direction == "plus") && offset != 0) {
      SetShift(r, direction == "plus" ? 1 : -1, offset);
      return {};
    }
  }
  SetTransmit(r, tx);
  return {};
}

}  // namespace

const char* ChannelLayoutName(ChannelLayout layout) {
  switch (layout) {
    case ChannelLayout::kMultiRadio:
      return "multi-radio list";
    case ChannelLayout::kDirectory:
      return "repeater directory";
    case ChannelLayout::kCommercial:
      return "commercial programmer list";
    case ChannelLayout::kPlan:
      return "channel plan";
  }
  return "";
}

// The layouts are tried in a fixed order and the first whose required columns are all present
// wins. The other columns are optional, and unknown headers do no harm.
std::optional<RowLayout> LayoutOfHeader(const std::vector<std::string>& header) {
  RowLayout row = Columns(ChannelLayout::kMultiRadio, header, kMultiRadioNames);
  if (Has(row,
          {M::kReceive, M::kDuplex, M::kOffset, M::kToneMode, M::kTransmitTone, M::kReceiveTone}))
    return row;
  row = Columns(ChannelLayout::kDirectory, header, kDirectoryNames);
  if (Has(row, {M::kReceive, M::kTransmit, M::kTransmitTone}))
    return row;
  row = Columns(ChannelLayout::kCommercial, header, kCommercialNames);
  if (Has(row, {M::kReceive, M::kTransmit, M::kOffsetDirection}))
    return row;
  row = Columns(ChannelLayout::kPlan, header, kPlanNames);
  if (Has(row, {M::kReceive, M::kTransmit, M::kReceiveTone, M::kTransmitTone}))
    return row;
  return std::nullopt;
}

bool RecordCursor::Next(std::string& record, std::size_t& lineNumber) {
  record.clear();
  std::string_view line;
  if (!lines_.Next(line))
    return false;
  lineNumber = line_ + 1;
  bool quoted = false;
  for (;;) {
    ++line_;
    // Each quote flips the state, so a doubled quote inside a quoted field flips it twice and
    // changes nothing.
    for (char c : line) quoted = c == '"' ? !quoted : quoted;
    record += line;
    if (!quoted)
      break;
    record += '\n';
    // If the list ends inside an open quote, what was gathered is still returned as the last
    // record.
    if (!lines_.Next(line))
      break;
  }
  return true;
}

std::vector<std::string> RecordFields(std::string_view record) {
  ImportOptions options;
  FieldReader reader(options);
  std::vector<std::string> fields;
  std::string text;
  // The first call hands the record to the reader, and the later ones continue in it until no
  // field is left.
  for (bool more = reader.NextField(record, text); more; more = reader.NextField(text)) {
    fields.push_back(text);
  }
  if (!record.empty() && record.back() == ',' && !fields.empty())
    fields.emplace_back();  // the empty last field a spreadsheet writes after its last comma
  return fields;
}

std::optional<LayoutMatch> FindChannelLayout(const ListSource& list,
                                             std::optional<ChannelLayout> wanted) {
  RecordCursor records(list);
  std::string record;
  std::size_t line = 0;
  // The index counts records, not lines, so a quoted header cell with a line feed does not shift
  // it. The limit is tested before reading, and a header of a layout other than the wanted one
  // does not end the search.
  for (std::size_t i = 0; i < kLayoutSearchRecords && records.Next(record, line); ++i) {
    auto row = LayoutOfHeader(RecordFields(record));
    if (row && (!wanted || row->layout == *wanted))
      return LayoutMatch{std::move(*row), i};
  }
  return std::nullopt;
}

ChannelRow ReadChannelRow(const RowLayout& layout, const std::vector<std::string>& fields) {
  ChannelRow row;
  const RowTexts t(layout, fields);
  ImportRecord& r = row.record;
  // Must come first: ReadDuplex works from it, and a row without a readable frequency is reported
  // as no channel, with no refusal.
  r.rx = ParseImportFrequency(Trimmed(t[M::kReceive]));
  row.channel = r.rx != 0;
  if (!row.channel)
    return row;
  r.name = std::string(t[M::kName]).substr(0, 9);  // names and comments as the list has them
  std::string comment(t[M::kComment]);
  if (auto remarks = Trimmed(t[M::kRemarks]); !remarks.empty())
    comment += (comment.empty() ? "" : "; ") + std::string(remarks);
  // Cut after the remarks are joined on, so a long comment pushes them out. "Club" with the remark
  // "open" gives "Club; open".
  r.comment = comment.substr(0, 31);
  const std::string skip = Normalized(t[M::kSkip]);
  r.skip = skip == "s" || skip == "skip";
  ApplyPower(t[M::kPower], r);
  ApplyStep(t[M::kStep], r);

  std::string refusal = ReadDuplex(layout.layout, t, r);
  std::string toneRefusal;
  switch (layout.layout) {
    case ChannelLayout::kMultiRadio:
      toneRefusal = ReadMultiRadioTones(t, r);
      break;
    case ChannelLayout::kCommercial:
      toneRefusal = ReadCommercialTones(t, r);
      break;
    case ChannelLayout::kDirectory: {
      // The uplink tone is sent; a downlink tone means the channel listens for it too.
      const Signal down = SignalOfText(t[M::kReceiveTone]);
      Signal up = SignalOfText(t[M::kTransmitTone]);
      // With only a downlink tone given, the same tone is sent too, giving tone squelch instead of
      // a refusal for listening without sending.
      if (up.kind == Signal::kNothing)
        up = down;
      toneRefusal = ApplySignals(up, down, r);
      break;
    }
    case ChannelLayout::kPlan:
      toneRefusal =
          ApplySignals(SignalOfText(t[M::kTransmitTone]), SignalOfText(t[M::kReceiveTone]), r);
      break;
  }
  std::string modeRefusal = ApplyMode(layout.layout, t[M::kMode], r);
  // All three parts are read before one reason is chosen, so the record is filled as far as
  // possible even when refused. The first reason in this order is kept: duplex, then mode, then
  // tone.
  for (std::string* reason : {&refusal, &modeRefusal, &toneRefusal}) {
    if (row.refusal.empty())
      row.refusal = std::move(*reason);
  }
  return row;
}

std::string CoverageRefusal(const RadioDataFile& file, const ImportRecord& r) {
  // Capped before the cast, since a larger unsigned value would turn negative. The message still
  // prints the uncapped number.
  const auto rx = static_cast<std::int32_t>(std::min<std::uint32_t>(r.rx, 0x7FFFFFFF));
  if (!IsFrequencyCovered(file, rx))
    return "receive frequency " + MegahertzText(r.rx) + " MHz is outside the radio's coverage";
  if (FrequencyGridClass(rx) == kGridInvalid)
    return "receive frequency " + MegahertzText(r.rx) + " MHz lies on no channel step of the radio";
  // A split holds a real transmit frequency, so it gets the same two checks. A minus shift is
  // checked only for passing below zero.
  if (r.duplex == kSplit) {
    const auto tx = static_cast<std::int32_t>(std::min<std::uint32_t>(r.txOrOffset, 0x7FFFFFFF));
    if (!IsFrequencyCovered(file, tx))
      return "transmit frequency " + MegahertzText(r.txOrOffset) +
             " MHz is outside the radio's coverage";
    if (FrequencyGridClass(tx) == kGridInvalid)
      return "transmit frequency " + MegahertzText(r.txOrOffset) +
             " MHz lies on no channel step of the radio";
  } else if (r.duplex == kMinus && r.txOrOffset > r.rx) {
    return "transmit frequency below 0 MHz";
  }
  return {};
}

int PowerLevelOfWatts(std::uint32_t tenths) {
  constexpr std::array<std::uint32_t, 4> kLevels = {5, 10, 20, 50};  // Low1 .. High
  int best = 0;
  for (int i = 1; i < 4; ++i) {
    auto distance = [&](int k) {
      return tenths > kLevels[k] ? tenths - kLevels[k] : kLevels[k] - tenths;
    };
    // A tie goes to the higher level: 15 tenths is 5 away from both 10 and 20, and the result is
    // 2. 7 tenths stays at level 0, being 2 away from 5 and 3 from 10.
    if (distance(i) <= distance(best))
      best = i;
  }
  return best;
}

namespace {

// The converter is applied to the sign, name and comment, which are radio bytes; the rest is
// written as it is. All six tabs are written even when a column is empty, so the seven columns
// stay aligned.
template <typename Text>
std::string ListLine(const ImportRecord& r, Text text) {
  static const char* const kSign[4] = {" ", "-", "+", "\xB1"};
  static const char* const kToneMode[4] = {"", "Tone", "TSQL", "DCS"};
  std::string line = MegahertzText(r.rx);
  line += '\t';
  // Masking with 3 keeps the index inside the four-entry table whatever the record holds.
  line += text(kSign[r.duplex & 3]);
  line += '\t';
  if (r.duplex != kSimplex)
    line += MegahertzText(r.txOrOffset);
  line += '\t';
  line += kToneMode[r.toneMode & 3];
  line += '\t';
  // The mode decides what is shown, so a tone or code that the record merely keeps while its mode
  // is off stays out of the list.
  if (r.toneMode == kToneDcs)
    line += "D" + DcsText(r.dcsCode);
  else if (r.toneMode != kToneNone)
    line += ToneText(r.encTone);
  line += '\t';
  line += text(r.name);
  line += '\t';
  line += text(r.comment);
  return line;
}

}  // namespace

std::string LayoutListLine(const ImportRecord& r) {
  return ListLine(r, [](std::string_view radio) { return std::string(radio); });
}

std::string LayoutListLineUtf8(const ImportRecord& r) {
  return ListLine(r, [](std::string_view radio) { return RadioTextToUtf8(radio); });
}

}  // namespace zq4

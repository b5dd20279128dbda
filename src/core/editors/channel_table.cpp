/*
 * Presents memory channels as rows of text cells and turns edited, filled, pasted, moved and
 * sorted cells back into changes of the WorkingCopy. A cell edit goes through SetTableCell, which
 * takes a snapshot, lets ApplyCell change the editor's form and run the editor's OK, and puts the
 * snapshot back on a refusal; column fills and pasted rows are loops over it. Clears, moves and
 * sorts bypass the form and handle whole channels. Groups name their members by channel index, so
 * those commands load the group table, change it along with the channels and store it once at the
 * end.
 */
#include "core/editors/channel_table.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <numeric>

#include "core/common/number_text.h"
#include "core/common/radio_text.h"
#include "core/editors/channel_editor.h"
#include "core/editors/channel_list.h"
#include "core/exchange/channel_layouts.h"
#include "core/exchange/export_csv.h"
#include "core/exchange/field_reader.h"
#include "core/exchange/import_parse.h"
#include "core/model/channel_ops.h"
#include "core/model/channel_record.h"
#include "core/model/channel_slots.h"
#include "core/model/channel_summaries.h"
#include "core/model/channel_tables.h"
#include "core/model/channel_text.h"
#include "core/model/code_tables.h"
#include "core/model/group_table.h"
#include "core/model/image_map.h"
#include "core/model/memory_channel.h"

namespace zq4 {

namespace {

// Indexed by TableColumn, so the order must match the enumeration. TableCopyTsv writes these names
// as its header and TableColumnOfName recognises them when the text is pasted, so a changed name
// also changes which pasted headers are understood.
constexpr const char* kColumnNames[kTableColumnCount] = {
    "Frequency", "Duplex", "Offset / Tx", "Tone mode", "CTCSS", "DCS",     "Step",    "Power",
    "Mode",      "Skip",   "Masked",      "Mark",      "Name",  "Comment", "Picture", "Groups"};

// Sorting leaves this many channels at the end in place: of 240 channels, 1 to 220 are sorted and
// 221 to 240 stay where they are.
constexpr int kBandEdgeChannels = 20;
// The highest number the Picture cell accepts; 27 is refused.
constexpr int kLastPicture = 26;

// Folds only A to Z, whatever the locale; every other byte passes through unchanged.
char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

// The result is a view into the caller's text. When that text is a temporary, as in
// Trim(FormatFrequency(...)), the result must be copied into a std::string within the same
// expression.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsCBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsCBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string LowerText(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = Lower(c);
  return out;
}

Message TableMessage(std::string text) {
  return Message{std::move(text), kProgramTitle, Icon::Exclamation, Buttons::Ok};
}

// Built on the first call and then shared. A position in this list is the tone index the form
// holds, so the order carries meaning.
const std::vector<std::string>& Ctcss() {
  static const std::vector<std::string> list = CtcssChoices();
  return list;
}
const std::vector<std::string>& Dcs() {
  static const std::vector<std::string> list = DcsChoices();
  return list;
}

// The position found is used directly as the coded value (duplex, tone mode, power, mode, tone
// index), so the choice lists must stay in the order of their codes.
template <typename List>
std::optional<int> ChoiceIndex(const List& choices, std::string_view text) {
  int i = 0;
  for (const auto& c : choices) {
    if (SameText(std::string_view(c), text))
      return i;
    ++i;
  }
  return std::nullopt;
}

// An empty text means no, so an empty Skip, Masked or Mark cell in a pasted row switches the flag
// off. A word in neither list gives nullopt, which ApplyCell refuses.
std::optional<bool> ParseYesNo(std::string_view text) {
  const std::string t = LowerText(Trim(text));
  for (const char* yes : {"yes", "y", "1", "true", "x", "s", "skip", "on"})
    if (t == yes)
      return true;
  for (const char* no : {"", "no", "n", "0", "false", "off"})
    if (t == no)
      return false;
  return std::nullopt;
}

// Tries the table's own labels first, then the other spellings. An empty text reads as simplex,
// although PasteRow never passes an empty Duplex cell on.
std::optional<int> ParseDuplexText(std::string_view text) {
  const std::string_view t = Trim(text);
  if (auto i = ChoiceIndex(kTableDuplexChoices, t))
    return *i;
  if (t.empty() || SameText(t, "S") || SameText(t, "Off"))
    return kSimplex;
  if (SameText(t, "Minus"))
    return kMinus;
  if (SameText(t, "Plus"))
    return kPlus;
  // kSplitSign is a single char without a terminator, hence the view of length 1 over its address.
  if (t == std::string_view(&kSplitSign, 1) || SameText(t, "Split"))
    return kSplit;
  return std::nullopt;
}

std::optional<int> ParseToneModeText(std::string_view text) {
  const std::string_view t = Trim(text);
  if (auto i = ChoiceIndex(kToneModeChoices, t))
    return *i;
  if (t.empty())
    return kToneNone;
  if (SameText(t, "E") || SameText(t, "Tone"))
    return kToneEncode;
  if (SameText(t, "ED") || SameText(t, "TSQL"))
    return kToneSquelch;
  return std::nullopt;
}

std::optional<int> ParsePowerText(std::string_view text) {
  const std::string_view t = Trim(text);
  if (auto i = ChoiceIndex(kPowerChoices, t))
    return *i;
  // The import's power letters: low is Low3, medium and high are High.
  if (SameText(t, "L") || SameText(t, "Low"))
    return kLow3;
  if (SameText(t, "M") || SameText(t, "H") || SameText(t, "Medium"))
    return kHigh;
  return std::nullopt;
}

// Looks for the exact list text first and reads the text as a number only when that fails. Both
// ways return a tone index, and a negative result of FindToneIndex means there is no such tone.
std::optional<int> ParseCtcssText(std::string_view text) {
  const std::string_view t = Trim(text);
  if (auto i = ChoiceIndex(Ctcss(), t))
    return *i;
  // "88.5", "88.5 Hz" and "100" (a tone without a point is whole hertz) name their entries.
  if (int i = FindToneIndex(ParseToneNumber(t)); i >= 0)
    return i;
  return std::nullopt;
}

// Drops one leading D and one trailing N in either case, so "D023N" is looked up as "023". No
// other letter is dropped. The result is the position in kDcsCodes, not the code itself.
std::optional<int> ParseDcsText(std::string_view text) {
  std::string_view t = Trim(text);
  if (!t.empty() && (t.front() == 'D' || t.front() == 'd'))
    t.remove_prefix(1);
  if (!t.empty() && (t.back() == 'N' || t.back() == 'n'))
    t.remove_suffix(1);
  const auto code = PlainUnsigned(t);
  if (!code)
    return std::nullopt;
  for (std::size_t i = 0; i < kDcsCodes.size(); ++i)
    if (kDcsCodes[i] == *code)
      return static_cast<int>(i);
  return std::nullopt;
}

// Takes a 0-based channel index but writes 1-based group numbers: a member of the first and third
// groups gives "1, 3". ApplyGroups accepts that form, since it skips commas and blanks.
std::string GroupsText(const GroupTable& groups, int index) {
  std::string text;
  for (int g = 0; g < img::kGroupCount; ++g) {
    if (!IsGroupMember(groups, g, index))
      continue;
    if (!text.empty())
      text += ", ";
    text += std::to_string(g + 1);
  }
  return text;
}

// Everything a table edit may change of one memory channel.
struct ChannelSnapshot {
  std::array<std::uint8_t, rec::kSize> record{};
  std::uint8_t flags = 0;
  std::array<std::uint8_t, body::kNameEntry> name{};
  std::array<std::uint8_t, body::kCommentEntry> comment{};
  // Groups are stored per group, not per channel, so the status bytes and member tables of all
  // groups are kept. Restoring them also resets any membership of other channels changed since the
  // snapshot, so a snapshot must not outlive the edit it guards.
  std::array<std::uint8_t, img::kGroupCount> groupStatus{};
  std::array<std::uint8_t, img::kGroupCount * img::kGroupTableSize> groups{};

  // Compares every byte; SetTableCell uses this to tell a written cell from an unchanged one.
  bool operator==(const ChannelSnapshot&) const = default;
};

// Does not check n itself; SetTableCell tests it with IsMemoryChannel before it takes a snapshot.
ChannelSnapshot Take(const RadioDataFile& wc, int n) {
  ChannelSnapshot s;
  std::memcpy(s.record.data(), GetChannelRecord(wc, n), rec::kSize);
  s.flags = *GetChannelFlags(wc, n);
  std::memcpy(s.name.data(), wc.data() + NameEntryOffset(wc, n), s.name.size());
  std::memcpy(s.comment.data(), wc.data() + CommentOffset(wc, n), s.comment.size());
  std::memcpy(s.groupStatus.data(), wc.data() + body::kImage + img::kGroupStatus,
              s.groupStatus.size());
  std::memcpy(s.groups.data(), wc.data() + body::kImage + img::kGroupMembers, s.groups.size());
  return s;
}

// The mirror image of Take. A field added to the snapshot must be handled in both, or a refused
// edit would leave part of its change behind.
void Restore(RadioDataFile& wc, int n, const ChannelSnapshot& s) {
  std::memcpy(GetChannelRecord(wc, n), s.record.data(), rec::kSize);
  *GetChannelFlags(wc, n) = s.flags;
  std::memcpy(wc.data() + NameEntryOffset(wc, n), s.name.data(), s.name.size());
  std::memcpy(wc.data() + CommentOffset(wc, n), s.comment.data(), s.comment.size());
  std::memcpy(&wc.Img(img::kGroupStatus), s.groupStatus.data(), s.groupStatus.size());
  std::memcpy(&wc.Img(img::kGroupMembers), s.groups.data(), s.groups.size());
}

// The Groups cell works as the group dialog does: a masked channel joins no group, a group holds
// at most 24 channels, and a group's status byte says whether it has members.
std::optional<Message> ApplyGroups(RadioDataFile& wc, int n, std::string_view text) {
  // Each digit from 1 to 5 stands for a group on its own, so "13", "1,3" and "1; 3" all mean
  // groups 1 and 3. The text gives the complete set: a group it does not name loses the channel.
  // Any other character, such as 0 or 6, refuses the cell.
  std::array<bool, img::kGroupCount> wanted{};
  for (char c : text) {
    if (c >= '1' && c < '1' + img::kGroupCount)
      wanted[c - '1'] = true;
    else if (c != ',' && !IsCBlank(c) && c != ';')
      return TableMessage(kTableNotListedText);
  }
  // The mask matters only when a group is wanted, so an empty text can still take a masked channel
  // out of its groups.
  const bool any = std::find(wanted.begin(), wanted.end(), true) != wanted.end();
  if (any && IsChannelMasked(wc, n))
    return TableMessage(kTableMaskedGroupText);
  GroupTable groups = LoadGroupTable(wc);
  const int c = ChannelIndex(wc, n);
  for (int g = 0; g < img::kGroupCount; ++g) {
    const bool member = IsGroupMember(groups, g, c);
    // Groups whose membership stays the same are not touched, so a member keeps its place in the
    // group's order.
    if (wanted[g] == member)
      continue;
    if (member) {
      RemoveGroupMember(groups, g, c);
    } else {
      // A used last entry means the group is full. Status bytes of earlier groups may already be
      // written to wc at this point while the table is not yet stored, so the caller has to
      // restore its snapshot after a refusal, as SetTableCell does.
      if (groups.entries[g].back() != kEmptyGroupEntry) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, kTableGroupFullText, g + 1);
        return TableMessage(buffer);
      }
      AppendGroupMember(groups, g, c);
    }
    // The first entry answers for the whole group, which relies on the members being packed from
    // the front: 0 with at least one member, 255 with none.
    wc.Img(img::kGroupStatus + g) = groups.entries[g].front() == kEmptyGroupEntry ? 0xFF : 0;
  }
  StoreGroupTable(wc, groups);
  return std::nullopt;
}

// Changes the editor's form as the column's widget would and runs the editor's OK.
std::optional<Message> ApplyCell(RadioDataFile& wc, ChannelDefaults& defaults, bool nine, int n,
                                 TableColumn column, std::string_view text) {
  // Group membership is not taken from the channel editor's form, so this column writes the group
  // table directly and skips the editor's OK.
  if (column == TableColumn::Groups)
    return ApplyGroups(wc, n, text);
  const bool used = IsChannelUsed(wc, n);
  ChannelForm form = FillChannelForm(wc, n, defaults, nine);
  const std::string t(Trim(text));
  const Message notListed = TableMessage(kTableNotListedText);
  switch (column) {
    case TableColumn::Frequency:
      // A result of 0 means there is no usable receive frequency, so the cell is refused before
      // the form is touched.
      if (ParseFrequency(t) == 0)
        return StopMessage(kReceiveRequiredText);
      form.receive = t;
      LeaveReceiveField(form, wc, n, nine);
      // Only the first frequency of an unused channel brings in the band defaults; applying them
      // to a used channel would overwrite settings the user had made.
      if (!used)
        ApplyBandDefaults(form, nine);
      break;
    case TableColumn::Duplex: {
      const auto d = ParseDuplexText(t);
      if (!d)
        return notListed;
      ChooseDuplex(form, *d);
      break;
    }
    case TableColumn::OffsetOrTransmit:
      // One column feeds two form fields, chosen by the duplex the channel has now. In a pasted
      // row the Duplex cell must therefore be applied first, which the column order in PasteRow
      // ensures. The text is not checked here; a refusal comes from the editor's OK.
      if (form.duplex == kSplit)
        form.transmit = t;
      else
        form.shift = t;
      break;
    case TableColumn::ToneMode: {
      const auto m = ParseToneModeText(t);
      if (!m)
        return notListed;
      form.toneMode = *m;
      break;
    }
    case TableColumn::Ctcss: {
      const auto i = ParseCtcssText(t);
      if (!i)
        return notListed;
      form.ctcss = *i;
      break;
    }
    case TableColumn::Dcs: {
      const auto i = ParseDcsText(t);
      if (!i)
        return notListed;
      form.dcs = *i;
      break;
    }
    case TableColumn::Step: {
      const auto it = std::find_if(form.steps.begin(), form.steps.end(),
                                   [&](const StepChoice& c) { return SameText(c.text, t); });
      // With the step field disabled, the only accepted text is the step the channel already has.
      // This lets a copied row go back onto its own channel without a refusal.
      if (!form.stepEnabled && !(form.step && it != form.steps.end() && it->code == *form.step))
        return notListed;
      if (it == form.steps.end())
        return notListed;
      form.step = it->code;
      break;
    }
    case TableColumn::Power: {
      const auto p = ParsePowerText(t);
      if (!p)
        return notListed;
      form.power = *p;
      break;
    }
    case TableColumn::Mode: {
      const auto m = ChoiceIndex(kModeChoices, t);
      if (!m)
        return notListed;
      form.mode = *m;
      break;
    }
    case TableColumn::Skip:
    case TableColumn::Masked:
    case TableColumn::Mark: {
      const auto on = ParseYesNo(t);
      if (!on)
        return notListed;
      // Only switching Masked on depends on form.maskable; switching it off is accepted for any
      // channel.
      if (column == TableColumn::Skip)
        form.skip = *on;
      else if (column == TableColumn::Mark)
        form.mark = *on;
      else if (*on && !form.maskable)
        return TableMessage(kTableMaskChannelOneText);
      else
        form.masked = *on;
      break;
    }
    // Name and Comment use the untrimmed text, so blanks at either end are kept. Longer text is
    // cut without a message.
    case TableColumn::Name:
      // The name field takes eight characters, the comment field 31.
      form.name = std::string(text.substr(0, kNameEntryTextMax));
      break;
    case TableColumn::Comment:
      form.comment = std::string(text.substr(0, kCommentTextMax));
      break;
    case TableColumn::Picture: {
      const auto p = PlainUnsigned(t);
      if (!p || *p > kLastPicture)
        return TableMessage(kTablePictureText);
      form.picture = *p;
      break;
    }
    // Handled before the switch; the case only completes the enumeration.
    case TableColumn::Groups:
      break;
  }
  EditorContext editor{wc, nullptr, defaults, nine};
  // The editor's OK checks the form as a whole and writes the channel, so a cell follows the same
  // rules as the editor. Any message it returns counts as a refusal, and the caller then undoes
  // what was written.
  const EditorOutcome outcome = RunEditorCommand(editor, n, form, EditorCommand::Ok);
  if (outcome.message)
    return outcome.message;
  return std::nullopt;
}

// The sort key of a column: a number for the coded columns, the text for the others.
struct SortKey {
  std::int64_t number = 0;
  std::string text;
  // A column fills either the number or the text, so the other member is equal on both sides and
  // does not affect the order.
  bool operator<(const SortKey& o) const {
    return number != o.number ? number < o.number : text < o.text;
  }
};

SortKey KeyOf(const RadioDataFile& wc, int n, TableColumn column, bool nine) {
  // Dereferenced without a check, so the channel must decode; SortTableChannels calls this for
  // used channels only.
  const MemoryChannel ch = *DecodeChannel(wc, n);
  SortKey key;
  switch (column) {
    case TableColumn::Frequency:
      key.number = ch.receive;
      break;
    case TableColumn::Duplex:
      key.number = ch.duplex;
      break;
    case TableColumn::OffsetOrTransmit:
      // Mixes two quantities in one order: split channels sort by their transmit frequency, all
      // others by their offset.
      key.number = ch.duplex == kSplit ? ch.transmit : ch.offset;
      break;
    case TableColumn::ToneMode:
      key.number = ch.toneMode;
      break;
    case TableColumn::Ctcss:
      key.number = ch.toneIndex;
      break;
    case TableColumn::Dcs:
      key.number = ch.dcsIndex;
      break;
    case TableColumn::Step: {
      // Steps sort by their size, not by their code (9 kHz comes between 5 and 10 kHz).
      static constexpr int kStepHz[] = {5000,  10000, 12500,  15000, 20000,
                                        25000, 50000, 100000, 9000};
      // A code above 8 sorts after every known step: code 9 gives 9000000, while the largest table
      // value is 100000. A negative code gives a negative key and sorts first.
      key.number = ch.step >= 0 && ch.step < 9 ? kStepHz[ch.step] : ch.step * 1000000;
      break;
    }
    case TableColumn::Power:
      key.number = ch.power;
      break;
    case TableColumn::Mode:
      key.number = ch.mode;
      break;
    case TableColumn::Skip:
      key.number = ch.skip;
      break;
    case TableColumn::Masked:
      // Inverted so that masked channels have key 1 and follow the visible ones.
      key.number = !ch.visible;
      break;
    case TableColumn::Mark:
      key.number = ch.mark;
      break;
    case TableColumn::Picture:
      key.number = ch.picture;
      break;
    case TableColumn::Name:
    case TableColumn::Comment:
    case TableColumn::Groups:
      // Sorts by the text the table shows, without regard to case. Channels with an empty name,
      // comment or group list come first, and group lists compare as text, so "1, 3" comes before
      // "2".
      key.text = LowerText(TableRowTexts(wc, n, nine)[static_cast<int>(column)]);
      break;
  }
  return key;
}

// Quotes a field only when it contains a quote, doubling each inner one: 5" dish becomes "5""
// dish". Any other text goes out as it is, after the conversion to UTF-8.
std::string TsvField(const std::string& radioText) {
  std::string utf8 = RadioTextToUtf8(radioText);
  if (utf8.find('"') == std::string::npos)
    return utf8;
  std::string quoted = "\"";
  for (char c : utf8) {
    quoted += c;
    if (c == '"')
      quoted += '"';
  }
  return quoted + "\"";
}

// The cells a pasted row gives, by column; none for a column the row does not name.
using PastedCells = std::array<std::optional<std::string>, kTableColumnCount>;

// The tone is in tenths of a hertz: 885 gives "88.5" and 1000 gives "100.0".
std::string ToneCellText(int tone) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%d.%d", tone / 10, tone % 10);
  return buffer;
}

// Fills the cells the import's definitions give from the record the import would read.
void CellsFromImport(const ImportRecord& r, const FieldMap& map, PastedCells& cells) {
  // Fills only cells that are still empty, so a value from a column named as in the table wins
  // over one derived from the import's definitions. The caller must therefore put the direct cells
  // in first.
  auto give = [&](TableColumn c, std::string text) {
    auto& cell = cells[static_cast<int>(c)];
    if (!cell)
      cell = std::move(text);
  };
  // An entry of the map is non-zero when the header named that definition. A frequency of 0
  // becomes an empty cell, which keeps a used channel's frequency and makes PasteRow refuse an
  // unused channel.
  if (map[kDefRxFrequency])
    give(TableColumn::Frequency, r.rx ? std::string(Trim(FormatFrequency(r.rx))) : std::string());
  if (map[kDefTxFrequency] || map[kDefOffset]) {
    give(TableColumn::Duplex, kTableDuplexChoices[r.duplex & 3]);
    const auto v = static_cast<std::int32_t>(r.txOrOffset);
    give(TableColumn::OffsetOrTransmit,
         r.duplex == kSplit ? std::string(Trim(FormatFrequency(v))) : FormatShift(v));
  }
  if (map[kDefTone] || map[kDefEncFrequency] || map[kDefDecFrequency])
    give(TableColumn::ToneMode, kToneModeChoices[r.toneMode & 3]);
  // The encode tone wins and the decode tone stands in when there is none. With neither, no cell
  // is given and the channel keeps its tone.
  const int tone = r.encTone ? r.encTone : r.decTone;
  if ((map[kDefEncFrequency] || map[kDefDecFrequency]) && tone)
    give(TableColumn::Ctcss, ToneCellText(tone));
  if (map[kDefSkip])
    give(TableColumn::Skip, r.skip ? kTableYes : kTableNo);
  // The record tells only low from not low here, so 0 becomes Low3 and everything else High.
  if (map[kDefPower])
    give(TableColumn::Power, r.power == 0 ? "Low3" : "High");
  if (map[kDefName])
    give(TableColumn::Name, r.name);
  if (map[kDefComment])
    give(TableColumn::Comment, r.comment);
}

// The cells of a row of a known channel-list layout, from the row reader every import uses.
PastedCells CellsFromLayoutRow(const ImportRecord& r) {
  // Frequency, duplex, tone mode, power, skip, name and comment are given for every row, so an
  // empty name in the list clears the channel's name. Offset, CTCSS, DCS and step are given only
  // when the record has them. Masked, Mark, Picture and Groups are never given and keep their
  // values.
  PastedCells cells;
  auto give = [&](TableColumn c, std::string text) {
    cells[static_cast<int>(c)] = std::move(text);
  };
  give(TableColumn::Frequency, std::string(Trim(FormatFrequency(static_cast<std::int32_t>(r.rx)))));
  give(TableColumn::Duplex, kTableDuplexChoices[r.duplex & 3]);
  const auto v = static_cast<std::int32_t>(r.txOrOffset);
  // A simplex row gives no offset cell, so it does not write a zero over the channel's shift.
  if (r.duplex == kSplit)
    give(TableColumn::OffsetOrTransmit, std::string(Trim(FormatFrequency(v))));
  else if (r.duplex != kSimplex)
    give(TableColumn::OffsetOrTransmit, FormatShift(v));
  give(TableColumn::ToneMode, kToneModeChoices[r.toneMode & 3]);
  if (r.encTone)
    give(TableColumn::Ctcss, ToneCellText(r.encTone));
  // The code is padded to three digits: 23 becomes "023". A code of 0 means the row has none.
  if (r.dcsCode) {
    char code[8];
    std::snprintf(code, sizeof code, "%03u", static_cast<unsigned>(r.dcsCode));
    give(TableColumn::Dcs, code);
  }
  if (r.step >= 0)
    give(TableColumn::Step, std::string(StepText(r.step)));
  // A known power code picks one of the four levels; without one the record only tells low (0, as
  // Low3) from High.
  give(TableColumn::Power, r.powerCode >= 0 ? kPowerChoices[r.powerCode & 3]
                           : r.power == 0   ? "Low3"
                                            : "High");
  if (r.mode >= 0)
    give(TableColumn::Mode, kModeChoices[r.mode % 3]);
  give(TableColumn::Skip, r.skip ? kTableYes : kTableNo);
  give(TableColumn::Name, r.name);
  give(TableColumn::Comment, r.comment);
  return cells;
}

// Writes one pasted row into channel n; the first refusal undoes the whole row.
std::optional<TableRefusal> PasteRow(TableContext& ctx, int n, const PastedCells& cells) {
  // A row counts as empty when every cell is absent or blank, and it clears its channel.
  // TableCopyTsv writes an unused channel as such a row, so copying and pasting a block carries
  // its gaps along.
  const bool empty =
      std::all_of(cells.begin(), cells.end(), [](const auto& c) { return !c || Trim(*c).empty(); });
  const auto& frequency = cells[static_cast<int>(TableColumn::Frequency)];
  if (empty) {
    if (n == 1)
      return TableRefusal{0, n, TableColumn::Frequency, kChannelOneRequiredText};
    ClearTableChannels(ctx.wc, {n});
    return std::nullopt;
  }
  // SetTableCell undoes only the cell it refuses. This second snapshot covers the cells of the row
  // written before that one, so a row is taken as a whole or not at all.
  const ChannelSnapshot before = Take(ctx.wc, n);
  const ChannelDefaults defaults = ctx.defaults;
  // The channel defaults are put back together with the channel, because accepted cells may
  // already have changed them. The line number 0 is a placeholder that PasteTableRows replaces
  // with the row's number.
  auto refuse = [&](TableColumn column, std::string reason) {
    Restore(ctx.wc, n, before);
    ctx.defaults = defaults;
    return TableRefusal{0, n, column, std::move(reason)};
  };
  // A used channel may be pasted without a frequency and keeps its own. An unused one cannot,
  // since SetTableCell would skip all its other cells.
  if ((!frequency || Trim(*frequency).empty()) && !IsChannelUsed(ctx.wc, n))
    return refuse(TableColumn::Frequency, kReceiveRequiredText);
  // The column order matters: Frequency comes first because it makes an unused channel used,
  // without which the later cells would be skipped, and Duplex comes before Offset / Tx because it
  // decides how that text is read.
  for (int c = 0; c < kTableColumnCount; ++c) {
    const auto& cell = cells[c];
    const auto column = static_cast<TableColumn>(c);
    if (!cell)
      continue;
    // An empty coded cell keeps the channel's value; an empty text or yes/no cell clears it.
    const bool keepsWhenEmpty = column != TableColumn::Name && column != TableColumn::Comment &&
                                column != TableColumn::Skip && column != TableColumn::Masked &&
                                column != TableColumn::Mark && column != TableColumn::Groups &&
                                column != TableColumn::ToneMode;
    if (keepsWhenEmpty && Trim(*cell).empty())
      continue;
    const CellOutcome o = SetTableCell(ctx, n, column, *cell);
    if (o.result == CellResult::Refused)
      return refuse(column, o.message ? o.message->text : std::string());
  }
  return std::nullopt;
}

}  // namespace

std::string_view TableColumnName(TableColumn column) {
  return kColumnNames[static_cast<int>(column)];
}

std::optional<TableColumn> TableColumnOfName(std::string_view text) {
  const std::string_view t = Trim(text);
  for (int c = 0; c < kTableColumnCount; ++c)
    if (SameText(kColumnNames[c], t))
      return static_cast<TableColumn>(c);
  return std::nullopt;
}

// An unused channel or an invalid number gives a row of empty cells rather than an error, so
// callers that need to tell the two cases apart must check the channel themselves.
TableRow TableRowTexts(const RadioDataFile& wc, int n, bool nineKhzMode) {
  TableRow row;
  if (!IsMemoryChannel(wc, n) || !IsChannelUsed(wc, n))
    return row;
  const ChannelForm form = FillChannelForm(wc, n, ChannelDefaults{}, nineKhzMode);
  auto cell = [&](TableColumn c) -> std::string& { return row[static_cast<int>(c)]; };
  cell(TableColumn::Frequency) = Trim(form.receive);
  cell(TableColumn::Duplex) = kTableDuplexChoices[form.duplex & 3];
  cell(TableColumn::OffsetOrTransmit) =
      form.duplex == kSplit ? std::string(Trim(form.transmit)) : form.shift;
  // A negative tone mode leaves the cell empty instead of indexing the list; the power and mode
  // cells below are guarded in a similar way.
  if (form.toneMode >= 0)
    cell(TableColumn::ToneMode) = kToneModeChoices[form.toneMode];
  cell(TableColumn::Ctcss) = Ctcss()[form.ctcss];
  cell(TableColumn::Dcs) = Dcs()[form.dcs];
  // The cell stays empty when the channel has no step or when its step is not among those the form
  // offers.
  for (const StepChoice& s : form.steps)
    if (form.step && s.code == *form.step)
      cell(TableColumn::Step) = s.text;
  if (form.power >= 0 && form.power <= kHigh)
    cell(TableColumn::Power) = kPowerChoices[form.power];
  if (form.mode >= 0)
    cell(TableColumn::Mode) = kModeChoices[form.mode];
  cell(TableColumn::Skip) = form.skip ? kTableYes : kTableNo;
  cell(TableColumn::Masked) = form.masked ? kTableYes : kTableNo;
  cell(TableColumn::Mark) = form.mark ? kTableYes : kTableNo;
  cell(TableColumn::Name) = form.name;
  cell(TableColumn::Comment) = form.comment;
  cell(TableColumn::Picture) = std::to_string(form.picture);
  cell(TableColumn::Groups) = GroupsText(LoadGroupTable(wc), ChannelIndex(wc, n));
  return row;
}

std::vector<std::string> TableCellChoices(const RadioDataFile& wc, int n, TableColumn column,
                                          bool nineKhzMode) {
  auto list = [](const auto& choices) {
    return std::vector<std::string>(std::begin(choices), std::end(choices));
  };
  switch (column) {
    case TableColumn::Duplex:
      return list(kTableDuplexChoices);
    case TableColumn::ToneMode:
      return list(kToneModeChoices);
    case TableColumn::Ctcss:
      return Ctcss();
    case TableColumn::Dcs:
      return Dcs();
    case TableColumn::Step: {
      std::vector<std::string> steps;
      // The offered steps come from the channel's own form, so they may differ from row to row.
      // The temporary form lives through the loop because the range refers directly to its member.
      if (IsMemoryChannel(wc, n))
        for (const StepChoice& s : FillChannelForm(wc, n, ChannelDefaults{}, nineKhzMode).steps)
          steps.emplace_back(s.text);
      return steps;
    }
    case TableColumn::Power:
      return list(kPowerChoices);
    case TableColumn::Mode:
      return list(kModeChoices);
    case TableColumn::Skip:
    case TableColumn::Masked:
    case TableColumn::Mark:
      return {kTableNo, kTableYes};
    // An empty list means the column has no fixed choices and takes free text.
    default:
      return {};
  }
}

CellOutcome SetTableCell(TableContext& ctx, int n, TableColumn column, std::string_view text) {
  if (!IsMemoryChannel(ctx.wc, n))
    return {CellResult::Skipped, std::nullopt};
  // Only a frequency can bring an unused channel into use; any other cell is skipped without a
  // message, which is not a refusal.
  if (!IsChannelUsed(ctx.wc, n) && column != TableColumn::Frequency)
    return {CellResult::Skipped, std::nullopt};
  const ChannelSnapshot before = Take(ctx.wc, n);
  // The edit works on a copy of the defaults, which reaches the context only after success, so a
  // refused cell leaves no trace there.
  ChannelDefaults defaults = ctx.defaults;
  if (auto refusal = ApplyCell(ctx.wc, defaults, ctx.nineKhzMode, n, column, text)) {
    Restore(ctx.wc, n, before);
    return {CellResult::Refused, std::move(refusal)};
  }
  ctx.defaults = defaults;
  // Compares the stored bytes rather than the texts, so another spelling of the same value, such
  // as "Minus" for a channel that already has that duplex, counts as unchanged.
  if (Take(ctx.wc, n) == before)
    return {CellResult::Unchanged, std::nullopt};
  return {CellResult::Written, std::nullopt};
}

TableBulkResult FillTableColumn(TableContext& ctx, const std::vector<int>& channels,
                                TableColumn column, std::string_view text) {
  TableBulkResult result;
  for (int n : channels) {
    // SetTableCell would program an unused channel when the column is Frequency; this test limits
    // a fill to channels already in use.
    if (!IsMemoryChannel(ctx.wc, n) || !IsChannelUsed(ctx.wc, n))
      continue;
    // A refusal is collected and the loop goes on, so one channel that cannot take the value does
    // not stop the others.
    const CellOutcome o = SetTableCell(ctx, n, column, text);
    if (o.result == CellResult::Written)
      result.written.push_back(n);
    else if (o.result == CellResult::Refused)
      result.refused.push_back({0, n, column, o.message ? o.message->text : std::string()});
  }
  std::sort(result.written.begin(), result.written.end());
  return result;
}

TableBulkResult FillTableDown(TableContext& ctx, const std::vector<int>& channels,
                              TableColumn column) {
  if (channels.empty())
    return {};
  // The first channel of the list is the source, whatever its number, and the rest are the
  // targets; the caller's order decides which one is copied.
  const std::string text =
      TableRowTexts(ctx.wc, channels.front(), ctx.nineKhzMode)[static_cast<int>(column)];
  // An unused source has only empty texts, and filling with those would erase names, comments and
  // group memberships of the targets.
  if (!IsChannelUsed(ctx.wc, channels.front()))
    return {};
  return FillTableColumn(ctx, std::vector<int>(channels.begin() + 1, channels.end()), column, text);
}

std::vector<int> ClearTableChannels(RadioDataFile& wc, const std::vector<int>& channels,
                                    bool* keptChannelOne) {
  // Reset first, so the caller sees true only when this call met channel 1.
  if (keptChannelOne)
    *keptChannelOne = false;
  // One table serves all the channels and is stored after the loop; storing it earlier would miss
  // the changes ClearChannel makes for later channels.
  GroupTable groups = LoadGroupTable(wc);
  std::vector<int> cleared;
  for (int n : channels) {
    if (!IsMemoryChannel(wc, n))
      continue;
    if (n == 1) {
      if (keptChannelOne)
        *keptChannelOne = true;
      continue;
    }
    ClearChannel(wc, groups, n);
    cleared.push_back(n);
  }
  StoreGroupTable(wc, groups);
  std::sort(cleared.begin(), cleared.end());
  return cleared;
}

std::optional<std::vector<int>> MoveTableRows(RadioDataFile& wc, const std::vector<int>& channels,
                                              int delta) {
  // Duplicates must go: a channel listed twice would be swapped twice, and the second swap would
  // undo the first.
  std::vector<int> sorted = channels;
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  if (sorted.empty() || (delta != 1 && delta != -1))
    return std::nullopt;
  // The rows move together or not at all. If one of them would leave the range 1 to the channel
  // count, nothing is changed.
  if (sorted.front() + delta < 1 || sorted.back() + delta > ChannelCount(wc))
    return std::nullopt;
  GroupTable groups = LoadGroupTable(wc);
  // The swaps must start at the side the rows move towards. Moving 3 and 4 up swaps 2 with 3 and
  // then 3 with 4: the rows land on 2 and 3, and the old channel 2 ends on 4. In the opposite
  // order the two rows would change places. Moving down runs from the highest channel for the same
  // reason.
  if (delta < 0) {
    for (int n : sorted) SwapChannels(wc, groups, n - 1, n);
  } else {
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it)
      SwapChannels(wc, groups, *it, *it + 1);
  }
  StoreGroupTable(wc, groups);
  for (int& n : sorted) n += delta;
  return sorted;
}

std::vector<int> MoveTableRowsTo(RadioDataFile& wc, const std::vector<int>& channels, int before) {
  const int count = ChannelCount(wc);
  // Indexed by channel number, so element 0 is unused. Marking the channels drops duplicates and
  // numbers out of range, and collecting them in rising order keeps the rows in table order
  // however the caller listed them.
  std::vector<bool> moving(count + 1, false);
  std::vector<int> moved;
  for (int n : channels)
    if (n >= 1 && n <= count && !moving[n])
      moving[n] = true;
  for (int n = 1; n <= count; ++n)
    if (moving[n])
      moved.push_back(n);
  // Builds the list without the moving rows and notes where `before` falls in it. With six
  // channels, moving 2 and 5 before 4 gives 1, 3, 4, 6 with insertAt 2, then 1, 3, 2, 5, 4, 6, and
  // the rows are now channels 3 and 4. The position is noted before the moving test, so `before`
  // may itself be a moving row.
  std::vector<int> order;
  int insertAt = -1;
  for (int n = 1; n <= count; ++n) {
    if (n == before)
      insertAt = static_cast<int>(order.size());
    if (!moving[n])
      order.push_back(n);
  }
  // A `before` outside the channel range puts the rows at the very end.
  if (insertAt < 0)
    insertAt = static_cast<int>(order.size());
  order.insert(order.begin() + insertAt, moved.begin(), moved.end());
  ReorderChannels(wc, order);
  std::vector<int> now;
  for (std::size_t k = 0; k < moved.size(); ++k) now.push_back(insertAt + 1 + static_cast<int>(k));
  return now;
}

// order[k] is the present number of the channel that becomes channel k + 1, and every channel must
// appear exactly once. A list of the wrong length changes nothing.
void ReorderChannels(RadioDataFile& wc, const std::vector<int>& order) {
  const int count = ChannelCount(wc);
  if (static_cast<int>(order.size()) != count)
    return;
  // All reads below come from this copy, because a target channel may be the source of a later
  // one.
  const RadioDataFile old = wc;
  // Maps old numbers to new ones, with 0 for not seen yet. With exactly count entries, all in
  // range and none repeated, the list must be a permutation. The whole list is checked before the
  // first write.
  std::vector<int> newNumber(count + 1, 0);
  for (int k = 0; k < count; ++k) {
    const int from = order[k];
    const int to = k + 1;
    if (from < 1 || from > count || newNumber[from] != 0)
      return;  // not a permutation: nothing changes
    newNumber[from] = to;
  }
  for (int k = 0; k < count; ++k) {
    const int from = order[k];
    const int to = k + 1;
    std::memcpy(GetChannelRecord(wc, to), GetChannelRecord(old, from), rec::kSize);
    *GetChannelFlags(wc, to) = *GetChannelFlags(old, from);
    std::memcpy(wc.data() + NameEntryOffset(wc, to), old.data() + NameEntryOffset(old, from),
                body::kNameEntry);
    std::memcpy(wc.data() + CommentOffset(wc, to), old.data() + CommentOffset(old, from),
                body::kCommentEntry);
  }
  GroupTable groups = LoadGroupTable(old);
  // Entries are 0-based while newNumber is 1-based on both sides: if channel 5 becomes channel 3,
  // entry 4 looks up newNumber[5] and becomes 2. Empty entries and those beyond the channel count
  // stay as they are, and no group gains or loses a member.
  for (auto& group : groups.entries)
    for (auto& entry : group)
      if (entry != kEmptyGroupEntry && entry < count)
        entry = static_cast<std::uint8_t>(newNumber[entry + 1] - 1);
  StoreGroupTable(wc, groups);
}

void SortTableChannels(RadioDataFile& wc, TableColumn column, bool nineKhzMode) {
  const int count = ChannelCount(wc);
  // Never below 0, so with fewer than 20 channels nothing is sorted and the order built below is
  // the present one.
  const int sortable = std::max(0, count - kBandEdgeChannels);
  struct Entry {
    int channel;
    SortKey key;
  };
  // Unused channels follow the used ones in their old order. This also keeps channel 1 programmed
  // as long as any sortable channel is used.
  std::vector<Entry> used;
  std::vector<int> unused;
  for (int n = 1; n <= sortable; ++n) {
    if (IsChannelUsed(wc, n))
      used.push_back({n, KeyOf(wc, n, column, nineKhzMode)});
    else
      unused.push_back(n);
  }
  // Stable, so channels with equal keys keep their order: sorting by frequency and then by mode
  // leaves each mode in frequency order.
  std::stable_sort(used.begin(), used.end(),
                   [](const Entry& a, const Entry& b) { return a.key < b.key; });
  std::vector<int> order;
  for (const Entry& e : used) order.push_back(e.channel);
  order.insert(order.end(), unused.begin(), unused.end());
  // The band-edge channels are added at their own places, since ReorderChannels ignores a list
  // that does not name every channel.
  for (int n = sortable + 1; n <= count; ++n) order.push_back(n);
  ReorderChannels(wc, order);
}

std::string TableCopyTsv(const RadioDataFile& wc, const std::vector<int>& channels,
                         bool nineKhzMode) {
  std::string text;
  // The header is always written, so PasteTableRows assigns the cells by name and does not take
  // the first line for a channel.
  for (int c = 0; c < kTableColumnCount; ++c) {
    if (c)
      text += '\t';
    text += kColumnNames[c];
  }
  text += '\n';
  for (int n : channels) {
    if (!IsMemoryChannel(wc, n))
      continue;
    const TableRow row = TableRowTexts(wc, n, nineKhzMode);
    for (int c = 0; c < kTableColumnCount; ++c) {
      if (c)
        text += '\t';
      text += TsvField(row[c]);
    }
    text += '\n';
  }
  return text;
}

std::string TableCopyCsv(const RadioDataFile& wc, const std::vector<int>& channels) {
  // The summaries are rebuilt in a copy because the WorkingCopy is only read here.
  RadioDataFile copy = wc;
  RebuildChannelSummaries(copy);
  // The export's header line, without the channels it lists.
  std::string full = ExportCsvText(RadioDataFile{});
  // If there were no line end, find would give npos and npos + 1 wraps to 0, so the header would
  // be empty.
  std::string text = full.substr(0, full.find('\n') + 1);
  // Turns the header's CR LF into a single LF, the line end the channel lines below get as well.
  if (text.size() >= 2 && text[text.size() - 2] == '\r')
    text.erase(text.size() - 2, 1);
  for (int n : channels) {
    if (!IsMemoryChannel(copy, n) || !IsChannelUsed(copy, n))
      continue;
    text += RadioTextToUtf8(ExportCsvLine(copy, n));
    text += '\n';
  }
  return text;
}

// Reads the text in one of three ways, tried in this order: a known channel-list layout, a header
// naming table columns or import fields, or plain cells in table column order. Rows fill
// consecutive channels from `first`, and a refused row still uses up its channel, so the rows
// after it keep their places.
TablePasteResult PasteTableRows(TableContext& ctx, int first, std::string_view text) {
  TablePasteResult result;
  std::vector<std::string> lines;
  {
    LineCursor cursor(text);
    std::string_view line;
    while (cursor.Next(line)) lines.emplace_back(line);
  }
  // Spreadsheets end their text with an empty line; a line of separators is a row of empty cells.
  while (!lines.empty() && lines.back().find_first_not_of(" \r") == std::string::npos)
    lines.pop_back();
  if (lines.empty())
    return result;

  ImportOptions options;
  // The first line alone decides the separator: a tab anywhere in it means tabs for the whole
  // text, otherwise commas.
  options.fieldSeparator = lines.front().find('\t') != std::string::npos ? '\t' : ',';
  options.textSeparator = '"';
  FieldReader reader(options);
  auto fieldsOf = [&](const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    // The call with the line starts it and the calls without continue it. The reader is shared, so
    // one line must be read to its end before another is begun.
    for (bool more = reader.NextField(line, field); more; more = reader.NextField(field))
      fields.push_back(field);
    return fields;
  };

  const int count = ChannelCount(ctx.wc);
  // One row into channel n: a refusal is kept with its row, a channel it changed is written.
  auto paste = [&](int line, int n, const PastedCells& cells) {
    // PasteRow reports only refusals, so the bytes are compared to find out whether the row
    // changed anything. A row that matches its channel appears in neither list.
    const ChannelSnapshot before = Take(ctx.wc, n);
    if (auto refusal = PasteRow(ctx, n, cells)) {
      refusal->line = line;
      result.refused.push_back(std::move(*refusal));
    } else if (!(Take(ctx.wc, n) == before)) {
      result.written.push_back(n);
    }
  };
  // Rows of a known channel-list layout (a multi-radio list, a repeater directory, ...) are read
  // as the import reads them; rows without a frequency (titles, sections) take no channel.
  if (const auto layout = LayoutOfHeader(fieldsOf(lines.front()))) {
    // Both counters advance only for rows that hold a channel, so row numbers in refusals count
    // channels and not lines of the text.
    int line = 0;
    int n = first - 1;
    for (std::size_t k = 1; k < lines.size(); ++k) {
      ChannelRow row = ReadChannelRow(*layout, fieldsOf(lines[k]));
      if (!row.channel)
        continue;
      ++line;
      ++n;
      // The loop goes on past the last channel so that every row without room is reported.
      if (n > count) {
        result.refused.push_back({line, n, TableColumn::Frequency, kTableNoRoomText});
        continue;
      }
      if (!row.refusal.empty()) {
        // The reader's refusal is not tied to a column, so it is listed under Tone mode.
        result.refused.push_back({line, n, TableColumn::ToneMode, std::move(row.refusal)});
        continue;
      }
      paste(line, n, CellsFromLayoutRow(row.record));
    }
    result.rows = line;
    return result;
  }

  // The header row, when the first row names columns.
  std::vector<std::optional<TableColumn>> columnOfField;
  // Holds field numbers from 1, with 0 for a definition the header does not name: the third field
  // has i = 2 and is stored as 3.
  FieldMap importMap;
  bool header = false;
  const std::vector<std::string> firstFields = fieldsOf(lines.front());
  for (std::size_t i = 0; i < firstFields.size(); ++i) {
    const auto column = TableColumnOfName(firstFields[i]);
    columnOfField.push_back(column);
    // A table column name wins over an import definition of the same name. One recognised field is
    // enough to make the line a header; fields that match neither are ignored in every row.
    if (column) {
      header = true;
    } else if (int d = DefinitionOfHeader(Trim(firstFields[i]))) {
      importMap[d] = static_cast<int>(i) + 1;
      header = true;
    }
  }
  const bool importFields =
      std::any_of(importMap.field.begin(), importMap.field.end(), [](int f) { return f != 0; });
  // Without a header the first line is data, and its fields are taken in table order from
  // Frequency on.
  if (!header) {
    columnOfField.clear();
    for (int c = 0; c < kTableColumnCount; ++c)
      columnOfField.push_back(static_cast<TableColumn>(c));
  }

  int line = 0;
  for (std::size_t k = header ? 1 : 0; k < lines.size(); ++k) {
    ++line;
    // Every line takes a channel here, even an empty row: with first = 10 the third row goes to
    // channel 12.
    const int n = first + line - 1;
    if (n > count) {
      result.refused.push_back({line, n, TableColumn::Frequency, kTableNoRoomText});
      continue;
    }
    PastedCells cells;
    const std::vector<std::string> fields = fieldsOf(lines[k]);
    // Fields beyond the known columns are dropped. Columns a short row does not reach stay absent,
    // which keeps the channel's value, unlike a blank cell, which may clear it.
    for (std::size_t i = 0; i < fields.size() && i < columnOfField.size(); ++i)
      if (columnOfField[i])
        cells[static_cast<int>(*columnOfField[i])] = fields[i];
    // Runs after the direct cells, because CellsFromImport fills only what they left open.
    if (importFields)
      CellsFromImport(ParseImportRecord(lines[k], importMap, reader), importMap, cells);
    paste(line, n, cells);
  }
  result.rows = line;
  return result;
}

std::string TableRefusalText(const RadioDataFile& wc, const TableRefusal& r) {
  const std::string label(Trim(ChannelLabel(wc, r.channel)));
  const std::string column(TableColumnName(r.column));
  // A line above 0 marks a pasted row. Such a row may lie past the last channel, so the plain
  // number stands in when there is no label.
  if (r.line > 0)
    return "Row " + std::to_string(r.line) + " (channel " +
           (label.empty() ? std::to_string(r.channel) : label) + "), " + column + ": " + r.reason;
  return "Channel " + label + ", " + column + ": " + r.reason;
}

bool TableRowMatches(const RadioDataFile& wc, int n, std::string_view needle, bool nineKhzMode) {
  // A blank search text matches every row, so clearing the filter shows the whole table.
  const std::string wanted = LowerText(Trim(needle));
  if (wanted.empty())
    return true;
  const TableRow row = TableRowTexts(wc, n, nineKhzMode);
  // Looks for the text anywhere in the channel label, frequency, name or comment, without regard
  // to case; the other columns are not searched.
  for (const std::string& text :
       {std::string(Trim(ChannelLabel(wc, n))), row[static_cast<int>(TableColumn::Frequency)],
        row[static_cast<int>(TableColumn::Name)], row[static_cast<int>(TableColumn::Comment)]})
    if (LowerText(text).find(wanted) != std::string::npos)
      return true;
  return false;
}

}  // namespace zq4

/*
 * Turns one stored slot into a plain value that no longer depends on the file. The raw record
 * supplies the coded fields, the flag byte the four booleans, and the transmit frequency is worked
 * out from the duplex code.
 */
#include "core/model/memory_channel.h"

#include "core/model/channel_record.h"
#include "core/model/channel_slots.h"
#include "core/model/channel_tables.h"

namespace zq4 {

std::optional<MemoryChannel> DecodeChannel(const RadioDataFile& file, int n) {
  const auto r = ReadChannelRecord(file, n);
  if (!r)
    return std::nullopt;
  MemoryChannel c;
  c.number = n;
  // Dereferenced without a check: a number that gave a record above is taken to have a flag byte
  // too.
  const std::uint8_t flags = *GetChannelFlags(file, n);
  c.used = (flags & kFlagUsed) != 0;
  c.visible = (flags & kFlagVisible) != 0;
  c.skip = (flags & kFlagSkip) != 0;
  c.mark = (flags & kFlagMark) != 0;
  c.receive = DisplayFrequency(r->Receive());
  c.duplex = r->Duplex();
  // One field with two meanings: an offset in most cases, but for split the transmit frequency
  // itself, hence the display correction there. Receive 1455000 with field 6000 gives 1449000 for
  // minus.
  const std::int32_t field = r->OffsetField();
  switch (c.duplex) {
    case kMinus:
      c.offset = field, c.transmit = c.receive - field;
      break;
    case kPlus:
      c.offset = field, c.transmit = c.receive + field;
      break;
    case kSplit:
      c.offset = 0, c.transmit = DisplayFrequency(field);
      break;
    default:
      c.offset = field, c.transmit = c.receive;
      break;
  }
  c.power = r->Power();
  c.toneMode = r->ToneMode();
  c.mode = r->Mode();
  c.toneIndex = r->CtcssIndex();
  c.dcsIndex = r->DcsIndex();
  c.step = r->Step();
  c.picture = r->Picture();
  c.option1 = r->Option1();
  c.option2 = r->Option2();
  c.offStep = r->OffStep();
  c.name = r->Name();
  while (!c.name.empty() && c.name.back() == ' ') c.name.pop_back();
  if (IsMemoryChannel(file, n))
    c.comment = GetChannelComment(file, n);
  return c;
}

}  // namespace zq4

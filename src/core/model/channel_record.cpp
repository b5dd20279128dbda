/*
 * Moves channel records between the file and independent copies, and reads or changes single flag
 * bits in place. A record edit is read, change, write: the file sees nothing until
 * WriteChannelRecord is called. Flags live outside the record, so their setters take effect
 * immediately. Slots are found through GetChannelRecord and GetChannelFlags, whose null result is
 * handled here.
 */
#include "core/model/channel_record.h"

#include <algorithm>
#include <cstring>

#include "core/model/channel_slots.h"

namespace zq4 {

// Padding spaces are part of the result: a name set as "ABC" comes back with five spaces after it.
std::string ChannelRecord::Name() const {
  const auto* first = bytes.data() + rec::kName;
  const auto* last = std::find(first, first + rec::kNameSize, 0);
  return std::string(first, last);
}

// Filling first removes the rest of a longer old name. Bytes beyond the eighth are ignored.
void ChannelRecord::SetName(std::string_view text) {
  std::fill_n(bytes.data() + rec::kName, rec::kNameSize, ' ');
  for (std::size_t i = 0; i < text.size() && i < rec::kNameSize && text[i] != '\0'; ++i)
    bytes[rec::kName + i] = static_cast<std::uint8_t>(text[i]);
}

std::optional<ChannelRecord> ReadChannelRecord(const RadioDataFile& file, int n) {
  const std::uint8_t* p = GetChannelRecord(file, n);
  if (p == nullptr)
    return std::nullopt;
  ChannelRecord r;
  std::memcpy(r.bytes.data(), p, rec::kSize);
  return r;
}

// False covers both a slot that does not exist and a record that is already identical, so it is
// not by itself a sign of failure.
bool WriteChannelRecord(RadioDataFile& file, int n, const ChannelRecord& record) {
  std::uint8_t* p = GetChannelRecord(file, n);
  if (p == nullptr || std::memcmp(p, record.bytes.data(), rec::kSize) == 0)
    return false;
  std::memcpy(p, record.bytes.data(), rec::kSize);
  return true;
}

namespace {

bool FlagSet(const RadioDataFile& file, int n, std::uint8_t bit) {
  const std::uint8_t* f = GetChannelFlags(file, n);
  return f != nullptr && (*f & bit) != 0;
}

// Changes the given bit alone, leaving the others in the byte as they were.
void PutFlag(RadioDataFile& file, int n, std::uint8_t bit, bool on) {
  std::uint8_t* f = GetChannelFlags(file, n);
  if (f == nullptr)
    return;
  *f = static_cast<std::uint8_t>(on ? (*f | bit) : (*f & ~bit));
}

}  // namespace

bool IsChannelUsed(const RadioDataFile& file, int n) {
  return FlagSet(file, n, kFlagUsed);
}
void SetChannelUsed(RadioDataFile& file, int n, bool used) {
  PutFlag(file, n, kFlagUsed, used);
}

// The null test is needed because a missing slot also reads as not visible, and would otherwise be
// reported as masked.
bool IsChannelMasked(const RadioDataFile& file, int n) {
  return GetChannelFlags(file, n) != nullptr && !FlagSet(file, n, kFlagVisible);
}
// The stored bit means visible, hence the inversion.
void SetChannelMasked(RadioDataFile& file, int n, bool masked) {
  PutFlag(file, n, kFlagVisible, !masked);
}

bool IsChannelSkipped(const RadioDataFile& file, int n) {
  return FlagSet(file, n, kFlagSkip);
}
void SetChannelSkipped(RadioDataFile& file, int n, bool skipped) {
  PutFlag(file, n, kFlagSkip, skipped);
}

bool IsChannelMarked(const RadioDataFile& file, int n) {
  return FlagSet(file, n, kFlagMark);
}
void SetChannelMarked(RadioDataFile& file, int n, bool marked) {
  PutFlag(file, n, kFlagMark, marked);
}

// Reads the name inside the record, not the separate name entry that channel import also fills.
std::string GetChannelName(const RadioDataFile& file, int n) {
  const auto r = ReadChannelRecord(file, n);
  return r ? r->Name() : std::string();
}

// Works on a copy, so setting the same name again leaves the file untouched.
void SetChannelName(RadioDataFile& file, int n, std::string_view text) {
  auto r = ReadChannelRecord(file, n);
  if (!r)
    return;
  r->SetName(text);
  WriteChannelRecord(file, n, *r);
}

}  // namespace zq4

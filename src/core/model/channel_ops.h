// Whole-channel operations of the memory list: delete, copy and swap memory channels together
// with their names, comments and group memberships, and the search for room for new channels.
// They work on the buffer given (the WorkingCopy while a dialog is open) and report nothing; a
// ChannelNumber that is no memory channel makes them do nothing.
#pragma once

#include "core/model/group_table.h"
#include "core/model/radio_data_file.h"

namespace zq4 {

// Clears the used, visible, skip and mark flags (the channel becomes unused and masked), empties
// its name entry and comment, and removes it from every group. The record bytes stay.
void ClearChannel(RadioDataFile& file, GroupTable& groups, int n);

// Copies record, flags, name entry and comment of `from` onto `to`; every group membership of
// `from` moves to `to` (memberships `to` had stay). Copying a channel onto itself changes nothing.
void CopyChannel(RadioDataFile& file, GroupTable& groups, int to, int from);

// Exchanges record, flags, name entries and comments of a and b, and their memberships in every
// group.
void SwapChannels(RadioDataFile& file, GroupTable& groups, int a, int b);

// Number of consecutive unused memory channels from `start` on, up to the last channel, or up to
// the last channel before the twenty band-edge channels when includeLast is false. 0 when start
// is used, below 1 or beyond that limit.
int FreeRunLength(const RadioDataFile& file, int start, bool includeLast);

// First channel of the longest run of unused channels before the band-edge channels (the earlier
// run on a tie), or 1 when there is none; the run's length goes to *length when given.
int FindLargestFreeRun(const RadioDataFile& file, int* length = nullptr);

}  // namespace zq4

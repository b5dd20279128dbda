// The channel editor ("DLLDlgEditMemory" for memory channels, "DLLDlgEditVfo" for the VFO and
// Home slots), procedure DlgProcEditMemory. It edits slot n of the WorkingCopy of App().
#pragma once

#include <functional>

class QWidget;

namespace zq4 {

struct GroupTable;

// What the memory list gives the editor it opens: its group table (masking takes a channel out of
// every group), and how to rebuild a channel's line and to move the list's selection.
struct MemoryListLink {
  GroupTable* groups = nullptr;
  std::function<void(int n)> replaceLine;
  std::function<void(int n)> selectChannel;  // clear the selection, select channel n
};

// Memory channel n (1..240): the last channel shown after OK, -1 after Cancel. A VFO or Home slot
// (-1..-30, list nullptr): 0 after OK, -1 after Cancel.
int DlgProcEditMemory(QWidget* owner, int n, const MemoryListLink* list);

}  // namespace zq4

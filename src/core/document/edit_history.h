// Undo and redo over whole records: every step remembers the record as it was before the step
// (21 KiB), so an undo gives back every byte. Used by the channel table for its own edits and by
// the program for the commands that change the document.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "core/model/radio_data_file.h"

namespace zq4 {

class EditHistory {
 public:
  // Keeps at most `limit` steps; the oldest go first.
  explicit EditHistory(std::size_t limit = 100) : limit_(limit) {}

  // A step named `name` (for example "paste of 12 rows") turned `before` into the current
  // record. Forgets every step that could be redone.
  void Record(std::string name, const RadioDataFile& before);

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // The name of the step an Undo or a Redo would take back or do again; empty when there is none.
  std::string UndoName() const { return undo_.empty() ? std::string() : undo_.back().name; }
  std::string RedoName() const { return redo_.empty() ? std::string() : redo_.back().name; }

  // Gives `current` back the record before the last step; false when there is no step.
  bool Undo(RadioDataFile& current);
  // Does the last undone step again; false when there is none.
  bool Redo(RadioDataFile& current);

  void Clear();
  std::size_t UndoCount() const { return undo_.size(); }

 private:
  struct Step {
    std::string name;
    RadioDataFile record;
  };
  std::deque<Step> undo_, redo_;
  std::size_t limit_;
};

}  // namespace zq4

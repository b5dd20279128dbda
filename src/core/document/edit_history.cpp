/*
 * Keeps two stacks of whole records. Undo and redo exchange the stored record with the current one
 * and move the step to the other stack, so one record per step serves both directions.
 */
#include "core/document/edit_history.h"

#include <utility>

namespace zq4 {

void EditHistory::Record(std::string name, const RadioDataFile& before) {
  redo_.clear();
  undo_.push_back(Step{std::move(name), before});
  while (undo_.size() > limit_) undo_.pop_front();
}

bool EditHistory::Undo(RadioDataFile& current) {
  if (undo_.empty())
    return false;
  Step step = std::move(undo_.back());
  undo_.pop_back();
  // If a step turned A into B, it holds A; after the swap the caller has A and the step holds B,
  // ready for Redo.
  std::swap(step.record, current);
  redo_.push_back(std::move(step));
  return true;
}

bool EditHistory::Redo(RadioDataFile& current) {
  if (redo_.empty())
    return false;
  Step step = std::move(redo_.back());
  redo_.pop_back();
  std::swap(step.record, current);
  undo_.push_back(std::move(step));
  return true;
}

void EditHistory::Clear() {
  undo_.clear();
  redo_.clear();
}

}  // namespace zq4

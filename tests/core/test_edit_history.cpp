#include <gtest/gtest.h>

#include "core/document/edit_history.h"

namespace zq4 {
namespace {

RadioDataFile Marked(std::uint8_t value) {
  RadioDataFile f;
  f.bytes[1000] = value;
  f.bytes[kFileSize - 1] = value;
  return f;
}

TEST(EditHistory, UndoAndRedoGiveBackEveryStepInOrder) {
  EditHistory history;
  RadioDataFile current = Marked(0);
  for (std::uint8_t v = 1; v <= 3; ++v) {
    history.Record("step " + std::to_string(v), current);
    current = Marked(v);
  }
  EXPECT_EQ(history.UndoName(), "step 3");
  EXPECT_FALSE(history.CanRedo());
  for (int v = 2; v >= 0; --v) {
    ASSERT_TRUE(history.Undo(current));
    EXPECT_TRUE(current == Marked(static_cast<std::uint8_t>(v)));
  }
  EXPECT_FALSE(history.Undo(current));
  EXPECT_TRUE(current == Marked(0));
  EXPECT_EQ(history.RedoName(), "step 1");
  ASSERT_TRUE(history.Redo(current));
  ASSERT_TRUE(history.Redo(current));
  EXPECT_TRUE(current == Marked(2));
  EXPECT_EQ(history.UndoName(), "step 2");
  EXPECT_EQ(history.RedoName(), "step 3");

  // A new step forgets what could be redone.
  history.Record("other", current);
  current = Marked(9);
  EXPECT_FALSE(history.CanRedo());
  EXPECT_FALSE(history.Redo(current));
  ASSERT_TRUE(history.Undo(current));
  EXPECT_TRUE(current == Marked(2));
}

TEST(EditHistory, KeepsTheLastHundredSteps) {
  EditHistory history;
  RadioDataFile current = Marked(0);
  for (int v = 1; v <= 130; ++v) {
    history.Record("step", current);
    current = Marked(static_cast<std::uint8_t>(v));
  }
  EXPECT_EQ(history.UndoCount(), 100u);
  while (history.Undo(current)) {
  }
  EXPECT_TRUE(current == Marked(30));
  history.Clear();
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
}

}  // namespace
}  // namespace zq4

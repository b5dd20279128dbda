#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/document/document_history.h"
#include "core/document/edit_history.h"
#include "core/document/working_copy.h"
#include "core/program/program_state.h"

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

namespace zq4 {
namespace {

// Every commit of the WorkingCopy helper is one step of the document's history; undoing back to
// the saved record clears Changed, any other state sets it.
TEST(DocumentHistory, CommitsAreStepsAndChangedFollowsTheSavedRecord) {
  auto state = std::make_unique<ProgramState>();
  StartDocumentHistory(*state);
  auto edit = [&](const char* name, std::uint8_t value, CommitMode mode) {
    WorkingCopyCommand c;
    c.name = name;
    c.mode = mode;
    c.run = [value](RadioDataFile& wc) {
      wc.bytes[5000] = value;
      return true;
    };
    RunOnWorkingCopy(*state, c);
  };
  edit("first", 1, CommitMode::IfChanged);
  state->commandName = "second";
  edit("", 2, CommitMode::IfChanged);
  edit("same bytes", 2, CommitMode::Always);  // counts as a change, but is no step
  EXPECT_EQ(state->history.steps.UndoCount(), 2u);
  EXPECT_EQ(state->history.steps.UndoName(), "second");
  MarkDocumentSaved(*state);
  state->doc.changed = false;

  ASSERT_TRUE(UndoDocumentStep(*state));
  EXPECT_EQ(state->document.bytes[5000], 1);
  EXPECT_TRUE(state->doc.changed);
  EXPECT_TRUE(state->workingCopy == state->document);
  ASSERT_TRUE(UndoDocumentStep(*state));
  EXPECT_EQ(state->document.bytes[5000], 0);
  EXPECT_FALSE(UndoDocumentStep(*state));
  ASSERT_TRUE(RedoDocumentStep(*state));
  ASSERT_TRUE(RedoDocumentStep(*state));
  EXPECT_EQ(state->document.bytes[5000], 2);
  EXPECT_FALSE(state->doc.changed);

  StartDocumentHistory(*state);
  EXPECT_FALSE(state->history.steps.CanUndo());
  EXPECT_FALSE(UndoDocumentStep(*state));
}

}  // namespace
}  // namespace zq4

namespace zq4 {
namespace {

// Edits made in place between two commands (the main view's fields): each is in the Document and
// the WorkingCopy at once, they count as a change only while a byte differs from where they
// began, and together they are one undo step, recorded when the next command begins.
TEST(DocumentHistory, EditsInPlaceAreOneStepAndAChangeOnlyWhileAByteDiffers) {
  struct Case {
    const char* name;
    bool changedBefore;
    std::vector<int> values;     // written one after the other into byte 5000 (it starts 0)
    std::vector<bool> reported;  // what each EditInPlace returned
    bool changed;                // Changed after the last one
    bool step;                   // an undo step was recorded
  };
  const Case cases[] = {
      {"one edit", false, {3}, {true}, true, true},
      {"no byte changes", false, {0}, {false}, false, false},
      {"set back", false, {3, 0}, {true, true}, false, false},
      {"set back but changed before", true, {3, 0}, {true, true}, true, false},
      {"several in a row", false, {1, 2, 2, 3}, {true, true, false, true}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto state = std::make_unique<ProgramState>();
    StartDocumentHistory(*state);
    state->doc.changed = c.changedBefore;
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      const auto value = static_cast<std::uint8_t>(c.values[i]);
      EXPECT_EQ(EditInPlace(*state, "main view edit",
                            [value](RadioDataFile& f) { f.bytes[5000] = value; }),
                c.reported[i]);
      EXPECT_EQ(state->document.bytes[5000], value);
      EXPECT_TRUE(state->workingCopy == state->document);
    }
    EXPECT_EQ(state->doc.changed, c.changed);
    EXPECT_FALSE(state->history.steps.CanUndo());  // not before the next command
    EXPECT_EQ(UndoStepName(state->history), c.step ? "main view edit" : "");

    WorkingCopyCommand next;
    next.name = "next";
    next.run = [](RadioDataFile& wc) {
      wc.bytes[6000] = 9;
      return true;
    };
    RunOnWorkingCopy(*state, next);
    ASSERT_EQ(state->history.steps.UndoCount(), c.step ? 2u : 1u);
    ASSERT_TRUE(UndoDocumentStep(*state));  // the command
    if (c.step) {
      EXPECT_EQ(state->history.steps.UndoName(), "main view edit");
      ASSERT_TRUE(UndoDocumentStep(*state));  // all the edits at once
      EXPECT_EQ(state->document.bytes[5000], 0);
    }
    EXPECT_FALSE(state->history.steps.CanUndo());
  }
}

// Changed set by something else between two such edits (no command ran) stays set when an edit
// is set back afterwards.
TEST(DocumentHistory, AnEditSetBackKeepsAChangeMadeMeanwhile) {
  auto state = std::make_unique<ProgramState>();
  StartDocumentHistory(*state);
  auto write = [&](std::uint8_t v) {
    EditInPlace(*state, "main view edit", [v](RadioDataFile& f) { f.bytes[5000] = v; });
  };
  write(3);
  write(0);
  EXPECT_FALSE(state->doc.changed);
  state->doc.changed = true;  // e.g. an export, which counts as a change without a byte
  write(3);
  write(0);
  EXPECT_TRUE(state->doc.changed);
}

}  // namespace
}  // namespace zq4

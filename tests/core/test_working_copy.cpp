// The editing contract between the Document and the WorkingCopy.
#include <gtest/gtest.h>

#include "core/document/document_history.h"
#include "core/document/working_copy.h"
#include "core/program/program_state.h"

namespace zq4 {
namespace {

constexpr std::size_t kEdited = 7140;  // any image byte

struct Case {
  const char* name;
  CommitMode mode;
  bool ok;     // the command's result
  bool edits;  // the command changes a byte of the WorkingCopy
  bool markFirst;
  bool committed;  // expected
  bool changed;    // expected Changed afterwards (it starts clear)
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class WorkingCopyModes : public testing::TestWithParam<Case> {};

TEST_P(WorkingCopyModes, CommitsByModeAndLeavesBothBuffersEqual) {
  const Case& c = GetParam();
  ProgramState st;
  st.document.Img(kEdited) = 3;
  st.workingCopy.Img(100) = 9;  // stale content from an earlier command
  int completions = 0;
  WorkingCopyCommand cmd;
  cmd.mode = c.mode;
  cmd.markChangedFirst = c.markFirst;
  cmd.run = [&](RadioDataFile& wc) {
    EXPECT_EQ(wc, st.document);  // the command starts from the Document
    if (c.edits)
      wc.Img(kEdited) = 4;
    return c.ok;
  };
  cmd.complete = [&](RadioDataFile&) { ++completions; };
  WorkingCopyResult r = RunOnWorkingCopy(st, cmd);
  EXPECT_EQ(r.ok, c.ok);
  EXPECT_EQ(r.committed, c.committed);
  EXPECT_EQ(completions, c.committed ? 1 : 0);
  EXPECT_EQ(st.document.Img(kEdited), c.committed && c.edits ? 4 : 3);
  EXPECT_EQ(st.doc.changed, c.changed);
  EXPECT_EQ(st.workingCopy, st.document);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, WorkingCopyModes,
    testing::Values(
        Case{"EditorOkWithEdit", CommitMode::IfChanged, true, true, false, true, true},
        Case{"EditorOkNoEdit", CommitMode::IfChanged, true, false, false, false, false},
        Case{"EditorCancelled", CommitMode::IfChanged, false, true, false, false, false},
        Case{"ImportOkNoByteDiffers", CommitMode::Always, true, false, false, true, true},
        Case{"ReceiveFailed", CommitMode::Always, false, true, false, false, false},
        Case{"SendChangesCopyOnly", CommitMode::Never, true, true, false, false, false},
        Case{"SendFailed", CommitMode::Never, false, true, false, false, false},
        Case{"ExportCancelledStillChanged", CommitMode::Never, false, false, true, false, true}),
    [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// An edit made in place before the command (a main-view field) and `prepare` are both in what the
// command gets; what `prepare` does alone is no change.
TEST(WorkingCopy, EditsInPlaceAndPrepareReachTheCommandBeforeTheCopy) {
  ProgramState st;
  std::vector<std::string> order;
  WorkingCopyCommand cmd;
  cmd.prepare = [&](RadioDataFile& doc) {
    order.push_back("prepare");
    EXPECT_EQ(&doc, &st.document);
    doc.SetU8(180, 1);  // e.g. a rebuilt summary
  };
  cmd.run = [&](RadioDataFile& wc) {
    order.push_back("run");
    EXPECT_EQ(wc.U8(180), 1);
    return true;
  };
  RunOnWorkingCopy(st, cmd);
  EXPECT_EQ(order, (std::vector<std::string>{"prepare", "run"}));
  EXPECT_FALSE(st.doc.changed);  // nothing differed between the buffers after the copy

  EditInPlace(st, "main view edit", [](RadioDataFile& doc) { doc.Img(kEdited) = 7; });
  cmd.run = [&](RadioDataFile& wc) {
    EXPECT_EQ(wc.Img(kEdited), 7);
    return true;
  };
  RunOnWorkingCopy(st, cmd);
  EXPECT_EQ(st.document.Img(kEdited), 7);
  EXPECT_TRUE(st.doc.changed);  // the edit's own change
}

TEST(WorkingCopy, NeverClearsAChangedFlagItFound) {
  ProgramState st;
  st.doc.changed = true;
  WorkingCopyCommand cmd;
  cmd.run = [](RadioDataFile&) { return false; };
  RunOnWorkingCopy(st, cmd);
  EXPECT_TRUE(st.doc.changed);
}

}  // namespace
}  // namespace zq4

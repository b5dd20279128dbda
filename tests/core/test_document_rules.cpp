// The document's name, title, question, data folder and command-line file.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/common/utf8_path.h"
#include "core/document/document.h"

namespace zq4 {
namespace {

TEST(DocumentRules, NewDocumentStateAndTitle) {
  DocumentState doc;
#ifdef _WIN32
  doc.dataDir = "C:\\Users\\ham\\radio";
  const std::string newPath = "C:\\Users\\ham\\radio\\NONAME.RDF";
#else
  doc.dataDir = "/home/ham/radio";
  const std::string newPath = "/home/ham/radio/NONAME.RDF";
#endif
  // These three start at the opposite of a new document's values, so each check below fails if the
  // reset skips its field. The data folder is set first because the new path is built from it.
  doc.name = "A.RDF";
  doc.changed = true;
  doc.untitled = false;
  ResetDocumentState(doc);
  EXPECT_EQ(doc.name, "NONAME.RDF");
  EXPECT_EQ(doc.path, newPath);
  EXPECT_FALSE(doc.changed);
  EXPECT_TRUE(doc.untitled);
  EXPECT_EQ(WindowTitle(doc), "ZQ-4M Programmer - NONAME.RDF");
  EXPECT_EQ(QuerySaveMessage(doc),
            (Message{"NONAME.RDF has been changed.\nSave file before closing?", "ZQ-4M Programmer",
                     Icon::Question, Buttons::YesNoCancel}));
}

TEST(DocumentRules, DataFolderFollowsTheChosenFile) {
  struct Case {
    const char* before;
    const char* chosen;
    const char* after;
    bool write;
  };
  for (Case c : {Case{"/home/a", "/radio/A.RDF", "/radio", true},
                 // Folders that differ in letter case only are different folders where the file
                 // system tells them apart.
                 Case{"/RADIO", "/radio/A.RDF", "/radio", !kFolderNamesIgnoreCase},
                 Case{"/x/BAD", "/x/bad/f.rdf", "/x/bad", !kFolderNamesIgnoreCase},
                 Case{"/radio", "/radio/B.RDF", "/radio", false},
                 Case{"/radio", "/radio/sub/B.rdf", "/radio/sub", true},
                 Case{"/radio", "/A.RDF", "/", true}}) {
    DocumentState doc;
    doc.dataDir = c.before;
    // The result tells whether the folder counts as changed, but the folder text is taken over
    // either way. Where letter case is ignored, "/RADIO" still becomes "/radio" while the result
    // is false.
    EXPECT_EQ(FollowDataFolder(doc, c.chosen), c.write) << c.chosen;
    EXPECT_EQ(doc.dataDir, c.after) << c.chosen;
  }
  EXPECT_EQ(FileTitleOf("/radio/A.RDF"), "A.RDF");
}

TEST(DocumentRules, FullPathKeepsTheBytesOfTheName) {
#ifndef _WIN32
  // The bytes E9 and FF are not valid UTF-8 here and must come back unchanged, not replaced or
  // refused.
  EXPECT_EQ(FullPathOf("/radio/caf\xE9/\xFF.rdf"), "/radio/caf\xE9/\xFF.rdf");
  // The dot steps are resolved in the text: "./" is dropped and "a/.." cancels out.
  EXPECT_EQ(FullPathOf("/radio/./a/../B.rdf"), "/radio/B.rdf");
  const std::string here = PathUtf8(std::filesystem::current_path());
  EXPECT_EQ(FullPathOf("\xFF.rdf"),
            (std::filesystem::path(Utf8Path(here)) / "\xFF.rdf").lexically_normal().string());
#endif
}

TEST(DocumentRules, CommandLineFile) {
  using Args = std::vector<std::string>;
  struct Case {
    Args args;
    std::optional<std::string> file;
  };
  // Arguments starting with "-" are skipped and the first other one is taken. It gets ".rdf" only
  // if it has a folder part and no dot in its last part, so "/radio/A" is extended while a bare
  // "A" stays as it is.
  const Case cases[] = {
      {{}, std::nullopt},
      {{"-x", "--verbose"}, std::nullopt},
      {{"/radio/A"}, "/radio/A.rdf"},
      {{"A"}, "A"},
      {{"-x", "/radio/club net.rdf", "other"}, "/radio/club net.rdf"},
      {{"radio.d/A"}, "radio.d/A.rdf"},  // a dot in a folder name does not count
      {{"/radio/a.b"}, "/radio/a.b"},
  };
  for (const Case& c : cases) EXPECT_EQ(CommandLineFile(c.args), c.file);
}

}  // namespace
}  // namespace zq4

// The Import dialog (object name "importDialog"): the file chosen with Browse and the reading
// options. Its controls: "fileName", "browseButton", "headers", "fieldsFixedLength",
// "fieldsDelimited", "fieldSeparator", "tabButton", "textSeparator", "recognisedLayout",
// "mapByHandButton", "beginButton", "cancelButton", "helpButton".
#pragma once

#include <QDialog>
#include <QString>

#include "core/exchange/import_definitions.h"
#include "core/program/program_state.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zq4 {

class ImportDialog : public QDialog {
 public:
  // Browse starts in the folder of the "ImportDir" setting and writes the chosen file's folder
  // back there. When the chosen file is a list in a known layout the dialog says which
  // ("Recognised layout: ...") and offers "Map fields by hand...", which also ends it like Begin.
  ImportDialog(QWidget* owner, const ProgramSettings& settings, ImportOptions& options);
  // Shows it: true for Begin (the options then hold the file and how to read it), false for
  // Cancel. `mapByHand` tells whether it ended with "Map fields by hand...".
  bool Run(bool* mapByHand = nullptr);

 private:
  QLineEdit* SeparatorEdit(const char* text, const char* name);
  void Browse();
  // Whether the chosen file's header row names a known layout.
  void ShowLayout();
  // One character is the separator; "Tab" and "\t" stand for the tab character.
  static int Separator(const QLineEdit* edit);
  void Begin();

  const ProgramSettings& settings_;
  ImportOptions& options_;
  bool mapByHand_ = false;
  QLabel* recognised_;
  QPushButton* mapByHandButton_;
  QString path_, title_;
  QLineEdit* filename_;
  QCheckBox* headers_;
  QRadioButton* fixed_;
  QRadioButton* delimited_;
  QLineEdit* fieldSeparator_;
  QLineEdit* textSeparator_;
};

}  // namespace zq4

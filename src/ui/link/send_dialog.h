// The send dialog (object name "sendDialog") with its template display ("templateName"), Browse
// Template ("browseTemplateButton") and Send ("sendButton"), and the dialog that closes a
// successful send (object name "sendDoneDialog", with "okButton" and "helpButton").
#pragma once

#include <QDialog>

#include "core/link/clone_send.h"
#include "core/model/radio_data_file.h"
#include "core/program/program_state.h"
#include "ui/link/link_dialog.h"

class QLabel;
class QPushButton;

namespace zq4 {

class SendDialog : public LinkDialog {
 public:
  // Sends `workingCopy` (only it changes: the template's identification bytes) through the
  // program's port, with the template of the settings.
  SendDialog(QWidget* owner, ProgramState& state, RadioDataFile& workingCopy);
  // True when the whole image and its checksum went out.
  bool Send();

 private:
  void ShowTemplateName();
  void StartSend();
  void BrowseTemplate();

  ProgramState& state_;
  link::CloneSend machine_;
  QLabel* name_;
  QPushButton* browse_;
  QPushButton* send_;
};

class SendDoneDialog : public QDialog {
 public:
  explicit SendDoneDialog(QWidget* owner);
};

// The send dialog, and the done dialog after a success; true when the image went out.
bool SendImage(QWidget* owner, ProgramState& state, RadioDataFile& workingCopy);

}  // namespace zq4

/*
 * Lets the user choose a template and sends the working copy to the radio. The machine is started
 * and driven before the event loop, but the transfer waits for the Send button, which reads the
 * template from disk and presses the machine with its image. The template path lives in the
 * program's settings, which the name display, the browse button and the send all share. Both
 * buttons depend on the machine being idle, and a successful send is followed by a separate
 * closing dialog.
 */
#include "ui/link/send_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "core/document/settings.h"
#include "core/document/template_file.h"
#include "core/link/clone_send.h"
#include "core/link/radio_commands.h"
#include "ui/app/help.h"
#include "ui/app/message_seam.h"

namespace zq4 {

SendDialog::SendDialog(QWidget* owner, ProgramState& state, RadioDataFile& workingCopy)
    : LinkDialog(owner, state.port, QStringLiteral("Send Data to Radio"),
                 QStringLiteral("Put the radio in clone mode, ready to receive, then press "
                                "Send.\nThe radio's own identification comes from the "
                                "template:"),
                 kHelpSend),
      state_(state),
      machine_(state.port, workingCopy.Image()) {
  setObjectName(QStringLiteral("sendDialog"));
  name_ = new QLabel(this);
  name_->setObjectName(QStringLiteral("templateName"));
  // Index 1 places the name after the first item of the base dialog's layout. The static_cast is
  // unchecked, so that layout has to stay a QBoxLayout.
  static_cast<QBoxLayout*>(layout())->insertWidget(1, name_);
  browse_ = AddButton(QStringLiteral("Browse Template..."), "browseTemplateButton");
  send_ = AddButton(QStringLiteral("&Send"), "sendButton");
  // Enter or Alt+S starts the send as soon as the dialog is up.
  send_->setDefault(true);
  send_->setFocus();
  ShowTemplateName();
  // Ties both buttons to the machine's state, so that neither the template nor the transfer can be
  // started anew from them during a send.
  afterStep = [this] {
    browse_->setEnabled(machine_.Idle());
    send_->setEnabled(machine_.Idle());
  };
  connect(send_, &QPushButton::clicked, this, [this] { StartSend(); });
  connect(browse_, &QPushButton::clicked, this, [this] { BrowseTemplate(); });
}

void SendDialog::ShowTemplateName() {
  name_->setText(QString::fromStdString(link::TemplateDisplayName(state_.settings.templateFile)));
}

bool SendDialog::Send() {
  machine_.Start();
  Drive(machine_);
  // The link dialog ends with 0 on success, not with QDialog::Accepted.
  return exec() == 0;
}

void SendDialog::StartSend() {
  if (!machine_.Idle())
    return;  // a transfer is under way
  // Without a template the dialog stays open and the machine is not pressed, so the user can
  // browse and try again.
  if (state_.settings.templateFile.empty()) {
    ShowMessage(this, Message{"No template file specified.\nUse Browse Template to select "
                              "one\nor Help for create instructions.\n",
                              kProgramTitle, Icon::None, Buttons::Ok});
    return;
  }
  // Read anew at each press, so edits to the file count. The object is gone when this function
  // returns, so the machine must not refer to its image after that.
  auto templ = std::make_unique<RadioDataFile>();
  Outcome read = ReadTemplate(*templ, state_.settings.templateFile);
  // Messages are shown whatever the result; only `ok` decides whether the send goes on.
  ShowMessages(this, read.messages);
  if (!read.ok)
    return;
  // Disabled before the press is handled, so that a later afterStep has the last word on their
  // state.
  browse_->setEnabled(false);
  send_->setEnabled(false);
  Driver()->Handle(machine_.Press(templ->Image()));
}

void SendDialog::BrowseTemplate() {
  FileDialogRequest request;
  request.title = QStringLiteral("Select Radio Template File");
  request.filters = {{QStringLiteral("Template Files (*.tpl)"), QStringLiteral("*.tpl")},
                     {QStringLiteral("All files (*.*)"), QStringLiteral("*.*")}};
  request.folder = QString::fromStdString(state_.doc.dataDir);
  request.defaultExtension = QStringLiteral("tpl");
  if (auto picked = GetOpenFile(this, request)) {
    // The new path takes effect in memory before it is stored, so the next send uses it even if
    // storing reports a problem. Cancelling the file dialog leaves it as it was.
    state_.settings.templateFile = picked->path.toStdString();
    ShowMessages(this, WriteTemplateFileSetting(state_.settings).messages);
  }
  ShowTemplateName();
}

SendDoneDialog::SendDoneDialog(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("sendDoneDialog"));
  setWindowTitle(QStringLiteral("Send Data to Radio"));
  auto* text = new QLabel(
      QStringLiteral("The data have been sent to the radio.\nThe radio shows whether it took "
                     "them; switch it off and on again to leave clone mode."),
      this);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
  QPushButton* help = buttons->addButton(QDialogButtonBox::Help);
  help->setText(QStringLiteral("&Help"));
  ok->setObjectName(QStringLiteral("okButton"));
  help->setObjectName(QStringLiteral("helpButton"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(buttons);
  QObject::connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  QObject::connect(help, &QPushButton::clicked, this,
                   [this] { OpenHelpContext(this, kHelpSendDone); });
}

bool SendImage(QWidget* owner, ProgramState& state, RadioDataFile& workingCopy) {
  // The send dialog is a temporary that is destroyed at the end of this condition, so it is gone
  // before the closing dialog appears.
  if (!SendDialog(owner, state, workingCopy).Send())
    return false;
  SendDoneDialog(owner).exec();
  return true;
}

}  // namespace zq4

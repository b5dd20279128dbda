/*
 * Sends the working copy to the radio with dialogs built from local objects and lambdas rather
 * than classes of their own. The first function sets up the buttons, starts and drives the
 * machine, and blocks in the event loop until the dialog ends; pressing Send reads the template
 * and begins the transfer. The template path in the program's settings is shared by the name
 * display, the browse handler and the send handler. The closing dialog is shown only after a
 * result of 0.
 */
#include "ui/link/write_radio_dialog.h"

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
#include "ui/app/app_state.h"
#include "ui/app/controls.h"
#include "ui/app/help.h"
#include "ui/app/message_seam.h"
#include "ui/link/link_dialog.h"

namespace zq4 {

// The lambdas capture the locals by reference. That holds only because exec() blocks inside this
// function; a modeless dialog would leave them dangling.
int DlgProcWriteRadio(QWidget* owner, ProgramState& state, RadioDataFile& workingCopy) {
  LinkDialog dialog(owner, state.port, QStringLiteral("Send Data to Radio"),
                    QStringLiteral("Put the radio in clone mode, ready to receive, then press "
                                   "Send.\nThe radio's own identification comes from the "
                                   "template:"),
                    kHelpSend);
  auto* name = new QLabel(&dialog);
  SetControlId(name, 104);
  // Goes in after the first layout item; the unchecked cast relies on the link dialog using a
  // QBoxLayout.
  static_cast<QBoxLayout*>(dialog.layout())->insertWidget(1, name);
  QPushButton* browse = dialog.AddButton(QStringLiteral("Browse Template..."), 103);
  QPushButton* send = dialog.AddButton(QStringLiteral("&Send"), 1);
  // Enter or Alt+S starts the send as soon as the dialog is up.
  send->setDefault(true);
  send->setFocus();
  auto showName = [&] {
    name->setText(QString::fromStdString(link::TemplateDisplayName(state.settings.templateFile)));
  };
  showName();

  link::CloneSend machine(state.port, workingCopy.Image());
  machine.Start();
  // Set before Drive, so that a step taken from there on already finds the hook.
  dialog.afterStep = [&] {
    browse->setEnabled(machine.Idle());
    send->setEnabled(machine.Idle());
  };
  dialog.Drive(machine);

  QObject::connect(send, &QPushButton::clicked, &dialog, [&] {
    if (!machine.Idle())
      return;  // a transfer is under way
    // The dialog remains open after this message, so a template can be chosen and Send pressed
    // again.
    if (state.settings.templateFile.empty()) {
      ShowMessage(&dialog, Message{"No template file specified.\nUse Browse Template to select "
                                   "one\nor Help for create instructions.\n",
                                   kProgramTitle, Icon::None, Buttons::Ok});
      return;
    }
    // Loaded afresh for each press and freed when the handler ends, so the machine must not hold
    // on to its image beyond that.
    auto templ = std::make_unique<RadioDataFile>();
    Outcome read = ReadTemplate(*templ, state.settings.templateFile);
    // Shown on success too; only `ok` stops the send.
    ShowMessages(&dialog, read.messages);
    if (!read.ok)
      return;
    // Done before the press is handled, since afterStep may set the buttons again and must not be
    // overruled.
    browse->setEnabled(false);
    send->setEnabled(false);
    dialog.Driver()->Handle(machine.Press(templ->Image()));
  });
  QObject::connect(browse, &QPushButton::clicked, &dialog, [&] {
    FileDialogRequest request;
    request.title = QStringLiteral("Select Radio Template File");
    request.filters = {{QStringLiteral("Template Files (*.tpl)"), QStringLiteral("*.tpl")},
                       {QStringLiteral("All files (*.*)"), QStringLiteral("*.*")}};
    request.folder = QString::fromStdString(state.doc.dataDir);
    request.defaultExtension = QStringLiteral("tpl");
    if (auto picked = GetOpenFile(&dialog, request)) {
      // Changed in memory first, so the choice holds for this run even when storing it reports a
      // problem.
      state.settings.templateFile = picked->path.toStdString();
      ShowMessages(&dialog, WriteTemplateFileSetting(state.settings).messages);
    }
    // Also runs after a cancelled file dialog, where it just shows the unchanged name again.
    showName();
  });
  return dialog.exec();
}

int DlgProcWriteRadioDone(QWidget* owner) {
  QDialog dialog(owner);
  dialog.setWindowTitle(QStringLiteral("Send Data to Radio"));
  auto* text = new QLabel(
      QStringLiteral("The data have been sent to the radio.\nThe radio shows whether it took "
                     "them; switch it off and on again to leave clone mode."),
      &dialog);
  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
  QPushButton* help = buttons->addButton(QDialogButtonBox::Help);
  help->setText(QStringLiteral("&Help"));
  SetControlId(ok, 1);
  SetControlId(help, 9);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(text);
  layout->addWidget(buttons);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(help, &QPushButton::clicked, &dialog,
                   [&] { OpenHelpContext(&dialog, kHelpSendDone); });
  // The result is ignored: OK and the close box both lead to the 0 below.
  dialog.exec();
  return 0;
}

bool SendImage(QWidget* owner, ProgramState& state, RadioDataFile& workingCopy) {
  // Any result but 0 counts as not sent, so the closing dialog is skipped.
  if (DlgProcWriteRadio(owner, state, workingCopy) != 0)
    return false;
  DlgProcWriteRadioDone(owner);
  return true;
}

}  // namespace zq4

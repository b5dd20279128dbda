/*
 * Asks for a template name and writes the template file from the program state. The write happens
 * in the Create button's handler while the dialog is still open, so Create() returns true only
 * after a successful write, and a caller can go on from there without checking again.
 */
#include "ui/link/create_template_dialog.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/link/radio_commands.h"
#include "ui/app/document_commands.h"
#include "ui/app/help.h"
#include "ui/app/message_seam.h"

namespace zq4 {

CreateTemplateDialog::CreateTemplateDialog(QWidget* owner, ProgramState& state)
    : QDialog(owner), state_(state) {
  setObjectName(QStringLiteral("createTemplateDialog"));
  setWindowTitle(QStringLiteral("Create Template"));
  auto* text = new QLabel(QStringLiteral("The data from your radio are kept as a template in the "
                                         "data folder.\nTemplate name:"),
                          this);
  auto* name = new QLineEdit(QStringLiteral("Template"), this);
  name->setObjectName(QStringLiteral("templateName"));
  name->setMaxLength(8);
  // The preset is selected, so a name typed at once replaces it; with the cursor after the
  // eight characters of "Template" nothing could be typed at all.
  name->selectAll();
  auto* create = new QPushButton(QStringLiteral("Create"), this);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  auto* help = new QPushButton(QStringLiteral("&Help"), this);
  create->setObjectName(QStringLiteral("createButton"));
  cancel->setObjectName(QStringLiteral("cancelButton"));
  help->setObjectName(QStringLiteral("helpButton"));
  // Enter in the name field presses Create.
  create->setDefault(true);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(create);
  row->addWidget(cancel);
  row->addWidget(help);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(name);
  layout->addLayout(row);

  // The name is passed on as typed, within the limit of eight characters. The edit field can be
  // captured by pointer because it is a child of the dialog and lives as long as this connection.
  QObject::connect(create, &QPushButton::clicked, this, [this, name] {
    std::string path = link::TemplatePathFor(state_.doc.dataDir, name->text().toStdString());
    Outcome written = link::CreateTemplateFile(state_, state_, state_.settings, path);
    // A failed write leaves the dialog open for another name or Cancel.
    ShowMessages(DocumentOwner(), written.messages);
    // Messages from the write are shown in either case; closing depends on ok alone.
    if (written.ok)
      accept();
  });
  QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  QObject::connect(help, &QPushButton::clicked, this,
                   [this] { OpenHelpContext(this, kHelpCreateTemplate); });
}

// Cancel, Escape and the close box all end in Rejected, so each of them reads as false.
bool CreateTemplateDialog::Create() {
  return exec() == QDialog::Accepted;
}

}  // namespace zq4

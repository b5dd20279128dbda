#include "ui/link/create_template_dialog.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/link/radio_commands.h"
#include "ui/app/app_state.h"
#include "ui/app/controls.h"
#include "ui/app/document_commands.h"
#include "ui/app/help.h"
#include "ui/app/message_seam.h"

namespace zq4 {

int DlgProcCreateTemplate(QWidget* owner, ProgramState& state) {
  QDialog dialog(owner);
  dialog.setWindowTitle(QStringLiteral("Create Template"));
  auto* text = new QLabel(QStringLiteral("The data from your radio are kept as a template in the "
                                         "data folder.\nTemplate name:"),
                          &dialog);
  auto* name = new QLineEdit(QStringLiteral("Template"), &dialog);
  SetControlId(name, 102);
  name->setMaxLength(8);
  // The preset is selected, so a name typed at once replaces it; with the cursor after the
  // eight characters of "Template" nothing could be typed at all.
  name->selectAll();
  auto* create = new QPushButton(QStringLiteral("Create"), &dialog);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
  auto* help = new QPushButton(QStringLiteral("&Help"), &dialog);
  SetControlId(create, 101);
  SetControlId(cancel, 2);
  SetControlId(help, 9);
  create->setDefault(true);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(create);
  row->addWidget(cancel);
  row->addWidget(help);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(text);
  layout->addWidget(name);
  layout->addLayout(row);

  QObject::connect(create, &QPushButton::clicked, &dialog, [&] {
    std::string path = link::TemplatePathFor(state.doc.dataDir, name->text().toStdString());
    Outcome written = link::CreateTemplateFile(state, state, state.settings, path);
    // A failed write leaves the dialog open for another name or Cancel.
    ShowMessages(DocumentOwner(), written.messages);
    if (written.ok)
      dialog.accept();
  });
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  QObject::connect(help, &QPushButton::clicked, &dialog,
                   [&] { OpenHelpContext(&dialog, kHelpCreateTemplate); });
  return dialog.exec() == QDialog::Accepted ? 0 : -1;
}

}  // namespace zq4

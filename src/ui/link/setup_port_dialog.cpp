/*
 * Lets the user pick a serial port from a list and returns its position, which is also the port
 * number, so the caller must pass the entries in that order with "None" first.
 */
#include "ui/link/setup_port_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/app/controls.h"
#include "ui/app/message_seam.h"

namespace zq4 {

int DlgProcSetupPort(QWidget* owner, const std::vector<link::SetupEntry>& entries, int selected) {
  QDialog dialog(owner);
  dialog.setWindowTitle(QStringLiteral("Setup Port"));
  auto* label = new QLabel(QStringLiteral("Serial Port"), &dialog);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* combo = new QComboBox(&dialog);
  SetControlId(combo, 101);
  for (const auto& e : entries) combo->addItem(QString::fromStdString(e.text));
  combo->setCurrentIndex(selected);
  label->setBuddy(combo);
  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
  QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
  SetControlId(ok, 1);
  SetControlId(cancel, 2);
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(combo, 1);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(row);
  layout->addWidget(buttons);

  // Filled only by a valid OK.
  int chosen = -1;
  QObject::connect(ok, &QPushButton::clicked, &dialog, [&] {
    int index = combo->currentIndex();
    // The combo box gives -1 when nothing is selected, for instance with an empty list. Such an
    // index, or one above 9, shows the message and leaves the dialog open for another choice.
    if (index < 0 || index > 9) {
      ShowMessage(&dialog, Message{"Invalid Port", "Error", Icon::None, Buttons::Ok});
      return;
    }
    chosen = index;
    dialog.accept();
  });
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  return dialog.exec() == QDialog::Accepted ? chosen : -1;
}

}  // namespace zq4

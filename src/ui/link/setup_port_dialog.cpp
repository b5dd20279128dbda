/*
 * Offers the given port entries in a combo box and returns the index of the confirmed one. OK
 * records the choice only after a range check, and Choose runs the dialog and turns every other
 * ending into -1.
 */
#include "ui/link/setup_port_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/app/message_seam.h"

namespace zq4 {

SetupPortDialog::SetupPortDialog(QWidget* owner, const std::vector<link::SetupEntry>& entries,
                                 int selected)
    : QDialog(owner) {
  setObjectName(QStringLiteral("setupPortDialog"));
  setWindowTitle(QStringLiteral("Setup Port"));
  auto* label = new QLabel(QStringLiteral("Serial Port"), this);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  port_ = new QComboBox(this);
  port_->setObjectName(QStringLiteral("serialPort"));
  for (const auto& e : entries) port_->addItem(QString::fromStdString(e.text));
  // With -1 nothing is selected, and OK then answers "Invalid Port".
  port_->setCurrentIndex(selected);
  label->setBuddy(port_);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
  QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
  ok->setObjectName(QStringLiteral("okButton"));
  cancel->setObjectName(QStringLiteral("cancelButton"));
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(port_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(buttons);

  connect(ok, &QPushButton::clicked, this, [this] {
    int index = port_->currentIndex();
    // Index 0 to 9 fits the ten entries; -1 is what the combo box gives without a selection.
    // Returning before accept() keeps the dialog open for another choice.
    if (index < 0 || index > 9) {
      ShowMessage(this, Message{"Invalid Port", "Error", Icon::None, Buttons::Ok});
      return;
    }
    chosen_ = index;
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int SetupPortDialog::Choose() {
  // `chosen_` counts only after an accepted run.
  return exec() == QDialog::Accepted ? chosen_ : -1;
}

}  // namespace zq4

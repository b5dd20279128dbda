#include "ui/exchange/dialog_buttons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include "ui/app/controls.h"
#include "ui/app/help.h"

namespace zq4 {

QDialogButtonBox* OkCancelHelpButtons(QDialog* dialog, std::function<void()> ok, int helpContext) {
  auto* box = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, dialog);
  SetControlId(box->button(QDialogButtonBox::Ok), 1);
  SetControlId(box->button(QDialogButtonBox::Cancel), 2);
  SetControlId(box->button(QDialogButtonBox::Help), 9);
  box->button(QDialogButtonBox::Help)->setText(QObject::tr("&Help"));
  QObject::connect(box, &QDialogButtonBox::accepted, dialog, std::move(ok));
  QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  QObject::connect(box->button(QDialogButtonBox::Help), &QPushButton::clicked, dialog,
                   [dialog, helpContext] { OpenHelpContext(dialog, helpContext); });
  return box;
}

}  // namespace zq4

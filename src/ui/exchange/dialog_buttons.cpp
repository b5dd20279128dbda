/*
 * Builds one button box parented to the dialog and wires its three buttons; placing the returned
 * box in a layout is left to the caller.
 */
#include "ui/exchange/dialog_buttons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include "ui/app/help.h"

namespace zq4 {

QDialogButtonBox* OkCancelHelpButtons(QDialog* dialog, std::function<void()> ok, int helpContext) {
  auto* box = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, dialog);
  box->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
  box->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
  box->button(QDialogButtonBox::Help)->setObjectName(QStringLiteral("helpButton"));
  box->button(QDialogButtonBox::Help)->setText(QObject::tr("&Help"));
  // OK only runs the callback, so the dialog stays open unless the callback closes it, which lets
  // a caller refuse bad input.
  QObject::connect(box, &QDialogButtonBox::accepted, dialog, std::move(ok));
  QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  QObject::connect(box->button(QDialogButtonBox::Help), &QPushButton::clicked, dialog,
                   [dialog, helpContext] { OpenHelpContext(dialog, helpContext); });
  return box;
}

}  // namespace zq4

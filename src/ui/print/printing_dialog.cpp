/*
 * Shows how far a print job has come and carries the user's wish to stop back to it through a bool
 * the caller owns. Open returns at once, so the job has to process events for clicks to arrive,
 * and calls the setters as it moves on. The button and Escape both just raise the flag, which must
 * outlive the dialog. The job notices it at its next check and deletes the dialog.
 */
#include "ui/print/printing_dialog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zq4 {

PrintingDialog::PrintingDialog(QWidget* owner, const QString& fileName, bool* cancelled)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),  // no close box
      cancelled_(cancelled) {
  setObjectName("printingDialog");
  setWindowTitle("Printing");
  // The job keeps running while the dialog is up; only the owner's window is kept from input
  // (the job disables it as well), so not even a close request reaches it mid-job.
  setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::NonModal);
  auto* layout = new QVBoxLayout(this);
  file_ = new QLabel(QString("Printing %1").arg(fileName), this);
  file_->setObjectName("fileLabel");
  page_ = new QLabel(this);
  page_->setObjectName("pageLabel");
  copy_ = new QLabel(this);
  copy_->setObjectName("copyLabel");
  for (QLabel* label : {file_, page_, copy_}) {
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(220);
    layout->addWidget(label);
  }
  auto* row = new QHBoxLayout;
  cancel_ = new QPushButton("Cancel", this);
  cancel_->setObjectName("cancelButton");
  cancel_->setDefault(true);
  row->addStretch();
  row->addWidget(cancel_);
  row->addStretch();
  layout->addLayout(row);
  connect(cancel_, &QPushButton::clicked, this, [this] { Cancel(); });
}

// With an owner, Qt also deletes the dialog when the owner goes, so a caller should keep the
// result in a QPointer.
PrintingDialog* PrintingDialog::Open(QWidget* owner, const QString& fileName, bool* cancelled) {
  auto* dialog = new PrintingDialog(owner, fileName, cancelled);
  dialog->show();
  dialog->activateWindow();
  dialog->setFocus();
  return dialog;
}

void PrintingDialog::SetPage(int page) {
  page_->setText(QString::asprintf("Page %d", page));
}

void PrintingDialog::SetCopy(int copy, int copies) {
  copy_->setText(QString::asprintf("Copy %d of %d", copy, copies));
}

// QDialog::reject is deliberately not called, as it would hide the window.
void PrintingDialog::reject() {
  Cancel();
}

void PrintingDialog::closeEvent(QCloseEvent* event) {
  // An ignored close event keeps the window open; deleting the dialog does not pass through here.
  event->ignore();
}

void PrintingDialog::Cancel() {
  // The flag is only ever raised here, so repeated clicks change nothing more.
  if (cancelled_ != nullptr)
    *cancelled_ = true;
}

}  // namespace zq4

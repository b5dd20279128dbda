#include "ui/print/printing_dialog.h"

#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zq4 {

namespace {

class PrintingDialog : public QDialog {
 public:
  PrintingDialog(QWidget* owner, const QString& fileName, bool* cancelled)
      : QDialog(owner,
                Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),  // no close box
        cancelled_(cancelled) {
    setObjectName("DlgPrinting");
    setWindowTitle("Printing");
    // The job keeps running while the dialog is up; only the owner's window is kept from input
    // (the job disables it as well), so not even a close request reaches it mid-job.
    setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::NonModal);
    auto* layout = new QVBoxLayout(this);
    file_ = new QLabel(QString("Printing %1").arg(fileName), this);
    file_->setObjectName("file");
    page_ = new QLabel(this);
    page_->setObjectName("page");
    copy_ = new QLabel(this);
    copy_->setObjectName("copy");
    for (QLabel* label : {file_, page_, copy_}) {
      label->setAlignment(Qt::AlignCenter);
      label->setMinimumWidth(220);
      layout->addWidget(label);
    }
    auto* row = new QHBoxLayout;
    cancel_ = new QPushButton("Cancel", this);
    cancel_->setObjectName("cancel");
    cancel_->setDefault(true);
    row->addStretch();
    row->addWidget(cancel_);
    row->addStretch();
    layout->addLayout(row);
    connect(cancel_, &QPushButton::clicked, this, [this] { Cancel(); });
  }

  void SetPage(int page) { page_->setText(QString::asprintf("Page %d", page)); }
  void SetCopy(int copy, int copies) {
    copy_->setText(QString::asprintf("Copy %d of %d", copy, copies));
  }

  // Escape is a command like Cancel; the dialog stays up until the job destroys it.
  void reject() override { Cancel(); }

 protected:
  void closeEvent(QCloseEvent* event) override { event->ignore(); }

 private:
  void Cancel() {
    if (cancelled_ != nullptr)
      *cancelled_ = true;
  }

  bool* cancelled_;
  QLabel* file_;
  QLabel* page_;
  QLabel* copy_;
  QPushButton* cancel_;
};

}  // namespace

QDialog* DlgProcPrinting(QWidget* owner, const QString& fileName, bool* cancelled) {
  auto* dialog = new PrintingDialog(owner, fileName, cancelled);
  dialog->show();
  dialog->activateWindow();
  dialog->setFocus();
  return dialog;
}

void ShowPrintingPage(QDialog* dialog, int page) {
  if (auto* d = dynamic_cast<PrintingDialog*>(dialog))
    d->SetPage(page);
}

void ShowPrintingCopy(QDialog* dialog, int copy, int copies) {
  if (auto* d = dynamic_cast<PrintingDialog*>(dialog))
    d->SetCopy(copy, copies);
}

void EndPrintingDialog(QDialog* dialog) {
  delete dialog;
}

}  // namespace zq4

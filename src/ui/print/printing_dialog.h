// The modeless Printing dialog (object name "printingDialog") shown while the print job runs: the
// document's file name ("fileLabel"), the page being printed ("pageLabel"), the copy being printed
// when more than one ("copyLabel") and Cancel ("cancelButton").
#pragma once

#include <QDialog>
#include <QString>

class QCloseEvent;
class QLabel;
class QPushButton;

namespace zq4 {

class PrintingDialog : public QDialog {
 public:
  // Cancel (or Escape) sets *cancelled; the dialog never ends by itself: the print job deletes it.
  PrintingDialog(QWidget* owner, const QString& fileName, bool* cancelled);
  // Creates the dialog, owned by `owner`, and shows it.
  static PrintingDialog* Open(QWidget* owner, const QString& fileName, bool* cancelled);

  // "Page %d" on the page line.
  void SetPage(int page);
  // "Copy %d of %d" on the copy line.
  void SetCopy(int copy, int copies);

  // Escape is a command like Cancel; the dialog stays up until the job deletes it.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Cancel();

  bool* cancelled_;
  QLabel* file_;
  QLabel* page_;
  QLabel* copy_;
  QPushButton* cancel_;
};

}  // namespace zq4

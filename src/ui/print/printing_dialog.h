// The modeless "Printing" dialog shown while the print job runs: the document's file name, the
// page being printed, the copy being printed (when more than one) and Cancel.
#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace zq4 {

// Creates and shows the dialog, owned by `owner`. Cancel (or Escape) sets *cancelled; the dialog
// never ends by itself: the print job destroys it with EndPrintingDialog.
QDialog* DlgProcPrinting(QWidget* owner, const QString& fileName, bool* cancelled);
// "Page %d" on the page line.
void ShowPrintingPage(QDialog* dialog, int page);
// "Copy %d of %d" on the copy line.
void ShowPrintingCopy(QDialog* dialog, int copy, int copies);
void EndPrintingDialog(QDialog* dialog);

}  // namespace zq4

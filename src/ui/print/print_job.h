// The print job: the report printed line by line in a fixed-pitch font with half-inch margins,
// pages broken by a fixed rule, every copy drawn by the program, a modeless "Printing" dialog
// that counts pages and copies and can cancel.
#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace zq4 {

struct ReportText;

// Prints a finished report on a printer that has been chosen already, `copies` times over (the
// printer's own copy count should be 1). The owner's window is disabled while printing. Failures
// are shown as "Printing Failed (n)" messages; the job never shows a second message.
void PrintReport(QWidget* owner, QPrinter& printer, const ReportText& report,
                 const QString& fileName, int copies);

}  // namespace zq4

// How long the channel table takes to open on a full list (220 programmed channels with
// pictures and groups): building the dialog, showing it and painting it once. Runs on the
// platform QT_QPA_PLATFORM names (offscreen when unset). Usage: zq4m-bench-table-open [RUNS]
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "table_list.h"
#include "ui/app/app_state.h"
#include "ui/app/resources.h"
#include "ui/editors/channels/channel_table_dialog.h"

using namespace zq4;

int main(int argc, char** argv) {
  // This has to come before QApplication is constructed, since Qt picks its platform plugin there.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetResourceFolder(QCoreApplication::applicationDirPath());
  LoadResourceBundle();
  AddDisplayFont();
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
  App().document = bench::FullList();
  App().workingCopy = App().document;
  std::vector<double> ms;
  for (int r = 0; r < runs; ++r) {
    QElapsedTimer timer;
    timer.start();
    {
      // The inner block ends the dialog's life after the time is taken, so destroying it is not
      // counted.
      ChannelTableDialog dialog(nullptr, App(), App(), App().settings);
      dialog.show();
      // repaint paints at once instead of queueing an update; processEvents then handles what
      // showing the dialog has posted.
      dialog.repaint();
      QApplication::processEvents();
      ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    // Events left over from the closed dialog are handled here, outside the timed part, so the
    // next run does not pay for them.
    QApplication::processEvents();
  }
  // Sorts the caller's vector in place, so the order of the runs is lost afterwards.
  auto report = [&](const char* what, std::vector<double>& v) {
    std::sort(v.begin(), v.end());
    std::printf("%-34s median %8.3f ms   worst %8.3f ms   (%d runs)\n", what, v[v.size() / 2],
                v.back(), static_cast<int>(v.size()));
  };
  report("open the table (240 rows, shown)", ms);

  // A fill of 220 rows and a paste of 240 rows through the open table, rows redrawn included.
  std::vector<double> fill, paste;
  const QString rows = QString::fromStdString(TableCopyTsv(
      App().workingCopy,
      [] {
        std::vector<int> all;
        for (int n = 1; n <= 240; ++n) all.push_back(n);
        return all;
      }(),
      false));
  for (int r = 0; r < runs; ++r) {
    // Discards the edits of the run before, so each dialog opens on the same full list.
    App().workingCopy = App().document;
    ChannelTableDialog dialog(nullptr, App(), App(), App().settings);
    dialog.show();
    QApplication::processEvents();
    QTableView* view = dialog.Table();
    const int ctcss = static_cast<int>(TableColumn::Ctcss);
    // Model rows count from 0, so rows 0 to 219 are channels 1 to 220. The selection must be in
    // place before CommitCell, which is handed only the first cell.
    view->selectionModel()->select(
        QItemSelection(view->model()->index(0, ctcss), view->model()->index(219, ctcss)),
        QItemSelectionModel::ClearAndSelect);
    QElapsedTimer timer;
    timer.start();
    dialog.CommitCell(view->model()->index(0, ctcss), QStringLiteral("100.0"));
    dialog.repaint();
    fill.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);

    // The clipboard and the current cell are set before the timer restarts, so only the key
    // handling and the redraw count as the paste.
    QApplication::clipboard()->setText(rows);
    view->setCurrentIndex(view->model()->index(0, 0));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    timer.restart();
    // sendEvent returns once the key has been handled and takes no ownership, which is why the
    // event can live on the stack.
    QApplication::sendEvent(view, &key);
    dialog.repaint();
    paste.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  report("fill CTCSS of 220 rows (shown)", fill);
  report("paste 240 TSV rows (shown)", paste);
  return 0;
}

// The help viewer over the help pages shipped next to the program.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "ui/app/help.h"
#include "ui/app/help_window.h"

using namespace zq4;

namespace {
// Opens help through the program's own calls and reads back what the viewer shows: page file,
// text, search list and parent window. The viewer and the help folder are shared by the whole
// program, so cleanup closes the one and restores the other after every test, and a test may point
// the folder elsewhere. Checks on links and wording read the HTML files directly, without a
// viewer. The cast here keeps a null window null, so callers can test for it, but ShownFile and
// ShownText need an open viewer.
HelpWindowImpl* Viewer() {
  return static_cast<HelpWindowImpl*>(HelpWindow());
}

QString ShownFile() {
  // Only the file name is kept, so a page compares equal wherever the help folder lies and
  // whatever anchor the address carries.
  return QFileInfo(Viewer()->browser()->source().toLocalFile()).fileName();
}

QString ShownText() {
  return Viewer()->browser()->toPlainText();
}

QString BinHelp() {
  return QStringLiteral(ZQ4M_BIN_DIR "/help");
}
}  // namespace

class TestHelp : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetHelpFolder(BinHelp()); }
  // Runs even when a test returned early from a failed check, so a temporary help folder never
  // carries over into the next test.
  void cleanup() {
    QuitHelp();
    SetHelpFolder(BinHelp());
  }

  // Every Help button of the program has a page of its own.
  void everyContextOpensItsTopic_data() {
    QTest::addColumn<int>("context");
    for (int c : {102, 103, 104, 106, 107, 108, 110, 111, 119, 120, 121, 122, 123, 125, 224,
                  kHelpCreateTemplate, kHelpImport, kHelpImportSelection, kHelpCableTest}) {
      QTest::newRow(QByteArray::number(c).constData()) << c;
    }
  }
  void everyContextOpensItsTopic() {
    QFETCH(int, context);
    QVERIFY(HelpContexts().contains(context));
    const QString file = HelpTopicFile(context);
    // Must come before the existence check: an empty name would resolve to the help folder itself,
    // which exists.
    QVERIFY(!file.isEmpty());
    QVERIFY2(QFileInfo::exists(QDir(BinHelp()).filePath(file)), qPrintable(file));
    OpenHelpContext(nullptr, context);
    QVERIFY(Viewer() != nullptr);
    QVERIFY(Viewer()->isVisible());
    QCOMPARE(ShownFile(), file);
    QVERIFY(!Viewer()->browser()->documentTitle().isEmpty());
    QVERIFY(!ShownText().contains(QStringLiteral("Help page not found")));
    QVERIFY(ShownText().size() > 400);  // a real page, not a placeholder
  }

  // The set merges equal names, so two contexts sharing one page would make it smaller than the
  // list of contexts.
  void topicsAreDistinctPages() {
    QSet<QString> files;
    for (int c : HelpContexts()) files.insert(HelpTopicFile(c));
    QCOMPARE(files.size(), HelpContexts().size());
  }

  // A link or stylesheet that leads nowhere would show the viewer's "not found" page.
  void everyLinkOfEveryPageLeadsToAPage() {
    const QDir dir(BinHelp());
    const QStringList pages = dir.entryList({QStringLiteral("*.html")}, QDir::Files);
    QVERIFY(pages.contains(QString::fromLatin1(kHelpContentsPage)));
    QVERIFY(pages.contains(QString::fromLatin1(kHelpOnHelpPage)));
    // The first group stops at the hash, so "troubleshooting.html#testcable" yields
    // "troubleshooting.html". Anchors themselves are not looked up.
    static const QRegularExpression ref(QStringLiteral("(?:href|src)=\"([^\"#]*)(#[^\"]*)?\""));
    for (const QString& page : pages) {
      QFile f(dir.filePath(page));
      QVERIFY(f.open(QIODevice::ReadOnly));
      const QString html = QString::fromUtf8(f.readAll());
      auto it = ref.globalMatch(html);
      while (it.hasNext()) {
        const auto m = it.next();
        const QString target = m.captured(1);
        // An empty target is a link within the same page, and a qrc: target lies in the program's
        // resources, not in the folder.
        if (target.isEmpty() || target.startsWith(QStringLiteral("qrc:")))
          continue;
        // Stylesheets and pictures are not in the list of pages, so they are looked up on disk. A
        // web address would fail here: pages may link only to files shipped with them.
        QVERIFY2(pages.contains(target) || QFileInfo::exists(dir.filePath(target)),
                 qPrintable(page + QStringLiteral(" -> ") + target));
      }
    }
  }

  // Troubleshooting leads with the cable test, and the pages whose dialogs can time out point to
  // it from their time-out rows.
  void theCableTestLeadsTroubleshooting() {
    // A page that cannot be opened reads as empty text, so the checks below fail on it by
    // themselves.
    auto read = [](const char* page) {
      QFile f(QDir(BinHelp()).filePath(QString::fromLatin1(page)));
      return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    const QString trouble = read("troubleshooting.html");
    // The lazy group ends at the nearest closing tag, and match returns the first hit, so a
    // heading placed above the cable test breaks the comparison.
    static const QRegularExpression firstHeading(QStringLiteral("<h2>(.*?)</h2>"));
    QCOMPARE(firstHeading.match(trouble).captured(1),
             QStringLiteral("<a name=\"testcable\"></a>First: Test cable"));
    for (const char* result :
         {"The cable answers on <i>port</i>: it is ready.", "No echo came back:",
          "The echo was damaged: the plug may not be fully in, or the line is noisy.",
          "Something on the line is sending: another program, or the radio is already",
          "The port is no longer there"}) {
      QVERIFY2(trouble.contains(QString::fromLatin1(result)), result);
    }
    struct Row {
      const char* page;
      const char* timeout;
    };
    for (Row row : {Row{"receive.html", "Receive Timeout"},
                    Row{"send.html", "Timeout waiting for ZQ-4 response"}}) {
      const QString html = read(row.page);
      // Searches the raw HTML, where the menu's ">" is written as an entity. The time-out text and
      // the hint must stand in one cell with just a line break between them.
      const qsizetype at =
          html.indexOf(QString::fromLatin1(row.timeout) +
                       QStringLiteral("<br>Radio &gt; Test cable... checks the cable."));
      QVERIFY2(at >= 0, row.page);
      const qsizetype rowEnd = html.indexOf(QStringLiteral("</tr>"), at);
      // Looks only up to the end of the table row, so a link to the cable test elsewhere on the
      // page does not count.
      QVERIFY2(html.mid(at, rowEnd - at).contains(QStringLiteral("troubleshooting.html#testcable")),
               row.page);
    }
  }

  void oneWindowReopenedOnTheTopicAsked() {
    OpenHelpContext(nullptr, kHelpReceive);
    QWidget* first = HelpWindow();
    OpenHelpContext(nullptr, kHelpGroups);
    // The second request reuses the window already open and only changes its page.
    QCOMPARE(HelpWindow(), first);
    QCOMPARE(ShownFile(), QStringLiteral("groups.html"));
    first->close();  // the user closes it; the next request brings a window back
    OpenHelpContents();
    // Carries out any deletion still pending from the close, so the checks below would notice if
    // it took the newly requested window away. The old pointer is not used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(HelpWindow() != nullptr);
    QVERIFY(HelpWindow()->isVisible());
    QCOMPARE(ShownFile(), QStringLiteral("contents.html"));
  }

  void helpMenuCommands() {
    OpenHelpContents();
    QCOMPARE(ShownFile(), QString::fromLatin1(kHelpContentsPage));
    OpenHelpOnHelp();
    QCOMPARE(ShownFile(), QString::fromLatin1(kHelpOnHelpPage));
    // Both pages went through the same browser, so its history leads from the second back to the
    // first.
    Viewer()->browser()->backward();
    QCOMPARE(ShownFile(), QString::fromLatin1(kHelpContentsPage));
  }

  void searchOffersTheIndexWithAnEmptyField() {
    OpenHelpSearch();
    QLineEdit* field = Viewer()->searchField();
    QListWidget* list = Viewer()->indexList();
    QVERIFY(field->isVisible());
    QVERIFY(field->text().isEmpty());
    // The index holds more lines than there are topics, as a page can be listed under several
    // keywords.
    QVERIFY(list->count() > HelpContexts().size());
    QTest::keyClicks(field, QStringLiteral("dialo"));
    // Without this check an empty list would pass the loop below unnoticed.
    QVERIFY(list->count() >= 1);
    for (int i = 0; i < list->count(); ++i) {
      QVERIFY(list->item(i)->text().startsWith(QStringLiteral("dialout"), Qt::CaseInsensitive));
    }
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(ShownFile(), QStringLiteral("troubleshooting.html"));

    // A keyword of several pages shows once per page, each line naming its page.
    field->setText(QStringLiteral("template"));
    QStringList labels;
    for (int i = 0; i < list->count(); ++i)
      if (list->item(i)->text().startsWith(QStringLiteral("template -")))
        labels << list->item(i)->text();
    QVERIFY(labels.contains(QStringLiteral("template - Creating a template")));
    QVERIFY(labels.contains(QStringLiteral("template - Sending data to the radio")));
  }

  void searchFallsBackToPagesMentioningTheWords() {
    OpenHelpSearch();
    QLineEdit* field = Viewer()->searchField();
    QTest::keyClicks(field, QStringLiteral("usermod"));  // in a page's text, no keyword
    QListWidget* list = Viewer()->indexList();
    QCOMPARE(list->count(), 1);
    // The user role of a line holds the file name of the page it opens.
    QCOMPARE(list->item(0)->data(Qt::UserRole).toString(), QStringLiteral("troubleshooting.html"));
    // No match says so, in a line that opens nothing.
    field->setText(QStringLiteral("zzzz-no-such-word"));
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("No topic matches \"zzzz-no-such-word\"."));
    // The message sits in the same list as real results, so it must not be selectable, and Return
    // must leave the page as it was.
    QVERIFY(!(list->item(0)->flags() & Qt::ItemIsSelectable));
    const QString before = ShownFile();
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(ShownFile(), before);
  }

  // Every index entry shows whole: the panel widens to the longest entry (up to half the
  // window) and an entry longer still wraps.
  void indexEntriesAreNotCutOff_data() {
    QTest::addColumn<QString>("keyword");
    QTest::newRow("wider than the first panel")
        << "sending data to the radio, one block after the other";
    QTest::newRow("wider than half the window")
        << "a keyword so long that no help panel of any width shows it on one line, however "
           "wide the window is made on this screen";
  }
  void indexEntriesAreNotCutOff() {
    QFETCH(QString, keyword);
    QTemporaryDir folder;
    QFile page(folder.filePath("page.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write(QStringLiteral("<html><head><title>Page</title><meta name=\"keywords\" "
                              "content=\"short; %1\"></head><body>x</body></html>")
                   .arg(keyword)
                   .toUtf8());
    // Closing writes the buffered text to disk before the viewer reads the folder.
    page.close();
    SetHelpFolder(folder.path());
    OpenHelpSearch();
    QListWidget* list = Viewer()->indexList();
    // Item rectangles are meaningful only once the window is on screen and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(Viewer()));
    QCOMPARE(list->count(), 3);  // the title and the two keywords
    const QFontMetrics fm(list->font());
    for (int i = 0; i < list->count(); ++i) {
      QListWidgetItem* item = list->item(i);
      const QRect shown = list->visualItemRect(item);
      const bool inside = shown.left() >= 0 && shown.right() < list->viewport()->width();
      const bool fits = shown.width() >= fm.horizontalAdvance(item->text());
      const bool wraps = shown.height() >= 2 * fm.lineSpacing();
      // The entry must lie within the visible width and either have room for its text on one line
      // or be at least two lines high. The short entries pass by the first way, the overlong
      // keyword by the second.
      QVERIFY2(inside && (fits || wraps), qPrintable(item->text()));
    }
    SetHelpFolder(BinHelp());
  }

  void missingHelpIsReportedInTheViewer() {
    QTemporaryDir empty;
    SetHelpFolder(empty.path());
    OpenHelpContext(nullptr, kHelpMemoryList);
    QVERIFY(Viewer() != nullptr && Viewer()->isVisible());
    QVERIFY(ShownText().contains(QStringLiteral("Help page not found")));
    // The message names the page that was sought, so the user can tell which file is absent.
    QVERIFY(ShownText().contains(QStringLiteral("memory_list.html")));
    OpenHelpSearch();
    QVERIFY(ShownText().contains(QStringLiteral("Help page not found")));
  }

  void unknownContextIsReportedInTheViewer() {
    OpenHelpContext(nullptr, 999);
    QVERIFY(ShownText().contains(QStringLiteral("No help for this topic")));
    QVERIFY(ShownText().contains(QStringLiteral("999")));
  }

  void quitClosesTheViewer() {
    OpenHelpContents();
    // The guarded pointer turns null only when the window is destroyed, so hiding it would not
    // pass. No event loop runs in between, so the deletion must be immediate.
    QPointer<QWidget> w = HelpWindow();
    QuitHelp();
    QVERIFY(w.isNull());
    QVERIFY(HelpWindow() == nullptr);
    QuitHelp();  // nothing open: harmless
  }

  // A modal dialog blocks every other window; its help must still be readable, and stay open
  // after the dialog has closed.
  void helpFromAModalDialogIsNotBlocked() {
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    QTRY_COMPARE(QApplication::activeModalWidget(), &dialog);
    OpenHelpContext(&dialog, kHelpSettings);
    // As a child of the modal dialog the viewer is not blocked by it, yet it must remain a window
    // of its own.
    QCOMPARE(HelpWindow()->parentWidget(), &dialog);
    QVERIFY(HelpWindow()->isWindow());
    dialog.done(QDialog::Accepted);
    QVERIFY(HelpWindow() != nullptr);
    // By now the viewer must have left the dialog: Qt deletes children with their parent, and this
    // dialog ends with the function.
    QCOMPARE(HelpWindow()->parentWidget(), nullptr);
    QVERIFY(HelpWindow()->isVisible());
    QCOMPARE(ShownFile(), QStringLiteral("settings.html"));
  }

  // Help from a dialog opened over another modal dialog goes back to the one below when the top
  // one closes, and the stack dialog's end does not take the viewer with it.
  void helpFollowsNestedModalDialogs() {
    QDialog outer;
    outer.setModal(true);
    outer.show();
    // On the heap, so that it can be destroyed while the outer dialog is still open.
    auto* inner = new QDialog(&outer);
    inner->setModal(true);
    inner->show();
    QTRY_COMPARE(QApplication::activeModalWidget(), inner);
    OpenHelpContext(inner, kHelpChannelEditor);
    QCOMPARE(HelpWindow()->parentWidget(), inner);
    inner->done(QDialog::Accepted);
    delete inner;
    QVERIFY(HelpWindow() != nullptr);
    // Retries for a while, since the move to the outer dialog may need the event loop to run.
    QTRY_COMPARE(HelpWindow()->parentWidget(), &outer);
    QVERIFY(HelpWindow()->isVisible());
    outer.done(QDialog::Rejected);
    QTRY_COMPARE(HelpWindow()->parentWidget(), nullptr);
    QVERIFY(HelpWindow()->isVisible());
  }
};

QTEST_MAIN(TestHelp)
#include "test_help.moc"

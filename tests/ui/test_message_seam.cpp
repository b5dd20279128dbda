// The message and file-dialog seam: real boxes carry the message's caption, icon and buttons and
// map the pressed button back; file dialogs take the request's settings; the test hooks answer.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "support/seam_script.h"
#include "ui/app/message_seam.h"

using namespace zq4;

class TestMessageSeam : public QObject {
  Q_OBJECT
 private slots:
  // Runs before each test and each data row, so a test that removes a hook does not affect the
  // next one.
  void init() { test::InstallSeamScript(); }

  void realBoxShowsMessageAndMapsButtons_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("press");  // QMessageBox::StandardButton, or 0 to close with Escape
    QTest::addColumn<int>("answer");
    // Enums travel through the int columns and are cast back in the test.
    auto row = [](const char* name, Buttons b, int press, Answer a) {
      QTest::newRow(name) << int(b) << press << int(a);
    };
    row("ok", Buttons::Ok, QMessageBox::Ok, Answer::Ok);
    row("ok escape", Buttons::Ok, 0, Answer::Ok);
    row("yes", Buttons::YesNoCancel, QMessageBox::Yes, Answer::Yes);
    row("no", Buttons::YesNoCancel, QMessageBox::No, Answer::No);
    row("cancel", Buttons::YesNoCancel, QMessageBox::Cancel, Answer::Cancel);
    // Escape gives Cancel where there is such a button, No for a plain Yes/No box and Ok for a box
    // with Ok alone.
    row("yes/no/cancel escape", Buttons::YesNoCancel, 0, Answer::Cancel);
    row("yes/no escape", Buttons::YesNo, 0, Answer::No);
    row("retry", Buttons::RetryCancel, QMessageBox::Retry, Answer::Retry);
    row("ok/cancel cancel", Buttons::OkCancel, QMessageBox::Cancel, Answer::Cancel);
  }
  void realBoxShowsMessageAndMapsButtons() {
    QFETCH(int, buttons);
    QFETCH(int, press);
    QFETCH(int, answer);
    seam::SetMessageHook({});  // the real box
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    // The callback copies what it sees into locals, because the box is not available once
    // ShowMessage returns. A QVERIFY that fails in here leaves only the callback, not the test.
    test::WhenModalShown([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      QVERIFY(box);
      caption = box->windowTitle();
      text = box->text();
      icon = box->icon();
      buttonCount = int(box->buttons().size());
      if (press)
        box->button(QMessageBox::StandardButton(press))->click();
      else
        QTest::keyClick(box, Qt::Key_Escape);
    });
    // The bytes C2 B1 are one UTF-8 character, U+00B1. Read as Latin-1 they would show as two
    // characters, and the text comparison would fail.
    Message m{"A.RDF has been changed.\nSave file before closing? \xC2\xB1", kProgramTitle,
              Icon::Question, Buttons(buttons)};
    QCOMPARE(int(ShowMessage(nullptr, m)), answer);
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(caption, QString("ZQ-4M Programmer"));
    QCOMPARE(text, QString::fromUtf8("A.RDF has been changed.\nSave file before closing? \u00B1"));
    QCOMPARE(icon, QMessageBox::Question);
    // Three buttons for YesNoCancel, one for Ok, and two for the remaining sets in the table:
    // YesNo, RetryCancel and OkCancel.
    QCOMPARE(buttonCount, Buttons(buttons) == Buttons::YesNoCancel ? 3
                          : Buttons(buttons) == Buttons::Ok        ? 1
                                                                   : 2);
  }

  void hookRecordsAndAnswersInOrder() {
    // Two answers for three calls: the third finds the queue empty and gets the No that Escape
    // gives on a Yes/No box.
    test::ScriptAnswers({Answer::No, Answer::Yes});
    Message a = StopMessage("Cannot open file:\n/x");
    Message b{"q", kProgramTitle, Icon::Question, Buttons::YesNo};
    QCOMPARE(ShowMessage(nullptr, a), Answer::No);
    QCOMPARE(ShowMessage(nullptr, b), Answer::Yes);
    QCOMPARE(ShowMessage(nullptr, b), Answer::No);  // unscripted: what closing it means
    // Unscripted calls are recorded too, so b appears twice.
    QCOMPARE(test::Messages(), (std::vector<Message>{a, b, b}));
    Beep();
    QCOMPARE(test::Beeps(), 1);
  }

  void scriptedFileGetsDefaultExtensionAndTitle_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("no extension") << "/tmp/radio/club"
                                  << "/tmp/radio/club.rdf"
                                  << "club.rdf";
    QTest::newRow("own extension") << "/tmp/radio/club.bak"
                                   << "/tmp/radio/club.bak"
                                   << "club.bak";
    QTest::newRow("upper case kept") << "/tmp/A.RDF"
                                     << "/tmp/A.RDF"
                                     << "A.RDF";
  }
  void scriptedFileGetsDefaultExtensionAndTitle() {
    QFETCH(QString, chosen);
    QFETCH(QString, path);
    QFETCH(QString, title);
    test::ScriptFiles({chosen});
    FileDialogRequest r{
        "Save Radio File", {{"Radio Files (*.rdf)", "*.rdf"}}, "/tmp", "rdf", "A.RDF", true};
    auto result = GetSaveFile(nullptr, r);
    QVERIFY(result);
    // The absolute name in the platform's separators (on Windows on the current drive).
    QCOMPARE(result->path, QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    QCOMPARE(result->fileTitle, title);
    QCOMPARE(test::FileDialogs().size(), size_t(1));
    QCOMPARE(test::FileDialogs()[0].request.fileName, QString("A.RDF"));
    test::ScriptFiles({QString()});
    QVERIFY(!GetOpenFile(nullptr, r));
  }

  void realOpenDialogTakesTheRequest() {
    QTemporaryDir dir;
    QFile f(dir.filePath("club.rdf"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    seam::SetFileDialogHook({});
    QString title, folder;
    QStringList filters;
    test::WhenModalShown([&](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      QVERIFY(d);
      title = d->windowTitle();
      folder = d->directory().absolutePath();
      filters = d->nameFilters();
      // The name typed into the name box: selectFile() goes through the dialog's file model,
      // which may still be gathering the folder, and accept() then finds no file.
      auto* name = d->findChild<QLineEdit*>("fileNameEdit");
      QVERIFY(name);
      name->setText("club.rdf");
      QMetaObject::invokeMethod(d, "accept");
    });
    FileDialogRequest r{"Open Radio File",
                        {{"Radio Files (*.rdf)", "*.rdf"}, {"All files (*.*)", "*.*"}},
                        dir.path(),
                        "rdf",
                        {},
                        true};
    auto result = GetOpenFile(nullptr, r);
    QVERIFY(test::ModalActionsDone());
    QVERIFY(result);
    QCOMPARE(result->fileTitle, QString("club.rdf"));
    QCOMPARE(title, QString("Open Radio File"));
    QCOMPARE(folder, QDir(dir.path()).absolutePath());
    QCOMPARE(filters.value(0), QString("Radio Files (*.rdf)"));
#ifdef _WIN32
    QCOMPARE(filters.value(1), QString("All files (*.*)"));  // where every name has a dot
#else
    QCOMPARE(filters.value(1), QString("All files (*)"));
#endif
  }
  // A data folder that does not exist (a first start without a documents folder) starts the
  // dialog in its nearest existing parent; the name box holds the pre-filled name or nothing,
  // never the missing folder's name.
  // A picked file that exists is taken as it is, in the Open and in the Save dialog; a typed
  // name without a dot that names no file gets the default extension.
  void realDialogsAddTheExtensionOnlyToANewName_data() {
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::newRow("open a file without extension") << false << "noext"
                                                   << "noext";
    QTest::newRow("open a name that is no file") << false << "club"
                                                 << "club.rdf";
    QTest::newRow("open with its own extension") << false << "club.rdf"
                                                 << "club.rdf";
    QTest::newRow("save over a file without extension") << true << "noext"
                                                        << "noext";
    QTest::newRow("save a new name") << true << "fresh"
                                     << "fresh.rdf";
    QTest::newRow("save a new name with a dot") << true << "fresh.v2"
                                                << "fresh.v2";
  }
  void realDialogsAddTheExtensionOnlyToANewName() {
    QFETCH(bool, save);
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QTemporaryDir dir;
    for (const char* name : {"noext", "club.rdf"}) {
      QFile f(dir.filePath(name));
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    seam::SetFileDialogHook({});
    test::WhenModalShown([&](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      QVERIFY(d);
      auto* name = d->findChild<QLineEdit*>("fileNameEdit");
      QVERIFY(name);
      name->setText(typed);
      // Should the dialog refuse the name with a box of its own, the box is closed so the test
      // fails instead of waiting (no such box appears when the name is taken).
      QTimer::singleShot(5000, d, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
          box->reject();
      });
      QMetaObject::invokeMethod(d, "accept");
      if (d->isVisible())  // refused: the test fails below
        QMetaObject::invokeMethod(d, "reject");
    });
    FileDialogRequest r{"Radio File", {{"Radio Files (*.rdf)", "*.rdf"}}, dir.path(), "rdf", {},
                        false};
    auto result = save ? GetSaveFile(nullptr, r) : GetOpenFile(nullptr, r);
    QVERIFY(test::ModalActionsDone());
    QVERIFY(result);
    QCOMPARE(result->fileTitle, title);
    QCOMPARE(result->path, QDir::toNativeSeparators(QDir(dir.path()).filePath(title)));
    // A scripted choice follows the same rule.
    test::InstallSeamScript();
    test::ScriptFiles({dir.filePath(typed)});
    result = save ? GetSaveFile(nullptr, r) : GetOpenFile(nullptr, r);
    QVERIFY(result);
    QCOMPARE(result->fileTitle, title);
  }

  void realSaveDialogStartsInAnExistingFolder_data() {
    QTest::addColumn<QString>("missing");  // below the temporary folder
    QTest::addColumn<QString>("fileName");
    QTest::newRow("missing folder, no name") << "Documents"
                                             << "";
    QTest::newRow("missing folders, no name") << "Documents/Radio/Club"
                                              << "";
    QTest::newRow("missing folder, last title") << "Documents"
                                                << "club.rdf";
  }
  void realSaveDialogStartsInAnExistingFolder() {
    QFETCH(QString, missing);
    QFETCH(QString, fileName);
    QTemporaryDir dir;
    seam::SetFileDialogHook({});
    QString folder, nameBox;
    test::WhenModalShown([&](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      QVERIFY(d);
      folder = d->directory().absolutePath();
      auto* edit = d->findChild<QLineEdit*>("fileNameEdit");
      QVERIFY(edit);
      nameBox = edit->text();
      QMetaObject::invokeMethod(d, "reject");
    });
    FileDialogRequest r{"Save Radio File",
                        {{"Radio Files (*.rdf)", "*.rdf"}},
                        dir.filePath(missing),
                        "rdf",
                        fileName,
                        true};
    QVERIFY(!GetSaveFile(nullptr, r));
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(folder, QDir(dir.path()).absolutePath());
    QCOMPARE(nameBox, fileName);
  }
};

QTEST_MAIN(TestMessageSeam)
#include "test_message_seam.moc"

// The document's lifecycle in the main window: New, Open, Save, Save As and closing, with the
// unsaved-changes question, the main view's change detection and both defaults buttons.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "core/document/data_file_text.h"
#include "core/document/profile.h"
#include "core/editors/main_view_tables.h"
#include "support/app_fixture.h"
#include "support/dialog_actions.h"
#include "support/seam_script.h"
#include "ui/app/app_state.h"
#include "ui/app/commands.h"
#include "ui/app/document_commands.h"
#include "ui/app/document_runner.h"
#include "ui/app/main_window.h"
#include "ui/view/main_view.h"

using namespace zq4;
using test::AppFixture;

namespace {

template <class W>
W* Control(std::string_view name) {
  return test::Named<W>(MainView(), std::string(name).c_str());
}

// The buttons of a radio group of the view, in the order of their values.
QList<QAbstractButton*> GroupButtons(std::string_view group) {
  return Control<QWidget>(group)->findChildren<QAbstractButton*>();
}

QLineEdit* Description() {
  return Control<QLineEdit>("description");
}

// What must survive a failed or refused command.
struct Snapshot {
  RadioDataFile document;
  DocumentState doc;
  QString title;
  static Snapshot Take() { return {App().document, App().doc, test::ShownTitle(TheMainWindow())}; }
  void Verify() const {
    QVERIFY(App().document == document);
    QCOMPARE(App().doc.name, doc.name);
    QCOMPARE(App().doc.path, doc.path);
    QCOMPARE(App().doc.changed, doc.changed);
    QCOMPARE(App().doc.untitled, doc.untitled);
    QCOMPARE(App().doc.dataDir, doc.dataDir);
    QCOMPARE(test::ShownTitle(TheMainWindow()), title);
    QVERIFY(App().workingCopy == App().document);
  }
};

// Lock mode is the byte at 7140; 4 is its list index, which can be told from the 2, 5 and 6 that
// the tests store by other ways.
void SetLockMode(RadioDataFile& f) {
  f.Img(7140) = 4;
}

}  // namespace

class TestDocument : public QObject {
  Q_OBJECT
 private slots:
  void newDocumentIsUntitledAndUnchanged() {
    AppFixture app;
    QCOMPARE(test::ShownTitle(app.window()), QString("ZQ-4M Programmer - NONAME.RDF"));
    QVERIFY(App().doc.untitled);
    QVERIFY(!App().doc.changed);
    QCOMPARE(App().doc.path, app.Path("NONAME.RDF").toStdString());
    // Save of an untitled document is Save As.
    test::ScriptFiles({QString()});
    QVERIFY(!SaveDocument(App()));
    QCOMPARE(test::FileDialogs().size(), size_t(1));
    QCOMPARE(test::FileDialogs()[0].kind, seam::FileDialogKind::Save);
    QCOMPARE(test::FileDialogs()[0].request.title, QString("Save Radio File"));
    QVERIFY(test::Messages().empty());
  }

  void newAsksAboutUnsavedChanges_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("saved");
    QTest::newRow("yes saves, then new") << int(Answer::Yes) << true << true;
    QTest::newRow("no discards") << int(Answer::No) << true << false;
    QTest::newRow("cancel keeps everything") << int(Answer::Cancel) << false << false;
  }
  void newAsksAboutUnsavedChanges() {
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    QFETCH(bool, saved);
    AppFixture app;
    const QString path = app.Path("club.rdf");
    Description()->setText("Club net channels");
    test::ScriptAnswers({Answer(answer)});
    test::ScriptFiles({path});
    app.Trigger(Id(Command::New));
    QCOMPARE(test::Messages().size(), size_t(1));
    QCOMPARE(test::Messages()[0],
             (Message{"NONAME.RDF has been changed.\nSave file before closing?", kProgramTitle,
                      Icon::Question, Buttons::YesNoCancel}));
    QCOMPARE(Description()->text().isEmpty(), replaced);
    QCOMPARE(QFile::exists(path), saved);
    QCOMPARE(App().doc.changed, !replaced);
    QVERIFY(App().workingCopy == App().document || !replaced);
    if (saved) {
      QByteArray bytes = test::FileBytes(path);
      QCOMPARE(bytes.size(), 21282);
      QCOMPARE(bytes.mid(100, 18), QByteArray("Club net channels\0", 18));
    }
  }

  void closingWithChangesAsksAndAFailedSaveKeepsTheProgramOpen() {
    AppFixture app;
    Control<QComboBox>("bell")->setCurrentIndex(3);
    // Yes on an untitled document shows the Save dialog; cancelling it cancels the close.
    test::ScriptAnswers({Answer::Yes});
    test::ScriptFiles({QString()});
    QVERIFY(!app.window()->close());
    QVERIFY(app.window()->isVisible());
    QCOMPARE(test::Messages().size(), size_t(1));
    QCOMPARE(test::FileDialogs().size(), size_t(1));
    QVERIFY(App().doc.changed);
    QCOMPARE(Control<QComboBox>("bell")->currentIndex(), 3);
    // No closes without saving.
    test::ScriptAnswers({Answer::No});
    QVERIFY(app.window()->close());
  }

  void exitClosesAnUnchangedDocumentWithoutAsking() {
    AppFixture app;
    app.Trigger(Id(Command::Exit));
    QTRY_VERIFY(!app.window()->isVisible());
    QVERIFY(test::Messages().empty());
  }

  void exitWithChangesAndCancelKeepsTheProgram() {
    AppFixture app;
    Description()->setText("pending");
    test::ScriptAnswers({Answer::Cancel});
    app.Trigger(Id(Command::Exit));
    QTRY_COMPARE(test::Messages().size(), size_t(1));
    QVERIFY(app.window()->isVisible());
    QCOMPARE(Description()->text(), QString("pending"));
  }

  void openAdoptsTheFileAndFollowsItsFolder() {
    AppFixture app;
    QDir(app.dir()).mkdir("radios");
    const QString path = app.Path("radios/A.RDF");
    test::WriteDataFile(path, &SetLockMode);
    test::ScriptFiles({path});
    QVERIFY(OpenDocument(App()));
    const auto& request = test::FileDialogs().at(0).request;
    QCOMPARE(request.title, QString("Open Radio File"));
    QCOMPARE(request.folder, app.dir());
    QCOMPARE(request.defaultExtension, QString("rdf"));
    QCOMPARE(request.filters.size(), size_t(2));
    QCOMPARE(request.filters[0].name, QString("Radio Files (*.rdf)"));
    QCOMPARE(request.filters[1].pattern, QString("*.*"));
    QCOMPARE(test::ShownTitle(app.window()), QString("ZQ-4M Programmer - A.RDF"));
    QCOMPARE(App().doc.path, path.toStdString());
    QVERIFY(!App().doc.changed && !App().doc.untitled);
    QCOMPARE(Control<QComboBox>("lockMode")->currentIndex(), 4);
    QCOMPARE(App().doc.dataDir, app.Path("radios").toStdString());
    QCOMPARE(ReadProfileString(app.SettingsPath(), kProgramTitle, "DataDir"),
             app.Path("radios").toStdString());
    QVERIFY(test::Messages().empty());
    // The Save As dialog offers the opened name, still after a New.
    NewDocument(App());
    test::ScriptFiles({QString()});
    SaveDocumentAs(App());
    QCOMPARE(test::FileDialogs().back().request.fileName, QString("A.RDF"));
    QCOMPARE(test::FileDialogs().back().request.folder, app.Path("radios"));
  }

  void failedOpenLeavesEverythingAsItWas_data() {
    QTest::addColumn<QByteArray>("content");  // empty: no file at all
    QTest::addColumn<QString>("message");     // %1 is the path
    QTest::newRow("missing") << QByteArray() << "Cannot open file:\n%1";
    QTest::newRow("not a data file") << QByteArray("TPL\0ZQ4M", 8) << "Not a radio data file:\n%1";
    QTest::newRow("short body") << QByteArray() + "corrupt"
                                << "Not a radio data file:\n%1";
  }
  void failedOpenLeavesEverythingAsItWas() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    AppFixture app;
    Control<QComboBox>("bell")->setCurrentIndex(2);  // a pending edit, saved with No below
    const QString path = app.Path("bad.rdf");
    if (!content.isEmpty()) {
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(content);
    }
    Snapshot before = Snapshot::Take();
    test::ScriptAnswers({Answer::No});
    test::ScriptFiles({path});
    QVERIFY(!OpenDocument(App()));
    QCOMPARE(test::Messages().size(), size_t(2));
    QCOMPARE(test::Messages()[1], StopMessage(message.arg(path).toStdString()));
    before.Verify();
    QCOMPARE(Control<QComboBox>("bell")->currentIndex(), 2);
  }

  void cancelledOpenQuestionOpensNothing() {
    AppFixture app;
    Description()->setText("x");
    test::ScriptAnswers({Answer::Cancel});
    QVERIFY(!OpenDocument(App()));
    QVERIFY(test::FileDialogs().empty());
    QCOMPARE(Description()->text(), QString("x"));
  }

  // The description takes only characters a file byte stands for: others are dropped as they are
  // typed, with a beep, instead of being saved as '?'.
  void descriptionTakesOnlyRadioCharacters() {
    AppFixture app;
    QLineEdit* e = Description();
    e->setFocus();
    for (QChar c : QString::fromUtf8("\u20ACCaf\u00E9 \u65E5day")) {
      QTest::sendKeyEvent(QTest::Press, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QCOMPARE(e->text(), QString::fromUtf8("Caf\u00E9 day"));
    QCOMPARE(test::Beeps(), 2);
    QCOMPARE(std::string(DescriptionText(App().document)), std::string("Caf\xE9 day"));
  }

  // An Alt+letter that no enabled mnemonic takes types nothing into the focused field; one that a
  // mnemonic takes still acts, and the plain letter still types.
  void anUnclaimedAltLetterTypesNothing() {
    AppFixture app;
    QLineEdit* e = Description();
    QApplication::setActiveWindow(app.window());
    e->setFocus();
    e->setText("Net");
    Control<QPushButton>("useDefaultsButton")->setEnabled(false);
    QTest::keyClick(e, Qt::Key_U, Qt::AltModifier);  // "&Use Defaults", disabled
    QTest::keyClick(e, Qt::Key_Q, Qt::AltModifier);  // no mnemonic at all
    QCOMPARE(e->text(), QString("Net"));
    QTest::keyClick(e, Qt::Key_S);
    QCOMPARE(e->text(), QString("Nets"));
  }

  void saveStoresTheViewAndLeavesTheDocumentUnchanged() {
    AppFixture app;
    const QString path = app.Path("A.rdf");
    test::WriteDataFile(path);
    test::ScriptFiles({path});
    QVERIFY(OpenDocument(App()));
    Description()->setText("Field day");
    Control<QComboBox>("lockMode")->setCurrentIndex(6);
    QVERIFY(SaveDocument(App()));
    QByteArray bytes = test::FileBytes(path);
    QCOMPARE(bytes.at(3060 + 7140), char(6));
    QCOMPARE(bytes.mid(100, 10), QByteArray("Field day\0", 10));
    QVERIFY(!App().doc.changed);
    // Nothing is left to save: closing asks nothing.
    QVERIFY(app.window()->close());
    QVERIFY(test::Messages().empty());
  }

  void failedSaveKeepsNameAndFlags() {
    AppFixture app;
    const QString path = app.Path("A.rdf");
    test::WriteDataFile(path);
    test::ScriptFiles({path});
    QVERIFY(OpenDocument(App()));
    Description()->setText("changed");
    QFile::remove(path);
    QVERIFY(QDir(app.dir()).mkdir("A.rdf"));  // a folder where the file was: cannot be written
    QVERIFY(!SaveDocument(App()));
    QCOMPARE(test::Messages().size(), size_t(1));
    QCOMPARE(test::Messages()[0].caption, std::string(kProgramTitle));
    QCOMPARE(test::Messages()[0].icon, Icon::Stop);
    QVERIFY(App().doc.changed);
    QVERIFY(!App().doc.untitled);
    QCOMPARE(App().doc.name, std::string("A.rdf"));
    // Save As to a missing folder fails the same way.
    test::ScriptFiles({app.Path("no/such/folder/B.rdf")});
    QVERIFY(!SaveDocumentAs(App()));
    QCOMPARE(test::Messages().back(),
             StopMessage("Cannot create file:\n" + app.Path("no/such/folder/B.rdf").toStdString()));
    QCOMPARE(App().doc.name, std::string("A.rdf"));
    QVERIFY(App().doc.changed);
  }

  void saveAsGivesTheDocumentItsNewName() {
    AppFixture app;
    QDir(app.dir()).mkdir("out");
    test::ScriptFiles({app.Path("out/net")});
    QVERIFY(SaveDocumentAs(App()));
    QCOMPARE(App().doc.name, std::string("net.rdf"));
    QCOMPARE(test::ShownTitle(app.window()), QString("ZQ-4M Programmer - net.rdf"));
    QCOMPARE(test::FileBytes(app.Path("out/net.rdf")).size(), 21282);
    QCOMPARE(App().doc.dataDir, app.Path("out").toStdString());
    QVERIFY(!App().doc.changed && !App().doc.untitled);
  }

  // Every field of the table reaches its own byte or bit through its own control, and back.
  void everyFieldIsWiredToItsPlace() {
    AppFixture app;
    for (const FieldRow& row : MainViewTables().fields) {
      NewDocument(App());
      const RadioDataFile before = App().document;
      FieldValue shown = ShowField(row, before.Image());
      const int count = row.kind == FieldKind::CheckBit ? 2 : row.count;
      FieldValue next{(shown.index + 1) % count, {}};
      if (row.kind == FieldKind::List)
        Control<QComboBox>(row.name)->setCurrentIndex(next.index);
      else if (row.kind == FieldKind::CheckBit)
        Control<QAbstractButton>(row.name)->click();
      else
        GroupButtons(row.name).at(next.index)->click();
      RadioDataFile expected = before;
      StoreField(row, next, expected.Image());
      QVERIFY2(App().document == expected, std::string(row.name).c_str());
      QVERIFY(App().doc.changed);
      // Shown back from the document, the control holds the stored value.
      App().workingCopy = App().document = before;
      RefreshMainView();
      QVERIFY2(App().document == before, std::string(row.name).c_str());
    }
  }

  void touchingAFieldEnablesTheButtonsButChangesNothing() {
    AppFixture app;
    auto* use = Control<QPushButton>("useDefaultsButton");
    auto* save = Control<QPushButton>("saveDefaultsButton");
    QTest::mouseClick(use, Qt::LeftButton);  // disables both
    QVERIFY(!use->isEnabled() && !save->isEnabled());
    // The focus alone does not enable them; a click into a field does.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(Control<QComboBox>("timeOutTimer"), &focus);
    QVERIFY(!use->isEnabled() && !save->isEnabled());
    QTest::mouseClick(Control<QLineEdit>("description"), Qt::LeftButton);
    QVERIFY(use->isEnabled() && save->isEnabled());
    QVERIFY(!App().doc.changed);
    // A real change is in the document at once.
    QTest::mouseClick(Control<QCheckBox>("busyLockout"), Qt::LeftButton);
    QVERIFY(App().doc.changed);
    QCOMPARE(App().document.Img(7444) & 0x02, 0x02);
  }

  // An edit in the view is in the document (and the WorkingCopy) the moment it is made; a byte
  // that ends as it was is no change: no flag, no marker, no question at the end.
  void anEditIsInTheDocumentAtOnceAndSetBackIsNoChange_data() {
    QTest::addColumn<int>("field");
    QTest::newRow("list") << 0;
    QTest::newRow("check box") << 1;
    QTest::newRow("radio group") << 2;
    QTest::newRow("description") << 3;
  }
  void anEditIsInTheDocumentAtOnceAndSetBackIsNoChange() {
    QFETCH(int, field);
    AppFixture app;
    const RadioDataFile opened = App().document;
    auto* bell = Control<QComboBox>("bell");
    const int bellShown = bell->currentIndex();
    const int dialShown = int(opened.Img(7141));
    // step 0 makes the edit, step 1 sets it back.
    auto act = [&](int step) {
      switch (field) {
        case 0:
          bell->setCurrentIndex(step == 0 ? (bellShown + 1) % 6 : bellShown);
          break;
        case 1:
          Control<QCheckBox>("busyLockout")->click();
          break;
        case 2:
          GroupButtons("dial").at(step == 0 ? (dialShown + 1) % 3 : dialShown)->click();
          break;
        default:
          if (step == 0)
            QTest::keyClicks(Description(), "Net");
          else
            for (int k = 0; k < 3; ++k) QTest::keyClick(Description(), Qt::Key_Backspace);
          break;
      }
    };
    bell->setCurrentIndex(bellShown);  // the value it holds: no byte changes
    QVERIFY(!App().doc.changed);
    act(0);
    QVERIFY(App().document != opened);
    QVERIFY(App().workingCopy == App().document);
    QVERIFY(App().doc.changed);
    QCOMPARE(test::ShownTitle(app.window()), QString("ZQ-4M Programmer - NONAME.RDF*"));
    act(1);
    QVERIFY(App().document == opened);
    QVERIFY(!App().doc.changed);
    QCOMPARE(test::ShownTitle(app.window()), QString("ZQ-4M Programmer - NONAME.RDF"));
    QVERIFY(app.window()->close());
    QVERIFY(test::Messages().empty());
  }

  // The edits made in the view since the last command are one undo step; undoing it gives back
  // the file as opened, and the view shows it.
  void viewEditsAreOneUndoStep() {
    AppFixture app;
    const QString path = app.Path("A.rdf");
    test::WriteDataFile(path, &SetLockMode);
    test::ScriptFiles({path});
    QVERIFY(OpenDocument(App()));
    const RadioDataFile opened = App().document;
    Control<QComboBox>("lockMode")->setCurrentIndex(1);
    QCOMPARE(int(App().document.Img(7140)), 1);
    QTest::keyClicks(Description(), "Club");
    QCOMPARE(DescriptionText(App().document), std::string("Club"));
    QVERIFY(App().doc.changed);
    app.window()->UpdateEditMenu();
    QCOMPARE(app.window()->CommandAction(kUndoCommand)->text(),
             QStringLiteral("&Undo main view edit"));
    app.Trigger(kUndoCommand);
    QVERIFY(App().document == opened);
    QVERIFY(!App().doc.changed);
    QCOMPARE(Control<QComboBox>("lockMode")->currentIndex(), 4);
    QVERIFY(Description()->text().isEmpty());
    app.window()->UpdateEditMenu();
    QCOMPARE(app.window()->CommandAction(kRedoCommand)->text(),
             QStringLiteral("&Redo main view edit"));

    // Use Defaults is a step of its own after the edits before it.
    App().defaults[582] = 2;  // lock mode "Key+Dial"
    Control<QComboBox>("bell")->setCurrentIndex(5);
    QTest::mouseClick(Control<QPushButton>("useDefaultsButton"), Qt::LeftButton);
    QCOMPARE(int(App().document.Img(7140)), 2);
    app.window()->UpdateEditMenu();
    QCOMPARE(app.window()->CommandAction(kUndoCommand)->text(),
             QStringLiteral("&Undo Use Defaults"));
    app.Trigger(kUndoCommand);
    QCOMPARE(Control<QComboBox>("lockMode")->currentIndex(), 4);
    QCOMPARE(Control<QComboBox>("bell")->currentIndex(), 5);
    app.Trigger(kUndoCommand);
    QVERIFY(App().document == opened);
  }

  // A stored value the view cannot show as it is (a damaged byte: auto power off 7 shows "Off")
  // is taken as the view shows it: the file counts as changed at once and saving stores "Off".
  void aValueTheViewCannotShowIsTakenAsShown() {
    AppFixture app;
    const QString path = app.Path("damaged.rdf");
    test::WriteDataFile(path, [](RadioDataFile& f) { f.Img(7180) = 7; });
    test::ScriptFiles({path});
    QVERIFY(OpenDocument(App()));
    QCOMPARE(Control<QComboBox>("autoPowerOff")->currentIndex(), 0);
    QCOMPARE(int(App().document.Img(7180)), 0);
    QVERIFY(App().doc.changed);
    QCOMPARE(test::ShownTitle(app.window()), QString("ZQ-4M Programmer - damaged.rdf*"));
    QVERIFY(SaveDocument(App()));
    QCOMPARE(int(test::FileBytes(path).at(3060 + 7180)), 0);
    QVERIFY(!App().doc.changed);
  }

  // Any field of the view, touched by a key, enables the two defaults buttons; a label is no
  // field, and the focus alone does nothing (touchingAFieldEnablesTheButtonsButChangesNothing).
  void touchingAnyFieldEnablesTheDefaultsButtons() {
    AppFixture app;
    auto* use = Control<QPushButton>("useDefaultsButton");
    auto* save = Control<QPushButton>("saveDefaultsButton");
    std::vector<QWidget*> fields{Description()};
    for (const FieldRow& row : MainViewTables().fields) {
      if (row.kind == FieldKind::RadioByte || row.kind == FieldKind::RadioBit)
        for (QAbstractButton* b : GroupButtons(row.name)) fields.push_back(b);
      else
        fields.push_back(Control<QWidget>(row.name));
    }
    QList<QLabel*> labels = MainView()->findChildren<QLabel*>();
    QVERIFY(!labels.isEmpty());
    fields.push_back(labels.front());
    for (QWidget* w : fields) {
      QTest::mouseClick(use, Qt::LeftButton);
      QVERIFY(!use->isEnabled() && !save->isEnabled());
      QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
      QApplication::sendEvent(w, &shift);
      const bool isField = w != labels.front();
      QVERIFY2(use->isEnabled() == isField && save->isEnabled() == isField,
               qPrintable(w->objectName()));
    }
    QVERIFY(!App().doc.changed);
  }

  // The title marks unsaved changes the platform's way, from the first edit in the view or a
  // committed editor until the save; otherwise it is the plain title.
  void titleMarksUnsavedChanges() {
    AppFixture app;
    const QString plain = "ZQ-4M Programmer - NONAME.RDF";
    QCOMPARE(test::ShownTitle(app.window()), plain);
    const int bell = Control<QComboBox>("bell")->currentIndex();
    Control<QComboBox>("bell")->setCurrentIndex(bell == 3 ? 4 : 3);  // an edit in the view
    QCOMPARE(test::ShownTitle(app.window()), plain + "*");
    Control<QComboBox>("bell")->setCurrentIndex(bell);  // undone
    QCOMPARE(test::ShownTitle(app.window()), plain);
    Description()->setText("a note");
    QCOMPARE(test::ShownTitle(app.window()), plain + "*");
    const QString path = app.Path("T.rdf");
    test::ScriptFiles({path});
    QVERIFY(SaveDocumentAs(App()));
    QCOMPARE(test::ShownTitle(app.window()), QString("ZQ-4M Programmer - T.rdf"));
    // A change committed by an editor (here: the document changed behind the view).
    WorkingCopyCommand flip;
    flip.run = [](RadioDataFile& wc) {
      wc.Img(7444) ^= 0x01;
      return true;
    };
    RunDocumentCommand(App(), flip);
    QCOMPARE(test::ShownTitle(app.window()), QString("ZQ-4M Programmer - T.rdf*"));
    QVERIFY(SaveDocument(App()));
    QCOMPARE(test::ShownTitle(app.window()), QString("ZQ-4M Programmer - T.rdf"));
  }

  // Use Defaults takes what was typed into the description first: only the defaulted fields
  // change.
  void useDefaultsKeepsATypedDescription() {
    AppFixture app;
    App().defaults[582] = 2;  // lock mode default "Key+Dial"
    Description()->setText("typed, not yet taken");
    QTest::mouseClick(Control<QPushButton>("useDefaultsButton"), Qt::LeftButton);
    QCOMPARE(Description()->text(), QString("typed, not yet taken"));
    QCOMPARE(Control<QComboBox>("lockMode")->currentIndex(), 2);
    QCOMPARE(DescriptionText(App().document), std::string("typed, not yet taken"));
    QCOMPARE(int(App().document.Img(7140)), 2);
  }

  void useDefaultsPutsTheDefaultsIntoTheView() {
    AppFixture app;
    // Defaults equal to the document: nothing changes, the buttons go off.
    QTest::mouseClick(Control<QPushButton>("useDefaultsButton"), Qt::LeftButton);
    QVERIFY(!App().doc.changed);
    QVERIFY(!Control<QPushButton>("saveDefaultsButton")->isEnabled());
    // Other defaults reach the view and the document.
    App().defaults[582] = 5;     // lock mode
    App().defaults[797] = 0xFF;  // bit 6 is not the main view's
    const std::uint8_t bit6 = App().document.Img(7445) & 0x40;
    QTest::mouseClick(Control<QCheckBox>("keyBeep"), Qt::LeftButton);
    QTest::mouseClick(Control<QPushButton>("useDefaultsButton"), Qt::LeftButton);
    QCOMPARE(Control<QComboBox>("lockMode")->currentIndex(), 5);
    QVERIFY(Control<QCheckBox>("busyLed")->isChecked());
    QVERIFY(App().doc.changed);
    QCOMPARE(App().document.Img(7445) & 0x40, bit6);
  }

  void saveAsDefaultsWritesTheFileAtOnce() {
    AppFixture app;
    const std::array<std::uint8_t, 496> startText = [] {
      std::array<std::uint8_t, 496> a{};
      std::copy_n(App().defaults.begin(), 496, a.begin());
      return a;
    }();
    Control<QComboBox>("autoPowerOff")->setCurrentIndex(3);
    App().document.Img(6558) = 'Q';  // not the main view's: stays out of the defaults
    QTest::mouseClick(Control<QPushButton>("saveDefaultsButton"), Qt::LeftButton);
    QByteArray def = test::FileBytes(app.Path("zq4.def"));
    QCOMPARE(def.size(), 799);
    QCOMPARE(def.at(622), char(3));
    QVERIFY(std::equal(startText.begin(), startText.end(), def.begin(),
                       [](std::uint8_t a, char b) { return a == std::uint8_t(b); }));
    QVERIFY(!Control<QPushButton>("useDefaultsButton")->isEnabled());
  }

  void saveAsDefaultsThatCannotBeWrittenSaysSoAndKeepsTheButtons() {
    AppFixture app;
    App().defaultsPath = app.Path("gone/zq4.def").toStdString();  // a folder not there
    Control<QComboBox>("autoPowerOff")->setCurrentIndex(3);
    QTest::mouseClick(Control<QPushButton>("saveDefaultsButton"), Qt::LeftButton);
    QCOMPARE(test::Messages(),
             std::vector{StopMessage("Cannot create file:\n" + App().defaultsPath)});
    QVERIFY(Control<QPushButton>("useDefaultsButton")->isEnabled());
    QVERIFY(Control<QPushButton>("saveDefaultsButton")->isEnabled());
    QCOMPARE(int(App().defaults[622]), 3);  // the buffer keeps the values for the run
    // Once the folder is there, the same button stores them.
    QVERIFY(QDir(app.dir()).mkdir("gone"));
    test::ClearMessages();
    QTest::mouseClick(Control<QPushButton>("saveDefaultsButton"), Qt::LeftButton);
    QVERIFY(test::Messages().empty());
    QCOMPARE(test::FileBytes(app.Path("gone/zq4.def")).at(622), char(3));
    QVERIFY(!Control<QPushButton>("saveDefaultsButton")->isEnabled());
  }

  void openWithDefaultsFlagReplacesTheFieldsAndCountsUnchanged_data() {
    QTest::addColumn<bool>("onNew");
    QTest::addColumn<bool>("onOpen");
    QTest::addColumn<bool>("applied");
    QTest::newRow("open flag") << false << true << true;
    QTest::newRow("both flags") << true << true << true;
    QTest::newRow("new flag alone: for new documents only") << true << false << false;
    QTest::newRow("neither") << false << false << false;
  }
  void openWithDefaultsFlagReplacesTheFieldsAndCountsUnchanged() {
    QFETCH(bool, onNew);
    QFETCH(bool, onOpen);
    QFETCH(bool, applied);
    DefaultsFlags flags = AppFixture::DontAsk();
    flags.useMainDefaultsNew = onNew;
    flags.useMainDefaultsOpen = onOpen;
    AppFixture app(flags);
    App().defaults[582] = 2;  // lock mode default "Key+Dial"
    const QString path = app.Path("A.rdf");
    test::WriteDataFile(path, &SetLockMode);
    test::ScriptFiles({path});
    QVERIFY(OpenDocument(App()));
    QCOMPARE(int(App().document.Img(7140)), applied ? 2 : 4);
    QCOMPARE(Control<QComboBox>("lockMode")->currentIndex(), applied ? 2 : 4);
    QVERIFY(!App().doc.changed);
    QVERIFY(SaveDocument(App()));
    QCOMPARE(int(test::FileBytes(path).at(3060 + 7140)), applied ? 2 : 4);
  }

  // Save As writes the view's values and the view goes on showing exactly them, whatever the
  // defaults flags: what Send transmits is what the file holds.
  void saveAsKeepsShowingWhatTheFileHolds_data() {
    QTest::addColumn<bool>("onNew");
    QTest::addColumn<bool>("onOpen");
    QTest::newRow("open flag") << false << true;
    QTest::newRow("new flag") << true << false;
    QTest::newRow("both") << true << true;
  }
  void saveAsKeepsShowingWhatTheFileHolds() {
    QFETCH(bool, onNew);
    QFETCH(bool, onOpen);
    DefaultsFlags flags = AppFixture::DontAsk();
    flags.useMainDefaultsNew = onNew;
    flags.useMainDefaultsOpen = onOpen;
    AppFixture app(flags);
    App().defaults[582] = 2;                             // lock mode default "Key+Dial"
    Control<QComboBox>("lockMode")->setCurrentIndex(5);  // the user picks "Dial+PTT"
    const QString path = app.Path("B.rdf");
    test::ScriptFiles({path});
    QVERIFY(SaveDocumentAs(App()));
    QCOMPARE(int(test::FileBytes(path).at(3060 + 7140)), 5);
    QCOMPARE(Control<QComboBox>("lockMode")->currentIndex(), 5);
    QCOMPARE(int(App().document.Img(7140)), 5);
    QVERIFY(!App().doc.changed);
    QCOMPARE(test::FileBytes(path).mid(3060, 8122),
             QByteArray(reinterpret_cast<const char*>(App().document.Image().data()), 8122));
  }

  void bandRepairRunsOnceAfterOpeningARadioOfAnotherVersion() {
    AppFixture app;
    const QString path = app.Path("v2.rdf");
    test::WriteDataFile(path, [](RadioDataFile& f) {
      f.Img(8) = 2;
      for (int i = 2; i < 5; ++i) f.Img(6118 + i) = 0;  // VFO A MW receive 0: outside MW
    });
    test::ScriptFiles({path});
    QVERIFY(OpenDocument(App()));
    const QByteArray stored = test::FileBytes(path).mid(3060 + 6118 + 2, 3);
    QCOMPARE(stored, QByteArray(3, '\0'));
    QVERIFY(App().document.Img(6118 + 2) || App().document.Img(6118 + 3) ||
            App().document.Img(6118 + 4));  // repaired to the band's default frequency
    QVERIFY(App().workingCopy == App().document);
    QVERIFY(!App().doc.changed);
  }
};

QTEST_MAIN(TestDocument)
#include "test_document.moc"

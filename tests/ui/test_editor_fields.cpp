// Every field of every settings editor, row by row from the editor's table: the dialog has a
// control named by the row, of the kind the row needs, showing the row's value; changed as the
// user changes it, OK stores the new value into the row's own bits and nothing else. A row added
// to a table is checked here with nothing written for it.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QtTest>
#include <array>
#include <functional>

#include "core/editors/icon_choice.h"
#include "core/editors/settings_claims.h"
#include "core/editors/settings_tables.h"
#include "support/editor_session.h"
#include "support/seam_script.h"
#include "ui/app/resources.h"
#include "ui/editors/settings/autodial_dialog.h"
#include "ui/editors/settings/icon_select_dialog.h"
#include "ui/editors/settings/prox_dialog.h"
#include "ui/editors/settings/setting_dialog.h"
#include "ui/editors/settings/wx_names_dialog.h"

using namespace zq4;

namespace {

struct Editor {
  const char* name;
  const EditorTables& (*tables)();
  int (*run)(EditorSession&, std::function<void(QWidget*)>);
};
const Editor kEditors[] = {
    {"Settings", SettingTables, test::RunEditor<SettingDialog>},
    {"PROX", ProxTables, test::RunEditor<ProxDialog>},
    {"Autodial", AutodialTables, test::RunEditor<AutodialDialog>},
    {"WX Names", WxNamesTables, test::RunEditor<WxNamesDialog>},
    {"Icon Select", IconTables, test::RunEditor<IconSelectDialog>},
};

}  // namespace

namespace zq4 {
// How QCOMPARE prints a value that differs.
static char* toString(const FieldValue& v) {
  return QTest::toString(QStringLiteral("{%1, \"%2\"}").arg(v.index).arg(RadioToQString(v.text)));
}
}  // namespace zq4

namespace {

bool IsRadioGroup(const FieldRow& row) {
  return row.kind == FieldKind::RadioByte || row.kind == FieldKind::RadioBit;
}

bool IsText(const FieldRow& row) {
  switch (row.kind) {
    case FieldKind::Number16:
    case FieldKind::ZeroText:
    case FieldKind::BlankText:
    case FieldKind::ProxText:
    case FieldKind::Autodial:
      return true;
    default:
      return false;
  }
}

// What the row's control shows, read from the control itself.
FieldValue Shown(QWidget* d, const FieldRow& row) {
  const char* name = row.name.data();  // the rows' names are literals
  FieldValue v;
  if (IsRadioGroup(row))
    v.index = test::Named<QButtonGroup>(d, name)->checkedId();
  else if (row.kind == FieldKind::List)
    v.index = test::Named<QComboBox>(d, name)->currentIndex();
  else if (row.kind == FieldKind::CheckBit || row.kind == FieldKind::CheckByte)
    v.index = test::Named<QCheckBox>(d, name)->isChecked() ? 1 : 0;
  else if (row.kind == FieldKind::IconTop)
    v.index = test::Named<QListWidget>(d, name)->verticalScrollBar()->value();
  else
    v.text = QStringToRadio(test::Named<QLineEdit>(d, name)->text());
  return v;
}

// Changes the row's control as the user does, to a value it does not show yet; returns that value.
FieldValue Change(QWidget* d, const FieldRow& row, const FieldValue& before) {
  const char* name = row.name.data();
  FieldValue v;
  if (IsRadioGroup(row)) {
    v.index = (before.index + 1) % row.count;
    test::Named<QButtonGroup>(d, name)->button(v.index)->click();
  } else if (row.kind == FieldKind::List) {
    v.index = (before.index + 1) % row.count;
    auto* combo = test::Named<QComboBox>(d, name);
    combo->setCurrentIndex(v.index);
    emit combo->activated(v.index);
  } else if (row.kind == FieldKind::CheckBit || row.kind == FieldKind::CheckByte) {
    v.index = before.index == 1 ? 0 : 1;
    test::Named<QCheckBox>(d, name)->click();
  } else if (row.kind == FieldKind::IconTop) {
    v.index = (before.index + 1) % kPictureCount;
    test::Named<QListWidget>(d, name)->verticalScrollBar()->setValue(v.index);
  } else {
    // A digit: every text field takes it, a number and an autodial memory too.
    v.text = std::string(1, before.text == "7" ? '8' : '7');
    auto* edit = test::Named<QLineEdit>(d, name);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromStdString(v.text));
  }
  return v;
}

}  // namespace

class TestEditorFields : public QObject {
  Q_OBJECT
 private slots:
  void init() { test::InstallSeamScript(); }

  void okStoresEachFieldIntoItsOwnBitsOnly_data() {
    QTest::addColumn<int>("editor");
    QTest::addColumn<int>("row");
    for (int e = 0; e < int(std::size(kEditors)); ++e) {
      const std::vector<FieldRow>& rows = kEditors[e].tables().fields;
      for (int r = 0; r < int(rows.size()); ++r)
        QTest::addRow("%s %s", kEditors[e].name, rows[r].name.data()) << e << r;
    }
  }
  void okStoresEachFieldIntoItsOwnBitsOnly() {
    QFETCH(int, editor);
    QFETCH(int, row);
    const EditorTables& tables = kEditors[editor].tables();
    const FieldRow& field = tables.fields[row];
    test::EditorFixture f;
    // The free-text symbol opens the Settings dialog's text field for typing.
    f.Img(FindField(SettingTables(), "symbol")->offset) = setting::kFreeTextSymbol;
    f.state->document = f.state->workingCopy;
    const RadioDataFile before = f.state->workingCopy;
    const ShowOptions options{f.state->autodialSymbols};
    const FieldValue opening = ShowField(field, before.Image(), options);

    FieldValue changed;
    const int result = kEditors[editor].run(f.session, [&](QWidget* d) {
      QCOMPARE(Shown(d, field), opening);
      if (IsText(field))
        QVERIFY(test::Named<QLineEdit>(d, field.name.data())->isEnabled());
      changed = Change(d, field, opening);
      QCOMPARE(Shown(d, field), changed);
      test::Click(d, "okButton");
    });
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(result, 0);
    QVERIFY(test::Messages().empty());

    const RadioDataFile& after = f.state->workingCopy;
    QCOMPARE(ShowField(field, after.Image(), options), changed);
    std::array<std::uint8_t, kImageSize> own{};
    for (const BitClaim& c : ClaimsOf(tables.owner, {&field, 1}, {}))
      own[c.image] = static_cast<std::uint8_t>(own[c.image] | c.mask);
    for (std::size_t i = 0; i < kImageSize; ++i) {
      if ((after.Img(i) ^ before.Img(i)) & ~own[i])
        QFAIL(qPrintable(QStringLiteral("image byte %1 changed outside the field").arg(i)));
    }
  }
};

QTEST_MAIN(TestEditorFields)
#include "test_editor_fields.moc"

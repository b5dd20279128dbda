/*
 * Ties the widgets of a settings dialog to the rows of its field table and moves values between
 * them, the WorkingCopy and the defaults buffer. A derived constructor binds a control to each
 * row, adds the button row and then shows the opening values, in that order. From there OK and
 * Save Defaults read the widgets back as one value per row and hand them to the store functions,
 * whose failure keeps the dialog open. The row index is the shared key for the table, the widget
 * lists, the values and the failed row.
 */
#include "ui/editors/settings/editor_dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "ui/app/message_seam.h"
#include "ui/app/resources.h"
#include "ui/editors/field_widgets.h"

namespace zq4 {

namespace {

bool IsRadioGroup(const FieldRow& row) {
  return row.kind == FieldKind::RadioByte || row.kind == FieldKind::RadioBit;
}

QString NameOf(std::string_view name) {
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

// The tables and the session are held by reference and must outlive the dialog. The widget lists
// start empty, one per row, which is how ShowOpeningValues finds a row that was not bound.
EditorDialog::EditorDialog(QWidget* owner, const EditorTables& tables, EditorSession& session,
                           int helpContext)
    : QDialog(owner),
      tables_(tables),
      session_(session),
      helpContext_(helpContext),
      widgets_(tables.fields.size()) {
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

int EditorDialog::Run() {
  return exec() == QDialog::Accepted ? 0 : -1;
}

// The subtraction turns the found row's address into its position in the table. An unknown name
// ends the program through qFatal, so callers need no check of their own.
int EditorDialog::RowIndex(std::string_view name) const {
  const FieldRow* row = FindFieldNamed(tables_.fields, name);
  if (!row)
    qFatal("%s has no field named %.*s", qPrintable(objectName()), int(name.size()), name.data());
  return static_cast<int>(row - tables_.fields.data());
}

const FieldRow& EditorDialog::Row(std::string_view name) const {
  return tables_.fields[RowIndex(name)];
}

void EditorDialog::Bind(std::string_view name, QWidget* widget) {
  const int r = RowIndex(name);
  if (IsRadioGroup(tables_.fields[r]))
    qFatal("the field %.*s is bound button by button", int(name.size()), name.data());
  widget->setObjectName(NameOf(name));
  widgets_[r] = {widget};
  WatchForChanges(widget);
}

void EditorDialog::Bind(std::string_view name, std::initializer_list<QAbstractButton*> buttons) {
  const int r = RowIndex(name);
  const FieldRow& row = tables_.fields[r];
  if (!IsRadioGroup(row) || static_cast<int>(buttons.size()) != row.count)
    qFatal("the field %.*s takes %d buttons", int(name.size()), name.data(), row.count);
  auto* group = new QButtonGroup(this);
  group->setObjectName(NameOf(name));
  widgets_[r].clear();
  for (QAbstractButton* button : buttons) {
    // The list's size before the push is the button's id: 0 for the first button, 1 for the
    // second, 2 for the third.
    group->addButton(button, static_cast<int>(widgets_[r].size()));
    widgets_[r].push_back(button);
    WatchForChanges(button);
  }
}

// Turns the defaults buttons on again when the user changes a bound control. The combo, edit and
// button signals used here do not fire for values set by code, but the list's row and scroll
// signals do; showing_ silences those while ShowValues fills the widgets.
void EditorDialog::WatchForChanges(QWidget* widget) {
  auto enable = [this] {
    if (!showing_)
      EnableDefaultsButtons(true);
  };
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    connect(combo, &QComboBox::activated, this, enable);
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    connect(edit, &QLineEdit::textEdited, this, enable);
  } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
    connect(list, &QListWidget::currentRowChanged, this, enable);
    // A list can be scrolled without changing its current row, so the scroll bar is watched too.
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, enable);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    connect(button, &QAbstractButton::clicked, this, enable);
  }
}

QWidget* EditorDialog::ButtonRow() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  useDefaults_ = new QPushButton(tr("&Use Defaults"), row);
  saveDefaults_ = new QPushButton(tr("Sa&ve Defaults"), row);
  useDefaults_->setToolTip(tr("Show the saved defaults in these fields"));
  saveDefaults_->setToolTip(tr("Keep these fields as the defaults (written to zq4.def)"));
  auto* ok = new QPushButton(tr("OK"), row);
  auto* cancel = new QPushButton(tr("Cancel"), row);
  auto* help = new QPushButton(tr("&Help"), row);
  useDefaults_->setObjectName(QStringLiteral("useDefaultsButton"));
  saveDefaults_->setObjectName(QStringLiteral("saveDefaultsButton"));
  ok->setObjectName(QStringLiteral("okButton"));
  cancel->setObjectName(QStringLiteral("cancelButton"));
  help->setObjectName(QStringLiteral("helpButton"));
  // Push buttons in a dialog are auto-default unless told otherwise, and a focused one would then
  // take Enter; with this off, Enter goes to OK.
  for (QPushButton* b : {useDefaults_, saveDefaults_, ok, cancel, help}) b->setAutoDefault(false);
  ok->setDefault(true);
  layout->addWidget(useDefaults_);
  layout->addWidget(saveDefaults_);
  layout->addStretch(1);
  layout->addWidget(ok);
  layout->addWidget(cancel);
  layout->addWidget(help);
  connect(useDefaults_, &QPushButton::clicked, this, &EditorDialog::UseDefaults);
  connect(saveDefaults_, &QPushButton::clicked, this, &EditorDialog::SaveDefaults);
  connect(ok, &QPushButton::clicked, this, &EditorDialog::Ok);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [this] {
    if (session_.openHelp)
      session_.openHelp(this, helpContext_);
  });
  return row;
}

// Call this at the end of the derived constructor's body: only there do the virtual Options and
// AfterShow reach that class's overrides, with the rows bound and the defaults buttons ready to be
// set.
void EditorDialog::ShowOpeningValues() {
  for (std::size_t r = 0; r < tables_.fields.size(); ++r) {
    if (widgets_[r].empty()) {
      const std::string_view name = tables_.fields[r].name;
      qFatal("%s has no control for its field %.*s", qPrintable(objectName()), int(name.size()),
             name.data());
    }
  }
  const RadioDataFile& wc = session_.state.workingCopy;
  ShowValues(
      EditorValues(tables_, wc.Image(), session_.state.defaults, session_.useDefaults, Options()));
  AfterShow();
  EnableDefaultsButtons(!session_.useDefaults);
}

void EditorDialog::ShowValues(const std::vector<FieldValue>& values) {
  showing_ = true;
  // A list shorter than the table leaves the remaining rows' widgets as they are.
  for (std::size_t r = 0; r < tables_.fields.size() && r < values.size(); ++r)
    ShowFieldWidgets(tables_.fields[r], widgets_[r], values[r]);
  showing_ = false;
}

std::vector<FieldValue> EditorDialog::ReadValues() const {
  std::vector<FieldValue> values(tables_.fields.size());
  for (std::size_t r = 0; r < tables_.fields.size(); ++r)
    values[r] = ReadFieldWidgets(tables_.fields[r], widgets_[r]);
  return values;
}

// Both pointers are null until ButtonRow has run.
void EditorDialog::EnableDefaultsButtons(bool on) {
  if (useDefaults_)
    useDefaults_->setEnabled(on);
  if (saveDefaults_)
    saveDefaults_->setEnabled(on);
}

// A negative row means no field to go to; any other must be a valid table index. A radio group
// gets the focus on its first button.
void EditorDialog::FocusRow(int row) {
  if (row < 0 || widgets_[row].empty() || !widgets_[row].front())
    return;
  QWidget* w = widgets_[row].front();
  w->setFocus(Qt::OtherFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(w))
    edit->selectAll();
}

void EditorDialog::Ok() {
  FieldsStore stored = StoreEditorValues(tables_, ReadValues(), session_.state.workingCopy.Image());
  if (!stored.outcome.ok) {
    ShowMessages(this, stored.outcome.messages);
    FocusRow(stored.failedRow);
    return;
  }
  accept();
}

// Asks for the defaults whatever the session's flag says; the fields shown still need OK to be
// stored.
void EditorDialog::UseDefaults() {
  ShowValues(EditorValues(tables_, session_.state.workingCopy.Image(), session_.state.defaults,
                          true, Options()));
  AfterShow();
  EnableDefaultsButtons(false);
}

// Updates the defaults buffer first and the file second, since the file is written from the
// buffer. A refused field returns before the file step, and without a saveDefaultsFile the buffer
// alone is updated.
void EditorDialog::SaveDefaults() {
  FieldsStore saved = SaveEditorDefaults(tables_, ReadValues(), session_.state.workingCopy.Image(),
                                         session_.state.defaults);
  if (!saved.outcome.ok) {
    ShowMessages(this, saved.outcome.messages);
    FocusRow(saved.failedRow);
    return;
  }
  if (session_.saveDefaultsFile) {
    Outcome written = session_.saveDefaultsFile();
    ShowMessages(this, written.messages);
    if (!written.ok)
      return;  // nothing was kept: the buttons stay for another try
  }
  EnableDefaultsButtons(false);
}

}  // namespace zq4

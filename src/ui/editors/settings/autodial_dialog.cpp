/*
 * Builds the autodial editor on EditorDialog: a line edit for each autodial memory, a check box
 * for autodial itself, and a switch for how the codes are displayed. The switch lives in the
 * session state, which Options() passes on, and edits_ lets SwitchDisplay convert the texts on
 * screen.
 */
#include "ui/editors/settings/autodial_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/editors/autodial_code.h"
#include "ui/app/help.h"
#include "ui/app/resources.h"
#include "ui/editors/settings/editor_dialog.h"

namespace zq4 {

AutodialDialog::AutodialDialog(QWidget* owner, EditorSession& session)
    : EditorDialog(owner, AutodialTables(), session, kHelpAutodial) {
  setObjectName(QStringLiteral("autodialDialog"));
  setWindowTitle(tr("Autodial"));

  auto* hint = new QLabel(tr("Up to 16 digits each: 0-9, A-D, * and #.\n"
                             "Blanks and dashes may be typed; they are not stored."),
                          this);
  auto* form = new QFormLayout;
  for (const FieldRow& row : Fields()) {
    // Rows of other kinds get no line edit; autodialOn is bound to its check box further down.
    if (row.kind != FieldKind::Autodial)
      continue;
    auto* edit = new QLineEdit(this);
    // Room for the 16 digits and two typed blanks or dashes.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(18, QChar('8'))));
    Bind(row.name, edit);
    edits_.push_back(edit);
    // The size is read after push_back, so the first label says 1.
    form->addRow(tr("Memory &%1:").arg(static_cast<int>(edits_.size())), edit);
  }
  symbols_ = new QCheckBox(tr("Show digits E and F as &* and #"), this);
  symbols_->setObjectName(QStringLiteral("autodialSymbols"));
  auto* active = new QCheckBox(tr("Autodial &on"), this);
  Bind("autodialOn", active);
  // clicked, unlike toggled, is not emitted by setChecked, so setting the initial state below
  // converts nothing.
  connect(symbols_, &QCheckBox::clicked, this, &AutodialDialog::SwitchDisplay);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(hint);
  layout->addLayout(form);
  layout->addWidget(symbols_);
  layout->addWidget(active);
  layout->addWidget(ButtonRow());

  symbols_->setChecked(Session().state.autodialSymbols);
  ShowOpeningValues();
}

ShowOptions AutodialDialog::Options() const {
  return {Session().state.autodialSymbols};
}

// The switch holds for the rest of the run; the fields' texts follow it at once.
void AutodialDialog::SwitchDisplay(bool on) {
  Session().state.autodialSymbols = on;
  // Converts the text now in each field, not the stored value, so typing not yet saved survives
  // the switch.
  for (QLineEdit* edit : edits_)
    edit->setText(RadioToQString(SwitchAutodialText(QStringToRadio(edit->text()), on)));
}

}  // namespace zq4

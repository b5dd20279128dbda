/*
 * Builds the form for the range check and binds its controls to the PROX field rows; the base
 * class does the loading, storing and defaults. The identifier is filtered while it is typed,
 * through a validator that hands the text to FilterProxText. The check box does not gate the other
 * controls, so they can be edited while the check is off.
 */
#include "ui/editors/settings/prox_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QValidator>

#include "core/editors/prox_code.h"
#include "ui/app/help.h"
#include "ui/app/message_seam.h"
#include "ui/app/resources.h"
#include "ui/editors/settings/editor_dialog.h"
#include "ui/editors/settings/radio_text_validator.h"

namespace zq4 {

namespace {

// The identifier takes only what the radio can show, lower case turned to upper case as typed;
// anything else is refused with a beep.
class ProxIdValidator : public FilteringValidator {
 public:
  using FilteringValidator::FilteringValidator;

 protected:
  // Goes through UTF-32 so that the filter sees whole code points and not the halves of a
  // surrogate pair.
  QString Filter(QStringView text) const override {
    return QString::fromStdU32String(FilterProxText(text.toString().toStdU32String()));
  }
};

}  // namespace

ProxDialog::ProxDialog(QWidget* owner, EditorSession& session)
    : EditorDialog(owner, ProxTables(), session, kHelpProx) {
  setObjectName(QStringLiteral("proxDialog"));
  setWindowTitle(tr("PROX Range Check"));

  auto* enabled = new QCheckBox(tr("&Range check on"), this);
  Bind("proxOn", enabled);

  auto* identifier = new QLineEdit(this);
  UseRadioFont(identifier);
  // The validator is the edit's child and goes away with it.
  SetFilteringValidator(identifier, new ProxIdValidator(identifier));
  identifier->setToolTip(tr("Up to 16 characters: A-Z, 0-9, blank and ( ) + - = * /"));
  Bind("proxIdentifier", identifier);
  auto* form = new QFormLayout;
  form->addRow(tr("&Identifier:"), identifier);
  auto* hint = new QLabel(tr("Up to 16 characters: A-Z, 0-9, blank and ( ) + - = * /"), this);
  hint->setEnabled(false);  // shown in the muted colour of a hint
  form->addRow(QString(), hint);

  auto* range = new QGroupBox(tr("Check range"), this);
  auto* rangeRow = new QHBoxLayout(range);
  auto* levelShort = new QRadioButton(tr("&Short"), range);
  auto* levelMedium = new QRadioButton(tr("&Medium"), range);
  auto* levelLong = new QRadioButton(tr("&Long"), range);
  levelShort->setObjectName(QStringLiteral("levelShort"));
  levelMedium->setObjectName(QStringLiteral("levelMedium"));
  levelLong->setObjectName(QStringLiteral("levelLong"));
  // The order here sets the stored value: Short is 0, Medium 1 and Long 2. Reordering the buttons
  // on screen is harmless, but reordering this list changes what is stored.
  Bind("proxLevel", {levelShort, levelMedium, levelLong});
  for (QRadioButton* b : {levelShort, levelMedium, levelLong}) rangeRow->addWidget(b);

  auto* role = new QGroupBox(tr("This radio"), this);
  auto* roleRow = new QHBoxLayout(role);
  auto* calling = new QRadioButton(tr("&Calls the other radio"), role);
  auto* answering = new QRadioButton(tr("&Answers the other radio"), role);
  calling->setObjectName(QStringLiteral("roleCalling"));
  answering->setObjectName(QStringLiteral("roleAnswering"));
  // Calling stands for 0 and answering for 1.
  Bind("proxRole", {calling, answering});
  roleRow->addWidget(calling);
  roleRow->addWidget(answering);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(enabled);
  layout->addLayout(form);
  layout->addWidget(range);
  layout->addWidget(role);
  layout->addWidget(ButtonRow());

  // Has to stay last: it stops the program if a row of the table is still without a control.
  ShowOpeningValues();
}

}  // namespace zq4

/*
 * Builds one filtered name edit for each row of the WX names table and leaves loading, storing and
 * defaults to the base class.
 */
#include "ui/editors/settings/wx_names_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/app/help.h"
#include "ui/app/resources.h"
#include "ui/editors/settings/editor_dialog.h"
#include "ui/editors/settings/radio_text_validator.h"

namespace zq4 {

WxNamesDialog::WxNamesDialog(QWidget* owner, EditorSession& session)
    : EditorDialog(owner, WxNamesTables(), session, kHelpWxNames) {
  setObjectName(QStringLiteral("wxNamesDialog"));
  setWindowTitle(tr("WX Channel Names"));
  auto* hint = new QLabel(tr("The name the radio shows for each weather channel\n"
                             "(up to 8 characters, as on the radio's display)."),
                          this);
  auto* grid = new QGridLayout;
  for (int i = 0; i < static_cast<int>(Fields().size()); ++i) {
    auto* edit = new QLineEdit(this);
    UseRadioFont(edit);
    SetFilteringValidator(edit, new RadioTextValidator(edit));
    // Room for ten of the wide letter W, more than the eight characters a name may have.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(10, QChar('W'))));
    Bind(Fields()[i].name, edit);
    auto* label = new QLabel(tr("WX &%1:").arg(i + 1), this);
    // The pattern would give "&10", whose shortcut 1 already belongs to WX 1, so the tenth label
    // uses 0.
    if (i == 9)
      label->setText(tr("WX 1&0:"));
    label->setBuddy(edit);
    // Two columns of five: WX 1..5 on the left, WX 6..10 on the right.
    grid->addWidget(label, i % 5, (i / 5) * 2);
    // For WX 7, i is 6: row 1, label in column 2 and edit in column 3.
    grid->addWidget(edit, i % 5, (i / 5) * 2 + 1);
  }
  grid->setColumnMinimumWidth(2, 60);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(hint);
  layout->addLayout(grid);
  layout->addWidget(ButtonRow());
  ShowOpeningValues();
}

}  // namespace zq4

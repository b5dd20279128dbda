/*
 * Base of a transfer dialog: it builds the bar and the buttons, then runs a state machine through
 * a driver whose hooks update the bar, show messages and end the dialog. The result is 0 for
 * success and -1 for failure, so callers must compare with 0 and not with QDialog::Accepted.
 */
#include "ui/link/link_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/app/app_state.h"
#include "ui/app/help.h"
#include "ui/app/message_seam.h"
#include "ui/link/progress_bar.h"

namespace zq4 {

LinkDialog::LinkDialog(QWidget* owner, link::CommPort& port, const QString& title,
                       const QString& text, int helpContext)
    : QDialog(owner), port_(port) {
  setWindowTitle(title);
  auto* label = new QLabel(text, this);
  label->setWordWrap(true);
  bar_ = new ProgressBar(this);
  bar_->setObjectName(QStringLiteral("progressBar"));
  bar_->Init(static_cast<long>(kImageSize));
  buttons_ = new QHBoxLayout;
  buttons_->addStretch(1);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  auto* help = new QPushButton(QStringLiteral("&Help"), this);
  cancel->setObjectName(QStringLiteral("cancelButton"));
  help->setObjectName(QStringLiteral("helpButton"));
  cancel->setAutoDefault(false);
  help->setAutoDefault(false);
  buttons_->addWidget(cancel);
  buttons_->addWidget(help);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(bar_);
  layout->addLayout(buttons_);
  setMinimumWidth(360);
  connect(cancel, &QPushButton::clicked, this, &LinkDialog::reject);
  connect(help, &QPushButton::clicked, this,
          [this, helpContext] { OpenHelpContext(this, helpContext); });
  cancel->setFocus();
}

LinkDialog::~LinkDialog() = default;

QPushButton* LinkDialog::AddButton(const QString& text, const char* name) {
  auto* b = new QPushButton(text, this);
  b->setObjectName(QLatin1String(name));
  b->setAutoDefault(false);
  // The row starts as stretch, Cancel and Help, 3 items, so the first added button goes to index 1
  // and the second, with 4 items, to index 2: they stand in the order of the calls.
  buttons_->insertWidget(1 + buttons_->count() - 3, b);
  return b;
}

void LinkDialog::Drive(link::LinkMachine& machine) {
  qtport::LinkHooks hooks;
  hooks.ask = [this](const Message& m) { return ShowMessage(this, m); };
  hooks.show = [this](const Message& m) { ShowMessage(this, m); };
  hooks.progress = [this](long value) {
    bar_->Set(value);
    // Looked up at each progress report, so it may be set after Drive(), and it finds the bar
    // already updated.
    if (afterStep)
      afterStep();
  };
  hooks.finished = [this](bool ok) { done(ok ? 0 : -1); };
  driver_ = std::make_unique<qtport::LinkDriver>(machine, port_.Backend(), hooks);
  driver_->Start();
}

// QDialog::reject() is not called, as its code 0 would mean success here. With a driver that has
// stopped there is nothing left to do, because its finished hook ends the dialog.
void LinkDialog::reject() {
  if (driver_ && driver_->Running()) {
    driver_->Cancel();  // ends the dialog with failure through `finished`
  } else if (!driver_) {
    done(-1);
  }
}

}  // namespace zq4

/*
 * Runs the cable test in a dialog and shows its result, with a way to the port setup. Run() takes
 * the first step itself and leaves the rest to a driver, whose hooks show messages and, once the
 * test is done, call ShowResult(). RunCableTest() repeats the round of test and port setup until
 * the user closes the dialog or the setup does not succeed.
 */
#include "ui/link/cable_test_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/app/app_state.h"
#include "ui/app/help.h"
#include "ui/app/message_seam.h"
#include "ui/link/link_port.h"

namespace zq4 {

namespace {
QString Text(const std::string& s) {
  return QString::fromStdString(s);
}
}  // namespace

CableTestDialog::CableTestDialog(QWidget* owner, link::CommPort& port)
    : QDialog(owner), commPort_(port), test_(port) {
  setObjectName(QStringLiteral("cableTestDialog"));
  setWindowTitle(QStringLiteral("Test Cable"));
  icon_ = new QLabel(this);
  icon_->setObjectName(QStringLiteral("iconLabel"));
  icon_->setAlignment(Qt::AlignTop);
  port_ = new QLabel(this);
  port_->setObjectName(QStringLiteral("portLabel"));
  result_ = new QLabel(this);
  result_->setObjectName(QStringLiteral("resultLabel"));
  result_->setWordWrap(true);
  result_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  counts_ = new QLabel(this);
  counts_->setObjectName(QStringLiteral("countsLabel"));
  counts_->setWordWrap(true);

  setup_ = new QPushButton(QStringLiteral("Com port setup..."), this);
  setup_->setObjectName(QStringLiteral("setupButton"));
  again_ = new QPushButton(QStringLiteral("Test &again"), this);
  again_->setObjectName(QStringLiteral("againButton"));
  close_ = new QPushButton(QStringLiteral("Close"), this);
  close_->setObjectName(QStringLiteral("closeButton"));
  auto* help = new QPushButton(QStringLiteral("&Help"), this);
  help->setObjectName(QStringLiteral("helpButton"));
  for (QPushButton* b : {setup_, again_, help}) b->setAutoDefault(false);
  close_->setDefault(true);

  auto* text = new QVBoxLayout;
  text->addWidget(port_);
  text->addWidget(result_);
  text->addWidget(counts_);
  text->addStretch(1);
  auto* top = new QHBoxLayout;
  top->addWidget(icon_);
  top->addLayout(text, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(setup_);
  buttons->addStretch(1);
  buttons->addWidget(again_);
  buttons->addWidget(close_);
  buttons->addWidget(help);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);
  setMinimumWidth(460);

  // Needs no Cancel() first: Run() hides this button and ShowResult() alone brings it back, so no
  // test is running when it is clicked.
  connect(setup_, &QPushButton::clicked, this, [this] { done(kSetupWanted); });
  connect(again_, &QPushButton::clicked, this, [this] { Run(); });
  connect(close_, &QPushButton::clicked, this, &CableTestDialog::reject);
  connect(help, &QPushButton::clicked, this, [this] { OpenHelpContext(this, kHelpCableTest); });
}

CableTestDialog::~CableTestDialog() = default;

void CableTestDialog::Run() {
  driver_.reset();  // the old driver lets go of the port's notification first
  setup_->hide();
  again_->setEnabled(false);
  icon_->clear();
  port_->setText(Text(commPort_.Name()));
  result_->setText(QStringLiteral("Testing the cable..."));
  counts_->clear();
  close_->setFocus();
  link::LinkStep first = test_.Start();
  // A test that cannot go on after its first step needs no driver; Testing() stays false and the
  // result is shown at once.
  if (first.action != link::LinkAction::Continue) {
    ShowMessages(this, first.notices);
    ShowResult();
    return;
  }
  qtport::LinkHooks hooks;
  hooks.show = [this](const Message& m) { ShowMessage(this, m); };
  // The test gets Cancel for whatever it asks; the user only reads the message.
  hooks.ask = [this](const Message& m) {
    ShowMessage(this, m);
    return Answer::Cancel;
  };
  // The verdict comes from the test, not from the flag. If the driver ends before the test is
  // done, the labels stay as they are.
  hooks.finished = [this](bool) {
    if (test_.Done())
      ShowResult();
  };
  driver_ = std::make_unique<qtport::LinkDriver>(test_, commPort_.Backend(), hooks);
  driver_->Start();
  // The test's own Start() has already produced this step, so it is handed over here; without it
  // the driver would miss the beginning.
  driver_->Handle(std::move(first));
}

void CableTestDialog::ShowResult() {
  const link::CableResult& r = test_.Result();
  port_->setText(Text(r.portName));
  result_->setText(Text(r.text));
  counts_->setText(r.verdict == link::CableVerdict::PortFailed ? QString()
                                                               : Text(CableCountsText(r.counts)));
  const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  // Information needs both an answer and no talker; every other combination gets the warning.
  QStyle::StandardPixmap icon =
      r.Answered() && !r.talker ? QStyle::SP_MessageBoxInformation : QStyle::SP_MessageBoxWarning;
  icon_->setPixmap(style()->standardIcon(icon, nullptr, this).pixmap(size, size));
  setup_->setVisible(r.PortCause());
  again_->setEnabled(true);
  (r.PortCause() ? setup_ : close_)->setFocus();
  adjustSize();  // the result may take more lines than "Testing the cable..."
}

// A running driver is stopped before the dialog ends. The code 0 differs from kSetupWanted, so
// RunCableTest() leaves its loop.
void CableTestDialog::reject() {
  if (Testing())
    driver_->Cancel();
  done(0);
}

void RunCableTest(ProgramState& state, QWidget* owner) {
  if (!EnsurePortOpen(state, owner))
    return;
  // Each round builds a new dialog, so the test starts afresh on the port as the setup left it.
  // Run() comes before exec(): if the first step already fails, the dialog opens with the result
  // in place.
  for (;;) {
    CableTestDialog dialog(owner, state.port);
    dialog.Run();
    if (dialog.exec() != CableTestDialog::kSetupWanted)
      return;
    if (!RunSetupPort(state, owner))
      return;
  }
}

namespace {
const CommandRegistration kTestCable{Command::TestCable, [](ProgramState& state, QWidget* owner,
                                                            int) { RunCableTest(state, owner); }};
}  // namespace

}  // namespace zq4

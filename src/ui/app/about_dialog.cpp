/*
 * Shows a fixed-size modal box of version strings and turns the way it ends into a return code.
 * The menu registration builds a temporary dialog; its constructor lays out the picture, the text
 * lines and the button, and Run() then blocks in exec() until done() supplies a result. OK ends
 * with 1, which Run() gives back as 0, while the other ways out go through reject().
 */
#include "ui/app/about_dialog.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/app/app_state.h"
#include "ui/app/resources.h"
#include "version_info.h"

namespace zq4 {
namespace {

// How exec() ends: OK, or the close box.
constexpr int kOk = 1, kClosed = 3;

void RunAbout(ProgramState&, QWidget* owner, int) {
  AboutDialog(owner).Run();
}
const CommandRegistration kAbout{Command::About, &RunAbout};

}  // namespace

AboutDialog::AboutDialog(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("aboutDialog"));
  setWindowTitle(tr("About %1").arg(QString::fromUtf8(version::kFileDescription)));
  auto* top = new QVBoxLayout(this);
  auto* picture = new QLabel;
  picture->setPixmap(ChannelPicture(25));  // null without the bundle: shows nothing
  picture->setAlignment(Qt::AlignCenter);
  top->addWidget(picture);
  struct Line {
    const char* name;
    QString text;
    bool bold;
  };
  // Filled in the order description, version, maker, address, support, legal notice.
  const Line lines[] = {
      {"description", QString::fromUtf8(version::kFileDescription), true},
      {"version", QStringLiteral("Version ") + QString::fromUtf8(version::kFileVersion), false},
      {"company", QString::fromUtf8(version::kCompanyName), false},
      {"address", QString::fromUtf8(version::kAddress), false},
      {"support", QString::fromUtf8(version::kSupport), false},
      {"copyright", QString::fromUtf8(version::kLegalCopyRight), false},
  };
  for (const Line& l : lines) {
    auto* label = new QLabel(l.text);
    label->setAlignment(Qt::AlignCenter);
    // Plain text keeps a "<" in a version string literal instead of letting the label take it for
    // markup.
    label->setTextFormat(Qt::PlainText);
    if (l.bold) {
      QFont f = label->font();
      f.setBold(true);
      // Scales the label's own font, so 10 points become 13 and the heading follows the size in
      // use.
      f.setPointSizeF(f.pointSizeF() * 1.3);
      label->setFont(f);
    }
    label->setObjectName(QLatin1String(l.name));
    top->addWidget(label);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { done(kOk); });
  top->addWidget(buttons);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Escape and, through QDialog's own closeEvent, the close box both arrive here, so either ends
// with 3 and Run() returns -1.
void AboutDialog::reject() {
  done(kClosed);
}

int AboutDialog::Run() {
  return exec() == kOk ? 0 : -1;
}

}  // namespace zq4

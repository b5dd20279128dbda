#include "ui/app/defaults_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/app/app_state.h"
#include "ui/app/controls.h"
#include "ui/app/help.h"
#include "ui/app/message_seam.h"

namespace zq4 {
namespace {

using namespace defaultsdlg;

struct Box {
  int id;
  bool DefaultsFlags::*flag;
  const char* text;
};

// In the dialog's order, grouped as the user thinks of them.
const Box kWhen[] = {
    {kMainNew, &DefaultsFlags::useMainDefaultsNew,
     "Put the main window's defaults into a &new file"},
    {kMainOpen, &DefaultsFlags::useMainDefaultsOpen,
     "Put the main window's defaults into every &opened file"},
    {kDontAsk, &DefaultsFlags::useDontAskDefaults, "&Don't show this dialog for File|New"},
};
const Box kEditors[] = {
    {kSetting, &DefaultsFlags::useSettingDefaults, "&Settings"},
    {kProx, &DefaultsFlags::useProxDefaults, "&PROX"},
    {kDial, &DefaultsFlags::useDialDefaults, "&Autodial"},
    {kWxNames, &DefaultsFlags::useWxNamesDefaults, "&WX Names"},
    {kIcon, &DefaultsFlags::useIconDefaults, "&Icon Select"},
};

constexpr int kClosed = 3;  // the close box, told apart from Cancel

class DefaultsDialog : public QDialog {
 public:
  explicit DefaultsDialog(QWidget* owner) : QDialog(owner) {
    setObjectName("DLLDlgDefaults");
    setWindowTitle(tr("Defaults"));
    const DefaultsFlags& flags = App().settings.flags;
    auto* top = new QVBoxLayout(this);
    auto* intro = new QLabel(
        tr("Your defaults are the values you keep with Save as Defaults in the main window\n"
           "and in the settings dialogs. Choose where they are put in by themselves."));
    top->addWidget(intro);
    auto add = [&](QVBoxLayout* into, const Box& b) {
      auto* c = new QCheckBox(tr(b.text));
      SetControlId(c, b.id);
      c->setChecked(flags.*b.flag);
      into->addWidget(c);
      boxes_.push_back({c, b.flag});
    };
    auto* when = new QVBoxLayout;
    for (const Box& b : kWhen) add(when, b);
    auto* whenGroup = new QGroupBox(tr("Main window"));
    whenGroup->setLayout(when);
    auto* editors = new QVBoxLayout;
    for (const Box& b : kEditors) add(editors, b);
    auto* editorGroup = new QGroupBox(tr("These dialogs open showing the defaults"));
    editorGroup->setLayout(editors);
    top->addWidget(whenGroup);
    top->addWidget(editorGroup);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    QPushButton* help = buttons->addButton(QDialogButtonBox::Help);
    help->setText(tr("&Help"));
    SetControlId(ok, kOk);
    SetControlId(cancel, kCancel);
    SetControlId(help, kHelp);
    connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(kCancel); });
    connect(help, &QPushButton::clicked, this, [this] { OpenHelpContext(this, kHelpDefaults); });
    top->addWidget(buttons);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
  }

 protected:
  // Escape is the Cancel button; the close box is a close of its own.
  void reject() override { done(kCancel); }
  void closeEvent(QCloseEvent* e) override {
    e->accept();
    done(kClosed);
  }

 private:
  void Ok() {
    ProgramState& st = App();
    for (const auto& [box, flag] : boxes_) st.settings.flags.*flag = box->isChecked();
    ShowMessages(this, WriteDefaultsFlags(st.settings).messages);
    done(kOk);
  }

  std::vector<std::pair<QCheckBox*, bool DefaultsFlags::*>> boxes_;
};

void RunPreferences(ProgramState&, QWidget* owner, int) {
  DlgProcDefaults(owner);
}
const CommandRegistration kPreferences{Command::Preferences, &RunPreferences};

}  // namespace

int DlgProcDefaults(QWidget* owner) {
  DefaultsDialog dialog(owner);
  return dialog.exec() == kClosed ? -1 : 0;
}

}  // namespace zq4

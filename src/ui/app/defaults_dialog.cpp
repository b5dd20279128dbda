/*
 * Edits the defaults flags of the caller's ProgramSettings through check boxes. Two tables pair
 * each box with a flag; the constructor builds the boxes from them, ticks them from the current
 * flags and records the pairs in boxes_, which Ok() walks to copy the ticks back before writing
 * the settings. Until then the dialog leaves the settings alone, so ending it another way needs no
 * undoing. Each way out calls done() with its own number, which Run() reduces to 0 or -1.
 */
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
#include "ui/app/help.h"
#include "ui/app/message_seam.h"

namespace zq4 {
namespace {

// The pointer to member names a flag without an object, so one row serves both to read the flag at
// construction and to store it in Ok().
struct Box {
  const char* name;
  bool DefaultsFlags::*flag;
  const char* text;
};

// In the dialog's order, grouped as the user thinks of them.
const Box kWhen[] = {
    {"mainDefaultsNew", &DefaultsFlags::useMainDefaultsNew,
     "Put the main window's defaults into a &new file"},
    {"mainDefaultsOpen", &DefaultsFlags::useMainDefaultsOpen,
     "Put the main window's defaults into every &opened file"},
    {"dontAskDefaults", &DefaultsFlags::useDontAskDefaults, "&Don't show this dialog for File|New"},
};
const Box kEditors[] = {
    {"settingDefaults", &DefaultsFlags::useSettingDefaults, "&Settings"},
    {"proxDefaults", &DefaultsFlags::useProxDefaults, "&PROX"},
    {"dialDefaults", &DefaultsFlags::useDialDefaults, "&Autodial"},
    {"wxNamesDefaults", &DefaultsFlags::useWxNamesDefaults, "&WX Names"},
    {"iconDefaults", &DefaultsFlags::useIconDefaults, "&Icon Select"},
};

// How exec() ends: OK, Cancel, and the close box told apart from Cancel.
constexpr int kOk = 1, kCancel = 2, kClosed = 3;

void RunPreferences(ProgramState& state, QWidget* owner, int) {
  DefaultsDialog(state.settings, owner).Run();
}
const CommandRegistration kPreferences{Command::Preferences, &RunPreferences};

}  // namespace

// settings_ refers to the caller's object, which has to outlive the dialog. NewDocument reads the
// same flags right after Run(), so a tick made here already counts for the document being created.
DefaultsDialog::DefaultsDialog(ProgramSettings& settings, QWidget* owner)
    : QDialog(owner), settings_(settings) {
  setObjectName(QStringLiteral("defaultsDialog"));
  setWindowTitle(tr("Defaults"));
  const DefaultsFlags& flags = settings_.flags;
  auto* top = new QVBoxLayout(this);
  auto* intro = new QLabel(
      tr("Your defaults are the values you keep with Save as Defaults in the main window\n"
         "and in the settings dialogs. Choose where they are put in by themselves."));
  top->addWidget(intro);
  auto add = [&](QVBoxLayout* into, const Box& b) {
    auto* c = new QCheckBox(tr(b.text));
    c->setObjectName(QLatin1String(b.name));
    c->setChecked(flags.*b.flag);
    into->addWidget(c);
    // These pointers are borrowed: the boxes become children of their group once its layout is
    // set, and last as long as the dialog.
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
  ok->setObjectName(QStringLiteral("okButton"));
  cancel->setObjectName(QStringLiteral("cancelButton"));
  help->setObjectName(QStringLiteral("helpButton"));
  connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
  connect(cancel, &QPushButton::clicked, this, [this] { done(kCancel); });
  connect(help, &QPushButton::clicked, this, [this] { OpenHelpContext(this, kHelpDefaults); });
  top->addWidget(buttons);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Escape is the Cancel button; the close box is a close of its own.
void DefaultsDialog::reject() {
  done(kCancel);
}

// Replaces QDialog's handler, which would call reject() and so report the close box as Cancel: 2
// and a Run() of 0 instead of 3 and -1.
void DefaultsDialog::closeEvent(QCloseEvent* e) {
  e->accept();
  done(kClosed);
}

void DefaultsDialog::Ok() {
  // Unticked boxes are stored too, as false. The flags change before the write, so they hold in
  // memory whatever messages it returns, and the dialog still ends as OK.
  for (const auto& [box, flag] : boxes_) settings_.flags.*flag = box->isChecked();
  ShowMessages(this, WriteDefaultsFlags(settings_).messages);
  done(kOk);
}

int DefaultsDialog::Run() {
  return exec() == kClosed ? -1 : 0;
}

}  // namespace zq4

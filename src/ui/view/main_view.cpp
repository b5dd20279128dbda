#include "ui/view/main_view.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "core/document/data_file_text.h"
#include "core/document/defaults.h"
#include "core/document/defaults_state.h"
#include "core/document/document_history.h"
#include "core/document/edited_document.h"
#include "core/editors/main_view_tables.h"
#include "ui/app/controls.h"
#include "ui/app/main_window.h"
#include "ui/app/message_seam.h"
#include "ui/app/resources.h"
#include "ui/editors/field_widgets.h"
#include "ui/editors/settings/radio_text_validator.h"

namespace zq4 {
namespace {

using namespace mainview;

class MainViewWidget;
QPointer<MainViewWidget>& ViewSlot() {
  static QPointer<MainViewWidget> view;
  return view;
}

// The name of the undo step of the edits made in the view between two commands.
constexpr const char* kViewEditStep = "main view edit";

class MainViewWidget : public QWidget {
 public:
  MainViewWidget(QWidget* parent, EditedDocument& document, DefaultsState& defaults)
      : QWidget(parent), document_(document), defaults_(defaults) {
    setObjectName("mainView");
    Build();
  }

  // The Document's values into the controls; then what they could not show as stored is taken
  // as they show it.
  void Refresh() {
    refreshing_ = true;
    for (const FieldRow& row : MainViewTables().fields)
      ShowFieldWidgets(row, Widgets(row), ShowField(row, document_.document.Image()));
    description_->setText(RadioToQString(DescriptionText(document_.document)));
    refreshing_ = false;
    EditInPlace(document_, kViewEditStep, [this](RadioDataFile& file) { StoreAll(file); });
  }

  void EnableDefaultsButtons(bool on) {
    // A button that is disabled while it has the focus would hand the focus to the next field
    // (a list that the next typed digit changes): the focus goes to the next button-like
    // control instead, which typing does not change.
    if (!on && (useDefaults_->hasFocus() || saveDefaults_->hasFocus()))
      FocusNextButton();
    useDefaults_->setEnabled(on);
    saveDefaults_->setEnabled(on);
  }

 protected:
  // A click into a field, a key typed in it or a list opened and closed without a change enables
  // the two buttons; the focus moving alone (Tab, or the focus handed on) does not.
  bool eventFilter(QObject* watched, QEvent* event) override {
    bool touched = false;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        touched = true;
        break;
      case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        touched = key != Qt::Key_Tab && key != Qt::Key_Backtab;
        break;
      }
      default:
        break;
    }
    if (touched && fieldWidgets_.contains(watched))
      EnableDefaultsButtons(true);
    return QWidget::eventFilter(watched, event);
  }

 private:
  // The first check box, radio button or push button after the save-as-defaults button in the
  // focus chain, other than the two defaults buttons.
  void FocusNextButton() {
    for (QWidget* w = saveDefaults_->nextInFocusChain(); w != saveDefaults_;
         w = w->nextInFocusChain()) {
      auto* b = qobject_cast<QAbstractButton*>(w);
      if (b == nullptr || b == useDefaults_ || !isAncestorOf(b) || !b->isEnabled() ||
          !b->isVisibleTo(this) || !(b->focusPolicy() & Qt::TabFocus))
        continue;
      b->setFocus(Qt::TabFocusReason);
      return;
    }
  }

  // A field the user changed goes into the Document at once; one that only shows the Document
  // does not.
  void Take(const FieldRow& row) {
    if (refreshing_)
      return;
    EditInPlace(document_, kViewEditStep, [&](RadioDataFile& file) {
      StoreField(row, ReadFieldWidgets(row, Widgets(row)), file.Image());
    });
    UpdateModifiedMarker();
  }
  void TakeDescription() {
    if (refreshing_)
      return;
    EditInPlace(document_, kViewEditStep, [this](RadioDataFile& file) {
      SetFieldText(file, kDescriptionField, QStringToRadio(description_->text()));
    });
    UpdateModifiedMarker();
  }
  void StoreAll(RadioDataFile& file) const {
    for (const FieldRow& row : MainViewTables().fields)
      StoreField(row, ReadFieldWidgets(row, Widgets(row)), file.Image());
    SetFieldText(file, kDescriptionField, QStringToRadio(description_->text()));
  }

  // The row's controls (a radio group's buttons in order), or none while any is missing.
  std::vector<QWidget*> Widgets(const FieldRow& row) const {
    const bool radio = row.kind == FieldKind::RadioByte || row.kind == FieldKind::RadioBit;
    const int n = radio ? row.count : 1;
    std::vector<QWidget*> widgets;
    for (int i = 0; i < n; ++i) {
      QWidget* w = controls_.value(row.control + i);
      if (!w)
        return {};
      widgets.push_back(w);
    }
    if (radio && !groups_.contains(row.control))
      return {};
    return widgets;
  }

  QWidget* Register(QWidget* w, int id) {
    SetControlId(w, id);
    controls_.insert(id, w);
    fieldWidgets_.insert(w);
    w->installEventFilter(this);
    return w;
  }

  QComboBox* List(int id) {
    const FieldRow& row = *FindField(MainViewTables(), id);
    auto* c = new QComboBox;
    for (const std::string& e : row.entries) c->addItem(RadioToQString(e));
    Register(c, id);
    connect(c, &QComboBox::activated, this, [this] { EnableDefaultsButtons(true); });
    connect(c, &QComboBox::currentIndexChanged, this, [this, &row] { Take(row); });
    return c;
  }

  QCheckBox* Check(int id, const QString& text, const QString& tip) {
    const FieldRow& row = *FindField(MainViewTables(), id);
    auto* b = new QCheckBox(text);
    b->setToolTip(tip);
    Register(b, id);
    connect(b, &QAbstractButton::clicked, this, [this] { EnableDefaultsButtons(true); });
    connect(b, &QAbstractButton::toggled, this, [this, &row] { Take(row); });
    return b;
  }

  // A radio group: buttons first..first+n-1 in a row under a label.
  QWidget* Radios(int first, const QStringList& texts) {
    const FieldRow& row = *FindField(MainViewTables(), first);
    auto* box = new QWidget;
    auto* lay = new QHBoxLayout(box);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < texts.size(); ++i) {
      auto* b = new QRadioButton(texts[i]);
      Register(b, first + i);
      group->addButton(b, i);
      lay->addWidget(b);
      connect(b, &QAbstractButton::clicked, this, [this] { EnableDefaultsButtons(true); });
      // The button that goes off on the way does not count; the one that comes on does.
      connect(b, &QAbstractButton::toggled, this, [this, &row](bool on) {
        if (on)
          Take(row);
      });
    }
    lay->addStretch();
    groups_.insert(first, group);
    return box;
  }

  static void Row(QGridLayout* g, const QString& label, QWidget* field, const QString& tip) {
    int r = g->rowCount();
    auto* l = new QLabel(label);
    // A radio group's label leads to its first button; the arrow keys choose within the group.
    QRadioButton* first = field->findChild<QRadioButton*>();
    l->setBuddy(first != nullptr ? static_cast<QWidget*>(first) : field);
    l->setToolTip(tip);
    field->setToolTip(tip);
    g->addWidget(l, r, 0);
    g->addWidget(field, r, 1);
  }

  static QGroupBox* Group(const QString& title, QLayout* inner) {
    auto* g = new QGroupBox(title);
    g->setLayout(inner);
    return g;
  }

  void Build() {
    // Timers and power.
    auto* power = new QGridLayout;
    Row(power, tr("Auto po&wer off:"), List(kAutoPowerOff),
        tr("Switches the radio off after this long without a key press"));
    Row(power, tr("&Time-out timer:"), List(kTimeOutTimer),
        tr("Ends a transmission that lasts longer than this"));
    Row(power, tr("Receive sa&ver:"), List(kRxSaver),
        tr("Battery saver: how long the receiver sleeps between checks for a signal"));
    power->addWidget(Check(kTxSaver, tr("Transmit &saver"),
                           tr("Lowers the transmit power when the other station is strong")),
                     power->rowCount(), 0, 1, 2);

    // Keys, lamp and sounds.
    auto* keys = new QGridLayout;
    Row(keys, tr("&Lock:"), List(kLockMode), tr("What the lock switch locks"));
    Row(keys, tr("Lam&p:"), List(kLampMode),
        tr("Display lamp: on for 5 seconds after a key, with every key, or switched on and off"));
    Row(keys, tr("&Bell:"), List(kBell),
        tr("Rings when a call with your tone or code arrives (tone squelch bell)"));
    auto* keyChecks = new QVBoxLayout;
    keyChecks->addWidget(Check(kKeyBeep, tr("&Key beep"), tr("Beeps on every key press")));
    keyChecks->addWidget(Check(kEdgeBeep, tr("Band ed&ge beep"),
                               tr("Beeps when the dial reaches the end of a band")));
    keyChecks->addWidget(Check(kResumeBeep, tr("S&can resume beep"),
                               tr("Beeps when scanning resumes after a stop")));
    keys->addLayout(keyChecks, keys->rowCount(), 0, 1, 2);

    // Receiving and scanning.
    auto* scan = new QGridLayout;
    Row(scan, tr("Sca&n resume:"),
        Radios(kResumeOnSignalEnd, {tr("When the signal ends"), tr("After 5 s")}),
        tr("When a stopped scan goes on"));
    Row(scan, tr("D&ial:"), Radios(kDialStep, {tr("Step"), tr("1 MHz"), tr("Band")}),
        tr("What the dial knob changes"));
    Row(scan, tr("Monitor ke&y:"), Radios(kMonitorKey, {tr("Monitor"), tr("Tone call")}),
        tr("The monitor key opens the squelch or sends the tone call"));
    auto* scanChecks = new QGridLayout;
    scanChecks->addWidget(
        Check(kScanLamp, tr("Scan lamp &1"), tr("Lights the lamp when a scan stops on a signal")),
        0, 0);
    scanChecks->addWidget(
        Check(kBusyLed, tr("Busy LED &2"), tr("Lights the LED while the squelch is open")), 0, 1);
    scanChecks->addWidget(Check(kBusyLockout, tr("Busy channel lockout &3"),
                                tr("Refuses to transmit on a busy channel")),
                          1, 0);
    scanChecks->addWidget(Check(kRepeaterShift, tr("Automatic repeater shift &4"),
                                tr("Sets the repeater shift by itself in the repeater sub-bands")),
                          1, 1);
    scanChecks->addWidget(
        Check(kAtt, tr("Attenuator &5"), tr("Lowers strong signals at the receiver input")), 2, 0);
    scanChecks->addWidget(
        Check(kClockShift, tr("Clock shift &6"), tr("Moves the processor clock to clear a birdie")),
        2, 1);
    scanChecks->addWidget(
        Check(kDcsInverse, tr("DCS inverse &7"), tr("Decodes DCS codes with inverted polarity")), 3,
        0);
    scanChecks->addWidget(
        Check(kDialFast, tr("Dial fast &8"), tr("The dial moves faster when turned quickly")), 3,
        1);
    scan->addLayout(scanChecks, scan->rowCount(), 0, 1, 2);

    description_ = new QLineEdit;
    // Only characters a file byte stands for reach the description, at most 79 of them.
    SetFilteringValidator(description_, new RadioTextValidator(description_, kDescriptionLength));
    description_->setPlaceholderText(tr("A note about this file, kept in the file only"));
    Register(description_, kDescription);
    connect(description_, &QLineEdit::textEdited, this, [this] { EnableDefaultsButtons(true); });
    connect(description_, &QLineEdit::textChanged, this, [this] { TakeDescription(); });
    auto* descLabel = new QLabel(tr("&Description:"));
    descLabel->setBuddy(description_);

    useDefaults_ = new QPushButton(tr("&Use Defaults"));
    useDefaults_->setToolTip(tr("Puts your default values into the fields above"));
    saveDefaults_ = new QPushButton(tr("S&ave as Defaults"));
    saveDefaults_->setToolTip(tr("Keeps the values of the fields above as your defaults"));
    SetControlId(useDefaults_, kUseDefaults);
    SetControlId(saveDefaults_, kSaveDefaults);
    for (QPushButton* b : {useDefaults_, saveDefaults_}) b->setAutoDefault(false);
    connect(useDefaults_, &QPushButton::clicked, this, [this] {
      // The edits before are a step of their own; the defaults are one step and a change when
      // they change a byte. Only the defaulted fields change: a typed description stays.
      CloseInPlaceStep(document_);
      EditInPlace(document_, "Use Defaults", [this](RadioDataFile& file) {
        ApplyDefaultsRows(MainViewTables().defaults, defaults_.defaults, file.Image());
      });
      Refresh();
      CloseInPlaceStep(document_);
      UpdateModifiedMarker();
      EnableDefaultsButtons(false);
    });
    connect(saveDefaults_, &QPushButton::clicked, this, [this] {
      SaveDefaultsRows(MainViewTables().defaults, document_.document.Image(), defaults_.defaults);
      Outcome written = SaveDefaultsFile(defaults_.defaultsPath, defaults_.defaults);
      ShowMessages(this, written.messages);
      if (written.ok)  // a failure leaves the buttons for another try
        EnableDefaultsButtons(false);
    });

    // Fields sit at the top of their group, whatever the height of the tallest group.
    for (QGridLayout* g : {power, keys, scan}) g->setRowStretch(g->rowCount(), 1);
    auto* columns = new QHBoxLayout;
    columns->addWidget(Group(tr("Power and timers"), power));
    columns->addWidget(Group(tr("Keys, lamp and sounds"), keys));
    columns->addWidget(Group(tr("Receiving and scanning"), scan));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(descLabel);
    bottom->addWidget(description_, 1);
    bottom->addSpacing(12);
    bottom->addWidget(useDefaults_);
    bottom->addWidget(saveDefaults_);

    auto* top = new QVBoxLayout(this);
    top->addLayout(columns);
    top->addLayout(bottom);
  }

  EditedDocument& document_;
  DefaultsState& defaults_;
  bool refreshing_ = false;  // the controls are being set from the Document
  QSet<QObject*> fieldWidgets_;
  QHash<int, QWidget*> controls_;
  QHash<int, QButtonGroup*> groups_;
  QLineEdit* description_ = nullptr;
  QPushButton* useDefaults_ = nullptr;
  QPushButton* saveDefaults_ = nullptr;
};

}  // namespace

QWidget* CreateMainView(QWidget* mainWindow, EditedDocument& document, DefaultsState& defaults) {
  delete ViewSlot().data();
  ViewSlot() = new MainViewWidget(mainWindow, document, defaults);
  return ViewSlot();
}

QWidget* MainView() {
  return ViewSlot();
}

void RefreshMainView() {
  if (MainViewWidget* view = ViewSlot())
    view->Refresh();
}

void ApplyMainDefaults(RadioDataFile& document, const DefaultsBuffer& defaults) {
  ApplyDefaultsRows(MainViewTables().defaults, defaults, document.Image());
  RefreshMainView();
  UpdateModifiedMarker();
}

}  // namespace zq4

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
#include "ui/app/main_window.h"
#include "ui/app/message_seam.h"
#include "ui/app/resources.h"
#include "ui/editors/field_widgets.h"
#include "ui/editors/settings/radio_text_validator.h"

namespace zq4 {
namespace {

using namespace mainview;

class MainViewWidget;
// Holds the one view. The QPointer becomes null by itself when the widget is destroyed, for
// instance along with its parent window, so callers test it for null and never meet a dangling
// pointer. It is returned by reference so that CreateMainView can assign to it.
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

  // The row's controls (a radio group's buttons in order), or none while the view lacks them.
  std::vector<QWidget*> Widgets(const FieldRow& row) const { return widgets_.value(&row); }

  // The field row `name` of the view's table; its control goes by the same object name.
  static const FieldRow& RowNamed(std::string_view name) {
    const FieldRow* row = FindField(MainViewTables(), name);
    if (!row)
      qFatal("main view: no field row named %.*s", int(name.size()), name.data());
    return *row;
  }

  void Register(const FieldRow& row, std::vector<QWidget*> widgets) {
    for (QWidget* w : widgets) {
      fieldWidgets_.insert(w);
      w->installEventFilter(this);
    }
    widgets_.insert(&row, std::move(widgets));
  }

  QComboBox* List(std::string_view name) {
    const FieldRow& row = RowNamed(name);
    auto* c = new QComboBox;
    c->setObjectName(QString::fromUtf8(row.name.data(), qsizetype(row.name.size())));
    for (const std::string& e : row.entries) c->addItem(RadioToQString(e));
    Register(row, {c});
    connect(c, &QComboBox::activated, this, [this] { EnableDefaultsButtons(true); });
    connect(c, &QComboBox::currentIndexChanged, this, [this, &row] { Take(row); });
    return c;
  }

  QCheckBox* Check(std::string_view name, const QString& text, const QString& tip) {
    const FieldRow& row = RowNamed(name);
    auto* b = new QCheckBox(text);
    b->setObjectName(QString::fromUtf8(row.name.data(), qsizetype(row.name.size())));
    b->setToolTip(tip);
    Register(row, {b});
    connect(b, &QAbstractButton::clicked, this, [this] { EnableDefaultsButtons(true); });
    connect(b, &QAbstractButton::toggled, this, [this, &row] { Take(row); });
    return b;
  }

  // A radio group: its buttons in a row, in the order of their stored values, each named by its
  // choice; the box that holds them goes by the row's name.
  struct Choice {
    const char* name;
    QString text;
  };
  QWidget* Radios(std::string_view name, const std::vector<Choice>& choices) {
    const FieldRow& row = RowNamed(name);
    auto* box = new QWidget;
    box->setObjectName(QString::fromUtf8(row.name.data(), qsizetype(row.name.size())));
    auto* lay = new QHBoxLayout(box);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(box);
    std::vector<QWidget*> buttons;
    for (const Choice& choice : choices) {
      auto* b = new QRadioButton(choice.text);
      b->setObjectName(QString::fromLatin1(choice.name));
      group->addButton(b, static_cast<int>(buttons.size()));
      buttons.push_back(b);
      lay->addWidget(b);
      connect(b, &QAbstractButton::clicked, this, [this] { EnableDefaultsButtons(true); });
      // The button that goes off on the way does not count; the one that comes on does.
      connect(b, &QAbstractButton::toggled, this, [this, &row](bool on) {
        if (on)
          Take(row);
      });
    }
    lay->addStretch();
    Register(row, std::move(buttons));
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
    // The controls are created without a parent; setting the layout makes the box the parent of
    // the widgets in it, and so their owner.
    g->setLayout(inner);
    return g;
  }

  void Build() {
    // Timers and power.
    auto* power = new QGridLayout;
    Row(power, tr("Auto po&wer off:"), List("autoPowerOff"),
        tr("Switches the radio off after this long without a key press"));
    Row(power, tr("&Time-out timer:"), List("timeOutTimer"),
        tr("Ends a transmission that lasts longer than this"));
    Row(power, tr("Receive sa&ver:"), List("receiveSaver"),
        tr("Battery saver: how long the receiver sleeps between checks for a signal"));
    power->addWidget(Check("transmitSaver", tr("Transmit &saver"),
                           tr("Lowers the transmit power when the other station is strong")),
                     power->rowCount(), 0, 1, 2);

    // Keys, lamp and sounds.
    auto* keys = new QGridLayout;
    Row(keys, tr("&Lock:"), List("lockMode"), tr("What the lock switch locks"));
    Row(keys, tr("Lam&p:"), List("lampMode"),
        tr("Display lamp: on for 5 seconds after a key, with every key, or switched on and off"));
    Row(keys, tr("&Bell:"), List("bell"),
        tr("Rings when a call with your tone or code arrives (tone squelch bell)"));
    auto* keyChecks = new QVBoxLayout;
    keyChecks->addWidget(Check("keyBeep", tr("&Key beep"), tr("Beeps on every key press")));
    keyChecks->addWidget(Check("bandEdgeBeep", tr("Band ed&ge beep"),
                               tr("Beeps when the dial reaches the end of a band")));
    keyChecks->addWidget(Check("scanResumeBeep", tr("S&can resume beep"),
                               tr("Beeps when scanning resumes after a stop")));
    keys->addLayout(keyChecks, keys->rowCount(), 0, 1, 2);

    // Receiving and scanning.
    auto* scan = new QGridLayout;
    Row(scan, tr("Sca&n resume:"),
        Radios("scanResume", {{"scanResumeSignalEnd", tr("When the signal ends")},
                              {"scanResumeAfterTime", tr("After 5 s")}}),
        tr("When a stopped scan goes on"));
    Row(scan, tr("D&ial:"),
        Radios("dial",
               {{"dialStep", tr("Step")}, {"dialMhz", tr("1 MHz")}, {"dialBand", tr("Band")}}),
        tr("What the dial knob changes"));
    Row(scan, tr("Monitor ke&y:"),
        Radios("monitorKey",
               {{"monitorKeyMonitor", tr("Monitor")}, {"monitorKeyToneCall", tr("Tone call")}}),
        tr("The monitor key opens the squelch or sends the tone call"));
    auto* scanChecks = new QGridLayout;
    scanChecks->addWidget(
        Check("scanLamp", tr("Scan lamp &1"), tr("Lights the lamp when a scan stops on a signal")),
        0, 0);
    scanChecks->addWidget(
        Check("busyLed", tr("Busy LED &2"), tr("Lights the LED while the squelch is open")), 0, 1);
    scanChecks->addWidget(Check("busyLockout", tr("Busy channel lockout &3"),
                                tr("Refuses to transmit on a busy channel")),
                          1, 0);
    scanChecks->addWidget(Check("repeaterShift", tr("Automatic repeater shift &4"),
                                tr("Sets the repeater shift by itself in the repeater sub-bands")),
                          1, 1);
    scanChecks->addWidget(
        Check("attenuator", tr("Attenuator &5"), tr("Lowers strong signals at the receiver input")),
        2, 0);
    scanChecks->addWidget(Check("clockShift", tr("Clock shift &6"),
                                tr("Moves the processor clock to clear a birdie")),
                          2, 1);
    scanChecks->addWidget(
        Check("dcsInverse", tr("DCS inverse &7"), tr("Decodes DCS codes with inverted polarity")),
        3, 0);
    scanChecks->addWidget(
        Check("dialFast", tr("Dial fast &8"), tr("The dial moves faster when turned quickly")), 3,
        1);
    scan->addLayout(scanChecks, scan->rowCount(), 0, 1, 2);

    description_ = new QLineEdit;
    // Only characters a file byte stands for reach the description, at most 79 of them.
    SetFilteringValidator(description_, new RadioTextValidator(description_, kDescriptionLength));
    description_->setPlaceholderText(tr("A note about this file, kept in the file only"));
    description_->setObjectName(QStringLiteral("description"));
    fieldWidgets_.insert(description_);
    description_->installEventFilter(this);
    connect(description_, &QLineEdit::textEdited, this, [this] { EnableDefaultsButtons(true); });
    connect(description_, &QLineEdit::textChanged, this, [this] { TakeDescription(); });
    auto* descLabel = new QLabel(tr("&Description:"));
    descLabel->setBuddy(description_);

    useDefaults_ = new QPushButton(tr("&Use Defaults"));
    useDefaults_->setToolTip(tr("Puts your default values into the fields above"));
    saveDefaults_ = new QPushButton(tr("S&ave as Defaults"));
    saveDefaults_->setToolTip(tr("Keeps the values of the fields above as your defaults"));
    useDefaults_->setObjectName(QStringLiteral("useDefaultsButton"));
    saveDefaults_->setObjectName(QStringLiteral("saveDefaultsButton"));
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
  bool refreshing_ = false;      // the controls are being set from the Document
  QSet<QObject*> fieldWidgets_;  // the controls whose touch enables the defaults buttons
  QHash<const FieldRow*, std::vector<QWidget*>> widgets_;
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

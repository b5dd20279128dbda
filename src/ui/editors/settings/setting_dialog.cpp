/*
 * Builds the settings form in three groups and binds each control to its field row by name, mostly
 * through List and Edit, which create and bind in one step. The power-on symbol and its text
 * depend on each other: the text can be edited only while the free-text symbol is current.
 * AfterShow keeps that rule, both when the base class has shown values and when the symbol
 * changes.
 */
#include "ui/editors/settings/setting_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/app/help.h"
#include "ui/app/resources.h"
#include "ui/editors/settings/editor_dialog.h"
#include "ui/editors/settings/radio_text_validator.h"

namespace zq4 {

SettingDialog::SettingDialog(QWidget* owner, EditorSession& session)
    : EditorDialog(owner, SettingTables(), session, kHelpSettings) {
  setObjectName(QStringLiteral("settingDialog"));
  setWindowTitle(tr("Settings"));

  auto* squelch = new QGroupBox(tr("Receiver"), this);
  auto* squelchForm = new QFormLayout(squelch);
  squelchForm->addRow(tr("&Squelch level:"), List("squelch"));
  squelchForm->addRow(tr("S-&meter squelch:"), List("smeterSquelch"));
  squelchForm->addRow(tr("&Timer (hh:mm):"), List("timer"));

  auto* display = new QGroupBox(tr("Display"), this);
  auto* displayForm = new QFormLayout(display);
  displayForm->addRow(tr("&Contrast:"), List("contrast"));
  symbol_ = List("symbol");
  UseRadioFont(symbol_);
  QSize size = SymbolPicture(1).size();
  // An empty size means that the picture could not be had; the fixed size keeps the list usable.
  if (size.isEmpty())
    size = QSize(kSymbolSize, kSymbolSize);
  symbol_->setIconSize(size);
  symbol_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  for (int i = 0; i < symbol_->count(); ++i) {
    // The entries carry the display font's symbol codes; the list shows their pictures only.
    symbol_->setItemData(i, symbol_->itemText(i), Qt::UserRole);
    // Entries count from 0 and pictures from 1, so entry 0 shows picture 1.
    symbol_->setItemIcon(i, SymbolPicture(i + 1));
    symbol_->setItemText(i, QString());
    symbol_->setItemData(
        i, i == setting::kFreeTextSymbol ? tr("Own text") : tr("Symbol %1").arg(i + 1),
        Qt::ToolTipRole);
  }
  displayForm->addRow(tr("Power-on s&ymbol:"), symbol_);
  symbolText_ = Edit("symbolText");
  UseRadioFont(symbolText_);
  SetFilteringValidator(symbolText_, new RadioTextValidator(symbolText_));
  symbolText_->setToolTip(tr("Shown at power-on when the last symbol (Chr) is chosen"));
  displayForm->addRow(tr("Power-on te&xt:"), symbolText_);
  // Connected only now because AfterShow uses both symbol_ and symbolText_, and filling the list
  // has already moved its index from -1 to 0.
  connect(symbol_, &QComboBox::currentIndexChanged, this, [this] { AfterShow(); });

  auto* sensors = new QGroupBox(tr("Sensors"), this);
  auto* sensorForm = new QFormLayout(sensors);
  sensorForm->addRow(tr("Sensor &display:"), List("sensorDisplay"));
  sensorForm->addRow(tr("&Altimeter offset:"), Edit("altimeterOffset"));
  sensorForm->addRow(tr("&Barometer offset:"), Edit("barometerOffset"));
  auto* units = new QWidget(sensors);
  auto* unitsRow = new QHBoxLayout(units);
  unitsRow->setContentsMargins(0, 0, 0, 0);
  auto* metric = new QRadioButton(tr("M&etric"), units);
  auto* imperial = new QRadioButton(tr("&Imperial"), units);
  metric->setObjectName(QStringLiteral("unitsMetric"));
  imperial->setObjectName(QStringLiteral("unitsImperial"));
  // Metric stands for 0 and imperial for 1.
  Bind("units", {metric, imperial});
  unitsRow->addWidget(metric);
  unitsRow->addWidget(imperial);
  unitsRow->addStretch(1);
  sensorForm->addRow(tr("U&nits:"), units);

  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(squelch);
  left->addWidget(display);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(sensors);
  right->addStretch(1);
  columns->addLayout(left);
  columns->addLayout(right);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addWidget(ButtonRow());

  ShowOpeningValues();
}

// The symbol text is typed only for the free-text symbol; otherwise it stays as stored.
void SettingDialog::AfterShow() {
  // The call after showing values is needed besides the signal: a filled combo already stands at
  // entry 0, so showing entry 0 emits no index change. Disabling leaves the text in the edit, and
  // its row stays bound for ReadValues.
  symbolText_->setEnabled(symbol_->currentIndex() == setting::kFreeTextSymbol);
}

// The entries come from the field row in table order, so the combo's index is the entry's position
// there. They are added before Bind, though ShowOpeningValues is what needs them complete.
QComboBox* SettingDialog::List(std::string_view name) {
  auto* combo = new QComboBox(this);
  for (const std::string& entry : Row(name).entries) combo->addItem(RadioToQString(entry));
  combo->setMaxVisibleItems(12);
  Bind(name, combo);
  return combo;
}

QLineEdit* SettingDialog::Edit(std::string_view name) {
  auto* edit = new QLineEdit(this);
  Bind(name, edit);
  return edit;
}

}  // namespace zq4

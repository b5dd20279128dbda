#include "ui/exchange/import_list_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <array>

#include "ui/app/help.h"
#include "ui/app/message_seam.h"
#include "ui/app/mnemonics.h"
#include "ui/app/resources.h"
#include "ui/exchange/dialog_buttons.h"

namespace zq4 {

namespace {

constexpr int kShownRows = 20;

// In the order of the definition numbers.
constexpr std::array<const char*, kImportDefinitionCount> kDefinitionButtonNames = {
    "rxFrequencyButton", "txFrequencyButton",  "offsetButton",       "toneButton", "skipButton",
    "powerButton",       "encFrequencyButton", "decFrequencyButton", "nameButton", "commentButton"};

// The mapping the header line suggests; what stands in its way is told over `owner` before the
// dialog shows.
ImportMapping PreparedMapping(QWidget* owner, const ImportFile& file,
                              const ImportOptions& options) {
  ImportMapping mapping;
  ShowMessages(owner, PrepareImportMapping(file, options, mapping).messages);
  return mapping;
}

}  // namespace

const char* DefinitionButtonName(int definition) {
  return kDefinitionButtonNames.at(static_cast<std::size_t>(definition - 1));
}

ImportListDialog::ImportListDialog(QWidget* owner, const ImportFile& file,
                                   const ImportOptions& options)
    : QDialog(owner), mapping_(PreparedMapping(owner, file, options)), edit_(mapping_.map) {
  setObjectName(QStringLiteral("importListDialog"));
  setWindowTitle(tr("Import Data - %1").arg(RadioToQString(options.title)));
  fields_ = new QListWidget(this);
  fields_->setObjectName(QStringLiteral("importFields"));
  definitions_ = new QListWidget(this);
  definitions_->setObjectName(QStringLiteral("definitions"));
  definitions_->setSelectionMode(QAbstractItemView::NoSelection);
  definitions_->setFocusPolicy(Qt::NoFocus);
  for (const auto& text : mapping_.sampleFields) {
    fields_->addItem(RadioToQString(text));
    definitions_->addItem(QString());
  }
  for (int row = 0; row < fields_->count(); ++row) ShowRow(row);
  // At least 20 rows show without scrolling, as many as a wide list has fields.
  for (QListWidget* list : {fields_, definitions_}) {
    const int row = std::max(list->sizeHintForRow(0), list->fontMetrics().height());
    list->setMinimumHeight(kShownRows * row + 2 * list->frameWidth() +
                           list->horizontalScrollBar()->sizeHint().height());
  }
  // The two lists scroll together so that each definition stays beside its field. Both keep a
  // horizontal scroll bar, so that a sample field wider than its list leaves the two lists the
  // same height and their rows level.
  fields_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  definitions_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(fields_->verticalScrollBar(), &QScrollBar::valueChanged,
          definitions_->verticalScrollBar(), &QScrollBar::setValue);
  connect(definitions_->verticalScrollBar(), &QScrollBar::valueChanged,
          fields_->verticalScrollBar(), &QScrollBar::setValue);
  // Selection, not the current row: the list takes a current row of its own when it gets the
  // focus, which must not release a definition.
  connect(fields_, &QListWidget::itemSelectionChanged, this,
          [this] { RowSelected(SelectedRow()); });
  connect(fields_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { RowSelected(fields_->row(item)); });

  auto* buttonGrid = new QGridLayout;
  QString used = QStringLiteral("FH");  // "Import fields" and Help
  for (int d = 1; d <= kImportDefinitionCount; ++d) {
    auto* b = new QPushButton(WithMnemonic(tr(kImportDefinitions[d - 1].button), used), this);
    b->setAutoDefault(false);
    b->setObjectName(QLatin1String(DefinitionButtonName(d)));
    connect(b, &QPushButton::clicked, this, [this, d] { DefinitionPressed(d); });
    buttons_[d - 1] = b;
    buttonGrid->addWidget(b, (d - 1) / 2, (d - 1) % 2);
  }
  EnableFreeButtons();

  auto* lists = new QGridLayout;
  auto* fieldsLabel = new QLabel(tr("Import &fields"), this);
  fieldsLabel->setBuddy(fields_);
  lists->addWidget(fieldsLabel, 0, 0);
  lists->addWidget(new QLabel(tr("Definitions"), this), 0, 1);
  lists->addWidget(fields_, 1, 0);
  lists->addWidget(definitions_, 1, 1);
  auto* middle = new QHBoxLayout;
  middle->addLayout(lists, 1);
  middle->addLayout(buttonGrid);

  auto* layout = new QVBoxLayout(this);
  if (options.fixedLength) {
    // Such files cannot be read: say so instead of showing empty lists.
    auto* notice = new QLabel(tr(kFixedLengthNotice), this);
    notice->setWordWrap(true);
    notice->setObjectName(QStringLiteral("fixedLengthNotice"));
    layout->addWidget(notice);
  }
  auto* first = new QLabel(tr("Select the field to define from the Import Fields list box.  "
                              "Then select the Button that defines the field.   "),
                           this);
  first->setWordWrap(true);
  auto* second = new QLabel(
      tr("To change a field, select that field and choose another button that defines the "
         "field."),
      this);
  second->setWordWrap(true);
  layout->addWidget(first);
  layout->addWidget(second);
  layout->addLayout(middle);

  auto* box = OkCancelHelpButtons(
      this, [this] { accept(); }, kHelpImportMapping);
  layout->addWidget(box);
}

void ImportListDialog::ShowRow(int row) {
  int d = DefinitionOfField(edit_, row + 1);
  definitions_->item(row)->setText(d ? tr(kImportDefinitions[d - 1].name) : QString());
}

void ImportListDialog::EnableFreeButtons() {
  for (int d = 1; d <= kImportDefinitionCount; ++d) buttons_[d - 1]->setEnabled(edit_[d] == 0);
}

void ImportListDialog::RowSelected(int row) {
  if (row < 0)
    return;
  for (int d = 1; d <= kImportDefinitionCount; ++d) {
    if (edit_[d] == row + 1)
      edit_[d] = 0;
  }
  ShowRow(row);
  EnableFreeButtons();
}

int ImportListDialog::SelectedRow() const {
  const auto selected = fields_->selectedItems();
  return selected.isEmpty() ? -1 : fields_->row(selected.front());
}

void ImportListDialog::DefinitionPressed(int d) {
  const int row = SelectedRow();
  if (row < 0) {
    Beep();  // no field chosen to define
    return;
  }
  AssignField(edit_, d, row + 1);
  for (int r = 0; r < fields_->count(); ++r) ShowRow(r);
  for (auto* b : buttons_) b->setEnabled(false);
}

bool ImportListDialog::Run(FieldMap& map) {
  map = FieldMap{};
  if (exec() != QDialog::Accepted)
    return false;
  map = edit_;
  return true;
}

}  // namespace zq4

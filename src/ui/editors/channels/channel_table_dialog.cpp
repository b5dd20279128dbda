/*
 * A modal table that edits radio channels like a spreadsheet, one row per channel and one column
 * per field. The model caches texts read from the working copy, the delegate opens cell editors
 * and passes typed values to CommitCell, and the dialog applies changes through the core's table
 * functions. An edit takes one path: copy the working copy, let the core write to it, record the
 * copy for undo if anything differs, then reload the model, filter again and refresh the undo
 * buttons. Row r stands for channel r + 1 throughout, also while the filter hides rows.
 */
#include "ui/editors/channels/channel_table_dialog.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/common/radio_text.h"
#include "core/document/table_layout.h"
#include "core/editors/channel_list.h"
#include "core/model/channel_record.h"
#include "core/model/channel_slots.h"
#include "core/model/channel_tables.h"
#include "core/model/channel_text.h"
#include "ui/app/help.h"
#include "ui/app/message_seam.h"
#include "ui/app/resources.h"
#include "ui/editors/settings/radio_text_validator.h"

namespace zq4 {

namespace {

// Side of the picture in pixels; the row height, the icon size and the picture column's width all
// derive from it.
constexpr int kPictureCellSize = 24;
// The payload under this type is a comma-separated list of channel numbers counted from 1, written
// by mimeData and read back by dropMimeData.
constexpr const char* kChannelsMime = "application/x-zq4m-channels";
// Refusals listed one by one in the status line before the rest is summed up as a count.
constexpr int kReportLines = 8;

// Model columns are logical indexes, so the cast stays right after the user drags header sections
// into another order.
TableColumn ColumnOf(const QModelIndex& index) {
  return static_cast<TableColumn>(index.column());
}

// These columns hold text in the radio's own characters, so they are shown in the display font and
// their editor gets the radio text validator.
bool IsRadioTextColumn(TableColumn c) {
  return c == TableColumn::Name || c == TableColumn::Comment;
}

// Limits what can be typed into a cell editor. Pasted rows do not pass through here; they go
// straight to PasteTableRows.
int TextLimit(TableColumn c) {
  switch (c) {
    case TableColumn::Name:
      return static_cast<int>(kNameEntryTextMax);
    case TableColumn::Comment:
      return static_cast<int>(kCommentTextMax);
    case TableColumn::Groups:
      return 16;
    default:
      return 10;  // the editor's frequency and shift fields
  }
}

}  // namespace

// The rows of the table: the core's cell texts of each channel, kept until the channel changes.
class ChannelTableModel : public QAbstractTableModel {
 public:
  // The model keeps a reference to the working copy, not a copy, so `wc` must outlive it. The
  // dialog pointer is needed for drops, which the dialog carries out.
  ChannelTableModel(const RadioDataFile& wc, bool nine, ChannelTableDialog* dialog)
      : wc_(wc), nine_(nine), dialog_(dialog) {
    Reload();
  }

  // Builds every row again; open editors stay (a reset would close them).
  void Reload() {
    const int count = ChannelCount(wc_);
    // A different channel count changes the table's shape, which views learn of only through a
    // reset. The first call, from the constructor, comes this way too because no rows are cached
    // yet.
    if (static_cast<int>(rows_.size()) != count) {
      beginResetModel();
      rows_.clear();
      for (int n = 1; n <= count; ++n) rows_.push_back(Build(n));
      endResetModel();
      return;
    }
    // Same shape: the rows are replaced in place and one dataChanged covers the whole table, so
    // selection and current cell survive.
    for (int n = 1; n <= count; ++n) rows_[n - 1] = Build(n);
    emit dataChanged(index(0, 0), index(count - 1, kTableColumnCount - 1));
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : kTableColumnCount;
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount())
      return {};
    const Row& row = rows_[index.row()];
    const TableColumn c = ColumnOf(index);
    switch (role) {
      case Qt::DisplayRole:
        // The edit role still returns the picture's text for such a cell, so the editor and the
        // comparison with the typed value work on text.
        if (c == TableColumn::Picture && row.used)
          return {};  // the picture itself is drawn
        [[fallthrough]];
      case Qt::EditRole:
        return row.texts[index.column()];
      // The cell shows only an image, so its text is offered as the tooltip.
      case Qt::ToolTipRole:
        if (c == TableColumn::Picture && row.used)
          return row.texts[index.column()];
        return {};
      case Qt::DecorationRole:
        if (c == TableColumn::Picture && row.used)
          return row.picture;
        return {};
      case Qt::FontRole:
        if (IsRadioTextColumn(c))
          return RadioDisplayFont();
        return {};
      // A masked channel's row takes the palette's disabled text colour; it can still be selected
      // and edited.
      case Qt::ForegroundRole:
        if (row.masked)
          return QApplication::palette().color(QPalette::Disabled, QPalette::Text);
        return {};
      default:
        return {};
    }
  }

  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (role != Qt::DisplayRole)
      return {};
    if (o == Qt::Horizontal)
      return QString::fromUtf8(
          TableColumnName(static_cast<TableColumn>(section)).data(),
          static_cast<int>(TableColumnName(static_cast<TableColumn>(section)).size()));
    // The row label is read from the working copy at each call and not from the cached rows.
    return QString::fromStdString(ChannelLabel(wc_, section + 1)).trimmed();
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags f =
        Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    // An unused channel takes a frequency first.
    if (rows_[index.row()].used || ColumnOf(index) == TableColumn::Frequency)
      f |= Qt::ItemIsEditable;
    return f;
  }

  // Rows are dragged as channel numbers; a drop moves them (the view never removes rows).
  QStringList mimeTypes() const override { return {QString::fromLatin1(kChannelsMime)}; }
  Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }
  Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }
  // The view passes one index per selected cell, so a row with several selected cells arrives
  // several times. Sorting and removing duplicates leaves each channel once: cells in rows 2, 2
  // and 4 give "3,5".
  QMimeData* mimeData(const QModelIndexList& indexes) const override {
    std::vector<int> rows;
    for (const QModelIndex& i : indexes) rows.push_back(i.row() + 1);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QStringList numbers;
    for (int n : rows) numbers << QString::number(n);
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kChannelsMime), numbers.join(',').toLatin1());
    return mime;
  }
  bool dropMimeData(const QMimeData* mime, Qt::DropAction, int row, int,
                    const QModelIndex& parent) override {
    if (!mime->hasFormat(QString::fromLatin1(kChannelsMime)))
      return false;
    std::vector<int> channels;
    for (const QByteArray& n : mime->data(QString::fromLatin1(kChannelsMime)).split(','))
      channels.push_back(n.toInt());
    // A drop on a cell arrives with a valid parent and goes before that cell's row. A drop between
    // rows has no parent but a row, and a drop below the last row has neither and means the end.
    // With 10 rows the end is target 10, passed on as channel 11.
    const int target = parent.isValid() ? parent.row() : (row >= 0 ? row : rowCount());
    // The move waits until the event loop runs again, so the rows are not rebuilt while the view
    // is still handling the drop. The guarded pointer covers a dialog closed in between.
    QTimer::singleShot(0, dialog_, [d = QPointer<ChannelTableDialog>(dialog_), channels, target] {
      if (d)
        d->DropChannels(channels, target + 1);
    });
    return true;
  }

 private:
  // One channel as last built; `texts` is in logical column order, so a model column indexes it
  // directly.
  struct Row {
    QStringList texts;
    QPixmap picture;
    bool used = false;
    bool masked = false;
  };

  // Computes the row from the working copy alone. The mask and the record are looked up only for a
  // used channel, so an unused row is never grey and has no picture.
  Row Build(int n) const {
    Row row;
    const TableRow texts = TableRowTexts(wc_, n, nine_);
    for (const std::string& t : texts) row.texts << RadioToQString(t);
    row.used = IsChannelUsed(wc_, n);
    row.masked = row.used && IsChannelMasked(wc_, n);
    if (row.used)
      row.picture = Picture(ReadChannelRecord(wc_, n)->Picture());
    return row;
  }

  // The channel pictures at the cell's size, scaled once.
  QPixmap Picture(int p) const {
    // A number outside the picture range gives an empty pixmap instead of an index past the list.
    if (p < 0 || p >= kChannelPictureCount)
      return {};
    // Filled at the first request. A picture that fails to load is stored as a null pixmap,
    // because the position in the list is the picture number and a gap would shift the ones after
    // it.
    if (pictures_.empty())
      for (int k = 0; k < kChannelPictureCount; ++k) {
        const QPixmap full = ChannelPicture(k);
        pictures_.push_back(full.isNull()
                                ? full
                                : full.scaled(kPictureCellSize, kPictureCellSize,
                                              Qt::KeepAspectRatio, Qt::SmoothTransformation));
      }
    return pictures_[p];
  }

  const RadioDataFile& wc_;
  bool nine_;
  ChannelTableDialog* dialog_;
  std::vector<Row> rows_;
  // Mutable because the list is filled from const methods while a row is being built.
  mutable std::vector<QPixmap> pictures_;
};

namespace {

// The cell editors: a list for the columns with choices, a text field for the others. Enter and
// Tab hand the value to the table; a refused value keeps the editor open with what was typed.
class ChannelCellDelegate : public QStyledItemDelegate {
 public:
  // The dialog is the parent and so deletes the delegate; setItemDelegate does not take ownership.
  ChannelCellDelegate(ChannelTableDialog* dialog, const RadioDataFile& wc, bool nine)
      : QStyledItemDelegate(dialog), dialog_(dialog), wc_(wc), nine_(nine) {}

  // The choices are asked for per row and column, and an empty answer selects the plain text
  // field.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex& index) const override {
    const TableColumn c = ColumnOf(index);
    const std::vector<std::string> choices = TableCellChoices(wc_, index.row() + 1, c, nine_);
    QWidget* editor = nullptr;
    if (!choices.empty()) {
      // Editable, so a value can be typed as well as chosen (with completion from the list).
      auto* combo = new QComboBox(parent);
      combo->setObjectName(QStringLiteral("cellList"));
      combo->setEditable(true);
      combo->setInsertPolicy(QComboBox::NoInsert);
      for (const std::string& s : choices) combo->addItem(RadioToQString(s));
      combo->lineEdit()->setMaxLength(TextLimit(c));
      // Keys typed into an editable list go to its inner line edit, so the filter must sit there
      // as well; otherwise Enter and Tab would not reach Hand. The cast is needed because this
      // method is const and installEventFilter wants a mutable object.
      combo->lineEdit()->installEventFilter(const_cast<ChannelCellDelegate*>(this));
      // Choosing an entry from the list commits it at once, without Enter.
      connect(combo, &QComboBox::activated, this, [this, combo] { Hand(combo); });
      editor = combo;
    } else {
      auto* line = new QLineEdit(parent);
      line->setObjectName(QStringLiteral("cellEditor"));
      line->setMaxLength(TextLimit(c));
      if (IsRadioTextColumn(c)) {
        line->setFont(RadioDisplayFont());
        line->setValidator(new RadioTextValidator(line));
      }
      editor = line;
    }
    // Hand receives nothing but the widget, so the cell's position travels with it as properties.
    editor->setProperty("tableRow", index.row());
    editor->setProperty("tableColumn", index.column());
    return editor;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    QString text = index.data(Qt::EditRole).toString();
    // After a refusal the reopened cell must show what was typed, not the stored value. The kept
    // text is used once and dropped, so the next opening shows the stored value again.
    if (pending_ && pending_->row == index.row() && pending_->column == index.column()) {
      text = pending_->text;
      pending_.reset();
    }
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
      // findText gives -1 for a value that is not in the list; setEditText then still shows it,
      // with no entry chosen.
      const int i = combo->findText(text);
      combo->setCurrentIndex(i);
      combo->setEditText(text);
      combo->lineEdit()->selectAll();
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      line->setText(text);
    }
  }

  // Reached when the editor loses the focus: a refused value opens the cell again with it.
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    // Hand has already committed this editor. Closing it takes the focus away, which would bring
    // the same value here a second time.
    if (editor->property("handed").toBool())
      return;
    const QString text = TextOf(editor);
    // Leaving a cell unchanged commits nothing, so merely passing through cannot fill a selected
    // range or add an undo step.
    if (text == index.data(Qt::EditRole).toString())
      return;
    if (!dialog_->CommitCell(index, text)) {
      // The editor is already on its way out here, so it cannot be kept open as Hand does. The
      // text is remembered and the cell is opened anew once the current event is finished;
      // setEditorData then puts the text back. The persistent index becomes invalid if the model
      // is reset meanwhile, and then nothing is opened.
      pending_ = Pending{index.row(), index.column(), text};
      const QPersistentModelIndex again(model->index(index.row(), index.column()));
      QTimer::singleShot(0, dialog_, [d = QPointer<ChannelTableDialog>(dialog_), again] {
        if (d && again.isValid())
          d->Table()->edit(again);
      });
    }
  }

  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex&) const override {
    editor->setGeometry(option.rect);
  }

 protected:
  // Enter and Tab are taken before the base class sees them, since its handling would commit and
  // close the editor whether or not the value was accepted. Other keys, Escape among them, keep
  // the base behaviour.
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* editor = qobject_cast<QWidget*>(object);
    // The text field of a list editor stands for its list.
    if (editor && qobject_cast<QComboBox*>(editor->parentWidget()) &&
        editor->objectName() != QStringLiteral("cellList"))
      editor = editor->parentWidget();
    if (editor && event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab ||
          key == Qt::Key_Backtab) {
        Hand(editor);
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }

 private:
  // The last value refused on loss of focus and the cell it belongs to. There is room for one; a
  // new refusal replaces it.
  struct Pending {
    int row, column;
    QString text;
  };

  // For an editable list this is the text in its field, whether typed or chosen.
  static QString TextOf(QWidget* editor) {
    if (auto* combo = qobject_cast<QComboBox*>(editor))
      return combo->currentText();
    if (auto* line = qobject_cast<QLineEdit*>(editor))
      return line->text();
    return {};
  }

  // Hands the editor's value to the table; it closes only when the value was taken.
  void Hand(QWidget* editor) const {
    // The index is built again from the stored position, as no index is held while the editor is
    // open.
    const QModelIndex index = dialog_->Table()->model()->index(
        editor->property("tableRow").toInt(), editor->property("tableColumn").toInt());
    const QString text = TextOf(editor);
    if (text != index.data(Qt::EditRole).toString() && !dialog_->CommitCell(index, text))
      return;  // refused: the cell stays in edit, the reason in the status line
    // Must be set before closeEditor, since closing can lead straight into setModelData, which
    // checks it. NoHint leaves the current cell where it is, so Tab does not open the next one.
    editor->setProperty("handed", true);
    emit const_cast<ChannelCellDelegate*>(this)->closeEditor(editor, QAbstractItemDelegate::NoHint);
  }

  ChannelTableDialog* dialog_;
  const RadioDataFile& wc_;
  bool nine_;
  // Mutable because setModelData and setEditorData, which pass the text from one to the other, are
  // const.
  mutable std::optional<Pending> pending_;
};

// "Undo %s" / "Redo %s" with the step's name.
QString StepText(const char* verb, const std::string& name) {
  return name.empty()
             ? QString::fromLatin1(verb)
             : QStringLiteral("%1 %2").arg(QString::fromLatin1(verb), QString::fromStdString(name));
}

// "1 row", "12 rows" in a step's name.
std::string StepRows(std::size_t n) {
  return n == 1 ? std::string("1 row") : std::to_string(n) + " rows";
}

// The same wording as StepRows, as a QString for the status line.
QString RowsText(std::size_t n) {
  return n == 1 ? QStringLiteral("1 row") : QStringLiteral("%1 rows").arg(n);
}

}  // namespace

// The build order matters: the default column widths are set before RestoreLayout, so that stored
// widths win, and the buttons exist before UpdateUndoButtons touches them. Edits go into wc_ as
// they are made, so OK has nothing to copy back; document_ serves for the comparison in reject.
ChannelTableDialog::ChannelTableDialog(QWidget* owner, EditedDocument& edited,
                                       DefaultsState& defaults, ProgramSettings& settings)
    : QDialog(owner),
      wc_(edited.workingCopy),
      document_(edited.document),
      defaults_(defaults.channelDefaults),
      nine_(defaults.nineKhzMode),
      settings_(settings),
      history_(100) {
  setObjectName(QStringLiteral("channelTableDialog"));
  setWindowTitle(tr("Channel Table"));
  setSizeGripEnabled(true);
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);

  find_ = new QLineEdit(this);
  find_->setObjectName(QStringLiteral("findField"));
  find_->setPlaceholderText(tr("Find in label, frequency, name or comment (Ctrl+F)"));
  find_->setClearButtonEnabled(true);
  connect(find_, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
  auto* findLabel = new QLabel(tr("&Find:"), this);
  findLabel->setBuddy(find_);

  model_ = std::make_unique<ChannelTableModel>(wc_, nine_, this);
  view_ = new QTableView(this);
  view_->setObjectName(QStringLiteral("channelTable"));
  view_->setModel(model_.get());
  view_->setItemDelegate(new ChannelCellDelegate(this, wc_, nine_));
  view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Single cells are selectable, not just rows, because a fill works on the selected cells of one
  // column.
  view_->setSelectionBehavior(QAbstractItemView::SelectItems);
  // Typing on a cell starts an edit, so the dialog's command keys have to be caught before the
  // view gets them; see eventFilter.
  view_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                         QAbstractItemView::EditKeyPressed);
  view_->setDragEnabled(true);
  view_->setAcceptDrops(true);
  view_->setDragDropMode(QAbstractItemView::DragDrop);
  view_->setDefaultDropAction(Qt::CopyAction);
  view_->setDropIndicatorShown(true);
  view_->setWordWrap(false);
  view_->setIconSize(QSize(kPictureCellSize, kPictureCellSize));
  // Tall enough for both picture and text: with a font height of 16 this is max(28, 22) = 28.
  view_->verticalHeader()->setDefaultSectionSize(
      std::max(kPictureCellSize + 4, view_->fontMetrics().height() + 6));
  view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  QHeaderView* header = view_->horizontalHeader();
  // Moving a section changes its visual place only; model columns keep their numbers.
  header->setSectionsMovable(true);
  header->setSectionsClickable(true);
  header->setHighlightSections(true);
  connect(header, &QHeaderView::sectionClicked, this, [this](int c) { OfferSort(c); });
  view_->installEventFilter(this);
  // These widths are a starting point; the text, picture and frequency columns are then set
  // explicitly.
  view_->resizeColumnsToContents();
  // Names take their eight characters; comments start at sixteen (the column can be widened).
  const QFontMetrics radio(RadioDisplayFont());
  const int pad = 2 * view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
  view_->setColumnWidth(static_cast<int>(TableColumn::Name),
                        radio.horizontalAdvance(QString(8, QLatin1Char('W'))) + pad);
  view_->setColumnWidth(static_cast<int>(TableColumn::Comment),
                        radio.horizontalAdvance(QString(16, QLatin1Char('W'))) + pad);
  view_->setColumnWidth(static_cast<int>(TableColumn::Picture), kPictureCellSize + pad + 8);
  // Never narrower than a frequency with three digits before the point and five after it.
  view_->setColumnWidth(static_cast<int>(TableColumn::Frequency),
                        std::max(view_->columnWidth(0), view_->fontMetrics().horizontalAdvance(
                                                            QStringLiteral("000.00000"))));

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("statusLine"));
  status_->setWordWrap(true);
  status_->setTextFormat(Qt::PlainText);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  status_->setFrameShape(QFrame::StyledPanel);
  status_->setMinimumHeight(status_->fontMetrics().height() + 8);

  auto button = [this](const char* name, const QString& text) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    // Push buttons in a dialog are auto-default, so without this Enter could press one while the
    // user is working in the table.
    b->setAutoDefault(false);
    return b;
  };
  undo_ = button("undoButton", tr("Undo"));
  redo_ = button("redoButton", tr("Redo"));
  connect(undo_, &QPushButton::clicked, this, [this] { Undo(); });
  connect(redo_, &QPushButton::clicked, this, [this] { Redo(); });
  QPushButton* ok = button("okButton", tr("OK"));
  QPushButton* cancel = button("cancelButton", tr("Cancel"));
  QPushButton* help = button("helpButton", tr("&Help"));
  connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(help, &QPushButton::clicked, this, [this] { OpenHelpContext(this, kHelpChannelTable); });

  auto* findRow = new QHBoxLayout;
  findRow->addWidget(findLabel);
  findRow->addWidget(find_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(undo_);
  buttons->addWidget(redo_);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(findRow);
  layout->addWidget(view_, 1);
  layout->addWidget(status_);
  layout->addLayout(buttons);

  // Works from anywhere in the dialog, and selects the old search text so that typing replaces it.
  auto* findKey = new QShortcut(QKeySequence::Find, this);
  connect(findKey, &QShortcut::activated, this, [this] {
    find_->setFocus();
    find_->selectAll();
  });

  // Wide enough for every column where the screen allows it.
  int columns = view_->verticalHeader()->sizeHint().width() +
                view_->verticalScrollBar()->sizeHint().width() + 4 * view_->frameWidth() + 24;
  for (int c = 0; c < kTableColumnCount; ++c) columns += view_->columnWidth(c);
  const QRect screen =
      (owner ? owner->screen() : QGuiApplication::primaryScreen())->availableGeometry();
  // Capped at 95% of the screen's width and 90% of its height. On an available area of 1920 x 1080
  // the width is at most 1824 and the height 680; at a height of 700 it becomes 630.
  resize(std::min(columns, screen.width() * 19 / 20), std::min(680, screen.height() * 9 / 10));
  RestoreLayout();
  UpdateUndoButtons();
  int used = 0;
  for (int n = 1; n <= ChannelCount(wc_); ++n) used += IsChannelUsed(wc_, n);
  ShowStatus(tr("%1 of %2 channels programmed").arg(used).arg(ChannelCount(wc_)));
  // Gives the commands a current cell from the start; paste and fill down refuse to work without
  // one.
  view_->setCurrentIndex(model_->index(0, 0));
  view_->setFocus();
}

// The model is a member and is destroyed before the base class deletes its child widgets.
// Detaching it first keeps the view from holding a model that is gone.
ChannelTableDialog::~ChannelTableDialog() {
  view_->setModel(nullptr);
}

// The channels the row commands work on, ascending and without duplicates. Rows hidden by the
// filter are left out, so a command does not touch selected channels the user cannot see.
std::vector<int> ChannelTableDialog::SelectedChannels() const {
  std::vector<int> rows;
  for (const QModelIndex& i : view_->selectionModel()->selectedIndexes())
    if (!view_->isRowHidden(i.row()))
      rows.push_back(i.row() + 1);
  // With nothing visible selected, the current cell's row stands in.
  if (rows.empty() && view_->currentIndex().isValid())
    rows.push_back(view_->currentIndex().row() + 1);
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

// Runs one undoable operation. The whole working copy is saved first and compared afterwards, so
// an operation that changes nothing adds no step. The display is refreshed in either case, and
// `op` must make its changes in wc_ for the comparison to see them.
template <typename Op>
void ChannelTableDialog::Step(const std::string& name, Op op) {
  const RadioDataFile before = wc_;
  op();
  if (wc_ != before)
    history_.Record(name, before);
  RefreshAll();
  UpdateUndoButtons();
}

// The current cell is remembered by row and column, since a model reset would invalidate its
// index, and is set with NoUpdate so that the selection is not altered. The filter runs last
// because changed texts can make a row start or stop matching.
void ChannelTableDialog::RefreshAll() {
  const QModelIndex current = view_->currentIndex();
  const QItemSelection selection = view_->selectionModel()->selection();
  model_->Reload();
  view_->selectionModel()->select(selection, QItemSelectionModel::Select);
  if (current.isValid())
    view_->selectionModel()->setCurrentIndex(model_->index(current.row(), current.column()),
                                             QItemSelectionModel::NoUpdate);
  ApplyFilter();
}

void ChannelTableDialog::ShowStatus(const QString& text) {
  status_->setText(text);
}

// Puts a summary on the first line and the refusals below it. With 11 refused rows, 8 are listed
// and the last line reads "... and 3 more".
void ChannelTableDialog::ShowResult(const QString& what, const TableBulkResult& result) {
  QStringList lines;
  lines << (result.refused.empty()
                ? what
                : tr("%1; %2 refused:").arg(what, RowsText(result.refused.size())));
  for (std::size_t i = 0; i < result.refused.size() && i < kReportLines; ++i)
    lines << QString::fromStdString(RadioTextToUtf8(TableRefusalText(wc_, result.refused[i])));
  if (result.refused.size() > kReportLines)
    lines << tr("... and %1 more").arg(result.refused.size() - kReportLines);
  ShowStatus(lines.join(QLatin1Char('\n')));
}

// Must follow each change to the history, as the button texts name the step that would be undone
// or redone next.
void ChannelTableDialog::UpdateUndoButtons() {
  undo_->setText(StepText("Undo", history_.UndoName()));
  redo_->setText(StepText("Redo", history_.RedoName()));
  undo_->setEnabled(history_.CanUndo());
  redo_->setEnabled(history_.CanRedo());
}

// Selects whole rows and makes the first channel given the current one, in the column that was
// current before. An empty list clears the selection and leaves the current cell alone.
void ChannelTableDialog::SelectChannels(const std::vector<int>& channels) {
  QItemSelection selection;
  for (int n : channels)
    selection.select(model_->index(n - 1, 0), model_->index(n - 1, kTableColumnCount - 1));
  view_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  if (!channels.empty()) {
    const QModelIndex first = model_->index(channels.front() - 1, view_->currentIndex().column());
    view_->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    view_->scrollTo(first);
  }
}

// Takes a value from a cell editor; the result tells the delegate whether the editor may close.
// False comes back only when a single cell's value is refused.
bool ChannelTableDialog::CommitCell(const QModelIndex& index, const QString& text) {
  const TableColumn column = ColumnOf(index);
  const std::string value = QStringToRadio(text);
  const std::string columnName(TableColumnName(column));
  std::vector<int> rows;
  // An edit inside a selection applies to that column's visible selected cells. With rows 3 to 5
  // selected and a value typed in row 4, channels 4, 5 and 6 are filled. An edit outside the
  // selection concerns its own cell alone.
  if (view_->selectionModel()->isSelected(index))
    for (const QModelIndex& i : view_->selectionModel()->selectedIndexes())
      if (i.column() == index.column() && !view_->isRowHidden(i.row()))
        rows.push_back(i.row() + 1);
  std::sort(rows.begin(), rows.end());
  if (rows.size() > 1) {
    TableBulkResult result;
    Step("fill of " + StepRows(rows.size()), [&] {
      TableContext ctx{wc_, defaults_, nine_};
      result = FillTableColumn(ctx, rows, column, value);
    });
    ShowResult(
        tr("%1 set on %2").arg(QString::fromStdString(columnName), RowsText(result.written.size())),
        result);
    // A fill counts as taken even if some rows refused the value; those are listed in the status
    // line instead of keeping the editor open.
    return true;
  }
  CellOutcome outcome;
  // Step is not used here because it refreshes unconditionally, while a refused value must return
  // before any reload so that the open editor keeps the typed text.
  const RadioDataFile before = wc_;
  TableContext ctx{wc_, defaults_, nine_};
  outcome = SetTableCell(ctx, index.row() + 1, column, value);
  if (outcome.result == CellResult::Refused) {
    ShowStatus(QString::fromStdString(outcome.message ? outcome.message->text : std::string()));
    return false;
  }
  // A skipped cell closes the editor with a beep, without an undo step.
  if (outcome.result == CellResult::Skipped) {
    Beep();
    return true;
  }
  // A value that leaves the data as it was adds no undo step.
  if (wc_ != before)
    history_.Record("edit of " + columnName, before);
  model_->Reload();
  view_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  // The new value can stop the row from matching the search text, in which case it is hidden now.
  ApplyFilter();
  UpdateUndoButtons();
  ShowStatus(tr("Channel %1: %2 set")
                 .arg(QString::fromStdString(ChannelLabel(wc_, index.row() + 1)).trimmed(),
                      QString::fromStdString(columnName)));
  return true;
}

// Works on the visible selected cells in the current cell's column; selected cells in other
// columns are ignored. The rows are passed in ascending order, and fewer than two leave nothing to
// fill.
void ChannelTableDialog::FillDown() {
  const QModelIndex current = view_->currentIndex();
  if (!current.isValid())
    return;
  std::vector<int> rows;
  for (const QModelIndex& i : view_->selectionModel()->selectedIndexes())
    if (i.column() == current.column() && !view_->isRowHidden(i.row()))
      rows.push_back(i.row() + 1);
  std::sort(rows.begin(), rows.end());
  if (rows.size() < 2) {
    Beep();
    return;
  }
  TableBulkResult result;
  Step("fill down of " + StepRows(rows.size()), [&] {
    TableContext ctx{wc_, defaults_, nine_};
    result = FillTableDown(ctx, rows, ColumnOf(current));
  });
  ShowResult(tr("%1 filled down on %2")
                 .arg(QString::fromUtf8(TableColumnName(ColumnOf(current)).data()),
                      RowsText(result.written.size())),
             result);
}

// The step is named after the rows selected, while the status counts the rows actually cleared.
// The two differ when the core keeps a channel, which it reports through keptOne.
void ChannelTableDialog::ClearSelected() {
  const std::vector<int> rows = SelectedChannels();
  bool keptOne = false;
  std::vector<int> cleared;
  Step("clear of " + StepRows(rows.size()),
       [&] { cleared = ClearTableChannels(wc_, rows, &keptOne); });
  QString text = tr("%1 cleared").arg(RowsText(cleared.size()));
  if (keptOne)
    text += QLatin1Char('\n') + QString::fromLatin1(kChannelOneRequiredText);
  ShowStatus(text);
}

void ChannelTableDialog::MoveSelected(int delta) {
  const std::vector<int> rows = SelectedChannels();
  std::optional<std::vector<int>> moved;
  Step("move of " + StepRows(rows.size()), [&] { moved = MoveTableRows(wc_, rows, delta); });
  // No value means the core did not make the move; the selection then stays where it is.
  if (!moved) {
    Beep();
    return;
  }
  const int column = view_->currentIndex().column();
  // The selection is shifted along with the channels, cell by cell, so that its shape is kept and
  // pressing the key again moves the same channels further.
  QItemSelection selection;
  for (const QModelIndex& i : view_->selectionModel()->selectedIndexes()) {
    const QModelIndex to = model_->index(i.row() + delta, i.column());
    selection.select(to, to);
  }
  view_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  const QModelIndex current = model_->index(view_->currentIndex().row() + delta, column);
  view_->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
  view_->scrollTo(current);
  ShowStatus(tr("%1 moved").arg(RowsText(moved->size())));
}

// `before` is the channel number the rows are to land in front of; one past the last channel means
// the end. The core returns the numbers the moved channels now have, and those are selected.
void ChannelTableDialog::DropChannels(const std::vector<int>& channels, int before) {
  std::vector<int> now;
  Step("move of " + StepRows(channels.size()),
       [&] { now = MoveTableRowsTo(wc_, channels, before); });
  SelectChannels(now);
  ShowStatus(tr("%1 moved").arg(RowsText(now.size())));
}

void ChannelTableDialog::OfferSort(int column) {
  // A popup, not a nested event loop: the header's click has ended when the user chooses.
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("sortMenu"));
  // Nobody keeps the menu, so it deletes itself on closing; otherwise each header click would
  // leave one behind until the dialog ends.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  QAction* sort = menu->addAction(tr("Sort channels 1..220 by this column"));
  sort->setObjectName(QStringLiteral("sortAction"));
  connect(sort, &QAction::triggered, this, [this, column] {
    const auto c = static_cast<TableColumn>(column);
    const std::string name(TableColumnName(c));
    // Neither the selection nor the filter is passed, so the sort does not depend on what is
    // selected or visible.
    Step("sort by " + name, [&] { SortTableChannels(wc_, c, nine_); });
    ShowStatus(tr("Channels 1..220 sorted by %1").arg(QString::fromStdString(name)));
  });
  menu->popup(QCursor::pos());
}

// Whole rows are copied even if single cells are selected, as only channel numbers are passed on.
// The clipboard gets tab-separated text and CSV side by side and takes ownership of the data
// object.
void ChannelTableDialog::Copy() {
  const std::vector<int> rows = SelectedChannels();
  auto* mime = new QMimeData;
  mime->setText(QString::fromStdString(TableCopyTsv(wc_, rows, nine_)));
  mime->setData(QStringLiteral("text/csv"), QByteArray::fromStdString(TableCopyCsv(wc_, rows)));
  QApplication::clipboard()->setMimeData(mime);
  ShowStatus(tr("%1 copied").arg(RowsText(rows.size())));
}

void ChannelTableDialog::Paste() {
  const QMimeData* mime = QApplication::clipboard()->mimeData();
  QByteArray text;
  // Plain text comes first, so rows copied from this table are read back in their tab-separated
  // form; CSV is used when no text is offered.
  if (mime && mime->hasText())
    text = mime->text().toUtf8();
  else if (mime && mime->hasFormat(QStringLiteral("text/csv")))
    text = mime->data(QStringLiteral("text/csv"));
  const QModelIndex current = view_->currentIndex();
  if (text.isEmpty() || !current.isValid()) {
    Beep();
    return;
  }
  const int first = current.row() + 1;
  TablePasteResult result;
  // Step cannot be used because the step's name needs the row count, which is known only after the
  // paste.
  const RadioDataFile before = wc_;
  {
    TableContext ctx{wc_, defaults_, nine_};
    result = PasteTableRows(ctx, first, std::string_view(text.constData(), text.size()));
  }
  if (wc_ != before)
    history_.Record("paste of " + StepRows(result.rows), before);
  RefreshAll();
  UpdateUndoButtons();
  SelectChannels(result.written);
  // With 10 rows of which 2 were refused, the first line reads "8 of 10 rows pasted; 2 rows
  // refused:".
  ShowResult(tr("%1 of %2 pasted")
                 .arg(result.rows - static_cast<int>(result.refused.size()))
                 .arg(RowsText(result.rows)),
             result);
}

void ChannelTableDialog::Undo() {
  // Read before the undo, because afterwards the history names the step before this one.
  const std::string name = history_.UndoName();
  if (!history_.Undo(wc_)) {
    Beep();
    return;
  }
  RefreshAll();
  UpdateUndoButtons();
  ShowStatus(tr("Undone: %1").arg(QString::fromStdString(name)));
}

void ChannelTableDialog::Redo() {
  // As in Undo, the name has to be read before the history moves on.
  const std::string name = history_.RedoName();
  if (!history_.Redo(wc_)) {
    Beep();
    return;
  }
  RefreshAll();
  UpdateUndoButtons();
  ShowStatus(tr("Redone: %1").arg(QString::fromStdString(name)));
}

// Rows are hidden in the view and stay in the model, so row numbers and channel numbers keep
// matching without a proxy. The search text is converted to radio characters first, the form the
// core compares.
void ChannelTableDialog::ApplyFilter() {
  const std::string needle = QStringToRadio(find_->text());
  for (int r = 0; r < model_->rowCount(); ++r)
    view_->setRowHidden(r, !TableRowMatches(wc_, r + 1, needle, nine_));
}

// Sees the table's key presses before the table does. Returning true ends their handling, so a
// command key neither starts an edit nor moves the current cell.
bool ChannelTableDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool control = key->modifiers() & Qt::ControlModifier;
    if (key->matches(QKeySequence::Copy)) {
      Copy();
      return true;
    }
    if (key->matches(QKeySequence::Paste)) {
      Paste();
      return true;
    }
    if (key->matches(QKeySequence::Undo)) {
      Undo();
      return true;
    }
    // Ctrl+Y and Ctrl+Shift+Z both redo, whichever of them the platform counts as its standard
    // key.
    if (key->matches(QKeySequence::Redo) || (control && key->key() == Qt::Key_Y) ||
        (control && (key->modifiers() & Qt::ShiftModifier) && key->key() == Qt::Key_Z)) {
      Redo();
      return true;
    }
    if (control && key->key() == Qt::Key_D) {
      FillDown();
      return true;
    }
    if (control && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
      MoveSelected(key->key() == Qt::Key_Up ? -1 : 1);
      return true;
    }
    // Plain Delete clears whole channels, not just the selected cells' contents.
    if (key->key() == Qt::Key_Delete && !control) {
      ClearSelected();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ChannelTableDialog::keyPressEvent(QKeyEvent* event) {
  // Enter belongs to the cells, not to a default button.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ChannelTableDialog::Ok() {
  // Channel 1 must be programmed before the changes can be accepted; otherwise the dialog stays
  // open and the focus returns to the table.
  if (!IsChannelUsed(wc_, 1)) {
    ShowMessage(this, StopMessage(kChannelOneRequiredText));
    view_->setFocus();
    return;
  }
  done(QDialog::Accepted);
}

// Escape and the window's close button arrive here as well as the Cancel button. The comparison is
// with the document, not with the state when the dialog opened, so undoing back to the document's
// content closes without a question. The working copy is not restored here.
void ChannelTableDialog::reject() {
  if (wc_ != document_ && ShowMessage(this, Message{kCancelChannelChangesText, kProgramTitle,
                                                    Icon::Question, Buttons::YesNo}) != Answer::Yes)
    return;
  done(QDialog::Rejected);
}

// OK and Cancel both end here, so the layout is saved whichever way the dialog closes.
void ChannelTableDialog::done(int result) {
  SaveLayout();
  QDialog::done(result);
}

void ChannelTableDialog::RestoreLayout() {
  const TableLayout layout = ReadTableLayout(settings_, kTableColumnCount);
  // A missing or zero size leaves the size the constructor chose; the same goes for the column
  // widths below.
  if (layout.width > 0 && layout.height > 0)
    resize(layout.width, layout.height);
  for (int c = 0; c < static_cast<int>(layout.columnWidths.size()); ++c)
    if (layout.columnWidths[c] > 0)
      view_->setColumnWidth(c, layout.columnWidths[c]);
  QHeaderView* header = view_->horizontalHeader();
  // Places are filled from the left, and each move brings in a section from further right, so
  // finished places stay put. For the order 2, 0, 1 the first move takes column 2 to the front and
  // the other two already fit.
  for (int place = 0; place < static_cast<int>(layout.columnOrder.size()); ++place)
    header->moveSection(header->visualIndex(layout.columnOrder[place]), place);
}

void ChannelTableDialog::SaveLayout() {
  // Without a settings path there is nowhere to write the layout.
  if (settings_.path.empty())
    return;
  TableLayout layout;
  layout.width = width();
  layout.height = height();
  QHeaderView* header = view_->horizontalHeader();
  // The counter has two meanings: for the width it is the logical column, for the order it is the
  // visual place whose logical column is stored. RestoreLayout reads them back the same way.
  for (int c = 0; c < kTableColumnCount; ++c) {
    layout.columnWidths.push_back(view_->columnWidth(c));
    layout.columnOrder.push_back(header->logicalIndex(c));
  }
  // The settings are written only if the layout differs from the stored one.
  if (layout != ReadTableLayout(settings_, kTableColumnCount))
    WriteTableLayout(settings_, layout);
}

// Blocks until the dialog closes. 0 means the changes were accepted, -1 that the dialog was
// cancelled.
int RunChannelTable(QWidget* owner, EditedDocument& edited, DefaultsState& defaults,
                    ProgramSettings& settings) {
  ChannelTableDialog dialog(owner, edited, defaults, settings);
  return dialog.exec() == QDialog::Accepted ? 0 : -1;
}

}  // namespace zq4

/*
 * Shows the import lines in a list, lets the user pick some and, on OK, stores the picked records
 * into the working copy from a starting memory on. LineModel turns a line into display text with
 * its tabs kept, TabbedDelegate splits that text and paints it at kTabStops, and ColumnCaption
 * converts its own stops with the same function, so the two sets of stops must agree.
 * SelectListDialog hands the chosen row numbers and the start text to StoreImportSelection, and
 * DlgProcSelectList returns the result. The lines and the working copy belong to the caller.
 */
#include "ui/exchange/select_list_dialog.h"

#include <QAbstractListModel>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "core/model/channel_ops.h"
#include "core/model/channel_slots.h"
#include "ui/app/controls.h"
#include "ui/app/help.h"
#include "ui/app/message_seam.h"
#include "ui/app/resources.h"
#include "ui/exchange/dialog_buttons.h"
#include "ui/exchange/exchange_controls.h"

namespace zq4 {

namespace {

namespace id = exchange_id;

// Tab stops of the list lines in dialog units: frequency, duplex at 30, tone at 40, name at 72,
// location at 112 (and two spare stops).
constexpr std::array<int, 6> kTabStops = {30, 40, 72, 112, 135, 150};

// Pixels of `dialogUnits` horizontal dialog units in the font of `w`: a quarter of the average
// character width, widened when this font's digits are broad, so that a frequency such as
// 1296.0000 always fits the first 30 units.
int DialogUnitsToPixels(const QWidget* w, int dialogUnits) {
  const QFontMetrics& m = w->fontMetrics();
  // The nine-character sample is taken as 27 units, which leaves 3 units of gap before the stop at
  // 30. With an average width of 7 pixels and a sample 54 pixels wide, the larger of 1.75 and 2.0
  // wins, and 30 units become 60 pixels.
  const double perUnit =
      std::max(m.averageCharWidth() / 4.0, m.horizontalAdvance(QStringLiteral("0000.0000")) / 27.0);
  return static_cast<int>(dialogUnits * perUnit);
}

// The list lines as a model, so a list of 100,000 lines opens at once.
class LineModel : public QAbstractListModel {
 public:
  explicit LineModel(const std::vector<std::string>& lines, QObject* parent)
      : QAbstractListModel(parent), lines_(lines) {}
  int rowCount(const QModelIndex& parent) const override {
    // A flat list has no children, so a valid parent must report none.
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid())
      return {};
    // Columns are cut at the tabs before the radio text is converted (a tab is a radio glyph).
    std::string_view line = lines_[static_cast<std::size_t>(index.row())];
    QString text;
    // "A\tB" gives "A", then the tab, then "B", and ends when no further tab is found. A line
    // ending in a tab yields an empty last column, because substr at the very end of the line is
    // still valid.
    for (std::size_t at = 0;;) {
      std::size_t tab = line.find('\t', at);
      text += RadioToQString(line.substr(at, tab == std::string_view::npos ? tab : tab - at));
      if (tab == std::string_view::npos)
        break;
      text += QLatin1Char('\t');
      at = tab + 1;
    }
    return text;
  }

 private:
  // A reference, not a copy: the vector must outlive the model and keep its size while the list is
  // shown, as no change is ever signalled to the view.
  const std::vector<std::string>& lines_;
};

// Draws a tabbed line with its columns at the tab stops.
class TabbedDelegate : public QStyledItemDelegate {
 public:
  explicit TabbedDelegate(QWidget* list) : QStyledItemDelegate(list), list_(list) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // With the text emptied, the style draws only the background, selection and focus; otherwise
    // the whole line would also appear under the columns.
    opt.text.clear();
    opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    // The painter is shared with the other rows, so the pen set below has to be undone afterwards.
    painter->save();
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                         : QPalette::Text));
    const QStringList columns = text.split(QLatin1Char('\t'));
    const QRect r = opt.rect.adjusted(4, 0, -2, 0);
    auto stop = [&](int c) {  // left edge of column c
      return c == 0 ? r.left() : r.left() + DialogUnitsToPixels(list_, kTabStops[c - 1]);
    };
    // Six stops bound seven columns, the first starting at the left edge. Further columns are not
    // drawn, which keeps kTabStops[c - 1] within the array.
    const int last = static_cast<int>(std::min<qsizetype>(columns.size(), kTabStops.size() + 1));
    for (int c = 0; c < last; ++c) {
      // A column ends 2 pixels before the next one, and the last drawn column runs to the row's
      // edge. At 2 pixels per unit column 2 starts at 80 and ends at 142, since column 3 starts at
      // 144. In a narrow row the width could turn negative, hence the max with 0 below.
      const int right = c + 1 < last ? stop(c + 1) - 2 : r.right();
      painter->drawText(QRect(stop(c), r.top(), std::max(0, right - stop(c)), r.height()),
                        Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, columns[c]);
    }
    painter->restore();
  }

 private:
  QWidget* list_;
};

// The column caption, each word over its column.
class ColumnCaption : public QWidget {
 public:
  explicit ColumnCaption(QWidget* list, QWidget* parent) : QWidget(parent), list_(list) {
    setAccessibleName(QStringLiteral("RX Freq     Tone       Name           Location"));
    setMinimumHeight(fontMetrics().height() + 2);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // Both geometries are relative to the common parent, so their difference moves the origin from
    // the caption to the list. The list's frame and the 4 pixels by which the delegate indents its
    // text are added to line the words up with the columns.
    const int base =
        list_->geometry().left() - geometry().left() + list_->contentsRect().left() + 4;
    const std::array<std::pair<int, const char*>, 4> words = {
        {{0, "RX Freq"}, {40, "Tone"}, {72, "Name"}, {112, "Location"}}};
    for (const auto& [dlu, word] : words) {
      p.drawText(QPoint(base + DialogUnitsToPixels(list_, dlu), fontMetrics().ascent() + 1),
                 QString::fromLatin1(word));
    }
  }

 private:
  QWidget* list_;
};

// The modal selection dialog. Its widgets are children of the dialog and go with it, while the
// selection and the working copy are only referenced and must live until it is closed. The working
// copy is written in Ok() alone.
class SelectListDialog : public QDialog {
 public:
  SelectListDialog(QWidget* owner, const std::string& fileTitle, const ImportSelection& selection,
                   RadioDataFile& workingCopy, bool nineKhzMode)
      : QDialog(owner), selection_(selection), workingCopy_(workingCopy), nineKhz_(nineKhzMode) {
    setWindowTitle(tr("Import Data - %1").arg(RadioToQString(fileTitle)));
    inList_ = CountLabel(id::kInList);
    selected_ = CountLabel(id::kSelected);
    available_ = CountLabel(id::kAvailable);
    inList_->setText(QString::number(selection.lines.size()));
    selected_->setText(QStringLiteral("0"));
    available_->setText(QString::number(ChannelCount(workingCopy)));
    // The preset comes from the working copy as it is on opening. The field has no validator, so
    // whatever is typed reaches StoreImportSelection as plain text.
    start_ = new QLineEdit(QString::number(FindLargestFreeRun(workingCopy)), this);
    start_->setMaximumWidth(start_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    SetControlId(start_, id::kStartingMemory);
    // Shown as the dialog always had it; the channels from the start on are written whether
    // they are in use or not.
    overwrite_ = new QCheckBox(tr("Overwrite existing memories"), this);
    SetControlId(overwrite_, id::kOverwrite);

    list_ = new QListView(this);
    SetControlId(list_, id::kSelectionList);
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The view takes ownership of neither the model nor the delegate, so both get the list as
    // parent to be deleted with it.
    list_->setModel(new LineModel(selection.lines, list_));
    list_->setItemDelegate(new TabbedDelegate(list_));
    list_->setMinimumWidth(DialogUnitsToPixels(list_, 240));
    list_->setMinimumHeight(list_->fontMetrics().height() * 14);
    // This has to follow setModel, which gives the view a new selection model; a connection made
    // earlier would watch the wrong object.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { ShowSelectedCount(); });

    auto* selectAll = new QPushButton(tr("Select &All"), this);
    SetControlId(selectAll, id::kSelectAll);
    // Keeps Enter in the starting memory field from pressing this button, as a dialog may do with
    // an auto-default one.
    selectAll->setAutoDefault(false);
    connect(selectAll, &QPushButton::clicked, this, [this] { list_->selectAll(); });
    auto* unselectAll = new QPushButton(tr("&Unselect All"), this);
    SetControlId(unselectAll, id::kUnselectAll);
    unselectAll->setAutoDefault(false);
    connect(unselectAll, &QPushButton::clicked, this, [this] { list_->clearSelection(); });

    auto* counts = new QFormLayout;
    counts->addRow(tr("In list:"), inList_);
    counts->addRow(tr("Selected:"), selected_);
    counts->addRow(tr("Available:"), available_);
    auto* target = new QFormLayout;
    target->addRow(tr("Starting Memory"), start_);
    target->addRow(overwrite_);
    auto* top = new QHBoxLayout;
    top->addLayout(counts);
    top->addStretch(1);
    top->addLayout(target);
    auto* selectButtons = new QHBoxLayout;
    selectButtons->addWidget(selectAll);
    selectButtons->addWidget(unselectAll);
    selectButtons->addStretch(1);

    auto* box = OkCancelHelpButtons(
        this, [this] { Ok(); }, kHelpImportSelection);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(new ColumnCaption(list_, this));
    layout->addWidget(list_, 1);
    layout->addLayout(selectButtons);
    layout->addWidget(box);
  }

  // Read it only after the dialog was accepted; it is filled by the store call in Ok().
  std::size_t Stored() const { return stored_; }

 private:
  QLabel* CountLabel(int control) {
    auto* label = new QLabel(this);
    SetControlId(label, control);
    return label;
  }

  // The number of selected lines, from the selection's ranges (no list of 100,000 indexes).
  std::size_t SelectedCount() const {
    std::size_t n = 0;
    // Select All costs one step for a single large range. Rows 0 to 9 together with rows 20 to 24
    // add 10 and 5 to give 15.
    for (const auto& range : list_->selectionModel()->selection()) {
      n += static_cast<std::size_t>(range.height());
    }
    return n;
  }

  void ShowSelectedCount() { selected_->setText(QString::number(SelectedCount())); }

  // Expands the selection into row numbers, ascending and without duplicates, which serve as
  // indexes into the selection's lines.
  std::vector<std::size_t> SelectedRows() const {
    std::vector<std::size_t> rows;
    rows.reserve(SelectedCount());
    for (const auto& range : list_->selectionModel()->selection()) {
      for (int r = range.top(); r <= range.bottom(); ++r)
        rows.push_back(static_cast<std::size_t>(r));
    }
    // Ranges need not come in list order: 20 to 21 followed by 3 to 4 becomes 3, 4, 20, 21. The
    // sort must come first because unique drops only neighbouring equals.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
  }

  void Ok() {
    Outcome out = StoreImportSelection(workingCopy_, selection_, SelectedRows(),
                                       start_->text().toStdString(), nineKhz_, &stored_);
    // On failure the dialog stays open with the selection intact and the focus on the start field,
    // so that the user can correct it and press OK again.
    if (!out.ok) {
      ShowMessages(this, out.messages);
      start_->setFocus();
      return;
    }
    accept();
  }

  const ImportSelection& selection_;
  RadioDataFile& workingCopy_;
  bool nineKhz_;
  std::size_t stored_ = 0;
  QLabel* inList_;
  QLabel* selected_;
  QLabel* available_;
  QLineEdit* start_;
  QCheckBox* overwrite_;
  QListView* list_;
};

}  // namespace

int DlgProcSelectList(QWidget* owner, const std::string& fileTitle,
                      const ImportSelection& selection, RadioDataFile& workingCopy,
                      bool nineKhzMode, std::size_t* stored) {
  // Cleared before the dialog runs, so a caller reads 0 after Cancel too.
  if (stored)
    *stored = 0;
  SelectListDialog dialog(owner, fileTitle, selection, workingCopy, nineKhzMode);
  if (dialog.exec() != QDialog::Accepted)
    return -1;
  if (stored)
    *stored = dialog.Stored();
  return 0;
}

}  // namespace zq4

/*
 * Lets the user pick records of an import and stores them into the working copy. ColumnsOf()
 * chooses the stops and the caption together, so the painted lines and the words above them agree.
 * The model reads the lines and refusals straight from the selection, which the dialog only
 * borrows, so the caller must keep it alive as long as the dialog. Refused rows are barred by the
 * model's flags and left out again when selected rows are counted or collected. Run() shows the
 * dialog, and the store itself happens in Ok().
 */
#include "ui/exchange/select_list_dialog.h"

#include <QAbstractListModel>
#include <QBrush>
#include <QCheckBox>
#include <QColor>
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
#include <utility>
#include <vector>

#include "core/model/channel_ops.h"
#include "core/model/channel_slots.h"
#include "ui/app/help.h"
#include "ui/app/message_seam.h"
#include "ui/app/resources.h"
#include "ui/exchange/dialog_buttons.h"

namespace zq4 {

namespace {

// Tab stops of the list lines in dialog units: frequency, duplex at 30, tone at 40, name at 72,
// location at 112 (and two spare stops).
constexpr std::array<int, 6> kTabStops = {30, 40, 72, 112, 135, 150};
// The lines of a list in a known layout: frequency, duplex at 30, shift or transmit frequency at
// 38, tone mode at 72, tone or DCS at 112, name at 136, comment at 172, and why a row cannot be
// stored at 262.
constexpr std::array<int, 7> kLayoutTabStops = {30, 38, 72, 112, 136, 172, 262};

struct CaptionWord {
  int dialogUnits;
  const char* word;
};
// Each offset after the first repeats a stop of kTabStops, and kLayoutCaption does the same with
// kLayoutTabStops, so a stop that moves has to move here too. The duplex column at 30 has no word
// in either.
constexpr std::array<CaptionWord, 4> kCaption = {
    {{0, "RX Freq"}, {40, "Tone"}, {72, "Name"}, {112, "Location"}}};
constexpr std::array<CaptionWord, 7> kLayoutCaption = {{{0, "RX Freq"},
                                                        {38, "Shift/TX"},
                                                        {72, "Tone mode"},
                                                        {112, "Tone"},
                                                        {136, "Name"},
                                                        {172, "Comment"},
                                                        {262, "Not stored"}}};

// The stops and caption of a selection's lines.
struct Columns {
  std::vector<int> stops;
  std::vector<CaptionWord> caption;
  QString accessibleName;
};

Columns ColumnsOf(const ImportSelection& selection) {
  if (selection.layout) {
    return {{kLayoutTabStops.begin(), kLayoutTabStops.end()},
            {kLayoutCaption.begin(), kLayoutCaption.end()},
            QStringLiteral("RX Freq  Shift/TX  Tone mode  Tone  Name  Comment  Not stored")};
  }
  return {{kTabStops.begin(), kTabStops.end()},
          {kCaption.begin(), kCaption.end()},
          QStringLiteral("RX Freq     Tone       Name           Location")};
}

// Pixels of `dialogUnits` horizontal dialog units in the font of `w`: a quarter of the average
// character width, widened when this font's digits are broad, so that a frequency such as
// 1296.0000 always fits the first 30 units.
int DialogUnitsToPixels(const QWidget* w, int dialogUnits) {
  // The sample has nine characters and is spread over 27 units, which leaves 3 of the first 30 as
  // a gap. With an average width of 8 pixels and a sample of 60, the candidates are 2.0 and 2.22
  // pixels per unit; the larger wins, and 30 units become 66 pixels once the fraction is cut off.
  const QFontMetrics& m = w->fontMetrics();
  const double perUnit =
      std::max(m.averageCharWidth() / 4.0, m.horizontalAdvance(QStringLiteral("0000.0000")) / 27.0);
  return static_cast<int>(dialogUnits * perUnit);
}

// The list lines as a model, so a list of 100,000 lines opens at once. A row the radio cannot
// store cannot be selected; it shows why in its last column, greyed.
class LineModel : public QAbstractListModel {
 public:
  // Keeps references to the selection and its lines, not copies, so neither may change or go away
  // while the list shows them.
  explicit LineModel(const ImportSelection& selection, QObject* parent)
      : QAbstractListModel(parent), selection_(selection), lines_(selection.lines) {}
  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
  }
  // Enabled but without ItemIsSelectable: the row does not count as selected, yet it is not drawn
  // as disabled and its tooltip still shows.
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (index.isValid() && selection_.Refused(static_cast<std::size_t>(index.row())))
      return Qt::ItemIsEnabled;
    return QAbstractListModel::flags(index);
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid())
      return {};
    const auto row = static_cast<std::size_t>(index.row());
    const bool refused = selection_.Refused(row);
    if (role == Qt::ForegroundRole && refused)
      return QBrush(QColor(0x99, 0x22, 0x22));
    if (role == Qt::ToolTipRole && refused)
      return QStringLiteral("Not stored: ") + RadioToQString(selection_.refusals[row]);
    if (role != Qt::DisplayRole)
      return {};
    // Columns are cut at the tabs before the radio text is converted (a tab is a radio glyph).
    std::string_view line = lines_[row];
    QString text;
    // Each pass converts one piece and puts a real tab back for the delegate to split on. For
    // 145.5000, a tab and a plus sign, the first pass finds the tab at 8, takes 8 characters and
    // moves to 9; the second finds none, so the npos count takes the rest and the loop ends.
    for (std::size_t at = 0;;) {
      std::size_t tab = line.find('\t', at);
      text += RadioToQString(line.substr(at, tab == std::string_view::npos ? tab : tab - at));
      if (tab == std::string_view::npos)
        break;
      text += QLatin1Char('\t');
      at = tab + 1;
    }
    // The reason becomes one more column after those of the line. It reaches the stop at 262 only
    // if the line itself has seven columns, that is six tabs: it is then column 7, which reads
    // stops_[6].
    if (refused)
      text += QLatin1Char('\t') + RadioToQString(selection_.refusals[row]);
    return text;
  }

 private:
  const ImportSelection& selection_;
  const std::vector<std::string>& lines_;
};

// Draws a tabbed line with its columns at the tab stops.
class TabbedDelegate : public QStyledItemDelegate {
 public:
  TabbedDelegate(QWidget* list, std::vector<int> stops)
      : QStyledItemDelegate(list), list_(list), stops_(std::move(stops)) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // With the text removed, the style draws just the background, selection and focus; otherwise
    // it would paint the whole tabbed line beneath the columns.
    opt.text.clear();
    opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    painter->save();
    const QVariant foreground = index.data(Qt::ForegroundRole);
    painter->setPen(opt.state & QStyle::State_Selected
                        ? opt.palette.color(QPalette::HighlightedText)
                    : foreground.canConvert<QBrush>() ? foreground.value<QBrush>().color()
                                                      : opt.palette.color(QPalette::Text));
    const QStringList columns = text.split(QLatin1Char('\t'));
    // The left inset of 4 pixels must match the one in ColumnCaption::paintEvent, or the caption
    // words drift off their columns.
    const QRect r = opt.rect.adjusted(4, 0, -2, 0);
    auto stop = [&](int c) {  // left edge of column c
      return c == 0
                 ? r.left()
                 : r.left() + DialogUnitsToPixels(list_, stops_[static_cast<std::size_t>(c - 1)]);
    };
    // A number of stops places one column more, as column 0 needs none. Further columns are
    // dropped, which also keeps stop() within stops_.
    const int last =
        static_cast<int>(std::min<qsizetype>(columns.size(), qsizetype(stops_.size()) + 1));
    for (int c = 0; c < last; ++c) {
      // A column ends 2 pixels before the next one. At 2 pixels per unit and a left edge of 4,
      // column 1 with its stop at 30 starts at 64, so column 0 is 62 - 4 = 58 pixels wide and
      // longer text is clipped there. Without room left, the width is held at 0 rather than going
      // negative.
      const int right = c + 1 < last ? stop(c + 1) - 2 : r.right();
      painter->drawText(QRect(stop(c), r.top(), std::max(0, right - stop(c)), r.height()),
                        Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, columns[c]);
    }
    painter->restore();
  }

 private:
  QWidget* list_;
  std::vector<int> stops_;
};

// The column caption, each word over its column.
class ColumnCaption : public QWidget {
 public:
  ColumnCaption(QWidget* list, const Columns& columns, QWidget* parent)
      : QWidget(parent), list_(list), words_(columns.caption) {
    setAccessibleName(columns.accessibleName);
    setMinimumHeight(fontMetrics().height() + 2);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The list and this caption are siblings in the dialog, so the difference of their left edges
    // turns the list's position into this widget's coordinates; the list's frame and the
    // delegate's inset are then added.
    const int base =
        list_->geometry().left() - geometry().left() + list_->contentsRect().left() + 4;
    for (const auto& [dlu, word] : words_) {
      p.drawText(QPoint(base + DialogUnitsToPixels(list_, dlu), fontMetrics().ascent() + 1),
                 QString::fromLatin1(word));
    }
  }

 private:
  QWidget* list_;
  std::vector<CaptionWord> words_;
};

}  // namespace

SelectListDialog::SelectListDialog(QWidget* owner, const std::string& fileTitle,
                                   const ImportSelection& selection, RadioDataFile& workingCopy,
                                   bool nineKhzMode)
    : QDialog(owner), selection_(selection), workingCopy_(workingCopy), nineKhz_(nineKhzMode) {
  setObjectName(QStringLiteral("selectListDialog"));
  setWindowTitle(tr("Import Data - %1").arg(RadioToQString(fileTitle)));
  inList_ = CountLabel("inList");
  selected_ = CountLabel("selected");
  available_ = CountLabel("available");
  // Walking up by index leaves refusedRows_ sorted, which the binary searches in SelectedCount()
  // rely on.
  for (std::size_t i = 0; i < selection.records.size(); ++i) {
    if (selection.Refused(i))
      refusedRows_.push_back(static_cast<int>(i));
  }
  inList_->setText(QString::number(selection.lines.size() - refusedRows_.size()));
  selected_->setText(QStringLiteral("0"));
  available_->setText(QString::number(ChannelCount(workingCopy)));
  start_ = new QLineEdit(QString::number(FindLargestFreeRun(workingCopy)), this);
  start_->setMaximumWidth(start_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
  start_->setObjectName(QStringLiteral("startingMemory"));
  // Shown as the dialog always had it; the channels from the start on are written whether
  // they are in use or not.
  overwrite_ = new QCheckBox(tr("&Overwrite existing memories"), this);
  overwrite_->setObjectName(QStringLiteral("overwrite"));

  list_ = new QListView(this);
  list_->setObjectName(QStringLiteral("selectionList"));
  list_->setUniformItemSizes(true);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  const Columns columns = ColumnsOf(selection);
  list_->setModel(new LineModel(selection, list_));
  list_->setItemDelegate(new TabbedDelegate(list_, columns.stops));
  list_->setMinimumWidth(DialogUnitsToPixels(list_, selection.layout ? 420 : 240));
  list_->setMinimumHeight(list_->fontMetrics().height() * 14);
  // Has to follow setModel(), which gives the view a new selection model; a connection made before
  // would miss it.
  connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { ShowSelectedCount(); });

  auto* selectAll = new QPushButton(tr("Select &All"), this);
  selectAll->setObjectName(QStringLiteral("selectAllButton"));
  // Enter typed in the starting memory field must not press this button.
  selectAll->setAutoDefault(false);
  connect(selectAll, &QPushButton::clicked, this, [this] { list_->selectAll(); });
  auto* unselectAll = new QPushButton(tr("&Unselect All"), this);
  unselectAll->setObjectName(QStringLiteral("unselectAllButton"));
  unselectAll->setAutoDefault(false);
  connect(unselectAll, &QPushButton::clicked, this, [this] { list_->clearSelection(); });

  auto* counts = new QFormLayout;
  counts->addRow(tr("In list:"), inList_);
  counts->addRow(tr("Selected:"), selected_);
  counts->addRow(tr("Available:"), available_);
  auto* target = new QFormLayout;
  target->addRow(tr("&Starting Memory"), start_);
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
  layout->addWidget(new ColumnCaption(list_, columns, this));
  layout->addWidget(list_, 1);
  layout->addLayout(selectButtons);
  layout->addWidget(box);
}

QLabel* SelectListDialog::CountLabel(const char* name) {
  auto* label = new QLabel(this);
  label->setObjectName(QLatin1String(name));
  return label;
}

// Works on ranges, so Select All on a long list costs a few binary searches, not a pass over its
// rows. With refused rows 2, 5 and 9, a range from 3 to 9 has height 7; the searches give
// positions 3 and 1, so 2 rows come off and 5 remain.
std::size_t SelectListDialog::SelectedCount() const {
  std::size_t n = 0;
  for (const auto& range : list_->selectionModel()->selection()) {
    n += static_cast<std::size_t>(range.height());
    // A range (Select All) may span rows that cannot be selected.
    n -= static_cast<std::size_t>(
        std::upper_bound(refusedRows_.begin(), refusedRows_.end(), range.bottom()) -
        std::lower_bound(refusedRows_.begin(), refusedRows_.end(), range.top()));
  }
  return n;
}

void SelectListDialog::ShowSelectedCount() {
  selected_->setText(QString::number(SelectedCount()));
}

// Needs the row numbers themselves, unlike the count, so it does walk the ranges. The result is
// ascending and without duplicates, whatever order the user clicked in.
std::vector<std::size_t> SelectListDialog::SelectedRows() const {
  std::vector<std::size_t> rows;
  rows.reserve(SelectedCount());
  for (const auto& range : list_->selectionModel()->selection()) {
    for (int r = range.top(); r <= range.bottom(); ++r) {
      if (!selection_.Refused(static_cast<std::size_t>(r)))
        rows.push_back(static_cast<std::size_t>(r));
    }
  }
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

// On failure the dialog stays open with the selection intact and the starting memory focused, so
// the user can correct it and try again. stored_ is filled here for Run() to hand on.
void SelectListDialog::Ok() {
  Outcome out = StoreImportSelection(workingCopy_, selection_, SelectedRows(),
                                     start_->text().toStdString(), nineKhz_, &stored_);
  if (!out.ok) {
    ShowMessages(this, out.messages);
    start_->setFocus();
    return;
  }
  accept();
}

// The count is zeroed before the dialog opens, so after Cancel the caller reads 0; a null pointer
// means the caller does not want it.
bool SelectListDialog::Run(std::size_t* stored) {
  if (stored)
    *stored = 0;
  if (exec() != QDialog::Accepted)
    return false;
  if (stored)
    *stored = stored_;
  return true;
}

}  // namespace zq4

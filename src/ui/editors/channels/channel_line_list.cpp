/*
 * Provides the lines, the drawing and the column header of the channel lists. MemoryListEntry and
 * GroupListEntry turn a channel into a ready line of text with a grey flag, ChannelLineModel holds
 * these lines, and ChannelLineDelegate paints them. The delegate and ColumnHeader place columns by
 * kMemoryListColumns multiplied by ColumnUnit of the list's font, which keeps headings above their
 * columns. Lines are copies: after a channel changes, its line must be built again and set with
 * SetLine.
 */
#include "ui/editors/channels/channel_line_list.h"

#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "core/model/channel_record.h"
#include "core/model/channel_text.h"
#include "ui/app/resources.h"

namespace zq4 {

int ChannelLineModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a line, and lines have no children; the list is flat.
  return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant ChannelLineModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(lines_.size()))
    return {};
  const Line& line = lines_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return line.text;
    case GreyRole:
      return line.grey;
    case ChannelRole:
      // Channels count from 1 and rows from 0, so row 0 answers channel 1.
      return index.row() + 1;
    default:
      return {};
  }
}

void ChannelLineModel::SetLines(std::vector<Line> lines) {
  // The reset calls enclose the exchange so that attached views drop indexes and selections that
  // belong to the old lines.
  beginResetModel();
  lines_ = std::move(lines);
  endResetModel();
}

// A row outside the list is ignored. A valid one is announced alone, so the selection and scroll
// position survive.
void ChannelLineModel::SetLine(int row, Line line) {
  if (row < 0 || row >= static_cast<int>(lines_.size()))
    return;
  lines_[static_cast<std::size_t>(row)] = std::move(line);
  const QModelIndex i = index(row);
  emit dataChanged(i, i);
}

ChannelLineModel::Line MemoryListEntry(const RadioDataFile& file, int n) {
  // The columns' tab characters stay tabs; a radio byte 0x09 inside the name (the last column)
  // stays a radio character.
  const std::string line = ListLine(file, n);
  QStringList parts;
  std::size_t start = 0;
  // Cuts at one tab fewer than there are columns. With three columns, "1<tab>A<tab>B<tab>C" gives
  // "1", "A" and a last part in which the second B-C tab is converted as a radio character. A line
  // with too few tabs ends the loop early.
  for (std::size_t k = 1; k < kMemoryListColumns.size(); ++k) {
    const std::size_t tab = line.find('\t', start);
    if (tab == std::string::npos)
      break;
    parts << RadioToQString(std::string_view(line).substr(start, tab - start));
    start = tab + 1;
  }
  parts << RadioToQString(std::string_view(line).substr(start));
  return {parts.join(QLatin1Char('\t')), IsChannelMasked(file, n)};
}

ChannelLineModel::Line GroupListEntry(const RadioDataFile& file, int n) {
  return {RadioToQString(GroupLine(file, n)), false};
}

double ColumnUnit(const QFont& listFont) {
  const QFontMetrics fm(listFont);
  // A quarter of the wider of average character and digit zero. With widths 8 and 10 the unit is
  // 2.5 pixels, so a tab stop of 40 lies at 100.
  return std::max(fm.averageCharWidth(), fm.horizontalAdvance(QLatin1Char('0'))) / 4.0;
}

void DrawFocusRectangle(QPainter* painter, const QRect& rect, const QColor& color) {
  painter->save();
  painter->setPen(QPen(color, 1, Qt::DotLine));
  painter->setBrush(Qt::NoBrush);
  // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so both are
  // reduced to stay inside the item.
  painter->drawRect(rect.adjusted(0, 0, -1, -1));
  painter->restore();
}

ChannelLineDelegate::ChannelLineDelegate(bool tabbed, QObject* parent)
    : QStyledItemDelegate(parent), tabbed_(tabbed) {}

QSize ChannelLineDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  const QFontMetrics fm(option.font);
  // The text height less two pixels, as the lists have always been drawn.
  const int height = std::max(1, fm.height() - 2);
  const int width = fm.horizontalAdvance(index.data().toString()) + 8;
  // A tabbed line gets a fixed width of 140 units whatever its text, for example 350 pixels at 2.5
  // per unit.
  return {tabbed_ ? static_cast<int>(ColumnUnit(option.font) * 140) : width, height};
}

void ChannelLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  painter->save();
  const bool selected = option.state & QStyle::State_Selected;
  const QPalette& pal = option.palette;
  painter->fillRect(option.rect,
                    selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
  const QColor text = selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text);
  const QColor grey = pal.color(QPalette::Disabled, QPalette::Text);
  painter->setFont(option.font);
  const QFontMetrics fm(option.font);
  const QString line = index.data().toString();
  // Centres the text even when the row is lower than the font. Top 0, row 18, font height 20 and
  // ascent 16 give -1 + 16 = 15.
  const int baseline = option.rect.top() + (option.rect.height() - fm.height()) / 2 + fm.ascent();
  const int left = option.rect.left();
  painter->setPen(text);
  if (!tabbed_) {
    painter->drawText(left + 2, baseline, line);
  } else {
    // The label first, two pixels in; then the columns at their tab stops, grey for a masked
    // channel.
    const QStringList parts = line.split(QLatin1Char('\t'));
    painter->drawText(left + 2, baseline, parts.value(0));
    // The pen changes after the label is drawn, so a masked channel's label keeps the normal
    // colour.
    if (index.data(ChannelLineModel::GreyRole).toBool())
      painter->setPen(grey);
    const double unit = ColumnUnit(option.font);
    const int columns = static_cast<int>(kMemoryListColumns.size());
    // Column 0 is the label already drawn. Parts beyond the known columns have no tab stop and are
    // left out.
    for (int k = 1; k < parts.size() && k < columns; ++k)
      painter->drawText(
          left + static_cast<int>(kMemoryListColumns[static_cast<std::size_t>(k)].tabStop * unit),
          baseline, parts[k]);
  }
  // The focused item always shows its focus rectangle, also after a mouse click and while no
  // item is selected (the paste point after a copy); the style would draw it only after a
  // keyboard focus change.
  if (option.state & QStyle::State_HasFocus)
    DrawFocusRectangle(painter, option.rect, text);
  painter->restore();
}

ColumnHeader::ColumnHeader(QListView* list, QWidget* parent) : QWidget(parent), list_(list) {}

QSize ColumnHeader::sizeHint() const {
  return {list_->sizeHint().width(), fontMetrics().height() + 2};
}

void ColumnHeader::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(palette().color(QPalette::WindowText));
  // Align with the list's items: the header starts where the list's viewport starts.
  const int origin = list_->mapTo(this->parentWidget(), list_->viewport()->pos()).x() - x();
  // Measured with the list's font, not the header's own, or the headings would drift away from the
  // columns.
  const double unit = ColumnUnit(list_->font());
  const int baseline = height() - fontMetrics().descent() - 1;
  for (const ListColumn& c : kMemoryListColumns)
    p.drawText(origin + static_cast<int>(c.headerPos * unit), baseline,
               QString::fromLatin1(c.header.data(), static_cast<int>(c.header.size())));
}

void SetUpChannelListView(QListView* view, bool tabbed) {
  view->setFont(RadioDisplayFont());
  view->setUniformItemSizes(true);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A view does not take ownership of its delegate, so the view is made its parent and deletes it.
  view->setItemDelegate(new ChannelLineDelegate(tabbed, view));
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

}  // namespace zq4

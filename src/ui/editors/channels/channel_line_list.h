// The owner-drawn channel lists of the memory list and the group dialog: a model of one line per
// channel (a masked channel's line drawn grey), a delegate that draws the lines in the display
// font with the column tab stops, highlight and focus rectangle, and the column header painted
// above the memory list at the columns' positions.
#pragma once

#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <QWidget>
#include <vector>

class QListView;

namespace zq4 {

struct RadioDataFile;

class ChannelLineModel : public QAbstractListModel {
 public:
  enum Role { GreyRole = Qt::UserRole + 1, ChannelRole };
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  struct Line {
    QString text;
    bool grey = false;
  };
  // Every line at once: the view repaints once, not line by line.
  void SetLines(std::vector<Line> lines);
  void SetLine(int row, Line line);

 private:
  std::vector<Line> lines_;
};

// The memory list's line of channel n and its grey state; the group dialog's line.
ChannelLineModel::Line MemoryListEntry(const RadioDataFile& file, int n);
ChannelLineModel::Line GroupListEntry(const RadioDataFile& file, int n);

// Pixels of one horizontal dialog unit for the lists' columns: a quarter of the list font's
// character width, so the columns fit the display font's fixed-width characters.
double ColumnUnit(const QFont& listFont);

// A dotted focus rectangle just inside `rect`, drawn whatever the style's rule for showing focus.
void DrawFocusRectangle(QPainter* painter, const QRect& rect, const QColor& color);

class ChannelLineDelegate : public QStyledItemDelegate {
 public:
  // `tabbed`: the memory list's columns; otherwise the line is drawn as it is.
  ChannelLineDelegate(bool tabbed, QObject* parent);
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  bool tabbed_;
};

// Paints the memory list's column header texts above `list`.
class ColumnHeader : public QWidget {
 public:
  ColumnHeader(QListView* list, QWidget* parent);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QListView* list_;
};

// A list view set up for these lines: display font, uniform item heights, no editing.
void SetUpChannelListView(QListView* view, bool tabbed);

}  // namespace zq4

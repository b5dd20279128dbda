/*
 * Lets the user choose icons by scrolling: each field row gets a list that is exactly one picture
 * high, so its scroll position is the choice. The delegate paints the entry's picture from its row
 * number, which means that list order and picture number must stay the same. The constructor
 * builds and binds the filled columns, then adds the buttons and shows the opening values through
 * the base class.
 */
#include "ui/editors/settings/icon_select_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "core/editors/icon_choice.h"
#include "ui/app/help.h"
#include "ui/app/resources.h"
#include "ui/editors/settings/editor_dialog.h"

namespace zq4 {

namespace {

constexpr int kPicture = 64;

// Draws the entry's picture 64 by 64 at the entry's top-left corner, and the focus frame over it
// when the entry has the focus; no selection colour hides the picture.
class PictureDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Matches the size hint set on the items, so that one entry fills the column's visible height.
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return {kPicture, kPicture};
  }
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QRect box(option.rect.topLeft(), QSize(kPicture, kPicture));
    painter->fillRect(box, option.palette.base());
    QPixmap picture = ChannelPicture(index.row());
    // A missing picture leaves just the background painted above.
    if (!picture.isNull())
      painter->drawPixmap(box, picture);
    if (option.state & QStyle::State_HasFocus) {
      QStyleOptionFocusRect focus;
      // One pixel in on each side, a 62 by 62 frame that stays inside the picture's own area.
      focus.rect = box.adjusted(1, 1, -1, -1);
      focus.palette = option.palette;
      // Some styles draw no focus frame unless this flag is set.
      focus.state = QStyle::State_KeyboardFocusChange;
      const QWidget* w = option.widget;
      (w ? w->style() : QApplication::style())
          ->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, w);
    }
  }
};

QListWidget* PictureColumn(QWidget* parent, int choice) {
  auto* list = new QListWidget(parent);
  list->setItemDelegate(new PictureDelegate(list));
  // Scrolling by whole entries keeps the list from resting between two pictures, where the top
  // visible one would be unclear.
  list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Always on, because the fixed width below reserves room for the bar.
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list->setUniformItemSizes(true);
  list->setSpacing(0);
  for (int n = 0; n < kPictureCount; ++n) {
    auto* item = new QListWidgetItem(list);
    item->setSizeHint(QSize(kPicture, kPicture));
    item->setToolTip(QObject::tr("Picture %1").arg(ChannelPictureName(n)));
  }
  // Exactly one picture high, so the top visible picture is the one the user sees.
  int frame = 2 * list->frameWidth();
  // With a frame 1 wide and a scroll bar 17 wide, the list is 64 + 2 + 17 = 83 wide and 64 + 2 =
  // 66 high.
  list->setFixedSize(kPicture + frame + list->verticalScrollBar()->sizeHint().width(),
                     kPicture + frame);
  list->setAccessibleName(QObject::tr("Icon %1").arg(choice));
  return list;
}

}  // namespace

IconSelectDialog::IconSelectDialog(QWidget* owner, EditorSession& session)
    : EditorDialog(owner, IconTables(), session, kHelpIconSelect) {
  setObjectName(QStringLiteral("iconSelectDialog"));
  setWindowTitle(tr("Icon Select"));
  auto* hint =
      new QLabel(tr("The radio offers these fifteen pictures when a channel icon is chosen.\n"
                    "Scroll each column to the picture wanted: the picture shown is stored."),
                 this);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  for (int i = 0; i < static_cast<int>(Fields().size()); ++i) {
    auto* label = new QLabel(tr("Icon %1").arg(i + 1), this);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    QListWidget* column = PictureColumn(this, i + 1);
    Bind(Fields()[i].name, column);
    // Two rows: icons 1..8 above, 9..15 below.
    int row = (i / 8) * 2, col = i % 8;
    // Each icon row takes two grid rows, the label above its list. Icon 10 has i = 9, so row = 2
    // and col = 1: its label is in grid row 2 and its list in grid row 3.
    grid->addWidget(label, row, col);
    grid->addWidget(column, row + 1, col, Qt::AlignHCenter);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(hint);
  layout->addLayout(grid);
  layout->addWidget(ButtonRow());
  ShowOpeningValues();
}

}  // namespace zq4

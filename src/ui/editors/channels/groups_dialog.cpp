/*
 * Edits the members of the memory groups in a WorkingCopy, showing one group at a time beside the
 * full channel list. The member widget holds the shown group's lines, each carrying its channel
 * number, while state_ is what the core group functions work on. Handlers that change, switch or
 * save members therefore call TakeMembers first, so state_ matches the screen, then a core
 * function; the result returns through Apply or FillMembers. OK ends with FinishGroupDialog,
 * Cancel may ask first, and closing the window never asks.
 */
#include "ui/editors/channels/groups_dialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/editors/channel_groups.h"
#include "core/editors/channel_list.h"
#include "core/model/channel_slots.h"
#include "core/model/channel_text.h"
#include "ui/app/help.h"
#include "ui/app/message_seam.h"
#include "ui/app/resources.h"
#include "ui/editors/channels/channel_line_list.h"

namespace zq4 {

namespace {

// Item data role for a member line's channel number, so TakeMembers need not parse the line's
// text.
constexpr int kMemberChannelRole = Qt::UserRole + 1;

}  // namespace

GroupsDialog::GroupsDialog(QWidget* owner, EditedDocument& edited)
    : QDialog(owner),
      wc_(edited.workingCopy),
      document_(edited.document),
      state_(OpenGroupDialog(edited.workingCopy)) {
  setObjectName(QStringLiteral("groupsDialog"));
  setWindowTitle(tr("Memory Groups"));

  group_ = new QComboBox(this);
  group_->setObjectName(QStringLiteral("group"));
  for (const char* name : kGroupNames) group_->addItem(QString::fromLatin1(name));
  // The index is settled before currentIndexChanged is connected below; otherwise the handler
  // would call TakeMembers while members_ is still null.
  group_->setCurrentIndex(0);

  channels_ = new QListView(this);
  channels_->setObjectName(QStringLiteral("channelList"));
  SetUpChannelListView(channels_, false);
  channels_->setSelectionMode(QAbstractItemView::SingleSelection);
  channels_->setModel(&model_);
  std::vector<ChannelLineModel::Line> lines;
  // Channel n goes to row n - 1, so channel 1 is row 0. Add relies on this order when it passes a
  // row to the core.
  for (int n = 1; n <= ChannelCount(wc_); ++n) lines.push_back(GroupListEntry(wc_, n));
  model_.SetLines(std::move(lines));

  members_ = new QListWidget(this);
  members_->setObjectName(QStringLiteral("memberList"));
  members_->setFont(RadioDisplayFont());
  members_->setUniformItemSizes(true);
  members_->setItemDelegate(new ChannelLineDelegate(false, members_));
  members_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Room for a whole line ("%-3s %8s %s": 21 characters) beside the scroll bar.
  const int listWidth = QFontMetrics(channels_->font()).horizontalAdvance(QString(23, '0')) +
                        channels_->verticalScrollBar()->sizeHint().width() +
                        2 * channels_->frameWidth();
  for (QAbstractItemView* v :
       {static_cast<QAbstractItemView*>(channels_), static_cast<QAbstractItemView*>(members_)})
    v->setMinimumSize(listWidth, QFontMetrics(channels_->font()).height() * 16);

  auto* add = new QPushButton(tr("&Add >>"), this);
  add->setObjectName(QStringLiteral("addButton"));
  auto* remove = new QPushButton(tr("<< &Remove"), this);
  remove->setObjectName(QStringLiteral("removeButton"));
  auto* ok = new QPushButton(tr("OK"), this);
  ok->setObjectName(QStringLiteral("okButton"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(tr("Cancel"), this);
  cancel->setObjectName(QStringLiteral("cancelButton"));
  auto* help = new QPushButton(tr("&Help"), this);
  help->setObjectName(QStringLiteral("helpButton"));
  // A dialog's push buttons are auto-default unless told otherwise, and a focused one would take
  // Enter away from OK.
  for (QPushButton* b : {add, remove, cancel, help}) b->setAutoDefault(false);

  connect(add, &QPushButton::clicked, this, [this] { Add(); });
  connect(channels_, &QListView::doubleClicked, this, [this] { Add(); });
  connect(remove, &QPushButton::clicked, this, [this] { Remove(); });
  connect(members_, &QListWidget::itemDoubleClicked, this, [this] { Remove(); });
  connect(group_, &QComboBox::currentIndexChanged, this, [this](int g) {
    // The widget still shows the old group at this point, so its lines must reach state_ before
    // SwitchGroup moves on to g. Taking them later would assign the old group's members to the new
    // one.
    TakeMembers();
    SwitchGroup(wc_, state_, g);
    FillMembers();
  });
  // Finishes through QDialog::done directly, after the lines on screen and the index of the shown
  // group have been put into state_ for FinishGroupDialog.
  connect(ok, &QPushButton::clicked, this, [this] {
    TakeMembers();
    state_.current = group_->currentIndex();
    FinishGroupDialog(wc_, state_);
    QDialog::done(QDialog::Accepted);
  });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(help, &QPushButton::clicked, this, [this] { OpenHelpContext(this, kHelpGroups); });

  auto* channelsLabel = new QLabel(tr("&Channels:"), this);
  channelsLabel->setBuddy(channels_);
  auto* groupLabel = new QLabel(tr("&Members of:"), this);
  groupLabel->setBuddy(group_);
  auto* middle = new QVBoxLayout;
  middle->addStretch(1);
  middle->addWidget(add);
  middle->addWidget(remove);
  middle->addStretch(1);
  auto* grid = new QGridLayout;
  grid->addWidget(channelsLabel, 0, 0);
  auto* groupRow = new QHBoxLayout;
  groupRow->addWidget(groupLabel);
  groupRow->addWidget(group_, 1);
  grid->addLayout(groupRow, 0, 2);
  grid->addWidget(channels_, 1, 0);
  grid->addLayout(middle, 1, 1);
  grid->addWidget(members_, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);

  FillMembers();
  channels_->setFocus();
}

bool GroupsDialog::Run() {
  return exec() == QDialog::Accepted;
}

// Reached from the Cancel button and from Escape. The members are taken first so that the
// comparison sees what is on screen; any answer other than Yes leaves the dialog open.
void GroupsDialog::reject() {
  TakeMembers();
  if (GroupCancelNeedsQuestion(wc_, document_, state_) &&
      ShowMessage(this, Message{kCancelChannelChangesText, kProgramTitle, Icon::Question,
                                Buttons::YesNo}) != Answer::Yes)
    return;
  QDialog::done(QDialog::Rejected);
}

// Qt's own QDialog::closeEvent would call reject() and so raise the question; ending with done()
// here skips it.
void GroupsDialog::closeEvent(QCloseEvent* event) {
  event->accept();
  QDialog::done(QDialog::Rejected);
}

// Rebuilds state_.members in line order: lines carrying 3, 7 and 12 give {3, 7, 12}, and an empty
// list gives an empty vector.
void GroupsDialog::TakeMembers() {
  state_.members.clear();
  for (int i = 0; i < members_->count(); ++i)
    state_.members.push_back(members_->item(i)->data(kMemberChannelRole).toInt());
}

void GroupsDialog::AppendLine(int n) {
  // Passing members_ as the parent appends the item and makes the list its owner.
  auto* item = new QListWidgetItem(RadioToQString(GroupLine(wc_, n)), members_);
  item->setData(kMemberChannelRole, n);
}

void GroupsDialog::FillMembers() {
  members_->clear();
  for (int n : state_.members) AppendLine(n);
}

// Brings the widget in line with a change the core has already made to state_, touching only one
// line. An appended channel is read from the end of state_.members, so this must run before
// anything else alters that vector.
void GroupsDialog::Apply(const GroupAction& a) {
  if (a.beep)
    Beep();
  if (a.message)
    ShowMessage(this, *a.message);
  if (a.appended)
    AppendLine(state_.members.back());
  if (a.removedLine)
    delete members_->takeItem(*a.removedLine);
}

// Passes the selected row, not the channel number (row 4 is channel 5), or nullopt when nothing is
// selected, and leaves that case to AddGroupMember.
void GroupsDialog::Add() {
  TakeMembers();
  const QModelIndexList selected = channels_->selectionModel()->selectedRows();
  std::optional<int> item;
  if (!selected.isEmpty())
    item = selected.front().row();
  Apply(AddGroupMember(wc_, state_, item));
}

void GroupsDialog::Remove() {
  TakeMembers();
  std::optional<int> line;
  // An item can be current without being selected, for example after the selection was cleared, so
  // both are checked before a line is passed on.
  if (QListWidgetItem* current = members_->currentItem(); current && current->isSelected())
    line = members_->row(current);
  Apply(RemoveGroupMemberLine(state_, line));
}

}  // namespace zq4

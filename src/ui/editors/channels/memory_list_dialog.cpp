/*
 * Turns buttons, double clicks and key presses on the channel list into calls of the core list
 * functions, then carries out the ListAction that comes back. Selection() gives those functions a
 * snapshot of the view, and Apply does the rest: it refreshes lines, moves the selection, shows
 * messages, opens the channel editor or ends the dialog. The group table in state_ is shared with
 * the editor through a MemoryListLink. List items count from 0 and channels from 1, so conversions
 * add or subtract one.
 */
#include "ui/editors/channels/memory_list_dialog.h"

#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/editors/channel_list.h"
#include "core/model/channel_slots.h"
#include "ui/app/help.h"
#include "ui/app/message_seam.h"
#include "ui/editors/channels/channel_editor_dialog.h"
#include "ui/editors/channels/channel_line_list.h"

namespace zq4 {

MemoryListDialog::MemoryListDialog(QWidget* owner, EditedDocument& edited, DefaultsState& defaults)
    : QDialog(owner),
      edited_(edited),
      defaults_(defaults),
      wc_(edited.workingCopy),
      document_(edited.document),
      state_(OpenMemoryList(edited.workingCopy)) {
  setObjectName(QStringLiteral("memoryListDialog"));
  setWindowTitle(tr("Memory Channels"));

  list_ = new QListView(this);
  list_->setObjectName(QStringLiteral("channelList"));
  SetUpChannelListView(list_, true);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setModel(&model_);
  // Key presses arrive at the view itself but mouse presses at its viewport, so eventFilter has to
  // watch both.
  list_->installEventFilter(this);
  list_->viewport()->installEventFilter(this);
  header_ = new ColumnHeader(list_, this);
  const int width = static_cast<int>(ColumnUnit(list_->font()) * 140) +
                    list_->verticalScrollBar()->sizeHint().width() + 2 * list_->frameWidth();
  list_->setMinimumSize(width, list_->fontMetrics().height() * 24);
  connect(list_, &QListView::doubleClicked, this, [this] { Apply(ListEdit(wc_, Selection())); });

  auto* listColumn = new QVBoxLayout;
  listColumn->setSpacing(0);
  listColumn->addWidget(header_);
  listColumn->addWidget(list_, 1);

  auto* buttons = new QVBoxLayout;
  // Makes one button of the column and connects it. Auto-default is off for each, so moving the
  // focus does not take the default role from Edit, which gets it below.
  auto add = [&](const char* name, const QString& text, auto handler) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, handler);
    buttons->addWidget(b);
    return b;
  };
  QPushButton* edit =
      add("editButton", tr("&Edit..."), [this] { Apply(ListEdit(wc_, Selection())); });
  edit->setDefault(true);
  add("upButton", tr("&Up"), [this] { Apply(ListUp(wc_, state_, Selection())); });
  add("downButton", tr("&Down"), [this] { Apply(ListDown(wc_, state_, Selection())); });
  buttons->addSpacing(8);
  // Insert receives Ask() because the core may need an answer from the user before it decides what
  // to do.
  add("insertButton", tr("&Insert"),
      [this] { Apply(ListInsert(wc_, state_, Selection(), Ask())); });
  add("clearButton", tr("&Clear"), [this] { Apply(ListClear(wc_, state_, Selection())); });
  add("deleteButton", tr("De&lete"), [this] { Apply(ListDelete(wc_, state_, Selection())); });
  buttons->addStretch(1);
  add("okButton", tr("OK"), [this] { Apply(ListOk(wc_, state_)); });
  add("cancelButton", tr("Cancel"), [this] { reject(); });
  add("helpButton", tr("&Help"), [this] { OpenHelpContext(this, kHelpMemoryList); });

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(listColumn, 1);
  layout->addLayout(buttons);

  Refill();
  // NoUpdate makes the first line current without selecting it, so Selection() then reports
  // current 0 with no selected rows. The lines must be filled in first, or there is no row 0 to
  // point at.
  list_->selectionModel()->setCurrentIndex(model_.index(0), QItemSelectionModel::NoUpdate);
  list_->setFocus();
}

bool MemoryListDialog::Run() {
  return exec() == QDialog::Accepted;
}

// Does not close by itself: ListCancel decides, and the dialog ends only if the action it returns
// has end set to ListEnd::Cancel.
void MemoryListDialog::reject() {
  Apply(ListCancel(wc_, document_, state_, Ask()));
}

// Bypasses reject(), and with it ListCancel and its question.
void MemoryListDialog::closeEvent(QCloseEvent* event) {
  event->accept();
  QDialog::done(-1);
}

bool MemoryListDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_->viewport() && event->type() == QEvent::MouseButtonPress)
    state_.controlArmed = false;  // the one-shot state belongs to the keyboard
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool control = key->key() == Qt::Key_Control;
    // Taken from the key code rather than the typed text, so Shift makes no difference: Key_C
    // gives 'c' with or without it. Keys outside A to Z leave 0.
    char character = 0;
    if (key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
      character = static_cast<char>('a' + (key->key() - Qt::Key_A));
    // A letter typed while Control is still held counts as armed too, so Ctrl+C, then Ctrl+V
    // without letting go of Control works (the Control key does not repeat here).
    if (!control && (key->modifiers() & Qt::ControlModifier))
      state_.controlArmed = true;
    // Each key press on the list goes through here, the Control key included, because arming and
    // using the one-shot state are separate presses. A handled key returns true and never reaches
    // the view; the others keep their normal effect, such as moving the current line.
    const ListKeyResult r = ListKeyPressed(wc_, state_, Selection(),
                                           control ? ListKey::Control : ListKey::Other, character);
    if (r.handled) {
      Apply(r.action);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

AskUser MemoryListDialog::Ask() {
  // The returned function captures this, so it must not be kept beyond the dialog's lifetime.
  return [this](const Message& m) { return ShowMessage(this, m); };
}

// Collects zero-based rows; current stays unset when the view has no current line.
ListSelection MemoryListDialog::Selection() const {
  ListSelection sel;
  const QModelIndex current = list_->currentIndex();
  if (current.isValid())
    sel.current = current.row();
  for (const QModelIndex& i : list_->selectionModel()->selectedRows())
    sel.selected.push_back(i.row());
  // Qt does not promise an order for selectedRows(), so rows picked as 7 then 2 are passed on as
  // {2, 7}.
  std::sort(sel.selected.begin(), sel.selected.end());
  return sel;
}

void MemoryListDialog::Refill() {
  std::vector<ChannelLineModel::Line> lines;
  for (int n = 1; n <= ChannelCount(wc_); ++n) lines.push_back(MemoryListEntry(wc_, n));
  model_.SetLines(std::move(lines));
}

void MemoryListDialog::ReplaceLine(int n) {
  model_.SetLine(n - 1, MemoryListEntry(wc_, n));
}

// Takes a zero-based item and ignores one that is not in the model. Without clearFirst the item
// joins the existing selection, which lets several calls build up a selection of more than one
// line.
void MemoryListDialog::SelectItem(int item, bool clearFirst) {
  const QModelIndex i = model_.index(item);
  if (!i.isValid())
    return;
  list_->selectionModel()->setCurrentIndex(
      i, clearFirst ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select);
  list_->scrollTo(i);
}

// Carries out an action in a fixed order: lines first, then selection, message, focus, editor and
// end. The list thus already shows the new state when a message box or the editor opens over it.
void MemoryListDialog::Apply(const ListAction& a) {
  if (a.beep)
    Beep();
  if (a.refill) {
    // Refilling may move the scroll position, so it is saved and put back; updates are off
    // meanwhile to avoid showing the steps in between.
    const int top = list_->verticalScrollBar()->value();
    setUpdatesEnabled(false);
    Refill();
    list_->verticalScrollBar()->setValue(top);
    setUpdatesEnabled(true);
  }
  for (int item : a.replaceItems) ReplaceLine(item + 1);
  // When an item is also to be selected, SelectItem does the clearing in the same step, so it is
  // not done here.
  if (a.clearSelection && !a.select)
    list_->selectionModel()->clearSelection();
  if (a.select) {
    // SelectItem scrolls to its item. After a refill the former position is restored, while
    // without one the scroll to the item stands.
    const int top = list_->verticalScrollBar()->value();
    SelectItem(*a.select, a.clearSelection);
    if (a.refill)
      list_->verticalScrollBar()->setValue(top);
  }
  if (a.message)
    ShowMessage(this, *a.message);
  if (a.focusList)
    list_->setFocus();
  if (a.editChannel)
    EditChannel(*a.editChannel);
  if (a.end == ListEnd::Ok)
    QDialog::done(QDialog::Accepted);
  else if (a.end == ListEnd::Cancel)
    QDialog::done(-1);
}

// Both the link and the callbacks capturing this live only for this call, which is enough because
// Run() is expected to return before they go. The callbacks receive channel numbers: selecting
// channel 12 means item 11.
void MemoryListDialog::EditChannel(int n) {
  MemoryListLink link;
  link.groups = &state_.groups;
  link.replaceLine = [this](int channel) { ReplaceLine(channel); };
  link.selectChannel = [this](int channel) { SelectItem(channel - 1, true); };
  ChannelEditorDialog(this, edited_, defaults_, n, &link).Run();
  list_->setFocus();
}

}  // namespace zq4

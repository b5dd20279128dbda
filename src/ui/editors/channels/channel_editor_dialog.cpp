/*
 * Shows one channel slot as a form of widgets and writes it back through the editor core. ShowSlot
 * fills form_ from the WorkingCopy; after that each user action runs Collect (widgets to form_), a
 * core function that changes form_, and Show (form_ to widgets), in that order. OK, Next and
 * Previous go through Command, which lets the core check and save the form and then acts on the
 * outcome: a message, a move to another slot or the end of the dialog. The ways out meet in
 * Finish, which keeps the first result for Run to return.
 */
#include "ui/editors/channels/channel_editor_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include "core/document/defaults_state.h"
#include "core/document/edited_document.h"
#include "core/editors/channel_editor.h"
#include "core/model/channel_slots.h"
#include "core/model/code_tables.h"
#include "ui/app/help.h"
#include "ui/app/message_seam.h"
#include "ui/app/resources.h"
#include "ui/editors/channels/channel_line_list.h"
#include "ui/editors/settings/radio_text_validator.h"

namespace zq4 {

namespace {

constexpr int kFrequencyLength = 10;
constexpr int kNameLength = 8;
constexpr int kCommentLength = 31;
constexpr int kNameFontHeight = 20;

// The picture list draws each picture 64 x 64 at its item's origin, with a focus rectangle.
class PictureDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The items hold no image: the row number picks the picture. The background is filled first, so
  // a missing picture leaves a blank cell, and the focus rectangle goes last to stay visible on
  // top.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    painter->fillRect(option.rect, option.palette.color(QPalette::Base));
    const QPixmap picture = ChannelPicture(index.row());
    if (!picture.isNull())
      painter->drawPixmap(
          QRect(option.rect.topLeft(), QSize(kChannelPictureSize, kChannelPictureSize)), picture);
    if (option.state & QStyle::State_HasFocus)
      DrawFocusRectangle(painter, option.rect.adjusted(1, 1, -1, -1),
                         option.palette.color(QPalette::Text));
  }
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return {kChannelPictureSize, kChannelPictureSize};
  }
};

// Characters outside Latin-1 do not survive this, so the name and comment use QStringToRadio
// instead.
std::string Latin1(const QString& s) {
  return s.toLatin1().toStdString();
}
QString FromAscii(const std::string& s) {
  return QString::fromLatin1(s.data(), static_cast<int>(s.size()));
}

}  // namespace

// wc_ refers into the edited document and list_ is a plain pointer, so the document, the defaults
// and the link must all outlive the dialog.
ChannelEditorDialog::ChannelEditorDialog(QWidget* owner, EditedDocument& edited,
                                         DefaultsState& defaults, int n, const MemoryListLink* list)
    : QDialog(owner), n_(n), list_(list), wc_(edited.workingCopy), defaults_(defaults) {
  // Decided once from the opening slot and not again in ShowSlot, so moving with Next or Previous
  // has to stay among slots of the same kind.
  memory_ = IsMemoryChannel(wc_, n);
  setObjectName(QStringLiteral("channelEditorDialog"));
  // Leaving here keeps the widget pointers null, which is why Run repeats this test before it
  // shows the dialog.
  if (GetChannelRecord(wc_, n) == nullptr)
    return;  // no such slot: Run shows nothing
  BuildWidgets();
  Connect();
  // A VFO or Home slot has no neighbours to step to and no comment, picture or split to edit, so
  // those controls are hidden or disabled.
  if (!memory_) {
    comment_->hide();
    commentLabel_->hide();
    duplex_[kSplit]->setEnabled(false);
    next_->setEnabled(false);
    previous_->setEnabled(false);
    skip_->setEnabled(false);
    masked_->setEnabled(false);
    mark_->setEnabled(false);
    pictures_->hide();
    pictureLabel_->hide();
  }
  ShowSlot(n_);
}

// Escape arrives here; passing through Finish sets the result to -1 instead of ending the dialog
// behind its back.
void ChannelEditorDialog::reject() {
  Finish(-1);
}

// The base class is not called: Finish already ends the dialog, and the event is accepted so that
// the window may close.
void ChannelEditorDialog::closeEvent(QCloseEvent* event) {
  event->accept();
  Finish(-1);
}

void ChannelEditorDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ShowPicture();  // the list's scroll range is known once it is laid out
}

// The filter only watches: both events still go on to the widget, because the base class's answer
// is returned.
bool ChannelEditorDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == shift_ && event->type() == QEvent::FocusOut)
    LeaveShift(static_cast<QFocusEvent*>(event)->reason());
  // The selection waits for the next turn of the event loop, since the line edit handles the focus
  // event, and a mouse press that caused it, after this filter and would undo a selection made
  // now.
  if (watched == name_ && event->type() == QEvent::FocusIn)
    QTimer::singleShot(0, name_, [this] { name_->selectAll(); });
  return QDialog::eventFilter(watched, event);
}

QComboBox* ChannelEditorDialog::List(const char* name, const std::vector<std::string>& entries) {
  auto* c = new QComboBox(this);
  c->setObjectName(QLatin1String(name));
  for (const auto& e : entries) c->addItem(FromAscii(e));
  return c;
}
QLineEdit* ChannelEditorDialog::Edit(const char* name, int length) {
  auto* e = new QLineEdit(this);
  e->setObjectName(QLatin1String(name));
  e->setMaxLength(length);
  return e;
}
QCheckBox* ChannelEditorDialog::Check(const char* name, const QString& text) {
  auto* c = new QCheckBox(text, this);
  c->setObjectName(QLatin1String(name));
  return c;
}
QPushButton* ChannelEditorDialog::Button(const char* name, const QString& text) {
  auto* b = new QPushButton(text, this);
  b->setObjectName(QLatin1String(name));
  // Buttons in a QDialog are auto-default unless told otherwise; switched off, Enter goes to the
  // default button OK and not to whichever button has the focus.
  b->setAutoDefault(false);
  return b;
}

void ChannelEditorDialog::BuildWidgets() {
  receive_ = Edit("receiveFrequency", kFrequencyLength);
  transmit_ = Edit("transmitFrequency", kFrequencyLength);
  // Twelve digits wide for a text of at most ten, which leaves room for the frame and margins.
  const int frequencyWidth = receive_->fontMetrics().horizontalAdvance(QString(12, '0'));
  receive_->setMinimumWidth(frequencyWidth);
  transmit_->setMinimumWidth(frequencyWidth);
  shift_ = List("shift", kShiftChoices);
  shift_->setEditable(true);
  // Typed text is a value for this channel and must not become a new entry of the list.
  shift_->setInsertPolicy(QComboBox::NoInsert);
  // What is typed stays as typed: no completion from the list (a typed 7 is not 7.6 MHz).
  shift_->setCompleter(nullptr);
  shift_->lineEdit()->setMaxLength(kFrequencyLength);
  toneMode_ = List("toneMode", kToneModeChoices);
  ctcss_ = List("ctcssTone", CtcssChoices());
  dcs_ = List("dcsCode", DcsChoices());
  mode_ = List("mode", kModeChoices);
  power_ = List("power", kPowerChoices);
  // Created empty, because the choices come with each form and ShowSteps fills them in.
  step_ = new QComboBox(this);
  step_->setObjectName(QStringLiteral("step"));
  // A stored value outside its list selects no entry and shows as unknown.
  for (QComboBox* c : {toneMode_, ctcss_, dcs_, mode_, power_, step_})
    c->setPlaceholderText(QStringLiteral("?"));
  name_ = Edit("channelName", kNameLength);
  // The font must be set before the width is measured: the next statement takes ten W's
  // (kNameLength + 2) in this very font.
  name_->setFont(RadioDisplayFont(kNameFontHeight));
  name_->setMinimumWidth(
      QFontMetrics(name_->font()).horizontalAdvance(QString(kNameLength + 2, 'W')));
  comment_ = Edit("channelComment", kCommentLength);
  // Only characters a radio byte stands for reach the name and the comment.
  SetFilteringValidator(name_, new RadioTextValidator(name_, kNameLength));
  SetFilteringValidator(comment_, new RadioTextValidator(comment_, kCommentLength));
  skip_ = Check("skip", tr("S&kip"));
  masked_ = Check("masked", tr("Masked &3"));
  mark_ = Check("mark", tr("Mark &4"));
  option1_ = Check("option1", tr("Option &1"));
  option2_ = Check("option2", tr("Option &2"));

  pictures_ = new QListWidget(this);
  pictures_->setObjectName(QStringLiteral("pictureList"));
  pictures_->setItemDelegate(new PictureDelegate(pictures_));
  pictures_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  pictures_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pictures_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  pictures_->setUniformItemSizes(true);
  // Items carry just a size and a tooltip; PictureDelegate draws the picture that belongs to the
  // row, so item order must match picture numbers.
  for (int k = 0; k < kChannelPictureCount; ++k) {
    auto* item = new QListWidgetItem(pictures_);
    item->setSizeHint(QSize(kChannelPictureSize, kChannelPictureSize));
    item->setToolTip(ChannelPictureName(k));
  }
  // One picture high, so the picture shown is the list's top item, the one chosen.
  const int frame = 2 * pictures_->frameWidth();
  pictures_->setFixedSize(
      kChannelPictureSize + frame + pictures_->verticalScrollBar()->sizeHint().width(),
      kChannelPictureSize + frame);

  auto* duplexBox = new QGroupBox(tr("Duplex"), this);
  auto* duplexLayout = new QHBoxLayout(duplexBox);
  duplexGroup_ = new QButtonGroup(this);
  const QString duplexTexts[] = {tr("&Simplex"), tr("M&inus"), tr("&Plus"), tr("Sp&lit")};
  const char* const duplexNames[] = {"duplexSimplex", "duplexMinus", "duplexPlus", "duplexSplit"};
  // The button ids 0 to 3 are the values kept in form_.duplex, and duplex_ is also indexed with
  // kSplit, so the order of texts and names is part of the data's meaning.
  for (int d = 0; d < 4; ++d) {
    duplex_[d] = new QRadioButton(duplexTexts[d], duplexBox);
    duplex_[d]->setObjectName(QLatin1String(duplexNames[d]));
    duplexGroup_->addButton(duplex_[d], d);
    duplexLayout->addWidget(duplex_[d]);
  }

  bandDefaults_ = Button("bandDefaultsButton", tr("&Band Defaults"));
  next_ = Button("nextButton", tr("Ne&xt >"));
  previous_ = Button("previousButton", tr("< Pre&vious"));
  ok_ = Button("okButton", tr("OK"));
  ok_->setDefault(true);
  cancel_ = Button("cancelButton", tr("Cancel"));
  auto* help = Button("helpButton", tr("&Help"));
  connect(ok_, &QPushButton::clicked, this, [this] { Command(EditorCommand::Ok); });
  connect(next_, &QPushButton::clicked, this, [this] { Command(EditorCommand::Next); });
  connect(previous_, &QPushButton::clicked, this, [this] { Command(EditorCommand::Previous); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Finish(-1); });
  // The lambda looks at memory_ when clicked and so opens the help page for the kind of slot being
  // edited.
  connect(help, &QPushButton::clicked, this,
          [this] { OpenHelpContext(this, memory_ ? kHelpChannelEditor : kHelpBandSlot); });

  // The buddy makes the label's Alt shortcut move the focus to its field. A name is given just to
  // labels that are looked up or hidden separately.
  auto label = [this](const QString& text, QWidget* buddy, const char* name = nullptr) {
    auto* l = new QLabel(text, this);
    l->setBuddy(buddy);
    if (name != nullptr)
      l->setObjectName(QLatin1String(name));
    return l;
  };
  auto* grid = new QGridLayout;
  grid->addWidget(label(tr("&Receive:"), receive_), 0, 0);
  grid->addWidget(receive_, 0, 1);
  grid->addWidget(label(tr("Trans&mit:"), transmit_), 0, 2);
  grid->addWidget(transmit_, 0, 3);
  grid->addWidget(label(tr("Shi&ft:"), shift_), 1, 0);
  grid->addWidget(shift_, 1, 1);
  grid->addWidget(duplexBox, 1, 2, 1, 4);
  grid->addWidget(label(tr("To&ne:"), toneMode_), 2, 0);
  grid->addWidget(toneMode_, 2, 1);
  grid->addWidget(label(tr("&CTCSS:"), ctcss_), 2, 2);
  grid->addWidget(ctcss_, 2, 3);
  grid->addWidget(label(tr("&DCS:"), dcs_), 2, 4);
  grid->addWidget(dcs_, 2, 5);
  grid->addWidget(label(tr("Mod&e:"), mode_), 3, 0);
  grid->addWidget(mode_, 3, 1);
  grid->addWidget(label(tr("Po&wer:"), power_), 3, 2);
  grid->addWidget(power_, 3, 3);
  grid->addWidget(label(tr("S&tep:"), step_), 3, 4);
  grid->addWidget(step_, 3, 5);
  grid->addWidget(bandDefaults_, 4, 5);
  nameLabel_ = label(tr("N&ame:"), name_, "nameLabel");
  grid->addWidget(nameLabel_, 4, 0);
  grid->addWidget(name_, 4, 1);
  commentLabel_ = label(tr("C&omment:"), comment_, "commentLabel");
  grid->addWidget(commentLabel_, 5, 0);
  grid->addWidget(comment_, 5, 1, 1, 5);

  auto* checks = new QHBoxLayout;
  for (QCheckBox* c : {skip_, masked_, mark_, option1_, option2_}) checks->addWidget(c);
  checks->addStretch(1);
  pictureLabel_ = label(tr("Pict&ure:"), pictures_);
  checks->addWidget(pictureLabel_);
  checks->addWidget(pictures_);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(previous_);
  buttons->addWidget(next_);
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  buttons->addWidget(help);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(checks);
  layout->addLayout(buttons);

  // Tab follows the rows as they are seen: the frequencies, the shift and the duplex buttons,
  // the lists, the name and band defaults, the comment, the check boxes, the picture, the
  // buttons.
  const QList<QWidget*> order = {
      receive_,      transmit_, shift_, duplex_[0], duplex_[1], duplex_[2], duplex_[3],
      toneMode_,     ctcss_,    dcs_,   mode_,      power_,     step_,      name_,
      bandDefaults_, comment_,  skip_,  masked_,    mark_,      option1_,   option2_,
      pictures_,     previous_, next_,  ok_,        cancel_,    help};
  // setTabOrder links one pair at a time, so the pairs are linked from front to back to form a
  // single chain.
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// Each handler collects first, so that the core function works on what is on screen and Show does
// not overwrite fresh input with older form values.
void ChannelEditorDialog::Connect() {
  // editingFinished comes on Enter as well as on leaving the field, so the same input can pass
  // through here more than once.
  connect(receive_, &QLineEdit::editingFinished, this, [this] {
    Collect();
    LeaveReceiveField(form_, wc_, n_, defaults_.nineKhzMode);
    Show();
  });
  connect(transmit_, &QLineEdit::editingFinished, this, [this] {
    Collect();
    RecomputeTransmit(form_, true);
    Show();
  });
  // idClicked reports user clicks and not setChecked, so the Show at the end cannot set this
  // handler off again.
  connect(duplexGroup_, &QButtonGroup::idClicked, this, [this](int d) {
    Collect();
    ChooseDuplex(form_, d);
    Show();
  });
  connect(shift_, &QComboBox::activated, this, [this](int i) {
    Collect();
    // The index sent with the signal names the chosen entry, so its text replaces what Collect
    // read from the edit line.
    form_.shift = Latin1(shift_->itemText(i));
    RecomputeTransmit(form_, false);
    Show();
  });
  // textEdited is sent for typing but not for text set by the program; with textChanged, Show
  // could call back into this handler.
  connect(shift_->lineEdit(), &QLineEdit::textEdited, this, [this] {
    Collect();
    RecomputeTransmit(form_, false);
    Show();
  });
  connect(bandDefaults_, &QPushButton::clicked, this, [this] {
    Collect();
    ApplyBandDefaults(form_, defaults_.nineKhzMode);
    Show();
  });
  shift_->installEventFilter(this);  // the combo box takes its line edit's focus events
  name_->installEventFilter(this);
}

// Leaving the shift field checks it, unless OK, Next or Previous take the focus (they check it
// themselves and must not see a reset value after a message) or Cancel does (nothing is kept).
void ChannelEditorDialog::LeaveShift(Qt::FocusReason reason) {
  // validating_ is set while Command runs. Switching to another window or opening the drop-down
  // list also takes the focus away, but the user has not left the field.
  if (validating_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
    return;
  const QWidget* to = QApplication::focusWidget();
  if (to != nullptr &&
      (to == ok_ || to == cancel_ || to == next_ || to == previous_ || to == shift_))
    return;
  // Checked after the focus change has finished, because a message box and setFocus in the middle
  // of it would disturb it.
  QTimer::singleShot(0, this, [this] {
    // The dialog may have ended between the scheduling of this call and its turn.
    if (finished_)
      return;
    Collect();
    if (auto error = ValidateShift(form_, defaults_.channelDefaults)) {
      // The form is shown again before the message, so a value changed by the check is already
      // visible behind it.
      Show();
      ShowMessage(this, *error);
      shift_->setFocus();
      shift_->lineEdit()->selectAll();
    } else {
      Show();
    }
  });
}

// Used for the opening slot and for each move by Next or Previous. It replaces form_ as a whole,
// so edits that have not been saved by then are gone.
void ChannelEditorDialog::ShowSlot(int n) {
  n_ = n;
  setWindowTitle(FromAscii(ChannelEditorTitle(wc_, n)));
  form_ = FillChannelForm(wc_, n, defaults_.channelDefaults, defaults_.nineKhzMode);
  name_->setVisible(form_.showName);
  nameLabel_->setVisible(form_.showName);
  // The constructor calls ShowSlot last, so this setting overrides the one made there for masked_.
  masked_->setEnabled(form_.maskable);
  Show();
  receive_->setFocus();
  receive_->selectAll();
}

// Widgets -> form.
void ChannelEditorDialog::Collect() {
  form_.receive = Latin1(receive_->text());
  form_.transmit = Latin1(transmit_->text());
  form_.shift = Latin1(shift_->currentText());
  // checkedId is -1 while no button is checked; that is taken as 0, the simplex button.
  form_.duplex = std::max(0, duplexGroup_->checkedId());
  form_.toneMode = toneMode_->currentIndex();
  form_.ctcss = ctcss_->currentIndex();
  form_.dcs = dcs_->currentIndex();
  form_.mode = mode_->currentIndex();
  form_.power = power_->currentIndex();
  // The step is kept as the code stored with the entry, not as the entry's position, since the
  // choices can change. With nothing selected the form holds no step.
  if (step_->currentIndex() >= 0)
    form_.step = step_->currentData().toInt();
  else
    form_.step.reset();
  form_.name = QStringToRadio(name_->text());
  form_.comment = QStringToRadio(comment_->text());
  form_.skip = skip_->isChecked();
  form_.masked = masked_->isChecked();
  form_.mark = mark_->isChecked();
  form_.option1 = option1_->isChecked();
  form_.option2 = option2_->isChecked();
  // One item per scroll step: the scroll position is the top item. A stored picture beyond
  // the list shows as its last item and stays as it is until another is chosen.
  const int top = pictures_->verticalScrollBar()->value();
  // Example: a stored -1 is shown as picture 0. The top is then 0, equal to the clamped value, so
  // the form keeps -1; scrolling to picture 2 stores 2.
  if (top != std::clamp(form_.picture, 0, kChannelPictureCount - 1))
    form_.picture = top;
}

// Form -> widgets; a text is only set when it differs, so typing keeps its cursor.
void ChannelEditorDialog::Show() {
  auto setText = [](QLineEdit* e, const QString& t) {
    if (e->text() != t)
      e->setText(t);
  };
  setText(receive_, FromAscii(form_.receive));
  setText(transmit_, FromAscii(form_.transmit));
  {
    // Replacing the edit text makes the combo box send its own change signals, which are held back
    // here.
    const QSignalBlocker block(shift_);
    if (shift_->currentText() != FromAscii(form_.shift))
      shift_->setEditText(FromAscii(form_.shift));
  }
  transmit_->setEnabled(form_.transmitEnabled);
  // A duplex value without a button gives null and leaves the checked button as it was.
  if (auto* b = duplexGroup_->button(form_.duplex))
    b->setChecked(true);
  // For this and the next four lists, index -1 selects nothing and the placeholder "?" appears.
  toneMode_->setCurrentIndex(form_.toneMode);
  ctcss_->setCurrentIndex(form_.ctcss);
  dcs_->setCurrentIndex(form_.dcs);
  mode_->setCurrentIndex(form_.mode);
  power_->setCurrentIndex(form_.power);
  ShowSteps();
  setText(name_, RadioToQString(form_.name));
  setText(comment_, RadioToQString(form_.comment));
  skip_->setChecked(form_.skip);
  masked_->setChecked(form_.masked);
  mark_->setChecked(form_.mark);
  option1_->setChecked(form_.option1);
  option2_->setChecked(form_.option2);
  ShowPicture();
}

void ChannelEditorDialog::ShowPicture() {
  const int picture = std::clamp(form_.picture, 0, kChannelPictureCount - 1);
  pictures_->setCurrentRow(picture);
  // The layout has to be done before the scroll bar is set: with an outdated range, setValue would
  // cut the position short, and Collect would later read that position back as the chosen picture.
  pictures_->doItemsLayout();
  pictures_->verticalScrollBar()->setValue(picture);
}

void ChannelEditorDialog::ShowSteps() {
  // Compares the count, then the codes, and rebuilds the list only on a difference. With unequal
  // counts the loop does not run, so no index goes past form_.steps.
  bool same = step_->count() == static_cast<int>(form_.steps.size());
  for (int i = 0; same && i < step_->count(); ++i)
    same = step_->itemData(i).toInt() == form_.steps[static_cast<std::size_t>(i)].code;
  if (!same) {
    step_->clear();
    for (const StepChoice& c : form_.steps)
      step_->addItem(QString::fromLatin1(c.text.data(), static_cast<int>(c.text.size())),
                     static_cast<int>(c.code));
  }
  // Needed after a rebuild, which lost the selection. findData gives -1 for a step that is not
  // among the choices, so nothing is selected and the next Collect clears form_.step.
  step_->setCurrentIndex(form_.step ? step_->findData(*form_.step) : -1);
  step_->setEnabled(form_.stepEnabled);
}

// Null means that the field has no widget to send the focus to, and Command then just shows the
// message.
QWidget* ChannelEditorDialog::FieldWidget(EditorField f) {
  switch (f) {
    case EditorField::Receive:
      return receive_;
    case EditorField::Transmit:
      return transmit_;
    case EditorField::Shift:
      return shift_;
    default:
      return nullptr;
  }
}

// Carries out OK, Next or Previous. The tests of the outcome run in a fixed order: list update,
// beep, message, close, move; a beep or a message ends the handling and leaves the dialog open on
// the same slot.
void ChannelEditorDialog::Command(EditorCommand cmd) {
  Collect();
  // Keeps LeaveShift from checking the shift a second time while the core does so.
  validating_ = true;
  // The group table is passed only when the editor was opened from the memory list; otherwise the
  // core gets null.
  EditorContext ctx{wc_, list_ != nullptr ? list_->groups : nullptr, defaults_.channelDefaults,
                    defaults_.nineKhzMode};
  const EditorOutcome out = RunEditorCommand(ctx, n_, form_, cmd);
  validating_ = false;
  Show();
  // Comes before the early returns below, so the list shows what was saved even if a message
  // follows. Both callbacks are optional.
  if (out.saved && list_ != nullptr && list_->replaceLine) {
    list_->replaceLine(n_);
    if (list_->selectChannel)
      list_->selectChannel(n_);
  }
  if (out.beep) {
    Beep();
    return;
  }
  if (out.message) {
    ShowMessage(this, *out.message);
    if (QWidget* w = FieldWidget(out.focus)) {
      if (!w->isEnabled())
        w = receive_;  // a disabled field cannot take the focus
      w->setFocus();
      if (auto* e = qobject_cast<QLineEdit*>(w))
        e->selectAll();
      else if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
        c->lineEdit()->selectAll();
    }
    return;
  }
  if (out.close) {
    // Matches what Run promises: the channel number for memory channels, 0 for a VFO or Home slot.
    // Both are at least 0, so Finish treats them as accepted.
    Finish(memory_ ? n_ : 0);
    return;
  }
  if (out.moveTo) {
    // The list's selection follows the editor, so both stand on the same channel after a move.
    if (list_ != nullptr && list_->selectChannel)
      list_->selectChannel(*out.moveTo);
    ShowSlot(*out.moveTo);
  }
}

// Only the first call counts. Example: OK on channel 12 calls Finish(12); a later Finish(-1) from
// a close event returns at once and the result stays 12.
void ChannelEditorDialog::Finish(int result) {
  if (finished_)
    return;
  finished_ = true;
  result_ = result;
  QDialog::done(result >= 0 ? QDialog::Accepted : QDialog::Rejected);
}

int ChannelEditorDialog::Run() {
  if (GetChannelRecord(wc_, n_) == nullptr)
    return -1;
  // exec tells only accepted from rejected, so its value is dropped and the number stored by
  // Finish is returned.
  exec();
  return result_;
}

}  // namespace zq4

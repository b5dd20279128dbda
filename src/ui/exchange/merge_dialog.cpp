/*
 * Shows how many channels of a loaded file qualify and merges them into the document on OK. The
 * key and the two filter boxes write straight into the caller's options and then refresh the
 * counts, so those choices outlast a Cancel. The overwrite choice is read only on OK. The result
 * of the merge decides whether the dialog stays open, and merged_ carries the outcome to Run().
 */
#include "ui/exchange/merge_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/model/channel_ops.h"
#include "ui/app/help.h"
#include "ui/app/message_seam.h"
#include "ui/app/resources.h"
#include "ui/exchange/dialog_buttons.h"

namespace zq4 {

// The document, source and options are references and must outlive the dialog. The start channel
// is prefilled from FindLargestFreeRun on the document.
MergeDialog::MergeDialog(QWidget* owner, RadioDataFile& document, const MergeSource& source,
                         MergeOptions& options, bool nineKhzMode)
    : QDialog(owner),
      document_(document),
      source_(source),
      options_(options),
      nineKhz_(nineKhzMode) {
  setObjectName(QStringLiteral("mergeDialog"));
  setWindowTitle(tr("Merge Memories"));
  auto* from = new QGroupBox(tr("Merge From"), this);
  auto* radioType = new QLabel(tr("Radio Type: %1").arg(RadioToQString(source.radioName)), from);
  radioType->setObjectName(QStringLiteral("radioType"));
  available_ = new QLabel(from);
  available_->setObjectName(QStringLiteral("availableMemories"));
  selected_ = new QLabel(from);
  selected_->setObjectName(QStringLiteral("selected"));
  key_ = new QLineEdit(RadioToQString(options.key), from);
  key_->setMaxLength(31);
  key_->setObjectName(QStringLiteral("commentKey"));
  useKey_ = new QCheckBox(tr("&Use Key"), from);
  useKey_->setChecked(options.useKey);
  useKey_->setObjectName(QStringLiteral("useKey"));
  hamOnly_ = new QCheckBox(tr("Only ham &frequencies"), from);
  hamOnly_->setChecked(options.hamOnly);
  hamOnly_->setObjectName(QStringLiteral("hamOnly"));
  auto* fromLayout = new QFormLayout(from);
  fromLayout->addRow(radioType);
  fromLayout->addRow(tr("Available memories:"), available_);
  fromLayout->addRow(tr("Selected:"), selected_);
  fromLayout->addRow(tr("Comment &key"), key_);
  fromLayout->addRow(useKey_);
  fromLayout->addRow(hamOnly_);

  auto* to = new QGroupBox(tr("Merge To"), this);
  start_ = new QLineEdit(QString::number(FindLargestFreeRun(document)), to);
  start_->setObjectName(QStringLiteral("startChannel"));
  group2_ = new QCheckBox(tr("Group &2"), to);
  group2_->setObjectName(QStringLiteral("group2"));
  overwrite_ = new QCheckBox(tr("&Overwrite existing memories"), to);
  overwrite_->setChecked(options.overwrite);
  overwrite_->setObjectName(QStringLiteral("overwrite"));
  auto* toLayout = new QFormLayout(to);
  toLayout->addRow(tr("&Starting memory channel"), start_);
  toLayout->addRow(group2_);
  toLayout->addRow(overwrite_);

  connect(key_, &QLineEdit::textChanged, this, [this](const QString& text) {
    options_.key = QStringToRadio(text).substr(0, 30);
    // With Use Key off, typing a key stores it without a new count; ticking the box counts then.
    if (useKey_->isChecked())
      Recount();
  });
  connect(useKey_, &QCheckBox::clicked, this, [this](bool on) {
    options_.useKey = on;
    Recount();
  });
  connect(hamOnly_, &QCheckBox::clicked, this, [this](bool on) {
    options_.hamOnly = on;
    Recount();
  });
  connect(group2_, &QCheckBox::clicked, this, [this] {
    Recount();
    if (!overwrite_->isChecked())
      start_->setText(QString::number(FindLargestFreeRun(document_)));
  });

  auto* box = OkCancelHelpButtons(
      this, [this] { Ok(); }, kHelpMerge);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(from);
  layout->addWidget(to);
  layout->addWidget(box);
  // Fills the two count labels, which are created empty, so it must follow their creation.
  Recount();
}

// Returns merged_ and not the result of exec(), so true comes only from a completed merge.
bool MergeDialog::Run() {
  exec();
  return merged_;
}

void MergeDialog::Recount() {
  MergeCounts counts = CountMergeSelection(source_, options_, document_, nineKhz_);
  available_->setText(QString::number(counts.available));
  selected_->setText(QString::number(counts.selected));
}

// Works on a copy of the options, so a refused start channel leaves the stored overwrite choice
// alone. The start text is passed on unparsed, and MergeOk reports through its result what to do
// next.
void MergeDialog::Ok() {
  MergeOptions use = options_;
  use.overwrite = overwrite_->isChecked();
  MergeOkResult result = MergeOk(document_, source_, use, start_->text().toStdString(), nineKhz_);
  // The overwrite choice is kept once the start and the selection have passed.
  if (result.end == MergeEnd::Merged || (result.end == MergeEnd::StayOpen && !result.focusStart))
    options_.overwrite = use.overwrite;
  ShowMessages(this, result.messages);
  switch (result.end) {
    case MergeEnd::StayOpen:
      // Puts the cursor in the start field when that is what needs correcting; otherwise the
      // dialog just stays open.
      if (result.focusStart)
        start_->setFocus();
      break;
    case MergeEnd::NothingChanged:
      // Closes like Cancel, with merged_ still false, so the caller sees no change.
      reject();
      break;
    case MergeEnd::Merged:
      merged_ = true;
      accept();
      break;
  }
}

}  // namespace zq4

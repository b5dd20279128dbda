/*
 * Lets the user pick a text file and say how its lines are split, then hands both to the caller
 * through a shared options object. Browsing stores the path and title in the dialog and probes the
 * file for a known layout, which shows or hides the shortcut to mapping by hand. Both ways of
 * going on end in Begin(), which copies the widgets into the options and accepts; a flag tells
 * Run() which of the two was used. Cancelling leaves the caller's options as they were.
 */
#include "ui/exchange/import_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/document/settings.h"
#include "core/exchange/import_run.h"
#include "core/exchange/layout_import.h"
#include "ui/app/help.h"
#include "ui/app/message_seam.h"

namespace zq4 {

namespace {

// Shared by the Tab button and Separator(), so the text the button puts in is the text that is
// read back as a tab.
constexpr const char* kTabText = "Tab";

}  // namespace

// Settings and options are held by reference and must outlive the dialog. The widgets start from
// fixed choices (delimited, comma, double quote), not from what the options already hold.
ImportDialog::ImportDialog(QWidget* owner, const ProgramSettings& settings, ImportOptions& options)
    : QDialog(owner), settings_(settings), options_(options) {
  setObjectName(QStringLiteral("importDialog"));
  setWindowTitle(tr("Import"));
  filename_ = new QLineEdit(this);
  filename_->setReadOnly(true);  // the file used is always the one chosen with Browse
  filename_->setMinimumWidth(360);
  filename_->setObjectName(QStringLiteral("fileName"));
  auto* browse = new QPushButton(tr("&Browse..."), this);
  browse->setObjectName(QStringLiteral("browseButton"));
  connect(browse, &QPushButton::clicked, this, [this] { Browse(); });
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(filename_, 1);
  fileRow->addWidget(browse);

  headers_ = new QCheckBox(tr("First line contains h&eaders"), this);
  headers_->setObjectName(QStringLiteral("headers"));
  fixed_ = new QRadioButton(tr("Fi&xed length fields"), this);
  fixed_->setObjectName(QStringLiteral("fieldsFixedLength"));
  delimited_ = new QRadioButton(tr("&Delimited Fields"), this);
  delimited_->setObjectName(QStringLiteral("fieldsDelimited"));
  delimited_->setChecked(true);
  fieldSeparator_ = SeparatorEdit(",", "fieldSeparator");
  textSeparator_ = SeparatorEdit("\"", "textSeparator");

  auto* kind = new QGroupBox(this);
  auto* kindLayout = new QVBoxLayout(kind);
  kindLayout->addWidget(fixed_);
  kindLayout->addWidget(delimited_);
  auto* separators = new QFormLayout;
  // A tab separator: the field takes "Tab" (or "\t"), which the button beside it puts in.
  auto* tab = new QPushButton(tr("T&ab"), this);
  tab->setObjectName(QStringLiteral("tabButton"));
  // Push buttons in a dialog are auto-default, so without this Enter would press Tab instead of
  // Begin while Tab has the focus.
  tab->setAutoDefault(false);
  tab->setToolTip(tr("Fields separated by tab characters"));
  connect(tab, &QPushButton::clicked, this, [this] { fieldSeparator_->setText(kTabText); });
  auto* fieldRow = new QHBoxLayout;
  fieldRow->addWidget(fieldSeparator_);
  fieldRow->addWidget(tab);
  fieldRow->addStretch(1);
  auto* fieldLabel = new QLabel(tr("Field &Separator"), this);
  fieldLabel->setBuddy(fieldSeparator_);
  auto* textLabel = new QLabel(tr("&Text separator"), this);
  textLabel->setBuddy(textSeparator_);
  separators->addRow(fieldLabel, fieldRow);
  separators->addRow(textLabel, textSeparator_);

  auto* buttons = new QDialogButtonBox(this);
  auto* begin = buttons->addButton(tr("Be&gin"), QDialogButtonBox::AcceptRole);
  begin->setObjectName(QStringLiteral("beginButton"));
  begin->setDefault(true);
  buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
  auto* help = buttons->addButton(QDialogButtonBox::Help);
  help->setText(tr("&Help"));
  help->setObjectName(QStringLiteral("helpButton"));
  // Begin is wired by its own click and the box's accepted signal is left unconnected, so the
  // dialog is accepted only from Begin(), after the options are filled.
  connect(begin, &QPushButton::clicked, this, [this] { Begin(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [this] { OpenHelpContext(this, kHelpImport); });

  // A list in a known layout needs no mapping: the dialog says so and Begin goes straight to
  // the selection; the mapping stays one click away.
  recognised_ = new QLabel(this);
  recognised_->setObjectName(QStringLiteral("recognisedLayout"));
  recognised_->hide();
  mapByHandButton_ = new QPushButton(tr("&Map fields by hand..."), this);
  mapByHandButton_->setObjectName(QStringLiteral("mapByHandButton"));
  mapByHandButton_->setAutoDefault(false);
  mapByHandButton_->hide();
  // The flag has to be set before Begin(), because accepting ends exec() and Run() then reads it.
  connect(mapByHandButton_, &QPushButton::clicked, this, [this] {
    mapByHand_ = true;
    Begin();
  });
  auto* recognisedRow = new QHBoxLayout;
  recognisedRow->addWidget(recognised_, 1);
  recognisedRow->addWidget(mapByHandButton_);

  auto* layout = new QVBoxLayout(this);
  auto* fileForm = new QFormLayout;
  auto* fileLabel = new QLabel(tr("&Filename"), this);
  fileLabel->setBuddy(filename_);
  fileForm->addRow(fileLabel, fileRow);
  layout->addLayout(fileForm);
  layout->addLayout(recognisedRow);
  layout->addWidget(headers_);
  auto* middle = new QHBoxLayout;
  middle->addWidget(kind);
  middle->addLayout(separators);
  layout->addLayout(middle);
  layout->addWidget(buttons);
}

QLineEdit* ImportDialog::SeparatorEdit(const char* text, const char* name) {
  auto* edit = new QLineEdit(QString::fromLatin1(text), this);
  edit->setMaxLength(3);  // one character, or "Tab"
  // Room for four wide letters plus a small margin, enough for the three characters allowed.
  edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("WWWW")) + 12);
  edit->setToolTip(tr("One character, or Tab (also typed as \\t)"));
  edit->setObjectName(QLatin1String(name));
  return edit;
}

// Takes a new file and remembers its folder. Cancelling the file dialog returns early, so an
// earlier choice and its layout line stay.
void ImportDialog::Browse() {
  FileDialogRequest request;
  request.title = tr("Open File for Import");
  request.filters = {{tr("Travel Plus files (*.tpe)"), "*.tpe"},
                     {tr("ARRL Repeater files (*.rd)"), "*.rd"},
                     {tr("Comma delimited (*.csv)"), "*.csv"},
                     {tr("Text files (*.txt)"), "*.txt"},
                     {tr("All files (*.*)"), "*.*"}};
  request.defaultExtension = "rd";
  request.folder = QString::fromStdString(ReadImportDir(settings_));
  auto chosen = GetOpenFile(this, request);
  if (!chosen)
    return;
  path_ = chosen->path;
  // Without a title from the file dialog the last part of the path serves: "/data/list.csv" gives
  // "list.csv".
  title_ = chosen->fileTitle.isEmpty() ? QFileInfo(path_).fileName() : chosen->fileTitle;
  filename_->setText(QDir::toNativeSeparators(path_));
  // A failure to store the folder is only shown; the chosen file stays in use.
  ShowMessages(
      this, WriteImportDir(settings_,
                           QDir::toNativeSeparators(QFileInfo(path_).absolutePath()).toStdString())
                .messages);
  // Must come after path_ and title_ are set, since the probe is built from them.
  ShowLayout();
}

// Opens the file with a throwaway set of options holding just the path and title, so options_
// stays untouched until Begin().
void ImportDialog::ShowLayout() {
  ImportOptions probe;
  probe.path = path_.toStdString();
  probe.title = title_.toStdString();
  ImportFile file;
  std::optional<RecognisedList> list;
  if (OpenImportFile(probe, file).ok)  // a file that cannot be read is reported at Begin
    list = RecogniseImportFile(file);
  // Text and visibility are set on both outcomes, so choosing an unrecognised file after a
  // recognised one clears the earlier layout line and hides the button.
  recognised_->setText(list ? QString::fromStdString(RecognisedLayoutText(*list)) : QString());
  recognised_->setVisible(list.has_value());
  mapByHandButton_->setVisible(list.has_value());
}

// Turns the typed text into a character code: "," gives 44, "tab" or "\t" gives 9, and an empty
// field gives kNoSeparator. For other longer text only the first character counts, so "ab" gives
// 97.
int ImportDialog::Separator(const QLineEdit* edit) {
  const QString text = edit->text();
  if (text.isEmpty())
    return kNoSeparator;
  // Tested before the first character is taken, or "Tab" would be read as the letter T.
  if (text.compare(QLatin1String(kTabText), Qt::CaseInsensitive) == 0 ||
      text == QLatin1String("\\t"))
    return '\t';
  const char32_t cp = text.at(0).unicode();
  // Codes above 0xFF are not accepted as separators: the euro sign, 0x20AC, gives kNoSeparator.
  return cp <= 0xFF ? static_cast<int>(cp) : kNoSeparator;
}

void ImportDialog::Begin() {
  if (path_.isEmpty()) {
    // The dialog stays open here, so the flag is dropped; a later plain Begin must not count as
    // mapping by hand.
    mapByHand_ = false;
    ShowMessage(this, NoFileSelectedMessage());
    return;
  }
  options_.path = path_.toStdString();
  options_.title = title_.toStdString();
  options_.fieldSeparator = Separator(fieldSeparator_);
  options_.textSeparator = Separator(textSeparator_);
  options_.fixedLength = fixed_->isChecked();
  options_.headers = headers_->isChecked();
  accept();
}

// Resets the flag on entry and reports it only together with an accepted dialog, so Cancel always
// yields false. A null pointer is allowed for callers that don't need it.
bool ImportDialog::Run(bool* mapByHand) {
  mapByHand_ = false;
  const bool begun = exec() == QDialog::Accepted;
  if (mapByHand)
    *mapByHand = begun && mapByHand_;
  return begun;
}

}  // namespace zq4

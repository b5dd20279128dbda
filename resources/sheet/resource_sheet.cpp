// Shows what the bundle and the display font hold: the 27 channel pictures, the seven display
// symbols and radio text in the display font, on one page. For looking at the resources as a user
// sees them; not part of the program.
//
// Usage: zq4m-resource-sheet [--save FILE.png] [--help-contents | --help-search | --help-topic N]
//   --save         writes the page to FILE.png and ends
//   --help-...     opens the help viewer beside the page
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cstdio>

#include "ui/app/help.h"
#include "ui/app/resources.h"

using namespace zq4;

namespace {
// Indexed by picture number, so the order matters and there must be at least kChannelPictureCount
// entries. The last one belongs to "ZZ".
const char* const kPictureNames[] = {
    "repeater",   "house",   "car",       "airplane",  "weather",   "ship",     "train",
    "emergency",  "fire",    "first aid", "mountain",  "satellite", "handheld", "bus",
    "helicopter", "phone",   "club",      "broadcast", "TV",        "dish",     "star",
    "music",      "bicycle", "storm",     "tree",      "globe",     "none"};

QLabel* Caption(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setAlignment(Qt::AlignHCenter);
  return l;
}

// Takes bytes in the radio's character set, not UTF-8, and converts them for Qt. The two colours
// are the ones make_pictures.cpp uses for the symbols, so text and symbols look alike on the page.
QLabel* DisplayLine(const std::string& radioBytes, int pixelHeight, QWidget* parent) {
  auto* l = new QLabel(RadioToQString(radioBytes), parent);
  l->setFont(RadioDisplayFont(pixelHeight));
  l->setStyleSheet(QStringLiteral("background:#b9cc9a; color:#1d261a; padding:6px;"));
  return l;
}

// Needs the resource bundle and the display font in place, as main arranges. The caller owns the
// returned page, and its labels go with it.
QWidget* BuildSheet() {
  auto* page = new QWidget;
  page->setWindowTitle(QStringLiteral("ZQ-4M Programmer resources"));
  page->setStyleSheet(QStringLiteral("background:white;"));
  auto* layout = new QVBoxLayout(page);

  layout->addWidget(
      new QLabel(QStringLiteral("<b>Channel pictures 0..26 (\"A\"..\"Z\", \"ZZ\")</b>")));
  auto* grid = new QGridLayout;
  for (int n = 0; n < kChannelPictureCount; ++n) {
    auto* pic = new QLabel(page);
    pic->setPixmap(ChannelPicture(n));
    pic->setAlignment(Qt::AlignHCenter);
    // Nine pictures to a row, with each caption in the grid row below its picture: number 20 lands
    // in row 4, column 2, its caption in row 5.
    const int row = (n / 9) * 2, col = n % 9;
    grid->addWidget(pic, row, col);
    grid->addWidget(
        Caption(QStringLiteral("%1 %2 %3").arg(n).arg(ChannelPictureName(n), kPictureNames[n]),
                page),
        row + 1, col);
  }
  layout->addLayout(grid);

  layout->addWidget(new QLabel(QStringLiteral("<b>Display symbols \"symbol1\"..\"symbol7\"</b>")));
  auto* symbols = new QGridLayout;
  // Captions for symbols 1 to 7, which count from one, hence the k - 1 below. A change to
  // kSymbolCount needs a matching entry here.
  const char* symbolCodes[] = {"0x9A", "0x97", "0x16", "=", "0x10", "-", "Chr"};
  for (int k = 1; k <= kSymbolCount; ++k) {
    auto* pic = new QLabel(page);
    // Fast transformation repeats pixels instead of blending them, so the enlarged dots keep hard
    // edges.
    pic->setPixmap(SymbolPicture(k).scaled(48, 48, Qt::KeepAspectRatio, Qt::FastTransformation));
    pic->setAlignment(Qt::AlignHCenter);
    symbols->addWidget(pic, 0, k - 1);
    symbols->addWidget(Caption(QStringLiteral("symbol%1 %2").arg(k).arg(symbolCodes[k - 1]), page),
                       1, k - 1);
  }
  layout->addLayout(symbols);

  layout->addWidget(new QLabel(QStringLiteral("<b>Radio text in the display font \"ZQ4\"</b>")));
  // A hex escape swallows every hex digit after it, so each one here is followed by a blank, a
  // backslash or another character that is not a hex digit. The bytes at the end are those of the
  // first six symbols.
  layout->addWidget(DisplayLine("CQ DX 145.5000\xB1 RPT-OV1 \x9A\x97\x16=\x10-", 20, page));
  layout->addWidget(
      DisplayLine("\x95\x95\x96\x96\x96\x97\x97\x97 caf\xE9 \xC4\xD6\xDC \x01\x7F", 30, page));
  layout->addWidget(
      DisplayLine("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789", 10, page));
  return page;
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  // Comes before BuildSheet, which fetches its pictures from the bundle.
  if (!LoadResourceBundle()) {
    std::fprintf(stderr, "%s\n", ResourceBundleMissingMessage().text.c_str());
    return 1;
  }
  AddDisplayFont();
  QWidget* sheet = BuildSheet();
  sheet->show();
  const int save = static_cast<int>(args.indexOf(QStringLiteral("--save")));
  // Index 0 is the program name and -1 means absent. A "--save" without a file name after it is
  // ignored, and the page stays open as usual.
  if (save > 0 && save + 1 < args.size()) {
    // Fits the page to its layout before the grab, which renders the widget at its current size.
    sheet->adjustSize();
    const bool ok = sheet->grab().save(args[save + 1]);
    delete sheet;
    RemoveDisplayFont();
    return ok ? 0 : 1;
  }
  if (args.contains(QStringLiteral("--help-contents")))
    OpenHelpContents();
  if (args.contains(QStringLiteral("--help-search")))
    OpenHelpSearch();
  const int topic = static_cast<int>(args.indexOf(QStringLiteral("--help-topic")));
  if (topic > 0 && topic + 1 < args.size())
    OpenHelpContext(sheet, args[topic + 1].toInt());
  const int rc = app.exec();
  QuitHelp();
  // The page goes before the font and the bundle it was built from.
  delete sheet;
  RemoveDisplayFont();
  ReleaseResourceBundle();
  return rc;
}

// The picture bundle, the display font and the radio text pair, as the program loads them from
// its own folder.
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRawFont>
#include <QTemporaryDir>
#include <QtTest>

#include "core/common/radio_text.h"
#include "ui/app/help.h"
#include "ui/app/resources.h"

using namespace zq4;

namespace {
// The raw font tests open the font file directly, so they depend neither on the resource folder
// nor on AddDisplayFont. ZQ4M_BIN_DIR has to be a string literal, as it is joined to the file name
// at compile time.
QString FontPath() {
  return QStringLiteral(ZQ4M_BIN_DIR "/zq4.ttf");
}

// Gives the outline drawn for one radio byte, by way of its code point. The path is empty for a
// glyph without dots, but also when the text does not map to exactly one glyph, so a caller that
// expects a drawing must check for that.
QPainterPath GlyphPath(const QRawFont& font, std::uint8_t code) {
  const QString text(QChar(static_cast<char16_t>(RadioCodePoint(code))));
  const QList<quint32> indexes = font.glyphIndexesForString(text);
  return indexes.size() == 1 ? font.pathForGlyph(indexes[0]) : QPainterPath();
}
}  // namespace

// The bundle, the display font and the resource folder are state of the whole process. Therefore
// init points the folder at the build output, each test loads what it needs, and cleanup takes
// everything away again. Tests of missing files switch to a temporary folder after init.
class TestResources : public QObject {
  Q_OBJECT

 private slots:
  void init() { SetResourceFolder(QStringLiteral(ZQ4M_BIN_DIR)); }
  // Runs after every test and data row, also a failed one, so nothing stays loaded for the next.
  // Both release calls must therefore tolerate that nothing was loaded or that the test has
  // already released it.
  void cleanup() {
    ReleaseResourceBundle();
    RemoveDisplayFont();
    SetResourceFolder(QString());
  }

  void bundleHoldsEveryPictureByNameAndSize_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    // The one-character QByteArray turns the letter into the zero-terminated string that newRow
    // expects.
    for (char c = 'A'; c <= 'Z'; ++c)
      QTest::newRow(QByteArray(1, c).constData()) << QString(QChar(c)) << 64;
    QTest::newRow("ZZ") << QStringLiteral("ZZ") << 64;
    for (int k = 1; k <= 7; ++k) {
      const QByteArray name = "symbol" + QByteArray::number(k);
      QTest::newRow(name.constData()) << QString::fromLatin1(name) << 24;
    }
  }
  void bundleHoldsEveryPictureByNameAndSize() {
    QFETCH(QString, name);
    QFETCH(int, size);
    QVERIFY(LoadResourceBundle());
    // The picture is read by its resource path and not through ChannelPicture, so this checks the
    // names inside the bundle itself.
    QImage image(QStringLiteral(":/zq432/") + name);
    QVERIFY2(!image.isNull(), qPrintable(name));
    QCOMPARE(image.size(), QSize(size, size));
  }

  void picturesByNumber() {
    QVERIFY(LoadResourceBundle());
    // Each picture is compared with all those before it, picture 3 with 0, 1 and 2, so every pair
    // is checked once.
    QList<QImage> seen;
    for (int n = 0; n < kChannelPictureCount; ++n) {
      const QPixmap p = ChannelPicture(n);
      QCOMPARE(p.size(), QSize(64, 64));
      const QImage img = p.toImage();
      // Each picture must be told apart from every other one.
      for (int k = 0; k < seen.size(); ++k)
        QVERIFY2(seen[k] != img, qPrintable(QString::number(n)));
      seen << img;
    }
    // Picture 26 is "ZZ", the ones before it the letters.
    QCOMPARE(ChannelPicture(26).toImage(),
             QImage(QStringLiteral(":/zq432/ZZ"))
                 .convertToFormat(ChannelPicture(26).toImage().format()));
    QCOMPARE(ChannelPictureName(0), QStringLiteral("A"));
    QCOMPARE(ChannelPictureName(25), QStringLiteral("Z"));
    QCOMPARE(ChannelPictureName(26), QStringLiteral("ZZ"));
    for (int k = 1; k <= kSymbolCount; ++k) QCOMPARE(SymbolPicture(k).size(), QSize(24, 24));
    // Channel pictures count from 0 and symbols from 1. A number just outside either range must
    // give a null pixmap, not a neighbouring picture.
    for (int bad : {-1, 27, 63}) QVERIFY(ChannelPicture(bad).isNull());
    for (int bad : {0, 8}) QVERIFY(SymbolPicture(bad).isNull());
  }

  // Covers two failures in turn: no bundle in the folder, then a file of the right name with the
  // wrong content. After either one the picture functions must return null pixmaps.
  void missingOrBrokenBundleIsRefused() {
    QTemporaryDir dir;
    SetResourceFolder(dir.path());
    QVERIFY(!LoadResourceBundle());
    QVERIFY(!ResourceBundleLoaded());
    QVERIFY(ChannelPicture(0).isNull());

    QFile junk(dir.filePath(QStringLiteral("zq432.rcc")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("this is not a resource bundle");
    // Closing flushes the text to disk, so the loader meets the junk and not an empty file.
    junk.close();
    QVERIFY(!LoadResourceBundle());
    QVERIFY(SymbolPicture(1).isNull());

    const Message m = ResourceBundleMissingMessage();
    QCOMPARE(QString::fromStdString(m.text),
             QStringLiteral("An error occured while trying to load the resources\nError no. 32"));
    QCOMPARE(QString::fromStdString(m.caption), QStringLiteral("Error"));
    QCOMPARE(m.icon, Icon::Stop);
    QCOMPARE(m.buttons, Buttons::Ok);
  }

  // Which folder the program takes its resources from: a folder counts when it holds the
  // bundle. "bin" is the program's folder, "share" is bin/../share/zq4m, "env" $ZQ4M_DATA_DIR.
  void resourceFolderIsTheFirstThatHoldsTheBundle_data() {
    QTest::addColumn<QStringList>("holding");
    QTest::addColumn<bool>("envSet");
    QTest::addColumn<QString>("expected");
    const QStringList all{"bin", "share", "env"};
    // When all three hold a bundle the program's folder wins, then share, then the data folder. It
    // is also the answer when none of them holds one.
    QTest::newRow("build folder first") << all << true << "bin";
    QTest::newRow("installed: share/zq4m") << QStringList{"share", "env"} << true << "share";
    QTest::newRow("data dir last") << QStringList{"env"} << true << "env";
    QTest::newRow("none: program folder") << QStringList{} << true << "bin";
    // The data folder holds a bundle here, but with the variable unset it is not considered.
    QTest::newRow("variable unset") << QStringList{"env"} << false << "bin";
    QTest::newRow("share without variable") << QStringList{"share"} << false << "share";
  }
  void resourceFolderIsTheFirstThatHoldsTheBundle() {
    QFETCH(QStringList, holding);
    QFETCH(bool, envSet);
    QFETCH(QString, expected);
    QTemporaryDir root;
    const QDir top(root.path());
    // The folders are laid out as in an installation, so that ../share/zq4m seen from prefix/bin
    // leads to the share folder.
    const QMap<QString, QString> folder{{"bin", top.filePath("prefix/bin")},
                                        {"share", top.filePath("prefix/share/zq4m")},
                                        {"env", top.filePath("elsewhere")}};
    // All three folders are created whatever the row says, so only the bundle can decide between
    // them.
    for (const QString& f : folder) QVERIFY(QDir().mkpath(f));
    for (const QString& name : holding) {
      // Opening for writing creates an empty file. That is enough, because the search asks whether
      // the bundle is there and not whether it can be loaded.
      QFile bundle{QDir(folder[name]).filePath(QStringLiteral("zq432.rcc"))};
      QVERIFY(bundle.open(QIODevice::WriteOnly));
    }
    // A help folder alone does not make a resource folder.
    QVERIFY(QDir().mkpath(QDir(folder["bin"]).filePath("help")));
    // The data folder is passed as an argument, so the test need not change the environment of the
    // process.
    QCOMPARE(LocateResourceFolder(folder["bin"], envSet ? folder["env"] : QString()),
             folder[expected]);
  }

  void bundleHoldsTheProgramIconInEveryThemeSize() {
    // Before the bundle is loaded there is no icon to find, which also shows that the later sizes
    // come from the bundle.
    QVERIFY(ProgramIcon().isNull());
    QVERIFY(LoadResourceBundle());
    const QIcon icon = ProgramIcon();
    QList<QSize> sizes;
    for (int s : {16, 22, 24, 32, 48, 64, 128, 256}) sizes << QSize(s, s);
    QList<QSize> held = icon.availableSizes();
    // The order in which the icon reports its sizes is not part of the check, so they are sorted
    // by width before the comparison.
    std::sort(held.begin(), held.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QCOMPARE(held, sizes);
    const QImage small = icon.pixmap(QSize(16, 16)).toImage();
    const QImage big = icon.pixmap(QSize(256, 256)).toImage();
    QCOMPARE(small.size(), QSize(16, 16));
    QVERIFY(big.pixelColor(128, 128).alpha() > 0);  // the radio's body covers the middle
    QVERIFY(big.pixelColor(2, 128).alpha() == 0);   // beside it the icon is transparent
  }

  void helpPagesComeFromTheResourceFolder() {
    QTemporaryDir dir;
    SetResourceFolder(dir.path());
    // The temporary folder has no help folder in it, so the path is built without asking whether
    // it exists.
    QCOMPARE(HelpFolder(), QDir(dir.path()).filePath(QStringLiteral("help")));
  }

  void releaseUnregistersTheBundle() {
    QVERIFY(LoadResourceBundle());
    QVERIFY(LoadResourceBundle());  // twice is harmless
    QVERIFY(!ChannelPicture(3).isNull());
    // One release must undo both loads. Picture 3 is the letter D, so it has to vanish as a
    // resource path and as a pixmap.
    ReleaseResourceBundle();
    QVERIFY(!QFile::exists(QStringLiteral(":/zq432/D")));
    QVERIFY(ChannelPicture(3).isNull());
  }

  void fontHasTheFaceAndAGlyphForEveryRadioByte() {
    QRawFont raw(FontPath(), 20);
    QVERIFY(raw.isValid());
    QCOMPARE(raw.familyName(), QStringLiteral("ZQ4"));
    const QPainterPath box = GlyphPath(raw, 0x01);
    QVERIFY(!box.isEmpty());
    // A negative value means that no width is known yet. Byte 0 sets the width that the other 255
    // must match.
    qreal advance = -1;
    for (int b = 0; b < 256; ++b) {
      const char32_t cp = RadioCodePoint(static_cast<std::uint8_t>(b));
      QVERIFY2(raw.supportsCharacter(static_cast<uint>(cp)), qPrintable(QString::number(b, 16)));
      const QList<quint32> idx = raw.glyphIndexesForString(QString(QChar(char16_t(cp))));
      // value(0) yields a zero point for an empty list, so a missing glyph fails the width
      // comparison instead of reading past the end.
      const qreal a = raw.advancesForGlyphIndexes(idx).value(0).x();
      if (advance < 0)
        advance = a;
      QCOMPARE(a, advance);  // every cell the same width, as on the display
    }
    QVERIFY(GlyphPath(raw, 0x20).isEmpty());  // the blank shows no dot
  }

  void symbolCodesAreDrawnAsWhatTheyMean_data() {
    QTest::addColumn<int>("code");
    QTest::newRow("0x9A") << 0x9A;
    QTest::newRow("0x97") << 0x97;
    QTest::newRow("0x16") << 0x16;
    QTest::newRow("0x10") << 0x10;
    QTest::newRow("0xB1 split sign") << 0xB1;
    QTest::newRow("=") << int('=');
    QTest::newRow("-") << int('-');
  }
  void symbolCodesAreDrawnAsWhatTheyMean() {
    QFETCH(int, code);
    QRawFont raw(FontPath(), 20);
    const QPainterPath path = GlyphPath(raw, static_cast<std::uint8_t>(code));
    QVERIFY(!path.isEmpty());
    QVERIFY(path != GlyphPath(raw, 0x01));  // not the box of codes without a meaning
    // Repeats the codes of the data rows, so that each is compared with the other six. A code
    // added to the rows belongs here too.
    for (int other : {0x9A, 0x97, 0x16, 0x10, 0xB1, int('='), int('-')}) {
      if (other != code)
        QVERIFY(path != GlyphPath(raw, static_cast<std::uint8_t>(other)));
    }
  }

  void controlCodesWithoutMeaningShowTheBox() {
    QRawFont raw(FontPath(), 20);
    const QPainterPath box = GlyphPath(raw, 0x01);
    // Includes both ends of the two control ranges, 0x00 and 0x1F, and 0x80 and 0x9F, with 0x7F
    // between them.
    for (int b : {0x00, 0x05, 0x1F, 0x7F, 0x80, 0x9F}) {
      QVERIFY2(GlyphPath(raw, static_cast<std::uint8_t>(b)) == box,
               qPrintable(QString::number(b, 16)));
    }
  }

  void addedFontServesTheWidgets() {
    AddDisplayFont();
    QVERIFY(DisplayFontAdded());
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("ZQ4")));
    const QFont font = RadioDisplayFont();
    // QFontInfo names the font really in use, so a silent substitute would be noticed here, while
    // QFont itself only repeats the family asked for.
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("ZQ4"));
    QCOMPARE(RadioDisplayFont(18).pixelSize(), 18);
    const QFontMetrics fm(font);
    for (int b : {0x41, 0xB1, 0x9A, 0x97, 0x16, 0x10, 0x95, 0x00}) {
      QVERIFY(fm.inFontUcs4(static_cast<uint>(RadioCodePoint(static_cast<std::uint8_t>(b)))));
    }
    // A wide and a narrow letter give lines of equal length only in a font of fixed width.
    QCOMPARE(fm.horizontalAdvance(QStringLiteral("WWWW")),
             fm.horizontalAdvance(QStringLiteral("iiii")));

    QWidget w;
    UseRadioFont(&w);
    QCOMPARE(QFontInfo(w.font()).family(), QStringLiteral("ZQ4"));

    // Called here although cleanup does it too, because the removal itself is under test.
    RemoveDisplayFont();
    QVERIFY(!DisplayFontAdded());
    QVERIFY(!QFontDatabase::families().contains(QStringLiteral("ZQ4")));
  }

  void missingFontIsNotReportedAndFieldsGetASubstitute() {
    QTemporaryDir dir;
    SetResourceFolder(dir.path());
    AddDisplayFont();
    QVERIFY(!DisplayFontAdded());
    // Without the font file the call still has to return a usable font, only of another family.
    const QFont font = RadioDisplayFont();
    QVERIFY(QFontInfo(font).family() != QStringLiteral("ZQ4"));
    QVERIFY(QFontMetrics(font).height() > 0);
  }

  void radioTextRoundTripsEveryByte() {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const QString text = RadioToQString(all);
    // One character for each byte, the zero byte included, so a position in the text is also a
    // position in the radio string.
    QCOMPARE(text.size(), 256);
    QCOMPARE(QStringToRadio(text), all);
    // Control codes are moved to 0xE000 plus the byte, so 0x10 becomes 0xE010. Printable bytes
    // such as 0x41 and 0xB1 keep their Latin-1 value.
    QCOMPARE(text[0x10].unicode(), char16_t(0xE010));
    QCOMPARE(text[0x9A].unicode(), char16_t(0xE09A));
    QCOMPARE(text[0xB1].unicode(), char16_t(0x00B1));
    QCOMPARE(text[0x41].unicode(), char16_t('A'));
  }

  void textNoRadioByteStandsForBecomesAQuestionMark_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("radio");
    QTest::newRow("euro sign") << QStringLiteral("5\u20AC") << QByteArray("5?");
    // The character takes two UTF-16 units, yet it must give a single question mark.
    QTest::newRow("character beyond the BMP is one ?")
        << QString::fromUcs4(U"a\U0001F4FBb") << QByteArray("a?b");
    // 0xE041 would stand for byte 0x41, but that is the letter A and no control code, so the
    // private code point is refused.
    QTest::newRow("private use that is no control code")
        << QStringLiteral("\uE041") << QByteArray("?");
    QTest::newRow("split sign") << QStringLiteral("\u00B1") << QByteArray("\xB1");
    QTest::newRow("control code") << QStringLiteral("\uE016") << QByteArray("\x16");
  }
  void textNoRadioByteStandsForBecomesAQuestionMark() {
    QFETCH(QString, text);
    QFETCH(QByteArray, radio);
    QCOMPARE(QByteArray::fromStdString(QStringToRadio(text)), radio);
  }
};

// Pixmaps, fonts and widgets need an application object, which this macro creates before the first
// test runs.
QTEST_MAIN(TestResources)
#include "test_resources.moc"

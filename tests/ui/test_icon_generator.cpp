// The icon drawing of zq4-make-pictures --icon: the one picture of a 64 x 64 description drawn at
// every size asked for and as SVG, a turned shape staying where it belongs at every size, and a
// description that is not one picture refused with its reason.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
struct Run {
  int status = -1;
  QString err;
};

Run MakeIcon(const QByteArray& description, const QString& out, const QStringList& sizes) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("icon.txt"));
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly))
    return {};
  f.write(description);
  f.close();
  QProcess tool;
  tool.start(QStringLiteral(ZQ4M_BIN_DIR "/../resources/zq4-make-pictures"),
             QStringList{QStringLiteral("--icon"), path, out} + sizes);
  if (!tool.waitForFinished(60000))
    return {};
  return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
          QString::fromUtf8(tool.readAllStandardError())};
}
}  // namespace

class TestIconGenerator : public QObject {
  Q_OBJECT

 private slots:
  // A bar along the top, turned a quarter round the centre: at every size it lies along the
  // right edge (the turn is made in the description's 64 x 64 units, not in pixels).
  void turnedShapesScaleWithTheIcon() {
    QTemporaryDir out;
    const Run run = MakeIcon(
        "picture t test\npen none\nbrush #c00000\nrotate 90 32 32\n"
        "rect 0 0 64 8\nstraight\nend\n",
        out.path(), {"16", "48", "128"});
    QCOMPARE(run.status, 0);
    for (int size : {16, 48, 128}) {
      const QImage image(QDir(out.path()).filePath(QStringLiteral("t-%1.png").arg(size)));
      QCOMPARE(image.size(), QSize(size, size));
      const int middle = size / 2;
      QVERIFY2(image.pixelColor(size * 60 / 64, middle).alpha() == 255,
               qPrintable(QString::number(size)));
      QVERIFY2(image.pixelColor(size * 4 / 64, middle).alpha() == 0,
               qPrintable(QString::number(size)));
      QVERIFY2(image.pixelColor(middle, size * 4 / 64).alpha() == 0,
               qPrintable(QString::number(size)));
    }
    QFile svg(QDir(out.path()).filePath(QStringLiteral("t.svg")));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    QVERIFY(text.contains("viewBox=\"0 0 64 64\""));
    QVERIFY(text.contains("#c00000"));
  }

  void refusesWhatIsNotOnePicture_data() {
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("reason");
    const QByteArray one = "picture a test\nellipse 32 32 8 8\nend\n";
    QTest::newRow("two pictures") << one + one << "32"
                                  << "icon.txt:4: an icon is one picture block";
    QTest::newRow("no end") << QByteArray("picture a test\nellipse 32 32 8 8\n") << "32"
                            << "no complete picture";
    QTest::newRow("unknown command") << QByteArray("picture a test\nsquiggle 1\nend\n") << "32"
                                     << "icon.txt:2: unknown command: squiggle";
    QTest::newRow("size not a number") << one << "32px"
                                       << "32px: not an icon size";
    QTest::newRow("size too small") << one << "4"
                                    << "4: not an icon size";
  }
  void refusesWhatIsNotOnePicture() {
    QFETCH(QByteArray, description);
    QFETCH(QString, size);
    QFETCH(QString, reason);
    QTemporaryDir out;
    const Run run = MakeIcon(description, out.path(), {size});
    QVERIFY(run.status > 0);
    QVERIFY2(run.err.contains(reason), qPrintable(run.err));
  }
};

QTEST_MAIN(TestIconGenerator)
#include "test_icon_generator.moc"

// The desktop's file types for the program's files, as a file manager sees them through the
// shared MIME database: a radio data file is known by its first four bytes, also where another
// type claims ".rdf" (RDF/XML) or the name has no extension, and a template by ".tpl".
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QByteArray kRdfXml =
    "<?xml version=\"1.0\"?>\n"
    "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n</rdf:RDF>\n";

QByteArray Record(const char* magic) {
  QByteArray bytes(QByteArray::fromRawData(magic, 4));
  bytes.append(QByteArray(21282 - 4, '\x01'));
  return bytes;
}
}  // namespace

class TestFileTypes : public QObject {
  Q_OBJECT

  QTemporaryDir data_;

 private slots:
  // One database of the system's types and the program's, as an installed system builds it
  // (both files in share/mime/packages), in a data folder of the test's own.
  void initTestCase() {
#ifdef _WIN32
    QSKIP("Windows has no shared MIME database: it knows a file's type by its extension alone");
#endif
    QVERIFY(data_.isValid());
    const QString packages = data_.filePath(QStringLiteral("share/mime/packages"));
    QVERIFY(QDir().mkpath(packages));
    QVERIFY(QFile::copy(QStringLiteral(ZQ4M_FIXTURES_DIR "/../../packaging/zq4m-mime.xml"),
                        packages + QStringLiteral("/zq4m.xml")));
    QVERIFY2(QFile::copy(QStringLiteral("/usr/share/mime/packages/freedesktop.org.xml"),
                         packages + QStringLiteral("/freedesktop.org.xml")),
             "no system types: shared-mime-info is not installed");
    QProcess update;
    update.start(QStringLiteral("update-mime-database"),
                 {data_.filePath(QStringLiteral("share/mime"))});
    QVERIFY2(update.waitForFinished(60000), "update-mime-database (shared-mime-info) did not run");
    QCOMPARE(update.exitCode(), 0);
    qputenv("XDG_DATA_HOME", data_.filePath(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_DATA_DIRS", data_.filePath(QStringLiteral("share")).toLocal8Bit());
  }

  void typeOfEachFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("type");
    const QString rdf = QStringLiteral("application/x-zq4m-rdf");
    const QString tpl = QStringLiteral("application/x-zq4m-template");
    QTest::newRow("radio data file") << "radio.rdf" << Record("RDF\0") << rdf;
    QTest::newRow("upper-case name") << "RADIO.RDF" << Record("RDF\0") << rdf;
    QTest::newRow("no extension") << "radio" << Record("RDF\0") << rdf;
    QTest::newRow("RDF/XML stays RDF/XML") << "notes.rdf" << kRdfXml << "application/rdf+xml";
    QTest::newRow("template") << "mine.tpl" << Record("TPL\0") << tpl;
    QTest::newRow("template without extension") << "mine" << Record("TPL\0") << tpl;
    QTest::newRow("magic without its zero is not ours")
        << "radio" << QByteArray("RDF data, plain text\n") << "text/plain";
  }
  void typeOfEachFile() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, type);
    QTemporaryDir dir;
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    const QMimeType found = QMimeDatabase().mimeTypeForFile(file.fileName());
    QCOMPARE(found.name(), type);
  }

  void typesCarryTheirComments() {
    QMimeDatabase db;
    QCOMPARE(db.mimeTypeForName(QStringLiteral("application/x-zq4m-rdf")).comment(),
             QStringLiteral("ZQ-4M radio data file"));
    QCOMPARE(db.mimeTypeForName(QStringLiteral("application/x-zq4m-template")).suffixes(),
             QStringList{QStringLiteral("tpl")});
  }
};

QTEST_MAIN(TestFileTypes)
#include "test_file_types.moc"

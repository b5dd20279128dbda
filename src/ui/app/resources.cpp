/*
 * Finds the resource folder, registers the picture bundle and display font from it, and hands out
 * pictures, fonts and converted radio text. One process-wide state remembers which bundle path and
 * font id are active, so repeated loads and releases do nothing. Pictures come out null until
 * LoadResourceBundle has succeeded, and pass through Qt's pixmap cache, which is emptied on
 * release. The text conversions need none of this state.
 */
#include "ui/app/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPixmapCache>
#include <QResource>
#include <QWidget>

#include "core/common/radio_text.h"

namespace zq4 {

namespace {
struct ResourceState {
  QString folder;          // empty: the program's folder
  QString registeredPath;  // the bundle registered with QResource, or empty
  int fontId = -1;         // id from QFontDatabase::addApplicationFont, -1 when not added
};

ResourceState& State() {
  static ResourceState state;
  return state;
}

QString BundlePath() {
  return QDir(ResourceFolder()).filePath(QString::fromLatin1(kResourceBundleName));
}

// Bundle root inside Qt's resource tree; the names below it are the pictures' own names.
const char* const kBundleRoot = ":/zq432/";

// A picture is decoded on its first request and cached; a failed load is not cached, so the next
// request tries again.
QPixmap BundlePixmap(const QString& name) {
  if (!ResourceBundleLoaded())
    return {};
  QPixmap pixmap;
  const QString key = QStringLiteral("zq432:") + name;
  if (QPixmapCache::find(key, &pixmap))
    return pixmap;
  pixmap.load(QString::fromLatin1(kBundleRoot) + name, "PNG");
  if (!pixmap.isNull())
    QPixmapCache::insert(key, pixmap);
  return pixmap;
}
}  // namespace

void SetResourceFolder(const QString& folder) {
  State().folder = folder;
}

QString LocateResourceFolder(const QString& programFolder, const QString& dataDirVariable) {
  const QString candidates[] = {
      programFolder,
      QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral("../share/zq4m"))),
      dataDirVariable,
  };
  // The bundle alone decides: a folder holding just the font is passed over.
  for (const QString& folder : candidates) {
    if (!folder.isEmpty() &&
        QFileInfo(QDir(folder).filePath(QString::fromLatin1(kResourceBundleName))).isFile())
      return folder;
  }
  return programFolder;
}

QString ResourceFolder() {
  // A folder set explicitly is taken without checking that it holds the bundle.
  if (!State().folder.isEmpty())
    return State().folder;
  return LocateResourceFolder(QCoreApplication::applicationDirPath(),
                              qEnvironmentVariable("ZQ4M_DATA_DIR"));
}

bool LoadResourceBundle() {
  ResourceState& s = State();
  const QString path = BundlePath();
  if (!s.registeredPath.isEmpty()) {
    if (s.registeredPath == path)
      return true;
    // The folder has changed since the last load, so the old bundle goes first; its pictures would
    // otherwise stay in the cache under the same keys.
    ReleaseResourceBundle();
  }
  if (!QFileInfo(path).isFile())
    return false;
  if (!QResource::registerResource(path))
    return false;
  // Stored only after registering succeeded, because a non-empty path is what counts as loaded.
  s.registeredPath = path;
  return true;
}

Message ResourceBundleMissingMessage() {
  // The number is always 32, whatever went wrong.
  return Message{"An error occured while trying to load the resources\nError no. 32", "Error",
                 Icon::Stop, Buttons::Ok};
}

void ReleaseResourceBundle() {
  ResourceState& s = State();
  if (s.registeredPath.isEmpty())
    return;
  // Uses the stored path, not BundlePath(), since the folder may have been changed after loading.
  QResource::unregisterResource(s.registeredPath);
  s.registeredPath.clear();
  QPixmapCache::clear();
}

bool ResourceBundleLoaded() {
  return !State().registeredPath.isEmpty();
}

void AddDisplayFont() {
  ResourceState& s = State();
  // A second add would overwrite the id that RemoveDisplayFont needs to undo the first.
  if (s.fontId >= 0)
    return;
  const QString path = QDir(ResourceFolder()).filePath(QString::fromLatin1(kDisplayFontFile));
  s.fontId = QFontDatabase::addApplicationFont(path);  // -1 when missing: not reported
}

void RemoveDisplayFont() {
  ResourceState& s = State();
  if (s.fontId < 0)
    return;
  QFontDatabase::removeApplicationFont(s.fontId);
  s.fontId = -1;
}

bool DisplayFontAdded() {
  return State().fontId >= 0;
}

QFont RadioDisplayFont(int pixelHeight) {
  // The glyphs are drawn on a grid of ten dot rows per em: a multiple of ten pixels keeps every
  // dot on whole pixels, so 20 is the list size.
  QFont font(QString::fromLatin1(kDisplayFontFace));
  font.setPixelSize(pixelHeight > 0 ? pixelHeight : 20);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setKerning(false);
  return font;
}

void UseRadioFont(QWidget* widget) {
  if (widget != nullptr)
    widget->setFont(RadioDisplayFont());
}

QString ChannelPictureName(int n) {
  if (n < 0 || n >= kChannelPictureCount)
    return {};
  if (n == kChannelPictureCount - 1)
    return QStringLiteral("ZZ");
  // 0 gives "A" and 25 gives "Z"; 26 would run past the alphabet to "[", hence the separate case
  // above.
  return QString(QChar(u'A' + n));
}

QPixmap ChannelPicture(int n) {
  const QString name = ChannelPictureName(n);
  return name.isEmpty() ? QPixmap() : BundlePixmap(name);
}

QPixmap SymbolPicture(int n) {
  if (n < 1 || n > kSymbolCount)
    return {};
  return BundlePixmap(QStringLiteral("symbol%1").arg(n));
}

QIcon ProgramIcon() {
  QIcon icon;
  if (!ResourceBundleLoaded())
    return icon;
  // "Icon" is a folder in the bundle with one file per size; QDir lists resource paths like disk
  // folders.
  const QDir sizes(QString::fromLatin1(kBundleRoot) + QStringLiteral("Icon"));
  for (const QString& size : sizes.entryList(QDir::Files)) icon.addFile(sizes.filePath(size));
  return icon;
}

QString RadioToQString(std::string_view radioBytes) {
  QString out;
  out.reserve(static_cast<qsizetype>(radioBytes.size()));
  for (char c : radioBytes) {
    // The cast to an unsigned byte comes first because char may be signed: 0xE9 would otherwise
    // arrive as -23 instead of 233.
    out += QChar(static_cast<char16_t>(RadioCodePoint(static_cast<std::uint8_t>(c))));
  }
  return out;
}

std::string QStringToRadio(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (char32_t cp : text.toUcs4()) {  // whole code points: a character outside the BMP is one '?'
    // A negative result means that no radio byte stands for the character.
    const int b = RadioByteOf(cp);
    out += static_cast<char>(b < 0 ? '?' : b);
  }
  return out;
}

}  // namespace zq4

// The program's outside resources: the picture bundle "zq432.rcc" (the 27 channel pictures
// "A".."Z", "ZZ" and the seven display symbols "symbol1".."symbol7"), the radio display font
// "zq4.ttf" with the face "ZQ4", and the one Qt pair that carries radio bytes into widgets and
// back.
#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <string>
#include <string_view>

#include "core/common/message.h"

class QWidget;

namespace zq4 {

inline constexpr const char* kResourceBundleName = "zq432.rcc";
inline constexpr const char* kDisplayFontFile = "zq4.ttf";
inline constexpr const char* kDisplayFontFace = "ZQ4";
inline constexpr int kChannelPictureCount = 27;  // 0..25 "A".."Z", 26 "ZZ"
inline constexpr int kChannelPictureSize = 64;
inline constexpr int kSymbolCount = 7;  // "symbol1".."symbol7"
inline constexpr int kSymbolSize = 24;

// Registers the bundle next to the program. False when it is missing or unreadable; the caller
// shows the start-up message. Registering twice is harmless.
bool LoadResourceBundle();
// What start-up shows (owned by the main window) when the bundle cannot be loaded; the program
// then ends with exit code 0.
Message ResourceBundleMissingMessage();
void ReleaseResourceBundle();
bool ResourceBundleLoaded();
// The folder of the bundle, the display font and the help pages: the first of the program's own
// folder (a build folder), "../share/zq4m" beside it (an installed program) and $ZQ4M_DATA_DIR
// that holds the bundle; the program's folder when none does (start-up then shows the resources
// message). Tests point it elsewhere with SetResourceFolder.
void SetResourceFolder(const QString& folder);
QString ResourceFolder();
// The look-up behind ResourceFolder, over given folders.
QString LocateResourceFolder(const QString& programFolder, const QString& dataDirVariable);

// Adds the display font next to the program for this run; a missing file is not reported (the
// fields then show a substitute font).
void AddDisplayFont();
void RemoveDisplayFont();
bool DisplayFontAdded();

// The display font "ZQ4"; pixelHeight 0 gives the size the lists use.
QFont RadioDisplayFont(int pixelHeight = 0);
// Gives a widget (list, name field, symbol text, ...) the display font at its list size.
void UseRadioFont(QWidget* widget);

// Picture n (0..26) and symbol n (1..7) from the bundle; a null pixmap for other numbers or when
// the bundle is not loaded.
QString ChannelPictureName(int n);
QPixmap ChannelPicture(int n);
QPixmap SymbolPicture(int n);
// The program's icon "Icon" from the bundle, in every size the bundle holds (the icon theme's
// sizes, 16 to 256 pixels); a null icon when the bundle is not loaded.
QIcon ProgramIcon();

// Radio bytes <-> widget text: printable codes as Latin-1, control codes as U+E000 + code.
QString RadioToQString(std::string_view radioBytes);
// Characters no radio byte stands for become '?'.
std::string QStringToRadio(const QString& text);

}  // namespace zq4

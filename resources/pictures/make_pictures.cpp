// Draws the channel pictures and the display symbols of the bundle "zq432.rcc" from their text
// description, and writes the resource list for rcc.
//
// Usage: zq4-make-pictures PICTURES.txt OUTDIR GLYPH_TABLE...
//        zq4-make-pictures --icon ICON.txt OUTDIR SIZE...
//
// The second form draws the one picture of ICON.txt, described on the same 64 x 64 canvas, as
// the application icon: OUTDIR/NAME-SIZE.png for each SIZE and the scalable OUTDIR/NAME.svg.
//
// PICTURES.txt holds blocks "picture NAME description" ... "end" of drawing commands on a 64 x 64
// canvas, and lines "symbol NAME glyph CODE" / "symbol NAME text TEXT" that draw a 24 x 24 symbol
// from the display font's glyph tables (the same dots the font shows). See PICTURES.txt for the
// commands. Every picture the program looks up must be described, or the tool fails.
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QStringList>
#include <QSvgGenerator>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string_view>

namespace {

// Ends the process with status 1, so code after a failed check may rely on the check having
// passed; ParsePath, for instance, indexes its word list right after one. Pictures saved before
// the failure stay in the output directory.
[[noreturn]] void Fail(const QString& where, const QString& what) {
  std::fprintf(stderr, "zq4-make-pictures: %s: %s\n", qPrintable(where), qPrintable(what));
  std::exit(1);
}

// Text mode turns CR LF into LF before the split, and a file ending in a newline yields one last
// empty string. Index i in the result is line i + 1 of the file, which main uses for its messages.
QStringList ReadLines(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
    Fail(path, QStringLiteral("cannot read"));
  return QString::fromUtf8(f.readAll()).split(u'\n');
}

// Glyph rows of the explicit glyphs in the font tables, by code; rows 0..8 as in the tables.
using Glyph = QStringList;

// Collects every glyph block from the tables in the order given. The result is keyed by code, so a
// code met again, in the same table or a later one, replaces the earlier glyph.
std::map<int, Glyph> ReadGlyphs(const QStringList& paths) {
  static const QRegularExpression rowRe(QStringLiteral("^[.#]{5}$"));
  std::map<int, Glyph> glyphs;
  for (const QString& path : paths) {
    const QStringList lines = ReadLines(path);
    for (int i = 0; i < lines.size(); ++i) {
      const QString line = lines[i].trimmed();
      // A block starts at a line beginning with "0x"; lines with an equals sign are passed over,
      // even when they begin that way.
      if (!line.startsWith(QStringLiteral("0x")) || line.contains(u'='))
        continue;
      Glyph rows;
      // Looks one line ahead and advances i only when that line is a dot row. The line that ends
      // the block is therefore still seen by the outer loop and can start the next glyph.
      while (i + 1 < lines.size() && rowRe.match(lines[i + 1].trimmed()).hasMatch()) {
        rows << lines[++i].trimmed();
      }
      // Eight rows mean the top one was left out. A blank row goes in front so that index 1 is the
      // first body row in every stored glyph, as DrawDisplayText expects.
      if (rows.size() == 8)
        rows.prepend(QStringLiteral("....."));
      // Any other row count is skipped silently; a symbol that needs such a glyph fails later in
      // main with "no glyph".
      if (rows.size() != 9)
        continue;
      bool ok = false;
      // Base 16 accepts the "0x" prefix, so a first word "0x41" gives code 65. Whatever follows
      // the first blank is ignored.
      const int code = line.section(u' ', 0, 0).toInt(&ok, 16);
      if (ok)
        glyphs[code] = rows;
    }
  }
  return glyphs;
}

// Draws glyphs as the display shows them: lit dots on the display's background.
void DrawDisplayText(QImage& image, const std::vector<Glyph>& text) {
  const int size = image.width();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x5b, 0x6b, 0x4a), 1));
  p.setBrush(QColor(0xb9, 0xcc, 0x9a));
  p.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), 3, 3);
  // Rows 1..7 are the body; symbols and the sample text do not use the accent or descender row.
  const int cells = static_cast<int>(text.size());
  // A cell is five dot columns plus one blank column, and the last blank is dropped, hence cells *
  // 6 - 1. On a 24-pixel image three cells span 17 columns, so the pitch is 20 / 17, about 1.18,
  // leaving 2 pixels free on each side. One cell uses a fixed 2.8, because the formula would give
  // 4 and make seven rows 28 pixels high.
  const double pitch = cells == 1 ? 2.8 : (size - 4.0) / (cells * 6 - 1);
  // Each dot is drawn smaller than the pitch, which leaves the background showing between
  // neighbours.
  const double dot = pitch * 0.82;
  const double width = (cells * 6 - 1) * pitch;
  const double x0 = (size - width) / 2.0;
  const double y0 = (size - 7 * pitch) / 2.0;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1d, 0x26, 0x1a));
  for (int c = 0; c < cells; ++c) {
    for (int r = 1; r <= 7; ++r) {
      for (int k = 0; k < 5; ++k) {
        if (text[c][r][k] != u'#')
          continue;
        // Row 1 is drawn at y0, hence r - 1; c * 6 steps over whole cells including their blank
        // column.
        p.drawRect(QRectF(x0 + (c * 6 + k) * pitch, y0 + (r - 1) * pitch, dot, dot));
      }
    }
  }
}

// The 64 x 64 drawing canvas, on an image of any size or on an SVG file.
struct Canvas {
  QImage image;
  QPainter painter;
  QString where;
  QTransform base;  // from the canvas's 64 x 64 units to the device
  explicit Canvas(const QString& w, int size = 64)
      : image(size, size, QImage::Format_ARGB32), where(w) {
    image.fill(Qt::transparent);
    Begin(&image, size / 64.0);
  }
  Canvas(const QString& w, QPaintDevice* device) : where(w) { Begin(device, 1.0); }

 private:
  void Begin(QPaintDevice* device, double scale) {
    painter.begin(device);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    base = painter.transform();
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
  }
};

// "none" comes back as an invalid QColor, which the pen and brush commands test with isValid. An
// empty word, as from a "pen" without a colour, is no valid colour name and fails.
QColor ColorOf(const QString& text, const QString& where) {
  if (text == QStringLiteral("none"))
    return {};
  QColor c = QColor::fromString(text);
  if (!c.isValid())
    Fail(where, QStringLiteral("not a colour: ") + text);
  return c;
}

// Converts the words from index `from` to the end; callers pass 1 to step over the command name.
std::vector<double> Numbers(const QStringList& words, int from, const QString& where) {
  std::vector<double> out;
  for (int i = from; i < words.size(); ++i) {
    bool ok = false;
    out.push_back(words[i].toDouble(&ok));
    if (!ok)
      Fail(where, QStringLiteral("not a number: ") + words[i]);
  }
  return out;
}

// With `pairs`, n is a minimum and the count must be even: for n = 4, six values pass while five
// or two fail. Without it the count must be exactly n. Drawing commands call this before indexing
// the values.
void Need(const std::vector<double>& v, std::size_t n, bool pairs, const QString& where) {
  if ((pairs && (v.size() < n || v.size() % 2 != 0)) || (!pairs && v.size() != n)) {
    Fail(where, QStringLiteral("wrong number of values"));
  }
}

// Builds a path in absolute canvas coordinates, starting at word 1, after the command name. Each
// step needs its own letter: in "L 1 2 3 4" the 3 is read as a step and fails.
QPainterPath ParsePath(const QStringList& words, const QString& where) {
  QPainterPath path;
  int i = 1;
  auto num = [&]() {
    if (i >= words.size())
      Fail(where, QStringLiteral("path ends too early"));
    bool ok = false;
    const double v = words[i++].toDouble(&ok);
    if (!ok)
      Fail(where, QStringLiteral("not a number in path: ") + words[i - 1]);
    return v;
  };
  while (i < words.size()) {
    const QString op = words[i++];
    if (op == u"M") {
      // Separate declarations fix the reading order. Calls to num() written as arguments of moveTo
      // could run in any order and swap x and y; the same holds for the steps below.
      const double x = num(), y = num();
      path.moveTo(x, y);
    } else if (op == u"L") {
      const double x = num(), y = num();
      path.lineTo(x, y);
    } else if (op == u"Q") {
      const double cx = num(), cy = num(), x = num(), y = num();
      path.quadTo(cx, cy, x, y);
    } else if (op == u"C") {
      const double c1x = num(), c1y = num(), c2x = num(), c2y = num(), x = num(), y = num();
      path.cubicTo(c1x, c1y, c2x, c2y, x, y);
    } else if (op == u"Z") {
      path.closeSubpath();
    } else {
      Fail(where, QStringLiteral("unknown path step: ") + op);
    }
  }
  return path;
}

void Command(Canvas& c, const QStringList& w, const QString& where) {
  QPainter& p = c.painter;
  const QString& cmd = w[0];
  if (cmd == u"tile") {  // tile COLOR: the picture's rounded background with its frame
    if (w.size() != 2)
      Fail(where, QStringLiteral("tile COLOR"));
    p.save();
    p.setPen(QPen(ColorOf(w[1], where).darker(135), 1));
    p.setBrush(ColorOf(w[1], where));
    p.drawRoundedRect(QRectF(0.5, 0.5, 63, 63), 8, 8);
    p.restore();
  } else if (cmd == u"pen") {  // pen COLOR [WIDTH] [dash] | pen none
    const QColor color = ColorOf(w.value(1), where);
    if (!color.isValid()) {
      p.setPen(Qt::NoPen);
      return;
    }
    QPen pen(color, w.size() > 2 ? w[2].toDouble() : 2.0, Qt::SolidLine, Qt::RoundCap,
             Qt::RoundJoin);
    if (w.size() > 3 && w[3] == u"dash")
      pen.setDashPattern({2.0, 1.6});
    p.setPen(pen);
  } else if (cmd == u"brush") {  // brush COLOR | brush none
    const QColor color = ColorOf(w.value(1), where);
    p.setBrush(color.isValid() ? QBrush(color) : QBrush(Qt::NoBrush));
  } else if (cmd == u"line" || cmd == u"polygon") {  // x1 y1 x2 y2 ...
    const auto v = Numbers(w, 1, where);
    Need(v, 4, true, where);
    QPolygonF poly;
    for (std::size_t i = 0; i < v.size(); i += 2) poly << QPointF(v[i], v[i + 1]);
    if (cmd == u"line")
      p.drawPolyline(poly);
    else
      p.drawPolygon(poly);
  } else if (cmd == u"rect") {  // rect X Y W H
    const auto v = Numbers(w, 1, where);
    Need(v, 4, false, where);
    p.drawRect(QRectF(v[0], v[1], v[2], v[3]));
  } else if (cmd == u"roundrect") {  // roundrect X Y W H RADIUS
    const auto v = Numbers(w, 1, where);
    Need(v, 5, false, where);
    p.drawRoundedRect(QRectF(v[0], v[1], v[2], v[3]), v[4], v[4]);
  } else if (cmd == u"ellipse") {  // ellipse CX CY RX RY
    const auto v = Numbers(w, 1, where);
    Need(v, 4, false, where);
    p.drawEllipse(QPointF(v[0], v[1]), v[2], v[3]);
  } else if (cmd == u"arc" || cmd == u"pie") {  // CX CY RX RY START SPAN (degrees, anticlockwise)
    const auto v = Numbers(w, 1, where);
    Need(v, 6, false, where);
    const QRectF r(v[0] - v[2], v[1] - v[3], 2 * v[2], 2 * v[3]);
    const int start = static_cast<int>(std::lround(v[4] * 16));
    const int span = static_cast<int>(std::lround(v[5] * 16));
    if (cmd == u"arc")
      p.drawArc(r, start, span);
    else
      p.drawPie(r, start, span);
  } else if (cmd == u"star") {  // star CX CY OUTER INNER POINTS
    const auto v = Numbers(w, 1, where);
    Need(v, 5, false, where);
    QPolygonF poly;
    const int n = static_cast<int>(v[4]);
    for (int k = 0; k < 2 * n; ++k) {
      const double a = -M_PI / 2 + k * M_PI / n;
      const double r = (k % 2 == 0) ? v[2] : v[3];
      poly << QPointF(v[0] + r * std::cos(a), v[1] + r * std::sin(a));
    }
    p.drawPolygon(poly);
  } else if (cmd == u"path") {  // path M x y L x y Q cx cy x y C c1x c1y c2x c2y x y Z
    p.drawPath(ParsePath(w, where));
  } else if (cmd == u"rotate") {  // rotate DEGREES CX CY: turns what follows, until "straight"
    const auto v = Numbers(w, 1, where);
    Need(v, 3, false, where);
    p.setTransform(c.base);
    p.translate(v[1], v[2]);
    p.rotate(v[0]);
    p.translate(-v[1], -v[2]);
  } else if (cmd == u"straight") {
    p.setTransform(c.base);
  } else {
    Fail(where, QStringLiteral("unknown command: ") + cmd);
  }
}

void Save(const QImage& image, const QString& dir, const QString& name, const QString& where) {
  const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
  if (!image.save(path, "PNG"))
    Fail(where, QStringLiteral("cannot write ") + path);
}

// The icon: the one picture block of DESCRIPTION drawn at every size and as SVG.
int MakeIcon(const QString& description, const QString& outDir, const QStringList& sizes) {
  if (!QDir().mkpath(outDir))
    Fail(outDir, QStringLiteral("cannot create"));
  const QStringList lines = ReadLines(description);
  QString name;
  QList<QPair<QString, QStringList>> commands;  // (where, words) inside the picture
  bool inside = false, ended = false;
  for (int i = 0; i < lines.size(); ++i) {
    const QString where = QStringLiteral("%1:%2").arg(description).arg(i + 1);
    const QString line = lines[i].trimmed();
    if (line.isEmpty() || line.startsWith(u'#'))
      continue;
    const QStringList w = line.split(QRegularExpression(QStringLiteral("\\s+")));
    if (w[0] == u"picture" && !inside && !ended && w.size() >= 2) {
      name = w[1];
      inside = true;
    } else if (w[0] == u"end" && inside) {
      inside = false;
      ended = true;
    } else if (inside) {
      commands.append({where, w});
    } else {
      Fail(where, QStringLiteral("an icon is one picture block"));
    }
  }
  if (!ended)
    Fail(description, QStringLiteral("no complete picture"));
  for (const QString& text : sizes) {
    bool ok = false;
    const int size = text.toInt(&ok);
    if (!ok || size < 8 || size > 1024)
      Fail(text, QStringLiteral("not an icon size"));
    Canvas canvas(description, size);
    for (const auto& [where, w] : commands) Command(canvas, w, where);
    canvas.painter.end();
    Save(canvas.image, outDir, QStringLiteral("%1-%2").arg(name).arg(size), description);
  }
  QSvgGenerator svg;
  svg.setFileName(QDir(outDir).filePath(name + QStringLiteral(".svg")));
  svg.setSize(QSize(64, 64));
  svg.setViewBox(QRect(0, 0, 64, 64));
  svg.setTitle(name);
  Canvas canvas(description, &svg);
  for (const auto& [where, w] : commands) Command(canvas, w, where);
  if (!canvas.painter.end())
    Fail(svg.fileName(), QStringLiteral("cannot write"));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::string_view(argv[1]) == "--icon") {
    QStringList sizes;
    for (int i = 4; i < argc; ++i) sizes << QString::fromLocal8Bit(argv[i]);
    return MakeIcon(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), sizes);
  }
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: zq4-make-pictures PICTURES.txt OUTDIR GLYPH_TABLE...\n"
                 "       zq4-make-pictures --icon ICON.txt OUTDIR SIZE...\n");
    return 2;
  }
  const QString description = QString::fromLocal8Bit(argv[1]);
  const QString outDir = QString::fromLocal8Bit(argv[2]);
  QStringList tables;
  for (int i = 3; i < argc; ++i) tables << QString::fromLocal8Bit(argv[i]);
  if (!QDir().mkpath(outDir))
    Fail(outDir, QStringLiteral("cannot create"));
  const std::map<int, Glyph> glyphs = ReadGlyphs(tables);

  QStringList written;
  const QStringList lines = ReadLines(description);
  std::optional<Canvas> canvas;
  QString current;
  for (int i = 0; i < lines.size(); ++i) {
    const QString where = QStringLiteral("%1:%2").arg(description).arg(i + 1);
    const QString line = lines[i].trimmed();
    if (line.isEmpty() || line.startsWith(u'#'))
      continue;
    const QStringList w = line.split(QRegularExpression(QStringLiteral("\\s+")));
    if (w[0] == u"picture") {
      if (canvas)
        Fail(where, QStringLiteral("picture inside picture"));
      if (w.size() < 2)
        Fail(where, QStringLiteral("picture NAME description"));
      current = w[1];
      canvas.emplace(where);
    } else if (w[0] == u"end") {
      if (!canvas)
        Fail(where, QStringLiteral("end without picture"));
      canvas->painter.end();
      Save(canvas->image, outDir, current, where);
      written << current;
      canvas.reset();
    } else if (w[0] == u"symbol") {
      if (canvas || w.size() < 4)
        Fail(where, QStringLiteral("symbol NAME glyph CODE | text TEXT"));
      std::vector<Glyph> text;
      if (w[2] == u"glyph") {
        bool ok = false;
        const int code = w[3].toInt(&ok, 16);
        if (!ok || !glyphs.count(code))
          Fail(where, QStringLiteral("no glyph ") + w[3]);
        text.push_back(glyphs.at(code));
      } else if (w[2] == u"text") {
        for (QChar ch : w[3]) {
          if (!glyphs.count(ch.unicode()))
            Fail(where, QStringLiteral("no glyph for ") + ch);
          text.push_back(glyphs.at(ch.unicode()));
        }
      } else {
        Fail(where, QStringLiteral("symbol NAME glyph CODE | text TEXT"));
      }
      QImage image(24, 24, QImage::Format_ARGB32);
      image.fill(Qt::transparent);
      DrawDisplayText(image, text);
      Save(image, outDir, w[1], where);
      written << w[1];
    } else if (canvas) {
      Command(*canvas, w, where);
    } else {
      Fail(where, QStringLiteral("command outside a picture: ") + w[0]);
    }
  }
  if (canvas)
    Fail(description, QStringLiteral("last picture has no end"));

  QStringList wanted;
  for (char c = 'A'; c <= 'Z'; ++c) wanted << QString(QChar(c));
  wanted << QStringLiteral("ZZ");
  for (int k = 1; k <= 7; ++k) wanted << QStringLiteral("symbol%1").arg(k);
  for (const QString& name : wanted) {
    if (!written.contains(name))
      Fail(description, QStringLiteral("no picture ") + name);
  }

  QFile qrc(QDir(outDir).filePath(QStringLiteral("zq432.qrc")));
  if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text))
    Fail(qrc.fileName(), QStringLiteral("cannot write"));
  QTextStream out(&qrc);
  out << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/zq432\">\n";
  for (const QString& name : written)
    out << "  <file alias=\"" << name << "\">" << name << ".png</file>\n";
  out << "</qresource>\n</RCC>\n";
  return 0;
}

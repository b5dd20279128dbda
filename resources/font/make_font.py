#!/usr/bin/python3
"""Builds the radio display font "ZQ4" (zq4.ttf) from the glyph tables in this folder.

Usage: make_font.py OUTPUT.ttf TABLE.txt...

Every radio byte 0x00..0xFF has a glyph: the printable Latin-1 codes at their own code points and
the control codes 0x00..0x1F and 0x7F..0x9F at U+E000 + code, where text fields carry them. Each
lit dot of a glyph becomes a square a little smaller than the dot pitch, so the text shows the
dot matrix of the radio's display. The output depends only on the tables: its time stamps are
fixed.
"""
import re
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

ROWS = 9            # accent row, seven body rows, descender row
COLS = 5
PITCH = 100         # font units per dot; an em is ten dots high
DOT = 86            # size of a lit dot
ADVANCE = 6 * PITCH  # five dots and a gap column
ASCENT = 9 * PITCH   # the accent row, seven body rows and a gap row above them
DESCENT = PITCH      # the descender row
FIXED_TIME = 3786825600  # 2024-01-01 00:00 UTC in seconds since 1904

ROW_RE = re.compile(r"^[.#]{5}$")


class TableError(Exception):
    pass


def read_tables(paths):
    glyphs = {}   # key (int code or name) -> list of ROWS strings
    marks = {}    # name -> list of one or two rows
    built = []    # (code, base key, mark name) in table order
    ranges = []   # (first, last, key)
    for path in paths:
        with open(path, encoding="utf-8") as f:
            lines = [line.rstrip("\n") for line in f]
        i = 0
        while i < len(lines):
            line = lines[i].strip()
            where = f"{path}:{i + 1}"
            i += 1
            if not line or (line.startswith("#") and not ROW_RE.match(line)):
                continue
            if ROW_RE.match(line):
                raise TableError(f"{where}: dot rows without a glyph header above them")
            rows = []
            while i < len(lines) and ROW_RE.match(lines[i].strip()):
                rows.append(lines[i].strip())
                i += 1
            words = line.split()
            if words[0] == "mark":
                if len(words) != 2 or len(rows) not in (1, 2):
                    raise TableError(f"{where}: a mark is 'mark NAME' and one or two rows")
                marks[words[1]] = rows
            elif len(words) >= 2 and words[1] == "=":
                if rows or len(words) not in (3, 4):
                    raise TableError(f"{where}: expected 'CODE = BASE MARK' or 'A..B = GLYPH'")
                if ".." in words[0]:
                    first, last = (int(x, 16) for x in words[0].split(".."))
                    ranges.append((first, last, key_of(words[2])))
                else:
                    built.append((int(words[0], 16), key_of(words[2]), words[3]))
            else:
                if len(rows) == 8:
                    rows = ["....."] + rows
                if len(rows) != ROWS:
                    raise TableError(f"{where}: a glyph has 8 or 9 rows, found {len(rows)}")
                glyphs[key_of(words[0])] = rows
    return glyphs, marks, built, ranges


def key_of(word):
    return int(word, 16) if word.startswith("0x") else word


def squeeze_body(rows):
    """Rows 1..7 of a capital in six rows: one of two equal neighbours nearest the middle goes."""
    body = rows[1:8]
    pairs = [k for k in range(6) if body[k] == body[k + 1]]
    drop = min(pairs, key=lambda k: abs(k + 0.5 - 3)) if pairs else 3
    return body[:drop] + body[drop + 1:]


def build_letter(base, mark, name):
    rows = list(base)
    if len(mark) == 1:  # under the letter
        if rows[8] != ".....":
            raise TableError(f"{name}: the letter already uses its descender row")
        rows[8] = mark[0]
        return rows
    if rows[1] == "....." and rows[2] == ".....":  # a small letter: the mark sits above it
        rows[1], rows[2] = mark
        return rows
    return list(mark) + squeeze_body(rows) + [rows[8]]


def resolve(paths):
    glyphs, marks, built, ranges = read_tables(paths)
    by_code = {}
    for first, last, key in ranges:
        for code in range(first, last + 1):
            by_code[code] = glyphs[key]
    for key, rows in glyphs.items():
        if isinstance(key, int):
            by_code[key] = rows
    for code, base, mark in built:
        if base not in glyphs or mark not in marks:
            shown = f"0x{base:02X}" if isinstance(base, int) else base
            raise TableError(f"0x{code:02X} is built from {shown} and {mark}, but the tables have "
                             "no such glyph or mark")
        by_code[code] = build_letter(glyphs[base], marks[mark], f"0x{code:02X}")
    missing = [c for c in range(256) if c not in by_code]
    if missing:
        raise TableError("no glyph for " + ", ".join(f"0x{c:02X}" for c in missing))
    return by_code, glyphs.get("box")


def code_point(code):
    return 0xE000 + code if code < 0x20 or 0x7F <= code <= 0x9F else code


def draw(rows):
    pen = TTGlyphPen(None)
    inset = (PITCH - DOT) // 2
    for r, row in enumerate(rows):
        bottom = (7 - r) * PITCH  # row 7 stands on the baseline, row 8 hangs below it
        for c, ch in enumerate(row):
            if ch != "#":
                continue
            x0 = PITCH // 2 + c * PITCH + inset
            y0 = bottom + inset
            pen.moveTo((x0, y0))
            pen.lineTo((x0, y0 + DOT))
            pen.lineTo((x0 + DOT, y0 + DOT))
            pen.lineTo((x0 + DOT, y0))
            pen.closePath()
    return pen.glyph()


def build_font(output, paths):
    by_code, box = resolve(paths)
    order = [".notdef"] + [f"zq{c:02X}" for c in range(256)]
    glyf = {".notdef": draw(box)}
    cmap = {}
    for code in range(256):
        name = f"zq{code:02X}"
        glyf[name] = draw(by_code[code])
        cmap[code_point(code)] = name
    fb = FontBuilder(1000, isTTF=True)
    fb.setupHead(unitsPerEm=1000, created=FIXED_TIME, modified=FIXED_TIME, fontRevision=1.0)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyf)
    metrics = {}
    for name in order:
        g = glyf[name]
        metrics[name] = (ADVANCE, getattr(g, "xMin", 0) if g.numberOfContours else 0)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT, lineGap=0)
    fb.setupNameTable({
        "familyName": "ZQ4",
        "styleName": "Regular",
        "uniqueFontIdentifier": "ZQ4-Regular 1.000",
        "fullName": "ZQ4",
        "psName": "ZQ4-Regular",
        "version": "Version 1.000",
        "description": "The radio display font of the ZQ-4M Programmer",
    })
    fb.setupOS2(
        version=4,
        xAvgCharWidth=ADVANCE,
        usWeightClass=400,
        fsType=0,  # installable embedding: the program's own font carries no restriction
        fsSelection=0x40 | 0x80,  # regular, use the typographic metrics
        sTypoAscender=ASCENT,
        sTypoDescender=-DESCENT,
        sTypoLineGap=0,
        usWinAscent=ASCENT,
        usWinDescent=DESCENT,
        sxHeight=5 * PITCH,
        sCapHeight=7 * PITCH,
        panose=_monospaced_panose(),
        ulUnicodeRange1=0x3,       # Basic Latin, Latin-1 Supplement
        ulUnicodeRange2=1 << 28,   # Private Use Area
        ulCodePageRange1=0x1,      # Latin 1
    )
    fb.setupPost(isFixedPitch=1, underlinePosition=-PITCH // 2, underlineThickness=PITCH // 2)
    fb.save(output)


def _monospaced_panose():
    from fontTools.ttLib.tables.O_S_2f_2 import Panose
    p = Panose()
    for field in ("bSerifStyle", "bWeight", "bContrast", "bStrokeVariation", "bArmStyle",
                  "bLetterForm", "bMidline", "bXHeight"):
        setattr(p, field, 0)
    p.bFamilyType = 2
    p.bWeight = 5
    p.bProportion = 9  # monospaced
    return p


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    try:
        build_font(sys.argv[1], sys.argv[2:])
    except TableError as e:
        sys.exit(f"make_font.py: {e}")

#!/usr/bin/python3
"""Writes the manual pages zq4m.1, zq4m-cli.1 and zq4m-radio-sim.1 from the project's own
documentation: README.md for the desktop program, docs/cli.md for the command-line tool and the
simulated radio. The usage lines come from the "$ PROGRAM --help" blocks of those pages, which the
documentation test keeps equal to what the programs print.

Usage: make_man.py SOURCE_TOP OUT_DIR VERSION DATE

Only the markdown the two pages use is understood: "##" headings, paragraphs, fenced blocks,
tables, "-" and "1." lists, `code`, **bold** and [links](...).
"""
import re
import sys
from pathlib import Path


def read_sections(path):
    """(preamble lines, [(heading, lines)]) of a markdown file, split at "## " headings."""
    preamble, sections, current = [], [], None
    in_fence = False
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        if line.startswith("```"):
            in_fence = not in_fence
        if not in_fence and line.startswith("## "):
            current = (line[3:].strip(), [])
            sections.append(current)
        elif current is None:
            if not line.startswith("# "):
                preamble.append(line)
        else:
            current[1].append(line)
    return preamble, sections


def help_block(lines, command):
    """The lines of the fenced block that starts with "$ COMMAND", without that line."""
    for i, line in enumerate(lines):
        if line == "$ " + command:
            out = []
            for text in lines[i + 1:]:
                if text.startswith("```"):
                    return out
                out.append(text)
    sys.exit("make_man.py: no '$ %s' block" % command)


SPECIAL = {"\u2014": "\\(em", "\u2013": "\\(en", "\u00b1": "\\(+-", "\u2192": "\\(->",
           "\u2026": "...", "\u00a0": "\\ "}


def escape(text, dashes=False):
    """Plain text for roff; with dashes, every "-" a minus sign (code, options), set before the
    special characters so that their own escapes stay whole."""
    text = text.replace("\\", "\\e")
    if dashes:
        text = text.replace("-", "\\-")
    for ch, roff in SPECIAL.items():
        text = text.replace(ch, roff)
    return text


def inline(text):
    """Markdown inline markup to roff fonts; plain text escaped."""
    out = []
    pos = 0
    pattern = re.compile(r"`([^`]+)`|\*\*(.+?)\*\*|\[([^\]]+)\]\([^)]*\)")
    for m in pattern.finditer(text):
        out.append(escape(text[pos:m.start()]))
        if m.group(1) is not None:
            out.append("\\fB" + escape(m.group(1), dashes=True) + "\\fR")
        elif m.group(2) is not None:
            out.append("\\fB" + inline(m.group(2)) + "\\fR")
        else:
            out.append(inline(m.group(3)))
        pos = m.end()
    out.append(escape(text[pos:]))
    return "".join(out)


def text_line(text):
    """A line of running text; one that would start with a control character is protected."""
    text = text.strip()
    if text.startswith((".", "'")):
        text = "\\&" + text
    return text


def table_cells(line):
    return [c.strip() for c in line.strip().strip("|").split("|")]


def render(lines):
    """Markdown body lines to roff requests."""
    out = []
    i = 0
    n = len(lines)
    while i < n:
        line = lines[i]
        stripped = line.strip()
        if not stripped:
            i += 1
        elif stripped.startswith("```"):
            i += 1
            out += [".PP", ".RS 2", ".nf"]
            while i < n and not lines[i].startswith("```"):
                code = escape(lines[i])
                out.append(("\\&" + code) if code.startswith((".", "'")) else code)
                i += 1
            i += 1
            out += [".fi", ".RE"]
        elif stripped.startswith("|"):
            rows = []
            while i < n and lines[i].strip().startswith("|"):
                rows.append(table_cells(lines[i]))
                i += 1
            header, body = rows[0], [r for r in rows[2:]]
            for row in body:
                out += [".TP", text_line(inline(row[0]))]
                rest = inline(row[1]) if len(row) > 1 else ""
                for name, cell in zip(header[2:], row[2:]):
                    if cell:
                        rest += " (%s: %s)" % (inline(name), inline(cell))
                out.append(text_line(rest) if rest else "\\&")
        elif re.match(r"^(- |\d+\. )", stripped):
            items = []
            while i < n and lines[i].strip():
                m = re.match(r"^(- |(\d+)\. )(.*)", lines[i].strip())
                if m and not lines[i].startswith(" "):
                    items.append([m.group(2), [m.group(3)]])
                else:
                    items[-1][1].append(lines[i].strip())
                i += 1
            # A list of in-page links is the markdown page's table of contents: not for a manual.
            if all("](#" in " ".join(t) for _, t in items):
                continue
            for number, text in items:
                out.append(".IP %s 4" % (number + "." if number else "\\(bu"))
                out.append(text_line(inline(" ".join(text))))
        else:
            para = []
            while i < n and lines[i].strip() and not lines[i].strip().startswith(("```", "|")):
                para.append(lines[i].strip())
                i += 1
            out += [".PP", text_line(inline(" ".join(para)))]
    return out


def synopsis(usage_lines, program):
    """SYNOPSIS lines from a --help block: every line that names the program or a command."""
    out = []
    for line in usage_lines:
        text = line.strip()
        text = re.sub(r"^usage:\s*", "", text)
        if text.startswith(program + " "):
            pass
        elif line.startswith("  ") and re.match(r"^[a-z]", text) and program == "zq4m-cli":
            text = program + " " + text
        else:
            continue
        words = text.split(" ", 1)
        out += [".PP", "\\fB%s\\fR %s" % (words[0].replace("-", "\\-"),
                                          escape(words[1]) if len(words) > 1 else "")]
    return out


def page(name, summary, version, date, parts):
    head = ['.TH %s 1 "%s" "zq4m %s" "ZQ-4M Programmer"' % (name.upper().replace("-", "\\-"),
                                                              date, version),
            ".SH NAME", "%s \\- %s" % (name.replace("-", "\\-"), escape(summary))]
    body = []
    for title, lines in parts:
        body.append('.SH "%s"' % title)
        body += lines
    return "\n".join(head + body) + "\n"


def subsections(sections):
    out = []
    for heading, lines in sections:
        out += ['.SS "%s"' % inline(heading)] + render(lines)
    return out


def desktop_page(top, version, date):
    preamble, sections = read_sections(top / "README.md")
    named = dict(sections)
    usage = help_block(named["Starting zq4m"], "zq4m --help")
    # The README's opening commands build from source; the manual starts at what the program is.
    intro = [l for l in preamble]
    fence = [k for k, l in enumerate(intro) if l.startswith("```")]
    if len(fence) >= 2:
        intro = intro[fence[1] + 1:]
    intro = intro[:next((k for k, l in enumerate(intro) if l.startswith("Built by")), len(intro))]
    starting = [l for l in named["Starting zq4m"]]
    parts = [
        ("SYNOPSIS", synopsis(usage, "zq4m")),
        ("DESCRIPTION", render(intro) + render(starting)),
        ("FIRST STEPS", render(named["First steps with your radio"])),
        ("TRYING IT WITHOUT A RADIO", render(named["Trying it without a radio"])),
        ("FILES", render(named["Files"])),
        ("TROUBLESHOOTING", render(named["Troubleshooting serial ports on Linux"])),
        ("SEE ALSO", ["\\fBzq4m\\-cli\\fR(1), \\fBzq4m\\-radio\\-sim\\fR(1)"]),
    ]
    return page("zq4m", "desktop programmer for the Orvik ZQ-4M handheld transceiver",
                version, date, parts)


SIM_HEADING = "The simulated radio (zq4m-radio-sim)"


def cli_page(top, version, date):
    preamble, sections = read_sections(top / "docs" / "cli.md")
    named = dict(sections)
    usage = help_block(named["General rules"], "zq4m-cli --help")
    commands = [re.match(r"^\s+([a-z]+)", l).group(1) for l in usage if re.match(r"^\s+[a-z]", l)]
    parts = [("SYNOPSIS", synopsis(usage, "zq4m-cli")),
             ("DESCRIPTION", render(preamble) + render(named["General rules"])),
             ("COMMANDS", subsections([(h, l) for h, l in sections if h in commands]))]
    for heading, lines in sections:
        if heading in commands or heading in ("General rules", SIM_HEADING):
            continue
        parts.append((heading.upper(), render(lines)))
    parts.append(("SEE ALSO", ["\\fBzq4m\\fR(1), \\fBzq4m\\-radio\\-sim\\fR(1)"]))
    return page("zq4m-cli", "the ZQ-4M Programmer's operations for scripts", version, date, parts)


def sim_page(top, version, date):
    _, sections = read_sections(top / "docs" / "cli.md")
    lines = dict(sections)[SIM_HEADING]
    usage = help_block(lines, "zq4m-radio-sim --help")
    parts = [("SYNOPSIS", synopsis(usage, "zq4m-radio-sim")),
             ("DESCRIPTION", render(lines)),
             ("SEE ALSO", ["\\fBzq4m\\fR(1), \\fBzq4m\\-cli\\fR(1)"])]
    return page("zq4m-radio-sim", "a simulated ZQ-4M radio on a pseudo-terminal", version, date,
                parts)


def main():
    if len(sys.argv) != 5:
        sys.exit("usage: make_man.py SOURCE_TOP OUT_DIR VERSION DATE")
    top, out = Path(sys.argv[1]), Path(sys.argv[2])
    version, date = sys.argv[3], sys.argv[4]
    out.mkdir(parents=True, exist_ok=True)
    for name, make in (("zq4m", desktop_page), ("zq4m-cli", cli_page),
                       ("zq4m-radio-sim", sim_page)):
        (out / (name + ".1")).write_text(make(top, version, date), encoding="utf-8")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Makes the kit's built-in stroke faces, kit/core/fonts/hershey_faces.cpp, from Hershey fonts.

    make_hershey_faces.py FONT_DIR > kit/core/fonts/hershey_faces.cpp
    make_hershey_faces.py --check kit/core/fonts/hershey_faces.cpp FONT_DIR

FONT_DIR holds the faces as .jhf files (Debian's hershey-fonts-data puts them in
/usr/share/hershey-fonts). --check ends with status 1 when the table differs from what the
files make.

A .jhf glyph starts on a new line: a number (columns 1-5), the count of coordinate pairs
(columns 6-8), then the pairs, which may go on over the following lines. Each coordinate is
a character whose code minus that of 'R' gives its value, x rightwards and y downwards. The
first pair holds the glyph's left and right edges, the others its points; the pair " R"
lifts the pen. The glyphs stand for the characters from ' ' on, in order.

Each face of the table holds those 96 glyphs, but for ^, which becomes a caret at the capitals'
height (some faces draw an arrow); then the Latin-1 and Latin Extended-A letters that
latin_letters.py makes of them, in the order of their code points; last the replacement mark
for every other character.
"""

import sys
import unicodedata
from pathlib import Path

import latin_letters

# Per face: how many strokes side by side draw a mark (2 where the face's stems are heavy),
# how far below the baseline marks may reach in every font that draws with the face, and the
# marks that suit the cells of those fonts (the small ones draw with the simplex face).
FACES = {
    "rowmans": (1, 3, latin_letters.LARGE),
    "rowmant": (2, 5, latin_letters.FINE),
    "futural": (1, 5, latin_letters.FINE),
    "gothiceng": (2, 5, latin_letters.FINE),
    "scripts": (1, 5, latin_letters.FINE),
}
FIRST_CHARACTER = ord(" ")
CENTRE = ord("R")
PEN_UP = " R"
# The faces stand on the row 9 units below their centre line.
BASELINE = 9
LINE_WIDTH = 100

ACKNOWLEDGEMENTS = """\
// The Hershey Fonts were originally created by Dr. A. V. Hershey while working at the
// U. S. National Bureau of Standards.
// The format of the Font data in this distribution was originally created by
//     James Hurt
//     Cognition, Inc.
//     900 Technology Park Drive
//     Billerica, MA 01821
//     (mit-eddie!ci-dandelion!hurt)"""


class FontError(Exception):
    pass


def read_glyphs(path):
    """The glyphs of a .jhf file, each as (advance, strokes) in font units: x from the left
    edge, y upwards from the baseline."""
    try:
        lines = path.read_text(encoding="ascii").splitlines()
    except (OSError, UnicodeDecodeError) as error:
        raise FontError(f"cannot read {path}: {error}") from error
    glyphs = []
    number = 0
    while number < len(lines):
        line = lines[number]
        number += 1
        if not line.strip():
            continue
        place = f"{path}:{number}"
        try:
            pairs = int(line[5:8])
        except ValueError:
            raise FontError(f"{place}: no count of coordinate pairs in columns 6-8") from None
        text = line[8:]
        while len(text) < 2 * pairs and number < len(lines):
            text += lines[number]
            number += 1
        if pairs < 1 or len(text) != 2 * pairs:
            raise FontError(f"{place}: {pairs} coordinate pairs announced, {len(text) / 2:g} found")
        glyphs.append(glyph_of(text, place))
    if not glyphs:
        raise FontError(f"{path}: no glyphs")
    return glyphs


def glyph_of(text, place):
    left, right = (ord(c) - CENTRE for c in text[:2])
    strokes = [[]]
    for k in range(2, len(text), 2):
        pair = text[k:k + 2]
        if pair == PEN_UP:
            strokes.append([])
            continue
        x, y = (ord(c) - CENTRE for c in pair)
        strokes[-1].append((x - left, BASELINE - y))
    strokes = [stroke for stroke in strokes if stroke]
    return checked((right - left, strokes), place)


def checked(glyph, place):
    """The glyph, if the table can hold it."""
    advance, strokes = glyph
    values = [advance] + [v for s in strokes for point in s for v in point]
    if any(not isinstance(v, int) or not -127 <= v <= 127 for v in values):
        raise FontError(f"{place}: a coordinate beyond -127..127")
    if any(not 2 <= len(s) <= 127 for s in strokes):
        raise FontError(f"{place}: a stroke of one point or of more than 127")
    return glyph


def face_glyphs(name, font_dir):
    """The face's glyphs as the table holds them, each with the comment that names it."""
    glyphs = read_glyphs(font_dir / f"{name}.jhf")
    letters = latin_letters.FaceLetters(glyphs, *FACES[name])
    named = []
    try:
        for index, glyph in enumerate(glyphs):
            code = FIRST_CHARACTER + index
            if chr(code) == "^":
                glyph = checked(latin_letters.caret(letters), f"{name}: the caret")
            named.append((f"'{chr(code)}'" if code < 127 else f"{code}", glyph))
        for code in latin_letters.LETTERS:
            named.append((f"U+{code:04X} {unicodedata.name(chr(code))}",
                          checked(letters.letter(code), f"{name}: U+{code:04X}")))
        named.append(("the replacement mark",
                      checked(latin_letters.replacement_mark(letters), f"{name}: the box")))
    except latin_letters.LetterError as error:
        raise FontError(f"{name}: {error}") from error
    return named


def wrapped(values, indent):
    """C++ lines holding the values, comma after each, at most LINE_WIDTH columns wide."""
    lines, line = [], indent
    for value in values:
        item = f"{value},"
        if len(line) + len(item) + 1 > LINE_WIDTH and line != indent:
            lines.append(line)
            line = indent
        line += item if line == indent else " " + item
    if line != indent:
        lines.append(line)
    return lines


def face_source(name, glyphs):
    lines = [f"constexpr std::int8_t {name}_values[] = {{"]
    starts = [0]
    for comment, (advance, strokes) in glyphs:
        lines.append(f"    // {comment}")
        lines.append(f"    {advance},")
        for stroke in strokes:
            lines += wrapped([len(stroke)] + [v for point in stroke for v in point], "    ")
        starts.append(starts[-1] + 1 + sum(1 + 2 * len(stroke) for stroke in strokes))
    if starts[-1] > 65535:
        raise FontError(f"{name}: too many values for 16-bit starts")
    lines.append("};")
    lines.append(f"constexpr std::uint16_t {name}_starts[] = {{")
    lines += wrapped(starts, "    ")
    lines.append("};")
    return lines


def table_source(font_dir):
    faces = {name: face_glyphs(name, font_dir) for name in FACES}
    lines = [
        "// Made by kit/core/fonts/make_hershey_faces.py from the Hershey fonts of hershey-fonts-data;",
        "// do not edit.",
        "//",
        ACKNOWLEDGEMENTS,
        '#include "hershey_faces.h"',
        "",
        "#include <cstdint>",
        "",
        "namespace kit::hershey {",
        "",
        "namespace {",
        "",
        "// Per glyph: its advance, then each stroke as its number of points and their x, y pairs.",
    ]
    for name, glyphs in faces.items():
        lines += face_source(name, glyphs)
        lines.append("")
    lines.append("}  // namespace")
    lines.append("")
    for name in faces:
        lines.append(f"constexpr Face {name}{{{name}_values, {name}_starts}};")
    lines.append("")
    lines.append("}  // namespace kit::hershey")
    return "\n".join(lines) + "\n"


def main(arguments):
    program = Path(sys.argv[0]).name
    usage = f"usage: {program} FONT_DIR | {program} --check TABLE FONT_DIR"
    try:
        if len(arguments) == 1 and not arguments[0].startswith("-"):
            sys.stdout.write(table_source(Path(arguments[0])))
            return 0
        if len(arguments) == 3 and arguments[0] == "--check":
            table = Path(arguments[1])
            made = table_source(Path(arguments[2]))
            try:
                committed = table.read_text(encoding="utf-8")
            except (OSError, UnicodeDecodeError) as error:
                raise FontError(f"cannot read {table}: {error}") from error
            if committed != made:
                print(f"{program}: {table} differs from what {arguments[2]} makes; remake it with"
                      f" {sys.argv[0]} {arguments[2]} > {table}", file=sys.stderr)
                return 1
            return 0
    except FontError as error:
        print(f"{program}: {error}", file=sys.stderr)
        return 1
    print(usage, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

"""The Latin-1 and Latin Extended-A letters of a Hershey face, made of the face's own glyphs.

A letter with a mark is its base letter with the mark set above or below it, inside the band
of font units that the fonts fill (from TOP down to the face's depth) and, where it is not
wider, inside the base's advance, which the letter keeps: a base too tall for a mark above is
squashed down towards its baseline. Marks are strokes in the face's weight; a dot is the face's
own dot of the i. Letters of their own are joined from the face's letters (æ from a and e, ø
from o and a slash, þ from p and the stem of b) or, where no glyph holds a part (the bowls of
ß, the ascender of ð), drawn onto the part of a glyph they share.

A glyph is (advance, strokes) in font units: x rightwards from the left edge of its advance,
y upwards from the baseline; each stroke a list of (x, y) points.
"""

import math
import unicodedata

# U+00C0 to U+017F, but for the signs × and ÷ among them.
LETTERS = [code for code in range(0xC0, 0x180) if code not in (0xD7, 0xF7)]

TOP = 21  # the top of every font's band: the capitals' height
SMALL_GAP = 2  # between a lowercase letter (at most x-height tall) and the mark over it


class LetterError(Exception):
    pass


def rounded(value):
    return math.floor(value + 0.5)


# Strokes.

def moved(strokes, dx, dy):
    return [[(x + dx, y + dy) for x, y in stroke] for stroke in strokes]


def samples(strokes):
    """Points at unit spacing along the strokes."""
    for stroke in strokes:
        for (x0, y0), (x1, y1) in zip(stroke, stroke[1:]):
            steps = math.ceil(max(abs(x1 - x0), abs(y1 - y0), 1))
            for k in range(steps + 1):
                yield x0 + (x1 - x0) * k / steps, y0 + (y1 - y0) * k / steps


def x_range(strokes, low=-math.inf, high=math.inf):
    """The least and the greatest x of the strokes between the heights low and high."""
    xs = [x for x, y in samples(strokes) if low <= y <= high]
    if not xs:
        raise LetterError(f"no stroke between the heights {low} and {high}")
    return rounded(min(xs)), rounded(max(xs))


def y_range(strokes):
    ys = [y for stroke in strokes for _, y in stroke]
    return min(ys), max(ys)


def centre(strokes, low=-math.inf, high=math.inf):
    left, right = x_range(strokes, low, high)
    return rounded((left + right) / 2)


def clipped(strokes, half_plane):
    """The parts of the strokes in the half-plane (a, b, c), where a x + b y <= c. Cuts fall
    on the nearest unit."""
    a, b, c = half_plane
    parts = []
    for stroke in strokes:
        part = []
        for (x0, y0), (x1, y1) in zip(stroke, stroke[1:]):
            d0, d1 = a * x0 + b * y0 - c, a * x1 + b * y1 - c
            cut = None
            if (d0 <= 0) != (d1 <= 0):
                t = d0 / (d0 - d1)
                cut = (rounded(x0 + (x1 - x0) * t), rounded(y0 + (y1 - y0) * t))
            if d0 <= 0 and not part:
                part = [(x0, y0)]
            if d1 <= 0:
                if not part:
                    part = [cut]
                part.append((x1, y1))
            elif part:
                parts.append(part + [cut])
                part = []
        if part:
            parts.append(part)
    parts = [[p for k, p in enumerate(part) if k == 0 or p != part[k - 1]] for part in parts]
    return [part for part in parts if len(part) > 1]


def squashed(strokes, top):
    """The strokes with what stands above the baseline scaled down to reach top."""
    highest = y_range(strokes)[1]
    return [[(x, rounded(y * top / highest) if y > 0 else y) for x, y in stroke]
            for stroke in strokes]


def joined(left, right, dx):
    """Two glyphs as one, the right one moved dx units rightwards. The advance reaches as far
    as the right one's, and leaves the strokes as much room on the right as the left one's."""
    strokes = left[1] + moved(right[1], dx, 0)
    right_side = max(0, left[0] - x_range(left[1])[1])
    advance = max(left[0], dx + right[0], x_range(strokes)[1] + right_side)
    # What reaches left of the advance moves into it: the wider advance draws further left.
    overhang = max(0, -x_range(strokes)[0])
    return advance + overhang, moved(strokes, overhang, 0)


def fitted(strokes, advance):
    """The strokes moved sideways into 0..advance, or centred on it when they are wider. A
    glyph without an advance stands where its strokes are: so do its marks."""
    if advance <= 0:
        return strokes
    left, right = x_range(strokes)
    if right - left > advance:
        return moved(strokes, rounded((advance - left - right) / 2), 0)
    return moved(strokes, max(0, -left) - max(0, right - advance), 0)


def weighted(strokes, weight):
    """Each stroke drawn weight times, a unit apart across its run: downwards along a wide
    stroke, rightwards along a tall one."""
    heavy = []
    for stroke in strokes:
        xs, ys = [x for x, _ in stroke], [y for _, y in stroke]
        dx, dy = (0, -1) if max(xs) - min(xs) >= max(ys) - min(ys) else (1, 0)
        heavy += [[(x + k * dx, y + k * dy) for x, y in stroke] for k in range(weight)]
    return heavy


# Marks, as strokes around x = 0: those above from y = 0 up to the height of the set, those
# below from the baseline down to the depth d. Two sets: fine marks for faces drawn in cells
# of a dozen pixels and more, and large ones that stay apart in the 8 x 8 cells of the default
# font, where a pixel row is over three units high.


class MarkSet:
    def __init__(self, small_height, capital_height, capital_gap, dot_gap, beside, above, below):
        self.small_height = small_height  # of the marks over lowercase letters
        # Over capitals and ascenders, which are squashed to leave room for them.
        self.capital_height, self.capital_gap = capital_height, capital_gap
        self.dot_gap = dot_gap  # between the dots of a diaeresis, more than a dot's width
        self.beside = beside  # from an ascender to the caron beside it
        self.above = above  # name: strokes for a height
        self.below = below  # name: strokes for a depth


FINE = MarkSet(5, 4, 2, 2, 2, {
    "acute": lambda h: [[(-1, 0), (2, h)]],
    "grave": lambda h: [[(1, 0), (-2, h)]],
    "double acute": lambda h: [[(-3, 0), (-1, h)], [(1, 0), (3, h)]],
    "circumflex": lambda h: [[(-3, 0), (0, h), (3, 0)]],
    "caron": lambda h: [[(-3, h), (0, 0), (3, h)]],
    "breve": lambda h: [[(-3, h), (-2, 1), (-1, 0), (1, 0), (2, 1), (3, h)]],
    "macron": lambda h: [[(-3, h // 2), (3, h // 2)]],
    "tilde": lambda h: [[(x, (h - 3) // 2 + y) for x, y in
                         ((-3, 1), (-2, 2), (-1, 3), (0, 2), (1, 1), (2, 0), (3, 1))]],
    "ring": lambda h: [[(-1, 0), (1, 0), (2, 1), (2, h - 1), (1, h), (-1, h), (-2, h - 1),
                        (-2, 1), (-1, 0)]],
    "turned comma": lambda h: [[(0, 0), (0, 1), (1, h)]],
    "apostrophe": lambda h: [[(1, h), (1, h - 1), (0, 0)]],
}, {
    "cedilla": lambda d: [[(0, 0), (0, -1), (1, -1), (2, -2), (1, -d), (-1, -d)]],
    "comma below": lambda d: [[(1, -1), (1, -2), (0, -d)]],
    "ogonek": lambda d: [[(0, 0), (-2, -2), (-2, 1 - d), (-1, -d), (1, -d)]],
})

LARGE = MarkSet(5, 5, 2, 6, 5, {
    "acute": lambda h: [[(-2, 0), (2, h)]],
    "grave": lambda h: [[(2, 0), (-2, h)]],
    "double acute": lambda h: [[(-5, 0), (-2, h)], [(1, 0), (4, h)]],
    "circumflex": lambda h: [[(-4, 0), (0, h), (4, 0)]],
    "caron": lambda h: [[(-4, h), (0, 0), (4, h)]],
    "breve": lambda h: [[(-5, h), (-4, 1), (4, 1), (5, h)]],
    "macron": lambda h: [[(-5, h // 2), (5, h // 2)]],
    "tilde": lambda h: [[(-6, 1), (-4, h - 1), (-1, h - 1), (1, 1), (4, 1), (6, h - 1)]],
    "ring": lambda h: [[(-3, 0), (3, 0), (3, h), (-3, h), (-3, 0)]],
    "turned comma": lambda h: [[(0, 0), (0, 2), (2, h)]],
    "apostrophe": lambda h: [[(1, h), (0, 0)]],
}, {
    "cedilla": lambda d: [[(0, 0), (0, -1), (2, -2), (0, -d)]],
    "comma below": lambda d: [[(1, -1), (0, -d)]],
    "ogonek": lambda d: [[(0, 0), (-2, -2), (0, -d), (2, -d)]],
})

# The marks of the combining characters that the letters decompose into.
MARKS = {
    "0300": "grave", "0301": "acute", "0302": "circumflex", "0303": "tilde", "0304": "macron",
    "0306": "breve", "0307": "dot", "0308": "diaeresis", "030A": "ring", "030B": "double acute",
    "030C": "caron", "0327": "cedilla", "0328": "ogonek",
}
# The Latvian letters' cedilla is a comma below them, over the g a turned comma.
COMMA_BELOW = set("ĢģĶķĻļŅņŖŗ")
# Carons that stand beside an ascender as an apostrophe.
CARON_BESIDE = set("ďĽľť")


class FaceLetters:
    """The letters of one face, made of its glyphs of the characters from ' ' on."""

    def __init__(self, glyphs, weight, depth, marks):
        self.glyphs = glyphs
        self.weight = weight  # strokes side by side in a mark: 2 in faces of heavy stems
        self.depth = depth  # how far below the baseline a mark may reach
        self.marks = marks
        self.x_height = y_range(self.strokes("x"))[1]

    def glyph(self, character):
        return self.glyphs[ord(character) - ord(" ")]

    def strokes(self, character):
        return self.glyph(character)[1]

    def letter(self, code):
        character = chr(code)
        if character in OWN_LETTERS:
            return OWN_LETTERS[character](self)
        base, mark = (chr(int(part, 16)) for part in unicodedata.decomposition(character).split())
        mark = MARKS[f"{ord(mark):04X}"]
        if character in COMMA_BELOW:
            mark = "turned comma" if base == "g" else "comma below"
        if character in CARON_BESIDE:
            return self.with_apostrophe(base)
        if mark in ("dot", "diaeresis"):
            return self.with_dots(base, 1 if mark == "dot" else 2)
        if mark in self.marks.below:
            return self.with_mark_below(base, mark)
        return self.with_mark_above(base, mark)

    def with_marks(self, glyph, marks):
        advance, strokes = glyph
        return advance, strokes + fitted(marks, advance)

    def mark(self, skeleton):
        return weighted(skeleton, self.weight)

    def dot(self):
        """The dot of the face's i, its bottom left at 0, 0."""
        dots = [s for s in self.strokes("i") if min(y for _, y in s) > self.x_height + 1]
        if not dots:
            raise LetterError("no dot over the i")
        return moved(dots, -x_range(dots)[0], -y_range(dots)[0])

    def dotless(self, character):
        advance, strokes = self.glyph(character)
        return advance, [s for s in strokes if min(y for _, y in s) <= self.x_height + 1]

    # Marks above and below.

    def under_mark(self, base):
        """The base as it stands under a mark: the glyph, the height the mark's bottom stands
        at, the mark's height, and the x the mark centres on."""
        advance, strokes = self.dotless(base) if base in "ij" else self.glyph(base)
        _, top = y_range(strokes)
        if top <= self.x_height + 1:
            height, bottom = self.marks.small_height, top + SMALL_GAP
        else:
            height = self.marks.capital_height
            top = TOP - height - self.marks.capital_gap
            strokes, bottom = squashed(strokes, top), TOP - height
        return (advance, strokes), bottom, height, centre(strokes, top / 2)

    def with_mark_above(self, base, mark):
        glyph, bottom, height, x = self.under_mark(base)
        return self.with_marks(glyph, moved(self.mark(self.marks.above[mark](height)), x, bottom))

    def with_dots(self, base, count):
        glyph, bottom, _, x = self.under_mark(base)
        dot = self.dot()
        width = x_range(dot)[1]
        gap = width + self.marks.dot_gap
        lefts = [x - width // 2] if count == 1 else [x - gap // 2 - width, x + (gap + 1) // 2]
        return self.with_marks(glyph, [s for left in lefts for s in moved(dot, left, bottom)])

    def with_mark_below(self, base, mark):
        """The mark hangs from the middle of the base's foot; the ogonek from its right end."""
        advance, strokes = self.glyph(base)
        x = x_range(strokes, 0, 1)[1] - 1 if mark == "ogonek" else centre(strokes, 0, 1)
        marks = moved(self.mark(self.marks.below[mark](self.depth)), x, 0)
        return self.with_marks((advance, strokes), clipped(marks, (0, -1, self.depth)))

    def with_apostrophe(self, base):
        """The caron beside an ascender, which widens the letter as far as it needs."""
        advance, strokes = self.glyph(base)
        height = self.marks.small_height - 1
        _, right = x_range(strokes, TOP - height)
        mark = moved(self.mark(self.marks.above["apostrophe"](height)), 0, TOP - height)
        return joined((advance, strokes), (0, mark), right + self.marks.beside)

    # Bars and slashes through a letter.

    def with_bar(self, base, height, stem, reach, side=None):
        """The base with a bar at height across its stem: the part of it between the heights
        stem gives (on the left or the right half, when side says so). The bar reaches past
        the stem by reach units to the left and to the right."""
        advance, strokes = self.glyph(base)
        middle = sum(x_range(strokes)) / 2
        low, high = stem
        xs = [x for x, y in samples(strokes) if low <= y <= high and
              (side != "left" or x <= middle) and (side != "right" or x >= middle)]
        left = max(0, rounded(min(xs)) - reach[0])
        right = min(advance, rounded(max(xs)) + reach[1])
        return advance, strokes + self.mark([[(left, height), (right, height)]])

    def with_slash(self, base, low, high):
        advance, strokes = self.glyph(base)
        left, right = x_range(strokes)
        slash = [[(max(0, left - 1), low), (min(advance, right + 1), high)]]
        return advance, strokes + self.mark(slash)

    def with_stroke(self, base, low, high):
        """The L (or the l) with a stroke rising across its stem."""
        advance, strokes = self.glyph(base)
        left, right = x_range(strokes, 6, 12)
        x = rounded((left + right) / 2) if base == "l" else left
        return self.with_marks((advance, strokes), self.mark([[(x - 3, low), (x + 4, high)]]))


def capital_d_bar(face):
    return face.with_bar("D", 10, (6, 15), (2, 3), "left")


def ascender_bar(face, base, reach):
    x = face.x_height
    return face.with_bar(base, (x + TOP) // 2 + 1, (x + 2, TOP - 2), reach,
                         "right" if base == "d" else "left")


def long_s(face):
    """The f without its crossbar; where the face draws none, the f itself."""
    advance, strokes = face.glyph("f")
    x = face.x_height
    return advance, [s for s in strokes if not all(x - 1 <= y <= x + 1 for _, y in s)]


def sharp_s(face):
    """The stem and the arc of ſ, going on into the two bowls of ß."""
    advance, strokes = long_s(face)
    _, stem = x_range(strokes, 4, face.x_height)
    _, end = x_range(strokes, TOP - 1)
    x = face.x_height
    bowls = face.mark([[
        (end, TOP), (end + 2, TOP - 1), (end + 3, TOP - 3), (end + 3, TOP - 5), (end + 1, x),
        (stem + 2, x - 1), (end + 1, x - 2), (end + 3, x - 4), (end + 4, x - 7), (end + 4, 4),
        (end + 3, 2), (end + 1, 0), (stem + 2, 0),
    ]])
    return joined((advance, strokes), (0, bowls), 0)


def eth(face):
    """The o with the curved ascender of ð and its cross stroke."""
    advance, strokes = face.glyph("o")
    left, right = x_range(strokes)
    x = face.x_height
    ascender = [(right, x * 2 // 3), (right, x - 1), (right - 1, x + 3), (right - 3, x + 5),
                (right - 6, TOP)]
    cross = [(left + 3, x + 2), (min(advance, right + 1), x + 5)]
    return advance, strokes + face.mark([ascender, cross])


def thorn(face):
    """The p with the stem of the b above it."""
    advance, strokes = face.glyph("p")
    x = face.x_height
    stem = clipped(face.strokes("b"), (0, -1, -(x + 1)))
    dx = x_range(strokes, -5, -1)[0] - x_range(stem, x + 1, TOP - 2)[0]
    return advance, strokes + moved(stem, dx, 0)


def capital_thorn(face):
    """The P with its bowl, cut off beside the stem, moved down along it."""
    advance, strokes = face.glyph("P")
    stem_left, stem_right = x_range(face.strokes("l"), 6, 12)
    cut = x_range(strokes, 2, 8)[0] + stem_right - stem_left + 1
    right = clipped(strokes, (-1, 0, -cut))
    stem = clipped(strokes, (1, 0, cut)) + clipped(right, (0, 1, 1))
    return advance, stem + moved(clipped(right, (0, -1, -1)), 0, -4)


def ligature(face, first, second):
    """The two letters joined where the right side of the first touches the second."""
    low, high = 2, face.x_height - 2
    dx = x_range(face.strokes(first), low, high)[1] - x_range(face.strokes(second), low, high)[0]
    return joined(face.glyph(first), face.glyph(second), dx)


def capital_ligature(face, first):
    """The A (or the O) cut at its middle, and the E from there on."""
    advance, strokes = face.glyph(first)
    middle = centre(strokes, TOP - 1) if first == "A" else centre(strokes)
    e = face.glyph("E")
    dx = middle - x_range(e[1], 6, 15)[0]
    return joined((advance, clipped(strokes, (1, 0, middle))), e, dx)


def side_by_side(face, first, second):
    a, b = face.glyph(first), face.glyph(second)
    return joined(a, b, x_range(a[1])[1] - x_range(b[1])[0] + 5)


def eng(face, base):
    """The n (or the N) with the descender of the j hanging from its right stem."""
    advance, strokes = face.glyph(base)
    _, j = face.dotless("j")
    dx = x_range(strokes, 1, 6)[1] - x_range(j, 1, face.x_height - 2)[1]
    return advance, strokes + moved(clipped(j, (0, 1, 0)), dx, 0)


def kra(face):
    advance, strokes = face.glyph("K")
    return advance, squashed(strokes, face.x_height)


def middle_dot(face, base):
    """The L (or the l) with a dot beside it, half way up to the x-height."""
    advance, strokes = face.glyph(base)
    dot = face.dot()
    low = face.x_height // 2
    _, right = x_range(strokes, low - 1, low + y_range(dot)[1] + 1)
    return joined((advance, strokes), (0, moved(dot, right + face.marks.beside + 1, low)), 0)


def n_apostrophe(face):
    quote, n = face.glyph("'"), face.glyph("n")
    return joined(quote, n, x_range(quote[1])[1] - x_range(n[1])[0] + 1)


def replacement_mark(face):
    """A box as tall as a capital, for the characters the face does not draw."""
    advance, _ = face.glyph("n")
    boxes = [[(4 + k, k), (advance - 4 - k, k), (advance - 4 - k, TOP - k), (4 + k, TOP - k),
              (4 + k, k)] for k in range(face.weight)]
    return advance, boxes


def caret(face):
    """The face's ^ without the shaft of an arrow, its top at TOP."""
    advance, strokes = face.glyph("^")
    head = [s for s in strokes if len({x for x, _ in s}) > 1]
    return advance, moved(head, 0, TOP - y_range(head)[1])


OWN_LETTERS = {
    "Æ": lambda face: capital_ligature(face, "A"),
    "Ð": capital_d_bar,
    "Ø": lambda face: face.with_slash("O", -1, TOP),
    "Þ": capital_thorn,
    "ß": sharp_s,
    "æ": lambda face: ligature(face, "a", "e"),
    "ð": eth,
    "ø": lambda face: face.with_slash("o", -1, face.x_height + 1),
    "þ": thorn,
    "Đ": capital_d_bar,
    "đ": lambda face: ascender_bar(face, "d", (4, 2)),
    "Ħ": lambda face: face.with_bar("H", 16, (4, 17), (1, 1)),
    "ħ": lambda face: ascender_bar(face, "h", (2, 4)),
    "ı": lambda face: face.dotless("i"),
    "Ĳ": lambda face: side_by_side(face, "I", "J"),
    "ĳ": lambda face: side_by_side(face, "i", "j"),
    "ĸ": kra,
    "Ŀ": lambda face: middle_dot(face, "L"),
    "ŀ": lambda face: middle_dot(face, "l"),
    "Ł": lambda face: face.with_stroke("L", 7, 12),
    "ł": lambda face: face.with_stroke("l", 9, 14),
    "ŉ": n_apostrophe,
    "Ŋ": lambda face: eng(face, "N"),
    "ŋ": lambda face: eng(face, "n"),
    "Œ": lambda face: capital_ligature(face, "O"),
    "œ": lambda face: ligature(face, "o", "e"),
    "Ŧ": lambda face: face.with_bar("T", 10, (4, 14), (3, 3)),
    "ŧ": lambda face: face.with_bar("t", 7, (3, face.x_height - 4), (3, 3)),
    "ſ": long_s,
}

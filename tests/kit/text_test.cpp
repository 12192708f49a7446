/*
 * Tests the kit's text from several sides: the character cell each font and size gets, text drawn
 * on a headless 200 x 100 canvas filled green, and UTF-8 read one cell per character. Characters
 * the faces lack become replacement boxes, and glyph stroke data is checked against known points.
 * A last check is that a glyph renders identically wherever it stands. Drawing tests either read
 * the canvas back with getpixel through the KitTextDrawing fixture, or compare the pixel vectors
 * that drawn returns, where zero counts as no ink.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "drawn_text.h"
#include "fonts.h"
#include "kit/graphics.h"
#include "kit/letters.h"
#include "kit/testing.h"
#include "text.h"

namespace {

using kit_test::all_fonts;
using kit_test::drawn;

// One expected cell: width and height in pixels for a font and size.
struct CellCase {
    int font, size, width, height;
};

class KitCellTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(KitCellTest, FontAndSizeGiveTheirCharacterCell) {
    const CellCase& c = GetParam();
    // The Cell is compared whole, so width and height must both match.
    EXPECT_EQ(kit::cell_size(c.font, c.size), (kit::Cell{c.width, c.height}));
}

INSTANTIATE_TEST_SUITE_P(
    KitText, KitCellTest,
    ::testing::Values(CellCase{TRIPLEX_FONT, 1, 13, 18}, CellCase{TRIPLEX_FONT, 2, 14, 20},
                      CellCase{TRIPLEX_FONT, 6, 36, 51}, CellCase{SANS_SERIF_FONT, 3, 14, 24},
                      CellCase{GOTHIC_FONT, 1, 13, 19}, CellCase{SCRIPT_FONT, 6, 31, 53},
                      CellCase{DEFAULT_FONT, 1, 8, 8}, CellCase{DEFAULT_FONT, 3, 24, 24},
                      // sizes beyond 1..10 are held there; unknown fonts are the default
                      CellCase{TRIPLEX_FONT, 0, 13, 18}, CellCase{DEFAULT_FONT, 99, 80, 80},
                      CellCase{42, 1, 8, 8}));

TEST(KitText, CellsGrowWithTheSize) {
    for (const int font :
         {DEFAULT_FONT, TRIPLEX_FONT, SMALL_FONT, SANS_SERIF_FONT, GOTHIC_FONT, SCRIPT_FONT})
        for (int size = 1; size < 10; ++size) {
            const kit::Cell smaller = kit::cell_size(font, size);
            const kit::Cell larger = kit::cell_size(font, size + 1);
            // Height must grow at every step, while width may stay the same.
            EXPECT_LT(smaller.height, larger.height) << font << " " << size;
            EXPECT_LE(smaller.width, larger.width) << font << " " << size;
        }
}

class KitTextDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        kit::testing::use_headless();
        initwindow(200, 100);
        setfillstyle(SOLID_FILL, GREEN);
        // Everything starts green, so any pixel not green was drawn by the test.
        bar(0, 0, 200, 100);
    }

    // Colours met in the rectangle l..r, t..b (edges included).
    static std::set<int> colours_in(int l, int t, int r, int b) {
        std::set<int> found;
        for (int y = t; y <= b; ++y)
            for (int x = l; x <= r; ++x) found.insert(getpixel(x, y));
        return found;
    }
};

TEST_F(KitTextDrawing, TextFillsExactlyItsCellsWithTheBackgroundAndDrawsInTheColour) {
    setcolor(WHITE);
    setbkcolor(BLUE);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);  // 14 x 20 cells
    outtextxy(10, 20, "Ag");
    const int green = converttorgb(GREEN), blue = converttorgb(BLUE), white = converttorgb(WHITE);
    // Two 14 x 20 cells from (10, 20) cover x 10..37 and y 20..39; inside them there is only
    // background blue and white ink.
    EXPECT_EQ(colours_in(10, 20, 37, 39), (std::set<int>{blue, white}));
    // The one-pixel frame just outside those cells stays green, so neither ink nor background
    // spills past the cells.
    EXPECT_EQ(colours_in(9, 19, 38, 19), std::set<int>{green});   // above
    EXPECT_EQ(colours_in(9, 40, 38, 40), std::set<int>{green});   // below
    EXPECT_EQ(colours_in(9, 20, 9, 39), std::set<int>{green});    // left
    EXPECT_EQ(colours_in(38, 20, 38, 39), std::set<int>{green});  // right
    // Each glyph stands inside its own cell, capitals and descenders alike.
    EXPECT_TRUE(colours_in(10, 20, 23, 39).contains(white));
    EXPECT_TRUE(colours_in(24, 20, 37, 39).contains(white));
    // Rows 34..39 are the bottom six rows of the second cell.
    EXPECT_TRUE(colours_in(24, 34, 37, 39).contains(white));  // the tail of the g
}

TEST_F(KitTextDrawing, TextCoversTheTextDrawnBeforeItAndBlanksAreBackgroundOnly) {
    setbkcolor(RED);
    setcolor(YELLOW);
    settextstyle(GOTHIC_FONT, HORIZ_DIR, 1);  // 13 x 19 cells
    outtextxy(5, 5, "WWWW");
    // Four blanks over the four W's: 4 x 13 = 52 columns (5..56) by 19 rows (5..23) must end up
    // background only, with no trace of the earlier strokes.
    outtextxy(5, 5, "    ");
    EXPECT_EQ(colours_in(5, 5, 56, 23), std::set<int>{converttorgb(RED)});
}

TEST_F(KitTextDrawing, DifferentCharactersDrawDifferentStrokes) {
    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 3);
    outtextxy(0, 0, "O");
    outtextxy(20, 0, "I");
    int differences = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 14; ++x) differences += getpixel(x, y) != getpixel(20 + x, y);
    EXPECT_GT(differences, 10);
}

TEST_F(KitTextDrawing, TextIsClippedAtTheCanvasEdges) {
    setbkcolor(BLUE);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    // Default size 1 gives 8 x 8 cells, so only 10 x 5 pixels of this text land on the canvas;
    // with the colour left unset, the expected ink is white.
    outtextxy(190, 95, "ABC");
    // This text spans x -10..13 and y -4..3, so the visible part is x 0..13 by y 0..3, all
    // covered; column 14 and row 4 stay green.
    outtextxy(-10, -4, "ABC");
    EXPECT_EQ(colours_in(190, 95, 199, 99),
              (std::set<int>{converttorgb(BLUE), converttorgb(WHITE)}));
    EXPECT_FALSE(colours_in(0, 0, 13, 3).contains(converttorgb(GREEN)));
    EXPECT_EQ(colours_in(14, 0, 14, 3), std::set<int>{converttorgb(GREEN)});
    EXPECT_EQ(colours_in(0, 4, 13, 4), std::set<int>{converttorgb(GREEN)});
    // Coordinates near the int limit are only required to return without harm; nothing is checked
    // after them.
    outtextxy(2000000000, 2000000000, "far away");
    outtextxy(-2000000000, 50, "far away");
}

TEST_F(KitTextDrawing, TextIsUtf8OneCellACharacterAndTextwidthCountsTheSame) {
    setbkcolor(BLUE);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);  // 14 x 20 cells
    // Height is the cell height, whatever the characters.
    EXPECT_EQ(textheight("Łódź"), 20);
    // Four characters give 4 x 14 = 56, whatever their byte count.
    EXPECT_EQ(textwidth("Łódź"), 4 * 14);
    EXPECT_EQ(textwidth("\xe2\x82"
                        "A"),
              2 * 14);  // a character cut short, then A
    // Empty text is zero wide.
    EXPECT_EQ(textwidth(""), 0);
    outtextxy(10, 20, "Łódź");
    // The text ends at 10 + 56 = 66, so column 66 is untouched, and the last cell (52..65) has
    // blue background.
    EXPECT_EQ(colours_in(66, 20, 66, 39), std::set<int>{converttorgb(GREEN)});
    EXPECT_TRUE(colours_in(52, 20, 65, 39).contains(converttorgb(BLUE)));
}

// Controls draw nothing, as ever; every other character the faces lack, and every run of
// bytes that could start one character but make none, draws one replacement box.
TEST(KitText, CharactersTheFacesLackDrawOneReplacementBoxEach) {
    // The euro sign stands for the replacement box in the comparisons below.
    constexpr std::string_view euro = "\xe2\x82\xac";
    for (const int font : all_fonts) {
        const std::vector<std::uint32_t> box = drawn(font, 2, euro);
        // The box must differ both from a blank cell and from a question mark.
        EXPECT_NE(box, drawn(font, 2, " ")) << font;
        EXPECT_NE(box, drawn(font, 2, "?")) << font;
        // Tab and escape draw the same as a space: background and no ink.
        for (const std::string_view text : {"\t", "\x1b"})
            EXPECT_EQ(drawn(font, 2, text), drawn(font, 2, " ")) << font;
        // ×, ÷, ƀ, stray bytes and characters cut short
        for (const std::string_view text :
             {"\xc3\x97", "\xc3\xb7", "\xc6\x80", "\x80", "\xff", "\xe2\x82", "\xf0\x9f\x98"})
            EXPECT_EQ(drawn(font, 2, text), box) << font;
        const std::string two_boxes = std::string(euro) + std::string(euro);
        // A surrogate start is refused at its first byte, so the two bytes draw as two boxes.
        EXPECT_EQ(drawn(font, 2, "\xed\xa0"), drawn(font, 2, two_boxes)) << font;  // a surrogate
        // A character cut short draws one box, and the A that cut it still draws as itself.
        EXPECT_EQ(drawn(font, 2,
                        "\xe2\x82"
                        "A"),
                  drawn(font, 2, std::string(euro) + "A"))
            << font;
    }
}

// The strokes of a glyph as lists of x, y values.
std::vector<std::vector<int>> strokes_of(const kit::Glyph& glyph) {
    // Stroke data is a point count followed by that many x, y pairs, repeated; for example {2, 9,
    // 21, 1, 0} gives one stroke {9, 21, 1, 0}.
    std::vector<std::vector<int>> strokes;
    for (std::size_t at = 0; at < glyph.strokes.size();) {
        const std::size_t points = static_cast<std::size_t>(glyph.strokes[at++]);
        // A count below two, or one running past the data, empties the whole result, so an empty
        // result means no strokes or bad data.
        if (points < 2 || at + 2 * points > glyph.strokes.size()) return {};
        strokes.emplace_back(glyph.strokes.begin() + at, glyph.strokes.begin() + at + 2 * points);
        at += 2 * points;
    }
    return strokes;
}

TEST(KitText, BuiltInFacesHaveStrokesForEveryPrintableCharacter) {
    for (const int font : all_fonts)
        for (char c = ' '; c <= '~'; ++c) {
            const kit::Glyph glyph = kit::font_of(font, 1).face->glyph(c);
            // Of printable ASCII, only the space may have no strokes.
            EXPECT_EQ(strokes_of(glyph).empty(), c == ' ') << font << " '" << c << "'";
        }
}

// The caret stands high in its cell: the faces' arrow reached down to the baseline.
TEST(KitText, CaretIsNoArrow) {
    for (const int font : all_fonts)
        for (const int size : {1, 3, 6}) {
            const kit::Cell cell = kit::cell_size(font, size);
            const std::vector<std::uint32_t> caret = drawn(font, size, "^");
            // Reads rows from..to-1 of one drawn cell; each row is cell.width pixels long.
            const auto ink_in_rows = [&](int from, int to) {
                return std::any_of(caret.begin() + from * cell.width,
                                   caret.begin() + to * cell.width,
                                   [](std::uint32_t p) { return p != 0; });
            };
            // There must be ink in the top quarter, rounded up: for an 18-row cell, (18 + 3) / 4 =
            // 5, so rows 0..4.
            EXPECT_TRUE(ink_in_rows(0, (cell.height + 3) / 4)) << font << " " << size;
            // There must be no ink from three fifths down: for an 18-row cell, 18 * 3 / 5 = 10, so
            // rows 10..17 stay clear.
            EXPECT_FALSE(ink_in_rows(cell.height * 3 / 5, cell.height)) << font << " " << size;
        }
}

// Rounding after the cell's corner was added made a glyph differ by a pixel between places.
TEST(KitText, GlyphsComeOutTheSameWhereverTheyStand) {
    std::vector<std::string> characters;
    for (char c = ' '; c <= '~'; ++c) characters.emplace_back(1, c);
    // Each two-byte UTF-8 code (0x80..0x7FF) the kit draws is encoded by hand as a lead byte with
    // the top five bits and a continuation byte with the low six.
    for (char32_t code = 0x80; code < 0x800; ++code)
        if (kit::draws_letter(code))
            characters.push_back(
                {static_cast<char>(0xc0 | code >> 6), static_cast<char>(0x80 | (code & 0x3f))});
    characters.emplace_back("\xe2\x82\xac");  // the replacement box
    std::string text;
    for (const std::string& character : characters) text += character;
    kit::Cell largest;
    // The largest size-10 cell across the fonts sizes the canvas so that both rows fit at every
    // font and size.
    for (const int font : all_fonts)
        largest = {std::max(largest.width, kit::cell_size(font, 10).width),
                   std::max(largest.height, kit::cell_size(font, 10).height)};
    // The two starting points differ in both x and y, and the first x is odd, so any rounding that
    // depends on position shows up.
    const kit::Point first{13, 0}, second{213, 200};  // rows of cells clear of each other
    kit::Canvas canvas(second.x + largest.width * static_cast<int>(characters.size()),
                       second.y + largest.height);
    for (const int font : all_fonts)
        for (int size = 1; size <= 10; ++size) {
            const kit::Font f = kit::font_of(font, size);
            kit::draw_text(canvas, first, text, f, kit::Colour{0xffffff}, kit::Colour{0});
            kit::draw_text(canvas, second, text, f, kit::Colour{0xffffff}, kit::Colour{0});
            std::string differing;
            for (std::size_t i = 0; i < characters.size(); ++i) {
                // Cell i starts i cell widths right of each starting point.
                const int left = static_cast<int>(i) * f.cell.width;
                const auto row = [&](kit::Point place, int y) {
                    // The canvas is row-major with width() pixels per row.
                    return canvas.data() + static_cast<std::size_t>(place.y + y) * canvas.width() +
                           place.x + left;
                };
                bool same = true;
                for (int y = 0; y < f.cell.height; ++y)
                    same = same &&
                           std::equal(row(first, y), row(first, y) + f.cell.width, row(second, y));
                // Differing characters are gathered, so a failure names them all.
                if (!same) differing += characters[i];
            }
            EXPECT_EQ(differing, "") << "font " << font << " size " << size;
        }
}

TEST(KitText, KitDrawsPrintableAsciiAndTheLatinLetters) {
    // Printable ASCII, Latin-1 letters and Latin Extended-A letters up to U+017F must be drawn.
    for (const char32_t code : {U' ', U'A', U'~', U'\u00c0', U'\u00d6', U'\u00d8', U'\u00f6',
                                U'\u00f8', U'\u00ff', U'\u0100', U'\u0131', U'\u017f'})
        EXPECT_TRUE(kit::draws_letter(code)) << static_cast<unsigned>(code);
    // Controls, DEL, the U+0080..U+00BF range, the multiplication and division signs, and anything
    // from U+0180 up must not be drawn.
    for (const char32_t code : {U'\0', U'\t', U'\x7f', U'\u0080', U'\u00a0', U'\u00bf', U'\u00d7',
                                U'\u00f7', U'\u0180', U'\u20ac', U'\ufffd'})
        EXPECT_FALSE(kit::draws_letter(code)) << static_cast<unsigned>(code);
}

// The expected advance and first stroke, as flat x, y values, for one character of a font.
struct KnownGlyph {
    int font;
    char character;
    int advance;
    std::vector<int> first_stroke;
};

class KitKnownGlyphTest : public ::testing::TestWithParam<KnownGlyph> {};

// x counts from the left edge of the advance, y upwards from the baseline, each font its face.
TEST_P(KitKnownGlyphTest, GlyphHoldsTheHersheyPointsOfItsFace) {
    const KnownGlyph& known = GetParam();
    const kit::Glyph glyph = kit::font_of(known.font, 1).face->glyph(known.character);
    EXPECT_EQ(glyph.advance, known.advance);
    const std::vector<std::vector<int>> strokes = strokes_of(glyph);
    ASSERT_FALSE(strokes.empty());
    // Only the first stroke is compared; the others are left unchecked.
    EXPECT_EQ(strokes.front(), known.first_stroke);
}

INSTANTIATE_TEST_SUITE_P(
    KitText, KitKnownGlyphTest,
    ::testing::Values(
        KnownGlyph{DEFAULT_FONT, 'A', 18, {9, 21, 1, 0}},
        KnownGlyph{DEFAULT_FONT, '.', 10, {5, 2, 4, 1, 5, 0, 6, 1, 5, 2}},
        KnownGlyph{TRIPLEX_FONT, '.', 11, {5, 3, 4, 2, 4, 1, 5, 0, 6, 0, 7, 1, 7, 2, 6, 3, 5, 3}},
        KnownGlyph{SMALL_FONT, '.', 10, {5, 2, 4, 1, 5, 0, 6, 1, 5, 2}},
        KnownGlyph{SANS_SERIF_FONT, '.', 8, {4, 5, 3, 4, 4, 3, 5, 4, 4, 5}},
        KnownGlyph{GOTHIC_FONT, '.', 12, {6, 3, 4, 1, 6, 0, 8, 1, 6, 3}},
        KnownGlyph{SCRIPT_FONT, '*', 17, {10, 21, 10, 9}}));

}  // namespace

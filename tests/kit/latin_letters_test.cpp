#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "drawn_text.h"
#include "fonts.h"
#include "kit/graphics.h"
#include "kit/letters.h"
#include "os/utf8.h"
#include "text.h"

namespace {

using kit_test::all_fonts;
using kit_test::drawn;
// The small sizes, where marks have the least room, and the size of the faces' own cells (the
// triplex and script fonts'); the larger ones only scale these further.
constexpr std::array sizes = {1, 2, 3, 4, 6};

// Latin letters drawn on an ASCII letter, whose advance they keep.
struct MarkedLetters {
    char base;
    std::string_view letters;
};

// clang-format off
const std::vector<MarkedLetters> marked_letters = {
    {'A', "ÀÁÂÃÄÅĀĂĄ"}, {'a', "àáâãäåāăą"}, {'C', "ÇĆĈĊČ"}, {'c', "çćĉċč"}, {'D', "ÐĎĐ"},
    {'d', "đ"}, {'E', "ÈÉÊËĒĔĖĘĚ"}, {'e', "èéêëēĕėęě"}, {'G', "ĜĞĠĢ"}, {'g', "ĝğġģ"},
    {'H', "ĤĦ"}, {'h', "ĥħ"}, {'I', "ÌÍÎÏĨĪĬĮİ"}, {'i', "ìíîïĩīĭįı"}, {'J', "Ĵ"}, {'j', "ĵ"},
    {'K', "Ķĸ"}, {'k', "ķ"}, {'L', "ĹĻŁ"}, {'l', "ĺļł"}, {'N', "ÑŃŅŇ"}, {'n', "ñńņň"},
    {'O', "ÒÓÔÕÖØŌŎŐ"}, {'o', "òóôõöøōŏőð"}, {'P', "Þ"}, {'R', "ŔŖŘ"}, {'r', "ŕŗř"},
    {'S', "ŚŜŞŠ"}, {'s', "śŝşš"}, {'T', "ŢŤŦ"}, {'t', "ţŧ"}, {'U', "ÙÚÛÜŨŪŬŮŰŲ"},
    {'u', "ùúûüũūŭůűų"}, {'W', "Ŵ"}, {'w', "ŵ"}, {'Y', "ÝŶŸ"}, {'y', "ýÿŷ"}, {'Z', "ŹŻŽ"},
    {'z', "źżž"}, {'f', "ſ"},
};
// clang-format on

// Letters joined from the face's letters (from the stem of f, for ß), or that reach beside
// their letter (the carons that stand as an apostrophe): at least as wide as each part.
struct JoinedLetter {
    std::string_view letter, parts;
};

const std::vector<JoinedLetter> joined_letters = {
    {"Æ", "AE"}, {"æ", "ae"}, {"Œ", "OE"}, {"œ", "oe"}, {"Ĳ", "IJ"}, {"ĳ", "ij"},
    {"ŉ", "'n"}, {"Ŀ", "L"},  {"ŀ", "l"},  {"ß", "f"},  {"Ŋ", "Nj"}, {"ŋ", "nj"},
    {"þ", "pb"}, {"Ľ", "L"},  {"ď", "d"},  {"ľ", "l"},  {"ť", "t"},
};

std::vector<std::string> characters_of(std::string_view text) {
    std::vector<std::string> characters;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = os::utf8_character(text.substr(at)).length;
        characters.emplace_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

kit::Glyph glyph_of(int font, std::string_view character) {
    return kit::font_of(font, 1).face->glyph(os::utf8_character(character).code);
}

// How far up and down a glyph's strokes reach, in font units.
std::pair<int, int> heights_of(const kit::Glyph& glyph) {
    std::pair<int, int> heights{127, -127};
    for (std::size_t at = 0; at < glyph.strokes.size();) {
        const int points = glyph.strokes[at++];
        for (int k = 0; k < points; ++k, at += 2) {
            heights.first = std::min<int>(heights.first, glyph.strokes[at + 1]);
            heights.second = std::max<int>(heights.second, glyph.strokes[at + 1]);
        }
    }
    return heights;
}

// How many columns of the blank cells beside it a character inks, on the left and the right.
std::pair<int, int> reach_beside(int font, int size, std::string_view character) {
    const int width = kit::cell_size(font, size).width;
    const std::vector<std::uint32_t> pixels = drawn(font, size, " " + std::string(character) + " ");
    const std::vector<std::uint32_t> blank(width, 0);
    const auto inked = [&](const std::uint32_t* cell) {
        return std::memcmp(cell, blank.data(), width * sizeof *cell) != 0;
    };
    std::pair<int, int> reach{0, 0};
    for (std::size_t row = 0; row < pixels.size(); row += 3 * width) {
        const std::uint32_t* left = pixels.data() + row;
        const std::uint32_t* right = left + 2 * width;
        if (inked(left))
            for (int x = 0; x < width; ++x)
                if (left[x] != 0) {
                    reach.first = std::max(reach.first, width - x);
                    break;
                }
        if (inked(right))
            for (int x = width; x > 0; --x)
                if (right[x - 1] != 0) {
                    reach.second = std::max(reach.second, x);
                    break;
                }
    }
    return reach;
}

// The reach of an ASCII letter, drawn once for all the letters made of it.
std::pair<int, int> part_reach_beside(int font, int size, char part) {
    static std::map<std::tuple<int, int, char>, std::pair<int, int>> known;
    const auto [at, added] = known.try_emplace({font, size, part});
    if (added) at->second = reach_beside(font, size, {&part, 1});
    return at->second;
}

// A letter stays in its cell: its strokes keep to the font's band of units, and drawn between
// blank cells it inks none of them; in both as far as the letters it is made of reach already
// (descenders in the default font, the script face's flourishes).
void expect_inside_its_cell(int font, std::string_view letter, std::string_view parts) {
    const kit::Font f = kit::font_of(font, 1);
    std::pair<int, int> band{f.bottom, f.top};
    for (const char part : parts) {
        const std::pair<int, int> heights = heights_of(f.face->glyph(part));
        band = {std::min(band.first, heights.first), std::max(band.second, heights.second)};
    }
    const std::pair<int, int> heights = heights_of(glyph_of(font, letter));
    EXPECT_TRUE(heights.first >= band.first && heights.second <= band.second)
        << "font " << font << " " << letter << ": " << heights.first << ".." << heights.second;
    for (const int size : sizes) {
        std::pair<int, int> allowed{0, 0};
        for (const char part : parts) {
            const std::pair<int, int> reach = part_reach_beside(font, size, part);
            allowed = {std::max(allowed.first, reach.first),
                       std::max(allowed.second, reach.second)};
        }
        const std::pair<int, int> reach = reach_beside(font, size, letter);
        EXPECT_TRUE(reach.first <= allowed.first && reach.second <= allowed.second)
            << "font " << font << " size " << size << " " << letter << ": " << reach.first
            << " columns left, " << reach.second << " right";
    }
}

// Cells a few pixels wide (the small font's three smallest sizes) have no room to set marks
// apart.
bool has_room_for_marks(int font, int size) { return kit::cell_size(font, size).width >= 7; }

TEST(KitLatinLetters, TablesHoldEveryLetterTheKitDrawsBeyondAsciiOnce) {
    std::multiset<char32_t> listed;
    for (const MarkedLetters& group : marked_letters)
        for (const std::string& letter : characters_of(group.letters))
            listed.insert(os::utf8_character(letter).code);
    for (const JoinedLetter& joined : joined_letters)
        listed.insert(os::utf8_character(joined.letter).code);
    std::multiset<char32_t> drawn_beyond_ascii;
    for (char32_t code = 0x80; code < 0x3000; ++code)
        if (kit::draws_letter(code)) drawn_beyond_ascii.insert(code);
    EXPECT_EQ(listed, drawn_beyond_ascii);
    EXPECT_EQ(listed.size(), 190u);
}

TEST(KitLatinLetters, LettersWithMarksKeepTheirBaseLettersAdvanceAndStayInTheirCells) {
    for (const int font : all_fonts)
        for (const MarkedLetters& group : marked_letters)
            for (const std::string& letter : characters_of(group.letters)) {
                EXPECT_EQ(glyph_of(font, letter).advance,
                          kit::font_of(font, 1).face->glyph(group.base).advance)
                    << "font " << font << " " << letter;
                expect_inside_its_cell(font, letter, {&group.base, 1});
            }
}

// In every font, each letter shows its mark: it draws differently from its base letter and from
// the other letters on that base.
TEST(KitLatinLetters, LettersDrawApartFromTheirBaseAndTheirSiblings) {
    for (const int font : all_fonts)
        for (const int size : sizes) {
            if (!has_room_for_marks(font, size)) continue;
            for (const MarkedLetters& group : marked_letters) {
                const std::string base(1, group.base);
                std::vector<std::pair<std::vector<std::uint32_t>, std::string>> seen{
                    {drawn(font, size, base), base}};
                for (const std::string& letter : characters_of(group.letters)) {
                    const std::vector<std::uint32_t> pixels = drawn(font, size, letter);
                    for (const auto& [other, other_letter] : seen)
                        // Ð and Đ are one shape, a D with a bar through its stem; the script
                        // face's f has no crossbar, so its long s is that f.
                        EXPECT_TRUE(pixels != other || letter == "Đ" ||
                                    (letter == "ſ" && font == SCRIPT_FONT))
                            << "font " << font << " size " << size << ": " << letter << " draws as "
                            << other_letter;
                    seen.emplace_back(pixels, letter);
                }
            }
        }
}

TEST(KitLatinLetters, JoinedLettersAreAsWideAsTheirPartsDrawApartFromThemAndStayInTheirCells) {
    for (const int font : all_fonts)
        for (const JoinedLetter& joined : joined_letters) {
            for (const char part : joined.parts) {
                EXPECT_GE(glyph_of(font, joined.letter).advance,
                          kit::font_of(font, 1).face->glyph(part).advance)
                    << "font " << font << " " << joined.letter << " " << part;
                for (const int size : sizes) {
                    if (!has_room_for_marks(font, size)) continue;
                    EXPECT_NE(drawn(font, size, joined.letter), drawn(font, size, {&part, 1}))
                        << "font " << font << " size " << size << " " << joined.letter;
                }
            }
            expect_inside_its_cell(font, joined.letter, joined.parts);
        }
}

}  // namespace

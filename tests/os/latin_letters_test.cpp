// The Latin letters of names and their letter case.
#include <gtest/gtest.h>

#include "os/latin_letters.h"

namespace {

TEST(LatinLetters, LettersAreAsciisAndLatin1sAndExtendedAsButTheSigns) {
    // Letters without a case (ß, ı, ĸ, ſ) still count as letters.
    for (const char32_t letter : {U'a', U'Z', U'À', U'ÿ', U'ß', U'Ā', U'ſ', U'ı', U'ĸ'})
        EXPECT_TRUE(os::is_letter(letter)) << static_cast<unsigned>(letter);
    // Punctuation, digits and space are not letters, nor are the signs inside Latin-1 or the
    // characters past U+017F.
    for (const char32_t other : {U'@', U'[', U'0', U' ', U'×', U'÷', U'¿', U'€', U'ƀ'})
        EXPECT_FALSE(os::is_letter(other)) << static_cast<unsigned>(other);
}

TEST(LatinLetters, EveryCapitalHasItsSmallLetterAndSmallLettersStay) {
    // A pair need not come from one row of the table: İ folds to the ASCII i, and ſ to s.
    const struct {
        char32_t capital, small;
    } pairs[] = {
        {U'A', U'a'}, {U'Z', U'z'}, {U'É', U'é'}, {U'Þ', U'þ'}, {U'Ā', U'ā'}, {U'Ķ', U'ķ'},
        {U'Ĺ', U'ĺ'}, {U'Ň', U'ň'}, {U'Ŋ', U'ŋ'}, {U'Ŷ', U'ŷ'}, {U'Ÿ', U'ÿ'}, {U'Ź', U'ź'},
        {U'Ž', U'ž'}, {U'Ł', U'ł'}, {U'Ő', U'ő'}, {U'Œ', U'œ'}, {U'İ', U'i'}, {U'ſ', U's'},
    };
    for (const auto& p : pairs) {
        EXPECT_EQ(os::small_letter(p.capital), p.small) << static_cast<unsigned>(p.capital);
        // Folding a small letter leaves it unchanged.
        EXPECT_EQ(os::small_letter(p.small), p.small) << static_cast<unsigned>(p.small);
    }
    // No case, or no letter: as they are.
    for (const char32_t code : {U'ß', U'ı', U'ĸ', U'ŉ', U'×', U'÷', U'1', U'-', U'€'})
        EXPECT_EQ(os::small_letter(code), code) << static_cast<unsigned>(code);
}

TEST(LatinLetters, EveryLetterFoldsToASmallLetterThatStays) {
    // Across U+00C0..U+017F, folding any letter must give a small letter that stays put when
    // folded again and is still a letter.
    for (char32_t code = 0xc0; code <= 0x17f; ++code) {
        if (!os::is_letter(code)) continue;
        const char32_t small = os::small_letter(code);
        EXPECT_EQ(os::small_letter(small), small) << static_cast<unsigned>(code);
        EXPECT_TRUE(os::is_letter(small)) << static_cast<unsigned>(code);
    }
}

}  // namespace

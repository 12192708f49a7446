// The console's typed text as UTF-8, from reads of UTF-16 as the console gives them.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "console_input_windows.h"

namespace {

using console::detail::ConsoleInput;
constexpr wchar_t ctrl_z = 0x1a;

// The reads, one after another; after the last, the console says the input has ended.
ConsoleInput::Read reads_of(std::deque<std::optional<std::wstring>> reads) {
    return [reads](wchar_t* units, std::size_t size) mutable -> std::optional<std::size_t> {
        if (reads.empty()) return 0;
        const std::optional<std::wstring> read = reads.front();
        reads.pop_front();
        if (!read) return std::nullopt;
        EXPECT_LE(read->size(), size);
        read->copy(units, read->size());
        return read->size();
    };
}

// The texts a reader gets, each ended by an end of input, until two ends come in a row.
std::vector<std::string> texts(ConsoleInput& input) {
    std::vector<std::string> got;
    for (std::string text;; text.clear()) {
        for (int c; (c = input.sbumpc()) != std::char_traits<char>::eof();)
            text += static_cast<char>(c);
        if (text.empty() && !got.empty() && got.back().empty()) break;
        got.push_back(text);
    }
    got.pop_back();  // the first of the two ends
    return got;
}

TEST(ConsoleInput, TypedLinesComeAsUtf8WithUnixLineEnds) {
    struct Case {
        const char* what;
        std::deque<std::optional<std::wstring>> reads;
        std::vector<std::string> texts;
    };
    const std::vector<Case> cases = {
        {"Latin letters",
         {L"J\u00fcrgen\r\n", L"\u0141ukasz Zo\u00eb\r\n"},
         {"J\xc3\xbcrgen\n\xc5\x81ukasz Zo\xc3\xab\n"}},
        {"a pair cut by the end of a read", {L"a\xd83d", L"\xde00\r\n"}, {"a\xf0\x9f\x98\x80\n"}},
        {"CR LF cut by the end of a read", {L"abc\r", L"\n"}, {"abc\n"}},
        {"a CR alone stays", {L"a\rb\r\n"}, {"a\rb\n"}},
        {"a lone surrogate", {L"\xde00x\r\n"}, {"\xef\xbf\xbdx\n"}},
        {"Ctrl+Z ends the input after the text before it",
         {std::wstring(L"ab") + ctrl_z + L"cd\r\n", L"ef\r\n"},
         {"ab", "ef\n"}},
        {"Ctrl+Z alone", {ctrl_z + std::wstring(L"\r\n"), L"ef\r\n"}, {"", "ef\n"}},
    };
    for (const Case& c : cases) {
        ConsoleInput input(reads_of(c.reads));
        EXPECT_EQ(texts(input), c.texts) << c.what;
        EXPECT_FALSE(input.failed()) << c.what;
    }
}

TEST(ConsoleInput, AFailedReadEndsTheInputAndSaysSo) {
    ConsoleInput input(reads_of({L"x\r\n", std::nullopt}));
    EXPECT_EQ(input.sbumpc(), 'x');
    EXPECT_EQ(input.sbumpc(), '\n');
    EXPECT_FALSE(input.failed());
    EXPECT_EQ(input.sbumpc(), std::char_traits<char>::eof());
    EXPECT_TRUE(input.failed());
}

}  // namespace

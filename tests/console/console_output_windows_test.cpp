// What the Windows console is given of the program's UTF-8: whole characters, however the
// program's writes cut them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "console_output_windows.h"

namespace {

using console::detail::ConsoleOutput;

TEST(ConsoleOutput, EachCharacterReachesTheConsoleWhole) {
    struct Case {
        const char* what;
        std::vector<std::string> writes;
        std::vector<std::wstring> shown;  // each write to the console
    };
    const std::vector<Case> cases = {
        {"whole writes",
         {"It is  J\xc3\xbcrgen", "'s turn.\n"},
         {L"It is  J\u00fcrgen", L"'s turn.\n"}},
        {"a character cut between two writes", {"J\xc3", "\xbcrgen"}, {L"J", L"\u00fcrgen"}},
        {"a byte at a time", {"\xc5", "\x81", "a"}, {L"\u0141", L"a"}},
        {"four bytes in three writes", {"\xf0\x9f", "\x98", "\x80!"}, {L"\xd83d\xde00!"}},
        {"bytes that make no character", {"a\xff", "b"}, {L"a\xfffd", L"b"}},
        {"a lead whose character never comes", {"a\xc3", "b"}, {L"a", L"\ufffdb"}},
    };
    for (const Case& c : cases) {
        std::vector<std::wstring> shown;
        ConsoleOutput console([&shown](const wchar_t* units, std::size_t count) {
            shown.emplace_back(units, count);
        });
        std::ostream out(&console);
        for (const std::string& write : c.writes) {
            if (write.size() == 1)
                out.put(write[0]);  // as a stream's single characters come
            else
                out << write;
        }
        EXPECT_EQ(shown, c.shown) << c.what;
    }
}

}  // namespace

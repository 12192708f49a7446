// The contact limit counts the text with each line end as one character, on both systems: a
// book filled on one reads whole on the other, whichever line ends its file holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contacts/contact_file.h"
#include "contacts/contact_match.h"
#include "contacts/contact_text.h"
#include "tests/contacts/book_file.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/text_file.h"

namespace {

// The book with empty lines before its "}", as deletes leave them, to the given length.
std::string paddedTo(const std::string& book, std::size_t length) {
    return book.substr(0, book.size() - 1) + std::string(length - book.size(), '\n') + "}";
}

TEST(StoreLimit, ABookReadsTheSameWithEitherLineEndsUpToTheLimit) {
    int count = 0;
    std::string lastName;
    const std::string full = fullBook(count, lastName);

    struct Case {
        const char* what;
        std::string text;
        ReadStatus status;
    };
    const std::vector<Case> cases = {
        {"filled by adding", full, ReadStatus::read},
        {"at the limit", paddedTo(full, textSize), ReadStatus::read},
        {"one character beyond", paddedTo(full, textSize + 1), ReadStatus::tooBig},
    };
    for (const Case& c : cases) {
        for (const std::string& bytes : {c.text, crLfBytes(c.text)}) {
            SCOPED_TRACE(std::string(c.what) + (bytes == c.text ? ", LF" : ", CR LF"));
            ScratchDir dir;
            writeBookFile(bytes);
            char text[textSize];
            int length = 0;
            EXPECT_EQ(readBook(text, length), c.status);
            const std::string expected = c.text.substr(0, textSize);
            EXPECT_EQ(length, static_cast<int>(expected.size()));
            EXPECT_TRUE(std::string(text, length) == expected) << "another text than the book's";
            if (c.status != ReadStatus::read) continue;
            EXPECT_EQ(countRecords(text, length), count);
            int bodyStart = 0, bodyEnd = 0;
            EXPECT_TRUE(
                findRecord(text, length, count, lastName.c_str(), "Home", bodyStart, bodyEnd));
        }
    }
}

}  // namespace

// The contact text as the readers see it: counting, record scans, readings, matching and the
// texts the writers build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contacts/contact_match.h"
#include "contacts/contact_text.h"

namespace {

// Checks the contact-text functions on in-memory strings: counting records, scanning bodies with a
// cursor, the filtered and raw readings of one body, searching, deleting and adding. The helpers
// turn each C-style call, which fills caller arrays and returns a length or -1, into a std::string
// or vector so a whole result compares at once. Scans and searches start from a zeroed cursor that
// each call moves one record on, and a delete first needs the count from countRecords to hand to
// findRecord. Search compares keys with the filtered reading, delete with the raw one, both
// ignoring letter case.
const std::string exampleBook = ".\n`Dentist/Work(123)\n`Taxi Stand-2/Home(987)\n}";

int length(const std::string& text) { return static_cast<int>(text.size()); }

// Every body that record scans from a zeroed cursor yield, in order.
std::vector<std::string> scanAll(const std::string& text) {
    std::vector<std::string> bodies;
    structure cursor;
    setToZero(&cursor);
    char body[textSize];
    // A negative return ends the loop: -1 means no record is left and the cursor has not moved. n
    // is the body's length, and only that much of body is used.
    for (int n; (n = scanRecord(text.data(), length(text), &cursor, body)) >= 0;)
        bodies.emplace_back(body, n);
    return bodies;
}

// Names, types and numbers of the records a search with these keys shows, in order.
std::vector<std::string> searchMatches(const std::string& text, const char* keyName,
                                       const char* keyType) {
    std::vector<std::string> shown;
    structure cursor;
    setToZero(&cursor);
    const int count = countRecords(text.data(), length(text));
    for (int i = 0; i < count; ++i) {
        char name[fieldSize], type[fieldSize], number[fieldSize];
        // Each call moves the cursor past one record whether or not it matches, so count calls
        // walk every record. When the count exceeds the records, the extra calls show nothing.
        if (compareRecord(text.data(), length(text), &cursor, keyName, keyType, name, type, number))
            shown.push_back(std::string(name) + "|" + type + "|" + number);
    }
    return shown;
}

// The whole file text a delete-one with these keys leaves, or "" when nothing matches.
std::string afterDeleting(const std::string& text, const char* keyName, const char* keyType) {
    int start = 0, end = 0;
    const int count = countRecords(text.data(), length(text));
    // A miss gives "" and a refused cut gives "?", so a test tells a miss, a refusal and a real
    // text apart.
    if (!findRecord(text.data(), length(text), count, keyName, keyType, start, end)) return "";
    char out[textSize];
    const int n = textWithoutRecord(text.data(), length(text), start, end, out);
    return n < 0 ? "?" : std::string(out, n);
}

std::string afterAdding(const std::string& text, const char* name, const char* type,
                        const char* number) {
    char out[textSize];
    const int n = textWithRecord(text.data(), length(text), name, type, number, out);
    // "FULL" stands for a negative return, which comes when the new text would not fit in textSize
    // bytes.
    return n < 0 ? "FULL" : std::string(out, n);
}

TEST(StoreText, ExampleBookCountsAndScansItsRecordsInOrder) {
    EXPECT_EQ(countRecords(exampleBook.data(), length(exampleBook)), 2);
    EXPECT_EQ(scanAll(exampleBook),
              (std::vector<std::string>{"Dentist/Work(123", "Taxi Stand-2/Home(987"}));

    // Blank lines, as deletes leave them, are passed over by both the count and the scan.
    const std::string spaced = ".\n\n`A/B(1)\n\n\n`C/D(2)\n`E/F(3)\n\n}";
    EXPECT_EQ(countRecords(spaced.data(), length(spaced)), 3);
    EXPECT_EQ(scanAll(spaced), (std::vector<std::string>{"A/B(1", "C/D(2", "E/F(3"}));
}

TEST(StoreText, CursorStandsPastTheRecordScanned) {
    const std::string text = "`Dentist/Work(123)\n`Taxi Stand-2/Home(987)\n}";
    structure cursor;
    setToZero(&cursor);
    char body[textSize];
    // Worked positions: the backquote is at 0, the body at 1 to 16, ")" at 17 and the line end at
    // 18, so the cursor stops on the line end after ")". The second body runs from 20 to 40 and
    // leaves it at 42, while totalLength adds up body lengths, 16 + 21 = 37.
    ASSERT_EQ(scanRecord(text.data(), length(text), &cursor, body), 16);
    EXPECT_STREQ(body, "Dentist/Work(123");
    EXPECT_EQ(cursor.position, 16 + 2);
    EXPECT_EQ(cursor.totalLength, 16);
    ASSERT_EQ(scanRecord(text.data(), length(text), &cursor, body), 21);
    EXPECT_STREQ(body, "Taxi Stand-2/Home(987");
    EXPECT_EQ(cursor.position, 18 + 1 + 21 + 2);
    EXPECT_EQ(cursor.totalLength, 16 + 21);
    // No further record: the cursor stays where it was.
    EXPECT_EQ(scanRecord(text.data(), length(text), &cursor, body), -1);
    EXPECT_EQ(cursor.position, 42);
    EXPECT_EQ(cursor.totalLength, 37);
}

TEST(StoreText, FilteredAndRawReadingsOfOneBody) {
    const std::string body = "O'Hara Lee-2/Home2(55-12";
    char name[fieldSize], type[fieldSize], number[fieldSize];
    // The filtered reading drops the apostrophe but keeps the space, hyphen and digit in the name,
    // drops the digit from the type and keeps only the number's digits; the raw reading keeps name
    // and type as written.
    filteredReading(body.data(), length(body), name, type, number);
    EXPECT_STREQ(name, "OHara Lee-2");
    EXPECT_STREQ(type, "Home");
    EXPECT_STREQ(number, "5512");
    rawReading(body.data(), length(body), name, type);
    EXPECT_STREQ(name, "O'Hara Lee-2");
    EXPECT_STREQ(type, "Home2");

    // Latin letters count as letters, other characters do not (an Arabic-Indic digit one, a
    // euro sign); bytes that make no UTF-8 character, as an older Latin-1 file holds "é" and
    // "ü", are kept as they are.
    const std::string accented = "Jos\xc3\xa9 \xc5\x81uk\xe2\x82\xac/Caf\xc3\xa9(0\xd9\xa1";
    filteredReading(accented.data(), length(accented), name, type, number);
    EXPECT_STREQ(name, "Jos\xc3\xa9 \xc5\x81uk");
    EXPECT_STREQ(type, "Caf\xc3\xa9");
    EXPECT_STREQ(number, "0");
    const std::string latin1 = "Jos\xe9/B\xfcro(1";
    filteredReading(latin1.data(), length(latin1), name, type, number);
    EXPECT_STREQ(name, "Jos\xe9");
    EXPECT_STREQ(type, "B\xfcro");
    const std::string dots = "../Home(1";
    filteredReading(dots.data(), length(dots), name, type, number);
    EXPECT_STREQ(name, "");
}

TEST(StoreText, LongFieldsAreCutAt49BytesBetweenCharacters) {
    const std::string longName(80, 'n'), longType(80, 't'), longNumber(80, '7');
    const std::string body = longName + "/" + longType + "(" + longNumber;
    char name[fieldSize], type[fieldSize], number[fieldSize];
    filteredReading(body.data(), length(body), name, type, number);
    // Each field keeps 49 of the 80 bytes given, and the raw reading cuts at the same length.
    EXPECT_EQ(std::string(name), longName.substr(0, 49));
    EXPECT_EQ(std::string(type), longType.substr(0, 49));
    EXPECT_EQ(std::string(number), longNumber.substr(0, 49));
    rawReading(body.data(), length(body), name, type);
    EXPECT_EQ(std::string(name), longName.substr(0, 49));
    EXPECT_EQ(std::string(type), longType.substr(0, 49));

    // 24 "é" take 48 bytes: a 25th does not fit whole and is left out.
    std::string accents;
    for (int i = 0; i < 30; ++i) accents += "\xc3\xa9";
    const std::string accented = accents + "/" + accents + "(1";
    filteredReading(accented.data(), length(accented), name, type, number);
    EXPECT_EQ(std::string(name), accents.substr(0, 48));
    EXPECT_EQ(std::string(type), accents.substr(0, 48));
}

TEST(StoreText, SearchMatchesNameAndTypeLetterCaseAside) {
    EXPECT_EQ(searchMatches(exampleBook, "dentist", "WORK"),
              (std::vector<std::string>{"Dentist|Work|123"}));
    EXPECT_TRUE(searchMatches(exampleBook, "Dentist", "Home").empty());
    // Case is ignored but spaces are not, so a trailing space in the key misses.
    EXPECT_TRUE(searchMatches(exampleBook, "Dentist ", "Work").empty());

    const std::string oHara = "`O'Hara/Home2(55-12)\n}";
    // Search compares with the filtered reading, so a key typed with the apostrophe or the type's
    // digit finds nothing.
    EXPECT_EQ(searchMatches(oHara, "OHara", "Home"), (std::vector<std::string>{"OHara|Home|5512"}));
    EXPECT_TRUE(searchMatches(oHara, "O'Hara", "Home").empty());
    EXPECT_TRUE(searchMatches(oHara, "OHara", "Home2").empty());

    const std::string twice = ".\n`Ann/Home(1)\n`Bob/Home(2)\n`ANN/home(3)\n}";
    EXPECT_EQ(searchMatches(twice, "ann", "HOME"),
              (std::vector<std::string>{"Ann|Home|1", "ANN|home|3"}));

    // The Latin letters fold too: "ZOË" finds "Zoë", "ŁUKASZ" "Łukasz"; É is not E, and bytes
    // of an older file match only themselves.
    const std::string latin =
        "`Zo\xc3\xab/B\xc3\xbcro(1)\n`\xc5\x81ukasz/Home(2)\n`Jos\xe9/Home(3)\n}";
    EXPECT_EQ(searchMatches(latin, "ZO\xc3\x8b", "B\xc3\x9cRO"),
              (std::vector<std::string>{"Zo\xc3\xab|B\xc3\xbcro|1"}));
    EXPECT_EQ(searchMatches(latin, "\xc5\x81UKASZ", "home"),
              (std::vector<std::string>{"\xc5\x81ukasz|Home|2"}));
    EXPECT_EQ(searchMatches(latin, "\xc5\x82ukasz", "HOME"),
              (std::vector<std::string>{"\xc5\x81ukasz|Home|2"}));
    EXPECT_TRUE(searchMatches(latin, "Zoe", "Buro").empty());
    EXPECT_EQ(searchMatches(latin, "Jos\xe9", "home"),
              (std::vector<std::string>{"Jos\xe9|Home|3"}));
    EXPECT_TRUE(searchMatches(latin, "Jos\xc9", "home").empty());
}

TEST(StoreText, DeleteOneCutsTheFirstRawMatch) {
    // The deleted record leaves blank lines where it stood. The scans pass over these, so a second
    // delete works on the first's result and reaches the next record with the same keys.
    EXPECT_EQ(afterDeleting(exampleBook, "dentist", "WORK"), ".\n\n`Taxi Stand-2/Home(987)\n\n}");
    EXPECT_EQ(afterDeleting("`Ann/Home(1)\n}", "Ann", "Home"), "\n\n}");
    EXPECT_EQ(afterDeleting(exampleBook, "Dentist", "Home"), "");

    const std::string twice = ".\n`Ann/Home(1)\n`Ann/Home(2)\n}";
    const std::string once = afterDeleting(twice, "Ann", "Home");
    EXPECT_EQ(once, ".\n\n`Ann/Home(2)\n\n}");
    EXPECT_EQ(afterDeleting(once, "Ann", "Home"), ".\n\n\n\n\n}");

    // The raw reading keeps what the filtered one drops.
    const std::string oHara = "`O'Hara/Home2(55-12)\n}";
    // Delete matches the raw reading, ignoring case: "home2" finds "Home2", while the filtered
    // "OHara" or "Home" do not.
    EXPECT_EQ(afterDeleting(oHara, "O'Hara", "home2"), "\n\n}");
    EXPECT_EQ(afterDeleting(oHara, "OHara", "Home2"), "");
    EXPECT_EQ(afterDeleting(oHara, "O'Hara", "Home"), "");
}

TEST(StoreText, AddingAppendsTheRecordBeforeANewTerminator) {
    // Adding does not look for an existing record, so a second Dentist is appended. Anything after
    // the old terminator is dropped, an empty text gains its own terminator, and the keys are
    // stored as given, spaces included.
    EXPECT_EQ(afterAdding(".\n}", "Ann", "Home", "12"), ".\n`Ann/Home(12)\n}");
    EXPECT_EQ(afterAdding(exampleBook + "dropped `X/Y(1)\n", "Ann", "Home", "12"),
              ".\n`Dentist/Work(123)\n`Taxi Stand-2/Home(987)\n`Ann/Home(12)\n}");
    EXPECT_EQ(afterAdding("", " Ann ", "Ho", "1"), "` Ann /Ho(1)\n}");
    EXPECT_EQ(afterAdding(exampleBook, "Dentist", "work", "5"),
              ".\n`Dentist/Work(123)\n`Taxi Stand-2/Home(987)\n`Dentist/work(5)\n}");

    // The result must fit in the 14000 bytes every reader holds.
    const std::string nearlyFull(textSize - 15, '.');
    // Worked size: "`A/B(1234567)\n}" is 15 bytes and replaces the one "}", so the result is
    // exactly textSize bytes. One more digit makes textSize + 1, which is refused.
    EXPECT_EQ(afterAdding(nearlyFull + "}", "A", "B", "1234567"), nearlyFull + "`A/B(1234567)\n}");
    EXPECT_EQ(afterAdding(nearlyFull + "}", "A", "B", "12345678"), "FULL");
    EXPECT_EQ(afterAdding(std::string(textSize, '.'), "A", "B", "1"), "FULL");
}

TEST(StoreText, DelimitersInAFieldAreFound) {
    // The backquote, slash, parentheses and closing brace frame records, so a field holding any of
    // them is flagged; "{" and "[" are not.
    for (const char* field : {"a`b", "a/b", "a(b", "a)b", "a}b", "`", "}"})
        EXPECT_TRUE(holdsDelimiter(field)) << field;
    for (const char* field : {"", "O'Hara Lee-2", "Home", "55-12", "{[]x.,"})
        EXPECT_FALSE(holdsDelimiter(field)) << field;
}

// Texts a hand-edited, damaged or foreign file can hold: what counts, what is found.
struct DamagedText {
    // count is what countRecords returns and bodies is what scanAll yields; on damaged text the
    // two need not agree.
    const char* what;
    std::string text;
    int count;
    std::vector<std::string> bodies;
};

TEST(StoreText, DamagedTextsAreReadWithinTheirBounds) {
    // In these cases the count follows the slashes before the first "}", not the backquotes: two
    // slashes in one record count 2, and "`Ann)" counts 0 though it scans. A body is yielded only
    // where ")" closes it before any "}".
    const std::vector<DamagedText> cases = {
        {"empty", "", 0, {}},
        {"terminator alone", "}", 0, {}},
        {"empty store", ".\n}", 0, {}},
        {"no terminator", ".\n`Ann/Home(1)\n`Bob/Work(2)\n", 2, {"Ann/Home(1", "Bob/Work(2"}},
        {"records after the terminator", "`Ann/Home(1)\n}`Bob/Work(2)\n", 1, {"Ann/Home(1"}},
        {"slash in a field", "`Ann/Ho/me(1)\n}", 2, {"Ann/Ho/me(1"}},
        {"unclosed record", "`Ann/Home(1\n}", 1, {}},
        {"terminator in a body", "`Ann/Ho}me(1)\n", 1, {}},
        {"backquote without a record", "`\n`", 0, {}},
        {"garbage", std::string("\x00\xff/)`(\x01/", 8), 2, {}},
        {"body without delimiters", "`Ann)\n}", 0, {"Ann"}},
    };
    for (const DamagedText& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(countRecords(c.text.data(), length(c.text)), c.count);
        EXPECT_EQ(scanAll(c.text), c.bodies);
    }
}

TEST(StoreText, CountLargerThanTheRecordsShowsOnlyRealMatches) {
    const std::string text = "`Ann/Ho/me(1)\n`Ann/Ho/me(2)\n}`Ann/Home(3)\n";
    // Four slashes lie before "}", hence 4. The record after "}" is never shown.
    EXPECT_EQ(countRecords(text.data(), length(text)), 4);
    EXPECT_EQ(searchMatches(text, "Ann", "Home"),
              (std::vector<std::string>{"Ann|Home|1", "Ann|Home|2"}));
    EXPECT_EQ(afterDeleting(text, "Ann", "Home"), "");  // raw type is "Ho/me"
}

TEST(StoreText, TextWithoutTerminatorIsKeptByTheNextSave) {
    const std::string text = ".\n`Ann/Home(1)\n";
    // A text without a terminator gains one from either writer, and its records are kept.
    EXPECT_EQ(afterAdding(text, "Bob", "Work", "2"), ".\n`Ann/Home(1)\n`Bob/Work(2)\n}");
    EXPECT_EQ(afterDeleting(text, "ann", "home"), ".\n\n\n}");
}

TEST(StoreText, ReadersStopAtTheLengthGiven) {
    // Nothing beyond the length is looked at, not even a terminator or a closing ")".
    const std::string text = "`Ann/Home(1)\n}";
    // Length 4 ends before the slash and counts nothing; length 5 takes the slash in and counts 1.
    EXPECT_EQ(countRecords(text.data(), 4), 0);
    EXPECT_EQ(countRecords(text.data(), 5), 1);
    // Eleven bytes stop before ")", so no body is yielded.
    EXPECT_EQ(scanAll(text.substr(0, 11)), std::vector<std::string>{});
    EXPECT_EQ(dataLength(text.data(), 5), 5);
    EXPECT_EQ(dataLength(text.data(), 0), 0);

    // The aggregate order is position, then totalLength. A position before the text or past its
    // end gives -1 instead of a read outside it.
    structure cursor{-5, 0};
    char body[textSize];
    EXPECT_EQ(scanRecord(text.data(), length(text), &cursor, body), -1);
    cursor = {1000, 0};
    EXPECT_EQ(scanRecord(text.data(), length(text), &cursor, body), -1);
    char out[textSize];
    // textWithoutRecord refuses both spans with -1 rather than building a text.
    EXPECT_EQ(textWithoutRecord(text.data(), length(text), 0, 10, out), -1);
    EXPECT_EQ(textWithoutRecord(text.data(), length(text), 1, 13, out), -1);
}

}  // namespace

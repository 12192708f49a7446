// The store's operations as the user drives them: keys and clicks on the headless window,
// the contact file in a scratch directory, the console captured.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/testing.h"
#include "contacts/contact_text.h"
#include "kit/graphics.h"
#include "kit/testing.h"
#include "phonebook/contact_changes.h"
#include "phonebook/gui.h"
#include "phonebook/operations.h"
#include "tests/contacts/book_file.h"
#include "tests/support/child_process.h"
#include "tests/support/console_capture.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/scripted_user.h"
#include "tests/support/text_file.h"

namespace {

// A store in the form these tests use: a leading "." line, one record per line written as a
// backquote, name, slash, type and the number in parentheses, then "}" ending the data.
const std::string exampleBook = ".\n`Dentist/Work(123)\n`Taxi Stand-2/Home(987)\n}";
// Windows line ends, empty lines and text after the terminator: kept byte for byte when
// nothing is saved.
const std::string windowsBook = ".\r\n`Bob/Work(2)\r\n\r\n`Ann/Home(1)\r\n}left over";

// Form button positions: every case confirms with firstButtonX, and the cancel cases click
// secondButtonX.
constexpr int firstButtonX = 300, secondButtonX = 560, buttonY = 550;  // form's button bar
// A click here leaves a shown contact page. The search tests click it after each page so the
// operation can go on.
constexpr int mainMenuX = 500, mainMenuY = 550;                        // return panel

using Picture = std::vector<int>;

// Pixel values of rows top to bottom inclusive, 1000 per row and row by row. Rows 330 to 439 give
// 110000 values, and two pictures are equal only if every pixel matches.
Picture picture(int top, int bottom) {
    Picture p;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < 1000; ++x) p.push_back(getpixel(x, y));
    return p;
}

// Whether the window shows the flashing message text ("" for none of them), found by drawing
// the message again over a copy of the picture's text rows and comparing.
bool showsMessage(const std::string& text) {
    // Captured before any redraw, because the loop below draws into the window.
    const Picture shown = picture(330, 439);
    struct Message {
        int x, y;
        const char* text;
    };
    // Each message is drawn at its own position: "DELETED" at x 250, the rest at x 300, all at y
    // 350.
    for (const Message& m : {Message{300, 350, "SAVED"}, Message{300, 350, "ERRORs"},
                             Message{300, 350, "NOT FOUND"}, Message{250, 350, "DELETED"},
                             Message{300, 350, "BOOK FULL"}, Message{300, 350, "NO RECORD"}}) {
        // With a text given, only that message is tried; with "" every message is tried.
        if (!text.empty() && text != m.text) continue;
        // Drawing a message over itself changes no pixel, so an unchanged picture means this
        // message was already on screen.
        g1.display3(m.x, m.y, m.text);
        // In the "" case a match means some message is shown, so the result is false.
        if (picture(330, 439) == shown) return !text.empty();
    }
    // Reached only when no tried message matched: true for "" (nothing flashing), false for a
    // named message that is not shown.
    return text.empty();
}

// Each test starts in a new headless window, inside the scratch directory, with the console
// captured and a scripted user driving input.
class StoreDialogTest : public ::testing::Test {
protected:
    void SetUp() override { freshWindow(); }
    // A new headless window (the kit forgets the user with the old one).
    void freshWindow() {
        // Chosen before the GUI is built, so the new window is headless.
        kit::testing::use_headless();
        g1 = GUI();
        g1.windows();
        // Attached after the window exists, so queued keys and clicks reach this window.
        user.attach();
    }

    // The scratch working directory: every test uses the relative name "Phone book.txt".
    ScratchDir dir;
    ConsoleCapture console;
    // Plays typed keys and queued actions whenever an operation waits for input; done() reports
    // that all of them were used.
    ScriptedUser user;
};

struct AddCase {
    const char* what;
    std::string before;  // "<missing>": no file
    std::string keys;    // name, type and number, each ended by Enter or Tab
    // The exact bytes expected after the save, line ends normalised.
    std::string after;
};

TEST_F(StoreDialogTest, AddingSavesTheRecordBehindTheOldData) {
    // The cases show what a save does. Backspace erases, so "A\b" stores an empty name. Keys the
    // fonts cannot draw are dropped, so "Zo", a euro sign and Escape give "Zo", and "1" then a
    // superscript two gives "1". A name and type already stored are appended again.
    const std::vector<AddCase> cases = {
        {"missing file", "<missing>", "Ann\rHome\r12\r", "`Ann/Home(12)\n}"},
        {"empty file", "", "Ann\rHome\r12\r", "`Ann/Home(12)\n}"},
        {"empty store", ".\n}", "Ann\rHome\r12\r", ".\n`Ann/Home(12)\n}"},
        {"example", exampleBook, "Ann\tHome\t12\t",
         ".\n`Dentist/Work(123)\n`Taxi Stand-2/Home(987)\n`Ann/Home(12)\n}"},
        {"same name and type again", exampleBook, "DENTIST\rwork\r9\r",
         ".\n`Dentist/Work(123)\n`Taxi Stand-2/Home(987)\n`DENTIST/work(9)\n}"},
        {"no terminator", ".\n`Bob/Work(2)\n", "Ann\rHome\r12\r",
         ".\n`Bob/Work(2)\n`Ann/Home(12)\n}"},
        {"windows file", windowsBook, "Ann\rHome\r12\r",
         ".\n`Bob/Work(2)\n\n`Ann/Home(1)\n`Ann/Home(12)\n}"},
        {"fields as typed", ".\n}", " O'Hara Lee-2\rHo me\r+55-12\r",
         ".\n` O'Hara Lee-2/Ho me(+55-12)\n}"},
        {"erased name", ".\n}", "A\b\rHome\r1\r", ".\n`/Home(1)\n}"},
        {"keys the fonts cannot draw", ".\n}", "Zo\xe2\x82\xac\x1b\rHome\r1\xc2\xb2\r",
         ".\n`Zo/Home(1)\n}"},
        {"Latin letters", ".\n}", "Jos\xc3\xa9 M\xc3\xbcller\rB\xc3\xbcro\r1\r",
         ".\n`Jos\xc3\xa9 M\xc3\xbcller/B\xc3\xbcro(1)\n}"},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.what);
        freshWindow();
        // Removed so the "<missing>" case really has no file.
        std::filesystem::remove("Phone book.txt");
        if (c.before != "<missing>") writeBookFile(c.before);
        // Queues the field keys; the click that follows is queued after them, so Save comes last.
        ScriptedUser::type(c.keys);
        user.thenClick(firstButtonX, buttonY);
        // Runs the add form, which consumes the script.
        newentry();
        EXPECT_TRUE(user.done());
        // A save rewrites the whole store with the record before "}". The Windows file loses its
        // CRs and the text after "}": it becomes
        // ".\n`Bob/Work(2)\n\n`Ann/Home(1)\n`Ann/Home(12)\n}". A missing or empty file gains no
        // "." line.
        EXPECT_EQ(bookFileBytes(), c.after);
        // No temporary file may be left beside the contact file.
        EXPECT_EQ(strayFiles(), 0);
        EXPECT_TRUE(showsMessage("SAVED"));
    }
}

struct RefusedCase {
    const char* what;
    std::string keys;
    int buttonX;
    // "" for cancel: no message may be flashing.
    const char* message;
};

TEST_F(StoreDialogTest, RefusedSavesLeaveTheFileByteForByte) {
    // Refusals cover the delimiters backquote, slash, parentheses and brace in any field, a number
    // without a digit, a type without a letter, and a name of punctuation.
    const std::vector<RefusedCase> cases = {
        {"cancel", "Ann\rHome\r12\r", secondButtonX, ""},
        {"no digit in the number", "Ann\rHome\rnone\r", firstButtonX, "ERRORs"},
        {"name of punctuation", "..\rHome\r12\r", firstButtonX, "ERRORs"},
        {"no letter in the type", "Ann\r12\r12\r", firstButtonX, "ERRORs"},
        {"backquote in the name", "An`n\rHome\r12\r", firstButtonX, "ERRORs"},
        {"slash in the name", "Ann/Bob\rHome\r12\r", firstButtonX, "ERRORs"},
        {"parenthesis in the type", "Ann\rHo(me\r12\r", firstButtonX, "ERRORs"},
        {"parenthesis in the number", "Ann\rHome\r1)2\r", firstButtonX, "ERRORs"},
        {"brace in the number", "Ann\rHome\r12}\r", firstButtonX, "ERRORs"},
        {"cursor key as the name", std::string("\0H\rWork\r1\r", 11), firstButtonX, "ERRORs"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        freshWindow();
        // The Windows book is used because any rewrite would show: a save drops its CRs and the
        // text after "}".
        writeBookFile(windowsBook);
        ScriptedUser::type(c.keys);
        user.thenClick(c.buttonX, buttonY);
        newentry();
        EXPECT_TRUE(user.done());
        // Whatever was typed, a refused save leaves the file exactly as it was.
        EXPECT_EQ(bookFileBytes(), windowsBook);
        EXPECT_EQ(strayFiles(), 0);
        EXPECT_TRUE(showsMessage(c.message));
    }
}

TEST_F(StoreDialogTest, FullBookRefusesToSave) {
    // A record "`A/B(1234567)\n" and "}" take 15 bytes: the data may hold 13985 bytes before them.
    const std::string fits = std::string(textSize - 15, '.') + "}";
    // The three inputs are a store that fits exactly, the same store with one byte more, and a
    // file of textSize + 1 bytes with no terminator.
    for (const std::string& before : {fits, "." + fits, std::string(textSize + 1, '.')}) {
        // Traced by size, since the contents are only dots.
        SCOPED_TRACE(before.size());
        freshWindow();
        writeBookFile(before);
        ScriptedUser::type("A\rB\r1234567\r");
        user.thenClick(firstButtonX, buttonY);
        newentry();
        if (before == fits) {
            // The record takes the place of "}": (textSize - 15) dots + 14 record bytes + 1 brace
            // come to exactly textSize bytes.
            EXPECT_EQ(bookFileBytes(), std::string(textSize - 15, '.') + "`A/B(1234567)\n}");
            EXPECT_TRUE(showsMessage("SAVED"));
        } else {
            EXPECT_EQ(bookFileBytes(), before);
            EXPECT_TRUE(showsMessage("BOOK FULL"));
        }
    }
}

TEST_F(StoreDialogTest, SearchShowsEveryMatchInFileOrder) {
    // Name and type match regardless of letter case, so Ann/Home and ANN/home match and Bob does
    // not.
    writeBookFile(".\n`Ann/Home(1)\n`Bob/Home(2)\n`ANN/home(55-3)\n}");
    Picture firstPage, secondPage;
    // The search form takes only a name and a type, so it gets two fields.
    ScriptedUser::type("ann\rHOME\r");
    user.thenClick(firstButtonX, buttonY);
    // Runs when the first result page waits: snapshot it, then click back so the search continues
    // to the next match.
    user.then([&] {
        firstPage = picture(120, 459);
        kit::testing::press_mouse(WM_LBUTTONDOWN, mainMenuX, mainMenuY);
    });
    user.then([&] {
        secondPage = picture(120, 459);
        kit::testing::press_mouse(WM_LBUTTONDOWN, mainMenuX, mainMenuY);
    });
    search();
    EXPECT_TRUE(user.done());
    // The console starts with a form feed and echoes the typed name.
    EXPECT_EQ(console.text(), "\fanncount2 :2\n");
    ASSERT_FALSE(console.events().empty());
    // The screen clear is recorded as a console event, not as text.
    EXPECT_EQ(console.events().front().name, "cls");

    // The pages are those of the two matches, with the number's digits only.
    for (const auto& [page, name, kind, number] : {std::tuple{&firstPage, "Ann", "Home", "1"},
                                                   std::tuple{&secondPage, "ANN", "home", "553"}}) {
        Picture expected;
        // contDisp waits for a click like a search page does, so the snapshot and the click are
        // queued before it runs.
        user.then([&expected] {
            expected = picture(120, 459);
            kit::testing::press_mouse(WM_LBUTTONDOWN, mainMenuX, mainMenuY);
        });
        g1.contDisp(name, kind, number);
        EXPECT_TRUE(*page == expected) << name;
    }
}

struct SearchCase {
    const char* what;
    std::string book;
    std::string keys;
    int buttonX;
    // How many result pages the search shows before returning.
    int pages;
    const char* message;
    // Expected console text after the leading form feed.
    std::string console;
};

TEST_F(StoreDialogTest, SearchEndsInItsMessage) {
    // The search compares the typed name with the stored name with its apostrophe removed: "OHara"
    // finds "O'Hara", while typing "O'Hara" does not. A trailing space is not trimmed, so "Dentist
    // " finds nothing.
    const std::vector<SearchCase> cases = {
        {"letter case aside", exampleBook, "dentist\rWORK\r", firstButtonX, 1, "",
         "dentistcount2 :2\n"},
        {"wrong type", exampleBook, "Dentist\rHome\r", firstButtonX, 0, "NOT FOUND",
         "Dentistcount2 :2\n"},
        {"trailing space", exampleBook, "Dentist \rWork\r", firstButtonX, 0, "NOT FOUND",
         "Dentist count2 :2\n"},
        {"filtered name", "`O'Hara/Home2(55-12)\n}", "OHara\rHome\r", firstButtonX, 1, "",
         "OHaracount2 :2\n"},
        {"name as stored", "`O'Hara/Home2(55-12)\n}", "O'Hara\rHome\r", firstButtonX, 0,
         "NOT FOUND", "O'Haracount2 :2\n"},
        {"name of spaces", exampleBook, "  \rWork\r", firstButtonX, 0, "ERRORs", "  count2 :2\n"},
        {"no letter in the type", exampleBook, "Dentist\r12\r", firstButtonX, 0, "ERRORs",
         "Dentistcount2 :0\n"},
        {"cancel", exampleBook, "Dentist\rWork\r", secondButtonX, 0, "", "Dentistcount2 :2\n"},
        // Only a new contact's fields are refused for a delimiter: keys are only compared.
        {"delimiter in the name", exampleBook, "Dent/ist\rWork\r", firstButtonX, 0, "NOT FOUND",
         "Dent/istcount2 :2\n"},
        {"count beyond the records", "`Ann/Ho/me(1)\n}`Ann/Home(2)\n", "Ann\rHome\r", firstButtonX,
         1, "", "Anncount2 :2\n"},
        {"windows file without terminator", ".\r\n`Ann/Home(1)\r\n`Ann/Home(2)\r\n", "Ann\rHome\r",
         firstButtonX, 2, "", "Anncount2 :2\n"},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.what);
        freshWindow();
        writeBookFile(c.book);
        console.clearText();
        ScriptedUser::type(c.keys);
        user.thenClick(c.buttonX, buttonY);
        int pages = 0;
        // Three page actions are queued, more than any case expects, so pages counts only those
        // the search used.
        for (int i = 0; i < 3; ++i)
            user.then([&pages] {
                ++pages;
                kit::testing::press_mouse(WM_LBUTTONDOWN, mainMenuX, mainMenuY);
            });
        search();
        // Drops the unused actions so they cannot run in the next case.
        user.forget();
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(console.text(), "\f" + c.console);
        // A search never changes the file.
        EXPECT_EQ(bookFileBytes(), c.book);
        // The message is checked only for cases that end without a result page.
        if (c.pages == 0) {
            EXPECT_TRUE(showsMessage(c.message));
        }
    }
}

struct DeleteCase {
    const char* what;
    std::string before;
    std::string keys;
    int buttonX;
    const char* message;
    std::string after;
};

TEST_F(StoreDialogTest, DeleteOneRemovesTheFirstRawMatchOnly) {
    // Two records that both match Ann/Home regardless of letter case, to show that one delete
    // removes only the first.
    const std::string twice = ".\n`Ann/Home(1)\n`Bob/Work(2)\n`ann/HOME(3)\n}";
    int count = 0;
    std::string last;
    // fullBook fills count and last; the CRLF case deletes the record named last.
    const std::string full = fullBook(count, last);
    // A deleted record's line becomes empty and a blank line is added before "}". For example,
    // "`Ann/Home(1)\n}" becomes "\n\n}". Unlike search, the name is matched raw: "O'Hara" deletes
    // and "OHara" is not found. A file with more than textSize bytes is refused whole.
    const std::vector<DeleteCase> cases = {
        {"example", exampleBook, "dentist\rWORK\r", firstButtonX, "DELETED",
         ".\n\n`Taxi Stand-2/Home(987)\n\n}"},
        {"only record", "`Ann/Home(1)\n}", "Ann\rHome\r", firstButtonX, "DELETED", "\n\n}"},
        {"first of two", twice, "ANN\rhome\r", firstButtonX, "DELETED",
         ".\n\n`Bob/Work(2)\n`ann/HOME(3)\n\n}"},
        {"raw name", "`O'Hara/Home2(55-12)\n}", "O'Hara\rHome2\r", firstButtonX, "DELETED",
         "\n\n}"},
        {"filtered name", "`O'Hara/Home2(55-12)\n}", "OHara\rHome2\r", firstButtonX, "NOT FOUND",
         "`O'Hara/Home2(55-12)\n}"},
        {"windows file", windowsBook, "ann\rhome\r", firstButtonX, "DELETED",
         ".\n`Bob/Work(2)\n\n\n\n}"},
        {"no terminator", ".\n`Ann/Home(1)\n`Bob/Work(2)\n", "Bob\rWork\r", firstButtonX, "DELETED",
         ".\n`Ann/Home(1)\n\n\n}"},
        {"not found", windowsBook, "Ann\rWork\r", firstButtonX, "NOT FOUND", windowsBook},
        {"name of punctuation", windowsBook, "..\rHome\r", firstButtonX, "ERRORs", windowsBook},
        {"cancel", windowsBook, "Ann\rHome\r", secondButtonX, "", windowsBook},
        {"delimiter in the name", windowsBook, "Ann/\rHome\r", firstButtonX, "NOT FOUND",
         windowsBook},
        {"file too big", exampleBook + std::string(textSize, '\n'), "Dentist\rWork\r", firstButtonX,
         "BOOK FULL", exampleBook + std::string(textSize, '\n')},
        // Its bytes pass the limit, its text does not.
        {"full book of Windows line ends", crLfBytes(full), last + "\rHome\r", firstButtonX,
         "DELETED", full.substr(0, full.rfind('`')) + "\n\n}"},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.what);
        freshWindow();
        writeBookFile(c.before);
        console.clearText();
        ScriptedUser::type(c.keys);
        user.thenClick(c.buttonX, buttonY);
        deleteParticular();
        EXPECT_TRUE(user.done());
        EXPECT_EQ(bookFileBytes(), c.after);
        EXPECT_EQ(strayFiles(), 0);
        // The form echoes only the typed name: "dentist\rWORK\r" shows "dentist". This holds even
        // for cancel and refusals.
        EXPECT_EQ(console.text(), c.keys.substr(0, c.keys.find('\r')));
        EXPECT_TRUE(showsMessage(c.message));
    }

    // A second delete with the same keys removes the other record.
    writeBookFile(twice);
    // Same window and keys twice: the first pass removes Ann and the second removes ann/HOME, each
    // adding one more blank line.
    for (const char* after :
         {".\n\n`Bob/Work(2)\n`ann/HOME(3)\n\n}", ".\n\n`Bob/Work(2)\n\n\n\n}"}) {
        ScriptedUser::type("Ann\rHome\r");
        user.thenClick(firstButtonX, buttonY);
        deleteParticular();
        EXPECT_EQ(bookFileBytes(), after);
    }
}

// What another phone book on the folder changes while the delete form waits is kept: the delete
// works on the file as it is when the user confirms.
TEST_F(StoreDialogTest, DeleteOneKeepsWhatAnotherPhoneBookSavedMeanwhile) {
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        const char* message;
        std::string after;
    };
    // Each change goes through the contact_changes calls, the way another phone book would make
    // it.
    const std::vector<Case> cases = {
        {"a contact added", [] { addContact("Carol", "Home", "3"); }, "DELETED",
         ".\n\n`Bob/Work(2)\n`Carol/Home(3)\n\n}"},
        {"the contact deleted", [] { deleteContact("Ann", "Home"); }, "NOT FOUND",
         ".\n\n`Bob/Work(2)\n\n}"},
        {"all deleted", [] { deleteAll(); }, "NOT FOUND", ".\n}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshWindow();
        writeBookFile(".\n`Ann/Home(1)\n`Bob/Work(2)\n}");
        ScriptedUser::type("Ann\rHome\r");
        // Runs while the form waits for confirmation: the file is changed first, and only then is
        // Save clicked.
        user.then([&c] {
            c.meanwhile();
            ScriptedUser::click(firstButtonX, buttonY);
        });
        deleteParticular();
        EXPECT_TRUE(user.done());
        EXPECT_EQ(bookFileBytes(), c.after);
        EXPECT_TRUE(showsMessage(c.message));
    }
}

TEST_F(StoreDialogTest, DeleteOneOnAnEmptyStoreShowsNoForm) {
    // A missing file, an empty store, a lone terminator and an empty file all count as having no
    // contact.
    for (const std::string before : {"<missing>", ".\n}", "}", ""}) {
        SCOPED_TRACE(before);
        std::filesystem::remove("Phone book.txt");
        // freshWindow is not needed here, since no form is shown.
        if (before != "<missing>") writeBookFile(before);
        console.clearText();
        deleteParticular();  // takes no input: scripted input would be exhausted
        // Only a missing file makes the reader report both an open error and a read error.
        const std::string readerMessages =
            before == "<missing>" ? "ERROR OPENING FILEERROR READING FILE" : "";
        EXPECT_EQ(console.text(), readerMessages + "\nSORRY THERE IS NO CONTACT\n");
        // The file is untouched; a missing file stays missing.
        EXPECT_EQ(bookFileBytes(), before);
    }
}

TEST_F(StoreDialogTest, DeleteAllLeavesTheEmptyStore) {
    for (const std::string& before :
         {exampleBook, windowsBook, std::string(textSize + 10, '/'), std::string("<missing>")}) {
        SCOPED_TRACE(before.size());
        freshWindow();
        std::filesystem::remove("Phone book.txt");
        if (before != "<missing>") {
            writeBookFile(before);
            // An unusual mode, checked afterwards to show that delete all keeps the file's
            // permissions.
            chmod("Phone book.txt", 0640);
        }
        forDelete();
        // The empty store results even where no file existed before.
        EXPECT_EQ(bookFileBytes(), ".\n}");
        EXPECT_EQ(nameCounter(), 0);
        if (before != "<missing>") {
            EXPECT_EQ(std::filesystem::status("Phone book.txt").permissions(),
                      static_cast<std::filesystem::perms>(0640));
        }
        EXPECT_TRUE(showsMessage("DELETED"));
    }
}

TEST_F(StoreDialogTest, ReadersTellFailuresAndCountWhatTheyCanRead) {
    // With no file, the count is 0 and both reader messages are printed.
    EXPECT_EQ(nameCounter(), 0);  // no file
    EXPECT_EQ(console.text(), "ERROR OPENING FILEERROR READING FILE");

    console.clearText();
    // A directory under the contact file's name: the open succeeds but the read fails, so only the
    // read message appears.
    std::filesystem::create_directory("Phone book.txt");  // opens, but cannot be read
    EXPECT_EQ(nameCounter(), 0);
    EXPECT_EQ(console.text(), "ERROR READING FILE");

    // Adding to a file that cannot be read would lose its records: nothing is written.
    console.clearText();
    ScriptedUser::type("Ann\rHome\r12\r");
    user.thenClick(firstButtonX, buttonY);
    newentry();
    // The add form echoes the name, then reports the read failure.
    EXPECT_EQ(console.text(), "Ann\nERROR READING FILE\n");
    EXPECT_TRUE(std::filesystem::is_directory("Phone book.txt"));
    EXPECT_TRUE(showsMessage("ERRORs"));
    // Removed so the cases below can write a regular file.
    std::filesystem::remove("Phone book.txt");

    console.clearText();
    int fullCount = 0;
    std::string last;
    const std::string full = fullBook(fullCount, last);
    // Records after "}" are not counted: exampleBook plus one more record still counts 2. A file
    // with no terminator counts its records, so "`A/B(1)\n" gives 1.
    for (const auto& [book, count] :
         {std::pair{std::string("}"), 0}, std::pair{std::string(".\n}"), 0},
          std::pair{std::string(""), 0}, std::pair{exampleBook + "`A/B(1)\n", 2},
          std::pair{std::string("`A/B(1)\n"), 1},
          std::pair{std::string(textSize, '/') + "`A/B(1)\n}", textSize},
          std::pair{crLfBytes(full), fullCount}}) {
        writeBookFile(book);
        EXPECT_EQ(nameCounter(), count) << book.substr(0, 40);
    }
    // None of these readable files produces a console message.
    EXPECT_EQ(console.text(), "");
}

// Saves that fail (here past a file size limit) never show "SAVED" or "DELETED" and leave the
// old file; each runs in a child, which keeps the limit to itself.
TEST_F(StoreDialogTest, FailedWritesAreReportedAndChangeNothing) {
    struct Case {
        const char* what;
        std::function<void()> operation;
        std::string keys;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"add", newentry, "Ann\rHome\r12\r", "ERRORs"},
        {"delete one", deleteParticular, "Bob\rWork\r", "ERRORs"},
        {"delete all", forDelete, "", "ERRORs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both books together: a file larger than the size limit set below.
        writeBookFile(windowsBook + exampleBook);
        const int result = inChild([&] {
            // Soft and hard limits of 2 bytes: any write past the second byte of a file exceeds
            // the limit.
            const rlimit limit{2, 2};
            setrlimit(RLIMIT_FSIZE, &limit);
            // Built inside the child, after the limit is set, so the window and script belong to
            // the child.
            freshWindow();
            ScriptedUser::type(c.keys);
            user.thenClick(firstButtonX, buttonY);
            c.operation();
            // The child exits 0 only if the expected message is flashing.
            return showsMessage(c.message) ? 0 : 1;
        });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(bookFileBytes(), windowsBook + exampleBook);
        EXPECT_EQ(strayFiles(), 0);
    }
}

// In a read-only folder (a shared one, say) a writable contact file is saved in place.
TEST_F(StoreDialogTest, ReadOnlyFolderSavesInPlace) {
    struct Case {
        const char* what;
        std::function<void()> operation;
        std::string keys;
        const char* message;
        std::string after;
    };
    const std::vector<Case> cases = {
        {"add", newentry, "Ann\rHome\r12\r", "SAVED",
         ".\n`Dentist/Work(123)\n`Taxi Stand-2/Home(987)\n`Ann/Home(12)\n}"},
        {"delete one", deleteParticular, "Dentist\rWork\r", "DELETED",
         ".\n\n`Taxi Stand-2/Home(987)\n\n}"},
        {"delete all", forDelete, "", "DELETED", ".\n}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBookFile(exampleBook);
        // The file stays writable for anyone after root is dropped.
        chmod("Phone book.txt", 0666);
        // A read-only folder: no new file can be created beside the contact file.
        chmod(".", 0555);
        const int status = inChild([&] {
            // Exit status 2 marks a failure to leave root, whose rights would ignore the
            // permissions under test.
            if (!dropRoot()) return 2;
            freshWindow();
            ScriptedUser::type(c.keys);
            user.thenClick(firstButtonX, buttonY);
            c.operation();
            return showsMessage(c.message) ? 0 : 1;
        });
        // Write access is restored so the next case and the scratch directory's cleanup can change
        // the folder.
        chmod(".", 0700);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(bookFileBytes(), c.after);
        EXPECT_EQ(strayFiles(), 0);
    }
}

// Where the contact file cannot be opened for writing at all, the program ends as it always did.
TEST_F(StoreDialogTest, UnopenableFileEndsTheProgram) {
    // Kept outside the scratch directory, so strayFiles does not count it and the read-only folder
    // cannot block it.
    const std::string consoleFile =
        (dir.path().parent_path() / (dir.path().filename().string() + ".out")).string();
    struct Case {
        const char* what;
        std::function<void()> operation;
        std::string keys;
        mode_t fileMode;  // 0: no file
        mode_t dirMode;
    };
    const std::vector<Case> cases = {
        {"add, read-only file", newentry, "Ann\rHome\r12\r", 0444, 0777},
        {"delete one, read-only file", deleteParticular, "Dentist\rWork\r", 0444, 0777},
        {"delete all, read-only file", forDelete, "", 0444, 0777},
        {"add, no file in a read-only folder", newentry, "Ann\rHome\r12\r", 0, 0555},
        {"delete all, no file in a read-only folder", forDelete, "", 0, 0555},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove("Phone book.txt");
        if (c.fileMode != 0) {
            writeBookFile(exampleBook);
            chmod("Phone book.txt", c.fileMode);
        }
        chmod(".", c.dirMode);
        // In the child, console output and event names go to consoleFile, so the parent can read
        // them after the child ends.
        const int status = inChild([&] {
            if (!dropRoot()) return 2;
            std::ofstream out(consoleFile);
            std::istringstream in;
            console::testing::attach(in, out);
            // Events are written inline as "<name>", so the pause shows up in its place within the
            // text.
            console::testing::on_event([&out](std::string_view e) { out << "<" << e << ">"; });
            freshWindow();
            ScriptedUser::type(c.keys);
            user.thenClick(firstButtonX, buttonY);
            c.operation();
            // Reached only if the operation returns; the expected status of 1 means the operation
            // ended the process itself.
            return 3;
        });
        chmod(".", 0700);
        EXPECT_EQ(status, 1);
        std::ifstream written(consoleFile);
        const std::string text{std::istreambuf_iterator<char>(written), {}};
        // The error must be followed by a pause event and its prompt before the process ends.
        EXPECT_NE(text.find(" ERROR OPENING FILE !\n\n<pause>Press any key to continue . . . \n"),
                  std::string::npos)
            << text;
        // The file is left unchanged, or still absent.
        EXPECT_EQ(bookFileBytes(), c.fileMode != 0 ? exampleBook : "<missing>");
        EXPECT_EQ(strayFiles(), 0);
    }
    // Removed because it sits outside the scratch directory.
    std::filesystem::remove(consoleFile);
}

}  // namespace

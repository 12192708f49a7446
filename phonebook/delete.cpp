#include <ostream>

#include "console/console.h"
#include "phonebook/contact_match.h"
#include "phonebook/contact_text.h"
#include "phonebook/gui.h"
#include "phonebook/store.h"
#include "phonebook/write_book.h"

namespace {

void showDeleted(bool written) {
    if (written)
        g1.display3(250, 350, "DELETED");
    else
        g1.display3(300, 350, "ERRORs");
}

}  // namespace

void forDelete() {
    static constexpr char emptyBook[] = ".\n}";
    showDeleted(writeBook(emptyBook, sizeof emptyBook - 1));
}

void deleteParticular() {
    const int count = nameCounter();
    if (count == 0) {
        console::out() << "\nSORRY THERE IS NO CONTACT\n" << std::flush;
        return;
    }
    char text[textSize];
    int length = 0;
    const ReadStatus status = readBook(text, length);
    if (status == ReadStatus::missing || status == ReadStatus::openFailed)
        console::out() << "\nERROR OPENING FILE\n" << std::flush;

    char keyName[fieldSize] = {};
    char keyType[fieldSize] = {};
    int nameFlag = 0;
    int typeFlag = 0;
    g1.textBox1(keyName, "DELETE SINGLE", 3, nameFlag);
    g1.textBox2(keyType, typeFlag);
    const int button = g1.buttons2("DELETE", "CANCEL");
    if (button == 2) return;
    if (nameFlag != 1 || typeFlag != 2) {
        g1.display3(300, 350, "ERRORs");
        return;
    }

    int bodyStart = 0;
    int bodyEnd = 0;
    if (!findRecord(text, length, count, keyName, keyType, bodyStart, bodyEnd)) {
        g1.display3(300, 350, "NOT FOUND");
        return;
    }
    // The part of a file beyond what was read would be lost.
    if (status == ReadStatus::tooBig) {
        g1.display3(300, 350, "BOOK FULL");
        return;
    }
    char rest[textSize];
    const int restLength = textWithoutRecord(text, length, bodyStart, bodyEnd, rest);
    showDeleted(writeBook(rest, restLength));
}

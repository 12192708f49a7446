#include "phonebook/contact_changes.h"
#include "contacts/contact_text.h"
#include "phonebook/gui.h"
#include "phonebook/operations.h"

namespace {

bool entryComplete(int nameFlag, int typeFlag, int numberFlag, const char* name, const char* type,
                   const char* number) {
    // A delimiter in a field would break the record apart when it is read back.
    return nameFlag == 1 && typeFlag == 2 && numberFlag == 3 && !holdsDelimiter(name) &&
           !holdsDelimiter(type) && !holdsDelimiter(number);
}

const char* message(ChangeOutcome outcome) {
    switch (outcome) {
        case ChangeOutcome::done: return "SAVED";
        case ChangeOutcome::bookFull: return "BOOK FULL";
        default: return "ERRORs";
    }
}

}  // namespace

void newentry() {
    char name[fieldSize] = {};
    char type[fieldSize] = {};
    char number[fieldSize] = {};
    int nameFlag = 0;
    int typeFlag = 0;
    int numberFlag = 0;
    g1.textBox1(name, "NEW CONTACT", 1, nameFlag);
    g1.textBox2(type, typeFlag);
    g1.textBox3(number, numberFlag);
    const int button = g1.buttons2("SAVE", "CANCEL");
    if (button == 2) return;
    if (!entryComplete(nameFlag, typeFlag, numberFlag, name, type, number)) {
        g1.display3(300, 350, "ERRORs");
        return;
    }
    g1.display3(300, 350, message(addContact(name, type, number)));
}

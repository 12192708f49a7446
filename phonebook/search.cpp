#include <ostream>

#include "console/console.h"
#include "contacts/contact_text.h"
#include "phonebook/gui.h"
#include "phonebook/operations.h"

void search() {
    structure cursor;
    setToZero(&cursor);
    const int count = nameCounter();
    console::run("cls");
    char keyName[fieldSize] = {};
    char keyType[fieldSize] = {};
    int nameFlag = 0;
    int typeFlag = 0;
    bool found = false;
    g1.textBox1(keyName, "SEARCH", 2, nameFlag);
    g1.textBox2(keyType, typeFlag);
    console::out() << "count2 :" << typeFlag << "\n" << std::flush;
    const int button = g1.buttons2("SEARCH", "CANCEL");
    if (button == 2) return;
    if (nameFlag != 1 || typeFlag != 2) {
        g1.display3(300, 350, "ERRORs");
        return;
    }
    for (int record = 0; record < count; ++record) comparison(keyName, keyType, &cursor, found);
    if (!found) g1.display3(300, 350, "NOT FOUND");
}

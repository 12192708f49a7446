/*
 * Searches the book by the name and type typed into the form and flashes "NOT FOUND" when no
 * comparison sets found.
 */
#include "console/console.h"
#include "contact_form.h"
#include "contacts/contact_text.h"
#include "phonebook/gui.h"
#include "phonebook/operations.h"

void search() {
    structure cursor;
    setToZero(&cursor);
    const int count = nameCounter();
    console::run("cls");
    bool found = false;
    FormFields keys;
    if (!askContact(Form::search, keys)) return;
    // The comparison runs once for each record counted before the form was shown, all with the
    // same cursor.
    for (int record = 0; record < count; ++record) comparison(keys.name, keys.type, &cursor, found);
    if (!found) g1.display3(300, 350, "NOT FOUND");
}

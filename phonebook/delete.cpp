/*
 * Runs the two delete dialogues: the whole store after the menu's confirmation, and one contact
 * chosen by name and type through the form. Both show the store's outcome as a flashing message in
 * the work area.
 */
#include <ostream>

#include "console/console.h"
#include "contact_form.h"
#include "contacts/contact_text.h"
#include "phonebook/contact_changes.h"
#include "phonebook/gui.h"
#include "phonebook/operations.h"

namespace {

void showOutcome(ChangeOutcome outcome) {
    switch (outcome) {
        case ChangeOutcome::done: g1.display3(250, 350, "DELETED"); break;
        case ChangeOutcome::notFound: g1.display3(300, 350, "NOT FOUND"); break;
        case ChangeOutcome::bookFull: g1.display3(300, 350, "BOOK FULL"); break;
        case ChangeOutcome::failed: g1.display3(300, 350, "ERRORs"); break;
    }
}

}  // namespace

void forDelete() { showOutcome(deleteAll()); }

void deleteParticular() {
    // An empty book shows a console message and never opens the form.
    if (nameCounter() == 0) {
        console::out() << "\nSORRY THERE IS NO CONTACT\n" << std::flush;
        return;
    }
    // Read for its messages only: the delete walks the file as it is when the user confirms.
    char text[textSize];
    int length = 0;
    const ReadStatus status = readBook(text, length);
    // Only a file that is missing or cannot be opened is told here; a failed read passes silently.
    if (status == ReadStatus::missing || status == ReadStatus::openFailed)
        console::out() << "\nERROR OPENING FILE\n" << std::flush;

    FormFields keys;
    // A cancelled or badly filled form leaves the file untouched.
    if (!askContact(Form::deleteOne, keys)) return;
    showOutcome(deleteContact(keys.name, keys.type));
}

/*
 * Takes a new contact through the form and appends it to the file, flashing a message for the
 * store's outcome.
 */
#include "contact_form.h"
#include "phonebook/contact_changes.h"
#include "phonebook/gui.h"
#include "phonebook/operations.h"

namespace {

const char* message(ChangeOutcome outcome) {
    switch (outcome) {
        case ChangeOutcome::done: return "SAVED";
        case ChangeOutcome::bookFull: return "BOOK FULL";
        // notFound and failed both show as "ERRORs".
        default: return "ERRORs";
    }
}

}  // namespace

void newentry() {
    FormFields entry;
    if (!askContact(Form::newContact, entry)) return;
    g1.display3(300, 350, message(addContact(entry.name, entry.type, entry.number)));
}

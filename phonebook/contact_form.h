// The dialogues' form: a contact's name and type, and a new contact's number, taken through
// g1's text boxes.
#pragma once
#include "contacts/contact_text.h"

// The dialogue that asks; each has its title, its first button and its boxes.
enum class Form { newContact, search, deleteOne };

struct FormFields {
    char name[fieldSize] = {};
    char type[fieldSize] = {};
    char number[fieldSize] = {};  // a new contact's only
};

// Shows the form, takes its boxes and waits for its buttons. False when the user cancels, and
// when a box is not filled as it must be, for which "ERRORs" flashes.
bool askContact(Form form, FormFields& fields);

// The changes of the contact file behind the dialogues. Each is one locked step on the file as
// it is at that moment, so a change that another phone book saved meanwhile is kept.
#pragma once

enum class ChangeOutcome {
    done,
    notFound,  // no record matches the keys
    bookFull,  // the result would not fit, or the file is too big to be rewritten whole
    failed     // told on standard error; the file is as it was
};

// Adds the record at the end of the contact data.
ChangeOutcome addContact(const char* name, const char* type, const char* number);
// Deletes the first record whose raw name and type equal the keys, letter case aside.
ChangeOutcome deleteContact(const char* keyName, const char* keyType);
// Leaves the empty store.
ChangeOutcome deleteAll();

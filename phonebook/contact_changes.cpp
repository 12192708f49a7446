/*
 * Each change takes the book lock, builds the new text and saves it inside a block that holds the
 * lock. The outcome is reported only after that block closes. A busy lock stops the change with
 * nothing altered. A book too large to read whole becomes bookFull.
 */
#include "phonebook/contact_changes.h"

#include <iostream>

#include "contacts/book_lock.h"
#include "contacts/contact_file.h"
#include "contacts/contact_match.h"
#include "contacts/contact_text.h"
#include "phonebook/operations.h"
#include "save_report.h"

namespace {

// Prints the message only when the lock is busy; either way it returns the lock's busy state.
bool busy(const BookLock& lock) {
    if (lock.busy())
        std::cerr << "phonebook: another phone book keeps \"" << bookFileName
                  << "\" busy; nothing was changed\n";
    return lock.busy();
}

// Told once the lock is gone, so that the pause before a fatal end keeps no other phone book
// waiting.
ChangeOutcome told(const SaveResult& result) {
    return reportSave(result) ? ChangeOutcome::done : ChangeOutcome::failed;
}

}  // namespace

ChangeOutcome addContact(const char* name, const char* type, const char* number) {
    SaveResult result{};
    {
        const BookLock lock;
        if (busy(lock)) return ChangeOutcome::failed;
        char old[textSize];
        int oldLength = 0;
        const ReadStatus status = fileIn(old, oldLength);
        // A missing book is not an error here, unlike one that cannot be opened or read.
        if (status == ReadStatus::openFailed || status == ReadStatus::readFailed) {
            // Saving now would lose the records it holds.
            std::cerr << "phonebook: cannot read \"" << bookFileName
                      << "\" (no regular file, or not readable); nothing was changed\n";
            return ChangeOutcome::failed;
        }
        char text[textSize];
        // A tooBig file and a negative length from textWithRecord both end as bookFull, and
        // nothing is saved.
        const int length = status == ReadStatus::tooBig
                               ? -1
                               : textWithRecord(old, oldLength, name, type, number, text);
        if (length < 0) return ChangeOutcome::bookFull;
        result = saveBook(text, length);
    }
    // Called after the block, so the lock is already released.
    return told(result);
}

ChangeOutcome deleteContact(const char* keyName, const char* keyType) {
    SaveResult result{};
    {
        const BookLock lock;
        if (busy(lock)) return ChangeOutcome::failed;
        char text[textSize];
        int length = 0;
        // For a file that cannot be opened or read, readBook leaves length 0, so findRecord fails
        // and the answer is notFound.
        const ReadStatus status = readBook(text, length);
        int bodyStart = 0;
        int bodyEnd = 0;
        if (!findRecord(text, length, countRecords(text, length), keyName, keyType, bodyStart,
                        bodyEnd))
            return ChangeOutcome::notFound;
        // The part of a file beyond what was read would be lost.
        if (status == ReadStatus::tooBig) return ChangeOutcome::bookFull;
        char rest[textSize];
        result = saveBook(rest, textWithoutRecord(text, length, bodyStart, bodyEnd, rest));
    }
    return told(result);
}

ChangeOutcome deleteAll() {
    // The minus one drops the terminating zero, so three bytes are written.
    static constexpr char emptyBook[] = ".\n}";
    SaveResult result{};
    {
        const BookLock lock;
        if (busy(lock)) return ChangeOutcome::failed;
        // Nothing is read first; the file is replaced whatever it held.
        result = saveBook(emptyBook, sizeof emptyBook - 1);
    }
    return told(result);
}

/*
 * Finds contact records by name and type, with keys compared regardless of letter case for Latin
 * letters. compareRecord reads the record at the cursor through filteredReading and compares it;
 * findRecord walks up to count records from the start through rawReading and reports where the
 * matching body lies.
 */
#include "contacts/contact_match.h"

#include <cstring>
#include <string_view>

#include "contacts/contact_text.h"
#include "os/latin_letters.h"
#include "os/utf8.h"

namespace {

// Equal letter case aside, for the Latin letters as for ASCII's (É is é); bytes that make no
// UTF-8 character must be the same bytes.
bool sameLetters(std::string_view a, std::string_view b) {
    while (!a.empty() && !b.empty()) {
        const os::Utf8Character x = os::utf8_character(a), y = os::utf8_character(b);
        // When either side decodes to the replacement character, the raw bytes of both lengths
        // must be equal instead.
        const bool same = x.code == os::replacement_character || y.code == os::replacement_character
                              ? a.substr(0, x.length) == b.substr(0, y.length)
                              : os::small_letter(x.code) == os::small_letter(y.code);
        if (!same) return false;
        a.remove_prefix(x.length);
        b.remove_prefix(y.length);
    }
    // A key that is only a prefix of the other fails here.
    return a.empty() && b.empty();
}

bool sameKeys(const char* name, const char* type, const char* keyName, const char* keyType) {
    return sameLetters(name, keyName) && sameLetters(type, keyType);
}

}  // namespace

bool compareRecord(const char* text, int length, structure* cursor, const char* keyName,
                   const char* keyType, char* name, char* type, char* number) {
    char body[textSize];
    const int bodyLength = scanRecord(text, length, cursor, body);
    // A negative length means no record is left; name, type and number are then left untouched.
    if (bodyLength < 0) return false;
    filteredReading(body, bodyLength, name, type, number);
    return sameKeys(name, type, keyName, keyType);
}

bool findRecord(const char* text, int length, int count, const char* keyName, const char* keyType,
                int& bodyStart, int& bodyEnd) {
    structure cursor;
    setToZero(&cursor);
    char body[textSize];
    for (int record = 0; record < count; ++record) {
        const int bodyLength = scanRecord(text, length, &cursor, body);
        if (bodyLength < 0) return false;  // a count beyond the real records finds nothing more
        char name[fieldSize];
        char type[fieldSize];
        rawReading(body, bodyLength, name, type);
        if (sameKeys(name, type, keyName, keyType)) {
            // Example: a cursor at 50 after a 10-character body gives bodyEnd 49 and bodyStart 39.
            bodyEnd = cursor.position - 1;
            bodyStart = bodyEnd - bodyLength;
            return true;
        }
    }
    return false;
}

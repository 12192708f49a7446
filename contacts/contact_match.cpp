#include "contacts/contact_match.h"

#include <strings.h>

#include "contacts/contact_text.h"

namespace {

bool sameKeys(const char* name, const char* type, const char* keyName, const char* keyType) {
    return strcasecmp(name, keyName) == 0 && strcasecmp(type, keyType) == 0;
}

}  // namespace

bool compareRecord(const char* text, int length, structure* cursor, const char* keyName,
                   const char* keyType, char* name, char* type, char* number) {
    char body[textSize];
    const int bodyLength = scanRecord(text, length, cursor, body);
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
            bodyEnd = cursor.position - 1;
            bodyStart = bodyEnd - bodyLength;
            return true;
        }
    }
    return false;
}

/*
 * Finds, splits and rebuilds the records of the contact data within a text already read.
 * scanRecord walks the data record by record through a cursor, and partsOf splits each body into
 * name, type and number. copyKept (filtered) or copyAll (raw) then fills fixed fields of fieldSize
 * bytes from those parts. textWithRecord and textWithoutRecord build a whole new file text through
 * append, which keeps each result within textSize bytes.
 */
#include "contacts/contact_text.h"

#include <cstring>

#include "os/latin_letters.h"
#include "os/utf8.h"

namespace {

// Where the parts of a body lie: the name before the first "/", the type up to the first "("
// after it, the number behind that. A part whose delimiter is missing runs to the body's end.
struct BodyParts {
    int nameEnd, typeStart, typeEnd, numberStart;
};

// For the body "Ann/home(123" (length 12) the slash is at 3 and the "(" at 8, giving nameEnd 3,
// typeStart 4, typeEnd 8 and numberStart 9, so the number is "123".
BodyParts partsOf(const char* body, int bodyLength) {
    BodyParts parts{bodyLength, bodyLength, bodyLength, bodyLength};
    const void* slash = std::memchr(body, '/', bodyLength);
    // Without a slash the whole body is the name, and the type and number are empty ranges at the
    // body's end.
    if (slash == nullptr) return parts;
    parts.nameEnd = static_cast<int>(static_cast<const char*>(slash) - body);
    parts.typeStart = parts.nameEnd + 1;
    // The search starts after the slash, so a "(" inside the name never ends the type.
    const void* paren = std::memchr(body + parts.typeStart, '(', bodyLength - parts.typeStart);
    if (paren == nullptr) return parts;
    parts.typeEnd = static_cast<int>(static_cast<const char*>(paren) - body);
    parts.numberStart = parts.typeEnd + 1;
    return parts;
}

// Bytes that make no UTF-8 character (an older file's, read as the replacement character) count
// as letters: they may be letters of another encoding, and are kept as they are.
bool isLetter(char32_t c) { return os::is_letter(c) || c == os::replacement_character; }
bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool isNameCharacter(char32_t c) { return isLetter(c) || isDigit(c) || c == ' ' || c == '-'; }

// Copies the characters that keep takes, each whole, as far as the field holds them.
void copyKept(const char* from, const char* to, bool (*keep)(char32_t), char* field) {
    int n = 0;
    for (const char* c = from; c < to;) {
        const os::Utf8Character character =
            os::utf8_character({c, static_cast<std::size_t>(to - c)});
        const int length = static_cast<int>(character.length);
        if (keep(character.code)) {
            // One byte is kept for the zero, and a character that does not fit whole ends the
            // copy: with n at 48, a two-byte character would need 50 > 49 and is dropped.
            if (n + length > fieldSize - 1) break;
            std::memcpy(field + n, c, length);
            n += length;
        }
        c += length;
    }
    field[n] = 0;
}

void copyAll(const char* from, const char* to, char* field) {
    int n = 0;
    // Bytes are copied as they stand, so the cut at 49 bytes may fall inside a multibyte
    // character.
    for (const char* c = from; c < to && n < fieldSize - 1; ++c) field[n++] = *c;
    field[n] = 0;
}

// Appends text to out at n when it fits in textSize bytes; false otherwise.
bool append(char* out, int& n, const char* text, int length) {
    // Comparing against textSize - n keeps n at or below textSize after every append.
    if (length > textSize - n) return false;
    std::memcpy(out + n, text, length);
    n += length;
    return true;
}

bool append(char* out, int& n, const char* text) {
    return append(out, n, text, static_cast<int>(std::strlen(text)));
}

}  // namespace

int dataLength(const char* text, int length) {
    if (length <= 0) return 0;
    // Nothing beyond textSize bytes is searched for "}" or counted as data.
    if (length > textSize) length = textSize;
    const void* end = std::memchr(text, '}', length);
    return end == nullptr ? length : static_cast<int>(static_cast<const char*>(end) - text);
}

int countRecords(const char* text, int length) {
    const int end = dataLength(text, length);
    int count = 0;
    for (int i = 0; i < end; ++i)
        if (text[i] == '/') ++count;
    return count;
}

int scanRecord(const char* text, int length, structure* cursor, char* body) {
    const int end = dataLength(text, length);
    const int from = cursor->position;
    // A position at or past the data's end means the walk is over.
    if (from < 0 || from >= end) return -1;
    const void* quote = std::memchr(text + from, '`', end - from);
    if (quote == nullptr) return -1;
    const int bodyStart = static_cast<int>(static_cast<const char*>(quote) - text) + 1;
    // The ")" is searched only inside the data, so a record cut off by "}" or by the text's end is
    // not returned.
    const void* close = std::memchr(text + bodyStart, ')', end - bodyStart);
    if (close == nullptr) return -1;
    const int bodyEnd = static_cast<int>(static_cast<const char*>(close) - text);
    const int bodyLength = bodyEnd - bodyStart;
    std::memcpy(body, text + bodyStart, bodyLength);
    body[bodyLength] = 0;
    // For "`A/b(1)\n}" the body runs from 1 to 6, so it is "A/b(1)" of length 5 and the next scan
    // starts at 7.
    cursor->position = bodyEnd + 1;
    cursor->totalLength += bodyLength;
    return bodyLength;
}

void filteredReading(const char* body, int bodyLength, char* name, char* type, char* number) {
    const BodyParts parts = partsOf(body, bodyLength);
    copyKept(body, body + parts.nameEnd, isNameCharacter, name);
    copyKept(body + parts.typeStart, body + parts.typeEnd, isLetter, type);
    copyKept(body + parts.numberStart, body + bodyLength, isDigit, number);
}

void rawReading(const char* body, int bodyLength, char* name, char* type) {
    const BodyParts parts = partsOf(body, bodyLength);
    copyAll(body, body + parts.nameEnd, name);
    copyAll(body + parts.typeStart, body + parts.typeEnd, type);
}

bool holdsDelimiter(const char* field) { return std::strpbrk(field, "`/()}") != nullptr; }

int textWithRecord(const char* text, int length, const char* name, const char* type,
                   const char* number, char* out) {
    int n = 0;
    // The && chain stops at the first part that does not fit, and out may then hold a partial
    // text.
    const bool fits = append(out, n, text, dataLength(text, length)) && append(out, n, "`") &&
                      append(out, n, name) && append(out, n, "/") && append(out, n, type) &&
                      append(out, n, "(") && append(out, n, number) && append(out, n, ")\n}");
    return fits ? n : -1;
}

int textWithoutRecord(const char* text, int length, int bodyStart, int bodyEnd, char* out) {
    const int end = dataLength(text, length);
    // bodyStart - 1 is taken as the backquote's index, so bodyStart must be at least 1, and the
    // ")" must lie inside the data.
    if (bodyStart < 1 || bodyEnd < bodyStart || bodyEnd >= end) return -1;
    int n = 0;
    // For "`A/b(1)\n`C/d(2)\n}" with bodyStart 1 and bodyEnd 6, end is 16 and the result is
    // "\n`C/d(2)\n\n}": the line end after the removed ")" stays.
    const bool fits = append(out, n, text, bodyStart - 1) &&
                      append(out, n, text + bodyEnd + 1, end - bodyEnd - 1) &&
                      append(out, n, "\n}");
    return fits ? n : -1;
}

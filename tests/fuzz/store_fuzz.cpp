// Feeds arbitrary contact texts to the store's readers and writers' text builders: none may
// read or write outside its buffers, and the texts they build must keep the records' count.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "contacts/contact_match.h"
#include "contacts/contact_text.h"
#include "contacts/record_cursor.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

int slashes(const char* text, int length) {
    int n = 0;
    for (int i = 0; i < length; ++i) n += text[i] == '/';
    return n;
}

// A field for a new record, made of input bytes with the delimiters left out, as a save makes sure.
void fieldFrom(const uint8_t* data, size_t size, size_t from, int maxLength, char* field) {
    int n = 0;
    for (size_t i = from; i < size && n < maxLength; ++i)
        if (data[i] != 0 && std::strchr("`/()}", data[i]) == nullptr)
            field[n++] = static_cast<char>(data[i]);
    field[n] = 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > static_cast<size_t>(textSize)) return 0;
    char text[textSize] = {};
    std::memcpy(text, data, size);
    const int length = static_cast<int>(size);
    const int count = countRecords(text, length);
    check(count >= 0 && count <= dataLength(text, length));

    // Every record the search walk reads, and its readings.
    structure cursor;
    setToZero(&cursor);
    char body[textSize];
    char name[fieldSize], type[fieldSize], number[fieldSize];
    char keyName[fieldSize] = "", keyType[fieldSize] = "";
    int scanned = 0;
    for (int n; (n = scanRecord(text, length, &cursor, body)) >= 0; ++scanned) {
        check(cursor.position <= dataLength(text, length) && n < textSize);
        filteredReading(body, n, name, type, number);
        check(std::strlen(name) < fieldSize && std::strlen(type) < fieldSize &&
              std::strlen(number) < fieldSize);
        rawReading(body, n, name, type);
        if (scanned == 0) {
            std::strcpy(keyName, name);
            std::strcpy(keyType, type);
        }
    }
    setToZero(&cursor);
    for (int i = 0; i < count; ++i)
        compareRecord(text, length, &cursor, keyName, keyType, name, type, number);

    // Deleting the first record that matches the first record's raw name and type.
    int bodyStart = 0, bodyEnd = 0;
    char out[textSize];
    if (findRecord(text, length, count, keyName, keyType, bodyStart, bodyEnd)) {
        const int n = textWithoutRecord(text, length, bodyStart, bodyEnd, out);
        check(n >= 2 && n <= dataLength(text, length) + 2 && out[n - 1] == '}');
        check(countRecords(out, n) == count - slashes(text + bodyStart, bodyEnd - bodyStart));
    }

    // Adding a record made of the input's own bytes.
    char newName[fieldSize], newType[fieldSize], newNumber[fieldSize];
    fieldFrom(data, size, 0, 16, newName);
    fieldFrom(data, size, size / 3, 6, newType);
    fieldFrom(data, size, size / 2, 11, newNumber);
    const int n = textWithRecord(text, length, newName, newType, newNumber, out);
    if (n >= 0) {
        check(n <= textSize && out[n - 1] == '}' && countRecords(out, n) == count + 1);
        structure last;
        setToZero(&last);
        int records = 0;
        while (scanRecord(out, n, &last, body) >= 0) ++records;
        check(records >= 1 && last.position == n - 2);  // the new record closes the data
    } else {
        check(dataLength(text, length) + 6 + std::strlen(newName) + std::strlen(newType) +
                  std::strlen(newNumber) >
              static_cast<size_t>(textSize));
    }
    return 0;
}

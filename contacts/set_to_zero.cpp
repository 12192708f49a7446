/*
 * Resets a walk's cursor to the text's start, with no body length counted.
 */
#include "contacts/record_cursor.h"

void setToZero(structure* cursor) {
    cursor->position = 0;
    cursor->totalLength = 0;
}

/*
 * Puts a record cursor back at position zero with no length, ready for a new walk.
 */
#include "phonebook/store.h"

void setToZero(structure* cursor) {
    cursor->position = 0;
    cursor->totalLength = 0;
}

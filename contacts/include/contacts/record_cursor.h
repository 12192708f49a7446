// The cursor of a walk over the contact file's records.
#pragma once
#include <cstdint>

struct structure {
    std::int32_t position;
    std::int32_t totalLength;
};

void setToZero(structure* cursor);

/*
 * Keeps one Style for the process, created on the first call.
 */
#include "kit/style.h"

namespace kit {

Style& style() {
    static Style current;
    return current;
}

}  // namespace kit

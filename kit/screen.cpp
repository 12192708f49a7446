/*
 * Asks the back end to present only when a clean picture first turns dirty.
 */
#include "kit/screen.h"

#include "kit/context.h"

namespace kit {

void mark_changed(Screen& s) {
    if (!s.dirty) backend().present();
    s.dirty = true;
}

}  // namespace kit

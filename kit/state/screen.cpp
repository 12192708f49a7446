/*
 * Wakes the back end only when a clean picture first changes.
 */
#include "screen.h"

#include "context.h"

namespace kit {

void mark_changed(Screen& s) {
    if (!s.dirty) backend().present();
    s.dirty = true;
}

}  // namespace kit

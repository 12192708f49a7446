#include <windows.h>

#include "internal.h"

namespace console::detail {

// Console input is read as events, which never echo and never wait for a line end.
bool begin_key_wait() { return true; }

void wait_for_key() {
    INPUT_RECORD record;
    DWORD got = 0;
    while (ReadConsoleInputW(GetStdHandle(STD_INPUT_HANDLE), &record, 1, &got) && got == 1) {
        if (record.EventType != KEY_EVENT) continue;  // mouse, focus and size events
        const KEY_EVENT_RECORD& key = record.Event.KeyEvent;
        if (is_pause_key({key.bKeyDown != 0, key.wVirtualKeyCode})) return;
    }
}

}  // namespace console::detail

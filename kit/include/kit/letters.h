// The letters the kit's fonts draw as themselves.
#pragma once

namespace kit {

// Whether code is printable ASCII (' ' to '~') or a letter of Latin-1 (U+00C0 to U+00FF, but the
// signs × and ÷) or of Latin Extended-A (U+0100 to U+017F). Text draws every other character as
// a replacement box.
bool draws_letter(char32_t code);

}  // namespace kit

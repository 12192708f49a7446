#include "kit/screen.h"

namespace kit {

Screen& screen() {
    static Screen* const instance = new Screen;  // outlives the kit thread at exit
    return *instance;
}

}  // namespace kit

/*
 * Plays a fifteen-step intro. Each step builds one frame of seven newlines, then a per-step number
 * of blanks, then the credit line. It writes that frame and runs "cls" three times, then runs that
 * step's colour command.
 */
#include "tictactoe/presents_intro.h"

#include <ostream>
#include <string>

#include "console/console.h"

void presentsIntro() {
    constexpr int steps = 15;
    // Blanks before the credit line in each step, and the colour command after its frames.
    constexpr int blanks[steps] = {13, 15, 18, 20, 24, 28, 32, 36, 39, 36, 32, 28, 24, 19, 15};
    constexpr const char* colours[steps - 1] = {
        "color 1a", "color 2e", "color 3a", "color 4e", "color 5a", "color 6e", "color 7a",
        "color 8e", "color 9a", "color 0e", "color 5a", "color 7e", "color 3a", "color 2e",
    };
    for (int step = 0; step < steps; ++step) {
        const std::string frame =
            "\n\n\n\n\n\n\n" + std::string(blanks[step], ' ') + "Quorvel Yeld   Presents\n\n";
        for (int shown = 0; shown < 3; ++shown) {
            console::out() << frame;
            console::run("cls");
        }
        // colours holds one entry fewer than steps, so the last step runs no colour command.
        // Because blanks rise to 39 and fall back, the line moves right and then left.
        if (step < steps - 1) console::run(colours[step]);
    }
}

/*
 * Writes the fixed console screens through console::out(), pacing them with console::count_pause
 * and changing colours and clearing the screen with console::run commands. loding repaints a boxed
 * banner with a rising percentage. info and the two paced arrays reveal their lines one at a time.
 * mySelf ends with a PAUSE so the farewell stays up.
 */
#include "tictactoe/loding.h"

#include <ostream>

#include "console/console.h"
#include "pauses.h"

void loding() {
    std::ostream& out = console::out();
    const char* const blankLine =
        "          *                                                       *\n";
    // p runs 0, 10, up to 100, giving eleven frames. Each frame is printed, recoloured to 1c and
    // cleared with cls at once, so the colour commands are all that stand between one frame and
    // the next. The last frame is cleared too.
    for (int p = 0; p <= 100; p += 10) {
        out << "          \n\n\n\n\n\n\n\n";
        console::run("color 1b");
        out << "          .*******************************************************.\n"
               "          *           T I C  -        -  T E O                    *\n"
               "          *                     T A C                             *\n"
            << blankLine << "          *:>:>:>:>:>:>:>:>:> LODING GAME " << p
            << " %  :<:<:<:<:<:<:<:<:<*\n"
            << blankLine << "          '*******************************************************'\n";
        console::run("color 1c");
        console::run("cls");
    }
}

void info() {
    std::ostream& out = console::out();
    const char* const stars =
        "*******************************************************************************\n";
    // The header and the maker heading go out together, and each line after them follows a
    // longPause.
    out << stars
        << "*>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>> WELCOME <<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<\n"
           "*>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>> Tic-Tac-Toe <<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<\n"
           "*              Velmora Institute of Information Technology\n"
           "*\n"
           "*\n"
           "* This Game is Made By: \n"
           "*\n";
    console::count_pause(longPause);
    // std::endl flushes, so the line shows before the next long pause.
    out << "* Torvasen Quorvel Yeld             BS(CS) Department " << std::endl;
    out << "*\n";
    console::count_pause(longPause);
    out << "* This game can be played b/w two players.\n"
           "*\n";
    console::count_pause(longPause);
    out << "* Each time next player is allowed to enter (1-9) his choice.\n"
           "*\n";
    console::count_pause(longPause);
    out << "* Each time the chart is displayed which tells about the empty or occupied box.\n"
           "*\n";
    console::count_pause(longPause);
    out << "* Both players are required to enter their choices for the boxes.\n"
           "*\n";
    console::count_pause(longPause);
    out << "* Neither of the players is allowed to enter multiple values for a single box.\n"
           "*\n";
    console::count_pause(longPause);
    out << "* you can play any number of games you want to play.\n"
           "*\n"
        << stars;
}

void winPlayer() {
    std::ostream& out = console::out();
    const char* const equals = "===========================================================|\n";
    // This rule is printed without a pause. The array also starts with the same rule, so two rules
    // stand before the first pause.
    out << "\n\n" << equals;
    // Each line shows whole, then a short pause.
    const char* const paced[] = {
        equals,
        ">>>>>>>>>>>>>>>>>>>>> CONGRATULATIONS <<<<<<<<<<<<<<<<<<<<<|\n",
        ">>>>>>>>>>>>>> CONGRATULATIONS <<<< CONGRATULATIONS <<<<<<<|\n",
        ">>>> CONGRATULATIONS >>>>>>>>>>><<<<<<< CONGRATULATIONS <<<|\n",
        equals,
        equals,
        "\n\n",
        "   *******   *      *   *******   *-.    .-*   ***.\n",
        "   *         *      *   *     *   *  '   ' *   *   |\n",
        "   *         ********   *******   *   '-'  *   ***'\n",
        "   *         *      *   *     *   *        *   *\n",
        "   *******   *      *   *     *   *        *   *\n",
        "__________________________________________________\n",
        "==================================================\n",
    };
    // Every entry, the last included, is followed by a shortPause, fourteen pauses in all.
    for (const char* text : paced) {
        out << text;
        console::count_pause(shortPause);
    }
    out << "\n";
}

// Unlike in winPlayer, the leading rule and the closing lines sit outside the paced array, so they
// show without a pause of their own.
void mySelf() {
    std::ostream& out = console::out();
    out << "!_!_!_!_!_!_!_!_!_!_!_!_!_!_!_!_!_!_!_!_!_!_!_!_!_!_!_!_!_!_!_!_!_!_!_!_!_!_!_!_!\n";
    // The maker's given name: a large Q beside the rest of the name.
    const char* const paced[] = {
        "\n Thanks For Playing \n\n",
        "\n                     Hopes That you Enjoy \n\n\n",
        " THANKS To  QUORVEL  For Making Such A GOOD Game \n\n\n\n",
        "   *******                \n",
        " **       **             \n",
        "**         **            \n",
        "**    *  UORVEL           \n",
        "**     ** **              \n",
        " **      ***             \n",
        "   ******* **             \n",
    };
    // Ten entries, each followed by a shortPause.
    for (const char* text : paced) {
        out << text;
        console::count_pause(shortPause);
    }
    out << "_________________________\n\n"
           "\n Press Enter to Exit \n\n";
    // PAUSE follows the exit prompt, so the farewell stays on screen until the player answers it.
    console::run("PAUSE");
}

#include "tictactoe/play_tic_tac_toe.h"

#include <istream>
#include <optional>
#include <ostream>

#include "console/console.h"
#include "kit/graphics.h"
#include "pauses.h"
#include "tictactoe/board_window.h"
#include "tictactoe/file_handling.h"
#include "tictactoe/icon.h"
#include "tictactoe/loding.h"
#include "tictactoe/player_name.h"
#include "tictactoe/presents_intro.h"
#include "tictactoe/rules.h"
#include "tictactoe/typed_input.h"

namespace {

const char* const stars =
    "*******************************************************************************\n";

void showStartNotice() {
    initwindow(500, 400, "Look", 400, 100, false, true);
    setbkcolor(BLACK);
    setcolor(WHITE);
    outtextxy(10, 200, "LOOK AT CONSOLE WINDOW AND PRESS ANY KEY TO CONTINUE");
    getch();
    closegraph(ALL_WINDOWS);
}

// The rest of the line typed before the prompt is no part of the name.
void readName(char (&name)[nameBytes + 1]) {
    console::sync_input();
    readPlayerName(*console::in().rdbuf(), name);
}

// The box the mover types, or 0 once the input has ended. A number that is not a free box,
// and text that is no number at all, get the move message and a new read.
int readFreeBox(const Board& board) {
    for (;;) {
        const std::optional<int> nextMove = readMove(*console::in().rdbuf());
        if (!nextMove) return 0;
        if (isFreeBox(board, *nextMove)) return *nextMove;
        console::out() << "\n\n\aThe Box value is already entered.\n\tEnter Again!!!\a";
    }
}

// The first player's lines follow their pauses, the second player's lines lead them.
void writeWinnerLines(int player, const char* name) {
    std::ostream& out = console::out();
    const bool pauseFirst = player == 1;
    for (int step = 1; step <= 5; ++step) {
        if (pauseFirst) console::count_pause(shortPause);
        switch (step) {
            case 1: out << ".*\n"; break;
            case 3: out << " *  " << name << "  Won The Game \n"; break;
            case 5: out << "***\n"; break;
            default: out << " *\n"; break;
        }
        if (!pauseFirst) console::count_pause(shortPause);
    }
}

// One game in a new board window, the first player opening. The winner's points (ii for
// the first player, a for the second) grow by 10. False when the input ended first.
bool playGame(const char* name1, const char* name2, int& ii, int& a) {
    std::ostream& out = console::out();
    int driver = DETECT;
    int mode = 2;
    initgraph(&driver, &mode, "..\\Bgi");
    Graphics::drawNameCaption(name1, name2);
    console::run("cls");
    Board board = newBoard();
    int player = 1;
    for (;;) {
        console::run("cls");
        out << "\n"
            << "\n"
            << "LET us Play a Game\n\n"
            << "________________________________\n"
            << "\n\n\n\n"
            << "\n";
        out << consoleBoard(board, name1, name2);
        Graphics::line();
        out << "\n"
            << "\n";
        const char playerMark = player == 1 ? 'X' : 'O';
        out << "\n"
            << "\n";
        out << "It is  " << (player == 1 ? name1 : name2) << "'s turn." << std::endl;

        const int nextMove = readFreeBox(board);
        if (nextMove == 0) return false;
        if (player == 1) {
            Graphics::drawCross(nextMove);
        } else {
            Graphics::drawCircle(nextMove);
        }
        board[nextMove - 1] = playerMark;

        bool gameOver = false;
        const std::array<bool, lineCount> lines = completedLines(board);
        for (int i = 0; i < lineCount; ++i) {
            if (!lines[i]) continue;
            gameOver = true;
            Graphics::drawStrikeLine(i);
        }
        const bool wonGame = gameOver;
        if (!gameOver && allBoxesTaken(board)) {
            gameOver = true;
            out << "\n\n !!! The Match Is DRAW !!!\n\n";
        }
        if (!gameOver) {
            player = player == 1 ? 2 : 1;
            continue;
        }
        if (wonGame) {
            winPlayer();
            writeWinnerLines(player, player == 1 ? name1 : name2);
            (player == 1 ? ii : a) += 10;
            out << "\n\n";
        }
        return true;
    }
}

}  // namespace

int playTicTacToe() {
    const auto icon = ticTacToeIcon();
    setwindowicon(iconSize, iconSize, icon.data());
    showStartNotice();
    // The board windows show beside the console, where the moves are typed.
    setwindowfocus(false);

    console::run("color 0c");
    presentsIntro();
    console::run("color 1a");
    loding();
    console::run("color 1e");
    info();
    console::run("PAUSE");
    console::run("cls");

    std::ostream& out = console::out();
    char name1[20];
    char name2[20];
    out << "\n\n\n"
        << stars << stars << "\n"
        << "Enter The Name Of Player 1\n\n\n";
    readName(name1);
    out << "\n\n\n"
        << stars << stars << "\n"
        << "Enter The Name Of Player 2\n\n";
    readName(name2);
    console::count_pause(longPause);
    out << "\n"
        << "\n";

    int a = 0;
    int ii = 0;
    // The end of the input ends the series as a declined new game would.
    while (playGame(name1, name2, ii, a)) {
        out << "Would you like to play again? (y or n)" << std::endl;
        if (!readPlayAgain(*console::in().rdbuf())) break;
        closegraph(ALL_WINDOWS);
    }

    file(a, ii, name1, name2);
    mySelf();
    return 0;
}

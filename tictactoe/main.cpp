#include "tictactoe/play_tic_tac_toe.h"

int main() { return playTicTacToe(); }

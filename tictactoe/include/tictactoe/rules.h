// The rules of tic-tac-toe as plain functions on the nine boxes.
#pragma once
#include <array>
#include <string>

// Box n (1 to 9, row by row from the top left) is board[n - 1]; a free box holds its own
// digit, a taken one "X" or "O".
using Board = std::array<char, 9>;

constexpr int lineCount = 8;

// Every box free.
Board newBoard();
// The typed number is a box that is still free.
bool isFreeBox(const Board& board, int box);
// Which of the eight lines hold three equal marks, in the order they are tested:
// top row, left column, diagonal 1-5-9, middle column, middle row, diagonal 3-5-7,
// right column, bottom row.
std::array<bool, lineCount> completedLines(const Board& board);
// All nine boxes are taken.
bool allBoxesTaken(const Board& board);
// The board as the console shows it before a move, with the players' names beside it.
std::string consoleBoard(const Board& board, const char* name1, const char* name2);

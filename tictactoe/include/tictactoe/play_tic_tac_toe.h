// The whole game: start notice, opening screens, names, games, record and farewell.
#pragma once

// Plays through console::in() and console::out(); returns the exit status.
int playTicTacToe();

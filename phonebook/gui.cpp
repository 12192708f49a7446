/*
 * Defines g1, the GUI object that the dialogues and pages draw through.
 */
#include "phonebook/gui.h"

GUI g1;

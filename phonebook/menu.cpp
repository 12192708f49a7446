/*
 * Dispatches the main menu. Each round redraws the logo and the title bar, waits for a click and
 * runs the action at the index buttons1 returned, so a click on no button only redraws. The
 * actions that need contacts count the store first and flash "NO RECORD" for an empty book instead
 * of opening their dialogue.
 */
#include "phonebook/menu.h"

#include <ostream>

#include "console/console.h"
#include "phonebook/gui.h"
#include "phonebook/operations.h"

namespace {

void showNoRecord() { g1.display3(300, 350, "NO RECORD"); }

void doNothing() {}

void newContact() {
    g1.clearWin();
    newentry();
}

void searchContacts() {
    g1.clearWin();
    if (nameCounter() == 0)
        showNoRecord();
    else
        search();
}

// This local function is distinct from the store's deleteAll, which forDelete calls.
void deleteAll() {
    g1.clearWin();
    if (nameCounter() == 0) {
        showNoRecord();
        return;
    }
    g1.display2("DELETE ALL");
    // Only YES (1) wipes the store; the answer is also echoed on the console.
    int answer = g1.buttons3();
    console::out() << answer << "\n";
    if (answer == 1) forDelete();
}

void deleteOne() {
    if (nameCounter() == 0) {
        showNoRecord();
        return;
    }
    g1.clearWin();
    deleteParticular();
}

void countContacts() { g1.noOfContacts(nameCounter()); }

void showHelp() {
    console::out() << "\nIN HELP \n";
    g1.help();
}

void switchSounds() { g1.Sounds(); }

// Indexed by the number buttons1 returns: 0 for a click on no button, then the menu from the top.
constexpr void (*actions[])() = {doNothing, newContact,    searchContacts, deleteAll,
                                 deleteOne, countContacts, showHelp,       switchSounds};

}  // namespace

void runMenu() {
    for (;;) {
        g1.restore();
        actions[g1.buttons1()]();
    }
}

#include "phonebook/gui.h"
#include "phonebook/menu.h"

int main() {
    g1.windows();
    runMenu();
}

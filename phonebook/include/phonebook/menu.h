// The phone book's menu loop: frame, menu, the chosen operation, and again.
#pragma once

[[noreturn]] void runMenu();

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "console_input_windows.h"
#include "console_output_windows.h"
#include "internal.h"
#include "os/quick_exit.h"

namespace console::detail {

namespace {

HANDLE output() { return GetStdHandle(STD_OUTPUT_HANDLE); }
HANDLE input() { return GetStdHandle(STD_INPUT_HANDLE); }

bool is_console(HANDLE handle) {
    DWORD mode;
    return GetConsoleMode(handle, &mode) != 0;
}

// The console as the program found it, given back when the program ends.
WORD original_attributes = 0;
UINT original_code_page = 0;  // 0: the console was not changed
volatile bool colours_changed = false;

// Gives every cell of the screen buffer these attributes, and the text written from now on.
void colour_whole_buffer(WORD attributes) {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(output(), &info)) return;
    DWORD done;
    FillConsoleOutputAttribute(output(), attributes,
                               static_cast<DWORD>(info.dwSize.X) * info.dwSize.Y, {0, 0}, &done);
    SetConsoleTextAttribute(output(), attributes);
}

void restore() {
    std::fflush(stdout);  // the program's last text comes out in its own colours
    if (colours_changed) {
        colour_whole_buffer(original_attributes);
        colours_changed = false;
    }
    if (original_code_page != 0) {
        SetConsoleOutputCP(original_code_page);
        original_code_page = 0;
    }
}

// Ctrl+C, Ctrl+Break or the console window closed: the default handler ends the program next.
BOOL WINAPI restore_before_ending(DWORD) {
    restore();
    return FALSE;
}

struct Start {
    Start() {
        attach_console();
        // A pipe or a file gets the very bytes it gets on Linux: "\n", never CR LF, from
        // standard output and standard error alike.
        _setmode(_fileno(stdout), _O_BINARY);
        _setmode(_fileno(stderr), _O_BINARY);
        if (is_console(output())) std::cout.rdbuf(&new_console_output(STD_OUTPUT_HANDLE));
        if (is_console(GetStdHandle(STD_ERROR_HANDLE)))
            std::cerr.rdbuf(&new_console_output(STD_ERROR_HANDLE));
        CONSOLE_SCREEN_BUFFER_INFO info;
        if (!GetConsoleScreenBufferInfo(output(), &info)) return;
        original_attributes = info.wAttributes;
        original_code_page = GetConsoleOutputCP();
        SetConsoleOutputCP(CP_UTF8);  // the C runtime's writes are UTF-8 too
        std::atexit(restore);
        os::at_quick_exit(restore);  // the kit quits this way when its window is closed
        SetConsoleCtrlHandler(restore_before_ending, TRUE);
    }
};
const Start start;

}  // namespace

bool stdout_is_terminal() { return is_console(output()); }
bool stdin_is_terminal() { return is_console(input()); }

// The console recolours its buffer itself.
bool repaints_from_record() { return false; }

bool typed_lines_echo() {
    DWORD mode;
    return GetConsoleMode(input(), &mode) && (mode & ENABLE_ECHO_INPUT);
}

void clear_terminal() {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(output(), &info)) return;
    const DWORD cells = static_cast<DWORD>(info.dwSize.X) * info.dwSize.Y;
    DWORD done;
    FillConsoleOutputCharacterW(output(), L' ', cells, {0, 0}, &done);
    FillConsoleOutputAttribute(output(), info.wAttributes, cells, {0, 0}, &done);
    SetConsoleCursorPosition(output(), {0, 0});
}

void set_terminal_colours(Colours colours) {
    colours_changed = true;
    colour_whole_buffer(console_attribute(colours));
}

std::streambuf* standard_input() {
    return stdin_is_terminal() ? &console_input() : std::cin.rdbuf();
}

void discard_typed_ahead() { FlushConsoleInputBuffer(input()); }

// A console read that fails, as when the console's window is being closed.
bool input_lost() {
    return console_input().failed() ||
           (std::ferror(stdin) != 0 && GetFileType(input()) == FILE_TYPE_CHAR);
}

// As the console's own ending of the program when its window is closed.
void end_for_lost_input() {
    restore();
    ExitProcess(STATUS_CONTROL_C_EXIT);
}

}  // namespace console::detail

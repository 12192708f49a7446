// Starts a Windows program the ways a user's desktop does and looks at what it shows, for the
// end-to-end tests under Wine. Commands:
//   start-detached PROGRAM [ARG]...  with no console and no standard handles, as a launcher
//                                    with DETACHED_PROCESS does; "pid N", then "status N"
//   start-in-console PROGRAM [ARG]...  from a console of the probe's own, with no standard
//                                    handles; "pid N", the console's text and "status N"
//   message-box PID                  the title and text of PID's message box, "title: ...",
//                                    "text: ...", then presses its OK
//   console PID [wait TEXT | type LINE]...  in PID's console: waits until TEXT shows; types
//                                    LINE and Enter
// A step that does not come about within its time fails with status 1 and says why on
// standard error.
#include <windows.h>

#include <chrono>
#include <cwchar>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
constexpr auto step_time = 60s;
// After a text shows, the time the program takes to go on to read the keys it asks for.
constexpr auto settle_time = 500ms;

// The probe's own standard output and error, whatever console it takes up later.
HANDLE probe_output = GetStdHandle(STD_OUTPUT_HANDLE);
HANDLE probe_error = GetStdHandle(STD_ERROR_HANDLE);

std::string utf8(const std::wstring& text) {
    std::string bytes(text.size() * 3, '\0');
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           bytes.data(), static_cast<int>(bytes.size()), nullptr,
                                           nullptr);
    bytes.resize(length > 0 ? length : 0);
    return bytes;
}

void write(HANDLE to, const std::wstring& text) {
    const std::string bytes = utf8(text);
    DWORD written = 0;
    WriteFile(to, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

int fail(const std::wstring& why) {
    write(probe_error, L"launch_probe: " + why + L"\n");
    return 1;
}

std::wstring command_line(int argc, wchar_t** argv) {
    std::wstring line;
    for (int i = 0; i < argc; ++i) line += (i > 0 ? L" \"" : L"\"") + std::wstring(argv[i]) + L"\"";
    return line;
}

// Starts the program and waits for its end; "status N" then.
int start(int argc, wchar_t** argv, DWORD flags, STARTUPINFOW& startup) {
    std::wstring line = command_line(argc, argv);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, flags, nullptr, nullptr,
                        &startup, &process))
        return fail(L"cannot start " + line);
    write(probe_output, L"pid " + std::to_wstring(process.dwProcessId) + L"\n");
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

int start_detached(int argc, wchar_t** argv) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;  // all three none
    const int status = start(argc, argv, DETACHED_PROCESS, startup);
    write(probe_output, L"status " + std::to_wstring(status) + L"\n");
    return 0;
}

// The console's text, its lines without their trailing blanks.
std::wstring screen_text() {
    const HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                      nullptr);
    CONSOLE_SCREEN_BUFFER_INFO info;
    std::wstring text;
    if (screen != INVALID_HANDLE_VALUE && GetConsoleScreenBufferInfo(screen, &info)) {
        std::wstring row(info.dwSize.X, L' ');
        for (SHORT y = 0; y < info.dwSize.Y; ++y) {
            DWORD got = 0;
            ReadConsoleOutputCharacterW(screen, row.data(), info.dwSize.X, {0, y}, &got);
            const std::size_t end = row.find_last_not_of(L' ', got == 0 ? 0 : got - 1);
            text += (end == std::wstring::npos ? L"" : row.substr(0, end + 1)) + L"\n";
        }
    }
    if (screen != INVALID_HANDLE_VALUE) CloseHandle(screen);
    while (text.size() > 1 && text.ends_with(L"\n\n")) text.pop_back();
    return text;
}

int start_in_console(int argc, wchar_t** argv) {
    FreeConsole();  // Wine's console for a program started from Linux shows nothing
    if (!AllocConsole()) return fail(L"cannot make a console");
    // As Windows starts a window program from a prompt: no standard handles, even where the
    // program could use the console's.
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    const int status = start(argc, argv, 0, startup);
    write(probe_output, screen_text() + L"status " + std::to_wstring(status) + L"\n");
    return 0;
}

struct MessageBoxSearch {
    DWORD process;
    HWND found;
};

BOOL CALLBACK find_message_box(HWND window, LPARAM search_address) {
    auto& search = *reinterpret_cast<MessageBoxSearch*>(search_address);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t kind[16] = L"";
    GetClassNameW(window, kind, 16);
    if (owner != search.process || std::wcscmp(kind, L"#32770") != 0 || !IsWindowVisible(window))
        return TRUE;
    search.found = window;
    return FALSE;
}

int message_box(DWORD process) {
    MessageBoxSearch search{process, nullptr};
    for (const auto end = std::chrono::steady_clock::now() + step_time; search.found == nullptr;) {
        if (std::chrono::steady_clock::now() > end) return fail(L"no message box came");
        std::this_thread::sleep_for(100ms);
        EnumWindows(find_message_box, reinterpret_cast<LPARAM>(&search));
    }
    wchar_t title[256] = L"";
    wchar_t text[1024] = L"";
    GetWindowTextW(search.found, title, 256);
    GetDlgItemTextW(search.found, 0xffff, text, 1024);  // the static text of every message box
    write(probe_output, L"title: " + std::wstring(title) + L"\ntext: " + text + L"\n");
    PostMessageW(search.found, WM_COMMAND, IDOK, 0);
    return 0;
}

bool wait_for(const std::wstring& text) {
    for (const auto end = std::chrono::steady_clock::now() + step_time;
         std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(100ms)) {
        if (screen_text().find(text) != std::wstring::npos) {
            std::this_thread::sleep_for(settle_time);
            return true;
        }
    }
    return false;
}

// Each character as a key going down and up, then Enter.
void type(const std::wstring& line) {
    const HANDLE keyboard = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                        0, nullptr);
    for (const wchar_t typed : line + L"\r") {
        INPUT_RECORD keys[2]{};
        for (int i = 0; i < 2; ++i) {
            keys[i].EventType = KEY_EVENT;
            KEY_EVENT_RECORD& key = keys[i].Event.KeyEvent;
            key.bKeyDown = i == 0;
            key.wRepeatCount = 1;
            key.wVirtualKeyCode = typed == L'\r' ? VK_RETURN : LOBYTE(VkKeyScanW(typed));
            key.uChar.UnicodeChar = typed;
        }
        DWORD written = 0;
        WriteConsoleInputW(keyboard, keys, 2, &written);
        std::this_thread::sleep_for(20ms);
    }
    CloseHandle(keyboard);
}

int console(DWORD process, int argc, wchar_t** argv) {
    FreeConsole();
    for (const auto end = std::chrono::steady_clock::now() + step_time; !AttachConsole(process);
         std::this_thread::sleep_for(100ms)) {
        if (std::chrono::steady_clock::now() > end) return fail(L"the program has no console");
    }
    for (int i = 0; i + 1 < argc; i += 2) {
        const std::wstring step = argv[i];
        if (step == L"wait" && !wait_for(argv[i + 1]))
            return fail(L"no \"" + std::wstring(argv[i + 1]) + L"\" in the console:\n" +
                        screen_text());
        if (step == L"type") type(argv[i + 1]);
    }
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"start-detached" && argc > 2) return start_detached(argc - 2, argv + 2);
    if (command == L"start-in-console" && argc > 2) return start_in_console(argc - 2, argv + 2);
    if (command == L"message-box" && argc == 3)
        return message_box(std::wcstoul(argv[2], nullptr, 10));
    if (command == L"console" && argc > 2)
        return console(std::wcstoul(argv[2], nullptr, 10), argc - 3, argv + 3);
    return fail(L"unknown command; see the head of launch_probe_windows.cpp");
}

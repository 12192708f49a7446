// The phone book's window: everything drawn in it and every click and key taken from it.
#pragma once
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "console/console.h"
#include "kit/graphics.h"
#include "kit/letters.h"
#include "os/latin_letters.h"
#include "os/utf8.h"

class GUI {
public:
    int mouseX, mouseY, textX, textY, pressDelay, clickTone, enterTone;

    GUI()
        : mouseX(0), mouseY(0), textX(176), textY(205), pressDelay(100), clickTone(2500),
          enterTone(100) {}

    void windows() { initwindow(1000, 700, "PHONE BOOK", 0, 0, false, true); }

    void restore() {
        logo();
        display1();
    }

    void logo() {
        setfillstyle(SOLID_FILL, BLUE);
        bar(0, 0, 190, 120);
        setfillstyle(SOLID_FILL, converttorgb(COLOR(107, 103, 2)));
        setcolor(COLOR(107, 103, 2));
        fillellipse(92, 57, 90, 30);
        setbkcolor(BLUE);
        settextstyle(GOTHIC_FONT, HORIZ_DIR, 1);
        outtextxy(18, 49, "TEVRIN'S");
    }

    void display1() {
        fillTitleBar();
        setcolor(COLOR(116, 173, 235));
        line(0, 119, 190, 119);
        writeTitle("PHONE BOOK");
        clearWin();
    }

    void clearWin() {
        setfillstyle(SOLID_FILL, BLUE);
        bar(0, 120, getmaxx(), getmaxy());
    }

    // The main menu; 1 to 7 for the button clicked, 0 for a click on none.
    int buttons1() {
        for (const MenuEntry& entry : menu) drawRaised(entry.button, entry.label);
        waitClick();
        for (int i = 0; i < menuSize; ++i) {
            if (hits(menu[i].button)) {
                pressFeedback(menu[i].button, menu[i].label);
                return i + 1;
            }
        }
        return 0;
    }

    // The entry form of mode 1 (add), 2 (search) or 3 (delete one); others get panel and labels
    // only.
    void textBoxes(int mode) {
        bottomPanel();
        setbkcolor(BLUE);
        setcolor(LIGHTGRAY);
        settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);
        drawBoxFrame(nameBox);
        drawBoxFrame(typeBox);
        const char* firstLabel = nullptr;
        if (mode == 1) {
            // The first button's frame takes the light grey still set and stays invisible.
            drawBoxFrame(numberBox);
            firstLabel = "SAVE";
        } else if (mode == 2 || mode == 3) {
            setcolor(WHITE);
            line(0, 460, 1000, 460);
            firstLabel = mode == 2 ? "SEARCH" : "DELETE";
        } else {
            return;
        }
        drawButton(formFirst, firstLabel);
        setcolor(WHITE);
        drawButton(formSecond, "CANCEL");
    }

    // Name box: sets the title, draws the form and takes the name; writes it to the console.
    void textBox1(char* text, const char* heading, int mode, int& flag) {
        textX = 175;
        textY = 207;
        display2(heading);
        if (mode >= 1 && mode <= 3) textBoxes(mode);
        settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);
        boxInput(nameBox, text, flag);
        console::out() << text;
    }

    void textBox2(char* text, int& flag) {
        textX = 175;
        textY = 277;
        boxInput(typeBox, text, flag);
    }

    // Raising the flag first tells the caller that the number box has been shown.
    void textBox3(char* text, int& flag) {
        ++flag;
        textX = 235;
        textY = 347;
        boxInput(numberBox, text, flag);
    }

    // The form's button bar; 1 for the first button, 2 for the second.
    int buttons2(const char* first, const char* second) {
        setcolor(WHITE);
        line(0, 460, 1000, 460);
        for (;;) {
            waitClick();
            int chosen = hits(formFirst) ? 1 : hits(formSecond) ? 2 : 0;
            if (chosen == 0) continue;
            pressFeedback(chosen == 1 ? formFirst : formSecond, chosen == 1 ? first : second);
            setcolor(BLUE);
            rectangle(0, 460, 999, 699);
            return chosen;
        }
    }

    void display2(const char* text) {
        fillTitleBar();
        writeTitle(text);
    }

    // Flashes text over the work area, red and blue in turn, for 3200 ms in all.
    void display3(int x, int y, const char* text) {
        for (int k = 0; k < 12; ++k) {
            int colour = k % 2 == 0 ? RED : BLUE;
            setfillstyle(SOLID_FILL, colour);
            setbkcolor(colour);
            bar(0, 120, getmaxx(), getmaxy());
            setcolor(WHITE);
            settextstyle(TRIPLEX_FONT, HORIZ_DIR, 6);
            outtextxy(x, y, text);
            delay(250);
        }
        delay(200);
    }

    // The confirmation box; 1 for " YES", 2 for "    NO".
    int buttons3() {
        setfillstyle(SOLID_FILL, RED);
        bar(250, 200, 700, 400);
        setcolor(WHITE);
        rectangle(250, 200, 700, 400);
        settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);
        setbkcolor(RED);
        outtextxy(330, 250, "ARE YOU SURE ?");
        drawRaised(yesButton, yesLabel);
        drawRaised(noButton, noLabel);
        for (;;) {
            waitClick();
            if (hits(yesButton)) {
                pressFeedback(yesButton, yesLabel);
                return 1;
            }
            if (hits(noButton)) {
                pressFeedback(noButton, noLabel);
                return 2;
            }
        }
    }

    // Waits for a click on the return panel's button, which the page has drawn.
    int singleButton(const char* label) {
        do {
            waitClick();
        } while (!onPanelButton());
        pressFeedback(panelButton, label);
        setcolor(BLUE);
        rectangle(0, 460, 999, 699);
        return 1;
    }

    void noOfContacts(int count) {
        clearWin();
        display2("CONTACTS");
        if (count == 0) {
            display3(250, 350, "NO RECORD");
            return;
        }
        returnPanel("MAIN MENU");
        char number[16];
        std::snprintf(number, sizeof number, "%d", count);
        setbkcolor(BLUE);
        setcolor(WHITE);
        outtextxy(40, 300, "Number of contact(s) :");
        outtextxy(350, 301, number);
        singleButton("MAIN MENU");
    }

    void help() {
        clearWin();
        display2("HELP !");
        returnPanel("MAIN MENU");
        setbkcolor(BLUE);
        setcolor(WHITE);
        outtextxy(20, 250, "- Click on a button to go further into options.");
        outtextxy(20, 300, "- First fill the textboxes then click on desired option.");
        singleButton("MAIN MENU");
    }

    // One found contact; the title bar keeps the caller's title.
    void contDisp(const char* name, const char* type, const char* number) {
        clearWin();
        returnPanel("MAIN MENU");
        settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);
        setbkcolor(BLUE);
        setcolor(LIGHTGRAY);
        outtextxy(15, 215, "NAME : ____________________________________");
        outtextxy(15, 285, "TYPE : _____________________________________");
        outtextxy(15, 350, "NUMBER : _________________________________");
        outtextxy(150, 210, name);
        outtextxy(135, 280, type);
        outtextxy(190, 345, number);
        singleButton("MAIN MENU");
    }

    // The sound page: every visit switches the tones off or on.
    void Sounds() {
        clearWin();
        display2("SOUNDS");
        bool on = clickTone != 0;
        returnPanel(on ? soundOnLabel : soundOffLabel);
        // The press always shows the "on" label, whatever the button said.
        singleButton(soundOnLabel);
        setcolor(WHITE);
        rectangle(0, 460, 999, 699);
        setcolor(BLUE);
        clickTone = on ? 0 : 2500;
        enterTone = on ? 0 : 100;
        outtextxy(415, 540, on ? soundOffLabel : soundOnLabel);
        delay(1000);
        rectangle(0, 460, 999, 699);
    }

private:
    struct Button {
        int left, top, right, bottom;
        int labelX, labelY;
        int font, size;
    };
    struct MenuEntry {
        Button button;
        const char* label;
    };
    struct Box {
        const char* label;
        int labelX, labelY;
        int left, top, right, bottom;
        int eraseLeft, eraseTop, eraseRight, eraseBottom;
        int doneX, doneY;  // where the finished text stands
        int last;          // last position L: the longest text
        int flagValue;
        bool (*flagKey)(char32_t key);
    };

    static bool isLetter(char32_t c) { return os::is_letter(c); }
    static bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }
    static bool isNameKey(char32_t c) { return isLetter(c) || isDigit(c) || c == '-'; }
    static bool isEditKey(char32_t c) { return c == 8 || c == 9 || c == 13; }

    // The next key a box takes: an edit key, or a whole character that the fonts draw, in
    // UTF-8. Keys that come as 0 and a second code (cursor, function and keypad keys) and
    // characters the fonts do not draw are passed over.
    static std::string nextBoxKey() {
        for (;;) {
            const int first = getch();
            if (first == 0) {
                getch();
                continue;
            }
            std::string key(1, static_cast<char>(first));
            const std::size_t length = os::utf8_length(static_cast<unsigned char>(first));
            while (key.size() < length) key += static_cast<char>(getch());
            const os::Utf8Character character = os::utf8_character(key);
            if (character.length == key.size() &&
                (isEditKey(character.code) || kit::draws_letter(character.code)))
                return key;
        }
    }

    static constexpr int menuSize = 7;
    static constexpr MenuEntry menu[menuSize] = {
        {{10, 200, 280, 250, 15, 215, TRIPLEX_FONT, 2}, "NEW CONTACT"},
        {{10, 260, 280, 310, 17, 275, TRIPLEX_FONT, 2}, "SEARCH"},
        {{10, 320, 280, 370, 17, 335, TRIPLEX_FONT, 2}, "DELETE-1"},
        {{10, 380, 280, 430, 17, 395, TRIPLEX_FONT, 2}, "DELETE-2"},
        {{10, 440, 280, 490, 17, 455, TRIPLEX_FONT, 1}, "No of CONTACTS"},
        {{10, 500, 280, 550, 17, 515, TRIPLEX_FONT, 2}, "HELP ?"},
        {{10, 560, 280, 610, 17, 575, TRIPLEX_FONT, 2}, "SOUNDS"},
    };

    // Label and its point, box, erase rectangle, finished text point, L, flag value, flag keys.
    // clang-format off
    static constexpr Box nameBox = {"NAME :", 15, 215, 170, 200, 555, 240,
                                    175, 207, 550, 235, 173, 207, 16, 1, isNameKey};
    static constexpr Box typeBox = {"TYPE :", 15, 285, 170, 270, 555, 310,
                                    175, 270, 550, 310, 173, 277, 6, 2, isLetter};
    static constexpr Box numberBox = {"NUMBER :", 15, 350, 230, 340, 555, 380,
                                      235, 340, 550, 380, 237, 347, 11, 3, isDigit};
    // clang-format on

    static constexpr Button formFirst = {260, 520, 410, 580, 280, 540, GOTHIC_FONT, 1};
    static constexpr Button formSecond = {510, 520, 660, 580, 520, 540, GOTHIC_FONT, 1};
    static constexpr Button yesButton = {290, 300, 440, 360, 310, 320, GOTHIC_FONT, 1};
    static constexpr Button noButton = {480, 300, 630, 360, 500, 320, GOTHIC_FONT, 1};
    static constexpr Button panelButton = {400, 520, 600, 580, 415, 540, GOTHIC_FONT, 1};
    static constexpr const char* yesLabel = " YES";
    static constexpr const char* noLabel = "    NO";
    static constexpr const char* soundOnLabel = "       ON";
    static constexpr const char* soundOffLabel = "      OFF";

    // Polls without pause; only single left-button presses are taken.
    void waitClick() {
        while (!ismouseclick(WM_LBUTTONDOWN)) {
        }
        getmouseclick(WM_LBUTTONDOWN, mouseX, mouseY);
    }

    // Edge pixels belong to the button.
    bool hits(const Button& b) const {
        return mouseX >= b.left && mouseX <= b.right && mouseY >= b.top && mouseY <= b.bottom;
    }

    // The panel button's right edge column does not count, its bottom row does.
    bool onPanelButton() const {
        return mouseX >= panelButton.left && mouseX < panelButton.right &&
               mouseY >= panelButton.top && mouseY <= panelButton.bottom;
    }

    void drawLabel(const Button& b, const char* label) {
        settextstyle(b.font, HORIZ_DIR, b.size);
        outtextxy(b.labelX, b.labelY, label);
    }

    // A raised button: light grey face, white frame, blue label.
    void drawRaised(const Button& b, const char* label) {
        setcolor(WHITE);
        drawButton(b, label);
    }

    void pressFeedback(const Button& b, const char* label) {
        setfillstyle(SOLID_FILL, DARKGRAY);
        bar(b.left, b.top, b.right, b.bottom);
        setbkcolor(DARKGRAY);
        setcolor(BLUE);
        drawLabel(b, label);
        Beep(clickTone, 50);
        delay(pressDelay);
        drawRaised(b, label);
        delay(pressDelay);
    }

    // A button whose frame takes the drawing colour the caller has set.
    void drawButton(const Button& b, const char* label) {
        setfillstyle(SOLID_FILL, LIGHTGRAY);
        bar(b.left, b.top, b.right, b.bottom);
        rectangle(b.left, b.top, b.right, b.bottom);
        setcolor(BLUE);
        setbkcolor(LIGHTGRAY);
        drawLabel(b, label);
    }

    void drawBoxFrame(const Box& box) {
        outtextxy(box.labelX, box.labelY, box.label);
        rectangle(box.left, box.top, box.right, box.bottom);
    }

    // Takes keys until Enter or Tab; keys the fonts cannot draw are ignored, so the box, the
    // console and the file hold the same text, in UTF-8. Position L, in characters, is an
    // overwrite slot: the key after L characters shows as one more and is replaced by each
    // further key, and the text ends after L characters. text holds fieldSize bytes: L + 1
    // characters of at most two bytes each fit.
    void boxInput(const Box& box, char* text, int& flag) {
        setfillstyle(SOLID_FILL, WHITE);
        bar(box.left, box.top, box.right, box.bottom);
        setcolor(BLACK);
        std::vector<std::string> typed;  // the text's characters, each in UTF-8
        const auto show = [&](int x, int y) {
            std::string all;
            for (const std::string& character : typed) all += character;
            std::memcpy(text, all.c_str(), all.size() + 1);
            outtextxy(x, y, text);
        };
        int p = 0;
        for (;;) {
            if (p > box.last) p = box.last;
            const std::string key = nextBoxKey();
            const char32_t code = os::utf8_character(key).code;
            typed.resize(p);
            if (box.flagKey(code)) flag = box.flagValue;
            if (code == 13 || code == 9) {
                setfillstyle(SOLID_FILL, BLUE);
                setcolor(WHITE);
                bar(box.left, box.top, box.right, box.bottom);
                rectangle(box.left, box.top, box.right, box.bottom);
                setbkcolor(BLUE);
                show(box.doneX, box.doneY);
                Beep(enterTone, 100);
                return;
            }
            if (code == 8) {
                setfillstyle(SOLID_FILL, WHITE);
                bar(box.eraseLeft, box.eraseTop, box.eraseRight, box.eraseBottom);
                if (p > 0) typed.resize(--p);
                show(textX, textY);
                continue;
            }
            typed.push_back(key);
            setbkcolor(WHITE);
            show(textX, textY);
            ++p;
        }
    }

    // The red bottom panel in its white frame, under the forms and the pages.
    void bottomPanel() {
        setfillstyle(SOLID_FILL, RED);
        bar(0, 460, 1000, 700);
        setcolor(WHITE);
        rectangle(0, 460, 999, 699);
    }

    // The pages' bottom panel with its one button; leaves GOTHIC_FONT size 1 set for the page.
    void returnPanel(const char* label) {
        bottomPanel();
        drawButton(panelButton, label);
    }

    void fillTitleBar() {
        setfillstyle(SOLID_FILL, converttorgb(COLOR(116, 173, 235)));
        bar(190, 0, 1000, 120);
    }

    void writeTitle(const char* text) {
        setbkcolor(COLOR(116, 173, 235));
        setcolor(COLOR(0, 0, 120));
        settextstyle(TRIPLEX_FONT, HORIZ_DIR, 6);
        outtextxy(280, 35, text);
    }
};

extern GUI g1;

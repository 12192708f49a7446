// The entry form: its three modes, the text boxes' input rules and the button bar.
#include <cstring>
#include <string>
#include <vector>

#include "tests/phonebook/gui_test_support.h"

namespace gui_test {
namespace {

using GuiTextBoxTest = GuiFixture;

// Picks which of the three boxes runBox drives.
enum class Field { name, type, number };

// Opens the add form, types the keys ahead and runs the box of the field.
void runBox(GUI& gui, Field field, const std::string& keys, char* text, int& flag) {
    if (field == Field::name) {
        ScriptedUser::type(keys);
        gui.textBox1(text, "NEW CONTACT", 1, flag);
        return;
    }
    // The type and number boxes follow the name box, so the name box runs first on a queued Enter
    // (13). That ends it empty and leaves the typed keys for the box under test; its text and flag
    // are thrown away.
    char earlier[50] = {};
    int earlierFlag = 0;
    kit::testing::press_key(13);
    ScriptedUser::type(keys);
    gui.textBox1(earlier, "NEW CONTACT", 1, earlierFlag);
    if (field == Field::type)
        gui.textBox2(text, flag);
    else
        gui.textBox3(text, flag);
}

// Mode 1 draws the add form: the title, the red panel in a white frame, three labels, and light
// gray frames round the blue type and number boxes.
TEST_F(GuiTextBoxTest, AddFormShowsThreeBoxesAndSaveCancel) {
    gui.clearWin();
    char text[50] = {};
    int flag = 0;
    EXPECT_TRUE(user.waitsPastScript([&] { gui.textBox1(text, "NEW CONTACT", 1, flag); }));
    EXPECT_GT(countPixels(280, 35, 700, 90, kTitleText), 100);
    EXPECT_EQ(getpixel(5, 650), kRed);  // bottom panel
    EXPECT_EQ(getpixel(0, 699), kWhite);
    EXPECT_EQ(getpixel(999, 460), kWhite);
    EXPECT_GT(countPixels(15, 215, 100, 235, kLightGray), 20);  // "NAME :"
    EXPECT_GT(countPixels(15, 285, 100, 305, kLightGray), 20);  // "TYPE :"
    EXPECT_GT(countPixels(15, 350, 125, 370, kLightGray), 20);  // "NUMBER :"
    EXPECT_EQ(getpixel(170, 270), kLightGray);                  // type box frame
    EXPECT_EQ(getpixel(555, 310), kLightGray);
    EXPECT_EQ(getpixel(230, 340), kLightGray);  // number box frame
    EXPECT_EQ(getpixel(300, 330), kBlue);       // inside the number box
    // The active name box: white, its frame covered but for the right and bottom edges.
    EXPECT_EQ(getpixel(170, 200), kWhite);
    EXPECT_EQ(getpixel(554, 239), kWhite);
    EXPECT_EQ(getpixel(555, 240), kLightGray);
    // "SAVE" has a frame the colour of its face, "CANCEL" a white one.
    EXPECT_EQ(getpixel(260, 520), kLightGray);
    EXPECT_EQ(getpixel(410, 580), kLightGray);
    EXPECT_EQ(getpixel(510, 520), kWhite);
    EXPECT_EQ(getpixel(660, 580), kWhite);
    EXPECT_GT(countPixels(280, 540, 340, 560, kBlue), 20);
    EXPECT_GT(countPixels(520, 540, 600, 560, kBlue), 20);
}

// Modes 2 and 3 draw no number box or label and frame both buttons in white; only the first
// button's label differs between them.
TEST_F(GuiTextBoxTest, SearchAndDeleteFormsHaveTwoBoxesAndWhiteFramedButtons) {
    std::vector<int> labelPixels;
    for (int mode : {2, 3}) {
        SCOPED_TRACE(mode);
        gui.clearWin();
        char text[50] = {};
        int flag = 0;
        EXPECT_TRUE(user.waitsPastScript([&] { gui.textBox1(text, "SEARCH", mode, flag); }));
        EXPECT_EQ(getpixel(230, 340), kBlue);  // no number box
        EXPECT_EQ(countPixels(15, 350, 125, 370, kLightGray), 0);
        EXPECT_EQ(getpixel(260, 520), kWhite);
        EXPECT_EQ(getpixel(510, 520), kWhite);
        EXPECT_EQ(getpixel(999, 460), kWhite);
        labelPixels.push_back(countPixels(280, 540, 400, 560, kBlue));
    }
    EXPECT_NE(labelPixels[0], labelPixels[1]);  // "SEARCH" and "DELETE"
}

// textBoxes with mode 4 draws the panel and labels but neither fills the name box white nor draws
// buttons; textBox1 with mode 0 draws nothing yet still reads the keys.
TEST_F(GuiTextBoxTest, UnknownModeDrawsOnlyPanelAndLabels) {
    gui.clearWin();
    gui.textBoxes(4);
    EXPECT_EQ(getpixel(5, 650), kRed);
    EXPECT_EQ(getpixel(170, 200), kLightGray);
    EXPECT_EQ(getpixel(300, 550), kRed);  // no buttons

    // Given to the name box, such a mode draws no form at all.
    gui.clearWin();
    char text[50] = {};
    int flag = 0;
    ScriptedUser::type("x\r");
    gui.textBox1(text, "NEW CONTACT", 0, flag);
    EXPECT_EQ(getpixel(5, 650), kBlue);
    EXPECT_STREQ(text, "x");
}

// Ending the name box on Enter stores the text, sets the flag to 1 for a name with a letter,
// writes the text to the console and sounds one tone. The box is redrawn as white text in a white
// frame on blue with no black left, and the clock moves 100 ms.
TEST_F(GuiTextBoxTest, FinishedNameShowsWhiteOnBlueSoundsAndGoesToConsole) {
    char text[50] = {};
    int flag = 0;
    ScriptedUser::type("Ann\r");
    gui.textBox1(text, "NEW CONTACT", 1, flag);
    EXPECT_STREQ(text, "Ann");
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(console.text(), "Ann");
    EXPECT_EQ(console.tones(), (std::vector<std::string>{"beep 100 100"}));
    EXPECT_EQ(getpixel(170, 200), kWhite);
    EXPECT_EQ(getpixel(555, 240), kWhite);
    EXPECT_EQ(getpixel(550, 230), kBlue);
    EXPECT_GT(countPixels(173, 207, 220, 227, kWhite), 20);
    EXPECT_EQ(countPixels(171, 201, 554, 239, kBlack), 0);
    EXPECT_EQ(kit::testing::elapsed_ms(), 100);
}

TEST_F(GuiTextBoxTest, TypedTextIsBlackOnWhiteWhileActive) {
    char text[50] = {};
    int flag = 0;
    int black = 0, white = 0;
    ScriptedUser::type("WWW");
    // This step runs while the box waits after three W's: the text is black on the white fill
    // until Enter.
    user.then([&] {
        black = countPixels(171, 201, 554, 239, kBlack);
        white = countPixels(171, 201, 554, 239, kWhite);
        ScriptedUser::type("\r");
    });
    gui.textBox1(text, "NEW CONTACT", 1, flag);
    EXPECT_GT(black, 20);
    EXPECT_GT(white, 5000);
}

TEST_F(GuiTextBoxTest, FlagsFollowTheKeysOfEachField) {
    // flagBefore is the flag passed in; only one number case starts it above 0.
    struct Case {
        Field field;
        std::string keys;
        int flagBefore;
        std::string text;
        int flag;
    };
    // Name: an empty or punctuation-only entry leaves 0, while a letter, digit, hyphen or
    // apostrophe sets 1, and a key typed then erased still counts. Type: a letter gives 2, while
    // digits and a hyphen alone give 0. Number: from 0 it ends at 1 without a digit and at 3 with
    // one, and from 1 an empty entry gives 2, so it adds to the flag it is given.
    const Case cases[] = {
        {Field::name, "\r", 0, "", 0},
        {Field::name, "  !?.\r", 0, "  !?.", 0},
        {Field::name, "O'Hara\r", 0, "O'Hara", 1},
        {Field::name, "-\r", 0, "-", 1},
        {Field::name, "7\r", 0, "7", 1},
        {Field::name, "a\b\r", 0, "", 1},
        // Latin letters are letters; keys the fonts cannot draw (€, an emoji, ², controls) are
        // not taken: the text is what the box shows.
        {Field::name, "\xc3\xa9\r", 0, "\xc3\xa9", 1},
        {Field::name, "\xe2\x82\xac\xf0\x9f\x98\x80\xc2\xb2\r", 0, "", 0},
        {Field::name, "Zo\xc3\xab\x1b\x7f\x01!\r", 0, "Zo\xc3\xab!", 1},
        // A two-code key (cursor, keypad, function keys) is no text and sets no flag.
        {Field::name, std::string("\0H\r", 3), 0, "", 0},
        {Field::name, std::string("\0Hb\r", 4), 0, "b", 1},
        {Field::name, std::string("a\0H\r", 4), 0, "a", 1},
        {Field::name, std::string("\0H\b\bb\r", 6), 0, "b", 1},
        {Field::type, "\xc5\x81\r", 0, "\xc5\x81", 2},
        {Field::type, "\r", 0, "", 0},
        {Field::type, "123-\r", 0, "123-", 0},
        {Field::type, "a\b\r", 0, "", 2},
        {Field::type, "Z\r", 0, "Z", 2},
        {Field::type, std::string("\0K\r", 3), 0, "", 0},
        {Field::number, "\r", 0, "", 1},
        {Field::number, "abc\r", 0, "abc", 1},
        {Field::number, "ab5\r", 0, "ab5", 3},
        {Field::number, "\r", 1, "", 2},
        {Field::number, "0\b\r", 0, "", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.field) << " " << c.keys);
        kit::testing::use_headless();
        gui.windows();
        char text[50] = {};
        int flag = c.flagBefore;
        runBox(gui, c.field, c.keys, text, flag);
        EXPECT_EQ(std::string(text), c.text);
        EXPECT_EQ(flag, c.flag);
    }
}

TEST_F(GuiTextBoxTest, LastPositionIsAnOverwriteSlot) {
    struct Case {
        Field field;
        int last;
    };
    // Twenty digits go into each box: its first `last` keys stay and every key past them
    // overwrites one extra slot. While waiting, the name box shows "0123456789012345" plus "9",
    // seventeen characters; Enter drops that slot, leaving sixteen and a zero byte after them.
    for (const Case c : {Case{Field::name, 16}, Case{Field::type, 6}, Case{Field::number, 11}}) {
        SCOPED_TRACE(c.last);
        kit::testing::use_headless();
        user.attach();
        gui.windows();
        const std::string keys = "01234567890123456789";  // twenty keys
        char text[50];
        std::memset(text, 0, sizeof text);
        int flag = 0;
        std::string shown;
        user.then([&] {
            shown = text;
            ScriptedUser::type("\r");
        });
        runBox(gui, c.field, keys, text, flag);
        EXPECT_EQ(shown, keys.substr(0, c.last) + keys.back());
        EXPECT_EQ(std::string(text), keys.substr(0, c.last));
        EXPECT_EQ(text[c.last + 1], 0);
    }
}

TEST_F(GuiTextBoxTest, BackspaceErasesAndStopsAtTheStart) {
    struct Case {
        std::string keys, text;
    };
    // Backspaces past the start are ignored, so "ab", four backspaces and "c" give "c"; in the
    // last case sixteen letters fill the box and "r" sits in the overwrite slot.
    const Case cases[] = {
        {"ab\b\r", "a"},
        {"ab\b\b\b\bc\r", "c"},
        {"\b\r", ""},
        {"abcdefghijklmnopqr\b\r", "abcdefghijklmno"},  // the extra character and the one before
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        kit::testing::use_headless();
        gui.windows();
        char text[50] = {};
        int flag = 0;
        ScriptedUser::type(c.keys);
        gui.textBox1(text, "NEW CONTACT", 1, flag);
        EXPECT_EQ(std::string(text), c.text);
    }
}

TEST_F(GuiTextBoxTest, BackspaceRedrawsTheShorterText) {
    char text[50] = {};
    int flag = 0;
    int before = 0, after = 0;
    ScriptedUser::type("WWWW");
    // After two backspaces the box shows fewer black pixels but not none, so it is redrawn with
    // "WW" rather than left showing four letters; each then step runs at the next wait.
    user.then([&] {
        before = countPixels(171, 201, 554, 239, kBlack);
        ScriptedUser::type("\b\b");
    });
    user.then([&] {
        after = countPixels(171, 201, 554, 239, kBlack);
        ScriptedUser::type("\r");
    });
    gui.textBox1(text, "NEW CONTACT", 1, flag);
    EXPECT_STREQ(text, "WW");
    EXPECT_GT(after, 0);
    EXPECT_LT(after, before);
}

TEST_F(GuiTextBoxTest, TabEndsABoxLikeEnter) {
    char name[50] = {}, type[50] = {}, number[50] = {};
    int nameFlag = 0, typeFlag = 0, numberFlag = 0;
    // Tab finishes each box as Enter does: flags 1, 2 and 3 add up to 6, each box beeps once, and
    // the finished boxes end framed in white with the number in white.
    ScriptedUser::type("Bob\twork\t123\t");
    gui.textBox1(name, "NEW CONTACT", 1, nameFlag);
    gui.textBox2(type, typeFlag);
    gui.textBox3(number, numberFlag);
    EXPECT_STREQ(name, "Bob");
    EXPECT_STREQ(type, "work");
    EXPECT_STREQ(number, "123");
    EXPECT_EQ(nameFlag + typeFlag + numberFlag, 6);
    EXPECT_EQ(console.text(), "Bob");  // only the name goes to the console
    EXPECT_EQ(console.tones(), (std::vector<std::string>(3, "beep 100 100")));
    EXPECT_EQ(getpixel(230, 340), kWhite);  // each box ends framed in white
    EXPECT_EQ(getpixel(170, 270), kWhite);
    EXPECT_GT(countPixels(237, 347, 290, 367, kWhite), 20);
}

TEST_F(GuiTextBoxTest, TwoCodeKeysNeitherEndNorCutTheText) {
    char text[50] = {};
    int flag = 0;
    ScriptedUser::type("ab");
    // Each two-code key is queued as 0 followed by its second code; all three pairs are skipped,
    // so both the text and the console trace are "abc".
    for (const int second : {72, 71, 82})  // cursor up, and 7 and 0 of the keypad without NumLock
        for (const int code : {0, second}) kit::testing::press_key(code);
    ScriptedUser::type("c\r");
    gui.textBox1(text, "NEW CONTACT", 1, flag);
    EXPECT_STREQ(text, "abc");
    EXPECT_EQ(console.text(), "abc");
}

// Twenty Ł's, forty bytes, are cut to sixteen characters, thirty-two bytes, the same limit as
// sixteen ASCII keys; the flag is 1 since Ł counts as a letter.
TEST_F(GuiTextBoxTest, LimitsCountCharactersNotBytes) {
    std::string keys, sixteen;
    for (int i = 0; i < 20; ++i) keys += "\xc5\x81";  // Ł, two bytes each
    for (int i = 0; i < 16; ++i) sixteen += "\xc5\x81";
    char text[50] = {};
    int flag = 0;
    runBox(gui, Field::name, keys + "\r", text, flag);
    EXPECT_EQ(std::string(text), sixteen);
    EXPECT_EQ(flag, 1);
}

// With both tones at 0, every tone is sent with pitch 0, and the clock still moves the same 100 ms
// as with sound on.
TEST_F(GuiTextBoxTest, SoundOffFinishesBoxesSilently) {
    gui.clickTone = 0;
    gui.enterTone = 0;
    char text[50] = {};
    int flag = 0;
    ScriptedUser::type("x\r");
    gui.textBox1(text, "NEW CONTACT", 1, flag);
    for (const std::string& tone : console.tones())
        EXPECT_TRUE(tone.starts_with("beep 0 ")) << tone;
    EXPECT_EQ(kit::testing::elapsed_ms(), 100);
}

TEST_F(GuiTextBoxTest, ButtonBarTakesOnlyClicksOnItsButtons) {
    struct Case {
        int x, y, expected;  // 0: ignored, the bar goes on waiting
    };
    // SAVE spans x 260..410 and CANCEL 510..660, both y 520..580 with edges included; the gap at x
    // 411..509, points one pixel outside and a far point leave buttons2 waiting with result 0.
    const Case cases[] = {
        {260, 520, 1}, {410, 580, 1}, {335, 550, 1}, {450, 550, 0}, {411, 550, 0},
        {259, 550, 0}, {335, 519, 0}, {335, 581, 0}, {510, 520, 2}, {660, 580, 2},
        {661, 580, 0}, {585, 581, 0}, {100, 300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        kit::testing::use_headless();
        gui.windows();
        gui.textBoxes(1);
        kit::testing::press_mouse(WM_LBUTTONDOWN, c.x, c.y);
        int result = 0;
        bool waited = user.waitsPastScript([&] { result = gui.buttons2("SAVE", "CANCEL"); });
        EXPECT_EQ(waited, c.expected == 0);
        EXPECT_EQ(result, c.expected);
    }
}

// The ignored press in the gap makes no sound; the CANCEL press shows its face dark gray during a
// pause and light gray after, turns the panel frame blue and sounds one 2500 tone.
TEST_F(GuiTextBoxTest, ButtonBarPressTurnsThePanelFrameBlue) {
    gui.textBoxes(2);
    std::vector<int> faces;
    kit::testing::on_delay([&](int) { faces.push_back(getpixel(512, 522)); });
    kit::testing::press_mouse(WM_LBUTTONDOWN, 450, 550);  // ignored
    user.thenClick(660, 580);
    EXPECT_EQ(gui.buttons2("SEARCH", "CANCEL"), 2);
    EXPECT_EQ(faces, (std::vector<int>{kDarkGray, kLightGray}));
    EXPECT_EQ(getpixel(0, 460), kBlue);
    EXPECT_EQ(getpixel(999, 699), kBlue);
    EXPECT_EQ(getpixel(510, 520), kWhite);
    EXPECT_EQ(console.tones(), (std::vector<std::string>{"beep 2500 50"}));
}

// A mouse press queued between the name's Enter and the type keys does not disturb typing: the
// boxes take their keys, and the press still reaches buttons2, which answers SAVE with 1.
TEST_F(GuiTextBoxTest, ClickDuringTypingWaitsForTheButtonBar) {
    char name[50] = {}, type[50] = {}, number[50] = {};
    int nameFlag = 0, typeFlag = 0, numberFlag = 0;
    ScriptedUser::type("Al\r");
    kit::testing::press_mouse(WM_LBUTTONDOWN, 300, 550);
    ScriptedUser::type("home\r5\r");
    gui.textBox1(name, "NEW CONTACT", 1, nameFlag);
    gui.textBox2(type, typeFlag);
    gui.textBox3(number, numberFlag);
    EXPECT_EQ(gui.buttons2("SAVE", "CANCEL"), 1);
}

}  // namespace
}  // namespace gui_test

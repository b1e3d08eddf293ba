#include "platform/keys.h"

#include <vector>

namespace keys {

namespace {

struct Row {
    int key;
    bool keypad;
    int vk;
};

// Rows of a code after its first are other keys Qt reports for it (Enter,
// Backtab, shifted symbols); a code reads back as its first row.
constexpr Row NamedRows[] = {
    {Qt::Key_Backspace, false, Backspace},
    {Qt::Key_Tab, false, Tab},
    {Qt::Key_Backtab, false, Tab},
    {Qt::Key_Return, false, Return},
    {Qt::Key_Enter, false, Return},
    {Qt::Key_Shift, false, Shift},
    {Qt::Key_Control, false, Control},
    {Qt::Key_Alt, false, Alt},
    {Qt::Key_AltGr, false, Alt},
    {Qt::Key_Pause, false, Pause},
    {Qt::Key_CapsLock, false, CapsLock},
    {Qt::Key_Escape, false, Escape},
    {Qt::Key_Space, false, Space},
    {Qt::Key_PageUp, false, PageUp},
    {Qt::Key_PageDown, false, PageDown},
    {Qt::Key_End, false, End},
    {Qt::Key_Home, false, Home},
    {Qt::Key_Left, false, Left},
    {Qt::Key_Up, false, Up},
    {Qt::Key_Right, false, Right},
    {Qt::Key_Down, false, Down},
    {Qt::Key_Print, false, Print},
    {Qt::Key_Insert, false, Insert},
    {Qt::Key_Delete, false, Delete},
    {Qt::Key_ParenRight, false, 48},
    {Qt::Key_Exclam, false, 49},
    {Qt::Key_At, false, 50},
    {Qt::Key_NumberSign, false, 51},
    {Qt::Key_Dollar, false, 52},
    {Qt::Key_Percent, false, 53},
    {Qt::Key_AsciiCircum, false, 54},
    {Qt::Key_Ampersand, false, 55},
    {Qt::Key_Asterisk, false, 56},
    {Qt::Key_ParenLeft, false, 57},
    {Qt::Key_Asterisk, true, 106},
    {Qt::Key_Plus, true, 107},
    {Qt::Key_Minus, true, 109},
    {Qt::Key_Period, true, 110},
    {Qt::Key_Comma, true, 110},
    {Qt::Key_Slash, true, 111},
    {Qt::Key_NumLock, false, NumLock},
    {Qt::Key_ScrollLock, false, ScrollLock},
    {Qt::Key_Semicolon, false, 186},
    {Qt::Key_Colon, false, 186},
    {Qt::Key_Equal, false, 187},
    {Qt::Key_Plus, false, 187},
    {Qt::Key_Comma, false, 188},
    {Qt::Key_Less, false, 188},
    {Qt::Key_Minus, false, 189},
    {Qt::Key_Underscore, false, 189},
    {Qt::Key_Period, false, 190},
    {Qt::Key_Greater, false, 190},
    {Qt::Key_Slash, false, 191},
    {Qt::Key_Question, false, 191},
    {Qt::Key_QuoteLeft, false, 192},
    {Qt::Key_AsciiTilde, false, 192},
    {Qt::Key_BracketLeft, false, 219},
    {Qt::Key_BraceLeft, false, 219},
    {Qt::Key_Backslash, false, 220},
    {Qt::Key_Bar, false, 220},
    {Qt::Key_BracketRight, false, 221},
    {Qt::Key_BraceRight, false, 221},
    {Qt::Key_Apostrophe, false, 222},
    {Qt::Key_QuoteDbl, false, 222},
};

// Runs of keys whose codes follow one another.
struct Run {
    int firstKey;
    bool keypad;
    int firstVk, count;
};

constexpr Run Runs[] = {
    {Qt::Key_0, false, Digit0, 10},
    {Qt::Key_A, false, A, 26},
    {Qt::Key_0, true, Keypad0, 10},
    {Qt::Key_F1, false, F1, 24},  // F1-F24
};

const std::vector<Row>& table() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> all;
        for (const Run& run : Runs)
            for (int i = 0; i < run.count; ++i)
                all.push_back({run.firstKey + i, run.keypad, run.firstVk + i});
        all.insert(all.end(), std::begin(NamedRows), std::end(NamedRows));
        return all;
    }();
    return rows;
}

int lookUp(int key, bool keypad) {
    for (const Row& row : table())
        if (row.key == key && row.keypad == keypad) return row.vk;
    return 0;
}

}  // namespace

int vkFromQtKey(int key, Qt::KeyboardModifiers modifiers) {
    // Keypad keys without Num Lock (Home, Delete...) arrive with the keypad
    // modifier and mean their ordinary codes.
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (const int vk = lookUp(key, true)) return vk;
    }
    return lookUp(key, false);
}

QKeyCombination qtKeyFromVk(int vk) {
    for (const Row& row : table())
        if (row.vk == vk)
            return QKeyCombination(row.keypad ? Qt::KeypadModifier : Qt::NoModifier,
                                   Qt::Key(row.key));
    return QKeyCombination(Qt::Key_unknown);
}

}  // namespace keys

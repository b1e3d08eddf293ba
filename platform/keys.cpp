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
constexpr Row kNamedRows[] = {
    {Qt::Key_Backspace, false, 8},
    {Qt::Key_Tab, false, 9},
    {Qt::Key_Backtab, false, 9},
    {Qt::Key_Return, false, 13},
    {Qt::Key_Enter, false, 13},
    {Qt::Key_Shift, false, 16},
    {Qt::Key_Control, false, 17},
    {Qt::Key_Alt, false, 18},
    {Qt::Key_AltGr, false, 18},
    {Qt::Key_Pause, false, 19},
    {Qt::Key_CapsLock, false, 20},
    {Qt::Key_Escape, false, 27},
    {Qt::Key_Space, false, 32},
    {Qt::Key_PageUp, false, 33},
    {Qt::Key_PageDown, false, 34},
    {Qt::Key_End, false, 35},
    {Qt::Key_Home, false, 36},
    {Qt::Key_Left, false, 37},
    {Qt::Key_Up, false, 38},
    {Qt::Key_Right, false, 39},
    {Qt::Key_Down, false, 40},
    {Qt::Key_Print, false, 44},
    {Qt::Key_Insert, false, 45},
    {Qt::Key_Delete, false, 46},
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
    {Qt::Key_NumLock, false, 144},
    {Qt::Key_ScrollLock, false, 145},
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

constexpr Run kRuns[] = {
    {Qt::Key_0, false, 48, 10},    // digits
    {Qt::Key_A, false, 65, 26},    // letters
    {Qt::Key_0, true, 96, 10},     // keypad digits
    {Qt::Key_F1, false, 112, 24},  // F1-F24
};

const std::vector<Row>& table() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> all;
        for (const Run& run : kRuns)
            for (int i = 0; i < run.count; ++i)
                all.push_back({run.firstKey + i, run.keypad, run.firstVk + i});
        all.insert(all.end(), std::begin(kNamedRows), std::end(kNamedRows));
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

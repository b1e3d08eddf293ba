#pragma once
// Qt keys <-> Windows virtual-key codes. Scripts and property fields store
// virtual-key codes, so keys pressed in a Qt window are translated here.
// Punctuation follows the US layout, where a shifted symbol is the code of
// its key ("!" is the key "1").

#include <QKeyCombination>
#include <Qt>

namespace keys {

// The virtual-key codes the system names. Letters and digits run on from A
// and Digit0, the keypad digits from Keypad0 and the function keys from F1.
enum Code : int {
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Shift = 16,
    Control = 17,
    Alt = 18,
    Pause = 19,
    CapsLock = 20,
    Escape = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Print = 44,
    Insert = 45,
    Delete = 46,
    Digit0 = 48,
    A = 65,
    Keypad0 = 96,
    F1 = 112,
    F2 = 113,
    F3 = 114,
    F4 = 115,
    F5 = 116,
    F6 = 117,
    NumLock = 144,
    ScrollLock = 145,
};

// The code of a key as Qt reports it; Qt::KeypadModifier picks the numeric
// keypad's codes (96-111). 0 for a key with no code.
int vkFromQtKey(int key, Qt::KeyboardModifiers modifiers);
// The key a code stands for, with Qt::KeypadModifier for the keypad codes;
// Qt::Key_unknown for a code the table does not hold.
QKeyCombination qtKeyFromVk(int vk);

}  // namespace keys

#pragma once
// Qt keys <-> Windows virtual-key codes. Scripts and property fields store
// virtual-key codes, so keys pressed in a Qt window are translated here.
// Punctuation follows the US layout, where a shifted symbol is the code of
// its key ("!" is the key "1").

#include <QKeyCombination>
#include <Qt>

namespace keys {

// The code of a key as Qt reports it; Qt::KeypadModifier picks the numeric
// keypad's codes (96-111). 0 for a key with no code.
int vkFromQtKey(int key, Qt::KeyboardModifiers modifiers);
// The key a code stands for, with Qt::KeypadModifier for the keypad codes;
// Qt::Key_unknown for a code the table does not hold.
QKeyCombination qtKeyFromVk(int vk);

}  // namespace keys

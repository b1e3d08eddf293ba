/*
 * Checks the translation between Qt keys and numeric virtual-key codes in both directions. The
 * first test feeds key and modifier pairs to vkFromQtKey and compares the codes. The second runs a
 * range of codes through qtKeyFromVk and back, which must return the starting code. Several keys
 * can share one code, so the way back has to pick one of them, and the last test pins that choice
 * for a few codes.
 */
#include "platform/keys.h"

#include <gtest/gtest.h>

#include <set>

TEST(Keys, QtKeysGiveTheirVirtualKeyCodes) {
    // The modifiers decide between codes for the same Qt key: Key_0 gives 48 plain but 96 with the
    // keypad modifier, and Key_Plus gives 107 on the keypad but 187 with Shift.
    const Qt::KeyboardModifiers none = Qt::NoModifier, pad = Qt::KeypadModifier;
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        // Zero is the answer expected for a key that has no code.
        int vk;
    } cases[] = {
        {Qt::Key_Backspace, none, 8},
        {Qt::Key_Tab, none, 9},
        {Qt::Key_Backtab, Qt::ShiftModifier, 9},
        {Qt::Key_Return, none, 13},
        {Qt::Key_Enter, pad, 13},
        {Qt::Key_Shift, Qt::ShiftModifier, 16},
        {Qt::Key_Control, none, 17},
        {Qt::Key_Alt, none, 18},
        {Qt::Key_Pause, none, 19},
        {Qt::Key_CapsLock, none, 20},
        {Qt::Key_Escape, none, 27},
        {Qt::Key_Space, none, 32},
        {Qt::Key_PageUp, none, 33},
        {Qt::Key_PageDown, none, 34},
        {Qt::Key_End, none, 35},
        {Qt::Key_Home, none, 36},
        {Qt::Key_Left, none, 37},
        {Qt::Key_Up, none, 38},
        {Qt::Key_Right, none, 39},
        {Qt::Key_Down, none, 40},
        {Qt::Key_Print, none, 44},
        {Qt::Key_Insert, none, 45},
        {Qt::Key_Delete, none, 46},
        {Qt::Key_0, none, 48},
        {Qt::Key_9, none, 57},
        {Qt::Key_A, none, 65},
        {Qt::Key_Z, Qt::ControlModifier, 90},
        {Qt::Key_0, pad, 96},
        {Qt::Key_9, pad, 105},
        {Qt::Key_Asterisk, pad, 106},
        {Qt::Key_Plus, pad, 107},
        {Qt::Key_Minus, pad, 109},
        {Qt::Key_Period, pad, 110},
        {Qt::Key_Comma, pad, 110},
        {Qt::Key_Slash, pad, 111},
        {Qt::Key_F1, none, 112},
        {Qt::Key_F12, none, 123},
        {Qt::Key_F24, none, 135},
        {Qt::Key_NumLock, none, 144},
        {Qt::Key_ScrollLock, none, 145},
        // US layout: a shifted symbol is its key's code.
        {Qt::Key_Semicolon, none, 186},
        {Qt::Key_Colon, Qt::ShiftModifier, 186},
        {Qt::Key_Equal, none, 187},
        {Qt::Key_Plus, Qt::ShiftModifier, 187},
        {Qt::Key_Comma, none, 188},
        {Qt::Key_Minus, none, 189},
        {Qt::Key_Period, none, 190},
        {Qt::Key_Question, Qt::ShiftModifier, 191},
        {Qt::Key_QuoteLeft, none, 192},
        {Qt::Key_BracketLeft, none, 219},
        {Qt::Key_Bar, Qt::ShiftModifier, 220},
        {Qt::Key_BracketRight, none, 221},
        {Qt::Key_Apostrophe, none, 222},
        {Qt::Key_Exclam, Qt::ShiftModifier, 49},
        {Qt::Key_Asterisk, Qt::ShiftModifier, 56},
        {Qt::Key_ParenRight, Qt::ShiftModifier, 48},
        // Keypad keys without Num Lock keep their ordinary codes.
        {Qt::Key_Home, pad, 36},
        {Qt::Key_Delete, pad, 46},
        {Qt::Key_Up, pad, 38},
        // No code.
        {Qt::Key_Agrave, none, 0},
        {Qt::Key_Meta, none, 0},
        {Qt::Key_unknown, none, 0},
    };
    // A failed row doesn't stop the loop, so one run reports each wrong row, with key and
    // modifiers in hex.
    for (const Case& c : cases)
        EXPECT_EQ(keys::vkFromQtKey(c.key, c.modifiers), c.vk)
            << "Qt key 0x" << std::hex << c.key << " modifiers 0x" << c.modifiers.toInt();
}

TEST(Keys, EveryCodeReadsBackAsAKeyOfThatCode) {
    // 107 stands here by itself because the ranges below stop at 106 and resume at 109, which
    // leaves 108 as a code that must have no key.
    std::set<int> expected = {8, 9, 13, 16, 17, 18, 19, 20, 27, 44, 45, 46, 107, 144, 145};
    for (int vk = 32; vk <= 40; ++vk) expected.insert(vk);
    for (int vk = 48; vk <= 57; ++vk) expected.insert(vk);
    for (int vk = 65; vk <= 90; ++vk) expected.insert(vk);
    for (int vk = 96; vk <= 106; ++vk) expected.insert(vk);
    for (int vk = 109; vk <= 135; ++vk) expected.insert(vk);
    for (int vk = 186; vk <= 192; ++vk) expected.insert(vk);
    for (int vk = 219; vk <= 222; ++vk) expected.insert(vk);

    std::set<int> known;
    // Starts below zero and ends past 255, so out-of-range codes must come back as Key_unknown
    // too.
    for (int vk = -1; vk <= 256; ++vk) {
        const QKeyCombination key = keys::qtKeyFromVk(vk);
        if (key.key() == Qt::Key_unknown) continue;
        known.insert(vk);
        EXPECT_EQ(keys::vkFromQtKey(key.key(), key.keyboardModifiers()), vk) << vk;
    }
    // Comparing whole sets catches a code that lost its key as well as one that gained a key
    // unexpectedly.
    EXPECT_EQ(known, expected);
}

// Where keys share a code the plain one wins: 9 is also Backtab with Shift, yet reads back as Tab
// without modifiers.
TEST(Keys, CodesReadBackAsTheirPlainKeys) {
    EXPECT_EQ(keys::qtKeyFromVk(13), QKeyCombination(Qt::Key_Return));
    EXPECT_EQ(keys::qtKeyFromVk(9), QKeyCombination(Qt::Key_Tab));
    EXPECT_EQ(keys::qtKeyFromVk(48), QKeyCombination(Qt::Key_0));
    EXPECT_EQ(keys::qtKeyFromVk(56), QKeyCombination(Qt::Key_8));
    EXPECT_EQ(keys::qtKeyFromVk(187), QKeyCombination(Qt::Key_Equal));
    // The keypad modifier must come back too, since without it Key_5 would be the digit row's 53.
    EXPECT_EQ(keys::qtKeyFromVk(101), QKeyCombination(Qt::KeypadModifier, Qt::Key_5));
    EXPECT_EQ(keys::qtKeyFromVk(110), QKeyCombination(Qt::KeypadModifier, Qt::Key_Period));
}

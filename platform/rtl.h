#pragma once
// The runtime arithmetic, random numbers and number text that the system's
// formulas and stored values assume.

#include <QString>
#include <cstdint>

namespace rtl {

// One linear congruential generator serves the whole process, so a fixed
// seed reproduces every random choice (transitions, scripts).
struct RandomGenerator {
    uint32_t seed = 0;
    uint32_t next();   // advances: seed * 134775813 + 1
    int below(int n);  // upper 32 bits of new seed * n; 0 when n <= 0
    double unit();     // in [0, 1)
};
RandomGenerator& processRandom();
void randomize();   // seeds the process generator from the clock
int random(int n);  // processRandom().below(n)

// a * b / c in 64 bits, rounded with halves away from zero; -1 when c == 0.
int mulDiv(int a, int b, int c);
// Nearest integer, halves to the even neighbour.
int64_t round(double value);
// Drops the fraction.
int64_t trunc(double value);
// Integer division truncating toward zero (C++ already does; named so
// formulas read as written). Division by zero gives 0.
int divTrunc(int a, int b);

// General format, at most 15 significant digits, "." as decimal separator,
// exponent written as E-5 / E20 when the value is out of fixed range.
QString numberText(double value);
// Reads a number written with "." (optional sign, fraction, exponent);
// ok is false unless the whole trimmed text is a finite number.
double textToNumber(const QString& text, bool* ok);

}  // namespace rtl

#include "platform/rtl.h"

#include "platform/clock.h"

#include <QDateTime>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace rtl {

uint32_t RandomGenerator::next() {
    seed = seed * 134775813u + 1u;
    return seed;
}

int RandomGenerator::below(int n) {
    const uint32_t drawn = next();
    if (n <= 0) return 0;
    return static_cast<int>((static_cast<uint64_t>(drawn) * static_cast<uint32_t>(n)) >> 32);
}

double RandomGenerator::unit() { return next() / 4294967296.0; }

RandomGenerator& processRandom() {
    static RandomGenerator generator;
    return generator;
}

void randomize() {
    processRandom().seed = static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch());
}

int random(int n) { return processRandom().below(n); }

int mulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    const int64_t product = static_cast<int64_t>(a) * b;
    int64_t quotient = product / c;
    const int64_t remainder = product % c;
    // Round halves away from zero: compare twice the remainder with the divisor.
    if (2 * std::llabs(remainder) >= std::llabs(static_cast<int64_t>(c)))
        quotient += ((product < 0) == (c < 0)) ? 1 : -1;
    return static_cast<int>(quotient);
}

int64_t round(double value) { return static_cast<int64_t>(std::nearbyint(value)); }

int64_t trunc(double value) { return static_cast<int64_t>(std::trunc(value)); }

int divTrunc(int a, int b) { return b == 0 ? 0 : a / b; }

namespace {

// The end of a number without the zeros closing its fraction, nor its
// point when nothing is left after it.
const char* withoutTrailingZeros(const char* begin, const char* end) {
    if (std::find(begin, end, '.') == end) return end;
    while (end[-1] == '0') --end;
    if (end[-1] == '.') --end;
    return end;
}

}  // namespace

QString numberText(double value) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0) return QStringLiteral("0");
    // The C library's "%.14e" and "%.*f", written by std::to_chars, which
    // gives the same digits without printf's multi-precision arithmetic
    // (scripts format a number after every operation on fractions).
    char buffer[64];
    char* const end = buffer + sizeof buffer;
    const char* const sci =
        std::to_chars(buffer, end, value, std::chars_format::scientific, 14).ptr;
    const char* const ePos = std::find(static_cast<const char*>(buffer), sci, 'e');
    const char* const exponentDigits = ePos[1] == '+' ? ePos + 2 : ePos + 1;
    int exponent = 0;
    std::from_chars(exponentDigits, sci, exponent);
    // Fixed when -5 < exponent < 15, as the general format decides.
    if (exponent >= -5 && exponent < 15) {
        const char* const fixed =
            std::to_chars(buffer, end, value, std::chars_format::fixed, std::max(0, 14 - exponent))
                .ptr;
        return QString::fromLatin1(buffer, withoutTrailingZeros(buffer, fixed) - buffer);
    }
    return QString::fromLatin1(buffer, withoutTrailingZeros(buffer, ePos) - buffer) + u'E' +
           QString::number(exponent);
}

double textToNumber(const QString& text, bool* ok) {
    const QString trimmed = text.trimmed();
    // Only digits, signs, the point and an exponent make a number: Qt's
    // reader would also take "inf" and "nan", which are names to the system.
    const bool numeric =
        !trimmed.isEmpty() && std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) {
            return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.' || c == u'e' ||
                   c == u'E';
        });
    bool good = false;
    double value = numeric ? trimmed.toDouble(&good) : 0;
    if (!good || !std::isfinite(value)) {
        good = false;
        value = 0;
    }
    if (ok) *ok = good;
    return value;
}

}  // namespace rtl

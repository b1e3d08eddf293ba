#include "platform/rtl.h"

#include "platform/clock.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <cstdio>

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

QString numberText(double value) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0) return QStringLiteral("0");
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    // buffer: d.dddddddddddddde±XX ; decide fixed or scientific like the
    // general format: fixed when -5 < exponent < 15.
    const QString sci = QString::fromLatin1(buffer);
    const int ePos = sci.indexOf(u'e');
    const int exponent = sci.mid(ePos + 1).toInt();
    if (exponent >= -5 && exponent < 15) {
        std::snprintf(buffer, sizeof buffer, "%.*f", std::max(0, 14 - exponent), value);
        QString fixed = QString::fromLatin1(buffer);
        if (fixed.contains(u'.')) {
            while (fixed.endsWith(u'0')) fixed.chop(1);
            if (fixed.endsWith(u'.')) fixed.chop(1);
        }
        return fixed;
    }
    QString mantissa = sci.left(ePos);
    if (mantissa.contains(u'.')) {
        while (mantissa.endsWith(u'0')) mantissa.chop(1);
        if (mantissa.endsWith(u'.')) mantissa.chop(1);
    }
    return mantissa + u'E' + QString::number(exponent);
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

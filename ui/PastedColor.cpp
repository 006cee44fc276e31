/*
 * Tries two patterns, each of which must match the whole text: hex digits first, then three
 * decimal components. The patterns check the form and Component the range of each number. One
 * component out of range rejects the whole text.
 */
#include "ui/PastedColor.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// A component of rgb(): a whole number up to 255 or a percentage up to 100, as a byte.
std::optional<int> Component(const QString& Text) {
    bool ok = false;
    if (Text.endsWith(QLatin1Char('%'))) {
        const double percent = Text.chopped(1).toDouble(&ok);
        // The pattern lets no minus sign through, so only the upper limit needs a check.
        if (!ok || percent > 100)
            return std::nullopt;
        // Halves up, as browsers round CSS percentages: 30 % of 255 is 77.
        return int(std::floor(percent * 255 / 100 + 0.5));
    }
    const int value = Text.toInt(&ok);
    if (!ok || value > 255)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<TPackedColor> ColorFromText(const QString& Text) {
    // Three digits need the #, so "123" alone names no colour.
    static const QRegularExpression hex(
        QStringLiteral(R"(^\s*(?:#([0-9a-f]{3})|#?([0-9a-f]{6}))\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression triple(
        QStringLiteral(R"(^\s*(?:rgb\(\s*(\d+(?:\.\d+)?%|\d+)\s*,\s*(\d+(?:\.\d+)?%|\d+)\s*,)"
                       R"(\s*(\d+(?:\.\d+)?%|\d+)\s*\)|(\d+)\s*,\s*(\d+)\s*,\s*(\d+))\s*$)"),
        QRegularExpression::CaseInsensitiveOption);

    if (const QRegularExpressionMatch m = hex.match(Text); m.hasMatch()) {
        QString digits = m.captured(2);
        if (digits.isEmpty()) // #RGB stands for #RRGGBB
            for (const QChar c : m.captured(1))
                digits += QString(2, c);
        // "#1af" arrives here as 11aaff and gives 17, 170 and 255.
        const uint value = digits.toUInt(nullptr, 16);
        return PackColor(int(value >> 16), int(value >> 8 & 0xFF), int(value & 0xFF));
    }
    if (const QRegularExpressionMatch m = triple.match(Text); m.hasMatch()) {
        // The bare list fills groups 4 to 6 and leaves group 1 empty; its pattern admits no
        // percentages.
        const int first = m.capturedLength(1) > 0 ? 1 : 4;
        int bytes[3];
        for (int i = 0; i < 3; ++i) {
            const std::optional<int> byte = Component(m.captured(first + i));
            if (!byte)
                return std::nullopt;
            bytes[i] = *byte;
        }
        return PackColor(bytes[0], bytes[1], bytes[2]);
    }
    return std::nullopt;
}

/*
 * Reads a colour from text such as "#1af", "Teal;", "rgb(10% 20% 30% / 0.5)" or "12, 34, 56".
 * ColorFromText strips the surroundings, then FromTrimmed chooses the form by the first character
 * and the length. All forms but hex go through one TScanner, which is handed on by reference and
 * eats the text from the front, so the order of the calls is the grammar. A failure comes back as
 * an empty optional, and text left over after a colour counts as one.
 */
#include "ui/PastedColor.h"

#include "scene/CssHsl.h"
#include "ui/CssColorNames.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

namespace {

bool IsSpace(char c) {
    // The same six characters that TScanner::SkipSpace lists; keep the two in step.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}
int HexDigit(char c) {
    c = Lower(c);
    return IsDigit(c) ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}
// Halves up, as browsers round: 30 % of 255 is 77.
int ByteOf(double v) {
    return int(std::floor(v + 0.5));
}

// Whether Word is Name (lower-case) in any case.
bool Is(std::string_view Word, std::string_view Name) {
    return std::ranges::equal(Word, Name, {}, Lower);
}

// A number with its unit: "%", a word such as "deg", or none.
struct TValue {
    double Number;
    std::string_view Unit;
};

// Reads the text from the front; each method takes what it names or, failing, leaves the rest
// where it was.
class TScanner {
  public:
    explicit TScanner(std::string_view Text) : Rest(Text) {}

    bool AtEnd() const { return Rest.empty(); }
    // Says whether there was any.
    bool SkipSpace() {
        const size_t n = Rest.find_first_not_of(" \t\n\r\f\v");
        const bool skipped = n != 0;
        // npos means that nothing but space is left, so all of it goes.
        Rest.remove_prefix(n == std::string_view::npos ? Rest.size() : n);
        return skipped;
    }
    bool Take(char c) {
        if (Rest.empty() || Rest.front() != c)
            return false;
        Rest.remove_prefix(1);
        return true;
    }
    // ASCII letters.
    std::string_view Word() {
        size_t n = 0;
        while (n < Rest.size() && IsLetter(Rest[n]))
            ++n;
        const std::string_view word = Rest.substr(0, n);
        Rest.remove_prefix(n);
        return word;
    }
    // A CSS number: a sign, digits with an optional fraction (or a fraction alone) and an
    // optional exponent, then "%" or a unit word.
    std::optional<TValue> Value() {
        size_t n = 0;
        const auto digits = [&] {
            const size_t start = n;
            while (n < Rest.size() && IsDigit(Rest[n]))
                ++n;
            return n > start;
        };
        if (n < Rest.size() && (Rest[n] == '+' || Rest[n] == '-'))
            ++n;
        const size_t numberStart = n;
        const bool whole = digits();
        bool fraction = false;
        // A point counts only with a digit behind it: of "5." the 5 is read and the point stays,
        // on which the callers then fail.
        if (n + 1 < Rest.size() && Rest[n] == '.' && IsDigit(Rest[n + 1])) {
            ++n;
            fraction = digits();
        }
        if (!whole && !fraction)
            return std::nullopt;
        // An "e" starts an exponent only if a digit follows, after a sign or not. So "1e3" is
        // 1000, while "2em" is 2 with the unit "em".
        if (n + 1 < Rest.size() && Lower(Rest[n]) == 'e') {
            size_t e = n + 1;
            if (Rest[e] == '+' || Rest[e] == '-')
                ++e;
            if (e < Rest.size() && IsDigit(Rest[e])) {
                n = e;
                digits();
            }
        }
        double number = 0;
        // from_chars takes no plus sign; the sign is applied below.
        const auto [end, error] =
            std::from_chars(Rest.data() + numberStart, Rest.data() + n, number);
        // Also turns down a number too large for a double, such as "1e999". Nothing has been taken
        // from Rest up to here, so a failure leaves it whole.
        if (error != std::errc() || end != Rest.data() + n || !std::isfinite(number))
            return std::nullopt;
        // Rest still starts at the sign, as the prefix is removed only afterwards.
        if (Rest.front() == '-')
            number = -number;
        Rest.remove_prefix(n);
        // Take moves Rest past the "%", so this copy is needed to return a view of that character
        // as the unit.
        const std::string_view rest = Rest;
        return TValue{number, Take('%') ? rest.substr(0, 1) : Word()};
    }
    // A whole number 0 to 255 written with digits alone.
    std::optional<int> Byte() {
        size_t n = 0;
        // A fourth digit is read only to reject the number: "0255" fails, "007" is 7. With three
        // digits at most the conversion cannot overflow.
        while (n < Rest.size() && n < 4 && IsDigit(Rest[n]))
            ++n;
        if (n == 0 || n == 4)
            return std::nullopt;
        int value = 0;
        std::from_chars(Rest.data(), Rest.data() + n, value);
        if (value > 255)
            return std::nullopt;
        Rest.remove_prefix(n);
        return value;
    }

  private:
    // A view into the caller's text, as are the words and units handed out; that text must outlive
    // them all.
    std::string_view Rest;
};

std::optional<TPastedColor> FromHex(std::string_view Digits) {
    const size_t n = Digits.size();
    // Four and eight digits carry an alpha. In the short forms each digit is doubled by the factor
    // 17: "a" is 10, and 10 * 17 = 170 is "aa". So the alpha of "#1af8" is 136 / 255, about 0.53.
    if (n != 3 && n != 4 && n != 6 && n != 8)
        return std::nullopt;
    int v[8];
    for (size_t i = 0; i < n; ++i)
        if ((v[i] = HexDigit(Digits[i])) < 0)
            return std::nullopt;
    // #RGB stands for #RRGGBB. The alpha comes last, not first as QColor reads eight digits.
    if (n <= 4)
        return TPastedColor{PackColor(v[0] * 17, v[1] * 17, v[2] * 17),
                            n == 4 ? v[3] * 17 / 255.0 : 1};
    return TPastedColor{PackColor(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]),
                        n == 8 ? (v[6] * 16 + v[7]) / 255.0 : 1};
}

// An rgb() channel: a number 0 to 255 or a percentage.
std::optional<int> Channel(const TValue& V) {
    // A value out of range is refused, not clamped. 50 % gives 127.5 and so 128.
    if (V.Unit == "%" && V.Number >= 0 && V.Number <= 100)
        return ByteOf(V.Number * 255 / 100);
    if (V.Unit.empty() && V.Number >= 0 && V.Number <= 255)
        return ByteOf(V.Number);
    return std::nullopt;
}

// Brings an angle to degrees without wrapping it to one turn: "100grad" is 90, "0.5turn" is 180,
// "1.5turn" is 540. An unknown unit gives nothing.
std::optional<double> Degrees(const TValue& V) {
    if (V.Unit.empty() || Is(V.Unit, "deg"))
        return V.Number;
    if (Is(V.Unit, "grad"))
        return V.Number * 0.9;
    if (Is(V.Unit, "rad"))
        return V.Number * 180 / std::numbers::pi;
    if (Is(V.Unit, "turn"))
        return V.Number * 360;
    return std::nullopt;
}

std::optional<double> Percent(const TValue& V) {
    if (V.Unit == "%" && V.Number >= 0 && V.Number <= 100)
        return V.Number;
    return std::nullopt;
}

std::optional<double> Alpha(const TValue& V) {
    // Any unit but "%" becomes -1, which the range check below refuses.
    const double alpha = V.Unit == "%" ? V.Number / 100 : V.Unit.empty() ? V.Number : -1;
    if (alpha >= 0 && alpha <= 1)
        return alpha;
    return std::nullopt;
}

// The arguments of rgb(), rgba(), hsl() or hsla() up to the closing parenthesis: three values
// parted by commas with an optional fourth, the alpha, or parted by spaces with an optional
// alpha after a slash.
std::optional<TPastedColor> FromFunction(TScanner& S, bool Hsl) {
    // The scanner stands just behind the opening parenthesis.
    TValue v[3];
    std::optional<TValue> alpha;
    S.SkipSpace();
    std::optional<TValue> first = S.Value();
    if (!first)
        return std::nullopt;
    v[0] = *first;
    // What follows the first value settles the style for the rest. Space is skipped before the
    // comma is looked for, so "1 , 2, 3" is in comma style. With neither, as in "1%2%3%", the text
    // is refused.
    const bool spaced = S.SkipSpace();
    const bool commas = S.Take(',');
    if (!commas && !spaced)
        return std::nullopt;
    for (int i = 1; i < 3; ++i) {
        S.SkipSpace();
        std::optional<TValue> next = S.Value();
        if (!next)
            return std::nullopt;
        v[i] = *next;
        const bool space = S.SkipSpace();
        // Behind the third value no separator is required; an alpha or the parenthesis may follow
        // at once, as in "1 2 3/0.5".
        if (i == 2)
            break;
        // Mixed styles end here: "1, 2 3" lacks its second comma.
        if (commas ? !S.Take(',') : !space)
            return std::nullopt;
    }
    // Each style has its own sign before the alpha, so "1, 2, 3 / 0.5" fails at the parenthesis
    // check.
    if (S.Take(commas ? ',' : '/')) {
        S.SkipSpace();
        if (!(alpha = S.Value()))
            return std::nullopt;
        S.SkipSpace();
    }
    if (!S.Take(')'))
        return std::nullopt;
    // No alpha means opaque, but an alpha that was written and is invalid fails the whole colour.
    const std::optional<double> opacity = alpha ? Alpha(*alpha) : 1.0;
    if (!opacity)
        return std::nullopt;
    if (Hsl) {
        const std::optional<double> h = Degrees(v[0]), s = Percent(v[1]), l = Percent(v[2]);
        // Converting a huge angle, such as "1e308turn", can overflow to infinity although the
        // number read was finite.
        if (!h || !s || !l || !std::isfinite(*h))
            return std::nullopt;
        return TPastedColor{CssHslToRGB({*h, *s, *l}), *opacity};
    }
    int bytes[3];
    for (int i = 0; i < 3; ++i) {
        // Each channel is judged alone, so numbers and percentages may be mixed: "50%, 0, 255"
        // gives 128, 0, 255.
        const std::optional<int> byte = Channel(v[i]);
        if (!byte)
            return std::nullopt;
        bytes[i] = *byte;
    }
    return TPastedColor{PackColor(bytes[0], bytes[1], bytes[2]), *opacity};
}

// Three bytes parted all by commas (with spaces or not) or all by spaces.
std::optional<TPastedColor> FromTriple(TScanner& S) {
    int bytes[3];
    bool commas = false;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            const bool space = S.SkipSpace();
            const bool comma = S.Take(',');
            if (i == 1)
                commas = comma;
            // The first gap sets the style and the second must match it: "1, 2 3" and "1 2, 3"
            // both fail. Without a comma there must be space, so "1.2.3" fails too.
            if (comma != commas || (!comma && !space))
                return std::nullopt;
            S.SkipSpace();
        }
        const std::optional<int> byte = S.Byte();
        if (!byte)
            return std::nullopt;
        bytes[i] = *byte;
    }
    return TPastedColor{PackColor(bytes[0], bytes[1], bytes[2])};
}

std::string_view Trimmed(std::string_view Text) {
    while (!Text.empty() && IsSpace(Text.front()))
        Text.remove_prefix(1);
    while (!Text.empty() && IsSpace(Text.back()))
        Text.remove_suffix(1);
    return Text;
}

// Text must not be empty, as its first character is read below; ColorFromText sees to that.
std::optional<TPastedColor> FromTrimmed(std::string_view Text) {
    if (Text.starts_with('#'))
        return FromHex(Text.substr(1));
    // Six characters are tried as hex without "#" first, so "123456" is 18, 52, 86. If that fails
    // the other forms still get their turn: "maroon" goes on as a name, "1 2 34" as a triple.
    // Other lengths need the "#".
    if (Text.size() == 6)
        if (std::optional<TPastedColor> bare = FromHex(Text))
            return bare;
    TScanner scanner(Text);
    std::optional<TPastedColor> colour;
    if (IsLetter(Text.front())) {
        const std::string_view name = scanner.Word();
        // A word that fills the whole text can only be a name; it is looked up in lower case, so
        // "Teal" works.
        if (scanner.AtEnd()) {
            std::string lower(name);
            std::ranges::transform(lower, lower.begin(), Lower);
            return CssColorNamed(lower);
        }
        // The parenthesis must follow the word directly: "rgb (1, 2, 3)" fails here, as does "dark
        // red".
        if (!scanner.Take('('))
            return std::nullopt;
        if (Is(name, "rgb") || Is(name, "rgba"))
            colour = FromFunction(scanner, false);
        else if (Is(name, "hsl") || Is(name, "hsla"))
            colour = FromFunction(scanner, true);
    } else {
        colour = FromTriple(scanner);
    }
    // Refuses anything behind a complete colour, as in "rgb(1, 2, 3) x". An unknown function name
    // leaves colour empty and fails here as well.
    return colour && scanner.AtEnd() ? colour : std::nullopt;
}

} // namespace

std::optional<TPastedColor> ColorFromText(std::string_view Text) {
    Text = Trimmed(Text);
    // Takes off one semicolon, as copied from a style sheet, and the space before it: "red ;"
    // becomes "red". A second one stays and makes the text fail.
    if (Text.ends_with(';'))
        Text = Trimmed(Text.substr(0, Text.size() - 1));
    // Reached with nothing left for blank text and for a lone ";".
    if (Text.empty())
        return std::nullopt;
    return FromTrimmed(Text);
}

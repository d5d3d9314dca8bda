/*
 * Scan copies the leading number into digits, dropping blanks wherever they stand, and strtod
 * reads that copy. Meanwhile end records the position just past the number's last meaningful
 * character. Val keeps only the value; IsNumber also requires blanks alone after end.
 */
#include "state/numbers.h"

#include <cmath>
#include <limits>

namespace zv {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Scans the leading number; returns how many characters it took (0 when none) and its value.
size_t Scan(std::string_view t, double& value) {
    std::string digits;
    size_t i = 0, end = 0;
    auto skip = [&] {
        while (i < t.size() && IsBlank(t[i])) ++i;
    };
    skip();
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') digits += '-';
        ++i;
        skip();
    }
    bool any = false, point = false;
    // Blanks inside the number are skipped: " - 1 2.5x" reads as -12.5, and end points just past
    // the 5.
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (IsBlank(c)) continue;
        if (IsDigit(c)) {
            digits += c;
            any = true;
            end = i + 1;
        } else if (c == '.' && !point) {
            digits += c;
            point = true;
            // A point before any digit does not move end, so "." alone reads 0 with end 0, while
            // ".5" reads 0.5.
            if (any) end = i + 1;
        } else {
            break;
        }
    }
    if (!any) {
        value = 0;
        return 0;
    }
    // An exponent counts only when digits follow it.
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        size_t j = i + 1;
        std::string exp = "e";
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) exp += t[j++];
        size_t k = j;
        while (k < t.size() && IsDigit(t[k])) exp += t[k++];
        // "3e" stays 3 with end 1, so IsNumber rejects it for the trailing e; "1e3" reads 1000.
        if (k > j) {
            digits += exp;
            end = k;
        }
    }
    value = std::strtod(digits.c_str(), nullptr);
    return end;
}

}  // namespace

double Val(std::string_view text) {
    double v = 0;
    Scan(text, v);
    return v;
}

bool IsNumber(std::string_view text) {
    double v = 0;
    size_t end = Scan(text, v);
    if (end == 0) return false;
    for (size_t i = end; i < text.size(); ++i)
        if (!IsBlank(text[i])) return false;
    return true;
}

int32_t RoundEven(double v) {
    if (std::isnan(v)) return 0;
    // For example, 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    double r = std::nearbyint(v);  // the default rounding mode sends halves to the even number
    if (r > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (r < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

int16_t ToInt16(double v) {
    int32_t r = RoundEven(v);
    // 40000.7 rounds to 40001 and is held at 32767.
    if (r > INT16_MAX) return INT16_MAX;
    if (r < INT16_MIN) return INT16_MIN;
    return static_cast<int16_t>(r);
}

std::string Plain(long long n) { return std::to_string(n); }

std::string Str(long long n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

}  // namespace zv

#include "state/worldtable.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "state/numbers.h"

namespace zv {

const std::string& PlanetRow::Field(size_t i) const {
    static const std::string empty;
    return i < Fields.size() ? Fields[i] : empty;
}

const PlanetRow& Module1::Row(int line) const {
    if (line < 1 || static_cast<size_t>(line) >= Planets.size())
        throw std::out_of_range("no world-table line " + std::to_string(line));
    return Planets[static_cast<size_t>(line)];
}

TableError::TableError(const std::string& f, int l, const std::string& what)
    : std::runtime_error(f + (l > 0 ? ", line " + std::to_string(l) : std::string()) + ": " + what),
      file(f),
      line(l) {}

std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        size_t semi = line.find(';', start);
        if (semi == std::string::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, semi - start));
        start = semi + 1;
    }
}

namespace {

constexpr const char* NotEightBit = "the world table must be 8-bit text (UTF-8)";

// The longest stretch of a field that a report quotes: about a line of text.
constexpr size_t QuotedChars = 60;

// Characters that show nothing of their own or move the text around them: the C1 controls and
// the invisible format characters (the byte-order mark, zero-width and direction marks,
// embeddings, overrides and isolates, line and paragraph separators...).
bool Invisible(char32_t c) {
    static constexpr char32_t ranges[][2] = {
        {0x80, 0x9F},       {0xAD, 0xAD},       {0x600, 0x605},     {0x61C, 0x61C},     {0x6DD, 0x6DD},
        {0x70F, 0x70F},     {0x890, 0x891},     {0x8E2, 0x8E2},     {0x180E, 0x180E},   {0x200B, 0x200F},
        {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
        {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
        {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
    };
    for (const auto& r : ranges)
        if (c >= r[0] && c <= r[1]) return true;
    return false;
}

// The length of the UTF-8 sequence at the start of `s` and the character it stands for; 1 and
// no character for a byte that starts no well-formed sequence (it is quoted as it stands).
size_t NextChar(std::string_view s, char32_t& c) {
    const auto b = static_cast<unsigned char>(s[0]);
    size_t n = b < 0x80 ? 1 : b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    if (n == 0 || n > s.size()) {
        c = 0xFFFD;
        return 1;
    }
    c = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
    for (size_t i = 1; i < n; ++i) {
        const auto t = static_cast<unsigned char>(s[i]);
        if ((t & 0xC0) != 0x80) {
            c = 0xFFFD;
            return 1;
        }
        c = (c << 6) | (t & 0x3F);
    }
    // Overlong forms, surrogates and code points past the last are no characters either.
    if ((n == 3 && c < 0x800) || (n == 4 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF)) {
        c = 0xFFFD;
        return 1;
    }
    return n;
}

// A field as a report quotes it: control bytes written as \xNN and invisible characters as
// \uNNNN, so that no report is cut short, garbled or turned around by what the field holds; a
// field longer than a line of text is cut, with its full length told.
std::string Quoted(std::string_view field) {
    static const char hex[] = "0123456789ABCDEF";
    std::string q = "\"";
    size_t chars = 0;
    for (size_t i = 0; i < field.size(); ++chars) {
        char32_t c = 0;
        const size_t n = NextChar(field.substr(i), c);
        if (chars < QuotedChars) {
            if (c < 0x20 || c == 0x7F) {
                q += "\\x";
                q += hex[c >> 4];
                q += hex[c & 0xF];
            } else if (Invisible(c)) {
                q += c > 0xFFFF ? "\\U" : "\\u";
                for (int shift = c > 0xFFFF ? 28 : 12; shift >= 0; shift -= 4) q += hex[(c >> shift) & 0xF];
            } else {
                q.append(field.substr(i, n));
            }
        }
        i += n;
    }
    if (chars <= QuotedChars) return q + "\"";
    return q + "…\" (" + std::to_string(chars) + " characters)";
}

// Whether a number's text, rounded as the game reads it, fits a 16-bit whole number.
bool FitsInt16(const std::string& number) {
    const int32_t v = RoundEven(Val(number));
    return v >= INT16_MIN && v <= INT16_MAX;
}

constexpr const char* Int16Range = " does not fit a 16-bit whole number (-32768 to 32767)";

// "1 line", "2 lines".
std::string Count(size_t n, const std::string& what) { return std::to_string(n) + " " + what + (n == 1 ? "" : "s"); }

}  // namespace

std::vector<PlanetRow> ReadTable(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw TableError(path, 0, "the world table is missing or cannot be read");

    std::vector<PlanetRow> rows(1);  // element 0 unused
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        if (n > INT16_MAX)
            throw TableError(path, n,
                             "the world table has more than " + std::to_string(INT16_MAX) +
                                 " lines; a planet is known by its line number, a 16-bit whole number");
        if (n == 1 && line.size() >= 2 &&
            ((line[0] == '\xFF' && line[1] == '\xFE') || (line[0] == '\xFE' && line[1] == '\xFF')))
            throw TableError(path, 0, std::string("is UTF-16 text (it starts with a UTF-16 byte-order mark); ") +
                                          NotEightBit);
        if (line.find('\0') != std::string::npos)
            throw TableError(path, n, std::string("holds NUL bytes, as UTF-16 text does; ") + NotEightBit);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) throw TableError(path, n, "empty line");
        PlanetRow row{SplitFields(line)};
        if (row.Fields.size() < WorldFields)
            throw TableError(path, n,
                             "has " + Count(row.Fields.size(), "field") + "; every line needs " +
                                 std::to_string(WorldFields) + " (ten \";\")");
        if (n >= 2) {
            if (!IsNumber(row.Law())) throw TableError(path, n, "the law level " + Quoted(row.Law()) + " is not a number");
            if (!FitsInt16(row.Law())) throw TableError(path, n, "the law level " + Quoted(row.Law()) + Int16Range);
            if (!IsNumber(row.Gate())) throw TableError(path, n, "the gate " + Quoted(row.Gate()) + " is not a number");
            for (int k = 1; k <= 4; ++k)
                if (!row.Dist(k).empty() && !FitsInt16(row.Dist(k)))
                    throw TableError(path, n,
                                     "the distance to planet " + std::to_string(k) + " " + Quoted(row.Dist(k)) + Int16Range);
        }
        rows.push_back(std::move(row));
    }
    if (in.bad()) throw TableError(path, n + 1, "cannot be read");
    if (n == 0) throw TableError(path, 0, "the world table is empty");
    if (n < WorldMinLines)
        throw TableError(path, 0,
                         "has " + Count(static_cast<size_t>(n), "line") + "; the world table needs at least " +
                             std::to_string(WorldMinLines) + " (line 99 is open space)");
    return rows;
}

int16_t FindPlanet(Module1& m, const std::string& card, int n) {
    for (size_t i = 1; i < m.Planets.size(); ++i) {
        const PlanetRow& r = m.Planets[i];
        if (r.Card() == card && Val(r.Num()) == n) return static_cast<int16_t>(i);
    }
    m.screen->MsgBox(card + " " + Plain(n) + " not found");
    return 0;
}

void LoadCurPlanet(Module1& m) {
    if (m.Ship.Planet == OpenSpaceLine) return;
    const PlanetRow& r = m.Row(m.Ship.Planet);
    m.CurPlanet.Id = m.Ship.Planet;
    m.CurPlanet.Name = r.Name();
    m.CurPlanet.Kind = r.Kind();
    m.CurPlanet.Law = ToInt16(Val(r.Law()));
    m.CurPlanet.Gate = Val(r.Gate()) != 0;
}

int16_t KindIndex(const std::string& kind) {
    if (kind == "P") return 1;
    if (kind == "M") return 2;
    if (kind == "A") return 3;
    return 0;
}

bool FileFound(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace zv

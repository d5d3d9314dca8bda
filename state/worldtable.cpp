#include "state/worldtable.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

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

constexpr const char* NotEightBit = "the world table must be 8-bit text";

// A field as a report quotes it: control bytes written as \xNN, so that no report is cut short
// or garbled by what the field holds.
std::string Quoted(const std::string& field) {
    static const char hex[] = "0123456789ABCDEF";
    std::string q = "\"";
    for (char c : field) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            q += "\\x";
            q += hex[b >> 4];
            q += hex[b & 0xF];
        } else {
            q += c;
        }
    }
    return q + "\"";
}

// Whether a number's text, rounded as the game reads it, fits a 16-bit whole number.
bool FitsInt16(const std::string& number) {
    const int32_t v = RoundEven(Val(number));
    return v >= INT16_MIN && v <= INT16_MAX;
}

}  // namespace

std::vector<PlanetRow> ReadTable(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw TableError(path, 0, "the world table is missing or cannot be read");

    std::vector<PlanetRow> rows(1);  // element 0 unused
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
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
                             "has " + std::to_string(row.Fields.size()) + " fields; every line needs " +
                                 std::to_string(WorldFields) + " (ten \";\")");
        if (n >= 2) {
            if (!IsNumber(row.Law())) throw TableError(path, n, "the law level " + Quoted(row.Law()) + " is not a number");
            if (!FitsInt16(row.Law()))
                throw TableError(path, n,
                                 "the law level " + Quoted(row.Law()) + " does not fit a 16-bit whole number (-32768 to 32767)");
            if (!IsNumber(row.Gate())) throw TableError(path, n, "the gate " + Quoted(row.Gate()) + " is not a number");
        }
        rows.push_back(std::move(row));
    }
    if (in.bad()) throw TableError(path, n + 1, "cannot be read");
    if (n == 0) throw TableError(path, 0, "the world table is empty");
    if (n < WorldMinLines)
        throw TableError(path, 0,
                         "has " + std::to_string(n) + " lines; the world table needs at least " +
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

// The world table, data.csv: one planet a line, identified everywhere by its line number.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "state/module1.h"

namespace zv {

// A world table that cannot be used; says which file and which line.
class TableError : public std::runtime_error {
public:
    TableError(const std::string& file, int line, const std::string& what);
    std::string file;
    int line;  // 0 when the fault is the whole file's
};

constexpr int WorldFields = 11;
constexpr int WorldMinLines = 99;

// Splits one line at every ";" into all its fields, untrimmed.
std::vector<std::string> SplitFields(const std::string& line);

// Reads the file at `path` into rows 1..n (element 0 is an empty row). The game never goes on
// with a partial table: a missing or unreadable file, an empty one, UTF-16 text (a UTF-16
// byte-order mark at its start, or NUL bytes), fewer than 99 lines or more than 32767 (a
// planet's line is a 16-bit number), an empty line, a line with fewer than eleven fields, a Law
// that is not a number or does not fit a 16-bit whole number, a Gate that is not a number, or a
// distance that does not fit a 16-bit whole number (from line 2 on; line 1 is the header) throws
// TableError. A field quoted in the report shows its control bytes as \xNN and its invisible
// characters as \uNNNN, and one longer than a line of text is cut, with its length told.
std::vector<PlanetRow> ReadTable(const std::string& path);

// The line of planet n of sector card `card` (compared as text); when none, a message box
// "<card> <n> not found" and 0.
int16_t FindPlanet(Module1& m, const std::string& card, int n);

// Copies the current planet's line into CurPlanet; nothing in open space.
void LoadCurPlanet(Module1& m);

// The market kind letter as a price column: "P" 1, "M" 2, "A" 3, anything else 0.
int16_t KindIndex(const std::string& kind);

bool FileFound(const std::string& path);

}  // namespace zv

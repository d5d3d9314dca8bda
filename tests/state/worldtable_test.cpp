#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <fstream>
#include <set>

#include "state/numbers.h"
#include "state/worldtable.h"
#include "testkit/fakes.h"

using namespace zv;
using namespace zv::test;

namespace {

// Eleven fields, the fewest a line may have; a twelfth field is still read.
const std::string Header = "Card;Num;Name;Kind;Law;Info;Gate;Dist1;Dist2;Dist3;Dist4";

// A table of 99 good lines: the header, planets of card 5 and filler up to open space.
std::vector<std::string> GoodLines() {
    std::vector<std::string> l{Header, "5;1;Alpha;P;2;x;1;;2;;", "5;2;Beta;M;1;x;0;2;;;"};
    while (l.size() < 98) l.push_back("0;0;-;M;1;x;0;;;;");
    l.push_back("0;0;Space;M;2;x;0;;;;");
    return l;
}

std::string WriteFile(const std::string& name, const std::string& content) {
    // Binary mode writes "\r\n", NUL and UTF-16 bytes unchanged; a later write under the same name
    // replaces the file.
    auto path = std::filesystem::temp_directory_path() / ("zv_" + name);
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Every line, the last one too, ends with eol.
std::string Join(const std::vector<std::string>& lines, const char* eol = "\n") {
    std::string s;
    for (const auto& l : lines) s += l + eol;
    return s;
}

}  // namespace

TEST(WorldTable, ReadsEveryLineAsARowOfUntrimmedFields) {
    auto lines = GoodLines();
    lines[1] = "5;1; Alpha ;P;2;x;1;;2;;;extra";
    auto rows = ReadTable(WriteFile("good.csv", Join(lines, "\r\n")));
    // A table written with "\r\n" reads line for line: 99 lines give 100 rows, and both the blanks
    // around Alpha and the twelfth field survive.
    ASSERT_EQ(rows.size(), 100u);  // rows 1..99
    EXPECT_EQ(rows[1].Card(), "Card");
    EXPECT_EQ(rows[2].Name(), " Alpha ");
    EXPECT_EQ(rows[2].Fields.size(), 12u);
    EXPECT_EQ(rows[2].Dist(2), "2");
    EXPECT_EQ(rows[2].Dist(4), "");
    EXPECT_EQ(rows[99].Name(), "Space");
}

TEST(WorldTable, RefusesAnUnusableFileNamingTheLine) {
    struct Case {
        const char* what;
        std::function<void(std::vector<std::string>&)> spoil;
        int line;
        std::string says;  // the reason, as the report ends
    } cases[] = {
        {"fewer than 99 lines", [](auto& l) { l.pop_back(); }, 0, "(line 99 is open space)"},
        {"a header alone", [](auto& l) { l.resize(1); }, 0, ": has 1 line; the world table needs at least 99 (line 99 is open space)"},
        {"an empty line", [](auto& l) { l.insert(l.begin() + 3, ""); }, 4, ": empty line"},
        {"ten fields", [](auto& l) { l[2] = "5;1;Alpha;P;2;x;1;;2;"; }, 3, "(ten \";\")"},
        {"a law that is no number", [](auto& l) { l[1] = "5;1;Alpha;P;two;x;1;;2;;"; }, 2,
         ": the law level \"two\" is not a number"},
        {"a law too big", [](auto& l) { l[1] = "5;1;Alpha;P;70000;x;1;;2;;"; }, 2,
         ": the law level \"70000\" does not fit a 16-bit whole number (-32768 to 32767)"},
        {"a law too small", [](auto& l) { l[4] = "0;0;-;M;-32769;x;0;;;;"; }, 5,
         "\"-32769\" does not fit a 16-bit whole number (-32768 to 32767)"},
        {"a law that rounds past the top", [](auto& l) { l[4] = "0;0;-;M;32767.5;x;0;;;;"; }, 5,
         "\"32767.5\" does not fit a 16-bit whole number (-32768 to 32767)"},
        {"a gate that is no number", [](auto& l) { l[5] = "0;0;-;M;1;x;;;;;"; }, 6, ": the gate \"\" is not a number"},
        {"a line of one field", [](auto& l) { l[3] = "nothing"; }, 4, ": has 1 field; every line needs 11 (ten \";\")"},
        {"more lines than a 16-bit line number",
         [](auto& l) { l.insert(l.begin() + 2, 32766, "0;0;Nothing;M;2;;0;;;;"); }, 32768,
         ": the world table has more than 32767 lines; a planet is known by its line number, a 16-bit whole number"},
        {"a distance too long", [](auto& l) { l[1] = "5;1;Alpha;P;2;x;1;;40000;;"; }, 2,
         ": the distance to planet 2 \"40000\" does not fit a 16-bit whole number (-32768 to 32767)"},
        {"a distance past the bottom", [](auto& l) { l[6] = "0;0;-;M;1;x;0;;;;-32768.6"; }, 7,
         ": the distance to planet 4 \"-32768.6\" does not fit a 16-bit whole number (-32768 to 32767)"},
        {"a distance of 1e9", [](auto& l) { l[7] = "0;0;-;M;1;x;0;1e9;;;"; }, 8, ": the distance to planet 1 \"1e9\""
         " does not fit a 16-bit whole number (-32768 to 32767)"},
        {"a byte-order mark in a field", [](auto& l) { l[5] = "0;0;-;M;1;x;\xEF\xBB\xBF" "0;;;;"; }, 6,
         ": the gate \"\\uFEFF0\" is not a number"},
        {"direction marks, overrides and separators",
         [](auto& l) { l[5] = "0;0;-;M;\xE2\x80\x8F\xE2\x80\xAE" "1\xE2\x80\xA8\xE2\x80\xA9\xC2\x85;x;0;;;;"; }, 6,
         ": the law level \"\\u200F\\u202E1\\u2028\\u2029\\u0085\" is not a number"},
        {"bytes that are no UTF-8", [](auto& l) { l[5] = "0;0;-;M;1;x;\xE2\x80x\xED\xA0\x80;;;;"; }, 6,
         ": the gate \"\xE2\x80x\xED\xA0\x80\" is not a number"},
        {"a field longer than a line", [](auto& l) { l[5] = "0;0;-;M;" + std::string(100000, '7') + ";x;0;;;;"; }, 6,
         ": the law level \"" + std::string(60, '7') + "…\" (100000 characters) does not fit a 16-bit whole number"
         " (-32768 to 32767)"},
        {"a field as long as a line", [](auto& l) { l[5] = "0;0;-;M;1;x;" + std::string(60, 'x') + ";;;;"; }, 6,
         ": the gate \"" + std::string(60, 'x') + "\" is not a number"},
        {"a long field of Cyrillic letters", [](auto& l) { l[5] = "0;0;-;M;1;x;" + Repeat("ж", 61) + ";;;;"; }, 6,
         ": the gate \"" + Repeat("ж", 60) + "…\" (61 characters) is not a number"},
        {"control bytes in a field", [](auto& l) { l[5] = std::string("0;0;-;M;1\x01\x7F;x;0;;;;"); }, 6,
         ": the law level \"1\\x01\\x7F\" is not a number"},
        {"a NUL byte", [](auto& l) { l[2] = std::string("5;2;Beta;M;1;x;0;2;;;\0", 22); }, 3,
         ": holds NUL bytes, as UTF-16 text does; the world table must be 8-bit text (UTF-8)"},
    };
    for (const Case& c : cases) {
        auto lines = GoodLines();
        c.spoil(lines);
        try {
            ReadTable(WriteFile("bad.csv", Join(lines)));
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const TableError& e) {
            const std::string report = e.what();
            EXPECT_EQ(e.line, c.line) << c.what << ": " << report;
            EXPECT_NE(report.find("bad.csv"), std::string::npos) << report;
            EXPECT_TRUE(report.ends_with(c.says)) << c.what << ": " << report;
            // The report's length must equal strlen of what(), so no NUL byte from a field may sit
            // inside it.
            EXPECT_EQ(report.size(), std::strlen(e.what())) << c.what << ": the report holds a NUL";
        }
    }
    // The law's edges still read.
    auto lines = GoodLines();
    // The extreme values read: law 32767 and −32768, and distances 32767.4 and −32768.4, which
    // round into range, unlike the 32767.5 and −32768.6 refused above.
    lines[3] = "0;0;-;M;32767;x;0;;;;";
    lines[4] = "0;0;-;M;-32768;x;0;;;;";
    lines[5] = "0;0;-;M;1;x;0;32767;-32768;32767.4;-32768.4";
    lines[6] = "0;0;-;M;1;x;0;abc;;;";  // no number: a route of 0, as the game reads it
    EXPECT_EQ(ReadTable(WriteFile("edges.csv", Join(lines))).size(), 100u);
    // The longest table a 16-bit line number can count.
    lines.insert(lines.begin() + 2, 32767 - lines.size(), "0;0;Nothing;M;2;;0;;;;");
    EXPECT_EQ(ReadTable(WriteFile("longest.csv", Join(lines))).size(), 32768u);

    // A table saved as UTF-16, with or without a byte-order mark, is told as such and not cut.
    auto utf16 = [](const std::string& text, bool bigEndian, bool mark) {
        std::string out = mark ? (bigEndian ? std::string("\xFE\xFF") : std::string("\xFF\xFE")) : std::string();
        for (char c : text) out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
        return out;
    };
    const std::string byMark = "is UTF-16 text (it starts with a UTF-16 byte-order mark); the world table must be 8-bit text (UTF-8)";
    const std::string byNul = "holds NUL bytes, as UTF-16 text does; the world table must be 8-bit text (UTF-8)";
    const struct {
        bool bigEndian, mark;
        int line;
        std::string says;
    } saved[] = {{false, true, 0, byMark}, {true, true, 0, byMark}, {false, false, 1, byNul}, {true, false, 1, byNul}};
    for (const auto& u : saved) {
        const std::string path = WriteFile("utf16.csv", utf16(Join(GoodLines(), "\r\n"), u.bigEndian, u.mark));
        try {
            ReadTable(path);
            ADD_FAILURE() << "UTF-16 was accepted";
        } catch (const TableError& e) {
            EXPECT_EQ(e.line, u.line);
            EXPECT_EQ(std::string(e.what()), path + (u.line ? ", line 1: " : ": ") + u.says);
        }
    }
    // An empty file and a missing file are refused too.
    EXPECT_THROW(ReadTable(WriteFile("empty.csv", "")), TableError);
    EXPECT_THROW(ReadTable("/nonexistent/data.csv"), TableError);
}

TEST(WorldTable, FindPlanetTakesTheFirstExactCardMatch) {
    Fixture f;
    f.m.Planets = Rows({Header, "5;1;A;P;1;x;1;;1;;", " 5;2;B;P;1;x;1;1;;;", "5;2;C;P;1;x;1;1;;;", "5;2;D;P;1;x;1;;;;"});
    EXPECT_EQ(FindPlanet(f.m, "5", 1), 2);
    EXPECT_EQ(FindPlanet(f.m, "5", 2), 4);  // " 5" is another text
    EXPECT_EQ(FindPlanet(f.m, " 5", 2), 3);
    EXPECT_TRUE(f.screen.boxes.empty());
    EXPECT_EQ(FindPlanet(f.m, "7", 3), 0);
    ASSERT_EQ(f.screen.boxes.size(), 1u);
    EXPECT_EQ(f.screen.boxes[0], "7 3 not found");
}

// LoadCurPlanet copies id, name, kind, law and gate from the ship's line but leaves Dist alone.
// With the ship at OpenSpaceLine it changes nothing, so the last planet stays loaded.
TEST(WorldTable, LoadCurPlanetCopiesTheLineButNotInOpenSpace) {
    Fixture f;
    f.m.Planets = Rows(GoodLines());
    f.m.Ship.Planet = 3;
    f.m.CurPlanet.Dist = 7;
    LoadCurPlanet(f.m);
    EXPECT_EQ(f.m.CurPlanet.Id, 3);
    EXPECT_EQ(f.m.CurPlanet.Name, "Beta");
    EXPECT_EQ(f.m.CurPlanet.Kind, "M");
    EXPECT_EQ(f.m.CurPlanet.Law, 1);
    EXPECT_FALSE(f.m.CurPlanet.Gate);
    EXPECT_EQ(f.m.CurPlanet.Dist, 7);
    f.m.Ship.Planet = OpenSpaceLine;
    LoadCurPlanet(f.m);
    EXPECT_EQ(f.m.CurPlanet.Id, 3);
    EXPECT_EQ(f.m.CurPlanet.Name, "Beta");
}

// Only the exact capitals P, M and A give 1, 2 and 3; any other text gives 0, and a planet of such
// a kind leaves CargoValue at 0.
TEST(WorldTable, KindIndexIsExact) {
    EXPECT_EQ(KindIndex("P"), 1);
    EXPECT_EQ(KindIndex("M"), 2);
    EXPECT_EQ(KindIndex("A"), 3);
    EXPECT_EQ(KindIndex("p"), 0);
    EXPECT_EQ(KindIndex("0"), 0);
    EXPECT_EQ(KindIndex(" P"), 0);
}

// The world table we ship obeys every rule the game relies on.
TEST(WorldTable, TheShippedTableKeepsTheRules) {
    auto rows = ReadTable(std::string(ZV_SOURCE_DIR) + "/data.csv");
    ASSERT_GE(rows.size(), 100u);
    EXPECT_EQ(rows[2].Card(), "5");
    EXPECT_EQ(rows[99].Gate(), "0");
    EXPECT_NE(KindIndex(rows[99].Kind()), 0);

    std::map<int, std::vector<int>> cards;  // card -> lines
    std::set<std::string> kinds, laws, names;
    // Only lines whose card rounds into 1..38 are planets, and filler such as card 0 is skipped. A
    // planet's card must be written plainly, so "05" or " 5" fails.
    for (size_t i = 2; i < rows.size(); ++i) {
        const PlanetRow& r = rows[i];
        const int card = RoundEven(Val(r.Card()));
        if (card < 1 || card > 38) continue;
        EXPECT_EQ(r.Card(), Plain(card)) << "line " << i;
        EXPECT_NE(i, 99u) << "line 99 must be open space";
        cards[card].push_back(static_cast<int>(i));
        kinds.insert(r.Kind());
        laws.insert(r.Law());
        EXPECT_TRUE(names.insert(r.Name()).second) << "name twice: " << r.Name();
        EXPECT_TRUE(r.Gate() == "0" || r.Gate() == "1") << "line " << i;
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"A", "M", "P"}));
    EXPECT_EQ(laws, (std::set<std::string>{"1", "2", "3"}));
    // Card 21 must hold no planet, while every other card from 1 to 38 holds two to four.
    EXPECT_EQ(cards.count(21), 0u);
    for (int c = 1; c <= 38; ++c) {
        if (c == 21) continue;
        const auto& lines = cards[c];
        ASSERT_GE(lines.size(), 2u) << "card " << c;
        ASSERT_LE(lines.size(), 4u) << "card " << c;
        bool gate = false;
        // Planets of a card are numbered 1..k in file order. A planet's distance to itself and to
        // numbers past k stays empty. Every other distance is a whole number of at least 1 and
        // must equal the reverse distance.
        for (size_t k = 0; k < lines.size(); ++k) {
            const PlanetRow& r = rows[static_cast<size_t>(lines[k])];
            EXPECT_EQ(r.Num(), Plain(static_cast<long long>(k + 1))) << "card " << c;
            gate |= r.Gate() == "1";
            for (int n = 1; n <= 4; ++n) {
                const std::string& d = r.Dist(n);
                if (n == static_cast<int>(k + 1) || n > static_cast<int>(lines.size())) {
                    EXPECT_EQ(d, "") << "card " << c << " planet " << k + 1 << " to " << n;
                } else {
                    EXPECT_TRUE(IsNumber(d) && Val(d) >= 1 && Val(d) == static_cast<int>(Val(d))) << d;
                    EXPECT_EQ(d, rows[static_cast<size_t>(lines[static_cast<size_t>(n - 1)])].Dist(static_cast<int>(k + 1)))
                        << "card " << c << ": distances differ by direction";
                }
            }
        }
        EXPECT_TRUE(gate) << "card " << c << " has no arrival planet";
    }
    bool xeirodi = false;
    // Card 38 must include the planet Xeirodi.
    for (int line : cards[38]) xeirodi |= rows[static_cast<size_t>(line)].Name() == "Xeirodi";
    EXPECT_TRUE(xeirodi);
}

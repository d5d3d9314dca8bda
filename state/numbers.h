// Numbers read from and written into the game's texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zv {

// The numeric part at the start of a text: blanks are ignored, a sign and a decimal point
// count, letters after the digits end it; a text that does not begin with a number reads 0.
double Val(std::string_view text);

// True when the whole text, blanks aside, is one number (the strict reading start-up uses
// to check the world table).
bool IsNumber(std::string_view text);

// A fractional value stored as a whole number: nearest, halves to the even number.
int32_t RoundEven(double v);
int16_t ToInt16(double v);  // rounded as above, then kept inside the 16-bit range

// A number written plain ("5", "-5") or with a leading blank (" 5", "-5").
std::string Plain(long long n);
std::string Str(long long n);

}  // namespace zv

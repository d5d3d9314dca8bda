// The message log's typist: a queue of seven lines typed out one character a tick into the
// bottom line, which then scrolls up into the six lines above it. The main screen's log and
// the battle log each keep one.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "state/module1.h"

namespace zv {

class MessageLog {
public:
    explicit MessageLog(Module1& m) : m_(m) {}

    // Queues a line in the language in force (mmr when given and the game speaks Russian);
    // colour 0 is white. When all seven slots wait, the seventh is replaced.
    void Queue(const std::string& mm, const std::string& mmr = {}, uint32_t clr = 0);

    // One tick of the typist. Returns true when it changed what the log shows.
    bool Tick();
    // True while a line waits to be typed: until then a tick changes nothing.
    bool Waiting() const { return !queue_[1].empty(); }

    // What the labels show: line 0 is the bottom line being typed, 1 the newest finished
    // line, 6 the oldest; line 7 stays empty.
    const std::string& Line(int i) const { return lines_[static_cast<size_t>(i)]; }
    uint32_t LineColor(int i) const { return colors_[static_cast<size_t>(i)]; }
    const std::string& Slot(int k) const { return queue_[static_cast<size_t>(k)]; }

private:
    Module1& m_;
    std::array<std::string, 8> queue_{};  // slots 1..7
    std::string typing_;
    std::array<std::string, 8> lines_{};
    std::array<uint32_t, 8> colors_{ClrWhite, ClrWhite, ClrWhite, ClrWhite, ClrWhite, ClrWhite, ClrWhite, ClrWhite};
};

// A shown colour: 0 (unset) is white.
inline uint32_t ShownColor(uint32_t c) { return c == 0 ? ClrWhite : c; }

}  // namespace zv

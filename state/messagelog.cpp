#include "state/messagelog.h"

namespace zv {

namespace {

// Bytes of the first UTF-8 character of a text (the log types characters, not bytes).
size_t FirstCharLength(const std::string& s) {
    unsigned char c = static_cast<unsigned char>(s[0]);
    // A lead byte 110xxxxx starts a two-byte character, as every Cyrillic letter does; a stray
    // continuation byte counts as one.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return n > s.size() ? s.size() : n;
}

}  // namespace

void MessageLog::Queue(const std::string& mm, const std::string& mmr, uint32_t clr) {
    const std::string& text = (!mmr.empty() && m_.LangRus) ? mmr : mm;
    const uint32_t colour = clr == 0 ? ClrWhite : clr;
    for (size_t k = 1; k <= 7; ++k) {
        if (queue_[k].empty()) {
            queue_[k] = text;
            m_.LogColor[k] = colour;
            return;
        }
    }
    queue_[7] = text;
    m_.LogColor[7] = colour;
}

bool MessageLog::Tick() {
    if (queue_[1].empty()) return false;
    size_t n = FirstCharLength(queue_[1]);
    typing_ += queue_[1].substr(0, n);
    queue_[1].erase(0, n);
    if (queue_[1].empty()) {
        for (size_t k = 1; k <= 6; ++k) {
            queue_[k] = queue_[k + 1];
            m_.LogColor[k] = m_.LogColor[k + 1];
        }
        queue_[7].clear();
        lines_[0] = typing_;
        for (size_t i = 6; i >= 1; --i) {
            lines_[i] = lines_[i - 1];
            colors_[i] = colors_[i - 1];
        }
        typing_.clear();
    }
    lines_[0] = typing_ + "|";
    colors_[0] = ShownColor(m_.LogColor[1]);
    return true;
}

}  // namespace zv

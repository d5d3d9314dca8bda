// The language switch of the game's windows: every control with a fixed text in both
// languages is registered once with its English and Russian texts; a switch shows the
// language in force and puts the other one in the tool tip.
#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace zv {

class LangSwitch {
public:
    // A control with a caption (label, button, check box, frame).
    void Add(QWidget* control, const QString& english, const QString& russian);
    // Something that rewrites its own texts from the state when the language changes
    // (texts written from numbers, a window's extra captions...).
    void AddRedraw(std::function<void()> redraw);
    // Shows every registered text in the given language.
    void Apply(bool russian);

private:
    struct Entry {
        QPointer<QWidget> control;
        QString english, russian;
    };
    std::vector<Entry> entries_;
    std::vector<std::function<void()>> redraws_;
};

// The game's one switch, shared by all its windows.
LangSwitch& Languages();

}  // namespace zv

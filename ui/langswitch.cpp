/*
 * Keeps captioned controls with both their texts, plus redraw callbacks; Apply writes the chosen
 * language into each live control and the other into its tool tip, then runs every callback in the
 * order added.
 */
#include "ui/langswitch.h"

namespace zv {

namespace {

// Tried as label, then button, then group box; any other widget gets the text as its window title.
void SetCaption(QWidget* w, const QString& text) {
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(text);
    else
        w->setWindowTitle(text);
}

}  // namespace

void LangSwitch::Add(QWidget* control, const QString& english, const QString& russian) {
    entries_.push_back({control, english, russian});
}

void LangSwitch::AddRedraw(std::function<void()> redraw) { redraws_.push_back(std::move(redraw)); }

void LangSwitch::Apply(bool russian) {
    for (const Entry& e : entries_) {
        // A control destroyed since Add leaves a null QPointer and is skipped.
        if (!e.control) continue;
        SetCaption(e.control, russian ? e.russian : e.english);
        e.control->setToolTip(russian ? e.english : e.russian);
    }
    for (const auto& r : redraws_) r();
}

LangSwitch& Languages() {
    static LangSwitch s;
    return s;
}

}  // namespace zv

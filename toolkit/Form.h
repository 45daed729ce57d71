#pragma once

#include "toolkit/Twips.h"

#include <QWidget>

#include <chrono>
#include <concepts>
#include <memory>

class Timer;

// A window with a fixed layout in twips. It exists only while it is loaded:
// load() makes it, and closing it or handing over from it destroys it.
class Form : public QWidget
{
    Q_OBJECT

public:
    // Makes the window as laid out, runs its Form_Load, and only then shows
    // it. If Form_Load throws, nothing has shown and nothing is left.
    template <std::derived_from<Form> Window>
    static Window *load()
    {
        auto window = std::make_unique<Window>();
        Form &form = *window;
        form.Form_Load();
        form.show();
        return window.release();
    }

protected:
    enum class Frame {
        Ordinary,
        ToolWindow, // a small title bar with only a close button, and no entry in the taskbar
    };

    Form(const char *name, const QString &caption, Twips::Rect clientArea, Frame frame = Frame::Ordinary);

    virtual void Form_Load() { }

    // One row of the layout. `contents` is what the kind of control is made
    // from: a caption, a picture, a colour. Later rows lie above earlier ones.
    template <std::derived_from<QWidget> Control>
    Control *add(const char *name, Twips::Rect place, const auto &...contents)
    {
        auto *control = new Control(contents..., this);
        control->setObjectName(name);
        control->setGeometry(Twips::toPixels(place));
        return control;
    }

    Timer *addTimer(const char *name, std::chrono::milliseconds interval);

    // The order in which Tab visits the controls; the first has the focus.
    void setTabSequence(const QWidgetList &controls);
};

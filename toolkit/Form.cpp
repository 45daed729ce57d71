/*
 * Gives every form its window flags, lifetime, name, icon, font and pixel geometry, and helps
 * subclasses to add timers and a tab order. Controls and timers are children of the form, so they
 * are destroyed with it.
 */
#include "toolkit/Form.h"

#include "toolkit/Timer.h"
#include "toolkit/ToolFont.h"
#include "toolkit/ToolIcon.h"

Form::Form(const char *name, const QString &caption, Twips::Rect clientArea, Frame frame)
{
    if (frame == Frame::ToolWindow)
        setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // After the flags, since Qt turns this off whenever it makes a tool window.
    setAttribute(Qt::WA_QuitOnClose);
    setAttribute(Qt::WA_DeleteOnClose);

    setObjectName(name);
    setWindowTitle(caption);
    setWindowIcon(toolIcon());
    setFont(toolFont());
    setGeometry(Twips::toPixels(clientArea));
}

Timer *Form::addTimer(const char *name, std::chrono::milliseconds interval)
{
    auto *timer = new Timer(interval, this);
    timer->setObjectName(name);
    return timer;
}

void Form::setTabSequence(const QWidgetList &controls)
{
    // Each call links one neighbouring pair: A, B, C gives A to B, then B to C. The list must not
    // be empty, since first() needs an element.
    for (qsizetype next = 1; next < controls.size(); ++next)
        setTabOrder(controls[next - 1], controls[next]);
    controls.first()->setFocus();
}

#ifndef DISPLAYVIEWERPAINTWITHOUTEVENTS_H
#define DISPLAYVIEWERPAINTWITHOUTEVENTS_H

#include "luaEventSwitch.h"

#include <QEvent>

// Handles a viewport event through call; a paint with the event switch off. A cell's first read
// of a well's logs from the project file serves events, and a repaint from there would run under
// the paint's open painter.
template <class Call>
bool displayViewerPaintWithoutEvents(QEvent *event, Call &&call)
{
    if (event->type() != QEvent::Paint)
        return call();
    const LuaEventSwitchOff switchOff;
    return call();
}

#endif

/*
 * Lets a display frame act as a clipboard target. Whether an operation is possible is asked of the
 * frame's type interface, which setFrame looks up by name, while the operation itself is a call by
 * name to a handler method on the frame's widget. Without a frame, widget or type interface the
 * questions are answered with false.
 */
#include "displayOrgClipboardDisplayTarget.h"

#include "displayOrgDisplay.h"
#include "displayOrgManager.h"
#include "displayOrgTypeInterface.h"

#include "callStack.h"

#include <QByteArray>
#include <QMetaObject>
#include <QWidget>

DisplayOrgClipboardDisplayTarget::DisplayOrgClipboardDisplayTarget(DisplayOrgManager *manager) : m_manager(manager)
{
    CALL_STACK_SCOPE("DisplayOrgClipboardDisplayTarget::DisplayOrgClipboardDisplayTarget");
}

DisplayOrgClipboardDisplayTarget::~DisplayOrgClipboardDisplayTarget() = default;

// The type interface is looked up once and kept, so this must be called again when the frame
// receives a display of another type. Without a frame or manager there is no interface.
void DisplayOrgClipboardDisplayTarget::setFrame(DisplayOrgDisplay *frame)
{
    CALL_STACK_SCOPE("DisplayOrgClipboardDisplayTarget::setFrame");
    m_frame = frame;
    m_kind = frame && m_manager ? m_manager->registry()->typeInterface(frame->name()) : nullptr;
}

DisplayOrgDisplay *DisplayOrgClipboardDisplayTarget::frame() const
{
    CALL_STACK_SCOPE("DisplayOrgClipboardDisplayTarget::frame");
    return m_frame;
}

QWidget *DisplayOrgClipboardDisplayTarget::widget() const
{
    CALL_STACK_SCOPE("DisplayOrgClipboardDisplayTarget::widget");
    return m_frame ? m_frame->widget() : nullptr;
}

DisplayOrgTypeInterface *DisplayOrgClipboardDisplayTarget::kind() const
{
    CALL_STACK_SCOPE("DisplayOrgClipboardDisplayTarget::kind");
    // A dead frame or one without a widget has no kind to ask.
    return widget() ? m_kind : nullptr;
}

bool DisplayOrgClipboardDisplayTarget::canCut()
{
    CALL_STACK_SCOPE("DisplayOrgClipboardDisplayTarget::canCut");
    DisplayOrgTypeInterface *k = kind();
    return k && k->canCut(widget());
}

bool DisplayOrgClipboardDisplayTarget::canCopy()
{
    CALL_STACK_SCOPE("DisplayOrgClipboardDisplayTarget::canCopy");
    DisplayOrgTypeInterface *k = kind();
    return k && k->canCopy(widget());
}

bool DisplayOrgClipboardDisplayTarget::canPaste()
{
    CALL_STACK_SCOPE("DisplayOrgClipboardDisplayTarget::canPaste");
    DisplayOrgTypeInterface *k = kind();
    return k && k->canPaste(widget());
}

// The handlers are optional in a widget. indexOfMethod needs the full signature, so "cutHandler"
// is looked up as "cutHandler()", while invokeMethod takes the bare name. The lookup comes first
// because invokeMethod prints a warning when the method does not exist.
void DisplayOrgClipboardDisplayTarget::invoke(const char *handler)
{
    CALL_STACK_SCOPE("DisplayOrgClipboardDisplayTarget::invoke");
    QWidget *w = widget();
    if (w && w->metaObject()->indexOfMethod((QByteArray(handler) + "()").constData()) >= 0)
        QMetaObject::invokeMethod(w, handler, Qt::AutoConnection);
}

void DisplayOrgClipboardDisplayTarget::cut()
{
    CALL_STACK_SCOPE("DisplayOrgClipboardDisplayTarget::cut");
    invoke("cutHandler");
}

void DisplayOrgClipboardDisplayTarget::copy()
{
    CALL_STACK_SCOPE("DisplayOrgClipboardDisplayTarget::copy");
    invoke("copyHandler");
}

void DisplayOrgClipboardDisplayTarget::paste()
{
    CALL_STACK_SCOPE("DisplayOrgClipboardDisplayTarget::paste");
    invoke("pasteHandler");
}

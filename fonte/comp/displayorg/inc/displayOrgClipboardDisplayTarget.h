#ifndef DISPLAYORGCLIPBOARDDISPLAYTARGET_H
#define DISPLAYORGCLIPBOARDDISPLAYTARGET_H

#include "displayorgExport.h"

#include "displayOrgClipboardTarget.h"

#include <QPointer>

class DisplayOrgDisplay;
class DisplayOrgManager;
class DisplayOrgTypeInterface;
class QWidget;

// A display frame as a clipboard target: the kind answers the questions, the display widget's
// "cutHandler", "copyHandler" and "pasteHandler" do the work. The frame is held guarded, and a
// frame without a widget answers no.
class DISPLAYORG_EXPORT DisplayOrgClipboardDisplayTarget : public DisplayOrgClipboardTarget
{
public:
    explicit DisplayOrgClipboardDisplayTarget(DisplayOrgManager *manager);
    ~DisplayOrgClipboardDisplayTarget() override;

    bool canCut() override;
    bool canCopy() override;
    bool canPaste() override;
    void cut() override;
    void copy() override;
    void paste() override;

    // frame: null allowed; the kind is looked up again from the frame's type name.
    void setFrame(DisplayOrgDisplay *frame);
    DisplayOrgDisplay *frame() const;

private:
    QWidget *widget() const;
    DisplayOrgTypeInterface *kind() const;
    void invoke(const char *handler);

    DisplayOrgManager *m_manager;
    QPointer<DisplayOrgDisplay> m_frame;
    DisplayOrgTypeInterface *m_kind = nullptr;
};

#endif

#ifndef DISPLAYORGCLIPBOARD_H
#define DISPLAYORGCLIPBOARD_H

#include "displayorgExport.h"

#include <QObject>
#include <QPointer>

class DisplayOrgDisplay;
class QAction;

// What the edit commands cut, copy and paste on: the selected display, or a dialog that takes
// the clipboard over while it runs.
class DISPLAYORG_EXPORT DisplayOrgClipboardTarget
{
public:
    virtual ~DisplayOrgClipboardTarget();
    virtual void cut() = 0;
    virtual void copy() = 0;
    virtual void paste() = 0;
};

// Holds the current cut, copy and paste actions and sends them to the current target.
class DISPLAYORG_EXPORT DisplayOrgClipboardManager : public QObject
{
    Q_OBJECT

public:
    DisplayOrgClipboardManager(QAction *cut, QAction *copy, QAction *paste, QObject *parent = nullptr);

    // target: null when nothing takes the clipboard; not owned.
    void setTarget(DisplayOrgClipboardTarget *target);
    DisplayOrgClipboardTarget *target() const;
    // A display frame as the target: the edit commands reach its widget's "cutHandler",
    // "copyHandler" and "pasteHandler". Held guarded: a frame that goes stops being the target.
    void setDisplayTarget(DisplayOrgDisplay *frame);
    DisplayOrgDisplay *displayTarget() const;
    void setEnabledFlag(bool enabled);
    bool enabledFlag() const;
    // The triggers of the previous actions stop reaching the manager; those of the new ones do.
    void setActions(QAction *cut, QAction *copy, QAction *paste);
    QAction *cutAction() const;
    QAction *copyAction() const;
    QAction *pasteAction() const;

public slots:
    void cut();
    void copy();
    void paste();

private:
    void connectActions(bool connectThem);
    void invokeOnDisplay(const char *handler);

    QPointer<QAction> m_cut;
    QPointer<QAction> m_copy;
    QPointer<QAction> m_paste;
    DisplayOrgClipboardTarget *m_target = nullptr;
    QPointer<DisplayOrgDisplay> m_displayTarget;
    bool m_enabled = false;
};

#endif

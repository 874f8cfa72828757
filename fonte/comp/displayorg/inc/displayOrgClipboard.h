#ifndef DISPLAYORGCLIPBOARD_H
#define DISPLAYORGCLIPBOARD_H

#include "displayorgExport.h"

#include "displayOrgClipboardTarget.h"

#include <QObject>
#include <QPointer>

class DisplayOrgClipboardDisplayTarget;
class DisplayOrgDisplay;
class DisplayOrgManager;
class DisplayOrgPage;
class QAction;

// Holds the current cut, copy and paste actions, sends them to the current target and keeps
// them enabled exactly when the target can do the operation (paste also needs clipboard data).
class DISPLAYORG_EXPORT DisplayOrgClipboardManager : public QObject
{
    Q_OBJECT

public:
    DisplayOrgClipboardManager(DisplayOrgManager *manager, QAction *cut, QAction *copy, QAction *paste);
    ~DisplayOrgClipboardManager() override;

    // target: null when nothing takes the clipboard; not owned.
    void setTarget(DisplayOrgClipboardTarget *target);
    DisplayOrgClipboardTarget *target() const;
    // A display frame as the target. Held guarded: a frame that goes stops being the target.
    void setDisplayTarget(DisplayOrgDisplay *frame);
    // The frame of the current target when that is a display, else null.
    DisplayOrgDisplay *displayTarget() const;
    // A frame that goes or gives up its widget: no target any more when it was the target.
    void releaseDisplayTarget(DisplayOrgDisplay *frame);
    void setEnabledFlag(bool enabled);
    bool enabledFlag() const;
    // Only this manager's own connections of the previous actions go.
    void setActions(QAction *cut, QAction *copy, QAction *paste);
    QAction *cutAction() const;
    QAction *copyAction() const;
    QAction *pasteAction() const;

public slots:
    void updateActions(bool pasteOnly);
    void updateActions();

private slots:
    void displayWidgetUpdated(DisplayOrgPage *page, DisplayOrgDisplay *display);
    void clipboardDataChanged();
    void cutTriggered();
    void copyTriggered();
    void pasteTriggered();

private:
    void connectActions(bool connectThem);

    QPointer<QAction> m_cut;
    QPointer<QAction> m_copy;
    QPointer<QAction> m_paste;
    bool m_enabled = false;
    DisplayOrgManager *m_manager;
    DisplayOrgClipboardTarget *m_target = nullptr;
    DisplayOrgClipboardDisplayTarget *m_displayTarget;
};

#endif

#ifndef BMICLIPBOARDINTERFACE_H
#define BMICLIPBOARDINTERFACE_H

#include "bmiguiExport.h"

#include "displayOrgClipboardTarget.h"

#include <QPointer>

class BmiKineticsEditorDlg;
class BmiKineticsManagerDlg;

// Sends the window's cut, copy and paste to a kinetics manager or editor while it runs. The
// dialog is observed: once it is gone the answers are false and the handlers do nothing.
class BMIGUI_EXPORT BmiClipboardInterface : public DisplayOrgClipboardTarget
{
public:
    explicit BmiClipboardInterface(BmiKineticsManagerDlg *manager);
    explicit BmiClipboardInterface(BmiKineticsEditorDlg *editor);

    bool canCut() override;
    bool canCopy() override;
    bool canPaste() override;
    void cut() override;
    void copy() override;
    void paste() override;

private:
    QPointer<BmiKineticsManagerDlg> m_manager;
    QPointer<BmiKineticsEditorDlg> m_editor;
};

class DisplayOrgClipboardManager;
class QAction;
class QDialog;

// What an opener of a kinetics dialog keeps of the clipboard manager: its actions, target and
// enabled flag, remembered when this is made (before the dialog hands over actions of its own,
// which die with it) and given back when the dialog's run ends.
class BMIGUI_EXPORT BmiClipboardScope
{
public:
    explicit BmiClipboardScope(DisplayOrgClipboardManager *clipboard);
    // Runs the dialog modally with target as the clipboard target. Without a manager the dialog
    // just runs.
    int exec(QDialog *dialog, DisplayOrgClipboardTarget *target);

private:
    QPointer<DisplayOrgClipboardManager> m_clipboard;
    QPointer<QAction> m_cut, m_copy, m_paste;
    DisplayOrgClipboardTarget *m_target = nullptr;
    bool m_enabled = false;
};

#endif

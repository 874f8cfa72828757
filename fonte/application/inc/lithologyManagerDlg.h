#ifndef LITHOLOGYMANAGERDLG_H
#define LITHOLOGYMANAGERDLG_H

#include "zornaappExport.h"

#include "displayOrgClipboard.h"

#include <QDialog>

class DisplayOrgClipboardManager;
class LithologyManager;

// The editor of the project's lithology catalogue. The catalogue holds no data yet, so the
// dialog only says so; it already takes the window's cut, copy and paste while it runs.
class ZORNAAPP_EXPORT LithologyManagerDlg : public QDialog
{
    Q_OBJECT

public:
    LithologyManagerDlg(LithologyManager *manager, DisplayOrgClipboardManager *clipboard, QWidget *parent = nullptr);

    LithologyManager *lithologyManager() const;
    DisplayOrgClipboardManager *clipboardManager() const;

public slots:
    void cut();
    void copy();
    void paste();

signals:
    // Which of "cut", "copy" and "paste" reached the dialog.
    void clipboardRequested(const QString &operation);

private:
    LithologyManager *m_manager;
    DisplayOrgClipboardManager *m_clipboard;
};

// Sends the window's cut, copy and paste to a lithology manager dialog.
class ZORNAAPP_EXPORT LithologyClipboardInterface : public DisplayOrgClipboardTarget
{
public:
    explicit LithologyClipboardInterface(LithologyManagerDlg *dialog);
    // The dialog's own tables decide; the commands always reach it.
    bool canCut() override;
    bool canCopy() override;
    bool canPaste() override;
    void cut() override;
    void copy() override;
    void paste() override;

private:
    LithologyManagerDlg *m_dialog;
};

#endif

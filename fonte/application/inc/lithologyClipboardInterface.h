#ifndef LITHOLOGYCLIPBOARDINTERFACE_H
#define LITHOLOGYCLIPBOARDINTERFACE_H

#include "zornaappExport.h"

#include "displayOrgClipboard.h"

class LithologyManagerDlg;

// Sends the window's cut, copy and paste to a lithology manager dialog for the length of its run.
class ZORNAAPP_EXPORT LithologyClipboardInterface : public DisplayOrgClipboardTarget
{
public:
    explicit LithologyClipboardInterface(LithologyManagerDlg *dialog);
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

#ifndef DISPLAYORGCLIPBOARDTARGET_H
#define DISPLAYORGCLIPBOARDTARGET_H

#include "displayorgExport.h"

// What the edit commands cut, copy and paste on: the display with the focus, the project tree,
// or a dialog that takes the clipboard over while it runs.
class DISPLAYORG_EXPORT DisplayOrgClipboardTarget
{
public:
    virtual ~DisplayOrgClipboardTarget();
    virtual bool canCut() = 0;
    virtual bool canCopy() = 0;
    virtual bool canPaste() = 0;
    virtual void cut() = 0;
    virtual void copy() = 0;
    virtual void paste() = 0;
};

#endif

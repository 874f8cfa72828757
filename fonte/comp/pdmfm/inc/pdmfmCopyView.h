#ifndef PDMFMCOPYVIEW_H
#define PDMFMCOPYVIEW_H

#include "pdmfmExport.h"

#include <QString>

class PdmfmFileCopier;

// What the background copy shows and asks. The application installs a dialog
// (PdmfmFileCopier::setViewFactory); without one the copy runs without a window, refuses to
// overwrite when it would have to ask and keeps its warnings for the caller.
class PDMFM_EXPORT PdmfmCopyView
{
public:
    enum Answer { No = 0, Yes = 1, YesToAll = 2 };

    virtual ~PdmfmCopyView();

    // Returns once the copier has finished (PdmfmFileCopier::finished), shown or not.
    virtual void run(PdmfmFileCopier *copier) = 0;
    virtual Answer askOverwrite(const QString &title, const QString &text) = 0;
    virtual void warning(const QString &title, const QString &text) = 0;
};

#endif

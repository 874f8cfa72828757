#ifndef PDMMARKERNOTICESINK_H
#define PDMMARKERNOTICESINK_H

#include "pdmExport.h"

#include <QString>

// Where the catalogues send the notices the user may silence ("markerAddType", "layerAddType"):
// the application installs one that shows an optional message box. Without one nothing is shown.
class PDM_EXPORT PdmMarkerNoticeSink
{
public:
    virtual ~PdmMarkerNoticeSink();
    virtual void information(const QString &identifier, const QString &title,
                             const QString &text) = 0;

    // Not owned; null removes it.
    static void install(PdmMarkerNoticeSink *sink);
    static PdmMarkerNoticeSink *installed();
    // Through the installed sink, when there is one.
    static void notify(const QString &identifier, const QString &title, const QString &text);
};

#endif

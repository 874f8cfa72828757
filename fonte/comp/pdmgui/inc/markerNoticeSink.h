#ifndef MARKERNOTICESINK_H
#define MARKERNOTICESINK_H

#include "pdmguiExport.h"

#include "pdmMarkerNoticeSink.h"

// Shows the catalogues' notices as optional information boxes the user may silence.
class PDMGUI_EXPORT MarkerNoticeSink : public PdmMarkerNoticeSink
{
public:
    MarkerNoticeSink();
    ~MarkerNoticeSink() override;

    void information(const QString &identifier, const QString &title, const QString &text) override;
};

#endif

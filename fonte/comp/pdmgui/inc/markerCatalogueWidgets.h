#ifndef MARKERCATALOGUEWIDGETS_H
#define MARKERCATALOGUEWIDGETS_H

#include "pdmguiExport.h"

#include <QIcon>
#include <QSet>
#include <QSize>
#include <QString>

class PdmMarkerManagerBase;
class QWidget;

// The interactive pieces of the marker and layer catalogues, kept out of the data model.
class PDMGUI_EXPORT MarkerCatalogueWidgets
{
public:
    // A preview of the object's style at that size: line and text colours, and the fill for
    // layers; a transparent pixmap when the object has no style.
    static QIcon styleIcon(const PdmMarkerManagerBase *manager, const QString &key, const QSize &size);
    // The catalogue's types in a check list, the current ones checked; true with the checked
    // ones when accepted, false with an empty result when cancelled.
    static bool selectMarkerTypes(QWidget *parent, const PdmMarkerManagerBase *manager,
                                  const QSet<QString> &current, QSet<QString> &result);
};

#endif

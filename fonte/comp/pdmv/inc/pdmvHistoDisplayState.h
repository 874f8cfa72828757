#ifndef PDMVHISTODISPLAYSTATE_H
#define PDMVHISTODISPLAYSTATE_H

#include "pdmvExport.h"

#include <QString>
#include <QVariantMap>

class PdmvHistoDisplayOverlayItem;

// The options of one burial-history overlay in a display state, under a key prefix. A missing
// or unreadable key keeps the overlay's current value; counts are brought into their ranges.
PDMV_EXPORT void saveIsobandOptions(QVariantMap &map, const QString &prefix,
                                    const PdmvHistoDisplayOverlayItem *item);
PDMV_EXPORT void restoreIsobandOptions(const QVariantMap &map, const QString &prefix,
                                       PdmvHistoDisplayOverlayItem *item);
// Custom isolines are kept by position; states written before that keep them by value text.
PDMV_EXPORT void saveIsolineOptions(QVariantMap &map, const QString &prefix,
                                    const PdmvHistoDisplayOverlayItem *item);
PDMV_EXPORT void restoreIsolineOptions(const QVariantMap &map, const QString &prefix,
                                       PdmvHistoDisplayOverlayItem *item);

#endif

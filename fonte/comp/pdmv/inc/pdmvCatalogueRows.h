#ifndef PDMVCATALOGUEROWS_H
#define PDMVCATALOGUEROWS_H

#include "pdmvExport.h"
#include "pdm.h"

#include <QList>
#include <QString>

#include <vector>

// What the marker and layer columns share about catalogue objects.
namespace PdmvCatalogueRows {

// "_sys_visname" when set, else the name; "?" appended for the quality "Q".
PDMV_EXPORT QString visibleName(const PdmSharedMarkerBaseObject &object);

// The order of rows by top, then base, ties kept in their order.
PDMV_EXPORT std::vector<int> depthOrder(const std::vector<double> &tops, const std::vector<double> &bases);

// The types of a filter text: its parts between ":", empty ones dropped; "\:" and "\\" in a
// part stand for ":" and "\".
PDMV_EXPORT QStringList filterTypes(const QString &text);

} // namespace PdmvCatalogueRows

#endif

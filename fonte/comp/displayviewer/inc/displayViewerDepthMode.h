#ifndef DISPLAYVIEWERDEPTHMODE_H
#define DISPLAYVIEWERDEPTHMODE_H

#include "displayviewerExport.h"

#include "pdmWell.h"

#include <QString>
#include <QVariantMap>

// The depth datum of a display in its saved state: a QByteArray written with QDataStream
// (datum kind as qint32, then the verticalised flag).
DISPLAYVIEWER_EXPORT void saveDepthVisualizationMode(QVariantMap &state, const QString &key,
                                                     const PdmDepthVisualizationMode &mode);
// Measured data, not verticalised, when the entry is missing or cannot be read.
DISPLAYVIEWER_EXPORT PdmDepthVisualizationMode loadDepthVisualizationMode(const QVariantMap &state,
                                                                          const QString &key);
// "workDatum".
DISPLAYVIEWER_EXPORT QString workDatumKey();

#endif

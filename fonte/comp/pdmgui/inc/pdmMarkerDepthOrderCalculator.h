#ifndef PDMMARKERDEPTHORDERCALCULATOR_H
#define PDMMARKERDEPTHORDERCALCULATOR_H

#include "pdmguiExport.h"

#include "pdm.h"

#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>

class PdmMarkerManagerBase;

// The depth order of one type of a catalogue: the key sequences of every well of the project,
// shallowest first, merged by the order graph into one numbering; the pairs whose order differs
// between wells come out as conflicts.
class PDMGUI_EXPORT PdmMarkerDepthOrderCalculator
{
public:
    PdmMarkerDepthOrderCalculator(const PdmSharedProject &project, PdmMarkerManagerBase *manager);
    ~PdmMarkerDepthOrderCalculator();

    // Key to place (0, 1, ...); empty for a type the catalogue does not know. conflicts is
    // cleared, then filled with each key's opponents.
    QMap<QString, int> computeOrder(const QString &type, QMap<QString, QSet<QString>> *conflicts) const;

private:
    PdmSharedProject m_project;
    QPointer<PdmMarkerManagerBase> m_manager;
};

#endif

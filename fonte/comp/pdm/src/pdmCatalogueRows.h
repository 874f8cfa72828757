#ifndef PDMCATALOGUEROWS_H
#define PDMCATALOGUEROWS_H

#include "pdm.h"

#include <QHash>
#include <QObject>
#include <QVector>

// Finds the rows of a catalogue group by their stable line ids. One lookup table per group,
// rebuilt on the first question after the group's rows changed, so that a change of n rows
// costs one pass over the ids instead of one search per followed row.
class PdmCatalogueRows : public QObject
{
    Q_OBJECT

public:
    PdmCatalogueRows();
    ~PdmCatalogueRows() override;

    // Switches the group's line tracking on and follows its row changes.
    void setGroup(const PdmSharedCurveGroup &group);
    PdmSharedCurveGroup group() const;
    int rowCount() const;
    // -1 outside the rows.
    int lineOfRow(int row) const;
    // -1 when the line is gone.
    int rowOfLine(int line) const;

public slots:
    void markDirty();

private:
    PdmSharedCurveGroup m_group;
    mutable QHash<int, int> m_rows;
    mutable QVector<int> m_snapshot;
    mutable bool m_dirty = true;
};

#endif

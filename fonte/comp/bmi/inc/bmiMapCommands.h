#ifndef BMIMAPCOMMANDS_H
#define BMIMAPCOMMANDS_H

#include "bmiExport.h"

#include "bmiMapConfigRecord.h"
#include "pdm.h"
#include "pdmuUndoCommand.h"

#include <QList>

// The stored maps of a Multi-1D model: its "MapConfig" rows rewritten from a list of records.
// The change is made when the command is built; the first redo does nothing.
class BMI_EXPORT BmiCommandSaveMapsConfiguration : public PdmuUndoCommand
{
    Q_OBJECT

public:
    BmiCommandSaveMapsConfiguration(const PdmSharedCurve &mapConfig, const QList<BmiMapConfigRecord> &oldRecords,
                                    const QList<BmiMapConfigRecord> &newRecords, PdmuUndoCommand *parent = nullptr,
                                    QObject *widget = nullptr);
    ~BmiCommandSaveMapsConfiguration() override;

    void doRedo(bool firstTime) override;
    void undo() override;

private:
    void write(const QList<BmiMapConfigRecord> &records);

    PdmSharedCurve m_column;
    QList<BmiMapConfigRecord> m_oldRecords;
    QList<BmiMapConfigRecord> m_newRecords;
};

// One generated map: a row appended to the "MapId" table with the GIS data identity.
class BMI_EXPORT BmiCommandSaveGeneratedMap : public PdmuUndoCommand
{
    Q_OBJECT

public:
    BmiCommandSaveGeneratedMap(const PdmSharedCurve &mapId, int geoDataId, PdmuUndoCommand *parent = nullptr,
                               QObject *widget = nullptr);
    ~BmiCommandSaveGeneratedMap() override;

    void doRedo(bool firstTime) override;
    void undo() override;

private:
    void append();

    PdmSharedCurve m_column;
    qint32 m_geoDataId;
};

#endif

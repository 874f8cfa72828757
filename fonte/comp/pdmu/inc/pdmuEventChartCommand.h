#ifndef PDMUEVENTCHARTCOMMAND_H
#define PDMUEVENTCHARTCOMMAND_H

#include "pdmuExport.h"

#include "pdm.h"
#include "pdmuUndoCommand.h"
#include "pdmEventChartRow.h"

#include <QString>
#include <QVariant>
#include <QVector>



// Rewrites the curve group of the petroleum-system event chart with a new list of bars: one
// row per bar in the curves "Id", "Name", "Element", "Age Begin", "Age End", "Style" and
// "Config" over a sequential index. The rows held now are read while built, the new ones are
// written then (whatever applyNow is); undo writes the old rows back, those without a bar
// (negative element) included. The owner is kept for the caller and never read here.
class PDMU_EXPORT PdmuUpdEventChartCurveGroupCommand : public PdmuUndoCommand
{
    Q_OBJECT

public:
    PdmuUpdEventChartCurveGroupCommand(const QVariant &owner, const PdmSharedCurveGroup &group,
                                       const QVector<PdmEventChartRow> &items,
                                       PdmuUndoCommand *parent = nullptr,
                                       QObject *widget = nullptr, bool applyNow = true,
                                       int fillValue = -99999,
                                       const QString &fillText = QString());
    ~PdmuUpdEventChartCurveGroupCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;

    const QVariant &owner() const { return m_owner; }

    // Every row the group holds now, in index order.
    static QVector<PdmEventChartRow> readItems(const PdmSharedCurveGroup &group);

private:
    void writeItems(const QVector<PdmEventChartRow> &items);

    QVariant m_owner;
    PdmSharedCurveGroup m_group;
    QVector<PdmEventChartRow> m_oldItems;
    QVector<PdmEventChartRow> m_newItems;
    int m_fillValue;
    QString m_fillText;
    bool m_applyNow;
};

#endif

#ifndef PDMUEVENTCHARTCOMMAND_H
#define PDMUEVENTCHARTCOMMAND_H

#include "pdmuExport.h"

#include "pdm.h"
#include "pdmuUndoCommand.h"
#include "pdmvEventChartItem.h"

#include <QString>
#include <QVector>



// Rewrites the curve group of the petroleum-system event chart with a new list of bars: one
// row per bar in the curves "Id", "Name", "Element", "Age Begin", "Age End", "Style" and
// "Config" over a sequential index. The bars held now are read while built, the new ones are
// written then (whatever applyNow is); undo writes the old bars back. Rows whose element is
// negative hold no bar and are not kept.
class PDMU_EXPORT PdmuUpdEventChartCurveGroupCommand : public PdmuUndoCommand
{
    Q_OBJECT

public:
    PdmuUpdEventChartCurveGroupCommand(const PdmSharedCurveGroup &group,
                                       const QVector<PdmvEventChartItem *> &items,
                                       PdmuUndoCommand *parent = nullptr,
                                       QObject *widget = nullptr, bool applyNow = true,
                                       int fillValue = -99999,
                                       const QString &fillText = QString());
    ~PdmuUpdEventChartCurveGroupCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;

    // The bars the group holds now.
    static QVector<PdmvEventChartItem> readItems(const PdmSharedCurveGroup &group);

private:
    void writeItems(const QVector<PdmvEventChartItem> &items);

    PdmSharedCurveGroup m_group;
    QVector<PdmvEventChartItem> m_oldItems;
    QVector<PdmvEventChartItem> m_newItems;
    int m_fillValue;
    QString m_fillText;
    bool m_applyNow;
};

#endif

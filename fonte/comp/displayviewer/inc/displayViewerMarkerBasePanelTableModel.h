#ifndef DISPLAYVIEWERMARKERBASEPANELTABLEMODEL_H
#define DISPLAYVIEWERMARKERBASEPANELTABLEMODEL_H

#include "displayviewerExport.h"

#include "pdm.h"
#include "pdmWell.h"
#include "unit.h"

#include <QAbstractTableModel>
#include <QList>
#include <QModelIndexList>
#include <QPointer>
#include <QString>
#include <QVariant>

class PdmMarkerManager;
class PdmuUndoCommand;

// The depths of one marker or layer in the viewer's wells, one column per well after the
// leading columns, shown and typed in the viewer's work unit and datum. Every edit is a depth
// command of the marker catalogue; a typed depth is read with the point or the comma, and a
// depth equal (within tolerance) to the shown one changes nothing.
class DISPLAYVIEWER_EXPORT DisplayViewerMarkerBasePanelTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    DisplayViewerMarkerBasePanelTableModel(PdmMarkerManager *markers, const QList<PdmSharedWell> &wells,
                                           const Unit &workUnit, int datumKind, bool verticalised,
                                           const PdmSharedSemantic &depthSemantic, QObject *parent = nullptr);
    ~DisplayViewerMarkerBasePanelTableModel() override;

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    virtual void setObject(const PdmSharedMarkerBaseObject &object) = 0;
    virtual bool hasObject() const = 0;

    // The viewer's work unit or datum changed: every depth is shown (and read) anew.
    void setWorkUnit(const Unit &unit, int datumKind, bool verticalised);
    // Clears the depths of the editable well cells among the indexes as one undo step.
    void clearDepths(const QModelIndexList &indexes);

    int leadingColumns() const { return m_leadingColumns; }
    // Null outside the well columns.
    PdmSharedWell wellOfColumn(int column) const;
    const Unit &workUnit() const { return m_workUnit; }
    PdmDepthVisualizationMode workDatum() const { return PdmDepthVisualizationMode(m_datumKind, m_verticalised); }

public slots:
    void wellNameChanged();

signals:
    // A depth typed into a cell was refused, and why.
    void depthRefused(const QString &message);

protected:
    virtual QString displayData(const QModelIndex &index) const;
    virtual QVariant styleData(const QModelIndex &index) const;
    // The marker whose depths the row shows; null when none.
    virtual PdmSharedMarker rowMarker(int row) const = 0;
    // The marker's depth in the column's well as shown; empty without one.
    QString depthText(const PdmSharedMarker &marker, int column) const;
    bool isEditing() const { return m_editing; }
    void setLeadingColumns(int count) { m_leadingColumns = count; }
    PdmMarkerManager *markerManager() const;
    void emitAllDepthsChanged();
    void emitAllChanged();

private:
    bool markerDepth(const PdmSharedMarker &marker, int column, double *depth) const;

    QPointer<PdmMarkerManager> m_markers;
    QList<PdmSharedWell> m_wells;
    Unit m_workUnit;
    int m_datumKind = 1;
    bool m_verticalised = false;
    PdmSharedSemantic m_depthSemantic;
    PdmuUndoCommand *m_pendingParent = nullptr;
    bool m_editing = false;
    int m_leadingColumns = -1;
};

#endif

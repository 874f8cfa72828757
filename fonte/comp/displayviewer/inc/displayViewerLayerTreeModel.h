/*
 * Adapts the shared type tree to layers. The base keeps the well columns, the work unit and datum,
 * and the open edition that groups commands; the overrides here add the layer's own cells, their
 * edits and their clipboard forms.
 */
#ifndef DISPLAYVIEWERLAYERTREEMODEL_H
#define DISPLAYVIEWERLAYERTREEMODEL_H

#include "displayviewerExport.h"

#include "displayViewerMarkerBaseTreeModel.h"

class PdmLayerManager;

// The layer table: name, style, top and base markers (editable), then the layer's interval in
// each well (read-only: depths are the markers').
class DISPLAYVIEWER_EXPORT DisplayViewerLayerTreeModel : public DisplayViewerMarkerBaseTreeModel
{
    Q_OBJECT

public:
    DisplayViewerLayerTreeModel(PdmLayerManager *manager, const PdmSharedSemantic &depthSemantic,
                                QObject *parent = nullptr);
    ~DisplayViewerLayerTreeModel() override;

    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    bool internalDataType(const QModelIndex &index, QString &mimeType, QVariant &value) override;
    bool setDataBaseModel(const QModelIndex &index, const QString &value,
                          const QMap<QString, QByteArray> &internalData, QString &error) override;
    bool supportDataType(const QClipboard *clipboard, QString &error) override;

protected:
    QString newObjectName() const override;
    // While an edition is open, a command joins its single undo entry only as a child of
    // commandParent().
    PdmuUndoCommand *newObjectCommand(const QString &name, const QString &type) override;

public slots:
    // No marker id comes with this notice, so it cannot tell which rows show the renamed marker.
    void markerNameChanged();

private:
    // Plain pointer, not reset if the manager is destroyed: the manager must outlive its use here.
    PdmLayerManager *m_layers;
};

#endif

#ifndef DISPLAYVIEWERMARKERTREEMODEL_H
#define DISPLAYVIEWERMARKERTREEMODEL_H

#include "displayviewerExport.h"

#include "displayViewerMarkerBaseTreeModel.h"

class PdmMarkerManager;

// The marker table: name, style, then the marker's depth in each well, editable.
class DISPLAYVIEWER_EXPORT DisplayViewerMarkerTreeModel : public DisplayViewerMarkerBaseTreeModel
{
    Q_OBJECT

public:
    DisplayViewerMarkerTreeModel(PdmMarkerManager *manager, const PdmSharedSemantic &depthSemantic,
                                 QObject *parent = nullptr);
    ~DisplayViewerMarkerTreeModel() override;

    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    bool internalDataType(const QModelIndex &index, QString &mimeType, QVariant &value) override;
    bool setDataBaseModel(const QModelIndex &index, const QString &value,
                          const QMap<QString, QByteArray> &internalData, QString &error) override;
    bool supportDataType(const QClipboard *clipboard, QString &error) override;

protected:
    QString newObjectName() const override;
    PdmuUndoCommand *newObjectCommand(const QString &name, const QString &type) override;

private:
    PdmMarkerManager *m_markers;
};

#endif

/*
 * Supplies the layer side of the shared table window: creating and removing layers, and naming
 * columns for the saved configuration. The base builds the window, its actions and menus, and
 * calls these overrides through its virtual methods.
 */
#ifndef DISPLAYVIEWERLAYERTREEWIDGET_H
#define DISPLAYVIEWERLAYERTREEWIDGET_H

#include "displayviewerExport.h"

#include "displayViewerMarkerBaseTreeWidget.h"

class LithologyManager;
class PdmLayerManager;

// "Tabela de camadas": the project's layers with their top and base markers and their interval
// in every well.
class DISPLAYVIEWER_EXPORT DisplayViewerLayerTreeWidget : public DisplayViewerMarkerBaseTreeWidget
{
    Q_OBJECT

public:
    DisplayViewerLayerTreeWidget(PdmLayerManager *manager, LithologyManager *lithology,
                                 const PdmSharedSemantic &depthSemantic, const QSet<PdmSharedWell> &wells,
                                 const QSet<QString> &types, QWidget *parent = nullptr);
    ~DisplayViewerLayerTreeWidget() override;

protected:
    bool createObject(QString &name, QString &type) override;
    void removeObjects(const QSet<QString> &keys) override;
    // Inverse of columnId(): keep both in step. A well's id is its identity as decimal text, so
    // identity 42 gives "42".
    bool columnOfId(const QString &id, int &column) const override;
    bool columnId(int column, QString &id) const override;

private:
    PdmLayerManager *m_layers;
};

#endif

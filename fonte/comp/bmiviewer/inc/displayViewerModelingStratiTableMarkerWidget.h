#ifndef DISPLAYVIEWERMODELINGSTRATITABLEMARKERWIDGET_H
#define DISPLAYVIEWERMODELINGSTRATITABLEMARKERWIDGET_H

#include "bmiviewerExport.h"

#include "pdm.h"
#include "pdmMarkerBaseObject.h"
#include "pdmMarkerTreeProxy.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <memory>

class DisplayViewerModelingStratiTableModel;
class PdmMarkerManagerBase;
class PdmMarkerTreeModel;
class QTreeView;

namespace Ui {
class DisplayViewerModelingStratiTableMarkerWidget;
}

// The marker tree of the stratigraphy picker: objects whose depths cannot become new rows
// (undefined in the well, or already in the table) are grey, with a tool tip, and answer true
// under unavailableRole.
class BMIVIEWER_EXPORT DisplayViewerStratiTableMarkerTreeProxy : public PdmMarkerTreeProxy
{
    Q_OBJECT

public:
    static const int unavailableRole = 34;

    DisplayViewerStratiTableMarkerTreeProxy(const PdmSharedWell &well, PdmMarkerManagerBase *manager, QTreeView *view);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Type rows too, so that choosing a type takes all of its objects.
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void setTableModel(DisplayViewerModelingStratiTableModel *model);
    void setTableDepths(const QList<double> &depths);
    QList<double> tableDepths() const;
    bool isUnavailable(const PdmSharedMarkerBaseObject &object) const;

    // Within 1e-12, or within 1e-8 of the larger magnitude.
    static bool sameDepth(double a, double b);

private:
    bool inTable(double depth) const;

    QPointer<DisplayViewerModelingStratiTableModel> m_tableModel;
    PdmSharedWell m_well;
    QPointer<PdmMarkerManagerBase> m_manager;
    QList<double> m_tableDepths;
};

// One tab of the layer import panel: a catalogue's markers or layers by type, with a type
// filter and depth or name order; the chosen objects go out through addObj.
class BMIVIEWER_EXPORT DisplayViewerModelingStratiTableMarkerWidget : public QWidget
{
    Q_OBJECT

public:
    DisplayViewerModelingStratiTableMarkerWidget(const PdmSharedWell &well, DisplayViewerModelingStratiTableModel *model,
                                                 PdmMarkerManagerBase *manager, QWidget *parent = nullptr);
    ~DisplayViewerModelingStratiTableMarkerWidget() override;

    QTreeView *treeView() const;
    DisplayViewerStratiTableMarkerTreeProxy *proxy() const;

signals:
    void addObj(QSet<PdmSharedMarkerBaseObject> objects);

private slots:
    void openFilterDlg();
    void orderByDepth();
    void orderByName();
    void emitSelectedObj();
    void refreshModel();

private:
    std::unique_ptr<Ui::DisplayViewerModelingStratiTableMarkerWidget> m_ui;
    PdmSharedWell m_well;
    QPointer<DisplayViewerModelingStratiTableModel> m_tableModel;
    QPointer<PdmMarkerManagerBase> m_manager;
    PdmMarkerTreeModel *m_treeModel = nullptr;
    DisplayViewerStratiTableMarkerTreeProxy *m_proxy = nullptr;
};

#endif

#ifndef DISPLAYVIEWERMARKERBTNTREE_H
#define DISPLAYVIEWERMARKERBTNTREE_H

#include "displayviewerExport.h"

#include "pdm.h"

#include <QModelIndex>
#include <QPointer>
#include <QTreeView>

class DisplayViewerMarkerBtnProxy;
class PdmMarkerManager;
class PdmMarkerTreeModel;
class QtDialogDelegate;

// The popup tree of the marker picker: the catalogue's markers under their types; a double click
// on an available marker reports it.
class DISPLAYVIEWER_EXPORT DisplayViewerMarkerBtnTree : public QTreeView
{
    Q_OBJECT

public:
    // The tree lives in its own parentless popup; the button deletes the popup.
    DisplayViewerMarkerBtnTree(PdmMarkerManager *manager, QWidget *button);
    ~DisplayViewerMarkerBtnTree() override;

    QtDialogDelegate *popup() const;
    DisplayViewerMarkerBtnProxy *proxy() const;

signals:
    void itemSelected(PdmSharedMarkerBaseObject obj);

private slots:
    void itemDoubleClicked(const QModelIndex &index);

private:
    QtDialogDelegate *m_popup;
    PdmMarkerTreeModel *m_model;
    DisplayViewerMarkerBtnProxy *m_proxy;
    QPointer<PdmMarkerManager> m_manager;
};

#endif

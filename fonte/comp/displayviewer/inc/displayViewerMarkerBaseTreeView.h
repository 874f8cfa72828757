#ifndef DISPLAYVIEWERMARKERBASETREEVIEW_H
#define DISPLAYVIEWERMARKERBASETREEVIEW_H

#include "displayviewerExport.h"

#include "qtTreeTableView.h"

class DisplayViewerMarkerBaseTreeModel;

// The tree view of the marker and layer tables: Delete and Backspace clear the selected cells
// as one edition. Its cells may read a well's logs from the project file; while it paints, that
// read dispatches no event.
class DISPLAYVIEWER_EXPORT DisplayViewerMarkerBaseTreeView : public QtTreeTableView
{
    Q_OBJECT

public:
    explicit DisplayViewerMarkerBaseTreeView(QWidget *parent = nullptr);
    ~DisplayViewerMarkerBaseTreeView() override;

    void setTreeModel(DisplayViewerMarkerBaseTreeModel *model);
    DisplayViewerMarkerBaseTreeModel *treeModel() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    DisplayViewerMarkerBaseTreeModel *m_treeModel = nullptr;
};

#endif

#ifndef DISPLAYVIEWERMARKERBASEPANELTABLEWIDGET_H
#define DISPLAYVIEWERMARKERBASEPANELTABLEWIDGET_H

#include "displayviewerExport.h"

#include "pdm.h"

#include <QTableView>

class DisplayViewerMarkerBasePanelTableModel;

// The depth table under a marker or layer panel: disabled until the panel selects an object;
// Delete or Backspace clears the selected depths as one undo step. Its cells may read a well's
// logs from the project file; while it paints, that read dispatches no event.
class DISPLAYVIEWER_EXPORT DisplayViewerMarkerBasePanelTableWidget : public QTableView
{
    Q_OBJECT

public:
    explicit DisplayViewerMarkerBasePanelTableWidget(QWidget *parent = nullptr);
    ~DisplayViewerMarkerBasePanelTableWidget() override;

    DisplayViewerMarkerBasePanelTableModel *panelModel() const { return m_model; }

public slots:
    void setObject(const PdmSharedMarkerBaseObject &object);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    // Called by the subclass constructors with their model.
    void setPanelModel(DisplayViewerMarkerBasePanelTableModel *model, int maximumHeight);

private:
    DisplayViewerMarkerBasePanelTableModel *m_model = nullptr;
};

#endif

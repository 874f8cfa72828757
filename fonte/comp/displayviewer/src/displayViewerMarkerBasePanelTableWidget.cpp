#include "displayViewerMarkerBasePanelTableWidget.h"

#include "callStack.h"
#include "displayViewerMarkerBasePanelTableModel.h"

#include <QHeaderView>
#include <QKeyEvent>

DisplayViewerMarkerBasePanelTableWidget::DisplayViewerMarkerBasePanelTableWidget(QWidget *parent) : QTableView(parent)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBasePanelTableWidget::DisplayViewerMarkerBasePanelTableWidget");
    setEnabled(false);
}

DisplayViewerMarkerBasePanelTableWidget::~DisplayViewerMarkerBasePanelTableWidget()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBasePanelTableWidget::~DisplayViewerMarkerBasePanelTableWidget");
}

void DisplayViewerMarkerBasePanelTableWidget::setPanelModel(DisplayViewerMarkerBasePanelTableModel *model,
                                                            int maximumHeight)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBasePanelTableWidget::setPanelModel");
    m_model = model;
    setModel(model);
    resizeRowsToContents();
    setMaximumHeight(maximumHeight);
}

void DisplayViewerMarkerBasePanelTableWidget::setObject(const PdmSharedMarkerBaseObject &object)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBasePanelTableWidget::setObject");
    setEnabled(!object.isNull());
    if (m_model)
        m_model->setObject(object);
}

void DisplayViewerMarkerBasePanelTableWidget::keyPressEvent(QKeyEvent *event)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBasePanelTableWidget::keyPressEvent");
    if (m_model && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && selectionModel())
        m_model->clearDepths(selectionModel()->selectedIndexes());
    QTableView::keyPressEvent(event);
}

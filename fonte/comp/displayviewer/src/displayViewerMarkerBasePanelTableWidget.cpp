#include "displayViewerMarkerBasePanelTableWidget.h"

#include "callStack.h"
#include "displayViewerMarkerBasePanelTableModel.h"
#include "displayViewerPaintWithoutEvents.h"
#include "qtItemViewUtils.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>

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
    connect(model, &DisplayViewerMarkerBasePanelTableModel::depthRefused, this, [this](const QString &message) {
        showAfterEdit(this, [this, message]() { QMessageBox::warning(this, tr("Erro"), message, QMessageBox::Ok); });
    });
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

bool DisplayViewerMarkerBasePanelTableWidget::viewportEvent(QEvent *event)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBasePanelTableWidget::viewportEvent");
    return displayViewerPaintWithoutEvents(event, [&] { return QTableView::viewportEvent(event); });
}

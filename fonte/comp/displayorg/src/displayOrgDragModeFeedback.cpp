#include "displayOrgDragModeFeedback.h"

#include "callStack.h"

#include <QPainter>

DisplayOrgDragModeFeedback::DisplayOrgDragModeFeedback(QWidget *parent) : QWidget(parent)
{
    CALL_STACK_SCOPE("DisplayOrgDragModeFeedback::DisplayOrgDragModeFeedback");
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DisplayOrgDragModeFeedback::paintEvent(QPaintEvent *)
{
    CALL_STACK_SCOPE("DisplayOrgDragModeFeedback::paintEvent");
    QPainter painter(this);
    painter.setBrush(QColor(255, 0, 0, 50));
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

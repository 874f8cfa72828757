#include "displayOrgTypesList.h"

#include "displayOrgDisplay.h"

#include "callStack.h"

#include <QMimeData>

DisplayOrgTypesList::DisplayOrgTypesList(QWidget *parent) : QListWidget(parent)
{
    CALL_STACK_SCOPE("DisplayOrgTypesList::DisplayOrgTypesList");
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setIconSize(QSize(64, 64));
    setWordWrap(true);
    setDragEnabled(true);
}

QStringList DisplayOrgTypesList::mimeTypes() const
{
    CALL_STACK_SCOPE("DisplayOrgTypesList::mimeTypes");
    return {DisplayOrgDisplay::typeMimeType()};
}

QMimeData *DisplayOrgTypesList::mimeData(const QList<QListWidgetItem *> &items) const
{
    CALL_STACK_SCOPE("DisplayOrgTypesList::mimeData");
    auto *data = new QMimeData;
    if (!items.isEmpty() && items.first())
        data->setData(DisplayOrgDisplay::typeMimeType(), items.first()->data(Qt::UserRole).toString().toUtf8());
    return data;
}

#ifndef DISPLAYVIEWERMODELINGCOMMON_H
#define DISPLAYVIEWERMODELINGCOMMON_H

#include "pdmvDefaultActionsController.h"
#include "pdmvDisplayConfigAction.h"

#include <QAction>
#include <QList>
#include <QMap>
#include <QMessageBox>
#include <QString>

// A critical box without parent; the text (a script's message) is data, never read as markup.
inline void dvModelingShowCritical(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The actions of a modelling chart's menu and tool bar: the zoom and pointer tools with the point
// identifier checked, a separator (a null entry), then the chart's configuration action.
inline QList<QAction *> dvModelingChartActions(PdmvDefaultActionsController *tools, QObject *display)
{
    tools->createMainActions({3, 4, 5, 6, 9}, true, true);
    const QMap<int, QAction *> made = tools->mainActions();
    QList<QAction *> actions = made.values();
    if (QAction *identify = made.value(1)) {
        identify->setCheckable(true);
        identify->setChecked(true);
    }
    actions << nullptr << createDisplayConfigAction(display, SLOT(openDisplayConfigDlg()));
    return actions;
}

#endif

#ifndef DISPLAYVIEWEREXPORTTABLEACTION_H
#define DISPLAYVIEWEREXPORTTABLEACTION_H

#include "displayviewerExport.h"

#include <QAction>
#include <QPointer>
#include <QSet>

class QAbstractItemView;

// "Exportar dados...": opens the export dialog on a table or tree view. Excluded columns are
// model columns the export leaves out; -1 among them leaves the row titles out too.
class DISPLAYVIEWER_EXPORT DisplayViewerExportTableAction : public QAction
{
    Q_OBJECT

public:
    DisplayViewerExportTableAction(QAbstractItemView *view, QObject *parent, const QSet<int> &excluded = QSet<int>());

    QAbstractItemView *view() const;
    QSet<int> excludedColumns() const;

public slots:
    void actionTriggered();

private:
    QPointer<QAbstractItemView> m_view;
    QSet<int> m_excluded;
};

DISPLAYVIEWER_EXPORT DisplayViewerExportTableAction *createExportAction(QAbstractItemView *view, QObject *parent);

#endif

#ifndef UNITTREEMODEL_H
#define UNITTREEMODEL_H

#include "pdmguiExport.h"

#include <QObject>
#include <QString>

class QStandardItemModel;

// The categories of the unit database, sorted by name, each holding its units in the
// category's order. Categories group units and cannot be chosen.
class PDMGUI_EXPORT UnitTreeModel : public QObject
{
    Q_OBJECT

public:
    enum { CategoryRole = Qt::UserRole + 1 };

    UnitTreeModel();

    QStandardItemModel *model() const { return m_model; }

private slots:
    // The unit database does not change while the program runs.
    void categoryAdded(int category);
    void categoryRemoved(int category);
    void unitAdded(int category, const QString &unit);
    void unitRemoved(int category, const QString &unit);

private:
    QStandardItemModel *m_model;
};

#endif

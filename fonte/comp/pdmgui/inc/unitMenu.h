#ifndef UNITMENU_H
#define UNITMENU_H

#include "pdmguiExport.h"

#include "unit.h"

#include <QObject>

class QAction;
class QMenu;

// Fills an existing menu with checkable units of one category: the main unit (the default
// entry), the second unit, a separator, the other units and, last, the current unit when it
// is none of them. Reports the unit the user chooses.
class PDMGUI_EXPORT UnitMenu : public QObject
{
    Q_OBJECT

public:
    UnitMenu(QMenu *menu, const Unit &mainUnit, const Unit &secondUnit, const Unit &currentUnit);

    void setUnits(const Unit &mainUnit, const Unit &secondUnit, const Unit &currentUnit);
    bool isEmpty() const;
    Unit currentUnit() const;

signals:
    void unitChanged(const Unit &unit);

private slots:
    void unitTriggered();

private:
    QMenu *m_menu;
    QAction *m_currentAction = nullptr;
    bool m_updating = false;
};

#endif

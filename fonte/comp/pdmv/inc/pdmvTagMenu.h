#ifndef PDMVTAGMENU_H
#define PDMVTAGMENU_H

#include "pdmvExport.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>

class QAction;
class QLineEdit;
class QMenu;

// The menu beside a title field that inserts a tag (such as %name%) at the field's cursor; each
// entry shows its description as a tool tip below the menu, one line per entry. The menus it
// builds are deleted with it.
class PDMV_EXPORT PdmvTagMenu : public QObject
{
    Q_OBJECT

public:
    PdmvTagMenu(QObject *parent, QLineEdit *target);
    ~PdmvTagMenu() override;

    // Description i belongs to tag i. The caller hands the menu to a tool button.
    QMenu *buildMenu(const QStringList &tags, const QStringList &descriptions);
    // Where the tool tip of an action of one of these menus is shown.
    QPoint toolTipPoint(QAction *action) const;

private slots:
    void addTextToField(QAction *action);
    void showToolTip();

private:
    QPointer<QLineEdit> m_target;
    QList<QPointer<QMenu>> m_menus;
};

#endif

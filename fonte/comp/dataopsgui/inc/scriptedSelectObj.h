#ifndef SCRIPTEDSELECTOBJ_H
#define SCRIPTEDSELECTOBJ_H

#include "dataopsguiExport.h"

#include "pdm.h"

#include <QDialog>
#include <QPoint>
#include <QStyledItemDelegate>
#include <QVariant>

class QTreeWidget;
class QTreeWidgetItem;

// The popup of the "Objeto" column: "Curvas" ("Numéricas", "Calculadas") and "Atributos" of the
// group, the numeric ones only; a double click on one chooses it.
class DATAOPSGUI_EXPORT ScriptedSelectObjDialog : public QDialog
{
    Q_OBJECT

public:
    ScriptedSelectObjDialog(const PdmSharedCurveGroup &group, const QPoint &anchor, QWidget *parent = nullptr);

    // The identity chosen (a PdmId), invalid until one is.
    QVariant value() const { return m_value; }
    QTreeWidget *tree() const { return m_tree; }
    // Shows the popup beside its anchor, inside the screen.
    void popup();

public slots:
    void itemSelected(QTreeWidgetItem *item);

private:
    QVariant m_value;
    QPoint m_anchor;
    QTreeWidget *m_tree;
};

class DATAOPSGUI_EXPORT ScriptedSelectObjDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    ScriptedSelectObjDelegate(const PdmSharedCurveGroup &group, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

private:
    PdmSharedCurveGroup m_group;
};

#endif

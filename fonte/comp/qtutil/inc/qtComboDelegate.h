/*
 * Declares a delegate that keeps one list of text and value pairs and offers it in a combo box for
 * the cell being edited. The view calls createEditor, then setEditorData, and setModelData once
 * the edit is committed.
 */
#ifndef QTCOMBODELEGATE_H
#define QTCOMBODELEGATE_H

#include "qtutilExport.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QVariant>

// Edits a cell with a combo box of fixed choices (text and value). Texts match exactly and
// case-sensitively.
class QTUTIL_EXPORT QtComboDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    QtComboDelegate(QObject *parent, const QList<QPair<QString, QVariant>> &choices, bool editable = false,
                    bool sort = false, bool useData = false);
    QtComboDelegate(QObject *parent, const QStringList &texts, bool editable = false, bool sort = false,
                    bool useData = false);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    // Not const, so the const overrides above cannot call it: the order of the choices has to be
    // settled outside an edit.
    void sortChoices();

    QList<QPair<QString, QVariant>> m_choices;
    bool m_editable;
    bool m_useData;
};

#endif

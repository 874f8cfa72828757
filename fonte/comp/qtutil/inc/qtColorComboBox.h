#ifndef QTCOLORCOMBOBOX_H
#define QTCOLORCOMBOBOX_H

#include "qtutilExport.h"

#include <QComboBox>
#include <QStyledItemDelegate>

// A combo box of named colours with a last item "New color" that opens the colour dialog.
// One table, shared by the process, names the standard colours and the custom ones met so far.
class QTUTIL_EXPORT QtColorComboBox : public QComboBox
{
    Q_OBJECT

public:
    QtColorComboBox(QWidget *parent = nullptr, const QString &colorName = QString(), bool addChosenColors = true);

    void fillColors(const QString &colorName);
    // The display name of a colour name (#rrggbb); a new colour joins the table as "Custom N".
    static QString colorDisplayName(const QString &colorName);
    // The display name of a standard colour; empty for any other, which stays out of the table.
    static QString standardColorDisplayName(const QString &colorName);

signals:
    void notifyActivated(QtColorComboBox *combo);

private slots:
    void itemActivated(int index);

private:
    bool m_addChosenColors;
};

// The translated name of a standard colour of the combo's table (a colour name Qt reads, such as
// "#ff0000" or "red"); any other text comes back as it is.
QTUTIL_EXPORT QString qtColorDisplayName(const QString &colorText);

// Edits a colour cell with a QtColorComboBox; writes the colour's display name into the text
// role and its name (#rrggbb) into the colour role.
class QTUTIL_EXPORT QtColorDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    QtColorDelegate(QObject *parent, int textRole, int colorRole);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

private slots:
    void comboBoxActivated(QtColorComboBox *combo);

private:
    int m_textRole;
    int m_colorRole;
};

#endif

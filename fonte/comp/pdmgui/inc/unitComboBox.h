#ifndef UNITCOMBOBOX_H
#define UNITCOMBOBOX_H

#include "pdmguiExport.h"

#include "unit.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractItemModel;
class QComboBox;
class QWidget;
class QtTreeComboBox;

// Drives an existing combo box as a unit chooser: the units of one category, or (category 0)
// the tree of all categories and their units. Typed text is coloured by whether it names a
// usable unit.
class PDMGUI_EXPORT UnitComboBox : public QObject
{
    Q_OBJECT

public:
    UnitComboBox(QComboBox *combo, QObject *parent, bool editable, int category, bool noTextCheck = false);

    QString text() const;
    void setText(const QString &text);
    void setUnit(const Unit &unit);
    // The empty unit for an empty text.
    Unit unit() const;
    // Lists the units of category (category mode only); a number outside the table leaves the
    // combo empty and the category as it was.
    void setCategory(int category);
    int category() const { return m_category; }
    bool isCategoryMode() const { return m_categoryMode; }

private slots:
    void comboTextChanged(const QString &newText);

private:
    QPointer<QComboBox> m_combo;
    QtTreeComboBox *m_treeCombo = nullptr;
    bool m_categoryMode;
    int m_category = 0;
};

// Sets widget's style sheet by the text: normalStyle when empty or a unit of category (any
// category for 0), "color: maroon" for a unit of another category, "color: red" when unknown.
PDMGUI_EXPORT void setUnitTextStyle(QWidget *widget, const QString &text, int category, const QString &normalStyle);

// The tree of categories and units that every tree-style unit combo shares; built on first use.
PDMGUI_EXPORT QAbstractItemModel *sharedUnitTreeModel();

#endif

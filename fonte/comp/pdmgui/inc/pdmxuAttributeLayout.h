#ifndef PDMXUATTRIBUTELAYOUT_H
#define PDMXUATTRIBUTELAYOUT_H

#include "pdmguiExport.h"

#include "pdm.h"
#include "qtAttributeItem.h"

#include <QHash>
#include <QPointer>

// A form of attribute rows that edits the attributes themselves: each row shows its attribute's
// value in the unit its combo box shows, and a typed value (read in that unit) is stored in the
// attribute's own unit as one undoable step. Rows follow the attributes' changes.
class PDMGUI_EXPORT PdmxuAttributeLayout : public QtAttributeLayout
{
    Q_OBJECT

public:
    enum Mode { Plain = 0, Grouped = 1 };

    PdmxuAttributeLayout(int mode, QWidget *parent = nullptr);
    ~PdmxuAttributeLayout() override;

    // The row of the attribute under the group (ignored in plain mode); the item belongs to the
    // layout.
    QtAttributeItem *addAttribute(const PdmSharedAttribute &attribute, const QString &group, int decimals);
    QtAttributeItem *item(const PdmSharedAttribute &attribute) const;

private:
    void showValue(const PdmSharedAttribute &attribute, QtAttributeItem *item);
    void valueEdited(const PdmSharedAttribute &attribute, QtAttributeItem *item, const QString &text,
                     bool numeric);

    QHash<PdmSharedAttribute, QtAttributeItem *> m_items;
    bool m_updating = false;
};

#endif

#ifndef PDMXUATTRIBUTELAYOUT_H
#define PDMXUATTRIBUTELAYOUT_H

#include "pdmguiExport.h"

#include "pdm.h"
#include "qtAttributeItem.h"

#include <QString>
#include <QVariant>

class PdmxuAttributeLayout;

// The decimals of a semantic's values: the style's first attribute of the semantic; 4 without a
// semantic, without that attribute or with a negative one.
PDMGUI_EXPORT int semanticDecimals(const PdmSharedSemantic &semantic);

// One row bound to one attribute: what the user types or picks becomes one undoable change of
// the attribute, and changes of the attribute made elsewhere (undo, redo, another editor) show
// in the row. A tolerant comparison keeps the two directions from feeding each other.
class PDMGUI_EXPORT PdmxuAttributeItem : public QtAttributeItem
{
    Q_OBJECT

public:
    PdmxuAttributeItem(const PdmSharedAttribute &attribute, PdmxuAttributeLayout *layout);
    ~PdmxuAttributeItem() override;

    PdmSharedAttribute attribute() const { return m_attribute; }
    // Numbers (when the editor takes numbers only) are equal within 1e-12, or 1e-8 of the
    // larger; texts compare exactly.
    bool valueDiffers(const QString &text, const QVariant &value) const;

public slots:
    // The user's edit, as the row's valueChanged(QString,bool) gives it.
    virtual void valueEdited(const QString &text, bool isNumber);
    // The attribute's new value.
    virtual void attributeValueChanged(const QVariant &value);
    void comboUnitChanged(const Unit &unit);
    void attrUnitChanged(PdmUnit unit);

private:
    bool numbersOnly() const;

    PdmSharedAttribute m_attribute;
};

// A form of attribute rows, grouped (under title rows) by the father of each attribute's
// semantic when the layout is grouped.
class PDMGUI_EXPORT PdmxuAttributeLayout : public QtAttributeLayout
{
    Q_OBJECT

public:
    enum Mode { Plain = 0, Grouped = 1 };

    PdmxuAttributeLayout(int mode, QWidget *parent = nullptr);
    ~PdmxuAttributeLayout() override;

    // The row of the attribute, labelled "<semantic> (<name>) : ", placed in its group; the
    // item belongs to the layout.
    virtual PdmxuAttributeItem *createItem(const PdmSharedAttribute &attribute);
};

#endif

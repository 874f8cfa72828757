#include "pdmxuAttributeLayout.h"

#include "callStack.h"
#include "pdmAttribute.h"
#include "pdmMath.h"
#include "pdmSemantic.h"
#include "pdmuAttributeCommands.h"
#include "pdmuUndoManager.h"
#include "qtNumberText.h"

#include <QLabel>
#include <QLocale>

namespace {

// The value of a numeric attribute in the unit shown; the stored value itself when it is no
// number or the units do not convert.
QVariant pdmxuAttributeShownValue(const PdmSharedAttribute &attribute, const Unit &shown)
{
    bool isNumber = false;
    attribute->value().toDouble(&isNumber);
    if (!isNumber || !attribute->canConvertTo(shown))
        return attribute->value();
    bool ok = false;
    const double converted = attribute->toConvertedDouble(shown, &ok);
    return ok ? QVariant(converted) : attribute->value();
}

} // namespace

PdmxuAttributeLayout::PdmxuAttributeLayout(int mode, QWidget *parent)
    : QtAttributeLayout(mode == Grouped, parent)
{
    CALL_STACK_SCOPE("PdmxuAttributeLayout::PdmxuAttributeLayout");
}

PdmxuAttributeLayout::~PdmxuAttributeLayout()
{
    CALL_STACK_SCOPE("PdmxuAttributeLayout::~PdmxuAttributeLayout");
}

QtAttributeItem *PdmxuAttributeLayout::addAttribute(const PdmSharedAttribute &attribute, const QString &group,
                                                    int decimals)
{
    CALL_STACK_SCOPE("PdmxuAttributeLayout::addAttribute");
    if (!attribute)
        return nullptr;
    if (QtAttributeItem *known = m_items.value(attribute))
        return known;
    auto *item = new QtAttributeItem(attribute->name() + QStringLiteral(": "), attribute->unit(),
                                     attribute->value(), decimals, this);
    const QString description = attribute->semantic() ? attribute->semantic()->name() : attribute->description();
    if (item->label() && !description.isEmpty())
        item->label()->setToolTip(description);
    QtAttributeLayout::addItem(item, group);
    m_items.insert(attribute, item);
    const QWeakPointer<PdmAttribute> weak = attribute;
    connect(item, &QtAttributeItem::valueChanged, this, [this, weak, item](const QString &text, bool numeric) {
        if (const PdmSharedAttribute strong = weak.toStrongRef())
            valueEdited(strong, item, text, numeric);
    });
    connect(item, qOverload<const Unit &>(&QtAttributeItem::unitChanged), this, [this, weak, item](const Unit &) {
        if (const PdmSharedAttribute strong = weak.toStrongRef())
            showValue(strong, item);
    });
    auto follow = [this, weak, item] {
        if (const PdmSharedAttribute strong = weak.toStrongRef())
            showValue(strong, item);
    };
    connect(attribute.data(), &PdmAttribute::valueChanged, item, follow);
    connect(attribute.data(), &PdmAttribute::unitChanged, item, follow);
    return item;
}

QtAttributeItem *PdmxuAttributeLayout::item(const PdmSharedAttribute &attribute) const
{
    CALL_STACK_SCOPE("PdmxuAttributeLayout::item");
    return m_items.value(attribute);
}

void PdmxuAttributeLayout::showValue(const PdmSharedAttribute &attribute, QtAttributeItem *item)
{
    CALL_STACK_SCOPE("PdmxuAttributeLayout::showValue");
    if (m_updating)
        return;
    item->setValue(pdmxuAttributeShownValue(attribute, item->unit()));
}

void PdmxuAttributeLayout::valueEdited(const PdmSharedAttribute &attribute, QtAttributeItem *item,
                                       const QString &text, bool numeric)
{
    CALL_STACK_SCOPE("PdmxuAttributeLayout::valueEdited");
    QVariant value(text);
    if (numeric) {
        double typed = 0;
        bool ok = qtReadNumber(text, &typed);
        const Unit shown = item->unit();
        double stored = typed;
        if (ok && !attribute->unit().symbol().isEmpty() && !shown.symbol().isEmpty())
            stored = shown.convertTo(typed, attribute->unit(), &ok);
        if (!ok) {
            // No number (or no conversion): the row goes back to the stored value.
            showValue(attribute, item);
            return;
        }
        bool wasNumber = false;
        const double current = attribute->value().toDouble(&wasNumber);
        if (wasNumber && isAlmostEqual(current, stored))
            return;
        value = QVariant(stored);
    } else if (attribute->value().toString() == text) {
        return;
    }
    auto *command = new PdmuUpdAttrPropertiesCommand::SetValue(attribute, value);
    m_updating = true;
    PdmuUndoManager::instance()->pushCommand(command);
    m_updating = false;
}

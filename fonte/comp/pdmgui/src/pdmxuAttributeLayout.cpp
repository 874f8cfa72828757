/*
 * Ties the rows of an attribute form to their attributes in both directions. An edit in a row
 * becomes an undo command on the attribute, and the attribute's change signals bring the row up to
 * date. Both directions compare first and do nothing when the two sides agree, which keeps them
 * from answering each other endlessly. createItem in the layout builds a row with its label and
 * group.
 */
#include "pdmxuAttributeLayout.h"

#include "callStack.h"
#include "pdmSemantic.h"
#include "pdmStyle.h"
#include "pdmuAttributeCommands.h"
#include "pdmuUndoManager.h"
#include "qtComboEdit.h"
#include "qtItemViewUtils.h"
#include "qtNumberText.h"

#include <QLineEdit>
#include <QMessageBox>

#include <cmath>

namespace {

constexpr int attributeDefaultDecimals = 4;

} // namespace

// Number of decimals for a semantic's values. "2" gives 2 and "0" gives 0, while a missing
// semantic, a missing entry, "abc" or "-1" gives the default of 4.
int semanticDecimals(const PdmSharedSemantic &semantic)
{
    CALL_STACK_SCOPE("semanticDecimals");
    if (!semantic)
        return attributeDefaultDecimals;
    bool ok = false;
    const int decimals = semantic->objectAttribute(PdmStyle::attributeKey(PdmStyle::DimensionDigits)).toInt(&ok);
    return ok && decimals >= 0 ? decimals : attributeDefaultDecimals;
}

// The attribute is dereferenced in the initializer list, so it must not be null; createItem checks
// that beforehand.
PdmxuAttributeItem::PdmxuAttributeItem(const PdmSharedAttribute &attribute, PdmxuAttributeLayout *layout)
    : QtAttributeItem(attribute->name(), attribute->unit(), attribute->value(), semanticDecimals(attribute->semantic()),
                      layout),
      m_attribute(attribute)
{
    CALL_STACK_SCOPE("PdmxuAttributeItem::PdmxuAttributeItem");
    connect(this, &QtAttributeItem::valueChanged, this, &PdmxuAttributeItem::valueEdited);
    connect(this, qOverload<const Unit &>(&QtAttributeItem::unitChanged), this, &PdmxuAttributeItem::comboUnitChanged);
    connect(attribute.data(), &PdmAttribute::valueChanged, this, &PdmxuAttributeItem::attributeValueChanged);
    connect(attribute.data(), &PdmAttribute::unitChanged, this, &PdmxuAttributeItem::attrUnitChanged);
}

PdmxuAttributeItem::~PdmxuAttributeItem()
{
    CALL_STACK_SCOPE("PdmxuAttributeItem::~PdmxuAttributeItem");
}

// The validator on the line edit is what marks a field as numeric. Without an editor or a line
// edit the field counts as text.
bool PdmxuAttributeItem::numbersOnly() const
{
    CALL_STACK_SCOPE("PdmxuAttributeItem::numbersOnly");
    const QLineEdit *edit = editor() ? editor()->lineEdit() : nullptr;
    return edit && edit->validator();
}

// Text fields are compared exactly, numeric ones by value, so "12.50" does not differ from a
// stored 12.5. An empty side equals just another empty side, never 0.
bool PdmxuAttributeItem::valueDiffers(const QString &text, const QVariant &value) const
{
    CALL_STACK_SCOPE("PdmxuAttributeItem::valueDiffers");
    const QString stored = value.toString();
    if (!numbersOnly())
        return text != stored;
    if (text.isEmpty() || stored.isEmpty())
        return text.isEmpty() != stored.isEmpty();
    double a = 0;
    double b = 0;
    // Unreadable on either side: only an equal text is no change.
    if (!qtReadNumber(text, &a) || !qtReadNumber(stored, &b))
        return text != stored;
    const double difference = std::fabs(a - b);
    // The relative limit absorbs rounding: 1000 and 1000.000005 differ by 0.000005, below 1e-8 *
    // 1000 = 0.00001, so they count as equal. The absolute limit serves values near zero, such as
    // 0 and 1e-13, where the relative one is far too small. The negated form makes a NaN count as
    // different.
    return !(difference < 1e-12 || difference <= 1e-8 * std::max(std::fabs(a), std::fabs(b)));
}

void PdmxuAttributeItem::valueEdited(const QString &text, bool isNumber)
{
    CALL_STACK_SCOPE("PdmxuAttributeItem::valueEdited");
    if (!valueDiffers(text, m_attribute->value()))
        return;
    // Stays text unless the field is numeric and filled in. Emptying a numeric field therefore
    // stores an empty text and not 0.
    QVariant value(text);
    double number = 0;
    // Read in the user's way of writing ("12,5" or "12.5"). The field lets through the beginning
    // of a number ("-", "1e"): it would have become the attribute's value as text; it is told
    // and the row shows the value again.
    if (isNumber && !text.isEmpty()) {
        if (!qtReadNumber(text, &number)) {
            // As typed (the editor hands a comma on as a point), before the row shows the value
            // again: the text may be the editor's own.
            const QLineEdit *line = editor() ? editor()->lineEdit() : nullptr;
            const QString message = tr("O valor \"%1\" não é um número.").arg(line ? line->text().trimmed() : text);
            // Puts the attribute's value back into the row. Should this signal an edit again,
            // valueDiffers finds both sides equal and the handler returns at once.
            setValue(m_attribute->value());
            QWidget *owner = editor() ? editor()->window() : nullptr;
            showAfterEdit(this, [owner, message]() { QMessageBox::warning(owner, tr("Erro"), message, QMessageBox::Ok); });
            return;
        }
        value = QVariant(number);
    }
    PdmuUndoManager::instance()->pushCommand(new PdmuUpdAttrPropertiesCommand::SetValue(m_attribute, value));
}

void PdmxuAttributeItem::attributeValueChanged(const QVariant &value)
{
    CALL_STACK_SCOPE("PdmxuAttributeItem::attributeValueChanged");
    // After the row's own edit the attribute reports a value the row already shows, so the text is
    // left alone: a typed "12.50" is not rewritten as 12.5.
    if (valueDiffers(QtAttributeItem::value(), value))
        setValue(value);
}

void PdmxuAttributeItem::comboUnitChanged(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmxuAttributeItem::comboUnitChanged");
    // Units are compared by symbol. Choosing the unit the attribute already has adds no step to
    // the undo stack.
    if (unit.symbol() == m_attribute->unit().symbol())
        return;
    PdmuUndoManager::instance()->pushCommand(new PdmuUpdAttrPropertiesCommand::SetUnit(m_attribute, unit));
}

void PdmxuAttributeItem::attrUnitChanged(PdmUnit unit)
{
    CALL_STACK_SCOPE("PdmxuAttributeItem::attrUnitChanged");
    // The counterpart of comboUnitChanged: the row is set just when its symbol differs, for
    // instance after an undo.
    if (QtAttributeItem::unit().symbol() != unit.symbol())
        setUnit(unit);
}

// Grouped is the one mode that turns grouping on; other values give a plain list.
PdmxuAttributeLayout::PdmxuAttributeLayout(int mode, QWidget *parent) : QtAttributeLayout(mode == Grouped, parent)
{
    CALL_STACK_SCOPE("PdmxuAttributeLayout::PdmxuAttributeLayout");
}

PdmxuAttributeLayout::~PdmxuAttributeLayout()
{
    CALL_STACK_SCOPE("PdmxuAttributeLayout::~PdmxuAttributeLayout");
}

PdmxuAttributeItem *PdmxuAttributeLayout::createItem(const PdmSharedAttribute &attribute)
{
    CALL_STACK_SCOPE("PdmxuAttributeLayout::createItem");
    // Without an attribute no row is added, so callers must expect a null result.
    if (!attribute)
        return nullptr;
    auto *item = new PdmxuAttributeItem(attribute, this);
    const PdmSharedSemantic semantic = attribute->semantic();
    // With the display name "Porosity" and the attribute PHI the label reads "Porosity (PHI) : ";
    // without a semantic just " (PHI) : " remains.
    const QString label = QStringLiteral(" (%1) : ").arg(attribute->name());
    item->setLabelText(semantic ? semantic->displayName() + label : label);
    const PdmSharedSemantic father = semantic ? semantic->father() : PdmSharedSemantic();
    // The name of the semantic's father serves as the group; a semantic without a father, or no
    // semantic at all, passes an empty group name.
    addItem(item, father ? father->name() : QString());
    return item;
}

/*
 * Holds the values being edited for each dimension of a style, next to a second table read from
 * the inherited style. A form adds its dimensions, fetches attributes into both tables, changes
 * the edited one and finally applies it to the object's style. An attribute missing from a table
 * means that no valid value was found or that it was removed.
 */
#include "pdmStyleBaseWidget.h"

PdmStyleBaseWidget::~PdmStyleBaseWidget() = default;

// False as well while either style is null, so a form that never set up its styles gets past no
// check made here.
bool PdmStyleBaseWidget::validDimension(int dimension) const
{
    return m_objectStyle && m_inheritedStyle && dimension >= 0 && dimension < m_edited.size()
           && dimension < m_inherited.size() && dimension < m_objectStyle->dimensionCount()
           && dimension < m_inheritedStyle->dimensionCount();
}

// The level tells a form how to mark the field. If 2 is inherited but the edited entry was
// removed, the value is invalid and the level is ObjectLevel: the blank is the object's own
// choice.
QVariant PdmStyleBaseWidget::styleValue(int attribute, int *level, int dimension) const
{
    if (!validDimension(dimension))
        return QVariant();
    const auto edited = m_edited.at(dimension).values.constFind(attribute);
    if (edited != m_edited.at(dimension).values.constEnd()) {
        if (level)
            *level = edited->level;
        return edited->value;
    }
    const auto inherited = m_inherited.at(dimension).values.constFind(attribute);
    if (level) {
        if (inherited != m_inherited.at(dimension).values.constEnd())
            *level = inherited->value.isValid() ? int(PdmStyle::ObjectLevel) : inherited->level;
        else
            *level = PdmStyle::BuiltInLevel;
    }
    return QVariant();
}

void PdmStyleBaseWidget::fetchAttribute(int attribute, int dimension)
{
    if (!validDimension(dimension))
        return;
    const auto style = PdmStyle::Style(attribute);
    int level = PdmStyle::BuiltInLevel;
    QVariant value = m_objectStyle->indexedAttributeValue(style, &level, dimension);
    if (value.isValid())
        m_edited[dimension].values.insert(attribute, {value, level});
    // Reset so that the level found by the first read cannot carry over to the second.
    level = PdmStyle::BuiltInLevel;
    value = m_inheritedStyle->indexedAttributeValue(style, &level, dimension);
    if (value.isValid())
        m_inherited[dimension].values.insert(attribute, {value, level});
}

// Both tables grow together, which keeps one index valid for both.
void PdmStyleBaseWidget::addDimension(const DimensionValues &values)
{
    m_edited.append(values);
    m_inherited.append(values);
}

void PdmStyleBaseWidget::resetToInherited()
{
    m_edited = m_inherited;
}

// Only valid values at ObjectLevel are written. Anything else removes the object's own value, so
// inherited values are not copied onto the object. The dimension is not checked here.
void PdmStyleBaseWidget::applyAttribute(int attribute, int dimension)
{
    const auto style = PdmStyle::Style(attribute);
    const auto found = m_edited.at(dimension).values.constFind(attribute);
    if (found != m_edited.at(dimension).values.constEnd() && found->value.isValid()
        && found->level == PdmStyle::ObjectLevel)
        m_objectStyle->setIndexedAttributeValue(style, found->value, PdmStyle::ObjectLevel, dimension);
    else
        m_objectStyle->removeIndexedAttributeValue(style, PdmStyle::ObjectLevel, dimension);
}

void PdmStyleBaseWidget::setEdited(int attribute, const QVariant &value)
{
    m_edited[m_currentDimension].values.insert(attribute, {value, PdmStyle::ObjectLevel});
}

void PdmStyleBaseWidget::removeEdited(int attribute)
{
    m_edited[m_currentDimension].values.remove(attribute);
}

PdmStyleBaseWidget::LevelValue PdmStyleBaseWidget::edited(int attribute) const
{
    return m_edited.at(m_currentDimension).values.value(attribute);
}

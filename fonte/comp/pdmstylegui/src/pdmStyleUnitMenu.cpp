#include "pdmStyleUnitMenu.h"

#include "pdmSemantic.h"

namespace {
// The unit of the curve's data at the dimension, read from the curve kinds themselves.
Unit curveUnit(const PdmSharedCurve &curve, int dimension)
{
    if (const auto multiple = curve.dynamicCast<PdmMultipleNumericCurve>())
        return dimension >= 0 && dimension < multiple->dimensions() ? multiple->unit(dimension) : Unit();
    if (const auto numeric = curve.dynamicCast<PdmNumericCurve>())
        return numeric->unit();
    if (const auto scripted = curve.dynamicCast<PdmScriptedNumericCurve>())
        return scripted->unit();
    return Unit();
}
} // namespace

PdmStyleUnitMenu::PdmStyleUnitMenu(QMenu *menu) : UnitMenu(menu, Unit(), Unit(), Unit())
{
    connect(this, &UnitMenu::unitChanged, this, &PdmStyleUnitMenu::unitWasChanged);
}

void PdmStyleUnitMenu::setCurveStyle(PdmStyleObject<PdmCurve> *style, int dimension)
{
    m_style = style;
    m_interface = style;
    m_dimension = dimension;
    const PdmSharedCurve curve = style ? style->object() : PdmSharedCurve();
    if (!curve) {
        setUnits(Unit(), Unit(), Unit());
        return;
    }
    const Unit unit = curveUnit(curve, dimension);
    Unit workUnit;
    if (unit.category() != 0) {
        bool found = false;
        const QString text = style->stringAttribute(PdmStyle::WorkUnit, dimension, &found);
        if (found && !text.isEmpty())
            workUnit = Unit(text);
    }
    const PdmSharedSemantic semantic = curve->semantic();
    setUnits(unit, semantic ? semantic->defaultUnit() : Unit(), workUnit);
}

void PdmStyleUnitMenu::unitWasChanged(const Unit &unit)
{
    if (!m_style || !m_interface)
        return;
    m_interface->setIndexedAttributeValue(PdmStyle::WorkUnit, QVariant(unit.symbol()), PdmStyle::ContextLevel,
                                          m_dimension);
}

/*
 * Holds the semantic of an imported curve, tests whether one fits, and looks one up by the curve's
 * name. The automatic lookup goes through the catalogue, adjusts the unit, and stores the semantic
 * only once it passes the compatibility test. That test compares the curve's reported type and
 * unit, so both must be set before the lookup.
 */
#include "importCurveBase.h"

#include "callStack.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"

#include <QDate>
#include <QVariant>

// A value standing for data of the reader's curve type: 1 number, 2 date, else text.
QVariant sampleValueOfType(int type)
{
    CALL_STACK_SCOPE("sampleValueOfType");
    if (type == 1)
        return QVariant(10);
    if (type == 2)
        return QVariant(QDate::currentDate());
    return QVariant(QStringLiteral("---"));
}

ImportCurveBase::~ImportCurveBase() = default;

PdmSharedSemantic ImportCurveBase::semantic() const
{
    CALL_STACK_SCOPE("ImportCurveBase::semantic");
    return m_semantic;
}

void ImportCurveBase::setSemantic(const PdmSharedSemantic &semantic)
{
    CALL_STACK_SCOPE("ImportCurveBase::setSemantic");
    m_semantic = semantic;
}

bool ImportCurveBase::checkCompatibility(const PdmSharedSemantic &semantic) const
{
    CALL_STACK_SCOPE("ImportCurveBase::checkCompatibility");
    if (!semantic)
        return false;
    return PdmIsValueOfType(semantic->dataType(), sampleValueOfType(getType()))
           && PdmSemanticFitsUnit(semantic, getUnit());
}

void ImportCurveBase::associateAutoSemantic(bool fillUnit, PdmSemanticManager *catalogue)
{
    CALL_STACK_SCOPE("ImportCurveBase::associateAutoSemantic");
    if (!catalogue)
        return;
    const QSet<PdmSharedSemantic> found = catalogue->find(getName(), 1, QString());
    // No match or several matches leave the curve untouched, since an ambiguous name gives no
    // basis for a choice.
    if (found.size() != 1)
        return;
    const PdmSharedSemantic semantic = *found.begin();
    QString error;
    // Must come before the check, because checkCompatibility() reads getUnit().
    const QString adjusted = catalogue->adjustUnit(semantic, getName(), getUnit(), false, &error);
    if (error.isEmpty() && adjusted != getUnit())
        setUnit(adjusted);
    if (!checkCompatibility(semantic))
        return;
    setSemantic(semantic);
    // A unit the curve already has wins over the semantic's default.
    if (fillUnit && getUnit().isEmpty())
        setUnit(semantic->defaultUnit().symbol());
}

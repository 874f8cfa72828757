// Rules of one curve group: its place in its well, its attribute group, its index and the
// index's data, every curve with its data, and the stable line ids. Nothing is loaded: data
// that is not loaded is only checked through its handle.

#include "pdmValidate.h"

#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmIndex.h"
#include "pdmMath.h"
#include "pdmVector.h"
#include "pdmWell.h"

namespace {

// Doubles compare exactly here and a NaN differs from everything.
bool pdmValidateCurveGroupDiffers(double a, double b)
{
    // There is no tolerance: 0.1 + 0.2 and 0.3 count as different, so a stored limit has to be the
    // very value found in the data.
    CALL_STACK_SCOPE("pdmValidateCurveGroupDiffers");
    return !(a == b);
}

// The carrier's base check and data type; false when the rules of its values must not run.
bool pdmValidateCurveGroupNumericCarrier(const PdmSharedNumericData &data, QString *report,
                                         PdmValidationContext &context)
{
    CALL_STACK_SCOPE("pdmValidateCurveGroupNumericCarrier");
    // Repeats are not allowed, so a data object shared by two curves, or by a curve and an index,
    // is reported when it is met the second time.
    PdmValidateBaseObject<PdmNumericData>(report, "PdmNumericData", context, data, false);
    // Callers test this result before they touch data->vector(), since the values are read as
    // numbers from there on.
    return data->dataType() == PdmData::NumericDataType;
}

// Compares what a numeric index states about itself with the vector it refers to; n is the number
// of values the index gave to the caller. A wrong class, unloaded data or a non-numeric carrier
// ends the check early. After that the rules are independent, and one index can produce several
// lines.
void pdmValidateCurveGroupNumericIndex(const PdmSharedIndex &index, int n, QString *report,
                                       PdmValidationContext &context)
{
    CALL_STACK_SCOPE("pdmValidateCurveGroupNumericIndex");
    const QString indexId = PdmValidateIdText(index->id());
    // The caller chose this function by the index's kind(), while the cast looks at the real class
    // of the object. The two are separate pieces of information and may disagree.
    const PdmSharedNumericIndex numeric = pdmCast<PdmNumericIndex>(index);
    if (!numeric) {
        *report += PdmObject::tr("Tipo do índice %1 (Numerico) conflitante com tipo do objeto.\n")
                       .arg(indexId);
        return;
    }
    PdmValidateHandle(numeric->dataHandle(), report, context);
    // Data that is not loaded ends the check without a line, as its handle has already been
    // validated.
    const PdmSharedNumericData data = numeric->dataHandle().loadedObject();
    if (!data)
        return;
    if (!pdmValidateCurveGroupNumericCarrier(data, report, context)) {
        // Its values are no numbers to read.
        *report += PdmObject::tr("Índice %1 contém dados não numéricos.\n").arg(indexId);
        return;
    }
    const PdmNumericVector *vector = data->vector();
    if (vector->size() != n)
        *report += PdmObject::tr("Índice %1 possui número de pontos conflitante com seus dados (%2 x %3).\n")
                       .arg(indexId, PdmValidateCountText(vector->size()), PdmValidateCountText(n));
    // A vector without a usable value has no limits to agree with.
    if (vector->min() <= vector->max()
        && (pdmValidateCurveGroupDiffers(vector->min(), numeric->firstValue())
            || pdmValidateCurveGroupDiffers(vector->max(), numeric->lastValue())))
        *report += PdmObject::tr("Limites do índice %1 conflitantes com valores de seus dados (%2, %3) x (%4, %5)\n")
                       .arg(indexId, PdmValidateDoubleText(numeric->firstValue()),
                            PdmValidateDoubleText(numeric->lastValue()),
                            PdmValidateDoubleText(vector->min()), PdmValidateDoubleText(vector->max()));
    // The unit is kept both in the index and in its vector, so code that changes one has to change
    // the other.
    if (numeric->unit() != vector->unit())
        *report += PdmObject::tr("Unidade conflitante entre índice %1 e seu vetor de dados (%2 x %3).\n")
                       .arg(indexId, numeric->unit().symbol(), vector->unit().symbol());
    // An index may have no NA at all, unlike a curve, where the flag only has to match that of the
    // data.
    if (vector->hasNa())
        *report += PdmObject::tr("Dados do índice %1 marcados como possuindo dados NA\n").arg(indexId);
    if (!vector->isSorted())
        *report += PdmObject::tr("Dados do índice %1 não estão ordenados\n").arg(indexId);
    // Zero means that no uniform spacing is declared, and nothing is checked then. The negated
    // comparison also lets a NaN spacing through to the checks.
    const double spacing = numeric->spacing();
    if (!(spacing == 0.0)) {
        // Both counts are tested because the branch below reads values 0 and 1 of the vector, and
        // n may be larger than the vector really is.
        if (n < 2 || vector->size() < 2) {
            *report += PdmObject::tr("Índice %1 com menos de dois pontos marcado como tendo espaçamento uniforme\n")
                           .arg(indexId);
        } else {
            // The step is the difference of the first two values. For 100.0 and 100.2 it is close
            // to 0.2 but carries rounding, so this comparison has a tolerance, unlike that of the
            // limits.
            const double step = vector->value(1) - vector->value(0);
            if (!isAlmostEqual(spacing, step))
                *report += PdmObject::tr("Índice %1 com espaçamento diferente do valor calculado (%2 x %3)\n")
                               .arg(indexId, PdmValidateDoubleText(spacing), PdmValidateDoubleText(step));
        }
    }
    // The depth has to be back at zero; anything else means that an update block on the vector is
    // still open.
    if (vector->updateDepth() != 0)
        *report += PdmObject::tr("Índice %1 marcado como 'em update block'. Contagem = %2.\n")
                       .arg(indexId, PdmValidateCountText(vector->updateDepth()));
}

// Does for an interval index what the numeric variant does for a single vector, but with two
// carriers, one for the tops and one for the bases, that must also fit each other row by row.
void pdmValidateCurveGroupIntervalIndex(const PdmSharedIndex &index, int n, QString *report,
                                        PdmValidationContext &context)
{
    CALL_STACK_SCOPE("pdmValidateCurveGroupIntervalIndex");
    const QString indexId = PdmValidateIdText(index->id());
    const PdmSharedIntervalIndex interval = pdmCast<PdmIntervalIndex>(index);
    if (!interval) {
        *report += PdmObject::tr("Tipo do índice %1 (Intervalado) conflitante com tipo do objeto.\n")
                       .arg(indexId);
        return;
    }
    // Both handles are validated before either object is needed, so a problem in the second is
    // reported even if the first is not loaded.
    PdmValidateHandle(interval->topsHandle(), report, context);
    PdmValidateHandle(interval->basesHandle(), report, context);
    const PdmSharedNumericData tops = interval->topsHandle().loadedObject();
    const PdmSharedNumericData bases = interval->basesHandle().loadedObject();
    // The rules below compare the two vectors with each other, so both have to be loaded.
    if (!tops || !bases)
        return;
    // Both results are stored before they are tested. Joined in one condition, a non-numeric tops
    // carrier would skip the base check of the bases, which also records their id as visited.
    const bool topsNumeric = pdmValidateCurveGroupNumericCarrier(tops, report, context);
    const bool basesNumeric = pdmValidateCurveGroupNumericCarrier(bases, report, context);
    if (!topsNumeric || !basesNumeric) {
        // Their values are no numbers to read.
        *report += PdmObject::tr("Índice %1 contém dados não numéricos.\n").arg(indexId);
        return;
    }
    // Remembers a size mismatch, because the row loop at the end reads both vectors up to n.
    bool bad = false;
    // The limits of the index span both vectors: tops 10 and 20 with bases 15 and 30 require a
    // first value of 10 and a last value of 30.
    const PdmNumericVector *top = tops->vector();
    const PdmNumericVector *base = bases->vector();
    if (top->size() != n || base->size() != n) {
        *report += PdmObject::tr("Índice %1 possui número de pontos conflitante com seus dados (%2,%3 x %4).\n")
                       .arg(indexId, PdmValidateCountText(top->size()),
                            PdmValidateCountText(base->size()), PdmValidateCountText(n));
        bad = true;
    }
    // Vectors without a usable value have no limits to agree with.
    if (top->min() <= top->max() && base->min() <= base->max()
        && (pdmValidateCurveGroupDiffers(top->min(), interval->firstValue())
            || pdmValidateCurveGroupDiffers(base->max(), interval->lastValue())))
        *report += PdmObject::tr("Limites do índice %1 conflitantes com valores de seus dados (%2, %3) x (%4, %5)\n")
                       .arg(indexId, PdmValidateDoubleText(interval->firstValue()),
                            PdmValidateDoubleText(interval->lastValue()),
                            PdmValidateDoubleText(top->min()), PdmValidateDoubleText(base->max()));
    // Three units have to agree here, that of the index and those of its two vectors.
    if (interval->unit() != top->unit() || interval->unit() != base->unit())
        *report += PdmObject::tr("Unidade conflitante entre índice %1 e seu vetor de dados (%2,%3 x %4).\n")
                       .arg(indexId, interval->unit().symbol(), top->unit().symbol(),
                            base->unit().symbol());
    if (top->hasNa() || base->hasNa())
        *report += PdmObject::tr("Dados do índice %1 marcados como possuindo dados NA\n").arg(indexId);
    // The order is required of the tops; the bases are held to their own row's top in the loop
    // below.
    if (!top->isSorted())
        *report += PdmObject::tr("Dados do índice %1 (início) não estão ordenados\n").arg(indexId);
    if (top->updateDepth() != 0 || base->updateDepth() != 0)
        *report += PdmObject::tr("Índice %1 marcado como 'em update block'. Contagem = %2/%3.\n")
                       .arg(indexId, PdmValidateCountText(top->updateDepth()),
                            PdmValidateCountText(base->updateDepth()));
    // With n at 10 and only 9 bases, row 9 would lie past the end of the bases, so the loop runs
    // only when both sizes match.
    if (!bad && n > 0) {
        for (qsizetype row = 0; row < n; ++row) {
            // A base equal to its top passes, so an interval of zero length is accepted.
            if (base->value(row) < top->value(row)) {
                *report += PdmObject::tr("Dados de valor inicial do intervalo maiores que o valor final para índice %1\n")
                               .arg(indexId);
                // One line per index is enough; without the break a long index could fill the
                // report with the same message.
                break;
            }
        }
    }
}

// The rules of one numeric carrier of a curve; dimension -1 for a plain numeric curve.
void pdmValidateCurveGroupNumericData(const PdmSharedNumericData &data, const PdmCurve &curve,
                                      const QString &groupName, int n, const Unit &unit,
                                      bool hasNa, double naValue, int dimension, QString *report,
                                      PdmValidationContext &context)
{
    // The unit and the NA settings come as arguments because a multiple curve keeps them per
    // dimension, while a plain curve has one of each. The rules are the same for both; a dimension
    // of 0 or more only selects the message that names it.
    CALL_STACK_SCOPE("pdmValidateCurveGroupNumericData");
    const QString curveId = PdmValidateIdText(curve.id());
    const bool plain = dimension < 0;
    const QString dimensionText = PdmValidateCountText(dimension);
    if (!pdmValidateCurveGroupNumericCarrier(data, report, context)) {
        // Its values are no numbers to read.
        if (plain)
            *report += PdmObject::tr("Tipo da curva %1 (numerico) conflitante com tipo dos dados.\n")
                           .arg(curveId);
        else
            *report += PdmObject::tr("Tipo da curva %1 (numerico) conflitante com tipo dos dados. Dimensao = %2\n")
                           .arg(curveId, dimensionText);
        return;
    }
    const PdmNumericVector *vector = data->vector();
    // A wrong size does not end the check: the rules after it read properties of the vector and
    // not its rows.
    if (vector->size() != n) {
        if (plain)
            *report += PdmObject::tr("Curva %1 possui número de pontos conflitante com as demais (%2 x %3).\n  Grupo = %4, Curva = %5\n")
                           .arg(curveId, PdmValidateCountText(vector->size()),
                                PdmValidateCountText(n), groupName, curve.name());
        else
            *report += PdmObject::tr("Curva %1 possui número de pontos conflitante com as demais (%2 x %3). Dimensao = %4\n")
                           .arg(curveId, PdmValidateCountText(vector->size()),
                                PdmValidateCountText(n), dimensionText);
    }
    if (unit != vector->unit()) {
        if (plain)
            *report += PdmObject::tr("Unidade conflitante entre curva %1 e seu vetor de dados (%2 x %3).\n")
                           .arg(curveId, unit.symbol(), vector->unit().symbol());
        else
            *report += PdmObject::tr("Unidade conflitante entre curva %1 e seu vetor de dados (%2 x %3). Dimensao = %4\n")
                           .arg(curveId, unit.symbol(), vector->unit().symbol(), dimensionText);
    }
    // The flags have to agree, and the NA values are compared only when both sides have NA. Flags
    // 1 and 1 with -999.25 and -999 give a line; flags 0 and 0 with the same values do not.
    if (hasNa != vector->hasNa()
        || (hasNa && pdmValidateCurveGroupDiffers(naValue, vector->naValue()))) {
        // Prepared once, since both variants of the message print the flags as 1 or 0.
        const QString flags[] = {PdmValidateCountText(hasNa ? 1 : 0),
                                 PdmValidateCountText(vector->hasNa() ? 1 : 0)};
        if (plain)
            *report += PdmObject::tr("NA conflitante entre curva %1 e seu vetor de dados (%2 x %3, %4 x %5).\n")
                           .arg(curveId, flags[0], flags[1], PdmValidateDoubleText(naValue),
                                PdmValidateDoubleText(vector->naValue()));
        else
            *report += PdmObject::tr("NA conflitante entre curva %1 e seu vetor de dados (%2 x %3, %4 x %5). Dimensao = %6\n")
                           .arg(curveId, flags[0], flags[1], PdmValidateDoubleText(naValue),
                                PdmValidateDoubleText(vector->naValue()), dimensionText);
    }
    if (vector->updateDepth() != 0) {
        if (plain)
            *report += PdmObject::tr("Curva %1 marcada como 'em update block'. Contagem = %2.\n")
                           .arg(curveId, PdmValidateCountText(vector->updateDepth()));
        else
            *report += PdmObject::tr("Curva %1 marcada como 'em update block'. Contagem = %2. Dimensao = %3\n")
                           .arg(curveId, PdmValidateCountText(vector->updateDepth()), dimensionText);
    }
}

// The text counterpart of the numeric check. It has no unit to compare, and it does its own base
// check and type test because the shared helper accepts numeric carriers only.
void pdmValidateCurveGroupTextData(const PdmSharedTextData &data, const PdmTextCurve &curve, int n,
                                   QString *report, PdmValidationContext &context)
{
    CALL_STACK_SCOPE("pdmValidateCurveGroupTextData");
    const QString curveId = PdmValidateIdText(curve.id());
    PdmValidateBaseObject<PdmTextData>(report, "PdmTextData", context, data, false);
    // The type has to be confirmed before vector() is used, so a mismatch ends the check here.
    if (data->dataType() != PdmData::TextDataType) {
        *report += PdmObject::tr("Tipo da curva %1 (String) conflitante com tipo dos dados.\n")
                       .arg(curveId);
        return;
    }
    const PdmVector<QString> *vector = data->vector();
    if (vector->size() != n)
        *report += PdmObject::tr("Curva %1 possui número de pontos conflitante com as demais (%2 x %3).\n")
                       .arg(curveId, PdmValidateCountText(vector->size()), PdmValidateCountText(n));
    // Unlike numbers, the NA texts are compared even when neither side has NA.
    if (curve.hasNa() != vector->hasNa() || curve.naValue() != vector->naValue())
        *report += PdmObject::tr("NA conflitante entre curva %1 e seu vetor de dados (%2 x %3, %4 x %5).\n")
                       .arg(curveId, PdmValidateCountText(curve.hasNa() ? 1 : 0),
                            PdmValidateCountText(vector->hasNa() ? 1 : 0), curve.naValue(),
                            vector->naValue());
    // As with numbers, an update block left open on the vector shows as a depth other than zero.
    if (vector->updateDepth() != 0)
        *report += PdmObject::tr("Curva %1 marcada como 'em update block'. Contagem = %2.\n")
                       .arg(curveId, PdmValidateCountText(vector->updateDepth()));
}

// Chooses the rules by the type the curve declares and then confirms that the object really is of
// that class, as the two may disagree. A mismatch gives one line and ends the check, since the
// data handles can only be reached through the right class.
void pdmValidateCurveGroupCurve(const PdmSharedCurve &curve, const QString &groupName, int n,
                                QString *report, PdmValidationContext &context)
{
    CALL_STACK_SCOPE("pdmValidateCurveGroupCurve");
    const QString curveId = PdmValidateIdText(curve->id());
    switch (curve->type()) {
    case PdmCurve::NumericCurveType: {
        auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data());
        if (!numeric) {
            *report += PdmObject::tr("Tipo da curva %1 (Numerico) conflitante com tipo do objeto.\n")
                           .arg(curveId);
            return;
        }
        // The handle is validated whether or not its data is loaded; the rules about the values
        // run only for loaded data.
        PdmValidateHandle(numeric->dataHandle(), report, context);
        if (const PdmSharedNumericData data = numeric->dataHandle().loadedObject())
            pdmValidateCurveGroupNumericData(data, *numeric, groupName, n, numeric->unit(),
                                             numeric->hasNa(), numeric->naValue(), -1, report,
                                             context);
        return;
    }
    case PdmCurve::TextCurveType: {
        auto *text = qobject_cast<PdmTextCurve *>(curve.data());
        if (!text) {
            *report += PdmObject::tr("Tipo da curva %1 (String) conflitante com tipo do objeto.\n")
                           .arg(curveId);
            return;
        }
        PdmValidateHandle(text->dataHandle(), report, context);
        if (const PdmSharedTextData data = text->dataHandle().loadedObject())
            pdmValidateCurveGroupTextData(data, *text, n, report, context);
        return;
    }
    case PdmCurve::ScriptedNumericCurveType:
        // A scripted curve has only its class checked; no data handle or number of points is
        // looked at for it.
        if (!qobject_cast<PdmScriptedNumericCurve *>(curve.data()))
            *report += PdmObject::tr("Tipo da curva %1 (Scripted) conflitante com tipo do objeto.\n")
                           .arg(curveId);
        return;
    case PdmCurve::MultipleNumericCurveType: {
        auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data());
        if (!multiple) {
            *report += PdmObject::tr("Tipo da curva %1 (Múltipla) conflitante com tipo do objeto.\n")
                           .arg(curveId);
            return;
        }
        // Every dimension has its own handle, unit and NA settings. A curve with three dimensions
        // runs the numeric rules up to three times, with d from 0 to 2, and skips the value rules
        // for a dimension that is not loaded.
        for (int d = 0; d < multiple->dimensions(); ++d) {
            PdmValidateHandle(multiple->dataHandle(d), report, context);
            if (const PdmSharedNumericData data = multiple->dataHandle(d).loadedObject())
                pdmValidateCurveGroupNumericData(data, *multiple, groupName, n, multiple->unit(d),
                                                 multiple->hasNa(d), multiple->naValue(d), d,
                                                 report, context);
        }
        return;
    }
    // A new curve type has to be given its own case above, otherwise each of its curves is
    // reported as unknown.
    default:
        *report += PdmObject::tr("Tipo da curva %1 desconhecido.\n").arg(curveId);
        return;
    }
}

} // namespace

// Validates one curve group and all it holds. A null well stands for a group that belongs to the
// project itself: the comparison of owners is then skipped, and a loaded attribute group is an
// error. The index is handled before the curves because it supplies the number of points they are
// measured against.
void PdmValidateCurveGroup(QString *report, const PdmCurveGroupHandle &handle,
                           PdmValidationContext &context, PdmSharedWell well)
{
    CALL_STACK_SCOPE("PdmValidateCurveGroup");
    PdmValidateHandle(handle, report, context);
    const PdmSharedCurveGroup group = PdmValidateHeldOrRegistered(handle);
    if (!group)
        return;
    PdmValidateObject<PdmCurveGroup>(group, "PdmCurveGroup", report, context);
    const QString groupId = PdmValidateIdText(group->id());
    if (well && group->well() != well)
        *report += PdmObject::tr("Grupo de curvas %1 associado com poço distinto de seu pai.\n")
                       .arg(groupId);

    const PdmAttributeGroupHandle &attributeGroup = group->attributeGroup();
    if (const PdmSharedAttributeGroup attributes = attributeGroup.loadedObject()) {
        if (well) {
            // The attribute group is looked up by id in the well's own list; a negative position
            // means that the well does not hold it.
            if (pdmHandleIndex(well->attributeGroups(), attributes->id()) < 0)
                *report += PdmObject::tr("Grupo de atributos %1 associado ao grupo de curvas %2 não encontrado no poço.\n")
                               .arg(PdmValidateIdText(attributes->id()), groupId);
            // Recorded as referenced and not as visited, so the registry walk counts it as reached
            // without a later base check taking it for a repeat. This happens even if the well
            // does not list it, which avoids a second line about the same object.
            context.referencedIds.insert(attributeGroup.id());
        } else {
            *report += PdmObject::tr("Grupo de atributos %1 associado a grupo de curvas %2 do projeto.\n")
                           .arg(PdmValidateIdText(attributeGroup.id()), groupId);
        }
    }

    // The group has an update depth of its own, separate from those of the vectors below it.
    if (group->updateDepth() != 0)
        *report += PdmObject::tr("Grupo %1 marcado como 'em update block'. Contagem = %2.\n")
                       .arg(groupId, PdmValidateCountText(group->updateDepth()));

    const PdmSharedIndex index = group->index();
    // Stays at -1 when there is no index. No vector has that size, so loaded data of a numeric,
    // text or multiple curve is then reported for its number of points too.
    int n = -1;
    if (!index) {
        *report += PdmObject::tr("Grupo (%1) não possui índice.\n").arg(groupId);
    } else {
        PdmValidateObject<PdmIndex>(index, "PdmIndex", report, context);
        n = index->numValues();
        // The link back from the index has to lead to this very group. A missing owner also counts
        // as a conflict and is printed with the default id.
        const PdmSharedCurveGroup owner = index->group();
        if (owner != group)
            *report += PdmObject::tr("Grupo mantido pelo índice (%1) conflitante com grupo onde ele está inserido (%2 x %3).\n")
                           .arg(PdmValidateIdText(index->id()), groupId,
                                PdmValidateIdText(owner ? owner->id() : PdmId()));
        // The qualified name calls the count of the PdmIndex base class itself, without virtual
        // dispatch. If it says 118 while the index's own numValues() gives 120, the two have
        // drifted apart and a line is written.
        const int cached = index->PdmIndex::numValues();
        if (cached != n)
            *report += PdmObject::tr("Controle do índice %1 possui número de pontos conflitante com seus dados (%2 x %3).\n  Grupo = %4\n")
                           .arg(PdmValidateIdText(index->id()), PdmValidateCountText(cached),
                                PdmValidateCountText(n), group->name());
        switch (index->kind()) {
        case PdmIndex::NumericKind:
            pdmValidateCurveGroupNumericIndex(index, n, report, context);
            break;
        case PdmIndex::SequentialKind:
            // A sequential index has no data handle to follow here, so its class is all that is
            // checked.
            if (!pdmCast<PdmSequentialIndex>(index))
                *report += PdmObject::tr("Tipo do índice %1 (Sequencial) conflitante com tipo do objeto.\n")
                               .arg(PdmValidateIdText(index->id()));
            break;
        case PdmIndex::IntervalKind:
            pdmValidateCurveGroupIntervalIndex(index, n, report, context);
            break;
        // Other kinds pass without a line, unlike an unknown curve type.
        default:
            break;
        }
    }

    // Holds the name of the curve visited just before, so a duplicate is noticed when two curves
    // of the same name follow each other in the map's iteration order.
    QString previous;
    const PdmCurveGroup::CurveMap &curves = group->curves();
    for (auto it = curves.constBegin(); it != curves.constEnd(); ++it) {
        const PdmSharedCurve &curve = it.value();
        if (!curve)
            continue;
        // The common object checks run before the rules of the curve's type, so a curve of unknown
        // type is still recorded as visited.
        PdmValidateObject<PdmCurve>(curve, "PdmCurve", report, context);
        const QString curveId = PdmValidateIdText(curve->id());
        const QString name = curve->name();
        if (name.isEmpty())
            *report += PdmObject::tr("Encontrada curva (%1) com nome nulo.\n").arg(curveId);
        if (name == previous)
            *report += PdmObject::tr("Grupo %1 possui mais de uma curva com mesmo nome %2.\n")
                           .arg(groupId, name);
        // The map key repeats the curve's name, so a curve that is renamed has to be entered again
        // under its new key.
        if (it.key() != name)
            *report += PdmObject::tr("Nomes conflitantes entre indice do grupo %1 e curva %2 (%3 e %4)")
                           .arg(groupId, curveId, it.key(), name);
        previous = name;
        // As with the index, the curve's link back has to lead to this group, and a missing owner
        // is a conflict as well.
        const PdmSharedCurveGroup owner = curve->group();
        if (owner != group)
            *report += PdmObject::tr("Grupo mantido pela curva (%1) conflitante com grupo onde ela está inserida (%2 x %3).\n")
                           .arg(curveId, groupId, PdmValidateIdText(owner ? owner->id() : PdmId()));
        // n is the index's count, so every curve is measured against the index and not against its
        // neighbours.
        pdmValidateCurveGroupCurve(curve, group->name(), n, report, context);
    }

    // A group without an index has no rows, so it should track no line either.
    const qsizetype rows = index ? n : 0;
    const QVector<int> &lineIds = group->lineIds();
    // With tracking on there is one line id per row: 120 rows need 120 ids. With tracking off the
    // list has to be empty, so switching it off must also clear the ids.
    if (group->lineTracking()) {
        if (lineIds.size() != rows)
            *report += PdmObject::tr("Rastreador de objetos para grupo %1 possui tamanho diferente do índice (%2 x %3).\n")
                           .arg(groupId, PdmValidateCountText(lineIds.size()),
                                PdmValidateCountText(rows));
    } else if (!lineIds.isEmpty()) {
        *report += PdmObject::tr("Rastreador de objetos para grupo %1 possui tamanho com rastreamento desligado.\n")
                       .arg(groupId);
    }
}

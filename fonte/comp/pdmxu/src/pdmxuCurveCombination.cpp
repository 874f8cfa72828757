#include "pdmxuCurveOperations.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmuAddCommands.h"
#include "pdmuCurveCommands.h"
#include "pdmuDataCommands.h"
#include "pdmuIndexDataCommands.h"
#include "pdmuOriginControl.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmxuUnsetVector.h"

#include <QBitArray>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace {

struct PdmxuCurveCombinationTexts
{
    Q_DECLARE_TR_FUNCTIONS(PdmxuCurveCombination)
};


// An NA setting the combination gives a destination curve (or one dimension) that has none.
struct CombinationNa
{
    int dimension = -1;
    double value = 0.0;
    QString text;
};

// One destination curve that takes part. The curve is made at the end when created.
struct CombinationEntry
{
    PdmSharedCurve source;
    PdmSharedCurve destination;
    bool created = false;
    QString name;
    QVector<PdmxuCurveOperations::CurveUnitMatch> matches;
    QList<CombinationNa> newNa;
};

// Row sources of the combined group in order: a row of the destination (>= 0) or of the main
// group (-1 - row). stored and main are depths, NaN where a row has none. The result runs the
// way the destination's depths run, told by its first and last rows that hold a depth: a
// destination stored upward (its last depth above its first) stays upward. Destination rows
// without a depth keep their places: those before the first depth and after the last stay at
// the ends, the others go just before the row with a depth that follows them. Main rows
// without a depth take no part.
QVector<int> combinationOrder(const QVector<double> &stored, const QVector<double> &main)
{
    const int n = int(stored.size());
    const int k = int(main.size());
    int firstDepth = 0;
    while (firstDepth < n && std::isnan(stored.at(firstDepth)))
        ++firstDepth;
    int lastDepth = n - 1;
    while (lastDepth >= firstDepth && std::isnan(stored.at(lastDepth)))
        --lastDepth;
    const bool upward = lastDepth > firstDepth &&
                        PdmxuCurveOperations::lessWithTolerance(stored.at(lastDepth), stored.at(firstDepth));
    // Upward, the same merge over the negated depths.
    const double sign = upward ? -1.0 : 1.0;
    QVector<int> mainRows;
    mainRows.reserve(k);
    for (int r = 0; r < k; ++r) {
        if (!std::isnan(main.at(r)))
            mainRows.append(r);
    }
    // Row by row insertion after the equal rows already there is a stable merge of the sorted
    // main depths; they are sorted only when they do not ascend already.
    const auto less = [sign](double a, double b) { return PdmxuCurveOperations::lessWithTolerance(sign * a, sign * b); };
    bool ascending = true;
    for (int i = 1; i < int(mainRows.size()) && ascending; ++i)
        ascending = !less(main.at(mainRows.at(i)), main.at(mainRows.at(i - 1)));
    if (!ascending) {
        std::stable_sort(mainRows.begin(), mainRows.end(),
                         [&main, &less](int a, int b) { return less(main.at(a), main.at(b)); });
    }
    // Every destination row and every main row with a depth once: written into an array of that
    // size (an append each cost more than the merge itself).
    QVector<int> order(n + int(mainRows.size()));
    int *put = order.data();
    int i = 0;
    // Passes destination rows up to the next one with a depth, that one included.
    const auto passNextDepthRow = [&] {
        while (i < n && std::isnan(stored.at(i)))
            *put++ = i++;
        if (i < n)
            *put++ = i++;
    };
    const auto nextDepthRow = [&] {
        int j = i;
        while (j <= lastDepth && std::isnan(stored.at(j)))
            ++j;
        return j;
    };
    for (const int r : mainRows) {
        const double d = main.at(r);
        for (int j = nextDepthRow(); j <= lastDepth && !less(d, stored.at(j)); j = nextDepthRow())
            passNextDepthRow();
        // Before the first depth, after the leading rows without one.
        if (i < firstDepth)
            while (i < firstDepth)
                *put++ = i++;
        *put++ = -1 - r;
    }
    while (i < n)
        *put++ = i++;
    Q_ASSERT(put == order.data() + order.size());
    return order;
}

// The limit of two parts of the rows into *limit; false when they are equal but not the same
// bits (0 and -0), where only the row order tells which one a pass in that order keeps.
bool combinationJoinLimits(double *limit, double other, bool lowest)
{
    if (*limit == other)
        return std::memcmp(limit, &other, sizeof(double)) == 0;
    if (lowest ? other < *limit : other > *limit)
        *limit = other;
    return true;
}

// The destination vector with the main rows put in: main values converted, main NA values and
// invalid rows as the destination's NA (never converted), rows without a source as NA. scratch:
// room the caller keeps from one curve to the next for the converted main values.
PdmNumericVector combinationNumbers(const PdmNumericVector &destination, const PdmNumericVector *main,
                                    const PdmxuCurveOperations::CurveUnitMatch *match, const QVector<int> &order,
                                    bool hasNa, double na, QVector<double> *scratch)
{
    const int rows = int(order.size());
    // Every row is written below.
    QVector<double> values = pdmxuUnsetVector(rows);
    QBitArray invalid;
    double *out = values.data();
    double lo = std::numeric_limits<double>::max();
    double hi = -std::numeric_limits<double>::max();
    const double *kept = destination.data().constData();
    const double *read = main ? main->data().constData() : nullptr;
    const int *source = order.constData();
    const bool flagged = destination.invalidCount() != 0 || (main && main->invalidCount() != 0);
    if (!flagged) {
        // No invalid sample on either side (the usual case): the same rows without the flag
        // tests, the main vector's size, NA and conversion read once.
        const qsizetype mainSize = main ? main->size() : 0;
        const bool mainHasNa = main && main->hasNa();
        const double mainNa = main ? main->naValue() : 0.0;
        // The main values converted in one call, not one call a value (the same arithmetic).
        const double *moved = read;
        if (match && match->convert && mainSize > 0) {
            if (scratch->size() < mainSize)
                *scratch = pdmxuUnsetVector(mainSize);
            match->fromMain.convert(read, scratch->data(), mainSize);
            moved = scratch->constData();
        }
        const auto take = [&](int row, double *rowLo, double *rowHi) {
            const int from = source[row];
            double value;
            if (from >= 0) {
                value = kept[from];
            } else {
                const int r = -1 - from;
                if (r >= mainSize || (mainHasNa && read[r] == mainNa))
                    value = na;
                else
                    value = moved[r];
            }
            out[row] = value;
            if (!hasNa || value != na) {
                *rowLo = value < *rowLo ? value : *rowLo;
                *rowHi = value > *rowHi ? value : *rowHi;
            }
        };
        // The limits of even and odd rows apart: one chain of compares through every row waits
        // on each compare before the next.
        double lo1 = lo;
        double hi1 = hi;
        int row = 0;
        for (; row + 2 <= rows; row += 2) {
            take(row, &lo, &hi);
            take(row + 1, &lo1, &hi1);
        }
        if (row < rows)
            take(row, &lo, &hi);
        const bool loJoined = combinationJoinLimits(&lo, lo1, true);
        const bool hiJoined = combinationJoinLimits(&hi, hi1, false);
        if (!loJoined || !hiJoined) {
            // Equal limits of both signs (0 and -0): the first in row order is the limit.
            lo = std::numeric_limits<double>::max();
            hi = -std::numeric_limits<double>::max();
            for (int r = 0; r < rows; ++r) {
                const double value = out[r];
                if (!hasNa || value != na) {
                    lo = value < lo ? value : lo;
                    hi = value > hi ? value : hi;
                }
            }
        }
    }
    for (int row = 0; flagged && row < rows; ++row) {
        const int from = source[row];
        bool bad = false;
        if (from >= 0) {
            out[row] = kept[from];
            bad = !destination.isValid(from);
        } else if (!read || -1 - from >= main->size()) {
            out[row] = na;
        } else {
            const int r = -1 - from;
            bad = !main->isValid(r);
            if (main->isNa(r) || (bad && hasNa))
                out[row] = na;
            else
                out[row] = match ? match->fromMainUnit(read[r]) : read[r];
        }
        if (bad) {
            if (invalid.isEmpty())
                invalid.resize(rows);
            invalid.setBit(row);
        } else if (!hasNa || out[row] != na) {
            lo = out[row] < lo ? out[row] : lo;
            hi = out[row] > hi ? out[row] : hi;
        }
    }
    // The limits found on the way: no second pass over the values.
    PdmNumericVector result(destination);
    result.beginUpdate();
    result.setNaValue(hasNa, na);
    result.setDataAndLimits(values, invalid, lo, hi);
    result.endUpdate();
    return result;
}

PdmVector<QString> combinationTexts(const PdmVector<QString> &destination, const PdmVector<QString> *main,
                                    const QVector<int> &order, bool hasNa, const QString &na)
{
    const int rows = int(order.size());
    QVector<QString> values(rows);
    QBitArray invalid(rows);
    for (int row = 0; row < rows; ++row) {
        const int from = order.at(row);
        if (from >= 0) {
            values[row] = destination.value(from);
            invalid.setBit(row, !destination.isValid(from));
        } else if (main && -1 - from < main->size()) {
            const int r = -1 - from;
            invalid.setBit(row, !main->isValid(r));
            values[row] = main->isNa(r) || (!main->isValid(r) && hasNa) ? na : main->value(r);
        } else {
            values[row] = na;
        }
    }
    PdmVector<QString> result(destination);
    result.beginUpdate();
    result.setNaValue(hasNa, na);
    result.setData(values);
    for (int row = 0; row < rows; ++row) {
        if (invalid.testBit(row))
            result.setValid(row, false);
    }
    result.endUpdate();
    return result;
}

QString combinationNumber(double value)
{
    return QString::number(value, 'g', 6);
}

// Step 6: the NA values that destination curves without one receive (planned, not applied).
void combinationPlanNa(CombinationEntry *entry, QStringList *warnings)
{
    const PdmSharedCurve &curve = entry->destination;
    const double fallback = PdmxuCurveOperations::defaultNaValue();
    if (const PdmSharedNumericCurve numeric = pdmCast<PdmNumericCurve>(curve)) {
        if (numeric->hasNa())
            return;
        const PdmSharedNumericCurve source = pdmCast<PdmNumericCurve>(entry->source);
        if (source && !source->hasNa())
            return;
        CombinationNa na;
        na.value = source ? source->naValue() : fallback;
        entry->newNa.append(na);
        warnings->append(PdmxuCurveCombinationTexts::tr("A curva de destino %1 não possui valor NA, criação do valor nulo '%2'.")
                             .arg(curve->name(), combinationNumber(na.value)));
    } else if (const PdmSharedTextCurve text = pdmCast<PdmTextCurve>(curve)) {
        if (text->hasNa())
            return;
        const PdmSharedTextCurve source = pdmCast<PdmTextCurve>(entry->source);
        if (source && !source->hasNa())
            return;
        CombinationNa na;
        na.text = source ? source->naValue() : QString();
        entry->newNa.append(na);
        warnings->append(PdmxuCurveCombinationTexts::tr("A curva de destino %1 não possui valor NA, criação do valor nulo '%2'.")
                             .arg(curve->name(), na.text));
    } else if (const PdmSharedMultipleNumericCurve multiple = pdmCast<PdmMultipleNumericCurve>(curve)) {
        const PdmSharedMultipleNumericCurve source = pdmCast<PdmMultipleNumericCurve>(entry->source);
        for (int d = 0; d < multiple->dimensions(); ++d) {
            if (multiple->hasNa(d))
                continue;
            if (source && !source->hasNa(d))
                continue;
            CombinationNa na;
            na.dimension = d;
            na.value = source ? source->naValue(d) : fallback;
            entry->newNa.append(na);
            warnings->append(PdmxuCurveCombinationTexts::tr("A curva de destino %1 não possui valor NA na dimensão %2, criação "
                                                  "do valor nulo '%3'.")
                                 .arg(curve->name(), QString::number(d), combinationNumber(na.value)));
        }
    }
}

// A new destination curve of the main curve's kind, NA values on the destination's rows.
PdmSharedCurve combinationCreate(PdmDataManager *dm, const PdmSharedCurve &main, int rows, QString *error)
{
    const double fallback = PdmxuCurveOperations::defaultNaValue();
    PdmSharedCurve made;
    if (const PdmSharedNumericCurve numeric = pdmCast<PdmNumericCurve>(main)) {
        const PdmSharedNumericCurve curve = dm->createShared(new PdmNumericCurve(main->name(), dm));
        if (!curve->loadData(error))
            return PdmSharedCurve();
        curve->setUnit(numeric->unit());
        const double na = numeric->hasNa() ? numeric->naValue() : fallback;
        curve->setNaValue(true, na);
        PdmxuCurveOperations::numericValues(curve, 0)->setData(QVector<double>(rows, na));
        made = curve;
    } else if (const PdmSharedTextCurve text = pdmCast<PdmTextCurve>(main)) {
        const PdmSharedTextCurve curve = dm->createShared(new PdmTextCurve(main->name(), dm));
        if (!curve->loadData(error))
            return PdmSharedCurve();
        const QString na = text->hasNa() ? text->naValue() : QString();
        curve->setNaValue(true, na);
        PdmxuCurveOperations::textValues(curve)->setData(QVector<QString>(rows, na));
        made = curve;
    } else if (const PdmSharedMultipleNumericCurve multiple = pdmCast<PdmMultipleNumericCurve>(main)) {
        const PdmSharedMultipleNumericCurve curve =
            dm->createShared(new PdmMultipleNumericCurve(multiple->dimensions(), main->name(), dm));
        if (!curve->loadData(error))
            return PdmSharedCurve();
        for (int d = 0; d < multiple->dimensions(); ++d) {
            curve->setUnit(d, multiple->unit(d));
            const double na = multiple->hasNa(d) ? multiple->naValue(d) : fallback;
            curve->setNaValue(d, true, na);
            PdmxuCurveOperations::numericValues(curve, d)->setData(QVector<double>(rows, na));
        }
        made = curve;
    }
    if (made) {
        made->setSemantic(main->semantic());
        PdmxuCurveOperations::copyLithologyAttributes(main, made);
    }
    return made;
}

// The commands of one entry: NA settings, the new curve, the values, the origin.
void combinationEntryCommands(PdmDataManager *dm, const CombinationEntry &entry,
                              const PdmSharedCurveGroup &destination, const QVector<int> &order,
                              PdmuUndoCommand *parent, QVector<double> *scratch)
{
    const PdmSharedCurve &curve = entry.destination;
    if (entry.created)
        new PdmuAddCurveCommand(dm, destination, curve, parent);
    if (const PdmSharedNumericCurve numeric = pdmCast<PdmNumericCurve>(curve)) {
        bool hasNa = numeric->hasNa();
        double na = numeric->naValue();
        for (const CombinationNa &change : entry.newNa) {
            new PdmuUpdCurvePropertiesCommand::SetNumCurveNaValue(numeric, true, change.value, parent);
            hasNa = true;
            na = change.value;
        }
        const PdmSharedNumericData data = numeric->dataHandle().data();
        const PdmSharedNumericCurve source = pdmCast<PdmNumericCurve>(entry.source);
        if (data) {
            new PdmuUpdNumDataCommand(
                data,
                combinationNumbers(*data->vector(), PdmxuCurveOperations::numericValues(source, 0),
                                   entry.matches.isEmpty() ? nullptr : &entry.matches.first(), order, hasNa, na,
                                   scratch),
                parent);
        }
    } else if (const PdmSharedTextCurve text = pdmCast<PdmTextCurve>(curve)) {
        bool hasNa = text->hasNa();
        QString na = text->naValue();
        for (const CombinationNa &change : entry.newNa) {
            new PdmuUpdCurvePropertiesCommand::SetTextCurveNaValue(text, true, change.text, parent);
            hasNa = true;
            na = change.text;
        }
        const PdmSharedTextData data = text->dataHandle().data();
        const PdmSharedTextCurve source = pdmCast<PdmTextCurve>(entry.source);
        if (data) {
            new PdmuUpdTextDataCommand(
                data,
                combinationTexts(*data->vector(), PdmxuCurveOperations::textValues(source),
                                 order, hasNa, na),
                parent);
        }
    } else if (const PdmSharedMultipleNumericCurve multiple = pdmCast<PdmMultipleNumericCurve>(curve)) {
        const PdmSharedMultipleNumericCurve source = pdmCast<PdmMultipleNumericCurve>(entry.source);
        for (int d = 0; d < multiple->dimensions(); ++d) {
            bool hasNa = multiple->hasNa(d);
            double na = multiple->naValue(d);
            for (const CombinationNa &change : entry.newNa) {
                if (change.dimension != d)
                    continue;
                new PdmuUpdCurvePropertiesCommand::SetMultCurveNaValue(multiple, d, true, change.value, parent);
                hasNa = true;
                na = change.value;
            }
            const PdmSharedNumericData data = multiple->dataHandle(d).data();
            if (!data)
                continue;
            const PdmNumericVector *from = PdmxuCurveOperations::numericValues(source, d);
            const PdmxuCurveOperations::CurveUnitMatch *match = d < entry.matches.size() ? &entry.matches.at(d) : nullptr;
            new PdmuUpdNumDataCommand(data, combinationNumbers(*data->vector(), from, match, order, hasNa, na, scratch),
                                      parent);
        }
    }
    PdmuOriginControl::makeOriginCommand(dm, curve, 3, 12, parent);
}

} // namespace

namespace PdmxuCurveOperations {

bool combineCurveGroups(const PdmSharedCurveGroup &main, const PdmSharedCurveGroup &destination,
                        PdmDataManager *dataManager, QString &error, QString &log, PdmuUndoCommand *parent,
                        bool createMissingCurves)
{
    CALL_STACK_SCOPE("PdmxuCurveOperations::combineCurveGroups");
    error.clear();
    if (!main || !destination || !dataManager)
        return false;
    if (!main->loadData(&error) || !destination->loadData(&error))
        return false;
    // The rows are read through every column: a group whose vectors differ would be read past
    // the shorter ones.
    for (const PdmSharedCurveGroup &group : {main, destination}) {
        error = group->rowMismatch();
        if (!error.isEmpty())
            return false;
    }
    PrepareWorkWarnings indexWarnings;
    if (!checkCurveGroupsForMerge(main, destination, error, &indexWarnings))
        return false;
    QStringList warnings;
    if (indexWarnings.contains(WarnVerticalDepthMismatch))
        warnings.append(PdmxuCurveCombinationTexts::tr(
            "Os dados de um índice (dos grupos de curvas que possuem as curvas selecionadas) estão disponíveis somente "
            "em profundidade verticalizada, mas os dados do outro índice não estão disponíveis neste tipo de "
            "profundidade."));
    if (indexWarnings.contains(WarnDatumInOneWell))
        warnings.append(PdmxuCurveCombinationTexts::tr("Apenas um dos poços (que contêm as curvas selecionadas) possui datum "
                                             "definido. Nenhum ajuste relacionado ao datum foi aplicado nesta operação."));

    // Pairing by exact name; nothing changes until every check has passed.
    QMap<QString, CombinationEntry> entries;
    QList<CombinationEntry> created;
    bool paired = false;
    for (const PdmSharedCurve &curve : main->curveList()) {
        if (curve->type() == PdmCurve::ScriptedNumericCurveType) {
            // Computed from other curves: never combined.
            warnings.append(PdmxuCurveCombinationTexts::tr("Curva calculada %1 foi ignorada.\n").arg(curve->name()).trimmed());
            continue;
        }
        const PdmSharedCurve target = destination->curve(curve->name());
        if (!target) {
            if (createMissingCurves) {
                CombinationEntry entry;
                entry.source = curve;
                entry.created = true;
                entry.name = curve->name();
                matchCurveWorkUnits(curve, curve, &entry.matches);
                created.append(entry);
            }
            continue;
        }
        QString message;
        if (!checkCurvesForMerge(curve, target, message, nullptr, false, false)) {
            warnings.append(PdmxuCurveCombinationTexts::tr("Não foi possível combinar as curvas %1: %2").arg(curve->name(), message));
            continue;
        }
        CombinationEntry entry;
        entry.source = curve;
        entry.destination = target;
        entry.name = target->name();
        if (curve->type() != PdmCurve::TextCurveType && !matchCurveWorkUnits(curve, target, &entry.matches)) {
            warnings.append(PdmxuCurveCombinationTexts::tr("Não foi possível converter os valores da curva de destino %1 para "
                                                 "uma unidade compatível com a unidade da curva principal.")
                                .arg(curve->name()));
            continue;
        }
        entries.insert(entry.name, entry);
        paired = true;
    }
    if (!paired) {
        error = PdmxuCurveCombinationTexts::tr("Nenhuma curva a combinar.");
        return false;
    }
    for (const PdmSharedCurve &curve : destination->curveList()) {
        if (curve->type() == PdmCurve::ScriptedNumericCurveType)
            continue;
        CombinationEntry &entry = entries[curve->name()];
        entry.destination = curve;
        entry.name = curve->name();
        combinationPlanNa(&entry, &warnings);
    }

    const PdmSharedNumericIndex mainIndex = pdmCast<PdmNumericIndex>(main->index());
    const PdmSharedNumericIndex destinationIndex = pdmCast<PdmNumericIndex>(destination->index());
    const PdmSharedWorkIndex mainView(new PdmWorkNumericIndex(mainIndex));
    const PdmSharedWorkIndex destinationView(new PdmWorkNumericIndex(destinationIndex));
    if (checkIndexCompatibility(mainView, destinationView) != 0) {
        error = PdmxuCurveCombinationTexts::tr("Não foi possível converter os valores do índice secundário para uma "
                                     "unidade/datum compatível com o índice principal.");
        return false;
    }
    const PdmNumericVector *stored = destinationIndex->dataVector();
    const int rows = int(stored->size());
    // Rows without a depth: NaN for the merge; those of the main group are left out and told.
    QVector<double> inserted = storedFromWork(*destinationView, workDepths(*mainView));
    QVector<double> destinationDepths = stored->data();
    for (int row = 0; row < rows; ++row) {
        if (!hasDepth(*stored, row))
            destinationDepths[row] = std::numeric_limits<double>::quiet_NaN();
    }
    const QVector<int> order = combinationOrder(destinationDepths, inserted);
    const int leftOut = int(inserted.size() + rows - order.size());
    if (leftOut > 0)
        warnings.append(PdmxuCurveCombinationTexts::tr("%1 linha(s) do grupo principal sem profundidade não foram "
                                                       "combinadas.")
                            .arg(leftOut));

    for (CombinationEntry &entry : created) {
        entry.destination = combinationCreate(dataManager, entry.source, rows, &error);
        if (!entry.destination)
            return false;
    }

    std::unique_ptr<PdmuUndoCommand> own;
    if (!parent) {
        own = std::make_unique<PdmuUndoCommand>(PdmxuCurveCombinationTexts::tr("Combinação de grupos"));
        parent = own.get();
    }
    QVector<int> lineIds = destination->lineIds();
    if (destination->lineTracking() && lineIds.size() == rows) {
        QVector<int> combined(order.size());
        int next = destination->nextLineId();
        for (int row = 0; row < int(order.size()); ++row)
            combined[row] = order.at(row) >= 0 ? lineIds.at(order.at(row)) : next++;
        lineIds = combined;
    }
    QVector<double> depths = pdmxuUnsetVector(order.size());
    for (int row = 0; row < int(order.size()); ++row)
        depths[row] = order.at(row) >= 0 ? stored->value(order.at(row)) : inserted.at(-1 - order.at(row));
    PdmNumericVector newIndex(*stored);
    newIndex.beginUpdate();
    newIndex.setData(depths);
    for (int row = 0; row < int(order.size()); ++row) {
        if (order.at(row) >= 0 && !stored->isValid(order.at(row)))
            newIndex.setValid(row, false);
    }
    newIndex.endUpdate();

    PdmuOriginControl::makeOriginCommand(dataManager, destination, 3, 12, parent);
    new PdmuUpdNumIndexDataCommand(destinationIndex, newIndex, lineIds, parent, false);
    PdmuOriginControl::makeOriginCommand(dataManager, destination->index(), 3, 12, parent);
    QVector<double> scratch;
    for (const CombinationEntry &entry : entries)
        combinationEntryCommands(dataManager, entry, destination, order, parent, &scratch);
    for (const CombinationEntry &entry : created)
        combinationEntryCommands(dataManager, entry, destination, order, parent, &scratch);

    if (own && own->childCount() > 0 && !PdmuUndoManager::instance()->pushCommand(own.release(), &error))
        return false;
    log = warnings.join(QLatin1Char('\n'));
    return true;
}

} // namespace PdmxuCurveOperations

/*
 * Asks for a start and a spacing and builds, from each selected curve group it can read, a new
 * group on that regular index. okRequested drives the run: validateFields checks the entries,
 * index and curves are loaded, then resampleGroup puts the source depths in increasing order,
 * takes the new depths from regularIndex and fills numeric curves through resampleValues. Text
 * curves pick a whole sample for each new depth, and scripted curves are copied instead of
 * sampled. The commands of all groups gather under one parent undo command, pushed once at the
 * end, so the whole run is a single undo step.
 */
#include "resampleCurveGroupDlg.h"

#include "callStack.h"
#include "dataActionDialogs.h"
#include "mergeCurvesDlg.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmWell.h"
#include "pdmuAddCommands.h"
#include "pdmuOriginControl.h"
#include "pdmuTexts.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmxuCurveOperations.h"
#include "qtNumberText.h"
#include "uniqueNameGenerator.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// Passed with the origin of the new group and of its curves, so that all of them record the same
// operation.
const int resampleOperation = 14;
// Shared by the two field labels and the legend that explains the colour, so the two stay in step.
const char *resampleMandatoryStyle = "color: rgb(0, 0, 255);";

// The group's index values at increasing depth with the order applied to every curve: empty
// order for increasing values, reversed for decreasing; false for any other.
bool resampleDepths(const PdmSharedNumericIndex &index, QVector<double> *depths, bool *reversed)
{
    MergeCurvesDlg::Samples samples;
    samples.depths = index->dataVector()->data();
    // Only the depths matter here, but the three arrays of a sample set are kept at one length
    // before sorting. The direction is read from the first and last depth beforehand, because
    // afterwards the depths no longer show it.
    samples.values.resize(samples.depths.size());
    samples.invalid.resize(samples.depths.size());
    *reversed = samples.depths.size() > 1 && samples.depths.first() > samples.depths.last();
    if (!MergeCurvesDlg::sortSamples(&samples))
        return false;
    *depths = samples.depths;
    return true;
}

template <class T>
QVector<T> resampleOrdered(QVector<T> values, bool reversed)
{
    // The parameter is a copy, and Qt's implicit sharing detaches it when begin() is called, so
    // reversing leaves the source curve's own data as it was.
    if (reversed)
        std::reverse(values.begin(), values.end());
    return values;
}

// The vector's values and its flagged samples (empty when none), in depth order; NA values are
// told apart where a sample is used, not in a pass over all of them.
void resampleRead(const PdmNumericVector *vector, double na, int rows, bool reversed, QVector<double> *values,
                  QBitArray *invalid)
{
    // A column that is absent or does not match the index length can't be paired with depths. It
    // becomes all NA and all flagged, so resampleValues yields NA throughout, even for a curve
    // that declares no NA of its own.
    if (!vector || vector->size() != rows) {
        values->fill(na, rows);
        invalid->fill(true, rows);
        return;
    }
    *values = resampleOrdered(vector->data(), reversed);
    *invalid = vector->invalidCount() > 0 ? vector->invalidMask() : QBitArray();
    if (reversed && vector->invalidCount() > 0) {
        // The flags must follow their values: with 3 rows, a flag on row 0 moves to row 2. A
        // second array is needed, since flipping in place would overwrite bits still to be read.
        QBitArray flipped(rows);
        for (int row = 0; row < rows; ++row)
            flipped.setBit(row, invalid->testBit(rows - 1 - row));
        *invalid = flipped;
    }
}

// The resampled values as the curve's data, with the limits found while writing them.
void resampleWrite(PdmNumericVector *vector, const QVector<double> &values, double low, double high)
{
    vector->beginUpdate();
    // The mask goes in empty because resampleValues has already settled the flagged samples,
    // writing either NA or a usable neighbour's value in their place.
    vector->setDataAndLimits(values, QBitArray(), low, high);
    vector->endUpdate();
}

PdmNumericVector *resampleVector(const PdmNumericDataHandle &handle)
{
    // The local shared reference ends on return, so the pointer relies on the curve behind the
    // handle keeping the data alive. Null means there is no data, which resampleRead accepts;
    // resampleWrite needs a real vector.
    const PdmSharedNumericData data = handle.data();
    return data ? data->vector() : nullptr;
}

} // namespace

ResampleCurveGroupDlg::ResampleCurveGroupDlg(PdmDataManager *dataManager, const QList<PdmSharedCurveGroup> &groups,
                                             QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_dataManager(dataManager), m_groups(groups)
{
    CALL_STACK_SCOPE("ResampleCurveGroupDlg::ResampleCurveGroupDlg");
    setObjectName(QStringLiteral("ResampleCurveGroupDlg"));
    setWindowTitle(tr("Reamostrar"));
    resize(318, 163);
    auto *grid = new QGridLayout(this);
    auto *label = new QLabel(tr("Reamostrar grupo de curvas, utilizando os parâmetros abaixo.\n"), this);
    label->setObjectName(QStringLiteral("label"));
    grid->addWidget(label, 0, 0, 1, 2);
    auto *firstLbl = new QLabel(tr("Início (do índice):"), this);
    firstLbl->setObjectName(QStringLiteral("firstIndexLbl"));
    firstLbl->setStyleSheet(QLatin1String(resampleMandatoryStyle));
    m_firstIndexLed = new QLineEdit(this);
    m_firstIndexLed->setObjectName(QStringLiteral("firstIndexLed"));
    // The validator acts on typing and does not hold back the Ok button, so validateFields parses
    // the text again.
    m_firstIndexLed->setValidator(new QtNumberValidator(m_firstIndexLed));
    grid->addWidget(firstLbl, 1, 0);
    grid->addWidget(m_firstIndexLed, 1, 1);
    auto *spacingLbl = new QLabel(tr("Espaçamento:"), this);
    spacingLbl->setObjectName(QStringLiteral("resampleSpacingLbl"));
    spacingLbl->setStyleSheet(QLatin1String(resampleMandatoryStyle));
    m_resampleSpacingLed = new QLineEdit(this);
    m_resampleSpacingLed->setObjectName(QStringLiteral("resampleSpacingLed"));
    m_resampleSpacingLed->setValidator(new QtNumberValidator(m_resampleSpacingLed));
    grid->addWidget(spacingLbl, 2, 0);
    grid->addWidget(m_resampleSpacingLed, 2, 1);
    m_resampleTextCurvesChk = new QCheckBox(tr("Reamostrar também curvas textuais"), this);
    m_resampleTextCurvesChk->setObjectName(QStringLiteral("resampleTextCurvesChk"));
    m_resampleTextCurvesChk->setWhatsThis(
        tr("<html><head/><body><p>O valor da curva reamostrada, em um determinado índice Idx, será igual ao texto "
           "correspondente ao índice mais próximo de Idx na curva original.</p></body></html>"));
    grid->addWidget(m_resampleTextCurvesChk, 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    auto *buttons = new QHBoxLayout;
    auto *legend = new QLabel(tr("Campos obrigatórios"), this);
    legend->setObjectName(QStringLiteral("label_4"));
    legend->setStyleSheet(QLatin1String(resampleMandatoryStyle));
    m_okBtn = new QPushButton(tr("Ok"), this);
    m_okBtn->setObjectName(QStringLiteral("okBtn"));
    m_cancelBtn = new QPushButton(tr("Cancelar"), this);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    buttons->addWidget(legend);
    buttons->addStretch();
    buttons->addWidget(m_okBtn);
    buttons->addWidget(m_cancelBtn);
    grid->addLayout(buttons, 5, 0, 1, 2);

    // The text option appears, already ticked, only if some group holds a text curve. The test
    // uses isHidden() because the dialog itself is not on screen yet: isVisible() would still be
    // false after show(), and the box would be set again for each further text curve.
    m_resampleTextCurvesChk->hide();
    for (const PdmSharedCurveGroup &group : m_groups) {
        for (const PdmSharedCurve &curve : group->curveList()) {
            if (m_resampleTextCurvesChk->isHidden() && qobject_cast<PdmTextCurve *>(curve.data())) {
                m_resampleTextCurvesChk->show();
                m_resampleTextCurvesChk->setChecked(true);
            }
        }
    }
    // Ok leads to okRequested rather than straight to accept(), so a rejected entry leaves the
    // dialog open with the typed values.
    connect(m_okBtn, &QPushButton::clicked, this, &ResampleCurveGroupDlg::okRequested);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

ResampleCurveGroupDlg::~ResampleCurveGroupDlg()
{
    CALL_STACK_SCOPE("ResampleCurveGroupDlg::~ResampleCurveGroupDlg");
}

QVector<double> ResampleCurveGroupDlg::regularIndex(double start, double spacing, double last)
{
    CALL_STACK_SCOPE("ResampleCurveGroupDlg::regularIndex");
    // Written as a negated comparison so that a NaN spacing is refused too.
    if (!(spacing > 0.0) || !std::isfinite(start) || !std::isfinite(last))
        return {};
    // The count in double: a long gap never overflows an int.
    const double span = std::max(0.0, (last - start) / spacing);
    double count = std::floor(span) + 1.0;
    if (start + (count - 1.0) * spacing < last)
        count += 1.0;
    // An index has at least two rows, even when last equals or precedes start: start 100 with
    // spacing 0.5 then gives 100 and 100.5.
    if (count < 2.0)
        count = 2.0;
    // Checked before the conversion below, so the count, which may even be infinite here, fits the
    // integer type.
    if (count > double(maxRows))
        return {};
    QVector<double> values;
    values.resize(static_cast<qsizetype>(count));
    // Each value is computed from start rather than by adding to the previous one, so rounding
    // errors do not pile up down a long index.
    for (qsizetype k = 0; k < values.size(); ++k)
        values[k] = start + double(k) * spacing;
    return values;
}

// Samples y, given at depths x, at each target. Both x and targets must be in increasing order, y
// must be as long as x, and invalid is either empty or of that same length. With step the result
// is an existing sample, which suits codes: between 3 and 7 a blend would invent a 5. Otherwise it
// is linear between the two surrounding samples and extended along the end pairs outside them.
QVector<double> ResampleCurveGroupDlg::resampleValues(const QVector<double> &x, const QVector<double> &y,
                                                      const QBitArray &invalid, double na,
                                                      const QVector<double> &targets, bool step, bool naIsMissing,
                                                      double *low, double *high)
{
    CALL_STACK_SCOPE("ResampleCurveGroupDlg::resampleValues");
    const int n = int(x.size());
    // Every position is written once below (memset here, not a fill with the NA).
    QVector<double> out(targets.size());
    // The limits start inverted, so the first real value sets both. If nothing but NA is written,
    // low stays above high; the callers' variables are filled at once so that the early return
    // below leaves them in that same state.
    double lo = std::numeric_limits<double>::max();
    double hi = -std::numeric_limits<double>::max();
    if (low)
        *low = lo;
    if (high)
        *high = hi;
    if (n == 0) {
        out.fill(na);
        return out;
    }
    const bool marks = !invalid.isEmpty();
    const double *yv = y.constData();
    // A sample is unusable when flagged, not finite, or equal to an NA the source curve really
    // declares. Without naIsMissing, the value in na is just the filler for gaps, and a reading
    // that happens to equal it still counts as a reading.
    const auto bad = [&](int k) {
        return (marks && invalid.testBit(k)) || !std::isfinite(yv[k]) || (naIsMissing && yv[k] == na);
    };
    double *w = out.data();
    const double *xv = x.constData();
    const double *tv = targets.constData();
    // Every value written other than the NA widens the limits.
    const auto put = [&](qsizetype t, double v) {
        w[t] = v;
        if (v != na) {
            lo = v < lo ? v : lo;
            hi = v > hi ? v : hi;
        }
    };
    int upper = 0; // the first sample at or after the target; one forward pass
    for (qsizetype t = 0; t < targets.size(); ++t) {
        const double target = tv[t];
        // upper is not reset between targets, so the cost is one walk over samples plus targets. A
        // target smaller than the one before it would find the wrong neighbours.
        while (upper < n && xv[upper] < target)
            ++upper;
        if (step) {
            // The last sample at or before the target, the first one before all.
            int at = upper < n && xv[upper] == target ? upper : upper - 1;
            at = std::max(at, 0);
            // No neighbour stands in here: an unusable sample gives NA until the next sample's
            // depth is reached.
            put(t, bad(at) ? na : yv[at]);
            continue;
        }
        // One sample has no pair to form a slope, so its value holds at every target.
        if (n == 1) {
            put(t, bad(0) ? na : yv[0]);
            continue;
        }
        // An invalidated sample stays without a value; it is no neighbour's either.
        if (upper < n && xv[upper] == target && bad(upper)) {
            w[t] = na;
            continue;
        }
        // Clamping keeps a full pair at both ends. With depths 10 and 20 and values 1 and 3,
        // target 15 gives 1 + 2 * 5 / 10 = 2; target 5 has upper 0, uses the same pair and gives
        // 0; target 25 has upper 2 and gives 4.
        const int i1 = std::clamp(upper, 1, n - 1);
        const int i0 = i1 - 1;
        const bool bad0 = bad(i0);
        const bool bad1 = bad(i1);
        if (bad0 && bad1) {
            w[t] = na;
            continue;
        }
        // With one usable neighbour its value is held flat across the gap. Equal depths would
        // divide by zero; that can arise only outside the sampled range, because inside it the
        // lower neighbour lies strictly before the target.
        if (bad0 || bad1 || xv[i1] == xv[i0]) {
            put(t, bad0 ? yv[i1] : yv[i0]);
            continue;
        }
        put(t, yv[i0] + (yv[i1] - yv[i0]) * (target - xv[i0]) / (xv[i1] - xv[i0]));
    }
    if (low)
        *low = lo;
    if (high)
        *high = hi;
    return out;
}

// Returns true when the run may go on. On false, a filled message is an error for okRequested to
// show, while an empty one means the user declined the extrapolation question and needs no further
// word.
bool ResampleCurveGroupDlg::validateFields(QString &message)
{
    CALL_STACK_SCOPE("ResampleCurveGroupDlg::validateFields");
    message.clear();
    // Reuses the label's own text, minus the colon, so both missing fields are listed under the
    // names seen in the form.
    if (m_firstIndexLed->text().isEmpty())
        message += QStringLiteral("   ") + tr("Início (do índice):").remove(QLatin1Char(':')) + QLatin1Char('\n');
    if (m_resampleSpacingLed->text().isEmpty())
        message += QStringLiteral("   ") + tr("Espaçamento:").remove(QLatin1Char(':')) + QLatin1Char('\n');
    if (!message.isEmpty()) {
        message.prepend(tr("Campos obrigatórios não preenchidos:\n"));
        return false;
    }
    double spacing = 0.0;
    if (!qtReadNumber(m_resampleSpacingLed->text(), &spacing) || !(spacing > 0.0) || !std::isfinite(spacing)) {
        message = tr("O espaçamento deve ser maior que zero.");
        return false;
    }
    double start = 0.0;
    if (!qtReadNumber(m_firstIndexLed->text(), &start) || !std::isfinite(start)) {
        message = tr("O valor inicial do novo índice não é um número.");
        return false;
    }
    double leading = 0.0;
    // One unsuitable group refuses the whole request, before anything is created. Groups whose
    // index is not numeric or can't be loaded are passed over here; okRequested deals with them.
    for (const PdmSharedCurveGroup &group : m_groups) {
        const PdmSharedNumericIndex index = pdmCast<PdmNumericIndex>(group->index());
        if (!index || !index->loadData())
            continue;
        // An index may run downwards, so the ends are ordered by value, not by position.
        const double first = std::min(index->firstValue(), index->lastValue());
        const double last = std::max(index->firstValue(), index->lastValue());
        if (last <= start) {
            message = tr("O valor inicial do novo índice deve ser menor que o valor final do índice de cada grupo de "
                         "curvas selecionado para reamostragem.\nO valor final do índice do grupo de curvas %1 é %2.")
                          .arg(group->name(), QString::number(last, 'g', 6));
            return false;
        }
        if (regularIndex(start, spacing, last).isEmpty()) {
            message = tr("O novo índice do grupo de curvas %1 teria mais de %2 valores. Aumente o espaçamento.")
                          .arg(group->name())
                          .arg(maxRows);
            return false;
        }
        // Counts the new rows before the group's first depth and keeps the largest count. Start
        // 90, spacing 1 and first depth 100 give 10, which prompts the question below; start 97.5
        // with spacing 0.5 gives exactly 5 and does not.
        if (first > start)
            leading = std::max(leading, std::ceil(std::fabs(first - start) / spacing));
    }
    if (leading > 5.0) {
        const QString text = tr("A partir do valor inicial e do espaçamento definidos para o novo índice, até %1 "
                                "extrapolações serão executadas em um mesmo grupo de curvas até que o valor inicial do "
                                "índice original seja encontrado.\nDeseja prosseguir?")
                                 .arg(QString::number(leading, 'f', 0));
        if (!DataActionDialogs::instance()->question(QStringLiteral("RESAMPLECURVEGROUPDLG_VALIDATEFIELDS"),
                                                     tr("Aviso"), text))
            return false;
    }
    return true;
}

// Creates the resampled copy of one group and adds its commands to parent. The index and curves
// must already be loaded. A null result means the depths are in no usable order; that is decided
// before anything is created, so such a group leaves nothing under parent. Curves that can't be
// handled are named in failedCurves without stopping the others.
PdmSharedCurveGroup ResampleCurveGroupDlg::resampleGroup(const PdmSharedCurveGroup &group, double start,
                                                         double spacing, PdmuUndoCommand *parent,
                                                         QStringList *failedCurves)
{
    CALL_STACK_SCOPE("ResampleCurveGroupDlg::resampleGroup");
    PdmDataManager *dm = m_dataManager;
    const PdmSharedNumericIndex index = pdmCast<PdmNumericIndex>(group->index());
    QVector<double> depths;
    bool reversed = false;
    if (!resampleDepths(index, &depths, &reversed))
        return PdmSharedCurveGroup();
    const int rows = int(depths.size());
    // last() needs a non-empty vector, so an index without depths uses start as its own end.
    const QVector<double> targets = regularIndex(start, spacing, depths.isEmpty() ? start : depths.last());

    auto *rawIndex = new PdmNumericIndex(index->name(), dm);
    const PdmSharedIndex newIndex = dm->createShared<PdmIndex>(rawIndex);
    rawIndex->loadData(nullptr);
    rawIndex->dataVector()->setData(targets);
    rawIndex->setUnit(index->unit());
    rawIndex->setDescription(index->description());
    rawIndex->setSemantic(index->semantic());
    rawIndex->setMeasureDatum(index->measureDatum(), true);
    double offset = 0.0;
    Unit offsetUnit;
    if (index->userOffset(&offset, &offsetUnit))
        rawIndex->setUserOffset(offset, offsetUnit);

    // Names already taken in the well, so that the new group does not clash with a sibling or with
    // an earlier resampling. Without a well the set stays empty.
    QSet<QString> used;
    const PdmSharedWell well = group->well();
    if (well) {
        for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
            if (const PdmSharedCurveGroup other = handle.data())
                used.insert(other->name());
        }
    }
    const QString name = makeUniqueName(used, group->name() + tr("_reamostrado"));
    const PdmSharedCurveGroup target = dm->createShared(new PdmCurveGroup(name));
    target->setIndex(newIndex, target);
    PdmuOriginControl::makeOriginCommand(dm, target, 3, resampleOperation, parent);
    new PdmuAddCurveGroupCommand(dm, well, target, parent);
    // The new group's attribute group: copies of the source group's attributes.
    PdmxuCurveOperations::copyAttributeGroup(group, target, dm, parent);

    // A hidden box means the groups have no text curves, so its state is not consulted.
    const bool texts = !m_resampleTextCurvesChk->isHidden() && m_resampleTextCurvesChk->isChecked();
    const double copyNa = PdmxuCurveOperations::defaultNaValue();
    for (const PdmSharedCurve &curve : group->curveList()) {
        const QString curveName = curve->name();
        PdmSharedCurve copy;
        if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data())) {
            // The source's own NA is kept where it has one. The new curve is given an NA in either
            // case, since sampling can leave gaps in a curve that had none.
            const double na = numeric->hasNa() ? numeric->naValue() : copyNa;
            QVector<double> values;
            QBitArray invalid;
            resampleRead(resampleVector(numeric->dataHandle()), na, rows, reversed, &values, &invalid);
            auto *raw = new PdmNumericCurve(curveName, dm);
            copy = dm->createShared<PdmCurve>(raw);
            // Must come before the vector is fetched from the data handle, because resampleWrite
            // uses it without a null test.
            raw->loadData();
            // Unit and NA first: the values then come with their limits, in one change.
            raw->setUnit(numeric->unit());
            raw->setNaValue(true, na);
            double low = 0.0;
            double high = 0.0;
            const QVector<double> out = resampleValues(depths, values, invalid, na, targets,
                                                       PdmxuCurveOperations::isLithologyCodeCurve(curve),
                                                       numeric->hasNa(), &low, &high);
            resampleWrite(resampleVector(raw->dataHandle()), out, low, high);
        } else if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data())) {
            auto *raw = new PdmMultipleNumericCurve(multiple->dimensions(), curveName, dm);
            copy = dm->createShared<PdmCurve>(raw);
            raw->loadData();
            // Each dimension carries its own unit, NA, flags and limits, so each is sampled as a
            // separate column, linearly in every case.
            for (int d = 0; d < multiple->dimensions(); ++d) {
                const double na = multiple->hasNa(d) ? multiple->naValue(d) : copyNa;
                QVector<double> values;
                QBitArray invalid;
                resampleRead(resampleVector(multiple->dataHandle(d)), na, rows, reversed, &values, &invalid);
                raw->setDimName(d, multiple->dimName(d));
                raw->setUnit(d, multiple->unit(d));
                raw->setNaValue(d, true, na);
                double low = 0.0;
                double high = 0.0;
                const QVector<double> out =
                    resampleValues(depths, values, invalid, na, targets, false, multiple->hasNa(d), &low, &high);
                resampleWrite(resampleVector(raw->dataHandle(d)), out, low, high);
            }
        } else if (auto *text = qobject_cast<PdmTextCurve *>(curve.data())) {
            // Left out by the user's choice, so it is not reported among the failed curves.
            if (!texts)
                continue;
            const PdmSharedTextData data = text->dataHandle().data();
            const QVector<QString> source =
                resampleOrdered(data ? data->vector()->data() : QVector<QString>(), reversed);
            auto *raw = new PdmTextCurve(curveName, dm);
            copy = dm->createShared<PdmCurve>(raw);
            raw->loadData();
            // Rows start as NA, or as empty text without one, and stay so if the source column is
            // empty or its length differs from the index.
            QVector<QString> out(targets.size(), text->hasNa() ? text->naValue() : QString());
            const bool step = PdmxuCurveOperations::isLithologyCodeCurve(curve);
            int upper = 0;
            for (qsizetype t = 0; t < targets.size() && !source.isEmpty() && source.size() == rows; ++t) {
                while (upper < rows && depths.at(upper) < targets.at(t))
                    ++upper;
                int at = 0;
                if (step || rows == 1) {
                    at = upper < rows && depths.at(upper) == targets.at(t) ? upper : std::max(upper - 1, 0);
                } else {
                    // With depths 10 and 20, target 14 is 4 from the first and 6 from the second
                    // and takes the first; 15 is a tie and takes the second. Outside the range one
                    // difference turns negative, which selects the end sample.
                    const int i1 = std::clamp(upper, 1, rows - 1);
                    // The nearer sample, the later one at equal distance.
                    at = targets.at(t) - depths.at(i1 - 1) < depths.at(i1) - targets.at(t) ? i1 - 1 : i1;
                }
                out[t] = source.at(at);
            }
            raw->dataHandle().data()->vector()->setData(out);
            raw->setNaValue(text->hasNa(), text->naValue());
        } else if (qobject_cast<PdmScriptedNumericCurve *>(curve.data())) {
            // The copy is given the target group and parent directly, so this branch skips the add
            // and origin commands at the end of the loop. The new curve is then looked up by name
            // to remap its symbols.
            if (!PdmxuCurveOperations::copyCurveToGroup(dm, curve, target, curveName, resampleOperation, false, parent)) {
                failedCurves->append(PdmuCurveGroupFullName(group) + fullNameSeparator() + curveName);
                continue;
            }
            const auto made = pdmCast<PdmScriptedNumericCurve>(target->curve(curveName));
            if (made)
                PdmxuCurveOperations::remapScriptSymbols(pdmCast<PdmScriptedNumericCurve>(curve), made, dm, parent);
            continue;
        }
        // Reached without a copy when the curve is of none of the kinds handled above.
        if (!copy) {
            failedCurves->append(PdmuCurveGroupFullName(group) + fullNameSeparator() + curveName);
            continue;
        }
        // Description, semantic and a lithology-code curve's mapping attributes.
        PdmxuCurveOperations::copyCurveProperties(curve, copy);
        new PdmuAddCurveCommand(dm, target, copy, parent);
        PdmuOriginControl::makeOriginCommand(dm, copy, 3, resampleOperation, parent, curve->origin().data());
    }
    return target;
}

// Runs the whole request. A group that fails to load or is out of order is reported and the rest
// go on, so one run can succeed in part.
void ResampleCurveGroupDlg::okRequested()
{
    CALL_STACK_SCOPE("ResampleCurveGroupDlg::okRequested");
    DataActionDialogs *dialogs = DataActionDialogs::instance();
    QString message;
    if (!validateFields(message)) {
        if (!message.isEmpty())
            dialogs->warning(tr("Erro"), message);
        return;
    }
    double start = 0.0;
    double spacing = 0.0;
    qtReadNumber(m_firstIndexLed->text(), &start);
    qtReadNumber(m_resampleSpacingLed->text(), &spacing);
    QStringList failed;
    QStringList unsorted;
    QStringList failedCurves;
    QString summary;
    // Owns the gathered commands until they are handed to the undo manager; if nothing was
    // produced, it is destroyed with its contents on leaving.
    auto parent = std::make_unique<PdmuUndoCommand>(tr("Reamostragem"));
    for (const PdmSharedCurveGroup &group : m_groups) {
        const PdmSharedNumericIndex index = pdmCast<PdmNumericIndex>(group->index());
        if (!index || !m_dataManager)
            continue;
        bool loaded = index->loadData();
        // A single curve that can't be loaded excludes its whole group, and after the first
        // failure the remaining curves are not loaded.
        for (const PdmSharedCurve &curve : group->curveList())
            loaded = loaded && curve->loadData();
        if (!loaded) {
            failed << group->name();
            continue;
        }
        if (!resampleGroup(group, start, spacing, parent.get(), &failedCurves)) {
            unsorted << group->name();
            continue;
        }
        // The undo text names the first group that was resampled; the others are covered by a
        // suffix.
        if (summary.isEmpty())
            summary = PdmuCurveGroupFullName(group);
    }
    if (!failed.isEmpty())
        dialogs->warning(tr("Erro"), tr("Falha ao executar a reamostragem.\nNão foi possível carregar os dados do(s) "
                                        "grupo(s) de curvas: %1.\n")
                                         .arg(failed.join(QLatin1Char(','))));
    if (!unsorted.isEmpty())
        dialogs->warning(tr("Erro"), tr("O índice do(s) grupo(s) de curvas %1 não está ordenado: não foi(ram) "
                                        "reamostrado(s).")
                                         .arg(unsorted.join(QLatin1Char(','))));
    if (!failedCurves.isEmpty())
        dialogs->warning(tr("Aviso"), tr("As seguintes curvas não puderam ser reamostradas: %1.")
                                          .arg(failedCurves.join(QLatin1String(", "))));
    // With no child command there is nothing to undo, so nothing is pushed and the dialog simply
    // closes.
    if (parent->childCount() > 0) {
        if (m_groups.size() - failed.size() - unsorted.size() > 1)
            summary += tr(" e outros");
        parent->appendText(summary);
        // A step the undo stack refuses changes nothing: told, and the dialog stays open.
        QString refusal;
        // release() gives up ownership, so parent must not be used after this call, whether the
        // push succeeds or not.
        if (!PdmuUndoManager::instance()->pushCommand(parent.release(), &refusal)) {
            dialogs->warning(tr("Erro"), refusal);
            return;
        }
    }
    accept();
}

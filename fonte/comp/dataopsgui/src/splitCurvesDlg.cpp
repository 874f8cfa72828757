/*
 * Splits the selected curves of one group at a typed index position into two new groups. The
 * dialog shows the limits of the group's index, and validateFields() checks the position against
 * them. firstPartRows() then turns the position into one flag per row, true for the first part,
 * and that same mask cuts the index and each curve, which keeps them aligned. okRequested()
 * collects the new groups, curves, attributes and origins under one parent undo command and pushes
 * it as a single step. The source group and its curves are only read.
 */
#include "splitCurvesDlg.h"

#include "callStack.h"
#include "dataActionDialogs.h"
#include "mergeCurvesDlg.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmMath.h"
#include "pdmStyleUtils.h"
#include "pdmWell.h"
#include "pdmuAddCommands.h"
#include "pdmuOriginControl.h"
#include "pdmuTexts.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmxuCurveOperations.h"
#include "qtNumberText.h"
#include "uniqueNameGenerator.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <memory>

namespace {

// Passed with every origin command and equation copy made by the split, so that all new objects
// carry the same operation.
const int splitOperation = 15;

// One part of a vector: the values of the rows taken, with their invalid marks.
template <class T>
void splitPart(const PdmVector<T> *from, PdmVector<T> *to, const QVector<bool> &rows, bool first)
{
    // Invalid marks are stored by position in the part, taken before the value is appended. With
    // rows {true, true, false, false}, first false and source row 3 invalid, position 1 of the
    // part is marked. Rows beyond the end of the source, or a null source, get a default value so
    // that the part keeps the length of its index.
    QVector<T> values;
    QVector<int> invalid;
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.at(row) != first)
            continue;
        if (from && row < from->size()) {
            if (!from->isValid(row))
                invalid << int(values.size());
            values << from->value(row);
        } else {
            values << T();
        }
    }
    // The data goes in before the marks, since the marks refer to positions in the new data.
    to->beginUpdate();
    to->setData(values);
    for (int row : invalid)
        to->setValid(row, false);
    to->endUpdate();
}

// Returns null when the handle has no data. splitPart() accepts that for the source but
// dereferences the destination, so new curves call loadData() first.
PdmNumericVector *splitVector(const PdmNumericDataHandle &handle)
{
    const PdmSharedNumericData data = handle.data();
    return data ? data->vector() : nullptr;
}

// Intervals stored upward: the last row's top above the first row's.
// An interval holds a depth when its top and its base do.
bool intervalHasDepth(const PdmIntervalIndex &interval, qsizetype row)
{
    return PdmxuCurveOperations::hasDepth(*interval.topVector(), row)
           && PdmxuCurveOperations::hasDepth(*interval.baseVector(), row);
}

// The rows whose interval holds a depth, in stored order.
QVector<int> intervalDepthRows(const PdmSharedIntervalIndex &interval)
{
    QVector<int> rows;
    // Top and base may differ in length; only rows present in both are looked at, and a null
    // interval gives no rows.
    const qsizetype n = interval ? std::min(interval->topVector()->size(), interval->baseVector()->size()) : 0;
    for (qsizetype row = 0; row < n; ++row) {
        if (intervalHasDepth(*interval, row))
            rows.append(int(row));
    }
    return rows;
}

// Stored deepest first, by the rows that hold a depth.
bool intervalsUpward(const PdmSharedIntervalIndex &interval)
{
    // Compares only the first and last rows with a depth: tops 30, 20, 10 are upward since 10 <
    // 30. One row, or a null interval, gives false before the interval is dereferenced, and
    // firstPartRows() relies on that for other index kinds.
    const QVector<int> rows = intervalDepthRows(interval);
    return rows.size() > 1 && interval->topVector()->value(rows.last()) < interval->topVector()->value(rows.first());
}

// The part of the source curve in a new curve of its kind; null for a scripted curve.
PdmSharedCurve splitCurve(PdmDataManager *dm, const PdmSharedCurve &source, const QVector<bool> &rows, bool first)
{
    PdmSharedCurve copy;
    const QString name = source->name();
    if (auto *numeric = qobject_cast<PdmNumericCurve *>(source.data())) {
        // The shared pointer takes over the new curve at once, while raw keeps its concrete type
        // for the calls below.
        auto *raw = new PdmNumericCurve(name, dm);
        copy = dm->createShared<PdmCurve>(raw);
        raw->loadData();
        splitPart(splitVector(numeric->dataHandle()), splitVector(raw->dataHandle()), rows, first);
        raw->setUnit(numeric->unit());
        raw->setNaValue(numeric->hasNa(), numeric->naValue());
    } else if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(source.data())) {
        auto *raw = new PdmMultipleNumericCurve(multiple->dimensions(), name, dm);
        copy = dm->createShared<PdmCurve>(raw);
        raw->loadData();
        // Each dimension has its own data, name, unit and no-data value, and all are cut with the
        // same mask.
        for (int d = 0; d < multiple->dimensions(); ++d) {
            splitPart(splitVector(multiple->dataHandle(d)), splitVector(raw->dataHandle(d)), rows, first);
            raw->setDimName(d, multiple->dimName(d));
            raw->setUnit(d, multiple->unit(d));
            raw->setNaValue(d, multiple->hasNa(d), multiple->naValue(d));
        }
    } else if (auto *text = qobject_cast<PdmTextCurve *>(source.data())) {
        auto *raw = new PdmTextCurve(name, dm);
        copy = dm->createShared<PdmCurve>(raw);
        raw->loadData();
        const PdmSharedTextData from = text->dataHandle().data();
        splitPart(from ? from->vector() : nullptr, raw->dataHandle().data()->vector(), rows, first);
        raw->setNaValue(text->hasNa(), text->naValue());
    } else {
        // The caller treats null as a request to copy the curve as an equation later on.
        return PdmSharedCurve();
    }
    // Description, semantic and a lithology-code curve's mapping attributes.
    PdmxuCurveOperations::copyCurveProperties(source, copy);
    return copy;
}

// The part of the source index in a new index of its kind.
PdmSharedIndex splitIndex(PdmDataManager *dm, const PdmSharedIndex &source, const QVector<bool> &rows, bool first)
{
    // Only the sequential index needs this count, as it holds a number of points and no values: 10
    // points with 4 flagged true give parts of 4 and 6 points.
    const int count = int(std::count(rows.cbegin(), rows.cend(), first));
    PdmSharedIndex index;
    if (auto numeric = pdmCast<PdmNumericIndex>(source)) {
        auto *raw = new PdmNumericIndex(source->name(), dm);
        index = dm->createShared<PdmIndex>(raw);
        raw->loadData(nullptr);
        splitPart<double>(numeric->dataVector(), raw->dataVector(), rows, first);
        raw->setUnit(numeric->unit());
        raw->setMeasureDatum(numeric->measureDatum(), true);
        double offset = 0.0;
        Unit unit;
        // The offset is copied only when the source has one; otherwise the new index is left
        // without any.
        if (numeric->userOffset(&offset, &unit))
            raw->setUserOffset(offset, unit);
    } else if (auto interval = pdmCast<PdmIntervalIndex>(source)) {
        auto *raw = new PdmIntervalIndex(source->name(), dm);
        index = dm->createShared<PdmIndex>(raw);
        raw->loadData(nullptr);
        splitPart<double>(interval->topVector(), raw->topVector(), rows, first);
        // Tops and bases are cut with the same mask, so each interval stays whole and goes to one
        // part.
        splitPart<double>(interval->baseVector(), raw->baseVector(), rows, first);
        raw->setUnit(interval->unit());
        raw->setMeasureDatum(interval->measureDatum(), true);
        double offset = 0.0;
        Unit unit;
        if (interval->userOffset(&offset, &unit))
            raw->setUserOffset(offset, unit);
    } else {
        auto *raw = new PdmSequentialIndex(source->name(), PdmId());
        index = dm->createShared<PdmIndex>(raw);
        raw->setNumPoints(count);
    }
    index->setDescription(source->description());
    index->setSemantic(source->semantic());
    return index;
}

} // namespace

SplitCurvesDlg::SplitCurvesDlg(PdmDataManager *dataManager, const QList<PdmSharedCurve> &curves, QWidget *parent,
                               Qt::WindowFlags flags)
    : QDialog(parent, flags), m_dataManager(dataManager), m_curves(curves)
{
    CALL_STACK_SCOPE("SplitCurvesDlg::SplitCurvesDlg");
    setObjectName(QStringLiteral("SplitCurvesDlg"));
    setWindowTitle(tr("Dividir curvas"));
    resize(370, 180);
    const char *mandatory = "color: rgb(0, 0, 255);";
    auto *grid = new QGridLayout(this);
    m_splitValueLbl = new QLabel(tr("Posição da divisão: "), this);
    m_splitValueLbl->setObjectName(QStringLiteral("splitValueLbl"));
    m_splitValueLbl->setStyleSheet(QLatin1String(mandatory));
    m_splitValueLed = new QLineEdit(this);
    m_splitValueLed->setObjectName(QStringLiteral("splitValueLed"));
    m_splitValueLed->setValidator(new QtNumberValidator(m_splitValueLed));
    m_splitValueLed->setWhatsThis(
        tr("<html><head/><body><p>Informe a posição utilizada para dividir as curvas. Este valor deve estar contido "
           "no intervalo definido pelo índice do grupo de curvas que contém as curvas selecionadas para divisão.</p>"
           "</body></html>"));
    grid->addWidget(m_splitValueLbl, 0, 0);
    grid->addWidget(m_splitValueLed, 0, 1);
    auto *box = new QGroupBox(tr("Informações sobre o índice"), this);
    box->setObjectName(QStringLiteral("groupBox"));
    box->setWhatsThis(tr("<html><head/><body><p>Limites do índice do grupo de curvas que contém as curvas "
                         "selecionadas para divisão.</p></body></html>"));
    auto *form = new QFormLayout(box);
    auto *unitLbl = new QLabel(tr("Unidade:"), box);
    unitLbl->setObjectName(QStringLiteral("indexUnitLbl"));
    m_indexUnitLed = new QLineEdit(box);
    m_indexUnitLed->setObjectName(QStringLiteral("indexUnitLed"));
    m_indexStartLed = new QLineEdit(box);
    m_indexStartLed->setObjectName(QStringLiteral("indexStartLed"));
    m_indexEndLed = new QLineEdit(box);
    m_indexEndLed->setObjectName(QStringLiteral("indexEndLed"));
    for (QLineEdit *edit : {m_indexUnitLed, m_indexStartLed, m_indexEndLed})
        edit->setReadOnly(true);
    form->addRow(unitLbl, m_indexUnitLed);
    form->addRow(tr("Menor valor:"), m_indexStartLed);
    form->addRow(tr("Maior valor:"), m_indexEndLed);
    grid->addWidget(box, 1, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    auto *legend = new QLabel(tr("Campos obrigatórios"), this);
    legend->setObjectName(QStringLiteral("label"));
    legend->setStyleSheet(QLatin1String(mandatory));
    m_okBtn = new QPushButton(tr("Ok"), this);
    m_okBtn->setObjectName(QStringLiteral("okBtn"));
    m_cancelBtn = new QPushButton(tr("Cancelar"), this);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    buttons->addWidget(legend);
    buttons->addStretch();
    buttons->addWidget(m_okBtn);
    buttons->addWidget(m_cancelBtn);
    grid->addLayout(buttons, 2, 0, 1, 2);

    // The group of the first curve stands for all of them, as checkSelection() demands a common
    // group.
    const PdmSharedCurveGroup group = m_curves.isEmpty() ? PdmSharedCurveGroup() : m_curves.first()->group();
    const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
    if (index && index->loadData()) {
        Unit unit;
        if (auto numeric = pdmCast<PdmNumericIndex>(index))
            unit = numeric->unit();
        else if (auto interval = pdmCast<PdmIntervalIndex>(index))
            unit = interval->unit();
        m_indexUnitLed->setText(unit.symbol());
        // A sequential index has no unit, so both the label and the field are hidden.
        unitLbl->setVisible(!pdmCast<PdmSequentialIndex>(index));
        m_indexUnitLed->setVisible(!pdmCast<PdmSequentialIndex>(index));
        double first = 0.0;
        double last = 0.0;
        if (auto numeric = pdmCast<PdmNumericIndex>(index)) {
            // A decreasing index has its smallest value at the end, so the limits are ordered
            // here.
            first = std::min(numeric->firstValue(), numeric->lastValue());
            last = std::max(numeric->firstValue(), numeric->lastValue());
        } else if (auto interval = pdmCast<PdmIntervalIndex>(index)) {
            // The shallowest top and the deepest base, whichever way the rows are stored; an
            // interval without a depth bounds nothing.
            const QVector<int> rows = intervalDepthRows(interval);
            // Only the end rows are read, which presumes intervals running in one direction.
            // Stored upward as 30-40, 20-30, 10-20 they give the limits 10 and 40. With no depth
            // at all both limits stay 0.
            if (!rows.isEmpty()) {
                const PdmNumericVector *tops = interval->topVector();
                const PdmNumericVector *bases = interval->baseVector();
                first = std::min(tops->value(rows.first()), tops->value(rows.last()));
                last = std::max(bases->value(rows.first()), bases->value(rows.last()));
            }
        } else {
            // The positions of a sequential index are row numbers from zero: 10 points give the
            // limits 0 and 9, and none gives 0 and 0.
            last = std::max(0, index->numValues() - 1);
        }
        // validateFields() reads the limits back from these two fields, so the text must stay a
        // form that qtReadNumber() can parse.
        m_indexStartLed->setText(PdmStyleUtils::formatIndexValue(first, unit, index));
        m_indexEndLed->setText(PdmStyleUtils::formatIndexValue(last, unit, index));
    }
    connect(m_okBtn, &QPushButton::clicked, this, &SplitCurvesDlg::okRequested);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

SplitCurvesDlg::~SplitCurvesDlg()
{
    CALL_STACK_SCOPE("SplitCurvesDlg::~SplitCurvesDlg");
}

// Returns one flag per index row, true for the first part. An empty result means that the index
// cannot be split. A row lying on the position goes to the first part, and the first part is the
// one with the smaller depths whichever way the rows are stored.
QVector<bool> SplitCurvesDlg::firstPartRows(const PdmSharedIndex &index, double position)
{
    CALL_STACK_SCOPE("SplitCurvesDlg::firstPartRows");
    const int rows = index ? index->numValues() : 0;
    QVector<bool> first(rows, false);
    int firstDepthRow = 0;
    int lastDepthRow = rows - 1;
    if (auto numeric = pdmCast<PdmNumericIndex>(index)) {
        const PdmNumericVector *vector = numeric->dataVector();
        // Rows without a depth (the -999.25 rows logs often end with) bound nothing: the order is
        // that of the rows with one, and each goes with the part of the row with a depth before
        // it (those before the first such row, with the part of that row).
        QVector<int> depthRows;
        // Used only to test the order: the depths are a copy, so the rows of the index stay where
        // they are, and the values and marks are resized just to match the depths in length.
        MergeCurvesDlg::Samples samples;
        for (int row = 0; row < rows; ++row) {
            if (PdmxuCurveOperations::hasDepth(*vector, row)) {
                depthRows.append(row);
                samples.depths.append(vector->value(row));
            }
        }
        samples.values.resize(samples.depths.size());
        samples.invalid.resize(samples.depths.size());
        // A decreasing index is read in reverse; any other unsorted one cannot be split.
        if (depthRows.isEmpty() || !MergeCurvesDlg::sortSamples(&samples))
            return {};
        firstDepthRow = depthRows.first();
        lastDepthRow = depthRows.last();
        for (const int row : depthRows) {
            const double v = vector->value(row);
            // The tolerance keeps a row in the first part when its depth and the typed position
            // differ only by rounding. The test is by value, so depths 30, 20, 10 split at 20 give
            // false, true, true.
            first[row] = v < position || isAlmostEqual(v, position);
        }
        // Runs after all rows with a depth have their flag, since the others copy it. For depths
        // none, 10, 20, none, 30 split at 20, row 0 copies row 1 and row 3 copies row 2, giving
        // true, true, true, true, false.
        int part = firstDepthRow;
        for (int row = 0; row < rows; ++row) {
            if (PdmxuCurveOperations::hasDepth(*vector, row))
                part = row;
            else
                first[row] = first[part];
        }
    } else if (auto interval = pdmCast<PdmIntervalIndex>(index)) {
        // The first interval holding the position is the last row of the first part, else the
        // last one starting before it. Intervals stored upward (the deepest first) are read
        // from the last row, so that the first part is the upper one as for a numeric index.
        // Intervals without a depth bound nothing: each goes with the part of the interval
        // before it (those before the first, with the part of that one).
        const QVector<int> depthRows = intervalDepthRows(interval);
        const int count = int(depthRows.size());
        const bool upward = intervalsUpward(interval);
        // Maps a step counted from the shallowest interval to its stored row. With three upward
        // intervals step 0 is the last of them.
        const auto at = [&depthRows, count, upward](int k) { return depthRows.at(upward ? count - 1 - k : k); };
        // Stays -1 when the position lies above every interval. For 0-10, 10-20 and 30-40,
        // position 10 stops at step 0, because a shared border belongs to the upper interval;
        // position 25, in the gap, ends with step 1, the last interval starting before it.
        int k = -1;
        for (int step = 0; step < count; ++step) {
            const double top = interval->topVector()->value(at(step));
            const double base = interval->baseVector()->value(at(step));
            if ((top < position || isAlmostEqual(top, position)) && (position < base || isAlmostEqual(base, position))) {
                k = step;
                break;
            }
            if (top < position)
                k = step;
        }
        // Even with k at -1 the shallowest interval is taken, so the first part is not left empty.
        for (int step = 0; step <= std::max(k, 0) && step < count; ++step)
            first[at(step)] = true;
        // Without this test depthRows.first() would be called on an empty list when no interval
        // has a depth.
        if (count > 0) {
            int part = depthRows.first();
            for (int row = 0; row < rows; ++row) {
                if (intervalHasDepth(*interval, row))
                    part = row;
                else
                    first[row] = first[part];
            }
            firstDepthRow = depthRows.first();
            lastDepthRow = depthRows.last();
        }
    } else {
        // The position is cut to a whole row number and that row is included: 3.7 puts rows 0 to 3
        // in the first part.
        const int k = int(position);
        for (int row = 0; row <= std::max(k, 0) && row < rows; ++row)
            first[row] = true;
    }
    // The first part always has row 0 (a position just below the first value).
    if (rows > 0 && std::find(first.cbegin(), first.cend(), true) == first.cend()) {
        // In a decreasing index the smallest depth is in the last row, so that row is taken in
        // place of row 0: depths 30, 20, 10 with a position just below 10 give false, false, true.
        // For other index kinds the cast is null and the comparison stops before using it.
        const bool decreasing = pdmCast<PdmNumericIndex>(index) && lastDepthRow > firstDepthRow
                                && pdmCast<PdmNumericIndex>(index)->dataVector()->value(firstDepthRow)
                                       > pdmCast<PdmNumericIndex>(index)->dataVector()->value(lastDepthRow);
        first[decreasing || intervalsUpward(pdmCast<PdmIntervalIndex>(index)) ? rows - 1 : 0] = true;
    }
    return first;
}

// Stops at the first problem and describes it in message, which is empty on success.
bool SplitCurvesDlg::validateFields(QString &message)
{
    CALL_STACK_SCOPE("SplitCurvesDlg::validateFields");
    message.clear();
    if (m_splitValueLed->text().trimmed().isEmpty()) {
        // text() returns a copy, so removing the colon does not alter the label on screen.
        message = tr("Campos obrigatórios não preenchidos:\n") + QStringLiteral("   ")
                  + m_splitValueLbl->text().remove(QLatin1Char(':')) + QLatin1Char('\n');
        return false;
    }
    double position = 0.0;
    double first = 0.0;
    double last = 0.0;
    if (!qtReadNumber(m_splitValueLed->text(), &position)) {
        message = tr("A posição da divisão não é um número.");
        return false;
    }
    qtReadNumber(m_indexStartLed->text(), &first);
    qtReadNumber(m_indexEndLed->text(), &last);
    // Both limits are allowed here. A position on the upper limit passes but puts every row in the
    // first part, and okRequested() refuses it then.
    if (first > position || last < position) {
        message = tr("O valor a ser utilizado na divisão das curvas deve estar contido no intervalo definido pelo "
                     "menor e maior valor do índice.");
        return false;
    }
    return true;
}

// Every check comes before the first new object is built, so a refusal up to that point leaves no
// trace and keeps the dialog open for another position.
void SplitCurvesDlg::okRequested()
{
    CALL_STACK_SCOPE("SplitCurvesDlg::okRequested");
    DataActionDialogs *dialogs = DataActionDialogs::instance();
    QString message;
    if (!validateFields(message)) {
        dialogs->warning(tr("Aviso"), message);
        return;
    }
    PdmDataManager *dm = m_dataManager;
    const PdmSharedCurveGroup group = m_curves.isEmpty() ? PdmSharedCurveGroup() : m_curves.first()->group();
    const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
    if (!dm || !index || !index->loadData()) {
        dialogs->warning(tr("Erro"), tr("Falha ao carregar dados do índice do grupo de curvas que contém as curvas "
                                        "selecionadas."));
        return;
    }
    // All curves are loaded before any is split, so that one failing curve stops the whole
    // operation.
    for (const PdmSharedCurve &curve : m_curves) {
        if (!curve->loadData()) {
            dialogs->warning(tr("Erro"), tr("Falha ao carregar dados das curvas selecionadas."));
            return;
        }
    }
    double position = 0.0;
    qtReadNumber(m_splitValueLed->text(), &position);
    const QVector<bool> rows = firstPartRows(index, position);
    if (rows.isEmpty()) {
        dialogs->warning(tr("Erro"), tr("O índice do grupo de curvas não está ordenado: as curvas não podem ser "
                                        "divididas."));
        return;
    }
    // Only the second part needs this test, as firstPartRows() flags at least one row whenever the
    // index has rows.
    if (!rows.contains(false)) {
        dialogs->warning(tr("Aviso"), tr("A divisão nessa posição deixaria o segundo grupo de curvas sem amostras."));
        return;
    }
    const PdmSharedWell well = group->well();
    // Gathers the names of the well's groups so that makeUniqueName() can avoid them; without a
    // well the set stays empty.
    QSet<QString> used;
    if (well) {
        for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
            if (const PdmSharedCurveGroup other = handle.data())
                used.insert(other->name());
        }
    }
    // The unique_ptr owns the command while the commands below are attached to it, and it is given
    // up only at the push.
    auto parent = std::make_unique<PdmuUndoCommand>(tr("Divisão de curva(s)"));
    parent->appendText(PdmuCurveGroupFullName(group));
    QList<PdmSharedCurveGroup> parts;
    for (const QString &suffix : {tr("_dividido1"), tr("_dividido2")}) {
        const PdmSharedCurveGroup part = dm->createShared(new PdmCurveGroup(makeUniqueName(used, group->name() + suffix)));
        // parts is still empty on the first pass, which selects the rows flagged true; the second
        // pass takes the others. The part must therefore be appended after this call.
        part->setIndex(splitIndex(dm, index, rows, parts.isEmpty()), part);
        PdmuOriginControl::makeOriginCommand(dm, part, 3, splitOperation, parent.get());
        parts << part;
    }
    QList<PdmSharedCurve> scripted;
    for (const PdmSharedCurve &curve : m_curves) {
        for (int p = 0; p < 2; ++p) {
            const PdmSharedCurve copy = splitCurve(dm, curve, rows, p == 0);
            if (!copy) {
                // An equation curve yields null for both parts, so it is recorded on the first
                // pass alone to avoid a second entry.
                if (p == 0)
                    scripted << curve;
                continue;
            }
            // The groups already hold their index and split curves when PdmuAddCurveGroupCommand
            // receives them below.
            parts.at(p)->addCurve(copy, parts.at(p));
            PdmuOriginControl::makeOriginCommand(dm, copy, 3, splitOperation, parent.get(), curve->origin().data());
        }
    }
    // This loop precedes the equation copies because their symbols may refer to attributes of the
    // new group, which have to be there first.
    for (const PdmSharedCurveGroup &part : parts) {
        new PdmuAddCurveGroupCommand(dm, well, part, parent.get());
        // Each part gets copies of the group's attributes (equation symbols may read them).
        PdmxuCurveOperations::copyAttributeGroup(group, part, dm, parent.get());
    }
    // Equation curves hold no values: a copy in each part, its symbols pointed at that part.
    for (const PdmSharedCurve &curve : scripted) {
        // The copy is looked up in the part by name, so the symbols can be remapped only after the
        // copy has succeeded.
        for (const PdmSharedCurveGroup &part : parts) {
            if (PdmxuCurveOperations::copyCurveToGroup(dm, curve, part, curve->name(), splitOperation, false, parent.get()))
                PdmxuCurveOperations::remapScriptSymbols(pdmCast<PdmScriptedNumericCurve>(curve),
                                           pdmCast<PdmScriptedNumericCurve>(part->curve(curve->name())), dm,
                                           parent.get());
        }
    }
    // A step the undo stack refuses changes nothing: told, and the dialog stays open.
    QString refusal;
    // release() ends the ownership here whatever the outcome, so the command must not be used
    // after this call.
    if (!PdmuUndoManager::instance()->pushCommand(parent.release(), &refusal)) {
        DataActionDialogs::instance()->warning(tr("Erro"), refusal);
        return;
    }
    accept();
}

// Tells whether the curves can be split together, and if not puts the reason in message, which may
// be null.
bool SplitCurvesDlg::checkSelection(const QList<PdmSharedCurve> &curves, QString *message)
{
    CALL_STACK_SCOPE("SplitCurvesDlg::checkSelection");
    auto refuse = [message](const QString &text) {
        if (message)
            *message = text;
        return false;
    };
    if (curves.isEmpty())
        return refuse(tr("Selecione ao menos uma curva."));
    const PdmSharedCurveGroup group = curves.first()->group();
    // The first curve is tested too, so a selection without a group is refused here and group is
    // not null below this loop.
    for (const PdmSharedCurve &curve : curves) {
        if (!curve->group() || curve->group() != group)
            return refuse(tr("Todas as curvas selecionadas devem pertencer ao mesmo grupo de curvas."));
    }
    const PdmSharedIndex index = group->index();
    // Two parts with at least one row each need two rows or more.
    if (!index || index->numValues() < 2)
        return refuse(tr("O índice do grupo de curvas que contém as curvas selecionadas deve possuir dois ou mais "
                         "elementos."));
    return true;
}

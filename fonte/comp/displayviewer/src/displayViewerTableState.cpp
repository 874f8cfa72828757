// The saved state of the curve-group table viewer and its work datum.

#include "displayViewerTableWidget.h"

#include "callStack.h"
#include "displayViewerDepthMode.h"
#include "displayViewerTableModel.h"
#include "displayViewerTableSortProxy.h"
#include "lithologyManager.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIdGenerator.h"
#include "pdmIndex.h"
#include "pdmWorkObject.h"
#include "pdmvDatumComboButton.h"
#include "displayViewerWidget.h"

#include <QHeaderView>
#include <QStringList>

namespace {

// Gives the number of table columns a curve takes: a multiple numeric curve has one per dimension,
// any other curve one. qobject_cast yields null for a null pointer too, so that case also gives 1.
// The column arithmetic below must use this same count, or it drifts from the header's sections.
int tableStateDimensions(const PdmSharedCurve &curve)
{
    auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data());
    return multiple ? multiple->dimensions() : 1;
}

} // namespace

uint DisplayViewerTableWidget::tagId() const
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::tagId");
    return m_tagId;
}

PdmDepthVisualizationMode DisplayViewerTableWidget::workDatum() const
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::workDatum");
    // Without an index style there is nowhere to read a datum from, so callers get a
    // default-constructed mode.
    if (!m_indexStyle)
        return PdmDepthVisualizationMode();
    return PdmDepthVisualizationMode(m_indexStyle->intAttribute(PdmStyle::WorkDatum),
                                     m_indexStyle->boolAttribute(PdmStyle::WorkTvd));
}

PdmvDatumComboButton *DisplayViewerTableWidget::datumAction() const
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::datumAction");
    return m_datumAction;
}

// Besides filling the map, this saves the index and curve styles, so calling it is not a pure
// read. With no group or model the map comes back empty.
QVariantMap DisplayViewerTableWidget::getTableConfiguration()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::getTableConfiguration");
    QVariantMap state;
    if (!m_shownGroup || !m_model)
        return state;
    QHeaderView *header = horizontalHeader();
    const int n = header->count();
    const int k = m_model->indexColumnCount();
    QStringList widths;
    // Widths run by visual position from 0, index columns included, while the sequence and hide
    // lists start at k. Qt reports size 0 for a hidden section, so hidden columns are written as
    // 0.
    for (int i = 0; i < n; ++i)
        widths.append(QString::number(header->sectionSize(header->logicalIndex(i))));
    // Each identity followed by ";", as the hide list.
    QString sequence;
    QString hidden;
    // Identities of the edited group, not of the auxiliary copy.
    const PdmSharedCurveGroup named = m_curveGroup ? m_curveGroup : m_shownGroup;
    for (int i = k; i < n; ++i) {
        // Walking visual positions and translating to logical ones records the order the user
        // sees. The model's names follow logical order without the index columns, hence the
        // subtraction of k.
        const int logical = header->logicalIndex(i);
        const PdmSharedCurve curve = named->curve(m_model->columnName(logical - k));
        // A column whose curve is not found still writes a null identity, which keeps this list in
        // step with the hide list, entry for entry. A curve with three dimensions writes its
        // identity three times.
        sequence += (curve ? curve->id() : PdmId()).toString() + QLatin1Char(';');
        hidden += header->isSectionHidden(logical) ? QStringLiteral("1;") : QStringLiteral("0;");
    }
    // A table without index columns saves no datum key, and setTableConfiguration tests for that
    // key before reading it.
    if (m_indexStyle && k > 0)
        saveDepthVisualizationMode(state, workDatumKey(), workDatum());
    state.insert(QStringLiteral("columnHideList"), hidden);
    state.insert(QStringLiteral("columnSequencyList"), sequence);
    state.insert(QStringLiteral("columnWidthList"), widths.join(QLatin1Char(';')));
    state.insert(QStringLiteral("columnIndexOrder"), m_model->orderColumn());
    state.insert(QStringLiteral("columnIndexDirection"), m_model->orderAscending());
    state.insert(QStringLiteral("columnPdmUnitList"), QString());
    state.insert(QStringLiteral("tagId"), m_tagId);
    if (m_indexStyle)
        m_indexStyle->saveStyle(false);
    for (const auto &style : qAsConst(m_curveStyles)) {
        if (style.second)
            style.second->saveStyle(false);
    }
    return state;
}

bool DisplayViewerTableWidget::setTableConfiguration(const QVariantMap &configuration,
                                                     LithologyManager *lithologyManager)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::setTableConfiguration");
    // Runs before the early return, so the connections are set up even when there is no group to
    // configure yet.
    initConnections();
    if (lithologyManager) {
        m_lithologyManager = lithologyManager;
        if (m_model)
            m_model->setLithologyManager(lithologyManager);
    }
    // Having nothing to lay out counts as success. The lithology manager has been kept by now, but
    // no tag, datum or layout is taken from the configuration.
    if (!m_shownGroup || !m_model)
        return true;

    bool valid = false;
    const uint saved = configuration.value(QStringLiteral("tagId")).toUInt(&valid);
    // The tag comes from the saved value, else from the id generator, else from the display
    // number. In the last case the comparison below finds no difference and the styles are left
    // alone.
    if (valid && configuration.contains(QStringLiteral("tagId")))
        m_tagId = saved;
    else if (m_dataManager && m_dataManager->idGenerator())
        m_tagId = uint(m_dataManager->idGenerator()->next(QStringLiteral("DISPLAY")));
    else
        m_tagId = uint(m_displayNumber);
    if (int(m_tagId) != m_displayNumber) {
        // Styles live under the display's tag: make them again under the new one. The columns
        // keep their delegates, which read the new styles (setting a column's delegate again
        // connects it again: 1.7 M instructions of the window's 70 M).
        m_displayNumber = int(m_tagId);
        // The old styles are held in locals and deleted only after restyleDelegates has pointed
        // the delegates at the new ones. Deleting them earlier would leave delegates with dangling
        // pointers.
        const QList<QPair<QString, PdmStyleObject<PdmCurve> *>> oldCurves = m_curveStyles;
        PdmStyleObject<PdmIndex> *oldIndex = m_indexStyle;
        m_curveStyles.clear();
        m_indexStyle = nullptr;
        buildStyles();
        restyleDelegates();
        for (const auto &s : oldCurves)
            delete s.second;
        delete oldIndex;
    }

    // The well's own work datum prevails over the saved one.
    PdmDepthVisualizationMode datum = configuration.contains(workDatumKey())
                                          ? loadDepthVisualizationMode(configuration, workDatumKey())
                                          : PdmDepthVisualizationMode();
    PdmDepthVisualizationMode wellDatum;
    if (m_shownGroup->well() && m_shownGroup->well()->workDatum(&wellDatum))
        datum = wellDatum;
    // With neither a saved datum nor a well, the datum in the index style stays as it is. With a
    // well that gives none and no saved key, the default mode is applied.
    if (m_indexStyle && (configuration.contains(workDatumKey()) || m_shownGroup->well())) {
        changeWorkDatum(datum);
        if (m_datumAction) {
            // The button only has to show the new datum here. Its signals are blocked so that
            // setting it does not report a change as if the user had picked one.
            const QSignalBlocker blocker(m_datumAction);
            m_datumAction->setDatumMode(datum);
        }
        if (auto *window = qobject_cast<DisplayViewerWidget *>(parentWidget()))
            window->setCurrentDatumProperty(datum);
    }

    initColumnHideAndLayout(configuration);
    syncColumnList();
    return true;
}

// Works in three passes that depend on their order: hide unrequested curves, move columns into the
// saved sequence, then apply hide flags and widths by visual position. Flags or widths applied
// before the moves would land on the wrong columns.
void DisplayViewerTableWidget::initColumnHideAndLayout(const QVariantMap &configuration)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::initColumnHideAndLayout");
    QHeaderView *header = horizontalHeader();
    const int k = m_model->indexColumnCount();
    const QList<PdmSharedCurve> curves = m_shownGroup->curveList();
    auto requested = [this](const PdmSharedCurve &curve) {
        // An empty request list means every curve is wanted. Otherwise equality, a shared identity
        // (only with an edited group) or a shared name is enough.
        if (m_requestedCurves.isEmpty())
            return true;
        for (const PdmSharedCurve &r : m_requestedCurves) {
            if (r == curve || (m_curveGroup && r->id() == curve->id()) || r->name() == curve->name())
                return true;
        }
        return false;
    };
    // Columns of curves that were not asked for start hidden.
    int column = k;
    for (const PdmSharedCurve &curve : curves) {
        const int dims = tableStateDimensions(curve);
        for (int d = 0; d < dims; ++d)
            header->setSectionHidden(column + d, !requested(curve));
        column += dims;
    }

    const PdmIdList sequence = PdmIdListFromString(configuration.value(QStringLiteral("columnSequencyList")).toString());
    // Without a saved sequence the rest is skipped as well: widths and sort order are not read,
    // and only the hiding by request takes effect.
    if (sequence.isEmpty())
        return;
    const PdmSharedCurveGroup named = m_curveGroup ? m_curveGroup : m_shownGroup;
    // The current curve columns' identities in model order, one per dimension.
    PdmIdList current;
    // Runs parallel to the identity list, so one index finds both. With A of one dimension and B
    // of three, the identities are A, B, B, B and the curves here match them.
    QList<PdmSharedCurve> byColumn;
    for (const PdmSharedCurve &curve : curves) {
        // Identities are looked up by name in the same group that getTableConfiguration used, so
        // that saved and current ones can match. The shown curve's own identity is the fallback.
        const PdmSharedCurve source = named->curve(curve->name());
        for (int d = 0; d < tableStateDimensions(curve); ++d) {
            current.append(source ? source->id() : curve->id());
            byColumn.append(curve);
        }
    }
    QList<PdmSharedCurve> placed;
    for (int s = 0; s < sequence.size(); ++s) {
        // indexOf returns the first match, which is the curve's first dimension, so d + j reaches
        // the others. An identity no longer in the table is passed over.
        const int d = int(current.indexOf(sequence.at(s)));
        if (d < 0)
            continue;
        const PdmSharedCurve curve = byColumn.at(d);
        const int dims = tableStateDimensions(curve);
        for (int j = 0; j < dims; ++j) {
            // With k = 1, current A, B, B, B and saved B, B, B, A: s = 0 finds d = 1 and moves
            // logical 2, 3, 4 to positions 1, 2, 3. Then s = 3 finds A and moves logical 1 to
            // position 4. The visual index is asked afresh each time because every move shifts
            // other sections.
            const int target = k + s + j;
            if (target < header->count())
                header->moveSection(header->visualIndex(k + d + j), target);
            placed.append(curve);
        }
        // The inner loop has placed all dimensions, so their repeated entries are skipped; the
        // loop's own increment accounts for the last one.
        s += dims - 1;
    }
    const QString hideText = configuration.value(QStringLiteral("columnHideList")).toString();
    const QStringList hide = hideText.split(QLatin1Char(';'));
    // The saved flags override the hiding by request for the placed columns. An empty list leaves
    // that earlier hiding in force.
    if (!hideText.isEmpty()) {
        for (int q = 0; q < placed.size(); ++q) {
            const int dims = tableStateDimensions(placed.at(q));
            for (int j = 0; j < dims && q + j < placed.size(); ++j) {
                // No part past the end of a short list is read: such columns stay shown.
                const bool hidden = q + j < hide.size() && hide.at(q + j).toInt() == 1;
                header->setSectionHidden(header->logicalIndex(k + q + j), hidden);
            }
            q += dims - 1;
        }
    }
    const QStringList widths = configuration.value(QStringLiteral("columnWidthList")).toString().split(QLatin1Char(';'));
    for (int j = 0; j < widths.size() && j < header->count(); ++j) {
        bool ok = false;
        const int width = widths.at(j).toInt(&ok);
        // In "80;0;120" the middle entry is skipped: 0 stands for a column that was hidden when
        // saved, and resizing to it would lose its usable width. A missing list splits into one
        // empty piece, which fails to parse and is skipped too.
        if (ok && width > 0)
            header->resizeSection(header->logicalIndex(j), width);
    }
    const int order = configuration.value(QStringLiteral("columnIndexOrder"), 0).toInt();
    const bool ascending = configuration.value(QStringLiteral("columnIndexDirection"), false).toBool();
    m_model->changeOrder(order, ascending);
    // A negative column means no sorting; Qt's sort proxies go back to the source model's order
    // when given -1. With nothing saved, column 0 is sorted descending.
    if (order >= 0)
        sortByColumn(order, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    else
        m_proxy->sort(-1);
}

void DisplayViewerTableWidget::changeWorkDatum(PdmDepthVisualizationMode workDatum)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::changeWorkDatum");
    // A sequential index has no depths, hence no datum.
    if (!m_indexStyle || !m_model || m_model->indexColumnCount() == 0)
        return;
    // The style is written first because the status update at the end reads the datum back through
    // workDatum().
    m_indexStyle->setIntAttribute(PdmStyle::WorkDatum, workDatum.datum(), PdmStyle::ContextLevel);
    m_indexStyle->setBoolAttribute(PdmStyle::WorkTvd, workDatum.isVertical(), PdmStyle::ContextLevel);
    m_model->update(false);
    emit datumChange(workDatum);
    updateWidgetStatus();
}

void DisplayViewerTableWidget::updateWidgetStatus()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::updateWidgetStatus");
    // The checks and their paragraphs are the viewer window's.
    auto *window = qobject_cast<DisplayViewerWidget *>(parentWidget());
    if (window && m_shownGroup) {
        PdmDepthVisualizationMode datum;
        const PdmSharedWell well = m_shownGroup->well();
        // The index style holds the datum in use, so it comes before the well's. With neither, the
        // mode stays default-constructed.
        if (m_indexStyle)
            datum = workDatum();
        else if (well)
            well->workDatum(&datum);
        QString error;
        QString warning;
        if (well)
            error = window->checkDatumStatus(well, datum);
        if (const PdmSharedIndex index = m_shownGroup->index()) {
            // The datum is set on a work index created for this check, and the unit and datum
            // warnings are joined into one text.
            const PdmSharedWorkIndex work = PdmWorkIndex::create(index);
            if (work) {
                work->setWorkDatum(datum);
                warning = window->checkUnitStatus(work) + window->checkDatumStatus(work, datum);
            }
        }
        // Results travel as dynamic properties, so they must be set before the signal. Without a
        // window or group the signal still goes out and the properties keep their earlier values.
        setProperty("displayError", error.trimmed());
        setProperty("displayWarning", warning.trimmed());
    }
    emit updateDisplayStatus(this);
}

void DisplayViewerTableWidget::resetStatusColumn()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::resetStatusColumn");
    // No real column is -1, so the next updateStatusBarText works out its message again even if
    // the selection has not moved.
    m_statusColumn = -1;
}

void DisplayViewerTableWidget::updateStatusBarText()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::updateStatusBarText");
    int column = -1;
    QString text;
    if (m_model && selectionModel() && selectionColumn(selectionModel()->selectedIndexes(), &column)) {
        // The selection is in proxy coordinates, while names and curves are looked up in the
        // model's. If the proxy has no rows the index is invalid and the column becomes -1, which
        // leads to an empty message.
        column = m_proxy->mapToSource(m_proxy->index(0, column)).column();
        // Moving within one column changes nothing, so the style lookups and the signal are saved.
        if (column == m_statusColumn && column >= 0)
            return;
        m_statusColumn = column;
        const int curveColumn = column - m_model->indexColumnCount();
        const QString name = curveColumn >= 0 && curveColumn < m_model->columns().size()
                                 ? m_model->columnName(curveColumn)
                                 : QString();
        const PdmSharedCurve curve = m_curveGroup && !name.isEmpty() ? m_curveGroup->curve(name) : PdmSharedCurve();
        if (curve && curve->type() != PdmCurve::TextCurveType && curve->type() != PdmCurve::ScriptedNumericCurveType) {
            const int sub = m_model->subColumn(curveColumn);
            const int dims = tableStateDimensions(curve);
            // The limits are the curve's own style, not this table's.
            PdmStyleObject<PdmCurve> own(curve, QString(), QString(), nullptr, dims, false);
            bool hasMin = false;
            bool hasMax = false;
            const double min = own.doubleAttribute(PdmStyle::SampleValidMin, sub, &hasMin);
            const double max = own.doubleAttribute(PdmStyle::SampleValidMax, sub, &hasMax);
            // One limit is enough for a message; the absent one is passed on as a null QVariant.
            if (hasMin || hasMax) {
                const Unit limitsUnit(own.stringAttribute(PdmStyle::WorkUnit, sub));
                Unit columnUnit;
                // The column's unit comes from this table's style, matched by name, while the
                // limits' unit comes from the curve's own. It stays default if no style matches or
                // the style has too few dimensions.
                for (const auto &style : qAsConst(m_curveStyles)) {
                    if (style.first == name && style.second) {
                        if (sub < style.second->dimensionCount())
                            columnUnit = Unit(style.second->stringAttribute(PdmStyle::WorkUnit, sub));
                        break;
                    }
                }
                bool minConverted = false;
                bool maxConverted = false;
                const QString minText = unitValueText(hasMin ? QVariant(min) : QVariant(), limitsUnit, columnUnit,
                                                      &minConverted);
                const QString maxText = unitValueText(hasMax ? QVariant(max) : QVariant(), limitsUnit, columnUnit,
                                                      &maxConverted);
                // QString::arg with two arguments fills the lowest-numbered markers in order, so
                // the minimum goes to %2 and the maximum to %3.
                text = tr("Limites de validação (mínimo|máximo): %2 | %3").arg(minText, maxText);
                const QString symbol =
                    (minConverted || maxConverted) ? columnUnit.symbol() : limitsUnit.symbol();
                if (!symbol.isEmpty())
                    text += tr("   *valores em %1").arg(symbol);
            }
        }
    } else {
        m_statusColumn = -1;
    }
    setProperty("displayMessage", text);
    emit updateDisplayStatus(this);
}

void DisplayViewerTableWidget::updateNameProperties()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::updateNameProperties");
    setProperty("className", QStringLiteral("DisplayViewerTableWidget"));
    const PdmSharedWell well = m_curveGroup ? m_curveGroup->well() : PdmSharedWell();
    if (well) {
        QStringList names;
        for (const PdmSharedCurve &curve : m_curveGroup->curveList()) {
            // Only curves paired with true in the column list are named in the tip, in the group's
            // order.
            if (m_columnList.contains(qMakePair(curve->name(), true)))
                names.append(curve->name());
        }
        setProperty("solo", well->name());
        setProperty("shared", well->name());
        setProperty("tip", tr("Tabela de valores das curvas: %1.").arg(names.join(QStringLiteral(", "))));
    } else {
        setProperty("solo", tr("Visualizador tabular"));
        setProperty("shared", tr("Visualizador tabular"));
        setProperty("tip", QString());
    }
    emit updateDisplayName(this);
}

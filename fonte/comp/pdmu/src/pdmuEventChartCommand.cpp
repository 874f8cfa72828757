/*
 * Replaces the whole content of an event chart curve group in one undoable step. The constructor
 * takes a snapshot of the current rows and then writes the new ones; undo and redo write one list
 * or the other through the same routine. Rows are never patched in place: each write clears the
 * group and appends the list again. The curves are looked up by name for every read and write, and
 * a group that lacks one of them is neither read nor changed.
 */
#include "pdmuEventChartCommand.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"

#include <QCoreApplication>

namespace {

// A null member means that the curve is missing or has another type than the one expected here.
struct PdmuEventChartCurves
{
    PdmNumericCurve *id = nullptr;
    PdmTextCurve *name = nullptr;
    PdmNumericCurve *element = nullptr;
    PdmNumericCurve *ageBegin = nullptr;
    PdmNumericCurve *ageEnd = nullptr;
    PdmTextCurve *style = nullptr;
    PdmNumericCurve *config = nullptr;

    bool complete() const
    {
        return id && name && element && ageBegin && ageEnd && style && config;
    }
};

// The group must not be null; both callers check it first. qobject_cast turns a curve of the wrong
// type into null, so complete() catches that case as well.
PdmuEventChartCurves pdmuEventChartCommandCurves(const PdmSharedCurveGroup &group)
{
    PdmuEventChartCurves c;
    auto numeric = [&](const char *name) {
        return qobject_cast<PdmNumericCurve *>(group->curve(QLatin1String(name)).data());
    };
    auto text = [&](const char *name) {
        return qobject_cast<PdmTextCurve *>(group->curve(QLatin1String(name)).data());
    };
    c.id = numeric("Id");
    c.name = text("Name");
    c.element = numeric("Element");
    c.ageBegin = numeric("Age Begin");
    c.ageEnd = numeric("Age End");
    c.style = text("Style");
    c.config = numeric("Config");
    return c;
}

} // namespace

PdmuUpdEventChartCurveGroupCommand::PdmuUpdEventChartCurveGroupCommand(
    const QVariant &owner, const PdmSharedCurveGroup &group, const QVector<PdmEventChartRow> &items,
    PdmuUndoCommand *parent, QObject *widget, bool applyNow, int fillValue,
    const QString &fillText)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Alteração da Carta de Eventos"),
                      parent, widget, 0),
      m_owner(owner),
      m_group(group),
      m_newItems(items),
      m_fillValue(fillValue),
      m_fillText(fillText),
      m_applyNow(applyNow)
{
    CALL_STACK_SCOPE("PdmuUpdEventChartCurveGroupCommand::PdmuUpdEventChartCurveGroupCommand");
    // The snapshot has to come first, because writeItems clears the rows that undo needs.
    m_oldItems = readItems(m_group);
    writeItems(m_newItems);
}

PdmuUpdEventChartCurveGroupCommand::~PdmuUpdEventChartCurveGroupCommand()
{
    CALL_STACK_SCOPE("PdmuUpdEventChartCurveGroupCommand::~PdmuUpdEventChartCurveGroupCommand");
}

// An empty result can mean an empty chart, but also a null group, one without an index, or one
// with an incomplete set of curves.
QVector<PdmEventChartRow> PdmuUpdEventChartCurveGroupCommand::readItems(
    const PdmSharedCurveGroup &group)
{
    CALL_STACK_SCOPE("PdmuUpdEventChartCurveGroupCommand::readItems");
    QVector<PdmEventChartRow> items;
    if (!group || !group->index())
        return items;
    group->loadData();
    const PdmuEventChartCurves c = pdmuEventChartCommandCurves(group);
    if (!c.complete())
        return items;
    const int rows = group->index()->numValues();
    for (int row = 0; row < rows; ++row) {
        // Truncation toward zero: -0.5 is element 0, a bar. Rows without a bar stay rows.
        const int element = int(c.element->value(row));
        items.append(PdmEventChartRow(int(c.id->value(row)), c.name->value(row), element,
                                        c.ageBegin->value(row), c.ageEnd->value(row),
                                        c.style->value(row), int(c.config->value(row)), true));
    }
    return items;
}

void PdmuUpdEventChartCurveGroupCommand::writeItems(const QVector<PdmEventChartRow> &items)
{
    CALL_STACK_SCOPE("PdmuUpdEventChartCurveGroupCommand::writeItems");
    if (!m_group || !m_group->index())
        return;
    const PdmuEventChartCurves c = pdmuEventChartCommandCurves(m_group);
    // A group that is not an event chart is left as it is rather than emptied.
    if (!c.complete())
        return;
    // The block lives until the function returns, so the clearing and all the appends fall inside
    // one update.
    PdmCurveGroupUpdateBlock block(m_group);
    m_group->clearRows();
    for (const PdmEventChartRow &item : items) {
        // Taken before the append, the count is the position of the new row: with 3 rows present,
        // the new one is row 3.
        const int row = m_group->index()->numValues();
        // A failed append ends the loop, and the rows written so far stay.
        if (!m_group->appendRows(1, double(m_fillValue), m_fillText))
            break;
        c.id->replace(row, item.id());
        c.name->replace(row, item.name());
        c.element->replace(row, item.element());
        c.ageBegin->replace(row, item.ageBegin());
        c.ageEnd->replace(row, item.ageEnd());
        c.style->replace(row, item.style());
        c.config->replace(row, item.config());
    }
}

void PdmuUpdEventChartCurveGroupCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdEventChartCurveGroupCommand::doRedo");
    // The constructor has already written the new rows.
    if (firstTime && m_applyNow)
        return;
    writeItems(m_newItems);
}

void PdmuUpdEventChartCurveGroupCommand::undo()
{
    CALL_STACK_SCOPE("PdmuUpdEventChartCurveGroupCommand::undo");
    // For a group that was not a complete event chart at construction this list is empty.
    writeItems(m_oldItems);
}

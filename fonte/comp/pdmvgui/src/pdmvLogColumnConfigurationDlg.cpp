/*
 * Lets the user choose which curves a log track draws and in what order, with one table of
 * available curves and one of drawn ones. An edit is applied at once: the edited track is asked
 * first, then, if "apply to all" is in force, the corresponding tracks of the other wells, and
 * only after that does the row move and the display redraw. Rows carry their curve and dimension
 * in item data, so the handlers do not depend on row numbers matching a list. The dialog serves
 * either a single-well or a multi-well display, and most methods branch on which pointer is set.
 */
#include "pdmvLogColumnConfigurationDlg.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmHandle.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmWell.h"
#include "pdmWorkObject.h"
#include "pdmvDisplay.h"
#include "pdmvGraphic.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvStyleManager.h"
#include "pdmvWellDisplay.h"
#include "pdmvShownUnit.h"
#include "luaEnv.h"
#include "luaRef.h"
#include "unit.h"

#include <lua.hpp>

#include <QHeaderView>
#include <QMessageBox>
#include <QStringList>
#include <QTableWidget>

// Lets a curve with its dimension travel inside a QVariant, which is how makeItem stores it on a
// row and rowCurve gets it back.
Q_DECLARE_METATYPE(PdmvCurveDim)

namespace {

// Groups made by basin models hold no logs to draw.
bool pdmvLogColumnModelGroup(const PdmSharedCurveGroup &group)
{
    // A null group answers false, so a caller has to rule out null on its own.
    return group && group->objectAttribute(QStringLiteral("Modeling::ModelName")).isValid();
}

// A group whose curves a log track of the display could draw.
bool pdmvLogColumnDrawableGroup(const PdmSharedCurveGroup &group, const PdmvLogTrack *track)
{
    if (!group || pdmvLogColumnModelGroup(group))
        return false;
    // A group without an index, or with one that is not numeric, is left out.
    const PdmSharedIndex index = group->index();
    if (!index || index->kind() != PdmIndex::NumericKind)
        return false;
    // A display that shows an index takes only one whose unit converts to it.
    PdmvStyleManager *styles = track && track->display() ? track->display()->styleManager() : nullptr;
    // With no track, display or style manager there is nothing to compare with, and a numeric
    // index is accepted as it is.
    return !styles || styles->isIndexCompatible(index);
}

// A curve of such a group: numeric, scripted or multiple, and no lithology code.
bool pdmvLogColumnDrawableKind(const PdmSharedCurve &curve)
{
    if (!curve)
        return false;
    const int type = curve->type();
    if (type != PdmCurve::NumericCurveType && type != PdmCurve::ScriptedNumericCurveType
        && type != PdmCurve::MultipleNumericCurveType)
        return false;
    // The tag is lowered to match the lower-case literals, so "LithologyInternalCode" is excluded
    // too. A curve without semantic has an empty tag and passes.
    const PdmSharedSemantic semantic = curve->semantic();
    const QString tag = semantic ? semantic->tag().toLower() : QString();
    return tag != QLatin1String("lithologyexternaldata") && tag != QLatin1String("lithologyinternalcode");
}

bool pdmvLogColumnDrawable(const PdmSharedCurve &curve, const PdmvLogTrack *track)
{
    // Tests curve and group together, for curves that come one by one. candidatesOf walks group by
    // group instead and tests the group once for all its curves.
    return pdmvLogColumnDrawableKind(curve) && pdmvLogColumnDrawableGroup(curve->group(), track);
}

int pdmvLogColumnDimensions(const PdmSharedCurve &curve)
{
    if (!curve || curve->type() != PdmCurve::MultipleNumericCurveType)
        return 1;
    // At least 1, so that loops over the dimensions list the curve even if it reports none. A
    // curve with 3 dimensions gives 0, 1 and 2.
    return qMax(1, curve.staticCast<PdmMultipleNumericCurve>()->dimensions());
}

QString pdmvLogColumnText(const PdmvCurveDim &dim)
{
    if (!dim.curve)
        return QString();
    // The dimension is shown counted from 0: the first one of a multiple curve named RES reads
    // "RES (0)". Other kinds show the bare name.
    if (dim.curve->type() == PdmCurve::MultipleNumericCurveType)
        return QStringLiteral("%1 (%2)").arg(dim.curve->name()).arg(dim.dimension);
    return dim.curve->name();
}

Unit pdmvLogColumnUnit(const PdmSharedCurve &curve)
{
    // A null curve is switched as -1 and, like the kinds without a case, yields a default Unit.
    switch (curve ? curve->type() : -1) {
    case PdmCurve::NumericCurveType:
        return curve.staticCast<PdmNumericCurve>()->unit();
    case PdmCurve::ScriptedNumericCurveType:
        return curve.staticCast<PdmScriptedNumericCurve>()->unit();
    case PdmCurve::MultipleNumericCurveType:
        return curve.staticCast<PdmMultipleNumericCurve>()->unit(0);
    default:
        return Unit();
    }
}

// A curve of another well corresponds by semantic when both have one, else by name.
bool pdmvLogColumnSameLog(const PdmSharedCurve &a, const PdmSharedCurve &b)
{
    if (!a || !b)
        return false;
    // If only one of the two has a semantic, the names decide.
    if (a->semantic() && b->semantic())
        return a->semantic() == b->semantic();
    return a->name() == b->name();
}

// The position of the track among the well's tracks by the identity of its script object: two
// log tracks of one name may draw the same logs.
int pdmvLogColumnTrackPosition(PdmvMultiWellDisplay *display, int well, PdmvTrack *track)
{
    LuaRef *own = track ? track->luaObject() : nullptr;
    // Without a script object the track cannot be identified, and -1 tells compatiblePairs that
    // there are no counterparts.
    if (!display || !own || !own->env())
        return -1;
    lua_State *L = own->env()->state();
    const QList<QSharedPointer<PdmvTrack>> tracks = display->trackListByTemplate(well, QString());
    for (int i = 0; i < tracks.size(); ++i) {
        LuaRef *other = tracks.at(i) ? tracks.at(i)->luaObject() : nullptr;
        if (!other)
            continue;
        // Both objects are pushed and compared raw, so identity decides and no metamethod can call
        // two different tracks equal. Popping both keeps the Lua stack level on each round,
        // including the one that returns.
        own->push();
        other->push();
        const bool same = lua_rawequal(L, -1, -2);
        lua_pop(L, 2);
        if (same)
            return i;
    }
    return -1;
}

PdmvLogColumnConfigurationDlg::MessageSink &pdmvLogColumnSink()
{
    // One sink for all dialogs, created on first use. It is returned by reference so that
    // setMessageSink can assign to it.
    static PdmvLogColumnConfigurationDlg::MessageSink sink;
    return sink;
}

void pdmvLogColumnWarn(QWidget *parent, const QString &title, const QString &text)
{
    // An installed sink replaces the message box entirely; an empty one leaves the box in place.
    if (pdmvLogColumnSink())
        pdmvLogColumnSink()(parent, title, text);
    else
        QMessageBox::warning(parent, title, text);
}

// The track's reason for refusing the curve, or a word of its own when the track gave none.
QString pdmvLogColumnRefusal(const PdmSharedCurve &curve, const QString &reason)
{
    if (!reason.isEmpty())
        return reason;
    return PdmvLogColumnConfigurationDlg::tr("O perfil \"%1\" não pôde ser adicionado à coluna.")
        .arg(curve ? curve->name() : QString());
}

} // namespace

void PdmvLogColumnConfigurationDlg::setMessageSink(const MessageSink &sink)
{
    // Holds for the whole process, for open dialogs as well as later ones, until another sink is
    // set. Passing an empty sink brings the message boxes back.
    pdmvLogColumnSink() = sink;
}

PdmvLogColumnConfigurationDlg::PdmvLogColumnConfigurationDlg(const QSharedPointer<PdmvWellDisplay> &display,
                                                             const QSharedPointer<PdmvLogTrack> &logTrack,
                                                             QWidget *parentWidget, Qt::WindowFlags flags)
    : QDialog(parentWidget, flags), parent(parentWidget), wellDisplay(display), track(logTrack)
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::PdmvLogColumnConfigurationDlg");
    // A single-well display has no well index; currentWellObject takes the well from the display
    // itself.
    wellIndex = -1;
    init(false);
}

PdmvLogColumnConfigurationDlg::PdmvLogColumnConfigurationDlg(const QSharedPointer<PdmvMultiWellDisplay> &display,
                                                             const QSharedPointer<PdmvLogTrack> &logTrack,
                                                             bool applyAll, QWidget *parentWidget,
                                                             Qt::WindowFlags flags)
    : QDialog(parentWidget, flags), parent(parentWidget), multiWellDisplay(display), track(logTrack)
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::PdmvLogColumnConfigurationDlg");
    // The well selected at this moment is the one the dialog edits; the methods here do not follow
    // a later change of selection.
    wellIndex = display ? display->selectedWell() : -1;
    init(applyAll);
}

PdmvLogColumnConfigurationDlg::~PdmvLogColumnConfigurationDlg()
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::~PdmvLogColumnConfigurationDlg");
}

void PdmvLogColumnConfigurationDlg::init(bool applyAll)
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::init");
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    // Applying to all wells only has a meaning with several wells, so the box is hidden for a
    // single-well display.
    if (multiWellDisplay)
        applyAllChkBox->setChecked(applyAll);
    else
        applyAllChkBox->hide();

    // "Disponíveis" sorted by curve text.
    logAvailableWidget->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    // Filled before the signals are connected, so inserting the rows runs none of the handlers
    // below.
    fillLogTables();

    connect(logAvailableWidget, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { logAvailableWidgetDoubleClicked(row); });
    connect(logSelectedWidget, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { logSelectedWidgetDoubleClicked(row); });
    connect(mpSelectLogBtn, &QToolButton::clicked, this, &PdmvLogColumnConfigurationDlg::selectLog);
    connect(mpDeselectLogBtn, &QToolButton::clicked, this, &PdmvLogColumnConfigurationDlg::deselectLog);
    connect(mpDownLogBtn, &QToolButton::clicked, this, &PdmvLogColumnConfigurationDlg::downLog);
    connect(mpUpLogBtn, &QToolButton::clicked, this, &PdmvLogColumnConfigurationDlg::upLog);
    // itemClicked also fires on a cell that is already current, where currentCellChanged stays
    // silent.
    if (wellDisplay) {
        connect(logAvailableWidget, &QTableWidget::itemClicked, this,
                qOverload<QTableWidgetItem *>(&PdmvLogColumnConfigurationDlg::updateCurveInfo));
        connect(logSelectedWidget, &QTableWidget::itemClicked, this,
                qOverload<QTableWidgetItem *>(&PdmvLogColumnConfigurationDlg::updateCurveInfo));
    }
    // The lambda captures its table, so rowBecameCurrent knows which of the two it was called for.
    for (QTableWidget *table : {logAvailableWidget, logSelectedWidget}) {
        connect(table, &QTableWidget::currentCellChanged, this,
                [this, table](int row, int, int, int) { rowBecameCurrent(table, row); });
    }
    connect(mpCancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // NoUpdate makes the first cell current without selecting it.
    logAvailableWidget->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
    // Needed for an empty table, where no cell becomes current and no signal arrives: the item is
    // then null and the panels show that nothing is selected.
    updateCurveInfo(logAvailableWidget->item(0, 0));
    // compatiblePairs reads this correspondence, so it has to be brought up to date before the
    // first edit.
    if (multiWellDisplay && wellCount() > 1)
        multiWellDisplay->updateTrackCorrespondence();
}

int PdmvLogColumnConfigurationDlg::wellCount() const
{
    // A single-well display counts as one well, which keeps the correspondence code out of its
    // way.
    return multiWellDisplay ? int(multiWellDisplay->wellList().size()) : 1;
}

PdmSharedWell PdmvLogColumnConfigurationDlg::currentWellObject() const
{
    if (multiWellDisplay)
        return multiWellDisplay->well(wellIndex);
    return wellDisplay ? wellDisplay->well() : PdmSharedWell();
}

bool PdmvLogColumnConfigurationDlg::applyAllInForce() const
{
    // A checked box alone is not enough: with one well there is no other track to change.
    return multiWellDisplay && wellCount() > 1 && applyAllChkBox->isChecked();
}

QList<PdmvCurveDim> PdmvLogColumnConfigurationDlg::candidatesOf(const PdmSharedWell &well, PdmvLogTrack *logTrack)
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::candidatesOf");
    QList<PdmvCurveDim> found;
    if (!well)
        return found;
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        const PdmSharedCurveGroup group = handle.data();
        // The order matters: the group is loaded before it is examined, and one that fails to load
        // is skipped along with its curves.
        if (!group || !group->loadData() || !pdmvLogColumnDrawableGroup(group, logTrack))
            continue;
        for (const PdmSharedCurve &curve : group->curveList()) {
            if (!pdmvLogColumnDrawableKind(curve))
                continue;
            // One entry for each dimension: a numeric curve and a multiple curve of 3 dimensions
            // give 1 + 3 = 4 entries.
            for (int d = 0; d < pdmvLogColumnDimensions(curve); ++d)
                found.append(PdmvCurveDim{curve, d});
        }
    }
    return found;
}

void PdmvLogColumnConfigurationDlg::fillLogTables()
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::fillLogTables");
    // In the track's own drawing order, which the selected table repeats row by row.
    const QList<PdmvCurveDim> drawn = track ? track->curveList() : QList<PdmvCurveDim>();
    const PdmSharedWell well = currentWellObject();
    if (well) {
        candidateLogs = candidatesOf(well, track.data());
    } else if (wellDisplay) {
        // A display without well offers its own curves.
        candidateLogs.clear();
        for (const PdmSharedCurve &curve : wellDisplay->curves()) {
            if (!pdmvLogColumnDrawable(curve, track.data()))
                continue;
            for (int d = 0; d < pdmvLogColumnDimensions(curve); ++d)
                candidateLogs.append(PdmvCurveDim{curve, d});
        }
    }
    // Sorted once, after the rows are in.
    logAvailableWidget->setSortingEnabled(false);
    // The position in candidateLogs goes onto the item. Curves already drawn are kept in that list
    // but get no row among the available ones.
    for (int i = 0; i < candidateLogs.size(); ++i) {
        if (!drawn.contains(candidateLogs.at(i)))
            insertLogRow(makeItem(candidateLogs.at(i), i), logAvailableWidget, -1);
    }
    // Switching sorting back on sorts at once, by the column and direction that init set on the
    // header.
    logAvailableWidget->setSortingEnabled(true);
    // indexOf gives -1 for a drawn curve that is not among the candidates. The mark stays on the
    // item and later tells logSelectedWidgetDoubleClicked not to offer the curve again.
    for (const PdmvCurveDim &dim : drawn)
        insertLogRow(makeItem(dim, int(candidateLogs.indexOf(dim))), logSelectedWidget, -1);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

QTableWidgetItem *PdmvLogColumnConfigurationDlg::makeItem(const PdmvCurveDim &dim, int candidate) const
{
    // The caller owns the new item until insertLogRow takes it.
    auto *item = new QTableWidgetItem(pdmvLogColumnText(dim));
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    item->setData(kCandidateRole, candidate);
    item->setData(kCurveDimRole, QVariant::fromValue(dim));
    return item;
}

PdmvCurveDim PdmvLogColumnConfigurationDlg::rowCurve(QTableWidget *table, int row)
{
    // Both row -1, meaning no current row, and a missing item give an empty result, so callers
    // test its curve before going on.
    QTableWidgetItem *item = row >= 0 ? table->item(row, 0) : nullptr;
    return item ? item->data(kCurveDimRole).value<PdmvCurveDim>() : PdmvCurveDim();
}

// Takes over the item: it ends up in the table or is deleted here, so after a refused position the
// caller must not use it. A position of -1 means the end.
void PdmvLogColumnConfigurationDlg::insertLogRow(QTableWidgetItem *item, QTableWidget *table, int position)
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::insertLogRow");
    if (position == -1)
        position = table->rowCount();
    // A position equal to the row count is valid and appends.
    if (!item || position < 0 || position > table->rowCount()) {
        delete item;
        return;
    }
    const PdmvCurveDim dim = item->data(kCurveDimRole).value<PdmvCurveDim>();
    const PdmSharedCurveGroup group = dim.curve ? dim.curve->group() : PdmSharedCurveGroup();
    auto *groupItem = new QTableWidgetItem(group ? group->name() : QString());
    groupItem->setFlags(groupItem->flags() & ~Qt::ItemIsEditable);
    // A sorted table would move the row between its two items.
    const bool sorting = table->isSortingEnabled();
    table->setSortingEnabled(false);
    table->insertRow(position);
    table->setItem(position, 0, item);
    table->setItem(position, 1, groupItem);
    // If the table was sorting, this sorts again and the row may end up somewhere other than
    // position.
    table->setSortingEnabled(sorting);
}

QList<QPair<int, int>> PdmvLogColumnConfigurationDlg::compatiblePairs() const
{
    if (!multiWellDisplay || !track)
        return {};
    // The correspondence is keyed by well and track position, so the edited track's place among
    // its well's tracks has to be found first.
    const int position = pdmvLogColumnTrackPosition(multiWellDisplay.data(), wellIndex, track.data());
    if (position < 0)
        return {};
    QList<QPair<int, int>> pairs = multiWellDisplay->trackCorrespondence().value(qMakePair(wellIndex, position)).values();
    // Sorted by well, then by track position, so (2,0) and (0,3) come out as (0,3), (2,0). The
    // order counts because callers stop at the first track that is not a log track.
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

PdmSharedCurve PdmvLogColumnConfigurationDlg::matchingCurve(const PdmSharedWell &well,
                                                            const PdmSharedCurve &curve) const
{
    if (!well || !curve)
        return PdmSharedCurve();
    // A semantic, when there is one, decides alone: if the well has no curve of it, the name is
    // not tried. Of several hits the first is taken, and none gives a null curve.
    QList<PdmSharedCurve> found;
    if (curve->semantic())
        well->findCurvesBySemantic(curve->semantic(), &found, true);
    else
        well->curve(curve->name(), &found, true);
    return found.value(0);
}

// Adds or removes the counterpart of one log in each corresponding track; wells without a matching
// curve are passed over. The dimension has to exist there too: dimension 2 is skipped for a match
// that has only 2 dimensions, 0 and 1. Refused additions are collected for one message, while the
// outcome of a removal is not reported.
void PdmvLogColumnConfigurationDlg::changeCompatibleLogs(const PdmvCurveDim &dim, bool add)
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::changeCompatibleLogs");
    // The other wells' refusals, shown together once every well was asked.
    QStringList refusals;
    for (const QPair<int, int> &pair : compatiblePairs()) {
        const PdmSharedCurve match = matchingCurve(multiWellDisplay->well(pair.first), dim.curve);
        if (!match)
            continue;
        const QSharedPointer<PdmvLogTrack> other = multiWellDisplay->track(pair.first, pair.second).objectCast<PdmvLogTrack>();
        // A compatible track that draws no logs stops the remaining wells.
        if (!other)
            break;
        // The edited dimension, or nothing where the matching curve lacks it.
        if (dim.dimension >= pdmvLogColumnDimensions(match))
            continue;
        QString message;
        if (add) {
            if (!other->addLog(match, dim.dimension, &message))
                refusals << pdmvLogColumnRefusal(match, message);
        } else {
            other->removeLog(match, dim.dimension);
        }
    }
    if (!refusals.isEmpty())
        pdmvLogColumnWarn(this, tr("Erro..."), refusals.join(QLatin1Char('\n')));
}

void PdmvLogColumnConfigurationDlg::addCompatibleLogs(const PdmvCurveDim &dim)
{
    changeCompatibleLogs(dim, true);
}

void PdmvLogColumnConfigurationDlg::removeCompatibleLogs(const PdmvCurveDim &dim)
{
    changeCompatibleLogs(dim, false);
}

// Applies the same step, not the same position: each track moves its own counterpart from where it
// stands. In a track of 3 logs, a counterpart at 2 with offset 1 would go to 3, so it stays.
void PdmvLogColumnConfigurationDlg::moveCompatibleLogs(const PdmvCurveDim &dim, int offset)
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::moveCompatibleLogs");
    for (const QPair<int, int> &pair : compatiblePairs()) {
        const QSharedPointer<PdmvLogTrack> other = multiWellDisplay->track(pair.first, pair.second).objectCast<PdmvLogTrack>();
        if (!other)
            return;
        const QList<PdmvCurveDim> logs = other->curveList();
        // Searches from the last log backwards and handles the first match only, so a track makes
        // at most one move.
        for (int i = int(logs.size()) - 1; i >= 0; --i) {
            if (!pdmvLogColumnSameLog(logs.at(i).curve, dim.curve))
                continue;
            // A log at its track's end stays there.
            if (i + offset >= 0 && i + offset < logs.size())
                other->moveLog(logs.at(i).curve, logs.at(i).dimension, i + offset);
            break;
        }
    }
}

void PdmvLogColumnConfigurationDlg::logAvailableWidgetDoubleClicked(int row)
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::logAvailableWidgetDoubleClicked");
    // Also reached from the select button, whose current row may be -1; the curve is then null and
    // nothing happens.
    const PdmvCurveDim dim = rowCurve(logAvailableWidget, row);
    if (!dim.curve || !track)
        return;
    // The edited track first: the other wells change only after it took the curve.
    QString message;
    if (!track->addLog(dim.curve, dim.dimension, &message)) {
        pdmvLogColumnWarn(this, tr("Erro..."), pdmvLogColumnRefusal(dim.curve, message));
        return;
    }
    // Runs before the correspondence is refreshed below, so the counterparts are those that held
    // before this edit.
    if (applyAllInForce())
        addCompatibleLogs(dim);
    m_changed = true;
    // The item is taken out first because removeRow deletes the items still in the row.
    QTableWidgetItem *item = logAvailableWidget->takeItem(row, 0);
    logAvailableWidget->removeRow(row);
    insertLogRow(item, logSelectedWidget, -1);
    redrawDisplay();
    // The edited tracks now hold other logs, so the correspondence is worked out again for the
    // next edit.
    if (multiWellDisplay && wellCount() > 1)
        multiWellDisplay->updateTrackCorrespondence();
}

void PdmvLogColumnConfigurationDlg::logSelectedWidgetDoubleClicked(int row)
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::logSelectedWidgetDoubleClicked");
    const PdmvCurveDim dim = rowCurve(logSelectedWidget, row);
    if (!dim.curve || !track)
        return;
    // If the track does not remove the log, both tables and the other wells stay as they are,
    // without a message.
    if (!track->removeLog(dim.curve, dim.dimension))
        return;
    if (applyAllInForce())
        removeCompatibleLogs(dim);
    m_changed = true;
    // Taken before removeRow for the same reason as when adding; from here the item has to be
    // inserted again or deleted.
    QTableWidgetItem *item = logSelectedWidget->takeItem(row, 0);
    logSelectedWidget->removeRow(row);
    // A curve that is no candidate is not offered.
    if (item && item->data(kCandidateRole).toInt() >= 0)
        insertLogRow(item, logAvailableWidget, -1);
    else
        delete item;
    redrawDisplay();
    if (multiWellDisplay && wellCount() > 1)
        multiWellDisplay->updateTrackCorrespondence();
}

void PdmvLogColumnConfigurationDlg::selectLog()
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::selectLog");
    // The button does exactly what a double click on the current row does; deselectLog mirrors it
    // for the other table.
    logAvailableWidgetDoubleClicked(logAvailableWidget->currentRow());
}

void PdmvLogColumnConfigurationDlg::deselectLog()
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::deselectLog");
    logSelectedWidgetDoubleClicked(logSelectedWidget->currentRow());
}

void PdmvLogColumnConfigurationDlg::downLog()
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::downLog");
    moveLog(1);
}

void PdmvLogColumnConfigurationDlg::upLog()
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::upLog");
    moveLog(-1);
}

// Moves the current log by offset rows, first in the track and then in the table. The target has
// to be an existing row: with 4 rows, moving row 3 down gives 4 and stops here.
void PdmvLogColumnConfigurationDlg::moveLog(int offset)
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::moveLog");
    const int row = logSelectedWidget->currentRow();
    const int target = row + offset;
    if (row < 0 || target < 0 || target >= logSelectedWidget->rowCount() || !track)
        return;
    const PdmvCurveDim dim = rowCurve(logSelectedWidget, row);
    if (!dim.curve || !track->moveLog(dim.curve, dim.dimension, target))
        return;
    if (applyAllInForce())
        moveCompatibleLogs(dim, offset);
    m_changed = true;
    QTableWidgetItem *item = logSelectedWidget->takeItem(row, 0);
    logSelectedWidget->removeRow(row);
    // The target stays valid although one row is gone: moving row 2 of 4 down gives target 3, and
    // with 3 rows left that position appends.
    insertLogRow(item, logSelectedWidget, target);
    // The moved log becomes current again, so pressing the button repeatedly keeps moving the same
    // one.
    logSelectedWidget->setCurrentItem(item);
    redrawDisplay();
}

void PdmvLogColumnConfigurationDlg::updateCurveInfo(QTableWidgetItem *item)
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::updateCurveInfo");
    QTableWidget *table = item ? item->tableWidget() : nullptr;
    // The curve is read from column 0 of the item's row, so a click on the group column works as
    // well. An item that is in no table counts as nothing selected.
    const PdmvCurveDim dim = table ? rowCurve(table, item->row()) : PdmvCurveDim();
    if (!dim.curve) {
        for (QLabel *label : {lblLogName, lblGroup, lblSemantic, lblUnit1, lblUnit2, lblDepth1, lblDepth2})
            label->clear();
        gbInfoLog->setTitle(tr("Perfil (Nenhum selecionado)"));
        gbInfoIndex->setTitle(tr("Índice (Nenhum selecionado)"));
        gbInfoLog->setEnabled(false);
        gbInfoIndex->setEnabled(false);
        return;
    }
    const PdmSharedCurveGroup group = dim.curve->group();
    lblLogName->setText(dim.curve->name());
    lblGroup->setText(group ? group->name() : QString());
    lblSemantic->setText(dim.curve->semantic() ? dim.curve->semantic()->displayName() : QString());
    lblUnit1->setText(pdmvShownUnit(pdmvLogColumnUnit(dim.curve)).symbol());
    const bool multiple = dim.curve->type() == PdmCurve::MultipleNumericCurveType;
    lblDim->setEnabled(multiple);
    lblLogDim->setText(multiple ? QString::number(dim.dimension) : QString());
    // The cast gives null for an index that is not numeric, and the unit and depth labels then
    // stay blank.
    const PdmSharedNumericIndex index =
        group ? group->index().objectCast<PdmNumericIndex>() : PdmSharedNumericIndex();
    const PdmSharedWorkNumericIndex work = index ? PdmWorkNumericIndex::create(index) : PdmSharedWorkNumericIndex();
    // First and last values are read only from an index that loaded and is not empty.
    const bool values = work && work->loadData() && work->numValues() > 0;
    lblUnit2->setText(work ? work->dataUnit().symbol() : QString());
    lblDepth1->setText(values ? QString::number(work->firstValue(), 'g', 6) : QString());
    lblDepth2->setText(values ? QString::number(work->lastValue(), 'g', 6) : QString());
    gbInfoLog->setTitle(tr("Perfil"));
    gbInfoIndex->setTitle(tr("Índice"));
    gbInfoLog->setEnabled(true);
    gbInfoIndex->setEnabled(true);
}

void PdmvLogColumnConfigurationDlg::updateCurveInfo(int row)
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::updateCurveInfo");
    // Finds the table through sender(), so it only works as a slot connected to a table's signal.
    // Called directly, the table is null and nothing happens.
    rowBecameCurrent(qobject_cast<QTableWidget *>(sender()), row);
}

void PdmvLogColumnConfigurationDlg::rowBecameCurrent(QTableWidget *table, int row)
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::rowBecameCurrent");
    if (!table)
        return;
    // Only a row that becomes current clears the other table.
    if (row < 0)
        return;
    QTableWidget *other = table == logAvailableWidget ? logSelectedWidget : logAvailableWidget;
    {
        // With its signals blocked, clearing the other table does not call back into this method.
        const QSignalBlocker blocker(other);
        other->setCurrentItem(nullptr);
    }
    updateCurveInfo(table->item(row, 0));
}

void PdmvLogColumnConfigurationDlg::redrawDisplay()
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::redrawDisplay");
    // Only a multi-well display announces the change; the host of either kind is refreshed below.
    if (multiWellDisplay)
        emit graphChanged();
    // The cast gives both branches one type; the result is null when neither display is set.
    PdmvDisplay *display = multiWellDisplay ? static_cast<PdmvDisplay *>(multiWellDisplay.data()) : wellDisplay.data();
    if (PdmvGraphic *host = display ? display->host() : nullptr)
        host->refresh(true);
}

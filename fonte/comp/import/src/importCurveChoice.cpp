/*
 * Fills and reads the widgets with which a user picks a curve group, depth curves, a name curve
 * and a type. Each list entry carries a curve or index id, and sometimes a dimension, in its item
 * data; the reading functions turn that data back into ids and curves. Fill the group combo first,
 * then the curve lists for the chosen group, then add the "no curve" entries, because filling
 * clears the lists. The final check reports the first problem it meets.
 */
#include "importCurveChoice.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmMarkerManagerBase.h"
#include "pdmWell.h"
#include "unit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPalette>

namespace {

// Free functions have no tr(), so the translation context is named here by hand.
QString choiceText(const char *text)
{
    return QCoreApplication::translate("ImportCurveChoice", text);
}

// Passing the list to the item's constructor appends the item and gives the list ownership. The
// dimension is stored only when it is not negative; itemDimension() reads a missing one as 0.
void appendEntry(QListWidget *list, const QString &text, PdmId id, int dimension = -1)
{
    auto *item = new QListWidgetItem(text, list);
    item->setData(Qt::UserRole, QVariant::fromValue<quint32>(quint32(id)));
    if (dimension >= 0)
        item->setData(Qt::UserRole + 1, dimension);
}

void appendToEach(const QList<QListWidget *> &lists, const QString &text, PdmId id,
                  int dimension = -1)
{
    for (QListWidget *list : lists)
        appendEntry(list, text, id, dimension);
}

} // namespace

// The largest 32-bit value, so it comes back unchanged from the quint32 stored in the item data.
// It marks entries that stand for no curve.
PdmId noCurveId()
{
    return PdmId(0xFFFFFFFFu);
}

// Entries are appended; neither the combo nor the map is cleared here. Both are filled in step, so
// the id held by a combo entry is also a key of the map.
void fillCurveGroupCombo(QComboBox *combo, ImportCurveGroupMap &groups, const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("fillCurveGroupCombo");
    if (!combo || !well)
        return;
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        const PdmSharedCurveGroup group = handle.data();
        if (!group)
            continue;
        // Basin-model groups are results of a model, not tables of tops.
        if (group->objectAttribute(QStringLiteral("Modeling::ModelName")).isValid())
            continue;
        combo->addItem(QIcon(), group->name(), QVariant::fromValue<quint32>(quint32(group->id())));
        groups.insert(group->id(), group);
    }
}

// Depth lists receive the index and numeric curves whose unit converts to metres; name lists
// receive text curves. A null group leaves all the lists empty, a state checkCurveChoices() then
// reports.
void fillCurveChoiceLists(const QList<QListWidget *> &depthLists,
                          const QList<QListWidget *> &nameLists, const PdmSharedCurveGroup &group)
{
    CALL_STACK_SCOPE("fillCurveChoiceLists");
    for (QListWidget *list : depthLists)
        list->clear();
    for (QListWidget *list : nameLists)
        list->clear();
    if (!group)
        return;
    const Unit metres(QStringLiteral("m"));
    const PdmSharedIndex index = group->index();
    if (index && !depthLists.isEmpty()) {
        if (index->kind() == PdmIndex::NumericKind) {
            const auto numeric = pdmCast<PdmNumericIndex>(index);
            if (numeric && numeric->unit().canConvertTo(metres))
                appendToEach(depthLists,
                             QStringLiteral("%1 (%2)").arg(index->name(), choiceText("Índice")),
                             index->id());
        } else if (index->kind() == PdmIndex::IntervalKind) {
            // An interval index gives two entries with the same id, told apart by dimension: 0 for
            // the top and 1 for the base.
            const auto interval = pdmCast<PdmIntervalIndex>(index);
            if (interval && interval->unit().canConvertTo(metres)) {
                appendEntry(depthLists.first(),
                            QStringLiteral("%1 (%2)").arg(index->name(), choiceText("Índice - Topo")),
                            index->id(), 0);
                // With two depth lists the top goes to the first and the base to the second;
                // otherwise both entries go to the first list.
                QListWidget *baseList = depthLists.size() == 2 ? depthLists.at(1) : depthLists.first();
                appendEntry(baseList,
                            QStringLiteral("%1 (%2)").arg(index->name(), choiceText("Índice - Base")),
                            index->id(), 1);
            }
        }
    }
    for (const PdmSharedCurve &curve : group->curveList()) {
        if (!curve)
            continue;
        switch (curve->type()) {
        case PdmCurve::TextCurveType:
            appendToEach(nameLists, curve->name(), curve->id());
            break;
        case PdmCurve::NumericCurveType: {
            const auto numeric = pdmCast<PdmNumericCurve>(curve);
            if (numeric && numeric->unit().canConvertTo(metres))
                appendToEach(depthLists, curve->name(), curve->id());
            break;
        }
        case PdmCurve::ScriptedNumericCurveType: {
            const auto scripted = pdmCast<PdmScriptedNumericCurve>(curve);
            if (scripted && scripted->unit().canConvertTo(metres))
                appendToEach(depthLists, curve->name(), curve->id());
            break;
        }
        case PdmCurve::MultipleNumericCurveType: {
            const auto multiple = pdmCast<PdmMultipleNumericCurve>(curve);
            if (!multiple)
                break;
            // Each dimension has its own unit, so some may be offered and others left out. The
            // label counts from 1 and the stored value from 0: the second dimension reads
            // "dimensão 2" and stores 1.
            for (int d = 0; d < multiple->dimensions(); ++d) {
                if (multiple->unit(d).canConvertTo(metres))
                    appendToEach(depthLists,
                                 choiceText("%1 (dimensão %2)").arg(curve->name()).arg(d + 1),
                                 curve->id(), d);
            }
            break;
        }
        default:
            break;
        }
    }
}

void addNoCurveItems(const QList<QListWidget *> &lists)
{
    for (QListWidget *list : lists) {
        // Built without a parent list, because that constructor would append the item and this one
        // has to go in at row 0.
        auto *item = new QListWidgetItem(choiceText("Nenhuma curva selecionada"));
        item->setData(Qt::UserRole, QVariant::fromValue<quint32>(quint32(noCurveId())));
        list->insertItem(0, item);
        // Makes "no curve" the starting choice, so the lists have a current item before the user
        // clicks.
        list->setCurrentItem(item);
    }
}

// A null item and a "no curve" entry give the same answer, so callers need a single comparison
// with noCurveId().
PdmId itemCurveId(const QListWidgetItem *item)
{
    if (!item)
        return noCurveId();
    return PdmId(item->data(Qt::UserRole).value<quint32>());
}

int itemDimension(const QListWidgetItem *item)
{
    return item ? item->data(Qt::UserRole + 1).toInt() : 0;
}

PdmSharedTextCurve curveFromItem(const QListWidgetItem *item, const PdmSharedCurveGroup &group)
{
    if (!item || !group)
        return PdmSharedTextCurve();
    const PdmId id = itemCurveId(item);
    if (id == noCurveId())
        return PdmSharedTextCurve();
    return pdmCast<PdmTextCurve>(group->curveById(id));
}

// Tests run from what is missing to what is unselected, and the first failure sets the error and
// returns false. The pointers inside depthLists must not be null, while the other widgets may be.
bool checkCurveChoices(const QList<QListWidget *> &depthLists, QListWidget *nameList,
                       QComboBox *groupCombo, QComboBox *typeCombo, QString &error)
{
    CALL_STACK_SCOPE("checkCurveChoices");
    error.clear();
    if (!groupCombo || groupCombo->count() == 0) {
        error = choiceText("Não há grupo de curvas disponível neste poço. Impossível prosseguir com a importação.");
        return false;
    }
    for (QListWidget *list : depthLists) {
        if (list->count() == 0) {
            error = choiceText("Não há curva de profundidade disponível no grupo de curvas selecionado. Impossível prosseguir com a importação.");
            return false;
        }
    }
    if (!nameList || nameList->count() == 0) {
        error = choiceText("Não há curva de nomes disponível no grupo de curvas selecionado. Impossível prosseguir com a importação.");
        return false;
    }
    if (groupCombo->currentIndex() < 0) {
        error = choiceText("Selecione um grupo de curvas.");
        return false;
    }
    for (int i = 0; i < depthLists.size(); ++i) {
        if (depthLists.at(i)->currentItem())
            continue;
        QString which;
        // Only a pair of lists needs the suffix, to tell the user whether tops (first list) or
        // bases (second) lack a selection.
        if (depthLists.size() == 2)
            which = i == 0 ? choiceText(" (para representar topos)")
                           : choiceText(" (para representar bases)");
        error = choiceText("Selecione uma curva ou índice de profundidades%1.").arg(which);
        return false;
    }
    if (!nameList->currentItem()) {
        error = choiceText("Selecione uma curva de nomes.");
        return false;
    }
    // The type comes last: without a combo an empty name is validated, and validateTypeName()
    // decides the result and receives the error string.
    const QString type = typeCombo ? typeCombo->currentText().trimmed() : QString();
    return PdmMarkerManagerBase::validateTypeName(type, error);
}

void fillTypeCombo(QComboBox *combo, const QStringList &types, const QString &defaultType)
{
    if (!combo)
        return;
    combo->addItems(types);
    if (defaultType.isEmpty()) {
        // Adding entries to an empty combo selects the first one, so the selection is removed to
        // make the user choose.
        combo->setCurrentIndex(-1);
        return;
    }
    // Case counts: with "Topo" in the list, a default of "topo" is not found and is shown as typed
    // text instead.
    const int at = combo->findText(defaultType, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at >= 0) {
        combo->setCurrentIndex(at);
    } else {
        // Dropping the current index also clears the edit text, so it has to precede
        // setEditText().
        combo->setCurrentIndex(-1);
        combo->setEditText(defaultType);
    }
}

// Uses one colour for selected rows whether or not the window is active, so the choice stays
// visible when focus moves elsewhere. The colour is read once; a later palette change needs
// another call.
void setSelectionColour(QListWidget *list)
{
    if (!list)
        return;
    const QColor colour = list->palette().color(QPalette::Active, QPalette::Mid);
    list->setStyleSheet(QStringLiteral("QListView::item:selected:!active, "
                                       "QListView::item:selected:active "
                                       "{background: rgb(%1, %2, %3);}")
                            .arg(colour.red())
                            .arg(colour.green())
                            .arg(colour.blue()));
}

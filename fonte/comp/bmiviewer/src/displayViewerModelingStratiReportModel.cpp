/*
 * Compares the layers of several models in a table, one column per model and one block of rows per
 * layer, and provides the menu action for choosing the visible layers. rebuildModel() obtains the
 * common layer order and its conflicts, builds one cell map per layer and model, and sorts the
 * blocks; data() then serves text, icons, colours and tool tips from these maps. Check flags live
 * in the cells too, so they move with a layer when it is sorted and are set anew by a rebuild.
 * SelectModeAction::Mode links the two classes: setLayersChecked() turns a mode into check flags.
 */
#include "displayViewerModelingStratiReportModel.h"

#include "displayViewerModelingReportCommon.h"

#include "bmiLayerOrder.h"
#include "bmiModel.h"
#include "callStack.h"
#include "lithology.h"
#include "lithologyManagerBase.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmObject.h"
#include "qtDisplayPixmap.h"

#include <QActionGroup>
#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <climits>

// ---------------------------------------------------------------------------------------------
// SelectModeAction

SelectModeAction::SelectModeAction(Mode mode, QObject *parent) : QAction(parent)
{
    CALL_STACK_SCOPE("SelectModeAction::SelectModeAction");
    setText(tr("Camadas visíveis"));
    setIcon(QIcon(QStringLiteral(":/Modeling/displayViewer_icons/displayViewerModelingCheckbox.png")));
    // A QAction cannot be the parent of a widget, so the menu has no parent here and the
    // destructor deletes it.
    m_menu = new QMenu(QStringLiteral("selectOptionMenu"));
    m_group = new QActionGroup(this);
    // Passing the group as parent also enters the action into it, and a QActionGroup is exclusive
    // by default, so at most one mode is checked. The position in the group is the number of the
    // mode: modeFromAction() and actionFromMode() need this sequence to match the Mode values.
    new QAction(tr("Mostrar todas as camadas"), m_group);
    new QAction(tr("Mostrar só as camadas completas"), m_group);
    new QAction(tr("Mostrar só as camadas incompletas"), m_group);
    new QAction(tr("Esconder todas as camadas"), m_group);
    new QAction(tr("Seleção personalizada"), m_group);
    const QList<QAction *> actions = m_group->actions();
    m_menu->addActions(actions);
    // The separator goes into the menu alone, so positions in the group, and with them the mode
    // numbers, do not shift.
    m_menu->insertSeparator(actions.last());
    // The custom entry is disabled for the user but can still be checked through setCheckedMode().
    actions.last()->setEnabled(false);
    for (QAction *action : actions)
        action->setCheckable(true);
    setCheckedMode(mode);
    setMenu(m_menu);
    // A click on the action itself opens the menu at the cursor.
    connect(this, &QAction::triggered, this, &SelectModeAction::showMenu);
    connect(m_menu, &QMenu::triggered, this, &SelectModeAction::actionTriggered);
}

SelectModeAction::~SelectModeAction()
{
    delete m_menu;
}

int SelectModeAction::modeFromAction(QAction *action) const
{
    // Gives -1 for a null action or one outside the group, which actionTriggered() tests for.
    return int(m_group->actions().indexOf(action));
}

QAction *SelectModeAction::actionFromMode(int mode) const
{
    const QList<QAction *> actions = m_group->actions();
    // With the five actions created above, modes 0 to 4 give an action and other numbers give
    // null.
    return mode >= 0 && mode < actions.size() ? actions.at(mode) : nullptr;
}

int SelectModeAction::checkedMode() const
{
    // Is -1 while no action is checked, for instance after construction with a mode out of range.
    return modeFromAction(m_group->checkedAction());
}

// Moves the check mark and the tool tip without emitting selectionChanged(), because setChecked()
// does not fire the triggered signal of the menu. An unknown mode leaves the current choice in
// place.
void SelectModeAction::setCheckedMode(int mode)
{
    QAction *action = actionFromMode(mode);
    if (!action)
        return;
    action->setChecked(true);
    setToolTip(action->toolTip());
}

void SelectModeAction::showMenu()
{
    // exec() runs until the menu closes; the choice arrives through QMenu::triggered, not through
    // the return value.
    m_menu->exec(QCursor::pos());
}

void SelectModeAction::actionTriggered(QAction *action)
{
    const int mode = modeFromAction(action);
    if (mode < 0)
        return;
    setToolTip(action->toolTip());
    emit selectionChanged(Mode(mode));
}

// Announces the current mode once more so that a receiver can apply it again. With nothing checked
// the action is null, and actionTriggered() returns without a signal.
void SelectModeAction::lastActionTriggered()
{
    actionTriggered(m_group->checkedAction());
}

// ---------------------------------------------------------------------------------------------
// DisplayViewerModelingStratiReportModel

namespace {

const QColor kNameBackground(224, 238, 255);
// Position given to a layer that has no entry in the common order; the largest int sorts it behind
// the others.
constexpr int kMissingOrder = INT_MAX;

// Keeps six significant digits: 1234.5678 becomes 1234.57, and 1234567 becomes 1.23457e+06.
QString numberText(double value)
{
    return QString::number(value, 'g', 6);
}

// Null when there is no group or when the named curve is not of the type Curve, so the result has
// to be tested before use, as numberAt() and buildCell() do.
template <class Curve>
QSharedPointer<Curve> groupCurve(const PdmSharedCurveGroup &group, const char *name)
{
    return group ? group->curve(QString::fromLatin1(name)).objectCast<Curve>() : QSharedPointer<Curve>();
}

// The value of row i when the curve has it.
bool numberAt(const QSharedPointer<PdmNumericCurve> &curve, int row, double *value)
{
    // On failure the target keeps its old value, so the caller must go by the result and not by
    // the number.
    if (!curve || row < 0 || row >= curve->size())
        return false;
    *value = curve->value(row);
    return true;
}

QString textAt(const QSharedPointer<PdmTextCurve> &curve, int row)
{
    return curve && row >= 0 && row < curve->size() ? curve->value(row) : QString();
}

} // namespace

// Shared with the statistics table, so that missing values look alike in both.
QBrush dvModelingMissingCellBrush(const QColor &background)
{
    return qtPatternBrush(background, Qt::gray, Qt::Dense6Pattern);
}

DisplayViewerModelingStratiReportModel::DisplayViewerModelingStratiReportModel(
    const PdmSharedProject &owner, LithologyManagerBase *lithologyManager, const QString &multiModelName,
    int orderMode)
    : m_owner(owner),
      m_lithologyManager(lithologyManager),
      m_multiModelName(multiModelName),
      m_orderMode(orderMode)
{
    CALL_STACK_SCOPE("DisplayViewerModelingStratiReportModel::DisplayViewerModelingStratiReportModel");
    rebuildModel();
    dvModelingConnectMultiModel(this, m_owner, m_multiModelName);
}

DisplayViewerModelingStratiReportModel::~DisplayViewerModelingStratiReportModel() = default;

int DisplayViewerModelingStratiReportModel::rowCount(const QModelIndex &parent) const
{
    // With 6 rows a block, 4 layers give 24 rows, and row 13 belongs to the layer at position 2.
    return parent.isValid() ? 0 : int(m_layers.size()) * kBlockRows;
}

int DisplayViewerModelingStratiReportModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_modelNames.size());
}

bool DisplayViewerModelingStratiReportModel::rowIsChecked(int row) const
{
    return dvModelingBlockChecked(layerDataAtRow(row), CheckedKey);
}

// Returns a copy of the layer's cells; methods that change flags work on m_layers itself.
DisplayViewerModelingStratiReportModel::LayerEntry DisplayViewerModelingStratiReportModel::layerDataAtRow(int row) const
{
    return dvModelingBlockAt(m_layers, row, kBlockRows);
}

DisplayViewerModelingStratiReportModel::ModelCell DisplayViewerModelingStratiReportModel::modelDataFromIndex(const QModelIndex &index) const
{
    return dvModelingCellAt(layerDataAtRow(index.row()), index.column());
}

// The array holds six titles, so kBlockRows must not exceed six. QT_TRANSLATE_NOOP just marks the
// texts for translation; the lookup happens in translate() at each call, and it needs the same
// context string as the marks.
QString DisplayViewerModelingStratiReportModel::getLayerInfoTitle(int kind)
{
    static const char *const titles[] = {QT_TRANSLATE_NOOP("DisplayViewerModelingStratiReportModelHeader", "Nome"),
                                         QT_TRANSLATE_NOOP("DisplayViewerModelingStratiReportModelHeader", "Espessura"),
                                         QT_TRANSLATE_NOOP("DisplayViewerModelingStratiReportModelHeader",
                                                           "Período de deposição"),
                                         QT_TRANSLATE_NOOP("DisplayViewerModelingStratiReportModelHeader",
                                                           "Sistema petrolífero"),
                                         QT_TRANSLATE_NOOP("DisplayViewerModelingStratiReportModelHeader", "Estilo"),
                                         QT_TRANSLATE_NOOP("DisplayViewerModelingStratiReportModelHeader", "Litologia")};
    if (kind < 0 || kind >= kBlockRows)
        return QString();
    return QCoreApplication::translate("DisplayViewerModelingStratiReportModelHeader", titles[kind]);
}

QVariant DisplayViewerModelingStratiReportModel::lithologyText(const ModelCell &cell) const
{
    const int code = cell.value(LithologyKey).toInt();
    // Reserved codes are shown as a mixture. They are tested first because they need neither the
    // manager nor an entry in its map.
    if (Lithology::isReserved(code))
        return tr("Litologia misturada");
    // A code that the manager does not know gives an empty text, not an error.
    if (!m_lithologyManager || !m_lithologyManager->lithologyMap().contains(code))
        return QVariant();
    const Lithology lithology = m_lithologyManager->lithologyMap().value(code);
    // A short name is the user's code, shown as typed; the name is shown in the interface language.
    return lithology.shortname().isEmpty() ? lithology.displayLeafName() : Lithology::leafName(lithology.shortname());
}

QVariant DisplayViewerModelingStratiReportModel::lithologyDecoration(const ModelCell &cell) const
{
    const int code = cell.value(LithologyKey).toInt();
    const QSize size(20, 15);
    if (Lithology::isReserved(code))
        return Lithology::mixLithologyIcon(size);
    if (!m_lithologyManager || !m_lithologyManager->lithologyMap().contains(code))
        return QVariant();
    const Lithology lithology = m_lithologyManager->lithologyMap().value(code);
    QPixmap swatch(size);
    // A new pixmap has undefined contents. The white stays visible where there is no pattern
    // image.
    swatch.fill(Qt::white);
    QPainter painter(&swatch);
    const LithologyPattern *pattern = m_lithologyManager->pattern(lithology.patternName());
    if (pattern && !pattern->image().isNull())
        painter.setBrush(QBrush(pattern->image()));
    // The one-pixel outline reaches one pixel beyond the given width and height, so 19 by 14 fills
    // the 20 by 15 swatch exactly.
    painter.drawRect(0, 0, 19, 14);
    // Painting is ended explicitly because the pixmap is returned while the painter still exists.
    painter.end();
    return swatch;
}

QString DisplayViewerModelingStratiReportModel::conflictToolTip(const QString &name) const
{
    QSet<QString> partners;
    if (!layerHasCycle(name, &partners))
        return QString();
    // A QSet has no defined order; sorting keeps the lines of the tool tip the same from call to
    // call.
    QStringList sorted(partners.begin(), partners.end());
    std::sort(sorted.begin(), sorted.end());
    QStringList lines;
    for (const QString &other : sorted)
        lines << tr("- \"%1\" e \"%2\" não aparecem na mesma ordem para todos os modelos.").arg(name, other);
    return lines.join(QLatin1Char('\n'));
}

QVariant DisplayViewerModelingStratiReportModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    // The kind doubles as the key of the value in the cell. The name row is filled for each model,
    // even one without the layer, while the rows below it need both the layer and their own key.
    const int kind = layerDisplayInfo(index.row());
    const ModelCell cell = modelDataFromIndex(index);
    // A model without the layer, or without that piece of it, has a missing cell.
    if (kind != 0 && (!cell.value(PresentKey).toBool() || !cell.contains(kind)))
        return role == Qt::BackgroundRole ? QVariant(dvModelingMissingCellBrush(Qt::white)) : QVariant();
    const QString name = cell.value(NameKey).toString();
    switch (role) {
    case Qt::DisplayRole:
        // The style text is not displayed as text; it is handed out under Qt::UserRole instead.
        if (kind == 4)
            return QVariant();
        if (kind == 5)
            return lithologyText(cell);
        return cell.value(kind);
    case Qt::DecorationRole:
        return kind == 5 ? lithologyDecoration(cell) : QVariant();
    case Qt::ToolTipRole:
        // A layer whose order differs between models has its name in red and its conflicts listed
        // in the tool tip.
        return kind == 0 && layerHasCycle(name) ? QVariant(conflictToolTip(name)) : QVariant();
    case Qt::BackgroundRole:
        return kind == 0 ? cell.value(NameBackgroundKey) : QVariant();
    case Qt::ForegroundRole:
        return kind == 0 && layerHasCycle(name) ? QVariant(QColor(Qt::red)) : QVariant();
    case Qt::CheckStateRole:
        if (kind != 0)
            return QVariant();
        return cell.value(CheckedKey).toBool() ? Qt::Checked : Qt::Unchecked;
    case Qt::UserRole:
        return kind == 4 ? cell.value(StyleKey) : QVariant();
    default: return QVariant();
    }
}

// Accepts just the check box of a name row. The flag is set for the layer in all columns.
// layerCheckChanged() is emitted here and not in setLayerChecked() or setLayersChecked(), so it
// reports edits made through the view and not those two calls.
bool DisplayViewerModelingStratiReportModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !checkIndex(index, CheckIndexOption::IndexIsValid) || !isNameRow(index.row()))
        return false;
    setLayerChecked(index.row(), value.toInt() == Qt::Checked);
    emit dataChanged(index, index);
    emit layerCheckChanged();
    return true;
}

QVariant DisplayViewerModelingStratiReportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return dvModelingHeader(m_modelNames, rowCount(), kBlockRows, section, orientation, role, &getLayerInfoTitle);
}

Qt::ItemFlags DisplayViewerModelingStratiReportModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (index.isValid() && isNameRow(index.row()))
        result |= Qt::ItemIsUserCheckable;
    return result;
}

// The flag goes into all cells of the layer: layersChecked() reads the first one, while the check
// boxes of the other columns read their own.
void DisplayViewerModelingStratiReportModel::setEntryChecked(LayerEntry &entry, bool checked)
{
    for (ModelCell &cell : entry)
        cell.insert(CheckedKey, checked);
}

void DisplayViewerModelingStratiReportModel::setLayerChecked(int row, bool checked)
{
    // Division rounds towards zero, so row -1 would give layer 0; negative rows therefore need
    // their own test.
    const int layer = row / kBlockRows;
    if (row < 0 || layer >= m_layers.size())
        return;
    emit layoutAboutToBeChanged();
    setEntryChecked(m_layers[layer], checked);
    emit layoutChanged();
}

// Replaces the whole selection: layers not in the list are unchecked, and names without a layer
// are ignored.
void DisplayViewerModelingStratiReportModel::setLayersChecked(const QStringList &names)
{
    emit layoutAboutToBeChanged();
    for (LayerEntry &entry : m_layers) {
        if (!entry.isEmpty())
            setEntryChecked(entry, names.contains(entry.first().value(NameKey).toString()));
    }
    emit layoutChanged();
}

void DisplayViewerModelingStratiReportModel::setLayersChecked(SelectModeAction::Mode mode)
{
    emit layoutAboutToBeChanged();
    for (LayerEntry &entry : m_layers) {
        // A layer is complete when each model has it; present in 2 of 3 models, it is incomplete.
        // A model without the layer still has a cell, with PresentKey set to false.
        const bool complete = std::all_of(entry.cbegin(), entry.cend(),
                                          [](const ModelCell &cell) { return cell.value(PresentKey).toBool(); });
        switch (mode) {
        case SelectModeAction::ShowAllLayers: setEntryChecked(entry, true); break;
        case SelectModeAction::ShowCompleteLayers: setEntryChecked(entry, complete); break;
        case SelectModeAction::ShowIncompleteLayers: setEntryChecked(entry, !complete); break;
        case SelectModeAction::HideAllLayers: setEntryChecked(entry, false); break;
        // A custom selection is whatever is ticked at the moment, so the flags stay as they are.
        case SelectModeAction::CustomSelection: break;
        }
    }
    emit layoutChanged();
}

// Lists the names in the current row order. The result can go back into setLayersChecked() to
// restore the selection after a rebuild.
QStringList DisplayViewerModelingStratiReportModel::layersChecked() const
{
    QStringList names;
    for (const LayerEntry &entry : m_layers) {
        if (!entry.isEmpty() && entry.first().value(CheckedKey).toBool())
            names << entry.first().value(NameKey).toString();
    }
    return names;
}

// Order mode 0 sorts by name, other modes by common position and then by name. With positions A 2
// and B 1 and none for C, mode 0 gives A, B, C, and the other modes give B, A, C.
void DisplayViewerModelingStratiReportModel::sortLayers()
{
    // An entry without cells counts as having an empty name, since first() must not be called on
    // it.
    const auto name = [](const LayerEntry &entry) {
        return entry.isEmpty() ? QString() : entry.first().value(NameKey).toString();
    };
    const auto position = [this](const QString &layer) { return m_layerOrder.value(layer, kMissingOrder); };
    // Names are unique and take distinct positions, so the order is total.
    std::sort(m_layers.begin(), m_layers.end(), [&](const LayerEntry &a, const LayerEntry &b) {
        if (m_orderMode != 0) {
            const int pa = position(name(a));
            const int pb = position(name(b));
            if (pa != pb)
                return pa < pb;
        }
        return name(a) < name(b);
    });
}

// Sorts what is already built, so no table is loaded again and the check flags stay with their
// layers.
void DisplayViewerModelingStratiReportModel::setOrderMode(int mode)
{
    emit layoutAboutToBeChanged();
    m_orderMode = mode;
    sortLayers();
    emit layoutChanged();
}

// Tells whether the layer is in conflict and, when partners is given, with which others. The
// target set is overwritten in both cases, so without a conflict it ends up empty.
bool DisplayViewerModelingStratiReportModel::layerHasCycle(const QString &name, QSet<QString> *partners) const
{
    const auto it = m_layerConflicts.constFind(name);
    const bool found = it != m_layerConflicts.constEnd() && !it->isEmpty();
    if (partners)
        *partners = found ? *it : QSet<QString>();
    return found;
}

void DisplayViewerModelingStratiReportModel::setModelNames(const QStringList &names)
{
    CALL_STACK_SCOPE("DisplayViewerModelingStratiReportModel::setModelNames");
    m_modelNames = names;
    std::sort(m_modelNames.begin(), m_modelNames.end());
    // Stratigraphy is the one table type this model reads, so the watch is limited to it.
    dvModelingWatchTables(this, m_owner, m_modelNames, {BmiStratigraphy}, m_groupConnections);
}

// Builds the cell of one layer in one model. Name, colour and check flag go in first, so that the
// name row is complete even when the model lacks the layer.
DisplayViewerModelingStratiReportModel::ModelCell
DisplayViewerModelingStratiReportModel::buildCell(const QString &layer, const QString &model) const
{
    ModelCell cell;
    cell.insert(NameKey, layer);
    cell.insert(NameBackgroundKey, kNameBackground);
    cell.insert(CheckedKey, true);
    const PdmSharedCurveGroup group = bmiModelGroup(m_owner, model, BmiStratigraphy);
    const bool loaded = group && group->loadData(nullptr);
    const auto names = loaded ? groupCurve<PdmTextCurve>(group, "Name") : QSharedPointer<PdmTextCurve>();
    int row = -1;
    // The first row with this name wins; a repeated name further down is not read. Without a
    // loaded group or a name curve, row stays at -1 and the layer counts as absent.
    for (int i = 0; names && i < names->size(); ++i) {
        if (names->value(i) == layer) {
            row = i;
            break;
        }
    }
    cell.insert(PresentKey, row >= 0);
    if (row < 0)
        return cell;
    // Each piece is read only when its curve is there; a missing piece is a missing cell.
    const auto index = group->index().objectCast<PdmNumericIndex>();
    // Thickness is the distance to the next index value: 1000 followed by 1250 gives 250 and the
    // unit of the index. The last value has no successor, so its layer shows a question mark.
    // Without a numeric index the key is left out and data() hatches the cell.
    const int depths = index ? index->numValues() : 0;
    if (index && row + 1 < depths && row + 1 < index->size())
        cell.insert(ThicknessKey, QStringLiteral("%1 %2").arg(numberText(index->value(row + 1) - index->value(row)),
                                                              index->unit().symbol()));
    else if (index)
        cell.insert(ThicknessKey, QStringLiteral("?"));
    const auto begin = groupCurve<PdmNumericCurve>(group, "Deposition Age Begin");
    const auto end = groupCurve<PdmNumericCurve>(group, "Deposition Age End");
    double from = 0.0;
    double to = 0.0;
    // The text needs both ages; if one cannot be read, the key is left out altogether.
    if (numberAt(begin, row, &from) && numberAt(end, row, &to))
        cell.insert(PeriodKey, tr("de %1 %2 a %3 %4")
                                   .arg(numberText(from), begin->unit().symbol(), numberText(to), end->unit().symbol()));
    double code = 0.0;
    // Kept as a number, which lithologyText() and lithologyDecoration() read back as an integer
    // code.
    if (numberAt(groupCurve<PdmNumericCurve>(group, "Lithology"), row, &code))
        cell.insert(LithologyKey, code);
    // The stored text serves as the key for the translation. Here row is already known to be 0 or
    // more, so testing the upper end is enough.
    if (const auto element = groupCurve<PdmTextCurve>(group, "Element"); element && row < element->size())
        cell.insert(ElementKey, QCoreApplication::translate("ElementComboBoxDelegate",
                                                            element->value(row).toUtf8().constData()));
    // The style stays text here; only the viewer's style delegate reads it, in its sandbox.
    if (const auto style = groupCurve<PdmTextCurve>(group, "Style"); style && row < style->size())
        cell.insert(StyleKey, textAt(style, row));
    return cell;
}

void DisplayViewerModelingStratiReportModel::rebuildModel()
{
    CALL_STACK_SCOPE("DisplayViewerModelingStratiReportModel::rebuildModel");
    // Loading a group may announce its index: that rebuild is this one.
    if (m_rebuilding)
        return;
    // Set before the reset begins, so that a nested call cannot start a second reset inside the
    // first.
    m_rebuilding = true;
    beginResetModel();
    // This call fills m_layerConflicts along with the order; both have to come from the same state
    // of the project, because data() marks the conflicts on the layers listed here.
    m_layerOrder = m_owner ? bmiMultiModelLayerOrder(m_owner, m_multiModelName, m_layerConflicts)
                           : QMap<QString, int>();
    // Without a project that call is not made, so the conflicts of an earlier build are removed
    // here.
    if (!m_owner)
        m_layerConflicts.clear();
    setModelNames(m_owner ? bmiModelNamesOf(m_owner, m_multiModelName) : QStringList());
    m_layers.clear();
    if (!m_modelNames.isEmpty()) {
        // The map gives each layer name once, in alphabetical order; sortLayers() applies the
        // chosen order afterwards. Two layers and three models make six calls to buildCell().
        for (auto it = m_layerOrder.cbegin(); it != m_layerOrder.cend(); ++it) {
            LayerEntry entry;
            for (const QString &model : std::as_const(m_modelNames))
                entry << buildCell(it.key(), model);
            m_layers << entry;
        }
    }
    sortLayers();
    endResetModel();
    m_rebuilding = false;
}

void DisplayViewerModelingStratiReportModel::modelNameChanged(const QString &oldName, const QString &newName)
{
    // rebuildModel() looks for the models under this name; left unchanged after a rename, the next
    // rebuild would ask for the old one.
    m_multiModelName = dvModelingRenamedMultiModel(m_multiModelName, oldName, newName);
}

void DisplayViewerModelingStratiReportModel::projectAttrChanged(const QString &attrName)
{
    dvModelingQueueRebuild(this, attrName);
}

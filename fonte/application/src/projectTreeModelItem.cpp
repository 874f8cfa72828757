/*
 * Builds the modelling branches of the project tree: a folder of models with their input and
 * output tables, and a folder of multi-1D models holding member models and geographic data. Names,
 * members and run results are attributes in the project, and the items follow its signals to
 * update their rows. The two folders compare rows by name, while an opened multi-model replaces
 * its children as a whole. Renaming only pushes an undo command; the item adopts the name when the
 * project announces the renamed attribute group. Each table item holds just the curve groups it
 * shows, keyed by kind.
 */
#include "projectTreeModelItem.h"

#include "bmiCommands.h"
#include "bmiModel.h"
#include "bmiSession.h"
#include "bmiSynchronizeInputDlg.h"
#include "callStack.h"
#include "dataActionDialogs.h"
#include "geoData.h"
#include "pdmCurve.h"
#include "projectTreeGeoDataItem.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmSyncManager.h"
#include "pdmWell.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "projectTreeItemType.h"
#include "projectTreeModel.h"
#include "qtItemViewUtils.h"

#include <QCoreApplication>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace {

// One kind of table. The caption is the untranslated source text, the tag is what type filters
// match, and input separates the tables that follow their sources from those filled by a run.
struct ModelTableRow
{
    const char *caption;
    const char *tag;
    bool input;
};

// The position in this array is the table kind used throughout, so rows must not be reordered or
// inserted in the middle: kind 3 is StratigraphicData and kind 14 GenerationOutputData. The other
// two tables and the limits in isReady() depend on these numbers.
const ModelTableRow kModelTables[] = {
    {QT_TRANSLATE_NOOP("ProjectTreeModelUiItem", "Entrada: Nível do mar"), "SeaLevelData", true},
    {QT_TRANSLATE_NOOP("ProjectTreeModelUiItem", "Entrada: Cinética das rochas geradoras"), "KineticsData", true},
    {QT_TRANSLATE_NOOP("ProjectTreeModelUiItem", "Entrada: Parâmetros globais"), "GlobalParamData", true},
    {QT_TRANSLATE_NOOP("ProjectTreeModelUiItem", "Entrada: Estratigrafia"), "StratigraphicData", true},
    {QT_TRANSLATE_NOOP("ProjectTreeModelUiItem", "Entrada: Condições de Contorno"), "BoundaryConditionsData", true},
    {QT_TRANSLATE_NOOP("ProjectTreeModelUiItem", "Paleobatimetria"), "PWDData", true},
    {QT_TRANSLATE_NOOP("ProjectTreeModelUiItem", "Temperatura na superfície"), "SWITData", true},
    {QT_TRANSLATE_NOOP("ProjectTreeModelUiItem", "Fluxo térmico"), "HFData", true},
    {QT_TRANSLATE_NOOP("ProjectTreeModelUiItem", "Entrada: Calibração"), "CalibrationData", true},
    {QT_TRANSLATE_NOOP("ProjectTreeModelUiItem", "Vitrinita observada"), "ROData", true},
    {QT_TRANSLATE_NOOP("ProjectTreeModelUiItem", "Temperatura no poço"), "BHTData", true},
    {QT_TRANSLATE_NOOP("ProjectTreeModelUiItem", "Saída: Geohistória"), "GeohistoricData", false},
    {QT_TRANSLATE_NOOP("ProjectTreeModelUiItem", "Saída: Temperatura"), "TemperatureOutputData", false},
    {QT_TRANSLATE_NOOP("ProjectTreeModelUiItem", "Saída: Vitrinita"), "VitriniteOutputData", false},
    {QT_TRANSLATE_NOOP("ProjectTreeModelUiItem", "Saída: Geração"), "GenerationOutputData", false},
    {QT_TRANSLATE_NOOP("ProjectTreeModelUiItem", "Saída: Relatório"), "ReportData", false},
    {QT_TRANSLATE_NOOP("ProjectTreeModelUiItem", "Saída: Carta de Eventos"), "EventChartData", false},
    {QT_TRANSLATE_NOOP("ProjectTreeModelUiItem", "Relatório Multi-1D"), "ReportMulti1DData", false}};

// The tables a model shows, in order, with the kinds of the curve groups each one views.
// The boundary-conditions and calibration tables hold one table per group below them.
const struct
{
    // A table kind, an index into kModelTables; the numbers in kinds are curve group kinds, a
    // separate numbering.
    int table;
    QList<int> kinds;
} kModelChildren[] = {{3, {0}},          {4, {1, 3, 2}},       {8, {4, 5}},    {0, {10}}, {11, {7, 6}},
                      {12, {7, 6, 5}},   {13, {7, 6, 4, 5}},   {14, {6}},      {15, {6}}, {16, {13, 0}}};
const struct
{
    int table;
    // Pairs of table kind and the one group kind it shows. Below table 4, {5, 1} makes a PWDData
    // item for group kind 1. The group kinds of a row together match those listed for the same
    // table in kModelChildren.
    QList<std::pair<int, int>> subTables;
} kModelSubTables[] = {{4, {{5, 1}, {6, 3}, {7, 2}}}, {8, {{9, 4}, {10, 5}}}};

// The same key is used in two places: on the project it lists the models, and on a multi-model's
// attribute group it lists the members.
QString modelNamesKey()
{
    return QStringLiteral("Modeling::ModelNames");
}

// A filled dot marks a model with a well, an empty ring one without.
QIcon modelIcon(bool filled)
{
    auto draw = [](bool fill) {
        QPixmap pixmap(10, 10);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setPen(Qt::darkBlue);
        painter.setBrush(fill ? QBrush(Qt::blue) : QBrush(Qt::transparent));
        // The rectangle runs from pixel 2 to pixel 7 inclusive, so the circle is 6 pixels wide in
        // a pixmap of 10, with a margin of 2 on each side.
        painter.drawEllipse(QRect(QPoint(2, 2), QPoint(7, 7)));
        return QIcon(pixmap);
    };
    // Drawn once on the first call and shared from then on. That call needs a running GUI
    // application, because QPixmap cannot be used without one.
    static const QIcon dot = draw(true);
    static const QIcon ring = draw(false);
    return filled ? dot : ring;
}

// Brings the children in line with the names: those gone leave, new ones come at the end. A
// folder never opened that holds several names shows them when it opens.
template <class Item, class Make>
void syncNamedChildren(ProjectTreeItem *folder, const QList<ProjectTreeItem *> &children, const QStringList &names,
                       bool loaded, const std::function<void(const PdmId &)> &remove,
                       const std::function<void(ProjectTreeItem *)> &append, Make make)
{
    // A single name passes this test, so a folder never opened gets its row appended straight
    // away; two or more wait for loading.
    if (!loaded && children.isEmpty() && names.size() > 1)
        return;
    QStringList shown;
    QList<PdmId> gone;
    for (ProjectTreeItem *child : children) {
        auto *item = qobject_cast<Item *>(child);
        if (!item)
            continue;
        // Rows are matched by their current name, so an item that has already taken over a new
        // name keeps its row. A second row of the same name is treated as gone.
        if (names.contains(item->name()) && !shown.contains(item->name()))
            shown.append(item->name());
        else if (item->pdmObject())
            gone.append(item->pdmObject()->id());
    }
    // Removal waits until the loop above has ended: children refers to the folder's own list, and
    // changing it during the loop would invalidate the iteration.
    for (const PdmId &id : gone)
        remove(id);
    for (const QString &name : names) {
        if (!shown.contains(name))
            append(make(name));
    }
    Q_UNUSED(folder);
}

// A rename the model item refuses after the tree's own checks says why, as the tree's refusals do.
bool projectTreeModelNameRefused(QObject *context, const QString &problem)
{
    // The lambda holds its own copy of the text, since problem is a reference to something owned
    // by the caller. The texts use the ProjectTreeModel context to share the translations of
    // setData's messages.
    showAfterEdit(context, [problem]() {
        DataActionDialogs::instance()->warning(QCoreApplication::translate("ProjectTreeModel", "Erro..."),
                                               QCoreApplication::translate("ProjectTreeModel", "Nome inválido!\n%1").arg(problem));
    });
    // The result is fixed so that a setName can refuse and return in one statement.
    return false;
}

} // namespace

// ---------------------------------------------------------------------------------------------

ProjectTreeModelRootItem::ProjectTreeModelRootItem(Project *project, ProjectTreeModel *model, ProjectTreeItem *parent)
    : ProjectTreeStaticItem(tr("Modelos"), model, parent), m_dataManager(project->dataManager()),
      m_project(project->pdmProject())
{
    CALL_STACK_SCOPE("ProjectTreeModelRootItem::ProjectTreeModelRootItem");
    if (!m_project)
        return;
    // The signal also carries the value, which is dropped: projectAttrChanged reads the names
    // again from the project.
    connect(m_project.data(), &PdmBaseObject::objectAttributeAdded, this,
            [this](const QString &name, const QVariant &) { projectAttrChanged(name); });
    connect(m_project.data(), &PdmBaseObject::objectAttributeRemoved, this, &ProjectTreeModelRootItem::projectAttrChanged);
}

int ProjectTreeModelRootItem::itemType() const
{
    return ModelRootItemType;
}

// Until the rows are loaded, the names in the project decide. If models are not visible at all,
// the folder shows no expander.
bool ProjectTreeModelRootItem::hasChildren()
{
    CALL_STACK_SCOPE("ProjectTreeModelRootItem::hasChildren");
    if (m_childrenLoaded)
        return ProjectTreeItem::hasChildren();
    return m_model->isTypeVisible(ModelItemType) && !bmiModelNames(m_project).isEmpty();
}

bool ProjectTreeModelRootItem::loadChildren()
{
    CALL_STACK_SCOPE("ProjectTreeModelRootItem::loadChildren");
    // A request that arrives while a child is being inserted, or after loading, must not add the
    // models again.
    if (m_insertingChild || m_childrenLoaded)
        return true;
    for (const QString &name : bmiModelNames(m_project))
        appendAcceptedChild(new ProjectTreeModelItem(m_dataManager, m_project, name, m_model, this));
    return true;
}

// Hears about each attribute of the project and reacts only to the list of model names.
void ProjectTreeModelRootItem::projectAttrChanged(const QString &name)
{
    CALL_STACK_SCOPE("ProjectTreeModelRootItem::projectAttrChanged");
    if (name != modelNamesKey())
        return;
    // Rows are removed and added through the announcing calls, because views may already show this
    // folder.
    syncNamedChildren<ProjectTreeModelItem>(
        this, m_children, bmiModelNames(m_project), m_childrenLoaded, [this](const PdmId &id) { removeAnnounced(id); },
        [this](ProjectTreeItem *item) { appendAnnounced(item); },
        [this](const QString &model) { return new ProjectTreeModelItem(m_dataManager, m_project, model, m_model, this); });
}

// ---------------------------------------------------------------------------------------------

ProjectTreeModelItem::ProjectTreeModelItem(PdmDataManager *dataManager, const PdmSharedProject &project,
                                           const QString &name, ProjectTreeModel *model, ProjectTreeItem *parent)
    : ProjectTreeItem(model, parent), m_dataManager(dataManager), m_project(project), m_name(name)
{
    CALL_STACK_SCOPE("ProjectTreeModelItem::ProjectTreeModelItem");
    // The same model can appear in two places: it is Editable below the models folder and
    // NotEditable below a multi-model.
    addTag(parent && parent->itemType() == ModelRootItemType ? QStringLiteral("Editable") : QStringLiteral("NotEditable"));
    // This object stands for the model in pdmObject(), and its id is what syncNamedChildren uses
    // to remove the row.
    m_groups = m_dataManager->createShared(new BmiMain::SessionModelGroups(project, name, bmiModelGroupMap(project, name)));
    connect(m_project.data(), &PdmObject::objectAttributeGroupRenamed, this, &ProjectTreeModelItem::modelNameChanged);
    followAttributes();
}

// Listens to the attribute group of the current model name. Connections to a group followed
// earlier are cut first, so a repeated call does not deliver changes twice.
void ProjectTreeModelItem::followAttributes()
{
    if (m_attributes)
        disconnect(m_attributes, nullptr, this, nullptr);
    const QSharedPointer<PdmBaseObject> group = bmiModelAttributeGroup(m_project, m_name);
    m_attributes = group.data();
    if (group) {
        connect(group.data(), &PdmBaseObject::objectAttributeAdded, this,
                [this](const QString &key, const QVariant &) { modelAttrChanged(key); });
        connect(group.data(), &PdmBaseObject::objectAttributeRemoved, this, &ProjectTreeModelItem::modelAttrChanged);
    }
    // Handled as if the well had just changed, which connects to the name of the model's present
    // well.
    modelAttrChanged(QStringLiteral("WellId"));
}

int ProjectTreeModelItem::itemType() const
{
    return ModelItemType;
}

QString ProjectTreeModelItem::name() const
{
    return m_name;
}

bool ProjectTreeModelItem::hasWell() const
{
    return bool(bmiModelWell(m_project, m_name));
}

// Only a model below the models folder has tables; the same model listed in a multi-model is a
// leaf.
bool ProjectTreeModelItem::hasChildren()
{
    return m_parentItem && m_parentItem->itemType() == ModelRootItemType;
}

bool ProjectTreeModelItem::loadChildren()
{
    CALL_STACK_SCOPE("ProjectTreeModelItem::loadChildren");
    if (m_insertingChild || m_childrenLoaded || !hasChildren())
        return true;
    // The map is read again here, because the model may have gained curve groups since the item
    // was built.
    const QMap<int, PdmId> map = bmiModelGroupMap(m_project, m_name);
    m_groups->setGroups(map);
    int loaded = 0;
    QString firstError;
    // Fetches each group once by id to learn which ones fail. The first error text is kept for the
    // report, along with how many groups were loaded.
    for (const PdmId id : map) {
        QString error;
        if (m_project->curveGroupById(id, &error))
            ++loaded;
        else if (firstError.isEmpty())
            firstError = error;
    }
    // The tables are added even if some groups failed, so the rest of the model can still be used;
    // the failure is reported afterwards.
    if (m_model->isTypeVisible(ModelUiItemType)) {
        for (const auto &child : kModelChildren)
            appendAcceptedChild(new ProjectTreeModelUiItem(child.table, tableGroups(child.kinds), m_model, this));
    }
    return firstError.isEmpty() ? true : reportLoadErrors(int(map.size()), loaded, firstError);
}

// Cuts the model's groups down to the kinds of one table. A kind the model lacks stays in the map
// with a null id: for kinds 4 and 5 with only 4 present, the result is 4 with its id and 5 with
// null, which later keeps the synchronised icon off.
QSharedPointer<BmiMain::SessionModelGroups> ProjectTreeModelItem::tableGroups(const QList<int> &kinds) const
{
    const QMap<int, PdmId> map = m_groups->groups();
    QMap<int, PdmId> table;
    for (int kind : kinds)
        table.insert(kind, map.value(kind));
    return m_dataManager->createShared(new BmiMain::SessionModelGroups(m_project, m_name, table));
}

// The well is added for display only, as in "M1 (W1)"; editing and comparing use name().
QString ProjectTreeModelItem::text() const
{
    const PdmSharedWell well = bmiModelWell(m_project, m_name);
    return well ? QStringLiteral("%1 (%2)").arg(m_name, well->name()) : m_name;
}

// Checks the form of the name, then whether it is taken, and pushes the rename as an undoable
// command. m_name is not touched here: modelNameChanged sets it when the project announces the
// renamed group.
bool ProjectTreeModelItem::setName(const QString &name)
{
    CALL_STACK_SCOPE("ProjectTreeModelItem::setName");
    QString problem;
    if (!bmiCheckModelName(name, &problem))
        return projectTreeModelNameRefused(this, problem);
    if (name == m_name)
        return false;
    // The attribute group is checked as well as the list, so a name whose group exists is refused
    // even if the list does not mention it.
    if (bmiModelNames(m_project).contains(name) || bmiModelAttributeGroup(m_project, name))
        return projectTreeModelNameRefused(
            this, QCoreApplication::translate("ProjectTreeModel", "Já existe outro modelo com este mesmo nome para o projeto corrente."));
    PdmuUndoManager::instance()->pushCommand(new BmiCommandRenameModel(m_project, m_name, name));
    return true;
}

QIcon ProjectTreeModelItem::icon() const
{
    return modelIcon(hasWell());
}

QFont ProjectTreeModelItem::font() const
{
    QFont f;
    f.setItalic(!hasWell());
    return f;
}

QSharedPointer<PdmBaseObject> ProjectTreeModelItem::pdmObject() const
{
    return m_groups;
}

// The signal reports each renamed attribute group of the project, so the full old name must match.
// For a model A renamed to B, "Modeling::Model::A" becomes "Modeling::Model::B", and what follows
// the prefix is the new name.
void ProjectTreeModelItem::modelNameChanged(const QString &oldName, const QString &newName)
{
    CALL_STACK_SCOPE("ProjectTreeModelItem::modelNameChanged");
    const QString prefix = QStringLiteral("Modeling::Model::");
    if (oldName != prefix + m_name || !newName.startsWith(prefix))
        return;
    const QString renamed = newName.mid(prefix.size());
    if (renamed == m_name)
        return;
    m_name = renamed;
    m_groups->setModelName(renamed);
    // Each table item holds a group object of its own, with its own copy of the model name to
    // bring up to date.
    for (ProjectTreeItem *child : m_children) {
        if (auto *table = qobject_cast<ProjectTreeModelUiItem *>(child))
            table->setModelName(renamed);
    }
    m_model->itemChanged(this);
}

void ProjectTreeModelItem::modelAttrChanged(const QString &name)
{
    CALL_STACK_SCOPE("ProjectTreeModelItem::modelAttrChanged");
    if (name == QLatin1String("WellId")) {
        disconnect(this, SLOT(wellNameChanged()));
        // The well's name is part of text(), so its changes must reach this row. The unique
        // connection keeps repeated calls for the same well from connecting twice.
        if (const PdmSharedWell well = bmiModelWell(m_project, m_name))
            connect(well.data(), &PdmWell::nameChanged, this, &ProjectTreeModelItem::wellNameChanged, Qt::UniqueConnection);
        // Text, icon and font all depend on the well.
        m_model->itemChanged(this);
    } else if (name == QLatin1String("ModelSimulationExecuted") || name == QLatin1String("ModelGenerationEventProcessed")) {
        // These attributes decide isReady() of the output tables, which are direct children; the
        // tables one level deeper are inputs and do not depend on a run.
        for (ProjectTreeItem *child : m_children)
            m_model->itemChanged(child);
    }
}

void ProjectTreeModelItem::wellNameChanged()
{
    m_model->itemChanged(this);
}

// ---------------------------------------------------------------------------------------------

ProjectTreeModelUiItem::ProjectTreeModelUiItem(int tableKind, const QSharedPointer<BmiMain::SessionModelGroups> &groups,
                                               ProjectTreeModel *model, ProjectTreeItem *parent)
    : ProjectTreeItem(model, parent), m_groups(groups), m_tableKind(tableKind)
{
    // The tag lets a type filter pick single tables, such as only SeaLevelData.
    addTag(tableTag(tableKind));
    // An output table has no source to follow, so only inputs connect to their curve groups.
    if (!tableIsInput(tableKind))
        return;
    addTag(QStringLiteral("ModelInput"));
    const PdmSharedProject project = m_groups ? m_groups->project() : PdmSharedProject();
    if (!project)
        return;
    for (const PdmId id : m_groups->groups()) {
        // A null id stands for a kind the model does not have.
        if (!id.isNull())
            followGroup(project->curveGroup(id));
    }
    // A new model's groups reach the project one by one: the item may be built before the last.
    connect(project.data(), &PdmProject::curveGroupAdded, this, &ProjectTreeModelUiItem::groupAdded);
}

// Called for each curve group added to the project; only one whose id belongs to this table is
// followed.
void ProjectTreeModelUiItem::groupAdded(const PdmCurveGroupHandle &handle)
{
    const PdmId id = handle.id();
    if (!id.isNull() && m_groups && m_groups->project() && m_groups->groups().values().contains(id))
        followGroup(m_groups->project()->curveGroup(id));
}

// May run more than once for a group, from the constructor and from groupAdded, which is why the
// connections are unique. Both callers make sure that m_groups and its project are set.
void ProjectTreeModelUiItem::followGroup(const PdmSharedCurveGroup &group)
{
    CALL_STACK_SCOPE("ProjectTreeModelUiItem::followGroup");
    if (!group)
        return;
    // A new source of a table changes its icon and tool tip.
    connect(group.data(), &PdmBaseObject::objectAttributeAdded, this, &ProjectTreeModelUiItem::groupAttrAdded,
            Qt::UniqueConnection);
    connect(group.data(), &PdmBaseObject::objectAttributeRemoved, this, &ProjectTreeModelUiItem::groupAttrChanged,
            Qt::UniqueConnection);
    // The manager keeps synchronisations in memory only: the sources a table records are
    // followed again each time its item is built (the same source again changes nothing).
    PdmSyncManager *sync = m_model && m_model->project() ? m_model->project()->syncManager() : nullptr;
    if (!sync)
        return;
    const PdmSharedProject project = m_groups->project();
    // There are two sorts of source. With a master group, curves are paired by name: if the table
    // has a, b and c and the master only a and c, b is left out. With a single master curve, only
    // the first curve of the table is tied to it.
    if (const PdmSharedCurveGroup master = bmiMasterCurveGroup(project, group.data())) {
        for (const PdmSharedCurve &curve : group->curveList()) {
            if (const PdmSharedCurve from = master->curve(curve->name()))
                sync->synchronize(curve, from, nullptr, 14);
        }
    } else if (const PdmSharedCurve well = bmiMasterCurve(project, group.data())) {
        if (!group->curveList().isEmpty())
            sync->synchronize(group->curveList().first(), well, nullptr, 8);
    }
}

// Drops the value. It is a named slot because Qt cannot make a unique connection to a lambda.
void ProjectTreeModelUiItem::groupAttrAdded(const QString &name, const QVariant &)
{
    groupAttrChanged(name);
}

// Only the record of the source affects the icon and the tool tip, so other attributes cause no
// repaint.
void ProjectTreeModelUiItem::groupAttrChanged(const QString &name)
{
    if (name == QLatin1String("Modeling::MasterId"))
        m_model->itemChanged(this);
}

// Returns one entry for each kind of the table, null where there is no group, so icon() can tell
// an incomplete table from a synchronised one. The list is empty for output tables and without a
// project.
QList<PdmSharedCurveGroup> ProjectTreeModelUiItem::inputGroups() const
{
    QList<PdmSharedCurveGroup> tables;
    if (!m_groups || !m_groups->project() || !tableIsInput(m_tableKind))
        return tables;
    for (const PdmId id : m_groups->groups())
        tables.append(id.isNull() ? PdmSharedCurveGroup() : m_groups->project()->curveGroup(id));
    return tables;
}

QString ProjectTreeModelUiItem::toolTip() const
{
    CALL_STACK_SCOPE("ProjectTreeModelUiItem::toolTip");
    const QList<PdmSharedCurveGroup> tables = inputGroups();
    // The empty list is tested first, since it is also the result when m_groups or its project is
    // null.
    return tables.isEmpty() ? QString() : bmiSynchronizationText(m_groups->project(), tables);
}

// The icon appears only if each group of the table has a source; one group without it, or one
// missing kind, is enough to leave the row plain.
QIcon ProjectTreeModelUiItem::icon() const
{
    CALL_STACK_SCOPE("ProjectTreeModelUiItem::icon");
    const QList<PdmSharedCurveGroup> tables = inputGroups();
    if (tables.isEmpty())
        return QIcon();
    for (const PdmSharedCurveGroup &table : tables) {
        // A kind the model lacks has no group and counts as not synchronised.
        if (!table || !bmiHasMaster(m_groups->project(), table.data()))
            return QIcon();
    }
    return QIcon(QStringLiteral(":/projectTree/icons/projectTreeSynchronizedItem.png"));
}

int ProjectTreeModelUiItem::itemType() const
{
    return ModelUiItemType;
}

// Only tables 4 and 8 have entries in kModelSubTables, so the answer needs no loading.
bool ProjectTreeModelUiItem::hasChildren()
{
    for (const auto &row : kModelSubTables) {
        if (row.table == m_tableKind)
            return true;
    }
    return false;
}

bool ProjectTreeModelUiItem::loadChildren()
{
    CALL_STACK_SCOPE("ProjectTreeModelUiItem::loadChildren");
    if (m_insertingChild || m_childrenLoaded || !m_model->isTypeVisible(ModelUiItemType))
        return true;
    ProjectTreeModelItem *owner = ownerModel();
    // Without a model above there are no groups to hand down, so the table stays empty.
    if (!owner)
        return true;
    for (const auto &row : kModelSubTables) {
        if (row.table != m_tableKind)
            continue;
        // Each sub-table gets a group object with a single kind: table 8 makes table 9 with kind 4
        // and table 10 with kind 5. The groups come from the model item, which has the full map.
        for (const auto &[table, groupKind] : row.subTables)
            appendAcceptedChild(new ProjectTreeModelUiItem(table, owner->tableGroups({groupKind}), m_model, this));
    }
    return true;
}

// The parent is the model itself for a table of the first level, and one step further up for a
// sub-table. Anything else at that place gives null.
ProjectTreeModelItem *ProjectTreeModelUiItem::ownerModel() const
{
    ProjectTreeItem *parent = m_parentItem;
    if (parent && parent->itemType() != ModelItemType)
        parent = parent->parentItem();
    return qobject_cast<ProjectTreeModelItem *>(parent);
}

// Reached from ProjectTreeModelItem::modelNameChanged and passed on to the sub-tables, which hold
// group objects of their own. Otherwise isReady() would go on asking about the old name.
void ProjectTreeModelUiItem::setModelName(const QString &name)
{
    if (m_groups)
        m_groups->setModelName(name);
    for (ProjectTreeItem *child : m_children) {
        if (auto *table = qobject_cast<ProjectTreeModelUiItem *>(child))
            table->setModelName(name);
    }
}

QString ProjectTreeModelUiItem::text() const
{
    return tableCaption(m_tableKind);
}

// Tells whether the table can be opened. Tables 11 to 15 need a finished run, and 14 also needs
// its generation events: after a run without them, 13 is ready and 14 is not.
bool ProjectTreeModelUiItem::isReady() const
{
    // The event chart and the inputs are always there.
    if (tableIsInput(m_tableKind) || m_tableKind < 11 || m_tableKind > 15)
        return true;
    // An output table has something to show only after a run; the generation table only once
    // the run has processed the generation events.
    bool ready = m_groups && bmiModelSimulated(m_groups->project(), m_groups->modelName());
    if (ready && m_tableKind == 14)
        ready = bmiModelAttribute(m_groups->project(), m_groups->modelName(),
                                  QStringLiteral("ModelGenerationEventProcessed"))
                    .toBool();
    return ready;
}

// A table that is not ready stays in the tree but is disabled, and font() sets it in italics.
Qt::ItemFlags ProjectTreeModelUiItem::flags() const
{
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    if (isReady())
        f |= Qt::ItemIsEnabled;
    return f;
}

QFont ProjectTreeModelUiItem::font() const
{
    QFont f = ProjectTreeItem::font();
    f.setItalic(!isReady());
    return f;
}

QSharedPointer<PdmBaseObject> ProjectTreeModelUiItem::pdmObject() const
{
    return m_groups;
}

QSharedPointer<BmiMain::SessionModelGroups> ProjectTreeModelUiItem::modelGroups() const
{
    return m_groups;
}

int ProjectTreeModelUiItem::tableKind() const
{
    return m_tableKind;
}

QString ProjectTreeModelUiItem::tableCaption(int kind)
{
    // Translated at each call with the same context as the QT_TRANSLATE_NOOP entries; a different
    // context would not find the translations. A kind out of range gives an empty text.
    return kind >= 0 && kind < int(std::size(kModelTables))
               ? QCoreApplication::translate("ProjectTreeModelUiItem", kModelTables[kind].caption)
               : QString();
}

// Tags are not translated, because filters compare them literally.
QString ProjectTreeModelUiItem::tableTag(int kind)
{
    return kind >= 0 && kind < int(std::size(kModelTables)) ? QString::fromLatin1(kModelTables[kind].tag) : QString();
}

// A kind out of range counts as an output, so nothing is followed for it.
bool ProjectTreeModelUiItem::tableIsInput(int kind)
{
    return kind >= 0 && kind < int(std::size(kModelTables)) && kModelTables[kind].input;
}

// ---------------------------------------------------------------------------------------------

ProjectTreeMultiModelRootItem::ProjectTreeMultiModelRootItem(Project *project, ProjectTreeModel *model,
                                                             ProjectTreeItem *parent)
    : ProjectTreeStaticItem(tr("Modelos Multi-1D"), model, parent), m_dataManager(project->dataManager()),
      m_project(project->pdmProject())
{
    CALL_STACK_SCOPE("ProjectTreeMultiModelRootItem::ProjectTreeMultiModelRootItem");
    if (!m_project)
        return;
    // The names of the multi-models are a project attribute too, so both its setting and its
    // removal lead to a comparison of the rows.
    connect(m_project.data(), &PdmBaseObject::objectAttributeAdded, this,
            [this](const QString &name, const QVariant &) { projectAttrChanged(name); });
    connect(m_project.data(), &PdmBaseObject::objectAttributeRemoved, this,
            &ProjectTreeMultiModelRootItem::projectAttrChanged);
}

int ProjectTreeMultiModelRootItem::itemType() const
{
    return MultiModelRootItemType;
}

bool ProjectTreeMultiModelRootItem::hasChildren()
{
    // After loading, the rows decide; before that, the names in the project do.
    if (m_childrenLoaded)
        return ProjectTreeItem::hasChildren();
    return m_model->isTypeVisible(MultiModelItemType) && !bmiMultiModelNames(m_project).isEmpty();
}

bool ProjectTreeMultiModelRootItem::loadChildren()
{
    CALL_STACK_SCOPE("ProjectTreeMultiModelRootItem::loadChildren");
    if (m_insertingChild || m_childrenLoaded)
        return true;
    for (const QString &name : bmiMultiModelNames(m_project))
        appendAcceptedChild(new ProjectTreeMultiModelItem(m_dataManager, m_project, name, m_model, this));
    return true;
}

// Works like the models folder, but with its own attribute key; a change to the list of plain
// models is ignored here.
void ProjectTreeMultiModelRootItem::projectAttrChanged(const QString &name)
{
    if (name != QLatin1String("Modeling::Multi1DModelNames"))
        return;
    syncNamedChildren<ProjectTreeMultiModelItem>(
        this, m_children, bmiMultiModelNames(m_project), m_childrenLoaded,
        [this](const PdmId &id) { removeAnnounced(id); }, [this](ProjectTreeItem *item) { appendAnnounced(item); },
        [this](const QString &multi) {
            return new ProjectTreeMultiModelItem(m_dataManager, m_project, multi, m_model, this);
        });
}

// ---------------------------------------------------------------------------------------------

ProjectTreeMultiModelItem::ProjectTreeMultiModelItem(PdmDataManager *dataManager, const PdmSharedProject &project,
                                                     const QString &name, ProjectTreeModel *model,
                                                     ProjectTreeItem *parent)
    : ProjectTreeItem(model, parent), m_dataManager(dataManager), m_project(project), m_name(name)
{
    CALL_STACK_SCOPE("ProjectTreeMultiModelItem::ProjectTreeMultiModelItem");
    addTag(QStringLiteral("Editable"));
    // Represents the multi-model in pdmObject() and supplies the id by which the folder removes
    // the row.
    m_groups = m_dataManager->createShared(
        new BmiMulti1D::SessionModelGroups(project, name, bmiMultiModelGroupMap(project, name)));
    connect(m_project.data(), &PdmObject::objectAttributeGroupRenamed, this, &ProjectTreeMultiModelItem::modelNameChanged);
    followAttributes();
    // The ids of the maps to show are the values of the MapId curve in group kind 0. The curve is
    // looked up once, here; without it the item simply has no map rows.
    const PdmSharedCurveGroup maps = bmiMultiModelGroup(project, name, 0);
    m_mapIds = maps ? maps->curve(QStringLiteral("MapId")) : PdmSharedCurve();
    if (m_mapIds)
        connect(m_mapIds.data(), &PdmCurve::curveDataChanged, this, &ProjectTreeMultiModelItem::mapIdsChanged);
}

// Turns the stored map ids into positions in the geographic data. The result is empty if there is
// no such data, the curve is missing or not numeric, or its values cannot be loaded.
QList<int> ProjectTreeMultiModelItem::mapPositions() const
{
    QList<int> positions;
    GeoData *geoData = m_model->project() ? m_model->project()->geoData() : nullptr;
    auto *ids = qobject_cast<PdmNumericCurve *>(m_mapIds.data());
    if (!geoData || !ids || !ids->loadData(nullptr))
        return positions;
    for (const double id : ids->data()) {
        // -1 marks an entry without a map and is not looked up. Entries whose lookup gives a
        // negative position are dropped too, so {12, -1} leaves at most the position of 12.
        const int position = id == -1.0 ? -1 : geoData->getPosInGeoDataGroupByID(int(id));
        if (position >= 0)
            positions.append(position);
    }
    return positions;
}

// Builds new rows without inserting them: member models first, then maps. The caller has to pass
// each one on to the tree.
QList<ProjectTreeItem *> ProjectTreeMultiModelItem::childItems()
{
    QList<ProjectTreeItem *> items;
    for (const QString &member : bmiModelNamesOf(m_project, m_name))
        items.append(new ProjectTreeModelItem(m_dataManager, m_project, member, m_model, this));
    GeoData *geoData = m_model->project() ? m_model->project()->geoData() : nullptr;
    // geoData needs no test here, because mapPositions() returns nothing when it is null.
    for (const int position : mapPositions())
        items.append(new ProjectTreeGeoDataItem(geoData, geoData->getGroupRefAt(position), m_model, this));
    return items;
}

void ProjectTreeMultiModelItem::mapIdsChanged()
{
    CALL_STACK_SCOPE("ProjectTreeMultiModelItem::mapIdsChanged");
    // Nothing has been built yet, so it is enough to let the views ask for the expander again;
    // loading will read the new ids.
    if (!m_childrenLoaded && m_children.isEmpty()) {
        m_model->itemChanged(this);
        return;
    }
    // The whole set of children is replaced, member models included, which keeps the order of
    // childItems().
    replaceChildrenAnnounced(childItems());
}

// Cuts the connections to the group followed before, then listens to the present one, whose
// attributes include the list of member models.
void ProjectTreeMultiModelItem::followAttributes()
{
    if (m_attributes)
        disconnect(m_attributes, nullptr, this, nullptr);
    const QSharedPointer<PdmBaseObject> group = bmiMultiModelAttributeGroup(m_project, m_name);
    m_attributes = group.data();
    if (group) {
        connect(group.data(), &PdmBaseObject::objectAttributeAdded, this,
                [this](const QString &key, const QVariant &) { membersChanged(key); });
        connect(group.data(), &PdmBaseObject::objectAttributeRemoved, this, &ProjectTreeMultiModelItem::membersChanged);
    }
}

int ProjectTreeMultiModelItem::itemType() const
{
    return MultiModelItemType;
}

QString ProjectTreeMultiModelItem::name() const
{
    return m_name;
}

bool ProjectTreeMultiModelItem::hasChildren()
{
    if (m_childrenLoaded)
        return ProjectTreeItem::hasChildren();
    // The names are checked first because the second test may have to load the curve of map ids.
    // Each part counts only if its kind of row is visible.
    return (m_model->isTypeVisible(ModelItemType) && !bmiModelNamesOf(m_project, m_name).isEmpty()) ||
           (m_model->isTypeVisible(GeoDataItemType) && !mapPositions().isEmpty());
}

bool ProjectTreeMultiModelItem::loadChildren()
{
    CALL_STACK_SCOPE("ProjectTreeMultiModelItem::loadChildren");
    if (m_insertingChild || m_childrenLoaded)
        return true;
    for (ProjectTreeItem *item : childItems())
        appendAcceptedChild(item);
    return true;
}

QString ProjectTreeMultiModelItem::text() const
{
    return m_name;
}

// Follows the same path as a model's rename: form, then uniqueness among the multi-models, then an
// undoable command. m_name changes only when modelNameChanged hears of the renamed group.
bool ProjectTreeMultiModelItem::setName(const QString &name)
{
    CALL_STACK_SCOPE("ProjectTreeMultiModelItem::setName");
    QString problem;
    if (!bmiCheckModelName(name, &problem))
        return projectTreeModelNameRefused(this, problem);
    if (name == m_name)
        return false;
    if (bmiMultiModelNames(m_project).contains(name) || bmiMultiModelAttributeGroup(m_project, name))
        return projectTreeModelNameRefused(
            this, QCoreApplication::translate("ProjectTreeModel", "Já existe outro modelo com este mesmo nome para o poço corrente."));
    PdmuUndoManager::instance()->pushCommand(new BmiCommandRenameMultiModel(m_project, m_name, name));
    return true;
}

QSharedPointer<PdmBaseObject> ProjectTreeMultiModelItem::pdmObject() const
{
    return m_groups;
}

// Only this item's own name and group object change; the member models below keep their names and
// need no update.
void ProjectTreeMultiModelItem::modelNameChanged(const QString &oldName, const QString &newName)
{
    const QString prefix = QStringLiteral("Modeling::Multi1DModel::");
    if (oldName != prefix + m_name || !newName.startsWith(prefix))
        return;
    m_name = newName.mid(prefix.size());
    m_groups->setModelName(m_name);
    m_model->itemChanged(this);
}

// Reacts to the list of members in this multi-model's attribute group. The opened item gets new
// children, the unopened one only a refresh.
void ProjectTreeMultiModelItem::membersChanged(const QString &name)
{
    CALL_STACK_SCOPE("ProjectTreeMultiModelItem::membersChanged");
    if (name != modelNamesKey())
        return;
    if (!m_childrenLoaded && m_children.isEmpty()) {
        m_model->itemChanged(this);
        return;
    }
    replaceChildrenAnnounced(childItems());
}

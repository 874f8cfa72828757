/*
 * Keeps named models, and named multi models that group them, as attributes of a project. A
 * semicolon-separated list holds the names, and an attribute group under a prefix plus the name
 * holds the properties, among them GroupIds with the ids of the tables. A table is found by its
 * position in that text, so the order must survive from creation to lookup. Creating tables and
 * registering them are two calls, the second taking the list returned by the first. Both sorts of
 * model share the register, unregister and rename steps and differ in list key and prefix.
 */
#include "bmiModel.h"

#include "callStack.h"
#include "lithologyManagerBase.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "unitManager.h"

#include <QCoreApplication>

namespace {

// The position is the kind number, which also indexes kBmiKindTitles and the GroupIds of a model,
// so entries can't be reordered alone. bmiGroupKindTitle recognises tables by these prefixes; a
// name that begins with an earlier entry would get the earlier title.
const char *const kBmiKindNames[BmiTableKindCount] = {
    "Modeling_Stratigraphic_Data", "Modeling_PWD_Data", "Modeling_HF_Data", "Modeling_SWIT_Data",
    "Modeling_RO_Data", "Modeling_BHT_Data", "Modeling_GeohistoryOutput_Data", "Modeling_LayerOutput_Data",
    "Modeling_Litho_Data", "Modeling_Pattern_Data", "Modeling_SeaLevel_Data", "Modeling_RockKinetics_Data",
    "Modeling_GlobalParams_Data", "Modeling_EventChart_Data"};

// QT_TRANSLATE_NOOP only marks the texts for extraction. The translation happens in bmiKindTitle,
// which must use the same BmiMain context to find them.
const char *const kBmiKindTitles[BmiTableKindCount] = {
    QT_TRANSLATE_NOOP("BmiMain", "Estratigrafia"),
    QT_TRANSLATE_NOOP("BmiMain", "Paleobatimetria"),
    QT_TRANSLATE_NOOP("BmiMain", "Fluxo térmico"),
    QT_TRANSLATE_NOOP("BmiMain", "Temperatura na superfície"),
    QT_TRANSLATE_NOOP("BmiMain", "Vitrinita observada"),
    QT_TRANSLATE_NOOP("BmiMain", "Temperatura no poço"),
    QT_TRANSLATE_NOOP("BmiMain", "Geohistória"),
    QT_TRANSLATE_NOOP("BmiMain", "Internal use only"),
    QT_TRANSLATE_NOOP("BmiMain", "Internal use only"),
    QT_TRANSLATE_NOOP("BmiMain", "Internal use only"),
    QT_TRANSLATE_NOOP("BmiMain", "Variação do nível do mar"),
    QT_TRANSLATE_NOOP("BmiMain", "Cinética"),
    QT_TRANSLATE_NOOP("BmiMain", "Parâmetros globais"),
    QT_TRANSLATE_NOOP("BmiMain", "Carta de Eventos")};

const char *const kBmiMultiPrefixes[2] = {"Modeling_MapConfig_Data", "Modeling_MapId_Data"};

const double kBmiNa = -99999.0;
// Marks missing lithology properties, while the other numeric columns with a negative marker use
// kBmiNa.
const double kBmiLithoNa = -999999.999999;
const char *const kBmiTitleKey = "pdmSLimitsTitle";

QString bmiKey(const char *text)
{
    return QString::fromLatin1(text);
}

// The key is used on two objects: on the project it lists the registered models, on the attribute
// group of a multi model it lists that one's members.
QString bmiModelNamesKey()
{
    return QStringLiteral("Modeling::ModelNames");
}

QString bmiMultiNamesKey()
{
    return QStringLiteral("Modeling::Multi1DModelNames");
}

// With an empty name this is the bare prefix that the shared register, unregister and rename steps
// expect.
QString bmiModelGroupName(const QString &name)
{
    return QStringLiteral("Modeling::Model::") + name;
}

QString bmiMultiGroupName(const QString &name)
{
    return QStringLiteral("Modeling::Multi1DModel::") + name;
}

// Ties a table to its model. The tag is set when the table is built and rewritten when the model
// is renamed.
QString bmiOwnerKey()
{
    return QStringLiteral("Modeling::ModelName");
}

QString bmiExistsText(const QString &name, const PdmSharedProject &project)
{
    return QCoreApplication::translate("BmiMain", "\nO modelo %1 já existe no projeto %2\n").arg(name, project->name());
}

// One column of a new table.
struct BmiColumn
{
    const char *name;
    bool numeric;
    const char *unit;   // null: none
    bool hasNa;
    // Read only for a numeric column with hasNa; a text column uses an empty string as its NA and
    // ignores this field.
    double na;          // numeric NA
    const char *title;  // null: none
};

// The index of a new table: numeric with a name, unit and title, or sequential.
struct BmiIndexShape
{
    const char *name;
    bool sequential;
    // Ignored for a sequential index, as bmiNewTable sets a unit only on a numeric one.
    const char *unit;
    const char *title;
};

Unit bmiUnit(const char *symbol)
{
    return UnitManager::instance().getUnit(QString::fromUtf8(symbol), false);
}

// NA and unit are set on the new curve before it goes into its shared pointer; title and loading
// come after. On failure the reason is appended to errorText and the result is null, which
// bmiAddColumn accepts.
PdmSharedCurve bmiNewColumn(PdmDataManager *dm, const BmiColumn &c, QString &errorText)
{
    PdmSharedCurve curve;
    if (c.numeric) {
        auto *numeric = new PdmNumericCurve(QString::fromLatin1(c.name), dm);
        if (c.hasNa)
            numeric->setNaValue(true, c.na);
        if (c.unit)
            numeric->setUnit(bmiUnit(c.unit));
        curve = dm->createShared<PdmCurve>(numeric);
    } else {
        auto *text = new PdmTextCurve(QString::fromLatin1(c.name), dm);
        if (c.hasNa)
            text->setNaValue(true, QString());
        curve = dm->createShared<PdmCurve>(text);
    }
    QString own;
    if (!curve->loadData(&own)) {
        errorText += own;
        return PdmSharedCurve();
    }
    if (c.title)
        curve->addObjectAttribute(bmiKey(kBmiTitleKey), QString::fromUtf8(c.title));
    return curve;
}

// A new group with its owner tag and its index; null with the message when a step fails.
PdmSharedCurveGroup bmiNewTable(PdmDataManager *dm, const QString &name, const QString &owner,
                                const BmiIndexShape &shape, QString &errorText)
{
    PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(name));
    group->addObjectAttribute(bmiOwnerKey(), owner);
    PdmSharedIndex index;
    if (shape.sequential) {
        index = dm->createShared<PdmIndex>(new PdmSequentialIndex(QString::fromLatin1(shape.name), PdmId()));
    } else {
        auto *numeric = new PdmNumericIndex(QString::fromLatin1(shape.name), dm);
        if (shape.unit)
            numeric->setUnit(bmiUnit(shape.unit));
        index = dm->createShared<PdmIndex>(numeric);
    }
    QString own;
    // The index is loaded before it is attached. If either step fails the group is given up and
    // the caller gets null, with the reason appended to errorText.
    if (!index->loadData(&own) || !group->setIndex(index, group, &own)) {
        errorText += own;
        return PdmSharedCurveGroup();
    }
    if (shape.title)
        index->addObjectAttribute(bmiKey(kBmiTitleKey), QString::fromUtf8(shape.title));
    return group;
}

// Made to take the result of bmiNewColumn directly: a null curve fails here without further text,
// because bmiNewColumn has already left its own in errorText.
bool bmiAddColumn(PdmDataManager *dm, const PdmSharedCurveGroup &group, const PdmSharedCurve &curve,
                  QString &errorText)
{
    Q_UNUSED(dm);
    QString own;
    if (!curve || !group->addCurve(curve, group, &own)) {
        errorText += own;
        return false;
    }
    return true;
}

// Picks an index and a set of columns by kind, then builds the table in one pass; one failing
// column gives up the whole table. Name and owner tag both come from modelName. An unknown kind
// returns null and leaves errorText alone, which bmiCreateModelGroups covers with a general
// message.
PdmSharedCurveGroup bmiBuildTable(PdmDataManager *dm, LithologyManagerBase *lithologyManager, int kind,
                                  const QString &modelName, QString &errorText)
{
    static const BmiColumn strati[] = {
        {"ID", true, nullptr, true, kBmiNa, nullptr},
        {"Name", false, nullptr, true, 0, nullptr},
        {"Style", false, nullptr, true, 0, nullptr},
        {"Eroded Thickness", true, "m", true, kBmiNa, nullptr},
        {"Deposition Age Begin", true, "Myr", true, kBmiNa, nullptr},
        {"Deposition Age End", true, "Myr", true, kBmiNa, nullptr},
        {"Erosion Age Begin", true, "Myr", true, kBmiNa, nullptr},
        {"Erosion Age End", true, "Myr", true, kBmiNa, nullptr},
        {"Lithology", true, nullptr, true, kBmiNa, nullptr},
        {"Element", false, nullptr, true, 0, nullptr},
        {"Kinetics", false, nullptr, true, 0, nullptr}};
    static const BmiColumn pwd[] = {{"PWD", true, "m", true, kBmiNa, "PWD"}};
    static const BmiColumn hf[] = {{"HF", true, "mW/m2", true, kBmiNa, "HF"}};
    static const BmiColumn swit[] = {{"SWIT", true, "degC", true, kBmiNa, "SWIT"}};
    static const BmiColumn ro[] = {{"Ro", true, "%", true, kBmiNa, "Ro"}};
    static const BmiColumn bht[] = {{"BHT", true, "degC", true, kBmiNa, "BHT"}};
    // No NA is declared for these columns, unlike the other fixed sets here.
    static const BmiColumn patterns[] = {{"Name", false, nullptr, false, 0, nullptr},
                                         {"Background", true, nullptr, false, 0, nullptr},
                                         {"Foreground", true, nullptr, false, 0, nullptr},
                                         {"Style", true, nullptr, false, 0, nullptr}};
    static const BmiColumn slv[] = {{"SLV", true, "m", true, kBmiNa, "SLV"}};
    // Config has 0 as its NA, where the other numeric columns of this table have kBmiNa, so a 0
    // stored there stands for no value.
    static const BmiColumn events[] = {{"Id", true, nullptr, true, kBmiNa, nullptr},
                                       {"Name", false, nullptr, true, 0, nullptr},
                                       {"Element", true, nullptr, true, kBmiNa, nullptr},
                                       {"Age Begin", true, "Myr", true, kBmiNa, nullptr},
                                       {"Age End", true, "Myr", true, kBmiNa, nullptr},
                                       {"Style", false, nullptr, true, 0, nullptr},
                                       {"Config", true, nullptr, true, 0.0, nullptr}};
    struct Layout
    {
        BmiIndexShape index;
        const BmiColumn *columns;
        int count;
    };
    // Index shapes used by several kinds: age in Myr for the series over time and depth in metres
    // for values observed in the well.
    const BmiIndexShape age = {"Age", false, "Myr", "Idade"};
    const BmiIndexShape depth = {"Depth", false, "m", "Profundidade"};
    const BmiIndexShape top = {"Top", false, "m", nullptr};
    // The kinetics and global parameter tables keep this starting layout, a Top index without
    // columns, because their cases only break.
    Layout layout = {top, nullptr, 0};
    switch (kind) {
    case BmiStratigraphy: layout = {top, strati, int(std::size(strati))}; break;
    case BmiPaleoBathymetry: layout = {age, pwd, 1}; break;
    case BmiHeatFlow: layout = {age, hf, 1}; break;
    case BmiSurfaceTemperature: layout = {age, swit, 1}; break;
    case BmiVitrinite: layout = {depth, ro, 1}; break;
    case BmiBoreholeTemperature: layout = {depth, bht, 1}; break;
    // Both output tables begin with an index alone; no column is added to them here.
    case BmiGeohistoryOutput: layout = {{"Tempo", false, "Myr", nullptr}, nullptr, 0}; break;
    case BmiLayerOutput: layout = {{"index", true, nullptr, nullptr}, nullptr, 0}; break;
    // This index is numeric in spite of having the same name as the sequential ones. The columns
    // depend on the lithology properties, so they are added after the switch.
    case BmiLithologies: layout = {{"index", false, nullptr, nullptr}, nullptr, 0}; break;
    case BmiPatterns: layout = {{"index", true, nullptr, nullptr}, patterns, int(std::size(patterns))}; break;
    case BmiSeaLevel: layout = {age, slv, 1}; break;
    case BmiRockKinetics:
    case BmiGlobalParams: break;
    case BmiEventChart:
        layout = {{"Index", true, nullptr, "Índice"}, events, int(std::size(events))};
        break;
    default: return PdmSharedCurveGroup();
    }
    PdmSharedCurveGroup group = bmiNewTable(dm, bmiTableName(kind, modelName), modelName, layout.index, errorText);
    if (!group)
        return group;
    for (int c = 0; c < layout.count; ++c) {
        // The column is built while the arguments are evaluated, so its error text is already in
        // place when bmiAddColumn sees the null curve.
        if (!bmiAddColumn(dm, group, bmiNewColumn(dm, layout.columns[c], errorText), errorText))
            return PdmSharedCurveGroup();
    }
    // Name comes first and Pattern last, with one numeric column for each lithology property in
    // between.
    if (kind == BmiLithologies) {
        const BmiColumn name = {"Name", false, nullptr, false, 0, nullptr};
        if (!bmiAddColumn(dm, group, bmiNewColumn(dm, name, errorText), errorText))
            return PdmSharedCurveGroup();
        for (const LithologyPropertyName &p : lithologyPropertyNames()) {
            const BmiColumn column = {p.key, true, nullptr, true, kBmiLithoNa, nullptr};
            PdmSharedCurve curve = bmiNewColumn(dm, column, errorText);
            // Without a lithology manager the property columns are still created, but they have no
            // unit and no title. The cast relies on the column being declared numeric just above,
            // which makes bmiNewColumn create a PdmNumericCurve.
            if (curve && lithologyManager) {
                qobject_cast<PdmNumericCurve *>(curve.data())->setUnit(lithologyManager->propertyUnitGetUnit(p.id));
                curve->addObjectAttribute(bmiKey(kBmiTitleKey), lithologyManager->propertyUnitGetTitle(p.id));
            }
            if (!bmiAddColumn(dm, group, curve, errorText))
                return PdmSharedCurveGroup();
        }
        const BmiColumn pattern = {"Pattern", false, nullptr, false, 0, nullptr};
        if (!bmiAddColumn(dm, group, bmiNewColumn(dm, pattern, errorText), errorText))
            return PdmSharedCurveGroup();
    }
    return group;
}

// The message of the lookup is dropped; callers learn only whether a group came back.
PdmSharedCurveGroup bmiGroupOfId(const PdmSharedProject &project, PdmId id)
{
    if (!project || id.isNull())
        return PdmSharedCurveGroup();
    QString ignored;
    return project->curveGroupById(id, &ignored);
}

// The inverse of bmiNameListFromText. The pair works only as long as no name contains a semicolon,
// which bmiCheckModelName enforces at registration and renaming.
bool bmiStoreNames(PdmBaseObject *object, const QString &key, const QStringList &names)
{
    return object->addObjectAttribute(key, names.join(QLatin1Char(';')));
}

// A missing attribute group gives an empty list, so callers compare a position with the list size
// before using it.
QList<PdmId> bmiIdsOf(const QSharedPointer<PdmBaseObject> &group)
{
    return group ? bmiIdListFromText(group->objectAttribute(QStringLiteral("GroupIds")).toString()) : QList<PdmId>();
}

// Turns positions into keys, limited both by count and by the number of ids: three ids with count
// 2 give keys 0 and 1, and two ids with count 14 give the same keys.
QMap<int, PdmId> bmiKindMap(const QList<PdmId> &ids, int count)
{
    QMap<int, PdmId> map;
    for (int i = 0; i < count && i < ids.size(); ++i)
        map.insert(i, ids.at(i));
    return map;
}

// Name and owner tag have to change together. bmiModelName reads the tag and bmiGroupKindTitle the
// name, and a table with only one of them changed would point to two models.
void bmiRenameTable(const PdmSharedCurveGroup &table, const QString &name, const QString &owner)
{
    if (!table)
        return;
    table->setName(name);
    table->addObjectAttribute(bmiOwnerKey(), owner);
}

// The common steps of the two kinds of model: a name list under listKey and attribute groups
// named prefix + name.
bool bmiRegisterEntry(const PdmSharedProject &project, const QString &listKey, const QString &prefix,
                      const QString &name, const QList<PdmSharedCurveGroup> &tables, PdmDataManager *dataManager)
{
    if (!project || !dataManager || !bmiCheckModelName(name, nullptr))
        return false;
    QStringList names = bmiNameListFromText(project->objectAttribute(listKey).toString());
    // Either trace of the name is enough to refuse it, the list entry or an attribute group stored
    // under it.
    if (names.contains(name) || project->hasObjectAttributeGroup(prefix + name))
        return false;
    const PdmSharedBaseObject group = dataManager->createShared(new PdmBaseObject());
    // The group goes in before the name is listed, so a refusal here leaves the list as it was.
    if (!project->addObjectAttributeGroup(prefix + name, PdmBaseObjectHandle(group)))
        return false;
    // The position of an id tells which table it is, so a null table is given a null id instead of
    // being passed over.
    QList<PdmId> ids;
    for (const PdmSharedCurveGroup &table : tables)
        ids.append(table ? table->id() : PdmId());
    group->addObjectAttribute(QStringLiteral("GroupIds"), bmiIdListText(ids));
    names.append(name);
    bmiStoreNames(project.data(), listKey, names);
    return true;
}

bool bmiUnregisterEntry(const PdmSharedProject &project, const QString &listKey, const QString &prefix,
                        const QString &name, PdmDataManager *dataManager)
{
    if (!project)
        return false;
    QStringList names = bmiNameListFromText(project->objectAttribute(listKey).toString());
    // The removal stands last in the condition, so it runs only when both the name and the group
    // are there. The name leaves the list only after the group has been removed.
    if (!names.contains(name) || !project->hasObjectAttributeGroup(prefix + name)
        || !project->removeObjectAttributeGroup(prefix + name, dataManager))
        return false;
    names.removeOne(name);
    bmiStoreNames(project.data(), listKey, names);
    return true;
}

// Refused when the new name is taken, also by a group left behind under it, which would
// otherwise be taken over.
bool bmiRenameEntry(const PdmSharedProject &project, const QString &listKey, const QString &prefix,
                    const QString &oldName, const QString &newName,
                    void (*renameTables)(const PdmSharedProject &, const QString &, const QString &))
{
    if (!project)
        return false;
    QStringList names = bmiNameListFromText(project->objectAttribute(listKey).toString());
    // Renaming a model to its present name is refused as well, since the list already contains it.
    // Once past these tests, indexOf below can't return -1.
    if (!names.contains(oldName) || names.contains(newName) || !bmiCheckModelName(newName, nullptr)
        || project->hasObjectAttributeGroup(prefix + newName) || !project->hasObjectAttributeGroup(prefix + oldName))
        return false;
    // This has to come before the attribute group is renamed: the callback reads the table ids
    // from the group under oldName and would no longer find it there afterwards.
    renameTables(project, oldName, newName);
    project->renameObjectAttributeGroup(prefix + oldName, prefix + newName);
    // Replaced in place, so the entry keeps its position in the list.
    names[names.indexOf(oldName)] = newName;
    bmiStoreNames(project.data(), listKey, names);
    return true;
}

} // namespace

// A kind outside the table gives an empty string instead of a read past the array.
QString bmiKindName(int kind)
{
    return kind >= 0 && kind < BmiTableKindCount ? bmiKey(kBmiKindNames[kind]) : QString();
}

QString bmiKindTitle(int kind)
{
    CALL_STACK_SCOPE("bmiKindTitle");
    return kind >= 0 && kind < BmiTableKindCount ? QCoreApplication::translate("BmiMain", kBmiKindTitles[kind])
                                                 : QString();
}

// Works from the name alone: Modeling_HF_Data_M1 starts with the prefix at position 2 and gets the
// title at position 2. The first prefix that fits wins.
QString bmiGroupKindTitle(const QString &groupName)
{
    CALL_STACK_SCOPE("bmiGroupKindTitle");
    for (int kind = 0; kind < BmiTableKindCount; ++kind) {
        if (groupName.startsWith(bmiKindName(kind)))
            return bmiKindTitle(kind);
    }
    return QCoreApplication::translate("BmiMain", "Desconhecido");
}

// Position 2 with model M1 gives Modeling_HF_Data_M1. Both parts are filled in by a single arg
// call, so a %1 inside a model name is not taken for a place marker.
QString bmiTableName(int kind, const QString &modelName)
{
    return QStringLiteral("%1_%2").arg(bmiKindName(kind), modelName);
}

// A multi model has two tables, at positions 0 and 1; other positions give an empty string.
QString bmiMultiTableName(int position, const QString &multiName)
{
    return position == 0 || position == 1 ? QStringLiteral("%1_%2").arg(bmiKey(kBmiMultiPrefixes[position]), multiName)
                                          : QString();
}

// Empty parts are dropped but names are not trimmed, so "A; B;" gives "A" and " B" with its
// leading space.
QStringList bmiNameListFromText(const QString &text)
{
    return text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// A semicolon follows each id, the last one too; bmiIdListFromText skips the empty part this
// leaves at the end.
QString bmiIdListText(const QList<PdmId> &ids)
{
    QString text;
    for (PdmId id : ids)
        text += id.toString() + QLatin1Char(';');
    return text;
}

// Positions are counted after empty parts have been skipped: in "a;;b" the second id is at
// position 1, not 2. Spaces around an id are removed before parsing, which names do not get.
QList<PdmId> bmiIdListFromText(const QString &text)
{
    QList<PdmId> ids;
    for (const QString &part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        ids.append(PdmId::fromString(part.trimmed()));
    return ids;
}

// A blank name is refused, and so is a semicolon, because it separates the stored names: "A;B"
// would be read back as the two models "A" and "B".
bool bmiCheckModelName(const QString &name, QString *message)
{
    CALL_STACK_SCOPE("bmiCheckModelName");
    QString text;
    if (name.trimmed().isEmpty())
        text = QCoreApplication::translate("BmiMain", "O nome do modelo não pode ficar em branco.");
    else if (name.contains(QLatin1Char(';')))
        text = QCoreApplication::translate("BmiMain", "O nome do modelo não pode conter \";\".");
    // Written on success too, where the text is empty, so an older message does not linger.
    // Callers that need only the result pass null.
    if (message)
        *message = text;
    return text.isEmpty();
}

QStringList bmiModelNames(const PdmBaseObject *object)
{
    return object ? bmiNameListFromText(object->objectAttribute(bmiModelNamesKey()).toString()) : QStringList();
}

// A null project hands on a null pointer, which the overload above turns into an empty list.
QStringList bmiModelNames(const PdmSharedProject &project)
{
    CALL_STACK_SCOPE("bmiModelNames");
    return bmiModelNames(project.data());
}

QSharedPointer<PdmBaseObject> bmiModelAttributeGroup(const PdmSharedProject &project, const QString &name)
{
    return project ? project->objectAttributeGroup(bmiModelGroupName(name)) : QSharedPointer<PdmBaseObject>();
}

// A model without an attribute group gives an invalid QVariant. The functions below rely on that
// turning into false or an empty text, so they need no test of their own for an unknown model.
QVariant bmiModelAttribute(const PdmSharedProject &project, const QString &name, const QString &key)
{
    const QSharedPointer<PdmBaseObject> group = bmiModelAttributeGroup(project, name);
    return group ? group->objectAttribute(key) : QVariant();
}

bool bmiModelSimulated(const PdmSharedProject &project, const QString &name)
{
    return bmiModelAttribute(project, name, QStringLiteral("ModelSimulationExecuted")).toBool();
}

PdmId bmiModelWellId(const PdmSharedProject &project, const QString &name)
{
    return PdmId::fromString(bmiModelAttribute(project, name, QStringLiteral("WellId")).toString().trimmed());
}

// The model stores only the id of its well. A null id ends here, without asking the project for a
// well.
PdmSharedWell bmiModelWell(const PdmSharedProject &project, const QString &name)
{
    const PdmId id = bmiModelWellId(project, name);
    return id.isNull() ? PdmSharedWell() : project->wellById(id);
}

QList<PdmId> bmiModelGroupIds(const PdmSharedProject &project, const QString &name)
{
    return bmiIdsOf(bmiModelAttributeGroup(project, name));
}

QMap<int, PdmId> bmiModelGroupMap(const PdmSharedProject &project, const QString &name)
{
    return bmiKindMap(bmiModelGroupIds(project, name), BmiTableKindCount);
}

QString bmiModelName(const PdmBaseObject *table)
{
    return table ? table->objectAttribute(bmiOwnerKey()).toString() : QString();
}

// Tests that the tag is present, not what it holds, so a table with an empty owner text still
// counts as a model table.
bool bmiIsModelTable(const PdmBaseObject *object)
{
    return object && object->objectAttribute(bmiOwnerKey()).isValid();
}

// Goes from the model name to its attribute group, from there to GroupIds, and takes the id at
// position kind. A model with a shorter list gives null for the kinds beyond its end.
PdmSharedCurveGroup bmiModelGroup(const PdmSharedProject &project, const QString &modelName, int kind)
{
    CALL_STACK_SCOPE("bmiModelGroup");
    const QList<PdmId> ids = bmiModelGroupIds(project, modelName);
    return kind >= 0 && kind < ids.size() ? bmiGroupOfId(project, ids.at(kind)) : PdmSharedCurveGroup();
}

// A table that can't be found stays in the list as null, so that the position still tells the
// kind.
QList<PdmSharedCurveGroup> bmiModelGroups(const PdmSharedProject &project, const QString &modelName)
{
    QList<PdmSharedCurveGroup> groups;
    for (PdmId id : bmiModelGroupIds(project, modelName))
        groups.append(bmiGroupOfId(project, id));
    return groups;
}

QStringList bmiModelNamesOfWell(const PdmSharedProject &project, const PdmSharedWell &well)
{
    QStringList names;
    // Without this test a null well would compare equal to the null result of bmiModelWell, and
    // the models that have no well would be returned as its own.
    if (!well)
        return names;
    for (const QString &name : bmiModelNames(project)) {
        if (bmiModelWell(project, name) == well)
            names.append(name);
    }
    return names;
}

// Names keep their row order, and duplicates stay in, so an index in this list is a row of the
// layer table. A missing table, a missing Name column and a failed load all give an empty list.
QStringList bmiModelLayerNames(const PdmSharedProject &project, const QString &modelName)
{
    const PdmSharedCurveGroup layers = bmiModelGroup(project, modelName, BmiLayerOutput);
    auto *names = layers ? qobject_cast<PdmTextCurve *>(layers->curve(QStringLiteral("Name")).data()) : nullptr;
    QString ignored;
    if (!names || !names->loadData(&ignored))
        return QStringList();
    QStringList out;
    for (int row = 0; row < names->size(); ++row)
        out.append(names->value(row));
    return out;
}

// Adds an empty attribute group and nothing else: the name is not listed and GroupIds is not set.
// bmiRegisterModel refuses a name that already has such a group, so this is not a step to take
// before it.
bool bmiAddModelAttributeGroup(const PdmSharedProject &project, PdmDataManager *dataManager, const QString &name)
{
    if (!project || !dataManager)
        return false;
    const PdmSharedBaseObject group = dataManager->createShared(new PdmBaseObject());
    return project->addObjectAttributeGroup(bmiModelGroupName(name), PdmBaseObjectHandle(group));
}

// One attribute holds two forms of link, told apart by the number of ids: a single id names a
// curve group of the project, and three ids are the path of well, group and curve.
QList<PdmId> bmiMasterIds(const PdmBaseObject *object)
{
    return object ? bmiIdListFromText(object->objectAttribute(QStringLiteral("Modeling::MasterId")).toString())
                  : QList<PdmId>();
}

PdmSharedCurveGroup bmiMasterCurveGroup(const PdmSharedProject &project, const PdmBaseObject *table)
{
    const QList<PdmId> ids = bmiMasterIds(table);
    return project && ids.size() == 1 && !ids.first().isNull() ? project->curveGroup(ids.first())
                                                               : PdmSharedCurveGroup();
}

PdmSharedCurve bmiMasterCurve(const PdmSharedProject &project, const PdmBaseObject *table)
{
    return table ? bmiCurveFromIdPath(project, table->objectAttribute(QStringLiteral("Modeling::MasterId")).toString())
                 : PdmSharedCurve();
}

// Follows the path one level at a time; a null id or an object that isn't found at one level makes
// the levels after it null as well. A path without exactly three ids is refused before the first
// lookup.
PdmSharedCurve bmiCurveFromIdPath(const PdmSharedProject &project, const QString &path)
{
    const QList<PdmId> ids = bmiIdListFromText(path);
    if (!project || ids.size() != 3 || ids.at(0).isNull())
        return PdmSharedCurve();
    const PdmSharedWell well = project->wellById(ids.at(0));
    const PdmSharedCurveGroup group = well && !ids.at(1).isNull() ? well->curveGroup(ids.at(1)) : PdmSharedCurveGroup();
    return group && !ids.at(2).isNull() ? group->curveById(ids.at(2)) : PdmSharedCurve();
}

// The two lookups ask for one id and for three, so no more than one can succeed. The object has to
// be found as well: a MasterId that leads nowhere counts as no master.
bool bmiHasMaster(const PdmSharedProject &project, const PdmBaseObject *table)
{
    return bmiMasterCurveGroup(project, table) || bmiMasterCurve(project, table);
}

// The tables have to be in kind order, as bmiCreateModelGroups returns them, because their ids are
// stored by position and read back that way by bmiModelGroup.
bool bmiRegisterModel(const PdmSharedProject &project, const QString &name, const QList<PdmSharedCurveGroup> &tables,
                      PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("bmiRegisterModel");
    return bmiRegisterEntry(project, bmiModelNamesKey(), bmiModelGroupName(QString()), name, tables, dataManager);
}

bool bmiUnregisterModel(const PdmSharedProject &project, const QString &name, const QList<PdmSharedCurveGroup> &,
                        PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("bmiUnregisterModel");
    return bmiUnregisterEntry(project, bmiModelNamesKey(), bmiModelGroupName(QString()), name, dataManager);
}

// Serves as the callback of bmiRenameEntry and needs the attribute group to be still under
// oldName. The loop stops at the shorter of kinds and ids, and an id that gives no table is passed
// over by bmiRenameTable.
void bmiRenameModelTables(const PdmSharedProject &project, const QString &oldName, const QString &newName)
{
    const QList<PdmId> ids = bmiModelGroupIds(project, oldName);
    for (int kind = 0; kind < BmiTableKindCount && kind < ids.size(); ++kind)
        bmiRenameTable(bmiGroupOfId(project, ids.at(kind)), bmiTableName(kind, newName), newName);
}

bool bmiRenameModel(const PdmSharedProject &project, const QString &oldName, const QString &newName)
{
    CALL_STACK_SCOPE("bmiRenameModel");
    if (!bmiRenameEntry(project, bmiModelNamesKey(), bmiModelGroupName(QString()), oldName, newName,
                        &bmiRenameModelTables))
        return false;
    // Multi models refer to their members by name, so a list that contains the old name is written
    // again with the new one in the same position. This comes after the rename has succeeded, so a
    // refused rename leaves the lists alone.
    for (const QString &multi : bmiMultiModelNames(project)) {
        QStringList members = bmiModelNamesOf(project, multi);
        const int at = members.indexOf(oldName);
        if (at >= 0) {
            members[at] = newName;
            bmiSetModelNamesOf(project, multi, members);
        }
    }
    return true;
}

// The name stays in the list of the project; bmiUnregisterModel removes both.
bool bmiRemoveModelAttributeGroup(const PdmSharedProject &project, const QString &name, PdmDataManager *dataManager)
{
    return project && project->removeObjectAttributeGroup(bmiModelGroupName(name), dataManager);
}

// A null well removes the attribute, so that a model without a well has no WellId at all. Nothing
// happens when the model has no attribute group.
void bmiSetModelWell(const PdmSharedProject &project, const QString &name, const PdmSharedWell &well)
{
    const QSharedPointer<PdmBaseObject> group = bmiModelAttributeGroup(project, name);
    if (!group)
        return;
    if (well)
        group->addObjectAttribute(QStringLiteral("WellId"), well->id().toString());
    else
        group->removeObjectAttribute(QStringLiteral("WellId"));
}

// Builds the tables without listing the name or adding its attribute group; the result has to be
// passed to bmiRegisterModel for that. It holds one table per kind, or is empty when a step
// failed. A null project or data manager also gives an empty list, but leaves errorText untouched.
QList<PdmSharedCurveGroup> bmiCreateModelGroups(const PdmSharedProject &project, PdmDataManager *dataManager,
                                                LithologyManagerBase *lithologyManager, const QString &name,
                                                QString &errorText)
{
    CALL_STACK_SCOPE("bmiCreateModelGroups");
    if (!project || !dataManager)
        return {};
    QString message;
    if (!bmiCheckModelName(name, &message)) {
        errorText = message;
        return {};
    }
    // The same test as in bmiRegisterEntry, made early so that no tables are built for a name that
    // would be refused later.
    if (bmiModelNames(project).contains(name) || project->hasObjectAttributeGroup(bmiModelGroupName(name))) {
        errorText = bmiExistsText(name, project);
        return {};
    }
    // Built surface temperature before heat flow; returned in kind order.
    static const int order[BmiTableKindCount] = {0, 1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    // Sized beforehand because the tables are not built in kind order and tables[kind] must
    // already exist. The order array needs each kind exactly once: if BmiTableKindCount grew
    // without a new entry there, the last element would be 0, so kind 0 would be built twice and
    // the new kind would stay null.
    QList<PdmSharedCurveGroup> tables(BmiTableKindCount);
    for (int kind : order) {
        tables[kind] = bmiBuildTable(dataManager, lithologyManager, kind, name, errorText);
        if (!tables[kind]) {
            // bmiBuildTable can fail without leaving a text, as for an unknown kind; the general
            // message fills that gap, and a more precise one is kept.
            if (errorText.isEmpty())
                errorText = QCoreApplication::translate("BmiMain", "Erro criando a tabela %1 do modelo %2.")
                                .arg(bmiTableName(kind, name), name);
            return {};
        }
    }
    return tables;
}

QStringList bmiMultiModelNames(const PdmSharedProject &project)
{
    return project ? bmiNameListFromText(project->objectAttribute(bmiMultiNamesKey()).toString()) : QStringList();
}

QSharedPointer<PdmBaseObject> bmiMultiModelAttributeGroup(const PdmSharedProject &project, const QString &name)
{
    return project ? project->objectAttributeGroup(bmiMultiGroupName(name)) : QSharedPointer<PdmBaseObject>();
}

QVariant bmiMultiModelAttribute(const PdmSharedProject &project, const QString &name, const QString &key)
{
    const QSharedPointer<PdmBaseObject> group = bmiMultiModelAttributeGroup(project, name);
    return group ? group->objectAttribute(key) : QVariant();
}

// False when the multi model has no attribute group; the group is not created on the way.
bool bmiSetMultiModelAttribute(const PdmSharedProject &project, const QString &name, const QString &key,
                               const QVariant &value)
{
    const QSharedPointer<PdmBaseObject> group = bmiMultiModelAttributeGroup(project, name);
    return group && group->addObjectAttribute(key, value);
}

QStringList bmiModelNamesOf(const PdmSharedProject &project, const QString &multiName)
{
    return bmiModelNames(bmiMultiModelAttributeGroup(project, multiName).data());
}

// Replaces the whole list. To change one member, read the list with bmiModelNamesOf, alter it and
// store it again, as bmiRenameModel does.
bool bmiSetModelNamesOf(const PdmSharedProject &project, const QString &multiName, const QStringList &names)
{
    return bmiSetMultiModelAttribute(project, multiName, bmiModelNamesKey(), names.join(QLatin1Char(';')));
}

QList<PdmId> bmiMultiModelGroupIds(const PdmSharedProject &project, const QString &name)
{
    return bmiIdsOf(bmiMultiModelAttributeGroup(project, name));
}

// Two is the number of tables that bmiCreateMultiModelTables makes; ids beyond that are left out.
QMap<int, PdmId> bmiMultiModelGroupMap(const PdmSharedProject &project, const QString &name)
{
    return bmiKindMap(bmiMultiModelGroupIds(project, name), 2);
}

// The position is that of bmiMultiTableName, 0 or 1, and not one of the table kinds of a single
// model.
PdmSharedCurveGroup bmiMultiModelGroup(const PdmSharedProject &project, const QString &name, int position)
{
    const QList<PdmId> ids = bmiMultiModelGroupIds(project, name);
    return position >= 0 && position < ids.size() ? bmiGroupOfId(project, ids.at(position)) : PdmSharedCurveGroup();
}

// As in bmiModelGroups, a table that isn't found keeps its place as null.
QList<PdmSharedCurveGroup> bmiMultiModelGroups(const PdmSharedProject &project, const QString &name)
{
    QList<PdmSharedCurveGroup> groups;
    for (PdmId id : bmiMultiModelGroupIds(project, name))
        groups.append(bmiGroupOfId(project, id));
    return groups;
}

// Works like bmiCreateModelGroups with two tables of one column each, and likewise leaves the
// registration to a second call, here bmiRegisterMultiModel.
QList<PdmSharedCurveGroup> bmiCreateMultiModelTables(const PdmSharedProject &project, PdmDataManager *dataManager,
                                                     const QString &name, QString &errorText)
{
    CALL_STACK_SCOPE("bmiCreateMultiModelTables");
    if (!project || !dataManager)
        return {};
    QString message;
    if (!bmiCheckModelName(name, &message)) {
        errorText = message;
        return {};
    }
    // Only multi models are compared. Their list and prefix are separate from those of single
    // models, so a single model and a multi model may have the same name.
    if (bmiMultiModelNames(project).contains(name) || project->hasObjectAttributeGroup(bmiMultiGroupName(name))) {
        errorText = bmiExistsText(name, project);
        return {};
    }
    const BmiIndexShape sequential = {"index", true, nullptr, nullptr};
    const BmiColumn mapId = {"MapId", true, "m", true, kBmiNa, nullptr};
    const BmiColumn mapConfig = {"MapConfig", false, nullptr, true, 0, nullptr};
    QList<PdmSharedCurveGroup> tables;
    for (int position = 0; position < 2; ++position) {
        PdmSharedCurveGroup table = bmiNewTable(dataManager, bmiMultiTableName(position, name), name, sequential,
                                                errorText);
        // The column is not built at all when the table failed. One failure gives up both tables,
        // so the result holds two tables or none.
        if (!table || !bmiAddColumn(dataManager, table,
                                    bmiNewColumn(dataManager, position == 0 ? mapId : mapConfig, errorText),
                                    errorText))
            return {};
        tables.append(table);
    }
    return tables;
}

// Like its counterpart for single models this adds a bare group, after which bmiRegisterMultiModel
// refuses the same name.
bool bmiAddMultiModelAttributeGroup(const PdmSharedProject &project, const QString &name, PdmDataManager *dataManager)
{
    if (!project || !dataManager)
        return false;
    const PdmSharedBaseObject group = dataManager->createShared(new PdmBaseObject());
    return project->addObjectAttributeGroup(bmiMultiGroupName(name), PdmBaseObjectHandle(group));
}

// The order of the tables becomes the position that bmiMultiModelGroup asks for, so the list
// should be passed on as bmiCreateMultiModelTables returned it.
bool bmiRegisterMultiModel(const PdmSharedProject &project, const QString &name,
                           const QList<PdmSharedCurveGroup> &tables, PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("bmiRegisterMultiModel");
    return bmiRegisterEntry(project, bmiMultiNamesKey(), bmiMultiGroupName(QString()), name, tables, dataManager);
}

bool bmiUnregisterMultiModel(const PdmSharedProject &project, const QString &name,
                             const QList<PdmSharedCurveGroup> &, PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("bmiUnregisterMultiModel");
    return bmiUnregisterEntry(project, bmiMultiNamesKey(), bmiMultiGroupName(QString()), name, dataManager);
}

// Needs the ids under oldName, so bmiRenameEntry calls it before renaming the attribute group.
void bmiRenameMultiModelTables(const PdmSharedProject &project, const QString &oldName, const QString &newName)
{
    const QList<PdmId> ids = bmiMultiModelGroupIds(project, oldName);
    for (int position = 0; position < 2 && position < ids.size(); ++position)
        bmiRenameTable(bmiGroupOfId(project, ids.at(position)), bmiMultiTableName(position, newName), newName);
}

// The member list is an attribute of the group being renamed and stays with it, so there is no
// second pass over other lists as in bmiRenameModel.
bool bmiRenameMultiModel(const PdmSharedProject &project, const QString &oldName, const QString &newName)
{
    CALL_STACK_SCOPE("bmiRenameMultiModel");
    return bmiRenameEntry(project, bmiMultiNamesKey(), bmiMultiGroupName(QString()), oldName, newName,
                          &bmiRenameMultiModelTables);
}

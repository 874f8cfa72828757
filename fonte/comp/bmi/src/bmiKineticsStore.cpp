/*
 * Keeps kinetics, their components and templates as curve groups in the project, found by name
 * through paired attributes: a name list and an id list. The project's attributes list the
 * kinetics and templates; a kinetics group's own attributes list its components. A create call
 * builds a group that is not yet in the project, an add call lists it and hands it over, and a
 * remove call undoes both. The open calls wrap a found group in a record whose getters and setters
 * work on the group's attributes and curves. Position joins name to id, so a change must keep both
 * lists in step.
 */
#include "bmiKinetics.h"

#include "bmiModel.h"
#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmuDeleteCommands.h"
#include "unit.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

struct KinField
{
    const char *key;
    const char *title;
};

// One curve of a group. The unit does double duty: addCurves makes a numeric curve when it is set
// and a text curve when it is null, so a numeric curve without a unit can't be listed here.
struct KinCurve
{
    const char *key;
    const char *title;
    const char *unit; // null for a text curve
};

// Row order is the field number: descFieldKey(Name) must land on "Kinetics::Name", so a new row
// has to be matched by the enumerators of BmiKinetics. The keys are what stored groups carry;
// changing one leaves values written earlier under the old key unread.
const KinField kDescFields[] = {
    {"Kinetics::Name", QT_TRANSLATE_NOOP("BmiKinetics", "Nome da cinética")},
    {"Kinetics::Reference", QT_TRANSLATE_NOOP("BmiKinetics", "Referência")},
    {"Kinetics::Type", QT_TRANSLATE_NOOP("BmiKinetics", "Tipo")},
    {"Kinetics::Age", QT_TRANSLATE_NOOP("BmiKinetics", "Idade")},
    {"Kinetics::Formation", QT_TRANSLATE_NOOP("BmiKinetics", "Formação")},
    {"Kinetics::Basin", QT_TRANSLATE_NOOP("BmiKinetics", "Bacia")},
    {"Kinetics::Description", QT_TRANSLATE_NOOP("BmiKinetics", "Descrição")}};

const KinField kOtherFields[] = {
    {"Kinetics::HydrogenIndex", QT_TRANSLATE_NOOP("BmiKinetics", "Índice de hidrogênio")},
    {"Kinetics::CompFreqFact", QT_TRANSLATE_NOOP("BmiKinetics", "Fator de frequência definido por componente")}};

const KinField kComponentFields[] = {
    {"Kinetics::Component::Name", QT_TRANSLATE_NOOP("BmiKinetics", "Nome do componente")}};

const KinField kTemplateFields[] = {
    {"KineticsTemplate::Name", QT_TRANSLATE_NOOP("BmiKinetics", "Nome do template")}};

const KinCurve kCompCurves[] = {
    {"Kinetics::CompNameCur", QT_TRANSLATE_NOOP("BmiKinetics", "Nome de componentes"), nullptr},
    {"Kinetics::CompProportionCur", QT_TRANSLATE_NOOP("BmiKinetics", "Proporção"), "%"},
    {"Kinetics::CompFreqFactCur", QT_TRANSLATE_NOOP("BmiKinetics", "Fator de frequência"), "1/s"},
    {"Kinetics::CompColorCur", QT_TRANSLATE_NOOP("BmiKinetics", "Cor"), nullptr}};

const KinCurve kDataCurves[] = {
    {"Kinetics::DataProportionCur", QT_TRANSLATE_NOOP("BmiKinetics", "Proporção"), "%"},
    {"Kinetics::DataFreqFactCur", QT_TRANSLATE_NOOP("BmiKinetics", "Fator de frequência"), "1/s"}};

// Same keys as in kCompCurves, at other positions: the colour curve is number 1 here and 3 there,
// so a curve number of one table can't be used with the other.
const KinCurve kTemplateCurves[] = {
    {"Kinetics::CompNameCur", QT_TRANSLATE_NOOP("BmiKinetics", "Nome de componentes"), nullptr},
    {"Kinetics::CompColorCur", QT_TRANSLATE_NOOP("BmiKinetics", "Cor"), nullptr}};

const char *const kEnergyTitle = QT_TRANSLATE_NOOP("BmiKinetics", "Energia de ativação");
const char *const kEnergyUnit = "kJ/mole";
const char *const kTitleKey = "pdmSLimitsTitle";

// The context must stay "BmiKinetics", the one given to QT_TRANSLATE_NOOP in the tables; under
// another context Qt finds no translation and returns the Portuguese source text.
QString kinTr(const char *text)
{
    return QCoreApplication::translate("BmiKinetics", text);
}

// Bounds check behind kinKey, kinTitle and the unit getters. N comes from the array itself, so a
// longer table needs no change here: with the seven rows of kDescFields, 6 gives the last row and
// 7 or -1 gives null.
template <class T, size_t N>
const T *kinEntry(const T (&table)[N], int i)
{
    return i >= 0 && size_t(i) < N ? &table[i] : nullptr;
}

// An empty key is how the record classes recognise an unknown field or curve number, so they can
// leave the group alone instead of reading or writing a nameless attribute.
template <class T, size_t N>
QString kinKey(const T (&table)[N], int i)
{
    const T *entry = kinEntry(table, i);
    return entry ? QString::fromLatin1(entry->key) : QString();
}

template <class T, size_t N>
QString kinTitle(const T (&table)[N], int i)
{
    const T *entry = kinEntry(table, i);
    return entry ? kinTr(entry->title) : QString();
}

QString kinUnit(const KinCurve *entry)
{
    return entry && entry->unit ? QString::fromLatin1(entry->unit) : QString();
}

QString nameListKey(const QString &prefix)
{
    return prefix + QStringLiteral("::NameList");
}

QString idListKey(const QString &prefix)
{
    return prefix + QStringLiteral("::IdList");
}

const QString &kineticsPrefix()
{
    static const QString prefix = QStringLiteral("Kinetics");
    return prefix;
}

const QString &templatePrefix()
{
    static const QString prefix = QStringLiteral("KineticsTemplate");
    return prefix;
}

// Splits the stored text at ';' and drops empty parts, so an empty text gives no names rather than
// one empty name. A null holder also gives an empty list.
QStringList readNames(const PdmBaseObject *holder, const QString &prefix)
{
    if (!holder)
        return QStringList();
    return holder->objectAttribute(nameListKey(prefix)).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

QList<PdmId> readIds(const PdmBaseObject *holder, const QString &prefix)
{
    if (!holder)
        return QList<PdmId>();
    return bmiIdListFromText(holder->objectAttribute(idListKey(prefix)).toString());
}

// Writes both lists together; they are parallel, so the name at position i belongs to the id at
// position i. Names are joined without escaping, which is why nameProblem refuses ';'.
void writeLists(PdmBaseObject *holder, const QString &prefix, const QStringList &names, const QList<PdmId> &ids)
{
    holder->addObjectAttribute(nameListKey(prefix), names.join(QLatin1Char(';')));
    holder->addObjectAttribute(idListKey(prefix), bmiIdListText(ids));
}

// Looks the name up in the holder's list and takes the id at the same position to ask the project
// for the group. With names "A;B" and ids 7 and 9, "B" is at position 1 and gives group 9. A name
// listed twice gives the first; one not listed gives null.
PdmSharedCurveGroup findGroup(const PdmSharedProject &project, const PdmBaseObject *holder, const QString &prefix,
                              const QString &name)
{
    if (!project || !holder)
        return PdmSharedCurveGroup();
    const QStringList names = readNames(holder, prefix);
    const QList<PdmId> ids = readIds(holder, prefix);
    if (names.size() != ids.size()) {
        // Positions no longer pair names with ids: finding nothing beats finding another item.
        qWarning().noquote() << "kinetics lists of" << prefix << "disagree:" << names.size() << "names," << ids.size()
                             << "ids";
        return PdmSharedCurveGroup();
    }
    const qsizetype at = names.indexOf(name);
    return at < 0 ? PdmSharedCurveGroup() : project->curveGroup(ids.at(at));
}

void addToLists(PdmBaseObject *holder, const QString &prefix, const QString &name, PdmId id)
{
    QStringList names = readNames(holder, prefix);
    QList<PdmId> ids = readIds(holder, prefix);
    names.append(name);
    ids.append(id);
    writeLists(holder, prefix, names, ids);
}

// Name and id are looked up separately, so the name passed must be the one listed for that id; the
// callers read it from the group's attribute, which rename keeps in step with the list.
void removeFromLists(PdmBaseObject *holder, const QString &prefix, const QString &name, PdmId id)
{
    QStringList names = readNames(holder, prefix);
    QList<PdmId> ids = readIds(holder, prefix);
    names.removeOne(name);
    ids.removeOne(id);
    writeLists(holder, prefix, names, ids);
}

void removeFromProject(const PdmSharedProject &project, PdmDataManager *dataManager, const PdmSharedCurveGroup &group)
{
    // A group read lazily from the database is loaded first, so that it can come back whole.
    pdmuLoadSubtree(group);
    project->removeCurveGroup(PdmCurveGroupHandle(group), dataManager);
}

// Replaces the name at its own position, so the id list needs no rewrite: renaming "B" to "D"
// turns "A;B;C" into "A;D;C" and the second id still fits. An old name that isn't listed changes
// none of the names.
void renameIn(PdmBaseObject *holder, const QString &prefix, const QString &oldName, const QString &newName)
{
    QStringList names = readNames(holder, prefix);
    const qsizetype at = names.indexOf(oldName);
    if (at >= 0) {
        names.removeAt(at);
        names.insert(at, newName);
    }
    holder->addObjectAttribute(nameListKey(prefix), names.join(QLatin1Char(';')));
}

// Appends to error instead of replacing it, so earlier messages survive, and gives back false so
// that a caller can report and fail in one return statement. A null error is allowed and drops the
// text.
bool failBuild(QString *error, const QString &reason)
{
    if (error)
        *error += QStringLiteral("\n") + reason;
    return false;
}

bool setIndex(PdmDataManager *dm, const PdmSharedCurveGroup &group, const PdmSharedIndex &index, QString *error)
{
    Q_UNUSED(dm);
    QString reason;
    if (!index->loadData(&reason) || !group->setIndex(index, group, &reason))
        return failBuild(error, reason);
    return true;
}

// Creates one curve per table row, loads it and attaches it to the group. The first failure ends
// the loop with earlier curves already attached; the create methods then return null instead of
// the half-built group.
template <size_t N>
bool addCurves(PdmDataManager *dm, const PdmSharedCurveGroup &group, const KinCurve (&curves)[N], QString *error)
{
    for (const KinCurve &c : curves) {
        const QString key = QString::fromLatin1(c.key);
        PdmSharedCurve curve;
        if (c.unit) {
            auto *numeric = new PdmNumericCurve(key, dm);
            numeric->setNaValue(true, BmiKinetics::kNa);
            numeric->setUnit(Unit(QString::fromLatin1(c.unit)));
            curve = dm->createShared<PdmCurve>(numeric);
        } else {
            auto *text = new PdmTextCurve(key, dm);
            text->setNaValue(true, QString());
            curve = dm->createShared<PdmCurve>(text);
        }
        QString reason;
        if (!curve->loadData(&reason) || !group->addCurve(curve, group, &reason))
            return failBuild(error, reason);
        // Translated now and stored as text, so the title keeps the language in use at creation.
        curve->addObjectAttribute(QString::fromLatin1(kTitleKey), kinTr(c.title));
    }
    return true;
}

// Tests every name before anything is created, so a refusal leaves nothing to undo. The bare names
// are passed beside groupName because groupName has them embedded behind a prefix. A null data
// manager is an error with its own message.
PdmSharedCurveGroup newGroup(PdmDataManager *dm, const QString &groupName, const QStringList &names, QString *error)
{
    if (!dm) {
        failBuild(error, kinTr(QT_TRANSLATE_NOOP("BmiKinetics", "Projeto sem gerenciador de dados.")));
        return PdmSharedCurveGroup();
    }
    for (const QString &name : names) {
        const QString problem = BmiKinetics::nameProblem(name);
        if (!problem.isEmpty()) {
            failBuild(error, problem);
            return PdmSharedCurveGroup();
        }
    }
    return dm->createShared(new PdmCurveGroup(groupName));
}

// Opens names in list order and leaves out those that give null, so the result can be shorter than
// names and positions in the two need not match.
template <class Record>
QList<QSharedPointer<Record>> openAll(const PdmSharedProject &project, const QStringList &names,
                                      QSharedPointer<Record> (*open)(const PdmSharedProject &, const QString &))
{
    QList<QSharedPointer<Record>> records;
    for (const QString &name : names)
        if (const QSharedPointer<Record> record = open(project, name))
            records.append(record);
    return records;
}

} // namespace

bool BmiKineticsCompInfo::operator==(const BmiKineticsCompInfo &other) const
{
    return name == other.name && color == other.color && proportion == other.proportion && freqFact == other.freqFact;
}

bool BmiKineticsDataValue::operator==(const BmiKineticsDataValue &other) const
{
    return proportion == other.proportion && freqFact == other.freqFact;
}

QString BmiKinetics::descFieldKey(int field) { return kinKey(kDescFields, field); }
QString BmiKinetics::descFieldTitle(int field) { return kinTitle(kDescFields, field); }
QString BmiKinetics::otherFieldKey(int field) { return kinKey(kOtherFields, field); }
QString BmiKinetics::otherFieldTitle(int field) { return kinTitle(kOtherFields, field); }
QString BmiKinetics::compCurveKey(int curve) { return kinKey(kCompCurves, curve); }
QString BmiKinetics::compCurveTitle(int curve) { return kinTitle(kCompCurves, curve); }
QString BmiKinetics::compCurveUnit(int curve) { return kinUnit(kinEntry(kCompCurves, curve)); }
QString BmiKinetics::dataCurveKey(int curve) { return kinKey(kDataCurves, curve); }
QString BmiKinetics::dataCurveTitle(int curve) { return kinTitle(kDataCurves, curve); }
QString BmiKinetics::dataCurveUnit(int curve) { return kinUnit(kinEntry(kDataCurves, curve)); }
QString BmiKinetics::componentFieldKey(int field) { return kinKey(kComponentFields, field); }
QString BmiKinetics::componentFieldTitle(int field) { return kinTitle(kComponentFields, field); }
QString BmiKinetics::templateFieldKey(int field) { return kinKey(kTemplateFields, field); }
QString BmiKinetics::templateFieldTitle(int field) { return kinTitle(kTemplateFields, field); }
QString BmiKinetics::templateCurveKey(int curve) { return kinKey(kTemplateCurves, curve); }
QString BmiKinetics::templateCurveTitle(int curve) { return kinTitle(kTemplateCurves, curve); }
QString BmiKinetics::energyTitle() { return kinTr(kEnergyTitle); }
QString BmiKinetics::energyUnit() { return QString::fromLatin1(kEnergyUnit); }

QStringList BmiKinetics::descFieldTitles()
{
    QStringList titles;
    for (int f = 0; f < DescFieldCount; ++f)
        titles << descFieldTitle(f);
    return titles;
}

// Own literals, equal to what compCurveUnit gives for the same number: "%" for 1, "1/s" for 2 and
// nothing for others. A unit changed in kCompCurves has to be changed here too.
QString BmiKinetics::columnUnit(int column)
{
    return column == 1 ? QStringLiteral("%") : column == 2 ? QStringLiteral("1/s") : QString();
}

// Returns an empty text for a usable name, otherwise the translated reason. A ';' would split the
// name when the list is read back: "I;II" stored with one id makes two names for one id, and
// lookups in that holder then find nothing. Only the test trims; spaces around a name are kept.
QString BmiKinetics::nameProblem(const QString &name)
{
    if (name.trimmed().isEmpty())
        return kinTr(QT_TRANSLATE_NOOP("BmiKinetics", "O nome não pode ser vazio."));
    if (name.contains(QLatin1Char(';')))
        return kinTr(QT_TRANSLATE_NOOP("BmiKinetics", "O nome \"%1\" não pode conter ';'.")).arg(name);
    return QString();
}

QStringList BmiKinetics::kineticsNames(const PdmSharedBaseObject &holder)
{
    return readNames(holder.data(), kineticsPrefix());
}

QList<PdmId> BmiKinetics::kineticsIds(const PdmSharedBaseObject &holder)
{
    return readIds(holder.data(), kineticsPrefix());
}

QStringList BmiKinetics::templateNames(const PdmSharedProject &project)
{
    return readNames(project.data(), templatePrefix());
}

QList<PdmId> BmiKinetics::templateIds(const PdmSharedProject &project)
{
    return readIds(project.data(), templatePrefix());
}

// Compares lengths only, not whether names and ids fit. A null holder has two empty lists and so
// agrees; message is written only on a mismatch.
bool BmiKinetics::listsAgree(const PdmSharedBaseObject &holder, const QString &prefix, QString *message)
{
    const qsizetype names = readNames(holder.data(), prefix).size();
    const qsizetype ids = readIds(holder.data(), prefix).size();
    if (names == ids)
        return true;
    if (message)
        *message = kinTr(QT_TRANSLATE_NOOP("BmiKinetics", "A lista de nomes (%1) e a lista de identificadores (%2) de "
                                                          "%3 não têm o mesmo tamanho."))
                       .arg(names)
                       .arg(ids)
                       .arg(prefix);
    return false;
}

// Each name is looked up again through the model's lists, so if the lists differ in length each
// lookup fails and the result is empty. A component whose group can't be found is left out.
QList<PdmSharedCurveGroup> BmiKinetics::componentGroups(const PdmSharedProject &project,
                                                        const PdmSharedCurveGroup &model)
{
    QList<PdmSharedCurveGroup> groups;
    for (const QString &name : readNames(model.data(), kineticsPrefix()))
        if (const PdmSharedCurveGroup group = findComponentGroup(project, model, name))
            groups.append(group);
    return groups;
}

PdmSharedCurveGroup BmiKinetics::findKineticsGroup(const PdmSharedProject &project, const QString &name)
{
    return findGroup(project, project.data(), kineticsPrefix(), name);
}

PdmSharedCurveGroup BmiKinetics::findTemplateGroup(const PdmSharedProject &project, const QString &name)
{
    return findGroup(project, project.data(), templatePrefix(), name);
}

// The list is read from the model's attributes, but the group comes from the project, where
// component groups are kept side by side with the kinetics groups.
PdmSharedCurveGroup BmiKinetics::findComponentGroup(const PdmSharedProject &project,
                                                    const PdmSharedCurveGroup &model, const QString &name)
{
    return findGroup(project, model.data(), kineticsPrefix(), name);
}

// One set of hooks for the whole program, built on first use and returned by reference so that
// other code can set them. createKineticsGroup asks kineticsGroup, when set, whether a name may be
// used.
BmiKineticsHooks &bmiKineticsHooks()
{
    static BmiKineticsHooks hooks;
    return hooks;
}

// Asks the hook first, then lets newGroup test the name, and fills the group with a sequential
// index and the curves of kCompCurves. A failure gives null with the reason in error. The group
// isn't part of the project until addKineticsGroup is called.
PdmSharedCurveGroup BmiKinetics::createKineticsGroup(PdmDataManager *dataManager, const QString &name, QString *error)
{
    CALL_STACK_SCOPE("BmiKinetics::createKineticsGroup");
    QString reason;
    if (bmiKineticsHooks().kineticsGroup && !bmiKineticsHooks().kineticsGroup(name, &reason)) {
        failBuild(error, reason);
        return PdmSharedCurveGroup();
    }
    const PdmSharedCurveGroup group = newGroup(dataManager, QStringLiteral("Kinetics::%1").arg(name), {name}, error);
    if (!group)
        return group;
    // addKineticsGroup and removeKineticsGroup read the name from this attribute, not from the
    // group's own name, which carries the prefix "Kinetics::".
    group->addObjectAttribute(descFieldKey(Name), name);
    const PdmSharedIndex index =
        dataManager->createShared<PdmIndex>(new PdmSequentialIndex(QStringLiteral("Index"), PdmId()));
    if (!setIndex(dataManager, group, index, error) || !addCurves(dataManager, group, kCompCurves, error))
        return PdmSharedCurveGroup();
    return group;
}

// Both names are tested, since both end up in the group name and in attributes. The group carries
// the model name under "Kinetics::Name" and its own under "Kinetics::Component::Name";
// addComponentGroup must then list it on the model.
PdmSharedCurveGroup BmiKinetics::createComponentGroup(PdmDataManager *dataManager, const QString &modelName,
                                                      const QString &componentName, QString *error)
{
    CALL_STACK_SCOPE("BmiKinetics::createComponentGroup");
    // Both names go into one arg call, so a "%2" inside the model name stays as typed instead of
    // being replaced by the component name.
    const PdmSharedCurveGroup group = newGroup(
        dataManager, QStringLiteral("Kinetics::%1::Component::%2").arg(modelName, componentName),
        {modelName, componentName}, error);
    if (!group)
        return group;
    group->addObjectAttribute(descFieldKey(Name), modelName);
    group->addObjectAttribute(componentFieldKey(ComponentName), componentName);
    auto *numeric = new PdmNumericIndex(QStringLiteral("EnergyActivation"), dataManager);
    numeric->setUnit(Unit(energyUnit()));
    const PdmSharedIndex index = dataManager->createShared<PdmIndex>(numeric);
    if (!setIndex(dataManager, group, index, error))
        return PdmSharedCurveGroup();
    index->addObjectAttribute(QString::fromLatin1(kTitleKey), energyTitle());
    if (!addCurves(dataManager, group, kDataCurves, error))
        return PdmSharedCurveGroup();
    return group;
}

// Works like createKineticsGroup but asks no hook. A template stores only names and colours, so
// its components have no proportion or frequency factor.
PdmSharedCurveGroup BmiKinetics::createTemplateGroup(PdmDataManager *dataManager, const QString &name, QString *error)
{
    CALL_STACK_SCOPE("BmiKinetics::createTemplateGroup");
    const PdmSharedCurveGroup group =
        newGroup(dataManager, QStringLiteral("KineticsTemplate::%1").arg(name), {name}, error);
    if (!group)
        return group;
    group->addObjectAttribute(templateFieldKey(TemplateName), name);
    const PdmSharedIndex index =
        dataManager->createShared<PdmIndex>(new PdmSequentialIndex(QStringLiteral("Index"), PdmId()));
    if (!setIndex(dataManager, group, index, error) || !addCurves(dataManager, group, kTemplateCurves, error))
        return PdmSharedCurveGroup();
    return group;
}

// Lists the group before handing it to the project. The name must already be in its attribute, as
// createKineticsGroup leaves it; a null project or group is ignored.
void BmiKinetics::addKineticsGroup(const PdmSharedProject &project, const PdmSharedCurveGroup &group)
{
    if (!project || !group)
        return;
    addToLists(project.data(), kineticsPrefix(), group->objectAttribute(descFieldKey(Name)).toString(), group->id());
    project->addCurveGroup(PdmCurveGroupHandle(group));
}

void BmiKinetics::addTemplateGroup(const PdmSharedProject &project, const PdmSharedCurveGroup &group)
{
    if (!project || !group)
        return;
    addToLists(project.data(), templatePrefix(), group->objectAttribute(templateFieldKey(TemplateName)).toString(),
               group->id());
    project->addCurveGroup(PdmCurveGroupHandle(group));
}

void BmiKinetics::addComponentGroup(const PdmSharedProject &project, const PdmSharedCurveGroup &model,
                                    const PdmSharedCurveGroup &component)
{
    if (!project || !model || !component)
        return;
    addToLists(model.data(), kineticsPrefix(),
               component->objectAttribute(componentFieldKey(ComponentName)).toString(), component->id());
    project->addCurveGroup(PdmCurveGroupHandle(component));
}

void BmiKinetics::removeKineticsGroup(const PdmSharedProject &project, PdmDataManager *dataManager,
                                      const PdmSharedCurveGroup &group)
{
    if (!project || !group)
        return;
    removeFromLists(project.data(), kineticsPrefix(), group->objectAttribute(descFieldKey(Name)).toString(),
                    group->id());
    removeFromProject(project, dataManager, group);
}

void BmiKinetics::removeTemplateGroup(const PdmSharedProject &project, PdmDataManager *dataManager,
                                      const PdmSharedCurveGroup &group)
{
    if (!project || !group)
        return;
    removeFromLists(project.data(), templatePrefix(),
                    group->objectAttribute(templateFieldKey(TemplateName)).toString(), group->id());
    removeFromProject(project, dataManager, group);
}

void BmiKinetics::removeComponentGroup(const PdmSharedProject &project, PdmDataManager *dataManager,
                                       const PdmSharedCurveGroup &model, const PdmSharedCurveGroup &component)
{
    if (!project || !model || !component)
        return;
    removeFromLists(model.data(), kineticsPrefix(),
                    component->objectAttribute(componentFieldKey(ComponentName)).toString(), component->id());
    removeFromProject(project, dataManager, component);
}

// An empty name is answered at once, before findGroup can read the lists or log a mismatch. Each
// call makes a new record, but records of one kinetics share the group, so a change through one is
// seen through the others.
BmiKineticsModelPtr BmiKinetics::openKinetics(const PdmSharedProject &project, const QString &name)
{
    if (name.isEmpty())
        return BmiKineticsModelPtr();
    const PdmSharedCurveGroup group = findKineticsGroup(project, name);
    return group ? BmiKineticsModelPtr::create(project, group) : BmiKineticsModelPtr();
}

BmiKineticsTemplatePtr BmiKinetics::openTemplate(const PdmSharedProject &project, const QString &name)
{
    if (name.isEmpty())
        return BmiKineticsTemplatePtr();
    const PdmSharedCurveGroup group = findTemplateGroup(project, name);
    return group ? BmiKineticsTemplatePtr::create(project, group) : BmiKineticsTemplatePtr();
}

QList<BmiKineticsModelPtr> BmiKinetics::allKinetics(const PdmSharedProject &project)
{
    return openAll<BmiKineticsModel>(project, kineticsNames(project), &BmiKinetics::openKinetics);
}

QList<BmiKineticsTemplatePtr> BmiKinetics::allTemplates(const PdmSharedProject &project)
{
    return openAll<BmiKineticsTemplate>(project, templateNames(project), &BmiKinetics::openTemplate);
}

namespace {

// A row past the end, a null curve or a curve of another type gives kNa, so curves shorter than
// the name curve read as having no value. The row must not be negative.
double kinNumber(const PdmSharedCurve &curve, int row)
{
    auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data());
    return numeric && row < numeric->size() ? numeric->value(row) : BmiKinetics::kNa;
}

QString kinText(const PdmSharedCurve &curve, int row)
{
    auto *text = qobject_cast<PdmTextCurve *>(curve.data());
    return text && row < text->size() ? text->value(row) : QString();
}

int kinRows(const PdmSharedCurve &curve)
{
    auto *text = qobject_cast<PdmTextCurve *>(curve.data());
    return text ? int(text->size()) : 0;
}

} // namespace

QList<BmiKineticsCompInfo> BmiKinetics::components(const BmiKineticsModelPtr &model)
{
    QList<BmiKineticsCompInfo> list;
    if (!model)
        return list;
    const PdmSharedCurve names = model->compCurve(CompName);
    const PdmSharedCurve proportions = model->compCurve(CompProportion);
    const PdmSharedCurve freqs = model->compCurve(CompFreqFactCurve);
    const PdmSharedCurve colors = model->compCurve(CompColor);
    // The braces fill BmiKineticsCompInfo in the order name, colour, proportion, frequency factor,
    // which isn't the order of the curves. With three names and two proportions the third entry
    // gets kNa as its proportion.
    for (int r = 0, n = kinRows(names); r < n; ++r)
        list.append({kinText(names, r), kinText(colors, r), kinNumber(proportions, r), kinNumber(freqs, r)});
    return list;
}

QList<BmiKineticsCompInfo> BmiKinetics::components(const BmiKineticsTemplatePtr &item)
{
    QList<BmiKineticsCompInfo> list;
    if (!item)
        return list;
    const PdmSharedCurve names = item->curve(TemplateCompName);
    const PdmSharedCurve colors = item->curve(TemplateCompColor);
    for (int r = 0, n = kinRows(names); r < n; ++r)
        list.append({kinText(names, r), kinText(colors, r), kNa, kNa});
    return list;
}

BmiKineticsDataTables BmiKinetics::dataTables(const BmiKineticsModelPtr &model)
{
    BmiKineticsDataTables tables;
    if (!model)
        return tables;
    const PdmSharedCurve names = model->compCurve(CompName);
    for (int r = 0, n = kinRows(names); r < n; ++r) {
        const QString name = kinText(names, r);
        const BmiKineticsComponentPtr component = model->component(name);
        // operator[] creates the entry before the component is tested, so a component without a
        // group appears with an empty table instead of being absent.
        BmiKineticsDataTable &table = tables[name];
        if (!component)
            continue;
        auto *index = qobject_cast<PdmNumericIndex *>(component->energyIndex().data());
        const PdmSharedCurve proportions = component->dataCurve(DataProportion);
        const PdmSharedCurve freqs = component->dataCurve(DataFreqFact);
        // Testing index in the condition makes a missing or non-numeric index give no rows. The
        // index sets the row count, and a shorter curve is filled up with kNa.
        for (int k = 0; index && k < index->size(); ++k)
            table.insert(index->value(k), {kinNumber(proportions, k), kinNumber(freqs, k)});
    }
    return tables;
}

// ---- records

BmiKineticsModel::BmiKineticsModel(const PdmSharedProject &project_, const PdmSharedCurveGroup &group_)
    : project(project_), group(group_)
{
}

QString BmiKineticsModel::name() const
{
    return group ? group->objectAttribute(BmiKinetics::descFieldKey(BmiKinetics::Name)).toString() : QString();
}

QVariant BmiKineticsModel::descField(int field) const
{
    const QString key = BmiKinetics::descFieldKey(field);
    return group && !key.isEmpty() ? group->objectAttribute(key) : QVariant();
}

QVariant BmiKineticsModel::otherField(int field) const
{
    const QString key = BmiKinetics::otherFieldKey(field);
    return group && !key.isEmpty() ? group->objectAttribute(key) : QVariant();
}

// The name can't be written like the other fields: it also stands in the project's list, so it
// goes through rename. For a missing group or unknown field the result is false and message is
// untouched.
bool BmiKineticsModel::setDescField(int field, const QVariant &value, QString *message)
{
    const QString key = BmiKinetics::descFieldKey(field);
    if (!group || key.isEmpty())
        return false;
    if (field == BmiKinetics::Name)
        return rename(value.toString(), message);
    group->addObjectAttribute(key, value);
    return true;
}

void BmiKineticsModel::setOtherField(int field, const QVariant &value)
{
    const QString key = BmiKinetics::otherFieldKey(field);
    if (group && !key.isEmpty())
        group->addObjectAttribute(key, value);
}

namespace {

// A name that would split the list into two entries is refused: the ids would pair wrongly.
bool kinRenameRefused(const QString &newName, QString *message)
{
    const QString problem = BmiKinetics::nameProblem(newName);
    if (problem.isEmpty())
        return false;
    if (message)
        *message = problem;
    return true;
}

} // namespace

// Changes the name in its three places: the group's attribute, the project's list and the group
// name. A name refused by nameProblem is turned down before the first of them is changed.
bool BmiKineticsModel::rename(const QString &newName, QString *message)
{
    if (!group || kinRenameRefused(newName, message))
        return false;
    // Read before the attribute is overwritten, since name() reads that attribute. Read later it
    // would give the new name, renameIn wouldn't find it and the list would keep the old one.
    const QString oldName = name();
    group->addObjectAttribute(BmiKinetics::descFieldKey(BmiKinetics::Name), newName);
    if (project)
        renameIn(project.data(), kineticsPrefix(), oldName, newName);
    group->setName(QStringLiteral("Kinetics::%1").arg(newName));
    return true;
}

PdmSharedCurve BmiKineticsModel::compCurve(int curve) const
{
    const QString key = BmiKinetics::compCurveKey(curve);
    return group && !key.isEmpty() ? group->curve(key) : PdmSharedCurve();
}

BmiKineticsComponentPtr BmiKineticsModel::component(const QString &name) const
{
    const PdmSharedCurveGroup found = BmiKinetics::findComponentGroup(project, group, name);
    return found ? BmiKineticsComponentPtr::create(found) : BmiKineticsComponentPtr();
}

QList<BmiKineticsComponentPtr> BmiKineticsModel::components() const
{
    QList<BmiKineticsComponentPtr> list;
    for (const QString &name : readNames(group.data(), kineticsPrefix()))
        if (const BmiKineticsComponentPtr c = component(name))
            list.append(c);
    return list;
}

// Loads the kinetics group first and then its components, stopping at the first failure. A
// component that can't be found doesn't count as one, because components() leaves it out.
bool BmiKineticsModel::loadData(QString *error) const
{
    if (!group)
        return false;
    if (!group->loadData(error))
        return false;
    for (const BmiKineticsComponentPtr &c : components())
        if (!c->group->loadData(error))
            return false;
    return true;
}

BmiKineticsComponent::BmiKineticsComponent(const PdmSharedCurveGroup &group_) : group(group_) {}

QString BmiKineticsComponent::name() const
{
    return group ? group->objectAttribute(BmiKinetics::componentFieldKey(BmiKinetics::ComponentName)).toString()
                 : QString();
}

PdmSharedIndex BmiKineticsComponent::energyIndex() const
{
    return group ? group->index() : PdmSharedIndex();
}

PdmSharedCurve BmiKineticsComponent::dataCurve(int curve) const
{
    const QString key = BmiKinetics::dataCurveKey(curve);
    return group && !key.isEmpty() ? group->curve(key) : PdmSharedCurve();
}

BmiKineticsTemplate::BmiKineticsTemplate(const PdmSharedProject &project_, const PdmSharedCurveGroup &group_)
    : project(project_), group(group_)
{
}

QString BmiKineticsTemplate::name() const
{
    return field(BmiKinetics::TemplateName).toString();
}

QVariant BmiKineticsTemplate::field(int field) const
{
    const QString key = BmiKinetics::templateFieldKey(field);
    return group && !key.isEmpty() ? group->objectAttribute(key) : QVariant();
}

bool BmiKineticsTemplate::setField(int field, const QVariant &value, QString *message)
{
    return field != BmiKinetics::TemplateName || rename(value.toString(), message);
}

// An unchanged name succeeds at once, without the name test and without writing. The early return
// covers two cases in one expression: false without a group, true for the same name.
bool BmiKineticsTemplate::rename(const QString &newName, QString *message)
{
    const QString oldName = name();
    if (!group || oldName == newName)
        return group != nullptr;
    if (kinRenameRefused(newName, message))
        return false;
    group->addObjectAttribute(BmiKinetics::templateFieldKey(BmiKinetics::TemplateName), newName);
    if (project)
        renameIn(project.data(), templatePrefix(), oldName, newName);
    group->setName(QStringLiteral("KineticsTemplate::%1").arg(newName));
    return true;
}

PdmSharedCurve BmiKineticsTemplate::curve(int curve) const
{
    const QString key = BmiKinetics::templateCurveKey(curve);
    return group && !key.isEmpty() ? group->curve(key) : PdmSharedCurve();
}

// Without a group the result is false and error stays as it was.
bool BmiKineticsTemplate::loadData(QString *error) const
{
    return group && group->loadData(error);
}

#include "bmiKinetics.h"

#include "bmiModel.h"
#include "callStack.h"
#include "luaSandbox.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "unit.h"

#include <QColor>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QVector>

#include <functional>

#include <lua.hpp>

namespace {

constexpr double kNa = -99999.0;

const char *const kFieldKeys[] = {"Kinetics::Reference", "Kinetics::Type",        "Kinetics::Age",
                                  "Kinetics::Formation", "Kinetics::Basin",       "Kinetics::Description",
                                  "Kinetics::HydrogenIndex"};
const char *const kFieldNames[] = {"reference", "type", "age", "formation", "basin", "description", "hydrogenIndex"};

struct Component
{
    QString name;
    double proportion = kNa;
    double freqFact = kNa;
    QString color;
    QVector<double> energies, proportions, freqFacts;
};

struct Model
{
    QString name;
    QVariant fields[std::size(kFieldKeys)];
    bool compFreqFact = false;
    QList<Component> components;
};

struct Template
{
    QString name;
    QList<Component> components;
};

// Reads the tables of one file; every check of its shape is made here, before any write.
class Reader
{
    Q_DECLARE_TR_FUNCTIONS(BmiKinetics)

public:
    Reader(lua_State *L, const QString &fileName) : m_L(L), m_file(QFileInfo(fileName).fileName()) {}

    bool models(QList<Model> *out, QString *error)
    {
        const QString head = tr("Importação das cinéticas do arquivo %1:\n").arg(m_file);
        return entries("kinectics", head, tr("Tabela kinectics não encontrada."), error,
                       [&](int entry, const QString &at, const QString &name) {
            Model model;
            model.name = name;
            for (size_t f = 0; f < std::size(kFieldNames); ++f)
                model.fields[f] = value(entry, kFieldNames[f]);
            lua_getfield(m_L, entry, "compFreqFact");
            model.compFreqFact = lua_toboolean(m_L, -1);
            const bool read = components(entry, at, head, head, error, [&](int c, const QString &cat, Component *component) {
                bool ok = false;
                component->proportion = value(c, "proportion").toDouble(&ok);
                if (!ok)
                    return fail(error, head + tr("%1 não contém campo 'proportion'.").arg(cat));
                if (component->proportion < 0 && component->proportion != kNa)
                    return fail(error, head + tr("%1 contém um valor no campo 'proportion' negativo.").arg(cat));
                const double freq = number(c, "freqFact", &ok);
                if (model.compFreqFact && !ok)
                    return fail(error, head + tr("%1: campo 'freqFact' é obrigatório.").arg(cat));
                component->freqFact = model.compFreqFact ? freq : kNa;
                model.components.append(*component);
                return true;
            });
            if (!read)
                return false;
            lua_settop(m_L, entry);
            lua_getfield(m_L, entry, "data");
            const int data = lua_gettop(m_L);
            if (!lua_istable(m_L, data))
                return fail(error, head + tr("%1[data] não é uma tabela.").arg(at));
            for (Component &component : model.components) {
                lua_getfield(m_L, data, component.name.toUtf8().constData());
                const int rows = lua_gettop(m_L);
                if (lua_istable(m_L, rows) && !readRows(rows, model.compFreqFact, head, at, &component, error))
                    return false;
                lua_settop(m_L, data);
            }
            out->append(model);
            return true;
        });
    }

    bool templates(QList<Template> *out, QString *error)
    {
        const QString head = tr("Importação dos templates de cinéticas do arquivo %1:\n").arg(m_file);
        // The colour's warning names the kinetics import, as the models' does.
        const QString colorHead = tr("Importação das cinéticas do arquivo %1:\n").arg(m_file);
        return entries("kineticsTemplates", head, tr("Tabela kineticsTemplates não encontrada."), error,
                       [&](int entry, const QString &at, const QString &name) {
            Template item;
            item.name = name;
            const bool read = components(entry, at, head, colorHead, error, [&](int, const QString &, Component *component) {
                item.components.append(*component);
                return true;
            });
            if (read)
                out->append(item);
            return read;
        });
    }

private:
    bool fail(QString *error, const QString &message)
    {
        lua_settop(m_L, 0);
        if (error)
            *error = message;
        return false;
    }

    // Each entry of a global sequence that is a table with a name; the stack is restored after
    // each one.
    bool entries(const char *global, const QString &head, const QString &notFound, QString *error,
                 const std::function<bool(int, const QString &, const QString &)> &each)
    {
        lua_settop(m_L, 0);
        lua_getglobal(m_L, global);
        if (!lua_istable(m_L, -1))
            return fail(error, head + notFound);
        const int table = lua_gettop(m_L);
        const int n = int(lua_objlen(m_L, table));
        for (int i = 1; i <= n; ++i) {
            lua_rawgeti(m_L, table, i);
            const int entry = lua_gettop(m_L);
            const QString at = QStringLiteral("%1[%2]").arg(QString::fromLatin1(global)).arg(i);
            if (!lua_istable(m_L, entry))
                return fail(error, head + tr("%1 não é uma tabela.").arg(at));
            const QString name = this->name(entry);
            if (name.isEmpty())
                return fail(error, head + tr("%1 não contém campo 'name'.").arg(at));
            if (!each(entry, at, name))
                return false;
            lua_settop(m_L, table);
        }
        lua_settop(m_L, 0);
        return true;
    }

    // Each component of an entry: a table with a name; its colour, grey with a warning when it
    // has none.
    bool components(int entry, const QString &at, const QString &head, const QString &colorHead, QString *error,
                    const std::function<bool(int, const QString &, Component *)> &each)
    {
        lua_settop(m_L, entry);
        lua_getfield(m_L, entry, "components");
        const int table = lua_gettop(m_L);
        if (!lua_istable(m_L, table))
            return fail(error, head + tr("%1[components] não é uma tabela.").arg(at));
        const int count = int(lua_objlen(m_L, table));
        for (int j = 1; j <= count; ++j) {
            lua_rawgeti(m_L, table, j);
            const int c = lua_gettop(m_L);
            const QString cat = at + QStringLiteral("[components][%1]").arg(j);
            if (!lua_istable(m_L, c))
                return fail(error, head + tr("%1 não é uma tabela.").arg(cat));
            Component component;
            component.name = name(c);
            if (component.name.isEmpty())
                return fail(error, head + tr("%1 não contém campo 'name'.").arg(cat));
            component.color = color(c, colorHead + tr("%1 não contém campo 'color'. Usando cor padrão (cinza).").arg(cat));
            if (!each(c, cat, &component))
                return false;
            lua_settop(m_L, table);
        }
        return true;
    }

    // Leaves the field on the stack (the caller's settop removes it).
    QVariant value(int table, const char *field)
    {
        lua_getfield(m_L, table, field);
        if (lua_type(m_L, -1) == LUA_TNUMBER)
            return lua_tonumber(m_L, -1);
        if (lua_type(m_L, -1) == LUA_TSTRING)
            return QString::fromUtf8(lua_tostring(m_L, -1));
        return QVariant();
    }

    QString fieldText(int table, const char *field)
    {
        const QVariant v = value(table, field);
        lua_pop(m_L, 1);
        return v.typeId() == QMetaType::QString ? v.toString() : QString();
    }

    QString name(int table)
    {
        return fieldText(table, "name");
    }

    double number(int table, const char *field, bool *ok)
    {
        lua_getfield(m_L, table, field);
        *ok = lua_type(m_L, -1) == LUA_TNUMBER;
        const double result = *ok ? lua_tonumber(m_L, -1) : kNa;
        lua_pop(m_L, 1);
        return result;
    }

    QString color(int table, const QString &warning)
    {
        const QString name = fieldText(table, "color");
        const QColor colour(name);
        if (name.isEmpty() || !colour.isValid()) {
            qDebug().noquote() << warning;
            return QColor(Qt::gray).name();
        }
        return colour.name();
    }

    bool readRows(int rows, bool compFreqFact, const QString &head, const QString &at, Component *component,
                  QString *error)
    {
        const int m = int(lua_objlen(m_L, rows));
        for (int k = 1; k <= m; ++k) {
            lua_rawgeti(m_L, rows, k);
            const int row = lua_gettop(m_L);
            double energy = kNa, share = kNa, freq = kNa;
            if (lua_istable(m_L, row) && lua_objlen(m_L, row) >= 2) {
                lua_rawgeti(m_L, row, 1);
                energy = lua_tonumber(m_L, -1);
                lua_rawgeti(m_L, row, 2);
                share = lua_tonumber(m_L, -1);
                lua_rawgeti(m_L, row, 3);
                const bool hasFreq = lua_type(m_L, -1) == LUA_TNUMBER;
                if (!compFreqFact && !hasFreq)
                    return fail(error, head + tr("%1[data]: parâmetro 3 (fator de frequência) é obrigado pois não foi "
                                                 "setado no componente.")
                                                  .arg(at));
                freq = compFreqFact ? component->freqFact : lua_tonumber(m_L, -1);
                if (!component->energies.isEmpty() && !(energy > component->energies.last()))
                    return fail(error, head + tr("%1[data]: a tabela deve ser ordenada pelo parâmetro 1 (energia de "
                                                 "ativação).")
                                                  .arg(at));
            }
            component->energies.append(energy);
            component->proportions.append(share);
            component->freqFacts.append(freq);
            lua_settop(m_L, rows);
        }
        return true;
    }

    lua_State *m_L;
    QString m_file;
};

// A new project-level group with a sequential or an energy index and its columns.
PdmSharedCurveGroup newGroup(PdmDataManager *dm, const QString &name, bool energies,
                             const QList<QPair<QString, const char *>> &columns, int rows, QString *error)
{
    const PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(name));
    PdmSharedIndex index;
    if (energies) {
        auto *numeric = new PdmNumericIndex(QStringLiteral("EnergyActivation"), dm);
        numeric->setUnit(Unit(QStringLiteral("kJ/mole")));
        index = dm->createShared<PdmIndex>(numeric);
    } else {
        index = dm->createShared<PdmIndex>(new PdmSequentialIndex(QStringLiteral("Index"), PdmId()));
    }
    if (!index->loadData(error) || !group->setIndex(index, group, error))
        return PdmSharedCurveGroup();
    for (const auto &column : columns) {
        PdmSharedCurve curve;
        if (column.second) {
            auto *numeric = new PdmNumericCurve(column.first, dm);
            numeric->setNaValue(true, kNa);
            numeric->setUnit(Unit(QString::fromLatin1(column.second)));
            curve = dm->createShared<PdmCurve>(numeric);
        } else {
            auto *text = new PdmTextCurve(column.first, dm);
            text->setNaValue(true, QString());
            curve = dm->createShared<PdmCurve>(text);
        }
        if (!curve->loadData(error) || !group->addCurve(curve, group, error))
            return PdmSharedCurveGroup();
    }
    if (!group->loadData(error) || (rows > 0 && !group->appendRows(rows, kNa, QString(), error)))
        return PdmSharedCurveGroup();
    return group;
}

void setNumbers(const PdmSharedCurveGroup &group, const QString &curve, const QVector<double> &values)
{
    if (auto *numeric = qobject_cast<PdmNumericCurve *>(group->curve(curve).data()))
        numeric->setData(values);
}

void setTexts(const PdmSharedCurveGroup &group, const QString &curve, const QVector<QString> &values)
{
    if (auto *text = qobject_cast<PdmTextCurve *>(group->curve(curve).data()))
        text->setData(values);
}

// Enters a group under its name into the lists of a holder (the project or a model's group).
void addToLists(PdmBaseObject *holder, const QString &prefix, const QString &name, const PdmId &id)
{
    QStringList names = bmiNameListFromText(holder->objectAttribute(prefix + QStringLiteral("::NameList")).toString());
    QList<PdmId> ids = bmiIdListFromText(holder->objectAttribute(prefix + QStringLiteral("::IdList")).toString());
    names.append(name);
    ids.append(id);
    holder->addObjectAttribute(prefix + QStringLiteral("::NameList"), names.join(QLatin1Char(';')));
    holder->addObjectAttribute(prefix + QStringLiteral("::IdList"), bmiIdListText(ids));
}

QStringList listedNames(const PdmSharedProject &project, const QString &prefix)
{
    return bmiNameListFromText(project->objectAttribute(prefix + QStringLiteral("::NameList")).toString());
}

bool writeModel(PdmDataManager *dm, const PdmSharedProject &project, const Model &model, QString *error)
{
    const int n = int(model.components.size());
    const PdmSharedCurveGroup group =
        newGroup(dm, QStringLiteral("Kinetics::") + model.name, false,
                 {{QStringLiteral("Kinetics::CompNameCur"), nullptr},
                  {QStringLiteral("Kinetics::CompProportionCur"), "%"},
                  {QStringLiteral("Kinetics::CompFreqFactCur"), "1/s"},
                  {QStringLiteral("Kinetics::CompColorCur"), nullptr}},
                 n, error);
    if (!group)
        return false;
    group->addObjectAttribute(QStringLiteral("Kinetics::Name"), model.name);
    for (size_t f = 0; f < std::size(kFieldKeys); ++f)
        group->addObjectAttribute(QString::fromLatin1(kFieldKeys[f]), model.fields[f]);
    group->addObjectAttribute(QStringLiteral("Kinetics::CompFreqFact"), model.compFreqFact);
    QVector<QString> names, colors;
    QVector<double> proportions, freqFacts;
    for (const Component &component : model.components) {
        names << component.name;
        colors << component.color;
        proportions << component.proportion;
        freqFacts << component.freqFact;
        const PdmSharedCurveGroup table = newGroup(
            dm, QStringLiteral("Kinetics::%1::Component::%2").arg(model.name, component.name), true,
            {{QStringLiteral("Kinetics::DataProportionCur"), "%"}, {QStringLiteral("Kinetics::DataFreqFactCur"), "1/s"}},
            int(component.energies.size()), error);
        if (!table)
            return false;
        table->addObjectAttribute(QStringLiteral("Kinetics::Name"), model.name);
        table->addObjectAttribute(QStringLiteral("Kinetics::Component::Name"), component.name);
        {
            PdmCurveGroupUpdateBlock block(table);
            if (auto *index = qobject_cast<PdmNumericIndex *>(table->index().data()))
                index->setData(component.energies);
            setNumbers(table, QStringLiteral("Kinetics::DataProportionCur"), component.proportions);
            setNumbers(table, QStringLiteral("Kinetics::DataFreqFactCur"), component.freqFacts);
        }
        project->addCurveGroup(PdmCurveGroupHandle(table));
        addToLists(group.data(), QStringLiteral("Kinetics"), component.name, table->id());
    }
    {
        PdmCurveGroupUpdateBlock block(group);
        setTexts(group, QStringLiteral("Kinetics::CompNameCur"), names);
        setNumbers(group, QStringLiteral("Kinetics::CompProportionCur"), proportions);
        setNumbers(group, QStringLiteral("Kinetics::CompFreqFactCur"), freqFacts);
        setTexts(group, QStringLiteral("Kinetics::CompColorCur"), colors);
    }
    project->addCurveGroup(PdmCurveGroupHandle(group));
    addToLists(project.data(), QStringLiteral("Kinetics"), model.name, group->id());
    return true;
}

bool writeTemplate(PdmDataManager *dm, const PdmSharedProject &project, const Template &item, QString *error)
{
    const PdmSharedCurveGroup group = newGroup(
        dm, QStringLiteral("KineticsTemplate::") + item.name, false,
        {{QStringLiteral("Kinetics::CompNameCur"), nullptr}, {QStringLiteral("Kinetics::CompColorCur"), nullptr}},
        int(item.components.size()), error);
    if (!group)
        return false;
    group->addObjectAttribute(QStringLiteral("KineticsTemplate::Name"), item.name);
    QVector<QString> names, colors;
    for (const Component &component : item.components) {
        names << component.name;
        colors << component.color;
    }
    {
        PdmCurveGroupUpdateBlock block(group);
        setTexts(group, QStringLiteral("Kinetics::CompNameCur"), names);
        setTexts(group, QStringLiteral("Kinetics::CompColorCur"), colors);
    }
    project->addCurveGroup(PdmCurveGroupHandle(group));
    addToLists(project.data(), QStringLiteral("KineticsTemplate"), item.name, group->id());
    return true;
}

// Each part runs the file in a state of its own, as a file must define each table it offers.
bool runFile(SandboxedLuaEnv *env, const QString &fileName, QString *error)
{
    const QString head = QCoreApplication::translate("BmiKinetics", "Importação das cinéticas do arquivo %1:\n").arg(QFileInfo(fileName).fileName());
    if (!QFileInfo(fileName).isFile() || !QFileInfo(fileName).isReadable()) {
        *error = head + QCoreApplication::translate("BmiKinetics", "O arquivo não pode ser lido.");
        return false;
    }
    if (!env->newState(LuaSandboxProfile::Content)) {
        *error = head + QCoreApplication::translate("BmiKinetics", "O ambiente Lua não pode ser criado.");
        return false;
    }
    if (env->doFile(fileName, QString(), error))
        return true;
    *error = head + *error;
    return false;
}

} // namespace

bool bmiImportKineticsFile(PdmDataManager *dataManager, const PdmSharedProject &project, const QString &fileName,
                           QString *errorText, int parts)
{
    CALL_STACK_SCOPE("bmiImportKineticsFile");
    QString local;
    QString *error = errorText ? errorText : &local;
    if (!dataManager || !project)
        return false;
    QList<Model> models;
    QList<Template> templates;
    if (parts & BmiKineticsModels) {
        SandboxedLuaEnv env;
        if (!runFile(&env, fileName, error) || !Reader(env.state(), fileName).models(&models, error))
            return false;
    }
    if (parts & BmiKineticsTemplates) {
        SandboxedLuaEnv env;
        if (!runFile(&env, fileName, error) || !Reader(env.state(), fileName).templates(&templates, error))
            return false;
    }
    // A name already in the library keeps its entry (a new project has none).
    const QStringList modelNames = listedNames(project, QStringLiteral("Kinetics"));
    for (const Model &model : models) {
        if (modelNames.contains(model.name)) {
            qDebug().noquote() << "kinetics" << model.name << "already in the library";
            continue;
        }
        QString own;
        if (!writeModel(dataManager, project, model, &own)) {
            *error = QCoreApplication::translate("BmiKinetics", "Importação das cinéticas do arquivo %1:\nError ao criar o grupo de cinética (%2)")
                         .arg(QFileInfo(fileName).fileName(), own);
            return false;
        }
    }
    const QStringList templateNames = listedNames(project, QStringLiteral("KineticsTemplate"));
    for (const Template &item : templates) {
        if (templateNames.contains(item.name))
            continue;
        QString own;
        if (!writeTemplate(dataManager, project, item, &own)) {
            *error = QCoreApplication::translate("BmiKinetics", "Importação dos templates de cinéticas do arquivo %1:\nError ao criar o grupo de template (%2)")
                         .arg(QFileInfo(fileName).fileName(), own);
            return false;
        }
    }
    return true;
}

PdmSharedCurveGroup bmiKineticsLookup(const PdmSharedProject &project, const QString &name)
{
    if (!project)
        return PdmSharedCurveGroup();
    const QStringList names = listedNames(project, QStringLiteral("Kinetics"));
    const QList<PdmId> ids =
        bmiIdListFromText(project->objectAttribute(QStringLiteral("Kinetics::IdList")).toString());
    const int at = int(names.indexOf(name));
    return at >= 0 && at < ids.size() ? project->curveGroup(ids.at(at)) : PdmSharedCurveGroup();
}

bool bmiSetupProjectKinetics(const PdmSharedProject &project, PdmDataManager *dataManager,
                             const QString &kineticsFile, QWidget *widget, bool newProject, QString *message)
{
    CALL_STACK_SCOPE("bmiSetupProjectKinetics");
    Q_UNUSED(widget);
    if (!newProject)
        return true;
    return bmiImportKineticsFile(dataManager, project, kineticsFile, message);
}

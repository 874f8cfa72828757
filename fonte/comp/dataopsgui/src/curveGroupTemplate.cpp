/*
 * Reads curve group templates from Lua files and builds curve groups, with their index and curves,
 * from them. Each file runs in its own limited Lua environment, and its templateList table is
 * copied into a tree of CurveGroupTemplateItem objects: template, fields, dimensions. populate()
 * or readFiles() has to run first, because they fill the map of templates and set the data manager
 * that the creating methods need. File and building errors go to m_errorText, while an unknown
 * semantic tag is reported in a dialog and doesn't stop the work.
 */
#include "curveGroupTemplate.h"

#include "callStack.h"
#include "dataActionDialogs.h"
#include "luaRef.h"
#include "luaSandbox.h"
#include "luaVariant.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmOrigin.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"
#include "pdmuOriginControl.h"
#include "project.h"
#include "unit.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

#include <memory>
#include <new>

namespace {

// A value of a template as text: strings as they are, numbers in their shortest text.
QString cgtText(const QVariant &value)
{
    // Any type not tested here, an invalid variant included, gives an empty text, which the rest
    // of the code treats as "not given". The number -999.25 becomes "-999.25".
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int
        || value.typeId() == QMetaType::LongLong)
        return value.toString();
    return QString();
}

// The table of a field, or an invalid reference.
LuaRef cgtTable(const QVariant &value)
{
    // Callers need one isValid() test for both a missing field and a field of the wrong type.
    const LuaRef table = luaVariantToRef(value);
    return table.isTable() ? table : LuaRef();
}

// A template's number: a text that is no number reads as 0.
double cgtNumber(const QString &text)
{
    // The conversion ignores the user's locale: "2.5" gives 2.5, but "2,5" is no number and gives
    // 0.
    return text.toDouble();
}

} // namespace

curveGroupTemplate::curveGroupTemplate()
{
    CALL_STACK_SCOPE("curveGroupTemplate::curveGroupTemplate");
}

curveGroupTemplate::~curveGroupTemplate()
{
    CALL_STACK_SCOPE("curveGroupTemplate::~curveGroupTemplate");
}

// The order of the list matters: configuration folder first, then project, then user. When two
// files define a template with the same title, a lookup finds the one read last, so a user's
// template takes precedence over the others.
QStringList curveGroupTemplate::templateFiles(Project *project)
{
    CALL_STACK_SCOPE("curveGroupTemplate::templateFiles");
    QStringList files;
    PdmfmAppFolders *folders = project ? project->appFolders() : nullptr;
    if (!folders)
        return files;
    // Listed without checking that it exists, since readFile() passes over a path that is no file.
    files << folders->configDir() + QStringLiteral("/curveGroupTemplates.lua");
    const QString projectFolder = project->fileManager() ? project->fileManager()->projectDir : QString();
    for (int location : {int(PdmfmAppFolders::ProjectLocation), int(PdmfmAppFolders::UserLocation)}) {
        // Without a project folder there is no project location to search; the user's location is
        // still read.
        if (location == PdmfmAppFolders::ProjectLocation && projectFolder.isEmpty())
            continue;
        const QString folder =
            folders->locationDir(QStringLiteral("CurveGroupTemplate"), location, projectFolder, false);
        if (folder.isEmpty())
            continue;
        // Lua files only: pictures and other files beside them are no templates.
        const QFileInfoList entries =
            QDir(folder).entryInfoList({QStringLiteral("*.lua")}, QDir::Files | QDir::Readable,
                                       QDir::Name | QDir::IgnoreCase);
        // Sorted by name regardless of case, so "a.lua" is read before "B.lua". This also settles
        // which of two equal titles in one folder is read last.
        for (const QFileInfo &entry : entries)
            files << entry.absoluteFilePath();
    }
    return files;
}

// A null project gives no files and no data manager, so createCurveGroup() then returns null.
// Templates from an earlier call stay in the map, as nothing here clears it.
void curveGroupTemplate::populate(Project *project)
{
    CALL_STACK_SCOPE("curveGroupTemplate::populate");
    m_project = project;
    readFiles(templateFiles(project), project ? project->dataManager() : nullptr);
}

void curveGroupTemplate::readFiles(const QStringList &paths, PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("curveGroupTemplate::readFiles");
    m_dataManager = dataManager;
    for (const QString &path : paths)
        readFile(path);
}

void curveGroupTemplate::readFile(const QString &path)
{
    CALL_STACK_SCOPE("curveGroupTemplate::readFile");
    m_errorText.clear();
    const QFileInfo info(path);
    // A missing file or another extension is skipped without a message; the extension may be in
    // capitals.
    if (!info.isFile() || !path.endsWith(QLatin1String(".lua"), Qt::CaseInsensitive))
        return;
    // Checked before an environment exists, so an oversized file is refused without being loaded.
    // A file of exactly the limit is still read.
    if (info.size() > kFileSizeLimit) {
        m_errorText = tr("O arquivo de template \"%1\" é grande demais e não foi lido.").arg(path);
        return;
    }
    // Declared before every LuaRef below, so it is destroyed after them: the references must not
    // outlive the environment they point into.
    std::unique_ptr<SandboxedLuaEnv> env;
    try {
        env = std::make_unique<SandboxedLuaEnv>(LuaSandboxProfile::Content);
    } catch (const std::bad_alloc &) {
        // Running out of memory while the environment is being made becomes an error text instead
        // of an exception that leaves the reader.
        m_errorText = LuaEnv::outOfMemoryText();
        return;
    }
    // Both limits have to be in place before doFile(), because that call already runs the
    // template's code. An endless loop set up in a template would otherwise hang the program.
    env->setInstructionLimit(kInstructionLimit);
    env->setMemoryLimit(kMemoryLimit);
    if (!env->doFile(path, QString(), &m_errorText))
        return;
    env->setTop(0);
    // A file that runs but defines no templateList table adds nothing and gives no message.
    const LuaRef list = cgtTable(env->getGlobal("templateList"));
    if (!list.isValid())
        return;
    const int count = list.length();
    // Lua lists start at 1, so the loop includes count. An entry that is no table is skipped and
    // the following ones are still read.
    for (int i = 1; i <= count; ++i) {
        const LuaRef entry = cgtTable(list.getIndex(i));
        if (!entry.isValid())
            continue;
        auto item = QSharedPointer<CurveGroupTemplateItem>::create();
        // The title isn't trimmed, unlike the other texts of the entry. It is the key of the map
        // and the text in the combo box, so lookups must use it exactly as written.
        item->name = cgtText(entry.getField("shortTitle"));
        item->indexName = cgtText(entry.getField("indexName")).trimmed();
        item->unit = cgtText(entry.getField("indexUnit")).trimmed();
        item->kind = cgtText(entry.getField("indexType")).trimmed();
        item->description = cgtText(entry.getField("description")).trimmed();
        item->semanticTag = cgtText(entry.getField("indexSemanticTag")).trimmed();
        // A template without fields is valid: it gives a group that has an index and no curves.
        const LuaRef fields = cgtTable(entry.getField("fields"));
        const int fieldCount = fields.isValid() ? fields.length() : 0;
        for (int j = 1; j <= fieldCount; ++j) {
            const LuaRef field = cgtTable(fields.getIndex(j));
            if (field.isValid())
                item->children.insert(cgtText(field.getField("name")), readField(field));
        }
        m_templates.insert(item->name, item);
    }
}

// Copies one field into an item that no longer depends on Lua. The same item type serves all
// levels: here "kind" holds the curve type, and the children are the dimensions, which only a
// "multipleNumeric" curve uses later.
QSharedPointer<CurveGroupTemplateItem> curveGroupTemplate::readField(const LuaRef &table) const
{
    CALL_STACK_SCOPE("curveGroupTemplate::readField");
    auto field = QSharedPointer<CurveGroupTemplateItem>::create();
    field->name = cgtText(table.getField("name")).trimmed();
    field->kind = cgtText(table.getField("curveType")).trimmed();
    field->unit = cgtText(table.getField("unit")).trimmed();
    field->naValue = cgtText(table.getField("naValue")).trimmed();
    field->semanticTag = cgtText(table.getField("semanticTag")).trimmed();
    field->description = cgtText(table.getField("description"));
    const LuaRef dimensions = cgtTable(table.getField("dimData"));
    const int count = dimensions.isValid() ? dimensions.length() : 0;
    // Dimensions are the lowest level: they carry a name, unit, NA value and semantic tag, but no
    // kind and no children.
    for (int k = 1; k <= count; ++k) {
        const LuaRef entry = cgtTable(dimensions.getIndex(k));
        if (!entry.isValid())
            continue;
        auto dimension = QSharedPointer<CurveGroupTemplateItem>::create();
        dimension->name = cgtText(entry.getField("name"));
        dimension->unit = cgtText(entry.getField("unit")).trimmed();
        dimension->naValue = cgtText(entry.getField("naValue")).trimmed();
        dimension->semanticTag = cgtText(entry.getField("semanticTag")).trimmed();
        field->children.insert(dimension->name, dimension);
    }
    return field;
}

// Appends to what the combo box already holds, so a caller that refills it has to clear it first.
// The box must not be null.
void curveGroupTemplate::fillComboBox(QComboBox *combo) const
{
    CALL_STACK_SCOPE("curveGroupTemplate::fillComboBox");
    for (auto it = m_templates.cbegin(); it != m_templates.cend(); ++it)
        combo->addItem(it.key());
}

QStringList curveGroupTemplate::names() const
{
    CALL_STACK_SCOPE("curveGroupTemplate::names");
    return m_templates.keys();
}

// Gives a null pointer for an unknown name. Otherwise the item is the one in the map, not a copy,
// so a change to it changes the template.
QSharedPointer<CurveGroupTemplateItem> curveGroupTemplate::item(const QString &templateName) const
{
    CALL_STACK_SCOPE("curveGroupTemplate::item");
    return m_templates.value(templateName);
}

// An empty tag means that no semantic is wanted and gives null silently. A tag that can't be
// resolved, also for want of a data manager, shows the caller's message and gives null, so callers
// just skip the assignment.
PdmSharedSemantic curveGroupTemplate::semanticOf(const QString &tag, const QString &message) const
{
    CALL_STACK_SCOPE("curveGroupTemplate::semanticOf");
    if (tag.isEmpty())
        return PdmSharedSemantic();
    PdmSemanticManager *catalogue = m_dataManager ? m_dataManager->semanticManager() : nullptr;
    const PdmSharedSemantic semantic = catalogue ? catalogue->semanticByTag(tag) : PdmSharedSemantic();
    if (!semantic)
        DataActionDialogs::instance()->critical(tr("Semântica não reconhecida"), message);
    return semantic;
}

// Builds the group and returns it without adding it to a well, which is left to the caller. The
// command for its origin is made under the given parent. The result is null for an unknown
// template name, an unknown index type or a missing data manager.
PdmSharedCurveGroup curveGroupTemplate::createCurveGroup(const QString &name, const QString &templateName,
                                                         PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("curveGroupTemplate::createCurveGroup");
    const QSharedPointer<CurveGroupTemplateItem> item = m_templates.value(templateName);
    PdmDataManager *dm = m_dataManager;
    if (!item || !dm)
        return PdmSharedCurveGroup();
    PdmSharedIndex index;
    // The index type must match exactly: "interval" gives an interval index, while "Interval"
    // falls through to the error. The concrete pointer is kept beside the shared one because the
    // unit is set on the concrete class; a sequential index gets no unit here.
    if (item->kind == QLatin1String("numeric")) {
        auto *numeric = new PdmNumericIndex(item->indexName, dm);
        numeric->setUnit(Unit(item->unit));
        index = dm->createShared<PdmIndex>(numeric);
    } else if (item->kind == QLatin1String("sequential")) {
        index = dm->createShared<PdmIndex>(new PdmSequentialIndex(item->indexName, PdmId()));
    } else if (item->kind == QLatin1String("interval")) {
        auto *interval = new PdmIntervalIndex(item->indexName, dm);
        interval->setUnit(Unit(item->unit));
        index = dm->createShared<PdmIndex>(interval);
    } else {
        // Appended, not assigned, so messages of several calls add up. Returning here comes before
        // the group and its origin command are made, so neither is left behind.
        m_errorText += tr("Houve uma falha no carregamento dos templates.\nO tipo de índice especificado não pode "
                          "ser identificado.\nConfira os dados do template: %1")
                           .arg(templateName);
        return PdmSharedCurveGroup();
    }
    const PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(name));
    index->loadData(nullptr);
    group->setIndex(index, group, &m_errorText);
    index->setDescription(item->description);
    // A semantic that isn't found leaves the index without one, and the group is still built.
    if (const PdmSharedSemantic semantic =
            semanticOf(item->semanticTag, tr("Não foi possível associar uma semântica ao índice do template: "
                                             "%1.\nVerifique se o identificador \"%2\" está correto.")
                                              .arg(templateName, item->semanticTag)))
        index->setSemantic(semantic);
    // One origin serves the whole group: it is made for the group and then given to each curve
    // below.
    const PdmSharedOrigin origin =
        PdmuOriginControl::makeOriginCommand(dm, group, 2, PdmuOriginControl::UserInsertion, parent);
    for (const QSharedPointer<CurveGroupTemplateItem> &field : item->children) {
        // A field with an unknown curve type gives null and is left out; the other fields still
        // become curves.
        const PdmSharedCurve curve = createPdmCurve(field);
        if (!curve)
            continue;
        if (origin)
            curve->setOrigin(PdmHandle<PdmOrigin>(origin));
        // A name the group holds already is refused without a message.
        group->addCurve(curve, group, &m_errorText);
    }
    return group;
}

// Makes one curve for createCurveGroup(), which sets the origin and adds it to the group. In every
// branch the curve is put under shared ownership first, then loaded, and only then given its NA
// value and unit.
PdmSharedCurve curveGroupTemplate::createPdmCurve(const QSharedPointer<CurveGroupTemplateItem> &field)
{
    CALL_STACK_SCOPE("curveGroupTemplate::createPdmCurve");
    PdmDataManager *dm = m_dataManager;
    if (!field || !dm)
        return PdmSharedCurve();
    const QString semanticMessage = tr("Não foi possível associar uma semântica a curva: %1.\nVerifique se o "
                                       "identificador \"%2\" está correto.")
                                        .arg(field->name, field->semanticTag);
    PdmSharedCurve curve;
    if (field->kind == QLatin1String("numeric")) {
        auto *numeric = new PdmNumericCurve(field->name, dm);
        curve = dm->createShared<PdmCurve>(numeric);
        curve->loadData(&m_errorText);
        // An empty NA value leaves the curve's own setting alone. "-999.25" sets -999.25, and a
        // text that is no number sets 0.
        if (!field->naValue.isEmpty())
            numeric->setNaValue(true, cgtNumber(field->naValue));
        numeric->setUnit(Unit(field->unit));
    } else if (field->kind == QLatin1String("text")) {
        auto *text = new PdmTextCurve(field->name, dm);
        curve = dm->createShared<PdmCurve>(text);
        curve->loadData(&m_errorText);
        // A text curve takes the NA value as written, so "-999.25" stays a text here.
        if (!field->naValue.isEmpty())
            text->setNaValue(true, field->naValue);
    } else if (field->kind == QLatin1String("scripted")) {
        auto *scripted = new PdmScriptedNumericCurve(field->name);
        curve = dm->createShared<PdmCurve>(scripted);
        curve->loadData(&m_errorText);
        if (!field->naValue.isEmpty())
            scripted->setNaValue(true, cgtNumber(field->naValue));
        scripted->setUnit(Unit(field->unit));
    } else if (field->kind == QLatin1String("multipleNumeric")) {
        // The number of dimensions is fixed at construction. Two dimensions give a size of 2, and
        // d runs through 0 and 1 below. NA value and unit come from each dimension; those of the
        // field itself aren't used for this type.
        auto *multiple = new PdmMultipleNumericCurve(int(field->children.size()), field->name, dm);
        curve = dm->createShared<PdmCurve>(multiple);
        curve->loadData(&m_errorText);
        int d = 0;
        for (const QSharedPointer<CurveGroupTemplateItem> &dimension : field->children) {
            multiple->setDimName(d, dimension->name);
            if (!dimension->naValue.isEmpty())
                multiple->setNaValue(d, true, cgtNumber(dimension->naValue));
            if (!dimension->unit.isEmpty())
                multiple->setUnit(d, Unit(dimension->unit));
            // Advances for every dimension, even one without unit or NA value, so that name, unit
            // and NA value of one dimension share the same number.
            ++d;
        }
    } else {
        return PdmSharedCurve();
    }
    curve->setDescription(field->description);
    if (const PdmSharedSemantic semantic = semanticOf(field->semanticTag, semanticMessage))
        curve->setSemantic(semantic);
    return curve;
}

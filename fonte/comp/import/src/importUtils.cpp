/*
 * Shared steps of a file import: finds or creates the target well, merges attributes into its
 * groups, derives position, elevations, index datum, semantics and lithology from them, and words
 * the warnings about what was left out. Changes to the project mostly go out as undo commands
 * built under the caller's parent command. Warnings pass through one replaceable sink. The typical
 * attribute names and the datums are kept in tables shared by the whole process. Order matters:
 * the names must be loaded with reload before they are copied, and the global attributes must be
 * in place before the position is derived from them.
 */
#include "importUtils.h"

#include "callStack.h"
#include "epsgCrsList.h"
#include "importDataVectors.h"
#include "importPrompts.h"
#include "geoData.h"
#include "lithologyManager.h"
#include "luaSandbox.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmOrigin.h"
#include "pdmMath.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmuAddCommands.h"
#include "pdmuAttributeCommands.h"
#include "pdmuAttributeGroupCommands.h"
#include "pdmuIndexCommands.h"
#include "pdmuOriginControl.h"
#include "pdmuUndoCommand.h"
#include "pdmuWellCommands.h"
#include "unit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QDebug>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QWidget>

#include <lua.hpp>

#include <cmath>
#include <string>
#include <system_error>

namespace {

// Built on first use and returned by reference, so setWarningSink can assign the same object that
// importWarn calls. It starts empty.
ImportUtils::WarningSink &importWarningSink()
{
    static ImportUtils::WarningSink sink;
    return sink;
}

// The single way out for warnings here. With no sink set the text goes to the Qt log, so the
// import functions also work where there is no window.
void importWarn(const QString &title, const QString &text)
{
    if (importWarningSink())
        importWarningSink()(title, text);
    else
        qWarning().noquote() << title << text;
}

// Names of the typical well attributes. Only getTypicalWellAttrSet with reload changes them; they
// stay as they are until the next reload.
QSet<QString> &importTypicalSet()
{
    static QSet<QString> set;
    return set;
}

// Normalized datum name to EPSG code and the name as the catalogue writes it. Filled by
// loadDatumTable; lookups must normalize their text in the same way or they find nothing.
QMap<QString, QPair<int, QString>> &importDatums()
{
    static QMap<QString, QPair<int, QString>> table;
    return table;
}

// The name, or "%1_%2" with a counter from 2 up, that the set does not hold yet.
QString importUniqueName(const QString &name, const QSet<QString> &taken)
{
    if (!taken.contains(name))
        return name;
    // With "A" and "A_2" taken the result is "A_3". The set is finite, so the loop ends. The name
    // is not added to the set: the caller must do that before asking for the next one.
    for (int counter = 2;; ++counter) {
        const QString candidate = QStringLiteral("%1_%2").arg(name).arg(counter);
        if (!taken.contains(candidate))
            return candidate;
    }
}

// A number from a value: numbers as they are, texts in the C locale.
bool importNumber(const QVariant &value, double *number)
{
    // Types are listed one by one so that others, such as booleans and dates, are refused and not
    // turned into a number by QVariant.
    const int type = value.metaType().id();
    if (type == QMetaType::Double || type == QMetaType::Int || type == QMetaType::LongLong
        || type == QMetaType::Float || type == QMetaType::UInt || type == QMetaType::ULongLong) {
        *number = value.toDouble();
        // NaN and infinity count as failure. The output may have been written all the same, so
        // callers must look at the result before they use the number.
        return std::isfinite(*number);
    }
    if (type != QMetaType::QString && type != QMetaType::QByteArray)
        return false;
    bool ok = false;
    *number = value.toString().trimmed().toDouble(&ok);
    // The text "nan" parses without error, hence the second test. A decimal comma as in "1,5"
    // fails, because QString reads numbers in the C locale.
    return ok && std::isfinite(*number);
}

// Integer counterpart of importNumber, used for the UTM zone and the central meridian. A text must
// be a whole number: " 23 " gives 23, while "23.5" is refused.
bool importInteger(const QVariant &value, int *number)
{
    bool ok = false;
    const int type = value.metaType().id();
    if (type == QMetaType::QString || type == QMetaType::QByteArray)
        *number = value.toString().trimmed().toInt(&ok);
    else
        *number = value.toInt(&ok);
    return ok;
}

// Makes a separate attribute object with the source's value, unit and description under the given
// name. The source must not be null. The semantic is carried over only on request:
// copyTypicalWellAttributes asks for it, mergeAttributes does not.
PdmSharedAttribute importNewAttribute(PdmDataManager *dataManager, const QString &name,
                                      const PdmSharedAttribute &source, bool withSemantic)
{
    PdmSharedAttribute attribute = dataManager->createShared(
        new PdmAttribute(name, source->value(), source->unit()));
    attribute->setDescription(source->description());
    if (withSemantic && source->semantic())
        attribute->setSemantic(source->semantic());
    return attribute;
}

// Finds the word only where no letter or digit touches it: "rt" is in "above rt." but not in
// "start". The text must already be in lower case, since the pattern knows only a-z, and the word
// goes into the pattern unescaped, so it must hold plain letters or digits.
bool importContainsWord(const QString &text, const char *word)
{
    const QRegularExpression re(QStringLiteral("(^|[^a-z0-9])%1([^a-z0-9]|$)")
                                    .arg(QLatin1String(word)));
    return re.match(text).hasMatch();
}

} // namespace

namespace ImportUtils {

// Splits the typed text into names, then turns each into a clean absolute path. A relative name is
// taken from the folder of the path before it, and the first one from base, or from the current
// directory when base is empty.
QStringList typedPaths(const QString &typed, const QString &base)
{
    CALL_STACK_SCOPE("ImportUtils::typedPaths");
    // Names apart by ";" or each in quotes, as the file dialog writes several ("a.las" "b.las");
    // an unquoted name may hold spaces, a quoted one a ";".
    QStringList parts;
    QString current;
    bool quoted = false;
    // Ends the current name. Blank pieces are dropped, so the space between two quoted names, a
    // doubled ";" or a trailing one gives no path.
    auto flush = [&parts, &current]() {
        const QString name = current.trimmed();
        if (!name.isEmpty())
            parts.append(name);
        current.clear();
    };
    for (const QChar c : typed) {
        if (c == QLatin1Char('"')) {
            flush();
            // A quote always ends the name before it, then switches the mode. If the closing quote
            // is missing, the rest of the text, any ";" included, becomes one name through the
            // last flush.
            quoted = !quoted;
        } else if (c == QLatin1Char(';') && !quoted) {
            flush();
        } else {
            current.append(c);
        }
    }
    flush();
    QStringList files;
    QString folder = base;
    for (const QString &part : parts) {
        QString path = QDir::fromNativeSeparators(part);
        // Only "~" and "~/..." mean the home folder: "~/a.las" keeps "/a.las" after the cut. A
        // name such as "~x" stays an ordinary relative name.
        if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
            path = QDir::homePath() + path.mid(1);
        if (QFileInfo(path).isRelative())
            path = QDir(folder.isEmpty() ? QDir::currentPath() : folder).filePath(path);
        // Cleaning comes before the folder is taken, so ".." parts are resolved. With
        // "/d/a.las;b.las" the second name becomes "/d/b.las".
        path = QDir::cleanPath(path);
        // The names after a full path are of its folder.
        folder = QFileInfo(path).absolutePath();
        files.append(path);
    }
    return files;
}

// Takes pairs of file path and well name and returns one display line for each pair whose file is
// already the recorded origin of a curve group in that well. Wells that do not exist yet are
// passed over, since nothing can have been imported into them.
QStringList importedBefore(const PdmSharedProject &project, const QList<QPair<QString, QString>> &fileWells)
{
    CALL_STACK_SCOPE("ImportUtils::importedBefore");
    QStringList again;
    if (!project)
        return again;
    for (const auto &fileWell : fileWells) {
        const PdmSharedWell well = project->wellByName(fileWell.second);
        if (!well)
            continue;
        for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
            const PdmSharedCurveGroup group = handle.data();
            // The paths are compared as plain text, so the caller must write the path in the same
            // form as the recorded origin.
            if (group && PdmuOriginControl::importedFile(group->origin().data()) == fileWell.first) {
                const QString line = QCoreApplication::translate("ImportFileListDlg", "%1 (poço %2)")
                                         .arg(fileWell.first, well->name());
                if (!again.contains(line))
                    again << line;
                // One matching group is enough; further groups of the same file would only repeat
                // the line.
                break;
            }
        }
    }
    return again;
}

bool confirmImportAgain(QWidget *parent, const PdmSharedProject &project,
                        const QList<QPair<QString, QString>> &fileWells)
{
    CALL_STACK_SCOPE("ImportUtils::confirmImportAgain");
    // A file imported before into the same well would become a second copy of its groups.
    const QStringList again = importedBefore(project, fileWells);
    // With nothing to repeat the result is true and no question is shown. Otherwise the answer
    // given at the prompt decides, and false means the import should not go on.
    return again.isEmpty()
        || ImportPrompts::current()->question(
               parent, QString(), QCoreApplication::translate("ImportFileListDlg", "Arquivo já importado"),
               QCoreApplication::translate("ImportFileListDlg",
                                           "Já foram importados os arquivos:\n%1\n\nImportá-los novamente criará "
                                           "outra cópia de seus grupos de curvas. Deseja importar novamente?")
                   .arg(again.join(QLatin1Char('\n'))));
}

// Replaces the target of all later warnings from these functions. An empty sink brings back the
// output to the Qt log.
void setWarningSink(const WarningSink &sink)
{
    CALL_STACK_SCOPE("ImportUtils::setWarningSink");
    importWarningSink() = sink;
}

QString attributeGroupName()
{
    CALL_STACK_SCOPE("ImportUtils::attributeGroupName");
    return QCoreApplication::translate("ImportUtils", "Grupo de Atributos");
}

// Returns the well of that name, or a new one with its add command, and records the file as its
// origin in both cases. A null result means that the import into this well must stop: an argument
// is missing, the lookup failed or a curve group gave no data.
PdmSharedWell findOrCreateWell(const QString &file, int fileKind, const QString &wellName,
                               PdmDataManager *dataManager, const PdmSharedProject &project,
                               QSet<QString> *groupNames, PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("ImportUtils::findOrCreateWell");
    if (wellName.isEmpty() || !dataManager || !project || !parent)
        return PdmSharedWell();
    // Emptied before the lookup so that names from a well handled earlier cannot remain. For a new
    // well the set stays empty; for an existing one it receives the names already in use.
    if (groupNames)
        groupNames->clear();
    const PdmuOriginControl::AttributeList origin = {
        qMakePair(PdmuOriginControl::srcTypeImportedFile(), QVariant(file))};
    QString error;
    PdmSharedWell well = project->wellByName(wellName, &error);
    // A null well without an error only means that the name is free. A lookup error must not be
    // read that way, or a second well of the same name could be created.
    if (!error.isEmpty())
        return PdmSharedWell();
    if (well) {
        for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
            const PdmSharedCurveGroup group = handle.data();
            // Without this group's data its name is unknown, and the set of names in use would be
            // incomplete.
            if (!group)
                return PdmSharedWell();
            if (groupNames)
                groupNames->insert(group->name());
        }
    } else {
        well = dataManager->createShared(new PdmWell(wellName));
        new PdmuAddWellCommand(dataManager, project, well, parent);
    }
    PdmuOriginControl::makeOriginCommand(dataManager, well, 1, fileKind, parent, PdmSharedOrigin(),
                                         origin);
    return well;
}

// Returns the well's global attribute group and creates it when the well has none. The created
// flag tells the caller that the group is new in this call, which decides how
// copyTypicalWellAttributes fills it.
PdmSharedAttributeGroup wellGlobalAttrGroup(const PdmSharedWell &well, bool *created,
                                            PdmDataManager *dataManager, PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("ImportUtils::wellGlobalAttrGroup");
    if (created)
        *created = false;
    if (!well)
        return PdmSharedAttributeGroup();
    const PdmAttributeGroupHandle &handle = well->globalAttributeGroup();
    PdmSharedAttributeGroup group = handle.data();
    // A handle with an id but no data refers to a group that exists and could not be obtained.
    // Null is returned then, because creating a group here would put an empty one in its place.
    if (group || !handle.id().isNull() || !dataManager)
        return group;
    group = dataManager->createShared(new PdmAttributeGroup(attributeGroupName()));
    new PdmuUpdWellPropertiesCommand::AddGlobalAttrGroup(dataManager, well, group, parent);
    if (created)
        *created = true;
    return group;
}

// Gives the curve group a new, empty attribute group and returns it for filling. The link is set
// on the curve group directly; only the attribute group itself goes through a command.
PdmSharedAttributeGroup createCurveGroupAttrGroup(const PdmSharedCurveGroup &curveGroup,
                                                  const PdmSharedWell &well,
                                                  PdmDataManager *dataManager,
                                                  PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("ImportUtils::createCurveGroupAttrGroup");
    if (!curveGroup || !dataManager)
        return PdmSharedAttributeGroup();
    const PdmSharedAttributeGroup group =
        dataManager->createShared(new PdmAttributeGroup(attributeGroupName()));
    curveGroup->setAttributeGroup(PdmAttributeGroupHandle(group));
    new PdmuAddAttrGroupCommand(dataManager, well, group, parent);
    return group;
}

// Compares by meaning and not by type, so that an import does not report a change where only the
// storage differs: an integer 3 equals a double 3.0, and also the text "3" through the last
// comparison.
bool sameAttributeValue(const QVariant &a, const QVariant &b)
{
    CALL_STACK_SCOPE("ImportUtils::sameAttributeValue");
    const int ta = a.metaType().id();
    const int tb = b.metaType().id();
    auto numeric = [](int type) {
        return type == QMetaType::Double || type == QMetaType::Int || type == QMetaType::LongLong
               || type == QMetaType::Float || type == QMetaType::UInt
               || type == QMetaType::ULongLong;
    };
    // Numbers are compared with a tolerance, so rounding in a written file does not count as a new
    // value.
    if (numeric(ta) && numeric(tb))
        return isAlmostEqual(a.toDouble(), b.toDouble());
    // An invalid value equals only another invalid one. Without this step it would equal an empty
    // text, since both convert to an empty string.
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    // Compared as moments in time: the same instant given in two time zones is equal, though its
    // texts differ.
    if (ta == QMetaType::QDateTime && tb == QMetaType::QDateTime)
        return a.toDateTime() == b.toDateTime();
    return a.toString() == b.toString();
}

bool sameUnit(const Unit &a, const Unit &b)
{
    CALL_STACK_SCOPE("ImportUtils::sameUnit");
    if (a.isKnown() && b.isKnown() && a == b)
        return true;
    // Units that are not known are compared by symbol alone, so two attributes without a unit
    // count as having the same one.
    return a.symbol() == b.symbol();
}

// Brings the file's attributes into the group. A name the group lacks is added in any mode. For a
// name it has, Overwrite changes the parts that differ, Copy adds the incoming one under another
// name, and any other mode keeps what is there. With a parent the changes are commands; without
// one they are made at once.
void mergeAttributes(const PdmSharedAttributeGroup &group,
                     const QList<PdmSharedAttribute> &attributes, int mode,
                     PdmDataManager *dataManager, PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("ImportUtils::mergeAttributes");
    if (!group || !dataManager)
        return;
    // Names a copy may not take: those in the group and those still to come from the file. Without
    // the incoming ones a copy could occupy the name of an attribute later in the list.
    QSet<QString> used;
    for (const QString &name : group->attributeNames())
        used.insert(name);
    for (const PdmSharedAttribute &incoming : attributes) {
        if (incoming)
            used.insert(incoming->name());
    }
    // Names already handled in this call. It is kept apart from the group's names because a match
    // with the group means "compare", while a match within the file means "rename".
    QSet<QString> incomingNames;
    auto add = [&](const QString &name, const PdmSharedAttribute &incoming) {
        const PdmSharedAttribute attribute = importNewAttribute(dataManager, name, incoming, false);
        if (parent)
            new PdmuAddAttributeCommand(dataManager, group, attribute, parent);
        else
            group->addAttribute(attribute);
        // Recorded here so that the next copy avoids this name, whether or not the command has
        // already changed the group.
        used.insert(name);
    };
    for (const PdmSharedAttribute &incoming : attributes) {
        if (!incoming)
            continue;
        // A name repeated in the file gets a counter: the second "A" is treated as "A_2", and is
        // then compared with an "A_2" in the group, if there is one.
        const QString name = importUniqueName(incoming->name(), incomingNames);
        incomingNames.insert(name);
        const PdmSharedAttribute existing = group->attribute(name);
        if (!existing) {
            add(name, incoming);
            continue;
        }
        const bool sameDescription = existing->description() == incoming->description();
        const bool sameValue = sameAttributeValue(existing->value(), incoming->value());
        const bool sameUnits = sameUnit(existing->unit(), incoming->unit());
        // Only the parts that differ are written, so importing the same file again adds no
        // commands for existing attributes.
        if (mode == Overwrite) {
            if (!sameDescription) {
                if (parent)
                    new PdmuUpdAttrPropertiesCommand::SetDescription(existing, incoming->description(), parent);
                else
                    existing->setDescription(incoming->description());
            }
            if (!sameValue) {
                if (parent)
                    new PdmuUpdAttrPropertiesCommand::SetValue(existing, incoming->value(), parent);
                else
                    existing->setValue(incoming->value());
            }
            if (!sameUnits) {
                if (parent)
                    new PdmuUpdAttrPropertiesCommand::SetUnit(existing, incoming->unit(), parent);
                else
                    existing->setUnit(incoming->unit());
            }
        } else if (mode == Copy) {
            // An identical attribute is not copied; otherwise each repeated import would add
            // another set of copies.
            if (sameDescription && sameValue && sameUnits)
                continue;
            // With the untranslated suffix a differing "A" becomes "A_copia", or "A_copia_2" when
            // that name is taken too.
            add(importUniqueName(name + QCoreApplication::translate("ImportUtils", "_copia"), used), incoming);
        }
    }
}

QString pathInFolder(const QString &folder, const QString &name)
{
    CALL_STACK_SCOPE("ImportUtils::pathInFolder");
    return folder + QLatin1Char('/') + name;
}

// Without reload it returns the names as last loaded and ignores the folder. With reload it runs
// the configuration script and reads its global table "typicalWellAttr". Each failure is reported
// as a warning and gives an empty set, so the import goes on without typical attributes.
QSet<QString> getTypicalWellAttrSet(const QString &configFolder, bool reload)
{
    CALL_STACK_SCOPE("ImportUtils::getTypicalWellAttrSet");
    QSet<QString> &set = importTypicalSet();
    if (!reload)
        return set;
    // Emptied before loading, so after a failure no names from an earlier configuration stay in
    // use.
    set.clear();
    const QString title = QCoreApplication::translate("ImportUtils", "Erro");
    const QString pattern =
        QCoreApplication::translate("ImportUtils", "Erro carregando arquivo de configuração usado na importação de atributos:\n\n%1");
    // Configuration that may come with a copied folder: content sandbox, budget and memory cap.
    SandboxedLuaEnv env;
    if (!env.newState(LuaSandboxProfile::Content)) {
        importWarn(title, pattern.arg(LuaEnv::outOfMemoryText()));
        return set;
    }
    // Both limits must be set before doFile, since the script runs inside that call.
    env.setInstructionLimit(SandboxedLuaEnv::kFileInstructionLimit);
    env.setMemoryLimit(SandboxedLuaEnv::kFileMemoryLimit);
    QString error;
    if (!env.doFile(pathInFolder(configFolder, QStringLiteral("configImportAttrs.lua")), QString(),
                    &error)) {
        importWarn(title, pattern.arg(error));
        return set;
    }
    lua_State *L = env.state();
    // Pushes the global onto the Lua stack. Each way out below pops it again, so the stack ends at
    // the height it had.
    lua_getglobal(L, "typicalWellAttr");
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        importWarn(title, pattern.arg(QCoreApplication::translate("ImportUtils", "Tabela de atributos de poços não encontrada!")));
        return set;
    }
    // Only the array part counts, entries 1 to count. Names written as keys, as in { GDAT = true
    // }, are not seen.
    const int count = int(lua_objlen(L, -1));
    for (int i = 1; i <= count; ++i) {
        lua_rawgeti(L, -1, i);
        // Lua also answers true for numbers, so a numeric entry is taken as its text. Other types
        // are skipped without a warning.
        if (lua_isstring(L, -1)) {
            size_t length = 0;
            const char *text = lua_tolstring(L, -1, &length);
            // The text must be copied before the pop below, because Lua owns the buffer and may
            // free it once the value has left the stack.
            set.insert(QString::fromUtf8(text, qsizetype(length)));
        }
        // Removes the entry so that index -1 is the table again for the next round.
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return set;
}

// Copies attributes with typical names from the well's other attribute groups into its global
// group, which is created when missing. The names come from the shared set without a reload, so
// getTypicalWellAttrSet must have run with reload before; otherwise nothing is copied.
void copyTypicalWellAttributes(const QString &configFolder, const PdmSharedWell &well,
                               PdmDataManager *dataManager, PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("ImportUtils::copyTypicalWellAttributes");
    Q_UNUSED(configFolder);
    if (!well || !dataManager)
        return;
    const QSet<QString> typical = getTypicalWellAttrSet(configFolder, false);
    bool created = false;
    const PdmSharedAttributeGroup global = wellGlobalAttrGroup(well, &created, dataManager, parent);
    if (!global)
        return;
    for (const PdmAttributeGroupHandle &handle : well->attributeGroups()) {
        const PdmSharedAttributeGroup group = handle.data();
        // The global group may itself be in the well's list and must not be its own source.
        if (!group || group == global)
            continue;
        for (const QString &name : group->attributeNames()) {
            // A name already in the global group keeps its value there; copying never overwrites.
            if (!typical.contains(name) || global->hasAttribute(name))
                continue;
            // A copy: one attribute object belongs to one group only.
            const PdmSharedAttribute copy =
                importNewAttribute(dataManager, name, group->attribute(name), true);
            // A group made in this call enters the well through its own command, so it can be
            // filled directly. A group that was there before needs a command for each attribute,
            // unless the caller works without commands.
            if (created || !parent)
                global->addAttribute(copy);
            else
                new PdmuAddAttributeCommand(dataManager, global, copy, parent);
        }
    }
}

void setOverwriteWhatsThis(QWidget *widget)
{
    CALL_STACK_SCOPE("ImportUtils::setOverwriteWhatsThis");
    if (!widget)
        return;
    widget->setWhatsThis(QCoreApplication::translate("ImportUtils", 
        "Esta opção tem efeito quando arquivos são importados para poços já existentes no "
        "projeto. Neste caso, se esta for marcada, os valores de atributos encontrados nos poços "
        "serão sobrescritos pelos valores encontrados no arquivo (quando um atributo de mesmo nome "
        "existir no poço e no arquivo)."));
}

// Brings spellings of a datum to one key, in place: "Sad-69" and "SAD 69" both become "SAD69".
// Table keys and looked-up names must both pass through here. The pointer must not be null.
void normalizeDatumName(QString *name)
{
    CALL_STACK_SCOPE("ImportUtils::normalizeDatumName");
    *name = name->toUpper();
    name->remove(QLatin1Char(' '));
    name->remove(QLatin1Char('-'));
}

// Fills the datum table once; later calls return at once. While the table is empty each call tries
// again, so GDAL becoming available later is still noticed.
void loadDatumTable()
{
    CALL_STACK_SCOPE("ImportUtils::loadDatumTable");
    QMap<QString, QPair<int, QString>> &table = importDatums();
    // The table is GDAL's catalogue: without GDAL it stays empty, as with no catalogue.
    if (!table.isEmpty() || !gisAvailable())
        return;
    for (const EpsgCrsEntry &entry : epsgCrsList(EpsgCrsEntry::Geographic2D)) {
        QString key = entry.name;
        normalizeDatumName(&key);
        // If two catalogue names normalize to the same key, the later entry replaces the earlier
        // one.
        table.insert(key, qMakePair(entry.code, entry.name));
    }
}

// Returns a copy and loads nothing: before a successful loadDatumTable it is empty.
QMap<QString, QPair<int, QString>> datumTable()
{
    CALL_STACK_SCOPE("ImportUtils::datumTable");
    return importDatums();
}

// Words one line for the list that warnUnplacedWells shows, so that wells from several files can
// be gathered into one message.
QString unplacedWellLine(const QString &wellName, const QString &reason)
{
    CALL_STACK_SCOPE("ImportUtils::unplacedWellLine");
    return QCoreApplication::translate("ImportUtils", "Poço '%1': %2").arg(wellName, reason);
}

void warnUnplacedWells(const QStringList &lines)
{
    CALL_STACK_SCOPE("ImportUtils::warnUnplacedWells");
    if (lines.isEmpty())
        return;
    importWarn(QCoreApplication::translate("ImportUtils", "Atenção"),
               QCoreApplication::translate("ImportUtils", "Os poços a seguir foram importados sem a sua posição:\n%1")
                   .arg(lines.join(QLatin1Char('\n'))));
}

// Derives the well's reference system and coordinates from its global attributes: datum first,
// then latitude and longitude, else UTM with a zone. Anything missing or out of range ends the
// work and leaves the well without a position. The attributes must already be in the global group
// when this is called.
void setWellPositionFromAttributes(const PdmSharedWell &well, const PdmSharedProject &project,
                                   PdmuUndoCommand *parent, QStringList *unplaced)
{
    CALL_STACK_SCOPE("ImportUtils::setWellPositionFromAttributes");
    if (!well || !project || !parent)
        return;
    const PdmSharedAttributeGroup group = well->globalAttributeGroup().data();
    if (!group)
        return;
    // A position that exists is never replaced. A well counts as unplaced only with no projection
    // and both coordinates exactly 0.
    if (!well->projection().isEmpty() || well->x() != 0.0 || well->y() != 0.0)
        return;
    QString datum;
    bool found = false;
    // The order is the priority: the first attribute present decides, even if its value is empty,
    // and the later names are then not tried.
    for (const char *name : {"GDAT", "GEOD", "DATUM"}) {
        const PdmSharedAttribute attribute = group->attribute(QLatin1String(name));
        if (attribute) {
            datum = attribute->value().toString();
            found = true;
            break;
        }
    }
    if (!found)
        return;
    normalizeDatumName(&datum);
    if (datum.isEmpty())
        return;

    // The coordinates first (no GDAL): geographic, else UTM with its zone.
    PdmSharedAttribute lat = group->attribute(QStringLiteral("LATI"));
    PdmSharedAttribute lon = group->attribute(QStringLiteral("LONG"));
    // The long names are tried only when both short ones are missing, so a latitude and a
    // longitude from different pairs are never combined.
    if (!lat && !lon) {
        lat = group->attribute(QStringLiteral("LATITUDE"));
        lon = group->attribute(QStringLiteral("LONGITUDE"));
    }
    double latitude = 0;
    double longitude = 0;
    // Both values must be numbers within the range of degrees. If either fails, for instance a
    // latitude of 7500000, the UTM attributes are tried instead.
    const bool geographic = lat && lon && importNumber(lat->value(), &latitude)
                            && importNumber(lon->value(), &longitude) && longitude >= -180 && longitude <= 180
                            && latitude >= -90 && latitude <= 90;
    // For geographic positions x is the longitude and y the latitude. The UTM branch below
    // overwrites both.
    double x = longitude;
    double y = latitude;
    QList<double> parameters;
    if (!geographic) {
        const PdmSharedAttribute xAttr = group->attribute(QStringLiteral("X"));
        const PdmSharedAttribute yAttr = group->attribute(QStringLiteral("Y"));
        const PdmSharedAttribute hzcs = group->attribute(QStringLiteral("HZCS"));
        const PdmSharedAttribute utm = group->attribute(QStringLiteral("UTM"));
        const PdmSharedAttribute mc = group->attribute(QStringLiteral("MC"));
        if (!xAttr || !yAttr || !hzcs || (!utm && !mc))
            return;
        // X and Y are accepted only when the attributes state that they are UTM; in another
        // projection the same numbers would give a wrong place.
        if (hzcs->value().toString().trimmed().compare(QLatin1String("UTM"), Qt::CaseInsensitive) != 0)
            return;
        int zone = 0;
        // A zone given directly wins over the central meridian. If it cannot be read as an integer
        // the meridian is not tried.
        if (utm) {
            if (!importInteger(utm->value(), &zone))
                return;
        } else {
            int meridian = 0;
            if (!importInteger(mc->value(), &meridian))
                return;
            // Zones are 6 degrees wide and zone 1 is centred on -177. A meridian of -45 gives 138
            // / 6 = 23; -177 gives 1 and 177 gives 60.
            zone = (meridian + 183) / 6;
        }
        // The short-circuit order matters: x and y are compared with their limits only after both
        // have been read successfully.
        if (zone < 1 || zone > 60 || !importNumber(xAttr->value(), &x) || !importNumber(yAttr->value(), &y) || x < 0
            || x > 1000000 || y < 0 || y > 10000000)
            return;
        // No attribute read here states the hemisphere, so the project's default supplies it. For
        // geographic coordinates the list stays empty.
        parameters = {double(zone), project->defaultHemisphere() ? 1.0 : 0.0};
    }

    // The datum's table and the reference are GDAL's: without it the well keeps no position,
    // the rest of the import goes on.
    QString refused;
    if (!gisAvailable(&refused)) {
        // Only a well that has got this far, with a datum and usable coordinates, is listed. Wells
        // without position data return earlier and cause no warning.
        if (unplaced)
            *unplaced << unplacedWellLine(well->name(), refused);
        return;
    }
    // Only now: the table lists the whole reference-system catalogue (tens of ms to read).
    loadDatumTable();
    // Found only because datum was normalized above in the same way as the table's keys.
    const auto entry = importDatums().constFind(datum);
    if (entry == importDatums().constEnd())
        return;
    const int epsg = entry.value().first;
    const QString wkt = spatialReferenceToWkt(GeoData::buildProjection(epsg, geographic ? 24 : 40, parameters));
    // A position without a reference system would never be set again: build neither.
    if (wkt.isEmpty())
        return;
    new PdmuUpdWellPropertiesCommand::SetProjection(well, wkt, parent);
    new PdmuUpdWellPropertiesCommand::SetPos(well, x, y, parent);
}

// Gives the number and the unit of the first attribute with this semantic. When none is found both
// outputs keep their old contents, so callers must set them beforehand. Either output pointer may
// be null.
void attributeNumberBySemantic(const PdmSharedSemantic &semantic,
                               const PdmSharedAttributeGroup &group, double *value, Unit *unit)
{
    CALL_STACK_SCOPE("ImportUtils::attributeNumberBySemantic");
    if (!semantic || !group)
        return;
    QList<PdmSharedAttribute> found;
    group->findAttributesBySemantic(semantic, &found, true);
    if (found.isEmpty())
        return;
    if (value) {
        // An attribute that is present but not numeric gives 0.0, and its unit is still handed
        // over. A caller can therefore see 0 with a unit.
        double number = 0;
        *value = importNumber(found.first()->value(), &number) ? number : 0.0;
    }
    if (unit)
        *unit = found.first()->unit();
}

// Text counterpart of attributeNumberBySemantic: the output stays untouched when no attribute has
// the semantic, so the caller's initial text serves as the default.
void attributeTextBySemantic(const PdmSharedSemantic &semantic,
                             const PdmSharedAttributeGroup &group, QString *text)
{
    CALL_STACK_SCOPE("ImportUtils::attributeTextBySemantic");
    if (!semantic || !group)
        return;
    QList<PdmSharedAttribute> found;
    group->findAttributesBySemantic(semantic, &found, true);
    if (!found.isEmpty() && text)
        *text = found.first()->value().toString();
}

// Maps free text on the log's reference point to a datum constant of PdmIndex. The groups are
// tried in order and the first match wins: "KB above sea level" is a rotary table datum, because
// "kb" is tested before "sea level". Text without a known word gives NoDatum.
int logReferenceDatumKind(const QString &text)
{
    CALL_STACK_SCOPE("ImportUtils::logReferenceDatumKind");
    const QString value = text.toLower();
    // Long keywords match anywhere; the short codes only as words ("Start" is no "rt").
    for (const char *word : {"rotary", "mesa", "kelly", "derrik", "derrick", "drill floor"}) {
        if (value.contains(QLatin1String(word)))
            return PdmIndex::RotaryTableDatum;
    }
    for (const char *code : {"rt", "kb", "df"}) {
        if (importContainsWord(value, code))
            return PdmIndex::RotaryTableDatum;
    }
    for (const char *word : {"burial", "ground"}) {
        if (value.contains(QLatin1String(word)))
            return PdmIndex::BurialDatum;
    }
    for (const char *word : {"sealevel", "sea level", "nivel do mar"}) {
        if (value.contains(QLatin1String(word)))
            return PdmIndex::MeanSeaLevelDatum;
    }
    if (importContainsWord(value, "msl"))
        return PdmIndex::MeanSeaLevelDatum;
    return PdmIndex::NoDatum;
}

// Sets the index's vertical datum from the attribute that carries the semantic "logmeasuredfrom".
// Without that semantic or attribute the index stays as it is. Text that is present but not
// recognised still leads to a command, with NoDatum.
void setIndexDatumFromLogReference(PdmDataManager *dataManager,
                                   const PdmSharedAttributeGroup &group,
                                   const PdmSharedIndex &index, bool overwrite,
                                   PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("ImportUtils::setIndexDatumFromLogReference");
    if (!dataManager || !dataManager->semanticManager() || !group || !index)
        return;
    const PdmSharedSemantic semantic =
        dataManager->semanticManager()->semanticByTag(QStringLiteral("logmeasuredfrom"));
    if (!semantic)
        return;
    QList<PdmSharedAttribute> found;
    group->findAttributesBySemantic(semantic, &found, true);
    if (found.isEmpty())
        return;
    const int kind = logReferenceDatumKind(found.first()->value().toString());
    // A datum the index already has is kept unless the caller asked to overwrite.
    if (index->hasObjectAttribute(PdmIndex::datumVerticalKey()) && !overwrite)
        return;
    // Numeric and interval indexes have separate commands, each taking its own index class.
    // Indexes of other kinds get no datum.
    if (index->kind() == PdmIndex::NumericKind)
        new PdmuUpdNumIndexDatum(index.objectCast<PdmNumericIndex>(), kind, false, parent);
    else if (index->kind() == PdmIndex::IntervalKind)
        new PdmuUpdIntIndexDatum(index.objectCast<PdmIntervalIndex>(), kind, false, parent);
}

// Collects rotary table elevation, bathymetry and ground elevation from the attributes of the
// well's curve groups, checks them and stores them with their units. It then sets the land flag
// from which of the last two were found. The curve groups must already belong to the well.
void setWellElevationsFromAttributes(PdmDataManager *dataManager, const PdmSharedWell &well,
                                     bool overwrite, PdmuUndoCommand *parent, QStringList *dropped)
{
    CALL_STACK_SCOPE("ImportUtils::setWellElevationsFromAttributes");
    if (!dataManager || !dataManager->semanticManager() || !well)
        return;
    PdmSemanticManager *catalogue = dataManager->semanticManager();
    // The arrays of this function run in parallel: index 0 is the rotary table, 1 the bathymetry,
    // 2 the ground elevation.
    const char *tags[3] = {"rotarytable", "cb", "bap"};
    double values[3] = {0, 0, 0};
    Unit units[3];
    auto isZero = [](double v) { return std::fabs(v) < 1e-12; };
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        const PdmSharedCurveGroup group = handle.data();
        if (!group)
            continue;
        // Loaded before the attribute group is asked for, since the attributes are read right
        // after.
        group->loadData(nullptr);
        const PdmSharedAttributeGroup attributes = group->attributeGroup().data();
        if (!attributes)
            continue;
        for (int i = 0; i < 3; ++i) {
            // The first group that gives a non-zero value or a unit settles this entry. Later
            // groups cannot replace it, so value and unit come from the same attribute.
            if (!isZero(values[i]) || !units[i].symbol().isEmpty())
                continue;
            attributeNumberBySemantic(catalogue->semanticByTag(QLatin1String(tags[i])), attributes,
                                      &values[i], &units[i]);
        }
    }
    // Values out of the Earth's range are dropped and named, never stored.
    const char *names[3] = {QT_TRANSLATE_NOOP("ImportUtils", "elevação da mesa rotativa"),
                            QT_TRANSLATE_NOOP("ImportUtils", "batimetria"),
                            QT_TRANSLATE_NOOP("ImportUtils", "elevação do terreno")};
    const Unit metre(QStringLiteral("m"));
    QLocale locale;
    // Keeps thousands marks out of the message: in a Portuguese locale 12000 would otherwise
    // appear as "12.000" and could be read as twelve.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    bool absurd[3] = {false, false, false};
    for (int i = 0; i < 3; ++i) {
        // The range can be tested only for a value with a length unit. A zero or a value without a
        // unit is not named as dropped, because wanted refuses it below anyway.
        if (isZero(values[i]) || units[i].symbol().isEmpty() || !units[i].canConvertTo(metre))
            continue;
        const double metres = units[i].convertTo(values[i], metre);
        // The limits are in metres, so the value is converted first: a ground elevation of 30000
        // ft is 9144 m and is refused. Bathymetry is tested by size alone, as its sign may go
        // either way: 9500 m passes as bathymetry but not as ground elevation.
        absurd[i] = !std::isfinite(metres) || (i == 1 ? std::fabs(metres) > 11000 : metres < -11000 || metres > 9000);
        // The message shows the value and unit as the file gave them, not the converted metres, so
        // that the user can find them there.
        if (absurd[i] && dropped)
            dropped->append(QCoreApplication::translate("ImportUtils", "Poço %1: %2 de %3 %4 do arquivo é absurda e não "
                                                                       "foi importada.")
                                .arg(well->name(), QCoreApplication::translate("ImportUtils", names[i]),
                                     locale.toString(values[i], 'g', 10), units[i].symbol()));
    }
    // Decides whether an entry is stored: it needs a non-zero value, a unit and a passed range
    // test. A value the well already has gives way only with overwrite.
    auto wanted = [&](int i, bool present) {
        return !isZero(values[i]) && !units[i].symbol().isEmpty() && !absurd[i] && (!present || overwrite);
    };
    if (wanted(0, well->rotaryTable())) {
        // The number is stored unconverted, so its unit must follow in a second command; one
        // without the other would change the elevation's meaning.
        new PdmuUpdWellDatum::rotaryTable(well, values[0], parent);
        new PdmuUpdWellDatum::rotaryTableUnit(well, units[0], parent);
    }
    if (wanted(1, well->bathymetry())) {
        new PdmuUpdWellDatum::bathymetry(well, values[1], parent);
        new PdmuUpdWellDatum::bathymetryUnit(well, units[1], parent);
    }
    if (wanted(2, well->groundElevation())) {
        new PdmuUpdWellDatum::groundLevel(well, values[2], parent);
        new PdmuUpdWellDatum::groundLevelUnit(well, units[2], parent);
    }
    // Here the unit marks an entry as found, so a ground elevation of 0 m still counts although
    // wanted did not store it. Ground alone means land, bathymetry alone means offshore; with both
    // or neither the flag is left alone.
    const bool ground = !units[2].symbol().isEmpty() && !absurd[2];
    const bool bathymetry = !units[1].symbol().isEmpty() && !absurd[1];
    if (ground && !bathymetry)
        new PdmuUpdWellDatum::IsLand(well, true, parent);
    else if (bathymetry && !ground)
        new PdmuUpdWellDatum::IsLand(well, false, parent);
}

// Marks the numeric indexes of the imported curve groups as vertical depth when the file says so
// in the attribute with the semantic "tvd". Both semantics must be in the catalogue, otherwise
// nothing changes.
void setVerticalDepthSemantic(PdmDataManager *dataManager,
                              const QList<PdmSharedAttributeGroup> &fileGroups,
                              const QList<PdmSharedCurveGroup> &importedGroups,
                              PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("ImportUtils::setVerticalDepthSemantic");
    if (!dataManager || !dataManager->semanticManager())
        return;
    PdmSemanticManager *catalogue = dataManager->semanticManager();
    const PdmSharedSemantic tvd = catalogue->semanticByTag(QStringLiteral("tvd"));
    const PdmSharedSemantic vertical = catalogue->semanticByTag(QStringLiteral("verticaldepth"));
    if (!tvd || !vertical)
        return;
    QString text;
    for (const PdmSharedAttributeGroup &group : fileGroups) {
        // The text is left alone by groups without the attribute, so the loop goes on to the first
        // group with a non-blank answer. A "no" there ends the search as well.
        attributeTextBySemantic(tvd, group, &text);
        if (!text.trimmed().isEmpty())
            break;
    }
    text = text.trimmed().toLower();
    // Only "yes" and "true" are accepted, in any letter case.
    if (text != QLatin1String("yes") && text != QLatin1String("true"))
        return;
    for (const PdmSharedCurveGroup &group : importedGroups) {
        const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
        if (index && index->kind() == PdmIndex::NumericKind)
            new PdmuUpdIndexPropertiesCommand::SetSemantic(index, vertical, parent);
    }
}

// Gives attributes a semantic found by their name, and the unit that goes with it. An attribute is
// changed only if the match is unique and both its value type and its unit fit; otherwise it stays
// exactly as it was.
void associatePropertiesSemantics(const PdmSharedAttributeGroup &group,
                                  PdmSemanticManager *catalogue, PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("ImportUtils::associatePropertiesSemantics");
    if (!group || !catalogue)
        return;
    for (const QString &name : group->attributeNames()) {
        const PdmSharedAttribute attribute = group->attribute(name);
        const QSet<PdmSharedSemantic> found = catalogue->find(name, 0, QString());
        // No match and several matches are treated alike: with several, any choice would be
        // arbitrary.
        if (found.size() != 1)
            continue;
        const PdmSharedSemantic semantic = *found.begin();
        QString error;
        // Asks the catalogue for the unit to use with this semantic, starting from the attribute's
        // own symbol. An error means that the two do not go together.
        const QString unit =
            catalogue->adjustUnit(semantic, name, attribute->unit().symbol(), false, &error);
        if (!error.isEmpty())
            continue;
        // Both tests come before the first command, so an attribute never ends up with the new
        // unit but without the semantic.
        if (!PdmIsValueOfType(semantic->dataType(), attribute->value())
            || !PdmSemanticFitsUnit(semantic, unit))
            continue;
        new PdmuUpdAttrPropertiesCommand::SetUnit(attribute, Unit(unit), parent);
        new PdmuUpdAttrPropertiesCommand::SetSemantic(attribute, semantic, parent);
    }
}

// Applies the named mapping to each lithology curve of the group. An empty or unknown mapping name
// means that no mapping is wanted, and nothing is done.
void doLithoMapping(LithologyManager *manager, const QString &mappingName,
                    const PdmSharedCurveGroup &group, PdmuUndoCommand *parent, int option,
                    QStringList *report)
{
    CALL_STACK_SCOPE("ImportUtils::doLithoMapping");
    if (!manager || !group || mappingName.isEmpty() || !manager->hasMapping(mappingName))
        return;
    // The curve map is in name order; the mapped curves join it while the loop runs.
    const QList<PdmSharedCurve> curves = group->curves().values();
    for (const PdmSharedCurve &curve : curves) {
        QString explanation;
        // Curves that are not lithology curves of the "external" kind are passed over without a
        // message, and so are curves without an id.
        if (!LithologyManager::checkIfLithologyCurve(curve, QStringLiteral("external"), &explanation)
            || curve->id().isNull())
            continue;
        QString error;
        QStringList unknown;
        manager->associateLithologyCurves(curve, mappingName, option, &error, parent, true, &unknown);
        // Values the mapping does not know become the default lithology: say which.
        if (unknown.isEmpty())
            continue;
        const QString text = QCoreApplication::translate("ImportUtils",
                                                         "O mapeamento '%1' não conhece os valores da curva '%2' "
                                                         "abaixo, importados como a litologia padrão:\n%3")
                                 .arg(mappingName, curve->name(), unknown.join(QStringLiteral("\n")));
        // With a report list the caller can show the texts of all groups together. Without one,
        // each affected curve gives its own warning at once.
        if (report)
            report->append(text);
        else
            importWarn(QCoreApplication::translate("ImportUtils", "Atenção"), text);
    }
}

// Shows the two mode widgets only while a mapping is chosen. An empty combo text means no mapping,
// the same reading as in doLithoMapping. A missing combo hides both, and either widget may be
// null.
void controlLithoMappingVisibility(QComboBox *mapping, QWidget *first, QWidget *second)
{
    CALL_STACK_SCOPE("ImportUtils::controlLithoMappingVisibility");
    const bool visible = mapping && !mapping->currentText().isEmpty();
    if (first)
        first->setVisible(visible);
    if (second)
        second->setVisible(visible);
}

// One message for all files, to be called once after the loop over them. An empty list gives no
// message, so callers need not test it; the other warnings that take a list work the same way.
void warnWellLoadFailures(const QStringList &fileNames)
{
    CALL_STACK_SCOPE("ImportUtils::warnWellLoadFailures");
    if (fileNames.isEmpty())
        return;
    importWarn(QCoreApplication::translate("ImportUtils", "Erro..."),
               QCoreApplication::translate("ImportUtils", "Não foi possível importar o(s) arquivo(s): %1.\nHouve falha na carga dos "
                        "dados do poço associado a cada arquivo.")
                   .arg(fileNames.join(QStringLiteral(", "))));
}

// Expects complete lines, such as those setWellElevationsFromAttributes appends to its dropped
// list.
void warnDroppedElevations(const QStringList &dropped)
{
    CALL_STACK_SCOPE("ImportUtils::warnDroppedElevations");
    if (dropped.isEmpty())
        return;
    importWarn(QCoreApplication::translate("ImportUtils", "Atenção"),
               QCoreApplication::translate("ImportUtils", "Elevações fora do possível não foram importadas:\n%1")
                   .arg(dropped.join(QLatin1Char('\n'))));
}

// Returns a curve name that is free within the group and notes the change for warnRenamedCurves.
// The taken set is shared between calls, so the caller should use one set for each curve group.
QString uniqueCurveName(const QString &name, QSet<QString> *taken, const QString &fileName,
                        const QString &groupName, QStringList *renamed)
{
    CALL_STACK_SCOPE("ImportUtils::uniqueCurveName");
    const QString unique = importMakeUniqueName(name, taken);
    // A line is added only for a real change of name; a null list means that the caller wants no
    // record.
    if (unique != name && renamed)
        *renamed << QCoreApplication::translate("ImportUtils", "Arquivo \"%1\", grupo \"%2\": a curva repetida \"%3\" "
                                                               "foi importada como \"%4\".")
                        .arg(fileName, groupName, name, unique);
    return unique;
}

void warnRenamedCurves(const QStringList &lines)
{
    CALL_STACK_SCOPE("ImportUtils::warnRenamedCurves");
    if (lines.isEmpty())
        return;
    importWarn(QCoreApplication::translate("ImportUtils", "Atenção"),
               QCoreApplication::translate("ImportUtils", "Curvas de mesmo nome num grupo do arquivo foram importadas "
                                                          "com outro nome:\n%1")
                   .arg(lines.join(QLatin1Char('\n'))));
}

void warnEmptyFiles(const QStringList &fileNames)
{
    CALL_STACK_SCOPE("ImportUtils::warnEmptyFiles");
    if (fileNames.isEmpty())
        return;
    importWarn(QCoreApplication::translate("ImportUtils", "Atenção"),
               QCoreApplication::translate("ImportUtils", "Nenhum grupo de curvas foi obtido do(s) arquivo(s): %1.\n"
                                                          "Nada foi importado dele(s).")
                   .arg(fileNames.join(QStringLiteral(", "))));
}

// Fills the box with the details of the semantic that has this tag.
void showSemanticDetails(const QString &tag, QPlainTextEdit *box, PdmSemanticManager *catalogue)
{
    CALL_STACK_SCOPE("ImportUtils::showSemanticDetails");
    if (!box || !catalogue)
        return;
    // Cleared before the lookup, so an unknown tag leaves an empty box and not the details of the
    // semantic shown before.
    box->clear();
    const PdmSharedSemantic semantic = catalogue->semanticByTag(tag);
    if (!semantic)
        return;
    QString type;
    switch (semantic->dataType()) {
    case 1:
        type = QCoreApplication::translate("ImportUtils", "Texto");
        break;
    case 2:
        type = QCoreApplication::translate("ImportUtils", "Número");
        break;
    case 3:
        type = QCoreApplication::translate("ImportUtils", "Data/Hora");
        break;
    default:
        type = QCoreApplication::translate("ImportUtils", "Indeterminado");
        break;
    }
    // Each line is filled by its own arg call. In one long text, a "%1" inside a description could
    // be replaced by a later value.
    QString text = QCoreApplication::translate("ImportUtils", "Tag: %1\n").arg(semantic->tag());
    text += QCoreApplication::translate("ImportUtils", "Descrição: %1\n").arg(semantic->displayDescription());
    text += QCoreApplication::translate("ImportUtils", "Tipo de dado: %1\n").arg(type);
    text += QCoreApplication::translate("ImportUtils", "Unidade padrão: %1\n").arg(semantic->defaultUnit().symbol());
    text += QCoreApplication::translate("ImportUtils", "Mnemônicos: %1\n").arg(semantic->mnemOptions().join(QLatin1Char(',')));
    box->setPlainText(text);
}

// Gives the next name in a numbered series: "A" becomes "A(1)" and "A(1)" becomes "A(2)". It does
// not check whether the result is free, so a caller that needs a free name must repeat the call
// until it is.
QString incrementNameSuffix(const QString &name)
{
    CALL_STACK_SCOPE("ImportUtils::incrementNameSuffix");
    // "(3)" gives "(4)" and empty brackets "(1)".
    static const QRegularExpression counted(QStringLiteral("\\((\\d*)\\)$"));
    // The pattern is tied to the end of the name, so only the last brackets count: "A(1)(2)"
    // becomes "A(1)(3)".
    const QRegularExpressionMatch match = counted.match(name);
    if (match.hasMatch()) {
        bool ok = false;
        const QString digits = match.captured(1);
        const qulonglong number = digits.isEmpty() ? 0 : digits.toULongLong(&ok);
        // A number too long for 64 bits fails to convert and is treated below as ordinary text.
        // Leading zeros are lost: "(007)" becomes "(8)".
        if (ok || digits.isEmpty())
            return name.left(match.capturedStart(0)) + QStringLiteral("(%1)").arg(number + 1);
    }
    // Brackets that hold no usable counter stay part of the name, and the underscore sets the new
    // counter apart: "A(x)" becomes "A(x)_(1)".
    if (name.endsWith(QLatin1Char(')')))
        return name + QStringLiteral("_(1)");
    return name + QStringLiteral("(1)");
}

} // namespace ImportUtils

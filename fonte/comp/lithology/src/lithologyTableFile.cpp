// The catalogue's tables as Lua files: written through the quoting helper, read in the
// data-only sandbox.
#include "lithologyManagerBase.h"

#include "callStack.h"
#include "luaQuote.h"
#include "luaSandbox.h"
#include "platformSaveFile.h"
#include "unitConverter.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Starts with two dashes, so Lua reads each rule line as a comment and the header adds nothing to
// the file's data.
const QString kLiTableRule = QString(45, QLatin1Char('-'));

// The file run in a state with no loaders, io, os or debug, under a budget; null on failure.
std::unique_ptr<SandboxedLuaEnv> liRunFile(const QString &fileName, QString &error)
{
    error.clear();
    std::unique_ptr<SandboxedLuaEnv> env;
    try {
        env = std::make_unique<SandboxedLuaEnv>(LuaSandboxProfile::Content);
    } catch (const std::bad_alloc &) {
        error = QStringLiteral("not enough memory");
        return nullptr;
    }
    // Both limits have to be in place before doFile, because running the file is what they bound:
    // a loop without end in it then stops with an error and not with a hang.
    env->setInstructionLimit(LithologyManagerBase::kFileInstructionLimit);
    env->setMemoryLimit(LithologyManagerBase::kFileMemoryLimit);
    if (!env->doFile(fileName, QString(), &error))
        return nullptr;
    env->setTop(0);
    return env;
}

// Takes a double, an int, a 64-bit integer or text that parses once trimmed, so ' 2.5 ' gives 2.5;
// a bool, a table or a missing field fails. On failure *out is left as it was, which lets a caller
// preset it.
bool liToNumber(const QVariant &value, double *out)
{
    bool ok = false;
    double v = 0;
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int
        || value.typeId() == QMetaType::LongLong) {
        v = value.toDouble();
        ok = true;
    } else if (value.typeId() == QMetaType::QString) {
        v = value.toString().trimmed().toDouble(&ok);
    }
    if (ok && out)
        *out = v;
    return ok;
}

// An outside code: a finite whole number within int; anything else is no code.
bool liToCode(const QVariant &value, int *out)
{
    double v = 0;
    // The finite test is needed because text such as 'nan' or 'inf' parses as a number, and the
    // range test comes before the cast because converting a double outside int is undefined. So 12
    // and '12' give 12, while 12.5 and 3000000000 are no code.
    if (!liToNumber(value, &v) || !std::isfinite(v) || v != std::trunc(v)
        || v < double(std::numeric_limits<int>::min()) || v > double(std::numeric_limits<int>::max()))
        return false;
    *out = int(v);
    return true;
}

// Text of a field, or a null string for nil, a table or a function, so callers can test for a
// usable field with isEmpty(). A double goes through LuaQuote::number and not through QVariant's
// own conversion.
QString liText(const QVariant &value)
{
    if (!value.isValid() || luaVariantIsTable(value) || luaVariantIsFunction(value))
        return QString();
    if (value.typeId() == QMetaType::Double) {
        const double v = value.toDouble();
        return LuaQuote::number(v);
    }
    return value.toString();
}

// Fixed notation with eight decimals, so 0.123456789 is stored as 0.12345679. A NaN or an infinity
// becomes kLithologyNoValue: written as nan or inf it would be a bare Lua name, which reads back
// as nil.
QString liNumberText(double value)
{
    return QString::number(std::isfinite(value) ? value : kLithologyNoValue, 'f', 8);
}

void liWriteHeader(QTextStream &out, const QString &title)
{
    out << kLiTableRule << '\n' << "-- " << title << '\n' << kLiTableRule << '\n' << '\n';
}

} // namespace

// Writes unitsInfo first and then one entry per lithology that isn't reserved, in the layout
// loadTable reads. QSaveFile keeps the text in a temporary file until the commit, so a failure on
// the way leaves an existing target as it was.
bool LithologyManagerBase::saveTable(const QString &target, QString &error)
{
    CALL_STACK_SCOPE("LithologyManagerBase::saveTable");
    QSaveFile file(target);
    const auto failed = [&](const QString &reason) {
        // Under the texts already there, never opening the message with an empty line.
        if (!error.isEmpty() && !error.endsWith(QLatin1Char('\n')))
            error += QLatin1Char('\n');
        error += tr("Não foi possível gravar a tabela de litologias no arquivo '%1'.\n").arg(target);
        if (!reason.isEmpty())
            error += reason + QLatin1Char('\n');
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return failed(platformSaveFileFailure(file));
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    liWriteHeader(out, tr("Arquivo de litologias gerado automaticamente"));
    out << "unitsInfo = {\n";
    for (const LithologyPropertyName &p : lithologyPropertyNames()) {
        // A property the catalogue has no title for is left out: its empty title would make
        // the whole file unreadable.
        if (!m_propertyUnits.contains(p.id) || m_propertyUnits.value(p.id).title.isEmpty())
            continue;
        const PropertyUnit u = m_propertyUnits.value(p.id);
        out << "  " << p.key << " = { title = " << LuaQuote::singleQuoted(u.title)
            << ", unit = " << LuaQuote::singleQuoted(u.unit.isNull() ? QString() : u.unit.symbol()) << " },\n";
    }
    out << "}\n\nlithologyProperties = {\n";
    // A parent goes into the file by name, since loadTable gives new names fresh ids and an id
    // from this catalogue would mean nothing there.
    const QMap<int, QString> names = lithologiesId2Name();
    for (auto it = m_lithologies.cbegin(); it != m_lithologies.cend(); ++it) {
        const Lithology &l = it.value();
        if (Lithology::isReserved(it.key()))
            continue;
        out << "  {\n";
        out << "    name = " << LuaQuote::singleQuoted(l.name()) << ",\n";
        // A top-level lithology, or one whose parent the catalogue lacks, gets no parent line and
        // so comes back at the top level.
        if (Lithology::isValid(l.parent()) && names.contains(l.parent()))
            out << "    parent = " << LuaQuote::singleQuoted(names.value(l.parent())) << ",\n";
        out << "    shortName = " << LuaQuote::singleQuoted(l.shortname()) << ",\n";
        out << "    patternName = " << LuaQuote::singleQuoted(l.patternName()) << ",\n";
        if (Lithology::isDefault(it.key()))
            out << "    default = true,\n";
        // Values are written even for a property left out of unitsInfo above; loadTable skips
        // those, because it takes values only for the properties it accepted there.
        for (const LithologyPropertyName &p : lithologyPropertyNames())
            out << "    " << p.key << " = " << liNumberText(l.physicalPropertyValue(p.id)) << ",\n";
        out << "  },\n";
    }
    out << "}\n\n";
    // QTextStream buffers, so a full disk may show in status() only after the flush.
    out.flush();
    if (out.status() != QTextStream::Ok) {
        // cancelWriting() puts an error of its own on the file, so the reason is read first.
        const QString reason = platformSaveFileFailure(file);
        file.cancelWriting();
        return failed(reason);
    }
    QString reason;
    return platformCommitSaveFile(file, &reason) || failed(reason);
}

// Works in three steps: the units decide which properties are accepted, the entries become
// lithologies, and the parents are linked last, because a child may stand before its parent in the
// file. Entries merge into the catalogue by name: a known name is replaced, a new one added. A
// lithology whose parent can't be matched is dropped with a debug line and the load still
// succeeds.
bool LithologyManagerBase::loadTable(const QString &source, QString &error)
{
    CALL_STACK_SCOPE("LithologyManagerBase::loadTable");
    const std::unique_ptr<SandboxedLuaEnv> env = liRunFile(source, error);
    if (!env)
        return false;
    // A file that fails part-way leaves the catalogue as it found it: what the loop added or
    // replaced before the failure goes again.
    struct Restore
    {
        QMap<int, Lithology> &lithologies;
        QMap<int, PropertyUnit> &units;
        // Copies of the maps, which share their data with the originals until those are first
        // changed. The guard restores just these two maps; ids drawn from Lithology::nextId in a
        // failed load aren't given back.
        const QMap<int, Lithology> lithologiesBefore;
        const QMap<int, PropertyUnit> unitsBefore;
        bool done = false;
        ~Restore()
        {
            if (!done) {
                lithologies = lithologiesBefore;
                units = unitsBefore;
            }
        }
    } restore{m_lithologies, m_propertyUnits, m_lithologies, m_propertyUnits};
    const QVariant unitsValue = env->getGlobal("unitsInfo");
    if (!luaVariantIsTable(unitsValue)) {
        error = tr("Tabela unitsInfo não encontrada.");
        return false;
    }
    const LuaRef unitsInfo = luaVariantToRef(unitsValue);
    // Gate for the values: a property that doesn't get in here reads as kLithologyNoValue for each
    // lithology of the file.
    QMap<int, PropertyUnit> accepted;
    // Values of a property whose unit converts to the catalogue's are converted on reading.
    QMap<int, UnitConverter> converters;
    for (const LithologyPropertyName &p : lithologyPropertyNames()) {
        const QVariant entry = unitsInfo.getField(p.key);
        if (!luaVariantIsTable(entry))
            continue;
        const LuaRef e = luaVariantToRef(entry);
        const QString title = liText(e.getField("title"));
        // A table without a title ends the whole load, while a missing entry, an unknown unit or
        // one that can't be converted costs just that property.
        if (title.isEmpty()) {
            error = tr("Não foi possível ler a unidade de '%1'.").arg(QLatin1String(p.key));
            return false;
        }
        const QString unitText = liText(e.getField("unit")).trimmed();
        const Unit unit = unitText.isEmpty() ? Unit() : Unit(unitText);
        if (!unitText.isEmpty() && !unit.isKnown()) {
            qDebug("Coluna '%s' não importada, unidade '%s' desconhecida.", qPrintable(title), qPrintable(unitText));
            continue;
        }
        // An empty catalogue takes the file's units as they are. Otherwise the catalogue's unit
        // stands and the values are converted: with 2.65 in g/cm3 in the file and kg/m3 here, the
        // converter stored for the property makes it 2650.
        if (!m_propertyUnits.isEmpty()) {
            const Unit mine = m_propertyUnits.value(p.id).unit;
            if (unit != mine) {
                if (unit.isNull() || mine.isNull() || !unit.canConvertTo(mine)) {
                    qDebug("Coluna '%s' não importada, unidade '%s' não compativel com '%s'.", qPrintable(title),
                           qPrintable(unit.symbol()), qPrintable(mine.symbol()));
                    continue;
                }
                converters.insert(p.id, UnitConverter(unit, mine));
            }
        }
        accepted.insert(p.id, PropertyUnit{title, unit});
    }
    // Done after the loop, since the test on m_propertyUnits inside it must see the state from
    // before the load.
    if (m_propertyUnits.isEmpty())
        m_propertyUnits = accepted;

    const QVariant propertiesValue = env->getGlobal("lithologyProperties");
    if (!luaVariantIsTable(propertiesValue)) {
        error = tr("Tabela lithologyProperties não encontrada.");
        return false;
    }
    const LuaRef table = luaVariantToRef(propertiesValue);
    // Starts with the names already in the catalogue and grows with each entry read, so a name
    // repeated within the file also replaces the earlier one, and the parent lookup below finds
    // old and new lithologies alike.
    QMap<QString, int> names = lithologiesNameAndId();
    QMap<int, QString> parents;
    bool defaultSeen = false;
    const int count = table.length();
    for (int i = 1; i <= count; ++i) {
        const QVariant element = table.getIndex(i);
        if (!luaVariantIsTable(element)) {
            error = tr("lithologyProperties[%1] não é uma tabela.").arg(i);
            return false;
        }
        const LuaRef e = luaVariantToRef(element);
        const QString name = liText(e.getField("name"));
        if (name.isEmpty())
            continue;
        const QString shortName = liText(e.getField("shortName"));
        const LithologyPattern *found = pattern(liText(e.getField("patternName")));
        const QVariant isDefault = e.getField("default");
        int id = -1;
        // Only the first entry with a boolean default = true becomes lithology 0; a later one is
        // read as an ordinary lithology. The parent field of the default entry isn't read.
        if (isDefault.typeId() == QMetaType::Bool && isDefault.toBool() && !defaultSeen) {
            id = 0;
            defaultSeen = true;
        } else {
            if (names.contains(name)) {
                qDebug("Nome de lithologia duplicado ('%s'), litologia sobrescrita.", qPrintable(name));
                id = names.value(name);
            } else {
                // A drawn id already held (the default's 0 while the counter is fresh, or one the
                // counter was moved onto) would overwrite another lithology: draw on.
                do
                    id = Lithology::nextId(-1);
                while (id <= Lithology::kMaxOrdinaryId && (!Lithology::isValid(id) || Lithology::isDefault(id) ||
                                                           m_lithologies.contains(id)));
                if (id > Lithology::kMaxOrdinaryId) {
                    Lithology::nextId(Lithology::kMaxOrdinaryId);
                    error = tr("Não há identificador livre para a litologia '%1': o limite é %2.")
                                .arg(name)
                                .arg(Lithology::kMaxOrdinaryId);
                    return false;
                }
            }
            const QVariant parent = e.getField("parent");
            if (parent.isValid())
                parents.insert(id, liText(parent));
        }
        // The parent is -1 until the last step has checked it. A pattern the catalogue doesn't
        // know gives an empty pattern name and grey.
        Lithology lithology(id, -1, name, shortName, found ? found->name() : QString(),
                            found ? found->color : QColor(Qt::gray));
        for (const LithologyPropertyName &p : lithologyPropertyNames()) {
            double v = kLithologyNoValue;
            // kLithologyNoValue is passed on unconverted: scaled by a unit factor it would turn
            // into a plain number and no longer read as missing. Text that isn't a number also
            // counts as missing.
            if (!accepted.contains(p.id) || !liToNumber(e.getField(p.key), &v)) {
                v = kLithologyNoValue;
            } else if (v != kLithologyNoValue && converters.contains(p.id)) {
                v = converters.value(p.id).convert(v);
            }
            lithology.setPhysicalPropertyValue(p.id, v);
        }
        names.insert(name, id);
        addLithology(lithology, true);
    }
    // Makes sure the catalogue has lithology 0 after a load, for a file that marks no default
    // entry.
    if (!m_lithologies.contains(0)) {
        const LithologyPattern *p = pattern(QStringLiteral("defaultPattern"));
        addLithology(Lithology(0, -1, tr("Litologia Padrão"), QString(), p ? p->name() : QString(),
                               p ? p->color : QColor(Qt::gray)),
                     true);
    }
    // The keys are copied because the loop removes lithologies from the map it would otherwise be
    // walking.
    const QList<int> ids = m_lithologies.keys();
    for (const int id : ids) {
        if (!parents.contains(id) || !m_lithologies.contains(id))
            continue;
        const QString parentName = parents.value(id);
        const int parentId = names.value(parentName, -1);
        Lithology &l = m_lithologies[id];
        // A child's name must be its parent's full name, a colon and its own leaf. With parent
        // 'Arenito', the name 'Arenito:Fino' is cut at 7, the stem equals the parent's name and
        // the link is set; 'Fino' alone has an empty stem and is removed.
        const int cut = l.name().lastIndexOf(QLatin1Char(':'));
        const QString stem = cut < 0 ? QString() : l.name().left(cut);
        if (!Lithology::isValid(parentId)) {
            qDebug().noquote() << tr("- Falha na importação da litologia '%1' (1): Litologia mãe ('%2') não encontrada.")
                                      .arg(l.name(), parentName);
            m_lithologies.remove(id);
        } else if (stem == parentName) {
            l.setParent(parentId);
        } else {
            qDebug().noquote() << tr("- Falha na importação da litologia '%1' (2): Nome da litologia inconsistente com o nome da litologia mãe ('%2').\n")
                                      .arg(l.name(), parentName);
            m_lithologies.remove(id);
        }
    }
    restore.done = true;
    return true;
}

// An unknown or invalid mapping returns false without touching *message; other failures come from
// platformWriteFile. An empty target means a file named after the mapping, with .lua added,
// relative to the working directory.
bool LithologyManagerBase::saveMappingTable(const QString &target, const QString &mappingName, QString *message)
{
    CALL_STACK_SCOPE("LithologyManagerBase::saveMappingTable");
    const auto found = m_mappings.constFind(mappingName);
    if (found == m_mappings.cend() || !found->isValid())
        return false;
    const LithologyMapping m = found.value();
    const QMap<int, QString> names = lithologiesId2Name();
    const auto write = [&](QIODevice *file) {
    QTextStream out(file);
    out.setEncoding(QStringConverter::Utf8);
    liWriteHeader(out, tr("Arquivo de mapeamento gerado automaticamente"));
    out << "lithologyMapping = {\n  name = " << LuaQuote::singleQuoted(m.name()) << ",\n";
    // Keyed by lithology, so codes 3 and 7 for 'Arenito' become two assignments to the same key,
    // and Lua keeps one of them.
    for (auto it = m.idMap.cbegin(); it != m.idMap.cend(); ++it)
        out << "  [" << LuaQuote::singleQuoted(names.value(it.value())) << "] = " << it.key() << ",\n";
    out << "}\n\nlithologyMapping_Name = {\n  name = " << LuaQuote::singleQuoted(m.name()) << ",\n";
    for (auto it = m.nameMap.cbegin(); it != m.nameMap.cend(); ++it)
        out << "  [" << LuaQuote::singleQuoted(names.value(it.value())) << "] = "
            << LuaQuote::singleQuoted(it.key()) << ",\n";
    out << "}\n";
    // The tables above keep one code and one name per lithology; these keep every entry.
    out << "\nlithologyMappingCodes = {\n";
    for (auto it = m.idMap.cbegin(); it != m.idMap.cend(); ++it) {
        if (names.contains(it.value()))
            out << "  [" << it.key() << "] = " << LuaQuote::singleQuoted(names.value(it.value())) << ",\n";
    }
    out << "}\n\nlithologyMappingNames = {\n";
    for (auto it = m.nameMap.cbegin(); it != m.nameMap.cend(); ++it) {
        if (names.contains(it.value()))
            out << "  [" << LuaQuote::singleQuoted(it.key()) << "] = "
                << LuaQuote::singleQuoted(names.value(it.value())) << ",\n";
    }
    out << "}\n";
    out.flush();
    return out.status() == QTextStream::Ok;
    };
    return platformWriteFile(target.isEmpty() ? mappingName + QLatin1String(".lua") : target, write, message);
}

// Returns the mapping and also adds it to the catalogue; on failure it returns a default-built one
// and adds nothing. Lithologies are matched by name, so entries for those the catalogue lacks are
// passed over without an error.
LithologyMapping LithologyManagerBase::loadMappingTable(const QString &source, QString &error)
{
    CALL_STACK_SCOPE("LithologyManagerBase::loadMappingTable");
    const std::unique_ptr<SandboxedLuaEnv> env = liRunFile(source, error);
    if (!env)
        return LithologyMapping();
    const QVariant mappingValue = env->getGlobal("lithologyMapping");
    if (!luaVariantIsTable(mappingValue)) {
        error = tr("Tabela lithologyMapping não encontrada.");
        return LithologyMapping();
    }
    const LuaRef codesByName = luaVariantToRef(mappingValue);
    const QString name = liText(codesByName.getField("name"));
    // The project lists its stored mappings joined with ",": such a name would be stored but
    // never read back, so it is refused here already.
    if (!isStorableMappingName(name)) {
        error = tr("O nome de mapeamento \"%1\" não é válido: não pode ser vazio, conter \",\" nem começar ou "
                   "terminar com espaços.")
                    .arg(name);
        return LithologyMapping();
    }
    LithologyMapping m(name);
    const QMap<QString, int> ids = lithologiesNameAndId();
    const QVariant codesValue = env->getGlobal("lithologyMappingCodes");
    const QVariant namesValue = env->getGlobal("lithologyMappingNames");
    // One of the two full tables is enough to choose this branch; the tables keyed by lithology
    // then serve only for the mapping's name.
    if (luaVariantIsTable(codesValue) || luaVariantIsTable(namesValue)) {
        // Every entry, keyed by the outside code or name.
        luaVariantToRef(codesValue).forEachPair([&](const QVariant &key, const QVariant &value) {
            int code = 0;
            const QString lithology = liText(value);
            if (liToCode(key, &code) && ids.contains(lithology))
                m.insert(code, ids.value(lithology), false);
            return true;
        });
        luaVariantToRef(namesValue).forEachPair([&](const QVariant &key, const QVariant &value) {
            const QString external = liText(key);
            const QString lithology = liText(value);
            if (!external.isEmpty() && ids.contains(lithology))
                m.insert(external, ids.value(lithology), false);
            return true;
        });
    } else {
        // Goes through the catalogue's lithologies and looks each up by name, since these tables
        // have the lithology as key. The value decides its kind, whichever table it stands in: 12
        // or '12' becomes an external code, 'ARN' or 12.5 an external name.
        const auto fill = [&](const LuaRef &t) {
            for (auto it = m_lithologies.cbegin(); it != m_lithologies.cend(); ++it) {
                const QVariant v = t.getField(it.value().name());
                if (!v.isValid())
                    continue;
                int code = 0;
                if (liToCode(v, &code)) {
                    m.insert(code, it.key(), false);
                } else {
                    const QString external = liText(v);
                    if (!external.isEmpty())
                        m.insert(external, it.key(), false);
                }
            }
        };
        fill(codesByName);
        const QVariant byNameValue = env->getGlobal("lithologyMapping_Name");
        if (luaVariantIsTable(byNameValue)) {
            const LuaRef byName = luaVariantToRef(byNameValue);
            // The second table counts only when it carries the same mapping name as the first.
            if (liText(byName.getField("name")) == name)
                fill(byName);
        }
    }
    addMapping(m, true);
    return m;
}

#include "lithologyManagerBase.h"

#include "callStack.h"
#include "lithologyTreeModel.h"
#include "platformSaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

const char *const LithologyManagerBase::userLocation = QT_TRANSLATE_NOOP("LithologyManagerBaseLocation", "usuário");
const char *const LithologyManagerBase::projectLocation = QT_TRANSLATE_NOOP("LithologyManagerBaseLocation", "projeto");
const char *const LithologyManagerBase::systemLocation = QT_TRANSLATE_NOOP("LithologyManagerBaseLocation", "sistema");

QString LithologyManagerBase::locationText(const char *location)
{
    return QCoreApplication::translate("LithologyManagerBaseLocation", location);
}

LithologyManagerBase::LithologyManagerBase() : QObject(nullptr), m_treeModel(new LithologyTreeModel(this))
{
}

LithologyManagerBase::~LithologyManagerBase()
{
    CALL_STACK_SCOPE("LithologyManagerBase::~LithologyManagerBase");
    delete m_treeModel;
    m_treeModel = nullptr;
    destroyPatterns();
}

Lithology &LithologyManagerBase::lithology(int id)
{
    const auto found = m_lithologies.find(id);
    if (found != m_lithologies.end())
        return found.value();
    m_noLithology = Lithology();
    return m_noLithology;
}

bool LithologyManagerBase::addLithology(const Lithology &lithology, bool replace)
{
    CALL_STACK_SCOPE("LithologyManagerBase::addLithology");
    if (!replace
        && (m_lithologies.contains(lithology.id()) || lithologiesNameAndId().contains(lithology.name())
            || lithologiesShortnameAndId().contains(lithology.shortname())))
        return false;
    m_lithologies.insert(lithology.id(), lithology);
    ++m_lithologiesRevision;
    return true;
}

bool LithologyManagerBase::removeLithology(int id)
{
    CALL_STACK_SCOPE("LithologyManagerBase::removeLithology");
    if (!Lithology::isValid(id))
        return false;
    QList<int> visited;
    bool removed = false;
    removeLithologyTree(id, &visited, &removed);
    return removed;
}

void LithologyManagerBase::removeLithologyTree(int id, QList<int> *visited, bool *removed)
{
    // A damaged table may make a lithology its own ancestor: each id is taken once.
    if (visited->contains(id))
        return;
    visited->append(id);
    for (auto it = m_mappings.begin(); it != m_mappings.end(); ++it)
        it.value().removeId(id);
    const QMap<int, Lithology> before = m_lithologies;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (it.value().parent() == id && it.key() != id)
            removeLithologyTree(it.key(), visited, nullptr);
    }
    const bool was = m_lithologies.remove(id) > 0;
    if (was)
        ++m_lithologiesRevision;
    if (removed)
        *removed = was;
}

void LithologyManagerBase::setLithologies(const QMap<int, Lithology> &lithologies)
{
    m_lithologies = lithologies;
    ++m_lithologiesRevision;
}

QMap<int, QString> LithologyManagerBase::lithologiesId2Name() const
{
    QMap<int, QString> names;
    for (auto it = m_lithologies.cbegin(); it != m_lithologies.cend(); ++it)
        names.insert(it.key(), it.value().name());
    return names;
}

QMap<QString, int> LithologyManagerBase::lithologiesNameAndId() const
{
    QMap<QString, int> names;
    for (auto it = m_lithologies.cbegin(); it != m_lithologies.cend(); ++it)
        names.insert(it.value().name(), it.key());
    return names;
}

QMap<QString, int> LithologyManagerBase::lithologiesShortnameAndId() const
{
    QMap<QString, int> names;
    for (auto it = m_lithologies.cbegin(); it != m_lithologies.cend(); ++it)
        names.insert(it.value().shortname(), it.key());
    return names;
}

LithologyMapping &LithologyManagerBase::mapping(const QString &name)
{
    const auto found = m_mappings.find(name);
    if (found != m_mappings.end())
        return found.value();
    m_noMapping = LithologyMapping();
    return m_noMapping;
}

bool LithologyManagerBase::addMapping(const LithologyMapping &mapping, bool replace)
{
    CALL_STACK_SCOPE("LithologyManagerBase::addMapping");
    if (!mapping.isValid() || (!replace && m_mappings.contains(mapping.name())))
        return false;
    m_mappings.insert(mapping.name(), mapping);
    emit mappingsDataChanged();
    return true;
}

bool LithologyManagerBase::removeMapping(const QString &name)
{
    return m_mappings.remove(name) > 0;
}

void LithologyManagerBase::setMappings(const QMap<QString, LithologyMapping> &mappings)
{
    m_mappings = mappings;
}

void LithologyManagerBase::updateLithologyIdMapping(int oldId, int newId)
{
    CALL_STACK_SCOPE("LithologyManagerBase::updateLithologyIdMapping");
    for (auto it = m_mappings.begin(); it != m_mappings.end(); ++it) {
        if (it.value().mapsTo(oldId))
            it.value().update(oldId, newId);
    }
    emit mappingsDataChanged();
}

QStringList LithologyManagerBase::mappedNamesToLithologyId(int id, const QString &mappingName) const
{
    QStringList names;
    const auto found = m_mappings.constFind(mappingName);
    if (found == m_mappings.cend())
        return names;
    for (auto it = found->nameMap.cbegin(); it != found->nameMap.cend(); ++it) {
        if (it.value() == id)
            names << it.key();
    }
    return names;
}

QList<int> LithologyManagerBase::mappedIdsToLithologyId(int id, const QString &mappingName) const
{
    QList<int> codes;
    const auto found = m_mappings.constFind(mappingName);
    if (found == m_mappings.cend())
        return codes;
    for (auto it = found->idMap.cbegin(); it != found->idMap.cend(); ++it) {
        if (it.value() == id)
            codes << it.key();
    }
    return codes;
}

QStringList LithologyManagerBase::stringToList(const QString &text, const QString &separator)
{
    return text.split(separator, Qt::SkipEmptyParts, Qt::CaseSensitive);
}

LithologyPattern *LithologyManagerBase::pattern(const QString &name) const
{
    LithologyPattern *found = m_patterns.value(name, nullptr);
    return found ? found : m_patterns.value(QStringLiteral("default"), nullptr);
}

bool LithologyManagerBase::addPattern(LithologyPattern *pattern, bool replace)
{
    CALL_STACK_SCOPE("LithologyManagerBase::addPattern");
    if (!pattern || pattern->name().isEmpty())
        return false;
    LithologyPattern *old = m_patterns.value(pattern->name(), nullptr);
    if (old && !replace)
        return false;
    if (old == pattern)
        return true;
    if (old)
        m_retiredPatterns.emplace_back(old);
    m_patterns.insert(pattern->name(), pattern);
    emit patternsDataChanged();
    return true;
}

bool LithologyManagerBase::removePattern(const QString &name)
{
    LithologyPattern *old = m_patterns.take(name);
    if (!old)
        return false;
    m_retiredPatterns.emplace_back(old);
    return true;
}

void LithologyManagerBase::destroyPatterns()
{
    qDeleteAll(m_patterns);
    m_patterns.clear();
    m_retiredPatterns.clear();
}

void LithologyManagerBase::setPatterns(const QMap<QString, LithologyPattern> &patterns)
{
    CALL_STACK_SCOPE("LithologyManagerBase::setPatterns");
    destroyPatterns();
    for (const LithologyPattern &p : patterns) {
        // Keyed by the copy's own name: a later value of the same name replaces an earlier one.
        auto copy = std::make_unique<LithologyPattern>(p);
        LithologyPattern *&slot = m_patterns[copy->name()];
        delete slot;
        slot = copy.release();
    }
}

bool LithologyManagerBase::loadPatterns(const QString &folder, const QString &location, QString &error)
{
    CALL_STACK_SCOPE("LithologyManagerBase::loadPatterns");
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists()) {
        error += tr("\n Erro ao abrir diretório de padrões de litologia. Diretório '%1' não existente.\n")
                     .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    const QFileInfoList files = dir.entryInfoList(QStringList{QStringLiteral("*.png")}, QDir::Files,
                                                  QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files) {
        const QString name = LithologyPattern::nameOfFile(file.fileName());
        if (m_patterns.contains(name) || !isValidPatternName(name))
            continue;
        addPattern(new LithologyPattern(file, location), false);
    }
    return true;
}

bool LithologyManagerBase::isValidPatternName(const QString &name)
{
    if (name.isEmpty() || name.size() > 100 || name.startsWith(QLatin1Char('.'))
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool LithologyManagerBase::patternFilePath(const QString &folder, const QString &name, QString *path)
{
    if (folder.isEmpty() || !isValidPatternName(name))
        return false;
    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    const QString target = QDir::cleanPath(root + QLatin1Char('/') + name + QLatin1String(".png"));
    if (QFileInfo(target).absolutePath() != root)
        return false;
    // A link in the folder would carry the write elsewhere.
    const QFileInfo existing(target);
    if (existing.isSymLink()
        || (existing.exists() && QFileInfo(existing.canonicalFilePath()).absolutePath() != QFileInfo(root).canonicalFilePath()))
        return false;
    if (path)
        *path = target;
    return true;
}

bool LithologyManagerBase::savePatterns(const QStringList &names, QString &error)
{
    CALL_STACK_SCOPE("LithologyManagerBase::savePatterns");
    const QStringList wanted = names.isEmpty() ? QStringList(m_patterns.keys()) : names;
    bool ok = true;
    for (const QString &name : wanted) {
        const LithologyPattern *p = pattern(name);
        if (!p)
            continue;
        QString file;
        const bool placed = patternFilePath(p->path(), p->name(), &file);
        QString reason;
        if (!placed || !platformWriteFile(file, [p](QIODevice *out) { return p->image().save(out, "PNG"); }, &reason)) {
            error += tr("Arquivo de imagem '%1' referente ao padrão litologico '%2' não pôde ser salva.")
                         .arg(placed ? file : p->path() + QLatin1Char('/') + p->name() + QLatin1String(".png"), p->name());
            if (!reason.isEmpty())
                error += QLatin1Char('\n') + reason;
            ok = false;
        }
    }
    return ok;
}

QString LithologyManagerBase::propertyUnitGetTitle(int property) const
{
    return m_propertyUnits.value(property).title;
}

Unit LithologyManagerBase::propertyUnitGetUnit(int property) const
{
    return m_propertyUnits.value(property).unit;
}

QString LithologyManagerBase::propertyUnitFormatedTitle(int property) const
{
    const PropertyUnit u = m_propertyUnits.value(property);
    if (u.unit.isKnown())
        return QStringLiteral("%1\n%2").arg(u.title, u.unit.symbol());
    return u.title;
}

bool LithologyManagerBase::removePatternFiles(const QList<LithologyPattern> &, QString &)
{
    return true;
}

QString LithologyManagerBase::sharedPatternFile(const LithologyPattern &) const
{
    return QString();
}

bool LithologyManagerBase::checkStore(int, QString &)
{
    return true;
}

void LithologyManagerBase::beginStore()
{
}

void LithologyManagerBase::endStore(bool)
{
}

bool LithologyManagerBase::isStorableMappingName(const QString &name)
{
    return !name.isEmpty() && name == name.trimmed() && !name.contains(QLatin1Char(','));
}

bool LithologyManagerBase::saveMappingTables(QString &)
{
    return true;
}

bool LithologyManagerBase::mixLithologies(const QList<int> &, const QList<double> &, bool, QMap<QString, double> &,
                                          QString &error)
{
    error += tr("Este catálogo não sabe compor litologias.");
    return false;
}

bool LithologyManagerBase::loadModelLithologies(QString &)
{
    return false;
}

bool LithologyManagerBase::updateModelLithologies(QString &)
{
    return false;
}

QString LithologyManagerBase::projectFolder() const
{
    return QString();
}

bool LithologyManagerBase::lithologyUsedInModels(int, QStringList &)
{
    return false;
}

std::map<std::string, SgPattern *> *LithologyManagerBase::patternTable()
{
    return nullptr;
}

void LithologyManagerBase::updatePatterns()
{
    emit patternsUpdated();
}

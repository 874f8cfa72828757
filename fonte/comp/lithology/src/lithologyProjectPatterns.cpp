// The project's pattern files: where each location keeps them, their registration in the
// project's file registry, and their writing.
#include "lithologyManager.h"

#include "callStack.h"
#include "platformSaveFile.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
// Files are registered, looked up in the registry and given their folder under this one kind.
// loadProjectPatterns spells out the same text when it asks for the folders to read, so the two
// must stay equal.
const char *const kLiPatternKind = "LitoPattern";
} // namespace

// The comparison is with what locationText gives, because loadProjectPatterns hands that same text
// to the loader for the patterns it reads.
int LithologyManager::locationCode(const QString &location)
{
    if (location == locationText(userLocation))
        return PdmfmAppFolders::UserLocation;
    if (location == locationText(systemLocation))
        return PdmfmAppFolders::SystemLocation;
    // Patterns of no known location (taken from an image file) belong to the project.
    return PdmfmAppFolders::ProjectLocation;
}

// Empty when no folder service is set. The folder need not exist yet: savePatterns makes it just
// before writing.
QString LithologyManager::patternFolder(const LithologyPattern &pattern) const
{
    if (!m_folders)
        return QString();
    return m_folders->locationDir(QString::fromLatin1(kLiPatternKind), locationCode(pattern.location()), m_projectFolder,
                                  false);
}

// An empty tag from registerFile is taken to mean that the file has an entry already, so its
// message is dropped and that entry is looked up. The result can still be empty, as it is without
// a registry.
QString LithologyManager::registerPatternFile(const QString &file)
{
    if (!m_files)
        return QString();
    QString ignored;
    const QString tag = m_files->registerFile(file, QString::fromLatin1(kLiPatternKind), &ignored);
    if (!tag.isEmpty())
        return tag;
    // Registered already.
    return registeredPatternTag(file);
}

QString LithologyManager::registeredPatternTag(const QString &file) const
{
    // The entry of exactly this file, never one whose path merely holds the name.
    const QString wanted = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    QString found;
    if (!m_files)
        return found;
    // Both sides are made absolute and cleaned, so "/p/x/../a.png" matches "/p/a.png". The loop
    // doesn't stop at a match: with two entries for one file, the last is returned.
    for (const QString &candidate : m_files->files(0, QStringList{QString::fromLatin1(kLiPatternKind)})) {
        if (QDir::cleanPath(QFileInfo(m_files->filePath(candidate)).absoluteFilePath()) == wanted)
            found = candidate;
    }
    return found;
}

bool LithologyManager::loadRegisteredPatterns(QString &)
{
    CALL_STACK_SCOPE("LithologyManager::loadRegisteredPatterns");
    QStringList handled;
    for (const ::Lithology &l : lithologyMap()) {
        // Several lithologies may share a pattern; its file is looked up and registered once.
        if (l.isReserved() || handled.contains(l.patternName()))
            continue;
        handled << l.patternName();
        LithologyPattern *p = pattern(l.patternName());
        QString file;
        // A lithology whose pattern isn't in the catalogue, or has no file path, is passed over
        // without an error.
        if (p && patternFilePath(patternFolder(*p), p->name(), &file))
            p->setTag(registerPatternFile(file));
    }
    return true;
}

// An empty list stands for the whole catalogue. A pattern that fails adds its text to the error
// and the loop goes on, so false can mean that some were saved; patternsSaved is emitted in that
// case too.
bool LithologyManager::savePatterns(const QStringList &names, QString &error)
{
    CALL_STACK_SCOPE("LithologyManager::savePatterns");
    const QStringList wanted = names.isEmpty() ? QStringList(patterns().keys()) : names;
    bool ok = true;
    for (const QString &name : wanted) {
        LithologyPattern *p = pattern(name);
        if (!p || p->isReserved())
            continue;
        const QString folder = patternFolder(*p);
        QString file;
        if (!patternFilePath(folder, p->name(), &file)) {
            error += tr("Arquivo de imagem '%1' referente ao padrão litologico '%2' não pôde ser salva.")
                         .arg(QDir::toNativeSeparators(folder + QLatin1Char('/') + p->name() + QLatin1String(".png")), p->name());
            ok = false;
            continue;
        }
        // The installation's own patterns are never written.
        if (locationCode(p->location()) != PdmfmAppFolders::SystemLocation) {
            // This must come before both the write and the registration below: the journal takes
            // the file's old bytes and whether it had an entry, and endStore(false) goes back to
            // exactly that.
            if (m_storing)
                journalPatternFile(file);
            if (!QDir().mkpath(folder)
                || !platformWriteFile(file, [p](QIODevice *out) { return p->image().save(out, "PNG"); }, nullptr)) {
                error += tr("Arquivo de imagem '%1' referente ao padrão litologico '%2' não pôde ser salva.")
                             .arg(QDir::toNativeSeparators(file), p->name());
                ok = false;
                continue;
            }
        }
        // Reached by system patterns as well: they aren't written, but they still get their tag.
        p->setTag(registerPatternFile(file));
    }
    emit patternsSaved();
    return ok;
}

bool LithologyManager::removePatternFiles(const QList<LithologyPattern> &gone, QString &error)
{
    CALL_STACK_SCOPE("LithologyManager::removePatternFiles");
    bool ok = true;
    for (const LithologyPattern &p : gone) {
        // A name the catalogue holds again (a pattern saved back under it) keeps its file.
        if (p.isReserved() || patterns().contains(p.name()) || locationCode(p.location()) == PdmfmAppFolders::SystemLocation)
            continue;
        QString file;
        if (!patternFilePath(patternFolder(p), p.name(), &file) || !QFileInfo::exists(file))
            continue;
        // A tag that isn't empty implies m_files is set, since registeredPatternTag finds nothing
        // without it; the call on m_files below relies on this.
        const QString tag = registeredPatternTag(file);
        // A registered project file goes with the project's save (the registry deletes it then);
        // any other file goes now.
        bool removed = tag.isEmpty() || m_files->removeFile(tag, true);
        // A registered user file loses its entry above and is deleted here if still on disk. The
        // deletion stands before "&& removed" so that it is tried even when the registry refused,
        // while the refusal still counts as a failure.
        if ((tag.isEmpty() || locationCode(p.location()) != PdmfmAppFolders::ProjectLocation) && QFileInfo::exists(file))
            removed = QFile::remove(file) && removed;
        if (!removed) {
            error += tr("Arquivo de imagem '%1' do padrão litologico removido '%2' não pôde ser apagado.")
                         .arg(QDir::toNativeSeparators(file), p.name());
            ok = false;
        }
    }
    return ok;
}

// Gives the path only for a pattern whose existing file removePatternFiles would delete from the
// user's folder; an empty result means there is no such file.
QString LithologyManager::sharedPatternFile(const LithologyPattern &pattern) const
{
    // Every project reads the user's folder: its files go only when the user says so.
    if (pattern.isReserved() || patterns().contains(pattern.name())
        || locationCode(pattern.location()) != PdmfmAppFolders::UserLocation)
        return QString();
    QString file;
    if (!patternFilePath(patternFolder(pattern), pattern.name(), &file) || !QFileInfo::exists(file))
        return QString();
    return QDir::toNativeSeparators(file);
}

namespace {
// Whether a file can be written there: the file itself when it is there, else the nearest
// folder above it that is there (the folders in between are made when it is written).
bool liWritable(const QString &file)
{
    const QFileInfo info(file);
    if (info.exists())
        return info.isFile() && info.isWritable();
    QString folder = info.absolutePath();
    // With only "/home/u" present, "/home/u/a/b/x.png" climbs from "b" to "a" to "u" and tests
    // "u". A root is its own parent, so the climb ends there with false if even the root is
    // missing.
    while (!QFileInfo::exists(folder)) {
        const QString up = QFileInfo(folder).absolutePath();
        if (up == folder)
            return false;
        folder = up;
    }
    const QFileInfo existing(folder);
    return existing.isDir() && existing.isWritable();
}
} // namespace

// The bits of tables choose the checks: 1 the lithology table, 2 the pattern files, 4 the mapping
// names, so 5 checks the table and the names. Nothing is written, and every problem found is added
// to the error instead of stopping at the first.
bool LithologyManager::checkStore(int tables, QString &error)
{
    CALL_STACK_SCOPE("LithologyManager::checkStore");
    bool ok = true;
    if (tables & 1) {
        if (!m_project || !m_dataManager) {
            error += tr("\n Erro ao carregar a tabela de litologias.\n");
            ok = false;
        } else if (m_tableUnreadable) {
            // loadTable sets this flag when the group is there but its data or ids can't be read;
            // saveTable would refuse for the same reason.
            error += unreadableTableText(QString::fromLatin1(kTableName));
            ok = false;
        }
    }
    if (tables & 2) {
        for (const LithologyPattern *p : patterns()) {
            if (!p || p->isReserved() || locationCode(p->location()) == PdmfmAppFolders::SystemLocation)
                continue;
            const QString folder = patternFolder(*p);
            QString file;
            // The folder is tested first, so that no path is built on an empty one. When there is
            // no file path, the message puts one together from the folder and the name.
            if (folder.isEmpty() || !patternFilePath(folder, p->name(), &file) || !liWritable(file)) {
                error += tr("Arquivo de imagem '%1' referente ao padrão litologico '%2' não pôde ser salva.")
                             .arg(QDir::toNativeSeparators(file.isEmpty() ? folder + QLatin1Char('/') + p->name()
                                                                                + QLatin1String(".png")
                                                                          : file),
                                  p->name())
                         + QLatin1Char('\n');
                ok = false;
            }
        }
    }
    if (tables & 4) {
        for (const QString &name : mappings().keys()) {
            if (!isStorableMappingName(name)) {
                error += tr("\n Nome de mapeamento '%1' inválido: sem vírgulas nem espaços nas pontas.\n").arg(name);
                ok = false;
            }
        }
    }
    return ok;
}

// Takes the state that endStore(false) returns to, so it must run before the first write of a
// store. m_skipCleanup is left as it is; endStore clears it.
void LithologyManager::beginStore()
{
    m_storing = true;
    m_cleanupPending = false;
    m_leftIdsBefore = m_leftIds;
    m_patternJournal.clear();
}

void LithologyManager::journalPatternFile(const QString &file)
{
    for (const PatternFileBefore &entry : std::as_const(m_patternJournal)) {
        // The first entry wins. If a file is written twice in one store, a second entry would hold
        // the bytes of the first write rather than those from before the store.
        if (entry.file == file)
            return;
    }
    PatternFileBefore entry;
    entry.file = file;
    QFile in(file);
    entry.existed = in.exists();
    if (entry.existed && in.open(QIODevice::ReadOnly))
        entry.bytes = in.readAll();
    // Lets endStore drop only the registry entries that this store added.
    entry.registered = !registeredPatternTag(file).isEmpty();
    m_patternJournal.append(entry);
}

void LithologyManager::endStore(bool keep)
{
    CALL_STACK_SCOPE("LithologyManager::endStore");
    m_storing = false;
    // Worked out before the two flags are cleared, so neither carries over into the next store.
    const bool cleanup = m_cleanupPending && !m_skipCleanup;
    m_cleanupPending = false;
    m_skipCleanup = false;
    const QList<PatternFileBefore> journal = m_patternJournal;
    m_patternJournal.clear();
    if (keep) {
        // The curves are updated only once the store is kept; a store taken back leaves them
        // alone.
        if (cleanup)
            updateLithologyCurves();
        return;
    }
    // The ids still to be cleared are those of before the store that was taken back.
    m_leftIds = m_leftIdsBefore;
    // The pattern files as they were: earlier content written back, new files gone with the
    // registry entries they got.
    for (auto it = journal.crbegin(); it != journal.crend(); ++it) {
        if (it->existed) {
            // QSaveFile writes to a temporary file, so a failed or short write is never committed
            // and the file on disk stays as it is.
            QSaveFile out(it->file);
            if (out.open(QIODevice::WriteOnly) && out.write(it->bytes) == it->bytes.size())
                platformCommitSaveFile(out, nullptr);
            continue;
        }
        if (!it->registered && m_files) {
            const QString tag = registeredPatternTag(it->file);
            if (!tag.isEmpty())
                m_files->removeFile(tag, true);
        }
        // Deleted directly, because the registry would delete a project file only at the project's
        // save.
        QFile::remove(it->file);
    }
}

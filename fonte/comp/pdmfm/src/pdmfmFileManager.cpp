/*
 * Keeps the table of files that belong to a project. Each entry has a tag such as ft0001, a kind,
 * a location and a path; it lives in m_entries and is mirrored in a row of a curve group, which is
 * the stored form. setupComponent sets projectDir, empties the tracking lists and creates or loads
 * the group; later changes go through splitPath, appendEntry and writeEntry. Lists of what was
 * copied, added and removed since the last save decide which project files commitSave or the
 * destructor deletes. A save as runs copyForSaveAs and ends in commitSave or undoSaveAs.
 */
#include "pdmfmFileManager.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmQuery.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileCopier.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

const char *const kRegistryGroupName = "FileManagerData";

// A function-local static is built at first use, so no order of static initialisation matters. The
// one sink serves every manager, and while it is empty no warning is sent.
PdmfmFileManager::WarningSink &pdmfmFileManagerSink()
{
    static PdmfmFileManager::WarningSink sink;
    return sink;
}

// Whether a path can be told apart from a file known by its inode without resolving it: both
// exist and are different files. Then their canonical paths differ, and resolving (a lookup per
// folder of the path) is not needed; a missing file or a match still resolves.
struct PdmfmFileIdentity {
    // Stays false for an empty path, for a failed stat and on builds that are not Unix; canonical
    // paths then have to decide.
    bool known = false;
#ifdef Q_OS_UNIX
    // An inode number is unique only within its device, so the two are compared together.
    dev_t device = 0;
    ino_t inode = 0;
#endif
};

// stat follows symbolic links, so a link and its target get one identity, just as they share one
// canonical path.
PdmfmFileIdentity pdmfmFileIdentity(const QString &path)
{
    PdmfmFileIdentity id;
#ifdef Q_OS_UNIX
    struct stat st;
    if (!path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0) {
        id.known = true;
        id.device = st.st_dev;
        id.inode = st.st_ino;
    }
#else
    Q_UNUSED(path);
#endif
    return id;
}

// True proves that the files differ; false only means undecided. Two hard links share an inode but
// have different canonical paths, so a false result must still be followed by a comparison of
// paths, as findTag does.
bool pdmfmOtherFile(const PdmfmFileIdentity &a, const PdmfmFileIdentity &b)
{
#ifdef Q_OS_UNIX
    return a.known && b.known && (a.device != b.device || a.inode != b.inode);
#else
    Q_UNUSED(a);
    Q_UNUSED(b);
    return false;
#endif
}

// Accepts a single location only. The values also serve as mask bits in files(), but an entry
// holding a combination would match no case of locationFolder and so have no folder.
bool pdmfmValidLocation(int location)
{
    return location == PdmfmAppFolders::ProjectLocation || location == PdmfmAppFolders::UserLocation
        || location == PdmfmAppFolders::SystemLocation || location == PdmfmAppFolders::LinkedLocation;
}

// A stored path of a folder location must stay inside that folder.
bool pdmfmStoredPathStaysInside(const QString &path)
{
    // deleteFiles uses an absolute path as it stands instead of joining it to the project folder,
    // so such a path cannot pass as relative.
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return false;
    // Cleaning first folds the inner steps: "a/../../x" becomes "../x" and is refused, while
    // "a/../x" becomes "x" and passes. A lone "." is the folder itself and not a file in it.
    const QString clean = QDir::cleanPath(path);
    return clean != QLatin1String("..") && !clean.startsWith(QLatin1String("../")) && clean != QLatin1String(".");
}

// The first "name_NN.suffix" beside path that neither exists nor is taken; empty after 49.
QString pdmfmNumberedName(const QString &path, const QSet<QString> &taken)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    // The name is split at its first dot, so "log.tar.gz" becomes "log_01.tar.gz" and the compound
    // suffix stays whole.
    const int dot = name.indexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? name : name.left(dot);
    const QString suffix = dot < 0 ? QString() : name.mid(dot + 1);
    for (int n = 1; n <= 49; ++n) {
        const QString candidate = info.path() + QLatin1Char('/') + base + QLatin1Char('_')
            + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) + QLatin1Char('.') + suffix;
        // taken holds names promised to copies that are not on disk yet; with the disk test alone,
        // two files of one call could get the same name.
        if (!QFileInfo::exists(candidate) && !taken.contains(candidate))
            return candidate;
    }
    return QString();
}

// destination, or a numbered free name when it is taken by another copy of the call (or
// occupied); the name returned is taken. Empty when no free name was found.
QString pdmfmClaimName(const QString &destination, bool occupied, QSet<QString> &taken)
{
    // An unchanged name is recorded too, so that the next file bound for it has to move: two
    // sources for "p/a.lua" get "p/a.lua" and, if that is free, "p/a_01.lua".
    const QString name = occupied || taken.contains(destination) ? pdmfmNumberedName(destination, taken) : destination;
    if (!name.isEmpty())
        taken.insert(name);
    return name;
}

}

void PdmfmFileManager::setWarningSink(const WarningSink &sink)
{
    CALL_STACK_SCOPE("PdmfmFileManager::setWarningSink");
    pdmfmFileManagerSink() = sink;
}

// Only stores what it is given. The registry group comes later, from setupComponent or from the
// first call of addFile or registerFile.
PdmfmFileManager::PdmfmFileManager(const PdmSharedProject &project, PdmDataManager *dataManager,
                                   PdmfmAppFolders *folders)
    : appFolders(folders), m_project(project), m_dataManager(dataManager)
{
    CALL_STACK_SCOPE("PdmfmFileManager::PdmfmFileManager");
}

// Closing without a save takes back what came into the project folder since the last one: files
// still listed as added, then files copied in and removed again. A removed file that was not
// copied in stays on disk, because the saved project still lists it. After commitSave the lists
// are empty and nothing is deleted.
PdmfmFileManager::~PdmfmFileManager()
{
    CALL_STACK_SCOPE("PdmfmFileManager::~PdmfmFileManager");
    QString message;
    bool ok = deleteFiles(m_addedSinceSave, message);
    // deleteFiles clears the message on entry, so a second call after a failure would wipe the
    // text that is to be reported.
    if (ok) {
        QStringList copiedAndRemoved;
        for (const QString &path : std::as_const(m_removedSinceSave))
            if (m_copiedSinceSave.contains(path))
                copiedAndRemoved.append(path);
        ok = deleteFiles(copiedAndRemoved, message);
    }
    if (!ok)
        reportDeleteFailures(message);
    releaseEntries();
}

PdmSharedProject PdmfmFileManager::project() const
{
    CALL_STACK_SCOPE("PdmfmFileManager::project");
    return m_project;
}

PdmDataManager *PdmfmFileManager::dataManager() const
{
    CALL_STACK_SCOPE("PdmfmFileManager::dataManager");
    return m_dataManager;
}

PdmSharedCurveGroup PdmfmFileManager::registryGroup() const
{
    CALL_STACK_SCOPE("PdmfmFileManager::registryGroup");
    return m_group;
}

// The row references were created through the data manager, so each is handed back to it before
// the map is cleared. The rows of the group are not touched.
void PdmfmFileManager::releaseEntries()
{
    CALL_STACK_SCOPE("PdmfmFileManager::releaseEntries");
    for (const PdmfmFileEntry &entry : std::as_const(m_entries))
        if (m_dataManager && entry.row)
            m_dataManager->removeObject(PdmSharedBaseObject(entry.row));
    m_entries.clear();
}

void PdmfmFileManager::reportDeleteFailures(const QString &message)
{
    CALL_STACK_SCOPE("PdmfmFileManager::reportDeleteFailures");
    // Kept even when no sink is set, so that lastDeleteMessage can still give the text.
    m_lastDeleteMessage = message;
    if (pdmfmFileManagerSink())
        pdmfmFileManagerSink()(QStringLiteral("PRJ_FILE_MANAGER_REMOVE"), tr("Aviso:"), message);
}

QString PdmfmFileManager::lastDeleteMessage() const
{
    CALL_STACK_SCOPE("PdmfmFileManager::lastDeleteMessage");
    return m_lastDeleteMessage;
}

// Stored paths relative to the project folder. A path stays here when its file is removed from the
// registry, which is how commitSave and the destructor recognise a file that was both copied and
// removed since the save.
QStringList PdmfmFileManager::copiedSinceSave() const
{
    CALL_STACK_SCOPE("PdmfmFileManager::copiedSinceSave");
    return m_copiedSinceSave;
}

// Each path here was also put in m_copiedSinceSave: registerFile adds it only in that case, and
// removeFile takes it out again.
QStringList PdmfmFileManager::addedSinceSave() const
{
    CALL_STACK_SCOPE("PdmfmFileManager::addedSinceSave");
    return m_addedSinceSave;
}

// Paths of project files no longer registered whose deletion waits for commitSave.
QStringList PdmfmFileManager::removedSinceSave() const
{
    CALL_STACK_SCOPE("PdmfmFileManager::removedSinceSave");
    return m_removedSinceSave;
}

bool PdmfmFileManager::setupComponent(bool newProject, const QString &dbDir, QString &message)
{
    CALL_STACK_SCOPE("PdmfmFileManager::setupComponent");
    message.clear();
    // Must be set before the group is created or loaded: registering the default templates calls
    // splitPath, which tests the project folder first.
    projectDir = dbDir;
    // The row references point into the old group, so they are released before m_group is
    // replaced.
    releaseEntries();
    m_copiedSinceSave.clear();
    m_addedSinceSave.clear();
    m_removedSinceSave.clear();
    return newProject ? createRegistryGroup(message) : loadRegistryGroup(message);
}

// Looks the curves up by name and caches them; one that is absent or of another type comes out
// null and makes the structure invalid. m_group must not be null, and the cached curves hold for
// that group only, so whoever replaces m_group has to call this again.
bool PdmfmFileManager::takeCurves(QString &message)
{
    CALL_STACK_SCOPE("PdmfmFileManager::takeCurves");
    m_tagCurve = pdmCast<PdmTextCurve>(m_group->curve(QStringLiteral("Tag")));
    m_pathCurve = pdmCast<PdmTextCurve>(m_group->curve(QStringLiteral("Path")));
    m_typeCurve = pdmCast<PdmTextCurve>(m_group->curve(QStringLiteral("Type")));
    m_locCurve = pdmCast<PdmNumericCurve>(m_group->curve(QStringLiteral("Loc")));
    if (!m_tagCurve || !m_pathCurve || !m_typeCurve || !m_locCurve || !m_group->index()) {
        message = tr("Estrutura inválida para dados de arquivos pertencentes ao projeto");
        return false;
    }
    return true;
}

bool PdmfmFileManager::createRegistryGroup(QString &message)
{
    CALL_STACK_SCOPE("PdmfmFileManager::createRegistryGroup");
    if (!m_dataManager) {
        message = tr("Estrutura inválida para dados de arquivos pertencentes ao projeto");
        return false;
    }
    m_group = m_dataManager->createShared(new PdmCurveGroup(QString::fromLatin1(kRegistryGroupName)));
    const PdmSharedIndex index =
        m_dataManager->createShared<PdmIndex>(new PdmSequentialIndex(QStringLiteral("Index"), PdmId()));
    index->loadData(nullptr);
    if (!m_group->setIndex(index, m_group, &message))
        return false;
    QList<PdmSharedCurve> curves;
    for (const char *name : {"Tag", "Path", "Type"})
        curves.append(m_dataManager->createShared<PdmCurve>(new PdmTextCurve(QString::fromLatin1(name), m_dataManager)));
    curves.append(m_dataManager->createShared<PdmCurve>(new PdmNumericCurve(QStringLiteral("Loc"), m_dataManager)));
    for (const PdmSharedCurve &curve : std::as_const(curves)) {
        curve->loadData(nullptr);
        if (!m_group->addCurve(curve, m_group, &message))
            return false;
    }
    // Without a project the group is still built and usable by this manager, just not attached to
    // one.
    if (m_project)
        m_project->addCurveGroup(PdmCurveGroupHandle(m_group));
    if (!m_group->loadData(&message) || !takeCurves(message))
        return false;
    // Numbering can restart because the new group holds no tags. The reset has to come before the
    // templates, which take the first numbers.
    m_lastTag = 0;
    registerDefaultWellTemplates();
    return true;
}

void PdmfmFileManager::registerDefaultWellTemplates()
{
    CALL_STACK_SCOPE("PdmfmFileManager::registerDefaultWellTemplates");
    // Without a configuration folder there is nothing the names could stand for.
    const QString folder = appFolders ? appFolders->configDir() : QString();
    if (folder.isEmpty())
        return;
    static const char *const names[] = {
        "topFormationDisplayTemplate.lua", "signatureDisplayTemplate.lua", "completionLogDisplayTemplate.lua",
        "coreDisplayTemplate.lua", "densityNeutronDisplayTemplate.lua", "lithologyDisplayTemplate.lua",
        "resistivitySonicDisplayTemplate.lua", "geochemistry.lua", "stratigraphyAndGeochemistry.lua",
        "templateResultPetrophysicalanalysis.lua"};
    for (const char *name : names) {
        // A template the installation lacks is not listed: it would only stand as a missing file.
        const QString file = folder + QLatin1Char('/') + QString::fromLatin1(name);
        if (!QFileInfo::exists(file))
            continue;
        // A template that cannot be registered, for instance because it is already listed, is
        // passed over so that the others still get in.
        QString ignored;
        registerFile(file, QStringLiteral("WellTemplate"), &ignored, true);
    }
}

// Reads the rows into m_entries and checks each one before inserting it. The first bad row ends
// the load with a message that names its tag.
bool PdmfmFileManager::loadRegistryGroup(QString &message)
{
    CALL_STACK_SCOPE("PdmfmFileManager::loadRegistryGroup");
    message.clear();
    m_group = m_project ? PdmQuery::findProjectCurveGroup(m_project, m_dataManager,
                                                          QString::fromLatin1(kRegistryGroupName), &message)
                        : PdmSharedCurveGroup();
    // No group and no message means the project has none yet, so one is created. With a message
    // the search itself failed, and the load stops instead of adding a second group.
    if (!m_group)
        return message.isEmpty() ? createRegistryGroup(message) : false;
    if (!takeCurves(message))
        return false;
    if (!m_group->loadData(&message))
        return false;
    m_lastTag = 0;
    const int rows = int(m_tagCurve->size());
    for (int row = 0; row < rows; ++row) {
        PdmfmFileEntry entry;
        entry.tag = m_tagCurve->value(row);
        entry.path = m_pathCurve->value(row);
        entry.kind = m_typeCurve->value(row);
        // If the location curve is shorter than the tag curve, the row gets 0, the value used for
        // no location, instead of a read past the end.
        entry.location = row < m_locCurve->size() ? int(m_locCurve->value(row)) : 0;
        if (!pdmfmValidLocation(entry.location)) {
            message = tr("Erro decodificando localização do arquivo %1 (%2)").arg(entry.tag).arg(row);
            return false;
        }
        // The tag is the key of m_entries, so a second insert would replace the first entry and
        // leave its row without an owner.
        if (m_entries.contains(entry.tag)) {
            message = tr("Tags duplicados encontrados ao carregar lista de arquivos do projeto(%1)").arg(entry.tag);
            return false;
        }
        bool ok = false;
        // "ft0012" gives 12. "x12" never reaches toInt, so ok stays false; "ft-3" does parse and
        // is refused as negative. The prefix test respects letter case, so "FT0001" is refused as
        // well.
        const int number = entry.tag.startsWith(QLatin1String("ft")) ? entry.tag.mid(2).toInt(&ok, 10) : 0;
        if (!ok || number < 0) {
            message = tr("Formato de tag inválido: (%1)").arg(entry.tag);
            return false;
        }
        // A row of the database is outside input: a path that leaves its folder would let a
        // later save or close delete any file of the user.
        if (entry.location != PdmfmAppFolders::LinkedLocation && !pdmfmStoredPathStaysInside(entry.path)) {
            message = tr("Caminho inválido para o arquivo %1 (%2)").arg(entry.tag, entry.path);
            return false;
        }
        // Follows the highest number and not the count of rows: with ft0001 and ft0007 loaded, the
        // next tag is ft0008, which cannot clash with either.
        m_lastTag = qMax(m_lastTag, number);
        entry.row = m_dataManager->createShared(new PdmGroupIndexRef(m_group, row));
        m_entries.insert(entry.tag, entry);
    }
    return true;
}

QString PdmfmFileManager::newTag()
{
    CALL_STACK_SCOPE("PdmfmFileManager::newTag");
    // Four digits are a minimum width: 12 gives ft0012 and 12345 gives ft12345, and
    // loadRegistryGroup reads both back.
    return QString::asprintf("ft%04d", ++m_lastTag);
}

// Copies an entry into its row of the group; a change made only in m_entries is not in the stored
// form until this runs. The row number is asked from the reference at each call, since a number
// kept in the entry would go stale when removeFile takes out an earlier row. Without a reference
// or a valid row nothing is written.
void PdmfmFileManager::writeEntry(const PdmfmFileEntry &entry)
{
    CALL_STACK_SCOPE("PdmfmFileManager::writeEntry");
    const int row = entry.row ? entry.row->row() : -1;
    if (row < 0)
        return;
    m_tagCurve->replace(row, entry.tag);
    m_pathCurve->replace(row, entry.path);
    m_typeCurve->replace(row, entry.kind);
    m_locCurve->replace(row, double(entry.location));
}

// Returns the new tag, or an empty string when there is no group or data manager or the row cannot
// be added. It does not test for duplicates or check the path; registerFile does so before it
// calls.
QString PdmfmFileManager::appendEntry(const QString &kind, int location, const QString &storedPath)
{
    CALL_STACK_SCOPE("PdmfmFileManager::appendEntry");
    if (!m_group || !m_dataManager)
        return QString();
    // The row has to exist before a reference to it can be made. The tag is drawn only afterwards,
    // so a failed append uses up no number.
    if (!m_group->appendRows(1, 0.0, QString()))
        return QString();
    PdmfmFileEntry entry;
    entry.tag = newTag();
    entry.path = storedPath;
    entry.kind = kind;
    entry.location = location;
    // The row just appended is the last one, hence the number of index values less one.
    entry.row = m_dataManager->createShared(new PdmGroupIndexRef(m_group, int(m_group->index()->numValues()) - 1));
    writeEntry(entry);
    m_entries.insert(entry.tag, entry);
    return entry.tag;
}

// Gives one spelling per file so that paths can be compared as text, including files that do not
// exist yet, for which canonicalFilePath returns nothing.
QString PdmfmFileManager::canonicalPath(const QString &path)
{
    CALL_STACK_SCOPE("PdmfmFileManager::canonicalPath");
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    // A missing file: resolve the deepest folder that exists and keep the rest as written.
    QString head = QDir::cleanPath(info.absoluteFilePath());
    // Example: "/data/link/new/a.txt", where link points to "/disk" and new does not exist. Two
    // rounds move "a.txt" and then "new" into tail; "/data/link" then resolves, and the result is
    // "/disk/new/a.txt".
    QString tail;
    while (!head.isEmpty() && head != QLatin1String("/")) {
        const QString resolved = QFileInfo(head).canonicalFilePath();
        if (!resolved.isEmpty())
            return QDir::cleanPath(resolved + QLatin1Char('/') + tail);
        const int slash = head.lastIndexOf(QLatin1Char('/'));
        tail = tail.isEmpty() ? head.mid(slash + 1) : head.mid(slash + 1) + QLatin1Char('/') + tail;
        // A slash at position 0 means that only the root is left above; head becomes "/" and the
        // loop ends.
        head = slash > 0 ? head.left(slash) : QStringLiteral("/");
    }
    return QDir::cleanPath(QLatin1Char('/') + tail);
}

// Returns the part of path below folder. Empty stands for a path outside it, for the folder itself
// and for empty input, so isInsideFolder and splitPath can use the result as their test.
QString PdmfmFileManager::relativeToFolder(const QString &path, const QString &folder)
{
    CALL_STACK_SCOPE("PdmfmFileManager::relativeToFolder");
    if (path.isEmpty() || folder.isEmpty())
        return QString();
    auto under = [](const QString &p, QString f) {
        // The closing slash keeps "/prj/a1/x" from counting as inside "/prj/a".
        if (!f.endsWith(QLatin1Char('/')))
            f += QLatin1Char('/');
        if (p.size() <= f.size() || !p.startsWith(f, Qt::CaseSensitive))
            return QString();
        return p.mid(f.size());
    };
    // As written first: a folder linked into the location (the program's configuration in a
    // build tree) stays in it; then with links resolved.
    const QString written = under(QDir::cleanPath(QFileInfo(path).absoluteFilePath()),
                                  QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    // The second try serves a path and a folder that reach the same place by different links. With
    // folder "/home/p" linked to "/disk/p" and path "/disk/p/a.lua", the written forms do not
    // match but the resolved ones give "a.lua".
    return written.isEmpty() ? under(canonicalPath(path), canonicalPath(folder)) : written;
}

bool PdmfmFileManager::isInsideFolder(const QString &path, const QString &folder)
{
    CALL_STACK_SCOPE("PdmfmFileManager::isInsideFolder");
    return !relativeToFolder(path, folder).isEmpty();
}

// Empty for linked files, which store their full path, and for the user and system locations when
// there is no appFolders. Callers have to test for empty before joining anything to the result.
QString PdmfmFileManager::locationFolder(int location) const
{
    CALL_STACK_SCOPE("PdmfmFileManager::locationFolder");
    switch (location) {
    case PdmfmAppFolders::ProjectLocation:
        return projectDir;
    case PdmfmAppFolders::UserLocation:
        return appFolders ? appFolders->userDir() : QString();
    case PdmfmAppFolders::SystemLocation:
        return appFolders ? appFolders->applicationDir() : QString();
    default:
        return QString();
    }
}

QString PdmfmFileManager::fullPath(const PdmfmFileEntry &entry) const
{
    CALL_STACK_SCOPE("PdmfmFileManager::fullPath");
    if (entry.location == PdmfmAppFolders::LinkedLocation)
        return QDir::cleanPath(entry.path);
    const QString folder = locationFolder(entry.location);
    // Joined to an empty folder, "maps/a.lua" would turn into "/maps/a.lua", a path from the root
    // of the file system.
    if (folder.isEmpty() || entry.path.isEmpty())
        return QString();
    return QDir::cleanPath(folder + QLatin1Char('/') + entry.path);
}

// Takes location and path as given: unlike registerFile it looks for no duplicate and leaves the
// lists of changes since the save alone.
QString PdmfmFileManager::addFile(const QString &type, int location, const QString &relativePath)
{
    CALL_STACK_SCOPE("PdmfmFileManager::addFile");
    if (!m_group) {
        QString ignored;
        // Creating the group also registers the default templates that exist, so these may take
        // the first tags before the file asked for.
        createRegistryGroup(ignored);
    }
    return appendEntry(type, location, relativePath);
}

// locations is a mask of location bits and 0 stands for every location; in the same way an empty
// types list lets every kind through. Both conditions must hold for a tag to be returned.
QStringList PdmfmFileManager::files(int locations, const QStringList &types) const
{
    CALL_STACK_SCOPE("PdmfmFileManager::files");
    QStringList tags;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (locations != 0 && !(locations & it->location))
            continue;
        if (!types.isEmpty() && !types.contains(it->kind))
            continue;
        tags.append(it.key());
    }
    return tags;
}

// An entry whose path cannot be resolved counts as missing, and so does one whose path is now a
// folder, because isFile is asked and not just existence.
QStringList PdmfmFileManager::missingFiles() const
{
    CALL_STACK_SCOPE("PdmfmFileManager::missingFiles");
    QStringList tags;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        const QString path = fullPath(*it);
        if (path.isEmpty() || !QFileInfo(path).isFile())
            tags.append(it.key());
    }
    return tags;
}

// The pointer leads into m_entries, so it must not be kept across a call that adds, removes or
// reloads entries. An unknown tag gives null.
const PdmfmFileEntry *PdmfmFileManager::entry(const QString &tag) const
{
    CALL_STACK_SCOPE("PdmfmFileManager::entry");
    const auto it = m_entries.constFind(tag);
    return it == m_entries.cend() ? nullptr : &*it;
}

// For an unknown tag data is left as it was. The path handed out is the stored one, relative for
// the folder locations; filePath gives the full one.
bool PdmfmFileManager::fileData(const QString &tag, FileData &data) const
{
    CALL_STACK_SCOPE("PdmfmFileManager::fileData");
    const PdmfmFileEntry *found = entry(tag);
    if (!found)
        return false;
    data.type = found->kind;
    data.location = found->location;
    data.path = found->path;
    return true;
}

QString PdmfmFileManager::filePath(const QString &tag) const
{
    CALL_STACK_SCOPE("PdmfmFileManager::filePath");
    const PdmfmFileEntry *found = entry(tag);
    return found ? fullPath(*found) : QString();
}

// Turns a full path into the location and stored path of an entry. An empty or relative path gives
// an empty result and location 0, which callers treat as an invalid name.
QString PdmfmFileManager::splitPath(const QString &path, int &location) const
{
    CALL_STACK_SCOPE("PdmfmFileManager::splitPath");
    const QString trimmed = path.trimmed();
    location = 0;
    if (trimmed.isEmpty() || QFileInfo(trimmed).isRelative())
        return QString();
    // The first folder that contains the file wins, so the order matters where folders are nested:
    // with project "/w/p" and user folder "/w", "/w/p/maps/a.lua" becomes "maps/a.lua" of the
    // project and not "p/maps/a.lua" of the user.
    for (int candidate : {int(PdmfmAppFolders::ProjectLocation), int(PdmfmAppFolders::UserLocation),
                          int(PdmfmAppFolders::SystemLocation)}) {
        const QString relative = relativeToFolder(trimmed, locationFolder(candidate));
        if (!relative.isEmpty()) {
            location = candidate;
            return relative;
        }
    }
    // Outside the three folders the file is linked. It is stored in canonical form, so different
    // links to one file give the same stored path.
    location = PdmfmAppFolders::LinkedLocation;
    return canonicalPath(trimmed);
}

// Compares stored paths as text within one location and never asks the disk. The same file reached
// through another location or a link is left to findTag.
bool PdmfmFileManager::isRegistered(int location, const QString &storedPath) const
{
    CALL_STACK_SCOPE("PdmfmFileManager::isRegistered");
    // Letter case counts: two spellings are two files on this file system.
    const QString wanted = QDir::cleanPath(storedPath.trimmed());
    for (const PdmfmFileEntry &e : m_entries)
        if (e.location == location && QDir::cleanPath(e.path) == wanted)
            return true;
    return false;
}

// Gives the tag of the entry whose file resolves to canonical, or an empty string. canonical must
// come from canonicalPath, since the match is by text. except leaves one tag out, so that
// relocateFile does not find the entry it is moving.
QString PdmfmFileManager::findTag(const QString &canonical, const QString &except) const
{
    CALL_STACK_SCOPE("PdmfmFileManager::findTag");
    // Registering files one after another checks each against all before it.
    const PdmfmFileIdentity wanted = pdmfmFileIdentity(canonical);
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (it.key() == except)
            continue;
        const QString full = fullPath(*it);
        // Skips resolving only for pairs proven to be different files. If either file is missing
        // the comparison goes on, so two entries for one file that does not exist yet are still
        // caught.
        if (pdmfmOtherFile(wanted, pdmfmFileIdentity(full)))
            continue;
        if (canonicalPath(full) == canonical)
            return it.key();
    }
    return QString();
}

// Returns the new tag, or an empty string with the reason in error, which may be null. copiedIn
// states that the program itself just put the file in the project folder; such a file is deleted
// if the project closes unsaved, so a file that was already there must be registered without it.
QString PdmfmFileManager::registerFile(const QString &path, const QString &fileType, QString *error, bool copiedIn)
{
    CALL_STACK_SCOPE("PdmfmFileManager::registerFile");
    int location = 0;
    const QString stored = splitPath(path, location);
    if (stored.isEmpty()) {
        if (error)
            *error = tr("Nome de arquivo inválido (%1).").arg(QDir::toNativeSeparators(path));
        return QString();
    }
    if (isRegistered(location, stored) || !findTag(canonicalPath(path.trimmed()), QString()).isEmpty()) {
        if (error)
            *error = tr("Arquivo (%1) já se encontra cadastrado no projeto").arg(QDir::toNativeSeparators(path));
        return QString();
    }
    if (!m_group) {
        QString message;
        if (!createRegistryGroup(message)) {
            if (error)
                *error = message;
            return QString();
        }
    }
    const QString tag = appendEntry(fileType, location, stored);
    if (tag.isEmpty()) {
        if (error)
            *error = tr("Nome de arquivo inválido (%1).").arg(QDir::toNativeSeparators(path));
        return QString();
    }
    // Only project files are tracked, as deleteFiles refuses everything outside the project
    // folder.
    if (location == PdmfmAppFolders::ProjectLocation) {
        if (copiedIn) {
            m_copiedSinceSave.append(stored);
            m_addedSinceSave.append(stored);
        } else if (m_copiedSinceSave.contains(stored)) {
            // The file was copied in since the last save and then taken off the registry; listed
            // again, it counts once more as an addition that is not saved.
            m_addedSinceSave.append(stored);
        }
        // Withdraws a pending deletion, or commitSave would delete a file that is registered
        // again.
        m_removedSinceSave.removeOne(stored);
    }
    return tag;
}

// Unregisters a file and settles what becomes of it on disk. Only project files are affected
// there: one added since the save is deleted now if deleteNow is set, and the rest wait in
// m_removedSinceSave. Files in other locations just leave the registry.
bool PdmfmFileManager::removeFile(const QString &tag, bool deleteNow)
{
    CALL_STACK_SCOPE("PdmfmFileManager::removeFile");
    const auto it = m_entries.find(tag);
    if (it == m_entries.end())
        return false;
    // A copy and not a reference, because its path and row are still needed after the entry is
    // erased.
    const PdmfmFileEntry removed = *it;
    if (removed.location == PdmfmAppFolders::ProjectLocation) {
        if (m_addedSinceSave.contains(removed.path)) {
            if (deleteNow) {
                QString ignored;
                deleteFiles(QStringList(removed.path), ignored);
            } else {
                m_removedSinceSave.append(removed.path);
            }
            m_addedSinceSave.removeOne(removed.path);
        } else {
            // The file is not listed as added, so the saved project may still refer to it; it
            // stays on disk until the next save, whatever deleteNow says.
            m_removedSinceSave.append(removed.path);
        }
    }
    m_entries.erase(it);
    // The reference supplies the row number, so the row goes first and the reference is given back
    // afterwards.
    if (removed.row && removed.row->row() >= 0)
        m_group->removeRows(removed.row->row(), 1);
    if (m_dataManager && removed.row)
        m_dataManager->removeObject(PdmSharedBaseObject(removed.row));
    return true;
}

// Points an entry to another path while its tag and row stay the same. Nothing is moved on disk
// and the new file need not exist; a path already held by another tag is refused.
bool PdmfmFileManager::relocateFile(const QString &tag, const QString &newPath, QString &error)
{
    CALL_STACK_SCOPE("PdmfmFileManager::relocateFile");
    const auto it = m_entries.find(tag);
    if (it == m_entries.end()) {
        error = tr("Arquivo associado com tag %1 não está cadastrado.").arg(tag);
        return false;
    }
    int location = 0;
    const QString stored = splitPath(newPath, location);
    if (stored.isEmpty()) {
        error = tr("Nome de arquivo inválido (%1).").arg(QDir::toNativeSeparators(newPath));
        return false;
    }
    if (!findTag(canonicalPath(newPath.trimmed()), tag).isEmpty()) {
        error = tr("Arquivo (%1) já se encontra cadastrado no projeto").arg(QDir::toNativeSeparators(newPath));
        return false;
    }
    it->location = location;
    it->path = stored;
    writeEntry(*it);
    return true;
}

bool PdmfmFileManager::setFileLocation(const QString &tag, int location)
{
    CALL_STACK_SCOPE("PdmfmFileManager::setFileLocation");
    const auto it = m_entries.find(tag);
    if (it == m_entries.end())
        return false;
    it->location = location;
    return true;
}

// Builds the target from the folder for this kind and location plus the bare file name, so the
// folders of the source are dropped. The result may already exist: callers settle that with
// uniqueFileName or pdmfmClaimName.
QString PdmfmFileManager::destinationPath(const QString &source, const QString &kind, int location,
                                          const QString &projectFolder, QString &message) const
{
    CALL_STACK_SCOPE("PdmfmFileManager::destinationPath");
    const QString name = QFileInfo(source).fileName();
    if (name.isEmpty()) {
        message = tr("Arquivo a ser copiado possui nome inválido (%1)").arg(QDir::toNativeSeparators(source));
        return QString();
    }
    const QString folder = appFolders ? appFolders->locationDir(kind, location, projectFolder, true) : QString();
    if (folder.isEmpty()) {
        message = tr("Erro obtendo localização para onde o arquivo (%1) deve ser copiado")
                      .arg(QDir::toNativeSeparators(source));
        return QString();
    }
    return folder + QLatin1Char('/') + name;
}

// For an existing path, mode 0 refuses with a message, 1 returns it unchanged to be overwritten,
// and other values look for a numbered name. A path that does not exist is returned as it is in
// every mode.
QString PdmfmFileManager::uniqueFileName(const QString &path, int mode, QString &message)
{
    CALL_STACK_SCOPE("PdmfmFileManager::uniqueFileName");
    if (!QFileInfo::exists(path))
        return path;
    if (mode == 0) {
        message = tr("Já existe um arquivo de nome %1. Cópia não pode ser efetuada.").arg(QDir::toNativeSeparators(path));
        return QString();
    }
    if (mode == 1)
        return path;
    const QString free = pdmfmNumberedName(path, QSet<QString>());
    if (free.isEmpty())
        message = tr("Não foi possível encontrar um nome único para o arquivo %1.").arg(QDir::toNativeSeparators(path));
    return free;
}

// Carries on after a failure and adds one line per file to message, which is cleared on entry;
// true means that no line was added.
bool PdmfmFileManager::deleteFiles(const QStringList &paths, QString &message) const
{
    CALL_STACK_SCOPE("PdmfmFileManager::deleteFiles");
    message.clear();
    for (const QString &path : paths) {
        // importFile passes full paths, the lists hold relative ones. With project "/prj", an
        // entry "../x" becomes "/prj/../x", which isInsideFolder cleans to "/x" and refuses.
        const QString full = QDir::isAbsolutePath(path) ? path : projectDir + QLatin1Char('/') + path;
        // Only files of the project folder: the paths come from the registry, which came from a file.
        if (projectDir.isEmpty() || !isInsideFolder(full, projectDir)) {
            message += tr("Erro removendo arquivo %1\n").arg(QDir::toNativeSeparators(full));
            continue;
        }
        // A file that is already gone counts as deleted and gives no error.
        if (QFileInfo::exists(full) && !QFile::remove(full))
            message += tr("Erro removendo arquivo %1\n").arg(QDir::toNativeSeparators(full));
    }
    return message.isEmpty();
}

// Ends a save: deletes the files it made superfluous and empties the lists, so the present state
// becomes the one that later changes are measured from. To be called only once the save has
// succeeded, since the deletions cannot be taken back.
void PdmfmFileManager::commitSave(bool savedAs, const QString &newDir)
{
    CALL_STACK_SCOPE("PdmfmFileManager::commitSave");
    // With the target forgotten, a later undoSaveAs removes no folders.
    m_saveAsTarget.clear();
    m_saveAsFoldersBefore.clear();
    // Example: a.lua was saved earlier and now removed, b.lua was imported, c.lua was imported and
    // removed again. A plain save deletes a.lua and c.lua; a save as deletes b.lua and c.lua from
    // the old folder and leaves a.lua, which the old project still lists.
    QStringList doomed;
    if (savedAs) {
        // The old folder goes back to the state of its last save.
        for (const QString &path : std::as_const(m_removedSinceSave))
            if (m_copiedSinceSave.contains(path))
                doomed.append(path);
        doomed += m_addedSinceSave;
    } else {
        doomed = m_removedSinceSave;
    }
    QString message;
    if (!deleteFiles(doomed, message))
        reportDeleteFailures(message);
    else
        m_lastDeleteMessage.clear();
    // Changed only after the deletions, because the relative paths in doomed refer to the old
    // folder.
    if (savedAs)
        projectDir = newDir;
    m_copiedSinceSave.clear();
    m_addedSinceSave.clear();
    m_removedSinceSave.clear();
}

// Returns the destinations of the finished copies in the order of the sources. A failed or
// cancelled run gives a shorter list, which is how copyToProject and copyForSaveAs notice it;
// message receives only the first error.
QStringList PdmfmFileManager::copyFiles(const QStringList &sources, const QStringList &destinations, bool &cancelled,
                                        QString &message, bool stopOnError, int conflictPolicy)
{
    CALL_STACK_SCOPE("PdmfmFileManager::copyFiles");
    cancelled = false;
    PdmfmFileCopier copier;
    copier.setConflictPolicy(conflictPolicy);
    copier.setStopOnError(stopOnError);
    for (int i = 0; i < sources.size(); ++i)
        copier.addJob(sources.at(i), destinations.value(i));
    copier.execCopy(cancelled);
    QStringList copied;
    bool failed = false;
    for (int i = 0; i < copier.jobCount(); ++i) {
        const PdmfmCopyJob &job = copier.job(i);
        // Jobs that never started, or started and failed, are left out of the result.
        if (job.started && job.succeeded) {
            copied.append(job.destinations.value(0));
        } else if (!failed && !job.error.isEmpty()) {
            message = job.error;
            failed = true;
        }
    }
    return copied;
}

// Brings one outside file in: destinationPath picks the folder, uniqueFileName settles the name,
// copyFiles copies and registerFile lists the result. Returns the tag, or an empty string if one
// of these steps fails. mode rules both the choice of name and the copier's handling of conflicts.
QString PdmfmFileManager::importFile(const QString &source, int location, const QString &kind, int mode,
                                     bool &cancelled, QString &message)
{
    CALL_STACK_SCOPE("PdmfmFileManager::importFile");
    cancelled = false;
    QString destination = destinationPath(source, kind, location, projectDir, message);
    if (destination.isEmpty())
        return QString();
    destination = uniqueFileName(destination, mode, message);
    if (destination.isEmpty())
        return QString();
    const QStringList copied = copyFiles(QStringList(source), QStringList(destination), cancelled, message, true, mode);
    if (copied.isEmpty())
        return QString();
    QString error;
    const QString tag = registerFile(copied.first(), kind, &error, true);
    if (tag.isEmpty()) {
        message = error;
        // A string of its own, because deleteFiles clears the one it receives and the registration
        // error would be lost.
        QString deleteMessage;
        if (!deleteFiles(copied, deleteMessage))
            message += QLatin1Char('\n') + deleteMessage;
        return QString();
    }
    return tag;
}

// Plans every copy first, then copies, and changes entries only when all copies succeeded. After a
// failure or cancellation the registry is as before, and created lists the copies that were made.
bool PdmfmFileManager::copyToProject(const QStringList &tags, QStringList &created, bool &cancelled, QString &error)
{
    CALL_STACK_SCOPE("PdmfmFileManager::copyToProject");
    created.clear();
    cancelled = false;
    error.clear();
    QStringList sources;
    QStringList destinations;
    QSet<QString> taken;
    for (const QString &tag : tags) {
        const PdmfmFileEntry *found = entry(tag);
        if (!found) {
            error = tr("Arquivo associado com tag %1 não está cadastrado.").arg(tag);
            return false;
        }
        const QString source = fullPath(*found);
        QString destination;
        // A user file keeps its relative path, so "maps/a.lua" lands in "maps" of the project.
        // Files from other locations go by name into the project folder for their kind.
        if (found->location == PdmfmAppFolders::UserLocation) {
            destination = QDir::cleanPath(projectDir + QLatin1Char('/') + found->path);
            if (!QDir().mkpath(QFileInfo(destination).path())) {
                error = tr("Erro criando diretório %1").arg(QDir::toNativeSeparators(QFileInfo(destination).path()));
                return false;
            }
        } else {
            destination = destinationPath(source, found->kind, PdmfmAppFolders::ProjectLocation, projectDir, error);
            if (destination.isEmpty())
                return false;
        }
        // Free on disk and among the copies of this call, so that no copy lands on another.
        destination = pdmfmClaimName(destination, QFileInfo::exists(destination), taken);
        if (destination.isEmpty()) {
            error = tr("Não foi possível encontrar um nome único para o arquivo %1.").arg(QDir::toNativeSeparators(source));
            return false;
        }
        sources.append(source);
        destinations.append(destination);
    }
    // Overwriting replaces nothing known here, as each destination was found free and claimed in
    // the loop above.
    created = copyFiles(sources, destinations, cancelled, error, true, PdmfmFileCopier::OverwriteConflict);
    if (created.size() < tags.size())
        return false;
    for (int i = 0; i < tags.size(); ++i) {
        // operator[] would insert an entry for an unknown tag, but every tag was looked up in the
        // first loop. The tag stays the same, so whoever holds it now gets the project copy.
        PdmfmFileEntry &moved = m_entries[tags.at(i)];
        moved.path = relativeToFolder(destinations.at(i), projectDir);
        moved.location = PdmfmAppFolders::ProjectLocation;
        writeEntry(moved);
    }
    return true;
}

// Every folder below folder, at any depth.
static QSet<QString> pdmfmFoldersUnder(const QString &folder)
{
    QSet<QString> result;
    // Hidden folders are included. Links to folders are not entered, as FollowSymlinks is not set,
    // so a circle of links cannot keep the walk going.
    QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        result.insert(it.next());
    return result;
}

// Copies the project files, and on request the linked and user files, into newDir. projectDir
// keeps its value, as commitSave changes it after the save. Linked and user entries become project
// entries of the new folder, with their former state put in saved for undoSaveAs. Until all copies
// have succeeded no entry is changed, so an early return leaves saved empty and the registry as it
// was.
bool PdmfmFileManager::copyForSaveAs(const QString &newDir, bool includeLinked, bool includeUser, QStringList &created,
                                     QList<PdmfmFileEntry> &saved, bool &folderCreated, bool &cancelled,
                                     QString &message)
{
    CALL_STACK_SCOPE("PdmfmFileManager::copyForSaveAs");
    created.clear();
    saved.clear();
    folderCreated = false;
    cancelled = false;
    m_saveAsTarget.clear();
    m_saveAsFoldersBefore.clear();
    if (!QFileInfo(newDir).isDir()) {
        if (!QDir().mkpath(newDir)) {
            message = tr("Erro criando diretório %1").arg(QDir::toNativeSeparators(newDir));
            return false;
        }
        // For a new folder m_saveAsTarget stays empty, so undoSaveAs removes no folders; the flag
        // tells the caller that the folder itself is new.
        folderCreated = true;
    } else {
        // A folder that was there keeps only what it had if the save as fails.
        m_saveAsTarget = newDir;
        m_saveAsFoldersBefore = pdmfmFoldersUnder(newDir);
    }
    // Runs after the snapshot of existing folders, so that the subfolders made here count as new
    // and can be removed again.
    if (appFolders && !appFolders->createSubfolders(newDir, message))
        return false;
    const int otherMask = (includeLinked ? int(PdmfmAppFolders::LinkedLocation) : 0)
        | (includeUser ? int(PdmfmAppFolders::UserLocation) : 0);
    // Project tags must head the list: their destinations have to be in taken before any linked or
    // user file claims a name.
    QStringList tags = files(PdmfmAppFolders::ProjectLocation, QStringList());
    if (otherMask)
        tags += files(otherMask, QStringList());
    // Files that are missing cannot travel; the user was told of them before the save.
    QStringList pairTags;
    // Runs parallel to pairTags and destinations. A skipped file is left out of all three, so one
    // index means the same file in each.
    QStringList sources;
    QStringList destinations;
    QSet<QString> taken;
    for (const QString &tag : std::as_const(tags)) {
        const PdmfmFileEntry &e = m_entries[tag];
        const QString source = fullPath(e);
        if (source.isEmpty() || !QFileInfo(source).isFile())
            continue;
        QString destination;
        if (e.location == PdmfmAppFolders::LinkedLocation) {
            destination = destinationPath(e.path, e.kind, PdmfmAppFolders::ProjectLocation, newDir, message);
            if (destination.isEmpty())
                return false;
        } else {
            destination = QDir::cleanPath(newDir + QLatin1Char('/') + e.path);
            QDir().mkpath(QFileInfo(destination).path());
        }
        // The project's own files come first and keep their names; a linked or user file whose
        // place one of them (or an earlier copy) holds takes a numbered free name.
        if (e.location == PdmfmAppFolders::ProjectLocation) {
            taken.insert(destination);
        } else {
            // The flag is false because a file already in newDir is no reason to rename: the copy
            // overwrites it. Only names used in this call count, so with "maps/a.lua" in the
            // project, a linked "a.lua" bound for "maps" becomes "maps/a_01.lua", or the next
            // number if that exists.
            destination = pdmfmClaimName(destination, false, taken);
            if (destination.isEmpty()) {
                message = tr("Não foi possível encontrar um nome único para o arquivo %1.")
                              .arg(QDir::toNativeSeparators(source));
                return false;
            }
        }
        pairTags.append(tag);
        sources.append(source);
        destinations.append(destination);
    }
    // Does not stop at the first error, so created lists every copy that could be made; a single
    // one lacking still makes the call fail.
    created = copyFiles(sources, destinations, cancelled, message, false, PdmfmFileCopier::OverwriteConflict);
    if (created.size() < sources.size())
        return false;
    for (int i = 0; i < pairTags.size(); ++i) {
        PdmfmFileEntry &moved = m_entries[pairTags.at(i)];
        // Its relative path is as valid in the new folder as in the old, so the entry needs no
        // change.
        if (moved.location == PdmfmAppFolders::ProjectLocation)
            continue;
        // Has to come before the two assignments below, since undoSaveAs restores exactly these
        // values.
        saved.append(moved);
        moved.path = relativeToFolder(destinations.at(i), newDir);
        moved.location = PdmfmAppFolders::ProjectLocation;
        writeEntry(moved);
    }
    return true;
}

// Puts the entries changed by copyForSaveAs back and removes the folders it added to an existing
// target. The copied files are not deleted here; they must be gone before the call, because rmdir
// takes only empty folders.
void PdmfmFileManager::undoSaveAs(const QList<PdmfmFileEntry> &saved)
{
    CALL_STACK_SCOPE("PdmfmFileManager::undoSaveAs");
    for (const PdmfmFileEntry &old : saved) {
        // Looked up by tag, and an entry removed in the meantime is skipped and not created anew.
        const auto it = m_entries.find(old.tag);
        if (it == m_entries.end())
            continue;
        it->path = old.path;
        it->location = old.location;
        writeEntry(*it);
    }
    if (m_saveAsTarget.isEmpty())
        return;
    // Deepest first; a folder that still holds something stays.
    QStringList made = pdmfmFoldersUnder(m_saveAsTarget).subtract(m_saveAsFoldersBefore).values();
    // A subfolder's path is longer than its parent's, so sorting by length removes "/n/maps/old"
    // before "/n/maps", which may be empty only then.
    std::sort(made.begin(), made.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &folder : std::as_const(made))
        QDir().rmdir(folder);
    // Forgotten after use, so that a second call cannot remove folders made later.
    m_saveAsTarget.clear();
    m_saveAsFoldersBefore.clear();
}

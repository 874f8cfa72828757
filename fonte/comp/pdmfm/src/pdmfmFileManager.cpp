#include "pdmfmFileManager.h"

#include "callStack.h"
#include "pdmProject.h"
#include "pdmfmAppFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

PdmfmFileManager::PdmfmFileManager(const PdmSharedProject &project, PdmDataManager *dataManager,
                                   PdmfmAppFolders *folders)
    : appFolders(folders), m_project(project), m_dataManager(dataManager)
{
    CALL_STACK_SCOPE("PdmfmFileManager::PdmfmFileManager");
}

PdmfmFileManager::~PdmfmFileManager()
{
    CALL_STACK_SCOPE("PdmfmFileManager::~PdmfmFileManager");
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

bool PdmfmFileManager::setupComponent(bool newProject, const QString &dbDir, QString &message)
{
    CALL_STACK_SCOPE("PdmfmFileManager::setupComponent");
    message.clear();
    projectDir = dbDir;
    if (newProject) {
        m_files.clear();
        m_nextTag = 1;
    }
    return true;
}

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
    QString tail;
    while (!head.isEmpty() && head != QLatin1String("/")) {
        const QString resolved = QFileInfo(head).canonicalFilePath();
        if (!resolved.isEmpty())
            return QDir::cleanPath(resolved + QLatin1Char('/') + tail);
        const int slash = head.lastIndexOf(QLatin1Char('/'));
        tail = tail.isEmpty() ? head.mid(slash + 1) : head.mid(slash + 1) + QLatin1Char('/') + tail;
        head = slash > 0 ? head.left(slash) : QStringLiteral("/");
    }
    return QDir::cleanPath(QLatin1Char('/') + tail);
}

QString PdmfmFileManager::relativeToFolder(const QString &path, const QString &folder)
{
    CALL_STACK_SCOPE("PdmfmFileManager::relativeToFolder");
    if (path.isEmpty() || folder.isEmpty())
        return QString();
    const QString p = canonicalPath(path);
    QString f = canonicalPath(folder);
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    if (p.size() <= f.size() || !p.startsWith(f, Qt::CaseSensitive))
        return QString();
    return p.mid(f.size());
}

bool PdmfmFileManager::isInsideFolder(const QString &path, const QString &folder)
{
    CALL_STACK_SCOPE("PdmfmFileManager::isInsideFolder");
    return !relativeToFolder(path, folder).isEmpty();
}

QString PdmfmFileManager::locationFolder(int location) const
{
    CALL_STACK_SCOPE("PdmfmFileManager::locationFolder");
    switch (location) {
    case PdmfmAppFolders::ProjectLocation:
        return projectDir;
    case PdmfmAppFolders::UserLocation:
        return appFolders ? appFolders->userDir() : QString();
    case PdmfmAppFolders::SystemLocation:
        return appFolders ? appFolders->configDir() : QString();
    default:
        return QString();
    }
}

QString PdmfmFileManager::fullPath(const FileData &data) const
{
    CALL_STACK_SCOPE("PdmfmFileManager::fullPath");
    if (data.location == PdmfmAppFolders::LinkedLocation)
        return QDir::cleanPath(data.path);
    const QString folder = locationFolder(data.location);
    if (folder.isEmpty())
        return QString();
    return QDir::cleanPath(folder + QLatin1Char('/') + data.path);
}

QString PdmfmFileManager::addFile(const QString &type, int location, const QString &relativePath)
{
    CALL_STACK_SCOPE("PdmfmFileManager::addFile");
    FileData data;
    data.type = type;
    data.location = location;
    data.path = relativePath;
    const qint64 tag = m_nextTag++;
    m_files.insert(tag, data);
    return QString::number(tag);
}

QStringList PdmfmFileManager::files(int locations, const QStringList &types) const
{
    CALL_STACK_SCOPE("PdmfmFileManager::files");
    QStringList tags;
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        if (locations != 0 && !(locations & it->location))
            continue;
        if (!types.isEmpty() && !types.contains(it->type))
            continue;
        tags.append(QString::number(it.key()));
    }
    return tags;
}

QStringList PdmfmFileManager::missingFiles() const
{
    CALL_STACK_SCOPE("PdmfmFileManager::missingFiles");
    QStringList tags;
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        const QString path = fullPath(*it);
        if (path.isEmpty() || !QFileInfo(path).isFile())
            tags.append(QString::number(it.key()));
    }
    return tags;
}

bool PdmfmFileManager::fileData(const QString &tag, FileData &data) const
{
    CALL_STACK_SCOPE("PdmfmFileManager::fileData");
    bool ok = false;
    const auto it = m_files.constFind(tag.toLongLong(&ok));
    if (!ok || it == m_files.cend())
        return false;
    data = *it;
    return true;
}

QString PdmfmFileManager::filePath(const QString &tag) const
{
    CALL_STACK_SCOPE("PdmfmFileManager::filePath");
    FileData data;
    return fileData(tag, data) ? fullPath(data) : QString();
}

bool PdmfmFileManager::locate(const QString &path, int &location, QString &relativePath) const
{
    CALL_STACK_SCOPE("PdmfmFileManager::locate");
    if (path.isEmpty() || QFileInfo(path).isRelative())
        return false;
    for (int candidate : {int(PdmfmAppFolders::ProjectLocation), int(PdmfmAppFolders::UserLocation)}) {
        const QString folder = locationFolder(candidate);
        const QString relative = relativeToFolder(path, folder);
        if (!relative.isEmpty()) {
            location = candidate;
            relativePath = relative;
            return true;
        }
    }
    location = PdmfmAppFolders::LinkedLocation;
    relativePath = canonicalPath(path);
    return true;
}

QString PdmfmFileManager::findTag(const QString &canonical, const QString &except) const
{
    CALL_STACK_SCOPE("PdmfmFileManager::findTag");
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        const QString tag = QString::number(it.key());
        if (tag != except && canonicalPath(fullPath(*it)) == canonical)
            return tag;
    }
    return QString();
}

QString PdmfmFileManager::registerFile(const QString &path, const QString &fileType, QString *error,
                                       bool copy)
{
    CALL_STACK_SCOPE("PdmfmFileManager::registerFile");
    QString source = path;
    if (copy && appFolders) {
        const QString folder = appFolders->locationDir(fileType, PdmfmAppFolders::ProjectLocation,
                                                       projectDir, true);
        const QString target = folder.isEmpty() ? QString() : folder + QLatin1Char('/') + QFileInfo(path).fileName();
        if (target.isEmpty() || (canonicalPath(target) != canonicalPath(path) && !QFile::copy(path, target))) {
            if (error)
                *error = tr("Nome de arquivo inválido (%1).").arg(QDir::toNativeSeparators(path));
            return QString();
        }
        source = target;
    }
    int location = 0;
    QString relative;
    if (!locate(source, location, relative)) {
        if (error)
            *error = tr("Nome de arquivo inválido (%1).").arg(QDir::toNativeSeparators(path));
        return QString();
    }
    if (!findTag(canonicalPath(source), QString()).isEmpty()) {
        if (error)
            *error = tr("Arquivo (%1) já se encontra cadastrado no projeto").arg(QDir::toNativeSeparators(source));
        return QString();
    }
    return addFile(fileType, location, relative);
}

bool PdmfmFileManager::removeFile(const QString &tag, bool deleteFile)
{
    CALL_STACK_SCOPE("PdmfmFileManager::removeFile");
    FileData data;
    if (!fileData(tag, data))
        return false;
    const QString path = fullPath(data);
    m_files.remove(tag.toLongLong());
    if (deleteFile && !path.isEmpty())
        QFile::remove(path);
    return true;
}

bool PdmfmFileManager::relocateFile(const QString &tag, const QString &newPath, QString &error)
{
    CALL_STACK_SCOPE("PdmfmFileManager::relocateFile");
    FileData data;
    if (!fileData(tag, data)) {
        error = tr("Arquivo associado com tag %1 não está cadastrado.").arg(tag);
        return false;
    }
    int location = 0;
    QString relative;
    if (!locate(newPath, location, relative)) {
        error = tr("Nome de arquivo inválido (%1).").arg(QDir::toNativeSeparators(newPath));
        return false;
    }
    if (!findTag(canonicalPath(newPath), tag).isEmpty()) {
        error = tr("Arquivo (%1) já se encontra cadastrado no projeto").arg(QDir::toNativeSeparators(newPath));
        return false;
    }
    FileData &entry = m_files[tag.toLongLong()];
    entry.location = location;
    entry.path = relative;
    return true;
}

bool PdmfmFileManager::setFileLocation(const QString &tag, int location)
{
    CALL_STACK_SCOPE("PdmfmFileManager::setFileLocation");
    FileData data;
    if (!fileData(tag, data))
        return false;
    m_files[tag.toLongLong()].location = location;
    return true;
}

bool PdmfmFileManager::copyToProject(const QStringList &tags, QStringList &created, bool &cancelled,
                                     QString &error)
{
    CALL_STACK_SCOPE("PdmfmFileManager::copyToProject");
    created.clear();
    cancelled = false;
    error.clear();
    QMap<qint64, FileData> moved;
    for (const QString &tag : tags) {
        FileData data;
        if (!fileData(tag, data)) {
            error = tr("Arquivo associado com tag %1 não está cadastrado.").arg(tag);
            return false;
        }
        const QString source = fullPath(data);
        const QString folder = appFolders ? appFolders->locationDir(data.type, PdmfmAppFolders::ProjectLocation,
                                                                    projectDir, true)
                                          : QString();
        if (folder.isEmpty()) {
            error = tr("Erro criando diretório %1\n").arg(QDir::toNativeSeparators(projectDir));
            return false;
        }
        const QString target = folder + QLatin1Char('/') + QFileInfo(source).fileName();
        // Never write over a file the project folder already holds.
        if (QFileInfo::exists(target) || !QFile::copy(source, target)) {
            error = tr("Ocorreu um erro na tentativa de copiar o arquivo.\nO arquivo não foi importado.");
            return false;
        }
        created.append(target);
        data.location = PdmfmAppFolders::ProjectLocation;
        data.path = relativeToFolder(target, projectDir);
        moved.insert(tag.toLongLong(), data);
    }
    for (auto it = moved.cbegin(); it != moved.cend(); ++it)
        m_files[it.key()] = *it;
    return true;
}

/*
 * Keeps the registry of file kinds and resolves the program, configuration, user, help and library
 * folders from settings. The order of calls matters: setupUserDir() gathers the sub-folders of the
 * kinds registered so far, and createSubfolders() and removeSubfolders() work on what it gathered.
 * findConfigDir() and setupUserDir() fill the members that expand() puts in place of $APPCONFIG
 * and $USER, so they must come before registerPaths() and registerFiles() when the settings use
 * those words.
 */
#include "pdmfmAppFolders.h"

#include "callStack.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {
QString pdmfmAppFoldersSetting(const QString &key)
{
    // A missing key and an empty value both give an empty string, so callers cannot tell them
    // apart and treat both as "not set".
    return QSettings().value(key).toString();
}
}

PdmfmAppFolders::PdmfmAppFolders(const QString &applicationDir)
{
    CALL_STACK_SCOPE("PdmfmAppFolders::PdmfmAppFolders");
    QString dir = applicationDir;
    if (dir.isEmpty()) {
        // canonicalPath() resolves symbolic links, so a linked program finds its real folder; it
        // is empty when the file cannot be resolved, hence the fallback.
        dir = QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
        if (dir.isEmpty())
            dir = QCoreApplication::applicationDirPath();
    }
    // Cleaning drops a trailing slash, without which the endsWith() tests below would miss
    // "/app/release/".
    dir = QDir::cleanPath(dir);
    // Both tails are tried once, in this order: "/app/release" becomes "/app", and
    // "/app/release/debug" loses both.
    for (const QString &tail : {QStringLiteral("/debug"), QStringLiteral("/release")}) {
        // Only the build tools' lower-case names: a folder named "Release" is the user's.
        if (dir.endsWith(tail, Qt::CaseSensitive))
            dir.chop(tail.size());
    }
    m_applicationDir = dir;
    // The fallback entry for the description and icon look-ups. Its empty settings key means no
    // setting can move it, and its empty sub-folder makes setupUserDir() skip it.
    registerFileType(QStringLiteral("Unknown"), QT_TRANSLATE_NOOP("Path", "Outros"), QString(), QString(),
                     ProjectLocation, QStringLiteral(":/file/icons/fileTypeUnknown.png"));
}

PdmfmAppFolders::~PdmfmAppFolders()
{
    CALL_STACK_SCOPE("PdmfmAppFolders::~PdmfmAppFolders");
}

QString PdmfmAppFolders::expand(const QString &text) const
{
    CALL_STACK_SCOPE("PdmfmAppFolders::expand");
    if (text.isEmpty())
        return QString();
    QString result = text;
    // Plain text replacement: while m_userDir or m_configDir is still empty, its word simply
    // vanishes, so "$USER/lib" would become "/lib".
    result.replace(QLatin1String("$HOME"), QDir::homePath());
    result.replace(QLatin1String("$USER"), m_userDir);
    // "$APPCONFIG" first: "$APP" is its prefix.
    result.replace(QLatin1String("$APPCONFIG"), m_configDir);
    result.replace(QLatin1String("$APP"), m_applicationDir);
    return QDir::cleanPath(result);
}

// Gives the folder the settings ask for, whether or not it exists; setupUserDir() checks it and
// makes it current. Only $HOME is expanded, because the value of $USER is what is being worked out
// here.
QString PdmfmAppFolders::userDirSetting() const
{
    CALL_STACK_SCOPE("PdmfmAppFolders::userDirSetting");
    QString setting = pdmfmAppFoldersSetting(QStringLiteral("userPath"));
    if (setting.isEmpty())
        setting = QStringLiteral("$HOME/") + QCoreApplication::applicationName();
    setting.replace(QLatin1String("$HOME"), QDir::homePath());
    return QDir::cleanPath(setting);
}

// Registers a kind or replaces the one of the same name. The default location applies unless the
// setting under settingsKey holds "project", "user" or "linked" in any letter case; other text
// leaves the default.
void PdmfmAppFolders::registerFileType(const QString &name, const QString &description,
                                       const QString &subFolder, const QString &settingsKey,
                                       int defaultLocation, const QString &iconResourcePath, const QIcon &icon)
{
    CALL_STACK_SCOPE("PdmfmAppFolders::registerFileType");
    FileType type;
    type.description = description;
    type.subFolder = subFolder;
    type.settingsKey = settingsKey;
    type.location = defaultLocation;
    type.iconPath = iconResourcePath;
    type.icon = icon;
    if (!settingsKey.isEmpty()) {
        const QString setting = pdmfmAppFoldersSetting(settingsKey).toLower();
        if (setting == QLatin1String("project"))
            type.location = ProjectLocation;
        else if (setting == QLatin1String("user"))
            type.location = UserLocation;
        else if (setting == QLatin1String("linked"))
            type.location = LinkedLocation;
    }
    // A kind can go to the user folder only if that folder exists at this moment. Before
    // setupUserDir() has run, the folder is taken from the settings, so a kind registered before
    // the folder is created falls back to the project.
    if (type.location == UserLocation) {
        const QString user = m_userDir.isEmpty() ? userDirSetting() : m_userDir;
        if (!QFileInfo(user).isDir())
            type.location = ProjectLocation;
    }
    // Registering a name again keeps its place in fileTypes and adds no duplicate; only the data
    // in m_types changes.
    if (!m_types.contains(name))
        fileTypes.append(name);
    m_types.insert(name, type);
}

// Translates at each call rather than at registration, so a translator installed later still takes
// effect.
QString PdmfmAppFolders::fileTypeDescription(const QString &type) const
{
    CALL_STACK_SCOPE("PdmfmAppFolders::fileTypeDescription");
    // A kind never registered is "Outros", as the registry files it.
    auto it = m_types.constFind(type);
    if (it == m_types.cend())
        it = m_types.constFind(QStringLiteral("Unknown"));
    if (it == m_types.cend())
        return QString();
    return QCoreApplication::translate("Path", it->description.toUtf8().constData());
}

QIcon PdmfmAppFolders::fileTypeIcon(const QString &type) const
{
    CALL_STACK_SCOPE("PdmfmAppFolders::fileTypeIcon");
    auto it = m_types.constFind(type);
    if (it == m_types.cend())
        it = m_types.constFind(QStringLiteral("Unknown"));
    if (it == m_types.cend())
        return QIcon();
    // An icon given at registration wins over the resource path, which is loaded only when asked
    // for. With neither, the result is a null icon.
    if (!it->icon.isNull() || it->iconPath.isEmpty())
        return it->icon;
    return QIcon(it->iconPath);
}

// An unregistered kind gives an empty string, which locationDir() takes as "no sub-folder".
QString PdmfmAppFolders::fileTypeSubFolder(const QString &type) const
{
    CALL_STACK_SCOPE("PdmfmAppFolders::fileTypeSubFolder");
    return m_types.value(type).subFolder;
}

int PdmfmAppFolders::fileTypeLocation(const QString &type) const
{
    CALL_STACK_SCOPE("PdmfmAppFolders::fileTypeLocation");
    const auto it = m_types.constFind(type);
    return it == m_types.cend() ? int(ProjectLocation) : it->location;
}

// The first existing candidate wins. With working folder /work and program folder /app, "config"
// is tried as /work/config, then /app/config. On failure m_configDir keeps its earlier value and
// message lists the places tried.
bool PdmfmAppFolders::findConfigDir(const QString &folderName, QString &message)
{
    CALL_STACK_SCOPE("PdmfmAppFolders::findConfigDir");
    // An absolute folder is the only place looked in; a relative one is looked for in the
    // working folder, then in the program's.
    QStringList candidates;
    if (QDir::isAbsolutePath(folderName)) {
        candidates << QDir::cleanPath(folderName);
    } else {
        candidates << QDir::cleanPath(QDir::current().absoluteFilePath(folderName))
                   << QDir::cleanPath(m_applicationDir + QLatin1Char('/') + folderName);
    }
    for (const QString &candidate : std::as_const(candidates)) {
        if (QFileInfo(candidate).isDir()) {
            m_configDir = candidate;
            message.clear();
            return true;
        }
    }
    QStringList shown;
    for (const QString &candidate : std::as_const(candidates))
        shown << QDir::toNativeSeparators(candidate);
    message = tr("Diretório não encontrado.\nOpções buscadas:\n") + shown.join(QLatin1Char('\n'));
    return false;
}

// Returns false with a message if the user folder is missing and may not or cannot be created, or
// if one of its sub-folders fails.
bool PdmfmAppFolders::setupUserDir(const QSet<QString> &subFolders, QString &message)
{
    CALL_STACK_SCOPE("PdmfmAppFolders::setupUserDir");
    // Every kind's folder goes in each project folder; the user folder gets those of the kinds
    // a setting may send there, and the extra names.
    QSet<QString> userSubFolders = subFolders;
    for (const FileType &type : std::as_const(m_types)) {
        if (type.subFolder.isEmpty())
            continue;
        m_subFolders.insert(type.subFolder);
        // A kind without a settings key cannot be redirected by a setting, so its sub-folder is
        // wanted in projects only.
        if (!type.settingsKey.isEmpty())
            userSubFolders.insert(type.subFolder);
    }
    const QString folder = userDirSetting();
    if (!QFileInfo(folder).isDir()) {
        // Creation needs the user's consent in the settings; without the key the answer is no.
        if (!QSettings().value(QStringLiteral("createUserDir"), false).toBool()) {
            message = tr("Diretório pessoal do usuário não foi encontrado (%1).\nConfigurações atuais indicam que "
                         "este não deve ser criado pelo sistema.")
                          .arg(QDir::toNativeSeparators(folder));
            return false;
        }
        if (!QDir().mkpath(folder)) {
            message = tr("Erro criando diretório pessoal do usuário (%1).\n").arg(QDir::toNativeSeparators(folder));
            return false;
        }
    }
    // Set before the sub-folders are made: if one of them fails the result is false, yet userDir()
    // already gives the folder.
    m_userDir = folder;
    QStringList names(userSubFolders.cbegin(), userSubFolders.cend());
    names.sort();
    message.clear();
    for (const QString &name : std::as_const(names)) {
        // mkdir() also fails on a folder that is already there, so existing ones are tested first.
        // One failure does not stop the rest; the messages add up.
        if (!QFileInfo(folder + QLatin1Char('/') + name).isDir() && !QDir(folder).mkdir(name))
            message += tr("Erro criando diretório %1\n").arg(QDir::toNativeSeparators(folder + QLatin1Char('/') + name));
    }
    return message.isEmpty();
}

void PdmfmAppFolders::registerPaths(const QStringList &keys)
{
    CALL_STACK_SCOPE("PdmfmAppFolders::registerPaths");
    for (const QString &key : keys) {
        const QString setting = pdmfmAppFoldersSetting(key);
        QString folder = expand(setting);
        // A setting that names a missing folder counts as not set.
        if (!folder.isEmpty() && !QFileInfo(folder).isDir())
            folder.clear();
        // The old entry must go first, or path() below would return it instead of the default.
        m_paths.remove(key);
        if (folder.isEmpty())
            folder = path(key);
        else if (key == QLatin1String("helpPath"))
            m_helpDir = folder;
        m_paths.insert(key, folder);
    }
}

// Unlike registerPaths() there is no default: a missing file is stored as an empty name, which
// file() returns.
void PdmfmAppFolders::registerFiles(const QStringList &keys)
{
    CALL_STACK_SCOPE("PdmfmAppFolders::registerFiles");
    for (const QString &key : keys) {
        QString fileName = expand(pdmfmAppFoldersSetting(key));
        if (!fileName.isEmpty() && !QFileInfo(fileName).isFile())
            fileName.clear();
        m_files.insert(key, fileName);
    }
}

// Without a registered entry, "helpPath" falls back to the program's help folder and other keys to
// the home folder.
QString PdmfmAppFolders::path(const QString &key) const
{
    CALL_STACK_SCOPE("PdmfmAppFolders::path");
    const auto it = m_paths.constFind(key);
    if (it != m_paths.cend())
        return *it;
    if (key == QLatin1String("helpPath"))
        return m_applicationDir + QStringLiteral("/help");
    return QDir::homePath();
}

QString PdmfmAppFolders::file(const QString &key) const
{
    CALL_STACK_SCOPE("PdmfmAppFolders::file");
    return m_files.value(key);
}

// No setting means the configuration folder; a setting that names a missing folder gives an empty
// string instead of quietly using that default.
QString PdmfmAppFolders::libraryPath(const QString &name) const
{
    CALL_STACK_SCOPE("PdmfmAppFolders::libraryPath");
    const QString setting = pdmfmAppFoldersSetting(QStringLiteral("lib_paths/") + name);
    if (setting.isEmpty())
        return m_configDir;
    const QString folder = expand(setting);
    return QFileInfo(folder).isDir() ? folder : QString();
}

QString PdmfmAppFolders::helpDir() const
{
    CALL_STACK_SCOPE("PdmfmAppFolders::helpDir");
    return m_helpDir.isEmpty() ? m_applicationDir + QStringLiteral("/help") : m_helpDir;
}

QString PdmfmAppFolders::configDir() const
{
    CALL_STACK_SCOPE("PdmfmAppFolders::configDir");
    return m_configDir;
}

QString PdmfmAppFolders::applicationDir() const
{
    CALL_STACK_SCOPE("PdmfmAppFolders::applicationDir");
    return m_applicationDir;
}

QString PdmfmAppFolders::userDir() const
{
    CALL_STACK_SCOPE("PdmfmAppFolders::userDir");
    return m_userDir;
}

// Gives the folder for a kind at a location, or an empty string if the location has no folder of
// its own, as with LinkedLocation, or its base folder is not known.
QString PdmfmAppFolders::locationDir(const QString &type, int location, const QString &baseFolder,
                                     bool create) const
{
    CALL_STACK_SCOPE("PdmfmAppFolders::locationDir");
    QString folder;
    switch (location) {
    case ProjectLocation:
        folder = baseFolder;
        break;
    case UserLocation:
        folder = m_userDir;
        break;
    case SystemLocation:
        // The installation's own files: stored paths start with "config/" and the like.
        folder = m_applicationDir;
        break;
    default:
        return QString();
    }
    if (folder.isEmpty())
        return QString();
    const QString sub = m_types.value(type).subFolder;
    // Without a sub-folder the base folder itself is the answer, and it is not created even when
    // create is set.
    if (sub.isEmpty())
        return QDir::cleanPath(folder);
    const QString result = QDir::cleanPath(folder + QLatin1Char('/') + sub);
    if (create && !QFileInfo(result).isDir() && !QDir().mkpath(result))
        return QString();
    return result;
}

// Holds what setupUserDir() collected, so it is empty before that call. Sorting gives a stable
// order, which the set does not.
QStringList PdmfmAppFolders::subFolders() const
{
    CALL_STACK_SCOPE("PdmfmAppFolders::subFolders");
    QStringList list(m_subFolders.cbegin(), m_subFolders.cend());
    list.sort();
    return list;
}

// Carries on after a failure, so one call reports all the folders it could not make. The text is
// added to error, which is not cleared first.
bool PdmfmAppFolders::createSubfolders(const QString &folder, QString &error) const
{
    CALL_STACK_SCOPE("PdmfmAppFolders::createSubfolders");
    bool ok = true;
    for (const QString &sub : subFolders()) {
        const QString path = QDir::cleanPath(folder + QLatin1Char('/') + sub);
        if (QFileInfo(path).isDir())
            continue;
        if (!QDir().mkpath(path)) {
            pdmfmAppendLine(error, tr("Erro criando diretório %1\n").arg(QDir::toNativeSeparators(path)));
            ok = false;
        }
    }
    return ok;
}

bool PdmfmAppFolders::removeSubfolders(const QString &folder, QString &error) const
{
    CALL_STACK_SCOPE("PdmfmAppFolders::removeSubfolders");
    bool ok = true;
    for (const QString &sub : subFolders()) {
        const QString path = QDir::cleanPath(folder + QLatin1Char('/') + sub);
        if (!QFileInfo(path).isDir())
            continue;
        // rmdir() removes empty folders only: one that still holds files stays and is reported as
        // an error.
        if (!QDir().rmdir(path)) {
            pdmfmAppendLine(error, tr("Erro removendo diretório %1\n").arg(QDir::toNativeSeparators(path)));
            ok = false;
        }
    }
    return ok;
}

// Starts the sentence on a new line without doubling a break: both "a" and "a\n" followed by "b"
// give "a\nb". No break is added at the end.
void pdmfmAppendLine(QString &message, const QString &sentence)
{
    CALL_STACK_SCOPE("pdmfmAppendLine");
    if (!message.isEmpty() && !message.endsWith(QLatin1Char('\n')))
        message += QLatin1Char('\n');
    message += sentence;
}

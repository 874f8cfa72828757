// The project's pattern files: where each location keeps them, their registration in the
// project's file registry, and their writing.
#include "lithologyManager.h"

#include "callStack.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const char *const kLiPatternKind = "LitoPattern";
} // namespace

int LithologyManager::locationCode(const QString &location)
{
    if (location == locationText(userLocation))
        return PdmfmAppFolders::UserLocation;
    if (location == locationText(systemLocation))
        return PdmfmAppFolders::SystemLocation;
    // Patterns of no known location (taken from an image file) belong to the project.
    return PdmfmAppFolders::ProjectLocation;
}

QString LithologyManager::patternFolder(const LithologyPattern &pattern) const
{
    if (!m_folders)
        return QString();
    return m_folders->locationDir(QString::fromLatin1(kLiPatternKind), locationCode(pattern.location()), m_projectFolder,
                                  false);
}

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
        if (l.isReserved() || handled.contains(l.patternName()))
            continue;
        handled << l.patternName();
        LithologyPattern *p = pattern(l.patternName());
        QString file;
        if (p && patternFilePath(patternFolder(*p), p->name(), &file))
            p->setTag(registerPatternFile(file));
    }
    return true;
}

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
            if (!QDir().mkpath(folder) || !p->image().save(file, "PNG")) {
                error += tr("Arquivo de imagem '%1' referente ao padrão litologico '%2' não pôde ser salva.")
                             .arg(QDir::toNativeSeparators(file), p->name());
                ok = false;
                continue;
            }
        }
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
        const QString tag = registeredPatternTag(file);
        // A registered project file goes with the project's save (the registry deletes it then);
        // any other file goes now.
        bool removed = tag.isEmpty() || m_files->removeFile(tag, true);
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

/*
 * Prepares the module: PdmvInit() records the configuration directory, installs the pattern
 * binding and registers a creator for each track kind under its name. pdmvFindConfigFile() later
 * looks up files in that directory, so it returns an empty string until PdmvInit() has succeeded
 * once.
 */
#include "pdmvInit.h"

#include "callStack.h"
#include "pdmvBioStratTrack.h"
#include "pdmvDepthTrack.h"
#include "pdmvIhcTrack.h"
#include "pdmvImageTrack.h"
#include "pdmvLayerTrack.h"
#include "pdmvLitoTrack.h"
#include "pdmvLogTrack.h"
#include "pdmvMarkerTrack.h"
#include "pdmvPatternBinding.h"
#include "pdmvTrackFactory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
QString &pdmvConfigDir()
{
    static QString dir;
    return dir;
}
} // namespace

bool PdmvInit(QString configDir, QString *errorText)
{
    CALL_STACK_SCOPE("PdmvInit");
    // Checked before anything is changed, so a failed call leaves an earlier directory and the
    // registrations as they were.
    if (configDir.isEmpty() || !QFileInfo(configDir).isDir()) {
        if (errorText)
            *errorText = QCoreApplication::translate("Pdmv", "PDMV: Diretório de configuração [%1] não encontrado.\n")
                             .arg(configDir);
        return false;
    }
    pdmvConfigDir() = configDir;
    // Lithology managers made from now on publish the columns' pattern binding.
    PdmvPatternBinding::install();
    PdmvTrackFactory::registerCreator<PdmvDepthTrack>(QStringLiteral("depth"));
    PdmvTrackFactory::registerCreator<PdmvLogTrack>(QStringLiteral("log"));
    PdmvTrackFactory::registerCreator<PdmvLitoTrack>(QStringLiteral("lito"));
    PdmvTrackFactory::registerCreator<PdmvIhcTrack>(QStringLiteral("ihc"));
    PdmvTrackFactory::registerCreator<PdmvMarkerTrack>(QStringLiteral("marker"));
    PdmvTrackFactory::registerCreator<PdmvBioStratTrack>(QStringLiteral("biostrat"));
    PdmvTrackFactory::registerCreator<PdmvImageTrack>(QStringLiteral("image"));
    PdmvTrackFactory::registerCreator<PdmvLayerTrack>(QStringLiteral("layer"));
    return true;
}

QString pdmvFindConfigFile(const QString &name)
{
    CALL_STACK_SCOPE("pdmvFindConfigFile");
    // The pattern has no slash, which limits a lookup to files directly in the directory. It does
    // allow dots, so ".." needs its own test: "a.lua" passes, "sub/a.lua" and "a..lua" do not.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_.-]+$"));
    const QString &dir = pdmvConfigDir();
    if (dir.isEmpty() || !plainName.match(name).hasMatch() || name.contains(QLatin1String("..")))
        return QString();
    const QFileInfo file(dir + QLatin1Char('/') + name);
    if (!file.isFile())
        return QString();
    return file.canonicalFilePath();
}

#ifndef GISREFUSEDCHILD_H
#define GISREFUSEDCHILD_H

// Runs this test program again, one test function (with its data tag), in a process whose
// library path starts with an empty GDAL: GIS is refused there. The child sees the variable set
// and runs the test; the parent checks it ended well.

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

struct GisRefusedChild
{
    bool ended = false; // exit 0, the function passed
    QString log;
};

inline GisRefusedChild runGisRefusedChild(const char *variable, const QString &function, const QString &tag = QString())
{
    GisRefusedChild result;
#ifdef ZORNA_ZORNAGDAL_LIBRARY
    QTemporaryDir dir;
    QFile empty(dir.filePath(QStringLiteral(ZORNA_ZORNAGDAL_LIBRARY)));
    if (!dir.isValid() || !empty.open(QIODevice::WriteOnly))
        return result;
    empty.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString path = env.value(QStringLiteral("LD_LIBRARY_PATH"));
    env.insert(QStringLiteral("LD_LIBRARY_PATH"), path.isEmpty() ? dir.path() : dir.path() + QLatin1Char(':') + path);
    env.insert(QLatin1String(variable), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {tag.isEmpty() ? function : function + QLatin1Char(':') + tag});
    if (!child.waitForFinished(60000))
        return result;
    result.log = QString::fromUtf8(child.readAll());
    result.ended = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
                   && result.log.contains(QStringLiteral("PASS   : ")) && result.log.contains(QLatin1String("::") + function + QLatin1Char('('));
#endif
    return result;
}

#endif

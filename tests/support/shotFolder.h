#ifndef SHOTFOLDER_H
#define SHOTFOLDER_H

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// Where a test saves a picture for a look by eye: the folder ZORNA_SCREENSHOT_DIR names, else a
// temporary folder that goes with this object (the picture is still drawn and written, never into
// the checkout or the build's folders).
class TestShotFolder
{
public:
    QString filePath(const QString &name) const
    {
        const QString chosen = qEnvironmentVariable("ZORNA_SCREENSHOT_DIR");
        return chosen.isEmpty() ? m_temp.filePath(name) : QDir(chosen).filePath(name);
    }

private:
    QTemporaryDir m_temp;
};

#endif

// Every resource path the code and the configuration scripts name is in the program's resources:
// an icon named without its file shows a text-only action.
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "mainDlg.h"

class TstResourcePaths : public QObject
{
    Q_OBJECT
private slots:
    void everyNamedPathExists();
};

namespace {

// A literal the code completes (":/pdmLua/" + name, ":/images/compassRose" + n) names a folder
// or the start of some resource's name in its folder.
bool resourceFound(const QString &path)
{
    if (QFileInfo::exists(path))
        return true;
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = path.left(slash + 1), start = path.mid(slash + 1);
    if (start.isEmpty())
        return QFileInfo(folder).isDir();
    const QStringList entries = QDir(folder).entryList();
    for (const QString &entry : entries) {
        if (entry.startsWith(start))
            return true;
    }
    return false;
}

} // namespace

void TstResourcePaths::everyNamedPathExists()
{
    // Touches the shell's library so that every component's resources are loaded with it.
    QVERIFY(MainDlg::staticMetaObject.className() != nullptr);
    const QString top = QStringLiteral(ZORNA_CONFIG_DIR "/..");
    // Quoted in C++ and Lua, or between tags in forms.
    static const QRegularExpression literal(QStringLiteral("[\"'>](:/[^\"'<\\s]*)"));
    static const QRegularExpression folderLiteral(QStringLiteral("\"(:/[^\"%]*/)\""));
    static const QRegularExpression nameLiteral(QStringLiteral("\"([A-Za-z0-9_]+\\.png)\""));
    QStringList missing;
    int seen = 0;
    for (const QString &folder : {QStringLiteral("fonte"), QStringLiteral("config")}) {
        QDirIterator it(top + QLatin1Char('/') + folder, {"*.cpp", "*.h", "*.lua", "*.ui"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QFile f(file);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(file));
            const QString text = QString::fromUtf8(f.readAll());
            // Names a file completes with one of its folders (":/globalData/icons/" + "x.png").
            QStringList folders;
            auto folderMatch = folderLiteral.globalMatch(text);
            while (folderMatch.hasNext())
                folders << folderMatch.next().captured(1);
            if (!folders.isEmpty()) {
                auto n = nameLiteral.globalMatch(text);
                while (n.hasNext()) {
                    const QString name = n.next().captured(1);
                    ++seen;
                    bool found = false;
                    for (const QString &folder : std::as_const(folders))
                        found = found || QFileInfo::exists(folder + name);
                    if (!found)
                        missing << QStringLiteral("%1 in %2 (%3)").arg(name, folders.join(QLatin1Char(' ')),
                                                                       QDir(top).relativeFilePath(file));
                }
            }
            auto m = literal.globalMatch(text);
            while (m.hasNext()) {
                QString path = m.next().captured(1);
                // A name the code fills in (":/icons/%1.png") names the start of one.
                if (path.contains(QLatin1Char('%')))
                    path = path.left(path.indexOf(QLatin1Char('%')));
                // ":/" alone, and the "..." of comments, name no resource.
                if (path == QLatin1String(":/") || path.contains(QLatin1String("...")))
                    continue;
                ++seen;
                if (!resourceFound(path))
                    missing << QStringLiteral("%1 (%2)").arg(path, QDir(top).relativeFilePath(file));
            }
        }
    }
    QVERIFY(seen > 200);
    missing.removeDuplicates();
    for (const QString &line : std::as_const(missing))
        qWarning("missing resource %s", qPrintable(line));
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("\n") + missing.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TstResourcePaths)
#include "tst_resourcePaths.moc"

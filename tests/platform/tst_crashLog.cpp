/*
 * Checks the crash log from both ends: by running platform_crashHelper as a separate process that
 * crashes, and by calling the functions that build folder, file name, date line and names
 * directly. The process tests point ALLUSERSPROFILE at a temporary folder, so the log appears in
 * its Zorna subfolder, where parseCrashLog cuts it into header and stacks. The direct tests change
 * this process's environment and the log file set in CrashLog; init and cleanup save and restore
 * the environment around each row.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <ctime>
#include <iterator>

#include "crashLog.h"
#include "crashLogParse.h"
#include "crashLogPrivate.h"

namespace {

// The variables that the folder tests change. The saved lists follow this order, so an index means
// the same variable in all three.
const char *const kEnvNames[] = {"ALLUSERSPROFILE", "APPDATA", "XDG_STATE_HOME", "HOME", "TMPDIR"};

// Takes the calendar year and a month from 1, and turns them into what std::tm holds: October 2016
// becomes tm_year 116 and tm_mon 9. Other fields, such as the weekday, stay 0 and are not worked
// out.
std::tm makeTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t;
    std::memset(&t, 0, sizeof t);
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

// ZORNA_BIN_DIR must be a string literal, as it is joined with the next one by the compiler.
QString helperPath()
{
    return QStringLiteral(ZORNA_BIN_DIR "/platform_crashHelper");
}

} // namespace

class TestCrashLog : public QObject
{
    Q_OBJECT
private:
    // Two lists, because qgetenv returns an empty array both for a variable that is unset and for
    // one that is empty.
    QList<QByteArray> m_savedEnv;
    QList<bool> m_hadEnv;

    // Runs the helper with ALLUSERSPROFILE set to folder; returns the process after it ended.
    void runHelper(QProcess &p, const QString &folder, const QStringList &args)
    {
        // Changes go into a copy for the child; the environment of the test process stays as it
        // is.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ALLUSERSPROFILE"), folder);
        // Removed so that the log cannot land in a real APPDATA folder if the first choice is
        // passed over.
        env.remove(QStringLiteral("APPDATA"));
        // In the sanitizer build the crashes are the program's and the system's to handle.
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":handle_segv=0"));
        p.setProcessEnvironment(env);
        p.start(helperPath(), args);
        QVERIFY2(p.waitForStarted(), qPrintable(p.errorString()));
        // Two minutes instead of Qt's default of thirty seconds, for slow builds of the helper.
        QVERIFY(p.waitForFinished(120000));
    }

    // A folder that does not exist gives an empty list as well, so tests that expect no log need
    // not ask whether Zorna was made.
    static QStringList logFiles(const QString &folder)
    {
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }

private Q_SLOTS:
    // QTest calls this before each row and cleanup after it, also when the row has failed, so a
    // failure does not pass a changed environment on.
    void init()
    {
        m_savedEnv.clear();
        m_hadEnv.clear();
        for (const char *name : kEnvNames) {
            m_hadEnv << qEnvironmentVariableIsSet(name);
            m_savedEnv << qgetenv(name);
        }
    }

    void cleanup()
    {
        for (int i = 0; i < int(std::size(kEnvNames)); ++i) {
            if (m_hadEnv.at(i))
                qputenv(kEnvNames[i], m_savedEnv.at(i));
            else
                qunsetenv(kEnvNames[i]);
        }
    }

    void crashWritesLog_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("folderName");
        QTest::addColumn<QString>("exception");

        // The mode is the helper's first argument and picks the fault; exception is the name that
        // the header must give it.
        QTest::newRow("null pointer") << "null" << "base" << "ACCESS_VIOLATION";
        QTest::newRow("integer division") << "divide" << "base" << "INT_DIVIDE_BY_ZERO";
        QTest::newRow("illegal instruction") << "illegal" << "base" << "ILLEGAL_INSTRUCTION";
        QTest::newRow("stack overflow") << "overflow" << "base" << "STACK_OVERFLOW";
        // The folder comes from the environment: a '%' in it is no format directive.
        QTest::newRow("percent in folder") << "null" << "100%s%n%p" << "ACCESS_VIOLATION";
    }

    void crashWritesLog()
    {
        QFETCH(QString, mode);
        QFETCH(QString, folderName);
        QFETCH(QString, exception);

        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString base = tmp.filePath(folderName);
        // The base folder has to exist: an ALLUSERSPROFILE folder that is missing is passed over,
        // not made.
        QVERIFY(QDir().mkpath(base));
        QProcess p;
        runHelper(p, base, {mode});
        // The guarded crash must end as an ordinary exit with code 255, not as death by a signal.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 255);
        // Without the echo argument the log goes to the file alone.
        QVERIFY(p.readAllStandardOutput().isEmpty());

        const QString folder = base + QStringLiteral("/Zorna");
        const QStringList files = logFiles(folder);
        QCOMPARE(files.size(), 1);
        // The groups are year, month, day, hour, minute and second, in this order; the comparisons
        // with the header below use their numbers.
        const QRegularExpressionMatch nameMatch =
            QRegularExpression(QStringLiteral("^error_dump_(\\d{4})(\\d{2})(\\d{2})_(\\d{2})(\\d{2})(\\d{2})\\.txt$"))
                .match(files.first());
        QVERIFY2(nameMatch.hasMatch(), qPrintable(files.first()));

        QFile f(folder + QLatin1Char('/') + files.first());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The log must not be readable by the group or by others.
        QCOMPARE(int(f.permissions() & (QFile::ReadGroup | QFile::ReadOther)), 0);
        const ParsedCrashLog log = parseCrashLog(f.readAll());
        QVERIFY(log.wellFormed);

        // Matches the header from its first to its last character, so an additional line fails
        // too. The %1 stands for the exception name, and the address has sixteen upper-case
        // digits.
        const QRegularExpression headerRe(QStringLiteral(
            "^Exception log\\n"
            "Program version: Zorna 1\\.1\\.3 - build 42 \\(crash test\\)\\n"
            "Generation date: ([A-Z][a-z]{2}),(\\d{2}),(\\d{4}) - (\\d{2})h(\\d{2})m(\\d{2})s\\n"
            "=========================\\n"
            "%1 at 0x[0-9A-F]{16}\\n"
            "Thread = \\[main\\]\\n"
            "=========================\\n$").arg(exception));
        const QRegularExpressionMatch header = headerRe.match(QString::fromLatin1(log.header));
        QVERIFY2(header.hasMatch(), log.header.constData());
        // The file name and the date line carry the same moment.
        const QStringList months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        // The header has a month name and the file name a number: "Oct" has index 9, and 9 + 1
        // equals the "10" of the file name. Comparing the two texts works for the other fields, as
        // both are padded with zeros.
        QCOMPARE(months.indexOf(header.captured(1)) + 1, nameMatch.captured(2).toInt());
        QCOMPARE(header.captured(2), nameMatch.captured(3));
        QCOMPARE(header.captured(3), nameMatch.captured(1));
        QCOMPARE(header.captured(4), nameMatch.captured(4));
        QCOMPARE(header.captured(5), nameMatch.captured(5));
        QCOMPARE(header.captured(6), nameMatch.captured(6));

        // Two threads opened scopes: the guarded one and the unnamed worker.
        QCOMPARE(log.threads.size(), 2);
        // The log may list the two threads in either order. Main is looked up by name, and 1 -
        // mainIndex is then the other one.
        const int mainIndex = log.indexOf(QStringLiteral("main"));
        QVERIFY(mainIndex >= 0);
        const int workerIndex = 1 - mainIndex;
        QVERIFY2(QRegularExpression(QStringLiteral("^0x[0-9a-f]+$")).match(log.threads.at(workerIndex)).hasMatch(),
                 qPrintable(log.threads.at(workerIndex)));
        // The helper waits until the worker has opened its scope before it crashes, so this one
        // line is certain to be there.
        QCOMPARE(log.lines.at(workerIndex).size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\t1 \\[crashHelper\\.cpp:\\d+\\] CrashHelper::wait$"))
                     .match(log.lines.at(workerIndex).first()).hasMatch(),
                 qPrintable(log.lines.at(workerIndex).first()));

        const QStringList &lines = log.lines.at(mainIndex);
        // Guards the fixed indexes 0 and 1 used next.
        QVERIFY(lines.size() >= 3);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\t1 \\[crashLog\\.cpp:\\d+\\] CrashLog::runGuarded$"))
                     .match(lines.at(0)).hasMatch(), qPrintable(lines.at(0)));
        QVERIFY2(QRegularExpression(QStringLiteral("^\\t2 \\[crashHelper\\.cpp:\\d+\\] CrashHelper::run$"))
                     .match(lines.at(1)).hasMatch(), qPrintable(lines.at(1)));
        if (mode == QLatin1String("overflow")) {
            for (int i = 3; i <= 50; ++i)
                QVERIFY2(QRegularExpression(QStringLiteral("^\\t%1 \\[crashHelper\\.cpp:\\d+\\] CrashHelper::recurse$").arg(i))
                             .match(lines.at(i - 1)).hasMatch(), qPrintable(lines.at(i - 1)));
            QVERIFY(lines.size() > 50);
            // The number of these lines depends on how many frames fit on the stack, so it is not
            // fixed here.
            for (int i = 51; i <= lines.size(); ++i)
                QCOMPARE(lines.at(i - 1), QStringLiteral("\t%1 [Zorna stack overflow]").arg(i));
        } else {
            // The stack as it was at the fault: nothing popped by what ran afterwards.
            QCOMPARE(lines.size(), 6);
            // descend(2) calls itself down to 0, which makes three levels, 3 to 5. With runGuarded
            // and run before them and crash after them there are six lines.
            for (int i = 3; i <= 5; ++i)
                QVERIFY2(QRegularExpression(QStringLiteral("^\\t%1 \\[crashHelper\\.cpp:\\d+\\] CrashHelper::descend$").arg(i))
                             .match(lines.at(i - 1)).hasMatch(), qPrintable(lines.at(i - 1)));
            QVERIFY2(QRegularExpression(QStringLiteral("^\\t6 \\[crashHelper\\.cpp:\\d+\\] CrashHelper::crash$"))
                         .match(lines.at(5)).hasMatch(), qPrintable(lines.at(5)));
        }
    }

    void crashEchoesToStdout()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        QProcess p;
        runHelper(p, tmp.path(), {QStringLiteral("null"), QStringLiteral("echo")});
        QCOMPARE(p.exitCode(), 255);
        const QString folder = tmp.filePath(QStringLiteral("Zorna"));
        const QStringList files = logFiles(folder);
        QCOMPARE(files.size(), 1);
        QFile f(folder + QLatin1Char('/') + files.first());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray file = f.readAll();
        // Makes sure that there is a log at all; two empty texts would also pass the comparison
        // that follows.
        QVERIFY(file.startsWith("Exception log\n"));
        QCOMPARE(p.readAllStandardOutput(), file);
    }

    // The guarded function returns 7 without a fault. The code must come out unchanged, and no log
    // may be written.
    void normalReturnPassesThrough()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        QProcess p;
        runHelper(p, tmp.path(), {QStringLiteral("return")});
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 7);
        QVERIFY(logFiles(tmp.filePath(QStringLiteral("Zorna"))).isEmpty());
    }

    // The fault happens on a thread started inside the guarded function. The guard covers the
    // thread that called runGuarded, not this one, so the process must die by the signal and leave
    // no log.
    void crashOnUnguardedThreadIsLeftToTheSystem()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        QProcess p;
        runHelper(p, tmp.path(), {QStringLiteral("otherThread")});
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);
        QVERIFY(logFiles(tmp.filePath(QStringLiteral("Zorna"))).isEmpty());
    }

    void logFolder_data()
    {
        // Each variable: "" unset, "dir" an existing folder, "missing" no such path, "file" a
        // regular file, "blocked" a folder whose subfolder name is taken by a file, "bare" (home
        // only) a folder without ".local/state".
        QTest::addColumn<QString>("allUsers");
        QTest::addColumn<QString>("appData");
        QTest::addColumn<QString>("xdgState");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("expected");

        // The columns stand in the order in which the places are tried: ALLUSERSPROFILE, APPDATA,
        // XDG_STATE_HOME, HOME, the program's folder and last the temporary folder. With all of
        // them usable the first wins. The expected path is relative to the test's root.
        QTest::newRow("all users") << "dir" << "dir" << "dir" << "dir" << "dir" << "allUsers/Zorna";
        // A missing ALLUSERSPROFILE or APPDATA folder is passed over, unlike the state folder of
        // the later rows, which is made when it is missing.
        QTest::newRow("all users missing") << "missing" << "dir" << "dir" << "dir" << "dir" << "appData/Zorna";
        QTest::newRow("all users a file") << "file" << "dir" << "" << "" << "dir" << "appData/Zorna";
        // The folder exists, but Zorna in it is a file, so no subfolder of that name can be made
        // and the search goes on.
        QTest::newRow("all users blocked") << "blocked" << "dir" << "" << "" << "dir" << "appData/Zorna";
        QTest::newRow("app data") << "" << "dir" << "dir" << "dir" << "dir" << "appData/Zorna";
        QTest::newRow("xdg state") << "" << "" << "dir" << "dir" << "dir" << "xdgState/Zorna";
        QTest::newRow("home state") << "" << "missing" << "" << "dir" << "dir" << "home/.local/state/Zorna";
        // A new account has no state folder yet: it is made, the log never lands beside the program.
        QTest::newRow("xdg state not made yet") << "" << "" << "missing" << "missing" << "dir" << "xdgState/Zorna";
        QTest::newRow("home state not made yet") << "" << "" << "" << "bare" << "dir" << "home/.local/state/Zorna";
        // A home folder that does not exist is not made just to hold the log; the search moves on
        // to the program's folder.
        QTest::newRow("no home, no state") << "" << "" << "" << "missing" << "dir" << "program/errorLogs";
        QTest::newRow("program folder") << "" << "" << "" << "" << "dir" << "program/errorLogs";
        // The last resort is the temporary folder itself, without a subfolder.
        QTest::newRow("nothing") << "" << "" << "" << "" << "missing" << "temp";
    }

    void logFolder()
    {
        QFETCH(QString, allUsers);
        QFETCH(QString, appData);
        QFETCH(QString, xdgState);
        QFETCH(QString, home);
        QFETCH(QString, program);
        QFETCH(QString, expected);

        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString root = tmp.path();
        // TMPDIR leads into the test's own root, so the last resort has a known path and leaves
        // nothing behind in the system's temporary folder.
        QVERIFY(QDir(root).mkdir(QStringLiteral("temp")));
        qputenv("TMPDIR", QFile::encodeName(root + QStringLiteral("/temp")));

        // Builds under root what kind describes and points var at it. A failed QVERIFY or the
        // early return leaves only this lambda, which therefore must return nothing.
        const auto setUp = [&](const char *var, const QString &key, const QString &kind) {
            const QString path = root + QLatin1Char('/') + key;
            if (kind == QLatin1String("dir") || kind == QLatin1String("bare")) {
                QVERIFY(QDir(root).mkdir(key));
            } else if (kind == QLatin1String("file")) {
                QFile f(path);
                QVERIFY(f.open(QIODevice::WriteOnly));
            } else if (kind == QLatin1String("blocked")) {
                QVERIFY(QDir(root).mkdir(key));
                QFile f(path + QStringLiteral("/Zorna"));
                QVERIFY(f.open(QIODevice::WriteOnly));
            }
            // The program's folder has no variable; it reaches logFolder through the program path.
            if (!var)
                return;
            // An empty kind unsets the variable rather than setting it to an empty text. For
            // "missing" the variable is set, but nothing has been made at its path.
            if (kind.isEmpty())
                qunsetenv(var);
            else
                qputenv(var, QFile::encodeName(path));
        };
        setUp("ALLUSERSPROFILE", QStringLiteral("allUsers"), allUsers);
        setUp("APPDATA", QStringLiteral("appData"), appData);
        setUp("XDG_STATE_HOME", QStringLiteral("xdgState"), xdgState);
        setUp("HOME", QStringLiteral("home"), home);
        // Must come after setUp: mkpath would make home as well, and mkdir reports failure for a
        // folder that already exists. A "bare" home gets no state folder here.
        if (home == QLatin1String("dir"))
            QVERIFY(QDir(root).mkpath(QStringLiteral("home/.local/state")));
        setUp(nullptr, QStringLiteral("program"), program);

        // The file program/zorna does not exist in any row; its folder is what counts.
        const QString folder = CrashLog::logFolder(QStringLiteral("Zorna"), root + QStringLiteral("/program/zorna"));
        QCOMPARE(folder, root + QLatin1Char('/') + expected);
        // The folder must be there on return, ready for a log to be opened in it, including
        // subfolders such as errorLogs that no row makes beforehand.
        QVERIFY(QFileInfo(folder).isDir());
        // A second call finds the folder made by the first.
        QCOMPARE(CrashLog::logFolder(QStringLiteral("Zorna"), root + QStringLiteral("/program/zorna")), folder);
    }

    void logFileName_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<bool>("insertDateTime");
        QTest::addColumn<int>("bufferSize");
        QTest::addColumn<QByteArray>("expected");

        // The date goes before the first dot of the file name. Dots in the folder part do not
        // count, as the row with /a.b shows, and a path without a folder gets "./" in front.
        QTest::newRow("date inserted") << QByteArray("/var/log/x/error_dump.txt") << true << 4096
                                       << QByteArray("/var/log/x/error_dump_20161007_122940.txt");
        QTest::newRow("percent kept") << QByteArray("/tmp/100%s%n%d/error_dump.txt") << true << 4096
                                      << QByteArray("/tmp/100%s%n%d/error_dump_20161007_122940.txt");
        QTest::newRow("several dots") << QByteArray("/a.b/error.dump.txt") << true << 4096
                                      << QByteArray("/a.b/error_20161007_122940.dump.txt");
        QTest::newRow("no folder") << QByteArray("error_dump.txt") << true << 4096
                                   << QByteArray("./error_dump_20161007_122940.txt");
        QTest::newRow("unchanged") << QByteArray("/tmp/%d/log.txt") << false << 4096
                                   << QByteArray("/tmp/%d/log.txt");
        // Sixteen bytes hold fifteen characters and the closing zero, and "/var/log/x/erro" has
        // exactly fifteen. A cut name still counts as success.
        QTest::newRow("cut to the buffer") << QByteArray("/var/log/x/error_dump.txt") << true << 16
                                           << QByteArray("/var/log/x/erro");
    }

    void logFileName()
    {
        QFETCH(QByteArray, path);
        QFETCH(bool, insertDateTime);
        QFETCH(int, bufferSize);
        QFETCH(QByteArray, expected);

        CrashLog::setLogFile(path, insertDateTime);
        // Eight bytes more than the function is told about, all set to 'Z', so that a write past
        // the given size shows.
        QByteArray buf(bufferSize + 8, 'Z');
        QVERIFY(CrashLogPrivate::logFileName(buf.data(), std::size_t(bufferSize), makeTime(2016, 10, 7, 12, 29, 40)));
        QCOMPARE(QByteArray(buf.constData()), expected);
        // Nothing beyond the buffer is touched.
        QCOMPARE(buf.mid(bufferSize), QByteArray(8, 'Z'));

        // With no log file set there is no name to build, and the function must report this by
        // returning false.
        CrashLog::setLogFile(QByteArray(), insertDateTime);
        QVERIFY(!CrashLogPrivate::logFileName(buf.data(), std::size_t(bufferSize), makeTime(2016, 10, 7, 12, 29, 40)));
    }

    void dateLine_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("second");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("fileName");

        QTest::newRow("october") << 2016 << 10 << 7 << 12 << 29 << 40 << QByteArray("Oct,07,2016 - 12h29m40s\n")
                                 << QByteArray("/l/error_dump_20161007_122940.txt");
        // Single digits in day, hour, minute and second must be padded to two places.
        QTest::newRow("padded") << 2017 << 1 << 1 << 9 << 5 << 3 << QByteArray("Jan,01,2017 - 09h05m03s\n")
                                << QByteArray("/l/error_dump_20170101_090503.txt");
        // December is the last entry of the month names, so an index that is off by one would show
        // here.
        QTest::newRow("year end") << 1999 << 12 << 31 << 23 << 59 << 59 << QByteArray("Dec,31,1999 - 23h59m59s\n")
                                  << QByteArray("/l/error_dump_19991231_235959.txt");
    }

    void dateLine()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, second);
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, fileName);

        const std::tm t = makeTime(year, month, day, hour, minute, second);
        // The constant has to leave room for the closing zero, since the line is read back as a C
        // string.
        char buf[CrashLogPrivate::kDateLineSize];
        CrashLogPrivate::formatDateLine(buf, t);
        QCOMPARE(QByteArray(buf), line);
        // The same time goes through both functions, so the date line and the file name are tied
        // to one moment. setLogFile is repeated because an earlier test leaves its own path set.
        CrashLog::setLogFile("/l/error_dump.txt", true);
        char name[256];
        QVERIFY(CrashLogPrivate::logFileName(name, sizeof name, t));
        QCOMPARE(QByteArray(name), fileName);
    }

    void exceptionNames_data()
    {
        QTest::addColumn<uint>("code");
        QTest::addColumn<QByteArray>("name");

        QTest::newRow("misalignment") << 0x80000002u << QByteArray("DATATYPE_MISALIGNMENT");
        QTest::newRow("breakpoint") << 0x80000003u << QByteArray("BREAKPOINT");
        QTest::newRow("single step") << 0x80000004u << QByteArray("SINGLE_STEP");
        QTest::newRow("access") << 0xC0000005u << QByteArray("ACCESS_VIOLATION");
        QTest::newRow("in page") << 0xC0000006u << QByteArray("IN_PAGE_ERROR");
        QTest::newRow("handle") << 0xC0000008u << QByteArray("INVALID_HANDLE");
        QTest::newRow("illegal") << 0xC000001Du << QByteArray("ILLEGAL_INSTRUCTION");
        QTest::newRow("noncontinuable") << 0xC0000025u << QByteArray("NONCONTINUABLE_EXCEPTION");
        QTest::newRow("disposition") << 0xC0000026u << QByteArray("INVALID_DISPOSITION");
        QTest::newRow("bounds") << 0xC000008Cu << QByteArray("ARRAY_BOUNDS_EXCEEDED");
        QTest::newRow("denormal") << 0xC000008Du << QByteArray("FLT_DENORMAL_OPERAND");
        QTest::newRow("flt divide") << 0xC000008Eu << QByteArray("FLT_DIVIDE_BY_ZERO");
        QTest::newRow("inexact") << 0xC000008Fu << QByteArray("FLT_INEXACT_RESULT");
        QTest::newRow("invalid op") << 0xC0000090u << QByteArray("FLT_INVALID_OPERATION");
        QTest::newRow("flt overflow") << 0xC0000091u << QByteArray("FLT_OVERFLOW");
        QTest::newRow("stack check") << 0xC0000092u << QByteArray("FLT_STACK_CHECK");
        QTest::newRow("underflow") << 0xC0000093u << QByteArray("FLT_UNDERFLOW");
        QTest::newRow("int divide") << 0xC0000094u << QByteArray("INT_DIVIDE_BY_ZERO");
        QTest::newRow("int overflow") << 0xC0000095u << QByteArray("INT_OVERFLOW");
        QTest::newRow("privileged") << 0xC0000096u << QByteArray("PRIV_INSTRUCTION");
        QTest::newRow("stack overflow") << 0xC00000FDu << QByteArray("STACK_OVERFLOW");
        // Lies between two known codes, 0xC0000006 and 0xC0000008, so a lookup that takes the
        // nearest entry would fail.
        QTest::newRow("unknown") << 0xC0000007u << QByteArray();
        // The codes are Windows exception codes; a plain signal number must not find a name.
        QTest::newRow("signal number") << 11u << QByteArray();
    }

    void exceptionNames()
    {
        QFETCH(uint, code);
        QFETCH(QByteArray, name);
        // A null pointer and an empty text both become an empty QByteArray, so either will do for
        // an unknown code.
        QCOMPARE(QByteArray(CrashLogPrivate::exceptionName(code)), name);
    }

    void threadAddress()
    {
        // One "0x" only, although the C library's %p writes one of its own.
        char buf[CrashLogPrivate::kThreadAddressSize];
        int object = 0;
        CrashLogPrivate::formatThreadAddress(buf, &object);
        QCOMPARE(QByteArray(buf), QByteArray("0x") + QByteArray::number(quintptr(&object), 16));
        // Null must give "0x0"; the %p of some C libraries writes "(nil)" instead.
        CrashLogPrivate::formatThreadAddress(buf, nullptr);
        QCOMPARE(QByteArray(buf), QByteArray("0x0"));
    }
};

// Runs with a QCoreApplication, so the tests need no display. The moc output is included after it
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(TestCrashLog)
#include "tst_crashLog.moc"

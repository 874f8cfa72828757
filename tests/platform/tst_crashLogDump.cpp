// Writes crash logs in-process. The stacks are frozen in initTestCase and never thaw, so every
// test of this program runs frozen; tests that need live stacks live in tst_callStack.
#include <QFile>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

#include "callStack.h"
#include "crashLog.h"
#include "crashLogParse.h"

namespace {
const char kVersion[] = "Zorna 1.1.3 - build 7 (dump test)";
// An array, not a pointer, because exceptionFilter takes the separator's length as sizeof less one
// for the terminator.
const char kSeparator[] = "=========================\n";
}

// Thread body that holds a stack of known depth still. The thread blocks in its innermost call
// until go is released, so whoever has acquired ready can rely on every level being open.
class DumpWorker
{
public:
    // Opens levels scopes, reports the line of its scope, waits for go, then unwinds.
    // (Scope and line on one line, so that __LINE__ is the scope's.)
    static void descend(int levels, QSemaphore *ready, QSemaphore *go, int *line)
    {
        CALL_STACK_SCOPE("DumpWorker::descend"); *line = __LINE__;
        // The inner calls run with this scope still open, so levels = 3 leaves three scopes open
        // at once. Only the innermost call gets past this block, hence ready is released once per
        // thread, not once per level.
        if (levels > 1) {
            descend(levels - 1, ready, go, line);
            return;
        }
        ready->release();
        go->acquire();
    }
};

// The tests share one log set-up and the three threads made in initTestCase. Qt Test runs the
// slots in declaration order, and exceptionFilter has to follow the tests that expect no exception
// text in the header.
class TestCrashLogDump : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_tmp;
    QString m_logPath;
    std::unique_ptr<CallStackScope> m_openScope;
    int m_mainLine = 0;
    int m_deepLine = 0;
    int m_unnamedLine = 0;
    // Released once by each of the three threads when it reaches its waiting point. The two go
    // semaphores are separate so that the deep thread can end right after the freeze while the
    // others wait until clean-up.
    QSemaphore m_ready;
    QSemaphore m_goDeep;
    QSemaphore m_goOthers;
    QThread *m_deep = nullptr;
    QThread *m_unnamed = nullptr;
    QThread *m_silent = nullptr;

    QByteArray writeLog(const char *userMessage)
    {
        // Comparing two results byte for byte works only if each write replaces the file's former
        // content.
        CrashLog::write(userMessage);
        QFile f(m_logPath);
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray();
        return f.readAll();
    }

    // The part of a log after the header.
    static QByteArray stacksOf(const QByteArray &log)
    {
        // The header holds a generation date to the second, so logs written moments apart can
        // differ there. Without it they can be compared byte for byte.
        return log.mid(log.indexOf("Dumping stack for thread ["));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        QThread::currentThread()->setObjectName(QStringLiteral("tester"));
        // Stays open, as a method would be at the moment of a crash.
        m_openScope = std::make_unique<CallStackScope>(__FILE_NAME__, __LINE__, "TestCrashLogDump::initTestCase"); m_mainLine = __LINE__;

        m_deep = QThread::create(DumpWorker::descend, 60, &m_ready, &m_goDeep, &m_deepLine);
        m_deep->setObjectName(QStringLiteral("deep"));
        m_unnamed = QThread::create(DumpWorker::descend, 2, &m_ready, &m_goOthers, &m_unnamedLine);
        // Opens no scope but signals ready like the others, so its absence from the log is not a
        // matter of timing.
        m_silent = QThread::create([this] { m_ready.release(); m_goOthers.acquire(); });
        m_silent->setObjectName(QStringLiteral("silent"));
        m_deep->start();
        m_unnamed->start();
        m_silent->start();
        // A freeze before this point could catch stacks half built. The semaphore also orders the
        // workers' writes to m_deepLine and m_unnamedLine before the reads in the tests.
        m_ready.acquire(3);

        CrashLog::freeze();
        // The deep thread ends after the freeze: its stack must stay in the log as it was.
        m_goDeep.release();
        QVERIFY(m_deep->wait(10000));

        m_logPath = m_tmp.filePath(QStringLiteral("dump.txt"));
        CrashLog::setLogFile(QFile::encodeName(m_logPath), false);
        CrashLog::setEchoToStdout(false);
        CrashLog::setProgramVersion(kVersion);
    }

    void cleanupTestCase()
    {
        // One permit for the unnamed thread and one for the silent one; the deep thread was let go
        // in initTestCase. All must have ended before the deletes, since destroying a running
        // QThread aborts the program.
        m_goOthers.release(2);
        QVERIFY(m_unnamed->wait(10000));
        QVERIFY(m_silent->wait(10000));
        delete m_deep;
        delete m_unnamed;
        delete m_silent;
        m_openScope.reset();
    }

    void stacksAtTheFreeze()
    {
        const ParsedCrashLog log = parseCrashLog(writeLog(nullptr));
        QVERIFY(log.wellFormed);
        // The thread that never opened a scope is absent.
        QCOMPARE(log.threads.size(), 3);
        QVERIFY(!log.threads.contains(QStringLiteral("silent")));

        const int main = log.indexOf(QStringLiteral("tester"));
        QVERIFY(main >= 0);
        QCOMPARE(log.lines.at(main),
                 QStringList{QStringLiteral("\t1 [tst_crashLogDump.cpp:%1] TestCrashLogDump::initTestCase").arg(m_mainLine)});

        // Only the first 50 levels are stored; deeper ones get an overflow line each.
        const int deep = log.indexOf(QStringLiteral("deep"));
        QVERIFY(deep >= 0);
        const QStringList &lines = log.lines.at(deep);
        QCOMPARE(lines.size(), 60);
        // Level i sits at index i - 1. The levels share one line number because the recursion
        // passes the same scope statement each time.
        for (int i = 1; i <= 50; ++i)
            QCOMPARE(lines.at(i - 1), QStringLiteral("\t%1 [tst_crashLogDump.cpp:%2] DumpWorker::descend").arg(i).arg(m_deepLine));
        for (int i = 51; i <= 60; ++i)
            QCOMPARE(lines.at(i - 1), QStringLiteral("\t%1 [Zorna stack overflow]").arg(i));

        // A thread without a name is headed by its thread object's address, with one "0x".
        const QString unnamedName = QStringLiteral("0x") + QString::number(quintptr(m_unnamed), 16);
        const int unnamed = log.indexOf(unnamedName);
        QVERIFY2(unnamed >= 0, qPrintable(log.threads.join(QLatin1Char(' '))));
        QCOMPARE(log.lines.at(unnamed),
                 (QStringList{QStringLiteral("\t1 [tst_crashLogDump.cpp:%1] DumpWorker::descend").arg(m_unnamedLine),
                              QStringLiteral("\t2 [tst_crashLogDump.cpp:%1] DumpWorker::descend").arg(m_unnamedLine)}));
    }

    void scopesAfterTheFreezeChangeNothing()
    {
        const QByteArray before = stacksOf(writeLog(nullptr));
        QByteArray inside;
        {
            CALL_STACK_SCOPE("TestCrashLogDump::scopesAfterTheFreezeChangeNothing");
            {
                CALL_STACK_SCOPE("TestCrashLogDump::inner");
                inside = stacksOf(writeLog(nullptr));
            }
        }
        // A thread started while frozen gets an unregistered stack.
        QSemaphore lateReady;
        QSemaphore lateGo;
        int lateLine = 0;
        QThread *late = QThread::create(DumpWorker::descend, 3, &lateReady, &lateGo, &lateLine);
        late->setObjectName(QStringLiteral("late"));
        late->start();
        lateReady.acquire();
        // Written while the late thread waits with three scopes open, the moment at which a
        // registered stack would show up.
        const ParsedCrashLog withLate = parseCrashLog(writeLog(nullptr));
        lateGo.release();
        QVERIFY(late->wait(10000));
        delete late;
        const QByteArray after = stacksOf(writeLog(nullptr));

        // Checked only now because a failing QCOMPARE returns at once: the semaphores are locals,
        // and the late thread must not be left waiting on them.
        QCOMPARE(inside, before);
        QCOMPARE(after, before);
        QVERIFY(!withLate.threads.contains(QStringLiteral("late")));
        QCOMPARE(withLate.threads.size(), 3);
    }

    void userMessage_data()
    {
        // A separate column is needed because QByteArray::constData() gives a pointer to an empty
        // string, not a null pointer, even for a default-constructed array. Both cases expect no
        // user section at all.
        QTest::addColumn<bool>("null");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("section");

        QTest::newRow("null") << true << QByteArray() << QByteArray();
        QTest::newRow("empty") << false << QByteArray("") << QByteArray();
        QTest::newRow("text") << false << QByteArray("boom")
                              << QByteArray("=========================\nUser message:\nboom\n");
        QTest::newRow("two lines") << false << QByteArray("Erro: falhou\nna linha 2")
                                   << QByteArray("=========================\nUser message:\nErro: falhou\nna linha 2\n");
    }

    void userMessage()
    {
        QFETCH(bool, null);
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, section);

        const ParsedCrashLog log = parseCrashLog(writeLog(null ? nullptr : message.constData()));
        const QRegularExpression dateRe(QStringLiteral("^Generation date: [A-Z][a-z]{2},\\d{2},\\d{4} - \\d{2}h\\d{2}m\\d{2}s\\n"));
        const QByteArray head = QByteArray("Exception log\nProgram version: ") + kVersion + "\n";
        QVERIFY(log.header.startsWith(head));
        // For the "text" row this leaves the date line, a separator, "User message:", "boom" and
        // two more separators; for "null" and "empty" just the date line and two separators.
        const QByteArray rest = log.header.mid(head.size());
        // Latin-1 turns each byte into one QChar, so the captured length, counted in characters,
        // can be used below as a byte offset into rest.
        const QRegularExpressionMatch date = dateRe.match(QString::fromLatin1(rest));
        QVERIFY2(date.hasMatch(), rest.constData());
        // No processor exception was caught: nothing between the last two separators.
        QCOMPARE(rest.mid(date.capturedLength()), section + kSeparator + kSeparator);
    }

    void unwritableFileIsIgnored()
    {
        CrashLog::setLogFile(QFile::encodeName(m_tmp.filePath(QStringLiteral("no/such/folder/log.txt"))), false);
        CrashLog::write("lost");
        QVERIFY(!QFile::exists(m_tmp.filePath(QStringLiteral("no"))));
        // Later tests read m_logPath through writeLog, so the log has to go there again.
        CrashLog::setLogFile(QFile::encodeName(m_logPath), false);
    }

    // Last: the exception text stays in the log from here on.
    void exceptionFilter_data()
    {
        QTest::addColumn<uint>("code");
        QTest::addColumn<QString>("threadName");
        QTest::addColumn<QByteArray>("text");

        const QByteArray at = " at 0x00000000DEADBEEF\n";
        QTest::newRow("access violation") << 0xC0000005u << "tester"
                                          << QByteArray("ACCESS_VIOLATION") + at + "Thread = [tester]\n";
        QTest::newRow("stack overflow") << 0xC00000FDu << "tester"
                                        << QByteArray("STACK_OVERFLOW") + at + "Thread = [tester]\n";
        QTest::newRow("unknown code") << 0xE06D7363u << "tester"
                                      << QByteArray("UNKNOWN_EXCEPTION (0xe06d7363)") + at + "Thread = [tester]\n";
        QTest::newRow("latin-1 name") << 0xC0000094u << QString::fromUtf8("ação")
                                      << QByteArray("INT_DIVIDE_BY_ZERO") + at + "Thread = [a\xe7\xe3o]\n";
        // The arrow has no Latin-1 code and becomes one question mark, whereas the row above keeps
        // one byte per accented letter.
        QTest::newRow("name beyond latin-1") << 0xC0000094u << QString::fromUtf8("a\u2192b")
                                             << QByteArray("INT_DIVIDE_BY_ZERO") + at + "Thread = [a?b]\n";
        QTest::newRow("no name") << 0xC0000005u << ""
                                 << QByteArray("ACCESS_VIOLATION") + at + "Thread = [0x"
                                        + QByteArray::number(quintptr(QThread::currentThread()), 16) + "]\n";
        // Cut to the 512-byte buffer: 511 bytes and the terminator, so no bracket fits.
        const QString longName(600, QLatin1Char('n'));
        // Before the name come 16 + 23 + 10 = 49 bytes, so 462 of the 600 letters are kept and the
        // closing newline is lost too.
        const QByteArray cut = (QByteArray("ACCESS_VIOLATION") + at + "Thread = [" + longName.toLatin1()).left(511);
        QTest::newRow("long name") << 0xC0000005u << longName << cut;
    }

    void exceptionFilter()
    {
        QFETCH(uint, code);
        QFETCH(QString, threadName);
        QFETCH(QByteArray, text);

        QThread::currentThread()->setObjectName(threadName);
        const int result = CrashLog::exceptionFilter(code, reinterpret_cast<const void *>(quintptr(0xDEADBEEFu)));
        QThread::currentThread()->setObjectName(QStringLiteral("tester"));
        QCOMPARE(result, 1);

        const ParsedCrashLog log = parseCrashLog(writeLog(nullptr));
        const int first = log.header.indexOf(kSeparator);
        QVERIFY(first > 0);
        QVERIFY(log.header.endsWith(kSeparator));
        // First byte after the first separator; sizeof counts the terminator, hence the minus one.
        // The length below drops the last separator in the same way. With no user message, only
        // the exception text lies between them, even when it was cut and the separator follows
        // without a newline.
        const int start = first + int(sizeof kSeparator) - 1;
        QCOMPARE(log.header.mid(start, log.header.size() - start - int(sizeof kSeparator) + 1), text);
        // The stacks stay as they were frozen.
        QCOMPARE(log.threads.size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestCrashLogDump)
#include "tst_crashLogDump.moc"

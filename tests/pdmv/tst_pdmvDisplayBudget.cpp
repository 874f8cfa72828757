// The display entry under scripts whose work the count of instructions does not see: loops of
// instructions that each do megabytes of work, and long texts handed to the toolkit. Each ends on
// the display state's budget (or the text limit) within its time; a hang guard stops a run the
// budget did not end.
#include "pdmvTestDisplay.h"

#include "luaEnv.h"
#include "luaHangGuard.h"
#include "luaSlowInstructions.h"
#include "luaTexts.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <memory>

class TstPdmvDisplayBudget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void cleanup() { PdmvGraphic::setScriptStateHook({}); }
    void runsEndWithinTheirBudget_data();
    void runsEndWithinTheirBudget();

private:
    QTemporaryDir m_dir;
};

void TstPdmvDisplayBudget::runsEndWithinTheirBudget_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<qint64>("instructions");
    // The display state's time in place of the budget's worth (0: the budget's own).
    QTest::addColumn<qint64>("time");
    // The time of 40,000,000 instructions (2 s) ends the phased loop (its tables take more than
    // half of it to build), and the message says so; the others end by the same clock on the
    // test's short time.
    const auto loops = luaSlowInstructionLoops("function GeoDisplay()\n", "\nend");
    for (const auto &loop : loops) {
        const bool phased = &loop == &loops.constLast();
        QTest::newRow(loop.first) << loop.second
                                  << QStringLiteral("Script interrompido: limite de tempo de %1 s excedido.")
                                         .arg(QString::fromLatin1(phased ? "2" : kLuaSlowLoopSeconds))
                                  << qint64(phased ? 40000000 : 20000000) << (phased ? qint64(0) : kLuaSlowLoopTimeNs);
    }
    const QString tooLong = QStringLiteral("Texto longo demais (16777216 bytes): o limite de um texto é %1 bytes.").arg(kLuaMaxArgumentText);
    const QByteArray text = "function GeoDisplay() local s = string.rep('x', 16 * 2^20)\n";
    QTest::newRow("unit of 16 MB") << text + "local a = SgAxe:new('a', X_AXE, HORIZONTAL, false, 'm') for i = 1, 1e9 do a:setUnit(s) end end"
                                   << tooLong << qint64(40000000) << qint64(0);
    QTest::newRow("axes named with 16 MB") << text + "for i = 1, 150 do SgAxe:new(s, X_AXE, HORIZONTAL, false, 'm') end end" << tooLong
                                           << qint64(40000000) << qint64(0);
    QTest::newRow("axes named with 64 KiB")
        << QByteArray("function GeoDisplay() local s = string.rep('x', 65536)\n"
                      "for i = 1, 1e9 do SgAxe:new(s, X_AXE, HORIZONTAL, false, 'm') end end")
        << QStringLiteral("Script interrompido: limite de memória de 256 MB excedido.") << qint64(40000000) << qint64(0);
}

void TstPdmvDisplayBudget::runsEndWithinTheirBudget()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, expected);
    QFETCH(qint64, instructions);
    QFETCH(qint64, time);
    const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(QDir().mkpath(folder));
    {
        QFile file(folder + QStringLiteral("/displayFunctions.lua"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(script);
    }
    QString message;
    QVERIFY(PdmvInit(folder, &message));
    std::atomic<LuaEnv *> running{nullptr};
    PdmvGraphic::setScriptStateHook([&running, instructions, time](LuaEnv *env) {
        env->setInstructionLimit(instructions);
        env->setRunTimeLimitNs(time);
        running = env;
    });
    luaResetPeakResident();
    PdmvCanvas canvas;
    PdmvGraphic host(&canvas);
    std::unique_ptr<PdmvDisplay> display;
    const qint64 cpuStart = luaThreadCpuNs();
    {
        const LuaHangGuard guard([&running] {
            if (LuaEnv *env = running.load())
                env->requestStop();
        });
        display.reset(host.buildDisplay(PdmvGraphic::GeoKind, pdmvKindArguments(PdmvGraphic::GeoKind), &pdmvMakeTestDisplay,
                                        {}, &message));
        QVERIFY2(!guard.fired(), qPrintable(message));
    }
    const qint64 cpu = luaThreadCpuNs() - cpuStart;
    QVERIFY(!display);
    QVERIFY2(message.endsWith(expected), qPrintable(message));
    // Ended soon after the time its budget gives, however its instructions came.
    const qint64 limit = time > 0 ? time : std::max(instructions * LuaEnv::kNanosecondsPerInstruction, LuaEnv::kMinRunTimeNs);
    qInfo("CPU %lld ms (limit %lld ms)", cpu / 1000000, limit / 1000000);
    QVERIFY2(cpu <= limit + kLuaRunOverrunMarginNs, qPrintable(QString::number(cpu / 1000000)));
    // The display state's cap (256 MB) and what the process holds besides.
    const qint64 peak = luaPeakResidentBytes();
    qInfo("peak memory %lld MB", peak >> 20);
    if (kLuaPeakResidentMeasures)
        QVERIFY2(peak < qint64(PdmvGraphic::kMemoryLimit) + qint64(256) * 1024 * 1024, qPrintable(QString::number(peak >> 20)));
}

QTEST_MAIN(TstPdmvDisplayBudget)
#include "tst_pdmvDisplayBudget.moc"

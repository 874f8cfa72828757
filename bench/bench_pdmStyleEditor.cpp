// The style dialog and the semantic catalogue editor: opening the style dialog on a curve;
// opening the editor on 1,000 semantics; validating 1,000 semantics x 5 mnemonics; exporting
// and reading back 1,000 semantics; OK merging 200 changed semantics and its undo; hostile
// semantic tree files refused. No ratio: building the same 1,000 semantics in a data manager,
// timed first for scale, is other work than any of these. The checks decide the exit code (1 on
// a difference): the tree valid, the semantics read back as many as exported, every hostile file
// refused, the 200 changes merged by OK and gone after its undo.
#include "benchOutputB.h"
#include "benchTiming.h"
#include "pdmCurve.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmStyleDlg.h"
#include "pdmStyleGuiPrompts.h"
#include "pdmStyleSemanticManagerDlg.h"
#include "pdmStyleText.h"
#include "pdmuUndoManager.h"
#include "zornaTestUnits.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>

#include <clocale>
#include <cstdio>
#include <memory>

namespace {

// Each override counts the call and returns at once, so a dialog that reports something during a
// timed run does not wait for somebody to answer it.
struct SilentPrompts : PdmStyleGuiPrompts
{
    int shown = 0;
    void information(QWidget *, const QString &, const QString &) override { ++shown; }
    void warning(QWidget *, const QString &, const QString &) override { ++shown; }
    void critical(QWidget *, const QString &, const QString &) override { ++shown; }
};

// 20 groups of 50 curve semantics, each with 5 mnemonics.
std::unique_ptr<PdmDataManager> catalogue()
{
    std::unique_ptr<PdmDataManager> dm(new PdmDataManager);
    for (int g = 0; g < 20; ++g) {
        // The group counts as a semantic itself: with its 49 children it makes 50 per turn, 1,000
        // over the 20 turns. Only the 980 children carry mnemonics.
        const PdmSharedSemantic group = dm->addSemantic(new PdmSemantic(
            QStringLiteral("Grupo %1").arg(g), 0, QStringLiteral("grupo_%1").arg(g), false, true, 1, PdmId()));
        for (int i = 0; i < 49; ++i) {
            // Numbers the children without gaps across groups, 0 to 979 (group 2, child 3 gives
            // 101), so each tag is unique and main can find a semantic by its number alone.
            const int n = g * 49 + i;
            auto *raw = new PdmSemantic(QStringLiteral("Semântica %1").arg(n), 2, QStringLiteral("sem_%1").arg(n),
                                        false, true, 1, PdmId());
            QStringList mnemonics;
            for (int m = 0; m < 5; ++m)
                mnemonics << QStringLiteral("M%1_%2").arg(n).arg(m);
            raw->setMnemOptions(mnemonics);
            raw->setUnitCategory(QStringLiteral("m"));
            raw->setDefaultUnit(Unit(QStringLiteral("m")));
            const PdmSharedSemantic semantic = dm->addSemantic(raw);
            // The link needs the semantic's own shared handle besides the group's, so it can be
            // made only after addSemantic has returned one.
            semantic->setFather(group, semantic);
        }
    }
    return dm;
}

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    // Must precede the QApplication, whose constructor picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // On Unix the QApplication constructor adopts the user's locale, so this has to follow it;
    // under a decimal comma the C functions would print and parse numbers differently.
    std::setlocale(LC_NUMERIC, "C");
    QString error;
    // An exit code of 1 from here means that the units did not load, not that a check failed.
    if (!zornaTestInitUnits(&error)) {
        std::printf("units: %s\n", qPrintable(error));
        return 1;
    }
    SilentPrompts prompts;
    // The instance is a local of main, installed before the first dialog is built and taken out
    // again before main returns.
    PdmStyleGuiPrompts::setInstance(&prompts);
    QTemporaryDir dir;

    // The returned manager is a temporary that dies within the lambda, so the time covers tearing
    // the catalogue down as well as building it.
    const qint64 floor = benchBestOf(5, [] { catalogue(); });
    std::printf("for scale, building 1,000 semantics x 5 mnemonics: %.1f ms\n", ms(floor));
    BenchOutputCheck check;

    std::unique_ptr<PdmDataManager> project = catalogue();
    const auto curve = project->createShared(new PdmNumericCurve(QStringLiteral("GR"), PdmId()));
    curve->setUnit(Unit(QStringLiteral("m")));
    curve->setSemantic(project->semanticManager()->semanticByTag(QStringLiteral("sem_1")));
    // The dialog is built and destroyed but never shown, so no painting is timed. The braces
    // matter: with parentheses this would declare a function named dialog.
    const qint64 styleDialog = benchBestOf(7, [&] { PdmStyleDlg dialog{PdmSharedCurve(curve)}; });
    std::printf("style dialog opened: %.1f ms\n", ms(styleDialog));

    const qint64 editor = benchBestOf(5, [&] { PdmStyleSemanticManagerDlg dialog(project.get(), dir.path()); });
    std::printf("editor opened on 1,000 semantics: %.1f ms\n", ms(editor));

    {
        // One dialog serves all five runs, which keeps the cost of opening it out of the
        // validation time.
        PdmStyleSemanticManagerDlg dialog(project.get(), dir.path());
        bool valid = false;
        const qint64 validate = benchBestOf(5, [&] { valid = dialog.validateSemanticTree(QString()); });
        std::printf("validateSemanticTree, 1,000 semantics x 5 mnemonics: %.1f ms%s\n", ms(validate),
                    valid ? "" : " INVALID");
        check.expect(valid, "the semantic tree is valid");
    }

    const QString path = dir.filePath(QStringLiteral("bench.set"));
    const qint64 exported = benchBestOf(5, [&] {
        // WriteOnly truncates, so the file ends up holding one export and not five. The stream is
        // declared after the file and is therefore destroyed first, flushing its text while the
        // file is still open.
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Text);
        QTextStream stream(&file);
        stream << "--VERSION 1.2\n";
        PdmStyleUtils::StyleTextGen generator;
        project->semanticManager()->exportSemantics(&stream, &generator);
    });
    int read = 0;
    const qint64 imported = benchBestOf(5, [&] {
        QString log;
        std::unique_ptr<PdmDataManager> again(PdmSemanticManager::createTempManager(path, &log));
        // A null manager gives -1, which no map size can equal, so a failed read also fails the
        // check below.
        read = again ? int(again->semanticManager()->semanticMap().size()) : -1;
    });
    std::printf("export of 1,000 semantics: %.1f ms; read back: %.1f ms, %d semantics\n", ms(exported), ms(imported),
                read);
    benchTamper(read);
    check.expect(read == int(project->semanticManager()->semanticMap().size()),
                 "the semantics read back against the exported ones");

    // Each entry is a name and the Lua text appended to the same valid opening. The endless loop
    // allocates nothing, so a memory limit alone would not end it. The last one keeps every string
    // in a table, and the appended #t makes each different: 1,600 turns already hold about 100 MB.
    const char *const hostile[][2] = {
        {"dofile", "dofile('/etc/passwd')\n"},
        {"endless loop", "while true do end\n"},
        {"unbounded allocation", "local t = {} while true do t[#t + 1] = string.rep('x', 65536) .. #t end\n"}};
    for (const auto &entry : hostile) {
        const QString file = dir.filePath(QStringLiteral("hostile.set"));
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(QByteArray("--VERSION 1.2\nSemantic { title = 'A', tag = 'a' }\n") + entry[1]);
        // Closing writes out the buffered bytes before createTempManager opens the file by its
        // name.
        out.close();
        bool refused = false;
        const qint64 time = benchBestOf(3, [&] {
            QString log;
            std::unique_ptr<PdmDataManager> dm(PdmSemanticManager::createTempManager(file, &log));
            refused = !dm;
        });
        std::printf("hostile file (%s) %s in %.1f ms\n", entry[0], refused ? "refused" : "ACCEPTED", ms(time));
        check.expect(refused, "a hostile file refused");
    }

    qint64 okBest = -1, undoBest = -1;
    // OK and its undo change the target, so each round builds a new catalogue and dialog and times
    // each step once; the best of the three is kept by hand, with -1 meaning no time yet.
    for (int round = 0; round < 3; ++round) {
        std::unique_ptr<PdmDataManager> target = catalogue();
        PdmuUndoManager::instance()->clear();
        PdmStyleSemanticManagerDlg dialog(target.get(), dir.path());
        PdmSemanticManager *working = dialog.workingDataManager()->semanticManager();
        // Edits every fourth semantic, sem_0 to sem_796, within the 980 that exist. They go to the
        // dialog's working manager, not to the target.
        for (int n = 0; n < 200; ++n)
            working->semanticByTag(QStringLiteral("sem_%1").arg(n * 4))->setDescription(QStringLiteral("alterada"));
        // Counts in the target, where the new description appears only once OK has merged it. The
        // catalogue sets no such text, so 0 after the undo means that every change is gone.
        const auto changed = [&] {
            int count = 0;
            for (int n = 0; n < 200; ++n)
                count += target->semanticManager()->semanticByTag(QStringLiteral("sem_%1").arg(n * 4))->description()
                                 == QLatin1String("alterada")
                             ? 1
                             : 0;
            return count;
        };
        // click() emits its signal synchronously, so the merge is inside the measured time and can
        // be checked on the next line.
        const qint64 ok = benchBestOf(1, [&] { dialog.semanticOKBtn->click(); });
        check.expect(changed() == 200, "the 200 changes merged by OK");
        const qint64 undo = benchBestOf(1, [&] { PdmuUndoManager::instance()->undoStack()->undo(); });
        check.expect(changed() == 0, "the 200 changes gone after the undo");
        okBest = okBest < 0 ? ok : qMin(okBest, ok);
        undoBest = undoBest < 0 ? undo : qMin(undoBest, undo);
    }
    std::printf("OK merging 200 changed semantics: %.1f ms; its undo: %.1f ms\n", ms(okBest), ms(undoBest));
    PdmuUndoManager::instance()->clear();
    // Takes the pointer back before prompts goes out of scope.
    PdmStyleGuiPrompts::setInstance(nullptr);
    return check.exitCode();
}

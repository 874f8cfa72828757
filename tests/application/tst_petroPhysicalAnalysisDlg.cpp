// "Análise Petrofísica" offscreen: zones made through the zone manager with scripted answers,
// the panels, the run's status lines, the refusals, undo and redo, and a run that takes no input.

#include "petroFixture.h"
#include "toolNewProject.h"
#include "treeTestDialogs.h"

#include "pdmLuaUndo.h"
#include "pdmfmAppFolders.h"
#include "pdmuUndoManager.h"
#include "petroPhysicalAnalysisDlg.h"
#include "zoneWellManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTest>

#include <cstring>

namespace {

// Two zones made as the user makes them, with the worked example's parameters.
void makeZones(PetroTstWell &w)
{
    TreeTestDialogs dialogs;
    ZoneWellManager manager(w.well, w.project, w.dm);
    dialogs.answers << "Topo" << "Base";
    QVERIFY(manager.createZone(QString()));
    QVERIFY(manager.createZone(QString()));
    QString missing;
    QVERIFY2(petroTstFillZones(w.well, &missing), qPrintable(missing));
}

// A project's well W1 with the two zones.
std::unique_ptr<PetroTstWell> zonedWell(const QString &indexUnit = QStringLiteral("m"))
{
    auto w = std::make_unique<PetroTstWell>(201, 1000.0, 0.5, indexUnit, QStringLiteral("W1"), true);
    if (w->ready)
        makeZones(*w);
    return w;
}

QByteArray groupBytes(const PdmSharedCurveGroup &group)
{
    QByteArray bytes;
    for (const PdmSharedCurve &curve : group->curves()) {
        const PdmSharedNumericCurve numeric = pdmCast<PdmNumericCurve>(curve);
        numeric->loadData();
        bytes += curve->name().toUtf8();
        for (int i = 0; i < int(numeric->size()); ++i) {
            const double v = numeric->value(i);
            bytes.append(reinterpret_cast<const char *>(&v), sizeof v);
        }
    }
    return bytes;
}

// A dialog whose run fails midway: the Lua code given wraps the analysis' functions in the
// prepared environment.
class FailingRunDlg : public PetroPhysicalAnalysisDlg
{
public:
    FailingRunDlg(Project *project, const QString &wrapper)
        : PetroPhysicalAnalysisDlg(project, "zornaEnvPetrophysics.lua", nullptr), m_wrapper(wrapper)
    {
    }
    // Limits smaller than the profile's, so that a runaway step ends at once.
    qint64 instructionLimit = 0;
    size_t extraMemory = 0;

protected:
    void environmentPrepared(LuaEnv *env) override
    {
        QString error;
        QVERIFY2(env->doString(m_wrapper, "falha", &error), qPrintable(error));
        if (instructionLimit)
            env->setInstructionLimit(instructionLimit);
        if (extraMemory)
            env->setMemoryLimit(env->memoryUsed() + extraMemory);
    }

private:
    QString m_wrapper;
};

} // namespace

class tst_PetroPhysicalAnalysisDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { pdmLuaLibReset(); }
    void init();
    void cleanup() { pdmLuaSetWarningSink(PdmLuaWarningSink()); }
    void model();
    void panels();
    void runUndoRedo();
    void refusals();
    void scriptError();
    void failedRunMidway_data();
    void failedRunMidway();
    void debugLines();
    void noInputDuringRun();
    void zoneRemovedHidesRow();
    void storedProject();

private:
    QStringList m_warnings;
};

void tst_PetroPhysicalAnalysisDlg::init()
{
    PdmuUndoManager::instance()->clear();
    m_warnings.clear();
    pdmLuaSetWarningSink([this](const QString &title, const QString &text, const QString &key) {
        m_warnings << key + '|' + title + '|' + text;
    });
}

// The model: the input semantics the scripts declare, the well's numeric curves of each in
// well order, and a null well.
void tst_PetroPhysicalAnalysisDlg::model()
{
    PetroTstWell w;
    QVERIFY2(w.ready, qPrintable(w.error));
    const PdmSharedSemantic gammaRay = w.curves.value("GR")->semantic();
    const PdmSharedNumericCurve gr2 = w.addSecondGroup("GR", "gAPI", gammaRay);
    const PdmSharedTextCurve text = w.dm->createShared(new PdmTextCurve("GRTXT", w.dm));
    text->setSemantic(gammaRay, false);
    w.run1->addCurve(text, w.run1);
    PetroPhysicalAnalysis analysis(w.project, w.dm);
    QStringList tags = analysis.inputSemantics();
    tags.sort();
    QCOMPARE(tags, (QStringList{"deepresistivity", "density", "gammaray", "sonic", "spontaneouspotential"}));
    QSignalSpy changed(&analysis, &PetroPhysicalAnalysis::dataChanged);
    analysis.setWell(w.well);
    QCOMPARE(changed.count(), 1);
    const QList<PdmSharedNumericCurve> curves = analysis.curves(gammaRay);
    QCOMPARE(curves.size(), 2);
    QCOMPARE(curves.at(0), w.curves.value("GR"));
    QCOMPARE(curves.at(1), gr2);
    analysis.setWell(PdmSharedWell());
    QCOMPARE(changed.count(), 2);
    QVERIFY(analysis.curves(gammaRay).isEmpty());
    QVERIFY(analysis.curves(PdmSharedSemantic()).isEmpty());
}

void tst_PetroPhysicalAnalysisDlg::panels()
{
    const auto zoned = zonedWell();
    PetroTstWell &w = *zoned;
    QVERIFY2(w.ready, qPrintable(w.error));
    PetroPhysicalAnalysisDlg dialog(w.owner.get(), "zornaEnvPetrophysics.lua", nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Análise Petrofísica"));
    QCOMPARE(dialog.wellCmb->count(), 2);
    QCOMPARE(dialog.wellCmb->itemText(0), QStringLiteral("Selecione"));
    QCOMPARE(dialog.dataTree->rowCount(), 0);
    dialog.wellCmb->setCurrentIndex(1);
    QCOMPARE(dialog.dataTree->rowCount(), 5);
    QCOMPARE(dialog.zoneList->rowCount(), 2);
    QStringList labels;
    for (DataItem *item : dialog.dataItems()) {
        QVERIFY(item->checkBox()->isChecked());
        labels << item->comboBox()->currentText();
    }
    labels.sort();
    QCOMPARE(labels, (QStringList{"RUN1:DT", "RUN1:GR", "RUN1:RHOB", "RUN1:RT", "RUN1:SP"}));
    QCOMPARE(dialog.selectedZoneNames(), (QStringList{"Topo", "Base"}));
    dialog.wellCmb->setCurrentIndex(0);
    QCOMPARE(dialog.dataTree->rowCount(), 0);
    QCOMPARE(dialog.zoneList->rowCount(), 0);
}

void tst_PetroPhysicalAnalysisDlg::runUndoRedo()
{
    const auto zoned = zonedWell();
    PetroTstWell &w = *zoned;
    QVERIFY2(w.ready, qPrintable(w.error));
    PdmuUndoManager::instance()->clear();
    PetroPhysicalAnalysisDlg dialog(w.owner.get(), "zornaEnvPetrophysics.lua", nullptr);
    dialog.wellCmb->setCurrentIndex(1);
    dialog.execBtn->click();
    const QString text = dialog.outputTed->toPlainText();
    QVERIFY2(text.startsWith("--- Iniciando execução ---\n----------------------------------\n"
                             "  Análise petrofísica de perfis.  \n"),
             qPrintable(text));
    QVERIFY(QRegularExpression("\n--- Execução finalizada. Tempo de execução: \\d+ ms ---\n$").match(text).hasMatch());
    QVERIFY(text.contains("\n + NETPAY : volume de recurso recuperável\n"));
    QVERIFY(text.contains("\nGrupo de curvas \"Analysis::RUN1\" resultante da análise encontra-se no poço.\n"));
    QVERIFY(dialog.cancelBtn->isDefault());
    QTextCursor cursor(dialog.outputTed->document());
    cursor.setPosition(2);
    QCOMPARE(cursor.charFormat().foreground().color(), QColor(Qt::darkGreen));
    // The scripts' lines in the panel's own colour.
    cursor.setPosition(text.indexOf("Análise petrofísica") + 2);
    QCOMPARE(cursor.charFormat().foreground().color(), dialog.outputTed->palette().color(QPalette::Text));
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), QStringLiteral("- Execução de análise petrofísica em W1"));
    const PdmSharedCurveGroup result = w.result();
    QVERIFY(result);
    const QByteArray bytes = groupBytes(result);
    QCOMPARE(result->curves().size(), 14);
    // A later rename of the result still finds it after undo and redo of both steps.
    result->setName("Renomeado");
    stack->undo();
    QVERIFY(!w.result("Renomeado") && !w.result());
    stack->redo();
    const PdmSharedCurveGroup back = w.result("Renomeado");
    QCOMPARE(back, result);
    QCOMPARE(back->id(), result->id());
    QCOMPARE(groupBytes(back), bytes);
    QVERIFY(m_warnings.isEmpty());
}

void tst_PetroPhysicalAnalysisDlg::refusals()
{
    const auto zoned = zonedWell();
    PetroTstWell &w = *zoned;
    QVERIFY2(w.ready, qPrintable(w.error));
    // A second group whose GR has the first one's name.
    w.addSecondGroup("GR", "gAPI", w.curves.value("GR")->semantic());
    PdmuUndoManager::instance()->clear();
    PetroPhysicalAnalysisDlg dialog(w.owner.get(), "zornaEnvPetrophysics.lua", nullptr);
    // No well: no curves.
    QVERIFY(!dialog.execScript());
    QCOMPARE(dialog.outputTed->toPlainText(), QStringLiteral(" Nenhuma curva selecionada para análise.\n Processo encerrado.\n"));
    dialog.wellCmb->setCurrentIndex(1);
    DataItem *grRow = nullptr;
    for (DataItem *item : dialog.dataItems())
        if (item->semantic()->tag() == "gammaray")
            grRow = item;
    QVERIFY(grRow);
    QCOMPARE(grRow->comboBox()->count(), 2);
    QCOMPARE(grRow->comboBox()->itemText(1), QStringLiteral("RUN2:GR"));
    grRow->comboBox()->setCurrentIndex(1);
    QVERIFY(!dialog.execScript());
    QCOMPARE(dialog.outputTed->toPlainText(),
             QStringLiteral(" Todas as curvas selecionadas para análise devem pertencer a um mesmo grupo de curvas.\n"
                            " Processo encerrado.\n"));
    grRow->comboBox()->setCurrentIndex(0);
    for (ZoneItem *item : dialog.zoneItems())
        item->checkBox()->setChecked(false);
    QVERIFY(!dialog.execScript());
    QCOMPARE(dialog.outputTed->toPlainText(), QStringLiteral(" Nenhuma zona selecionada para análise.\n Processo encerrado.\n"));
    // Dark red.
    QTextCursor cursor(dialog.outputTed->document());
    cursor.setPosition(2);
    QCOMPARE(cursor.charFormat().foreground().color(), QColor(Qt::darkRed));
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
}

// A run the scripts refuse: the error in dark red, no default "Fechar"; the run changed nothing,
// so the recorder has nothing to undo and no command is made.
void tst_PetroPhysicalAnalysisDlg::scriptError()
{
    const auto zoned = zonedWell("s");
    PetroTstWell &w = *zoned;
    QVERIFY2(w.ready, qPrintable(w.error));
    PdmuUndoManager::instance()->clear();
    PetroPhysicalAnalysisDlg dialog(w.owner.get(), "zornaEnvPetrophysics.lua", nullptr);
    dialog.wellCmb->setCurrentIndex(1);
    dialog.execBtn->click();
    QVERIFY(dialog.outputTed->toPlainText().endsWith(
        "Erro executando o script:\nAs curvas selecionadas para análise devem pertencer a grupo de curvas de índice "
        "numérico. Além disso, este índice deve ter unidade compatível com dados de profundidade.\n"));
    QVERIFY(!dialog.cancelBtn->isDefault());
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
}

// A run that fails after it changed the well is still one undo step, with the warning under
// its key; one that fails before any change pushes nothing and warns of nothing.
void tst_PetroPhysicalAnalysisDlg::failedRunMidway_data()
{
    QTest::addColumn<QString>("wrapper");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<qint64>("instructionLimit");
    QTest::addColumn<int>("extraMemory");
    QTest::newRow("after the group") << QStringLiteral("local cg = pdmMainCG\n"
                                                       "function pdmMainCG(...) cg(...) error('depois do grupo', 0) end")
                                     << QStringLiteral("depois do grupo") << true << qint64(0) << 0;
    QTest::newRow("a curve reaches its well") << QStringLiteral("local cg = pdmMainCG\n"
                                                                "function pdmMainCG(...) cg(...)\n"
                                                                "  local run = project:well(wellName):curveGroup('Analysis::RUN1')\n"
                                                                "  local c = createCurve('EXTRA', 'numeric')\n"
                                                                "  run:addCurve(c)\n"
                                                                "  error('na curva', 0)\n"
                                                                "end")
                                              << QStringLiteral("na curva") << true << qint64(0) << 0;
    QTest::newRow("among the free curves") << QStringLiteral("local made, cc = 0, createCurve\n"
                                                             "function createCurve(...) made = made + 1\n"
                                                             "  if made == 3 then error('na terceira curva', 0) end\n"
                                                             "  return cc(...) end")
                                           << QStringLiteral("na terceira curva") << false << qint64(0) << 0;
    QTest::newRow("budget after the group") << QStringLiteral("local cg = pdmMainCG\n"
                                                              "function pdmMainCG(...) cg(...) while true do end end")
                                            << QStringLiteral("Script interrompido: limite de 20000000 instruções excedido.")
                                            << true << qint64(20000000) << 0;
    QTest::newRow("memory after the group")
        << QStringLiteral("local cg = pdmMainCG\n"
                          "function pdmMainCG(...) cg(...) local t = {} while true do t[#t + 1] = {} end end")
        << QStringLiteral("Script interrompido: limite de memória de ") << true << qint64(0)
        << 8 * 1024 * 1024;
}

void tst_PetroPhysicalAnalysisDlg::failedRunMidway()
{
    QFETCH(QString, wrapper);
    QFETCH(QString, error);
    QFETCH(bool, changed);
    QFETCH(qint64, instructionLimit);
    QFETCH(int, extraMemory);
    const auto zoned = zonedWell();
    PetroTstWell &w = *zoned;
    QVERIFY2(w.ready, qPrintable(w.error));
    PdmuUndoManager::instance()->clear();
    m_warnings.clear();
    const int groupsBefore = w.well->curveGroups().size();
    FailingRunDlg dialog(w.owner.get(), wrapper);
    dialog.instructionLimit = instructionLimit;
    dialog.extraMemory = size_t(extraMemory);
    dialog.wellCmb->setCurrentIndex(1);
    QVERIFY(!dialog.execScript());
    QVERIFY2(dialog.outputTed->toPlainText().contains("\nErro executando o script:\n" + error),
             qPrintable(dialog.outputTed->toPlainText()));
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    if (!changed) {
        QCOMPARE(stack->count(), 0);
        QVERIFY(m_warnings.isEmpty());
        QVERIFY(!w.result());
        QCOMPARE(w.well->curveGroups().size(), groupsBefore);
        return;
    }
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), QStringLiteral("- Execução de análise petrofísica em W1"));
    QCOMPARE(m_warnings, QStringList{"LUA_PETROANALYSIS_EXEC_UNDO_KEY|Erro|O script não foi executado completamente "
                                     "com sucesso.\nSe desejar, utilize o comando de Undo na janela principal\npara "
                                     "reverter o resultado da execução parcial do mesmo."});
    const PdmSharedCurveGroup result = w.result();
    QVERIFY(result);
    const QByteArray bytes = groupBytes(result);
    // Undo leaves the well as it was; redo brings the half-made output back as it was.
    stack->undo();
    QVERIFY(!w.result());
    QCOMPARE(w.well->curveGroups().size(), groupsBefore);
    stack->redo();
    QCOMPARE(w.result(), result);
    QCOMPARE(groupBytes(w.result()), bytes);
    QCOMPARE(m_warnings.size(), 1);
}

// Printed text holding "DBG:" after its first character is dropped; at the start it is shown.
void tst_PetroPhysicalAnalysisDlg::debugLines()
{
    const auto zoned = zonedWell();
    PetroTstWell &w = *zoned;
    QVERIFY2(w.ready, qPrintable(w.error));
    w.curves.value("GR")->setName("DBG:GR");
    const PdmSharedZone outside = w.dm->createShared(new PdmZone("DBG:fora", 3000.0, 3100.0));
    w.well->addZone(PdmZoneHandle(outside), w.well);
    PetroPhysicalAnalysisDlg dialog(w.owner.get(), "zornaEnvPetrophysics.lua", nullptr);
    dialog.wellCmb->setCurrentIndex(1);
    QVERIFY(dialog.execScript());
    const QString text = dialog.outputTed->toPlainText();
    QVERIFY(text.contains("\nDBG:GR\n"));
    QVERIFY(!text.contains("DBG:fora"));
}

// Clicks, keys and the window's close posted as the window system posts them are not acted on
// while the analysis runs: one run, one command, the dialog still open.
void tst_PetroPhysicalAnalysisDlg::noInputDuringRun()
{
    const auto zoned = zonedWell();
    PetroTstWell &w = *zoned;
    QVERIFY2(w.ready, qPrintable(w.error));
    PdmuUndoManager::instance()->clear();
    PetroPhysicalAnalysisDlg dialog(w.owner.get(), "zornaEnvPetrophysics.lua", nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.wellCmb->setCurrentIndex(1);
    bool sawRunning = false;
    connect(dialog.outputTed, &QTextEdit::textChanged, this, [&dialog, &sawRunning]() {
        // The scripts' first line: the run is under way.
        if (sawRunning || !dialog.outputTed->toPlainText().contains("Análise petrofísica de perfis"))
            return;
        sawRunning = true;
        for (QPushButton *button : {dialog.execBtn, dialog.cancelBtn}) {
            const QPoint centre = button->rect().center();
            QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, centre, button->mapToGlobal(centre),
                                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, centre, button->mapToGlobal(centre),
                                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        }
        QCoreApplication::postEvent(&dialog, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        QCoreApplication::postEvent(dialog.wellCmb, new QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier));
        QCoreApplication::postEvent(&dialog, new QCloseEvent);
    });
    dialog.execBtn->click();
    QVERIFY(sawRunning);
    QCoreApplication::processEvents();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.wellCmb->currentIndex(), 1);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 1);
    QVERIFY(dialog.outputTed->toPlainText().contains("--- Execução finalizada."));
    QVERIFY(dialog.execBtn->isEnabled() && dialog.cancelBtn->isEnabled());
}

void tst_PetroPhysicalAnalysisDlg::zoneRemovedHidesRow()
{
    const auto zoned = zonedWell();
    PetroTstWell &w = *zoned;
    QVERIFY2(w.ready, qPrintable(w.error));
    PetroPhysicalAnalysisDlg dialog(w.owner.get(), "zornaEnvPetrophysics.lua", nullptr);
    dialog.wellCmb->setCurrentIndex(1);
    const PdmSharedZone topo = w.well->zones().first().data();
    ZoneWellManager manager(w.well, w.project, w.dm);
    auto *removal = new PdmuUndoCommand("Remoção");
    manager.removeZone(topo, removal);
    PdmuUndoManager::instance()->pushCommand(removal);
    QVERIFY(dialog.zoneList->isRowHidden(0));
    QVERIFY(!dialog.zoneList->isRowHidden(1));
    QCOMPARE(dialog.selectedZoneNames(), QStringList{"Base"});
}

// A stored project, closed and opened again: its curve groups load when asked for and live only
// while held, so the dialog still names each curve by its group and the run finds them.
void tst_PetroPhysicalAnalysisDlg::storedProject()
{
    QTemporaryDir dir;
    PdmfmAppFolders folders;
    ProjectManager manager(&folders);
    QString file;
    QString message;
    {
        // The catalogue the fixture loads once per process.
        PetroTstWell catalogue;
        QVERIFY2(catalogue.ready, qPrintable(catalogue.error));
    }
    QVERIFY2(toolNewProject(&manager, dir.path(), &file, &message), qPrintable(message));
    QVERIFY2(petroTstAddZonedWell(manager.project(), &message), qPrintable(message));
    QVERIFY2(manager.saveProject(message), qPrintable(message));
    manager.closeProject(true);
    QVERIFY2(manager.openProject(file, message), qPrintable(message));
    PdmuUndoManager::instance()->clear();
    {
        PetroPhysicalAnalysisDlg dialog(manager.project(), "zornaEnvPetrophysics.lua", nullptr);
        dialog.wellCmb->setCurrentIndex(1);
        QStringList offered;
        for (DataItem *item : dialog.dataItems())
            offered << item->comboBox()->currentText();
        offered.sort();
        QCOMPARE(offered, (QStringList{"RUN1:DT", "RUN1:GR", "RUN1:RHOB", "RUN1:RT", "RUN1:SP"}));
        QVERIFY2(dialog.execScript(), qPrintable(dialog.outputTed->toPlainText()));
        QVERIFY(dialog.outputTed->toPlainText().contains(
            "\nGrupo de curvas \"Analysis::RUN1\" resultante da análise encontra-se no poço.\n"));
        QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 1);
    }
    PdmuUndoManager::instance()->clear();
    manager.closeProject(true);
}

QTEST_MAIN(tst_PetroPhysicalAnalysisDlg)
#include "tst_petroPhysicalAnalysisDlg.moc"

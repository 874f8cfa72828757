// "Configuração de perfis" on real well displays whose tracks log the commands they get (the
// recording script of tests/data/pdmv/logConfig): the limits tree and its records, the page
// checks with their exact texts in pt_BR and C, the pending-edit state of "Aplicar", one
// change-stack group per apply, the well change of a multi-well display, a refused logarithmic
// axis, the alignment dialog's checks and the sharing of a record's font and header settings.
#include "goldenImage.h"
#include "modalAnswerer.h"
#include "pdmvColumnDisplay.h"
#include "pdmvColumnFixture.h"
#include "pdmvLuaTestUtil.h"
#include "pdmvSyntheticWell.h"
#include "pdmvTestWellScene.h"
#include "pdmvTstWellRow.h"
#include "zornaTestUnits.h"

#include "luaRef.h"
#include "pdmStyleScaleConfigDlg.h"
#include "pdmvAlignmentLogDlg.h"
#include "pdmvCanvas.h"
#include "pdmvChangeStack.h"
#include "pdmvGraphic.h"
#include "pdmvFillInfo.h"
#include "pdmvIhcTrack.h"
#include "pdmvInit.h"
#include "pdmvLogConfigDlg.h"
#include "pdmvLogFillConfigDlg.h"
#include "pdmvLogDataSrc.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvStyleManager.h"
#include "pdmvWellDisplay.h"
#include "pdmStyleBaseDrawWidget.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgColor.h"
#include "sgLineSeries.h"
#include "sgLineSeriesFillObject.h"
#include "sgMarkStyle.h"
#include "sgFont.h"
#include "sgGraphic.h"
#include "sgGrid.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgStyle.h"
#include "sgTextArea.h"
#include "sgTextAreaColspan.h"
#include "sglIhcArea.h"
#include "sglIhcSymbolSeries.h"
#include "sglLogAxeArea.h"
#include "sgScale.h"
#include "qtNumberText.h"

#include <QApplication>
#include <QHeaderView>
#include <QScopeGuard>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// The group name the call log is expected to show for an apply. It is kept as a narrow UTF-8
// string, and arg(kGroup) turns it into a QString through the constructor that reads UTF-8. The
// whole entry is compared, so a change of one accent in the dialog's text makes oneGroupPerApply
// and applyToAllNestsTwoGroups fail.
const char *const kGroup = "Configurações de perfis alteradas";

// Wraps the commands of every track of the well and of the change stack into the call log.
bool recordCalls(LuaEnv *env, const QList<QSharedPointer<PdmvTrack>> &tracks, PdmvChangeStack *stack,
                 QString *error)
{
    // The script is run first because the loop below looks up the global RecordCalls in this same
    // Lua state. On failure nothing has been wrapped yet, and the reason is in error.
    if (!env->doFile(QStringLiteral(ZORNA_TEST_DATA "/pdmv/logConfig/recordCalls.lua"), QString(), error))
        return false;
    lua_State *L = env->state();
    QList<LuaRef *> objects;
    // All the tracks are gathered before the change stack, so one loop handles both. The objects
    // are borrowed pointers, good as long as the caller keeps the tracks and the stack alive.
    for (const QSharedPointer<PdmvTrack> &track : tracks)
        objects << track->luaObject();
    // A null stack is allowed and simply left out. The log would then lack the beginGroup and
    // endGroup entries, on which several tests rely.
    if (stack)
        objects << stack->luaObject();
    for (LuaRef *object : objects) {
        // Lua wants the function on the stack before its argument. The call takes one argument,
        // returns nothing and has no message handler, so a successful round leaves the stack at
        // the level it had before.
        lua_getglobal(L, "RecordCalls");
        object->push();
        if (lua_pcall(L, 1, 0, 0) != 0) {
            *error = QString::fromUtf8(lua_tostring(L, -1));
            // The message is copied into a QString before the pop, because the pointer from
            // lua_tostring is good only while the value stays on the stack. The function stops at
            // the first object that fails, and objects handled before it stay wrapped.
            lua_pop(L, 1);
            return false;
        }
    }
    // Reached when each object went through RecordCalls without an error. From here on a test can
    // read the commands with pdmvCallLog on the same Lua environment.
    return true;
}

// Runs a chunk of Lua, usually one or more assignments to globals. The text goes through
// fromLatin1, so accented characters written in UTF-8 would arrive garbled; keep the chunks plain
// ASCII.
void setLuaGlobal(LuaEnv *env, const char *code)
{
    QString error;
    // QVERIFY2 returns from this helper alone. A Lua error marks the running test as failed, but
    // the calling test function carries on with its next line.
    QVERIFY2(env->doString(QString::fromLatin1(code), QStringLiteral("test"), &error), qPrintable(error));
}

// Picks the log entries of one command, in their order and with duplicates kept, so the size of
// the result is the number of calls. The arguments are not looked at.
QStringList entriesNamed(const QStringList &log, const QString &name)
{
    QStringList found;
    for (const QString &entry : log) {
        // The opening bracket is part of the prefix so that a command does not match a longer one
        // that starts with the same letters. "setLogAxeStep" becomes "setLogAxeStep(" and finds
        // "setLogAxeStep(0, -50, ...", but would pass over a name such as "setLogAxeStepX(".
        if (entry.startsWith(name + QLatin1Char('(')))
            found << entry;
    }
    return found;
}

// Finds an axis in the limits tree by the texts the user sees: the top item "Coluna n" or "Eixo
// vertical", then the child with the axis title. The tree owns the item returned. A title edited
// and applied changes the item's text, as pendingEdits shows with RHOB2, so a later search must
// use the new title.
QTreeWidgetItem *axisItem(PdmvLogConfigDlg *dialog, const QString &column, const QString &title)
{
    QTreeWidget *tree = dialog->limitsTree;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = tree->topLevelItem(i);
        // The search goes on past a column whose children do not match, so a second top item with
        // the same text would be searched too.
        if (top->text(0) != column)
            continue;
        for (int j = 0; j < top->childCount(); ++j) {
            if (top->child(j)->text(0) == title)
                return top->child(j);
        }
    }
    // Neither a missing column nor a missing title is reported here. Most callers hand the result
    // straight to setCurrentItem, where null means no current item, so a mistyped title shows up
    // in the checks that follow rather than in this function.
    return nullptr;
}

// Makes each log track's vertical grid axis its plot area's regular value axis, the case in
// which the grids page edits divisions.
void makeGridAxesRegular(const QList<QSharedPointer<PdmvTrack>> &tracks)
{
    // The cast gives null for a track that is not a log track, so the depth track is skipped. Call
    // this before the dialog is opened: gridsTreeAndPage shows that a dialog opened earlier has
    // records without divisions.
    for (const QSharedPointer<PdmvTrack> &track : tracks) {
        if (const QSharedPointer<PdmvLogTrack> log = track.objectCast<PdmvLogTrack>())
            log->plotArea()->addRegularAxes(log->xAxe(), log->vGrid()->axe(), false);
    }
}

// The column of the first log track of the display's first well.
int otherLogColumn(const QSharedPointer<PdmvMultiWellDisplay> &display)
{
    // The position counts all the tracks of the well, not just the log tracks. It can therefore
    // serve both as an item position in the colours tree and as the column given to
    // display->track(). applyToAllRender uses the one number for three wells, which holds because
    // their tracks come in the same order.
    const QList<QSharedPointer<PdmvTrack>> tracks = display->trackListByTemplate(0, QString());
    for (int i = 0; i < tracks.size(); ++i) {
        if (tracks.at(i)->type() == 1)
            return i;
    }
    // No log track in the first well. Callers do not test for it, since openMulti and
    // applyToAllRender both give that well GR and RHOB curves to show.
    return -1;
}

} // namespace

// Tests of the dialog against real displays. QTest runs init and cleanup around each data row, so
// a row starts from a new single-well scene and an empty call log, whatever the row before did.
// Multi-well tests build their display on top of that with openMulti. A test edits the widgets,
// presses a button, then compares three things: the dialog's records, the toolkit objects and the
// logged commands.
class TstPdmvLogConfigDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    // QTest pairs a slot with the one of the same name ending in _data: the data slot fills a
    // table first and the test then runs once for each row, reading its cells with QFETCH by
    // column name.
    void formatDecimals_data();
    void formatDecimals();
    void treeAndRecords();
    void indexAxisItem_data();
    void indexAxisItem();
    void titleWithoutItsUnit_data();
    void titleWithoutItsUnit();
    void styleTreeAndPage();
    void styleApply_data();
    void styleApply();
    void styleEditKeptAcrossSelection();
    void ihcStylePageAndApply();
    void headerTreeAndPage();
    void headerApply_data();
    void headerApply();
    void gridsTreeAndPage();
    void gridsApply_data();
    void gridsApply();
    void colorsTreeAndPage();
    void colorsValidation_data();
    void colorsValidation();
    void colorsApply();
    void validation_data();
    void validation();
    void verticalLimitsAreSwapped();
    void pendingEdits();
    void okWithoutEditWritesNothing();
    void enterAfterApplyIsOk_data();
    void enterAfterApplyIsOk();
    void oneGroupPerApply();
    void secondApplyWritesNothing();
    void everyAxisOfTwoTracksInOneApply();
    void limitsShownInTheLocaleAfterApply_data();
    void limitsShownInTheLocaleAfterApply();
    void heightsShownInTheLocaleAfterApply();
    void refusedLogarithmicAxis();
    void alignmentChecks_data();
    void alignmentChecks();
    void alignmentNoneLeavesTheRecord();
    void alignmentLimitsTakenInPortuguese();
    void recordCopiesShareFontAndHeader();
    void wellChangeAnsweredNo();
    void wellChangeReadsTheDisplayAgain();
    void wellChangeYesWithInvalidPage();
    void applyToAllNestsTwoGroups();
    void applyToAllCarriesMarks_data();
    void applyToAllCarriesMarks();
    void applyToAllFillTowardsACurve_data();
    void applyToAllFillTowardsACurve();
    void appliedScalesRender();
    void presentationRender();
    void applyToAllRender();
    void alignedAxisFollowsItsMaster();
    void secondFillRoundKeepsThePendingFill();

private:
    // Reads the log of the single-well scene. Tests on the multi-well display have to call
    // pdmvCallLog with the environment of m_multiHost, because their commands belong to that host.
    QStringList callLog() { return pdmvCallLog(m_scene->host->luaEnv()); }
    // Empties the log and also switches RefuseLogMode off. A test that wants the logarithmic mode
    // refused must set the flag after the last clearLog, as refusedLogarithmicAxis does after
    // init.
    void clearLog() { setLuaGlobal(m_scene->host->luaEnv(), "CallLog = {} RefuseLogMode = false"); }
    // The column is the zero-based track position, one less than the number in "Coluna n": 1 opens
    // the limits page on GR of "Coluna 2", 2 opens it on DT, the last axis of "Coluna 3". With the
    // default of -2 the page opens on the vertical axis.
    std::unique_ptr<PdmvLogConfigDlg> openSingle(int column = -2);
    // GR and RT (0.5 to 1500 ohm.m) in one log track beside a depth track.
    void buildGrRtScene();
    // Switches the current axis to manual limits and types them, then makes a harmless edit of the
    // title. Nothing reaches the display until the caller presses "Aplicar".
    static void setManualLimits(PdmvLogConfigDlg *dialog, const QString &first, const QString &last);
    // Gives null, with the reason in error, when the display cannot be made or its commands cannot
    // be recorded. It fills m_row, m_multiCanvas and m_multiHost, which have to outlive the
    // display returned.
    QSharedPointer<PdmvMultiWellDisplay> openMulti(QString *error);

    // The synthetic well with its curves. m_scene is given the same well, and cleanup lets the
    // scene go before this.
    std::unique_ptr<PdmvTstWell> m_well;
    PdmSharedNumericCurve m_dt;
    std::unique_ptr<PdmvTestWellScene> m_scene;
    // The two wells of a multi-well display, filled by openMulti and put back to empty ones in
    // cleanup. Tests reach a well's own curves through it, for instance to tell the second well's
    // GR from the first's.
    PdmvTstWell m_row[2];
    // Declared before m_multiHost, which is built on a raw pointer to it. Members are destroyed in
    // reverse order, so the host goes first even if cleanup did not run.
    std::unique_ptr<PdmvCanvas> m_multiCanvas;
    std::unique_ptr<PdmvGraphic> m_multiHost;
};

// Runs once before all the tests. If one of the checks fails, QTest skips the test functions,
// since no display could be built without units and configuration.
void TstPdmvLogConfigDlg::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
    // The chooser leaves the list of wells as it comes. Tests count on that order: m_row[1] is
    // expected at position 1 of the well box, and position 0 is the well whose tracks they edit
    // first.
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
}

// Builds the scene most tests share: a depth track, a log track with GR and a log track with RHOB,
// NPHI and DT. The steps depend on each other: curves before tracks, tracks before logs, the
// change stack before the recording, and the log emptied last.
void TstPdmvLogConfigDlg::init()
{
    // Tests compare exact texts of numbers, so the locale must not come from the machine. A test
    // that needs pt_BR sets it itself, before it opens its dialog.
    QLocale::setDefault(QLocale::c());
    PdmvTstWellOptions options;
    // 200 samples one apart from 1000 cover 1000 to 1199, which fits the range of 1000 to 1200 the
    // scene is built with.
    options.rows = 200;
    options.step = 1.0;
    options.top = 1000.0;
    m_well.reset(new PdmvTstWell(pdmvTstMakeWell(options)));
    // DT swings between 70 and 90 us/ft, a plain linear range with no zero or negative values. It
    // gives the third track a third axis with a unit of its own.
    m_dt = pdmvTstAddNumeric(m_well.get(), QStringLiteral("DT"), QStringLiteral("us/ft"), QString(),
                             [](double d) { return 80.0 + 10.0 * std::sin(d / 7.0); });
    m_scene.reset(new PdmvTestWellScene);
    // The well is handed over before build, which creates the display for it.
    m_scene->well = m_well->well;
    QString error;
    // The three tracks get positions 0, 1 and 2 and appear in the dialog as "Coluna 1" to "Coluna
    // 3". Positions, column numbers and record indexes in the tests all follow from this list.
    QVERIFY2(m_scene->build({QStringLiteral("DepthTrack"), QStringLiteral("LogTrack"), QStringLiteral("LogTrack")},
                            500, 500, &error, 1000, 1200),
             qPrintable(error));
    QVERIFY2(m_scene->addLogs(1, {m_well->gr}, 40, &error), qPrintable(error));
    // The order of the curves fixes the axis positions used throughout: 0 is RHOB, 1 is NPHI and 2
    // is DT. Commands in the call log count the same curves from one, so NPHI is 2 there.
    QVERIFY2(m_scene->addLogs(2, {m_well->rhob, m_well->nphi, m_dt}, 50, &error), qPrintable(error));
    // The stack has to be attached before recordCalls, which is given changeStack() below. Without
    // it the group entries would not be logged.
    QVERIFY2(m_scene->host->attachChangeStack(m_scene->display.data(), &error), qPrintable(error));
    QVERIFY2(recordCalls(m_scene->host->luaEnv(), m_scene->display->trackListByTemplate(QString()),
                         m_scene->display->changeStack(), &error),
             qPrintable(error));
    // Drops what was logged while the scene was made and gives RefuseLogMode its value, so that a
    // test sees the commands of its own actions alone.
    clearLog();
}

// Undoes init and openMulti after each row, also after a failed one. What is built on something
// else goes first: the scene before the curve and the well, the host before its canvas.
void TstPdmvLogConfigDlg::cleanup()
{
    // Validation and colour tests leave pt_BR or another locale set when a check returns early.
    // Resetting it here spares each of them a guard.
    QLocale::setDefault(QLocale::c());
    m_scene.reset();
    m_dt.reset();
    m_well.reset();
    m_multiHost.reset();
    m_multiCanvas.reset();
    // Assigning an empty well releases the curves and wells held by the row, so the next openMulti
    // starts afresh. For a test that never called openMulti this changes nothing.
    for (PdmvTstWell &w : m_row)
        w = PdmvTstWell();
}

// Makes the dialog without a parent and without layer names. styleApply builds its dialog itself
// because it needs a name in that last list.
std::unique_ptr<PdmvLogConfigDlg> TstPdmvLogConfigDlg::openSingle(int column)
{
    return std::make_unique<PdmvLogConfigDlg>(m_scene->display, nullptr, column, QStringList());
}

// Builds two wells on a canvas of their own and records both wells' commands in one log. Each well
// brings GR and RHOB; NPHI is in the row but not displayed, which applyToAllFillTowardsACurve uses
// to add it to one or both wells.
QSharedPointer<PdmvMultiWellDisplay> TstPdmvLogConfigDlg::openMulti(QString *error)
{
    pdmvTstMakeWellRow(m_row, 2, 50.0);
    m_multiCanvas = std::make_unique<PdmvCanvas>(nullptr);
    m_multiHost = std::make_unique<PdmvGraphic>(m_multiCanvas.get());
    QList<PdmSharedCurve> curves;
    // The curves of the two wells go in as one list, GR and RHOB of the first well and then those
    // of the second.
    for (const PdmvTstWell &w : m_row)
        curves << w.gr << w.rhob;
    const QSharedPointer<PdmvMultiWellDisplay> display = m_multiHost->createMultiWellDisplay(
        {m_row[0].well, m_row[1].well}, {}, curves, {}, {}, {}, QStringLiteral("MultiWellDisplay"),
        PdmSharedProject(), m_row[0].dm.get(), nullptr, QString(), nullptr, nullptr, error);
    // The creation reports its own error text, so the null pointer is passed on as it is.
    if (!display)
        return display;
    QList<QSharedPointer<PdmvTrack>> tracks;
    // The tracks of both wells are wrapped, so a command counted twice in the log means one call
    // for each well. applyToAllCarriesMarks relies on that with its expected count of 2.
    for (int w = 0; w < 2; ++w)
        tracks << display->trackListByTemplate(w, QString());
    if (!recordCalls(m_multiHost->luaEnv(), tracks, display->changeStack(), error))
        return QSharedPointer<PdmvMultiWellDisplay>();
    // The entries from building the display are dropped here. clearLog() is no help, since it
    // works on the environment of m_scene.
    setLuaGlobal(m_multiHost->luaEnv(), "CallLog = {}");
    return display;
}

// Columns: the number format, the axis step and the decimals expected. With "%3v" the digit
// decides and the step of 10 plays no part. With "%M" the step decides: 0.25 needs two decimals,
// 50 needs none.
void TstPdmvLogConfigDlg::formatDecimals_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("decimals");
    QTest::newRow("three decimals") << QStringLiteral("%3v") << 10.0 << 3;
    QTest::newRow("no width") << QStringLiteral("%v") << 10.0 << 0;
    QTest::newRow("empty") << QString() << 10.0 << 0;
    QTest::newRow("toolkit precision of a fine step") << QStringLiteral("%M") << 0.25 << 2;
    QTest::newRow("toolkit precision of a whole step") << QStringLiteral("%M") << 50.0 << 0;
}

// Checks the reading of a format and then the way back. The two functions have to agree, because
// the page shows a number of decimals while the style keeps a format text.
void TstPdmvLogConfigDlg::formatDecimals()
{
    QFETCH(QString, format);
    QFETCH(double, step);
    QFETCH(int, decimals);
    QCOMPARE(PdmvLogConfigDlg::formatDecimals(format, step), decimals);
    // Written back, the number of decimals reads the same.
    const QString written = PdmvLogConfigDlg::formatForDecimals(decimals);
    // In "%%1v" arg replaces the marker %1 and leaves the first percent sign, so 3 gives "%3v".
    // Zero decimals is written without a digit, as "%v".
    QCOMPARE(written, decimals == 0 ? QStringLiteral("%v") : QStringLiteral("%%1v").arg(decimals));
    // For the "%M" rows the written format is a different text from the one read, yet the same
    // number must come out: a step of 0.25 gives 2, which is written "%2v" and read as 2 again.
    QCOMPARE(PdmvLogConfigDlg::formatDecimals(written, step), decimals);
}

// Fixes the shape of the dialog on the shared scene: tabs, tree items, the order of the records
// and which records own a font. Other tests address records by position and lean on this order.
void TstPdmvLogConfigDlg::treeAndRecords()
{
    const auto dialog = openSingle(2);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Configuração de perfis"));
    // Single-well: no well row, no "Aplicar a todos"; the tabs with their steps.
    QVERIFY(dialog->wellFrame->isHidden());
    QVERIFY(dialog->applyToAllBtn->isHidden());
    QStringList tabs;
    for (int i = 0; i < dialog->tabWidget->count(); ++i)
        tabs << dialog->tabWidget->tabText(i);
    QCOMPARE(tabs, (QStringList{QStringLiteral("Limites"), QStringLiteral("Estilo"), QStringLiteral("Grids"),
                                QStringLiteral("Apresentação"), QStringLiteral("Cabeçalho")}));
    QTreeWidget *tree = dialog->limitsTree;
    QStringList tops;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        tops << tree->topLevelItem(i)->text(0);
    // The depth track at position 0 has no column item here. Its place is taken by "Eixo
    // vertical", so top item 1 is "Coluna 2" and top item 2 is "Coluna 3".
    QCOMPARE(tops, (QStringList{QStringLiteral("Eixo vertical"), QStringLiteral("Coluna 2"),
                                QStringLiteral("Coluna 3")}));
    QStringList logs;
    for (int j = 0; j < tree->topLevelItem(2)->childCount(); ++j)
        logs << tree->topLevelItem(2)->child(j)->text(0);
    QCOMPARE(logs, (QStringList{QStringLiteral("RHOB"), QStringLiteral("NPHI"), QStringLiteral("DT")}));
    // The selected column's last axis is shown first.
    QCOMPARE(tree->currentItem(), axisItem(dialog.get(), QStringLiteral("Coluna 3"), QStringLiteral("DT")));
    QCOMPARE(dialog->limitsTitleLed->text(), QStringLiteral("DT"));
    QCOMPARE(dialog->limitsFirstLbl->text(), QStringLiteral("Esquerda:"));
    // The records come in tree order: 0 vertical axis, 1 GR, 2 RHOB, 3 NPHI, 4 DT. Later tests use
    // these positions directly, such as at(2) for RHOB or 2 + secondary in alignmentChecks.
    const QList<LimitsRecord> records = dialog->limitsRecords(0);
    // Opening on the column asked for is no edit: no record carries a mark.
    for (const LimitsRecord &r : records)
        QCOMPARE(r.changes, 0u);
    // One vertical axis, one axis in the first log track and three in the second make five.
    QCOMPARE(records.size(), 5);
    QVERIFY(records.at(0).vertical);
    QCOMPARE(records.at(1).unit, QStringLiteral("gAPI"));
    // The header font: the vertical axis and the first axis of each log track only.
    QList<bool> fonts;
    // titleFont is a shared pointer, and the conversion asks whether it points to anything. A null
    // font is the normal state of the second and later axes of a track.
    for (const LimitsRecord &r : records)
        fonts << bool(r.titleFont);
    QCOMPARE(fonts, (QList<bool>{true, true, true, false, false}));
    // The font button follows the record: NPHI has no font of its own and disables it, RHOB as
    // first axis of the track enables it again.
    tree->setCurrentItem(axisItem(dialog.get(), QStringLiteral("Coluna 3"), QStringLiteral("NPHI")));
    QVERIFY(!dialog->limitsFontBtn->isEnabled());
    tree->setCurrentItem(axisItem(dialog.get(), QStringLiteral("Coluna 3"), QStringLiteral("RHOB")));
    QVERIFY(dialog->limitsFontBtn->isEnabled());
    // The change marks are distinct bits.
    const QList<unsigned> marks = {
        LimitsRecord::TitleChanged,        LimitsRecord::AutoLimitsChanged,     LimitsRecord::FirstLimitChanged,
        LimitsRecord::SecondLimitChanged,  LimitsRecord::BackupFirstChanged,    LimitsRecord::BackupSecondChanged,
        LimitsRecord::InvertedChanged,     LimitsRecord::LogarithmicChanged,    LimitsRecord::IntervalChanged,
        LimitsRecord::ShowSubdivisionsChanged, LimitsRecord::SubdivisionsChanged, LimitsRecord::TitleFontChanged,
        LimitsRecord::TitleSizeChanged,    LimitsRecord::TitleMinSizeChanged,   LimitsRecord::WorkDatumChanged,
        LimitsRecord::UnitChanged,         LimitsRecord::AutoStepChanged,       LimitsRecord::NumericFormatChanged,
        LimitsRecord::TipFormatChanged,    LimitsRecord::MasterIndexChanged,    LimitsRecord::MasterLeftChanged,
        LimitsRecord::MasterRightChanged,  LimitsRecord::SecondaryLeftChanged,  LimitsRecord::SecondaryRightChanged,
        LimitsRecord::ScaleHeaderChanged};
    unsigned all = 0;
    for (unsigned mark : marks) {
        // all gathers the marks seen so far, so a bit used twice shows up as a non-zero overlap.
        // Marks are combined in one unsigned field, and two edits with the same bit could not be
        // told apart.
        QCOMPARE(all & mark, 0u);
        // A number with a single bit set has nothing in common with itself minus one: 8 and 7 give
        // 0, while 12 and 11 give 8. The first half of the condition rules out zero, which would
        // pass the bit test.
        QVERIFY(mark && (mark & (mark - 1)) == 0);
        all |= mark;
    }
    // This counts the list above, not the marks the type declares. A mark added to LimitsRecord
    // has to be added to the list and to this number to be covered.
    QCOMPARE(marks.size(), 25);
}

// Each row changes what makes the tree wider: the kind of display, the font size or a long axis
// title. A point size of 0 means the application's own font, and an empty title leaves the axis
// names alone.
void TstPdmvLogConfigDlg::indexAxisItem_data()
{
    QTest::addColumn<bool>("multiWell");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QString>("longTitle");
    QTest::newRow("single well") << false << 0 << QString();
    QTest::newRow("multi-well") << true << 0 << QString();
    // A desktop's larger font or a long title with its unit: the tree widens with its items.
    QTest::newRow("single well, 12 pt") << false << 12 << QString();
    QTest::newRow("multi-well, 12 pt") << true << 12 << QString();
    QTest::newRow("single well, long title") << false << 0 << QStringLiteral("Tempo de trânsito (us/ft)");
    QTest::newRow("single well, 12 pt, long title") << false << 12 << QStringLiteral("Tempo de trânsito (us/ft)");
}

// The vertical axis item bears the index axis' title (the first log names it), and the tree
// is wide enough for its items without a horizontal scroll bar.
void TstPdmvLogConfigDlg::indexAxisItem()
{
    QFETCH(bool, multiWell);
    QFETCH(int, pointSize);
    QFETCH(QString, longTitle);
    // The title is set on DT before the dialog exists, because the trees are filled when it opens.
    // yAxe(2) is the third curve of the track at position 2.
    if (!longTitle.isEmpty())
        m_scene->display->track(2).objectCast<PdmvLogTrack>()->yAxe(2)->setNameExt(longTitle.toStdString());
    const QFont font = QApplication::font();
    // The guard keeps its own copy of the font and puts it back when the function ends. A failed
    // check returns early, and without the guard the larger font would reach the tests that
    // follow.
    const auto restore = qScopeGuard([font]() { QApplication::setFont(font); });
    if (pointSize > 0) {
        QFont larger = font;
        larger.setPointSize(pointSize);
        // Set before the dialog is made, so that its tree computes its width with the larger font
        // from the start.
        QApplication::setFont(larger);
    }
    QString error;
    // Declared ahead of the dialog, so the dialog is destroyed first and the display outlives it.
    QSharedPointer<PdmvMultiWellDisplay> multi;
    if (multiWell) {
        multi = openMulti(&error);
        QVERIFY2(multi, qPrintable(error));
    }
    const std::unique_ptr<PdmvLogConfigDlg> dialog =
        multiWell ? std::make_unique<PdmvLogConfigDlg>(multi, PdmSharedWell(), nullptr, -2, QStringList())
                  : openSingle();
    QTreeWidget *tree = dialog->limitsTree;
    QTreeWidgetItem *vertical = tree->topLevelItem(0);
    QCOMPARE(vertical->text(0), QStringLiteral("Eixo vertical"));
    QCOMPARE(vertical->child(0)->text(0), QStringLiteral("Indice"));
    // The record has to bear the same title as the tree item. Record 0 is the vertical axis in
    // single-well and multi-well displays alike.
    QCOMPARE(dialog->limitsRecords(0).at(0).title, QStringLiteral("Indice"));
    dialog->show();
    // Scroll bars and the width of the viewport are settled when the window is laid out and shown,
    // so both checks below wait for that.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QVERIFY(!tree->horizontalScrollBar()->isVisible());
    // QTreeView makes sizeHintForColumn protected, while it is public in QAbstractItemView. The
    // cast opens access only; the call is virtual and still runs the tree's own version.
    const int needed = static_cast<QAbstractItemView *>(tree)->sizeHintForColumn(0);
    // The scroll bar check alone could pass with the bar switched off by policy. Comparing the
    // width the items need with the width they have proves that no text is cut.
    QVERIFY2(needed <= tree->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(needed).arg(tree->viewport()->width())));
}

// Pairs of an axis label and the title the record should read from it. Just a trailing " (gAPI)",
// with its space and exact unit, is taken off; the near misses below must stay whole. The last two
// rows give an empty title, for which the test expects the axis name instead.
void TstPdmvLogConfigDlg::titleWithoutItsUnit_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("title");
    // The first log's unit is "gAPI"; an empty title falls back to the axis' name.
    QTest::newRow("unit after the title") << QStringLiteral("GR (gAPI)") << QStringLiteral("GR");
    QTest::newRow("no space before it") << QStringLiteral("GR(gAPI)") << QStringLiteral("GR(gAPI)");
    QTest::newRow("a dot after it") << QStringLiteral("GR (gAPI).") << QStringLiteral("GR (gAPI).");
    QTest::newRow("another bracket") << QStringLiteral("GR [gAPI)") << QStringLiteral("GR [gAPI)");
    QTest::newRow("another unit") << QStringLiteral("GR (API)") << QStringLiteral("GR (API)");
    QTest::newRow("the unit within") << QStringLiteral("GR (gAPI) x") << QStringLiteral("GR (gAPI) x");
    QTest::newRow("bare unit") << QStringLiteral("(gAPI)") << QStringLiteral("(gAPI)");
    // A label that is nothing but the suffix loses all its text. The row above it has no space
    // before the bracket and is therefore kept as it is.
    QTest::newRow("only the unit") << QStringLiteral(" (gAPI)") << QString();
    QTest::newRow("empty") << QString() << QString();
}

// The title a record reads is the axis' label without a trailing " (unit)"; "Aplicar" compares
// the record's title the same way, so an edit of another field leaves the label as it was.
void TstPdmvLogConfigDlg::titleWithoutItsUnit()
{
    QFETCH(QString, label);
    QFETCH(QString, title);
    SgAxe *axe = m_scene->display->track(1).objectCast<PdmvLogTrack>()->yAxe(0);
    // The label is changed before the dialog opens, since the record's title is read from the axis
    // at that moment.
    axe->setNameExt(label.toStdString());
    // An empty cell in the table stands for the axis' own name, which is asked of the axis here
    // rather than written into the data.
    const QString expected = title.isEmpty() ? QString::fromStdString(axe->name()) : title;
    const auto dialog = openSingle(1);
    const QList<LimitsRecord> records = dialog->limitsRecords(0);
    QCOMPARE(records.at(1).unit, QStringLiteral("gAPI"));
    QCOMPARE(records.at(1).title, expected);
    QTreeWidgetItem *item = dialog->limitsTree->topLevelItem(1)->child(0);
    QCOMPARE(item->text(0), expected);
    dialog->limitsTree->setCurrentItem(item);
    // The limits are edited and the title is left alone. The test needs an apply that really runs
    // and yet has no reason to touch the label.
    dialog->limitsManualRdb->setChecked(true);
    dialog->limitsFirstLed->setText(QStringLiteral("1"));
    dialog->limitsLastLed->setText(QStringLiteral("149"));
    // setText does not count as typing for a QLineEdit: it emits textChanged but not textEdited.
    // The button is enabled by hand so that the click below is sure to act; a click on a disabled
    // button does nothing.
    dialog->applyBtn->setEnabled(true);
    QTest::mouseClick(dialog->applyBtn, Qt::LeftButton);
    double a = 0.0, b = 0.0;
    axe->limits(&a, &b);
    // The limit of 149 shows that the apply went through. Only then does the unchanged label in
    // the next check mean something.
    QCOMPARE(b, 149.0);
    QCOMPARE(QString::fromStdString(axe->nameExt()), label);
}

// One horizontal grid for the well's log tracks, then one vertical grid per log track under its
// column; the divisions only for a vertical grid on its track's regular axis.
void TstPdmvLogConfigDlg::gridsTreeAndPage()
{
    {
        // Without a regular axis, no divisions.
        const auto plain = openSingle();
        // Record 1 is the first vertical grid. The block ends the first dialog before the axes are
        // changed, so the two readings do not share a dialog.
        QVERIFY(!plain->gridRecords(0).at(1).hasDivisions);
    }
    // From here on both log tracks have a regular grid axis, and a dialog opened now reads
    // divisions for them.
    makeGridAxesRegular(m_scene->display->trackListByTemplate(QString()));
    const auto dialog = openSingle();
    const QList<GridRecord> records = dialog->gridRecords(0);
    // Three records for two log tracks: one horizontal grid shared by both, and one vertical grid
    // for each.
    QCOMPARE(records.size(), 3);
    QList<int> columns;
    QStringList names;
    for (const GridRecord &r : records) {
        columns << r.column;
        names << r.name;
        QCOMPARE(r.changes, 0u);
    }
    // The columns are zero-based track positions, while the names count from one. The shared
    // horizontal grid carries the column of the first log track.
    QCOMPARE(columns, (QList<int>{1, 1, 2}));
    QCOMPARE(names, (QStringList{QStringLiteral("Indice"), QStringLiteral("Coluna 2"), QStringLiteral("Coluna 3")}));
    QVERIFY(!records.at(0).hasDivisions);
    QVERIFY(records.at(1).hasDivisions);
    // The grid axis runs 0-10 by 1: nine divisions inside, no minor lines.
    QCOMPARE(records.at(1).divisions, 9);
    QCOMPARE(records.at(1).subdivisions, 0);
    QTreeWidget *tree = dialog->gridsTree;
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Grids horizontais"));
    QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("Grids verticais"));
    QCOMPARE(tree->topLevelItem(1)->childCount(), 2);
    dialog->tabWidget->setCurrentWidget(dialog->gridsTab);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // The dialog opens on the horizontal grid, which has no divisions, so the field is hidden.
    // Choosing the second vertical grid brings it up with that record's nine divisions.
    QVERIFY(dialog->gridsMajorDivisionsSpb->isHidden());
    tree->setCurrentItem(tree->topLevelItem(1)->child(1));
    QVERIFY(!dialog->gridsMajorDivisionsSpb->isHidden());
    QCOMPARE(dialog->gridsMajorDivisionsSpb->value(), 9);
    // Hiding a grid disables the line settings of both its major and minor lines, and counts as an
    // edit that enables "Aplicar".
    dialog->gridsVisibleChk->setChecked(false);
    QVERIFY(!dialog->gridsMajorGrp->isEnabled());
    QVERIFY(!dialog->gridsMinorGrp->isEnabled());
    QVERIFY(dialog->applyBtn->isEnabled());
    // A top-level item passes the selection to its first grid.
    tree->setCurrentItem(tree->topLevelItem(0));
    // Group items have no record of their own. Passing the selection on to a child keeps the page
    // tied to a real grid.
    QCOMPARE(tree->currentItem(), tree->topLevelItem(0)->child(0));
    QVERIFY(dialog->gridsMajorDivisionsSpb->isHidden());
}

void TstPdmvLogConfigDlg::styleTreeAndPage()
{
    const auto dialog = openSingle();
    const QList<StyleRecord> records = dialog->styleRecords(0);
    // GR in the first log track and three curves in the second; the depth track gives no style
    // record.
    QCOMPARE(records.size(), 4);
    QList<int> columns;
    QStringList names;
    for (const StyleRecord &r : records) {
        columns << r.column;
        names << r.name;
        QCOMPARE(r.changes, 0u);
        QCOMPARE(int(r.kind), int(StyleRecord::LineSeries));
        // The pens and the brush have to be there even with no edit made, because the page reads
        // its colours and widths from them. The width is held in pixels, the unit the spin box
        // shows.
        QVERIFY(r.linePen && r.markPen && r.markBrush);
        QCOMPARE(r.linePen->widthUnit(), int(PIXELS));
    }
    QCOMPARE(columns, (QList<int>{1, 2, 2, 2}));
    QCOMPARE(names, (QStringList{QStringLiteral("GR"), QStringLiteral("RHOB"), QStringLiteral("NPHI"),
                                 QStringLiteral("DT")}));
    QTreeWidget *tree = dialog->styleTree;
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Coluna 2"));
    QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("Coluna 3"));
    QCOMPARE(tree->topLevelItem(1)->childCount(), 3);
    // Without a column asked for, the page opens on the first curve of the first column.
    QCOMPARE(tree->currentItem(), tree->topLevelItem(0)->child(0));
    // A line series offers the four plot types; the layer filter follows the colouring box.
    QCOMPARE(dialog->styleTypeCmb->count(), 4);
    QVERIFY(dialog->styleLineStyleCmb->isEnabled());
    QVERIFY(dialog->interpolateChk->isEnabled());
    // The box is switched off and then on, so both states of the filter are seen whatever state
    // the curve began with.
    dialog->classifyChk->setChecked(false);
    QVERIFY(!dialog->classifyFilterCmb->isEnabled());
    dialog->classifyChk->setChecked(true);
    QVERIFY(dialog->classifyFilterCmb->isEnabled());
    // A top-level item passes the selection to its first curve.
    tree->setCurrentItem(tree->topLevelItem(1));
    QCOMPARE(tree->currentItem(), tree->topLevelItem(1)->child(0));
}

// Columns: which widget is edited and the single command this should log. The first row has both
// empty: the curves are looked at, "Aplicar" is pressed, and none of the style commands may
// appear.
void TstPdmvLogConfigDlg::styleApply_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("command");
    QTest::newRow("looked at only") << QString() << QString();
    QTest::newRow("step plot") << QStringLiteral("type") << QStringLiteral("setLogDisplayType");
    QTest::newRow("red 3 px line") << QStringLiteral("line") << QStringLiteral("setLogLineStyle");
    QTest::newRow("bigger marks") << QStringLiteral("marker") << QStringLiteral("setLogMarkerStyle");
    QTest::newRow("interpolation toggled") << QStringLiteral("interpolate") << QStringLiteral("setLogInterpMode");
    QTest::newRow("coloured by layers") << QStringLiteral("classify") << QStringLiteral("setLogClassifyMode");
    QTest::newRow("layer filter") << QStringLiteral("filter") << QStringLiteral("setLogClassifyFilter");
}

// Each edit of the page writes its own command for the edited curve only, and reaches the
// series; a curve merely looked at writes nothing; a second apply writes nothing.
void TstPdmvLogConfigDlg::styleApply()
{
    QFETCH(QString, edit);
    QFETCH(QString, command);
    const QSharedPointer<PdmvLogTrack> gr = m_scene->display->track(1).objectCast<PdmvLogTrack>();
    // GR is the single curve of the track at position 1, so its series is the front one of axis 0.
    // The pointer is kept to compare the toolkit object itself after the apply.
    auto *series = dynamic_cast<SgLineSeries *>(gr->yAxe(0)->series().front());
    QVERIFY(series);
    const bool interpolated = series->interpolationMode();
    // A layer name is given so that the filter box has a second entry; the "filter" row picks
    // index 1 and later looks for this name in the logged command.
    const auto dialog = std::make_unique<PdmvLogConfigDlg>(m_scene->display, nullptr, -2,
                                                           QStringList{QStringLiteral("Formação")});
    dialog->tabWidget->setCurrentWidget(dialog->styleTab);
    QTreeWidget *tree = dialog->styleTree;
    // Every curve is looked at, the GR curve shown last.
    tree->setCurrentItem(tree->topLevelItem(1)->child(2));
    tree->setCurrentItem(tree->topLevelItem(1)->child(0));
    // The GR curve is selected last because the edits below act on the curve the page shows. The
    // visits before it check that filling the page for another curve sets no mark on it.
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    if (edit == QStringLiteral("type")) {
        dialog->styleTypeCmb->setCurrentIndex(1);
    } else if (edit == QStringLiteral("line")) {
        dialog->styleLineColorPicker->setCurrentColor(Qt::red);
        dialog->styleLineWidthSpb->setValue(3);
    } else if (edit == QStringLiteral("marker")) {
        // The new size is relative to the one shown, so it is an edit whatever size the curve
        // starts with.
        dialog->styleMarkSizeSpb->setValue(dialog->styleMarkSizeSpb->value() + 4);
    } else if (edit == QStringLiteral("interpolate")) {
        dialog->interpolateChk->setChecked(!interpolated);
    } else if (edit == QStringLiteral("classify")) {
        dialog->classifyChk->setChecked(!dialog->classifyChk->isChecked());
    } else if (edit == QStringLiteral("filter")) {
        dialog->classifyFilterCmb->setCurrentIndex(1);
    }
    clearLog();
    // "Aplicar" enabled even when nothing was edited on this page.
    QTest::keyClicks(dialog->limitsTitleLed, QStringLiteral(" "));
    // A space typed and deleted leaves the title as it was but still counts as an edit, so
    // "Aplicar" is enabled even in the row that changes nothing on the style page.
    QTest::keyClick(dialog->limitsTitleLed, Qt::Key_Backspace);
    QTest::mouseClick(dialog->applyBtn, Qt::LeftButton);
    const QStringList log = callLog();
    for (const char *name : {"setLogDisplayType", "setLogLineStyle", "setLogMarkerStyle", "setLogInterpMode",
                             "setLogClassifyMode", "setLogClassifyFilter"}) {
        const QStringList entries = entriesNamed(log, QString::fromLatin1(name));
        // The table names one command at most. That one must appear exactly once and the five
        // others not at all; the empty command of the first row equals no name, so all six must be
        // absent.
        const bool expected = command == QLatin1String(name);
        QVERIFY2(entries.size() == (expected ? 1 : 0), qPrintable(QString::fromLatin1(name) + ": " + log.join('\n')));
        // The GR track's first curve is position 1.
        if (expected)
            QVERIFY2(entries.first().startsWith(QString::fromLatin1(name) + QStringLiteral("(1")),
                     qPrintable(entries.first()));
    }
    // The box shows an index and the series keeps a plot type, so the type is turned back into an
    // index before it is compared with the entry chosen.
    if (edit == QStringLiteral("type"))
        QCOMPARE(plotTypeToIndex(series->type()), 1);
    if (edit == QStringLiteral("line")) {
        SgPen *pen = series->style()->pen();
        QCOMPARE(pen->color(), SgColor::red);
        QCOMPARE(pen->width(), 3.0);
    }
    if (edit == QStringLiteral("interpolate"))
        QCOMPARE(series->interpolationMode(), !interpolated);
    if (edit == QStringLiteral("marker")) {
        // The size is kept in pixels, as the page shows it.
        QCOMPARE(series->markerStyle()->sizeUnit(), int(PIXELS));
        // The page works in whole pixels, hence the cast to int before the comparison with the
        // spin box.
        QCOMPARE(int(series->markerStyle()->size()), dialog->styleMarkSizeSpb->value());
    }
    if (edit == QStringLiteral("filter"))
        QVERIFY2(entriesNamed(log, QStringLiteral("setLogClassifyFilter")).first().contains(QStringLiteral("Formação")),
                 qPrintable(log.join('\n')));
    // Second round: the same harmless edit and another apply. The records still hold their marks,
    // so an empty log shows that values equal to the display's are not written again.
    clearLog();
    QTest::keyClicks(dialog->limitsTitleLed, QStringLiteral(" "));
    QTest::keyClick(dialog->limitsTitleLed, Qt::Key_Backspace);
    QTest::mouseClick(dialog->applyBtn, Qt::LeftButton);
    for (const char *name : {"setLogDisplayType", "setLogLineStyle", "setLogMarkerStyle", "setLogInterpMode"})
        QVERIFY2(entriesNamed(callLog(), QString::fromLatin1(name)).isEmpty(), qPrintable(callLog().join('\n')));
}

// An edited value stays in the record: going to another curve and back shows it, not the
// display's.
void TstPdmvLogConfigDlg::styleEditKeptAcrossSelection()
{
    // Opens with GR as the current curve of the style page, which is the curve edited before
    // moving on.
    const auto dialog = openSingle();
    QTreeWidget *tree = dialog->styleTree;
    const bool interpolated = dialog->interpolateChk->isChecked();
    dialog->interpolateChk->setChecked(!interpolated);
    tree->setCurrentItem(tree->topLevelItem(1)->child(1));
    // NPHI starts with the same interpolation setting as GR in this scene. Seeing the old value
    // here shows that the edit of GR did not spill over into the other curve's record.
    QCOMPARE(dialog->interpolateChk->isChecked(), interpolated);
    // The whole field is compared, not just one bit, so leaving the curve must not add marks for
    // values that were merely shown.
    QCOMPARE(dialog->styleRecords(0).at(0).changes, unsigned(StyleRecord::InterpolateChanged));
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    QCOMPARE(dialog->interpolateChk->isChecked(), !interpolated);
}

// The symbols of an IHC track: their two draw modes, the symbol colour and size, no marker kind,
// fill colour or fill; applied through the track's IHC commands, the size kept in millimetres.
void TstPdmvLogConfigDlg::ihcStylePageAndApply()
{
    // This test has its own well and display with a single IHC track and does not use m_scene.
    PdmvColumnWell w;
    pdmvColumnSynthetic(w);
    PdmvColumnDisplay d;
    QString error;
    QVERIFY2(d.build(w, {"IhcTrack"}, 100, 400, QSize(300, 300), &error), qPrintable(error));
    const PdmvWellDisplay::SharedTrack track = d.display->track(0);
    auto *ihc = qobject_cast<PdmvIhcTrack *>(track.data());
    QVERIFY(ihc && ihc->ihcArea() && ihc->ihcArea()->dataSeries());
    SglIhcSymbolSeries *series = ihc->ihcArea()->dataSeries();
    SgMarkStyle *mark = series->markerStyle();
    QVERIFY(mark);
    // The values before the apply are kept, because what counts as an edit below and what must
    // remain are both relative to them.
    const double sizeBefore = mark->size();
    const int unitBefore = mark->sizeUnit();
    const int drawBefore = series->drawMode();
    // The fixture owns the display; the dialog only borrows it.
    const QSharedPointer<PdmvWellDisplay> shared(d.display.get(), [](PdmvWellDisplay *) {});
    PdmvLogConfigDlg dialog(shared, nullptr, -2, QStringList());
    QVERIFY(dialog.styleTab->isEnabled());
    QCOMPARE(dialog.styleTree->topLevelItemCount(), 1);
    QCOMPARE(dialog.styleTree->topLevelItem(0)->text(0), QStringLiteral("Coluna 1"));
    QCOMPARE(dialog.styleTree->topLevelItem(0)->childCount(), 1);
    // The kind of the record decides how the page is set up: the entries of the type box, the
    // hidden fields and the disabled ones checked below.
    QCOMPARE(dialog.styleRecords(0).first().kind, StyleRecord::IhcSeries);
    QStringList entries;
    for (int i = 0; i < dialog.styleTypeCmb->count(); ++i)
        entries << dialog.styleTypeCmb->itemText(i);
    QCOMPARE(entries, (QStringList{QStringLiteral("Símbolos centrados"), QStringLiteral("Símbolos alternados")}));
    // The box and the series count differently: draw mode 2 is entry 1, and the other mode is
    // entry 0.
    QCOMPARE(dialog.styleTypeCmb->currentIndex(), drawBefore == 2 ? 1 : 0);
    QCOMPARE(dialog.styleMarkBorderLbl->text(), QStringLiteral("Cor do símbolo:"));
    for (QWidget *hidden : std::initializer_list<QWidget *>{dialog.styleMarkStyleCmb, dialog.styleMarkStyleLbl,
                                                            dialog.styleMarkFillColorPicker, dialog.styleMarkFillLbl})
        QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
    QVERIFY(!dialog.styleFillBtn->isEnabled());
    QVERIFY(!dialog.interpolateChk->isEnabled());
    QVERIFY(!dialog.classifyChk->isEnabled());
    QVERIFY(dialog.styleLineWidthSpb->isEnabled());
    // Nothing edited: nothing written.
    QTest::mouseClick(dialog.okBtn, Qt::LeftButton);
    QCOMPARE(series->drawMode(), drawBefore);
    // A second dialog is made, since the first was closed with "Ok". It reads the series again and
    // so starts without edits.
    PdmvLogConfigDlg edit(shared, nullptr, -2, QStringList());
    // Chooses the entry that is not current: from mode 2 it goes to entry 0, otherwise to entry 1.
    // The check after the apply expects mode 1 or mode 2 to match.
    edit.styleTypeCmb->setCurrentIndex(drawBefore == 2 ? 0 : 1);
    edit.styleMarkBorderColorPicker->setCurrentColor(Qt::blue);
    QTest::mouseClick(edit.applyBtn, Qt::LeftButton);
    QCOMPARE(series->drawMode(), drawBefore == 2 ? 1 : 2);
    // The marker style is asked for again instead of reusing the pointer from before the apply, so
    // the checks read what the series holds now.
    mark = series->markerStyle();
    QVERIFY(mark && mark->pen());
    QCOMPARE(mark->pen()->color(), SgColor::blue);
    // The size went through whole pixels and came back in the track's own unit.
    QCOMPARE(mark->sizeUnit(), unitBefore);
    // The size passed through whole pixels, so it cannot be expected to match exactly. At 96 dots
    // per inch a pixel is 25.4 / 96 = 0.26 mm, and the tolerance is a little over that.
    QVERIFY2(std::fabs(mark->size() - sizeBefore) < 0.3, qPrintable(QString::number(mark->size())));
}

void TstPdmvLogConfigDlg::headerTreeAndPage()
{
    const auto dialog = openSingle();
    const QList<PdmvLogConfigDlg::HeaderRecord> records = dialog->headerRecords(0);
    // The depth column gives one entry, each log track one per axis.
    QCOMPARE(records.size(), 5);
    // An axis index of -1 marks a column without log axes, and such a column has no presentation
    // either. The last record is DT with axis index 2 in its track.
    QCOMPARE(records.at(0).axisIndex, -1);
    QCOMPARE(records.at(0).presentation, -1);
    QCOMPARE(records.at(4).axisIndex, 2);
    for (const PdmvLogConfigDlg::HeaderRecord &r : records)
        QCOMPARE(r.changes, 0);
    const PdmvLogConfigDlg::HeaderHeightRecord height = dialog->headerHeightRecord(0);
    // The height is one record for the well and not one per axis. It lists both log tracks,
    // because an edit goes to all of them.
    QCOMPARE(height.logTracks.size(), 2);
    auto *area = dynamic_cast<SglLogAxeArea *>(m_scene->display->track(1)->headerArea());
    QVERIFY(area);
    // The height is kept as text with up to 15 significant digits and a decimal point, so an
    // unedited value can be compared with the display's without a rounding difference.
    QCOMPARE(height.height, QString::number(area->height(), 'g', 15));
    QTreeWidget *tree = dialog->headerTree;
    QCOMPARE(tree->topLevelItemCount(), 3);
    QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("profundidade"));
    // The axis titles without their curve's unit.
    QCOMPARE(tree->topLevelItem(1)->child(0)->text(0), QStringLiteral("GR"));
    QCOMPARE(tree->topLevelItem(2)->child(2)->text(0), QStringLiteral("DT"));
    QCOMPARE(tree->currentItem(), tree->topLevelItem(0)->child(0));
    // A non-log column: no presentation, a vertical title.
    QVERIFY(!dialog->headerPresentationCmb->isEnabled());
    QVERIFY(dialog->headerTitleVerticalChk->isEnabled());
    QVERIFY(dialog->headerHeightLed->isEnabled());
    // A column item passes the selection to its first axis. With a log axis current, the
    // presentation box becomes available.
    tree->setCurrentItem(tree->topLevelItem(2));
    QCOMPARE(tree->currentItem(), tree->topLevelItem(2)->child(0));
    QVERIFY(dialog->headerPresentationCmb->isEnabled());
}

// Columns: the box to edit, the height to type and whether that height is refused. The rows set
// one of edit and height and leave the other empty, so each change is seen alone.
void TstPdmvLogConfigDlg::headerApply_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("height");
    QTest::addColumn<bool>("refused");
    QTest::newRow("limits presentation") << QStringLiteral("presentation") << QString() << false;
    QTest::newRow("vertical title") << QStringLiteral("vertical") << QString() << false;
    QTest::newRow("depth header vertical") << QStringLiteral("depth vertical") << QString() << false;
    QTest::newRow("height 40 mm") << QString() << QStringLiteral("40") << false;
    QTest::newRow("height 40,5 mm") << QString() << QStringLiteral("40,5") << false;
    QTest::newRow("height 10 mm refused") << QString() << QStringLiteral("10") << true;
}

// Each edit reaches the header areas; a height goes to every log track's header, a refused one
// gives the message and leaves the headers as they were.
void TstPdmvLogConfigDlg::headerApply()
{
    QFETCH(QString, edit);
    QFETCH(QString, height);
    QFETCH(bool, refused);
    const QSharedPointer<PdmvLogTrack> log = m_scene->display->track(2).objectCast<PdmvLogTrack>();
    auto *area = dynamic_cast<SglLogAxeArea *>(log->headerArea());
    auto *other = dynamic_cast<SglLogAxeArea *>(m_scene->display->track(1)->headerArea());
    QVERIFY(area && other);
    SgAxe *axe = log->yAxe(1);
    const int presentation = area->headerPresentation(axe);
    const bool vertical = area->titleVertical(axe);
    // The order matters for the last checks: heights[0] belongs to the track at position 1 and
    // heights[1] to the one at position 2.
    const double heights[2] = {other->height(), area->height()};
    // The depth header may be of another type, in which case the cast gives null and the angle is
    // not checked.
    auto *depthText = dynamic_cast<SgTextArea *>(m_scene->display->track(0)->headerArea());
    const double depthAngle = depthText ? depthText->angle() : 0.0;
    const auto dialog = openSingle();
    // Set up before the click: a message box is modal and would stop the test without something to
    // answer it. Its texts are compared afterwards, so an unexpected message is a failure too.
    ModalAnswerer answerer;
    QTreeWidget *tree = dialog->headerTree;
    tree->setCurrentItem(edit == QStringLiteral("depth vertical") ? tree->topLevelItem(0)->child(0)
                                                                    : tree->topLevelItem(2)->child(1));
    // Picks a presentation other than the current one: 3 if it is 2, otherwise 2. The entry's
    // position in the box is the presentation number itself, as the check on the header area
    // shows.
    if (edit == QStringLiteral("presentation"))
        dialog->headerPresentationCmb->setCurrentIndex(presentation == 2 ? 3 : 2);
    else if (edit == QStringLiteral("vertical") || edit == QStringLiteral("depth vertical"))
        dialog->headerTitleVerticalChk->setChecked(!dialog->headerTitleVerticalChk->isChecked());
    if (!height.isEmpty())
        dialog->headerHeightLed->setText(height);
    QTest::keyClicks(dialog->limitsTitleLed, QStringLiteral(" "));
    QTest::keyClick(dialog->limitsTitleLed, Qt::Key_Backspace);
    QTest::mouseClick(dialog->applyBtn, Qt::LeftButton);
    // The list is expected to hold the one message or to be empty, so a message shown twice would
    // also be caught.
    QCOMPARE(answerer.texts,
             refused ? QStringList{QStringLiteral("Não foi possível definir o valor da altura do cabeçalho. "
                                                  "(Valor inaceitável)")}
                     : QStringList());
    // Read from the axis edited, NPHI at position 1 of its track. For the other rows the
    // presentation from before the apply has to come back.
    QCOMPARE(area->headerPresentation(axe), edit == QStringLiteral("presentation") ? (presentation == 2 ? 3 : 2)
                                                                                   : presentation);
    QCOMPARE(area->titleVertical(axe), edit == QStringLiteral("vertical") ? !vertical : vertical);
    if (depthText)
        QCOMPARE(depthText->angle(), edit == QStringLiteral("depth vertical") ? (depthAngle == 0.0 ? 90.0 : 0.0)
                                                                              : depthAngle);
    // -1 stands for no new height. It covers both the rows that type none and the refused 10, for
    // which each header must still have the height noted at the start. "40,5" is accepted although
    // the locale is C here.
    const double wanted = height == QStringLiteral("40") ? 40.0 : height == QStringLiteral("40,5") ? 40.5 : -1.0;
    QCOMPARE(other->height(), wanted > 0 ? wanted : heights[0]);
    QCOMPARE(area->height(), wanted > 0 ? wanted : heights[1]);
}

// The number is the position in the grid records: 0 is the shared horizontal grid, 1 the vertical
// grid of column 2 and 2 that of column 3.
void TstPdmvLogConfigDlg::gridsApply_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("edit");
    QTest::newRow("horizontal hidden") << 0 << QStringLiteral("hide");
    QTest::newRow("horizontal dashed 3 px") << 0 << QStringLiteral("dashed");
    QTest::newRow("vertical of column 3 hidden") << 2 << QStringLiteral("hide");
    QTest::newRow("vertical of column 3 in four divisions") << 2 << QStringLiteral("divisions");
    QTest::newRow("vertical of column 3 on a logarithmic axis") << 2 << QStringLiteral("log divisions");
}

// An edit of the horizontal grid reaches every log track; one of a vertical grid its own track
// only; divisions are written only on a linear grid axis; a second "Aplicar" writes nothing.
void TstPdmvLogConfigDlg::gridsApply()
{
    QFETCH(int, record);
    QFETCH(QString, edit);
    const QSharedPointer<PdmvLogTrack> logs[2] = {m_scene->display->track(1).objectCast<PdmvLogTrack>(),
                                                  m_scene->display->track(2).objectCast<PdmvLogTrack>()};
    // Done before the dialog opens, otherwise the records would have no divisions and the field
    // would be hidden.
    makeGridAxesRegular(m_scene->display->trackListByTemplate(QString()));
    if (edit == QStringLiteral("log divisions")) {
        SgAxe *axe = logs[1]->vGrid()->axe();
        // The limits move to 1 to 10 before the switch to logarithmic, because the grid axis
        // starts at 0 and zero has no logarithm.
        axe->setLimits(1.0, 10.0, false);
        axe->setStep(1.0, 0.0);
        QVERIFY(axe->setLog(true));
    }
    const auto dialog = openSingle();
    QTreeWidget *tree = dialog->gridsTree;
    // Record 0 is the one child of the horizontal item. The vertical grids start at record 1, so
    // record 2 is child 1 of the second item.
    tree->setCurrentItem(record == 0 ? tree->topLevelItem(0)->child(0) : tree->topLevelItem(1)->child(record - 1));
    if (edit == QStringLiteral("hide")) {
        dialog->gridsVisibleChk->setChecked(false);
    } else if (edit == QStringLiteral("dashed")) {
        dialog->gridsMajorLineStyleCmb->setCurrentIndex(LS_DASHED);
        dialog->gridsMajorLineWidthSpb->setValue(3);
    } else {
        dialog->gridsMajorDivisionsSpb->setValue(4);
    }
    // Steps are noted after the logarithmic setup, so that the comparison shows the effect of the
    // apply alone.
    const double stepsBefore[2] = {logs[0]->vGrid()->axe()->scale()->majorStep(),
                                   logs[1]->vGrid()->axe()->scale()->majorStep()};
    QTest::mouseClick(dialog->applyBtn, Qt::LeftButton);
    for (int t = 0; t < 2; ++t) {
        // The horizontal edit should reach both tracks, a vertical one just the track at position
        // 1 of this array, which is column 3.
        const bool reached = record == 0 || t == 1;
        SgGrid *grid = record == 0 ? logs[t]->hGrid() : logs[t]->vGrid();
        SgPen *pen = grid->style()->pen();
        QCOMPARE(grid->visible(), !(reached && edit == QStringLiteral("hide")));
        if (reached && edit == QStringLiteral("dashed")) {
            QCOMPARE(pen->lineStyle(), int(LS_DASHED));
            QCOMPARE(pen->width(), 3.0);
            QCOMPARE(pen->widthUnit(), int(PIXELS));
        } else {
            // Guards the track that was not meant to change, and in the other rows makes sure that
            // no dashed line turns up.
            QVERIFY(pen->lineStyle() != int(LS_DASHED));
        }
        const double step = logs[t]->vGrid()->axe()->scale()->majorStep();
        // Four dividing lines cut the axis of 0 to 10 into five parts, so the major step becomes
        // 10 / 5 = 2. In the logarithmic row the step has to stay as it was, although 4 was set in
        // the field.
        QCOMPARE(step, reached && edit == QStringLiteral("divisions") ? 2.0 : stepsBefore[t]);
    }
    // Nothing left to write: a second apply leaves the toolkit's change marks clear.
    for (const QSharedPointer<PdmvLogTrack> &log : logs) {
        // The toolkit objects note changes made to them. With the notes cleared, any write by the
        // second apply would show up in hasChanges below.
        log->hGrid()->clearChanges();
        log->vGrid()->clearChanges();
        log->vGrid()->axe()->clearChanges();
    }
    QTest::keyClicks(dialog->limitsTitleLed, QStringLiteral(" "));
    QTest::keyClick(dialog->limitsTitleLed, Qt::Key_Backspace);
    QTest::mouseClick(dialog->applyBtn, Qt::LeftButton);
    for (const QSharedPointer<PdmvLogTrack> &log : logs) {
        QVERIFY(!log->hGrid()->hasChanges());
        QVERIFY(!log->vGrid()->hasChanges());
        QVERIFY(!log->vGrid()->axe()->hasChanges());
    }
}

// Checks the list of columns, which of them can be edited, and that showing a column leaves its
// record unmarked.
void TstPdmvLogConfigDlg::colorsTreeAndPage()
{
    const auto dialog = openSingle(1);
    QTreeWidget *tree = dialog->colorsTree;
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts << tree->topLevelItem(i)->text(0);
    // Three labels at most, and ", ...]" after the third even when no curve follows.
    QCOMPARE(texts, (QStringList{QStringLiteral("Coluna 1:\tprofundidade"), QStringLiteral("Coluna 2:\tperfil [GR]"),
                                 QStringLiteral("Coluna 3:\tperfil [RHOB, NPHI, DT, ...]")}));
    // The depth track at the left end is listed but cannot be edited.
    QVERIFY(tree->topLevelItem(0)->isDisabled());
    // The log columns stay open for editing. The dialog starts on the disabled depth column even
    // though column 1 was asked for, which is why tests select item 1 of this tree themselves.
    QVERIFY(!tree->topLevelItem(1)->isDisabled());
    // It is shown first, with its fields disabled.
    QVERIFY(!dialog->colorsColumnGbx->isEnabled());
    QVERIFY(!dialog->subTitleGbx->isEnabled());
    // Another column: its values, and the record was read without marks.
    const QSharedPointer<PdmvTrack> track = m_scene->display->track(1);
    auto *subtitle = dynamic_cast<SgTextAreaColspan *>(track->subtitleArea());
    QVERIFY(subtitle);
    // Choosing the GR column fills the page from the track's own areas; the checks below compare
    // each field with the toolkit object it came from.
    tree->setCurrentItem(tree->topLevelItem(1));
    QVERIFY(dialog->colorsColumnGbx->isEnabled());
    QVERIFY(dialog->subTitleFontBtn->isEnabled());
    QCOMPARE(dialog->subTitleColspanLed->text(), QStringLiteral("1"));
    QCOMPARE(dialog->subTitleHeightLed->text(), QStringLiteral("%1").arg(subtitle->height(), 0, 'g', -1));
    QCOMPARE(dialog->colorsColumnBackgroundPkr->currentColor(),
             track->plotArea()->style()->brush()->fgColor().toQColor());
    const PdmvLogConfigDlg::ColorsRecord record = dialog->colorsRecord(0);
    QCOMPARE(record.columnCount, 3);
    // Marks for the display and marks for the columns are held apart, with one entry per column.
    // All are zero, and "Aplicar" stays disabled, since choosing a column is no edit.
    QCOMPARE(record.displayChanges, 0);
    QCOMPARE(record.columnChanges, (QList<int>{0, 0, 0}));
    QVERIFY(!dialog->applyBtn->isEnabled());
}

// Columns: locale, merge count, height, whether column 3 is already merged under column 1, and the
// message. An empty height leaves the field untouched, and an empty message means the apply must
// go through.
void TstPdmvLogConfigDlg::colorsValidation_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("colspan");
    QTest::addColumn<QString>("height");
    QTest::addColumn<bool>("thirdMergedUnderFirst");
    QTest::addColumn<QString>("message");
    const QString below = QStringLiteral("Campo \"Mesclar\" deve conter valor igual ou maior que 1.");
    const QString height = QStringLiteral("Campo \"Altura (mm)\" deve conter um número maior que 0.");
    QTest::newRow("merge empty") << "C" << "" << "" << false << QStringLiteral("Campo \"Mesclar\" não preenchido.");
    QTest::newRow("merge 0") << "C" << "0" << "" << false << below;
    QTest::newRow("merge -3") << "C" << "-3" << "" << false << below;
    QTest::newRow("merge abc") << "C" << "abc" << "" << false << below;
    // A count of 1 covers the column's own cell alone, so it does not matter that column 3 belongs
    // to another merge. With a count of 2 from column 2, column 3 would be needed, and the row
    // further down expects the refusal.
    QTest::newRow("merge 1") << "C" << "1" << "" << true << "";
    QTest::newRow("merge 2") << "C" << "2" << "" << false << "";
    // Five columns from column 2 of 3 reach past the end. The count is accepted and kept as typed,
    // as the check of colspan() shows.
    QTest::newRow("merge past the last column") << "C" << "5" << "" << false << "";
    QTest::newRow("merge over a column merged elsewhere")
        << "C" << "2" << "" << true
        << QStringLiteral("Coluna 3: perfil [RHOB, NPHI, DT, ...] já se encontra mesclada.");
    QTest::newRow("height not a number") << "C" << "1" << "abc" << false << height;
    QTest::newRow("height 0") << "pt_BR" << "1" << "0" << false << height;
    QTest::newRow("height below 0") << "C" << "1" << "-2" << false << height;
    QTest::newRow("height with a decimal comma") << "pt_BR" << "1" << "7,5" << false << "";
    QTest::newRow("height with a decimal point") << "C" << "1" << "7.5" << false << "";
}

// The merge count and the subtitle height are refused with their messages; nothing is stored
// or written and the page keeps what was typed.
void TstPdmvLogConfigDlg::colorsValidation()
{
    QFETCH(QString, locale);
    QFETCH(QString, colspan);
    QFETCH(QString, height);
    QFETCH(bool, thirdMergedUnderFirst);
    QFETCH(QString, message);
    // The locale comes first, because the dialog writes numbers into its fields when it opens.
    QLocale::setDefault(QLocale(locale));
    const QList<QSharedPointer<PdmvTrack>> tracks = m_scene->display->trackListByTemplate(QString());
    auto *first = dynamic_cast<SgTextAreaColspan *>(tracks.at(0)->subtitleArea());
    auto *third = dynamic_cast<SgTextAreaColspan *>(tracks.at(2)->subtitleArea());
    QVERIFY(first && third);
    // Puts column 3 under the merge of column 1 directly on the text areas, so that the dialog
    // finds it that way.
    if (thirdMergedUnderFirst)
        third->setOwnerColspan(first);
    // The owner is a plain pointer between text areas. The guard clears it before the scene is
    // taken down, also when a check or the early return ends the test.
    const auto clearOwner = qScopeGuard([third]() { third->setOwnerColspan(nullptr); });
    const auto dialog = openSingle(1);
    dialog->colorsTree->setCurrentItem(dialog->colorsTree->topLevelItem(1));
    auto *subtitle = dynamic_cast<SgTextAreaColspan *>(tracks.at(1)->subtitleArea());
    const double heightBefore = subtitle->height();
    dialog->subTitleColspanLed->setText(colspan);
    if (!height.isEmpty())
        dialog->subTitleHeightLed->setText(height);
    // The typed letter enables "Aplicar" and also serves as a probe: the subtitle becomes "Z"
    // after an accepted apply and stays empty after a refused one.
    QTest::keyClicks(dialog->headerSubtitleLed, QStringLiteral("Z"));
    ModalAnswerer answerer;
    QTest::mouseClick(dialog->applyBtn, Qt::LeftButton);
    QCOMPARE(answerer.texts, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(answerer.titles, message.isEmpty() ? QStringList() : QStringList{QStringLiteral("Erro...")});
    const PdmvLogConfigDlg::ColorsRecord record = dialog->colorsRecord(0);
    if (!message.isEmpty()) {
        // A refused page is not stored even in part: no mark is set, although the subtitle text
        // was valid by itself.
        QCOMPARE(record.columnChanges.at(1), 0);
        QCOMPARE(QString::fromStdString(subtitle->text()), QString());
        QCOMPARE(dialog->subTitleColspanLed->text(), colspan);
        QVERIFY(dialog->applyBtn->isEnabled());
        // The tree stays on the column being edited.
        dialog->colorsTree->setCurrentItem(dialog->colorsTree->topLevelItem(2));
        // Leaving the column would throw away what was typed or store something invalid, so the
        // selection goes back to it. The page is checked again each time the column is left.
        QCOMPARE(dialog->colorsTree->currentItem(), dialog->colorsTree->topLevelItem(1));
        QCOMPARE(subtitle->height(), heightBefore);
        return;
    }
    QCOMPARE(QString::fromStdString(subtitle->text()), QStringLiteral("Z"));
    // The text typed is compared as a number, so the row with 5 shows that the count is not cut
    // down to the two columns left.
    QCOMPARE(subtitle->colspan(), colspan.toInt());
    if (!height.isEmpty())
        QCOMPARE(subtitle->height(), 7.5);
}

// Applying writes what the page changed, on the display and on the column's track, and a second
// apply without an edit writes nothing.
void TstPdmvLogConfigDlg::colorsApply()
{
    const QSharedPointer<PdmvTrack> track = m_scene->display->track(1);
    auto *subtitle = dynamic_cast<SgTextAreaColspan *>(track->subtitleArea());
    QVERIFY(subtitle);
    // The name flag is read first and then inverted, so the check holds whichever way the display
    // starts.
    const bool nameShown = m_scene->display->showWellName();
    const auto dialog = openSingle(1);
    dialog->colorsTree->setCurrentItem(dialog->colorsTree->topLevelItem(1));
    dialog->colorsColumnBackgroundPkr->setCurrentColor(Qt::blue);
    dialog->colorsColumnHeaderPkr->setCurrentColor(Qt::yellow);
    dialog->colorsColumnSubTitlePkr->setCurrentColor(Qt::green);
    dialog->colorsDisplayBackgroundPkr->setCurrentColor(QColor(200, 210, 220));
    dialog->showWellNameChk->setChecked(!nameShown);
    dialog->subTitleVerticalChk->setChecked(true);
    QTest::keyClicks(dialog->headerSubtitleLed, QStringLiteral("Zona A"));
    ModalAnswerer answerer;
    QTest::mouseClick(dialog->applyBtn, Qt::LeftButton);
    QCOMPARE(answerer.texts, QStringList());
    const PdmvLogConfigDlg::ColorsRecord record = dialog->colorsRecord(0);
    // Two edits concern the display as a whole, its background and the well name, and set two
    // bits: 1 and 2 make 3.
    QCOMPARE(record.displayChanges, 3);
    // Five edits were made in the column: three colours, the vertical box and the text. They give
    // five separate bits, 1 + 2 + 4 + 16 + 32 = 55. The bit 8 stays clear, so a field that was not
    // touched is not marked.
    QCOMPARE(record.columnChanges.at(1), 1 | 2 | 4 | 16 | 32);
    QCOMPARE(track->plotArea()->style()->brush()->fgColor(), SgColor::blue);
    QCOMPARE(track->headerArea()->style()->brush()->fgColor(), SgColor::yellow);
    QCOMPARE(subtitle->style()->brush()->fgColor().toQColor(), QColor(Qt::green));
    QCOMPARE(QString::fromStdString(subtitle->text()), QStringLiteral("Zona A"));
    QVERIFY(subtitle->visible());
    // A vertical subtitle is the text area turned by 90 degrees; the header titles of non-log
    // columns are handled the same way in headerApply.
    QCOMPARE(subtitle->angle(), 90.0);
    QCOMPARE(m_scene->host->graphic()->style()->brush()->fgColor().toQColor(), QColor(200, 210, 220));
    QCOMPARE(m_scene->display->showWellName(), !nameShown);
    const QStringList log = callLog();
    // Each colour is written by one command. A count of 2 would mean that the other log column got
    // it as well.
    QCOMPARE(entriesNamed(log, QStringLiteral("setBackgroundColor")).size(), 1);
    QCOMPARE(entriesNamed(log, QStringLiteral("setHeaderColor")).size(), 1);
    // The marks stay, but what the display shows is not written again.
    clearLog();
    QTest::keyClicks(dialog->headerSubtitleLed, QStringLiteral(" "));
    QTest::keyClick(dialog->headerSubtitleLed, Qt::Key_Backspace);
    QTest::mouseClick(dialog->applyBtn, Qt::LeftButton);
    // An apply opens and closes its group even when nothing is written, so those two entries are
    // allowed and any other is a failure.
    for (const QString &entry : callLog())
        QVERIFY2(entry.startsWith(QStringLiteral("beginGroup(")) || entry.startsWith(QStringLiteral("endGroup(")),
                 qPrintable(entry));
    // An emptied subtitle gives its row up and is hidden.
    dialog->headerSubtitleLed->setText(QString());
    dialog->applyBtn->setEnabled(true);
    // The text was removed with setText, so the button was enabled by hand above. The edit still
    // counts, because the stored record differs from the field.
    QTest::mouseClick(dialog->applyBtn, Qt::LeftButton);
    QCOMPARE(QString::fromStdString(subtitle->text()), QString());
    QVERIFY(!subtitle->visible());
}

// Each case is run in both locales, so 14 cases give 28 rows. The same text has to be read the
// same way in each: "1000,5" and "1000.5" are both valid in pt_BR and in C.
void TstPdmvLogConfigDlg::validation_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<bool>("manualStep");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("message");
    for (const QString &locale : {QStringLiteral("pt_BR"), QStringLiteral("C")}) {
        // The helper takes plain C strings and reads them as UTF-8, so the messages with accents
        // can be written as they are. It catches the locale by reference and is used within the
        // same round of the loop.
        auto row = [&locale](const char *name, bool automatic, const char *first, const char *last,
                             const char *interval, bool manualStep, const char *unit, const char *message) {
            QTest::addRow("%s, %s", qPrintable(locale), name)
                << locale << automatic << QString::fromUtf8(first) << QString::fromUtf8(last)
                << QString::fromUtf8(interval) << manualStep << QString::fromUtf8(unit) << QString::fromUtf8(message);
        };
        row("valid", false, "0", "150", "10", true, "gAPI", "");
        row("decimal comma", false, "1000,5", "2000,25", "0,5", true, "gAPI", "");
        row("decimal point", false, "1000.5", "2000.25", "0.5", true, "gAPI", "");
        // Automatic limits ignore the limit fields, so empty ones are no error. With manual limits
        // the same texts are refused in the rows below.
        row("automatic takes empty limits", true, "", "", "", false, "gAPI", "");
        row("first empty", false, " ", "150", "10", false, "gAPI", "Campo \"Limite: Esquerda / Topo\" não preenchido.");
        row("last empty", false, "0", "", "10", false, "gAPI", "Campo \"Limite: Direita / Base\" não preenchido.");
        row("first not a number", false, "abc", "150", "10", false, "gAPI", "Campo \"Limite: Esquerda / Topo\" inválido.");
        row("last not a number", false, "0", "1,2,3", "10", false, "gAPI", "Campo \"Limite: Direita / Base\" inválido.");
        // The texts "150" and "150,0" differ but mean the same number. The row makes sure that the
        // limits are compared as numbers.
        row("equal limits", false, "150", "150,0", "10", false, "gAPI", "Campo \"Limite: Esquerda / Topo\" deve ser diferente do campo \"Limite: Direita / "
                               "Base\"");
        row("interval empty", false, "0", "150", "", false, "gAPI", "Campo \"Intervalo\" não preenchido.");
        // An interval of zero, below zero or not a number is refused when the step is manual. An
        // empty interval is refused in the row above even with the automatic step.
        row("manual step of zero", false, "0", "150", "0", true, "gAPI", "Campo \"Intervalo\" inválido.");
        row("manual step not a number", false, "0", "150", "abc", true, "gAPI", "Campo \"Intervalo\" inválido.");
        row("manual step below zero", false, "0", "150", "-5", true, "gAPI", "Campo \"Intervalo\" inválido.");
        // The limits are automatic here so that the unit is the one thing wrong: GR is in gAPI,
        // and metres cannot be reached from it.
        row("unit of another kind", true, "", "", "", false, "m", "Não existe conversão para a unidade de visualização escolhida.");
    }
}

void TstPdmvLogConfigDlg::validation()
{
    QFETCH(QString, locale);
    QFETCH(bool, automatic);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, interval);
    QFETCH(bool, manualStep);
    QFETCH(QString, unit);
    QFETCH(QString, message);
    QLocale::setDefault(QLocale(locale));
    const auto dialog = openSingle(1);
    QCOMPARE(dialog->limitsTitleLed->text(), QStringLiteral("GR"));
    (automatic ? dialog->limitsAutoRdb : dialog->limitsManualRdb)->setChecked(true);
    (manualStep ? dialog->_scaleManualRdb : dialog->_scaleAutoRdb)->setChecked(true);
    // The fields are filled after the radio buttons are set, so nothing those switches write into
    // them can replace the row's texts.
    dialog->limitsFirstLed->setText(first);
    dialog->limitsLastLed->setText(last);
    dialog->limitsIntervalLed->setText(interval);
    dialog->limitsUnitLed->setText(unit);
    // An edit of the title that changes nothing: "Aplicar" is pending in every row.
    QTest::keyClicks(dialog->limitsTitleLed, QStringLiteral(" "));
    // The signal tells success from refusal: one emission for a valid page and none when a message
    // was shown.
    QSignalSpy applied(dialog.get(), &PdmvLogConfigDlg::applySelected);
    ModalAnswerer answerer;
    QTest::mouseClick(dialog->applyBtn, Qt::LeftButton);
    QCOMPARE(answerer.texts, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(answerer.titles, message.isEmpty() ? QStringList() : QStringList{QStringLiteral("Erro...")});
    QCOMPARE(applied.size(), message.isEmpty() ? 1 : 0);
    if (!message.isEmpty()) {
        // Nothing stored or written; the page keeps what was typed.
        QVERIFY(callLog().isEmpty());
        // Record 1 is GR. An invalid page must not be stored even in part, so the record carries
        // no mark although several of its fields were changed.
        QCOMPARE(dialog->limitsRecords(0).at(1).changes, 0u);
        QCOMPARE(dialog->limitsFirstLed->text(), first);
        return;
    }
    // Automatic limits come from the data, so the row's empty texts give nothing to compare.
    if (automatic)
        return;
    double a = 0.0, b = 0.0;
    dialog->limitsRecords(0).at(1).axe->limits(&a, &b);
    QCOMPARE(a, QString(first).replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
    QCOMPARE(b, QString(last).replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
}

void TstPdmvLogConfigDlg::verticalLimitsAreSwapped()
{
    // Opens on the vertical axis, whose fields are labelled top and base instead of left and
    // right.
    const auto dialog = openSingle();
    QCOMPARE(dialog->limitsFirstLbl->text(), QStringLiteral("Topo:"));
    QCOMPARE(dialog->limitsLastLbl->text(), QStringLiteral("Base:"));
    dialog->limitsManualRdb->setChecked(true);
    dialog->_scaleManualRdb->setChecked(true);
    // The top is typed as the smaller depth. The page keeps that order, and the swap happens on
    // the way to the command.
    dialog->limitsFirstLed->setText(QStringLiteral("1000"));
    dialog->limitsLastLed->setText(QStringLiteral("2000"));
    dialog->limitsIntervalLed->setText(QStringLiteral("50"));
    QTest::keyClicks(dialog->limitsTitleLed, QStringLiteral(" "));
    ModalAnswerer answerer;
    QTest::mouseClick(dialog->applyBtn, Qt::LeftButton);
    QCOMPARE(answerer.texts, QStringList());
    // Stored swapped: the base is the first limit (the display's master axis may then move the
    // index axis back to the well's depths).
    const QStringList log = callLog();
    // The command has axis 0, the vertical one, and gets the base first: 1000 and 2000 on the page
    // become 2000, 1000. The log is checked rather than the axis, because the axis may move
    // afterwards.
    QVERIFY2(log.contains(QStringLiteral("setLogAxeLimits(0, 2000, 1000)")), qPrintable(log.join('\n')));
    // The first limit is the greater: the step runs downwards.
    const QStringList steps = entriesNamed(log, QStringLiteral("setLogAxeStep"));
    QCOMPARE(steps.size(), 1);
    // The typed 50 arrives as -50, since the axis runs from 2000 down to 1000. The text stops
    // after the comma, so the remaining argument is left open.
    QVERIFY2(steps.first().contains(QStringLiteral("(0, -50, ")), qPrintable(steps.first()));
}

void TstPdmvLogConfigDlg::pendingEdits()
{
    const auto dialog = openSingle(1);
    QVERIFY(!dialog->applyBtn->isEnabled());
    // Filling the page for another axis is no edit.
    dialog->limitsTree->setCurrentItem(axisItem(dialog.get(), QStringLiteral("Coluna 3"), QStringLiteral("RHOB")));
    // Shows that the page really changed to another axis. Only then does the disabled button prove
    // that filling the fields is not taken for typing.
    QCOMPARE(dialog->limitsTitleLed->text(), QStringLiteral("RHOB"));
    QVERIFY(!dialog->applyBtn->isEnabled());
    QTest::keyClicks(dialog->limitsTitleLed, QStringLiteral("2"));
    QVERIFY(dialog->applyBtn->isEnabled());
    QTest::mouseClick(dialog->applyBtn, Qt::LeftButton);
    QVERIFY(!dialog->applyBtn->isEnabled());
    // The command counts the curves of the track from one, so RHOB is 1, and the digit typed at
    // the end gives RHOB2.
    QVERIFY2(callLog().contains(QStringLiteral("setLogAxeTitle(1, RHOB2)")), qPrintable(callLog().join('\n')));
    QCOMPARE(dialog->limitsTree->currentItem()->text(0), QStringLiteral("RHOB2"));
    QVERIFY(dialog->limitsRecords(0).at(2).changes & LimitsRecord::TitleChanged);
    // A second apply finds nothing to write but the marks stay.
    clearLog();
    QTest::keyClicks(dialog->limitsTitleLed, QStringLiteral(" "));
    QVERIFY(dialog->applyBtn->isEnabled());
    QTest::mouseClick(dialog->applyBtn, Qt::LeftButton);
    // The extra space enabled the button, yet no title command follows: a blank at the end does
    // not make a different title.
    QVERIFY(entriesNamed(callLog(), QStringLiteral("setLogAxeTitle")).isEmpty());
}

void TstPdmvLogConfigDlg::okWithoutEditWritesNothing()
{
    const auto dialog = openSingle(1);
    // Both spies are set before the click, because "Ok" emits and closes within it.
    QSignalSpy changed(dialog.get(), &PdmvLogConfigDlg::dataChanged);
    QSignalSpy applied(dialog.get(), &PdmvLogConfigDlg::applySelected);
    QTest::mouseClick(dialog->okBtn, Qt::LeftButton);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(callLog(), QStringList());
    // dataChanged is emitted on "Ok" even though nothing was written, with the display and its
    // well. applySelected is not, since no apply took place.
    QCOMPARE(changed.size(), 1);
    // The signal carries the base display type, so the display is cast to it before the two
    // pointers are compared.
    QCOMPARE(changed.at(0).at(0).value<PdmvSharedDisplay>(), m_scene->display.staticCast<PdmvDisplay>());
    QCOMPARE(changed.at(0).at(1).value<PdmSharedWell>(), m_well->well);
    QCOMPARE(applied.size(), 0);
}

// "Aplicar" (or "Aplicar a todos") clicked with the mouse, then Enter: the dialog closes as with
// "Ok". Disabled after the apply, "Aplicar" handed the focus, and Enter, to "Cancelar".
void TstPdmvLogConfigDlg::enterAfterApplyIsOk_data()
{
    QTest::addColumn<bool>("multi");
    QTest::newRow("Aplicar, one well") << false;
    QTest::newRow("Aplicar a todos, two wells") << true;
}

void TstPdmvLogConfigDlg::enterAfterApplyIsOk()
{
    QFETCH(bool, multi);
    QString error;
    QSharedPointer<PdmvMultiWellDisplay> display;
    // Declared after the display so that it is destroyed before it.
    std::unique_ptr<PdmvLogConfigDlg> dialog;
    if (multi) {
        display = openMulti(&error);
        QVERIFY2(display, qPrintable(error));
        dialog = std::make_unique<PdmvLogConfigDlg>(display, PdmSharedWell(), nullptr, -2, QStringList());
        // A multi-well dialog without a column opens on the vertical axis. The first log axis is
        // chosen, so that the digit typed below edits a curve's title in both rows.
        dialog->limitsTree->setCurrentItem(dialog->limitsTree->topLevelItem(1)->child(0));
    } else {
        dialog = openSingle(1);
    }
    QVERIFY(dialog->okBtn->isDefault());
    // The dialog has to be on screen: focus handling and isVisible() mean nothing for a window
    // that was never shown.
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QTest::keyClicks(dialog->limitsTitleLed, QStringLiteral("2"));
    QPushButton *apply = multi ? dialog->applyToAllBtn : dialog->applyBtn;
    QVERIFY(apply->isEnabled() && apply->isVisible());
    // The button gets the focus as it would from a mouse click. This is the starting point of the
    // case, since a focused button that becomes disabled has to hand the focus on.
    apply->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(apply, Qt::LeftButton);
    QVERIFY(!dialog->applyBtn->isEnabled());
    // Applying must leave the dialog open, with "Ok" still its default button.
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->okBtn->isDefault());
    QVERIFY(!dialog->cancelBtn->isDefault());
    // Asked of the dialog and not of the application, so the answer does not depend on the window
    // being the active one. The key below goes to this widget, as a real one would.
    QWidget *focus = dialog->focusWidget();
    QVERIFY(focus);
    QVERIFY(focus != dialog->cancelBtn);
    QVERIFY(focus != dialog->applyToAllBtn);
    // Made after the apply, which emits the same signal, so that the count covers Enter alone.
    QSignalSpy changed(dialog.get(), &PdmvLogConfigDlg::dataChanged);
    QTest::keyClick(focus, Qt::Key_Return);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(changed.size(), 1);
}

void TstPdmvLogConfigDlg::oneGroupPerApply()
{
    // Edits two axes in two columns before a single apply.
    const auto dialog = openSingle(2);
    dialog->limitsTree->setCurrentItem(axisItem(dialog.get(), QStringLiteral("Coluna 3"), QStringLiteral("NPHI")));
    dialog->limitsManualRdb->setChecked(true);
    // Typed with a comma although the locale is C; the command below has the point.
    dialog->limitsFirstLed->setText(QStringLiteral("0,45"));
    dialog->limitsLastLed->setText(QStringLiteral("-0,15"));
    // Another axis edited too: both records go in the same group.
    dialog->limitsTree->setCurrentItem(axisItem(dialog.get(), QStringLiteral("Coluna 2"), QStringLiteral("GR")));
    // Choosing GR has put NPHI's values into its record. The title edit then gives a second record
    // to write in the same apply.
    QTest::keyClicks(dialog->limitsTitleLed, QStringLiteral("X"));
    QTest::mouseClick(dialog->applyBtn, Qt::LeftButton);
    const QStringList log = callLog();
    QCOMPARE(entriesNamed(log, QStringLiteral("beginGroup")), QStringList{QStringLiteral("beginGroup(%1)").arg(kGroup)});
    QCOMPARE(entriesNamed(log, QStringLiteral("endGroup")), QStringList{QStringLiteral("endGroup()")});
    // Being first and last in the log, the two group entries enclose every command of the apply,
    // so one undo step can hold them all.
    QCOMPARE(log.first(), QStringLiteral("beginGroup(%1)").arg(kGroup));
    QCOMPARE(log.last(), QStringLiteral("endGroup()"));
    // NPHI is the second curve of its track, hence 2, and the limits keep the order typed, falling
    // from 0.45 to -0.15.
    QVERIFY2(log.contains(QStringLiteral("setLogAxeManualLimits(2, 0.45, -0.15)")), qPrintable(log.join('\n')));
    QVERIFY(log.contains(QStringLiteral("setLogAxeTitle(1, GRX)")));
}

// In pt_BR the scales write a decimal comma: limits typed either way and applied once are not
// written again by the next "Aplicar".
void TstPdmvLogConfigDlg::secondApplyWritesNothing()
{
    // The case needs pt_BR: there an applied limit is shown as "0,45". If texts were compared
    // instead of numbers, that would differ from a stored "0.45" and be written again.
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
    const auto dialog = openSingle(2);
    dialog->limitsTree->setCurrentItem(axisItem(dialog.get(), QStringLiteral("Coluna 3"), QStringLiteral("NPHI")));
    dialog->limitsManualRdb->setChecked(true);
    dialog->_scaleManualRdb->setChecked(true);
    dialog->limitsFirstLed->setText(QStringLiteral("0,45"));
    // One limit with a comma and one with a point, to check that both notations settle to the same
    // stored form.
    dialog->limitsLastLed->setText(QStringLiteral("-0.15"));
    dialog->limitsIntervalLed->setText(QStringLiteral("0,15"));
    QTest::mouseClick(dialog->applyBtn, Qt::LeftButton);
    // Makes sure that the first apply did write the limits; an empty log after the second would
    // prove little otherwise.
    QVERIFY(!entriesNamed(callLog(), QStringLiteral("setLogAxeManualLimits")).isEmpty());
    clearLog();
    QTest::keyClicks(dialog->limitsTitleLed, QStringLiteral(" "));
    QTest::mouseClick(dialog->applyBtn, Qt::LeftButton);
    const QStringList log = callLog();
    // All four commands through which limits or the step can be written are watched, the last one
    // being used for a manual interval.
    for (const char *command : {"setLogAxeLimits", "setLogAxeManualLimits", "setLogAxeStep",
                                "setLogAxeManualSpacerLimits"})
        QVERIFY2(entriesNamed(log, QString::fromLatin1(command)).isEmpty(), qPrintable(log.join('\n')));
}

// One "Aplicar" over the axes of two log tracks (GR; RHOB, NPHI, DT), each with its own title,
// limits, backup and tip decimals: every axis gets its own, in its own track's header and style,
// whichever track's axes the dialog applied before it.
void TstPdmvLogConfigDlg::everyAxisOfTwoTracksInOneApply()
{
    const auto dialog = openSingle(1);
    const QList<QPair<QString, QString>> axes{{QStringLiteral("Coluna 2"), QStringLiteral("GR")},
                                              {QStringLiteral("Coluna 3"), QStringLiteral("RHOB")},
                                              {QStringLiteral("Coluna 3"), QStringLiteral("NPHI")},
                                              {QStringLiteral("Coluna 3"), QStringLiteral("DT")}};
    // Each axis gets values derived from its number, so a value that lands on the wrong axis is
    // recognised. For NPHI k is 2: title E2, limits 20 to 120,5, backup 3 to 302,25 and 3 tip
    // decimals.
    for (int k = 0; k < axes.size(); ++k) {
        // The item is looked up by its original title, which is still there, as each axis is
        // renamed only after it has been found.
        QTreeWidgetItem *item = axisItem(dialog.get(), axes.at(k).first, axes.at(k).second);
        QVERIFY(item);
        dialog->limitsTree->setCurrentItem(item);
        dialog->limitsTitleLed->setText(QStringLiteral("E%1").arg(k));
        dialog->limitsManualRdb->setChecked(true);
        dialog->limitsFirstLed->setText(QString::number(10 * k));
        dialog->limitsLastLed->setText(QStringLiteral("%1,5").arg(100 + 10 * k));
        dialog->limitsLeftBackupLed->setText(QString::number(k + 1));
        dialog->limitsRightBackupLed->setText(QStringLiteral("%1,25").arg(k + 300));
        dialog->tipNumericFormatSpb->setValue(k + 1);
    }
    // The fields were filled with setText and not typed, so the button is enabled by hand to make
    // the click effective.
    dialog->applyBtn->setEnabled(true);
    QTest::mouseClick(dialog->applyBtn, Qt::LeftButton);
    PdmvStyleManager *styles = m_scene->display->styleManager();
    QVERIFY(styles);
    // Track position and axis position of the same four axes, in the order of the first loop, so
    // that k means the same axis in both.
    const QList<QPair<int, int>> where{{1, 0}, {2, 0}, {2, 1}, {2, 2}};
    for (int k = 0; k < where.size(); ++k) {
        const QSharedPointer<PdmvLogTrack> log = m_scene->display->track(where.at(k).first).objectCast<PdmvLogTrack>();
        QVERIFY(log);
        SgAxe *axe = log->yAxe(where.at(k).second);
        QVERIFY(axe && !axe->series().empty());
        const QString label = QString::fromStdString(axe->nameExt());
        // The label may carry the unit after the title. Both forms are accepted, and the bracket
        // in the second keeps a title such as "E10" from passing for "E1".
        QVERIFY2(label == QStringLiteral("E%1").arg(k) || label.startsWith(QStringLiteral("E%1 (").arg(k)), qPrintable(label));
        double a = 0.0, b = 0.0;
        axe->limits(&a, &b);
        QCOMPARE(a, 10.0 * k);
        QCOMPARE(b, 100.5 + 10 * k);
        auto *header = dynamic_cast<SglLogAxeArea *>(log->headerArea());
        QVERIFY(header);
        // The backup scale is an axis of its own in the header area, found through the main axis.
        // The header asked is that of the axis' own track.
        SgAxe *backup = header->backupAxe(axe);
        QVERIFY2(backup, qPrintable(label));
        backup->limits(&a, &b);
        QCOMPARE(a, double(k + 1));
        QCOMPARE(b, k + 300.25);
        // The tip format belongs to a series within a track, so both the track's id and the series
        // are needed to look it up. It is stored as a format text, which formatForDecimals
        // rebuilds from k + 1.
        const QVariant tip = styles->seriesStyleValue(PdmStyle::LimitsTipFormat, log->id(), axe->series().front());
        QCOMPARE(tip.toString(), PdmvLogConfigDlg::formatForDecimals(k + 1));
    }
}

// Columns: the locale and the texts the three fields must show. The two rows hold the same
// numbers, 1.9, -0.15 and 0.25, in the two notations.
void TstPdmvLogConfigDlg::limitsShownInTheLocaleAfterApply_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("interval");
    QTest::newRow("pt_BR") << "pt_BR" << "1,9" << "-0,15" << "0,25";
    QTest::newRow("C") << "C" << "1.9" << "-0.15" << "0.25";
}

// The limits are shown with the interface's decimal separator when the dialog opens, after
// "Aplicar" and when the axis is chosen again; the records keep the point.
void TstPdmvLogConfigDlg::limitsShownInTheLocaleAfterApply()
{
    QFETCH(QString, locale);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, interval);
    QLocale::setDefault(QLocale(locale));
    const auto dialog = openSingle(2);
    QTreeWidgetItem *nphi = axisItem(dialog.get(), QStringLiteral("Coluna 3"), QStringLiteral("NPHI"));
    dialog->limitsTree->setCurrentItem(nphi);
    // The separator that must not appear: a comma in C and a point in pt_BR. This first check
    // concerns the values the dialog read from the display, before any edit.
    const QChar other = locale == QLatin1String("C") ? QLatin1Char(',') : QLatin1Char('.');
    for (QLineEdit *edit : {dialog->limitsFirstLed, dialog->limitsLastLed, dialog->limitsIntervalLed})
        QVERIFY2(!edit->text().contains(other), qPrintable(edit->text()));
    dialog->limitsManualRdb->setChecked(true);
    dialog->_scaleManualRdb->setChecked(true);
    // Typed in either way.
    dialog->limitsFirstLed->setText(QStringLiteral("1.9"));
    // The first limit is typed with a point and the second with a comma in both rows, so in each
    // locale one of them is in the foreign notation.
    dialog->limitsLastLed->setText(QStringLiteral("-0,15"));
    dialog->limitsIntervalLed->setText(interval);
    ModalAnswerer answerer;
    QTest::mouseClick(dialog->applyBtn, Qt::LeftButton);
    QCOMPARE(answerer.texts, QStringList());
    // Commands have the point whatever the locale, since Lua reads numbers that way.
    QVERIFY2(callLog().contains(QStringLiteral("setLogAxeManualLimits(2, 1.9, -0.15)")), qPrintable(callLog().join('\n')));
    // The lambda reads the fields at each call, so it can be used after the apply and again after
    // the axis has been left and chosen once more.
    const auto shown = [&] {
        return QStringList{dialog->limitsFirstLed->text(), dialog->limitsLastLed->text(),
                           dialog->limitsIntervalLed->text()};
    };
    QCOMPARE(shown(), (QStringList{first, last, interval}));
    dialog->limitsTree->setCurrentItem(axisItem(dialog.get(), QStringLiteral("Coluna 3"), QStringLiteral("RHOB")));
    // Leaving the axis and coming back fills the page from the record, which holds the point, so
    // the text has to be turned into the locale's form a second time.
    dialog->limitsTree->setCurrentItem(nphi);
    QCOMPARE(shown(), (QStringList{first, last, interval}));
    // Stored with the point, whatever the locale.
    const QList<LimitsRecord> records = dialog->limitsRecords(0);
    const LimitsRecord *record = nullptr;
    // Found by title so that the check does not depend on NPHI's position in the list. The pointer
    // is into the local list, which lives to the end of the test.
    for (const LimitsRecord &r : records)
        if (r.title == QLatin1String("NPHI"))
            record = &r;
    QVERIFY(record);
    QCOMPARE(record->firstLimit, QStringLiteral("1.9"));
    QCOMPARE(record->secondLimit, QStringLiteral("-0.15"));
    QCOMPARE(record->interval, QStringLiteral("0.25"));
}

// The header and subtitle heights, typed with the comma, keep it after "Aplicar" in pt_BR.
void TstPdmvLogConfigDlg::heightsShownInTheLocaleAfterApply()
{
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
    const auto dialog = openSingle(1);
    // Any log axis would do, because the height field is the same for all of them.
    dialog->headerTree->setCurrentItem(dialog->headerTree->topLevelItem(2)->child(1));
    dialog->headerHeightLed->setText(QStringLiteral("40,5"));
    dialog->colorsTree->setCurrentItem(dialog->colorsTree->topLevelItem(1));
    // The subtitle height belongs to the column chosen in the line above. It is set here, and the
    // letter typed next enables "Aplicar".
    dialog->subTitleHeightLed->setText(QStringLiteral("7,5"));
    QTest::keyClicks(dialog->headerSubtitleLed, QStringLiteral("Z"));
    ModalAnswerer answerer;
    QTest::mouseClick(dialog->applyBtn, Qt::LeftButton);
    QCOMPARE(answerer.texts, QStringList());
    QCOMPARE(dialog->subTitleHeightLed->text(), QStringLiteral("7,5"));
    QCOMPARE(dialog->headerHeightLed->text(), QStringLiteral("40,5"));
    // Moves to another column and back, so the field is filled from the record instead of keeping
    // what was typed.
    dialog->colorsTree->setCurrentItem(dialog->colorsTree->topLevelItem(2));
    dialog->colorsTree->setCurrentItem(dialog->colorsTree->topLevelItem(1));
    QCOMPARE(dialog->subTitleHeightLed->text(), QStringLiteral("7,5"));
    // The page shows the comma while the record holds the point, the same rule as for the limits.
    QCOMPARE(dialog->colorsRecord(0).subTitleHeights.at(1), QStringLiteral("7.5"));
    // Read back from the display by the dialog opened again.
    const auto again = openSingle(1);
    // A new dialog starts on the disabled depth column, so the column has to be chosen before its
    // height can be read.
    again->colorsTree->setCurrentItem(again->colorsTree->topLevelItem(1));
    QCOMPARE(again->subTitleHeightLed->text(), QStringLiteral("7,5"));
    QCOMPARE(again->headerHeightLed->text(), QStringLiteral("40,5"));
}

void TstPdmvLogConfigDlg::refusedLogarithmicAxis()
{
    // Has to come after init, whose clearLog sets the flag to false. With it on, the recording
    // script refuses the logarithmic mode, so the dialog's reaction can be tested without special
    // data.
    setLuaGlobal(m_scene->host->luaEnv(), "RefuseLogMode = true");
    const auto dialog = openSingle(2);
    dialog->limitsTree->setCurrentItem(axisItem(dialog.get(), QStringLiteral("Coluna 3"), QStringLiteral("RHOB")));
    QTest::keyClicks(dialog->limitsTitleLed, QStringLiteral("Densidade"));
    // The keys typed before it were added after "RHOB" and enabled the button. This replaces the
    // mixed text with the exact title the message is expected to quote.
    dialog->limitsTitleLed->setText(QStringLiteral("Densidade"));
    dialog->limitsLogChk->setChecked(true);
    ModalAnswerer answerer;
    QTest::mouseClick(dialog->applyBtn, Qt::LeftButton);
    // A warning and not an error: the page was valid and the apply carries on, unlike the refusals
    // in validation.
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Aviso...")});
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("Eixo \"Densidade\" não pode ser marcado como logarítmico.\n"
                                                        "Verifique os limites da escala / backup e os valores da "
                                                        "série.")});
    // Page, record and axis have to agree again after the refusal. A box left checked would ask
    // for the same thing at the next apply.
    QVERIFY(!dialog->limitsLogChk->isChecked());
    QVERIFY(!dialog->limitsRecords(0).at(2).logarithmic);
    QVERIFY(!dialog->limitsRecords(0).at(2).axe->log());
    // The rest of the record was still written.
    const QStringList log = callLog();
    QVERIFY(log.contains(QStringLiteral("setLogAxeTitle(1, Densidade)")));
    // The attempt is in the log with true, which shows that the command was really called and
    // refused, not skipped.
    QVERIFY(log.contains(QStringLiteral("setLogAxeLogMode(1, true)")));
}

// Each row gives the two axes, links made beforehand, the inversions, the four texts and the
// message expected, empty when "Ok" must accept them.
void TstPdmvLogConfigDlg::alignmentChecks_data()
{
    // Axes of column 3, by position: 0 RHOB, 1 NPHI, 2 DT.
    QTest::addColumn<int>("secondary");
    QTest::addColumn<int>("master");
    QTest::addColumn<QString>("chain");   // "a>b": axis a already aligned to axis b
    QTest::addColumn<bool>("masterInverted");
    QTest::addColumn<bool>("secondaryInverted");
    QTest::addColumn<QStringList>("values"); // master left, master right, secondary left, secondary right
    QTest::addColumn<QString>("message");
    const QStringList good = {"0", "100", "1.5", "2.5"};
    QTest::newRow("valid") << 1 << 0 << QString::fromUtf8("") << false << false << good << QString();
    QTest::newRow("circular") << 0 << 1 << QString::fromUtf8("1>0") << false << false << good
                              << QString::fromUtf8("Alinhamento circular. O Eixo Mestre já está alinhado com o eixo secundário.");
    // Axis 1 would become the master of axis 0, but 1 hangs on 2 and 2 on 0. Following the links
    // from the master comes back to the secondary, so it is refused as in the direct case.
    QTest::newRow("circular through a third axis") << 0 << 1 << QString::fromUtf8("1>2 2>0") << false << false << good
                                                   << QString::fromUtf8("Alinhamento circular. O Eixo Mestre já está alinhado com o "
                                                      "eixo secundário.");
    // Here the links from the master end at axis 2 and never reach axis 0, so having a master that
    // is itself aligned is no error.
    QTest::newRow("a chain without the axis") << 0 << 1 << QString::fromUtf8("1>2") << false << false << good << QString();
    QTest::newRow("master left empty") << 1 << 0 << QString::fromUtf8("") << false << false << QStringList{"", "100", "1", "2"}
                                       << QString::fromUtf8("O valor da Esquerda para o Eixo Mestre não é um número válido.");
    // Unlike the limits page, these fields do not take a decimal comma: "1,5" is not a number
    // here. alignmentLimitsTakenInPortuguese depends on the same rule.
    QTest::newRow("master left with a comma") << 1 << 0 << QString::fromUtf8("") << false << false << QStringList{"1,5", "100", "1", "2"}
                                              << QString::fromUtf8("O valor da Esquerda para o Eixo Mestre não é um número válido.");
    QTest::newRow("master right not a number") << 1 << 0 << QString::fromUtf8("") << false << false
                                               << QStringList{"0", "abc", "1", "2"}
                                               << QString::fromUtf8("O valor da Direita para o Eixo Mestre não é um número válido.");
    QTest::newRow("master decreasing") << 1 << 0 << QString::fromUtf8("") << false << false << QStringList{"100", "0", "1", "2"}
                                       << QString::fromUtf8("O valor da Esquerda para o Eixo Mestre tem que ser menor que o valor "
                                          "para a Direita.");
    QTest::newRow("inverted master increasing") << 1 << 0 << QString::fromUtf8("") << true << false << QStringList{"0", "100", "1", "2"}
                                                << QString::fromUtf8("O valor da Direita para o Eixo Mestre tem que ser menor que o "
                                                   "valor para a Esquerda.");
    // The order asked for follows the master's inversion: an inverted master must run from the
    // greater value to the smaller, so 100 to 0 is accepted.
    QTest::newRow("inverted master decreasing") << 1 << 0 << QString::fromUtf8("") << true << false
                                                << QStringList{"100", "0", "1", "2"} << QString();
    QTest::newRow("secondary left not a number") << 1 << 0 << QString::fromUtf8("") << false << false
                                                 << QStringList{"0", "100", "x", "2"}
                                                 << QString::fromUtf8("O valor da Esquerda para o Eixo Secundário não é um número "
                                                    "válido.");
    QTest::newRow("secondary right empty") << 1 << 0 << QString::fromUtf8("") << false << false << QStringList{"0", "100", "1", ""}
                                           << QString::fromUtf8("O valor da Direita para o Eixo Secundário não é um número válido.");
    QTest::newRow("secondary equal") << 1 << 0 << QString::fromUtf8("") << false << false << QStringList{"0", "100", "10", "10"}
                                     << QString::fromUtf8("O valor da Esquerda para o Eixo Secundário tem que ser menor que o valor "
                                        "para a Direita.");
    // The message for the secondary pair is the same with an inverted axis; equal values are
    // refused in both cases.
    QTest::newRow("inverted secondary equal") << 1 << 0 << QString::fromUtf8("") << false << true
                                              << QStringList{"0", "100", "10", "10"}
                                              << QString::fromUtf8("O valor da Esquerda para o Eixo Secundário tem que ser menor que "
                                                 "o valor para a Direita.");
}

void TstPdmvLogConfigDlg::alignmentChecks()
{
    QFETCH(int, secondary);
    QFETCH(int, master);
    QFETCH(QString, chain);
    QFETCH(bool, masterInverted);
    QFETCH(bool, secondaryInverted);
    QFETCH(QStringList, values);
    QFETCH(QString, message);
    // The dialog is opened before the axes are linked and inverted. That works because a record
    // points to the live axis, so the alignment dialog sees the state set below.
    const auto config = openSingle(2);
    const QSharedPointer<PdmvLogTrack> log = m_scene->display->track(2).objectCast<PdmvLogTrack>();
    QVERIFY(log);
    // An empty chain gives no links and the loop is passed over. "1>2 2>0" is split at the space
    // into two links, made in that order.
    for (const QString &link : chain.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        SgAxe *from = log->yAxe(link.section(QLatin1Char('>'), 0, 0).toInt());
        SgAxe *to = log->yAxe(link.section(QLatin1Char('>'), 1, 1).toInt());
        // Creates the link in the toolkit itself. Just the relation matters for these checks, so
        // the ranges are plain 0 to 1 pairs.
        QVERIFY(from->adjustAxe(to, 0, 1, 0, 1));
    }
    log->yAxe(master)->setInv(masterInverted);
    log->yAxe(secondary)->setInv(secondaryInverted);
    // Axis records of column 3 begin at position 2, after the vertical axis and GR, so secondary 1
    // is record 3. The next check confirms that the record and the axis match.
    const LimitsRecord record = config->limitsRecords(0).at(2 + secondary);
    QCOMPARE(record.axe, log->yAxe(secondary));
    PdmvAlignmentLogDlg dialog(record);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Alinhamento de Perfis"));
    QVERIFY(dialog.applyBtn->isHidden());
    // "Nenhum", then the other axes of the track.
    QCOMPARE(dialog.masterAxeCmb->count(), 3);
    QCOMPARE(dialog.masterAxeCmb->itemData(0).toInt(), -1);
    QVERIFY(dialog.masterAxeCmb->findData(secondary) < 0);
    dialog.masterAxeCmb->setCurrentIndex(dialog.masterAxeCmb->findData(master));
    // The same order as the values in the table: the master pair first, then the secondary pair.
    QLineEdit *edits[] = {dialog.masterLeftLed, dialog.masterRightLed, dialog.secondaryLeftLed,
                          dialog.secondaryRightLed};
    for (int i = 0; i < 4; ++i)
        edits[i]->setText(values.at(i));
    ModalAnswerer answerer;
    QTest::mouseClick(dialog.okBtn, Qt::LeftButton);
    QCOMPARE(answerer.texts, message.isEmpty() ? QStringList() : QStringList{message});
    // A dialog that was not closed still has the result it started with, which is Rejected. For a
    // refused row this means that "Ok" left it open, and not that it was cancelled.
    QCOMPARE(dialog.result(), message.isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(dialog.isVisible(), false);
    if (!message.isEmpty()) {
        QCOMPARE(answerer.titles, QStringList{QStringLiteral("Erro...")});
        // The record handed back must still have the master it came with.
        QCOMPARE(dialog.record().masterIndex, record.masterIndex);
        return;
    }
    QCOMPARE(dialog.record().masterIndex, master);
    // The four values are kept as the texts typed, not as numbers read and written again.
    QCOMPARE(dialog.record().masterLeft, values.at(0));
    QCOMPARE(dialog.record().secondaryRight, values.at(3));
}

// In pt_BR the scales write a decimal comma; the limits the alignment takes from the axes
// ("Mín/Máx") are written with the point its fields read, and Ok takes them.
void TstPdmvLogConfigDlg::alignmentLimitsTakenInPortuguese()
{
    // In this locale the scale writes its own numbers with a comma, which the alignment fields
    // would refuse, so the text taken from an axis has to be converted.
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
    const auto config = openSingle(2);
    const QSharedPointer<PdmvLogTrack> log = m_scene->display->track(2).objectCast<PdmvLogTrack>();
    QVERIFY(log);
    // RHOB (axis 0) aligned to NPHI (axis 1), whose limits have decimals.
    log->yAxe(1)->setInv(false);
    // -0.15 and 0.45 are chosen because they need a decimal separator; whole numbers would look
    // the same in either notation. The inversion is cleared first so that the left value is the
    // smaller one.
    log->yAxe(1)->setLimits(-0.15, 0.45);
    const LimitsRecord record = config->limitsRecords(0).at(2);
    QCOMPARE(record.axe, log->yAxe(0));
    PdmvAlignmentLogDlg dialog(record);
    dialog.masterAxeCmb->setCurrentIndex(dialog.masterAxeCmb->findData(1));
    // Each button copies the limits of its axis into the pair of fields beside it. The master has
    // to be chosen before, since without one there is nothing to copy.
    QTest::mouseClick(dialog.minmaxMasterBtn, Qt::LeftButton);
    QTest::mouseClick(dialog.minmaxSecondaryBtn, Qt::LeftButton);
    QVERIFY2(!dialog.masterLeftLed->text().contains(QLatin1Char(',')), qPrintable(dialog.masterLeftLed->text()));
    ModalAnswerer answerer;
    QTest::mouseClick(dialog.okBtn, Qt::LeftButton);
    QCOMPARE(answerer.texts, QStringList());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    double left = 0.0;
    // Read with the program's own number reader and then compared as a number, so the text may be
    // written with more or fewer digits.
    QVERIFY(qtReadNumber(dialog.record().masterLeft, &left));
    QCOMPARE(left, -0.15);
}

void TstPdmvLogConfigDlg::alignmentNoneLeavesTheRecord()
{
    const auto config = openSingle(2);
    // Record 3 is NPHI, which has no master, so the alignment dialog opens with "Nenhum" chosen.
    const LimitsRecord record = config->limitsRecords(0).at(3);
    PdmvAlignmentLogDlg dialog(record);
    // "..." with "Nenhum" changes nothing.
    QTest::mouseClick(dialog.minmaxMasterBtn, Qt::LeftButton);
    // Without a master there is no axis to take limits from, so the button neither fills the
    // fields nor counts as a change.
    QVERIFY(!dialog.dataChanged());
    QVERIFY(dialog.masterLeftLed->text().isEmpty());
    // The secondary pair takes the axis' limits in its own format.
    QTest::mouseClick(dialog.minmaxSecondaryBtn, Qt::LeftButton);
    QVERIFY(dialog.dataChanged());
    double low = 0.0, high = 0.0;
    record.axe->limits(&low, &high);
    // The texts are compared with what the axis' own scale writes for its limits, so the expected
    // value follows the axis format instead of being fixed here.
    QCOMPARE(dialog.secondaryLeftLed->text(), QString::fromStdString(record.axe->scale()->formatNumber(low)));
    QCOMPARE(dialog.secondaryRightLed->text(), QString::fromStdString(record.axe->scale()->formatNumber(high)));
    // "Nenhum" stores -1 and the texts as they stand, numbers or not.
    dialog.masterLeftLed->setText(QStringLiteral("abc"));
    ModalAnswerer answerer;
    QTest::mouseClick(dialog.okBtn, Qt::LeftButton);
    QCOMPARE(answerer.texts, QStringList());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.record().masterIndex, -1);
    QCOMPARE(dialog.record().masterLeft, QStringLiteral("abc"));
}

void TstPdmvLogConfigDlg::recordCopiesShareFontAndHeader()
{
    // Weak pointers watch the two objects without keeping them alive, so expired() tells exactly
    // when the last real owner has gone.
    std::weak_ptr<SgFont> font;
    std::weak_ptr<ScaleHeaderSettings> header;
    {
        const auto config = openSingle(2);
        // A copy of the dialog's list. Writing to it detaches it from the dialog's, but the
        // records copied still share the objects behind their pointers.
        QList<LimitsRecord> records = config->limitsRecords(0);
        LimitsRecord &rhob = records[2];
        QVERIFY(rhob.titleFont);
        // Set on the local copy alone. The dialog's own record keeps its old settings, which is
        // why header and font end at different moments below.
        rhob.scaleHeader = std::make_shared<ScaleHeaderSettings>();
        rhob.scaleHeader->interval = "0.1";
        font = rhob.titleFont;
        header = rhob.scaleHeader;
        {
            // The alignment dialog's copy points to the same objects and lets them live.
            PdmvAlignmentLogDlg dialog(rhob);
            QCOMPARE(dialog.record().titleFont.get(), rhob.titleFont.get());
            QCOMPARE(dialog.record().scaleHeader.get(), rhob.scaleHeader.get());
        }
        // The alignment dialog held a second reference and has just been destroyed. Font and
        // settings must survive it, as its copy was one owner among several.
        QVERIFY(!font.expired());
        QCOMPARE(rhob.scaleHeader->interval, QByteArray("0.1"));
        // A detached list: replacing the settings in one copy leaves the other's alone.
        QList<LimitsRecord> copy = records;
        // Writing to copy[2] detaches the list, and a new object is put into that copy. The record
        // in the other list goes on pointing to the first settings, as the next check shows.
        copy[2].scaleHeader = std::make_shared<ScaleHeaderSettings>();
        QCOMPARE(records.at(2).scaleHeader.get(), header.lock().get());
        copy.clear();
        records.clear();
        // The dialog still holds its own records.
        QVERIFY(!font.expired());
        // The settings were known to the local lists only, so clearing both ends them. The font is
        // still held by the records of the dialog.
        QVERIFY(header.expired());
    }
    // Gone with the dialog, once.
    QVERIFY(font.expired());
}

void TstPdmvLogConfigDlg::wellChangeAnsweredNo()
{
    QString error;
    const QSharedPointer<PdmvMultiWellDisplay> display = openMulti(&error);
    QVERIFY2(display, qPrintable(error));
    // Opened for the second well, which has position 1 in the well box since the order of the
    // wells was not changed.
    PdmvLogConfigDlg dialog(display, m_row[1].well, nullptr, -2, QStringList());
    QVERIFY(!dialog.wellFrame->isHidden());
    QVERIFY(!dialog.applyToAllBtn->isHidden());
    QCOMPARE(dialog.wellCmb->count(), 2);
    QCOMPARE(dialog.wellCmb->currentText(), QStringLiteral("W2"));
    QCOMPARE(dialog.currentWellPosition(), 1);
    QVERIFY(dialog.limitsRecords(1).size() > 1);
    // Chooses the first log axis and edits its title, so there is an edit of W2 that can be lost.
    dialog.limitsTree->setCurrentItem(dialog.limitsTree->topLevelItem(1)->child(0));
    QTest::keyClicks(dialog.limitsTitleLed, QStringLiteral("Z"));
    QVERIFY(dialog.applyBtn->isEnabled());
    ModalAnswerer answerer;
    // The answer is queued before the well is changed, because the question comes up modally
    // inside setCurrentIndex.
    answerer.push(QMessageBox::No);
    dialog.wellCmb->setCurrentIndex(0);
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Aviso...")});
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("Configurações do poço atual foram alteradas.\nDeseja aplicar "
                                                        "estas alterações?\nAlterações não aplicadas serão perdidas!")});
    QCOMPARE(dialog.currentWellPosition(), 0);
    // With "No" the edit is dropped: the button is disabled for the new well, and the log is
    // empty, so nothing was written to the old one.
    QVERIFY(!dialog.applyBtn->isEnabled());
    QCOMPARE(pdmvCallLog(m_multiHost->luaEnv()), QStringList());
    // The same well again does nothing.
    dialog.wellCmb->setCurrentIndex(0);
    // Still one text, so choosing the well that is already current asks nothing.
    QCOMPARE(answerer.texts.size(), 1);
}

// A well chosen again is read again from the display: a log removed meanwhile is gone from its
// records and trees, and one added is there (the tracks' axes and curves are asked once per
// reading, not kept).
void TstPdmvLogConfigDlg::wellChangeReadsTheDisplayAgain()
{
    QString error;
    const QSharedPointer<PdmvMultiWellDisplay> display = openMulti(&error);
    QVERIFY2(display, qPrintable(error));
    PdmvLogConfigDlg dialog(display, PdmSharedWell(), nullptr, -2, QStringList());
    QCOMPARE(dialog.currentWellPosition(), 0);
    // Gathers the texts of the second level of a tree in display order, leaving the column items
    // out. For the style tree that is the list of curves.
    const auto texts = [](const QTreeWidget *tree) {
        QStringList out;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j)
                out << tree->topLevelItem(i)->child(j)->text(0);
        return out;
    };
    // The counts and names from the first reading are the reference: one less after the removal,
    // the same again after the log is added back.
    const int styles = int(dialog.styleRecords(0).size());
    const int limits = int(dialog.limitsRecords(0).size());
    const QStringList styleItems = texts(dialog.styleTree);
    QSharedPointer<PdmvLogTrack> log;
    // Looks for a log track of the first well that shows a curve. Clearing the pointer at the end
    // of each round leaves it null if none is found, which the check after the loop catches.
    for (const QSharedPointer<PdmvTrack> &track : display->trackListByTemplate(0, QString())) {
        log = track.objectCast<PdmvLogTrack>();
        if (log && !log->curveList().isEmpty())
            break;
        log.clear();
    }
    QVERIFY(log);
    const PdmvCurveDim removed = log->curveList().first();
    QVERIFY(styleItems.contains(removed.curve->name()));
    // The log is taken away behind the dialog's back. The dialog's records still describe it until
    // the well is read again, so they are not used in between.
    QVERIFY(log->removeLog(removed.curve, removed.dimension));
    // Going to the other well and back is what makes the dialog read the first well again. No edit
    // is pending, so no question comes up.
    dialog.wellCmb->setCurrentIndex(1);
    QCOMPARE(dialog.currentWellPosition(), 1);
    dialog.wellCmb->setCurrentIndex(0);
    QCOMPARE(dialog.currentWellPosition(), 0);
    QCOMPARE(dialog.styleRecords(0).size(), styles - 1);
    QCOMPARE(dialog.limitsRecords(0).size(), limits - 1);
    QStringList expected = styleItems;
    // Only the removed curve may be missing; the others must keep their order.
    expected.removeOne(removed.curve->name());
    QCOMPARE(texts(dialog.styleTree), expected);
    // Added back: a new axis, found on the next reading.
    QVERIFY2(log->addLog(removed.curve, removed.dimension, &error), qPrintable(error));
    dialog.wellCmb->setCurrentIndex(1);
    dialog.wellCmb->setCurrentIndex(0);
    QCOMPARE(dialog.styleRecords(0).size(), styles);
    QCOMPARE(dialog.limitsRecords(0).size(), limits);
    // After the log is added back, number and presence are checked but not the order, as it
    // returns on a new axis.
    QCOMPARE(texts(dialog.styleTree).size(), styleItems.size());
    QVERIFY(texts(dialog.styleTree).contains(removed.curve->name()));
}

void TstPdmvLogConfigDlg::wellChangeYesWithInvalidPage()
{
    QString error;
    const QSharedPointer<PdmvMultiWellDisplay> display = openMulti(&error);
    QVERIFY2(display, qPrintable(error));
    PdmvLogConfigDlg dialog(display, PdmSharedWell(), nullptr, -2, QStringList());
    QCOMPARE(dialog.currentWellPosition(), 0);
    dialog.limitsTree->setCurrentItem(dialog.limitsTree->topLevelItem(1)->child(0));
    dialog.limitsManualRdb->setChecked(true);
    // Choosing manual limits is an edit by itself, so a change is pending before the invalid text
    // is typed.
    QVERIFY(dialog.applyBtn->isEnabled());
    dialog.limitsFirstLed->setText(QStringLiteral("abc"));
    ModalAnswerer answerer;
    // "Yes" asks for the apply, which then fails on the page. One answer is queued for the
    // question; the error message that follows needs no choice.
    answerer.push(QMessageBox::Yes);
    dialog.wellCmb->setCurrentIndex(1);
    QCOMPARE(answerer.texts.size(), 2);
    QCOMPARE(answerer.texts.at(1), QStringLiteral("Campo \"Limite: Esquerda / Topo\" inválido."));
    // The change of well is called off: the box goes back to the first well and the page keeps
    // "abc" for correction. Going on would lose the edit the user wanted to save.
    QCOMPARE(dialog.wellCmb->currentIndex(), 0);
    QCOMPARE(dialog.currentWellPosition(), 0);
    QCOMPARE(dialog.limitsFirstLed->text(), QStringLiteral("abc"));
    QCOMPARE(pdmvCallLog(m_multiHost->luaEnv()), QStringList());
}

void TstPdmvLogConfigDlg::applyToAllNestsTwoGroups()
{
    QString error;
    const QSharedPointer<PdmvMultiWellDisplay> display = openMulti(&error);
    QVERIFY2(display, qPrintable(error));
    PdmvLogConfigDlg dialog(display, PdmSharedWell(), nullptr, -2, QStringList());
    dialog.limitsTree->setCurrentItem(dialog.limitsTree->topLevelItem(1)->child(0));
    // An edit is needed for the button to act; one title is enough, as this test looks at the
    // groups and signals only.
    QTest::keyClicks(dialog.limitsTitleLed, QStringLiteral("Z"));
    QSignalSpy applied(&dialog, &PdmvLogConfigDlg::applySelected);
    QSignalSpy changed(&dialog, &PdmvLogConfigDlg::dataChanged);
    QTest::mouseClick(dialog.applyToAllBtn, Qt::LeftButton);
    QStringList groups;
    // The other commands between the groups are left out, so that the list shows just the nesting.
    for (const QString &entry : pdmvCallLog(m_multiHost->luaEnv())) {
        if (entry.startsWith(QStringLiteral("beginGroup(")) || entry.startsWith(QStringLiteral("endGroup(")))
            groups << entry;
    }
    const QString begin = QStringLiteral("beginGroup(%1)").arg(kGroup);
    // Two begins before the first end: one group lies inside the other, so the outer one encloses
    // the whole operation.
    QCOMPARE(groups, (QStringList{begin, begin, QStringLiteral("endGroup()"), QStringLiteral("endGroup()")}));
    QVERIFY(!dialog.applyBtn->isEnabled());
    // The signal for a normal apply is not sent. dataChanged comes once for the display, with a
    // null well, because the change does not belong to one well.
    QCOMPARE(applied.size(), 0);
    QCOMPARE(changed.size(), 1);
    QVERIFY(changed.at(0).at(1).value<PdmSharedWell>().isNull());
}

// Columns: the page to edit and whether the other well should get the value. Only the interval
// stays with the current well, since the row edits the interval without anything that goes with
// it.
void TstPdmvLogConfigDlg::applyToAllCarriesMarks_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("carried");
    QTest::newRow("title") << QStringLiteral("title") << true;
    QTest::newRow("horizontal grid hidden") << QStringLiteral("grid") << true;
    QTest::newRow("header scale text margin") << QStringLiteral("scale header") << true;
    QTest::newRow("curve line red 3 px") << QStringLiteral("style") << true;
    QTest::newRow("header vertical title") << QStringLiteral("header") << true;
    QTest::newRow("column background blue") << QStringLiteral("background") << true;
    QTest::newRow("fill right where GR > 60") << QStringLiteral("fill") << true;
    // The interval alone is the current well's.
    QTest::newRow("interval alone") << QStringLiteral("interval") << false;
}

// "Aplicar a todos" writes a marked value to the corresponding track of the other well and then
// forgets the marks: a second press writes nothing there.
void TstPdmvLogConfigDlg::applyToAllCarriesMarks()
{
    QFETCH(QString, edit);
    QFETCH(bool, carried);
    QString error;
    const QSharedPointer<PdmvMultiWellDisplay> display = openMulti(&error);
    QVERIFY2(display, qPrintable(error));
    // One catalogue of semantics, as in a project: the wells' log tracks correspond.
    m_row[1].gr->setSemantic(m_row[0].gr->semantic());
    m_row[1].rhob->setSemantic(m_row[0].rhob->semantic());
    QList<QSharedPointer<PdmvLogTrack>> otherLogs;
    for (const QSharedPointer<PdmvTrack> &track : display->trackListByTemplate(1, QString())) {
        if (const QSharedPointer<PdmvLogTrack> log = track.objectCast<PdmvLogTrack>())
            otherLogs << log;
    }
    QVERIFY(!otherLogs.isEmpty());
    // The axis that corresponds to the one edited: the first axis of the second well's first log
    // track, which shows its GR.
    SgAxe *otherAxe = otherLogs.first()->yAxe(0);
    const std::string titleBefore = otherAxe->nameExt();
    PdmvLogConfigDlg dialog(display, PdmSharedWell(), nullptr, -2, QStringList());
    ModalAnswerer answerer;
    dialog.limitsTree->setCurrentItem(dialog.limitsTree->topLevelItem(1)->child(0));
    // The title of the first well's axis before the edit. The test expects the other well to get
    // this text with "Z" at the end.
    const QString title = dialog.limitsTitleLed->text();
    if (edit == QStringLiteral("title")) {
        QTest::keyClicks(dialog.limitsTitleLed, QStringLiteral("Z"));
    } else if (edit == QStringLiteral("interval")) {
        dialog._scaleManualRdb->setChecked(true);
        dialog.limitsIntervalLed->setText(QStringLiteral("7"));
    } else if (edit == QStringLiteral("scale header")) {
        // The click on the button opens a modal dialog and does not return until it is closed, so
        // the edits are made from this handler. The cast makes it act on the scale dialog and on
        // no other.
        answerer.dialogHandler = [](QDialog *shown) {
            if (auto *scale = qobject_cast<PdmStyleScaleConfigDlg *>(shown)) {
                scale->scaleConfig.textMargin = 7;
                scale->changesAccepted = true;
                scale->accept();
            }
        };
        QTest::mouseClick(dialog.scaleHeaderConfigBtn, Qt::LeftButton);
        // Taken off again, so that a dialog opened later in the test is not handled by it.
        answerer.dialogHandler = nullptr;
    } else if (edit == QStringLiteral("header")) {
        dialog.headerTree->setCurrentItem(dialog.headerTree->topLevelItem(1)->child(0));
        dialog.headerTitleVerticalChk->setChecked(!dialog.headerTitleVerticalChk->isChecked());
    } else if (edit == QStringLiteral("fill")) {
        dialog.styleTree->setCurrentItem(dialog.styleTree->topLevelItem(0)->child(0));
        answerer.dialogHandler = [](QDialog *shown) {
            if (auto *fill = qobject_cast<PdmvLogFillConfigDlg *>(shown)) {
                // Entry 2 of the fill box is a fill to the right and entry 3 of the filter box is
                // "greater than", as the check on the other well's fill confirms. The filter then
                // reads GR > 60.
                fill->fillModeCmb->setCurrentIndex(2);
                fill->filterModeCmb->setCurrentIndex(3);
                fill->filterVal1Led->setText(QStringLiteral("60"));
                fill->filterCurCmb->setCurrentIndex(fill->filterCurCmb->findText(QStringLiteral("GR")));
                QTest::mouseClick(fill->okBtn, Qt::LeftButton);
            }
        };
        QTest::mouseClick(dialog.styleFillBtn, Qt::LeftButton);
        answerer.dialogHandler = nullptr;
    } else if (edit == QStringLiteral("background")) {
        // The colours tree has one item for each track, so the position of the log track among all
        // tracks is the item's position too.
        dialog.colorsTree->setCurrentItem(dialog.colorsTree->topLevelItem(otherLogColumn(display)));
        dialog.colorsColumnBackgroundPkr->setCurrentColor(Qt::blue);
    } else if (edit == QStringLiteral("style")) {
        dialog.styleTree->setCurrentItem(dialog.styleTree->topLevelItem(0)->child(0));
        dialog.styleLineColorPicker->setCurrentColor(Qt::red);
        dialog.styleLineWidthSpb->setValue(3);
    } else {
        dialog.gridsTree->setCurrentItem(dialog.gridsTree->topLevelItem(0)->child(0));
        dialog.gridsVisibleChk->setChecked(false);
    }
    // Taken after the edit and before the apply. The other well has not been touched at this
    // point, so these are still its original values.
    const double marginBefore = otherAxe->textMargin();
    auto *otherHeader = dynamic_cast<SglLogAxeArea *>(otherLogs.first()->headerArea());
    QVERIFY(otherHeader);
    const bool verticalBefore = otherHeader->titleVertical(otherAxe);
    const int presentationBefore = otherHeader->headerPresentation(otherAxe);
    QVERIFY(dialog.applyBtn->isEnabled());
    QTest::mouseClick(dialog.applyToAllBtn, Qt::LeftButton);
    QCOMPARE(answerer.texts, QStringList());
    const bool titled = otherAxe->nameExt() == (title + QStringLiteral("Z")).toStdString();
    QCOMPARE(titled, carried && edit == QStringLiteral("title"));
    if (edit != QStringLiteral("title"))
        QCOMPARE(otherAxe->nameExt(), titleBefore);
    // The current well's step is written once, to its own axis only.
    const QStringList log = pdmvCallLog(m_multiHost->luaEnv());
    // The interval is written for the current well alone, hence 1 and not 2. A title goes to both
    // wells and gives two commands, as does a line style further down.
    QCOMPARE(entriesNamed(log, QStringLiteral("setLogAxeManualSpacerLimits")).size(),
             edit == QStringLiteral("interval") ? 1 : 0);
    QCOMPARE(entriesNamed(log, QStringLiteral("setLogAxeTitle")).size(), edit == QStringLiteral("title") ? 2 : 0);
    for (const QSharedPointer<PdmvLogTrack> &log : otherLogs)
        QCOMPARE(log->hGrid()->visible(), !(carried && edit == QStringLiteral("grid")));
    QCOMPARE(otherAxe->textMargin(), edit == QStringLiteral("scale header") ? 7.0 : marginBefore);
    QCOMPARE(entriesNamed(log, QStringLiteral("setLogLineStyle")).size(), edit == QStringLiteral("style") ? 2 : 0);
    QCOMPARE(otherHeader->titleVertical(otherAxe), edit == QStringLiteral("header") ? !verticalBefore : verticalBefore);
    // The presentation stands in the same header record as the vertical title. It was not edited,
    // so it must not be carried along.
    QCOMPARE(otherHeader->headerPresentation(otherAxe), presentationBefore);
    QCOMPARE(otherLogs.first()->plotArea()->style()->brush()->fgColor() == SgColor::blue,
             edit == QStringLiteral("background"));
    // The fill reaches the other well's GR, its filter on that well's own GR.
    auto *otherGr = dynamic_cast<SgLineSeries *>(otherAxe->series().front());
    QVERIFY(otherGr);
    // Read from the series of the second well. The comparison below is made for all rows, so it
    // also shows that the other edits bring no fill with them.
    const PdmvFillInfo otherFill(otherGr->fillObject());
    QCOMPARE(otherFill.mode == int(SgLineSeries::FILL_RIGHT) && otherFill.filter == SgLineSeriesFillObject::FILTER_GT,
             edit == QStringLiteral("fill"));
    if (edit == QStringLiteral("fill")) {
        QCOMPARE(otherFill.filterValue1, 60.0);
        // The filter has to point to the second well's own GR. Carrying the pointer over unchanged
        // would filter one well by the curve of another.
        QCOMPARE(otherFill.filterCurve, PdmSharedCurve(m_row[1].gr));
    }
    if (edit == QStringLiteral("style")) {
        SgPen *pen = otherAxe->series().front()->style()->pen();
        QCOMPARE(pen->color(), SgColor::red);
        QCOMPARE(pen->width(), 3.0);
    }
    // A second press without an edit writes nothing to either well.
    for (const QSharedPointer<PdmvLogTrack> &log : otherLogs) {
        // Grids are written without a command in the log, so the toolkit's change notes are
        // cleared and looked at after the second press.
        log->hGrid()->clearChanges();
        log->vGrid()->clearChanges();
    }
    setLuaGlobal(m_multiHost->luaEnv(), "CallLog = {}");
    QTest::mouseClick(dialog.applyToAllBtn, Qt::LeftButton);
    // The groups are opened and closed again, but there must be no command inside them for either
    // well.
    for (const QString &entry : pdmvCallLog(m_multiHost->luaEnv()))
        QVERIFY2(entry.startsWith(QStringLiteral("beginGroup(")) || entry.startsWith(QStringLiteral("endGroup(")),
                 qPrintable(entry));
    for (const QSharedPointer<PdmvLogTrack> &log : otherLogs) {
        QVERIFY(!log->hGrid()->hasChanges());
        QVERIFY(!log->vGrid()->hasChanges());
    }
}

// One case where the other well also shows NPHI beside GR, and one where the curve exists in the
// well but is not displayed.
void TstPdmvLogConfigDlg::applyToAllFillTowardsACurve_data()
{
    QTest::addColumn<bool>("targetHasIt");
    QTest::newRow("the target well shows the curve") << true;
    QTest::newRow("the target well lacks it") << false;
}

// A fill of GR towards NPHI, shown beside GR in the first well: "Aplicar a todos" fills the other
// well's GR towards that well's own NPHI, or from the left when that well shows no NPHI there.
void TstPdmvLogConfigDlg::applyToAllFillTowardsACurve()
{
    QFETCH(bool, targetHasIt);
    QString error;
    const QSharedPointer<PdmvMultiWellDisplay> display = openMulti(&error);
    QVERIFY2(display, qPrintable(error));
    // All three curves need matching semantics, NPHI included, since the fill has to find the
    // corresponding curve in the other well.
    m_row[1].gr->setSemantic(m_row[0].gr->semantic());
    m_row[1].rhob->setSemantic(m_row[0].rhob->semantic());
    m_row[1].nphi->setSemantic(m_row[0].nphi->semantic());
    QSharedPointer<PdmvLogTrack> grTracks[2];
    for (int w = 0; w < 2; ++w) {
        for (const QSharedPointer<PdmvTrack> &track : display->trackListByTemplate(w, QString())) {
            // Keeps the first log track of the well. As long as the pointer is null each track is
            // tried, and the cast gives null again for one of another type.
            if (!grTracks[w])
                grTracks[w] = track.objectCast<PdmvLogTrack>();
        }
        QVERIFY(grTracks[w]);
    }
    // NPHI is added before the dialog opens, so the fill dialog can offer it as the curve to fill
    // towards.
    QVERIFY2(grTracks[0]->addLog(m_row[0].nphi, 0, &error), qPrintable(error));
    if (targetHasIt)
        QVERIFY2(grTracks[1]->addLog(m_row[1].nphi, 0, &error), qPrintable(error));
    PdmvLogConfigDlg dialog(display, PdmSharedWell(), nullptr, -2, QStringList());
    ModalAnswerer answerer;
    dialog.styleTree->setCurrentItem(dialog.styleTree->topLevelItem(0)->child(0));
    QCOMPARE(dialog.styleTree->currentItem()->text(0), QStringLiteral("GR"));
    answerer.dialogHandler = [](QDialog *shown) {
        if (auto *fill = qobject_cast<PdmvLogFillConfigDlg *>(shown)) {
            // Entry 4 is the fill towards a curve, which the mode FILL_CUR of the first well
            // confirms below.
            fill->fillModeCmb->setCurrentIndex(4);
            // NPHI, the only other curve of the track.
            fill->fillCurCmb->setCurrentIndex(1);
            QTest::mouseClick(fill->okBtn, Qt::LeftButton);
        }
    };
    QTest::mouseClick(dialog.styleFillBtn, Qt::LeftButton);
    answerer.dialogHandler = nullptr;
    QTest::mouseClick(dialog.applyToAllBtn, Qt::LeftButton);
    QCOMPARE(answerer.texts, QStringList());
    // The first well's own fill goes towards its NPHI.
    SgLineSeries *grLines[2] = {};
    SgLineSeries *nphiLines[2] = {};
    for (int w = 0; w < 2; ++w) {
        for (int a = 0; a < grTracks[w]->numYAxes(); ++a) {
            for (SgSeries *series : grTracks[w]->yAxe(a)->series()) {
                auto *line = dynamic_cast<SgLineSeries *>(series);
                auto *source = line ? dynamic_cast<PdmvLogDataSrc *>(line->data()) : nullptr;
                if (source && source->curve() == PdmSharedCurve(m_row[w].gr))
                    grLines[w] = line;
                if (source && source->curve() == PdmSharedCurve(m_row[w].nphi))
                    nphiLines[w] = line;
            }
        }
    }
    // nphiLines[1] is left out of this check, because it is null in the row where the second well
    // shows no NPHI.
    QVERIFY(grLines[0] && grLines[1] && nphiLines[0]);
    QCOMPARE(PdmvFillInfo(grLines[0]->fillObject()).mode, int(SgLineSeriesFillObject::FILL_CUR));
    QCOMPARE(PdmvFillInfo(grLines[0]->fillObject()).cur, nphiLines[0]);
    const PdmvFillInfo carried(grLines[1]->fillObject());
    // Without a line to fill towards, the mode falls back to a fill from the left. A pointer to
    // the first well's NPHI would tie one well's drawing to another's.
    QCOMPARE(carried.mode, targetHasIt ? int(SgLineSeriesFillObject::FILL_CUR) : int(SgLineSeries::FILL_LEFT));
    if (targetHasIt) {
        QVERIFY(nphiLines[1]);
        QCOMPARE(carried.cur, nphiLines[1]);
    }
}

// Replaces the scene from init with a smaller one: a depth track and one log track with GR on axis
// 0 and RT on axis 1. The new scene is not passed through recordCalls, so tests that use it check
// the axes and the picture, not callLog().
void TstPdmvLogConfigDlg::buildGrRtScene()
{
    // The exponent runs from 0.5 to 3.5, so the values lie between about 0.53 and 527. All are
    // above zero, as a logarithmic axis needs, and fit within the limits of 0.2 to 2000 used by
    // the tests.
    const PdmSharedNumericCurve rt =
        pdmvTstAddNumeric(m_well.get(), QStringLiteral("RT"), QStringLiteral("ohm.m"), QString(),
                          [](double d) { return std::pow(10.0, 0.5 + 1.5 * (1.0 + std::sin(d / 9.0))) / 6.0; });
    m_scene.reset(new PdmvTestWellScene);
    m_scene->well = m_well->well;
    QString error;
    // A failed check here returns from the helper alone; the test that called it goes on with a
    // scene that is not complete.
    QVERIFY2(m_scene->build({QStringLiteral("DepthTrack"), QStringLiteral("LogTrack")}, 360, 420, &error, 1000, 1200),
             qPrintable(error));
    QVERIFY2(m_scene->addLogs(1, {m_well->gr, rt}, 60, &error), qPrintable(error));
    QVERIFY2(m_scene->host->attachChangeStack(m_scene->display.data(), &error), qPrintable(error));
}

void TstPdmvLogConfigDlg::setManualLimits(PdmvLogConfigDlg *dialog, const QString &first, const QString &last)
{
    dialog->limitsManualRdb->setChecked(true);
    dialog->limitsFirstLed->setText(first);
    dialog->limitsLastLed->setText(last);
    // Typing a space marks the page as edited, since setText does not count as typing. At the end
    // of a title the space makes no change, as pendingEdits shows.
    QTest::keyClicks(dialog->limitsTitleLed, QStringLiteral(" "));
}

// GR fixed at 0-200 and RT logarithmic at 0.2-2000 through "Aplicar": the header scales and the
// curves follow.
void TstPdmvLogConfigDlg::appliedScalesRender()
{
    // Has to come before openSingle, which opens the dialog on the display m_scene holds at that
    // moment.
    buildGrRtScene();
    const auto dialog = openSingle(1);
    ModalAnswerer answerer;
    dialog->limitsTree->setCurrentItem(axisItem(dialog.get(), QStringLiteral("Coluna 2"), QStringLiteral("GR")));
    setManualLimits(dialog.get(), QStringLiteral("0"), QStringLiteral("200"));
    QTest::mouseClick(dialog->applyBtn, Qt::LeftButton);
    dialog->limitsTree->setCurrentItem(axisItem(dialog.get(), QStringLiteral("Coluna 2"), QStringLiteral("RT")));
    // The lower limit is above zero, which the logarithmic box below needs. The comma is accepted
    // although the locale is C.
    setManualLimits(dialog.get(), QStringLiteral("0,2"), QStringLiteral("2000"));
    dialog->limitsLogChk->setChecked(true);
    QTest::mouseClick(dialog->applyBtn, Qt::LeftButton);
    QCOMPARE(answerer.texts, QStringList());
    const QSharedPointer<PdmvLogTrack> log = m_scene->display->track(1).objectCast<PdmvLogTrack>();
    double a = 0.0, b = 0.0;
    log->yAxe(0)->limits(&a, &b);
    QCOMPARE(a, 0.0);
    QCOMPARE(b, 200.0);
    log->yAxe(1)->limits(&a, &b);
    // The limits are checked on the axes before the picture is compared, so a wrong value is
    // reported as a number and not just as a different image.
    QCOMPARE(a, 0.2);
    QCOMPARE(b, 2000.0);
    QVERIFY(log->yAxe(1)->log());
    // The new scales change the header and the curves, so the layout is brought up to date before
    // the image is taken.
    m_scene->host->relayout();
    QString error;
    QVERIFY2(ZornaTest::compareWithGolden(m_scene->image(), QStringLiteral(ZORNA_TEST_DATA "/pdmv/logConfigScales.png"),
                                          &error, 24, 0.01),
             qPrintable(error));
}

// One dialog session over a depth track and two log tracks, rendered: GR in red at 3 px, filled
// from the left in yellow where GR is between 50 and 150 API, a dashed horizontal grid in both
// log tracks, a blue background in GR's column, one subtitle merged over the two log columns and
// the four header presentations on the four axes.
void TstPdmvLogConfigDlg::presentationRender()
{
    // All pages are edited first and applied with one click, so the test also shows that the pages
    // do not disturb each other's pending edits.
    const auto dialog = openSingle(1);
    ModalAnswerer answerer;
    dialog->limitsTree->setCurrentItem(axisItem(dialog.get(), QStringLiteral("Coluna 2"), QStringLiteral("GR")));
    setManualLimits(dialog.get(), QStringLiteral("0"), QStringLiteral("200"));
    dialog->styleTree->setCurrentItem(dialog->styleTree->topLevelItem(0)->child(0));
    QCOMPARE(dialog->styleTree->currentItem()->text(0), QStringLiteral("GR"));
    dialog->styleLineColorPicker->setCurrentColor(Qt::red);
    dialog->styleLineWidthSpb->setValue(3);
    // Fills in the fill dialog when the button opens it. It returns at once for any other dialog.
    answerer.dialogHandler = [](QDialog *shown) {
        auto *fill = qobject_cast<PdmvLogFillConfigDlg *>(shown);
        if (!fill)
            return;
        // Entry 1 of the fill box is the fill from the left and entry 7 of the filter box is
        // "between". Both are confirmed on the series after the apply, together with the limits of
        // 50 and 150.
        fill->fillModeCmb->setCurrentIndex(1);
        fill->filterModeCmb->setCurrentIndex(7);
        fill->filterVal1Led->setText(QStringLiteral("50"));
        fill->filterVal2Led->setText(QStringLiteral("150"));
        fill->filterCurCmb->setCurrentIndex(fill->filterCurCmb->findText(QStringLiteral("GR")));
        fill->styleModeCmb->setCurrentIndex(0);
        fill->frontColorPicker->setCurrentColor(Qt::yellow);
        QTest::mouseClick(fill->okBtn, Qt::LeftButton);
    };
    QVERIFY(dialog->styleFillBtn->isEnabled());
    QTest::mouseClick(dialog->styleFillBtn, Qt::LeftButton);
    answerer.dialogHandler = nullptr;
    // The fill dialog only marks the record. The display is not changed until "Aplicar", which is
    // why the command is counted after that click.
    QVERIFY(dialog->styleRecords(0).first().changes & StyleRecord::FillChanged);
    dialog->gridsTree->setCurrentItem(dialog->gridsTree->topLevelItem(0)->child(0));
    dialog->gridsMajorLineStyleCmb->setCurrentIndex(LS_DASHED);
    dialog->colorsTree->setCurrentItem(dialog->colorsTree->topLevelItem(1));
    dialog->colorsColumnBackgroundPkr->setCurrentColor(Qt::blue);
    dialog->headerSubtitleLed->setText(QStringLiteral("Zona A"));
    // A count of 2 from column 2 merges its subtitle with that of column 3; the owner and the
    // hidden text area are checked below.
    dialog->subTitleColspanLed->setText(QStringLiteral("2"));
    // Automático, Escala, Limite and Texto, one per axis.
    QTreeWidget *header = dialog->headerTree;
    const QList<QTreeWidgetItem *> axes = {header->topLevelItem(1)->child(0), header->topLevelItem(2)->child(0),
                                           header->topLevelItem(2)->child(1), header->topLevelItem(2)->child(2)};
    // Axis p gets entry p: GR 0, RHOB 1, NPHI 2 and DT 3. Each choice must survive the move to the
    // next axis, and DT's 3 is read back from the header area.
    for (int p = 0; p < axes.size(); ++p) {
        header->setCurrentItem(axes.at(p));
        dialog->headerPresentationCmb->setCurrentIndex(p);
    }
    header->setCurrentItem(axes.first());
    QVERIFY(dialog->applyBtn->isEnabled());
    QTest::mouseClick(dialog->applyBtn, Qt::LeftButton);
    QCOMPARE(answerer.texts, QStringList());
    QCOMPARE(entriesNamed(callLog(), QStringLiteral("setLogFillStyle")).size(), 1);
    const QSharedPointer<PdmvLogTrack> gr = m_scene->display->track(1).objectCast<PdmvLogTrack>();
    auto *line = dynamic_cast<SgLineSeries *>(gr->yAxe(0)->series().front());
    QVERIFY(line && line->fillObject());
    // One edit of the shared horizontal grid has to show in both log tracks, at positions 1 and 2.
    for (int t : {1, 2}) {
        const QSharedPointer<PdmvLogTrack> log = m_scene->display->track(t).objectCast<PdmvLogTrack>();
        QVERIFY(log->hGrid()->visible());
        QCOMPARE(log->hGrid()->style()->pen()->lineStyle(), int(LS_DASHED));
    }
    double v1 = 0.0, v2 = 0.0;
    // filter() returns the kind of filter and writes the two limits into the variables, so the
    // checks of v1 and v2 depend on this call coming first.
    QCOMPARE(line->fillObject()->filter(&v1, &v2), int(SgLineSeriesFillObject::FILTER_BETWEEN));
    QCOMPARE(v1, 50.0);
    QCOMPARE(v2, 150.0);
    QCOMPARE(line->fillObject()->mode(), int(SgLineSeries::FILL_LEFT));
    auto *merged = dynamic_cast<SgTextAreaColspan *>(gr->subtitleArea());
    auto *covered = dynamic_cast<SgTextAreaColspan *>(m_scene->display->track(2)->subtitleArea());
    QVERIFY(merged && covered);
    QCOMPARE(merged->colspan(), 2);
    // The covered area knows the one that took it over and is hidden, so the merged text is drawn
    // once across both columns.
    QCOMPARE(covered->ownerColspan(), merged);
    QVERIFY(!covered->visible());
    auto *area = dynamic_cast<SglLogAxeArea *>(m_scene->display->track(2)->headerArea());
    QCOMPARE(area->headerPresentation(dynamic_cast<PdmvLogTrack *>(m_scene->display->track(2).data())->yAxe(2)), 3);
    m_scene->host->relayout();
    const QImage image = m_scene->image();
    // The page's 3 px, not 3 mm: the red line is a few pixels across.
    int red = 0;
    // A row a little below the middle, clear of the headers at the top. The curve is crossed
    // there, and the pixels that are nearly pure red are counted.
    const int row = image.height() * 3 / 5;
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, row);
        if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
            ++red;
    }
    // The range allows for smoothing and for the slope of the curve. Taken as millimetres, a width
    // of 3 would be about 11 pixels at 96 dots per inch and fall outside it.
    QVERIFY2(red >= 2 && red <= 5, qPrintable(QString::number(red)));
    QString error;
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/logConfigPresentation.png"), &error,
                                          24, 0.01),
             qPrintable(error));
}

// "Aplicar a todos" on three wells, rendered: the first well's red 3 px GR line, GR title and
// light blue GR column reach the two others.
void TstPdmvLogConfigDlg::applyToAllRender()
{
    // Three wells need a fixture of their own, as openMulti makes two. The locals are declared so
    // that the display goes first at the end, then the host, the canvas and the wells.
    PdmvTstWell wells[3];
    pdmvTstMakeWellRow(wells, 3, 50.0);
    for (PdmvTstWell &w : wells) {
        // Gives the curves of all wells the semantics of the first, so that their tracks
        // correspond. For the first well itself it changes nothing.
        w.gr->setSemantic(wells[0].gr->semantic());
        w.rhob->setSemantic(wells[0].rhob->semantic());
    }
    PdmvCanvas canvas(nullptr);
    // The size is fixed so that the picture has the same dimensions as the stored one.
    canvas.resize(1300, 400);
    PdmvGraphic host(&canvas);
    QList<PdmSharedCurve> curves;
    for (const PdmvTstWell &w : wells)
        curves << w.gr << w.rhob;
    QString error;
    const QSharedPointer<PdmvMultiWellDisplay> display = host.createMultiWellDisplay(
        {wells[0].well, wells[1].well, wells[2].well}, {}, curves, {}, {}, {}, QStringLiteral("MultiWellDisplay"),
        PdmSharedProject(), wells[0].dm.get(), nullptr, QString(), nullptr, nullptr, &error);
    QVERIFY2(display && display->numWells() == 3, qPrintable(error));
    // Sizes in millimetres depend on the resolution, so it is set to 96 and not taken from the
    // screen the test runs on.
    host.graphic()->painter()->setResolution(96, 96);
    QVERIFY2(host.attachChangeStack(display.data(), &error), qPrintable(error));
    {
        // The dialog lives in a block of its own and is gone before the picture is taken.
        PdmvLogConfigDlg dialog(display, PdmSharedWell(), nullptr, -2, QStringList());
        ModalAnswerer answerer;
        dialog.limitsTree->setCurrentItem(dialog.limitsTree->topLevelItem(1)->child(0));
        dialog.limitsTitleLed->setText(QStringLiteral("GR Z"));
        dialog.styleTree->setCurrentItem(dialog.styleTree->topLevelItem(0)->child(0));
        dialog.styleLineColorPicker->setCurrentColor(Qt::red);
        dialog.styleLineWidthSpb->setValue(3);
        dialog.colorsTree->setCurrentItem(dialog.colorsTree->topLevelItem(otherLogColumn(display)));
        dialog.colorsColumnBackgroundPkr->setCurrentColor(QColor(190, 215, 255));
        // The title was set by the program and not typed, so the button is enabled by hand, as in
        // the other tests that do so.
        dialog.applyBtn->setEnabled(true);
        QTest::mouseClick(dialog.applyToAllBtn, Qt::LeftButton);
        QCOMPARE(answerer.texts, QStringList());
    }
    for (int w = 0; w < 3; ++w) {
        // The same column number is used for each well, since their tracks were made from the same
        // curves in the same order.
        const QSharedPointer<PdmvLogTrack> gr = display->track(w, otherLogColumn(display)).objectCast<PdmvLogTrack>();
        QVERIFY(gr);
        QCOMPARE(gr->yAxe(0)->nameExt(), std::string("GR Z"));
        QCOMPARE(gr->plotArea()->style()->brush()->fgColor().toQColor(), QColor(190, 215, 255));
        SgPen *pen = gr->yAxe(0)->series().front()->style()->pen();
        QCOMPARE(pen->color(), SgColor::red);
    }
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    host.relayout();
    // Asks for everything to be drawn again, so no part of an earlier drawing is left in the
    // screen image.
    canvas.setFullRepaint(true);
    canvas.repaint();
    // Converted to a format without transparency, so that the comparison deals with plain colours.
    const QImage image = host.graphic()->painter()->screenImage()->convertToFormat(QImage::Format_RGB32);
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/logConfigApplyToAll.png"),
                                          &error, 24, 0.01),
             qPrintable(error));
}

// RT aligned to GR in the alignment dialog: 0-150 of GR on 0.2-2000 of RT; a later change of
// GR's limits moves RT's with them.
void TstPdmvLogConfigDlg::alignedAxisFollowsItsMaster()
{
    buildGrRtScene();
    const auto dialog = openSingle(1);
    dialog->limitsTree->setCurrentItem(axisItem(dialog.get(), QStringLiteral("Coluna 2"), QStringLiteral("GR")));
    // The master gets its limits first and they are applied, so that the alignment is made against
    // a GR axis of 0 to 150.
    setManualLimits(dialog.get(), QStringLiteral("0"), QStringLiteral("150"));
    QTest::mouseClick(dialog->applyBtn, Qt::LeftButton);
    dialog->limitsTree->setCurrentItem(axisItem(dialog.get(), QStringLiteral("Coluna 2"), QStringLiteral("RT")));
    // This answerer is told to leave dialogs to the handler below, which fills in the alignment
    // dialog and closes it.
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    answerer.dialogHandler = [](QDialog *shown) {
        auto *align = qobject_cast<PdmvAlignmentLogDlg *>(shown);
        if (!align) {
            // Any other dialog is closed here, because one left open would keep the click that
            // opened it from returning.
            shown->reject();
            return;
        }
        // The entry is looked up by the axis position it carries: 0 is GR. The values are written
        // with a point, the one form these fields read.
        align->masterAxeCmb->setCurrentIndex(align->masterAxeCmb->findData(0));
        align->masterLeftLed->setText(QStringLiteral("0"));
        align->masterRightLed->setText(QStringLiteral("150"));
        align->secondaryLeftLed->setText(QStringLiteral("0.2"));
        align->secondaryRightLed->setText(QStringLiteral("2000"));
        QTest::mouseClick(align->okBtn, Qt::LeftButton);
    };
    QTest::mouseClick(dialog->alinhadoBtn, Qt::LeftButton);
    // With a master, the limits follow from it and can no longer be typed, so the manual choice
    // and the field are disabled.
    QVERIFY(dialog->limitsAlinhadoRdb->isChecked());
    QVERIFY(!dialog->limitsFirstLed->isEnabled());
    QVERIFY(!dialog->limitsManualRdb->isEnabled());
    QVERIFY(dialog->applyBtn->isEnabled());
    // Record 2 is RT here, after the vertical axis and GR. The new master is marked but not yet
    // applied to the axis.
    QVERIFY(dialog->limitsRecords(0).at(2).changes & LimitsRecord::MasterIndexChanged);
    QTest::mouseClick(dialog->applyBtn, Qt::LeftButton);
    QCOMPARE(answerer.texts, QStringList());
    const QSharedPointer<PdmvLogTrack> log = m_scene->display->track(1).objectCast<PdmvLogTrack>();
    SgAxe *gr = log->yAxe(0);
    SgAxe *rt = log->yAxe(1);
    QCOMPARE(rt->adjustReference(), gr);
    double a = 0.0, b = 0.0;
    rt->limits(&a, &b);
    // The limits are computed from the master's, so they are compared with a small tolerance
    // instead of exactly.
    QVERIFY2(qAbs(a - 0.2) < 1e-6 && qAbs(b - 2000.0) < 1e-6, qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
    // The page shows what the toolkit computed.
    QCOMPARE(dialog->limitsFirstLed->text(), QString::fromStdString(rt->scale()->formatNumber(a)));
    // GR to 0-300: RT keeps 0.2 on GR's 0 and 2000 on GR's 150.
    dialog->limitsTree->setCurrentItem(axisItem(dialog.get(), QStringLiteral("Coluna 2"), QStringLiteral("GR")));
    setManualLimits(dialog.get(), QStringLiteral("0"), QStringLiteral("300"));
    QTest::mouseClick(dialog->applyBtn, Qt::LeftButton);
    rt->limits(&a, &b);
    // The pairing is kept: 150 units of GR span 2000 - 0.2 = 1999.8 of RT. With GR going to 300
    // there are two such spans, so RT ends at 0.2 + 2 * 1999.8 = 3999.8, while 0 still meets 0.2.
    QVERIFY2(qAbs(a - 0.2) < 1e-6 && qAbs(b - (0.2 + 2.0 * 1999.8)) < 1e-3,
             qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
}

// "Preenchimento..." twice before "Aplicar": the second round opens on the first round's fill,
// so its own edit adds to the first and "Aplicar" writes both.
void TstPdmvLogConfigDlg::secondFillRoundKeepsThePendingFill()
{
    const auto dialog = openSingle(1);
    ModalAnswerer answerer;
    dialog->styleTree->setCurrentItem(dialog->styleTree->topLevelItem(0)->child(0));
    QCOMPARE(dialog->styleTree->currentItem()->text(0), QStringLiteral("GR"));
    // The first round sets a fill to the right where GR is above 60. It is stored in the record
    // and not applied, so the display still has no such fill when the second round opens.
    answerer.dialogHandler = [](QDialog *shown) {
        if (auto *fill = qobject_cast<PdmvLogFillConfigDlg *>(shown)) {
            fill->fillModeCmb->setCurrentIndex(2);
            fill->filterModeCmb->setCurrentIndex(3);
            fill->filterVal1Led->setText(QStringLiteral("60"));
            fill->filterCurCmb->setCurrentIndex(fill->filterCurCmb->findText(QStringLiteral("GR")));
            QTest::mouseClick(fill->okBtn, Qt::LeftButton);
        }
    };
    QTest::mouseClick(dialog->styleFillBtn, Qt::LeftButton);
    QStringList opened;
    // A new handler for the second round. It first notes what the dialog shows on opening, before
    // it makes its own edit, and keeps the notes in the list captured by reference.
    answerer.dialogHandler = [&opened](QDialog *shown) {
        if (auto *fill = qobject_cast<PdmvLogFillConfigDlg *>(shown)) {
            opened << QString::number(fill->fillModeCmb->currentIndex())
                   << QString::number(fill->filterModeCmb->currentIndex()) << fill->filterVal1Led->text()
                   << fill->filterCurCmb->currentText();
            // A further edit of its own: the colour.
            fill->styleModeCmb->setCurrentIndex(0);
            // Only the colour is changed in this round; mode, filter and value are left as the
            // dialog opened them.
            fill->frontColorPicker->setCurrentColor(Qt::yellow);
            QTest::mouseClick(fill->okBtn, Qt::LeftButton);
        }
    };
    QTest::mouseClick(dialog->styleFillBtn, Qt::LeftButton);
    answerer.dialogHandler = nullptr;
    // Fill mode 2, filter mode 3, the value 60 and the curve GR are what the first round entered.
    // A dialog opened from the display instead of the pending record would show other values.
    QCOMPARE(opened, (QStringList{"2", "3", "60", "GR"}));
    QTest::mouseClick(dialog->applyBtn, Qt::LeftButton);
    QCOMPARE(answerer.texts, QStringList());
    auto *line = dynamic_cast<SgLineSeries *>(dialog->styleRecords(0).first().series);
    QVERIFY(line);
    const PdmvFillInfo applied(line->fillObject());
    // Both rounds are in the applied fill: the value 60 from the first and the yellow brush from
    // the second.
    QCOMPARE(applied.filterValue1, 60.0);
    QCOMPARE(applied.brush->fgColor().toQColor(), QColor(Qt::yellow));
}

// Supplies main() with a QApplication, which the widgets need. The class with Q_OBJECT is declared
// in this source file, so its generated code has to be included after it by name.
QTEST_MAIN(TstPdmvLogConfigDlg)
#include "tst_pdmvLogConfigDlg.moc"

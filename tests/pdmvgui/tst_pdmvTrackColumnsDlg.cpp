// "Gerenciar colunas" on a multi-well display of three wells (depth, GR and RHOB in each) whose
// display object and change stack log the commands they get: the track labels, insertions in one
// group, removals highest row first, the depth track's template by its place, the selection
// rules, the width field with its refusals, moves with "Aplicar em todos os poços" that skip a
// compatible track at its well's end, and the well combo.
#include "pdmvColumnDlgScene.h"
#include "zornaTestUnits.h"

#include "goldenImage.h"
#include "modalAnswerer.h"
#include "pdmvInit.h"
#include "pdmvLogColumnConfigurationDlg.h"
#include "pdmvTrackColumnsConfigurationDlg.h"

#include <QTableWidget>

#include <QAction>
#include <QItemSelectionModel>
#include <QLocale>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

namespace {

QStringList tstLabels(QListWidget *list)
{
    QStringList labels;
    for (int row = 0; row < list->count(); ++row)
        labels << list->item(row)->text();
    return labels;
}

// Selects the rows one after the other, as ctrl-clicks do.
void tstSelect(QListWidget *list, const QList<int> &rows)
{
    list->clearSelection();
    // The Select flag only adds rows and does not move the current row; run() sets that
    // separately.
    for (const int row : rows)
        list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::Select);
}

// Keeps the log's order, so callers can check sequences. The name is matched up to its opening
// bracket, so a longer name that begins the same way does not count.
QStringList tstEntries(const QStringList &log, const QStringList &names)
{
    QStringList found;
    for (const QString &entry : log) {
        for (const QString &name : names) {
            if (entry.startsWith(name + QLatin1Char('(')))
                found << entry;
        }
    }
    return found;
}

} // namespace

// Logged calls count wells and tracks from 1, while the C++ calls and the list rows count from 0:
// row 1 of the first well is "setTrackSize(1, 2, 25)". The third number of a logged moveTrack is
// different, the row the track goes to, counted from 0: moving row 0 right gives "moveTrack(1, 1,
// 1)".
class TstPdmvTrackColumnsDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void trackLabels_data();
    void trackLabels();
    void insertion_data();
    void insertion();
    void removalHighestRowFirst();
    void depthTemplateByPlace_data();
    void depthTemplateByPlace();
    void selectionRules_data();
    void selectionRules();
    void widths_data();
    void widths();
    void defaultWidth();
    void movesSkipACompatibleTrackAtItsEnd();
    void wellCombo();
    void oneWellHidesTheWellGroup();
    void editOpensTheLogDialog();
    void logTrackInEveryWellRenders();
    void leftmostRemovedRenders();

private:
    bool build(const QString &indexUnit = QStringLiteral("m"));
    // Each step: "R<row>" moves that row right, "L<row>" left, "X<row>" removes it.
    void run(PdmvTrackColumnsConfigurationDlg *dialog, const QString &steps);

    // Made anew in init() and dropped in cleanup(), since the tests change tracks, widths and the
    // log.
    std::unique_ptr<PdmvColumnDlgScene> m_scene;
};

void TstPdmvTrackColumnsDlg::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
    // A chooser gets the list to reorder in place; this one leaves it alone, so the wells stay in
    // the order they are passed in.
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
}

void TstPdmvTrackColumnsDlg::init()
{
    // Set before the scene is made, so numbers read and print alike whatever the machine's locale.
    QLocale::setDefault(QLocale::c());
    m_scene = std::make_unique<PdmvColumnDlgScene>();
}

void TstPdmvTrackColumnsDlg::cleanup()
{
    m_scene.reset();
    // cleanup() runs after a failed test as well, so the pt_BR default that widths() sets does not
    // reach the next one.
    QLocale::setDefault(QLocale::c());
}

bool TstPdmvTrackColumnsDlg::build(const QString &indexUnit)
{
    QString error;
    const bool built = m_scene->build(3, &error, indexUnit);
    // QVERIFY(build()) in the tests would only say that it was false; the warning puts the scene's
    // reason in the test output.
    if (!built)
        qWarning("%s", qPrintable(error));
    return built;
}

// A failed check returns from run() only: the test is marked failed, but the caller goes on with
// its next line.
void TstPdmvTrackColumnsDlg::run(PdmvTrackColumnsConfigurationDlg *dialog, const QString &steps)
{
    // An empty string gives no steps, which selectionRules() and the one-step rows of
    // depthTemplateByPlace() count on.
    for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Rows are those at the time of the step: in "R0 X0" the removed row 0 is the track that
        // the first step brought there.
        const int row = step.mid(1).toInt();
        tstSelect(dialog->tracksListWidget, {row});
        // Selecting does not set the current row, so both are set to the same row before the
        // button is pressed.
        dialog->tracksListWidget->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        QAbstractButton *button = dialog->removeTrackBtn;
        if (step.startsWith(QLatin1Char('R')))
            button = dialog->moveTrackRightBtn;
        else if (step.startsWith(QLatin1Char('L')))
            button = dialog->moveTrackLeftBtn;
        // A click on a disabled button does nothing, so without this check a refused step would
        // show only later, as a wrong track list.
        QVERIFY2(button->isEnabled(), qPrintable(step));
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

void TstPdmvTrackColumnsDlg::trackLabels_data()
{
    // Each entry is a curve name, with an optional dimension after a colon.
    QTest::addColumn<QStringList>("logs");
    QTest::addColumn<QString>("label");
    QTest::newRow("no log") << QStringList() << QStringLiteral("perfil");
    QTest::newRow("one log") << QStringList{"GR"} << QStringLiteral("perfil [GR]");
    QTest::newRow("three logs, dimension 0 unmarked")
        << QStringList{"GR", "RES:0", "RES:1"} << QStringLiteral("perfil [GR, RES, RES (1)]");
    // The list ends after the fourth name, also with exactly four.
    QTest::newRow("exactly four") << QStringList{"GR", "RHOB", "NPHI", "VSH"}
                                  << QStringLiteral("perfil [GR, RHOB, NPHI, VSH, ...]");
    // RHOB is the fifth and goes unnamed; a dimension mark does not count as another name.
    QTest::newRow("five with a dimension") << QStringList{"GR", "RES:2", "NPHI", "VSH", "RHOB"}
                                           << QStringLiteral("perfil [GR, RES (2), NPHI, VSH, ...]");
}

void TstPdmvTrackColumnsDlg::trackLabels()
{
    QFETCH(QStringList, logs);
    QFETCH(QString, label);
    QVERIFY(build());
    PdmvTstWell &w = m_scene->wells.front();
    const QSharedPointer<PdmvLogTrack> track = m_scene->display->track(0, 1).objectCast<PdmvLogTrack>();
    QVERIFY(track);
    // Track 1 starts with GR, so that is taken out first and the label holds nothing but the row's
    // logs.
    QVERIFY(track->removeLog(w.gr, 0));
    const QMap<QString, PdmSharedCurve> curves{
        {"GR", w.gr}, {"RHOB", w.rhob}, {"NPHI", w.nphi}, {"RES", w.res}, {"VSH", w.vsh}};
    for (const QString &log : std::as_const(logs)) {
        const QStringList parts = log.split(QLatin1Char(':'));
        QString error;
        // Without a colon parts has one element, value(1) is a null string and toInt() gives
        // dimension 0.
        QVERIFY2(track->addLog(curves.value(parts.first()), parts.value(1).toInt(), &error), qPrintable(error));
    }
    // Made after the track is filled, so the labels checked below are those the dialog opens with.
    PdmvTrackColumnsConfigurationDlg dialog(m_scene->display);
    QCOMPARE(dialog.tracksListWidget->item(1)->text(), label);
    QCOMPARE(dialog.tracksListWidget->item(0)->text(), QStringLiteral("profundidade"));
    QCOMPARE(dialog.tracksListWidget->item(2)->text(), QStringLiteral("perfil [RHOB]"));
}

void TstPdmvTrackColumnsDlg::insertion_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("indexUnit");
    QTest::addColumn<bool>("all");
    // Counted from 1, as the script counts wells; 0 means that none refuses.
    QTest::addColumn<int>("refusingWell");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<bool>("warned");
    const QString group = QStringLiteral("beginGroup(Nova coluna adicionada)");
    const QString end = QStringLiteral("endGroup()");
    // The new track goes after the three existing ones, so its logged place is 4.
    QTest::newRow("log track in the current well")
        << "LogTrack" << "m" << false << 0 << QStringList{group, "addTrack(1, LogTrack, 4)", end}
        << QList<int>{4, 3, 3} << false;
    QTest::newRow("in every well") << "LogTrack" << "m" << true << 0
                                   << QStringList{group, "addTrack(1, LogTrack, 4)", "addTrack(2, LogTrack, 4)",
                                                  "addTrack(3, LogTrack, 4)", end}
                                   << QList<int>{4, 4, 4} << false;
    // W2 refuses and keeps three tracks, yet W3 is still asked and the group is still closed.
    QTest::newRow("a refusing well does not stop the others")
        << "ImageTrack" << "m" << true << 2
        << QStringList{group, "addTrack(1, ImageTrack, 4)", "addTrack(2, ImageTrack, 4)",
                       "addTrack(3, ImageTrack, 4)", end}
        << QList<int>{4, 3, 4} << false;
    QTest::newRow("refused by the current well") << "LogTrack" << "m" << false << 1
                                                 << QStringList{group, "addTrack(1, LogTrack, 4)", end}
                                                 << QList<int>{3, 3, 3} << false;
    // On a time index this kind is turned down before addTrack reaches the log, so the group is
    // opened and closed with nothing in it and a warning is given.
    QTest::newRow("marker track on a time index")
        << "MarkerTrack" << "s" << false << 0 << QStringList{group, end} << QList<int>{3, 3, 3} << true;
    QTest::newRow("layer track on a time index, every well")
        << "LayerTrack" << "s" << true << 0 << QStringList{group, end} << QList<int>{3, 3, 3} << true;
    QTest::newRow("lithology track on a time index")
        << "LitoTrack" << "s" << false << 0 << QStringList{group, end} << QList<int>{3, 3, 3} << true;
    // A log track does not need a distance index: same unit as the rows above, but it is added and
    // nothing is warned.
    QTest::newRow("log track on a time index") << "LogTrack" << "s" << false << 0
                                               << QStringList{group, "addTrack(1, LogTrack, 4)", end}
                                               << QList<int>{4, 3, 3} << false;
}

void TstPdmvTrackColumnsDlg::insertion()
{
    QFETCH(QString, kind);
    QFETCH(QString, indexUnit);
    QFETCH(bool, all);
    QFETCH(int, refusingWell);
    QFETCH(QStringList, calls);
    QFETCH(QList<int>, counts);
    QFETCH(bool, warned);
    QVERIFY(build(indexUnit));
    // Defines the Lua function Refuse, which answers true for addTrack in the given well; that
    // well is then expected to keep its three tracks.
    if (refusingWell > 0) {
        QString error;
        const QString refuse =
            QStringLiteral("function Refuse(_, name, well) return name == 'addTrack' and well == %1 end").arg(refusingWell);
        QVERIFY2(m_scene->env()->doString(refuse, "test", &error), qPrintable(error));
    }
    PdmvTrackColumnsConfigurationDlg dialog(m_scene->display);
    dialog.applyAllChkBox->setChecked(all);
    const QStringList before = tstLabels(dialog.tracksListWidget);
    QSignalSpy status(&dialog, &PdmvTrackColumnsConfigurationDlg::statusChanged);
    QAction *action = dialog.insertAction(kind);
    QVERIFY(action);
    action->trigger();
    // Compares the filtered log as one list, so a second group, or an addTrack outside the group,
    // fails too.
    QCOMPARE(tstEntries(m_scene->callLog(), {"beginGroup", "endGroup", "addTrack"}), calls);
    QList<int> shown;
    for (int w = 0; w < 3; ++w)
        shown << m_scene->display->numTracks(w);
    QCOMPARE(shown, counts);
    const QStringList expectedWarnings =
        warned ? QStringList{QStringLiteral("Atenção"), QStringLiteral("Índice incompatível,\nnão é uma unidade de distância.")}
               : QStringList();
    // The display warns once per well it refuses.
    QCOMPARE(m_scene->warnings.mid(0, 2), expectedWarnings);
    // Three tracks in the current well mean nothing was inserted there, and the list must look as
    // before; otherwise the new track is the fourth row and becomes the current one.
    if (counts.first() == 3) {
        QCOMPARE(tstLabels(dialog.tracksListWidget), before);
    } else {
        QCOMPARE(dialog.tracksListWidget->count(), 4);
        QCOMPARE(dialog.tracksListWidget->currentRow(), 3);
        QVERIFY(status.size() >= 1);
    }
}

void TstPdmvTrackColumnsDlg::removalHighestRowFirst()
{
    QVERIFY(build());
    PdmvTrackColumnsConfigurationDlg dialog(m_scene->display);
    // Adds the fourth track, so that rows 1 and 3 can go and leave both the depth track and a log
    // track.
    dialog.insertAction(QStringLiteral("LogTrack"))->trigger();
    m_scene->clearLog();
    // Row 3 clicked first, then row 1.
    tstSelect(dialog.tracksListWidget, {3, 1});
    QVERIFY(dialog.removeTrackBtn->isEnabled());
    QTest::mouseClick(dialog.removeTrackBtn, Qt::LeftButton);
    // Removing row 3 first keeps row 1 valid. The other way round, row 3 would have become row 2
    // by the time of its removal.
    QCOMPARE(tstEntries(m_scene->callLog(), {"removeTrack", "addTrack"}),
             (QStringList{"removeTrack(1, 4)", "removeTrack(1, 2)"}));
    QCOMPARE(tstLabels(dialog.tracksListWidget), (QStringList{"profundidade", "perfil [RHOB]"}));
    QCOMPARE(dialog.tracksListWidget->currentRow(), 1);
    QCOMPARE(m_scene->display->numTracks(1), 3);
}

void TstPdmvTrackColumnsDlg::depthTemplateByPlace_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("templates");
    QTest::addColumn<QStringList>("lastCalls");
    // The depth track starts at the left edge as LeftDepthTrack. That template cannot stay once
    // the track is in the middle, so it is removed at place 2 and added there again as DepthTrack.
    QTest::newRow("depth track into the middle")
        << "R0" << QStringList{"LogTrack", "DepthTrack", "LogTrack"}
        << QStringList{"moveTrack(1, 1, 1)", "removeTrack(1, 2)", "addTrack(1, DepthTrack, 2)"};
    // Both removals name place 1: the first takes the log track, the second the depth track that
    // slid into its place and comes back as LeftDepthTrack.
    QTest::newRow("leftmost removed with the depth track second")
        << "R0 X0" << QStringList{"LeftDepthTrack", "LogTrack"}
        << QStringList{"removeTrack(1, 1)", "removeTrack(1, 1)", "addTrack(1, LeftDepthTrack, 1)"};
    QTest::newRow("depth track to the end")
        << "R0 R1" << QStringList{"LogTrack", "LogTrack", "RightDepthTrack"}
        << QStringList{"moveTrack(1, 2, 2)", "removeTrack(1, 3)", "addTrack(1, RightDepthTrack, 3)"};
    // The depth track is not the one being moved, but the log track takes its place at the left,
    // so it needs the middle template all the same.
    QTest::newRow("a track moved past the depth track") << "L1" << QStringList{"LogTrack", "DepthTrack", "LogTrack"}
                                                        << QStringList{"moveTrack(1, 2, 0)", "removeTrack(1, 2)",
                                                                       "addTrack(1, DepthTrack, 2)"};
}

void TstPdmvTrackColumnsDlg::depthTemplateByPlace()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, templates);
    QFETCH(QStringList, lastCalls);
    QVERIFY(build());
    PdmvTrackColumnsConfigurationDlg dialog(m_scene->display);
    const QStringList split = steps.split(QLatin1Char(' '));
    // All steps but the last run before the log is cleared, so lastCalls covers the last step
    // only.
    run(&dialog, split.mid(0, split.size() - 1).join(QLatin1Char(' ')));
    m_scene->clearLog();
    run(&dialog, split.last());
    QCOMPARE(m_scene->templates(0), templates);
    QCOMPARE(tstEntries(m_scene->callLog(), {"moveTrack", "removeTrack", "addTrack"}), lastCalls);
    // The other wells are left alone.
    QCOMPARE(m_scene->templates(1), (QStringList{"LeftDepthTrack", "LogTrack", "LogTrack"}));
}

void TstPdmvTrackColumnsDlg::selectionRules_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QList<int>>("rows");
    // Remove, edit, width, left, right.
    QTest::addColumn<QList<bool>>("enabled");
    QTest::newRow("none") << QString() << QList<int>{} << QList<bool>{false, false, false, false, false};
    // At the left edge the depth track can be removed or moved right; its width and logs cannot be
    // edited.
    QTest::newRow("the left depth track") << QString() << QList<int>{0} << QList<bool>{true, false, false, false, true};
    QTest::newRow("one log track") << QString() << QList<int>{1} << QList<bool>{true, true, true, true, true};
    QTest::newRow("the last track") << QString() << QList<int>{2} << QList<bool>{true, true, true, true, false};
    // The depth track stays: two of the three tracks, neither of them the depth track.
    QTest::newRow("both log tracks") << QString() << QList<int>{1, 2} << QList<bool>{false, false, true, false, false};
    // Removal is allowed here, as a log track remains. Moving needs a single selected row, and the
    // left depth track in the selection turns the width off.
    QTest::newRow("the depth track and a log track")
        << QString() << QList<int>{0, 1} << QList<bool>{true, false, false, false, false};
    // In the middle the depth track does take a width; at either edge it does not. Editing stays
    // off in both places.
    QTest::newRow("a middle depth track") << "R0" << QList<int>{1} << QList<bool>{true, false, true, true, true};
    QTest::newRow("a right depth track")
        << "R0 R1" << QList<int>{2} << QList<bool>{true, false, false, true, false};
}

void TstPdmvTrackColumnsDlg::selectionRules()
{
    QFETCH(QString, steps);
    QFETCH(QList<int>, rows);
    QFETCH(QList<bool>, enabled);
    QVERIFY(build());
    PdmvTrackColumnsConfigurationDlg dialog(m_scene->display);
    run(&dialog, steps);
    // The steps leave a selection of their own, which tstSelect() replaces with the row's.
    tstSelect(dialog.tracksListWidget, rows);
    const QList<bool> shown{dialog.removeTrackBtn->isEnabled(), dialog.editTrackBtn->isEnabled(),
                            dialog.widthGroupBox->isEnabled(), dialog.moveTrackLeftBtn->isEnabled(),
                            dialog.moveTrackRightBtn->isEnabled()};
    QCOMPARE(shown, enabled);
}

void TstPdmvTrackColumnsDlg::widths_data()
{
    // Widths of tracks 1 and 2 in the first well; track 0, the depth track, is not set.
    QTest::addColumn<QList<double>>("start");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("all");
    // Null means nothing is typed and the field is read as the selection left it.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("calls");
    // The two widths differ by 1e-10, which counts as equal, so the field shows 30 instead of
    // going blank.
    QTest::newRow("equal widths shown") << QList<double>{30, 30.0000000001} << QList<int>{1, 2} << "C" << false
                                        << QString() << "30" << QStringList();
    QTest::newRow("different widths clear the field")
        << QList<double>{30, 31} << QList<int>{1, 2} << "C" << false << QString() << QString() << QStringList();
    QTest::newRow("a width") << QList<double>{30, 30} << QList<int>{1} << "C" << false << "25" << "25"
                             << QStringList{"setTrackSize(1, 2, 25)"};
    QTest::newRow("every selected track") << QList<double>{30, 31} << QList<int>{1, 2} << "C" << false << "25"
                                          << "25" << QStringList{"setTrackSize(1, 2, 25)", "setTrackSize(1, 3, 25)"};
    // The comma is read by the locale, but the field shows the number back with a point.
    QTest::newRow("decimal comma in pt_BR") << QList<double>{30, 30} << QList<int>{1} << "pt_BR" << false << "25,5"
                                            << "25.5" << QStringList{"setTrackSize(1, 2, 25.5)"};
    QTest::newRow("decimal point in pt_BR") << QList<double>{30, 30} << QList<int>{1} << "pt_BR" << false << "25.5"
                                            << "25.5" << QStringList{"setTrackSize(1, 2, 25.5)"};
    // -1 stands for the automatic width and is passed on as it is, while a width such as -3 is
    // refused.
    QTest::newRow("automatic") << QList<double>{30, 30} << QList<int>{1} << "C" << false << "-1" << "-1"
                               << QStringList{"setTrackSize(1, 2, -1)"};
    // A refused entry calls nothing and puts the selection's width back in the field.
    QTest::newRow("zero refused") << QList<double>{30, 30} << QList<int>{1} << "C" << false << "0" << "30"
                                  << QStringList();
    QTest::newRow("a negative width refused")
        << QList<double>{30, 30} << QList<int>{1} << "C" << false << "-3" << "30" << QStringList();
    QTest::newRow("not a number") << QList<double>{30, 31} << QList<int>{1} << "C" << false << "abc" << "30"
                                  << QStringList();
    // The selected widths differ, so there is no common number to put back and the field goes
    // blank.
    QTest::newRow("not a number, different widths")
        << QList<double>{30, 31} << QList<int>{1, 2} << "C" << false << "abc" << QString() << QStringList();
    QTest::newRow("every well") << QList<double>{30, 30} << QList<int>{1} << "C" << true << "25" << "25"
                                << QStringList{"setTrackSize(1, 2, 25)", "setTrackSize(2, 2, 25)",
                                               "setTrackSize(3, 2, 25)"};
}

void TstPdmvTrackColumnsDlg::widths()
{
    QFETCH(QList<double>, start);
    QFETCH(QList<int>, rows);
    QFETCH(QString, locale);
    QFETCH(bool, all);
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QFETCH(QStringList, calls);
    QVERIFY(build());
    for (int i = 0; i < start.size(); ++i)
        m_scene->display->setTrackSize(0, i + 1, start.at(i));
    // After the scene and before the dialog, so the dialog is made and typed into under the row's
    // locale.
    QLocale::setDefault(QLocale(locale));
    PdmvTrackColumnsConfigurationDlg dialog(m_scene->display);
    dialog.applyAllChkBox->setChecked(all);
    tstSelect(dialog.tracksListWidget, rows);
    m_scene->clearLog();
    if (!typed.isNull()) {
        dialog.currentWidthEdit->setText(typed);
        // setText() does not send editingFinished; invoking the signal stands for the user leaving
        // the field.
        QMetaObject::invokeMethod(dialog.currentWidthEdit, "editingFinished");
    }
    QCOMPARE(dialog.currentWidthEdit->text(), field);
    QStringList log = tstEntries(m_scene->callLog(), {"setTrackSize"});
    // Sorted because the rows do not fix the order in which tracks and wells get their width.
    log.sort();
    QCOMPARE(log, calls);
}

void TstPdmvTrackColumnsDlg::defaultWidth()
{
    QVERIFY(build());
    // Read while the width is still automatic, to know what the button must bring back.
    const double automatic = m_scene->display->trackSize(0, 1);
    m_scene->display->setTrackSize(0, 1, 30);
    PdmvTrackColumnsConfigurationDlg dialog(m_scene->display);
    tstSelect(dialog.tracksListWidget, {1});
    QCOMPARE(dialog.currentWidthEdit->text(), QStringLiteral("30"));
    m_scene->clearLog();
    QSignalSpy status(&dialog, &PdmvTrackColumnsConfigurationDlg::statusChanged);
    QTest::mouseClick(dialog.autoSizeBtn, Qt::LeftButton);
    QCOMPARE(tstEntries(m_scene->callLog(), {"setTrackSize"}), QStringList{"setTrackSize(1, 2, -1)"});
    // The display is sent -1, but the field shows the width that came out of it, with six
    // significant digits.
    QCOMPARE(dialog.currentWidthEdit->text(), QString::number(automatic, 'g', 6));
    QCOMPARE(status.size(), 1);
}

void TstPdmvTrackColumnsDlg::movesSkipACompatibleTrackAtItsEnd()
{
    QVERIFY(build());
    PdmvMultiWellDisplay *display = m_scene->display.data();
    // W3 shows GR first: moving GR left in W1 cannot move W3's.
    QVERIFY(display->moveTrack(2, 1, -1));
    const QStringList third = m_scene->templates(2);
    PdmvTrackColumnsConfigurationDlg dialog(m_scene->display);
    dialog.applyAllChkBox->setChecked(true);
    // W3's GR, now at row 0, still counts as a match of W1's row 1. Without this check, a skipped
    // move could simply mean that no match was found.
    QCOMPARE(display->trackCorrespondence().value(qMakePair(0, 1)).contains(qMakePair(2, 0)), true);
    m_scene->clearLog();
    run(&dialog, QStringLiteral("L1"));
    const QStringList moves = tstEntries(m_scene->callLog(), {"moveTrack"});
    // The two are W1's and W2's; W3's GR has nowhere further left to go and gets no call at all.
    QCOMPARE(moves.size(), 2);
    for (const QString &move : moves)
        QVERIFY2(!move.startsWith(QStringLiteral("moveTrack(3,")), qPrintable(move));
    QCOMPARE(m_scene->templates(2), third);
    QCOMPARE(m_scene->templates(1), (QStringList{"LogTrack", "DepthTrack", "LogTrack"}));
    // The current well's list, with its moved row current.
    QCOMPARE(tstLabels(dialog.tracksListWidget), (QStringList{"perfil [GR]", "profundidade", "perfil [RHOB]"}));
    QCOMPARE(dialog.tracksListWidget->currentRow(), 0);
}

void TstPdmvTrackColumnsDlg::wellCombo()
{
    QVERIFY(build());
    // W2 without its depth track; the dialog opens on the display's current well and track.
    m_scene->display->removeTrack(1, 0);
    m_scene->display->setSelectedWell(2);
    m_scene->display->setSelectedTrack(2);
    PdmvTrackColumnsConfigurationDlg dialog(m_scene->display);
    QVERIFY(!dialog.groupWellCb->isHidden());
    QVERIFY(!dialog.mpWellComboBox->isEditable());
    QCOMPARE(dialog.mpWellComboBox->count(), 3);
    QCOMPARE(dialog.mpWellComboBox->itemText(1), QStringLiteral("W2"));
    QCOMPARE(dialog.mpWellComboBox->currentIndex(), 2);
    QCOMPARE(dialog.currentWell(), 2);
    QCOMPARE(dialog.tracksListWidget->currentRow(), 2);
    // The action is off while the shown well has a depth track, so its state has to follow the
    // combo and each insertion.
    QAction *depth = dialog.insertAction(QStringLiteral("DepthTrack"));
    QVERIFY(!depth->isEnabled());
    dialog.mpWellComboBox->setCurrentIndex(1);
    QCOMPARE(tstLabels(dialog.tracksListWidget), (QStringList{"perfil [GR]", "perfil [RHOB]"}));
    QVERIFY(depth->isEnabled());
    m_scene->clearLog();
    depth->trigger();
    // W2 has two tracks left, so the new one is third. The call names DepthTrack although it lands
    // at the right edge: an insertion does not pick the template by place as a move does.
    QCOMPARE(tstEntries(m_scene->callLog(), {"addTrack"}), QStringList{"addTrack(2, DepthTrack, 3)"});
    QVERIFY(!depth->isEnabled());
    dialog.mpWellComboBox->setCurrentIndex(0);
    QVERIFY(!depth->isEnabled());
}

void TstPdmvTrackColumnsDlg::oneWellHidesTheWellGroup()
{
    QString error;
    QVERIFY2(m_scene->build(1, &error), qPrintable(error));
    PdmvTrackColumnsConfigurationDlg dialog(m_scene->display);
    QVERIFY(dialog.groupWellCb->isHidden());
    // Checked by hand, the box still does not reach other wells: there are none.
    dialog.applyAllChkBox->setChecked(true);
    dialog.insertAction(QStringLiteral("LogTrack"))->trigger();
    QCOMPARE(tstEntries(m_scene->callLog(), {"addTrack"}), QStringList{"addTrack(1, LogTrack, 4)"});
    // Masked to the two flags that matter, since the window may carry others.
    QCOMPARE(dialog.windowFlags() & (Qt::WindowCloseButtonHint | Qt::Dialog),
             Qt::WindowCloseButtonHint | Qt::Dialog);
}

void TstPdmvTrackColumnsDlg::editOpensTheLogDialog()
{
    QVERIFY(build());
    PdmvTrackColumnsConfigurationDlg dialog(m_scene->display);
    dialog.mpWellComboBox->setCurrentIndex(1);
    dialog.applyAllChkBox->setChecked(true);
    tstSelect(dialog.tracksListWidget, {0});
    QVERIFY(!dialog.editTrackBtn->isEnabled());
    tstSelect(dialog.tracksListWidget, {2});
    QVERIFY(dialog.editTrackBtn->isEnabled());
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    QString opened;
    bool applyAll = false;
    // Set before the click, which returns only once the log dialog has closed; the handler
    // therefore does all its work while that dialog is open.
    answerer.dialogHandler = [&](QDialog *shown) {
        if (auto *logs = qobject_cast<PdmvLogColumnConfigurationDlg *>(shown)) {
            opened = tstLabels(dialog.tracksListWidget).value(2) + QLatin1Char('|')
                     + logs->logSelectedWidget->item(0, 0)->text();
            applyAll = logs->applyAllChkBox->isChecked();
            // NPHI added from inside, as the user would.
            for (int row = 0; row < logs->logAvailableWidget->rowCount(); ++row) {
                if (logs->logAvailableWidget->item(row, 0)->text() == QLatin1String("NPHI")) {
                    logs->logAvailableWidget->setCurrentCell(row, 0);
                    logs->mpSelectLogBtn->click();
                }
            }
        }
        // Rejected, yet NPHI stays in the track, as the label check below shows: the log dialog
        // writes its choices at once.
        shown->reject();
    };
    QSignalSpy status(&dialog, &PdmvTrackColumnsConfigurationDlg::statusChanged);
    QTest::mouseClick(dialog.editTrackBtn, Qt::LeftButton);
    // The log dialog of W2's RHOB track, with the box's state; the list shows what it changed.
    QCOMPARE(opened, QStringLiteral("perfil [RHOB]|RHOB"));
    QVERIFY(applyAll);
    QCOMPARE(dialog.tracksListWidget->item(2)->text(), QStringLiteral("perfil [RHOB, NPHI]"));
    QCOMPARE(dialog.tracksListWidget->currentRow(), 2);
    QCOMPARE(status.size(), 1);
}

void TstPdmvTrackColumnsDlg::logTrackInEveryWellRenders()
{
    QVERIFY(build());
    PdmvTrackColumnsConfigurationDlg dialog(m_scene->display);
    dialog.applyAllChkBox->setChecked(true);
    dialog.insertAction(QStringLiteral("LogTrack"))->trigger();
    QCOMPARE(dialog.tracksListWidget->currentRow(), 3);
    // "Gerenciar Perfis" on the new track, for every well.
    m_scene->display->setSelectedWell(0);
    const QSharedPointer<PdmvLogTrack> track = m_scene->display->track(0, 3).objectCast<PdmvLogTrack>();
    QVERIFY(track);
    {
        // The inner block ends the log dialog before labels and image are read.
        PdmvLogColumnConfigurationDlg logs(m_scene->display, track, dialog.applyAllChkBox->isChecked());
        for (const QString &name : {QStringLiteral("RHOB"), QStringLiteral("NPHI")}) {
            for (int row = 0; row < logs.logAvailableWidget->rowCount(); ++row) {
                if (logs.logAvailableWidget->item(row, 0)->text() == name) {
                    logs.logAvailableWidget->setCurrentCell(row, 0);
                    QTest::mouseClick(logs.mpSelectLogBtn, Qt::LeftButton);
                    // Ends the search at the match, since the click may change the table being
                    // walked.
                    break;
                }
            }
        }
    }
    // RHOB and NPHI were chosen for the first well's track only; the two others get them through
    // the apply-all flag.
    for (int w = 0; w < 3; ++w) {
        const QSharedPointer<PdmvTrack> added = m_scene->display->track(w, 3);
        QCOMPARE(PdmvTrackColumnsConfigurationDlg::trackLabel(added.data()), QStringLiteral("perfil [RHOB, NPHI]"));
    }
    QString message;
    QVERIFY2(ZornaTest::compareWithGolden(m_scene->image(),
                                          QStringLiteral(ZORNA_TEST_DATA "/pdmv/trackColumnsLogInEveryWell.png"),
                                          &message),
             qPrintable(message));
}

void TstPdmvTrackColumnsDlg::leftmostRemovedRenders()
{
    QVERIFY(build());
    PdmvTrackColumnsConfigurationDlg dialog(m_scene->display);
    // Two separate runs, so the templates can be checked between them: the depth track is in the
    // middle first, and removing row 0 brings it back to the left edge.
    run(&dialog, QStringLiteral("R0"));
    QCOMPARE(m_scene->templates(0), (QStringList{"LogTrack", "DepthTrack", "LogTrack"}));
    run(&dialog, QStringLiteral("X0"));
    QCOMPARE(m_scene->templates(0), (QStringList{"LeftDepthTrack", "LogTrack"}));
    QString message;
    QVERIFY2(ZornaTest::compareWithGolden(m_scene->image(),
                                          QStringLiteral(ZORNA_TEST_DATA "/pdmv/trackColumnsLeftmostRemoved.png"),
                                          &message),
             qPrintable(message));
}

QTEST_MAIN(TstPdmvTrackColumnsDlg)
#include "tst_pdmvTrackColumnsDlg.moc"

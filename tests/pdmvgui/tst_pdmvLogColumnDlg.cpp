// "Gerenciar Perfis" on a multi-well display of three wells whose log tracks log the commands
// they get: the two tables with a row per dimension, one addLog, removeLog or moveLog per press
// and the rows moved with their items, refusals that leave both tables as they were, the edited
// track changed before the other wells (which get the edited dimension, or nothing), and the
// information panel with its current-row rule.
#include "pdmvColumnDlgScene.h"
#include "zornaTestUnits.h"

#include "pdmvInit.h"
#include "pdmvLogColumnConfigurationDlg.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

// Joins the first two columns as "RES (1)|RUN1", in row order. Both cells of a row need an item,
// since item() is dereferenced unchecked.
QStringList tstRows(QTableWidget *table)
{
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << table->item(row, 0)->text() + QLatin1Char('|') + table->item(row, 1)->text();
    return rows;
}

// Finds the first row whose first column matches the text exactly, dimension included, or -1. Most
// callers pass the result on as a row without a check, so the text has to be spelt as the table
// shows it.
int tstRowOf(QTableWidget *table, const QString &text)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0)->text() == text)
            return row;
    }
    return -1;
}

// Lists what a track really draws, in curveList() order, as "name:dimension", for instance
// "RES:2". A track that is missing or isn't a log track casts to null and gives an empty list; an
// entry with a null curve gives an empty name.
QStringList tstLogs(PdmvMultiWellDisplay *display, int well, int column)
{
    QStringList logs;
    const QSharedPointer<PdmvLogTrack> track = display->track(well, column).objectCast<PdmvLogTrack>();
    for (const PdmvCurveDim &dim : track ? track->curveList() : QList<PdmvCurveDim>())
        logs << QStringLiteral("%1:%2").arg(dim.curve ? dim.curve->name() : QString()).arg(dim.dimension);
    return logs;
}

// Keeps the part of a logged call before its first bracket. With no bracket indexOf() gives -1,
// and left(-1) returns the whole entry.
QStringList tstNames(const QStringList &log)
{
    QStringList names;
    for (const QString &entry : log)
        names << entry.left(entry.indexOf(QLatin1Char('(')));
    return names;
}

} // namespace

// Every test function, and every data row, gets a new three-well scene from init(). A test first
// changes tracks directly if it needs to, then calls open(), then refuse() if a call has to fail,
// then presses buttons. The outcome is read from three places: the dialog's tables, the tracks'
// curve lists and the scene's call log. Messages end up in m_shown.
class TstPdmvLogColumnDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tables();
    void oneCallPerPress_data();
    void oneCallPerPress();
    void refusalLeavesTheTables_data();
    void refusalLeavesTheTables();
    void everyWell_data();
    void everyWell();
    void refusedByTheEditedTrack();
    void panel_data();
    void panel();
    void onlyTheNewCurrentRowClearsTheOther();
    void emptyWell();

private:
    std::unique_ptr<PdmvLogColumnConfigurationDlg> open(int well, int column, bool all = false);
    void refuse(const QString &method, int well, int column);

    std::unique_ptr<PdmvColumnDlgScene> m_scene;
    // The messages shown, as title|text.
    QStringList m_shown;
};

void TstPdmvLogColumnDlg::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
    // This chooser leaves the list as it gets it, so the wells keep their order.
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    // Installed once for the whole run. The lambda captures this, which works because QTEST_MAIN
    // runs every test on a single object that lives until the end.
    PdmvLogColumnConfigurationDlg::setMessageSink(
        [this](QWidget *, const QString &title, const QString &text) { m_shown << title + QLatin1Char('|') + text; });
}

void TstPdmvLogColumnDlg::init()
{
    // Set before the scene and the dialog exist, so that text formatted through a default QLocale
    // doesn't follow the settings of the machine; panel() compares index values as plain text such
    // as "1050".
    QLocale::setDefault(QLocale::c());
    m_scene = std::make_unique<PdmvColumnDlgScene>();
    m_shown.clear();
    QString error;
    // With three wells there are two besides the edited one, which lets a test see whether a
    // refusal in one stops the other.
    QVERIFY2(m_scene->build(3, &error), qPrintable(error));
}

void TstPdmvLogColumnDlg::cleanup()
{
    // Runs after the test function has returned, so a dialog held there in a unique_ptr is gone
    // before the display and track it was given.
    m_scene.reset();
}

// Selects the well and the column on the display first, then builds the dialog on the log track
// found there. The all argument goes to the dialog as the starting state for changing every well.
std::unique_ptr<PdmvLogColumnConfigurationDlg> TstPdmvLogColumnDlg::open(int well, int column, bool all)
{
    m_scene->display->setSelectedWell(well);
    m_scene->display->setSelectedTrack(column);
    const QSharedPointer<PdmvLogTrack> track = m_scene->display->track(well, column).objectCast<PdmvLogTrack>();
    auto dialog = std::make_unique<PdmvLogColumnConfigurationDlg>(m_scene->display, track, all);
    // Cleared last, so that calls made during set-up don't count: the addLog that
    // oneCallPerPress() makes before open() is missing from its expected calls.
    m_scene->clearLog();
    return dialog;
}

// The track at (well, column) refuses the method from now on.
void TstPdmvLogColumnDlg::refuse(const QString &method, int well, int column)
{
    const QSharedPointer<PdmvTrack> track = m_scene->display->track(well, column);
    QVERIFY(track);
    lua_State *L = m_scene->env()->state();
    // push() leaves the track's Lua object on the stack, and lua_setglobal() pops it again as
    // RefusingTrack, which Refuse compares with self.
    track->luaObject()->push();
    lua_setglobal(L, "RefusingTrack");
    QString error;
    // Refuse returns two values: whether this track and method are refused, and the reason. Both
    // globals are overwritten on the next call, so one refusal holds at a time and a second
    // refuse() lifts the first.
    const QString code = QStringLiteral("function Refuse(self, name) return self == RefusingTrack and name == '%1', "
                                        "'A coluna recusa o perfil.' end")
                             .arg(method);
    QVERIFY2(m_scene->env()->doString(code, "test", &error), qPrintable(error));
}

void TstPdmvLogColumnDlg::tables()
{
    const auto dialog = open(0, 1);
    // Sorted candidates not drawn, a row per dimension of RES (dimension 0 named too); the
    // scripted VSH is offered.
    QCOMPARE(tstRows(dialog->logAvailableWidget),
             (QStringList{"NPHI|RUN1", "RES (0)|RUN1", "RES (1)|RUN1", "RES (2)|RUN1", "RHOB|RUN1", "VSH|RUN1"}));
    QCOMPARE(tstRows(dialog->logSelectedWidget), QStringList{"GR|RUN1"});
    // The dialog is never shown, so isVisible() would be false for any child; isHidden() tells
    // whether the box itself was hidden.
    QVERIFY(!dialog->applyAllChkBox->isHidden());
    QVERIFY(!dialog->applyAllChkBox->isChecked());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Gerenciar Perfis"));
    // Each row carries its candidate index and its own curve and dimension.
    const int res1 = tstRowOf(dialog->logAvailableWidget, QStringLiteral("RES (1)"));
    QTableWidgetItem *item = dialog->logAvailableWidget->item(res1, 0);
    // value() gives a default entry for an index out of range, so a wrong index fails in the
    // comparisons below instead of asserting inside the list.
    const PdmvCurveDim dim = dialog->candidates().value(item->data(PdmvLogColumnConfigurationDlg::kCandidateRole).toInt());
    QCOMPARE(dim.curve, PdmSharedCurve(m_scene->wells.front().res));
    QCOMPARE(dim.dimension, 1);
}

void TstPdmvLogColumnDlg::oneCallPerPress_data()
{
    // Each row starts from a track with GR and NPHI. row is looked up in the table the press acts
    // on: the available one for select, the selected one for the rest.
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("logs");
    QTest::addColumn<QStringList>("selected");
    // The new entry goes to the end: GR, NPHI becomes GR, NPHI, RES (2), with dimension 2 handed
    // to the track.
    QTest::newRow("add") << "select" << "RES (2)" << QStringList{"addLog"} << QStringList{"GR:0", "NPHI:0", "RES:2"}
                         << QStringList{"GR|RUN1", "NPHI|RUN1", "RES (2)|RUN1"};
    QTest::newRow("remove") << "deselect" << "NPHI" << QStringList{"removeLog"} << QStringList{"GR:0"}
                            << QStringList{"GR|RUN1"};
    QTest::newRow("up") << "up" << "NPHI" << QStringList{"moveLog"} << QStringList{"NPHI:0", "GR:0"}
                        << QStringList{"NPHI|RUN1", "GR|RUN1"};
    QTest::newRow("down") << "down" << "GR" << QStringList{"moveLog"} << QStringList{"NPHI:0", "GR:0"}
                          << QStringList{"NPHI|RUN1", "GR|RUN1"};
    // At either end there is nowhere to move to, so no call at all is expected, rather than a
    // moveLog without effect.
    QTest::newRow("up on the first row") << "up" << "GR" << QStringList() << QStringList{"GR:0", "NPHI:0"}
                                         << QStringList{"GR|RUN1", "NPHI|RUN1"};
    QTest::newRow("down on the last row") << "down" << "NPHI" << QStringList() << QStringList{"GR:0", "NPHI:0"}
                                          << QStringList{"GR|RUN1", "NPHI|RUN1"};
}

void TstPdmvLogColumnDlg::oneCallPerPress()
{
    QFETCH(QString, press);
    QFETCH(QString, row);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, logs);
    QFETCH(QStringList, selected);
    QString error;
    const QSharedPointer<PdmvLogTrack> track = m_scene->display->track(0, 1).objectCast<PdmvLogTrack>();
    // Added on the track before the dialog is built, so the dialog opens with two selected rows
    // and there is something to move.
    QVERIFY2(track->addLog(m_scene->wells.front().nphi, 0, &error), qPrintable(error));
    const auto dialog = open(0, 1);
    // Connected before the press; one graphChanged is expected when the track was called, and none
    // when the press did nothing.
    QSignalSpy graph(dialog.get(), &PdmvLogColumnConfigurationDlg::graphChanged);
    const bool add = press == QLatin1String("select");
    QTableWidget *table = add ? dialog->logAvailableWidget : dialog->logSelectedWidget;
    table->setCurrentCell(tstRowOf(table, row), 0);
    // Any word other than select, deselect and up falls through to the down button.
    QAbstractButton *button = add                                  ? dialog->mpSelectLogBtn
                              : press == QLatin1String("deselect") ? dialog->mpDeselectLogBtn
                              : press == QLatin1String("up")       ? dialog->mpUpLogBtn
                                                                   : dialog->mpDownLogBtn;
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(tstNames(m_scene->callLog()), calls);
    QCOMPARE(tstLogs(m_scene->display.data(), 0, 1), logs);
    QCOMPARE(tstRows(dialog->logSelectedWidget), selected);
    // The other wells are left alone without "Aplicar em todos os poços".
    QCOMPARE(tstLogs(m_scene->display.data(), 1, 1), QStringList{"GR:0"});
    QCOMPARE(graph.size(), calls.isEmpty() ? 0 : 1);
    // The current row travels with the moved curve: NPHI goes from row 1 to row 0 and stays
    // current, so a further press acts on the same curve.
    if (press == QLatin1String("up") || press == QLatin1String("down"))
        QCOMPARE(dialog->logSelectedWidget->item(dialog->logSelectedWidget->currentRow(), 0)->text(), row);
    // A removed curve has to be on offer again, or it could not be added back from this dialog.
    if (press == QLatin1String("deselect"))
        QVERIFY(tstRowOf(dialog->logAvailableWidget, row) >= 0);
}

void TstPdmvLogColumnDlg::refusalLeavesTheTables_data()
{
    QTest::addColumn<QString>("method");
    QTest::newRow("add") << "addLog";
    QTest::newRow("remove") << "removeLog";
    QTest::newRow("move") << "moveLog";
}

void TstPdmvLogColumnDlg::refusalLeavesTheTables()
{
    QFETCH(QString, method);
    QString error;
    const QSharedPointer<PdmvLogTrack> track = m_scene->display->track(0, 1).objectCast<PdmvLogTrack>();
    QVERIFY2(track->addLog(m_scene->wells.front().nphi, 0, &error), qPrintable(error));
    // Opened for every well on purpose: with the flag off, the untouched second well would prove
    // nothing.
    const auto dialog = open(0, 1, true);
    // Comes after the direct addLog above, which the refusal would otherwise hit in the "add" row.
    refuse(method, 0, 1);
    const QStringList available = tstRows(dialog->logAvailableWidget);
    const QStringList selected = tstRows(dialog->logSelectedWidget);
    if (method == QLatin1String("addLog")) {
        dialog->logAvailableWidget->setCurrentCell(0, 0);
        QTest::mouseClick(dialog->mpSelectLogBtn, Qt::LeftButton);
    } else {
        // Row 0 is GR with NPHI below it. The move is tried with Down, because Up on the first row
        // makes no call that could be refused.
        dialog->logSelectedWidget->setCurrentCell(0, 0);
        QTest::mouseClick(method == QLatin1String("removeLog") ? dialog->mpDeselectLogBtn : dialog->mpDownLogBtn,
                          Qt::LeftButton);
    }
    QCOMPARE(tstRows(dialog->logAvailableWidget), available);
    QCOMPARE(tstRows(dialog->logSelectedWidget), selected);
    // The edited track refused: the other wells were not asked.
    QCOMPARE(tstNames(m_scene->callLog()), QStringList{method});
    QCOMPARE(tstLogs(m_scene->display.data(), 1, 1), QStringList{"GR:0"});
}

void TstPdmvLogColumnDlg::everyWell_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("added");
    QTest::newRow("a log") << "NPHI" << "NPHI:0";
    // The other wells get the edited dimension, not dimension 0.
    QTest::newRow("a dimension of a multiple curve") << "RES (2)" << "RES:2";
}

void TstPdmvLogColumnDlg::everyWell()
{
    QFETCH(QString, row);
    QFETCH(QString, added);
    // The edited well is the middle one, so there is a well before it and a well after it to be
    // changed.
    const auto dialog = open(1, 1, true);
    dialog->logAvailableWidget->setCurrentCell(tstRowOf(dialog->logAvailableWidget, row), 0);
    QTest::mouseClick(dialog->mpSelectLogBtn, Qt::LeftButton);
    for (int w = 0; w < 3; ++w)
        QCOMPARE(tstLogs(m_scene->display.data(), w, 1), (QStringList{"GR:0", added}));
    // The edited track first.
    QCOMPARE(tstNames(m_scene->callLog()), (QStringList{"addLog", "addLog", "addLog"}));
    // Column 2 is another log track of the same well; it keeps its RHOB, so the change goes to the
    // edited column alone.
    QCOMPARE(tstLogs(m_scene->display.data(), 0, 2), QStringList{"RHOB:0"});
    // Row 1 is the curve just added below GR. Up puts it at row 0 in all three wells, and removing
    // row 0 then leaves GR, the state at the start.
    dialog->logSelectedWidget->setCurrentCell(1, 0);
    QTest::mouseClick(dialog->mpUpLogBtn, Qt::LeftButton);
    for (int w = 0; w < 3; ++w)
        QCOMPARE(tstLogs(m_scene->display.data(), w, 1), (QStringList{added, "GR:0"}));
    dialog->logSelectedWidget->setCurrentCell(0, 0);
    QTest::mouseClick(dialog->mpDeselectLogBtn, Qt::LeftButton);
    for (int w = 0; w < 3; ++w)
        QCOMPARE(tstLogs(m_scene->display.data(), w, 1), QStringList{"GR:0"});
}

void TstPdmvLogColumnDlg::refusedByTheEditedTrack()
{
    QStringList &shown = m_shown;
    const auto dialog = open(0, 1, true);
    // The edited well refuses first, which ends the press before the other two wells change.
    refuse(QStringLiteral("addLog"), 0, 1);
    dialog->logAvailableWidget->setCurrentCell(tstRowOf(dialog->logAvailableWidget, QStringLiteral("NPHI")), 0);
    QTest::mouseClick(dialog->mpSelectLogBtn, Qt::LeftButton);
    for (int w = 0; w < 3; ++w)
        QCOMPARE(tstLogs(m_scene->display.data(), w, 1), QStringList{"GR:0"});
    // The track's reason is shown.
    QCOMPARE(shown, QStringList{QStringLiteral("Erro...|A coluna recusa o perfil.")});

    // Another well refuses: the edited track and the third well take the curve, the refusal is
    // shown once.
    shown.clear();
    // Replaces the refusal above, so well 0 accepts addLog from here on and well 1 turns it down.
    refuse(QStringLiteral("addLog"), 1, 1);
    // NPHI is still found among the available rows because the refused press left the table as it
    // was.
    dialog->logAvailableWidget->setCurrentCell(tstRowOf(dialog->logAvailableWidget, QStringLiteral("NPHI")), 0);
    QTest::mouseClick(dialog->mpSelectLogBtn, Qt::LeftButton);
    QCOMPARE(tstLogs(m_scene->display.data(), 0, 1), (QStringList{"GR:0", "NPHI:0"}));
    QCOMPARE(tstLogs(m_scene->display.data(), 1, 1), QStringList{"GR:0"});
    // Well 2 comes after the refusing well, so this shows that the pass over the other wells goes
    // on past a refusal.
    QCOMPARE(tstLogs(m_scene->display.data(), 2, 1), (QStringList{"GR:0", "NPHI:0"}));
    QCOMPARE(shown, QStringList{QStringLiteral("Erro...|A coluna recusa o perfil.")});
}

void TstPdmvLogColumnDlg::panel_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("dimension");
    // Name, dimension, unit, group, semantic, index unit, first and last index values.
    QTest::newRow("a dimension") << "RES (1)" << QStringList{"RES", "1", "ohm.m", "RUN1", "RES", "m", "1050", "1245"}
                                 << true;
    // A curve without dimensions has an empty dimension text and its lblDim is disabled, whereas
    // "RES (1)" is split into the name RES and the dimension 1.
    QTest::newRow("a numeric curve") << "NPHI" << QStringList{"NPHI", "", "v/v", "RUN1", "NPHI", "m", "1050", "1245"}
                                     << false;
}

void TstPdmvLogColumnDlg::panel()
{
    QFETCH(QString, row);
    QFETCH(QStringList, texts);
    QFETCH(bool, dimension);
    const auto dialog = open(1, 1);
    // Making a row current is enough to fill the panel; no button is pressed.
    dialog->logAvailableWidget->setCurrentCell(tstRowOf(dialog->logAvailableWidget, row), 0);
    // The order here has to match the texts column of panel_data(), as the two lists are compared
    // position by position.
    const QStringList shown{dialog->lblLogName->text(), dialog->lblLogDim->text(), dialog->lblUnit1->text(),
                            dialog->lblGroup->text(),   dialog->lblSemantic->text(), dialog->lblUnit2->text(),
                            dialog->lblDepth1->text(),  dialog->lblDepth2->text()};
    QCOMPARE(shown, texts);
    QCOMPARE(dialog->lblDim->isEnabled(), dimension);
    QVERIFY(dialog->gbInfoLog->isEnabled() && dialog->gbInfoIndex->isEnabled());
    QCOMPARE(dialog->gbInfoLog->title(), QStringLiteral("Perfil"));
    QCOMPARE(dialog->gbInfoIndex->title(), QStringLiteral("Índice"));
}

void TstPdmvLogColumnDlg::onlyTheNewCurrentRowClearsTheOther()
{
    const auto dialog = open(0, 1);
    // Picking a row in one table sets the other table's current row to -1, which is itself a
    // current-row change. If that change cleared the opposite table in turn, the row just picked
    // would be lost, so a change to -1 has to leave the other table alone.
    dialog->logAvailableWidget->setCurrentCell(tstRowOf(dialog->logAvailableWidget, QStringLiteral("NPHI")), 0);
    dialog->logSelectedWidget->setCurrentCell(0, 0);
    QCOMPARE(dialog->logSelectedWidget->currentRow(), 0);
    QCOMPARE(dialog->logAvailableWidget->currentRow(), -1);
    QCOMPARE(dialog->lblLogName->text(), QStringLiteral("GR"));
    // Row 0 of the available table is NPHI, the first in sorted order, since GR is already drawn;
    // the panel must follow back to it.
    dialog->logAvailableWidget->setCurrentCell(0, 0);
    QCOMPARE(dialog->logSelectedWidget->currentRow(), -1);
    QCOMPARE(dialog->logAvailableWidget->currentRow(), 0);
    QCOMPARE(dialog->lblLogName->text(), QStringLiteral("NPHI"));
}

void TstPdmvLogColumnDlg::emptyWell()
{
    // Every curve drawn but GR and RHOB gone: nothing left to offer in a track of both.
    const QSharedPointer<PdmvLogTrack> track = m_scene->display->track(0, 1).objectCast<PdmvLogTrack>();
    PdmvTstWell &w = m_scene->wells.front();
    QString error;
    // GR is in the track from the start. These three and the three dimensions of RES below are the
    // six rows that tables() finds on offer, so seven entries are drawn and none is left.
    for (const PdmSharedCurve &curve : QList<PdmSharedCurve>{w.rhob, w.nphi, w.vsh})
        QVERIFY2(track->addLog(curve, 0, &error), qPrintable(error));
    // Each dimension is an entry of its own and needs its own addLog.
    for (int d = 0; d < 3; ++d)
        QVERIFY2(track->addLog(w.res, d, &error), qPrintable(error));
    const auto dialog = open(0, 1);
    QCOMPARE(dialog->logAvailableWidget->rowCount(), 0);
    // Seven rows are in the selected table but none has been picked, so the panel names no curve
    // and both its groups are disabled.
    QCOMPARE(dialog->gbInfoLog->title(), QStringLiteral("Perfil (Nenhum selecionado)"));
    QCOMPARE(dialog->gbInfoIndex->title(), QStringLiteral("Índice (Nenhum selecionado)"));
    QVERIFY(!dialog->gbInfoLog->isEnabled());
    QVERIFY(!dialog->gbInfoIndex->isEnabled());
    // The buttons do nothing without a row to act on.
    QTest::mouseClick(dialog->mpSelectLogBtn, Qt::LeftButton);
    // open() cleared the log after the direct addLog calls, so an entry here could come from
    // nothing but the press.
    QCOMPARE(m_scene->callLog(), QStringList());
}

QTEST_MAIN(TstPdmvLogColumnDlg)
#include "tst_pdmvLogColumnDlg.moc"

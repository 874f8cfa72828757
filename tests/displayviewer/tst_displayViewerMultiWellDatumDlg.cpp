// The datum edit dialog of the multi-well viewer ("Editar Datum"): typed depths, the missing ones
// taking the first well's that has one, alignment on a marker, Cancel leaving the display alone.
#include "goldenImage.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "projectTreeFixture.h"
#include "zornaTestUnits.h"

#include "datumEditModel.h"
#include "displayViewerMultiWellWidget.h"
#include "pdmvDatumEditDlg.h"
#include "pdmvInit.h"
#include "pdmvMultiWellDisplay.h"

#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmProject.h"
#include "unit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>
#include <QTableView>
#include <QApplication>
#include <QImage>
#include <QTest>

#include <functional>

// Column of the well to the text typed there. The name is needed because the comma in QMap<int,
// QString> would split the arguments of the QFETCH macro.
typedef QMap<int, QString> TstTyped;

// Each test opens the dialog through the viewer's own action, but with a runner that works on it
// in code, so no modal loop waits for a user. The wells W1, W2 and W3 are columns 0, 1 and 2 of
// the table.
class TstDisplayViewerMultiWellDatumDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void typedDepths_data();
    void typedDepths();
    void alignOnMarker();
    void storedMarkerReopensChecked();
    void typingEndsMarkerAlignment();
    void fewerThanTwoDropsTheDatum();
    void cancelChangesNothing();
    void markerLevelAcrossWellsRenders();

private:
    std::unique_ptr<DisplayViewerMultiWellWidget> viewer();
    // Opens "Editar Datum" from the viewer's action; the step acts on the dialog and gives its result.
    void runDialog(DisplayViewerMultiWellWidget *v, const std::function<int(PdmvDatumEditDlg *)> &step);
    // The depths are keyed by the well's column, 0 to 2; a well left out gets no depth. Gives the
    // marker's key, or an empty text when it could not be created.
    QString marker(const QString &name, const QMap<int, double> &depths);

    std::unique_ptr<ProjectTreeFixture> m_f;
    PdmSharedWell m_w3;
    // Points into the project of the fixture, so it is valid only between init and cleanup.
    PdmMarkerManager *m_markers = nullptr;
};

void TstDisplayViewerMultiWellDatumDlg::initTestCase()
{
    // New displays of several wells keep the order given (no order dialog).
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
    // Swallows the viewer's messages, which could otherwise stop an unattended run with a box.
    DisplayViewerMultiWellWidget::setMessageSink([](QWidget *, const QString &, const QString &) {});
}

void TstDisplayViewerMultiWellDatumDlg::cleanupTestCase()
{
    // The runner and the sink are static and outlive every viewer; empty ones take the test's own
    // functions out again.
    DisplayViewerMultiWellWidget::setDialogRunner(DisplayViewerMultiWellWidget::DialogRunner());
    DisplayViewerMultiWellWidget::setMessageSink(DisplayViewerMultiWellWidget::MessageSink());
}

void TstDisplayViewerMultiWellDatumDlg::init()
{
    m_f = buildProjectTreeFixture(false);
    // A third well made by hand beside the fixture's two, with depths 1100 to 1900 in steps of 1.
    // With three wells one can lack a depth while two still make a datum.
    m_w3 = m_f->dm->createShared(new PdmWell(QStringLiteral("W3")));
    const PdmSharedCurveGroup run =
        projectTreeFixtureGroup(m_f->dm, m_w3, QStringLiteral("RUN1"), PdmIndex::NumericKind, 1100, 1900, 1, m_f->depth);
    projectTreeFixtureNumericCurves(m_f->dm, run, {QStringLiteral("GR")}, QStringLiteral("gAPI"));
    m_f->root->addWell(PdmWellHandle(m_w3));
    m_markers = m_f->project->markerManager();
    QString message;
    // The marker manager gets its tree and data manager here, before the tests create markers in
    // it.
    QVERIFY2(m_markers->setupComponent(m_f->root, m_f->dm, nullptr, &message), qPrintable(message));
}

void TstDisplayViewerMultiWellDatumDlg::cleanup()
{
    m_markers = nullptr;
    m_w3.clear();
    m_f.reset();
}

std::unique_ptr<DisplayViewerMultiWellWidget> TstDisplayViewerMultiWellDatumDlg::viewer()
{
    // Callers keep the viewer in a local variable, so it is gone before cleanup frees the fixture
    // it works on. The order of the wells here sets the columns.
    return std::make_unique<DisplayViewerMultiWellWidget>(
        m_f->root, m_f->dm, m_f->project->imageManager(), m_markers, nullptr, QString(),
        QList<PdmSharedWell>{m_f->w1, m_f->w2, m_w3}, QList<PdmSharedSection>(), QList<PdmSharedCurve>(),
        DisplayViewerMultiWellWidget::WellEntries(), DisplayViewerMultiWellWidget::WellEntries(), QVariantMap());
}

void TstDisplayViewerMultiWellDatumDlg::runDialog(DisplayViewerMultiWellWidget *v,
                                                   const std::function<int(PdmvDatumEditDlg *)> &step)
{
    int runs = 0;
    // Captures the local counter and the step by reference, so the runner must not stay installed
    // after this method returns.
    DisplayViewerMultiWellWidget::setDialogRunner([&](QDialog *dialog) {
        ++runs;
        auto *datum = qobject_cast<PdmvDatumEditDlg *>(dialog);
        // A dialog of another kind is turned away but still counted.
        if (!datum)
            return int(QDialog::Rejected);
        // The step's result goes back to the viewer as the dialog's own: Accepted applies the
        // depths, Rejected leaves the display as it was.
        return step(datum);
    });
    QAction *edit = v->viewerAction(DisplayViewerMultiWellWidget::EditDatumAct);
    QVERIFY(edit);
    QCOMPARE(edit->text(), QStringLiteral("Editar Datum"));
    // trigger() runs the connected slot before it returns, so the whole dialog step is over by the
    // next line.
    edit->trigger();
    DisplayViewerMultiWellWidget::setDialogRunner(DisplayViewerMultiWellWidget::DialogRunner());
    QCOMPARE(runs, 1);
}

QString TstDisplayViewerMultiWellDatumDlg::marker(const QString &name, const QMap<int, double> &depths)
{
    bool created = false;
    const PdmSharedMarker m = m_markers->createMarker(name, QStringLiteral("Topo"), {}, QString(), &created, true);
    if (!m)
        return QString();
    const QList<PdmSharedWell> wells{m_f->w1, m_f->w2, m_w3};
    // The key picks the well from the list above, so it must stay within 0 to 2.
    for (auto it = depths.cbegin(); it != depths.cend(); ++it)
        m_markers->setWellDepth(m->key(), wells.at(it.key()), it.value(), Unit(QStringLiteral("m")), 1);
    return m->key();
}

static void tstType(PdmvDatumEditDlg *dialog, int column, const QString &text)
{
    QAbstractItemModel *model = dialog->depthsTable()->model();
    // Goes through setData with the edit role, as an editor in the table would. The answer is not
    // looked at, so a text the model refuses can be tried too.
    model->setData(model->index(0, column), text, Qt::EditRole);
}

static QStringList tstCells(PdmvDatumEditDlg *dialog)
{
    QStringList cells;
    const QAbstractItemModel *model = dialog->depthsTable()->model();
    // Reads the text shown in the single row; a cell without a depth gives an empty string.
    for (int c = 0; c < model->columnCount(); ++c)
        cells << model->index(0, c).data().toString();
    return cells;
}

void TstDisplayViewerMultiWellDatumDlg::typedDepths_data()
{
    QTest::addColumn<TstTyped>("typed");
    QTest::addColumn<QList<double>>("depths");
    QTest::addColumn<int>("base");
    // Fewer than two depths make no datum: the list stays empty and the base well is -1.
    QTest::newRow("one depth changes nothing") << TstTyped{{1, "1500"}} << QList<double>() << -1;
    // W1 has no depth and takes the 1500 of W2, the first well that has one; that well, column 1,
    // is also the base.
    QTest::newRow("second and third") << TstTyped{{1, "1500"}, {2, "1600.5"}} << QList<double>{1500, 1500, 1600.5}
                                      << 1;
    // Here the gap is in the middle: W2 takes 1200 from W1, and the base is column 0.
    QTest::newRow("first and third") << TstTyped{{0, "1200"}, {2, "1300"}} << QList<double>{1200, 1200, 1300} << 0;
    // The refused text leaves W1 empty, so 1400 is the only depth and the datum is not set.
    QTest::newRow("text is no depth") << TstTyped{{0, "abc"}, {1, "1400"}} << QList<double>() << -1;
    QTest::newRow("all three") << TstTyped{{0, "1"}, {1, "2"}, {2, "3"}} << QList<double>{1, 2, 3} << 0;
}

void TstDisplayViewerMultiWellDatumDlg::typedDepths()
{
    QFETCH(TstTyped, typed);
    QFETCH(QList<double>, depths);
    QFETCH(int, base);
    const auto v = viewer();
    QSharedPointer<PdmvMultiWellDisplay> display = v->multiWellDisplay();
    QVERIFY(display);
    // Created after the viewer, so signals sent while it was being built are not counted.
    QSignalSpy changed(v.get(), &DisplayViewerWidget::displayChanged);
    runDialog(v.get(), [&](PdmvDatumEditDlg *dialog) {
        // Without a datum every cell is empty; the headers name the wells.
        [&] { QCOMPARE(tstCells(dialog), (QStringList{QString(), QString(), QString()})); }();
        const QAbstractItemModel *model = dialog->depthsTable()->model();
        // The check macros return without a value, which a lambda that returns an int does not
        // allow, so they sit in a small void lambda called on the spot. After a failed check the
        // step still goes on to close the dialog.
        [&] {
            QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("W3"));
            QCOMPARE(model->headerData(0, Qt::Vertical).toString(), QStringLiteral("Profundidade"));
        }();
        for (auto it = typed.cbegin(); it != typed.cend(); ++it)
            tstType(dialog, it.key(), it.value());
        // The dialog was never executed; accept() alone sets the result that is handed back.
        dialog->accept();
        return dialog->result();
    });
    QCOMPARE(display->datumDepths(), depths);
    QCOMPARE(display->baseWell(), base);
    QVERIFY(display->datumMarker().isEmpty());
    // Ok reports a change once in every row, also in those where too few depths were given and no
    // datum came out.
    QCOMPARE(changed.count(), 1);
}

void TstDisplayViewerMultiWellDatumDlg::alignOnMarker()
{
    // Missing in W2: its cell stays empty and takes W1's depth on Ok.
    const QString key = marker(QStringLiteral("Topo A"), {{0, 1250.0}, {2, 1420.0}});
    QVERIFY(!key.isEmpty());
    const auto v = viewer();
    QSharedPointer<PdmvMultiWellDisplay> display = v->multiWellDisplay();
    runDialog(v.get(), [&](PdmvDatumEditDlg *dialog) {
        [&] {
            // The list of markers is filled from the start but stays disabled until the box is
            // checked.
            QVERIFY(!dialog->markerCombo()->isEnabled());
            QCOMPARE(dialog->markerCombo()->findText(QStringLiteral("Topo A")), 0);
        }();
        dialog->markerCheck()->setChecked(true);
        [&] {
            QVERIFY(dialog->markerCombo()->isEnabled());
            // The gap in W2 is still visible while the dialog is open; only Ok fills it.
            QCOMPARE(tstCells(dialog), (QStringList{"1250", QString(), "1420"}));
        }();
        dialog->accept();
        return dialog->result();
    });
    QCOMPARE(display->datumMarker(), key);
    // The middle 1250 is W1's depth, not one of the marker in W2.
    QCOMPARE(display->datumDepths(), (QList<double>{1250.0, 1250.0, 1420.0}));
}

void TstDisplayViewerMultiWellDatumDlg::storedMarkerReopensChecked()
{
    const QString key = marker(QStringLiteral("Topo B"), {{0, 1100.0}, {1, 1150.0}, {2, 1190.0}});
    const auto v = viewer();
    QSharedPointer<PdmvMultiWellDisplay> display = v->multiWellDisplay();
    display->setDatumMarker(key);
    // Depths that differ from the marker's, so the cells show which of the two was read.
    display->setVerticalDatum({1000.0, 1010.0, 1020.0}, 0);
    runDialog(v.get(), [&](PdmvDatumEditDlg *dialog) {
        [&] {
            // The stored depths, not the marker's current ones.
            QVERIFY(dialog->markerCheck()->isChecked());
            QVERIFY(dialog->markerCombo()->isEnabled());
            QCOMPARE(dialog->markerCombo()->currentText(), QStringLiteral("Topo B"));
            QCOMPARE(tstCells(dialog), (QStringList{"1000", "1010", "1020"}));
        }();
        // Checking the box again reloads the marker's depths.
        dialog->markerCheck()->setChecked(false);
        // A box that is already checked sends no signal when checked again, so it has to be
        // cleared first for the marker's depths to be loaded.
        dialog->markerCheck()->setChecked(true);
        [&] { QCOMPARE(tstCells(dialog), (QStringList{"1100", "1150", "1190"})); }();
        return int(QDialog::Rejected);
    });
    // The dialog showed 1100, 1150 and 1190 at the end, but it was rejected, so the stored depths
    // stay.
    QCOMPARE(display->datumDepths(), (QList<double>{1000.0, 1010.0, 1020.0}));
}

void TstDisplayViewerMultiWellDatumDlg::typingEndsMarkerAlignment()
{
    marker(QStringLiteral("Topo C"), {{0, 1300.0}, {1, 1310.0}, {2, 1320.0}});
    const auto v = viewer();
    QSharedPointer<PdmvMultiWellDisplay> display = v->multiWellDisplay();
    runDialog(v.get(), [&](PdmvDatumEditDlg *dialog) {
        dialog->markerCheck()->setChecked(true);
        // A typed depth no longer matches the marker, so the box clears itself. The other two
        // cells keep what the marker had put in.
        tstType(dialog, 1, QStringLiteral("1333"));
        [&] {
            QVERIFY(!dialog->markerCheck()->isChecked());
            QVERIFY(!dialog->markerCombo()->isEnabled());
        }();
        dialog->accept();
        return dialog->result();
    });
    QVERIFY(display->datumMarker().isEmpty());
    QCOMPARE(display->datumDepths(), (QList<double>{1300.0, 1333.0, 1320.0}));
}

void TstDisplayViewerMultiWellDatumDlg::fewerThanTwoDropsTheDatum()
{
    const auto v = viewer();
    QSharedPointer<PdmvMultiWellDisplay> display = v->multiWellDisplay();
    display->setVerticalDatum({1000.0, 1010.0, 1020.0}, 0);
    runDialog(v.get(), [&](PdmvDatumEditDlg *dialog) {
        tstType(dialog, 0, QString());
        // A typo leaves the cell as it was; only emptying it takes the depth away.
        tstType(dialog, 1, QStringLiteral("x"));
        // Still the stored 1010. A refused text must not count as an empty cell, or a slip of the
        // keyboard would lose a depth.
        [&] { QCOMPARE(tstCells(dialog).at(1), QStringLiteral("1010")); }();
        tstType(dialog, 1, QString());
        dialog->accept();
        return dialog->result();
    });
    // Only W3's 1020 was left, one depth too few, so an existing datum is removed rather than
    // kept.
    QVERIFY(display->datumDepths().isEmpty());
}

void TstDisplayViewerMultiWellDatumDlg::cancelChangesNothing()
{
    const QString key = marker(QStringLiteral("Topo D"), {{0, 1500.0}, {1, 1510.0}});
    const auto v = viewer();
    QSharedPointer<PdmvMultiWellDisplay> display = v->multiWellDisplay();
    display->setDatumMarker(key);
    display->setVerticalDatum({1000.0, 1010.0, 1020.0}, 2);
    // Starts after the datum was set by hand, so whatever the setup itself signals is not counted.
    QSignalSpy changed(v.get(), &DisplayViewerWidget::displayChanged);
    runDialog(v.get(), [&](PdmvDatumEditDlg *dialog) {
        // Marker and depths are both changed before the dialog is rejected, so neither may reach
        // the display early.
        dialog->markerCheck()->setChecked(false);
        tstType(dialog, 0, QStringLiteral("1"));
        tstType(dialog, 1, QStringLiteral("2"));
        dialog->reject();
        return dialog->result();
    });
    QCOMPARE(display->datumMarker(), key);
    QCOMPARE(display->datumDepths(), (QList<double>{1000.0, 1010.0, 1020.0}));
    QCOMPARE(changed.count(), 0);
}


void TstDisplayViewerMultiWellDatumDlg::markerLevelAcrossWellsRenders()
{
    const QString key = marker(QStringLiteral("TOPO_A"), {{0, 1250.0}, {1, 1320.0}, {2, 1420.0}});
    QVERIFY(!key.isEmpty());
    const auto v = viewer();
    runDialog(v.get(), [&](PdmvDatumEditDlg *dialog) {
        // The marker is picked while the list is still disabled, which code may do; checking the
        // box afterwards loads the depths of that choice.
        dialog->markerCombo()->setCurrentIndex(dialog->markerCombo()->findText(QStringLiteral("TOPO_A")));
        dialog->markerCheck()->setChecked(true);
        dialog->accept();
        return dialog->result();
    });
    QCOMPARE(v->multiWellDisplay()->datumDepths(), (QList<double>{1250.0, 1320.0, 1420.0}));
    // Narrow tracks: the three wells side by side.
    PdmvMultiWellDisplay *shown = v->multiWellDisplay().data();
    for (int w = 0; w < 3; ++w) {
        for (int i = 0; i < shown->numTracks(w); ++i)
            shown->setTrackSize(w, i, 12);
    }
    v->resize(900, 560);
    v->show();
    QVERIFY(QTest::qWaitForWindowExposed(v.get()));
    // Lays out the new track sizes and handles what is pending before the grab, so the picture
    // shows the final arrangement.
    v->graphic()->relayout();
    QApplication::processEvents();
    PdmvCanvas *canvas = v->graphic()->canvas();
    QVERIFY(canvas);
    const QImage image = canvas->grab().toImage();
    QString message;
    // The path is joined from two adjacent string literals, so ZORNA_TEST_DATA must itself expand
    // to a literal. On a mismatch the message becomes the test's failure text.
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/displayviewer/datumTopoALevel.png"),
                                          &message),
             qPrintable(message));
}

QTEST_MAIN(TstDisplayViewerMultiWellDatumDlg)
#include "tst_displayViewerMultiWellDatumDlg.moc"

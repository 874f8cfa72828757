// The dialogs the well viewer opens, on a real display: the logs of one log track, the track
// widths, and the limits of a log's axis, each changing the display itself and signalling only
// when something changed; bad limits are refused with a warning and change nothing.
#include "modalAnswerer.h"
#include "projectTreeFixture.h"
#include "zornaTestUnits.h"

#include "displayViewerWellWidget.h"
#include "pdmvInit.h"
#include "pdmvLogColumnConfigurationDlg.h"
#include "pdmvLogConfigDlg.h"
#include "pdmvLogTrack.h"
#include "pdmvTrackColumnsConfigurationDlg.h"
#include "pdmvWellDisplay.h"
#include "qtNumberText.h"
#include "sgAxe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

// Flattens the track's curve list to "name:dimension" texts in list order, so a single comparison
// covers which curves are drawn, their order and their dimension. An entry with a null curve gives
// an empty name, as in ":0".
QStringList logNames(PdmvLogTrack *track)
{
    QStringList names;
    for (const PdmvCurveDim &dim : track->curveList())
        names << QStringLiteral("%1:%2").arg(dim.curve ? dim.curve->name() : QString()).arg(dim.dimension);
    return names;
}

// Matches by prefix: "PERM" finds the row "PERM (0)", and "GR" would also find a longer name that
// begins with it. A result of -1 therefore says more than that the exact name is missing. The cell
// in column 0 must exist in the rows looked at, as its item is used unchecked.
int rowOf(QTableWidget *table, const QString &startsWith)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0)->text().startsWith(startsWith))
            return row;
    }
    return -1;
}

// Both cells of a row are joined, as in "GR|RUN1", so a wrong second column fails the comparison
// as much as a wrong name or order.
QStringList rowTexts(QTableWidget *table)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, 0)->text() + QLatin1Char('|') + table->item(row, 1)->text();
    return texts;
}

// Makes the row current in its table and presses the button.
void pressOnRow(QTableWidget *table, int row, QAbstractButton *button)
{
    // The row must be current before the click, since the click itself carries no row. A row of
    // -1, which rowOf gives for no match, leaves no cell current.
    table->setCurrentCell(row, 0);
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

// Qt Test calls init and cleanup around each test function and again for each data row, so a test
// may change curves, groups or tracks without restoring them.
class TstDisplayViewerWellDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void logsOfATrack();
    void logsNeverOffered_data();
    void logsNeverOffered();
    void trackWidths();
    void logScale_data();
    void logScale();

private:
    // Declared before the viewer so that it is destroyed after it: the viewer is built on the
    // fixture's root, well and curves.
    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<DisplayViewerWellWidget> m_viewer;
    QSharedPointer<PdmvLogTrack> logTrack(int column) const;
};

void TstDisplayViewerWellDialogs::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, so they can rely on the units and the
    // display setup being there.
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
}

void TstDisplayViewerWellDialogs::init()
{
    m_f = buildProjectTreeFixture(false);
    // The order of the two curves fixes the columns the tests use: GR is in column 1 and RHOB in
    // column 2.
    m_viewer = std::make_unique<DisplayViewerWellWidget>(
        m_f->root, m_f->dm, nullptr, nullptr, nullptr, QString(), m_f->w1,
        QList<PdmSharedCurve>{m_f->run1->curve(QStringLiteral("GR")), m_f->run1->curve(QStringLiteral("RHOB"))},
        QVariantMap(), nullptr);
    QVERIFY2(m_viewer->wellDisplay(), qPrintable(m_viewer->loadError()));
}

void TstDisplayViewerWellDialogs::cleanup()
{
    // The viewer goes first, while the tree it was built on still exists.
    m_viewer.reset();
    m_f.reset();
}

QSharedPointer<PdmvLogTrack> TstDisplayViewerWellDialogs::logTrack(int column) const
{
    // The cast gives null when the column holds another kind of track, which is why the callers
    // verify the result before using it.
    return m_viewer->wellDisplay()->track(column).objectCast<PdmvLogTrack>();
}

void TstDisplayViewerWellDialogs::logsOfATrack()
{
    const QSharedPointer<PdmvLogTrack> track = logTrack(1);
    QVERIFY(track);
    QCOMPARE(logNames(track.data()), QStringList{QStringLiteral("GR:0")});
    PdmvLogColumnConfigurationDlg dialog(m_viewer->wellDisplay(), track);
    // Listening starts before the first press, so the count of zero at the end covers the
    // selecting, moving and removing alike.
    QSignalSpy changed(&dialog, &PdmvLogColumnConfigurationDlg::graphChanged);
    // The well's drawable curves not yet drawn, sorted, one row per dimension of a multiple
    // curve: its text curve and the drawn GR are not offered.
    QTableWidget *available = dialog.logAvailableWidget;
    QCOMPARE(rowOf(available, QStringLiteral("LITH")), -1);
    QCOMPARE(rowOf(available, QStringLiteral("GR")), -1);
    QStringList texts;
    for (int row = 0; row < available->rowCount(); ++row)
        texts << available->item(row, 0)->text();
    // The expected order is that of QStringList::sort, a case-sensitive comparison of the whole
    // text; the table has to agree with it.
    QStringList sorted = texts;
    sorted.sort();
    QCOMPARE(texts, sorted);
    const int perm = rowOf(available, QStringLiteral("PERM"));
    // The second half makes sure the row after the first PERM exists before its item is read.
    QVERIFY(perm >= 0 && perm + 1 < available->rowCount());
    QCOMPARE(available->item(perm, 0)->text(), QStringLiteral("PERM (0)"));
    QCOMPARE(available->item(perm + 1, 0)->text(), QStringLiteral("PERM (1)"));
    QCOMPARE(rowTexts(dialog.logSelectedWidget), QStringList{QStringLiteral("GR|RUN1")});

    // The row is looked up anew for each press, because a selected curve leaves the table and the
    // rows below it move up. Taking NPHI out already makes the index in perm out of date. PERM (1)
    // is taken before PERM (0) so that the order of selection differs from the sorted order.
    pressOnRow(available, rowOf(available, QStringLiteral("NPHI")), dialog.mpSelectLogBtn);
    pressOnRow(available, rowOf(available, QStringLiteral("PERM (1)")), dialog.mpSelectLogBtn);
    pressOnRow(available, rowOf(available, QStringLiteral("PERM (0)")), dialog.mpSelectLogBtn);
    // Each row gives its own dimension, whatever the sorted table's order.
    QCOMPARE(logNames(track.data()), (QStringList{QStringLiteral("GR:0"), QStringLiteral("NPHI:0"),
                                                  QStringLiteral("PERM:1"), QStringLiteral("PERM:0")}));
    QCOMPARE(rowTexts(dialog.logSelectedWidget),
             (QStringList{"GR|RUN1", "NPHI|RUN1", "PERM (1)|RUN1", "PERM (0)|RUN1"}));
    QCOMPARE(rowOf(available, QStringLiteral("PERM")), -1);

    // Row 1 is NPHI, which changes places with GR. The current row has to follow it to 0, so that
    // a second press would act on the same log.
    pressOnRow(dialog.logSelectedWidget, 1, dialog.mpUpLogBtn);
    QCOMPARE(logNames(track.data()).first(), QStringLiteral("NPHI:0"));
    QCOMPARE(dialog.logSelectedWidget->currentRow(), 0);
    QCOMPARE(rowTexts(dialog.logSelectedWidget).first(), QStringLiteral("NPHI|RUN1"));
    // At the ends nothing moves.
    const QStringList before = logNames(track.data());
    // Four logs are selected, so row 0 has nothing above it and row 3 nothing below it.
    pressOnRow(dialog.logSelectedWidget, 0, dialog.mpUpLogBtn);
    pressOnRow(dialog.logSelectedWidget, 3, dialog.mpDownLogBtn);
    QCOMPARE(logNames(track.data()), before);

    // After the move row 0 is NPHI, so GR and the two PERM dimensions remain, in their order.
    pressOnRow(dialog.logSelectedWidget, 0, dialog.mpDeselectLogBtn);
    QCOMPARE(logNames(track.data()), (QStringList{QStringLiteral("GR:0"), QStringLiteral("PERM:1"), QStringLiteral("PERM:0")}));
    // The removed curve is offered again, in its sorted place; a single-well display never
    // signals graphChanged, the caller reads trackChanged.
    QVERIFY(rowOf(dialog.logAvailableWidget, QStringLiteral("NPHI")) >= 0);
    texts.clear();
    for (int row = 0; row < available->rowCount(); ++row)
        texts << available->item(row, 0)->text();
    sorted = texts;
    sorted.sort();
    QCOMPARE(texts, sorted);
    QCOMPARE(changed.size(), 0);
    QVERIFY(dialog.trackChanged());
}

void TstDisplayViewerWellDialogs::logsNeverOffered_data()
{
    // The change number picks what logsNeverOffered alters before it opens the dialog: 0 nothing,
    // 1 an attribute on a group, 2 the semantic of RHOB.
    QTest::addColumn<int>("change");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QStringList>("hidden");
    // Curves of a sequential index (V1) and text curves (LITH) are never offered.
    QTest::newRow("as built") << 0 << QStringList{"DT", "RHOB", "NPHI"} << QStringList{"V1", "LITH"};
    QTest::newRow("basin model group") << 1 << QStringList{"RHOB", "NPHI"} << QStringList{"DT", "V1"};
    QTest::newRow("lithology semantic") << 2 << QStringList{"DT", "NPHI"} << QStringList{"RHOB", "V1"};
}

void TstDisplayViewerWellDialogs::logsNeverOffered()
{
    QFETCH(int, change);
    QFETCH(QStringList, offered);
    QFETCH(QStringList, hidden);
    // The change comes after init has built the viewer and before the dialog is constructed, so
    // the dialog has to judge the curves as they are when it opens.
    if (change == 1)
        QVERIFY(m_f->deep->addObjectAttribute(QStringLiteral("Modeling::ModelName"), QStringLiteral("M1")));
    if (change == 2)
        m_f->run1->curve(QStringLiteral("RHOB"))->setSemantic(m_f->lith);
    const QSharedPointer<PdmvLogTrack> track = logTrack(1);
    QVERIFY(track);
    PdmvLogColumnConfigurationDlg dialog(m_viewer->wellDisplay(), track);
    QStringList names;
    for (const PdmvCurveDim &candidate : dialog.candidates())
        names << candidate.curve->name();
    // Candidates and table are checked separately, so a curve that is found but gets no row fails
    // too.
    for (const QString &name : std::as_const(offered)) {
        QVERIFY2(names.contains(name), qPrintable(name));
        QVERIFY2(rowOf(dialog.logAvailableWidget, name) >= 0, qPrintable(name));
    }
    for (const QString &name : std::as_const(hidden)) {
        QVERIFY2(!names.contains(name), qPrintable(name));
        QVERIFY2(rowOf(dialog.logAvailableWidget, name) < 0, qPrintable(name));
    }
}

void TstDisplayViewerWellDialogs::trackWidths()
{
    PdmvWellDisplay *display = m_viewer->wellDisplay().data();
    PdmvTrackColumnsConfigurationDlg dialog(m_viewer->wellDisplay());
    QSignalSpy changed(&dialog, &PdmvTrackColumnsConfigurationDlg::statusChanged);
    QCOMPARE(dialog.tracksListWidget->count(), display->numTracks());
    // A single-well display has no well to choose.
    QVERIFY(dialog.groupWellCb->isHidden());
    // Track 2 is the control: its width must stay as it was when track 1 is changed.
    const double before = display->trackSize(1);
    const double other = display->trackSize(2);
    dialog.tracksListWidget->setCurrentRow(1);
    // The field shows six significant digits, so the comparison is made with text rounded the same
    // way.
    QCOMPARE(dialog.currentWidthEdit->text(), QString::number(before, 'g', 6));
    dialog.currentWidthEdit->setText(QString::number(before + 10.0));
    // QLineEdit::setText does not emit editingFinished, so the signal is raised by hand, as
    // leaving the field would do. One edit must give exactly one statusChanged.
    QMetaObject::invokeMethod(dialog.currentWidthEdit, "editingFinished");
    QCOMPARE(changed.size(), 1);
    QCOMPARE(display->trackSize(1), before + 10.0);
    QCOMPARE(display->trackSize(2), other);
}

void TstDisplayViewerWellDialogs::logScale_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("applied");
    // An empty warning means that no message may appear at all.
    QTest::addColumn<QString>("warning");
    QTest::newRow("fixed limits") << false << QStringLiteral("0") << QStringLiteral("150") << true << QString();
    QTest::newRow("decimal point") << false << QStringLiteral("1.5") << QStringLiteral("2.5") << true << QString();
    QTest::newRow("decimal comma") << false << QStringLiteral("1,5") << QStringLiteral("2,5") << true << QString();
    // The second limit is valid, yet it must not be applied on its own: one bad text refuses both.
    QTest::newRow("not a number") << false << QStringLiteral("abc") << QStringLiteral("150") << false
                                  << QStringLiteral("Campo \"Limite: Esquerda / Topo\" inválido.");
    QTest::newRow("automatic ignores the texts") << true << QStringLiteral("abc") << QString() << true << QString();
}

void TstDisplayViewerWellDialogs::logScale()
{
    QFETCH(bool, automatic);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(bool, applied);
    QFETCH(QString, warning);
    const QSharedPointer<PdmvLogTrack> track = logTrack(2);
    QVERIFY(track);
    SgAxe *axe = track->yAxe(0);
    QVERIFY(axe);
    // The axis state before the dialog is kept for the refused row, which must find limits and
    // mode unchanged.
    double min0 = 0, max0 = 0;
    axe->limits(&min0, &max0);
    const bool auto0 = axe->autoMode();

    // The column is counted from 0 here and from 1 in the tree, so column 2 appears as "Coluna 3".
    PdmvLogConfigDlg dialog(m_viewer->wellDisplay(), nullptr, 2, QStringList());
    // The axis of the column asked for is shown first: its only log, RHOB.
    QVERIFY(dialog.limitsTree->currentItem());
    QCOMPARE(dialog.limitsTree->currentItem()->parent()->text(0), QStringLiteral("Coluna 3"));
    QVERIFY2(dialog.limitsTree->currentItem()->text(0).startsWith(QStringLiteral("RHOB")),
             qPrintable(dialog.limitsTree->currentItem()->text(0)));
    QSignalSpy applySignal(&dialog, &PdmvLogConfigDlg::applySelected);
    (automatic ? dialog.limitsAutoRdb : dialog.limitsManualRdb)->setChecked(true);
    dialog.limitsFirstLed->setText(first);
    dialog.limitsLastLed->setText(last);
    // The inversion box is ticked in the automatic row alone. The later comparison of inv() with
    // automatic thus shows both that a ticked box reaches the axis and that fixed limits leave it
    // uninverted.
    if (automatic)
        dialog.limitsInvChk->setChecked(true);
    // Must exist before the click, because a modal warning would hold up the test inside
    // mouseClick until it is answered.
    ModalAnswerer answerer;
    QTest::mouseClick(dialog.applyBtn, Qt::LeftButton);
    QCOMPARE(applySignal.size(), applied ? 1 : 0);
    QCOMPARE(answerer.texts, warning.isEmpty() ? QStringList() : QStringList{warning});
    double min = 0, max = 0;
    axe->limits(&min, &max);
    if (!applied) {
        QCOMPARE(axe->autoMode(), auto0);
        QCOMPARE(min, min0);
        QCOMPARE(max, max0);
        QVERIFY(!axe->inv());
    } else {
        QCOMPARE(axe->autoMode(), automatic);
        QCOMPARE(axe->inv(), automatic);
        // For an automatic axis the limits are not compared, since the row's texts name none that
        // could be expected.
        if (!automatic) {
            double a = 0.0, b = 0.0;
            QVERIFY(qtReadNumber(first, &a) && qtReadNumber(last, &b));
            QCOMPARE(min, a);
            QCOMPARE(max, b);
        }
    }
}

// The moc output is included below because the Q_OBJECT class is declared in this .cpp and not in
// a header.
QTEST_MAIN(TstDisplayViewerWellDialogs)
#include "tst_displayViewerWellDialogs.moc"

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

QStringList logNames(PdmvLogTrack *track)
{
    QStringList names;
    for (const PdmvCurveDim &dim : track->curveList())
        names << QStringLiteral("%1:%2").arg(dim.curve ? dim.curve->name() : QString()).arg(dim.dimension);
    return names;
}

int rowOf(QListWidget *list, const QString &startsWith)
{
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text().startsWith(startsWith))
            return row;
    }
    return -1;
}

} // namespace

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
    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<DisplayViewerWellWidget> m_viewer;
    QSharedPointer<PdmvLogTrack> logTrack(int column) const;
};

void TstDisplayViewerWellDialogs::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
}

void TstDisplayViewerWellDialogs::init()
{
    m_f = buildProjectTreeFixture(false);
    m_viewer = std::make_unique<DisplayViewerWellWidget>(
        m_f->root, m_f->dm, nullptr, nullptr, nullptr, QString(), m_f->w1,
        QList<PdmSharedCurve>{m_f->run1->curve(QStringLiteral("GR")), m_f->run1->curve(QStringLiteral("RHOB"))},
        QVariantMap(), nullptr);
    QVERIFY2(m_viewer->wellDisplay(), qPrintable(m_viewer->loadError()));
}

void TstDisplayViewerWellDialogs::cleanup()
{
    m_viewer.reset();
    m_f.reset();
}

QSharedPointer<PdmvLogTrack> TstDisplayViewerWellDialogs::logTrack(int column) const
{
    return m_viewer->wellDisplay()->track(column).objectCast<PdmvLogTrack>();
}

void TstDisplayViewerWellDialogs::logsOfATrack()
{
    const QSharedPointer<PdmvLogTrack> track = logTrack(1);
    QVERIFY(track);
    QCOMPARE(logNames(track.data()), QStringList{QStringLiteral("GR:0")});
    PdmvLogColumnConfigurationDlg dialog(m_viewer->wellDisplay().data(), track.data());
    QSignalSpy changed(&dialog, &PdmvLogColumnConfigurationDlg::graphChanged);
    // The well's drawable curves not yet drawn, sorted, one row per dimension of a multiple
    // curve: its text curve and the drawn GR are not offered.
    QListWidget *available = dialog.availableList();
    QCOMPARE(rowOf(available, QStringLiteral("LITH")), -1);
    QCOMPARE(rowOf(available, QStringLiteral("GR")), -1);
    QStringList texts;
    for (int row = 0; row < available->count(); ++row)
        texts << available->item(row)->text();
    QStringList sorted = texts;
    sorted.sort();
    QCOMPARE(texts, sorted);
    const int perm = rowOf(available, QStringLiteral("PERM"));
    QVERIFY(perm >= 0 && perm + 1 < available->count());
    QVERIFY(available->item(perm)->text().endsWith(QStringLiteral("[0]")));
    QVERIFY(available->item(perm + 1)->text().endsWith(QStringLiteral("[1]")));

    available->item(rowOf(available, QStringLiteral("NPHI")))->setSelected(true);
    available->item(perm + 1)->setSelected(true);
    available->item(perm)->setSelected(true);
    dialog.addSelected();
    QCOMPARE(changed.size(), 1);
    // Each selected row gives its own dimension, in the list's order.
    QCOMPARE(logNames(track.data()), (QStringList{QStringLiteral("GR:0"), QStringLiteral("NPHI:0"),
                                                  QStringLiteral("PERM:0"), QStringLiteral("PERM:1")}));
    QCOMPARE(dialog.trackList()->count(), 4);

    dialog.trackList()->setCurrentRow(1);
    dialog.moveUp();
    QCOMPARE(logNames(track.data()).first(), QStringLiteral("NPHI:0"));
    QCOMPARE(dialog.trackList()->currentRow(), 0);
    dialog.moveUp();
    QCOMPARE(changed.size(), 2);
    dialog.trackList()->setCurrentRow(3);
    dialog.moveDown();
    QCOMPARE(changed.size(), 2);

    dialog.trackList()->setCurrentRow(0);
    dialog.removeSelected();
    QCOMPARE(logNames(track.data()), (QStringList{QStringLiteral("GR:0"), QStringLiteral("PERM:0"), QStringLiteral("PERM:1")}));
    QCOMPARE(changed.size(), 3);
    // The removed curve is offered again.
    QVERIFY(rowOf(dialog.availableList(), QStringLiteral("NPHI")) >= 0);
    QCOMPARE(rowOf(dialog.availableList(), QStringLiteral("PERM")), -1);
}

void TstDisplayViewerWellDialogs::logsNeverOffered_data()
{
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
    if (change == 1)
        QVERIFY(m_f->deep->addObjectAttribute(QStringLiteral("Modeling::ModelName"), QStringLiteral("M1")));
    if (change == 2)
        m_f->run1->curve(QStringLiteral("RHOB"))->setSemantic(m_f->lith);
    const QSharedPointer<PdmvLogTrack> track = logTrack(1);
    QVERIFY(track);
    PdmvLogColumnConfigurationDlg dialog(m_viewer->wellDisplay().data(), track.data());
    for (const QString &name : std::as_const(offered))
        QVERIFY2(rowOf(dialog.availableList(), name + QLatin1Char(' ')) >= 0, qPrintable(name));
    for (const QString &name : std::as_const(hidden))
        QVERIFY2(rowOf(dialog.availableList(), name + QLatin1Char(' ')) < 0, qPrintable(name));
}

void TstDisplayViewerWellDialogs::trackWidths()
{
    PdmvWellDisplay *display = m_viewer->wellDisplay().data();
    PdmvTrackColumnsConfigurationDlg dialog(m_viewer->wellDisplay());
    QSignalSpy changed(&dialog, &PdmvTrackColumnsConfigurationDlg::statusChanged);
    QCOMPARE(dialog.tracksListWidget->count(), display->numTracks());
    // A single-well display has no well to choose.
    QVERIFY(dialog.groupWellCb->isHidden());
    const double before = display->trackSize(1);
    const double other = display->trackSize(2);
    dialog.tracksListWidget->setCurrentRow(1);
    QCOMPARE(dialog.currentWidthEdit->text(), QString::number(before, 'g', 6));
    dialog.currentWidthEdit->setText(QString::number(before + 10.0));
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
    QTest::addColumn<QString>("warning");
    QTest::newRow("fixed limits") << false << QStringLiteral("0") << QStringLiteral("150") << true << QString();
    QTest::newRow("decimal point") << false << QStringLiteral("1.5") << QStringLiteral("2.5") << true << QString();
    QTest::newRow("decimal comma") << false << QStringLiteral("1,5") << QStringLiteral("2,5") << true << QString();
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
    double min0 = 0, max0 = 0;
    axe->limits(&min0, &max0);
    const bool auto0 = axe->autoMode();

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
    if (automatic)
        dialog.limitsInvChk->setChecked(true);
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
        if (!automatic) {
            double a = 0.0, b = 0.0;
            QVERIFY(qtReadNumber(first, &a) && qtReadNumber(last, &b));
            QCOMPARE(min, a);
            QCOMPARE(max, b);
        }
    }
}

QTEST_MAIN(TstDisplayViewerWellDialogs)
#include "tst_displayViewerWellDialogs.moc"

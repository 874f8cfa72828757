// The configuration dialogs of the multi-well viewer ("Gerenciar colunas", "Gerenciar perfis",
// "Configurar perfis") work on the selected well: they show its tracks and curves only, and what
// they change is changed in that well while the other wells stay as they were.
#include "pdmvGraphic.h"
#include "modalAnswerer.h"
#include "multiWellFixture.h"
#include "zornaTestUnits.h"

#include "displayViewerMultiWellWidget.h"
#include "pdmvInit.h"
#include "pdmvLogColumnConfigurationDlg.h"
#include "pdmvLogConfigDlg.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvTrackColumnsConfigurationDlg.h"
#include "pdmvWellDisplayBase.h"
#include "sgAxe.h"

#include "pdmCurve.h"
#include "pdmProject.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// Gives the curve names of one track in the order of its curve list. A track that is no log track
// gives an empty list, the same result as a log track without curves, while an entry without a
// curve gives an empty name and so still counts.
QStringList tstMwLogNames(PdmvMultiWellDisplay *display, int well, int column)
{
    QStringList names;
    const QSharedPointer<PdmvLogTrack> log = display->track(well, column).objectCast<PdmvLogTrack>();
    if (!log)
        return names;
    for (const PdmvCurveDim &dim : log->curveList())
        names << (dim.curve ? dim.curve->name() : QString());
    return names;
}

// Snapshot of one well's track widths, indexed by track. Two snapshots compared as lists show a
// track added or removed as well as a changed width.
QList<double> tstMwWidths(PdmvMultiWellDisplay *display, int well)
{
    QList<double> widths;
    for (int i = 0; i < display->numTracks(well); ++i)
        widths << display->base()->trackSize(well, i);
    return widths;
}

} // namespace

// Each test puts its steps in m_answer, then triggers a viewer action. The dialog runner calls
// m_answer inside that trigger, so the checks after the trigger already see what the dialog did.
class TstDisplayViewerMultiWellDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void trackWidthsOfTheSelectedWell_data();
    void trackWidthsOfTheSelectedWell();
    void nothingSelectedOpensNothing();
    void logsOfATrackOfTheSelectedWell();
    void logScaleOfTheSelectedWell();
    void writesToldWhateverEndsTheDialog_data();
    void writesToldWhateverEndsTheDialog();

private:
    std::unique_ptr<DisplayViewerMultiWellWidget> viewer(const QList<PdmSharedWell> &wells);

    // Holds the project the viewers are built on. The viewer is a local of each test, so it is
    // destroyed before cleanup() releases the fixture.
    std::unique_ptr<ProjectTreeFixture> m_f;
    PdmSharedWell m_w3;
    // Title and text of each message the viewer raised, in order; init() empties it for the next
    // test.
    QList<QPair<QString, QString>> m_messages;
    // Runs inside the viewer's modal call, with the dialog it opened.
    std::function<int(QDialog *)> m_answer;
    // Dialogs run since init(), whether or not m_answer recognised their type.
    int m_opened = 0;
};

void TstDisplayViewerMultiWellDialogs::initTestCase()
{
    // New displays of several wells keep the order given (no order dialog).
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    QString error;
    // A failed check in initTestCase() makes Qt Test skip the test functions, so none runs without
    // units or viewer configuration.
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
    DisplayViewerMultiWellWidget::setMessageSink([this](QWidget *, const QString &title, const QString &text) {
        m_messages << qMakePair(title, text);
    });
    // Stands in for the modal loop of a dialog. With no m_answer set, the dialog is counted and
    // rejected, so an unexpected one fails a check on m_opened instead of waiting for a user.
    DisplayViewerMultiWellWidget::setDialogRunner([this](QDialog *dialog) {
        ++m_opened;
        return m_answer ? m_answer(dialog) : int(QDialog::Rejected);
    });
}

void TstDisplayViewerMultiWellDialogs::init()
{
    m_f = buildProjectTreeFixture(false);
    m_messages.clear();
    m_answer = nullptr;
    m_opened = 0;
    // W3: a depth track and the logs GR and RHOB.
    m_w3 = multiWellFixtureW3(m_f.get());
}

void TstDisplayViewerMultiWellDialogs::cleanup()
{
    // The answers capture locals of the test by reference, and those are gone by now, so the
    // function is dropped first. W3 is then released before the fixture it was made from.
    m_answer = nullptr;
    m_w3.clear();
    m_f.reset();
}

std::unique_ptr<DisplayViewerMultiWellWidget> TstDisplayViewerMultiWellDialogs::viewer(const QList<PdmSharedWell> &wells)
{
    return multiWellFixtureViewer(m_f.get(), wells);
}

void TstDisplayViewerMultiWellDialogs::trackWidthsOfTheSelectedWell_data()
{
    QTest::addColumn<int>("well");
    QTest::addColumn<int>("tracks");
    // W1: depth and five logs; W3: depth and two logs; each then a marker and a layer column.
    QTest::newRow("the first well") << 0 << 8;
    QTest::newRow("the second well") << 1 << 5;
}

void TstDisplayViewerMultiWellDialogs::trackWidthsOfTheSelectedWell()
{
    QFETCH(int, well);
    QFETCH(int, tracks);
    const auto v = viewer({m_f->w1, m_w3});
    PdmvMultiWellDisplay *display = v->multiWellDisplay().data();
    QVERIFY(display);
    // Works because the viewer holds exactly two wells: 1 - 0 is 1 and 1 - 1 is 0.
    const int other = 1 - well;
    const QList<double> before = tstMwWidths(display, well);
    const QList<double> otherBefore = tstMwWidths(display, other);
    QCOMPARE(before.size(), tracks);
    // The track comes first and the well second, the reverse of display->track(well, column).
    // Track 1 is the first log, after the depth track at 0.
    v->trackSelected(1, well);
    // Created after the selection, so that only signals sent from the dialog onwards are counted.
    QSignalSpy changed(v.get(), &DisplayViewerWidget::displayChanged);
    // No row count can be -1, so a dialog of the wrong type, which leaves it unset, fails the
    // comparison with tracks.
    int rows = -1;
    m_answer = [&](QDialog *dialog) {
        auto *columns = qobject_cast<PdmvTrackColumnsConfigurationDlg *>(dialog);
        if (!columns)
            return int(QDialog::Rejected);
        rows = columns->tracksListWidget->count();
        // The row has to be current before the width is typed, since the edit field applies to the
        // current track.
        columns->tracksListWidget->setCurrentRow(1);
        columns->currentWidthEdit->setText(QString::number(before.at(1) + 10.0));
        // setText() does not emit editingFinished, which normally follows Enter or loss of focus,
        // so it is emitted by hand for the dialog to take the new width.
        QMetaObject::invokeMethod(columns->currentWidthEdit, "editingFinished");
        columns->accept();
        return int(QDialog::Accepted);
    };
    v->viewerAction(DisplayViewerMultiWellWidget::ManageColumnsAct)->trigger();
    QCOMPARE(m_opened, 1);
    QCOMPARE(rows, tracks);
    // Only entry 1 grows by 10; comparing the whole list also checks that the other tracks of the
    // same well kept their widths.
    QList<double> expected = before;
    expected[1] += 10.0;
    QCOMPARE(tstMwWidths(display, well), expected);
    QCOMPARE(tstMwWidths(display, other), otherBefore);
    QCOMPARE(changed.size(), 1);
}

void TstDisplayViewerMultiWellDialogs::nothingSelectedOpensNothing()
{
    const auto v = viewer({m_f->w1, m_w3});
    QSignalSpy changed(v.get(), &DisplayViewerWidget::displayChanged);
    // Called directly with no track selected. m_answer is still empty here, so a dialog would show
    // only in m_opened.
    v->logTrackColunmConfigurationAction();
    QCOMPARE(m_opened, 0);
    // A depth track is no log track: the warning, no dialog.
    v->editLogs(0, 1);
    QCOMPARE(m_opened, 0);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.at(0).first, QStringLiteral("Gerenciador de perfis"));
    QCOMPARE(changed.size(), 0);
    // The log configuration needs no selected track: it opens on the first well, and a
    // cancelled dialog changes nothing.
    QString shown;
    // Rejects whatever opens; only a log configuration dialog fills in the well name, so another
    // type leaves it empty and fails the check below.
    m_answer = [&](QDialog *dialog) {
        if (auto *config = qobject_cast<PdmvLogConfigDlg *>(dialog))
            shown = config->wellCmb->currentText();
        return int(QDialog::Rejected);
    };
    v->logConfigurationAction();
    QCOMPARE(m_opened, 1);
    QCOMPARE(shown, m_f->w1->name());
    QCOMPARE(changed.size(), 0);
}

void TstDisplayViewerMultiWellDialogs::logsOfATrackOfTheSelectedWell()
{
    const auto v = viewer({m_f->w1, m_w3});
    PdmvMultiWellDisplay *display = v->multiWellDisplay().data();
    // Fixes the starting point: GR is already drawn in column 1 of W3, which is why the dialog is
    // later expected to offer only RHOB.
    QCOMPARE(tstMwLogNames(display, 1, 1), QStringList{QStringLiteral("GR")});
    const QStringList firstWell = tstMwLogNames(display, 0, 1);
    v->trackSelected(1, 1);
    QSignalSpy changed(v.get(), &DisplayViewerWidget::displayChanged);
    QStringList offered;
    m_answer = [&](QDialog *dialog) {
        auto *logs = qobject_cast<PdmvLogColumnConfigurationDlg *>(dialog);
        if (!logs)
            return int(QDialog::Rejected);
        QTableWidget *available = logs->logAvailableWidget;
        // The rows are read in a pass of their own, before the click can alter the table, so the
        // list holds what the dialog offered on opening.
        for (int row = 0; row < available->rowCount(); ++row)
            offered << available->item(row, 0)->text() + QLatin1Char('|') + available->item(row, 1)->text();
        for (int row = 0; row < available->rowCount(); ++row) {
            if (available->item(row, 0)->text() == QStringLiteral("RHOB")) {
                available->setCurrentCell(row, 0);
                QTest::mouseClick(logs->mpSelectLogBtn, Qt::LeftButton);
                // The search ends with the click, because the rows may have moved after it.
                break;
            }
        }
        // accept() is not called here: the added curve has to come from the select button or from
        // what the viewer does with this return value.
        return int(QDialog::Accepted);
    };
    v->viewerAction(DisplayViewerMultiWellWidget::ManageLogsAct)->trigger();
    QCOMPARE(m_opened, 1);
    // The curves of W3 only (W1 has NPHI, DT...), less the GR the track draws.
    QCOMPARE(offered, (QStringList{QStringLiteral("RHOB|RUN1")}));
    QCOMPARE(tstMwLogNames(display, 1, 1), (QStringList{QStringLiteral("GR"), QStringLiteral("RHOB")}));
    QCOMPARE(tstMwLogNames(display, 0, 1), firstWell);
    QVERIFY(changed.size() >= 1);
}

void TstDisplayViewerMultiWellDialogs::logScaleOfTheSelectedWell()
{
    const auto v = viewer({m_f->w1, m_w3});
    PdmvMultiWellDisplay *display = v->multiWellDisplay().data();
    const QSharedPointer<PdmvLogTrack> mine = display->track(1, 2).objectCast<PdmvLogTrack>();
    const QSharedPointer<PdmvLogTrack> theirs = display->track(0, 2).objectCast<PdmvLogTrack>();
    QVERIFY(mine && theirs);
    SgAxe *axe = mine->yAxe(0);
    SgAxe *otherAxe = theirs->yAxe(0);
    // The two axes must be distinct objects, or the later check that the first well kept its
    // limits would prove nothing.
    QVERIFY(axe && otherAxe && axe != otherAxe);
    double otherMin = 0.0, otherMax = 0.0;
    otherAxe->limits(&otherMin, &otherMax);
    const bool otherAuto = otherAxe->autoMode();
    v->trackSelected(2, 1);
    QSignalSpy changed(v.get(), &DisplayViewerWidget::displayChanged);
    QStringList logs;
    QString chosen;
    QString well;
    m_answer = [&](QDialog *dialog) {
        auto *config = qobject_cast<PdmvLogConfigDlg *>(dialog);
        if (!config)
            return int(QDialog::Rejected);
        // The axes with a series, under their columns, after the vertical axis.
        for (int i = 0; i < config->limitsTree->topLevelItemCount(); ++i) {
            QTreeWidgetItem *column = config->limitsTree->topLevelItem(i);
            for (int j = 0; j < column->childCount(); ++j)
                if (i > 0)
                    logs << column->child(j)->text(0);
        }
        // Without a current item the text is empty, and the test for the RHOB prefix fails instead
        // of dereferencing null.
        chosen = config->limitsTree->currentItem() ? config->limitsTree->currentItem()->text(0) : QString();
        well = config->wellCmb->currentText();
        config->limitsManualRdb->setChecked(true);
        config->limitsFirstLed->setText(QStringLiteral("1.5"));
        config->limitsLastLed->setText(QStringLiteral("3"));
        QTest::mouseClick(config->okBtn, Qt::LeftButton);
        // Returns the result the dialog itself set on the OK click, so the viewer sees the real
        // outcome and not a forced acceptance.
        return config->result();
    };
    v->viewerAction(DisplayViewerMultiWellWidget::ConfigureLogsAct)->trigger();
    QCOMPARE(m_opened, 1);
    // The logs of W3 only, the selected track's first.
    QCOMPARE(logs.size(), 2);
    QVERIFY2(chosen.startsWith(QStringLiteral("RHOB")), qPrintable(chosen));
    QCOMPARE(well, m_w3->name());
    double min = 0.0, max = 0.0;
    axe->limits(&min, &max);
    QVERIFY(!axe->autoMode());
    // The limits are compared as smallest and largest, so an axis that runs from 3 down to 1.5
    // passes too.
    QCOMPARE(qMin(min, max), 1.5);
    QCOMPARE(qMax(min, max), 3.0);
    double min2 = 0.0, max2 = 0.0;
    otherAxe->limits(&min2, &max2);
    QCOMPARE(otherAxe->autoMode(), otherAuto);
    QCOMPARE(min2, otherMin);
    QCOMPARE(max2, otherMax);
    QCOMPARE(changed.size(), 1);
}

void TstDisplayViewerMultiWellDialogs::writesToldWhateverEndsTheDialog_data()
{
    // The road picks the branch taken inside the dialog; both end with the cancel button and share
    // the same expected limits.
    QTest::addColumn<QString>("road");
    QTest::newRow("apply to all, then cancel") << "apply to all";
    QTest::newRow("well change answered yes, then cancel") << "well change";
}

// "Aplicar a todos", or a well change answered "Sim", writes the display: the viewer hears of
// it (one displayChanged) even when "Cancelar" ends the dialog.
void TstDisplayViewerMultiWellDialogs::writesToldWhateverEndsTheDialog()
{
    QFETCH(QString, road);
    const auto v = viewer({m_f->w1, m_w3});
    PdmvMultiWellDisplay *display = v->multiWellDisplay().data();
    const QSharedPointer<PdmvLogTrack> mine = display->track(1, 2).objectCast<PdmvLogTrack>();
    QVERIFY(mine);
    SgAxe *axe = mine->yAxe(0);
    QVERIFY(axe);
    v->trackSelected(2, 1);
    QSignalSpy changed(v.get(), &DisplayViewerWidget::displayChanged);
    ModalAnswerer answerer;
    // One Yes is queued for both rows, but only the well change is expected to ask a question.
    // With "apply to all" it stays unused and no text is recorded.
    answerer.push(QMessageBox::Yes);
    m_answer = [&](QDialog *dialog) {
        auto *config = qobject_cast<PdmvLogConfigDlg *>(dialog);
        if (!config)
            return int(QDialog::Rejected);
        config->limitsManualRdb->setChecked(true);
        config->limitsFirstLed->setText(QStringLiteral("1.5"));
        config->limitsLastLed->setText(QStringLiteral("3"));
        if (road == QLatin1String("apply to all")) {
            QTest::mouseClick(config->applyToAllBtn, Qt::LeftButton);
        } else {
            // QVERIFY contains a plain return, which does not compile in a lambda returning int,
            // hence the inner void lambda. A failure is recorded, but the steps after it still
            // run.
            [&] { QVERIFY(config->applyBtn->isEnabled()); }();
            // Index 0 is the first well, while the dialog was opened on W3. Leaving W3 with limits
            // not yet applied raises the question, and Yes writes 1.5 to 3 into W3.
            config->wellCmb->setCurrentIndex(0);
        }
        QTest::mouseClick(config->cancelBtn, Qt::LeftButton);
        // Passes on what the cancel click set, so the signal expected below has to come although
        // the dialog was not accepted.
        return config->result();
    };
    v->viewerAction(DisplayViewerMultiWellWidget::ConfigureLogsAct)->trigger();
    QCOMPARE(m_opened, 1);
    QCOMPARE(answerer.texts.size(), road == QLatin1String("well change") ? 1 : 0);
    double min = 0.0, max = 0.0;
    axe->limits(&min, &max);
    QVERIFY(!axe->autoMode());
    QCOMPARE(qMin(min, max), 1.5);
    QCOMPARE(qMax(min, max), 3.0);
    QCOMPARE(changed.size(), 1);
}

QTEST_MAIN(TstDisplayViewerMultiWellDialogs)
#include "tst_displayViewerMultiWellDialogs.moc"

// The template chooser "Abrir template": the tabs by category, only the templates that fit the
// display unless asked (their reasons as tips), the warning when none fits, applying a template
// by double click or Ok, "Nenhum", and the remembered question of an Ok with nothing selected.
#include "modalAnswerer.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include "pdmvCrossPlotHost.h"

#include "pdmvInit.h"
#include "pdmvMultiCrossPlotTemplateDlg.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QSettings>
#include <QTest>

namespace {
// A pair display of sonic and density, which template 4 fits and the geochemical ones do not.
bool sonicDensity(PdmvTstCrossPlotHost *h, QString *error)
{
    // The display has to be built before curves can be added to it. When the build fails, the
    // function returns early and leaves the callers to print error.
    if (!h->build(PdmvMultiCrossPlotDisplay::CurvePair, error))
        return false;
    PdmvTstCrossPlotModel &m = h->model;
    // Only "sonic" and "density" are given to curves below. The other six tags go to the model
    // alone, so no curve on the display carries them.
    for (const char *tag : {"sonic", "density", "toc", "s1", "s2", "hi", "oi", "tmax"})
        m.semantic(QString::fromLatin1(tag));
    // Both curves share this group of three index values, so each needs three samples: index 1
    // pairs 60 us/ft with 2.2 g/cm3.
    const PdmSharedCurveGroup group = m.group(m.well(QStringLiteral("W1")), QStringLiteral("RUN1"), {1, 2, 3});
    QStringList messages;
    // The result is held in a variable so that the messages can be copied to error before
    // returning, whether or not the curves were accepted.
    const bool ok = h->display->addCurves({m.curve(group, QStringLiteral("DT"), QStringLiteral("us/ft"), {60, 70, 80}, QStringLiteral("sonic")),
                                           m.curve(group, QStringLiteral("RHOB"), QStringLiteral("g/cm3"), {2.2, 2.3, 2.5},
                                                   QStringLiteral("density"))},
                                          &messages, false);
    *error = messages.join(QLatin1Char('\n'));
    return ok;
}

int shownRows(PdmvMultiCrossPlotTemplateDlg &dialog, int tab)
{
    return dialog.listView(tab)->model()->rowCount();
}

// Finds a template by the id its row holds under Qt::UserRole + 1, since row positions change with
// the filter and the name order. An id the tab does not list gives an invalid index, whose data
// reads as false, 0 or an empty text.
QModelIndex rowOf(PdmvMultiCrossPlotTemplateDlg &dialog, int tab, int id)
{
    QAbstractItemModel *model = dialog.listView(tab)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data(Qt::UserRole + 1).toInt() == id)
            return model->index(row, 0);
    return QModelIndex();
}
} // namespace

class TstPdmvCrossPlotTemplateDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tabsAndCompatibility_data();
    void tabsAndCompatibility();
    void showingIncompatibleTemplates();
    void applyingAndRemoving();
    void okWithoutSelection_data();
    void okWithoutSelection();

private:
    // As a member it is constructed with the test object, before initTestCase runs, and lasts
    // until every test function has finished.
    TestSettingsSandbox m_settings;
};

// Runs once before the tests, and a failure here makes Qt Test skip them all. The units are set up
// before PdmvInit reads the configuration directory.
void TstPdmvCrossPlotTemplateDlg::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstPdmvCrossPlotTemplateDlg::tabsAndCompatibility_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withData");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("warning");
    QTest::newRow("an empty pair plot fits all") << 0 << false << QList<int>{8, 4, 1, 4} << false;
    // The kind is not read when withData is true, because sonicDensity builds its own CurvePair
    // display.
    QTest::newRow("sonic and density fit the density-sonic chart") << 0 << true << QList<int>{1, 0, 1, 1} << false;
    QTest::newRow("curve against index fits none") << 1 << false << QList<int>{0, 0, 0, 0} << true;
    QTest::newRow("duplicated samples fit none") << 2 << false << QList<int>{0, 0, 0, 0} << true;
}

void TstPdmvCrossPlotTemplateDlg::tabsAndCompatibility()
{
    QFETCH(int, kind);
    QFETCH(bool, withData);
    QFETCH(QList<int>, rows);
    QFETCH(bool, warning);
    PdmvTstCrossPlotHost h;
    QString error;
    if (withData)
        QVERIFY2(sonicDensity(&h, &error), qPrintable(error));
    else
        QVERIFY2(h.build(kind, &error), qPrintable(error));
    // The dialog gets a bare pointer to the display. Since h is declared first, it is destroyed
    // last and the display outlives the dialog.
    PdmvMultiCrossPlotTemplateDlg dialog(h.display.get(), h.model.dm->semanticManager());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Abrir template"));
    QCOMPARE(dialog.templatesTab()->count(), 4);
    QStringList labels;
    for (int tab = 0; tab < 4; ++tab)
        labels << dialog.templatesTab()->tabText(tab);
    QCOMPARE(labels, (QStringList{"Todos", "Geoquímica", "Litologia", "Petrofísica"}));
    QList<int> shown;
    for (int tab = 0; tab < 4; ++tab) {
        // The tester checks the consistency of the tab's model and reports a violation as a test
        // failure. Each tab has a model to check, so a new tester is made on every pass.
        QAbstractItemModelTester tester(dialog.listView(tab)->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        shown << shownRows(dialog, tab);
    }
    QCOMPARE(shown, rows);
    // The dialog is never shown, so isVisible() would be false for every child. isHidden() tells
    // whether the widget itself was hidden, which is what can be tested here.
    QCOMPARE(!dialog.warningLabel()->isHidden(), warning);
    QVERIFY(dialog.showOnlyCompatibleCheck()->isChecked());
    // Without a template on the display there is nothing to remove.
    QVERIFY(dialog.disassociateButton()->isHidden());
}

void TstPdmvCrossPlotTemplateDlg::showingIncompatibleTemplates()
{
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(sonicDensity(&h, &error), qPrintable(error));
    PdmvMultiCrossPlotTemplateDlg dialog(h.display.get(), h.model.dm->semanticManager());
    dialog.showOnlyCompatibleCheck()->setChecked(false);
    QCOMPARE(shownRows(dialog, 0), 8);
    QCOMPARE(shownRows(dialog, 1), 4);
    QCOMPARE(shownRows(dialog, 3), 4);
    // Qt::UserRole holds whether the template fits the display. A template that fits has no tip,
    // and one that does not fit must give a reason.
    const QModelIndex fits = rowOf(dialog, 0, 4);
    QVERIFY(fits.data(Qt::UserRole).toBool());
    QCOMPARE(fits.data(Qt::ToolTipRole).toString(), QString());
    const QModelIndex refused = rowOf(dialog, 0, 0);
    QVERIFY(!refused.data(Qt::UserRole).toBool());
    // This also proves that the row was found: an invalid index would pass the check above, but
    // its tip would be empty.
    QVERIFY(!refused.data(Qt::ToolTipRole).toString().isEmpty());
    // Icons in name order.
    QAbstractItemModel *model = dialog.listView(0)->model();
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    QStringList sorted = names;
    // QString's own order compares character codes, not the rules of a language, so an accented
    // capital such as É comes after Z. The dialog must sort the same way for the lists to match.
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(names, sorted);
    // The description follows the selection and the tab.
    dialog.listView(0)->setCurrentIndex(refused);
    QVERIFY(!dialog.descriptionText()->toPlainText().isEmpty());
    dialog.templatesTab()->setCurrentIndex(2);
    QCOMPARE(dialog.descriptionText()->toPlainText(), QString());
    dialog.showOnlyCompatibleCheck()->setChecked(true);
    QCOMPARE(shownRows(dialog, 1), 0);
}

void TstPdmvCrossPlotTemplateDlg::applyingAndRemoving()
{
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(sonicDensity(&h, &error), qPrintable(error));
    {
        // The inner block destroys this dialog before the next one is built, so the second must
        // learn the applied template from the display.
        PdmvMultiCrossPlotTemplateDlg dialog(h.display.get(), h.model.dm->semanticManager());
        const QModelIndex fits = rowOf(dialog, 0, 4);
        dialog.listView(0)->setCurrentIndex(fits);
        QCOMPARE(dialog.selectedTemplate()->id, 4);
        // The signal is emitted directly, which spares the test from showing the window and aiming
        // a mouse event at the row.
        emit dialog.listView(0)->doubleClicked(fits);
        // The dialog is not run with exec(), so the outcome is read from result(). It starts as
        // Rejected, hence Accepted proves that the double click closed the dialog.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(h.display->currentTemplate().id, 4);
    }
    // The applied template comes selected, and "Nenhum" removes it.
    PdmvMultiCrossPlotTemplateDlg dialog(h.display.get(), h.model.dm->semanticManager());
    QVERIFY(!dialog.disassociateButton()->isHidden());
    // selectedTemplate() can be null. The -2 turns that into a failed comparison instead of a
    // crash, and differs from the -1 that the display reports for no template.
    QCOMPARE(dialog.selectedTemplate() ? dialog.selectedTemplate()->id : -2, 4);
    dialog.disassociateButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(h.display->currentTemplate().id, -1);
}

// "asked" counts the boxes shown by one Ok, and a templateAfter of -1 means that the display has
// no template. In the first row no box is expected, so its answer goes unused.
void TstPdmvCrossPlotTemplateDlg::okWithoutSelection_data()
{
    QTest::addColumn<bool>("withTemplate");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("remember");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("templateAfter");
    QTest::newRow("no template: nothing asked") << false << int(QMessageBox::Yes) << false << 0 << -1;
    QTest::newRow("No keeps the template") << true << int(QMessageBox::No) << false << 1 << 4;
    QTest::newRow("Yes removes it") << true << int(QMessageBox::Yes) << false << 1 << -1;
    QTest::newRow("a remembered Yes is not asked again") << true << int(QMessageBox::Yes) << true << 1 << -1;
}

void TstPdmvCrossPlotTemplateDlg::okWithoutSelection()
{
    QFETCH(bool, withTemplate);
    QFETCH(int, answer);
    QFETCH(bool, remember);
    QFETCH(int, asked);
    QFETCH(int, templateAfter);
    // The function runs once per data row, and an answer remembered by an earlier row would
    // suppress the question in a later one.
    QSettings().clear();
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(sonicDensity(&h, &error), qPrintable(error));
    const auto templates = PdmvCrossPlotTemplate::builtInTemplates(h.model.dm->semanticManager());
    // The number of boxes shown; -1 when the template did not apply or the dialog stayed.
    const auto once = [&](int answerButton, bool tick) -> int {
        // The template is applied on every call, because a Yes in the first call removes it and
        // the second call needs one to remove again. Position 4 of the list holds the template
        // with id 4, as the "No keeps" row confirms.
        if (withTemplate && !h.display->applyTemplate(*templates.at(4), &error))
            return -1;
        PdmvMultiCrossPlotTemplateDlg dialog(h.display.get(), h.model.dm->semanticManager());
        // The dialog opens with the applied template selected, so the selection must be emptied to
        // reach the case under test.
        dialog.listView(0)->clearSelection();
        ModalAnswerer answerer;
        // The answer is queued before the click because a modal box would block inside click()
        // until something closes it.
        answerer.push(answerButton, tick);
        dialog.okButton()->click();
        return dialog.result() == QDialog::Accepted ? int(answerer.titles.size()) : -1;
    };
    QCOMPARE(once(answer, remember), asked);
    QCOMPARE(h.display->currentTemplate().id, templateAfter);
    if (remember) {
        // The second time the remembered answer is used without a box.
        QCOMPARE(once(QMessageBox::No, false), 0);
        // The second call queued No, which would have kept template 4 had a box appeared. Only the
        // remembered Yes can lead to -1.
        QCOMPARE(h.display->currentTemplate().id, -1);
    }
}

// The moc output is included below because the Q_OBJECT class is declared in this .cpp and not in
// a header.
QTEST_MAIN(TstPdmvCrossPlotTemplateDlg)
#include "tst_pdmvCrossPlotTemplateDlg.moc"

// The chart configuration dialog on a test chart: which pages and groups it shows, that an "Ok"
// without edits leaves the display alone, that an apply writes only what changed and redraws
// once, that the display gets new font and pen objects it can keep after the dialog is gone,
// the warnings of the axis page, and the marker page behind its interface.
#include "zornaTestUnits.h"

#include "modalAnswerer.h"
#include "pdmvAxeMarkerPage.h"
#include "pdmvDisplayConfigDlg.h"
#include "pdmvDisplayConfigWgt.h"
#include "pdmvFontConfigDlg.h"
#include "pdmvInit.h"
#include "pdmvTestChart.h"
#include "sgFont.h"
#include "sgFontEditionWgt.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPenEditionWgt.h"
#include "sgScale.h"
#include "sgStyle.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QTreeWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidgetItem>

#include <memory>

namespace {

// One test chart with a dialog opened on it. The dialog is declared after the chart and so is
// destroyed first, while the objects it edits still exist.
struct TstConfig
{
    PdmvTstChart chart;
    std::unique_ptr<PdmvDisplayConfigDlg> dialog;
    // Belongs to the dialog and is invalid once the dialog is reset.
    PdmvDisplayConfigWgt *page = nullptr;

    // Must succeed before anything else is used: on failure error holds the reason and page may
    // still be null. Without further arguments the chart has a subtitle and both grids, no tags,
    // and no inversion is offered.
    bool build(QString *error, bool withSubtitle = true, bool horGrid = true, bool verGrid = true,
               const QStringList &tags = {}, bool horInversion = false, bool verInversion = false)
    {
        if (!chart.build(error, withSubtitle))
            return false;
        dialog = std::make_unique<PdmvDisplayConfigDlg>();
        QStringList descriptions;
        for (const QString &tag : tags)
            descriptions << QStringLiteral("Descrição de ") + tag;
        dialog->setup({chart.newSet(horGrid, verGrid)}, tags, descriptions, horInversion, verInversion, true, true);
        page = dialog->configWidget();
        // The log is shared by all charts. Emptying it last drops the redraws of the set-up, so
        // redraws() counts from 0. Building a second TstConfig also resets the count of the first.
        PdmvTstRefreshLog::calls().clear();
        return page != nullptr;
    }
    // Making an item current is what a click in the list does, so the page first checks the axis
    // being left and may refuse the change. If no item has this axis number, the selection stays
    // as it is.
    void selectAxis(int axis)
    {
        QTreeWidget *tree = page->_axesTree;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            // The group headings have no parent and are skipped. Without this test a heading
            // without data would read as 0 and be taken for axis 0.
            if ((*it)->parent() && (*it)->data(0, Qt::UserRole).toInt() == axis) {
                tree->setCurrentItem(*it);
                return;
            }
        }
    }
    static int redraws() { return int(PdmvTstRefreshLog::calls().size()); }
};

// What an "Ok" must not touch unless asked: the display's objects and values.
struct TstSnapshot
{
    // Fonts and pens are kept as pointers, so a comparison notices a replaced object but not an
    // edit inside the same one. Tests that care about the contents compare them separately.
    explicit TstSnapshot(PdmvTstChart &c)
        : titleFont(c.title->style()->font()), titleText(c.title->text()),
          xTitleFont(c.xArea->titleStyle()->font()), hPen(c.horizontalGrid->style()->pen()),
          vPen(c.verticalGrid->style()->pen()), hVisible(c.horizontalGrid->visible()),
          xAutoStep(c.x->scale()->autoMode()), yAutoStep(c.y->scale()->autoMode()), xLog(c.x->log()),
          xInv(c.x->inv()), yInv(c.y->inv())
    {
        // The limits come from the axis controllers, in their order of first and last, which for
        // the vertical axis is the reverse of what the page shows.
        c.xController->limits(&xFirst, &xLast);
        c.yController->limits(&yFirst, &yLast);
    }
    bool operator==(const TstSnapshot &o) const
    {
        return titleFont == o.titleFont && titleText == o.titleText && xTitleFont == o.xTitleFont && hPen == o.hPen &&
               vPen == o.vPen && hVisible == o.hVisible && xAutoStep == o.xAutoStep && yAutoStep == o.yAutoStep &&
               xLog == o.xLog && xInv == o.xInv && yInv == o.yInv && xFirst == o.xFirst && xLast == o.xLast &&
               yFirst == o.yFirst && yLast == o.yLast;
    }
    SgFont *titleFont;
    std::string titleText;
    SgFont *xTitleFont;
    SgPen *hPen, *vPen;
    bool hVisible, xAutoStep, yAutoStep, xLog, xInv, yInv;
    double xFirst = 0, xLast = 0, yFirst = 0, yLast = 0;
};

// A marker page whose answers the test chooses.
class TstMarkerPage : public PdmvAxeMarkerPage
{
public:
    explicit TstMarkerPage(QWidget *parent) : PdmvAxeMarkerPage(parent) {}
    // Counts the calls and returns what the test has set in valid, so a test can see both that the
    // dialog asked and how it obeyed the answer.
    bool checkMarkers() override
    {
        ++checks;
        return valid;
    }
    void applyMarkers() override { ++applies; }
    bool valid = true;
    int checks = 0;
    int applies = 0;
};

} // namespace

// There is no init() or cleanup() here: each test builds its own chart and dialog as locals, so an
// edit in one test cannot reach the next.
class TstPdmvDisplayConfigDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pagesAndGroups_data();
    void pagesAndGroups();
    void okWithoutEditChangesNothing();
    void appliesOnlyWhatChanged_data();
    void appliesOnlyWhatChanged();
    void limitsInLanguage_data();
    void limitsInLanguage();
    void displayKeepsNewFontAndPenObjects();
    void axisPageWarnings_data();
    void axisPageWarnings();
    void logarithmicRefusedStaysLinear();
    void verticalAxisShowsLastLimitFirst();
    void invalidPageKeepsSelection();
    void applyButtonFollowsEdits();
    void markerPageBehindInterface();
};

void TstPdmvDisplayConfigDlg::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstPdmvDisplayConfigDlg::pagesAndGroups_data()
{
    QTest::addColumn<bool>("subtitle");
    QTest::addColumn<bool>("horGrid");
    QTest::addColumn<bool>("verGrid");
    QTest::addColumn<int>("tags");
    QTest::newRow("everything, three tags") << true << true << true << 3;
    QTest::newRow("only a vertical grid, no tags") << true << false << true << 0;
    QTest::newRow("no grid, no subtitle") << false << false << false << 0;
}

void TstPdmvDisplayConfigDlg::pagesAndGroups()
{
    QFETCH(bool, subtitle);
    QFETCH(bool, horGrid);
    QFETCH(bool, verGrid);
    QFETCH(int, tags);
    QStringList tagList;
    // Only %1 is a placeholder in this text; the other percent signs stay, so the first tag is
    // "%tag0%".
    for (int i = 0; i < tags; ++i)
        tagList << QStringLiteral("%tag%1%").arg(i);
    TstConfig t;
    QString error;
    QVERIFY2(t.build(&error, subtitle, horGrid, verGrid, tagList), qPrintable(error));
    PdmvDisplayConfigWgt *w = t.page;
    QStringList pages;
    for (int i = 0; i < w->count(); ++i)
        pages << w->tabText(i);
    QStringList expected{QStringLiteral("Geral"), QStringLiteral("Eixos")};
    // One grid is enough for the page to appear. With neither, the page is left out, which is why
    // its group boxes are looked at only under the same condition further down.
    if (horGrid || verGrid)
        expected << QStringLiteral("Grid");
    QCOMPARE(pages, expected);
    QCOMPARE(t.dialog->windowTitle(), QStringLiteral("Configuração de display"));
    QCOMPARE(w->_subtitleGroupBox->isEnabled(), subtitle);
    QCOMPARE(w->_subtitleTextLed->text(), subtitle ? QStringLiteral("Poço 1") : QString());
    if (horGrid || verGrid) {
        // A grid that the chart lacks is shown unchecked and disabled, so it cannot be switched on
        // here.
        QCOMPARE(w->_horLineGbx->isChecked(), horGrid);
        QCOMPARE(w->_horLineGbx->isEnabled(), horGrid);
        QCOMPARE(w->_verLineGbx->isChecked(), verGrid);
    }
    for (QToolButton *button : {w->_titleTextBtn, w->_subtitleTextBtn, w->_axesTitleTextBtn}) {
        // isHidden() is used because the dialog is never shown in this test: isVisible() would be
        // false for the buttons in either case. Without tags a button may have no menu at all,
        // which counts as 0 entries.
        QCOMPARE(button->isHidden(), tags == 0);
        QCOMPARE(button->menu() ? button->menu()->actions().size() : 0, tags);
    }
    // The axis list: one group per orientation, the horizontal axis current.
    QTreeWidget *tree = w->_axesTree;
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Eixos horizontais (1)"));
    QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("Eixos verticais (1)"));
    QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("Distância"));
    QCOMPARE(w->currentAxis(), 0);
    QCOMPARE(w->_axesLimitsFirstLbl->text(), QStringLiteral("Esquerda:"));
    // Filling the fields from the chart must not count as an edit.
    QCOMPARE(t.dialog->applyButton()->isEnabled(), false);
}

void TstPdmvDisplayConfigDlg::okWithoutEditChangesNothing()
{
    TstConfig t;
    QString error;
    QVERIFY2(t.build(&error), qPrintable(error));
    // Open the font dialogs and accept them untouched: the font copies stay unchanged.
    ModalAnswerer answerer;
    answerer.dialogHandler = [](QDialog *d) { d->accept(); };
    t.page->_titleFontBtn->click();
    t.page->_axesTitleFontBtn->click();
    t.dialog->clearDataChanged();
    // Taken after the font dialogs and before "Ok", so the comparison covers just what "Ok"
    // writes.
    const TstSnapshot before(t.chart);
    const int titleDesired = t.chart.title->desiredTextSize();
    QSignalSpy changed(t.dialog.get(), &PdmvDisplayConfigDlg::displayChanged);
    QSignalSpy limits(t.page, &PdmvDisplayConfigWgt::axeLimitsChanged);
    // A copy of the contents, since the snapshot holds only the font's address and would miss a
    // change made in place.
    SgFont fontBefore(*t.chart.title->style()->font());
    t.dialog->okButton()->click();
    QCOMPARE(t.dialog->result(), int(QDialog::Accepted));
    QVERIFY(TstSnapshot(t.chart) == before);
    QVERIFY(*t.chart.title->style()->font() == fontBefore);
    QCOMPARE(t.chart.title->desiredTextSize(), titleDesired);
    QCOMPARE(limits.count(), 0);
    QCOMPARE(answerer.texts, QStringList());
    // The font dialogs were accepted, which counts as an edit: one redraw, nothing else changed.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(TstConfig::redraws(), 1);

    // With no edit at all: neither a redraw nor the signal.
    TstConfig u;
    QVERIFY2(u.build(&error), qPrintable(error));
    const TstSnapshot untouched(u.chart);
    // The second chart is needed because the first dialog has already seen accepted font dialogs;
    // this one is opened and confirmed with nothing in between.
    QSignalSpy uChanged(u.dialog.get(), &PdmvDisplayConfigDlg::displayChanged);
    u.dialog->okButton()->click();
    QVERIFY(TstSnapshot(u.chart) == untouched);
    QCOMPARE(uChanged.count(), 0);
    QCOMPARE(TstConfig::redraws(), 0);
}

void TstPdmvDisplayConfigDlg::appliesOnlyWhatChanged_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("title text") << "title";
    QTest::newRow("x limits") << "xLimits";
    QTest::newRow("x tick spacing") << "xStep";
    QTest::newRow("horizontal grid hidden") << "grid";
    QTest::newRow("plot background") << "plotColor";
}

void TstPdmvDisplayConfigDlg::appliesOnlyWhatChanged()
{
    QFETCH(QString, edit);
    TstConfig t;
    QString error;
    QVERIFY2(t.build(&error), qPrintable(error));
    PdmvDisplayConfigWgt *w = t.page;
    // Starts as the present state of the chart. Each branch changes only the fields its edit may
    // touch, so the one comparison after the apply also proves that the rest was left alone.
    TstSnapshot expected(t.chart);
    if (edit == QLatin1String("title")) {
        QTest::keyClicks(w->_titleTextLed, QStringLiteral(" novo"));
        expected.titleText += " novo";
    } else if (edit == QLatin1String("xLimits")) {
        w->_axesLimitsManualRdb->setChecked(true);
        w->_axesLimitsFirstLed->setText(QStringLiteral("10"));
        w->_axesLimitsLastLed->setText(QStringLiteral("90"));
        expected.xFirst = 10;
        expected.xLast = 90;
    } else if (edit == QLatin1String("xStep")) {
        // The snapshot sees only that automatic spacing went off. The value 25 is checked
        // separately below, along with the y axis, which must stay automatic.
        w->_scaleManualRdb->setChecked(true);
        w->_axesScaleMajorLed->setText(QStringLiteral("25"));
        expected.xAutoStep = false;
    } else if (edit == QLatin1String("grid")) {
        w->_horLineGbx->setChecked(false);
        expected.hVisible = false;
    } else {
        // No field of the snapshot holds the background, so the expected state stays unchanged and
        // the colour is read back from the chart at the end.
        w->_plotBgColorPkr->setCurrentColor(QColor(0, 0, 255));
    }
    QVERIFY(t.dialog->applyButton()->isEnabled());
    QSignalSpy changed(t.dialog.get(), &PdmvDisplayConfigDlg::displayChanged);
    QSignalSpy limits(w, &PdmvDisplayConfigWgt::axeLimitsChanged);
    t.dialog->applyButton()->click();
    QCOMPARE(ModalAnswerer().texts, QStringList());
    QVERIFY(TstSnapshot(t.chart) == expected);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(TstConfig::redraws(), 1);
    QCOMPARE(PdmvTstRefreshLog::calls().first().second, true);
    // The signal for new limits belongs to the limits alone; a new tick spacing on the same axis
    // must not send it.
    QCOMPARE(limits.count(), edit == QLatin1String("xLimits") ? 1 : 0);
    if (edit == QLatin1String("xStep")) {
        QCOMPARE(t.chart.x->scale()->majorStep(), 25.0);
        QCOMPARE(t.chart.y->scale()->autoMode(), true);
    }
    const SgColor *plot = PdmvTstChartSet(&t.chart.host.graphic, t.chart.areas, nullptr, nullptr).plotBackgroundColor();
    // Works in both directions: the background must be blue in the colour row and must not be blue
    // in the others. A missing colour counts as not blue.
    QCOMPARE(plot && *plot == SgColor(0, 0, 255), edit == QLatin1String("plotColor"));
    // A second apply without edits redraws nothing more.
    t.dialog->applyPressed();
    // The slot is called directly because the button is disabled after an apply, and a click on a
    // disabled button does nothing.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(TstConfig::redraws(), 1);
}

// Under the Portuguese locale both "10,5" and "10.5" must be read as 10.5, so a user may type
// either separator.
void TstPdmvDisplayConfigDlg::limitsInLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("step");

    const QLocale pt(QLocale::Portuguese, QLocale::Brazil);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("pt, comma") << pt << "10,5" << "90,5" << "2,5";
    QTest::newRow("pt, point") << pt << "10.5" << "90.5" << "2.5";
    QTest::newRow("en, point") << en << "10.5" << "90.5" << "2.5";
}

// The page opens with the numbers as the interface shows them and reads either separator back.
void TstPdmvDisplayConfigDlg::limitsInLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, step);
    // Set before the dialog is built, so its fields are created, used and destroyed under this
    // locale. The inner block ends the dialog before the default locale is put back.
    QLocale::setDefault(locale);
    {
        TstConfig t;
        QString error;
        QVERIFY2(t.build(&error), qPrintable(error));
        PdmvDisplayConfigWgt *w = t.page;
        w->_axesLimitsManualRdb->setChecked(true);
        w->_scaleManualRdb->setChecked(true);
        // Typed key by key, as the fields' validators see them.
        const QList<QPair<QLineEdit *, QString>> typed{
            {w->_axesLimitsFirstLed, first}, {w->_axesLimitsLastLed, last}, {w->_axesScaleMajorLed, step}};
        for (const auto &field : typed) {
            field.first->clear();
            QTest::keyClicks(field.first, field.second);
            // A validator drops a key it refuses, which would turn "10,5" into "105". Comparing
            // the text right after typing catches that before the value is applied.
            QCOMPARE(field.first->text(), field.second);
        }
        ModalAnswerer answerer;
        t.dialog->applyButton()->click();
        QCOMPARE(answerer.texts, QStringList());
        double low = 0, high = 0;
        t.chart.x->limits(&low, &high);
        QCOMPARE(low, 10.5);
        QCOMPARE(high, 90.5);
        QCOMPARE(t.chart.x->scale()->majorStep(), 2.5);
        // Opened again, the page shows the limits in the interface's way.
        PdmvDisplayConfigDlg again;
        again.setup({t.chart.newSet(true, true)}, {}, {}, false, false, true, true);
        const QString point = locale.decimalPoint();
        // The separator comes from the locale and not from what was typed: the Portuguese row
        // typed as "10.5" is shown as "10,5" when the page opens again.
        QCOMPARE(again.configWidget()->_axesLimitsFirstLed->text(), QStringLiteral("10") + point + QStringLiteral("5"));
    }
    QLocale::setDefault(QLocale::c());
}

void TstPdmvDisplayConfigDlg::displayKeepsNewFontAndPenObjects()
{
    TstConfig t;
    QString error;
    QVERIFY2(t.build(&error), qPrintable(error));
    ModalAnswerer answerer;
    // Captured by reference, so the same handler enters 20 the first time and 24 after the
    // variable has changed.
    int size = 20;
    answerer.dialogHandler = [&size](QDialog *d) {
        auto *fonts = qobject_cast<PdmvFontConfigDlg *>(d);
        QVERIFY(fonts);
        // Equal sizes: the font's own size follows them.
        fonts->desiredSizeSpinBox()->setValue(size);
        fonts->minimumSizeSpinBox()->setValue(size);
        d->accept();
    };
    SgFont *original = t.chart.title->style()->font();
    t.page->_titleFontBtn->click();
    // Editor 0 is the one for the horizontal grid, whose pen is examined after the apply.
    t.page->penEditor(0)->widthSpinBox()->setValue(4);
    t.dialog->applyButton()->click();
    SgFont *first = t.chart.title->style()->font();
    SgPen *pen = t.chart.horizontalGrid->style()->pen();
    // The chart must receive another font object and not an edited original, since the old one may
    // be in use elsewhere.
    QVERIFY(first != original);
    QCOMPARE(first->size(), 20);
    // The chart has its own pen, not the editor's, which would end with the dialog.
    QVERIFY(pen != t.page->penEditor(0)->pen());
    QCOMPARE(pen->widthUnit(), int(PIXELS));
    QCOMPARE(pen->width(), 4.0);
    // A later edit of the same font in the same dialog hands over another object.
    size = 24;
    t.page->_titleFontBtn->click();
    t.dialog->okButton()->click();
    SgFont *second = t.chart.title->style()->font();
    // A second edit must not write into the font already handed over; the chart gets one more new
    // object.
    QVERIFY(second != first);
    QCOMPARE(second->size(), 24);
    // The dialog and its copies go; the display draws with what it was given.
    t.dialog.reset();
    // The page and its copies are gone from here on. Resizing and redrawing below makes the chart
    // really use its font and pen, so a pointer into the dialog would show itself here.
    QCOMPARE(t.chart.title->style()->font(), second);
    SgGraphic *g = t.chart.host.graphic.graphic();
    g->setMinimumSize(1, 1, 0);
    t.chart.host.canvas.resize(300, 200);
    g->resize();
    g->redraw();
    QCOMPARE(t.chart.horizontalGrid->style()->pen(), pen);
    QCOMPARE(t.chart.title->style()->font()->size(), 24);
}

// Each row describes one state of the axis page and the single warning that "Ok" must give for it;
// an empty warning means that the dialog is accepted. Inversion decides whether descending limits
// are an error: 100 to 0 on the horizontal axis is refused, but passes when inversion is offered.
void TstPdmvDisplayConfigDlg::axisPageWarnings_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("inversionOffered");
    QTest::addColumn<bool>("manualLimits");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("manualStep");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("warning");
    const QString none;
    // A single blank counts as an empty field.
    QTest::newRow("first limit empty") << false << false << true << " " << "5" << false << "10"
                                       << "Campo \"Limites: Esquerda / Topo\" não preenchido.";
    QTest::newRow("last limit empty") << false << false << true << "5" << "" << false << "10"
                                      << "Campo \"Limites: Direita / Base\" não preenchido.";
    QTest::newRow("equal limits") << false << false << true << "10" << "10" << false << "10"
                                  << "Campo \"Limites: Esquerda / Topo\" deve ser diferente do campo "
                                     "\"Limite: Direita / Base\"";
    QTest::newRow("horizontal order") << false << false << true << "100" << "0" << false << "10"
                                      << "Campo \"Limites: Esquerda\" deve ser inferior ao campo \"Limite: Direita\"";
    QTest::newRow("horizontal order, inversion offered") << false << true << true << "100" << "0" << false << "10"
                                                         << none;
    // The vertical axis shows its top first and the top must be the larger value, so 0 above 1000
    // is the wrong order.
    QTest::newRow("vertical order") << true << false << true << "0" << "1000" << false << "100"
                                    << "Campo \"Limites: Topo\" deve ser superior ao campo \"Limite: Base\"";
    // The step matters only where the spacing is manual.
    QTest::newRow("manual limits, automatic spacing, empty step") << false << false << true << "0" << "50" << false
                                                                  << "" << none;
    QTest::newRow("manual limits, manual spacing, empty step") << false << false << true << "0" << "50" << true << ""
                                                               << "Campo \"Intervalo\" não preenchido.";
    // Text that is no number and a step of 0 give the same warning as an empty field, since none
    // of them is a usable spacing.
    QTest::newRow("automatic limits, manual step abc") << false << false << false << "x" << "y" << true << "abc"
                                                       << "Campo \"Intervalo\" não preenchido.";
    QTest::newRow("automatic limits, manual step 0") << false << false << false << "" << "" << true << "0"
                                                     << "Campo \"Intervalo\" não preenchido.";
    // Under automatic limits and spacing the fields are not read, so their contents may be
    // anything.
    QTest::newRow("automatic limits, text in the fields") << false << false << false << "x" << "y" << false
                                                          << "abc" << none;
}

void TstPdmvDisplayConfigDlg::axisPageWarnings()
{
    QFETCH(bool, vertical);
    QFETCH(bool, inversionOffered);
    QFETCH(bool, manualLimits);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(bool, manualStep);
    QFETCH(QString, step);
    QFETCH(QString, warning);
    TstConfig t;
    QString error;
    QVERIFY2(t.build(&error, true, true, true, {}, inversionOffered, inversionOffered), qPrintable(error));
    PdmvDisplayConfigWgt *w = t.page;
    // The axis has to be chosen before the fields are filled, because they show the current axis
    // and changing it loads them anew.
    if (vertical)
        t.selectAxis(1);
    QCOMPARE(w->currentAxis(), vertical ? 1 : 0);
    (manualLimits ? w->_axesLimitsManualRdb : w->_axesLimitsAutoRdb)->setChecked(true);
    (manualStep ? w->_scaleManualRdb : w->_scaleAutoRdb)->setChecked(true);
    // The validators would refuse some of these texts from the keyboard; set them directly.
    w->_axesLimitsFirstLed->setText(first);
    w->_axesLimitsLastLed->setText(last);
    w->_axesScaleMajorLed->setText(step);
    // Taken after the fields are filled: typing alone writes nothing to the chart, and a refused
    // "Ok" must leave it the same.
    const TstSnapshot before(t.chart);
    ModalAnswerer answerer;
    t.dialog->okButton()->click();
    if (warning.isEmpty()) {
        QCOMPARE(answerer.texts, QStringList());
        QCOMPARE(t.dialog->result(), int(QDialog::Accepted));
        return;
    }
    // Exactly one message is expected, so the checks stop at the first problem and do not report
    // the same page twice.
    QCOMPARE(answerer.texts, QStringList{warning});
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Aviso...")});
    // Rejected is also the result a dialog starts with, so this shows that "Ok" did not accept it.
    QCOMPARE(t.dialog->result(), int(QDialog::Rejected));
    QVERIFY(TstSnapshot(t.chart) == before);
    QCOMPARE(TstConfig::redraws(), 0);
}

void TstPdmvDisplayConfigDlg::logarithmicRefusedStaysLinear()
{
    TstConfig t;
    QString error;
    QVERIFY2(t.build(&error), qPrintable(error));
    // The x axis runs from 0: it cannot be logarithmic.
    t.page->_axesScaleLogChk->setChecked(true);
    ModalAnswerer answerer;
    // The refusal comes when the edit is applied. The chart stays linear and is not redrawn, as
    // the two checks at the end show.
    t.dialog->applyButton()->click();
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("Eixo \"Distância\" não pode ser marcado como logarítmico.\n"
                                                        "Verifique os limites da escala e os valores da série.")});
    QVERIFY(!t.chart.x->log());
    QCOMPARE(TstConfig::redraws(), 0);
}

void TstPdmvDisplayConfigDlg::verticalAxisShowsLastLimitFirst()
{
    TstConfig t;
    QString error;
    QVERIFY2(t.build(&error), qPrintable(error));
    PdmvDisplayConfigWgt *w = t.page;
    t.selectAxis(1);
    QCOMPARE(w->_axesLimitsFirstLbl->text(), QStringLiteral("Topo:"));
    QCOMPARE(w->_axesLimitsLastLbl->text(), QStringLiteral("Base:"));
    // The axis runs from 0 to 1000, but the page puts the top first, so its first field holds the
    // controller's last limit.
    QCOMPARE(w->_axesLimitsFirstLed->text().toDouble(), 1000.0);
    QCOMPARE(w->_axesLimitsLastLed->text().toDouble(), 0.0);
    w->_axesLimitsManualRdb->setChecked(true);
    w->_axesLimitsFirstLed->setText(QStringLiteral("800"));
    w->_axesLimitsLastLed->setText(QStringLiteral("100"));
    QSignalSpy limits(w, &PdmvDisplayConfigWgt::axeLimitsChanged);
    t.dialog->okButton()->click();
    double first = 0, last = 0;
    t.chart.yController->limits(&first, &last);
    // The fields are swapped back on writing: 800 at the top and 100 at the base become first 100
    // and last 800. Without the swap the axis would end up inverted.
    QCOMPARE(first, 100.0);
    QCOMPARE(last, 800.0);
    QCOMPARE(limits.count(), 1);
    // The signal names the axis whose limits changed, and it came once: the untouched horizontal
    // axis sends none.
    QCOMPARE(limits.first().first().value<SgAxe *>(), t.chart.y);
}

void TstPdmvDisplayConfigDlg::invalidPageKeepsSelection()
{
    TstConfig t;
    QString error;
    QVERIFY2(t.build(&error), qPrintable(error));
    PdmvDisplayConfigWgt *w = t.page;
    w->_axesLimitsManualRdb->setChecked(true);
    w->_axesLimitsFirstLed->setText(QStringLiteral("10"));
    w->_axesLimitsLastLed->setText(QStringLiteral("10"));
    ModalAnswerer answerer;
    // Leaving an axis runs the same check as "Ok". Equal limits of 10 are refused, so the list
    // must go back to axis 0.
    t.selectAxis(1);
    // Putting the selection back changes the current item once more; that must not lead to a
    // second warning.
    QCOMPARE(answerer.texts.size(), 1);
    QCOMPARE(w->currentAxis(), 0);
    QCOMPARE(w->_axesTree->currentItem()->text(0), QStringLiteral("Distância"));
    // The user's texts are still there to mend.
    QCOMPARE(w->_axesLimitsLastLed->text(), QStringLiteral("10"));
    w->_axesLimitsLastLed->setText(QStringLiteral("20"));
    t.selectAxis(1);
    QCOMPARE(w->currentAxis(), 1);
    // The vertical axis is current now, yet the limits entered for the horizontal one must be
    // written: the page keeps the edits of an axis when another is chosen.
    t.dialog->okButton()->click();
    double first = 0, last = 0;
    t.chart.xController->limits(&first, &last);
    QCOMPARE(first, 10.0);
    QCOMPARE(last, 20.0);
}

void TstPdmvDisplayConfigDlg::applyButtonFollowsEdits()
{
    TstConfig t;
    QString error;
    QVERIFY2(t.build(&error), qPrintable(error));
    QPushButton *apply = t.dialog->applyButton();
    QVERIFY(!apply->isEnabled());
    QTest::keyClicks(t.page->_axesTitleTextLed, QStringLiteral(" (m)"));
    QVERIFY(apply->isEnabled());
    apply->click();
    QVERIFY(!apply->isEnabled());
    QCOMPARE(t.chart.x->nameExt(), std::string("Distância (m)"));
    // The list shows the axis titles, so an apply also has to refresh the item there.
    QCOMPARE(t.page->_axesTree->topLevelItem(0)->child(0)->text(0), QStringLiteral("Distância (m)"));
    t.page->_scaleManualRdb->setChecked(true);
    QVERIFY(apply->isEnabled());
    // Cancel drops what was edited since the last apply. The title applied before stays, while the
    // switch to manual spacing never reaches the axis.
    t.dialog->cancelButton()->click();
    QCOMPARE(t.dialog->result(), int(QDialog::Rejected));
    QCOMPARE(t.chart.x->scale()->autoMode(), true);
}

void TstPdmvDisplayConfigDlg::markerPageBehindInterface()
{
    TstConfig t;
    QString error;
    QVERIFY2(t.build(&error), qPrintable(error));
    // Without a factory (PdmvInit installs the charts' page) there is no page.
    PdmvAxeMarkerPage::setFactory({});
    // With no factory the call reports false and adds no tab, so callers must be ready for
    // markerPage() being null.
    QVERIFY(!t.dialog->addMarkersTab({}, nullptr, false));
    QVERIFY(!t.dialog->markerPage());

    TstMarkerPage *made = nullptr;
    // The factory notes the page it makes in a local variable, so the test can steer the same
    // object that the dialog uses.
    PdmvAxeMarkerPage::setFactory([&made](const QList<PdmvAxeMarkerList *> &, QObject *, bool, QWidget *parent) {
        return made = new TstMarkerPage(parent);
    });
    const bool added = t.dialog->addMarkersTab({}, nullptr, true);
    // The factory is shared by all dialogs and refers to a local of this test. It is removed
    // before the first check that could leave the function, so it cannot be called later with a
    // dead reference.
    PdmvAxeMarkerPage::setFactory({});
    QVERIFY(added);
    QCOMPARE(t.dialog->markerPage(), made);
    QCOMPARE(t.page->tabText(t.page->count() - 1), QStringLiteral("Marcadores"));
    // The marker page reports its edits through this signal, which must enable the button just as
    // an edit on the other pages does.
    emit made->markerChanged();
    QVERIFY(t.dialog->applyButton()->isEnabled());
    made->valid = false;
    t.dialog->okButton()->click();
    // The page is asked once and its refusal stops everything: no markers are applied and nothing
    // is redrawn. The dialog stays usable, so the next "Ok", with a valid page, applies once and
    // redraws once.
    QCOMPARE(made->checks, 1);
    QCOMPARE(made->applies, 0);
    QCOMPARE(TstConfig::redraws(), 0);
    made->valid = true;
    t.dialog->okButton()->click();
    QCOMPARE(made->applies, 1);
    QCOMPARE(TstConfig::redraws(), 1);
}

QTEST_MAIN(TstPdmvDisplayConfigDlg)
#include "tst_pdmvDisplayConfigDlg.moc"

// "Estilo de preenchimento" on a fill record of a GR curve: what "Ok" writes into the record for
// each field (the hatch and transparency maps, the region swap, numbers in pt_BR), the checks
// with their exact messages, "Ok" without an edit, and the curve lists with their none row.
#include "modalAnswerer.h"
#include "pdmvSyntheticWell.h"
#include "zornaTestUnits.h"

#include "pdmvFillInfo.h"
#include "pdmvLogDataSrc.h"
#include "pdmvLogFillConfigDlg.h"
#include "pdmvWellLogModel.h"
#include "pdmxuGradientListManager.h"
#include "qtColorPicker.h"
#include "sgBrush.h"
#include "sgLineSeries.h"
#include "sgLineSeriesFillObject.h"
#include "sgStyle.h"

#include "pdmCurveGroup.h"

#include <QLocale>
#include <QTest>

#include <algorithm>
#include <memory>

// Drives the dialog through its widgets on a synthetic well and reads the outcome from the fill
// record. The well is built once and shared, while Qt Test runs init() and cleanup() around each
// test function and each data row, so series, fill and record are fresh every time. A test
// prepares the record first, then calls open(), edits widgets and clicks "Ok"; the order matters
// because the widgets are expected to show what the record held at opening. The tests with message
// boxes put a ModalAnswerer in place before the click and compare the texts it collected.
class TstPdmvLogFillConfigDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void hatchMap_data();
    void hatchMap();
    void alphaMap_data();
    void alphaMap();
    void recordWrites_data();
    void recordWrites();
    void messages_data();
    void messages();
    void okWithoutEditRejects();
    void noFillKeepsMode();
    void curveLists();
    void gradientLimits();

private:
    // The dialog gets raw pointers to the record, the source and the candidate list, so these
    // fixture members have to outlive it. The tests hold the result in a local, which is destroyed
    // before cleanup() resets the record and the series.
    std::unique_ptr<PdmvLogFillConfigDlg> open()
    {
        return std::make_unique<PdmvLogFillConfigDlg>(m_well.well, m_info.get(), m_source, &m_candidates, nullptr);
    }
    // The fill mode, region and filter fields as a user types them.
    static void typeFields(PdmvLogFillConfigDlg *dialog, int fillMode, const QString &axe, const QString &first,
                           const QString &last, int filter, const QString &value1, const QString &value2)
    {
        // The integers in the data tables are combo rows. For the fill mode 0 is no fill, 1 left,
        // 3 between curve and axis, 4 between curve and additional curve; for the filter 0 is
        // none, 3 greater than and 7 between.
        dialog->fillModeCmb->setCurrentIndex(fillMode);
        dialog->userAxeLed->setText(axe);
        dialog->rangeFirstLed->setText(first);
        dialog->rangeLastLed->setText(last);
        dialog->filterModeCmb->setCurrentIndex(filter);
        dialog->filterVal1Led->setText(value1);
        dialog->filterVal2Led->setText(value2);
    }
    static void selectCurve(QComboBox *combo, const QString &name)
    {
        const int i = combo->findText(name);
        // QVERIFY2 returns from this helper alone: on a missing name the row is marked failed, yet
        // the calling test goes on with the old selection. The check also keeps -1, findText's
        // answer for no match, from reaching setCurrentIndex, where it would clear the selection.
        QVERIFY2(i >= 0, qPrintable(name));
        combo->setCurrentIndex(i);
    }

    // Built once in initTestCase() and kept for the whole run, so a curve added by one test stays
    // visible to the later ones.
    PdmvTstWell m_well;
    std::unique_ptr<SgLineSeries> m_series;
    std::unique_ptr<SgLineSeries> m_other;
    std::unique_ptr<SgLineSeriesFillObject> m_fill;
    std::unique_ptr<PdmvFillInfo> m_info;
    PdmvLogDataSrc *m_source = nullptr;
    // Holds plain pointers to series owned by the unique_ptr members; init() refills it after
    // m_other is replaced.
    QList<SgLineSeries *> m_candidates;
};

void TstPdmvLogFillConfigDlg::initTestCase()
{
    QString error;
    // A failure here makes Qt Test skip the test functions, so none of them runs without the
    // units.
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    PdmvTstWellOptions options;
    options.rows = 40;
    options.top = 1000.0;
    options.step = 1.0;
    options.scripted = false;
    m_well = pdmvTstMakeWell(options);
    PdmxuGradientListManager::instance()->setProject(PdmSharedProject(), nullptr);
}

void TstPdmvLogFillConfigDlg::init()
{
    // recordWrites() and messages() change the process-wide default locale. Both init() and
    // cleanup() put it back, because a failed QCOMPARE leaves the test function at once and a
    // reset at its end would be skipped.
    QLocale::setDefault(QLocale::c());
    m_source = PdmvLogDataSrc::create(m_well.gr, 0, nullptr, Unit(), Unit(), PdmDepthVisualizationMode(), nullptr);
    m_series = std::make_unique<SgLineSeries>("GR", m_source, true);
    m_other = std::make_unique<SgLineSeries>(
        "RHOB", PdmvLogDataSrc::create(m_well.rhob, 0, nullptr, Unit(), Unit(), PdmDepthVisualizationMode(), nullptr),
        true);
    m_candidates = {m_other.get()};
    // The chain is built from the bottom up: the fill needs its series, and the record is made
    // from the fill. cleanup() takes it down in the opposite order.
    m_fill = std::make_unique<SgLineSeriesFillObject>("f", m_series.get());
    m_fill->style()->brush()->setFillStyle(FS_SOLID);
    m_info = std::make_unique<PdmvFillInfo>(m_fill.get());
    // Starts the record's brush with no pending changes, so that a later hasChanges() reports what
    // happened during the test and not the setup above.
    m_info->brush->clearChanges();
}

void TstPdmvLogFillConfigDlg::cleanup()
{
    QLocale::setDefault(QLocale::c());
    // Record before fill and fill before series, so that no object outlives the one it was
    // constructed on.
    m_info.reset();
    m_fill.reset();
    m_series.reset();
    m_other.reset();
}

void TstPdmvLogFillConfigDlg::hatchMap_data()
{
    // The twelve entries are two blocks of the same six patterns: 0 to 5 transparent, 6 to 11 over
    // the background. A pattern's two entries therefore lie 6 apart, as horizontal does with 0 and
    // 6 and cross with 4 and 10.
    QTest::addColumn<int>("fillStyle");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<int>("entry");
    QTest::newRow("horizontal, transparent") << int(FS_HORIZONTAL) << true << 0;
    QTest::newRow("forward diagonal, transparent") << int(FS_FDIAGONAL) << true << 2;
    QTest::newRow("cross, transparent") << int(FS_CROSS) << true << 4;
    QTest::newRow("horizontal over the background") << int(FS_HORIZONTAL) << false << 6;
    QTest::newRow("backward diagonal over the background") << int(FS_BDIAGONAL) << false << 9;
    QTest::newRow("cross over the background") << int(FS_CROSS) << false << 10;
    QTest::newRow("diagonal cross over the background") << int(FS_DIAGCROSS) << false << 11;
}

// Both ways, and what the dialog opens on and writes.
void TstPdmvLogFillConfigDlg::hatchMap()
{
    QFETCH(int, fillStyle);
    QFETCH(bool, transparent);
    QFETCH(int, entry);
    QCOMPARE(PdmvLogFillConfigDlg::hatchEntry(fillStyle, transparent), entry);
    // Starts as the opposite of the expected value, so the comparison passes only if
    // hatchFillStyle() really writes its output argument.
    bool flag = !transparent;
    QCOMPARE(PdmvLogFillConfigDlg::hatchFillStyle(entry, &flag), fillStyle);
    QCOMPARE(flag, transparent);
    m_info->brush->setFillStyle(fillStyle);
    m_info->brush->setTransparent(transparent);
    m_info->styleMode = PdmvFillInfo::HatchStyle;
    const auto dialog = open();
    QCOMPARE(dialog->hatchPatternCmb->count(), 12);
    QCOMPARE(dialog->hatchPatternCmb->iconSize(), QSize(200, 20));
    QCOMPARE(dialog->hatchPatternCmb->currentIndex(), entry);
    // Another entry and back: "Ok" writes the entry's style.
    dialog->hatchPatternCmb->setCurrentIndex((entry + 1) % 12);
    // The detour through the neighbouring entry (11 wraps round to 0) supplies the edit without
    // which "Ok" would reject, and ends on the entry under test.
    dialog->hatchPatternCmb->setCurrentIndex(entry);
    // Changes the record behind the open dialog. The values compared after the click can then come
    // only from what "Ok" wrote, not from the setup before open().
    m_info->brush->setFillStyle(FS_SOLID);
    m_info->brush->setTransparent(!transparent);
    QTest::mouseClick(dialog->okBtn, Qt::LeftButton);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_info->brush->fillStyle(), fillStyle);
    QCOMPARE(m_info->brush->transparent(), transparent);
}

void TstPdmvLogFillConfigDlg::alphaMap_data()
{
    QTest::addColumn<int>("alpha");
    QTest::addColumn<int>("slider");
    // The slider shows transparency in percent and runs against alpha: 40 % leaves 60 % of 255,
    // which is 153.
    QTest::newRow("opaque") << 255 << 0;
    QTest::newRow("40 %") << 153 << 40;
    QTest::newRow("fully transparent") << 0 << 100;
}

void TstPdmvLogFillConfigDlg::alphaMap()
{
    QFETCH(int, alpha);
    QFETCH(int, slider);
    QCOMPARE(PdmvLogFillConfigDlg::sliderFromAlpha(alpha), slider);
    QCOMPARE(PdmvLogFillConfigDlg::alphaFromSlider(slider), alpha);
    m_info->brush->setAlpha(static_cast<unsigned char>(alpha));
    const auto dialog = open();
    QCOMPARE(dialog->tranparencySlider->value(), slider);
    // QSlider emits no change signal when set to the value it already has, so the slider first
    // moves elsewhere: to 0 for the 40 % row, to 40 for the other two.
    dialog->tranparencySlider->setValue(slider == 40 ? 0 : 40);
    dialog->tranparencySlider->setValue(slider);
    QTest::mouseClick(dialog->okBtn, Qt::LeftButton);
    QCOMPARE(int(m_info->brush->alpha()), alpha);
}

void TstPdmvLogFillConfigDlg::recordWrites_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("fillMode");
    QTest::addColumn<QString>("axe");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("value1");
    QTest::addColumn<QString>("value2");
    QTest::addColumn<double>("userAxe");
    QTest::addColumn<double>("rangeMin");
    QTest::addColumn<double>("rangeMax");
    QTest::addColumn<double>("filterValue1");
    QTest::addColumn<double>("filterValue2");
    // Empty fields are expected as 0.0 in the record, not as the values it held before.
    QTest::newRow("left, whole curve") << "C" << 1 << "" << "" << "" << 0 << "" << "" << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("axe with a decimal comma") << "pt_BR" << 3 << "1,5" << "" << "" << 0 << "" << "" << 1.5 << 0.0 << 0.0
                                              << 0.0 << 0.0;
    // In pt_BR the point is the group separator, yet "2.25" must be read as 2.25 and not as 225.
    QTest::newRow("axe with a decimal point in pt_BR") << "pt_BR" << 3 << "2.25" << "" << "" << 0 << "" << "" << 2.25
                                                       << 0.0 << 0.0 << 0.0 << 0.0;
    // Region limits are put in ascending order on writing: 100 and 50 become a minimum of 50 and a
    // maximum of 100.
    QTest::newRow("region swapped") << "C" << 2 << "" << "100" << "50" << 0 << "" << "" << 0.0 << 50.0 << 100.0 << 0.0
                                    << 0.0;
    // Unlike the region, the two filter values are stored as typed, so 10 and 5 stay 10 and 5.
    QTest::newRow("between keeps its order") << "C" << 1 << "" << "" << "" << 7 << "10" << "5" << 0.0 << 0.0 << 0.0
                                             << 10.0 << 5.0;
    QTest::newRow("greater than, decimal comma") << "pt_BR" << 1 << "" << "1000,5" << "1010" << 3 << "70,5" << ""
                                                 << 0.0 << 1000.5 << 1010.0 << 70.5 << 0.0;
}

void TstPdmvLogFillConfigDlg::recordWrites()
{
    QFETCH(QString, locale);
    QFETCH(int, fillMode);
    QFETCH(QString, axe);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, filter);
    QFETCH(QString, value1);
    QFETCH(QString, value2);
    QLocale::setDefault(QLocale(locale));
    // A leftover value that the rows without a filter must see overwritten: their "Valor 1" is
    // empty and 0.0 is expected.
    m_info->filterValue1 = 99;
    const auto dialog = open();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Estilo de preenchimento"));
    typeFields(dialog.get(), fillMode, axe, first, last, filter, value1, value2);
    if (filter > 0)
        selectCurve(dialog->filterCurCmb, QStringLiteral("GR"));
    // An edit in every row: the first one changes nothing else.
    dialog->tranparencySlider->setValue(5);
    // Has to exist before the click, because mouseClick returns only after the button's slots have
    // run, a modal message box included. Here the collected list must stay empty.
    ModalAnswerer answerer;
    QTest::mouseClick(dialog->okBtn, Qt::LeftButton);
    QCOMPARE(answerer.texts, QStringList());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // The combo row is stored unchanged as the mode for rows 1 to 3 used here; row 0 behaves
    // differently, see noFillKeepsMode().
    QCOMPARE(m_info->mode, fillMode);
    QTEST(m_info->userAxe, "userAxe");
    QTEST(m_info->rangeMin, "rangeMin");
    QTEST(m_info->rangeMax, "rangeMax");
    QCOMPARE(m_info->filter, filter);
    QTEST(m_info->filterValue1, "filterValue1");
    QTEST(m_info->filterValue2, "filterValue2");
    QCOMPARE(m_info->filterCurve, filter > 0 ? PdmSharedCurve(m_well.gr) : PdmSharedCurve());
    QCOMPARE(m_info->brush->fillStyle(), int(FS_SOLID));
    // The slider stands at 5: 5 % of 255 is 12.75, of which the whole part 12 is taken off, giving
    // 243. Rounding 242.25 to the nearest integer would give 242.
    QCOMPARE(int(m_info->brush->alpha()), 243);
    // No row uses mode 4, so the additional curve must stay unset.
    QVERIFY(!m_info->cur);
}

void TstPdmvLogFillConfigDlg::messages_data()
{
    QTest::addColumn<int>("fillMode");
    QTest::addColumn<QString>("axe");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("value1");
    QTest::addColumn<QString>("value2");
    QTest::addColumn<bool>("filterCurve");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<QString>("message");
    // The field holds one blank, not an empty string: white space counts as not filled in.
    QTest::newRow("axe empty") << 3 << " " << "" << "" << 0 << "" << "" << false << 0 << "" << ""
                               << "Para o modo de preenchimento \"Entre perfil e eixo\",\no campo \"eixo\" deve ser "
                                  "preenchido.";
    QTest::newRow("no additional curve") << 4 << "" << "" << "" << 0 << "" << "" << false << 0 << "" << ""
                                         << "Para o modo de preenchimento \"Entre perfil e perfil adicional\",\no "
                                            "campo \"perfil adicional\" deve ser preenchido.";
    QTest::newRow("one region limit") << 1 << "" << "100" << "" << 0 << "" << "" << false << 0 << "" << ""
                                      << "Limites inferior e superior de preenchimento devem estar\nambos "
                                         "preenchidos ou ambos vazios.";
    // For "between" one message covers both values, even though "Valor 1" is filled in here; the
    // next row shows that another filter asks for "Valor 1" alone.
    QTest::newRow("between without value 2") << 1 << "" << "" << "" << 7 << "1" << "" << true << 0 << "" << ""
                                             << "Campos \"Valor 1\" e \"Valor 2\" devem ser preenchidos\npara o "
                                                "filtro selecionado.";
    QTest::newRow("filter without value 1") << 1 << "" << "" << "" << 2 << "" << "" << true << 0 << "" << ""
                                            << "Campo \"Valor 1\" deve ser preenchido para o\nfiltro selecionado.";
    // The style curve is missing too, but the expected text is about the limits: they are checked
    // before the curve. The last row fills both limits and so reaches the curve message.
    QTest::newRow("gradient without limits") << 1 << "" << "" << "" << 0 << "" << "" << false << 3 << "1" << ""
                                             << "Limites mínimo e máximo devem ser preenchidos para\nestilo "
                                                "\"gradiente\"";
    // This row and the next two use text that is not blank but is no number, so it passes the test
    // for empty fields and stops at the conversion. The message names the field concerned.
    QTest::newRow("axe not a number") << 3 << "-" << "" << "" << 0 << "" << "" << false << 0 << "" << ""
                                      << "Campo \"Eixo\" inválido.";
    QTest::newRow("region not a number") << 1 << "" << "1e" << "5" << 0 << "" << "" << false << 0 << "" << ""
                                         << "Campo \"Lim. Inferior\" inválido.";
    QTest::newRow("value 2 not a number") << 1 << "" << "" << "" << 7 << "1" << "," << true << 0 << "" << ""
                                          << "Campo \"Valor 2\" inválido.";
    // "Valor 1" is valid here, so the missing filter curve is what remains to be reported.
    QTest::newRow("filter without its curve") << 1 << "" << "" << "" << 3 << "5" << "" << false << 0 << "" << ""
                                              << "Selecione o perfil para o filtro escolhido.";
    QTest::newRow("gradient without its curve") << 1 << "" << "" << "" << 0 << "" << "" << false << 3 << "1" << "2"
                                                << "Selecione o perfil para o estilo \"gradiente\".";
}

// Each check keeps the dialog open with its message and leaves the record as it was.
void TstPdmvLogFillConfigDlg::messages()
{
    QFETCH(int, fillMode);
    QFETCH(QString, axe);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, filter);
    QFETCH(QString, value1);
    QFETCH(QString, value2);
    QFETCH(bool, filterCurve);
    QFETCH(int, style);
    QFETCH(QString, minimum);
    QFETCH(QString, maximum);
    QFETCH(QString, message);
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
    const auto dialog = open();
    typeFields(dialog.get(), fillMode, axe, first, last, filter, value1, value2);
    if (filterCurve)
        selectCurve(dialog->filterCurCmb, QStringLiteral("GR"));
    dialog->styleModeCmb->setCurrentIndex(style);
    dialog->gradientMinLed->setText(minimum);
    dialog->gradientMaxLed->setText(maximum);
    // The starting mode comes from the record's constructor, not from this test, so it is
    // remembered instead of being written as a constant.
    const int modeBefore = m_info->mode;
    ModalAnswerer answerer;
    QTest::mouseClick(dialog->okBtn, Qt::LeftButton);
    // Comparing the whole list also proves that a single message appeared: the first failed check
    // ends the attempt.
    QCOMPARE(answerer.texts, QStringList{message});
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Erro...")});
    // A QDialog's result is 0 from the start and Rejected has the same value, so this line rules
    // out acceptance; the two checks after it cover the record.
    QCOMPARE(dialog->result(), 0);
    QCOMPARE(m_info->mode, modeBefore);
    QVERIFY(!m_info->brush->hasChanges());
}

// Without an edit "Ok" closes as "Cancelar" does, even over fields that would fail a check.
void TstPdmvLogFillConfigDlg::okWithoutEditRejects()
{
    m_info->mode = SgLineSeries::FILL_USER;
    m_info->userAxe = 0;
    const auto dialog = open();
    QCOMPARE(dialog->userAxeLed->text(), QStringLiteral("0"));
    // Filling the widgets from the record while opening must not count as an edit, otherwise "Ok"
    // would take the writing path.
    QVERIFY(!dialog->dataChanged());
    QTest::mouseClick(dialog->okBtn, Qt::LeftButton);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(m_info->mode, int(SgLineSeries::FILL_USER));
    QVERIFY(!m_info->brush->hasChanges());
}

// A brush without fill opens on "Sem preenchimento"; "Ok" after another edit writes no fill and
// keeps the mode.
void TstPdmvLogFillConfigDlg::noFillKeepsMode()
{
    m_info->brush->setFillStyle(FS_NOFILL);
    // A mode other than the combo's row 0, so the test can tell a kept mode from one overwritten
    // with that row.
    m_info->mode = SgLineSeries::FILL_RIGHT;
    const auto dialog = open();
    // The brush decides here, not the stored mode: without a fill the combo shows row 0 although
    // the record says FILL_RIGHT.
    QCOMPARE(dialog->fillModeCmb->currentIndex(), 0);
    QVERIFY(!dialog->userAxeLed->isEnabled());
    QVERIFY(!dialog->fillCurCmb->isEnabled());
    dialog->tranparencySlider->setValue(10);
    QTest::mouseClick(dialog->okBtn, Qt::LeftButton);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_info->brush->fillStyle(), int(FS_NOFILL));
    QCOMPARE(m_info->mode, int(SgLineSeries::FILL_RIGHT));
}

// The additional curve comes from the candidates; the curve lists start with the none row and
// reopen on a stored dimension.
void TstPdmvLogFillConfigDlg::curveLists()
{
    m_info->filter = SgLineSeriesFillObject::FILTER_GT;
    m_info->filterValue1 = 2;
    m_info->filterCurve = m_well.res;
    m_info->filterDim = 2;
    const auto dialog = open();
    // The none row plus the single candidate RHOB; the filled curve GR is not offered as its own
    // partner.
    QCOMPARE(dialog->fillCurCmb->count(), 2);
    QCOMPARE(dialog->fillCurCmb->itemText(0), QStringLiteral("-- Nenhum perfil selecionado --"));
    QCOMPARE(dialog->fillCurCmb->itemText(1), QStringLiteral("RHOB"));
    QCOMPARE(dialog->filterCurCmb->itemText(0), QStringLiteral("-- Nenhum perfil selecionado --"));
    // A dimension is part of the row's text: curve RES with stored dimension 2 reopens as "RES
    // (2)".
    QCOMPARE(dialog->filterCurCmb->currentText(), QStringLiteral("RES (2)"));
    QCOMPARE(dialog->styleCurCmb->currentIndex(), 0);
    // The dialog is never shown, so isVisible() would be false for both fields. isVisibleTo()
    // tells whether a field would appear with the dialog: "greater than" needs one value, so the
    // second is hidden.
    QVERIFY(dialog->filterVal1Led->isVisibleTo(dialog.get()));
    QVERIFY(!dialog->filterVal2Led->isVisibleTo(dialog.get()));
    dialog->fillModeCmb->setCurrentIndex(4);
    dialog->fillCurCmb->setCurrentIndex(1);
    QTest::mouseClick(dialog->okBtn, Qt::LeftButton);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_info->mode, int(SgLineSeriesFillObject::FILL_CUR));
    QCOMPARE(m_info->cur, m_other.get());
    // The filter was not touched in the dialog, so "Ok" has to write back the curve and the
    // dimension it opened with.
    QCOMPARE(m_info->filterCurve, PdmSharedCurve(m_well.res));
    QCOMPARE(m_info->filterDim, 2);
}

// "..." fills the limits from the chosen curve (or the filled one); a curve without a valid
// value warns and keeps the limits typed; equal limits are refused.
void TstPdmvLogFillConfigDlg::gradientLimits()
{
    // The well outlives the test, so the curve is added only if its name is not there yet. The
    // second callback answers true for every row, which leaves the curve without a valid value
    // although the first one supplies 1.0.
    if (!m_well.group->curve(QStringLiteral("EMPTY")))
        pdmvTstAddNumeric(&m_well, QStringLiteral("EMPTY"), QStringLiteral("gAPI"), QString(),
                          [](double) { return 1.0; }, [](double) { return true; });
    const auto dialog = open();
    dialog->styleModeCmb->setCurrentIndex(3);
    QVERIFY(dialog->setMinMaxBtn->isVisibleTo(dialog.get()));
    ModalAnswerer answerer;
    // No style curve is chosen at this point, so the limits must come from the filled curve GR.
    QTest::mouseClick(dialog->setMinMaxBtn, Qt::LeftButton);
    // Starting with low above high lets the first valid value replace both.
    double low = 1e300, high = -1e300;
    for (qsizetype i = 0; i < m_well.gr->size(); ++i) {
        if (m_well.gr->isValid(i) && !m_well.gr->isNa(i)) {
            low = std::min(low, m_well.gr->value(i));
            high = std::max(high, m_well.gr->value(i));
        }
    }
    // The fields show six significant digits, so the expected text is formatted the same way
    // rather than compared as a full double.
    QCOMPARE(dialog->gradientMinLed->text(), QString::number(low, 'g', 6));
    QCOMPARE(dialog->gradientMaxLed->text(), QString::number(high, 'g', 6));
    selectCurve(dialog->styleCurCmb, QStringLiteral("EMPTY"));
    dialog->gradientMinLed->setText(QStringLiteral("10"));
    dialog->gradientMaxLed->setText(QStringLiteral("20"));
    QTest::mouseClick(dialog->setMinMaxBtn, Qt::LeftButton);
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("O perfil EMPTY não tem valores válidos.")});
    QCOMPARE(dialog->gradientMinLed->text(), QStringLiteral("10"));
    QCOMPARE(dialog->gradientMaxLed->text(), QStringLiteral("20"));
    // "10,0" has to be read as 10, equal to the minimum, even under the C locale set by init().
    // Read as 100 it would differ and the refusal would not appear.
    dialog->gradientMaxLed->setText(QStringLiteral("10,0"));
    QTest::mouseClick(dialog->okBtn, Qt::LeftButton);
    // The answerer still holds the earlier warning about EMPTY, so the newest text is the one to
    // compare.
    QCOMPARE(answerer.texts.last(), QStringLiteral("Limites mínimo e máximo do gradiente devem ser diferentes."));
    QCOMPARE(dialog->result(), 0);
    // The refusal leaves the dialog usable: correcting one limit in the same instance is enough
    // for "Ok" to accept.
    dialog->gradientMaxLed->setText(QStringLiteral("30"));
    QTest::mouseClick(dialog->okBtn, Qt::LeftButton);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_info->styleMode, int(PdmvFillInfo::ColorScaleStyle));
    QCOMPARE(m_info->stylerMin, 10.0);
    QCOMPARE(m_info->stylerMax, 30.0);
    // A curve without valid values is still accepted as the style curve once the limits are typed
    // by hand.
    QCOMPARE(m_info->stylerCurve->name(), QStringLiteral("EMPTY"));
}

// Creates the QApplication that the widgets need and runs the private slots. The moc include after
// it is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TstPdmvLogFillConfigDlg)
#include "tst_pdmvLogFillConfigDlg.moc"

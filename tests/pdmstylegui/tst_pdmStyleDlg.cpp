/*
 * Drives the style dialog of curves and indexes through its own widgets and reads back from the
 * object what OK stored there. init() gives each test a new model and a cleared prompt recorder,
 * and cleanup() takes both away. A typical test puts attributes on the curve or its semantic,
 * builds the dialog, edits fields, clicks a button, then checks the recorded messages and the
 * stored values. StyleModel::own() and ownIndex() are the measure of what was written, because
 * they leave out values that the object merely inherits. The recorder must be registered before a
 * dialog button is clicked, as it supplies the answer to a question.
 */
#include "pdmCurve.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmStyleBaseDrawWidget.h"
#include "pdmStyleCurveLimitsWidget.h"
#include "pdmStyleDlg.h"
#include "pdmStyleDrawCurveWidget.h"
#include "pdmStyleGuiPrompts.h"
#include "pdmStyleObject.h"
#include "pdmStyleText.h"
#include "qtColorPicker.h"
#include "zornaTestUnits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPen>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace StyleDlgTest {

// The style sheet that marks a shown value as inherited. Single fields are compared with it whole
// and group boxes with contains(), so spaces and the semicolon count.
const QString green = QStringLiteral("color: rgb(0, 175, 0);");

// Records what the dialogs tell and answers their questions, so that no box opens.
struct RecordingPrompts : PdmStyleGuiPrompts
{
    // Entries have the form "title|text". Comparing the whole list therefore checks both parts and
    // also that no further message came.
    QStringList told;
    QStringList asked;
    // The reply to any question. It is false until a test sets it, which must happen before the
    // click that asks.
    bool answer = false;
    void information(QWidget *, const QString &title, const QString &text) override
    {
        told << title + QLatin1Char('|') + text;
    }
    // Records "key|title" and drops the question's text, so a change of its wording is not noticed
    // by these tests.
    bool question(const QString &key, const QString &title, const QString &) override
    {
        asked << key + QLatin1Char('|') + title;
        return answer;
    }
};

// A catalogue with one semantic that gives 3 decimals, a numeric curve of it in metres, a
// 2-dimensional curve and a numeric index.
struct StyleModel
{
    // Declared first and so destroyed last: the shared pointers below let go of their objects
    // while the manager still exists.
    PdmDataManager manager;
    PdmSharedSemantic semantic;
    QSharedPointer<PdmNumericCurve> curve;
    QSharedPointer<PdmMultipleNumericCurve> multiple;
    QSharedPointer<PdmNumericIndex> index;

    StyleModel()
    {
        semantic = manager.addSemantic(new PdmSemantic(QStringLiteral("Raios gama"), 2, QStringLiteral("gr"), false,
                                                       false, 1, PdmId()));
        // Set on the semantic and not on the curve, so that the dialog shows 3 decimals while
        // own() returns an invalid value for them. Several tests rest on this difference.
        semantic->addObjectAttribute(QStringLiteral("pdmSDimensionDigits"), 3);
        curve = manager.createShared(new PdmNumericCurve(QStringLiteral("GR"), PdmId()));
        // Metres let the tests offer a display unit that fits, "ft", and one that does not, "s".
        curve->setUnit(Unit(QStringLiteral("m")));
        curve->setSemantic(semantic);
        // The 2 is the number of dimensions, which the dialog's spin box must offer as its
        // maximum.
        multiple = manager.createShared(new PdmMultipleNumericCurve(2, QStringLiteral("T2"), PdmId()));
        index = manager.createShared(new PdmNumericIndex(QStringLiteral("DEPT"), PdmId()));
        index->setUnit(Unit(QStringLiteral("m")));
    }

    // Gives the attribute if it is set on the curve itself, else an invalid QVariant, even when a
    // semantic or a built-in default supplies a value. The dimension counts from 0 here but from 1
    // in the dialog, so dimension 2 on screen is read with 1.
    QVariant own(const PdmSharedCurve &c, PdmStyle::Style attribute, int dimension = 0)
    {
        PdmStyleObject<PdmCurve> style(c, QString(), QString(), nullptr, dimension + 1, false);
        // Starts at a level other than ObjectLevel, so a lookup that reports no level counts as
        // "not the curve's own".
        int level = PdmStyle::BuiltInLevel;
        const QVariant value = style.indexedAttributeValue(attribute, &level, dimension);
        return level == PdmStyle::ObjectLevel ? value : QVariant();
    }
    // The same test of ownership for the index, which has a single dimension and therefore asks
    // for position 0.
    QVariant ownIndex(PdmStyle::Style attribute)
    {
        PdmStyleObject<PdmIndex> style(index, QString(), QString(), nullptr, 1, false);
        int level = PdmStyle::BuiltInLevel;
        const QVariant value = style.indexedAttributeValue(attribute, &level, 0);
        return level == PdmStyle::ObjectLevel ? value : QVariant();
    }
};

// Replaces the text by key events, as a user would, and then sends editingFinished itself, because
// nothing here presses Return or moves the focus. With an empty text no key is sent, but the field
// is still cleared and the signal still goes out.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
    emit edit->editingFinished();
}

} // namespace StyleDlgTest
using namespace StyleDlgTest;

// Qt Test runs the private slots in the order of their declaration. A slot named with the suffix
// _data fills the table for the slot without it, and init() and cleanup() surround each row, so
// rows share no model.
class TestPdmStyleDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void buttonIconsAreBuiltIn_data();
    void buttonIconsAreBuiltIn();
    void init();
    void cleanup();
    void pagesFollowTheObject_data();
    void pagesFollowTheObject();
    void inheritedValuesShowGreen();
    void legendTakesRoomOfItsOwn();
    void refusesInvalidLimits_data();
    void refusesInvalidLimits();
    void numbersTakeEitherSeparator_data();
    void numbersTakeEitherSeparator();
    void notANumberEmptiesTheField();
    void okWritesOwnValuesCancelNothing();
    void removingObjectStyle_data();
    void removingObjectStyle();
    void dimensionSwitchKeepsInvalidDimension();
    void drawingWritesTouchedGroupsOnly();
    void drawingWritesTheStoredLayout();
    void drawingShowsWhatIsDrawn_data();
    void drawingShowsWhatIsDrawn();
    void plotTypeCodes_data();
    void plotTypeCodes();

private:
    // Registered by address, so it has to outlive the dialogs. These are local to the test
    // functions, and cleanup() unregisters the recorder after them.
    RecordingPrompts m_prompts;
    std::unique_ptr<StyleModel> m_model;
};

void TestPdmStyleDlg::initTestCase()
{
    // The models name their units by text, so the unit data has to be loaded before the first
    // init(). A failure here ends the run before any test function starts.
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

// Each name serves both as the row's label and as the resource path:
// "files/pdmStyle_icons/openFile" becomes ":/files/pdmStyle_icons/openFile.png".
void TestPdmStyleDlg::buttonIconsAreBuiltIn_data()
{
    QTest::addColumn<QString>("path");
    for (const char *name : {"global/pdmStyle_icons/globalAdd", "global/pdmStyle_icons/globalRemove",
                             "global/pdmStyle_icons/globalValidate", "global/pdmStyle_icons/pdmStyleLegend",
                             "global/pdmStyle_icons/pdmStyleRemoveObjStyle", "semantic/pdmStyle_icons/semanticLuaCommands",
                             "semantic/pdmStyle_icons/semanticLuafunctions", "semantic/pdmStyle_icons/semanticLuaIdent",
                             "semantic/pdmStyle_icons/semanticLuaUnident", "semantic/pdmStyle_icons/semanticLuaCheck",
                             "files/pdmStyle_icons/openFile", "files/pdmStyle_icons/createSemanticFile",
                             "files/pdmStyle_icons/loadSemanticFile"})
        QTest::newRow(name) << QStringLiteral(":/%1.png").arg(QLatin1String(name));
}

// The dialogs' buttons carry only an icon, so every icon they name must be in the library.
void TestPdmStyleDlg::buttonIconsAreBuiltIn()
{
    QFETCH(QString, path);
    // A path that is absent from the resources, or that cannot be decoded, gives a null image and
    // no error, hence the explicit check.
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), QSize(24, 24));
}

void TestPdmStyleDlg::init()
{
    // Assigning a new recorder drops the messages and the answer left by the previous row, while
    // the address passed to setInstance() stays the same.
    m_prompts = RecordingPrompts();
    PdmStyleGuiPrompts::setInstance(&m_prompts);
    m_model.reset(new StyleModel);
}

void TestPdmStyleDlg::cleanup()
{
    PdmStyleGuiPrompts::setInstance(nullptr);
    // Undoes the locale set by numbersTakeEitherSeparator(). It stands here and not in that test
    // because a failed check returns from the test at once, and later tests would then run in
    // pt_BR.
    QLocale::setDefault(QLocale::c());
    m_model.reset();
}

void TestPdmStyleDlg::pagesFollowTheObject_data()
{
    // The kind selects the object: 0 for the index, 1 for the numeric curve and 2 for the curve
    // with two dimensions. A dimension count of 0 means that the dimension box must be hidden.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<int>("dimensions");
    QTest::addColumn<bool>("backupShown");
    QTest::newRow("index") << 0 << QStringList{QStringLiteral("Limites")} << 0 << false;
    QTest::newRow("numeric curve") << 1 << QStringList{QStringLiteral("Limites"), QStringLiteral("Estilo")} << 0
                                   << true;
    QTest::newRow("multiple curve") << 2 << QStringList{QStringLiteral("Limites"), QStringLiteral("Estilo")} << 2
                                    << true;
}

void TestPdmStyleDlg::pagesFollowTheObject()
{
    QFETCH(int, kind);
    QFETCH(QStringList, tabs);
    QFETCH(int, dimensions);
    QFETCH(bool, backupShown);
    // The conversions to PdmSharedIndex and PdmSharedCurve choose the constructor. The index gets
    // a dialog without a drawing page, which the expected tabs reflect.
    std::unique_ptr<PdmStyleDlg> dialog(kind == 0   ? new PdmStyleDlg(PdmSharedIndex(m_model->index))
                                        : kind == 1 ? new PdmStyleDlg(PdmSharedCurve(m_model->curve))
                                                    : new PdmStyleDlg(PdmSharedCurve(m_model->multiple)));
    // isVisible() is false for every child of a hidden window, so without this call the checks for
    // visible boxes would fail and those for hidden ones would prove nothing.
    dialog->show();
    QStringList shown;
    for (int i = 0; i < dialog->styleTab->count(); ++i)
        shown << dialog->styleTab->tabText(i);
    QCOMPARE(shown, tabs);
    QCOMPARE(dialog->dimensionGrb->isVisible(), dimensions > 0);
    if (dimensions > 0) {
        QCOMPARE(dialog->dimensionSpn->minimum(), 1);
        QCOMPARE(dialog->dimensionSpn->maximum(), dimensions);
        QCOMPARE(dialog->dimensionSpn->value(), 1);
    }
    QCOMPARE(dialog->limitsPage()->backupGrb->isVisible(), backupShown);
    // The same field is named after the top of an index but after the left side of a curve.
    QCOMPARE(dialog->limitsPage()->limitFirstLbl->text(),
             kind == 0 ? QStringLiteral("Topo:") : QStringLiteral("Esquerda:"));
    // The legend is written in the colour it explains, and its button toggles it.
    QVERIFY(!dialog->legendLbl->isVisible());
    QCOMPARE(dialog->legendLbl->styleSheet(), green);
    dialog->legendBtn->click();
    QVERIFY(dialog->legendLbl->isVisible());
    dialog->legendBtn->click();
    QVERIFY(!dialog->legendLbl->isVisible());
}

void TestPdmStyleDlg::inheritedValuesShowGreen()
{
    // Gives the curve one value of its own, so that own and inherited values stand side by side on
    // one page.
    m_model->curve->addObjectAttribute(QStringLiteral("pdmSLimitsLog"), true);
    PdmStyleDlg dialog{PdmSharedCurve(m_model->curve)};
    PdmStyleCurveLimitsWidget *page = dialog.limitsPage();
    // Decimals from the semantic: green; the log flag is the curve's own: plain.
    QCOMPARE(page->digitsLed->text(), QStringLiteral("3"));
    QCOMPARE(page->digitsLed->styleSheet(), green);
    QVERIFY(page->logChk->isChecked());
    // An own value has an empty style sheet, not one with another colour.
    QCOMPARE(page->logChk->styleSheet(), QString());
    // The model sets no range mode on either curve or semantic, so green also covers a value that
    // neither of them gives.
    QCOMPARE(page->autoRdb->styleSheet(), green);
    QVERIFY(dialog.drawPage()->lineStyleGrb->styleSheet().contains(green));
}

void TestPdmStyleDlg::legendTakesRoomOfItsOwn()
{
    PdmStyleDlg dialog{PdmSharedCurve(m_model->curve)};
    dialog.show();
    // Brings the drawing page, the second tab, to the front, so that its fields are laid out and
    // their heights can be measured.
    dialog.styleTab->setCurrentIndex(1);
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    PdmStyleDrawCurveWidget *page = dialog.drawPage();
    const int height = page->markSizeSpb->height();
    dialog.legendBtn->click();
    // The layout reacts to the new label through posted events. They have to run before the height
    // is read again, or the old height would be compared with itself.
    QCoreApplication::processEvents();
    // The dialog grows for the legend: no field of the pages is squeezed.
    QVERIFY(dialog.legendLbl->isVisible());
    QCOMPARE(page->markSizeSpb->height(), height);
    // Equal heights alone would also pass if the field had been too small from the start.
    QVERIFY(page->markSizeSpb->height() >= page->markSizeSpb->minimumSizeHint().height());
}

// Each row breaks one rule and keeps the others, so a single message is expected. The left and
// right columns hold the backup limits and are used for curves alone.
void TestPdmStyleDlg::refusesInvalidLimits_data()
{
    QTest::addColumn<bool>("onIndex");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("message");
    QTest::newRow("curve first empty") << false << QString() << QString() << "2" << QString() << QString()
                                       << "Campo \"Limites: Esquerda\" não preenchido.";
    QTest::newRow("curve last empty") << false << QString() << "1" << QString() << QString() << QString()
                                      << "Campo \"Limites: Direita\" não preenchido.";
    QTest::newRow("index top empty") << true << QString() << QString() << "2" << QString() << QString()
                                     << "Campo \"Limites: Topo\" não preenchido.";
    QTest::newRow("index base empty") << true << QString() << "1" << QString() << QString() << QString()
                                      << "Campo \"Limites: Base\" não preenchido.";
    // One filled backup field is refused, while leaving both empty is allowed, as the accepted
    // case in numbersTakeEitherSeparator() shows.
    QTest::newRow("half a backup") << false << QString() << "1" << "2" << "0" << QString()
                                   << "Para incluir um backup, ambos os limites devem estar preenchidos.";
    QTest::newRow("curve unit of another kind")
        << false << "s" << "1" << "2" << QString() << QString()
        << "A unidade de visualização padrão \"s\" é incompatível com a unidade da curva.";
    QTest::newRow("index unit of another kind")
        << true << "s" << "1" << "2" << QString() << QString()
        << "A unidade de visualização padrão \"s\" é incompatível com a unidade do índice.";
}

void TestPdmStyleDlg::refusesInvalidLimits()
{
    QFETCH(bool, onIndex);
    QFETCH(QString, unit);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, message);
    std::unique_ptr<PdmStyleDlg> dialog(onIndex ? new PdmStyleDlg(PdmSharedIndex(m_model->index))
                                                : new PdmStyleDlg(PdmSharedCurve(m_model->curve)));
    PdmStyleCurveLimitsWidget *page = dialog->limitsPage();
    // Empty limits are an error in manual mode. In automatic mode they are accepted, as
    // okWritesOwnValuesCancelNothing() relies on.
    page->manualRdb->setChecked(true);
    typeInto(page->limitFirstLed, first);
    typeInto(page->limitLastLed, last);
    if (!onIndex) {
        typeInto(page->backupLeftLed, left);
        typeInto(page->backupRightLed, right);
    }
    page->workUnitCmb->setEditText(unit);
    dialog->okBtn->click();
    QCOMPARE(m_prompts.told, QStringList{QStringLiteral("Erro validando dados da aba \"Limites\".|") + message});
    // Rejected is also the result of a dialog that has not been closed, so this shows that OK did
    // not accept.
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    // The range mode was a valid choice in itself, yet nothing of a refused page may reach the
    // object.
    if (onIndex)
        QVERIFY(!m_model->ownIndex(PdmStyle::LimitsIdxAuto).isValid());
    else
        QVERIFY(!m_model->own(m_model->curve, PdmStyle::LimitsAuto).isValid());
}

void TestPdmStyleDlg::numbersTakeEitherSeparator_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("pt_BR") << "pt_BR";
    QTest::newRow("C") << "C";
}

void TestPdmStyleDlg::numbersTakeEitherSeparator()
{
    QFETCH(QString, locale);
    // Must come before the dialog is built, since widgets take over the default locale when they
    // are constructed.
    QLocale::setDefault(QLocale(locale));
    PdmStyleDlg dialog{PdmSharedCurve(m_model->curve)};
    PdmStyleCurveLimitsWidget *page = dialog.limitsPage();
    page->manualRdb->setChecked(true);
    typeInto(page->digitsLed, QStringLiteral("1"));
    // typeInto() has already sent this signal once. Sending it again must leave the value alone,
    // and the curve does end up with 1 decimal.
    emit page->digitsLed->editingFinished();
    typeInto(page->limitFirstLed, QStringLiteral("2,5"));
    typeInto(page->limitLastLed, QStringLiteral("150.25"));
    // The comma is rewritten as a point in both locales, so "2,5" is shown as "2.5".
    QCOMPARE(page->limitFirstLed->text(), QStringLiteral("2.5"));
    dialog.okBtn->click();
    QCOMPARE(m_prompts.told, QStringList());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(m_model->own(m_model->curve, PdmStyle::LimitsAuto), QVariant(false));
    QCOMPARE(m_model->own(m_model->curve, PdmStyle::LimitsFirst).toDouble(), 2.5);
    // One decimal was chosen above, but the limit is stored as typed: 150.25 is not rounded to one
    // decimal.
    QCOMPARE(m_model->own(m_model->curve, PdmStyle::LimitsLast).toDouble(), 150.25);
    QCOMPARE(m_model->own(m_model->curve, PdmStyle::DimensionDigits).toInt(), 1);
}

void TestPdmStyleDlg::notANumberEmptiesTheField()
{
    PdmStyleDlg dialog{PdmSharedCurve(m_model->curve)};
    PdmStyleCurveLimitsWidget *page = dialog.limitsPage();
    page->manualRdb->setChecked(true);
    // Letters leave the field empty, so OK reports it as not filled in and does not take it as 0.
    typeInto(page->limitFirstLed, QStringLiteral("abc"));
    QCOMPARE(page->limitFirstLed->text(), QString());
    typeInto(page->limitLastLed, QStringLiteral("3"));
    dialog.okBtn->click();
    QCOMPARE(m_prompts.told, QStringList{QStringLiteral("Erro validando dados da aba \"Limites\".|Campo \"Limites: "
                                                        "Esquerda\" não preenchido.")});
}

void TestPdmStyleDlg::okWritesOwnValuesCancelNothing()
{
    // Cancel goes first on the same model. Had it written anything, the second pass would start
    // from that, and click() would then toggle the inversion back to false.
    for (const bool ok : {false, true}) {
        PdmStyleDlg dialog{PdmSharedCurve(m_model->curve)};
        PdmStyleCurveLimitsWidget *page = dialog.limitsPage();
        page->invChk->click();
        page->workUnitCmb->setEditText(QStringLiteral("ft"));
        (ok ? dialog.okBtn : dialog.cancelBtn)->click();
        QCOMPARE(m_model->own(m_model->curve, PdmStyle::LimitsInv), ok ? QVariant(true) : QVariant());
        // The range mode is stored as true on OK although its button was not touched here, unlike
        // the number of decimals checked below.
        QCOMPARE(m_model->own(m_model->curve, PdmStyle::LimitsAuto), ok ? QVariant(true) : QVariant());
        QCOMPARE(m_model->own(m_model->curve, PdmStyle::WorkUnit).toString(), ok ? QStringLiteral("ft") : QString());
        // Untouched inherited values are not copied onto the curve.
        QVERIFY(!m_model->own(m_model->curve, PdmStyle::DimensionDigits).isValid());
    }
}

void TestPdmStyleDlg::removingObjectStyle_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

void TestPdmStyleDlg::removingObjectStyle()
{
    QFETCH(bool, answer);
    // Gives the curve a style of its own to remove, and one whose loss shows both on the page and
    // in the stored value.
    m_model->curve->addObjectAttribute(QStringLiteral("pdmSLimitsLog"), true);
    m_prompts.answer = answer;
    PdmStyleDlg dialog{PdmSharedCurve(m_model->curve)};
    dialog.removeObjStyleBtn->click();
    // The question must be asked exactly once, whichever answer is given.
    QCOMPARE(m_prompts.asked, QStringList{QStringLiteral("PDMSTYLEDLG_REMOVEOBJSTYLESLOT|Atenção")});
    // After a yes the page already shows the log flag as inherited, before OK is clicked. After a
    // no it stays the curve's own.
    QCOMPARE(dialog.limitsPage()->logChk->styleSheet(), answer ? green : QString());
    dialog.okBtn->click();
    QCOMPARE(m_model->own(m_model->curve, PdmStyle::LimitsLog), answer ? QVariant() : QVariant(true));
}

void TestPdmStyleDlg::dimensionSwitchKeepsInvalidDimension()
{
    PdmStyleDlg dialog{PdmSharedCurve(m_model->multiple)};
    PdmStyleCurveLimitsWidget *page = dialog.limitsPage();
    // Manual mode with only the first limit typed leaves dimension 1 incomplete, which is what the
    // switch below has to notice.
    page->manualRdb->setChecked(true);
    typeInto(page->limitFirstLed, QStringLiteral("1"));
    dialog.dimensionSpn->setValue(2);
    // The spin box goes back to 1, so the user stays with the dimension that has the gap.
    QCOMPARE(dialog.dimensionSpn->value(), 1);
    // One message, although the spin box changed twice: setting it back must not start the check
    // again. The title does not name a tab, unlike the one shown on OK.
    QCOMPARE(m_prompts.told,
             QStringList{QStringLiteral("Erro validando dados.|Campo \"Limites: Direita\" não preenchido.")});
    // Completed, both dimensions are written on OK.
    typeInto(page->limitLastLed, QStringLiteral("2"));
    dialog.dimensionSpn->setValue(2);
    QCOMPARE(dialog.dimensionSpn->value(), 2);
    // The page now edits dimension 2, so this click must end up at position 1 in own(), while the
    // limits typed before belong to position 0.
    page->invChk->click();
    dialog.okBtn->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(m_model->own(m_model->multiple, PdmStyle::LimitsAuto, 0), QVariant(false));
    QCOMPARE(m_model->own(m_model->multiple, PdmStyle::LimitsLast, 0).toDouble(), 2.0);
    QCOMPARE(m_model->own(m_model->multiple, PdmStyle::LimitsInv, 1), QVariant(true));
}

void TestPdmStyleDlg::drawingWritesTouchedGroupsOnly()
{
    PdmStyleDlg dialog{PdmSharedCurve(m_model->curve)};
    PdmStyleDrawCurveWidget *page = dialog.drawPage();
    QVERIFY(page->markStyleGrb->styleSheet().contains(green));
    // A cleared line group touched once is completed as a solid black line of width 1.
    page->lineColorPicker->setCurrentColor(Qt::red);
    // Touching one field turns the whole group into the curve's own, so the green goes from the
    // group box and not just from the colour.
    QCOMPARE(page->lineStyleGrb->styleSheet(), QString());
    QCOMPARE(page->lineStyleCmb->currentIndex(), 1);
    QCOMPARE(page->lineWidthSpb->value(), 1);
    QVERIFY(page->markStyleGrb->styleSheet().contains(green));
    dialog.okBtn->click();
    const QByteArray bytes = m_model->own(m_model->curve, PdmStyle::StyleLinePen).toByteArray();
    QVERIFY(!bytes.isEmpty());
    QPen pen;
    QVERIFY(PdmStyleUtils::penFromBytes(bytes, &pen));
    QCOMPARE(pen.color(), QColor(Qt::red));
    QCOMPARE(pen.width(), 1);
    QCOMPARE(pen.style(), Qt::SolidLine);
    // The marker, text and plot type groups were not touched, so OK must leave them inherited. On
    // failure the message gives the number of the attribute.
    for (PdmStyle::Style other : {PdmStyle::StylePlotType, PdmStyle::StyleMarkStyle, PdmStyle::StyleMarkSize,
                                  PdmStyle::StyleMarkPen, PdmStyle::StyleTextFont, PdmStyle::StyleTextColor})
        QVERIFY2(!m_model->own(m_model->curve, other).isValid(), qPrintable(QString::number(other)));
}

void TestPdmStyleDlg::drawingWritesTheStoredLayout()
{
    // The page writes what the style readers and the catalogue's Lua functions read: the
    // same bytes as the style library's own writers.
    PdmStyleDlg dialog{PdmSharedCurve(m_model->curve)};
    PdmStyleDrawCurveWidget *page = dialog.drawPage();
    // These three changes touch one group each: line, marker and text. The values not set here are
    // filled in by the page, and the byte comparisons below cover them as well.
    page->lineColorPicker->setCurrentColor(Qt::red);
    page->markFillColorPicker->setCurrentColor(Qt::blue);
    page->fontSizeSpb->setValue(11);
    // The family depends on the fonts of the machine, so it is read from the page and not fixed in
    // the test.
    const QString family = page->fontCmb->currentText();
    QVERIFY(!family.isEmpty());
    dialog.okBtn->click();
    // The bytes also hold the cap and join of the pen, so the page has to use a square cap and a
    // bevel join as well as width 1 and a solid line.
    QCOMPARE(m_model->own(m_model->curve, PdmStyle::StyleLinePen).toByteArray(),
             PdmStyleUtils::penToBytes(QPen(QBrush(Qt::red, Qt::SolidPattern), 1, Qt::SolidLine, Qt::SquareCap,
                                            Qt::BevelJoin)));
    QCOMPARE(m_model->own(m_model->curve, PdmStyle::StyleMarkBrush).toByteArray(),
             PdmStyleUtils::brushToBytes(QBrush(Qt::blue, Qt::SolidPattern)));
    QFont font;
    QVERIFY(PdmStyleUtils::fontFromBytes(m_model->own(m_model->curve, PdmStyle::StyleTextFont).toByteArray(), &font));
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pointSize(), 11);
    // Equal bytes show that no other property of the font, such as its weight, differs from a font
    // made of family and size alone.
    QCOMPARE(m_model->own(m_model->curve, PdmStyle::StyleTextFont).toByteArray(),
             PdmStyleUtils::fontToBytes(QFont(family, 11)));
}

void TestPdmStyleDlg::drawingShowsWhatIsDrawn_data()
{
    QTest::addColumn<bool>("fromSemantic");
    QTest::addColumn<int>("typeIndex");
    QTest::addColumn<int>("markIndex");
    QTest::addColumn<QString>("markSize");
    QTest::addColumn<int>("fontSize");
    // Nothing defined: lines, no marker of size 0, the application's font, as the drawing takes them.
    QTest::newRow("defaults") << false << 0 << 0 << "0" << QFont().pointSize();
    // The plot type is stored as code 7 but stands at position 2 in the combo box. The marker's
    // code 3 is also its position.
    QTest::newRow("semantic's") << true << 2 << 3 << "4" << 9;
}

void TestPdmStyleDlg::drawingShowsWhatIsDrawn()
{
    QFETCH(bool, fromSemantic);
    QFETCH(int, typeIndex);
    QFETCH(int, markIndex);
    QFETCH(QString, markSize);
    QFETCH(int, fontSize);
    // The values go on the semantic and not on the curve, so the fields must be green in both
    // rows.
    if (fromSemantic) {
        m_model->semantic->addObjectAttribute(QStringLiteral("pdmSStylePlotType"), 7);
        m_model->semantic->addObjectAttribute(QStringLiteral("pdmSStyleMarkStyle"), 3);
        m_model->semantic->addObjectAttribute(QStringLiteral("pdmSStyleMarkSize"), 4);
        // Keeps the application's family and changes the size alone, so the check of the family
        // below holds for both rows.
        m_model->semantic->addObjectAttribute(QStringLiteral("pdmSStyleTextFont"),
                                              PdmStyleUtils::fontToBytes(QFont(QFont().family(), 9)));
    }
    PdmStyleDlg dialog{PdmSharedCurve(m_model->curve)};
    dialog.show();
    PdmStyleDrawCurveWidget *page = dialog.drawPage();
    QCOMPARE(page->typeCmb->currentIndex(), typeIndex);
    QCOMPARE(page->typeCmb->styleSheet(), green);
    QCOMPARE(page->markStyleCmb->currentIndex(), markIndex);
    QCOMPARE(page->markSizeSpb->text(), markSize);
    // The family as listed, else the one it resolves to.
    const QString family = QFont().family();
    QCOMPARE(page->fontCmb->currentText(),
             page->fontCmb->findText(family) >= 0 ? family : QFontInfo(QFont()).family());
    QCOMPARE(page->fontSizeSpb->text(), QString::number(fontSize));
    // Neither row sets a marker pen or a text colour, so black is what the page shows when they
    // are undefined.
    QCOMPARE(page->markBorderColorPicker->currentColor(), QColor(Qt::black));
    QCOMPARE(page->fontColorPicker->currentColor(), QColor(Qt::black));
    for (QGroupBox *box : {page->markStyleGrb, page->fontStyleGrb})
        QVERIFY2(box->styleSheet().contains(green), qPrintable(box->title()));
    // Shown is not defined: OK writes none of it.
    dialog.okBtn->click();
    for (PdmStyle::Style attribute : {PdmStyle::StylePlotType, PdmStyle::StyleMarkStyle, PdmStyle::StyleMarkSize,
                                      PdmStyle::StyleMarkPen, PdmStyle::StyleTextFont, PdmStyle::StyleTextColor})
        QVERIFY2(!m_model->own(m_model->curve, attribute).isValid(), qPrintable(QString::number(attribute)));
}

// The stored codes have gaps, the combo positions do not: 0, 1, 7 and 8 stand at 0 to 3. An
// unknown code such as 5 is shown as lines and comes back as 0, so that conversion cannot be
// reversed.
void TestPdmStyleDlg::plotTypeCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("back");
    QTest::newRow("lines") << 0 << 0 << 0;
    QTest::newRow("steps") << 1 << 1 << 1;
    QTest::newRow("smooth") << 7 << 2 << 7;
    QTest::newRow("bars") << 8 << 3 << 8;
    QTest::newRow("unknown") << 5 << 0 << 0;
}

void TestPdmStyleDlg::plotTypeCodes()
{
    QFETCH(int, code);
    QFETCH(int, index);
    QFETCH(int, back);
    QCOMPARE(plotTypeToIndex(code), index);
    QCOMPARE(indexToPlotType(index), back);
    m_model->curve->addObjectAttribute(QStringLiteral("pdmSStylePlotType"), code);
    PdmStyleDlg dialog{PdmSharedCurve(m_model->curve)};
    QComboBox *combo = dialog.drawPage()->typeCmb;
    QCOMPARE(combo->count(), 4);
    QCOMPARE(combo->currentIndex(), index);
    QCOMPARE(combo->itemText(2), QStringLiteral("Gráfico com curvas suavizadas"));
    // Touching the combo makes the type the curve's own, coded back.
    combo->setCurrentIndex((index + 1) % 4);
    // Setting the current index again would raise no change signal, so the combo box goes to a
    // neighbour first. For bars it moves from 3 to (3 + 1) % 4 = 0 and back to 3.
    combo->setCurrentIndex(index);
    dialog.okBtn->click();
    // For the unknown code the stored 5 is replaced by 0 once the combo box has been touched.
    QCOMPARE(m_model->own(m_model->curve, PdmStyle::StylePlotType).toInt(), back);
}

// Supplies main() with the application object that widgets need. The include after it is required
// because a class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestPdmStyleDlg)
#include "tst_pdmStyleDlg.moc"

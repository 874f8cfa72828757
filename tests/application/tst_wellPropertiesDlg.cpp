/*
 * Opens WellPropertiesDlg on wells of a fresh Project, edits its widgets, presses OK and compares
 * the wells, the message boxes and the undo stack. A typical test adds wells with addWell(),
 * builds the dialog with open() and confirms with pressOk(), which returns the boxes as
 * "title|text". The undo manager is one shared instance, so init() and cleanup() clear it around
 * every test and data row. Some tests work a layer lower, on the attribute-group save commands or
 * on OriginWidget alone, and the last one goes through a SQLite project on disk.
 */
#include "propertiesDlgTestHelpers.h"
#include "modalAnswerer.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include "attributeDlg.h"
#include "attributeEditorWidget.h"
#include "datumReferenceWidget.h"
#include "geoData.h"
#include "geoDataCoordEditorWidget.h"
#include "originWidget.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurveGroup.h"
#include "pdmGroupIndexRef.h"
#include "pdmDataManager.h"
#include "pdmOrigin.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "pdmuOriginControl.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmuWellSymbol.h"
#include "propertiesUtils.h"
#include "project.h"
#include "projectManager.h"
#include "sqliteProjectDAO.h"
#include "propertiesDialogFactory.h"
#include "wellPropertiesDlg.h"
#include "wellPropertiesWidget.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// Rotary table 30 ft (9.144 m) above a ground at 9 m.
void enterLandDatum(DatumReferenceWidget *datum)
{
    // Fills the widgets only; the well changes when OK is pressed. The egl fields are the ones a
    // land well shows, so callers open a well whose isLand is true.
    datum->rtLineEdit->setText(QStringLiteral("30"));
    datum->rtComboBox->setCurrentText(QStringLiteral("ft"));
    datum->eglLineEdit->setText(QStringLiteral("9"));
    datum->eglComboBox->setCurrentText(QStringLiteral("m"));
}
} // namespace

class TstWellPropertiesDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tabsAndRefusal();
    void factoryResolvesEachObjectOnce();
    void nameChecks_data();
    void nameChecks();
    void oneOkIsOneStep();
    void datumValidation_data();
    void datumValidation();
    void storedDatumDoesNotBlockOtherFields();
    void typedNumbersUnderPortuguese_data();
    void typedNumbersUnderPortuguese();
    void severalWellsDatum();
    void bareWellDatum();
    void projectionCodes();
    void degMinSecToggleKeepsPosition_data();
    void degMinSecToggleKeepsPosition();
    void attributeGroupSaves();
    void curveGroupAttributeSaves();
    void attributeAddedThroughTheDialog();
    void attributeSemanticThroughTheChooser();
    void reclassification();
    void originPage();
    void originCommonValues_data();
    void originCommonValues();
    void originCommentApply_data();
    void originCommentApply();
    void sqliteRoad();

private:
    PdmSharedWell addWell(const QString &name, bool land = true);
    WellPropertiesDlg *open(const QList<PdmSharedWell> &wells);
    // The same stack the dialog pushes its command on, so count() after an OK tells whether the OK
    // produced a step.
    static PdmuUndoStack *stack() { return PdmuUndoManager::instance()->undoStack(); }
    // OK with the message boxes answered; the titles and texts seen.
    QStringList pressOk(WellPropertiesDlg *dialog);

    TestSettingsSandbox m_sandbox;
    // The order of these members is also their lifetime: the project is given the address of
    // m_folders, and the dialog the raw pointer of m_project. Destruction runs backwards, dialog
    // first, so neither pointer outlives its target.
    PdmfmAppFolders m_folders;
    std::unique_ptr<Project> m_project;
    std::unique_ptr<WellPropertiesDlg> m_dialog;
};

void TstWellPropertiesDlg::initTestCase()
{
    // Units are loaded once for the run. The datum tests depend on them: they compare feet with
    // metres and expect seconds to be refused as a distance.
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstWellPropertiesDlg::init()
{
    PdmuUndoManager::instance()->clear();
    m_project = std::make_unique<Project>(&m_folders, nullptr);
    // The root object is made by the project's own data manager and then set as its root, because
    // addWell() and the tests reach the wells through pdmProject().
    PdmSharedProject root = m_project->dataManager()->createShared(new PdmProject);
    root->setName(QStringLiteral("Bacia"));
    m_project->setProject(root);
}

void TstWellPropertiesDlg::cleanup()
{
    // The order matters. The dialog goes first since it works on the project's raw pointer, then
    // the undo commands, some of which were given the data manager, and the project last. The
    // locale is put back here because cleanup() also runs after a failed test, when the lines at
    // the end of that test were skipped.
    m_dialog.reset();
    PdmuUndoManager::instance()->clear();
    m_project.reset();
    QLocale::setDefault(QLocale::c());
}

PdmSharedWell TstWellPropertiesDlg::addWell(const QString &name, bool land)
{
    PdmSharedWell well = m_project->dataManager()->createShared(new PdmWell(name));
    // Writes the land attribute even for the default, so a well from this helper already has one
    // datum attribute. bareWellDatum() needs a well without any and therefore builds its own.
    well->setIsLand(land);
    m_project->pdmProject()->addWell(PdmWellHandle(well));
    return well;
}

WellPropertiesDlg *TstWellPropertiesDlg::open(const QList<PdmSharedWell> &wells)
{
    // m_dialog owns the dialog, so the returned pointer, and any page or widget taken from it, is
    // valid only until the next open() or cleanup(). Tests that reopen must fetch their widgets
    // again. A null result means that init() refused the wells.
    m_dialog = std::make_unique<WellPropertiesDlg>(m_project.get(), wells);
    if (!m_dialog->init())
        return nullptr;
    return m_dialog.get();
}

QStringList TstWellPropertiesDlg::pressOk(WellPropertiesDlg *dialog)
{
    // Calls the OK handler directly, without a button. An empty list means that no message box
    // came up; a refused OK shows as one "title|text" entry.
    return boxesSeenDuring([dialog] { dialog->okRequested(); });
}

void TstWellPropertiesDlg::tabsAndRefusal()
{
    const PdmSharedWell p1 = addWell(QStringLiteral("P1"));
    WellPropertiesDlg *dialog = open({p1});
    QVERIFY(dialog);
    QStringList tabs;
    for (int i = 0; i < dialog->propertiesTab->count(); ++i)
        tabs << dialog->propertiesTab->tabText(i);
    QCOMPARE(tabs, (QStringList{"Gerais", "Datum Vertical", "Atributos", "Origem", "Geometria"}));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Propriedades"));
    // The well without origin got one when the dialog opened, outside the undo stack.
    QVERIFY(p1->origin().data());
    QCOMPARE(stack()->count(), 0);

    // An origin that cannot be loaded: no dialog, one critical box.
    const PdmSharedWell broken = addWell(QStringLiteral("P9"));
    // A handle with an id but a null data manager has nothing to load the origin from. This
    // differs from the well P1 above, which has no origin at all and simply gets a new one.
    broken->setOrigin(PdmHandle<PdmOrigin>(PdmId(4242), nullptr));
    // Must exist before init() runs: the critical box is modal and would wait for a user if
    // nothing answered it.
    ModalAnswerer answerer;
    m_dialog = std::make_unique<WellPropertiesDlg>(m_project.get(), QList<PdmSharedWell>{broken});
    QVERIFY(!m_dialog->init());
    QCOMPARE(answerer.titles, QStringList{"Erro"});
    QCOMPARE(answerer.texts, QStringList{"Erro ao carregar propriedades."});
}

void TstWellPropertiesDlg::factoryResolvesEachObjectOnce()
{
    const PdmSharedWell p1 = addWell(QStringLiteral("P1"));
    const PdmSharedWell p2 = addWell(QStringLiteral("P2"));
    // The list mixes what resolve() has to sort out: P2, a text that is no id, P1, P2 again and an
    // id no object has. The result {p2, p1} keeps the order of first appearance, drops the
    // repetition and skips the other two without failing.
    const QVariantList values{QVariant::fromValue(p2->id()), QStringLiteral("text"), QVariant::fromValue(p1->id()),
                              QVariant::fromValue(p2->id()), QVariant::fromValue(PdmId(999999))};
    const QList<PdmSharedBaseObject> objects = PropertiesDialogFactory::resolve(0x1, m_project.get(), values);
    QCOMPARE(objects, (QList<PdmSharedBaseObject>{p2, p1}));
    // create() returns a raw pointer that the caller owns, hence the unique_ptr.
    std::unique_ptr<PropertiesDlg> dialog(PropertiesDialogFactory::create(0x1, m_project.get(), values));
    auto *wells = qobject_cast<WellPropertiesDlg *>(dialog.get());
    QVERIFY(wells);
    QCOMPARE(wells->wells(), (QList<PdmSharedWell>{p2, p1}));
    // The step is named after the first resolved object, here P2 and not the alphabetically first
    // P1; "e outros" is added because there is more than one.
    QCOMPARE(wells->changeCommand()->text(), QStringLiteral("- Alteração de propriedades: P2 e outros"));
    // Nothing resolves, or a kind nobody registered: no dialog.
    QVERIFY(!PropertiesDialogFactory::create(0x1, m_project.get(), {QVariant::fromValue(PdmId(999999))}));
    QVERIFY(!PropertiesDialogFactory::create(0x100000, m_project.get(), values));
}

void TstWellPropertiesDlg::nameChecks_data()
{
    // An empty message means that OK is accepted. "stored" is the name the well must have after
    // OK: the old one for a refused entry, the trimmed one for an accepted entry.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored");
    const QString header = QStringLiteral("Falha ao validar propriedades gerais do poço.\n");
    QTest::newRow("blanks") << "   " << header + "Campos obrigatórios não preenchidos:\n   Nome\n" << "P1";
    QTest::newRow("another well's") << "P2" << header + "Nome inválido: P2\nJá existe outro poço com este mesmo nome."
                                    << "P1";
    // Trimmed before the check: "P2 " is the other well's name too.
    QTest::newRow("another well's with a blank")
        << "P2 " << header + "Nome inválido: P2\nJá existe outro poço com este mesmo nome." << "P1";
    // The search for another well with the same name has to leave out the well being edited, or
    // confirming an unchanged name would be refused.
    QTest::newRow("its own") << "P1" << QString() << "P1";
    QTest::newRow("new, trimmed") << " P3 " << QString() << "P3";
}

void TstWellPropertiesDlg::nameChecks()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    const PdmSharedWell p1 = addWell(QStringLiteral("P1"));
    // The second well exists only to own the name "P2" that some rows try to take.
    addWell(QStringLiteral("P2"));
    WellPropertiesDlg *dialog = open({p1});
    dialog->wellPage()->nameLed->setText(typed);
    const QStringList seen = pressOk(dialog);
    QCOMPARE(seen, message.isEmpty() ? QStringList() : QStringList{"Erro validando dados.|" + message});
    QCOMPARE(p1->name(), stored);
    // A refused OK keeps the entry.
    if (!message.isEmpty())
        QCOMPARE(dialog->wellPage()->nameLed->text(), typed);
}

void TstWellPropertiesDlg::oneOkIsOneStep()
{
    const PdmSharedWell p1 = addWell(QStringLiteral("P1"));
    WellPropertiesDlg *dialog = open({p1});
    DatumReferenceWidget *datum = dialog->findChild<DatumReferenceWidget *>();
    QVERIFY(datum);
    QVERIFY(!datum->marineCheckBox->isChecked());
    enterLandDatum(datum);
    QCOMPARE(pressOk(dialog), QStringList());
    // The rotary table and the ground elevation, each with its unit, were both changed, yet they
    // must arrive as one step so that a single undo takes back the whole OK.
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(stack()->undoText(), QStringLiteral("- Alteração de propriedades: P1"));
    double rt = 0, egl = 0;
    Unit rtUnit, eglUnit;
    p1->rotaryTable(&rt, &rtUnit);
    p1->groundElevation(&egl, &eglUnit);
    QCOMPARE(rt, 30.0);
    QCOMPARE(rtUnit.symbol(), QStringLiteral("ft"));
    QCOMPARE(egl, 9.0);
    stack()->undo();
    // Called without arguments, rotaryTable() tells whether the value exists. Undo has to remove
    // the value and not store a zero, because a well without one is a state of its own.
    QVERIFY(!p1->rotaryTable());
    stack()->redo();
    QVERIFY(p1->rotaryTable(&rt));
    QCOMPARE(rt, 30.0);

    // Reopened and confirmed without edits: no step.
    dialog = open({p1});
    QCOMPARE(pressOk(dialog), QStringList());
    QCOMPARE(stack()->count(), 1);

    // Cancel after edits changes nothing.
    dialog = open({p1});
    dialog->wellPage()->nameLed->setText(QStringLiteral("P7"));
    dialog->reject();
    QCOMPARE(p1->name(), QStringLiteral("P1"));
    QCOMPARE(stack()->count(), 1);
}

void TstWellPropertiesDlg::datumValidation_data()
{
    // "other" is the ground elevation in the land rows and the bathymetry in the marine ones. An
    // empty reason means that the pair is valid; datumValidation() puts the common first line of
    // the message before a non-empty one.
    QTest::addColumn<bool>("land");
    QTest::addColumn<QString>("rt");
    QTest::addColumn<QString>("rtUnit");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("otherUnit");
    QTest::addColumn<QString>("reason");
    const QString higher = QStringLiteral("A elevação da mesa rotativa deve ser maior que a elevação do terreno.\n");
    // Equal heights are refused: the rotary table must lie strictly above the ground.
    QTest::newRow("10 m / 10 m") << true << "10" << "m" << "10" << "m" << higher;
    QTest::newRow("10 m / 0 m") << true << "10" << "m" << "0" << "m" << QString();
    // Below sea level is valid: a sea floor, a depression.
    QTest::newRow("5 m / -2 m") << true << "5" << "m" << "-2" << "m" << QString();
    QTest::newRow("-390 m / -400 m") << true << "-390" << "m" << "-400" << "m" << QString();
    // The signs count: -20 lies below -15.3, although 20 is the larger number. In the row before,
    // -390 lies above -400 and is accepted.
    QTest::newRow("-20 m / -15,3 m") << true << "-20" << "m" << "-15.3" << "m" << higher;
    QTest::newRow("30 ft / 9 m") << true << "30" << "ft" << "9" << "m" << QString();
    // As bare numbers 29 is greater than 9, but 29 ft is 8.8392 m and so lies below the 9 m
    // ground. With 30 ft, 9.144 m, the pair passes. The two rows together show that the values are
    // converted before they are compared.
    QTest::newRow("29 ft / 9 m") << true << "29" << "ft" << "9" << "m" << higher;
    QTest::newRow("rotary table in seconds")
        << true << "30" << "s" << "9" << "m" << "A unidade da elevação da mesa rotativa não é uma unidade de distância.\n";
    QTest::newRow("unknown unit") << true << "30" << "xyz" << "9" << "m"
                                  << "A unidade da elevação da mesa rotativa não é uma unidade de distância.\n";
    // A missing unit is allowed, unlike an unknown one: "xyz" is refused as no distance unit, an
    // empty text is not.
    QTest::newRow("no unit") << true << "30" << "" << "9" << "m" << QString();
    QTest::newRow("ground in seconds") << true << "30" << "m" << "9" << "s"
                                       << "A unidade da elevação do terreno não é uma unidade de distância.\n";
    QTest::newRow("marine, bathymetry in seconds")
        << false << "30" << "m" << "900" << "s" << "A unidade da batimetria não é uma unidade de distância.\n";
    // For a marine well 3 m against 900 m is accepted, since the bathymetry takes no part in the
    // height comparison. Its unit is still checked, as the row before shows.
    QTest::newRow("marine, values not compared") << false << "3" << "m" << "900" << "m" << QString();
    QTest::newRow("no number") << true << "abc" << "m" << "0" << "m"
                               << "O valor de \"Elevação da mesa rotativa (MR):\" não é um número.\n";
}

void TstWellPropertiesDlg::datumValidation()
{
    QFETCH(bool, land);
    QFETCH(QString, rt);
    QFETCH(QString, rtUnit);
    QFETCH(QString, other);
    QFETCH(QString, otherUnit);
    QFETCH(QString, reason);
    const PdmSharedWell p1 = addWell(QStringLiteral("P1"), land);
    WellPropertiesDlg *dialog = open({p1});
    DatumReferenceWidget *datum = dialog->findChild<DatumReferenceWidget *>();
    datum->rtLineEdit->setText(rt);
    datum->rtComboBox->setCurrentText(rtUnit);
    (land ? datum->eglLineEdit : datum->batLineEdit)->setText(other);
    (land ? datum->eglComboBox : datum->batComboBox)->setCurrentText(otherUnit);
    // The datum check comes first: an empty name is not reported with it.
    dialog->wellPage()->nameLed->clear();
    QString message;
    // validate() returns true and leaves the message empty for a valid pair, so both results are
    // checked against the same reason.
    QCOMPARE(datum->validate(message), reason.isEmpty());
    QCOMPARE(message, reason.isEmpty() ? QString() : "Falha ao validar propriedades do datum vertical.\n" + reason);
    // OK is pressed only in the refused rows. In the valid ones the name cleared above would be
    // refused next, which is not what this test is about.
    if (!reason.isEmpty()) {
        QCOMPARE(pressOk(dialog), QStringList{"Erro validando dados.|" + message});
        QCOMPARE(stack()->count(), 0);
    }
}

// A well stored with a datum that fails the checks (a LIS import once stored MR -15.240 m over a
// ground of -15,3 m) still takes a new name; the datum is checked when it is edited.
void TstWellPropertiesDlg::storedDatumDoesNotBlockOtherFields()
{
    const PdmSharedWell p1 = addWell(QStringLiteral("P1"), true);
    // Set on the well directly, past the checks of the dialog: the rotary table at -15240 m lies
    // far below the ground at -15.3 m, a pair the datum page would refuse if it were typed.
    QVERIFY(p1->setRotaryTable(-15240, Unit(QStringLiteral("m"))));
    QVERIFY(p1->setGroundElevation(-15.3, Unit(QStringLiteral("m"))));
    WellPropertiesDlg *dialog = open({p1});
    QVERIFY(dialog);
    dialog->wellPage()->nameLed->setText(QStringLiteral("P1 corrigido"));
    // The new name is stored although the datum pair breaks the rule, because neither datum field
    // was touched. Checking the pair on every OK would lock such a well against all edits.
    QCOMPARE(pressOk(dialog), QStringList());
    QCOMPARE(p1->name(), QStringLiteral("P1 corrigido"));
    QCOMPARE(stack()->count(), 1);
    double rt = 0;
    QVERIFY(p1->rotaryTable(&rt));
    QCOMPARE(rt, -15240.0);

    // Edited, the pair is checked: still lower than the ground, refused.
    dialog = open({p1});
    DatumReferenceWidget *datum = dialog->findChild<DatumReferenceWidget *>();
    // Changing one field is enough to have the whole pair checked: the new -16000 is compared with
    // the stored -15.3 and refused. With 25 in its place the pair is valid.
    datum->rtLineEdit->setText(QStringLiteral("-16000"));
    QString message;
    QVERIFY(!datum->validate(message));
    QVERIFY(message.contains(QStringLiteral("deve ser maior que a elevação do terreno")));
    // Corrected, with the sea floor below sea level: accepted.
    datum->rtLineEdit->setText(QStringLiteral("25"));
    // The refused call left its text here. It is emptied so that a failure of the next check
    // prints the text of that call.
    message.clear();
    QVERIFY2(datum->validate(message), qPrintable(message));
}

void TstWellPropertiesDlg::typedNumbersUnderPortuguese_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::newRow("decimal comma") << "10,5" << 10.5;
    // In Brazilian Portuguese the point separates thousands, so a reading by locale alone could
    // give 12345. The field has to take both the comma and the point as the decimal sign.
    QTest::newRow("decimal point") << "12.345" << 12.345;
}

void TstWellPropertiesDlg::typedNumbersUnderPortuguese()
{
    QFETCH(QString, typed);
    QFETCH(double, stored);
    // Set before the dialog is built, so that its fields are created under this locale.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // A marine well, so the typed height is not compared with a ground elevation and only the
    // reading of the number is tested.
    const PdmSharedWell p1 = addWell(QStringLiteral("P1"), false);
    WellPropertiesDlg *dialog = open({p1});
    DatumReferenceWidget *datum = dialog->findChild<DatumReferenceWidget *>();
    datum->rtLineEdit->clear();
    // Key events instead of setText(): a validator on the field acts on typed keys but does not
    // hold back setText(). The comparison after it shows that no character was swallowed, the
    // comma or point included.
    QTest::keyClicks(datum->rtLineEdit, typed);
    QCOMPARE(datum->rtLineEdit->text(), typed);
    datum->rtComboBox->setCurrentText(QStringLiteral("m"));
    QCOMPARE(pressOk(dialog), QStringList());
    double rt = 0;
    QVERIFY(p1->rotaryTable(&rt));
    QCOMPARE(rt, stored);
}

void TstWellPropertiesDlg::severalWellsDatum()
{
    const PdmSharedWell a = addWell(QStringLiteral("A"), true);
    const PdmSharedWell b = addWell(QStringLiteral("B"), false);
    const PdmSharedWell c = addWell(QStringLiteral("C"), true);
    a->setRotaryTable(10.0, Unit(QStringLiteral("m")));
    // Differs from the other wells by 1e-10 and in its unit. The field still shows a common "10",
    // so the numbers are compared with a tolerance and without conversion, while the unit box
    // shows "*" for units that differ.
    b->setRotaryTable(10.0000000001, Unit(QStringLiteral("ft")));
    c->setRotaryTable(10.0, Unit(QStringLiteral("m")));
    a->setGroundElevation(1.0, Unit(QStringLiteral("m")));
    // Only A and C have a ground elevation, 1 m and 2 m, so the field shows the text for differing
    // values. C's 2 m is read again at the end to prove that this text did not overwrite it.
    c->setGroundElevation(2.0, Unit(QStringLiteral("m")));
    a->setWorkDatum(PdmDepthVisualizationMode(1));
    b->setWorkDatum(PdmDepthVisualizationMode(4));
    c->setWorkDatum(PdmDepthVisualizationMode(1));
    WellPropertiesDlg *dialog = open({a, b, c});
    DatumReferenceWidget *datum = dialog->findChild<DatumReferenceWidget *>();
    QCOMPARE(datum->marineCheckBox->text(), QStringLiteral("Poço marinho (valores diferentes)"));
    QCOMPARE(datum->marineCheckBox->checkState(), Qt::PartiallyChecked);
    QCOMPARE(datum->rtLineEdit->text(), QStringLiteral("10"));
    QCOMPARE(datum->rtComboBox->currentText(), QStringLiteral("*"));
    QCOMPARE(datum->eglLineEdit->text(), QStringLiteral("(valores diferentes)"));
    QCOMPARE(datum->workDatumComboBox->count(), 5);
    QCOMPARE(datum->workDatumComboBox->currentText(), QStringLiteral("(valores diferentes)"));
    QCOMPARE(dialog->wellPage()->nameLed->text(), QStringLiteral("(valores diferentes)"));
    // Names are unique within a project, so one name cannot be given to several wells, and the
    // field is locked.
    QVERIFY(dialog->wellPage()->nameLed->isReadOnly());

    // A value typed while the units differ would mean different heights: refused.
    datum->rtLineEdit->setText(QStringLiteral("25"));
    QCOMPARE(pressOk(dialog),
             QStringList{"Erro validando dados.|Falha ao validar propriedades do datum vertical.\nOs poços têm unidades "
                         "diferentes: escolha a unidade de \"Elevação da mesa rotativa (MR):\".\n"});
    QCOMPARE(stack()->count(), 0);
    // Back to the text the field opened with, so it no longer counts as edited. The next OK then
    // passes with the unit box still at "*", and B keeps its feet.
    datum->rtLineEdit->setText(QStringLiteral("10"));
    // All land, through the tri-state box; the work datum "Mesa Rotativa" for all three.
    datum->marineCheckBox->setCheckState(Qt::Unchecked);
    datum->workDatumComboBox->setCurrentIndex(1);
    // Land flag and work datum change on three wells, and still only one step is pushed, named
    // after the first well.
    QCOMPARE(pressOk(dialog), QStringList());
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(stack()->undoText(), QStringLiteral("- Alteração de propriedades: A e outros"));
    for (const PdmSharedWell &well : {a, b, c}) {
        QVERIFY(well->isLand());
        PdmDepthVisualizationMode mode;
        well->workDatum(&mode);
        QCOMPARE(mode.datum(), 8);
    }
    // The values the wells differed on are kept.
    double ground = 0;
    c->groundElevation(&ground);
    QCOMPARE(ground, 2.0);
    Unit unit;
    // The value is not wanted here, so null is passed for it. B still has ft: the shared "10" in
    // the field did not spread the unit of the other wells.
    b->rotaryTable(nullptr, &unit);
    QCOMPARE(unit.symbol(), QStringLiteral("ft"));
}

// A well without any datum attribute reads as a marine well at sea level, and an untouched OK
// writes nothing; a unit changed alone relabels the value without converting it.
void TstWellPropertiesDlg::bareWellDatum()
{
    // Built without addWell(), which would write the land attribute that this well must lack.
    const PdmSharedWell p1 = m_project->dataManager()->createShared(new PdmWell(QStringLiteral("P1")));
    m_project->pdmProject()->addWell(PdmWellHandle(p1));
    WellPropertiesDlg *dialog = open({p1});
    DatumReferenceWidget *datum = dialog->findChild<DatumReferenceWidget *>();
    QVERIFY(datum->marineCheckBox->isChecked());
    QVERIFY(!datum->batLineEdit->isHidden());
    QVERIFY(datum->eglLineEdit->isHidden());
    QCOMPARE(datum->rtLineEdit->text(), QStringLiteral("0"));
    QCOMPARE(datum->rtComboBox->currentText(), QString());
    QCOMPARE(datum->workDatumComboBox->currentText(), QStringLiteral("Dado medido"));
    QCOMPARE(pressOk(dialog), QStringList());
    QCOMPARE(stack()->count(), 0);
    // Starts as true so that the check proves isLand() reported the attribute missing. The page
    // shows such a well as marine, but that default must not be written back by an untouched OK.
    bool exists = true;
    p1->isLand(&exists);
    QVERIFY(!exists);

    // Set directly on the well, which leaves the undo stack empty, so the single step counted
    // below comes from the unit change. The number stays: 10 m becomes 10 ft, not 32.8 ft.
    p1->setRotaryTable(10, Unit(QStringLiteral("m")));
    dialog = open({p1});
    datum = dialog->findChild<DatumReferenceWidget *>();
    datum->rtComboBox->setCurrentText(QStringLiteral("ft"));
    QCOMPARE(pressOk(dialog), QStringList());
    QCOMPARE(stack()->count(), 1);
    double rt = 0;
    Unit unit;
    p1->rotaryTable(&rt, &unit);
    QCOMPARE(rt, 10.0);
    QCOMPARE(unit.symbol(), QStringLiteral("ft"));
}

void TstWellPropertiesDlg::degMinSecToggleKeepsPosition_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // The number of button changes decides the form in which OK finds the fields: the loop presses
    // degrees-minutes-seconds first and then alternates, so 1 or 3 end in that form and 2 ends in
    // decimal degrees.
    QTest::addColumn<int>("toggles");
    // Between -1 and 0 degrees the sign must survive the toggles.
    QTest::newRow("-0.5 -0.25 twice") << -0.5 << -0.25 << 2;
    QTest::newRow("-0.5 -0.25 left in DMS") << -0.5 << -0.25 << 3;
    QTest::newRow("-43.2 -22.9 left in DMS") << -43.2 << -22.9 << 1;
}

void TstWellPropertiesDlg::degMinSecToggleKeepsPosition()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, toggles);
    const PdmSharedWell p1 = addWell(QStringLiteral("P1"));
    p1->setProjection(GeoDataCoordEditorWidget::wktOfEpsg(4674));
    p1->setPos(x, y);
    WellPropertiesDlg *dialog = open({p1});
    GeoDataCoordEditorWidget *editor = dialog->wellPage()->coordEditor;
    QCOMPARE(editor->type(), int(GeoDataCoordEditorWidget::LatLong));
    for (int i = 0; i < toggles; ++i)
        (i % 2 ? editor->decimalButton() : editor->degMinSecButton())->setChecked(true);
    QCOMPARE(pressOk(dialog), QStringList());
    // QCOMPARE on doubles forgives small rounding errors, so the empty undo stack below is the
    // stricter proof: converting to degrees, minutes and seconds and back must not count as an
    // edit, even when the fields are still in that form at OK.
    QCOMPARE(p1->x(), x);
    QCOMPARE(p1->y(), y);
    QCOMPARE(stack()->count(), 0);

    // A typed minute in DMS moves the well on its own side of the equator.
    dialog = open({p1});
    editor = dialog->wellPage()->coordEditor;
    editor->degMinSecButton()->setChecked(true);
    // The argument true picks the latitude. 0 minutes and 36 seconds are 36 / 3600 = 0.01 degree,
    // added away from the equator to the whole degrees that stay: -22.9 becomes -22.01. For -0.25
    // the degrees are 0, so the sign has to be kept apart from the number to give -0.01. The
    // longitude was not touched and must not move.
    editor->minutesEdit(true)->setText(QStringLiteral("0"));
    editor->secondsEdit(true)->setText(QStringLiteral("36"));
    QCOMPARE(pressOk(dialog), QStringList());
    QCOMPARE(p1->x(), x);
    QVERIFY(p1->y() < 0);
    QVERIFY(std::fabs(p1->y() - (std::trunc(y) - 0.01)) < 1e-9);
}

void TstWellPropertiesDlg::projectionCodes()
{
    // A text as an older program wrote it: re-exporting it would change the text.
    const QString wkt = GeoDataCoordEditorWidget::wktOfEpsg(31984);
    // The two leading blanks make the text differ from what the library exports for the same
    // system. If the dialog rewrote the projection anywhere, the byte comparisons further down
    // would notice it.
    const QString stored = QStringLiteral("  ") + wkt;
    const PdmSharedWell p1 = addWell(QStringLiteral("P1"));
    const PdmSharedWell p2 = addWell(QStringLiteral("P2"));
    p1->setProjection(stored);
    p2->setProjection(stored);
    // Different x and equal y, so that one coordinate field shows the text for differing values
    // and the other a common number. In coordinateEdit() false picks x and true picks y.
    p1->setPos(500000, 7400000);
    p2->setPos(510000, 7400000);
    WellPropertiesDlg *dialog = open({p1, p2});
    GeoDataCoordEditorWidget *editor = dialog->wellPage()->coordEditor;
    QCOMPARE(editor->typeCombo()->currentText(), QStringLiteral("Projetada"));
    QCOMPARE(editor->coordinateEdit(false)->text(), QStringLiteral("(valores diferentes)"));
    QCOMPARE(editor->coordinateEdit(true)->text(), QStringLiteral("7400000"));
    // The projection the wells have, chosen again: no command.
    editor->projectionCombo()->setCurrentIndex(editor->projectionCombo()->findData(31984));
    // One code for each well. Here 0 goes with leaving the projection alone, since the chosen
    // system is the one the wells have despite the blanks in their text; further down 1 goes with
    // clearing it.
    QCOMPARE(editor->referenceCodes(), (QList<int>{0, 0}));
    QCOMPARE(pressOk(dialog), QStringList());
    QCOMPARE(stack()->count(), 0);

    // One typed coordinate moves both wells, each keeping the other one.
    dialog = open({p1, p2});
    editor = dialog->wellPage()->coordEditor;
    // The comma is taken as the decimal sign although the default locale is C here, and the wells
    // store 7500000.5. The x field still shows the text for differing values, so 500000 and 510000
    // stay with their wells.
    editor->coordinateEdit(true)->setText(QStringLiteral("7500000,5"));
    QCOMPARE(pressOk(dialog), QStringList());
    QCOMPARE(p1->x(), 500000.0);
    QCOMPARE(p2->x(), 510000.0);
    QCOMPARE(p2->y(), 7500000.5);

    // "Sem projeção" clears; undo gives back the text byte for byte.
    dialog = open({p1, p2});
    editor = dialog->wellPage()->coordEditor;
    editor->typeCombo()->setCurrentIndex(editor->typeCombo()->findData(int(GeoDataCoordEditorWidget::NoProjection)));
    QCOMPARE(editor->referenceCodes(), (QList<int>{1, 1}));
    QCOMPARE(pressOk(dialog), QStringList());
    QVERIFY(p1->projection().isEmpty());
    stack()->undo();
    // Undo has to put back the stored text itself. A projection exported again from the parsed
    // system would come without the two leading blanks.
    QCOMPARE(p1->projection(), stored);
    QCOMPARE(p2->projection(), stored);

    // "Lat/Long" without a geographic system is refused.
    dialog = open({p1});
    editor = dialog->wellPage()->coordEditor;
    // Only the type is switched; the system of the well is still a projected one, so there is no
    // geographic system for the new type. The refused OK leaves the dialog open, and the lines
    // below go on with the same editor.
    editor->typeCombo()->setCurrentIndex(editor->typeCombo()->findData(int(GeoDataCoordEditorWidget::LatLong)));
    QCOMPARE(pressOk(dialog), QStringList{"Erro validando dados.|Falha ao validar propriedades gerais do poço.\nUma "
                                          "projeção deve ser definida para o tipo de coordenadas \"Lat/Long\""});
    // A system of PROJ's list typed in the search field is chosen.
    editor->searchEdit()->setText(QStringLiteral("4674"));
    // setText() does not emit editingFinished, so the signal that starts the search is sent by
    // hand.
    emit editor->searchEdit()->editingFinished();
    QCOMPARE(editor->projectionCombo()->currentData().toInt(), 4674);
    QCOMPARE(editor->typeCombo()->currentText(), QStringLiteral("Lat/Long"));
    // The projected values as they stand are no longitude and latitude: refused until retyped.
    QString checked;
    // The x of the well, 500000, is still in the field and is now read as a longitude, far outside
    // -180 to 180. Choosing another system does not convert the coordinates.
    QVERIFY(!editor->checkCoordinates(checked));
    QCOMPARE(checked, QStringLiteral("Longitude deve estar entre -180 e 180."));
    editor->coordinateEdit(false)->setText(QStringLiteral("-43,2"));
    editor->coordinateEdit(true)->setText(QStringLiteral("-22,9"));
    QVERIFY2(editor->checkCoordinates(checked), qPrintable(checked));
    editor->searchEdit()->setText(QStringLiteral("22523"));
    emit editor->searchEdit()->editingFinished();
    QCOMPARE(editor->projectionCombo()->currentData().toInt(), 22523);
    // A system of PROJ's list by its code.
    QCOMPARE(GeoDataCoordEditorWidget::findEpsgCode(QStringLiteral("EPSG:4674")), 4674);
    QString name;
    // The name is written in small letters and is still found, so the search ignores case. The
    // name argument is optional, as the call before it shows.
    QCOMPARE(GeoDataCoordEditorWidget::findEpsgCode(QStringLiteral("sirgas 2000 / utm zone 23s"), &name), 31983);

    int kind = 0;
    QString projection, datumText;
    spatialReferenceDisplayNames(spatialReferenceFromWkt(wkt), &kind, &projection, &datumText);
    // The projection text carries the code of the projected system, 31984, while the datum text
    // ends with the code of the geographic system beneath it, 4674.
    QCOMPARE(projection, QStringLiteral("Transverse_Mercator (31984)"));
    QVERIFY(datumText.endsWith(QStringLiteral("(4674)")));
    // These results are compared at the end of the test; the GIS lines in between leave both texts
    // alone. For a geographic system the projection text is just "Lat/Long", and the code appears
    // in the datum text only.
    spatialReferenceDisplayNames(spatialReferenceFromWkt(GeoDataCoordEditorWidget::wktOfEpsg(4326)), &kind, &projection, &datumText);
    // The references of GIS data rows; an item without a row adds nothing.
    GeoData *geo = m_project->geoData();
    const PdmSharedGroupIndexRef map = geo->addGeoData(0, QStringLiteral("Mapa"), wkt, QString(), {}, QString(), 0,
                                                       QString(), QString());
    QList<OGRSpatialReference> references;
    // The second item is a null reference. It has to be skipped, so two items give one reference.
    // The comparison after it is by meaning: the row holds the plain text, the other side the one
    // with leading blanks.
    geo->getProjectionsOf({map, PdmSharedGroupIndexRef()}, &references);
    QCOMPARE(references.size(), 1);
    QVERIFY(spatialReferencesSame(references.first(), spatialReferenceFromWkt(stored)));
    QCOMPARE(projection, QStringLiteral("Lat/Long"));
    QCOMPARE(datumText, QStringLiteral("WGS_1984 (4326)"));
}

void TstWellPropertiesDlg::attributeGroupSaves()
{
    PdmDataManager *dm = m_project->dataManager();
    const PdmSharedWell p1 = addWell(QStringLiteral("P1"));
    const PdmSharedWell p2 = addWell(QStringLiteral("P2"));
    QList<WellAttrGroupPair> pairs;
    QList<PdmSharedAttributeGroup> groups;
    QStringList names;
    QList<PdmSharedOrigin> origins;
    // Temporary ids count downwards, one for each new object. Two wells without a global group get
    // one new group each, so the counter ends two lower; no other object is created on the way.
    const PdmId before = PdmTemporaryIdCounter();
    collectAttributeGroups(dm, {p1, p2}, &pairs, &groups, &names, &origins);
    QCOMPARE(pairs.size(), 2);
    QCOMPARE(PdmTemporaryIdCounter().value(), before.value() - 2);
    QCOMPARE(pairs.first().second->name(), QStringLiteral("Grupo de Atributos Global"));
    QCOMPARE(names, (QStringList{"P1", "P2"}));
    // Filled like this by the attributes page when a user adds a row. The groups are still loose
    // here: the wells do not refer to them until the save command runs.
    pairs.first().second->addAttribute(dm->createShared(new PdmAttribute(QStringLiteral("Sonda"), QStringLiteral("S-1"), Unit(), PdmId())));
    pairs.last().second->addAttribute(dm->createShared(new PdmAttribute(QStringLiteral("Sonda"), QStringLiteral("S-2"), Unit(), PdmId())));
    // P2 got a group of its own meanwhile: the command leaves it alone, undo too.
    const PdmSharedAttributeGroup own = dm->createShared(new PdmAttributeGroup(QStringLiteral("Próprio")));
    p2->setGlobalAttributeGroup(PdmAttributeGroupHandle(own));
    auto *parent = new PdmuUndoCommand(QStringLiteral("Alteração de propriedades"));
    // The save command is a child of parent and runs with it when parent is pushed. The plain
    // pointer is kept only to read attachedCount() while the stack holds the parent.
    auto *save = new WellPropertiesDlg::SaveWellsAttrGroupsCommand(dm, pairs, parent);
    PdmuUndoManager::instance()->pushCommand(parent);
    // Two pairs went in, but P2 has its own group by now, so only P1's new group was attached.
    QCOMPARE(save->attachedCount(), 1);
    const PdmSharedAttributeGroup attached = p1->globalAttributeGroup().data();
    QCOMPARE(attached, pairs.first().second);
    // Attaching turns the temporary id of the group into a persistent one. The id is remembered
    // below, because redo must bring back the same object under the same id for later steps that
    // refer to it.
    QVERIFY(PdmIsPersistentId(attached->id()));
    QVERIFY(!attached->id().isNull());
    const PdmId id = attached->id();
    stack()->undo();
    QVERIFY(p1->globalAttributeGroup().id().isNull());
    QCOMPARE(p2->globalAttributeGroup().data(), own);
    // Undo must neither detach P2's own group nor delete it from the data manager, as the command
    // did not attach it.
    QVERIFY(dm->object(own->id()));
    stack()->redo();
    QCOMPARE(p1->globalAttributeGroup().data(), attached);
    QCOMPARE(attached->id(), id);
    QCOMPARE(p2->globalAttributeGroup().data(), own);
}

void TstWellPropertiesDlg::curveGroupAttributeSaves()
{
    PdmDataManager *dm = m_project->dataManager();
    const PdmSharedWell well = addWell(QStringLiteral("P1"));
    const PdmSharedCurveGroup run = dm->createShared(new PdmCurveGroup(QStringLiteral("RUN1")));
    const PdmSharedCurveGroup empty = dm->createShared(new PdmCurveGroup(QStringLiteral("RUN2")));
    const PdmSharedCurveGroup taken = dm->createShared(new PdmCurveGroup(QStringLiteral("RUN3")));
    // The curve groups hang under the well, which matters below: the well lists the attribute
    // groups attached to them.
    for (const PdmSharedCurveGroup &group : {run, empty, taken})
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
    QList<CurveGroupAttrGroupPair> pairs;
    QList<PdmSharedAttributeGroup> groups;
    QStringList names;
    QList<PdmSharedOrigin> origins;
    collectAttributeGroups(dm, {run, empty, taken}, &pairs, &groups, &names, &origins);
    QCOMPARE(pairs.size(), 3);
    QCOMPARE(pairs.first().second->name(), QStringLiteral("Grupo de Atributos"));
    pairs.at(0).second->addAttribute(dm->createShared(new PdmAttribute(QStringLiteral("Sonda"), 1, Unit(), PdmId())));
    // RUN2 is passed over on purpose. Its new group stays empty, and an empty group must not be
    // attached.
    pairs.at(2).second->addAttribute(dm->createShared(new PdmAttribute(QStringLiteral("Sonda"), 2, Unit(), PdmId())));
    // RUN3 got a group between the opening and OK: its group stays through undo and redo.
    const PdmSharedAttributeGroup own = dm->createShared(new PdmAttributeGroup(QStringLiteral("Próprio")));
    taken->setAttributeGroup(PdmAttributeGroupHandle(own));
    auto *parent = new PdmuUndoCommand(QStringLiteral("Alteração de propriedades"));
    auto *save = new PropertiesUtils::SaveAttrGroupsCommand(dm, pairs, parent);
    PdmuUndoManager::instance()->pushCommand(parent);
    // One of three: RUN1 has an attribute to save, RUN2 has none, and RUN3 was given its own group
    // after the pairs were collected.
    QCOMPARE(save->attachedCount(), 1);
    QCOMPARE(run->attributeGroup().data(), pairs.first().second);
    // Attaching the group to RUN1 also enters it in the well's list. Undo has to take back both,
    // or the well would keep a group that no curve group uses.
    QCOMPARE(well->attributeGroups().size(), 1);
    QVERIFY(empty->attributeGroup().id().isNull());
    stack()->undo();
    QVERIFY(run->attributeGroup().id().isNull());
    QVERIFY(well->attributeGroups().isEmpty());
    QCOMPARE(taken->attributeGroup().data(), own);
    stack()->redo();
    QCOMPARE(run->attributeGroup().data(), pairs.first().second);
    QCOMPARE(well->attributeGroups().size(), 1);
    QCOMPARE(taken->attributeGroup().data(), own);
}

// A well without global group: an attribute added on the "Atributos" tab attaches a new group
// "Grupo de Atributos Global" with OK, in the same step; undo takes it away again.
void TstWellPropertiesDlg::attributeAddedThroughTheDialog()
{
    const PdmSharedWell p1 = addWell(QStringLiteral("P1"));
    WellPropertiesDlg *dialog = open({p1});
    AttributeEditorWidget *page = dialog->findChild<AttributeEditorWidget *>();
    QVERIFY(page);
    {
        // The braces end this answerer before pressOk() starts to watch for message boxes.
        ModalAnswerer answerer;
        answerer.dialogHandler = [](QDialog *d) {
            auto *attribute = qobject_cast<AttributeDlg *>(d);
            // A dialog of another type is rejected, so that an unexpected one ends the test with a
            // failed check instead of waiting for a user.
            if (!attribute) {
                d->reject();
                return;
            }
            attribute->findChild<QLineEdit *>(QStringLiteral("nameLed"))->setText(QStringLiteral("Sonda"));
            attribute->findChild<QLineEdit *>(QStringLiteral("valueLed"))->setText(QStringLiteral("S-1"));
            attribute->okRequested();
        };
        // Runs the attribute dialog as a modal one, so the handler has to be in place before this
        // call; the handler types the values and confirms while the call is still running.
        page->addAttribute();
    }
    // The new attribute lives only in the page until OK. Without this check a write made too early
    // would stay unnoticed, and Cancel could not take it back.
    QVERIFY(p1->globalAttributeGroup().id().isNull());
    QCOMPARE(pressOk(dialog), QStringList());
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(stack()->undoText(), QStringLiteral("- Alteração de propriedades: P1"));
    const PdmSharedAttributeGroup group = p1->globalAttributeGroup().data();
    QVERIFY(group);
    QCOMPARE(group->name(), QStringLiteral("Grupo de Atributos Global"));
    QVERIFY(group->attribute(QStringLiteral("Sonda")));
    QVERIFY(PdmIsPersistentId(group->id()));
    stack()->undo();
    QVERIFY(p1->globalAttributeGroup().id().isNull());
    stack()->redo();
    // Redo attaches the group object created by the first OK, not a new copy, so references to it
    // stay valid.
    QCOMPARE(p1->globalAttributeGroup().data(), group);
}

// The attributes page's semantic button runs the semantic chooser in its attribute mode.
void TstWellPropertiesDlg::attributeSemanticThroughTheChooser()
{
    PdmDataManager *dm = m_project->dataManager();
    const PdmSharedSemantic water = dm->addSemantic(new PdmSemantic(
        QStringLiteral("Lâmina d'água"), PdmSemantic::Number, QStringLiteral("lamina_agua"), false, true, 0, PdmId()));
    const PdmSharedWell p1 = addWell(QStringLiteral("P1"));
    const PdmSharedAttributeGroup group =
        dm->createShared(new PdmAttributeGroup(QStringLiteral("Grupo de Atributos Global")));
    // A numeric value for a semantic of type Number, created without a semantic of its own, so the
    // one found after OK can come only from the chooser.
    const PdmSharedAttribute lamina =
        dm->createShared(new PdmAttribute(QStringLiteral("Lamina"), 1200.0, Unit(QStringLiteral("m")), PdmId()));
    group->addAttribute(lamina);
    p1->setGlobalAttributeGroup(PdmAttributeGroupHandle(group));
    WellPropertiesDlg *dialog = open({p1});
    AttributeEditorWidget *page = dialog->findChild<AttributeEditorWidget *>();
    QVERIFY(page);
    auto *button = page->findChild<QAbstractButton *>(QStringLiteral("associateSemanticBtn"));
    QVERIFY(button && button->isEnabled());
    // The button works on the selected rows, so the selection must come before the click.
    page->table()->selectRow(0);
    bool chose = false;
    {
        ModalAnswerer answerer;
        answerer.dialogHandler = chooseSemantic(water->name(), &chose);
        button->click();
    }
    // Guards against a silent pass: the flag is set by the handler, so it stays false if the click
    // opened no chooser.
    QVERIFY(chose);
    // The row keeps the tag of the semantic, while column 3 of the table shows its name. The
    // attribute itself receives the semantic only with OK, which is checked last.
    QCOMPARE(page->rows().row(0).semanticTags, QStringList{"lamina_agua"});
    QCOMPARE(page->table()->item(0, 3)->text(), water->name());
    QCOMPARE(pressOk(dialog), QStringList());
    QCOMPARE(lamina->semantic(), water);
}

void TstWellPropertiesDlg::reclassification()
{
    const PdmSharedWell a = addWell(QStringLiteral("A"));
    const PdmSharedWell b = addWell(QStringLiteral("B"));
    // Only A gets a symbol. B stays without one, and a symbol against none already counts as
    // different values.
    a->setReclassification(PdmuWellSymbol::symbolName(3));
    // Different reclassifications: the first entry says so, and OK leaves each as it was.
    WellPropertiesDlg *dialog = open({a, b});
    QComboBox *combo = dialog->wellPage()->reclassificationCmb;
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->currentText(), QStringLiteral("(valores diferentes)"));
    QCOMPARE(pressOk(dialog), QStringList());
    QCOMPARE(stack()->count(), 0);
    QCOMPARE(a->reclassification(), PdmuWellSymbol::symbolName(3));
    // A well without one, confirmed with the first symbol: no command.
    dialog = open({b});
    QCOMPARE(dialog->wellPage()->reclassificationCmb->currentIndex(), 0);
    QCOMPARE(pressOk(dialog), QStringList());
    QCOMPARE(stack()->count(), 0);
    QVERIFY(b->reclassification().isEmpty());
    // A chosen symbol goes to every well.
    dialog = open({a, b});
    // The wells still differ, so entry 0 is the text for differing values and symbol n stands at 1
    // + n: entry 6 is symbol 5. For B alone, above, there was no such entry.
    dialog->wellPage()->reclassificationCmb->setCurrentIndex(1 + 5);
    QCOMPARE(pressOk(dialog), QStringList());
    QCOMPARE(a->reclassification(), PdmuWellSymbol::symbolName(5));
    QCOMPARE(b->reclassification(), PdmuWellSymbol::symbolName(5));
}

void TstWellPropertiesDlg::originPage()
{
    PdmDataManager *dm = m_project->dataManager();
    const PdmSharedOrigin father = dm->createShared(new PdmOrigin());
    // Makes an origin under the common father, so that both origins have one and the page offers
    // the choice between the current and the father's view.
    auto child = [&](int type) {
        const PdmSharedOrigin origin = dm->createShared(new PdmOrigin());
        origin->setSrcType(type);
        origin->setFather(PdmHandle<PdmOrigin>(father));
        return origin;
    };
    const PdmSharedOrigin a = child(1), b = child(1);
    a->addObjectAttribute(PdmuOriginControl::srcTypeImportedFile(), QStringLiteral("poco.las"));
    b->addObjectAttribute(PdmuOriginControl::srcTypeImportedFile(), QStringLiteral("poco.las"));
    // The display drops the leading line break and joins equal neighbours: A, A, B, blank, B is
    // shown as A, B, blank, B. The second B stays because the blank line stands between the two.
    a->addObjectAttribute(PdmuOriginControl::lastOperationsKey(), QStringLiteral("\nA\nA\nB\n\nB"));
    b->addObjectAttribute(PdmuOriginControl::lastOperationsKey(), QStringLiteral("\nA\nA\nB\n\nB"));
    a->addObjectAttribute(PdmuOriginControl::commentKey(), QStringLiteral("um"));
    b->addObjectAttribute(PdmuOriginControl::commentKey(), QStringLiteral("dois"));
    // Declared before the page, which is given its address, so the command outlives the page.
    // apply() adds one child command for each comment it changes.
    PdmuUndoCommand command(QStringLiteral("Alteração de propriedades"));
    OriginWidget page({a, b}, &command);
    // The page is never shown, so isVisible() would be false for all of its widgets. isHidden()
    // tells whether the page itself has hidden the field.
    QVERIFY(!page.fileLed->isHidden());
    QCOMPARE(page.fileLed->text(), QStringLiteral("poco.las"));
    QVERIFY(page.curveGroupLed->isHidden());
    QCOMPARE(page.lastOperationsTed->toPlainText(), QStringLiteral("A\nB\n\nB\n"));
    QCOMPARE(page.commentTed->toPlainText(), QStringLiteral("(valores diferentes)"));
    QVERIFY(!page.originInfoGrb->isHidden());
    // The father both share is listed once, so it gets one comment command.
    QCOMPARE(page.fatherOrigins().size(), 1);
    page.showFatherOriginRdb->setChecked(true);
    page.commentTed->setPlainText(QStringLiteral("aquisição"));
    // Switching the view must keep what was typed in the other one. The father's text waits in the
    // page while the current view shows its own differing comments again.
    page.showCurrentOriginRdb->setChecked(true);
    QCOMPARE(page.commentTed->toPlainText(), QStringLiteral("(valores diferentes)"));
    page.apply();
    // One command, for the father. The text for differing values in the current view was not
    // edited and must not be written over "um" and "dois".
    QCOMPARE(command.childCount(), 1);
    command.redo();
    QCOMPARE(PdmuOriginControl::comment(father), QStringLiteral("aquisição"));
    QCOMPARE(PdmuOriginControl::comment(a), QStringLiteral("um"));
}

void TstWellPropertiesDlg::originCommonValues_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QStringList>("mappings");
    QTest::addColumn<bool>("msApart");
    QTest::addColumn<bool>("modifiedDiffer");
    QTest::addColumn<bool>("typesShown");
    QTest::addColumn<bool>("fileShown");
    QTest::addColumn<QString>("mapping");
    QTest::addColumn<bool>("mappingShown");
    QTest::addColumn<QString>("date");
    QTest::newRow("one imported, no group") << QList<int>{1} << QStringList{""} << false << false << true << true
                                            << "" << false << "2026-01-02T03:04:05";
    // With two source types the page shows the label for several types in place of the type group,
    // and the file field is hidden although both origins name the same file.
    QTest::newRow("imported and processed") << QList<int>{1, 3} << QStringList{"", ""} << false << false << false
                                            << false << "" << false << "2026-01-02T03:04:05";
    // One origin lacks the mapping, so the field is hidden, and its text is then not compared. In
    // the next row both have one, but different, and the field shows the text for differing
    // values.
    QTest::newRow("one without mapping") << QList<int>{2, 2} << QStringList{"M", ""} << false << false << true << false
                                         << "(valores diferentes)" << false << "2026-01-02T03:04:05";
    QTest::newRow("two mappings") << QList<int>{2, 2} << QStringList{"M1", "M2"} << false << true << true << false
                                  << "(valores diferentes)" << true << "2026-01-02T03:04:05";
    // Dates are shown to the second. Origins 10 ms apart therefore have a common date and must not
    // be shown as differing.
    QTest::newRow("milliseconds apart") << QList<int>{0, 0} << QStringList{"M", "M"} << true << false << true << false
                                        << "M" << true << "2026-01-02T03:04:05";
}

void TstWellPropertiesDlg::originCommonValues()
{
    QFETCH(QList<int>, types);
    QFETCH(QStringList, mappings);
    QFETCH(bool, msApart);
    QFETCH(bool, modifiedDiffer);
    QFETCH(bool, typesShown);
    QFETCH(bool, fileShown);
    QFETCH(QString, mapping);
    QFETCH(bool, mappingShown);
    QFETCH(QString, date);
    QList<PdmSharedOrigin> origins;
    for (int i = 0; i < types.size(); ++i) {
        const PdmSharedOrigin origin = m_project->dataManager()->createShared(new PdmOrigin());
        origin->setSrcType(types.at(i));
        origin->setDate(QDateTime::fromString(QStringLiteral("2026-01-02T03:04:05"), Qt::ISODate)
                            .addMSecs(msApart ? 10 * i : 0));
        // Only the second origin is marked, so the label for differing states is expected just in
        // the row that sets modifiedDiffer.
        origin->setModified(modifiedDiffer && i == 1);
        origin->addObjectAttribute(PdmuOriginControl::srcTypeImportedFile(), QStringLiteral("poco.las"));
        // An empty name in the row stands for an origin without the mapping attribute; storing an
        // empty text would be another case.
        if (!mappings.at(i).isEmpty())
            origin->addObjectAttribute(PdmuOriginControl::mappingNameKey(), mappings.at(i));
        origins.append(origin);
    }
    PdmuUndoCommand command(QStringLiteral("Alteração de propriedades"));
    OriginWidget page(origins, &command);
    QCOMPARE(!page.sourceTypeGrb->isHidden(), typesShown);
    QCOMPARE(!page.multipleTypesLbl->isHidden(), !typesShown);
    QCOMPARE(!page.fileLed->isHidden(), fileShown);
    QVERIFY(page.curveGroupLed->isHidden());
    QCOMPARE(!page.mappingLed->isHidden(), mappingShown);
    if (mappingShown)
        QCOMPARE(page.mappingLed->text(), mapping);
    QCOMPARE(page.dateTimeLed->text(), date);
    QCOMPARE(!page.multipleModifiedLbl->isHidden(), modifiedDiffer);
    // Not every origin has a father: no choice of view.
    QVERIFY(page.originInfoGrb->isHidden());
}

void TstWellPropertiesDlg::originCommentApply_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("commands");
    QTest::newRow("unchanged") << "nota" << "nota" << 0;
    QTest::newRow("cleared") << "nota" << "" << 1;
    // A null stored text means that the origin has no comment attribute. An empty field over it is
    // no change, whereas emptying "nota" is one and needs a command.
    QTest::newRow("empty on none") << QString() << "" << 0;
    QTest::newRow("new") << QString() << "nova" << 1;
}

void TstWellPropertiesDlg::originCommentApply()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(int, commands);
    const PdmSharedOrigin origin = m_project->dataManager()->createShared(new PdmOrigin());
    if (!stored.isNull())
        origin->addObjectAttribute(PdmuOriginControl::commentKey(), stored);
    PdmuUndoCommand command(QStringLiteral("Alteração de propriedades"));
    OriginWidget page({origin}, &command);
    page.commentTed->setPlainText(typed);
    page.apply();
    QCOMPARE(command.childCount(), commands);
    // Also covers the cleared comment: the attribute then has to read as an empty text. The value
    // is read straight after apply(), without a redo() here.
    if (commands)
        QCOMPARE(origin->objectAttribute(PdmuOriginControl::commentKey()).toString(), typed);
}

// As a user would: a SQLite project, the rename refused, the datum confirmed as one step that is
// kept through save and reopen, and a second OK without edits adds nothing.
void TstWellPropertiesDlg::sqliteRoad()
{
    // Declared before the manager, so the folder is deleted only after the manager has been
    // destroyed.
    QTemporaryDir dir;
    ProjectManager manager(&m_folders);
    // The DAO must be registered under the name that dbType gives below before newProject() can
    // use it.
    manager.registerDAOFactory(QStringLiteral("SQLite"), &SQLiteProjectDAO::factory);
    const QString file = dir.filePath(QStringLiteral("Campo.zrn"));
    const QMap<QString, QString> parameters{{QStringLiteral("dbType"), QStringLiteral("SQLite")},
                                            {QStringLiteral("dbDir"), QStringLiteral("./Campo")},
                                            {QStringLiteral("dbFileName"), QStringLiteral("./Campo/Campo.zdb")}};
    QString message;
    QVERIFY2(manager.newProject(file, parameters, message), qPrintable(message));
    Project *project = manager.project();
    for (const char *name : {"P1", "P2"}) {
        PdmSharedWell well = project->dataManager()->createShared(new PdmWell(QString::fromLatin1(name)));
        well->setIsLand(true);
        project->pdmProject()->addWell(PdmWellHandle(well));
    }
    QVERIFY2(manager.saveProject(message), qPrintable(message));
    // Forgets whatever creating and saving the project left on the stack, so the count after OK is
    // that of the dialog.
    PdmuUndoManager::instance()->clear();
    const PdmSharedWell p1 = project->pdmProject()->wellByName(QStringLiteral("P1"));
    QVERIFY(p1);
    m_dialog = std::make_unique<WellPropertiesDlg>(project, QList<PdmSharedWell>{p1});
    QVERIFY(m_dialog->init());
    m_dialog->wellPage()->nameLed->setText(QStringLiteral("P2"));
    QCOMPARE(pressOk(m_dialog.get()), QStringList{"Erro validando dados.|Falha ao validar propriedades gerais do "
                                                  "poço.\nNome inválido: P2\nJá existe outro poço com este mesmo nome."});
    // The refused OK kept "P2" in the field of the open dialog. The old name goes back in, so only
    // the datum differs from the stored well when OK is pressed again.
    m_dialog->wellPage()->nameLed->setText(QStringLiteral("P1"));
    DatumReferenceWidget *datum = m_dialog->findChild<DatumReferenceWidget *>();
    enterLandDatum(datum);
    QCOMPARE(pressOk(m_dialog.get()), QStringList());
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(stack()->undoText(), QStringLiteral("- Alteração de propriedades: P1"));
    // The dialog holds the project's raw pointer and is a member, so it would outlive this
    // project. It has to go before closeProject().
    m_dialog.reset();
    QVERIFY2(manager.saveProject(message), qPrintable(message));
    manager.closeProject(true);
    QVERIFY2(manager.openProject(file, message), qPrintable(message));
    // Reopening gives another project, so the pointer and the well are fetched again. The values
    // read below then come from the database and not from the objects edited before.
    project = manager.project();
    const PdmSharedWell reopened = project->pdmProject()->wellByName(QStringLiteral("P1"));
    QVERIFY(reopened);
    double rt = 0, ground = 0;
    Unit rtUnit, groundUnit;
    reopened->rotaryTable(&rt, &rtUnit);
    reopened->groundElevation(&ground, &groundUnit);
    QCOMPARE(rt, 30.0);
    QCOMPARE(rtUnit.symbol(), QStringLiteral("ft"));
    QCOMPARE(ground, 9.0);
    QCOMPARE(groundUnit.symbol(), QStringLiteral("m"));
    PdmuUndoManager::instance()->clear();
    m_dialog = std::make_unique<WellPropertiesDlg>(project, QList<PdmSharedWell>{reopened});
    QVERIFY(m_dialog->init());
    // The values have been through the database and must still equal what the fields show. A
    // rounding or unit lost in storage would appear here as an unwanted step.
    QCOMPARE(pressOk(m_dialog.get()), QStringList());
    QCOMPARE(stack()->count(), 0);
    m_dialog.reset();
    manager.closeProject(true);
}

QTEST_MAIN(TstWellPropertiesDlg)
#include "tst_wellPropertiesDlg.moc"

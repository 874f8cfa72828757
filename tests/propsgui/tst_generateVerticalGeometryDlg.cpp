// The vertical geometry generator: sources from the stored trajectory, by semantic or by hand,
// with their kind and unit checks; the initial values; the refusals of OK; the values of the
// generated curves against an independent minimum-curvature computation and a published
// example; and the well dialog's "Geometria" page that stores the result as one step.
#include "modalAnswerer.h"
#include "zornaTestUnits.h"

#include "generateVerticalGeometryDlg.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "pdmuSnapshot.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "qtListSelectionDlg.h"
#include "wellGeometry.h"
#include "wellPropertiesDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// The data rows give angles in degrees while independentStep works in radians, so each angle is
// multiplied by this before the call: 90 * kDeg is pi/2.
const double kDeg = M_PI / 180.0;

// One step of the minimum curvature method written from the unit direction vectors: the
// dogleg from the chord between them, the ratio factor 2/b tan(b/2).
void independentStep(double md1, double i1, double a1, double md2, double i2, double a2, double *dn, double *de,
                     double *dv)
{
    // Direction of the hole as a unit vector (north, east, down), with inclination measured from
    // the vertical and azimuth from north. An inclination of 0 gives (0, 0, 1) whatever the
    // azimuth, so a vertical station needs no special case.
    const double t1[3] = {std::sin(i1) * std::cos(a1), std::sin(i1) * std::sin(a1), std::cos(i1)};
    const double t2[3] = {std::sin(i2) * std::cos(a2), std::sin(i2) * std::sin(a2), std::cos(i2)};
    const double chord = std::sqrt((t2[0] - t1[0]) * (t2[0] - t1[0]) + (t2[1] - t1[1]) * (t2[1] - t1[1])
                                   + (t2[2] - t1[2]) * (t2[2] - t1[2]));
    // Two unit vectors an angle b apart have a chord of 2 sin(b/2), hence the arcsine of half the
    // chord. This form stays accurate for small angles, where an arccosine of the dot product
    // loses digits. For the quarter circle the vectors are (0, 0, 1) and (1, 0, 0): the chord is
    // sqrt(2) and the dogleg pi/2.
    const double dogleg = 2.0 * std::asin(chord / 2.0);
    // A straight step has a dogleg of 0 and the quotient would be 0/0; its limit is 1, which is
    // used below 1e-9. For the quarter circle the factor is tan(pi/4) / (pi/4) = 4/pi.
    const double rf = dogleg < 1e-9 ? 1.0 : std::tan(dogleg / 2.0) / (dogleg / 2.0);
    // The results come out in the unit of the measured depths, as the factor has no dimension.
    // Quarter circle: the step is 50 pi, so half is 25 pi * 4/pi = 100, which gives north 100 * (0
    // + 1) = 100 and down 100 * (1 + 0) = 100.
    const double half = (md2 - md1) / 2.0 * rf;
    *dn = half * (t1[0] + t2[0]);
    *de = half * (t1[1] + t2[1]);
    *dv = half * (t1[2] + t2[2]);
}

} // namespace

// QtTest runs init() and cleanup() around each data row as well as each plain test, so every run
// starts with a new project, a well P1 without curves and an empty undo stack. Tests then call
// addSurvey() for their source curves and drive the real widgets, with a ModalAnswerer alive
// wherever a modal box or list may open.
class TstGenerateVerticalGeometryDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sourceChecks_data();
    void sourceChecks();
    void detectionAndHandChoice();
    void storedTrajectoryWithoutGroup();
    void initialValues_data();
    void initialValues();
    void okRefusals_data();
    void okRefusals();
    void minimumCurvature_data();
    void minimumCurvature();
    void publishedExample();
    void geometryPageStoresOneStep();
    void geometryStepRefused_data();
    void geometryStepRefused();
    void geometryChosenByHand_data();
    void geometryChosenByHand();

private:
    // Fills whichever well m_well points to at the moment of the call. The depth unit goes to DEPT
    // and MD, the angle unit to INC and AZ; AZM stays in m in every survey.
    PdmSharedCurveGroup addSurvey(const QString &name, const QVector<double> &md, const QVector<double> &inclination,
                                  const QVector<double> &azimuth, const QString &depthUnit = QStringLiteral("m"),
                                  const QString &angleUnit = QStringLiteral("deg"));
    // Creates a numeric semantic and registers it with the semantic manager; m_dm must already
    // belong to the current project.
    PdmSharedSemantic semantic(const QString &name, const QString &tag);
    // Answers the list dialogs with the entry of that text.
    static void pick(ModalAnswerer &answerer, const QString &text);
    // Answers the "Geometria" page's generation: SURVEY as the group, then OK.
    static void driveGeneration(ModalAnswerer &answerer);
    static QVector<double> values(const PdmSharedNumericCurve &curve);

    // Declared before m_project, which is built with its address: members are destroyed in reverse
    // order, so the folders outlive the project.
    PdmfmAppFolders m_folders;
    std::unique_ptr<Project> m_project;
    // Borrowed from m_project and fetched again by each init(); it must not be used once cleanup()
    // has reset the project.
    PdmDataManager *m_dm = nullptr;
    PdmSharedWell m_well;
    // The semantics that addSurvey() puts on DEPT, AZ and INC. They are what lets the dialog find
    // its three sources when a group is chosen.
    PdmSharedSemantic m_depth, m_azimuth, m_inclination;
};

// Runs once, before the first init(). If the unit setup fails here, QtTest runs none of the test
// functions and reports the error text.
void TstGenerateVerticalGeometryDlg::initTestCase()
{
    PdmRegisterIdMetaType();
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

PdmSharedSemantic TstGenerateVerticalGeometryDlg::semantic(const QString &name, const QString &tag)
{
    const PdmSharedSemantic made =
        m_dm->createShared(new PdmSemantic(name, PdmSemantic::Number, tag, false, false, 1, PdmId()));
    m_dm->semanticManager()->addSemantic(made);
    return made;
}

void TstGenerateVerticalGeometryDlg::init()
{
    // The undo manager is a single instance shared by all tests, and some of them compare the
    // number of steps on its stack with 0 or 1, so a step left from an earlier run would break
    // them.
    PdmuUndoManager::instance()->clear();
    m_project = std::make_unique<Project>(&m_folders, nullptr);
    m_dm = m_project->dataManager();
    PdmSharedProject root = m_dm->createShared(new PdmProject);
    root->setName(QStringLiteral("Bacia"));
    m_project->setProject(root);
    m_well = m_dm->createShared(new PdmWell(QStringLiteral("P1")));
    root->addWell(PdmWellHandle(m_well));
    // The second argument is the tag that identifies the semantic, the first its name. The azimuth
    // tag is spelled "azymuth" and has to be kept letter for letter.
    m_depth = semantic(QStringLiteral("Profundidade"), QStringLiteral("depth"));
    m_azimuth = semantic(QStringLiteral("Azimute"), QStringLiteral("azymuth"));
    m_inclination = semantic(QStringLiteral("Inclinação"), QStringLiteral("inclination"));
    // The handle is not kept because addSurvey() attaches this semantic to no source curve. It is
    // registered for the result: minimumCurvature() expects the generated depth curve to carry a
    // semantic with this tag.
    semantic(QStringLiteral("Profundidade vertical"), verticalDepthTag());
}

void TstGenerateVerticalGeometryDlg::cleanup()
{
    // The chooser is static state of WellGeometry, and geometryChosenByHand() installs a lambda
    // that refers to its own local variables. Resetting it here, and not at the end of that test,
    // also covers a test that returns early on a failed comparison.
    WellGeometry::setDataChooser(nullptr);
    PdmuUndoManager::instance()->clear();
    // The undo steps and the shared handles are let go before the project, whose data manager they
    // were created with.
    m_well.reset();
    m_depth.reset();
    m_azimuth.reset();
    m_inclination.reset();
    m_project.reset();
}

// DEPT (index, depth semantic), MD (the same depths), INC and AZ (their semantics), AZM (in m),
// TXT (text).
PdmSharedCurveGroup TstGenerateVerticalGeometryDlg::addSurvey(const QString &name, const QVector<double> &md,
                                                              const QVector<double> &inclination,
                                                              const QVector<double> &azimuth, const QString &depthUnit,
                                                              const QString &angleUnit)
{
    const PdmSharedCurveGroup group = m_dm->createShared(new PdmCurveGroup(name));
    // The typed pointer is kept next to the shared handle because the handle is of the base type,
    // while the row loop below writes through the numeric index's dataVector().
    auto *depth = new PdmNumericIndex(QStringLiteral("DEPT"), m_dm);
    depth->setUnit(Unit(depthUnit));
    const PdmSharedIndex index = m_dm->createShared<PdmIndex>(depth);
    index->loadData();
    index->setSemantic(m_depth);
    group->setIndex(index, group);
    // Makes one numeric curve, adds it to the group and returns it with its numeric type so that
    // the loop below can write its rows. A null semantic leaves the curve untagged, so detection
    // has no semantic to find it by.
    const auto numeric = [&](const QString &curveName, const QString &unit, const PdmSharedSemantic &sem) {
        auto *curve = new PdmNumericCurve(curveName, m_dm);
        curve->setUnit(Unit(unit));
        const PdmSharedCurve shared = m_dm->createShared<PdmCurve>(curve);
        shared->loadData();
        if (sem)
            shared->setSemantic(sem);
        group->addCurve(shared, group);
        return pdmCast<PdmNumericCurve>(shared);
    };
    // Holds the same depths as the index but no semantic, so DEPT is the one detected as depth and
    // MD becomes the source only when a test chooses it by hand.
    const auto mdCurve = numeric(QStringLiteral("MD"), depthUnit, PdmSharedSemantic());
    const auto inc = numeric(QStringLiteral("INC"), angleUnit, m_inclination);
    const auto az = numeric(QStringLiteral("AZ"), angleUnit, m_azimuth);
    // A numeric curve with a length unit: right in kind but wrong in unit for an angle, which
    // separates the unit check from the kind check that TXT fails.
    const auto azm = numeric(QStringLiteral("AZM"), QStringLiteral("m"), PdmSharedSemantic());
    // The fifth curve of the group, after MD, INC, AZ and AZM. The index is not counted, hence the
    // curveCount() of 5 that later tests take as the starting state.
    const PdmSharedCurve text = m_dm->createShared<PdmCurve>(new PdmTextCurve(QStringLiteral("TXT"), m_dm));
    text->loadData();
    group->addCurve(text, group);
    // Rows are added once the index and all five curves are in place, so one call gives them all
    // the same length. Numeric rows start at 0.0 and text rows empty; the loop then replaces the
    // numeric ones.
    group->addRows(0, int(md.size()), 0.0, QString());
    for (int row = 0; row < md.size(); ++row) {
        depth->dataVector()->replace(row, md.at(row));
        mdCurve->replace(row, md.at(row));
        // value() yields 0 where the angle vector is shorter than md, so the loop length is set by
        // md alone.
        inc->replace(row, inclination.value(row));
        az->replace(row, azimuth.value(row));
        azm->replace(row, 1.0);
    }
    m_well->addCurveGroup(PdmCurveGroupHandle(group), m_well);
    return group;
}

void TstGenerateVerticalGeometryDlg::pick(ModalAnswerer &answerer, const QString &text)
{
    // The text is captured by value because the handler runs later, when the modal list opens,
    // after pick() has returned.
    answerer.dialogHandler = [text](QDialog *dialog) {
        auto *list = qobject_cast<QtListSelectionDlg *>(dialog);
        // A dialog of another type, or a list without the wanted entry, is rejected rather than
        // left open: the test then fails on its next comparison instead of hanging in a modal
        // loop.
        if (!list) {
            dialog->reject();
            return;
        }
        const QList<QListWidgetItem *> found = list->listWdg->findItems(text, Qt::MatchExactly);
        if (found.isEmpty()) {
            list->reject();
            return;
        }
        found.first()->setSelected(true);
        list->accept();
    };
}

void TstGenerateVerticalGeometryDlg::driveGeneration(ModalAnswerer &answerer)
{
    // The handler is called again and again while a dialog is open, so it decides from the
    // dialog's state. First the generator has no group and its group button is clicked; then the
    // list opens and SURVEY is taken; then the group field is filled and OK is clicked.
    answerer.dialogHandler = [](QDialog *d) {
        if (auto *list = qobject_cast<QtListSelectionDlg *>(d)) {
            list->listWdg->findItems(QStringLiteral("SURVEY"), Qt::MatchExactly).first()->setSelected(true);
            list->accept();
        } else if (auto *generator = qobject_cast<GenerateVerticalGeometryDlg *>(d)) {
            // Queued: a modal run started inside the answerer's poll would not be answered.
            const char *step = generator->groupLed->text().isEmpty() ? "groupAsked" : "okAsked";
            // Each click is asked for once. The mark is a dynamic property on the generator
            // itself, so it reads false on a new dialog, and it is set before the click is queued
            // so that the next poll does not queue a second one.
            if (generator->property(step).toBool())
                return;
            generator->setProperty(step, true);
            QMetaObject::invokeMethod(generator->groupLed->text().isEmpty() ? generator->groupBtn : generator->okBtn,
                                      "click", Qt::QueuedConnection);
        }
    };
}

QVector<double> TstGenerateVerticalGeometryDlg::values(const PdmSharedNumericCurve &curve)
{
    QVector<double> out;
    // The null check sits in the loop condition: a curve that was not generated gives an empty
    // vector, and a caller using value(0) on it gets 0 instead of a crash.
    for (qsizetype row = 0; curve && row < curve->size(); ++row)
        out << curve->value(row);
    return out;
}

void TstGenerateVerticalGeometryDlg::sourceChecks_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("angleUnit");
    QTest::addColumn<QString>("message");
    // An empty message means that the curve is accepted. The refused rows tell two checks apart:
    // TXT fails by its kind, AZM as an angle and AZ as a depth fail by their unit. "deg" and
    // "degree" must both pass as angle units.
    QTest::newRow("azimuth in deg") << "AZ" << "azimuth" << "deg" << "";
    QTest::newRow("azimuth in degree") << "AZ" << "azimuth" << "degree" << "";
    QTest::newRow("azimuth in m") << "AZM" << "azimuth" << "deg" << "A curva selecionada não tem uma unidade compatível.";
    QTest::newRow("inclination in m") << "AZM" << "inclination" << "deg"
                                      << "A curva selecionada não tem uma unidade compatível.";
    QTest::newRow("text as azimuth") << "TXT" << "azimuth" << "deg" << "A curva selecionada não é compatível.";
    QTest::newRow("text as depth") << "TXT" << "depth" << "deg" << "A curva selecionada não é compatível.";
    QTest::newRow("depth curve in m") << "MD" << "depth" << "deg" << "";
    QTest::newRow("depth curve in deg") << "AZ" << "depth" << "deg" << "A curva selecionada não tem uma unidade compatível.";
}

void TstGenerateVerticalGeometryDlg::sourceChecks()
{
    QFETCH(QString, curve);
    QFETCH(QString, role);
    QFETCH(QString, angleUnit);
    QFETCH(QString, message);
    const PdmSharedCurveGroup group = addSurvey(QStringLiteral("S"), {1000, 1100}, {0, 5}, {0, 10},
                                                QStringLiteral("m"), angleUnit);
    GenerateVerticalGeometryDlg dialog(m_well, m_dm);
    ModalAnswerer answerer;
    QLineEdit *field = nullptr;
    // The setters are called directly, without the list dialogs, so the single modal window that
    // can appear is the error box that the answerer records.
    if (role == QLatin1String("azimuth")) {
        dialog.setAzimuthCurve(group->curve(curve));
        field = dialog.azymuthLed;
    } else if (role == QLatin1String("inclination")) {
        dialog.setInclinationCurve(group->curve(curve));
        field = dialog.inclinationLed;
    } else {
        dialog.setDepthCurve(group->curve(curve));
        field = dialog.depthLed;
    }
    // Comparing the whole list also proves the number of boxes: none for an accepted curve,
    // exactly one for a refused one.
    QCOMPARE(answerer.texts, message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty())
        QCOMPARE(answerer.titles, QStringList{QStringLiteral("Erro")});
    // A refused curve must leave the field empty, not show a name that the dialog does not use as
    // a source.
    QCOMPARE(field->text(), message.isEmpty() ? curve : QString());
}

// The index carries the depth semantic: it becomes the depth source by detection; a curve chosen
// by hand afterwards is the only depth source handed to the computation. An index in seconds
// is refused.
void TstGenerateVerticalGeometryDlg::detectionAndHandChoice()
{
    addSurvey(QStringLiteral("SURVEY"), {1000, 1100}, {0, 10}, {0, 30});
    // The unit "s" goes to this group's index, which makes it a valid numeric index that cannot be
    // a depth.
    const PdmSharedCurveGroup timed = addSurvey(QStringLiteral("TEMPO"), {0, 1}, {0, 10}, {0, 30}, QStringLiteral("s"));
    GenerateVerticalGeometryDlg dialog(m_well, m_dm);
    // The dialog has not been shown here, so isVisible() would be false for each of its widgets;
    // isHidden() tells that this group was hidden explicitly.
    QVERIFY(dialog.initialDataGrp->isHidden());
    {
        ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
        pick(answerer, QStringLiteral("SURVEY"));
        dialog.groupBtn->click();
        QVERIFY(answerer.texts.isEmpty());
    }
    QCOMPARE(dialog.groupLed->text(), QStringLiteral("SURVEY"));
    QCOMPARE(dialog.depthLed->text(), QStringLiteral("DEPT [índice]"));
    QCOMPARE(dialog.azymuthLed->text(), QStringLiteral("AZ"));
    QCOMPARE(dialog.inclinationLed->text(), QStringLiteral("INC"));
    {
        ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
        QStringList offered;
        // Collects what the list offers before answering it. TXT must be missing from the result,
        // as a text curve cannot be a depth.
        answerer.dialogHandler = [&offered](QDialog *d) {
            auto *list = qobject_cast<QtListSelectionDlg *>(d);
            for (int row = 0; list && row < list->listWdg->count(); ++row)
                offered << list->listWdg->item(row)->text();
            list->listWdg->findItems(QStringLiteral("MD"), Qt::MatchExactly).first()->setSelected(true);
            list->accept();
        };
        dialog.depthBtn->click();
        // The numeric curves and the index (the list dialog sorts its entries).
        QCOMPARE(offered, (QStringList{"AZ", "AZM", "DEPT [índice]", "INC", "MD"}));
    }
    QCOMPARE(dialog.depthLed->text(), QStringLiteral("MD"));
    dialog.okBtn->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Choosing MD has to clear the index found by detection, so that the computation receives one
    // depth source and not two.
    QVERIFY(dialog.geometrySources().measuredDepth);
    QVERIFY(!dialog.geometrySources().index);
    QCOMPARE(dialog.geometryGroup()->name(), QStringLiteral("SURVEY"));

    GenerateVerticalGeometryDlg other(m_well, m_dm);
    ModalAnswerer answerer;
    // The setter is given the index directly; a refusal shows one box and leaves the depth field
    // empty.
    other.setDepthIndex(timed->index());
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("O índice selecionado não tem uma unidade compatível.")});
    QCOMPARE(other.depthLed->text(), QString());
    // Cancelling the group list leaves no group and keeps the sources.
    other.setAzimuthCurve(timed->curve(QStringLiteral("AZ")));
    // The answerer has no handler here, so the group list is cancelled. The azimuth set just
    // before must survive that.
    other.groupBtn->click();
    QCOMPARE(other.groupLed->text(), QString());
    QVERIFY(!other.geometryGroup());
    QCOMPARE(other.azymuthLed->text(), QStringLiteral("AZ"));
}

void TstGenerateVerticalGeometryDlg::storedTrajectoryWithoutGroup()
{
    const PdmSharedCurveGroup group = addSurvey(QStringLiteral("SURVEY"), {1000, 1100}, {0, 10}, {0, 30});
    // The index slot is null and MD fills the measured depth slot, followed by azimuth and
    // inclination. The dialog must take its three sources from the well without any group being
    // picked.
    m_well->setTrajectoryData({PdmSharedNumericIndex(), pdmCast<PdmNumericCurve>(group->curve(QStringLiteral("MD"))),
                               pdmCast<PdmNumericCurve>(group->curve(QStringLiteral("AZ"))),
                               pdmCast<PdmNumericCurve>(group->curve(QStringLiteral("INC")))});
    GenerateVerticalGeometryDlg dialog(m_well, m_dm);
    QCOMPARE(dialog.depthLed->text(), QStringLiteral("MD"));
    QCOMPARE(dialog.azymuthLed->text(), QStringLiteral("AZ"));
    QCOMPARE(dialog.inclinationLed->text(), QStringLiteral("INC"));
    // The stored curves all belong to SURVEY, yet the dialog does not derive the group from them;
    // the user has to pick one, as the generated curves need a group to join.
    QCOMPARE(dialog.groupLed->text(), QString());
    // The dialog is shown so that isVisible() after the click really tells that OK did not close
    // it.
    dialog.show();
    ModalAnswerer answerer;
    dialog.okBtn->click();
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Erro de validação.")});
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("Nenhum grupo foi selecionado.")});
    QVERIFY(dialog.isVisible());
}

void TstGenerateVerticalGeometryDlg::initialValues_data()
{
    QTest::addColumn<double>("inclination");
    QTest::addColumn<double>("azimuth");
    QTest::addColumn<QString>("northing");
    // The northing column also serves for the easting. Zero is proposed only when the first sample
    // has both angles at 0; an inclination of 3 or an azimuth of 20 there leaves both fields blank
    // for the user to fill in.
    QTest::newRow("vertical start") << 0.0 << 0.0 << "0";
    QTest::newRow("inclined start") << 3.0 << 0.0 << "";
    QTest::newRow("turned start") << 0.0 << 20.0 << "";
}

void TstGenerateVerticalGeometryDlg::initialValues()
{
    QFETCH(double, inclination);
    QFETCH(double, azimuth);
    QFETCH(QString, northing);
    addSurvey(QStringLiteral("SURVEY"), {1000.25, 1100}, {inclination, 10}, {azimuth, 30});
    GenerateVerticalGeometryDlg dialog(m_well, m_dm);
    dialog.show();
    {
        ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
        pick(answerer, QStringLiteral("SURVEY"));
        dialog.groupBtn->click();
    }
    dialog.advancedOptionChb->setChecked(true);
    QVERIFY(dialog.initialDataGrp->isVisible());
    QCOMPARE(dialog.northingLed->text(), northing);
    QCOMPARE(dialog.eastingLed->text(), northing);
    // The start depth is taken from the first depth sample and written with fifteen decimals.
    QCOMPARE(dialog.initialDepthLed->text(), QStringLiteral("1000.250000000000000"));
    QCOMPARE(dialog.initialDepthUnitCmb->currentText(), QStringLiteral("m"));
    ModalAnswerer answerer;
    dialog.okBtn->click();
    if (northing.isEmpty()) {
        // Both coordinates are blank in this case, but one box appears, for the northing: it is
        // checked first and OK stops at the first error.
        QCOMPARE(answerer.texts,
                 QStringList{QStringLiteral("Northing inicial mal configurada, verifique as propriedades avançadas.")});
        QVERIFY(dialog.isVisible());
    } else {
        QVERIFY(answerer.texts.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The first generated vertical depth is the initial depth itself, with no step added to
        // it.
        QCOMPARE(values(dialog.generatedGeometry().verticalDepth).value(0), 1000.25);
    }
}

void TstGenerateVerticalGeometryDlg::okRefusals_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message");
    // The setup word selects a branch in okRefusals(); "easting unit" has no test of its own there
    // and is handled by the final else.
    QTest::newRow("no inclination") << "no inclination" << "Selecione as curvas de profundidade, azimute e inclinação.";
    QTest::newRow("sources of different lengths") << "lengths"
                                                  << "As curvas de geometria devem ter o mesmo número de amostras.";
    QTest::newRow("initial depth not a number") << "depth text"
                                                << "Profundidade inicial mal configurada, verifique as propriedades avançadas.";
    QTest::newRow("easting unit unknown") << "easting unit"
                                          << "Easting inicial mal configurada, verifique as propriedades avançadas.";
}

// No refused OK accepts the dialog or creates curves.
void TstGenerateVerticalGeometryDlg::okRefusals()
{
    QFETCH(QString, setup);
    QFETCH(QString, message);
    const PdmSharedCurveGroup survey = addSurvey(QStringLiteral("SURVEY"), {1000, 1100, 1200}, {0, 10, 20}, {0, 30, 40});
    const PdmSharedCurveGroup shorter = addSurvey(QStringLiteral("CURTO"), {1000, 1100}, {0, 10}, {0, 30});
    GenerateVerticalGeometryDlg dialog(m_well, m_dm);
    dialog.show();
    {
        ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
        pick(answerer, QStringLiteral("SURVEY"));
        dialog.groupBtn->click();
    }
    if (setup == QLatin1String("no inclination")) {
        ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
        // Cancelling a curve list clears that source, even though detection had filled it a moment
        // before. Cancelling the group list, by contrast, leaves the sources alone.
        answerer.dialogHandler = [](QDialog *d) { d->reject(); };
        dialog.inclinationBtn->click();
        QCOMPARE(dialog.inclinationLed->text(), QString());
    } else if (setup == QLatin1String("lengths")) {
        // Two azimuth samples against three depths and inclinations. The setter accepts the curve,
        // as its kind and unit are right; the lengths are compared on OK.
        dialog.setAzimuthCurve(shorter->curve(QStringLiteral("AZ")));
    } else if (setup == QLatin1String("depth text")) {
        dialog.initialDepthLed->setText(QStringLiteral("mil"));
    } else {
        dialog.eastingUnitCmb->setEditText(QStringLiteral("xyz"));
    }
    // The spy is created after the surveys and the dialog, so it counts only objects added by the
    // refused OK. It must stay at 0: no curve may be created before all checks have passed.
    QSignalSpy added(m_dm, &PdmDataManager::objectAdded);
    ModalAnswerer answerer;
    dialog.okBtn->click();
    QCOMPARE(answerer.texts, QStringList{message});
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.generatedGeometry().verticalDepth);
    QCOMPARE(added.count(), 0);
}

void TstGenerateVerticalGeometryDlg::minimumCurvature_data()
{
    QTest::addColumn<QVector<double>>("md");
    QTest::addColumn<QVector<double>>("inclination");
    QTest::addColumn<QVector<double>>("azimuth");
    QTest::addColumn<double>("north");
    QTest::addColumn<double>("east");
    QTest::addColumn<double>("tvd");
    // The three figures are the displacement of the single step, without the initial values that
    // the test adds.
    QTest::newRow("build and turn") << QVector<double>{1000, 1100} << QVector<double>{10, 20} << QVector<double>{30, 45}
                                    << 19.668054 << 16.480895 << 96.502875;
    // No dogleg, so plain trigonometry gives the figures: 100 * sin 30 * cos 60 = 25 north, 100 *
    // sin 30 * sin 60 = 43.301270 east and 100 * cos 30 = 86.602540 down. This row takes the ratio
    // factor's limit of 1.
    QTest::newRow("straight hole") << QVector<double>{1000, 1100} << QVector<double>{30, 30} << QVector<double>{60, 60}
                                   << 25.0 << 43.301270 << 86.602540;
    // An arc of length 50 pi that turns by 90 degrees has a radius of 100, so it ends 100 north
    // and 100 down.
    QTest::newRow("quarter circle") << QVector<double>{1000, 1000 + 50 * M_PI} << QVector<double>{0, 90}
                                    << QVector<double>{0, 0} << 100.0 << 0.0 << 100.0;
    // From 350 to 10 degrees the hole turns by 20 degrees through north, not by 340. The east
    // parts cancel to 0; averaging the two azimuths as plain numbers would give 180 and send the
    // hole south.
    QTest::newRow("azimuth across north") << QVector<double>{1000, 1100} << QVector<double>{45, 45}
                                          << QVector<double>{350, 10} << 69.990308 << 0.0 << 71.070021;
}

void TstGenerateVerticalGeometryDlg::minimumCurvature()
{
    QFETCH(QVector<double>, md);
    QFETCH(QVector<double>, inclination);
    QFETCH(QVector<double>, azimuth);
    QFETCH(double, north);
    QFETCH(double, east);
    QFETCH(double, tvd);
    addSurvey(QStringLiteral("SURVEY"), md, inclination, azimuth);
    GenerateVerticalGeometryDlg dialog(m_well, m_dm);
    dialog.show();
    {
        ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
        pick(answerer, QStringLiteral("SURVEY"));
        dialog.groupBtn->click();
    }
    // The start values are typed over the proposed ones and differ from one another, so a result
    // that mixes up north, east and depth, or ignores a field, shows at the first sample.
    dialog.initialDepthLed->setText(QStringLiteral("1000"));
    dialog.northingLed->setText(QStringLiteral("10"));
    // A decimal comma is a number here.
    dialog.eastingLed->setText(QStringLiteral("-5,5"));
    dialog.okBtn->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const PdmWell::GeometryCurvesNamed result = dialog.generatedGeometry();
    QCOMPARE(result.verticalDepth->name(), QStringLiteral("TVD-generated"));
    QCOMPARE(result.northing->name(), QStringLiteral("N-generated"));
    QCOMPARE(result.easting->name(), QStringLiteral("E-generated"));
    QVERIFY(result.verticalDepth->semantic());
    QCOMPARE(result.verticalDepth->semantic()->tag(), verticalDepthTag());
    // Generation only creates the curves; they join a group when the well dialog stores them, as
    // geometryPageStoresOneStep() shows.
    QVERIFY(!result.verticalDepth->group());
    double dn = 0, de = 0, dv = 0;
    independentStep(md[0], inclination[0] * kDeg, azimuth[0] * kDeg, md[1], inclination[1] * kDeg, azimuth[1] * kDeg,
                    &dn, &de, &dv);
    const QVector<double> n = values(result.northing), e = values(result.easting), v = values(result.verticalDepth);
    QCOMPARE(v.size(), 2);
    QCOMPARE(n.at(0), 10.0);
    QCOMPARE(e.at(0), -5.5);
    QCOMPARE(v.at(0), 1000.0);
    // The initial value is taken off first, so the step alone is compared. The easting started at
    // -5.5, hence the + 5.5 in the next check.
    QVERIFY2(std::abs(n.at(1) - 10.0 - dn) < 1e-9, qPrintable(QString::number(n.at(1) - 10.0 - dn)));
    QVERIFY2(std::abs(e.at(1) + 5.5 - de) < 1e-9, qPrintable(QString::number(e.at(1) + 5.5 - de)));
    QVERIFY2(std::abs(v.at(1) - 1000.0 - dv) < 1e-9, qPrintable(QString::number(v.at(1) - 1000.0 - dv)));
    // The tabled figures (six decimals).
    QVERIFY(std::abs(dn - north) < 1e-6);
    // Ties independentStep() itself to the tabled figures, so that an error shared by the dialog
    // and the helper would still be noticed.
    QVERIFY(std::abs(de - east) < 1e-6);
    QVERIFY(std::abs(dv - tvd) < 1e-6);
}

// A drilling formula book's example, in feet and degrees: 3500 ft (15°, 20°) to 3600 ft
// (25°, 45°) gives north 27.22 ft, east 19.45 ft and a TVD step of 94.01 ft.
void TstGenerateVerticalGeometryDlg::publishedExample()
{
    addSurvey(QStringLiteral("SURVEY"), {3500, 3600}, {15, 25}, {20, 45}, QStringLiteral("ft"), QStringLiteral("degree"));
    GenerateVerticalGeometryDlg dialog(m_well, m_dm);
    dialog.show();
    {
        ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
        pick(answerer, QStringLiteral("SURVEY"));
        dialog.groupBtn->click();
    }
    // The unit of the initial depth follows the depth source, and the result stays in feet too:
    // nothing is converted to metres on the way.
    QCOMPARE(dialog.initialDepthUnitCmb->currentText(), QStringLiteral("ft"));
    dialog.northingLed->setText(QStringLiteral("0"));
    dialog.eastingLed->setText(QStringLiteral("0"));
    dialog.okBtn->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const PdmWell::GeometryCurvesNamed result = dialog.generatedGeometry();
    QCOMPARE(result.verticalDepth->unit().symbol(), QStringLiteral("ft"));
    // Compared as text with two decimals, the precision of the example's figures.
    QCOMPARE(QString::number(values(result.northing).at(1), 'f', 2), QStringLiteral("27.22"));
    QCOMPARE(QString::number(values(result.easting).at(1), 'f', 2), QStringLiteral("19.45"));
    // The initial depth was left at its proposed value, the first sample of 3500, which is taken
    // off to get the step of 94.01.
    QCOMPARE(QString::number(values(result.verticalDepth).at(1) - 3500.0, 'f', 2), QStringLiteral("94.01"));
}

// Generated on the "Geometria" page, the curves join the chosen group and the well's six
// references are set in the dialog's one step; undo takes both back, redo brings the same
// curves. Cancel adds nothing.
void TstGenerateVerticalGeometryDlg::geometryPageStoresOneStep()
{
    const PdmSharedCurveGroup survey = addSurvey(QStringLiteral("SURVEY"), {1000, 1100}, {0, 10}, {0, 30});
    // Cancel goes first, in the same project, so anything it left behind would also spoil the
    // counts of the OK run. The stack is checked after the loop, when one dialog has been
    // cancelled and one accepted.
    for (bool cancel : {true, false}) {
        WellPropertiesDlg dialog(m_project.get(), {m_well});
        QVERIFY(dialog.init());
        QTabWidget *tabs = dialog.propertiesTab;
        QCOMPARE(tabs->tabText(tabs->count() - 1), QStringLiteral("Geometria"));
        WellGeometry *page = dialog.geometryPage();
        {
            ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
            driveGeneration(answerer);
            page->generateBtn->click();
        }
        QCOMPARE(page->fields[WellGeometry::MeasuredDepthRow]->text(), QStringLiteral("DEPT [Index]"));
        QCOMPARE(page->fields[WellGeometry::VerticalDepthRow]->text(), QStringLiteral("TVD-generated"));
        QCOMPARE(page->fields[WellGeometry::NorthingRow]->text(), QStringLiteral("N-generated"));
        // The page already shows the generated names, but the curves are not in the group yet: the
        // count is still 5 until OK.
        QCOMPARE(survey->curveCount(), 5);
        if (cancel) {
            dialog.cancelBtn->click();
            QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
            QCOMPARE(survey->curveCount(), 5);
            QCOMPARE(m_well->geometryType(), int(PdmWell::NoGeometry));
            continue;
        }
        ModalAnswerer answerer;
        dialog.okRequested();
        QCOMPARE(answerer.texts, QStringList());
    }
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QCOMPARE(stack->count(), 1);
    // The five original curves plus the generated vertical depth, northing and easting.
    QCOMPARE(survey->curveCount(), 8);
    QCOMPARE(m_well->geometryType(), int(PdmWell::TrajectoryGeometry));
    const PdmWell::GeometryCurvesNamed stored = m_well->verticalGeometry();
    QVERIFY(stored.verticalDepth);
    // The id is noted before the undo so that redo can be shown to bring back the same curve and
    // not a newly computed one.
    const PdmId tvdId = stored.verticalDepth->id();
    QCOMPARE(stored.verticalDepth->group(), survey);
    QCOMPARE(m_well->trajectoryData().index, pdmCast<PdmNumericIndex>(survey->index()));
    stack->undo();
    QCOMPARE(survey->curveCount(), 5);
    QCOMPARE(m_well->geometryType(), int(PdmWell::NoGeometry));
    // Undo has to remove the attribute from the well, not leave it there with an empty reference.
    QVERIFY(!m_well->hasObjectAttribute(PdmWell::verticalDepthKey()));
    stack->redo();
    QCOMPARE(survey->curveCount(), 8);
    QCOMPARE(m_well->verticalGeometry().verticalDepth->id(), tvdId);
    QCOMPARE(m_well->geometryType(), int(PdmWell::TrajectoryGeometry));
}

void TstGenerateVerticalGeometryDlg::geometryStepRefused_data()
{
    QTest::addColumn<int>("rowsAdded");
    QTest::addColumn<QString>("message");
    // The survey has two rows when the curves are generated, so those keep 2 values while the
    // index goes to 2 + 1 = 3 here and to 2 - 1 = 1 in the next row. The message names the first
    // mismatch with both counts.
    QTest::newRow("a row added") << 1
                                 << "O grupo de curvas SURVEY tem vetores de tamanhos diferentes: o índice DEPT tem 3 "
                                    "valores e a curva TVD-generated tem 2.";
    QTest::newRow("a row removed") << -1
                                   << "O grupo de curvas SURVEY tem vetores de tamanhos diferentes: o índice DEPT tem "
                                      "1 valores e a curva TVD-generated tem 2.";
}

// The group's rows change between the generation and OK: the generated curves no longer fit
// it and the stack refuses the step. The box says why, the dialog is not accepted, the group
// and the well are as before.
void TstGenerateVerticalGeometryDlg::geometryStepRefused()
{
    QFETCH(int, rowsAdded);
    QFETCH(QString, message);
    const PdmSharedCurveGroup survey = addSurvey(QStringLiteral("SURVEY"), {1000, 1100}, {0, 10}, {0, 30});
    // Declared outside the block because the last comparison is made after the dialog is gone,
    // which also covers what its destruction does with the generated curves.
    QStringList before;
    {
        WellPropertiesDlg dialog(m_project.get(), {m_well});
        QVERIFY(dialog.init());
        {
            ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
            driveGeneration(answerer);
            dialog.geometryPage()->generateBtn->click();
        }
        // A negative count means removal from row 0, so -1 becomes removeRows(0, 1). Changing the
        // rows directly on the group puts no step on the undo stack, which is why the count of 0
        // below still holds.
        QVERIFY(rowsAdded > 0 ? survey->appendRows(rowsAdded, 0.0, QString()) : survey->removeRows(0, -rowsAdded));
        // Taken after the row change, since that change is meant to stay; only the effects of the
        // refused OK must be absent.
        before = pdmuSnapshot(m_dm, m_well, false);
        ModalAnswerer answerer;
        dialog.okRequested();
        QCOMPARE(answerer.texts, QStringList{message});
        QCOMPARE(answerer.seen().constFirst().title, QStringLiteral("Erro"));
        QVERIFY(dialog.result() != QDialog::Accepted);
    }
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
    QCOMPARE(survey->curveCount(), 5);
    QCOMPARE(m_well->geometryType(), int(PdmWell::NoGeometry));
    QCOMPARE(pdmuSnapshot(m_dm, m_well, false), before);
}

void TstGenerateVerticalGeometryDlg::geometryChosenByHand_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    // The choice is written "group/curve", or the group's name alone. A group is a valid answer
    // for the measured depth, where it stands for its index, but not for the azimuth.
    QTest::newRow("measured depth: a group gives its index")
        << int(WellGeometry::MeasuredDepthRow) << "SURVEY" << "DEPT [Index]" << "";
    QTest::newRow("vertical depth: a curve") << int(WellGeometry::VerticalDepthRow) << "SURVEY/MD" << "MD" << "";
    QTest::newRow("azimuth: a curve") << int(WellGeometry::AzimuthRow) << "SURVEY/AZ" << "AZ" << "";
    QTest::newRow("azimuth: a group is no curve") << int(WellGeometry::AzimuthRow) << "SURVEY" << ""
                                                  << "A curva selecionada não é compatível.";
    QTest::newRow("north: a curve of another well") << int(WellGeometry::NorthingRow) << "OTHER/AZ" << ""
                                                    << "A curva selecionada não pertence a este poço.";
}

// The page asks the chooser's free form for one curve or group and takes the third element of
// its answer; nothing is stored before the dialog's OK.
void TstGenerateVerticalGeometryDlg::geometryChosenByHand()
{
    QFETCH(int, row);
    QFETCH(QString, choice);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    const PdmSharedCurveGroup survey = addSurvey(QStringLiteral("SURVEY"), {1000, 1100}, {0, 10}, {0, 30});
    const PdmSharedWell other = m_dm->createShared(new PdmWell(QStringLiteral("P2")));
    m_project->pdmProject()->addWell(PdmWellHandle(other));
    const PdmSharedWell keep = m_well;
    // addSurvey() works on m_well, so the member points to the second well for one call and is
    // then put back; the page below is built for P1.
    m_well = other;
    const PdmSharedCurveGroup otherSurvey = addSurvey(QStringLiteral("OTHER"), {0, 1}, {0, 1}, {0, 1});
    m_well = keep;
    const QStringList parts = choice.split(QLatin1Char('/'));
    const PdmSharedCurveGroup group = parts.first() == QLatin1String("SURVEY") ? survey : otherSurvey;
    const PdmSharedObject chosen = parts.size() > 1 ? PdmSharedObject(group->curve(parts.at(1))) : PdmSharedObject(group);
    QStringList asked;
    WellGeometry::setDataChooser([&](QWidget *, const QString &title, const QString &description,
                                     const QStringList &restrictions) {
        // The restrictions are appended one by one after title and description, so mid(2) gives
        // exactly them. A second call of the chooser would lengthen the list and fail that
        // comparison.
        asked << title << description << restrictions;
        return QVariantList{QString(), 0x8, QVariant::fromValue(chosen->id())};
    });
    WellGeometry page(m_project.get(), m_well);
    ModalAnswerer answerer;
    page.chooseButtons[row]->click();
    QCOMPARE(asked.value(0), QStringLiteral("Seleção de curva de geometria."));
    QVERIFY(asked.value(1).startsWith(QStringLiteral("Seleciona a curva de ")));
    QCOMPARE(asked.mid(2), (QStringList{"Curve{NumericDataCurve}1", "CurveGroup{NumericDataGroup}1"}));
    QCOMPARE(answerer.texts, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(page.fields[row]->text(), shown);
    // Only an accepted choice marks the page as changed; after a refusal there is nothing for the
    // dialog's OK to store.
    QCOMPARE(page.isChanged(), message.isEmpty());
    QCOMPARE(m_well->geometryType(), int(PdmWell::NoGeometry));
}

// The class is declared in this source file, so the output of moc for it has to be included here,
// after the class, or its meta-object would be undefined at link time.
QTEST_MAIN(TstGenerateVerticalGeometryDlg)
#include "tst_generateVerticalGeometryDlg.moc"

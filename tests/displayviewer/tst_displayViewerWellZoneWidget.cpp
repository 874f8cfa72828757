// The zone viewer: limits typed, inverted or no number (red, never stored), one undo step per
// change, the zone's echoes, limits from markers, parameters grouped by their semantic's father,
// the import of a curve group's attributes in each parameter's own unit, removal and the close
// check.
#include "markerCatalogueFixture.h"
#include "modalAnswerer.h"
#include "settingsSandbox.h"

#include "displayViewerMarkerBtn.h"
#include "displayViewerWellZoneWidget.h"
#include "windowStateWarnings.h"
#include "importCurveGroupAttributesDlg.h"

#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurveGroup.h"
#include "pdmSemantic.h"
#include "pdmStyle.h"
#include "pdmZone.h"
#include "pdmuUndoManager.h"
#include "qtAttributeItem.h"
#include "qtFocusEdit.h"
#include "qtOptionalMessageBox.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QToolBar>
#include <QUndoCommand>

#include <memory>

namespace {

// Builds one well zone with six parameters and a curve group whose attributes match them in
// different ways, so each test starts from the same 1000 to 1500 zone. Members are destroyed in
// reverse order, so `m`, declared first, outlives the shared handles below it. Tests declare their
// viewer after the fixture, because the viewer holds raw pointers into `m`.
struct ZoneFixture
{
    MarkerTestProject m;
    PdmSharedZone zone;
    PdmSharedAttributeGroup zoneGroup;
    PdmSharedCurveGroup g1;
    QMap<QString, PdmSharedAttribute> params;

    // A null father leaves the semantic at the root of the tree. The order of calls matters to
    // callers: a father has to exist before its children are made.
    PdmSharedSemantic semantic(const QString &name, const QString &tag, const PdmSharedSemantic &father)
    {
        PdmSharedSemantic s = m.dm.addSemantic(new PdmSemantic(name, 0, tag, false, true, 0, PdmId()));
        if (father)
            s->setFather(father, s);
        return s;
    }

    // The semantic is optional. The attributes put into curve groups carry none, so an import that
    // finds its match there can't be leaning on the source's semantic.
    PdmSharedAttribute attribute(const PdmSharedAttributeGroup &group, const QString &name, const QVariant &value,
                                 const QString &unit, const PdmSharedSemantic &semantic = PdmSharedSemantic())
    {
        PdmSharedAttribute a = m.dm.createShared(new PdmAttribute(name, value, Unit(unit)));
        if (semantic)
            a->setSemantic(semantic);
        group->addAttribute(a);
        return a;
    }

    // The semantic tree is petro at the root with matrix, thick and sateq below it, and grma below
    // matrix. "Matriz" is thus both a child and a father. "Sem pai" stands alone at the root,
    // which gives the tests a semantic without a father.
    ZoneFixture()
    {
        const PdmSharedSemantic petro = semantic(QStringLiteral("Petrofísicos"), QStringLiteral("petro"), {});
        const PdmSharedSemantic matrix = semantic(QStringLiteral("Matriz"), QStringLiteral("matrix"), petro);
        const PdmSharedSemantic grma = semantic(QStringLiteral("GR da matriz"), QStringLiteral("matrix:gr"), matrix);
        const PdmSharedSemantic thick = semantic(QStringLiteral("Espessura"), QStringLiteral("thick"), petro);
        const PdmSharedSemantic sateq = semantic(QStringLiteral("Equação"), QStringLiteral("sateq"), petro);
        const PdmSharedSemantic lonely = semantic(QStringLiteral("Sem pai"), QStringLiteral("lonely"), {});

        // The limits 1000 and 1500 are the stored pair that the tests compare against when an edit
        // is refused or undone.
        zone = m.dm.createShared(new PdmZone(QStringLiteral("Z1"), 1000, 1500));
        zone->setWell(m.w1);
        // The link is made from both sides: the zone learns its well, and the well lists the zone.
        // The removal test depends on the second half.
        m.w1->addZone(PdmZoneHandle(zone), m.w1);
        zoneGroup = m.dm.createShared(new PdmAttributeGroup(QStringLiteral("Z1")));
        zone->setAttributeGroup(PdmAttributeGroupHandle(zoneGroup));
        params.insert(QStringLiteral("GRMA"), attribute(zoneGroup, QStringLiteral("GRMA"), 20.0, QStringLiteral("gAPI"), grma));
        params.insert(QStringLiteral("ESP"), attribute(zoneGroup, QStringLiteral("ESP"), 10.0, QStringLiteral("cm"), thick));
        params.insert(QStringLiteral("SatEq"), attribute(zoneGroup, QStringLiteral("SatEq"), 1.0, QString(), sateq));
        params.insert(QStringLiteral("ABC"), attribute(zoneGroup, QStringLiteral("ABC"), 7.0, QString(), thick));
        // SOLO has a semantic without a father and NADA has no semantic at all, the two ways a
        // parameter stays out of the panel.
        params.insert(QStringLiteral("SOLO"), attribute(zoneGroup, QStringLiteral("SOLO"), 3.0, QString(), lonely));
        params.insert(QStringLiteral("NADA"), attribute(zoneGroup, QStringLiteral("NADA"), 4.0, QString()));

        g1 = group(QStringLiteral("G1"));
        const PdmSharedAttributeGroup source = g1->attributeGroup().data();
        // Each source attribute covers one case: ESP needs a conversion from m to cm, GRMA has the
        // same unit, SatEq is a number that must still not be taken, ABC holds text, SOLO matches
        // a parameter that isn't displayed, and OUTRO matches nothing in the zone.
        attribute(source, QStringLiteral("ESP"), 2.5, QStringLiteral("m"));
        attribute(source, QStringLiteral("GRMA"), 35.0, QStringLiteral("gAPI"));
        attribute(source, QStringLiteral("SatEq"), 3.0, QString());
        attribute(source, QStringLiteral("ABC"), QStringLiteral("abc"), QString());
        attribute(source, QStringLiteral("SOLO"), 9.0, QString());
        attribute(source, QStringLiteral("OUTRO"), 1.0, QString());
    }

    // With `withAttributes` false the curve group has no attribute group at all, which differs
    // from having an empty one. Names aren't checked for duplicates, and the dialog test uses that
    // to add a second G1.
    PdmSharedCurveGroup group(const QString &name, bool withAttributes = true)
    {
        PdmSharedCurveGroup g = m.dm.createShared(new PdmCurveGroup(name));
        if (withAttributes)
            g->setAttributeGroup(PdmAttributeGroupHandle(m.dm.createShared(new PdmAttributeGroup(name))));
        m.w1->addCurveGroup(PdmCurveGroupHandle(g), m.w1);
        return g;
    }

    // Returns a new viewer owned by the caller. It has to be destroyed before the fixture, whose
    // data manager and markers it was given by raw pointer.
    std::unique_ptr<DisplayViewerWellZoneWidget> viewer(const PdmSharedZone &z)
    {
        return std::make_unique<DisplayViewerWellZoneWidget>(z, m.markers.get(), m.project, &m.dm);
    }
};

// Fills both fields before a single focusOut, so the viewer judges the finished pair once.
// Signalling after each field would make it judge a half-typed pair: going from 1000/1500 to
// 2000/2500 would pass through 2000/1500, which is inverted.
void zoneType(DisplayViewerWellZoneWidget *viewer, const QString &upper, const QString &lower)
{
    viewer->limitEdit(QStringLiteral("S"))->setText(upper);
    viewer->limitEdit(QStringLiteral("I"))->setText(lower);
    emit static_cast<QtFocusLineEdit *>(viewer->limitEdit(QStringLiteral("I")))->focusOut();
}

// True only when both fields carry exactly this style text, since the mark belongs to the pair and
// not to the field at fault.
bool zoneRed(DisplayViewerWellZoneWidget *viewer)
{
    const QString upper = viewer->limitEdit(QStringLiteral("S"))->styleSheet();
    const QString lower = viewer->limitEdit(QStringLiteral("I"))->styleSheet();
    return upper == QLatin1String("color:red") && lower == upper;
}

// The stack belongs to a singleton, so commands outlive the test that pushed them until cleanup()
// clears it.
PdmuUndoStack *zoneStack()
{
    return PdmuUndoManager::instance()->undoStack();
}

} // namespace

// Drives the viewer through its own fields, row signals and actions, then compares three things:
// the stored zone or attribute, the text on display and the number of undo commands. Each test
// builds its own fixture, so only the undo stack and the settings are common to them.
class TstDisplayViewerWellZoneWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void typedLimits_data();
    void typedLimits();
    void invertedThenCorrected();
    void unitCombo();
    void limitFromMarker_data();
    void limitFromMarker();
    void decimals();
    void parametersByFather();
    void importIntoOwnUnits();
    void importFindsNothing();
    void importFromTheAction_data();
    void importFromTheAction();
    void importDialogGroups();
    void removal_data();
    void removal();
    void closeCheck_data();
    void closeCheck();
    void toolBarKeptInTheWindowState();

private:
    // Held as a member so that the sandbox stays in place for the whole run, not just for
    // initTestCase().
    std::unique_ptr<TestSettingsSandbox> m_settings;
};

// A failed check here makes Qt Test skip the test functions, so none of them runs without the
// settings sandbox or the units.
void TstDisplayViewerWellZoneWidget::initTestCase()
{
    m_settings = std::make_unique<TestSettingsSandbox>();
    QVERIFY(m_settings->holdsStore());
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

// Qt Test calls this after every data row as well as after every plain test, so each one counts
// undo commands from zero. It runs once the row's fixture and viewer are already gone.
void TstDisplayViewerWellZoneWidget::cleanup()
{
    PdmuUndoManager::instance()->clear();
    QtOptionalMessageBox::resetMessage(QString());
}

// In the red rows `first` and `last` are the fixture's own 1000 and 1500, because a refused pair
// must leave the zone as it was.
void TstDisplayViewerWellZoneWidget::typedLimits_data()
{
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<bool>("red");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("last");

    // The text has the viewer's four decimals, so leaving the field untouched must count as no
    // change.
    QTest::newRow("unchanged") << "1000.0000" << "1500.0000" << false << 1000.0 << 1500.0;
    QTest::newRow("valid") << "1200" << "1800" << false << 1200.0 << 1800.0;
    // A zone of no thickness is accepted; only an upper limit greater than the lower one counts as
    // inverted.
    QTest::newRow("equal limits") << "1500" << "1500" << false << 1500.0 << 1500.0;
    // A decimal comma is read like a point, so "1200,5" is stored as 1200.5.
    QTest::newRow("decimal comma") << "1200,5" << "1500" << false << 1200.5 << 1500.0;
    QTest::newRow("inverted") << "2000" << "1500" << true << 1000.0 << 1500.0;
    QTest::newRow("upper no number") << "abc" << "1500" << true << 1000.0 << 1500.0;
    QTest::newRow("lower empty") << "1000" << "" << true << 1000.0 << 1500.0;
    QTest::newRow("lone minus") << "-" << "1500" << true << 1000.0 << 1500.0;
    // "1e" and "-" are beginnings of a number that a user may leave behind; they count as no
    // number instead of being read as 1 or 0.
    QTest::newRow("half exponent") << "1e" << "1500" << true << 1000.0 << 1500.0;
    // Some parsers turn "inf" into a value, and it would even pass as greater than 1000, so it
    // needs a refusal of its own.
    QTest::newRow("lower infinite") << "1000" << "inf" << true << 1000.0 << 1500.0;
}

void TstDisplayViewerWellZoneWidget::typedLimits()
{
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QFETCH(bool, red);
    QFETCH(double, first);
    QFETCH(double, last);
    ZoneFixture f;
    auto viewer = f.viewer(f.zone);
    zoneType(viewer.get(), upper, lower);
    QCOMPARE(zoneRed(viewer.get()), red);
    QCOMPARE(f.zone->first(), first);
    QCOMPARE(f.zone->last(), last);
    // The expected number of commands follows from the row's limits. In the "valid" row both
    // limits move, to 1200 and 1800, and still only one command may appear.
    const bool changed = first != 1000.0 || last != 1500.0;
    QCOMPARE(zoneStack()->count(), changed ? 1 : 0);
    if (changed)
        QCOMPARE(zoneStack()->command(0)->text(), QStringLiteral("- Ajuste dos limites de zona"));
}

// Follows one viewer through a refused pair, its correction, undo, redo and a change made directly
// on the zone, to show that the red mark and the texts keep up with each step.
void TstDisplayViewerWellZoneWidget::invertedThenCorrected()
{
    ZoneFixture f;
    auto viewer = f.viewer(f.zone);
    zoneType(viewer.get(), QStringLiteral("2000"), QStringLiteral("1500"));
    QVERIFY(zoneRed(viewer.get()));
    QCOMPARE(zoneStack()->count(), 0);
    // The upper text is the same 2000 that was just refused. With 2500 below it the pair is valid,
    // so the mark goes and both limits are stored in one step.
    zoneType(viewer.get(), QStringLiteral("2000"), QStringLiteral("2500"));
    QVERIFY(!zoneRed(viewer.get()));
    QCOMPARE(zoneStack()->count(), 1);
    // The viewer's own push does not rewrite what the user typed.
    QCOMPARE(viewer->limitEdit(QStringLiteral("S"))->text(), QStringLiteral("2000"));
    // Leaving again without a change pushes nothing.
    emit static_cast<QtFocusLineEdit *>(viewer->limitEdit(QStringLiteral("S")))->focusOut();
    QCOMPARE(zoneStack()->count(), 1);
    // The refused pair left no command, so a single undo goes straight back to 1000 and 1500.
    zoneStack()->undo();
    QCOMPARE(f.zone->first(), 1000.0);
    QCOMPARE(f.zone->last(), 1500.0);
    // Here the text comes from the zone, so it is rewritten with four decimals, unlike the plain
    // "2000" that the user's own typing left in place.
    QCOMPARE(viewer->limitEdit(QStringLiteral("S"))->text(), QStringLiteral("1000.0000"));
    QCOMPARE(viewer->limitEdit(QStringLiteral("I"))->text(), QStringLiteral("1500.0000"));
    zoneStack()->redo();
    QCOMPARE(viewer->limitEdit(QStringLiteral("I"))->text(), QStringLiteral("2500.0000"));
    // An inverted pair set from elsewhere shows red.
    f.zone->setLimits(3000, 2000);
    // setLimits() on the zone takes an inverted pair as it is, so the viewer has to judge what it
    // receives and not only what is typed.
    QVERIFY(zoneRed(viewer.get()));
    // Typing the stored pair back changes nothing and keeps the mark.
    zoneType(viewer.get(), QStringLiteral("3000"), QStringLiteral("2000"));
    QVERIFY(zoneRed(viewer.get()));
    // Still the one command from the correction: neither the direct setLimits() nor retyping the
    // same pair adds to the stack.
    QCOMPARE(zoneStack()->count(), 1);
}

// Emits the row's signal directly instead of working the combo box. Choosing the unit the zone
// already has must push nothing, and a real change pushes one command that sets the unit of the
// whole zone.
void TstDisplayViewerWellZoneWidget::unitCombo()
{
    ZoneFixture f;
    auto viewer = f.viewer(f.zone);
    QtAttributeItem *upper = viewer->limitItem(QStringLiteral("S"));
    QVERIFY(upper);
    emit upper->unitChanged(Unit(QStringLiteral("m")));
    QCOMPARE(zoneStack()->count(), 0);
    emit upper->unitChanged(Unit(QStringLiteral("ft")));
    QCOMPARE(zoneStack()->count(), 1);
    QCOMPARE(f.zone->unit().symbol(), QStringLiteral("ft"));
    // The zone's change reaches the other limit's row.
    QCOMPARE(viewer->limitItem(QStringLiteral("I"))->unit().symbol(), QStringLiteral("ft"));
}

// `picker` is both the object name of the marker button and the key of its limit field. A marker
// at 900 chosen as the lower limit would invert the zone, so that row expects the old limits and
// no command.
void TstDisplayViewerWellZoneWidget::limitFromMarker_data()
{
    QTest::addColumn<QString>("picker");
    QTest::addColumn<double>("depth");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("last");
    QTest::addColumn<int>("commands");

    QTest::newRow("upper from marker") << "S" << 1100.25 << 1100.25 << 1500.0 << 1;
    QTest::newRow("lower from marker") << "I" << 1800.0 << 1000.0 << 1800.0 << 1;
    QTest::newRow("lower above upper") << "I" << 900.0 << 1000.0 << 1500.0 << 0;
    QTest::newRow("no depth in the well") << "S" << qQNaN() << 1000.0 << 1500.0 << 0;
}

void TstDisplayViewerWellZoneWidget::limitFromMarker()
{
    QFETCH(QString, picker);
    QFETCH(double, depth);
    QFETCH(double, first);
    QFETCH(double, last);
    QFETCH(int, commands);
    ZoneFixture f;
    // Depths of W1 only, in m below sea level; NaN: a depth in W2 alone.
    const QString key = qIsNaN(depth) ? f.m.marker(QStringLiteral("M"), QStringLiteral("T"), qQNaN(), 1200.0)
                                      : f.m.marker(QStringLiteral("M"), QStringLiteral("T"), depth);
    auto viewer = f.viewer(f.zone);
    // The button is looked up by object name, so renaming it in the widget makes this return null
    // and the next check fail.
    auto *button = viewer->findChild<DisplayViewerMarkerBtn *>(picker);
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Marcadores"));
    emit button->markerSelected(f.m.markers->object(key));
    QCOMPARE(f.zone->first(), first);
    QCOMPARE(f.zone->last(), last);
    QCOMPARE(zoneStack()->count(), commands);
    // This holds for the refused marker too: the field reads "900.0000" while the zone keeps 1500.
    // The row without a depth is left out because it has no number to show.
    if (!qIsNaN(depth))
        QCOMPARE(viewer->limitEdit(picker)->text(), QString::number(depth, 'f', 4));
}

// The number of decimals comes from the style attribute of the semantic tagged "depth". It is
// added before the viewer is built. The other tests have no such semantic and see four decimals.
void TstDisplayViewerWellZoneWidget::decimals()
{
    ZoneFixture f;
    const PdmSharedSemantic depth = f.m.dm.addSemantic(
        new PdmSemantic(QStringLiteral("Profundidade"), 0, QStringLiteral("depth"), false, true, 0, PdmId()));
    depth->addObjectAttribute(PdmStyle::attributeKey(PdmStyle::DimensionDigits), 2);
    auto metres = f.viewer(f.zone);
    QCOMPARE(metres->decimals(), 2);
    QCOMPARE(metres->limitEdit(QStringLiteral("S"))->text(), QStringLiteral("1000.00"));
    // A zone in a unit that is no length keeps 4 decimals.
    PdmSharedZone timed = f.m.dm.createShared(new PdmZone(QStringLiteral("T"), 1, 2));
    timed->setUnit(Unit(QStringLiteral("s")));
    timed->setWell(f.m.w1);
    f.m.w1->addZone(PdmZoneHandle(timed), f.m.w1);
    // The viewer is a temporary and is destroyed at the end of this statement, well before the
    // zone and the fixture.
    QCOMPARE(f.viewer(timed)->decimals(), 4);
}

// A parameter gets a row only if its semantic has a father, and the father's name becomes the
// title above it. GRMA falls under "Matriz"; ESP, SatEq and ABC fall under "Petrofísicos".
void TstDisplayViewerWellZoneWidget::parametersByFather()
{
    ZoneFixture f;
    auto viewer = f.viewer(f.zone);
    for (const QString &name : {QStringLiteral("GRMA"), QStringLiteral("ESP"), QStringLiteral("SatEq"), QStringLiteral("ABC")})
        QVERIFY2(viewer->parameterItem(f.params.value(name)), qPrintable(name));
    // No father, or no semantic: not shown.
    QVERIFY(!viewer->parameterItem(f.params.value(QStringLiteral("SOLO"))));
    QVERIFY(!viewer->parameterItem(f.params.value(QStringLiteral("NADA"))));
    QStringList titles;
    for (QLabel *label : viewer->findChildren<QLabel *>()) {
        // Titles are told from ordinary row labels by their bold font alone.
        if (label->font().bold())
            titles << label->text();
    }
    // Sorting frees the comparison from the order in which findChildren() returns the labels.
    // "Petrofísicos" must appear once although three parameters share it, and "Z1" is the zone's
    // own name.
    titles.sort();
    QCOMPARE(titles, (QStringList{QStringLiteral("Matriz"), QStringLiteral("Petrofísicos"), QStringLiteral("Z1")}));
    // A parameter row edits its attribute as one undo step, its value and its unit apart.
    QtAttributeItem *esp = viewer->parameterItem(f.params.value(QStringLiteral("ESP")));
    QCOMPARE(esp->label()->text(), f.params.value(QStringLiteral("ESP"))->semantic()->name() + QStringLiteral(" (ESP) : "));
    // The decimal comma is accepted in parameter rows too: "0,5" is stored as 0.5 and the unit
    // remains cm.
    emit esp->valueChanged(QStringLiteral("0,5"), true);
    QCOMPARE(f.params.value(QStringLiteral("ESP"))->value().toDouble(), 0.5);
    QCOMPARE(f.params.value(QStringLiteral("ESP"))->unit().symbol(), QStringLiteral("cm"));
    QCOMPARE(zoneStack()->count(), 1);
    esp->setUnit(Unit(QStringLiteral("m")));
    emit esp->unitChanged(Unit(QStringLiteral("m")));
    QCOMPARE(f.params.value(QStringLiteral("ESP"))->unit().symbol(), QStringLiteral("m"));
    QCOMPARE(zoneStack()->count(), 2);
}

// The parameter's unit wins over the source's: 2.5 m arrives in ESP as 250 cm, and the unit stays
// cm.
void TstDisplayViewerWellZoneWidget::importIntoOwnUnits()
{
    ZoneFixture f;
    auto viewer = f.viewer(f.zone);
    QtAttributeItem *esp = viewer->parameterItem(f.params.value(QStringLiteral("ESP")));
    QVERIFY(viewer->importAttributes(f.g1));
    // ESP and GRMA both change, yet the import is a single command, so one undo restores both.
    QCOMPARE(zoneStack()->count(), 1);
    QCOMPARE(zoneStack()->command(0)->text(), QStringLiteral("- Importação de atributos de grupo G1"));
    QCOMPARE(f.params.value(QStringLiteral("ESP"))->value().toDouble(), 250.0);
    QCOMPARE(f.params.value(QStringLiteral("ESP"))->unit().symbol(), QStringLiteral("cm"));
    // The row follows the parameter, in its own unit.
    QCOMPARE(esp->value(), QStringLiteral("250.0000"));
    QCOMPARE(f.params.value(QStringLiteral("GRMA"))->value().toDouble(), 35.0);
    // The source offers 3.0 for SatEq and the text "abc" for ABC. Neither is taken, and neither
    // stops the other parameters from being imported.
    QCOMPARE(f.params.value(QStringLiteral("SatEq"))->value().toDouble(), 1.0);
    QCOMPARE(f.params.value(QStringLiteral("ABC"))->value().toDouble(), 7.0);
    // Not shown in the panel: left alone.
    QCOMPARE(f.params.value(QStringLiteral("SOLO"))->value().toDouble(), 3.0);
    zoneStack()->undo();
    QCOMPARE(f.params.value(QStringLiteral("ESP"))->value().toDouble(), 10.0);
    QCOMPARE(f.params.value(QStringLiteral("GRMA"))->value().toDouble(), 20.0);
    zoneStack()->redo();
    QCOMPARE(f.params.value(QStringLiteral("ESP"))->value().toDouble(), 250.0);
    QCOMPARE(f.params.value(QStringLiteral("GRMA"))->value().toDouble(), 35.0);
}

// An import with nothing to store returns false and pushes no empty command. The first group has
// no attribute group; the second has SatEq, which isn't imported, and an ESP in s, which can't be
// converted to cm.
void TstDisplayViewerWellZoneWidget::importFindsNothing()
{
    ZoneFixture f;
    auto viewer = f.viewer(f.zone);
    const PdmSharedCurveGroup bare = f.group(QStringLiteral("SEM"), false);
    QVERIFY(!viewer->importAttributes(bare));
    const PdmSharedCurveGroup strangers = f.group(QStringLiteral("OUTROS"));
    f.attribute(strangers->attributeGroup().data(), QStringLiteral("SatEq"), 5.0, QString());
    f.attribute(strangers->attributeGroup().data(), QStringLiteral("ESP"), 5.0, QStringLiteral("s"));
    QVERIFY(!viewer->importAttributes(strangers));
    QCOMPARE(zoneStack()->count(), 0);
    QCOMPARE(f.params.value(QStringLiteral("ESP"))->value().toDouble(), 10.0);
}

void TstDisplayViewerWellZoneWidget::importFromTheAction_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancelar") << false;
}

// Takes the whole path from the tool bar through the modal dialog. G1 is the only group with
// attributes here, so accepting without touching the combo box imports from it.
void TstDisplayViewerWellZoneWidget::importFromTheAction()
{
    QFETCH(bool, accept);
    ZoneFixture f;
    auto viewer = f.viewer(f.zone);
    ModalAnswerer answerer;
    QStringList titles;
    // Has to be set before trigger(), which doesn't return until the modal dialog is closed.
    // Collecting titles also shows that exactly one dialog opened.
    answerer.dialogHandler = [&](QDialog *dialog) {
        titles << dialog->windowTitle();
        accept ? dialog->accept() : dialog->reject();
    };
    // value(0) gives null on an empty list, so a missing action fails the check below instead of
    // crashing.
    QAction *import = viewer->toolBar()->actions().value(0);
    QVERIFY(import);
    QCOMPARE(import->text(), QStringLiteral("Importar atributos de grupo de curvas..."));
    import->trigger();
    QCOMPARE(titles, QStringList{QStringLiteral("Importação de atributos de grupo de curvas")});
    QCOMPARE(zoneStack()->count(), accept ? 1 : 0);
    QCOMPARE(f.params.value(QStringLiteral("GRMA"))->value().toDouble(), accept ? 35.0 : 20.0);
}

// The groups are created as G1, SEM, G1, A0 and listed as A0, G1: sorted by name, each name once,
// and without SEM, which has no attributes.
void TstDisplayViewerWellZoneWidget::importDialogGroups()
{
    ZoneFixture f;
    f.group(QStringLiteral("SEM"), false);
    const PdmSharedCurveGroup later = f.group(QStringLiteral("G1"));
    f.group(QStringLiteral("A0"));
    ImportCurveGroupAttributesDlg dialog(f.m.w1);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Importação de atributos de grupo de curvas"));
    QStringList names;
    for (int i = 0; i < dialog.comboBox()->count(); ++i)
        names << dialog.comboBox()->itemText(i);
    QCOMPARE(names, (QStringList{QStringLiteral("A0"), QStringLiteral("G1")}));
    QCOMPARE(dialog.currentGroup()->name(), QStringLiteral("A0"));
    dialog.comboBox()->setCurrentIndex(1);
    // Of two groups with the same name, the entry stands for the one added last.
    QCOMPARE(dialog.currentGroup(), later);

    ImportCurveGroupAttributesDlg empty(f.m.w2);
    QCOMPARE(empty.comboBox()->count(), 0);
    QVERIFY(!empty.currentGroup());
}

// `what` selects the case in the switch of removal(). The first two rows remove something
// unrelated, and the viewer must then stay as it was.
void TstDisplayViewerWellZoneWidget::removal_data()
{
    QTest::addColumn<int>("what");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("another well") << 0 << false;
    QTest::newRow("another zone") << 1 << false;
    QTest::newRow("the zone's well") << 2 << true;
    QTest::newRow("the zone") << 3 << true;
}

void TstDisplayViewerWellZoneWidget::removal()
{
    QFETCH(int, what);
    QFETCH(bool, cleared);
    ZoneFixture f;
    // The second zone sits in the same well, so its removal signal comes from the very well the
    // viewer follows and has to be told apart from that of its own zone.
    PdmSharedZone other = f.m.dm.createShared(new PdmZone(QStringLiteral("Z2"), 1, 2));
    other->setWell(f.m.w1);
    f.m.w1->addZone(PdmZoneHandle(other), f.m.w1);
    auto viewer = f.viewer(f.zone);
    QCOMPARE(viewer->property("solo").toString(), QStringLiteral("W1"));
    QCOMPARE(viewer->property("tip").toString(), QStringLiteral("Lista de parâmetros da zona Z1 do poço: W1."));
    // The fixture still holds handles to the zone and its well, so both objects survive their
    // removal, and the viewer has to react to the removal itself and not to their destruction.
    switch (what) {
    case 0: f.m.project->removeWell(PdmWellHandle(f.m.w2)); break;
    case 1: f.m.w1->removeZone(PdmZoneHandle(other)); break;
    case 2: f.m.project->removeWell(PdmWellHandle(f.m.w1)); break;
    default: f.m.w1->removeZone(PdmZoneHandle(f.zone)); break;
    }
    QCOMPARE(viewer->zone().isNull(), cleared);
    QCOMPARE(viewer->toolBar()->isEnabled(), !cleared);
    QCOMPARE(viewer->menu()->isEnabled(), !cleared);
    // A cleared viewer has no limit fields, so limitEdit() returns null. Code calling it has to
    // allow for that.
    QCOMPARE(viewer->limitEdit(QStringLiteral("S")) == nullptr, cleared);
    QCOMPARE(viewer->property("solo").toString(), cleared ? QStringLiteral("Parâmetros de zona") : QStringLiteral("W1"));
    if (cleared) {
        QCOMPARE(viewer->property("tip").toString(), QStringLiteral("Lista de parâmetros de zona."));
        // Nothing left to follow: later changes of the zone reach no row.
        f.zone->setLimits(1, 2);
        // No answers are prepared in this test, so closing must be allowed without a question.
        QVERIFY(viewer->canClose());
    }
}

// `answer` and `tick` describe the button pressed and the box's check mark. Only a ticked Yes is
// remembered, which is why that row expects one box over two checks while a ticked Cancel expects
// two.
void TstDisplayViewerWellZoneWidget::closeCheck_data()
{
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<bool>("closes");
    // Boxes shown over two close checks in a row.
    QTest::addColumn<int>("boxes");

    QTest::newRow("valid limits") << false << int(QMessageBox::Yes) << false << true << 0;
    QTest::newRow("inverted, yes") << true << int(QMessageBox::Yes) << false << true << 2;
    QTest::newRow("inverted, cancel") << true << int(QMessageBox::Cancel) << false << false << 2;
    QTest::newRow("cancel ticked is asked again") << true << int(QMessageBox::Cancel) << true << false << 2;
    QTest::newRow("yes ticked is remembered") << true << int(QMessageBox::Yes) << true << true << 1;
}

void TstDisplayViewerWellZoneWidget::closeCheck()
{
    QFETCH(bool, inverted);
    QFETCH(int, answer);
    QFETCH(bool, tick);
    QFETCH(bool, closes);
    QFETCH(int, boxes);
    ZoneFixture f;
    auto viewer = f.viewer(f.zone);
    // Set on the zone itself, because an inverted pair typed into the fields would never be
    // stored.
    if (inverted)
        f.zone->setLimits(2000, 1500);
    ModalAnswerer answerer;
    // One answer for each of the two checks; rows that show fewer boxes leave some unused.
    answerer.push(answer, tick);
    answerer.push(answer, tick);
    QCOMPARE(viewer->canClose(), closes);
    QCOMPARE(viewer->canClose(), closes);
    QCOMPARE(answerer.seen().size(), boxes);
    if (boxes > 0) {
        QCOMPARE(answerer.texts.first(), QStringLiteral("Valores inválidos"));
        QVERIFY(answerer.seen().first().checkBoxText.contains(QStringLiteral("Não mostrar")));
    }
    const QString key = QtOptionalMessageBox::settingsKey(QStringLiteral("DISPLAYVIEWERWELLZONEWIDGET_CANCLOSE"));
    // The key exists only after a ticked Yes. Storing a ticked Cancel would leave the viewer
    // refusing to close without saying why.
    QCOMPARE(QSettings().contains(key), tick && closes);
}

// The main window writes its state with the viewer's tool bar shown, without a word on the
// terminal.
void TstDisplayViewerWellZoneWidget::toolBarKeptInTheWindowState()
{
    ZoneFixture f;
    auto viewer = f.viewer(f.zone);
    QVERIFY(viewer->toolBar());
    const QStringList warnings = windowStateWarnings(viewer->toolBar());
    // The texts are joined so that a failure prints the warnings themselves.
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('|')));
}

// Widgets need a QApplication, which this macro creates. The moc include after it is required
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstDisplayViewerWellZoneWidget)
#include "tst_displayViewerWellZoneWidget.moc"

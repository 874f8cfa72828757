// The choice of where a model's input tables take their values from: what the dialog offers
// for the project's other models and the well's compatible curves, how its radio buttons
// enable the boxes, and the text that tells how a model's input is synchronised.
#include "bmiCommands.h"
#include "bmiModel.h"
#include "bmiSession.h"
#include "bmiSynchronizeInputDlg.h"
#include "lithologyManagerBase.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "unit.h"
#include "zornaTestUnits.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

// A fresh one is built for each data row, so no models, curves or attributes carry over between
// rows. The well stays null until addWell is called, and addCurve needs it.
struct TstProject
{
    PdmDataManager dm;
    // The initialiser calls dm, so dm has to stay declared above this member: members are built in
    // declaration order.
    PdmSharedProject project = dm.createShared(new PdmProject());
    LithologyManagerBase catalogue;
    PdmSharedWell well;

    TstProject()
    {
        // addCurve looks its semantic up by tag, so both tags must exist beforehand. One that is
        // already present is kept rather than added twice.
        for (const char *tag : {"ro", "wtep"}) {
            if (!dm.semanticManager()->semanticByTag(QString::fromLatin1(tag)))
                dm.addSemantic(new PdmSemantic(QString::fromLatin1(tag), PdmSemantic::Number, QString::fromLatin1(tag),
                                               false, false, 1, PdmId()));
        }
    }

    // Returns the model's tables in the order they were created. synchronizationText pairs tables
    // of different models by their position in this list.
    QList<PdmSharedCurveGroup> addModel(const QString &name)
    {
        QString error;
        const QList<PdmSharedCurveGroup> tables = bmiCreateModelGroups(project, &dm, &catalogue, name, error);
        // The command is destroyed as soon as it is built and nothing is called on it in between,
        // so adding the model cannot depend on a later redo call.
        delete new BmiCommandAddDelModel(false, &dm, &catalogue, project, name, tables);
        return tables;
    }

    // Well W1, its vertical datum complete or not, the model's well.
    void addWell(bool datum, const QString &model)
    {
        well = dm.createShared(new PdmWell(QStringLiteral("W1")));
        project->addWell(PdmWellHandle(well));
        // Without a datum, neither the rotary table nor the bathymetry is set, which is what the
        // "datum incomplete" row needs.
        if (datum) {
            well->setRotaryTable(10.0, Unit(QStringLiteral("m")));
            well->setBathymetry(100.0, Unit(QStringLiteral("m")));
        }
        bmiSetModelWell(project, model, well);
    }

    // "name:tag:unit:index unit", each curve in a group of its own; an index unit "-" makes a
    // sequential index.
    PdmSharedCurve addCurve(const QString &spec)
    {
        // All four fields are required. "RO1:ro:%:m" gives curve RO1 in group G_RO1, with tag ro,
        // values in % and a numeric index in m.
        const QStringList parts = spec.split(QLatin1Char(':'));
        const PdmSharedCurveGroup group = dm.createShared(new PdmCurveGroup(QStringLiteral("G_") + parts.at(0)));
        PdmSharedIndex index;
        if (parts.at(3) == QLatin1String("-")) {
            index = dm.createShared<PdmIndex>(new PdmSequentialIndex(QStringLiteral("N"), PdmId()));
        } else {
            auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), &dm);
            numeric->setUnit(Unit(parts.at(3)));
            index = dm.createShared<PdmIndex>(numeric);
        }
        group->setIndex(index, group);
        auto *numeric = new PdmNumericCurve(parts.at(0), &dm);
        numeric->setUnit(Unit(parts.at(2)));
        const PdmSharedCurve curve = dm.createShared<PdmCurve>(numeric);
        // The tag must be one of those the constructor made sure of, as the lookup can come back
        // null for others.
        curve->setSemantic(dm.semanticManager()->semanticByTag(parts.at(1)));
        group->addCurve(curve, group);
        // The well is dereferenced here, so addWell has to come first.
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
        return curve;
    }

    // Gives the dialog a view of the model that holds just the listed kinds, whatever other tables
    // the model has. With only BmiVitrinite listed, the map has one entry.
    QSharedPointer<BmiMain::SessionModelGroups> groups(const QString &model, const QList<int> &kinds)
    {
        QMap<int, PdmId> map;
        const QMap<int, PdmId> all = bmiModelGroupMap(project, model);
        for (int kind : kinds)
            map.insert(kind, all.value(kind));
        return dm.createShared(new BmiMain::SessionModelGroups(project, model, map));
    }
};

// Keeps the order of the box, so comparing with an expected list checks the order as well as the
// content.
QStringList tstItems(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Finds a widget by its object name, at any depth in the dialog. A missing one ends the whole run
// through qFatal, so callers use the result without a null check; QVERIFY would not compile here,
// because it returns without a value.
template <class T>
T *tstChild(QDialog *dialog, const char *name)
{
    T *child = dialog->findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("no %s", name);
    return child;
}

} // namespace

class TstBmiSynchronizeInput : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void choices_data();
    void choices();
    void radioButtons_data();
    void radioButtons();
    void synchronizationText_data();
    void synchronizationText();
};

void TstBmiSynchronizeInput::initTestCase()
{
    QString error;
    // A failure here makes QTest skip the test functions, none of which could build its units.
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstBmiSynchronizeInput::choices_data()
{
    QTest::addColumn<QStringList>("others");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<int>("well"); // 0 none, 1 datum incomplete, 2 complete
    // Specs for addCurve, used only when the row has a well. As an example, RO5:wtep:%:m fits
    // neither box: its tag rules out vitrinite and its unit rules out temperature. RO6:ro:%:ft is
    // accepted, since feet are a length just as metres are.
    QTest::addColumn<QStringList>("curves");
    QTest::addColumn<QStringList>("modelItems");
    // Hidden and enabled are separate outcomes: the logs button is hidden when the model has
    // neither log table, but merely disabled when the tables exist and no curve can be used.
    QTest::addColumn<bool>("logHidden");
    QTest::addColumn<bool>("logEnabled");
    QTest::addColumn<QStringList>("vitriniteItems");
    QTest::addColumn<QStringList>("temperatureItems");

    const QString noModel = QStringLiteral("Nenhum outro modelo encontrado");
    const QString noCurve = QStringLiteral("Nenhuma curva compatível encontrada");
    const QList<int> logs{BmiVitrinite, BmiBoreholeTemperature};
    // BHT2 is in degF over an index in ft on purpose: a curve qualifies by the kind of its units,
    // not by matching one particular unit.
    const QStringList usable{"RO1:ro:%:m", "BHT2:wtep:degF:ft"};
    QTest::newRow("single model, no well") << QStringList() << logs << 0 << QStringList() << QStringList{noModel}
                                           << false << false << QStringList{noCurve} << QStringList{noCurve};
    // C before B shows that the names are not sorted, and the absence of A that a model is not
    // offered to itself.
    QTest::newRow("other models in list order")
        << QStringList{"C", "B"} << logs << 0 << QStringList() << QStringList{"C", "B"} << false << false
        << QStringList{noCurve} << QStringList{noCurve};
    QTest::newRow("table without log tables")
        << QStringList{"B"} << QList<int>{BmiStratigraphy} << 2 << usable << QStringList{"B"} << true << false
        << QStringList{noCurve} << QStringList{noCurve};
    // The same curves as in the next row, so the incomplete datum alone accounts for the empty
    // boxes.
    QTest::newRow("datum incomplete") << QStringList() << logs << 1 << usable << QStringList{noModel} << false << false
                                      << QStringList{noCurve} << QStringList{noCurve};
    QTest::newRow("compatible curves") << QStringList() << logs << 2 << usable << QStringList{noModel} << false << true
                                       << QStringList{"RO1"} << QStringList{"BHT2"};
    // A unit of another kind, an index in time, a sequential index or another tag keep a curve out.
    QTest::newRow("incompatible curves")
        << QStringList() << logs << 2
        << QStringList{"RO2:ro:degC:m", "RO3:ro:%:s", "RO4:ro:%:-", "RO5:wtep:%:m", "RO6:ro:%:ft"}
        << QStringList{noModel} << false << true << QStringList{"RO6"} << QStringList{noCurve};
    // BHT2 is on the well here too, yet it is not offered, because the model view has no
    // temperature table to fill.
    QTest::newRow("vitrinite table only")
        << QStringList() << QList<int>{BmiVitrinite} << 2 << usable << QStringList{noModel} << false << true
        << QStringList{"RO1"} << QStringList{noCurve};
}

void TstBmiSynchronizeInput::choices()
{
    QFETCH(QStringList, others);
    QFETCH(QList<int>, kinds);
    QFETCH(int, well);
    QFETCH(QStringList, curves);
    QFETCH(QStringList, modelItems);
    QFETCH(bool, logHidden);
    QFETCH(bool, logEnabled);
    QFETCH(QStringList, vitriniteItems);
    QFETCH(QStringList, temperatureItems);

    // Declared before the dialog, so it is destroyed after it; the dialog is given a pointer to
    // its data manager.
    TstProject p;
    p.addModel(QStringLiteral("A"));
    for (const QString &other : others)
        p.addModel(other);
    // Keyed by curve name, the text before the first colon of the spec, which is also the text the
    // boxes show.
    QMap<QString, PdmSharedCurve> made;
    if (well > 0) {
        p.addWell(well == 2, QStringLiteral("A"));
        for (const QString &spec : curves)
            made.insert(spec.section(QLatin1Char(':'), 0, 0), p.addCurve(spec));
    }
    BmiSynchronizeInputDlg dialog(&p.dm, p.project, p.groups(QStringLiteral("A"), kinds));
    auto *modelCmb = tstChild<QComboBox>(&dialog, "modelCmb");
    auto *vitriniteCmb = tstChild<QComboBox>(&dialog, "vitriniteCmb");
    auto *temperatureCmb = tstChild<QComboBox>(&dialog, "temperatureCmb");
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Sincronizar a entrada"));
    QCOMPARE(tstItems(modelCmb), modelItems);
    QCOMPARE(tstChild<QRadioButton>(&dialog, "modelRb")->isEnabled(), !others.isEmpty());
    // The dialog is never shown, so isVisible would be false for every child. isHidden is true
    // only for a child that was explicitly hidden.
    QCOMPARE(tstChild<QRadioButton>(&dialog, "logRb")->isHidden(), logHidden);
    QCOMPARE(tstChild<QRadioButton>(&dialog, "logRb")->isEnabled(), logEnabled);
    QCOMPARE(tstItems(vitriniteCmb), vitriniteItems);
    QCOMPARE(tstItems(temperatureCmb), temperatureItems);
    QVERIFY(tstChild<QRadioButton>(&dialog, "desyncRb")->isChecked());
    QCOMPARE(dialog.syncMode(), 0);
    // Even boxes that hold usable items start disabled, because the button for no synchronisation
    // is the one checked.
    for (QWidget *box : {static_cast<QWidget *>(modelCmb), static_cast<QWidget *>(vitriniteCmb),
                         static_cast<QWidget *>(temperatureCmb)})
        QVERIFY(!box->isEnabled());
    QCOMPARE(vitriniteCmb->isHidden(), !kinds.contains(BmiVitrinite));
    QCOMPARE(tstChild<QLabel>(&dialog, "temperatureLbl")->isHidden(), !kinds.contains(BmiBoreholeTemperature));

    bool valid = true;
    // With no other model, the placeholder text itself is returned, and only the flag tells that
    // it is not a model name.
    QCOMPARE(dialog.selectedModel(&valid), modelItems.first());
    QCOMPARE(valid, !others.isEmpty());
    const QString vitrinite = dialog.vitriniteCurveIds(&valid);
    QCOMPARE(valid, vitriniteItems.first() != QStringLiteral("Nenhuma curva compatível encontrada"));
    if (valid) {
        // The first item is the current one, so its curve must be the one whose well, group and
        // curve ids make up the returned path.
        const PdmSharedCurve curve = made.value(vitriniteItems.first());
        QCOMPARE(vitrinite, QStringLiteral("%1;%2;%3")
                                .arg(p.well->id().toString(), curve->group()->id().toString(), curve->id().toString()));
        // The path must also lead back to the very same curve object, not just have the right
        // form.
        QCOMPARE(bmiCurveFromIdPath(p.project, vitrinite), curve);
    } else {
        QCOMPARE(vitrinite, bmiDisabledItemData());
    }
    dialog.temperatureCurveIds(&valid);
    QCOMPARE(valid, temperatureItems.first() != QStringLiteral("Nenhuma curva compatível encontrada"));
}

void TstBmiSynchronizeInput::radioButtons_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("model");
    QTest::addColumn<bool>("vitrinite");
    QTest::addColumn<bool>("temperature");
    QTest::newRow("model") << "modelRb" << 1 << true << false << false;
    // No compatible temperature curve: its box stays off whatever is chosen.
    QTest::newRow("logs") << "logRb" << 2 << false << true << false;
    QTest::newRow("none") << "desyncRb" << 0 << false << false << false;
}

void TstBmiSynchronizeInput::radioButtons()
{
    QFETCH(QString, radio);
    QFETCH(int, mode);
    QFETCH(bool, model);
    QFETCH(bool, vitrinite);
    QFETCH(bool, temperature);

    TstProject p;
    p.addModel(QStringLiteral("A"));
    p.addModel(QStringLiteral("B"));
    p.addWell(true, QStringLiteral("A"));
    // A compatible vitrinite curve keeps the logs button enabled; a disabled button would ignore
    // the clicks below.
    p.addCurve(QStringLiteral("RO1:ro:%:m"));
    // Tagged as a temperature but measured in %, so it is not compatible and the temperature box
    // has nothing to offer.
    p.addCurve(QStringLiteral("T:wtep:%:m"));
    BmiSynchronizeInputDlg dialog(&p.dm, p.project,
                                  p.groups(QStringLiteral("A"), {BmiVitrinite, BmiBoreholeTemperature}));
    // Through another button first, so that each row also shows the boxes turned off again.
    QTest::mouseClick(tstChild<QRadioButton>(&dialog, radio == QLatin1String("logRb") ? "modelRb" : "logRb"),
                      Qt::LeftButton);
    // For the "logs" row the first click was on modelRb, so the model box must now be off again;
    // the other two rows come from logRb.
    QTest::mouseClick(tstChild<QRadioButton>(&dialog, qPrintable(radio)), Qt::LeftButton);
    QCOMPARE(dialog.syncMode(), mode);
    QCOMPARE(tstChild<QComboBox>(&dialog, "modelCmb")->isEnabled(), model);
    QCOMPARE(tstChild<QComboBox>(&dialog, "vitriniteCmb")->isEnabled(), vitrinite);
    QCOMPARE(tstChild<QLabel>(&dialog, "vitriniteLbl")->isEnabled(), vitrinite);
    QCOMPARE(tstChild<QComboBox>(&dialog, "temperatureCmb")->isEnabled(), temperature);
    QCOMPARE(tstChild<QLabel>(&dialog, "temperatureLbl")->isEnabled(), temperature);
}

void TstBmiSynchronizeInput::synchronizationText_data()
{
    // Per table of A, in the order given: "" no source, "B"/"C" that model's table of the same
    // kind, "RO1"/"BHT2" that well curve.
    QTest::addColumn<QStringList>("sources");
    // Each list holds the accepted wordings, not several expected texts: where two curves or two
    // models are named, either order passes.
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("none") << QStringList{"", ""} << QStringList{""};
    QTest::newRow("all from one model") << QStringList{"B", "B", "B"}
                                        << QStringList{"Sincronizado a partir do modelo B"};
    // One table without a source is enough to turn the text into the partial form.
    QTest::newRow("some from one model") << QStringList{"B", "", "B"}
                                         << QStringList{"Sincronizado parcialmente a partir do modelo B"};
    QTest::newRow("two curves") << QStringList{"RO1", "BHT2"}
                                << QStringList{"Sincronizado a partir das curvas RO1, BHT2",
                                               "Sincronizado a partir das curvas BHT2, RO1"};
    QTest::newRow("one curve of two tables") << QStringList{"RO1", ""}
                                             << QStringList{"Sincronizado parcialmente a partir da curva RO1"};
    QTest::newRow("two models and a curve")
        << QStringList{"B", "C", "RO1"}
        << QStringList{"Sincronizado a partir dos modelos B, C e da curva RO1",
                       "Sincronizado a partir dos modelos C, B e da curva RO1"};
    QTest::newRow("a model and two curves")
        << QStringList{"B", "RO1", "BHT2", ""}
        << QStringList{"Sincronizado parcialmente a partir do modelo B e das curvas RO1, BHT2",
                       "Sincronizado parcialmente a partir do modelo B e das curvas BHT2, RO1"};
}

void TstBmiSynchronizeInput::synchronizationText()
{
    QFETCH(QStringList, sources);
    QFETCH(QStringList, texts);

    TstProject p;
    const QList<PdmSharedCurveGroup> a = p.addModel(QStringLiteral("A"));
    const QMap<QString, QList<PdmSharedCurveGroup>> models{{"B", p.addModel(QStringLiteral("B"))},
                                                            {"C", p.addModel(QStringLiteral("C"))}};
    p.addWell(true, QStringLiteral("A"));
    QMap<QString, PdmSharedCurve> curves;
    for (const char *spec : {"RO1:ro:%:m", "BHT2:wtep:degC:m"}) {
        const PdmSharedCurve curve = p.addCurve(QString::fromLatin1(spec));
        curves.insert(curve->name(), curve);
    }
    // Only as many of A's tables as the row has sources are passed on, and whether the text says
    // partial is judged on those. Three sources from B read as complete, although A has a fourth
    // table, used by the last row.
    QList<PdmSharedCurveGroup> tables;
    for (int i = 0; i < sources.size(); ++i) {
        const PdmSharedCurveGroup table = a.at(i);
        const QString source = sources.at(i);
        // A table of another model is stored as a single id, a well curve as three ids joined by
        // semicolons. An empty source matches neither map, so the table gets no attribute.
        if (models.contains(source))
            table->addObjectAttribute(QStringLiteral("Modeling::MasterId"), models.value(source).at(i)->id().toString());
        else if (curves.contains(source))
            table->addObjectAttribute(QStringLiteral("Modeling::MasterId"),
                                      QStringLiteral("%1;%2;%3")
                                          .arg(p.well->id().toString(), curves.value(source)->group()->id().toString(),
                                               curves.value(source)->id().toString()));
        tables << table;
    }
    const QString text = bmiSynchronizationText(p.project, tables);
    QVERIFY2(texts.contains(text), qPrintable(text));
}

// The dialog tests need the application object this macro creates. The moc include has to follow
// the class, as Q_OBJECT is used in a source file.
QTEST_MAIN(TstBmiSynchronizeInput)
#include "tst_bmiSynchronizeInput.moc"

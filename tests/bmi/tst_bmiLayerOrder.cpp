// The common layer order of a Multi-1D model's member models, with the pairs they contradict.
#include "bmiCommands.h"
#include "bmiLayerOrder.h"
#include "bmiMapResultsFixture.h"

#include <QTest>

using Layers = QList<QPair<QString, double>>;
using Positions = QMap<QString, int>;
// The macro registers the type so that it can be held in a test data column. The alias is needed
// because the comma inside QPair's template arguments would split the macro's argument.
Q_DECLARE_METATYPE(Layers)

class TstBmiLayerOrder : public QObject
{
    Q_OBJECT

private slots:
    void order_data();
    void order();
};

void TstBmiLayerOrder::order_data()
{
    QTest::addColumn<QList<Layers>>("models");
    QTest::addColumn<Positions>("positions");
    QTest::addColumn<QStringList>("conflicting");
    // Each list ends with the base row, which is no layer.
    const Layers youngFirst{{"A", 1}, {"B", 2}, {"C", 3}, {"base", 4}};
    QTest::newRow("one model") << QList<Layers>{youngFirst} << Positions{{"A", 0}, {"B", 1}, {"C", 2}}
                               << QStringList();
    // Ages 30, 20 and 10 sort to A, B, C at 0, 1, 2. The base row gets no position.
    QTest::newRow("listed oldest first") << QList<Layers>{{{"C", 30}, {"B", 20}, {"A", 10}, {"base", 40}}}
                                         << Positions{{"A", 0}, {"B", 1}, {"C", 2}} << QStringList();
    // Z has the lowest age and comes first. Y and X tie at 5 and keep their table order, not the
    // alphabetical one.
    QTest::newRow("equal ages keep table order")
        << QList<Layers>{{{"Y", 5}, {"X", 5}, {"Z", 1}, {"base", 9}}} << Positions{{"Z", 0}, {"Y", 1}, {"X", 2}}
        << QStringList();
    // D is only in the second model, where 2.5 puts it between B and C; A is only in the first.
    // The merged order is A, B, D, C.
    QTest::newRow("merged") << QList<Layers>{youngFirst, {{"B", 2}, {"D", 2.5}, {"C", 3}, {"base", 4}}}
                            << Positions{{"A", 0}, {"B", 1}, {"D", 2}, {"C", 3}} << QStringList();
    // The first model puts B above C and the second C above B. The pair is reported, and the
    // positions still follow the first model.
    QTest::newRow("contradiction")
        << QList<Layers>{youngFirst, {{"C", 1}, {"B", 2}, {"base", 3}}}
        << Positions{{"A", 0}, {"B", 1}, {"C", 2}} << QStringList{"B", "C"};
    QTest::newRow("empty stratigraphy") << QList<Layers>{Layers()} << Positions() << QStringList();
    QTest::newRow("no members") << QList<Layers>() << Positions() << QStringList();
}

void TstBmiLayerOrder::order()
{
    QFETCH(QList<Layers>, models);
    QFETCH(Positions, positions);
    QFETCH(QStringList, conflicting);
    BmiMapResultsProject p;
    QStringList members;
    // The lists become models M0, M1 and so on, each with its list written into the stratigraphy
    // table.
    for (int m = 0; m < models.size(); ++m) {
        const QString name = QStringLiteral("M%1").arg(m);
        p.addModel(name, PdmSharedWell(), false);
        const PdmSharedCurveGroup strati = bmiModelGroup(p.project, name, BmiStratigraphy);
        QVector<QString> names;
        QVector<double> ages;
        for (const auto &layer : models.at(m)) {
            names.append(layer.first);
            ages.append(layer.second);
        }
        auto *nameColumn = qobject_cast<PdmTextCurve *>(strati->curve("Name").data());
        auto *ageColumn = qobject_cast<PdmNumericCurve *>(strati->curve("Deposition Age Begin").data());
        QVERIFY(nameColumn && ageColumn);
        nameColumn->loadData(nullptr);
        ageColumn->loadData(nullptr);
        nameColumn->setData(names);
        ageColumn->setData(ages);
        members.append(name);
    }
    QString error;
    const QList<PdmSharedCurveGroup> tables = bmiCreateMultiModelTables(p.project, &p.dm, "Multi", error);
    BmiCommandAddDelMultiModel add(false, &p.dm, p.project, "Multi", tables);
    // The command is run directly, with no undo stack. It comes before the member names are set on
    // "Multi".
    add.redo();
    bmiSetModelNamesOf(p.project, "Multi", members);
    // The stale key must be gone afterwards: the map is replaced, not added to.
    QMap<QString, QSet<QString>> conflicts{{"stale", {}}};
    const QMap<QString, int> got = bmiMultiModelLayerOrder(p.project, "Multi", conflicts);
    QCOMPARE(got, positions);
    // A QMap gives its keys in ascending order, so the expected lists must be sorted too.
    QStringList conflictKeys = conflicts.keys();
    QCOMPARE(conflictKeys, conflicting);
    // A conflict is stored in both directions: B holds C and C holds B.
    if (conflicting.size() == 2) {
        QCOMPARE(conflicts.value(conflicting.at(0)), QSet<QString>{conflicting.at(1)});
        QCOMPARE(conflicts.value(conflicting.at(1)), QSet<QString>{conflicting.at(0)});
    }
}

QTEST_GUILESS_MAIN(TstBmiLayerOrder)
#include "tst_bmiLayerOrder.moc"

// The three cross-plot display kinds over the real viewer: data lists to plots (text curves and
// entries that name no curve left out), drops of wells, groups and curves (every dropped curve
// usable, two for an empty curve-pair plot, matching curves of a dropped well or group, a move
// replacing the shown data, add errors in one "Aviso"), the data list with its saved-state
// text, the round trip through the list and the state, and the repeated events.
#include "crossPlotViewerFixture.h"
#include "modalAnswerer.h"
#include "zornaTestUnits.h"

#include "displayMultiCrossPlotInterface.h"
#include "displayViewerMultiCrossPlotWidget.h"
#include "pdmvInit.h"
#include "pdmvMultiCrossPlotDataSrc.h"
#include "pdmvMultiCrossPlotDisplay.h"
#include "pdmvMultiCrossPlotSelectionManager.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// "W1:RHOB" names a curve of a well's RUN1 group, "W1/DEEP:RHOB" one of W1's DEEP group.
PdmSharedCurve namedCurve(const CrossPlotViewerFixture &f, const QString &name)
{
    const QString wellName = name.section(QLatin1Char(':'), 0, 0);
    const QString curveName = name.section(QLatin1Char(':'), 1);
    if (wellName == QLatin1String("W1/DEEP"))
        return f.deep->curve(curveName);
    return f.curve(wellName.mid(1).toInt() - 1, curveName);
}

// The kind's items: "W2" a well, "W2/RUN1" a group, anything else a curve.
QVariantList dropList(const CrossPlotViewerFixture &f, int mask, const QStringList &names)
{
    QVariantList list{mask};
    for (const QString &name : names) {
        if (!name.contains(QLatin1Char(':')) && !name.contains(QLatin1Char('/')))
            list << QVariant::fromValue(f.wells.at(name.mid(1).toInt() - 1)->id());
        else if (name.endsWith(QLatin1String("/RUN1")))
            list << QVariant::fromValue(f.groups.at(name.mid(1, 1).toInt() - 1)->id());
        else
            list << QVariant::fromValue(namedCurve(f, name)->id());
    }
    return list;
}

// Each item as "X x Y" of curve labels without groups.
QStringList itemNames(const PdmvMultiCrossPlotDisplay *display)
{
    QStringList names;
    for (PdmvMultiCrossPlotDataSrc *source : display->dataSources()) {
        QStringList curves;
        for (const PdmSharedConstWorkCurve &curve : source->curves())
            curves << curve->well()->name() + QLatin1Char(':') + curve->group()->name() + QLatin1Char(':') +
                          curve->curve()->name();
        names << curves.join(QStringLiteral(" x "));
    }
    return names;
}
} // namespace

class TstDisplayMultiCrossPlotKinds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void kindsNameThemselves_data();
    void kindsNameThemselves();
    void createInstance_data();
    void createInstance();
    void drops_data();
    void drops();
    void addErrorsInOneWarning();
    void refusedPlotOpensNoPage_data();
    void refusedPlotOpensNoPage();
    void dataWithoutGroupsWritesNoGroup();
    void dataNamesWellsAndGroups();
    void roundTripThroughListAndState();
    void republishedEvents();
    void savedPageRoundTrip_data();
    void savedPageRoundTrip();

private:
    std::unique_ptr<DisplayMultiCrossPlotBaseInterface> kind(int crossPlotType) const;
    DisplayViewerMultiCrossPlotWidget *open(DisplayMultiCrossPlotBaseInterface *k, const QStringList &curves,
                                            const QVariantMap &state = QVariantMap());

    std::unique_ptr<CrossPlotViewerFixture> m_f;
    std::vector<std::unique_ptr<QWidget>> m_viewers;
    QStringList m_openMessages;
};

void TstDisplayMultiCrossPlotKinds::initTestCase()
{
    PdmRegisterIdMetaType();
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
}

void TstDisplayMultiCrossPlotKinds::init()
{
    m_f = std::make_unique<CrossPlotViewerFixture>();
}

void TstDisplayMultiCrossPlotKinds::cleanup()
{
    const QStringList messages = m_openMessages;
    m_openMessages.clear();
    m_viewers.clear();
    m_f.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('|'))));
    m_viewers.clear();
    m_f.reset();
}

std::unique_ptr<DisplayMultiCrossPlotBaseInterface> TstDisplayMultiCrossPlotKinds::kind(int crossPlotType) const
{
    std::unique_ptr<DisplayMultiCrossPlotBaseInterface> made;
    if (crossPlotType == 0)
        made = std::make_unique<DisplayMultiCrossPlotCurvePairInterface>(nullptr);
    else if (crossPlotType == 1)
        made = std::make_unique<DisplayMultiCrossPlotCurveIndexInterface>(nullptr);
    else
        made = std::make_unique<DisplayMultiCrossPlotDupSamplesInterface>(nullptr);
    made->setProject(m_f->project.get());
    return made;
}

DisplayViewerMultiCrossPlotWidget *TstDisplayMultiCrossPlotKinds::open(DisplayMultiCrossPlotBaseInterface *k,
                                                                        const QStringList &curves,
                                                                        const QVariantMap &state)
{
    QVariantList data{k->displayTypeName(), 0x8};
    for (const QString &name : curves)
        data << QVariant::fromValue(namedCurve(*m_f, name)->id());
    // A plot opens without any message here.
    ModalAnswerer answerer;
    QWidget *widget = k->createInstance(nullptr, k->displayTypeName(), QVariantMap(), data, state);
    m_viewers.emplace_back(widget);
    if (!answerer.texts.isEmpty())
        qWarning("unexpected message: %s", qPrintable(answerer.texts.join(QLatin1Char('|'))));
    m_openMessages << answerer.texts;
    return qobject_cast<DisplayViewerMultiCrossPlotWidget *>(widget);
}

void TstDisplayMultiCrossPlotKinds::kindsNameThemselves_data()
{
    QTest::addColumn<int>("crossPlotType");
    QTest::addColumn<QString>("typeName");
    QTest::newRow("curve pair") << 0 << "MultiCrossPlotCurvePairDisplay";
    QTest::newRow("curve index") << 1 << "MultiCrossPlotCurveIndexDisplay";
    QTest::newRow("duplicated samples") << 2 << "MultiCrossPlotDupSamplesDisplay";
}

void TstDisplayMultiCrossPlotKinds::kindsNameThemselves()
{
    QFETCH(int, crossPlotType);
    QFETCH(QString, typeName);
    const auto k = kind(crossPlotType);
    QCOMPARE(k->displayTypeName(), typeName);
    DisplayViewerMultiCrossPlotWidget *viewer = open(k.get(), {});
    QVERIFY(viewer && viewer->display());
    QCOMPARE(viewer->display()->crossPlotType(), crossPlotType);
    QCOMPARE(k->toolBar(viewer), viewer->toolBar());
    QCOMPARE(k->menu(viewer), viewer->menu());
    QCOMPARE(k->data(viewer, false), (QVariantList{typeName, 0x8}));
    QWidget other;
    QVERIFY(!k->toolBar(&other));
    QVERIFY(k->data(&other, true).isEmpty());
    QVERIFY(k->stateAttributes(&other).isEmpty());
}

void TstDisplayMultiCrossPlotKinds::createInstance_data()
{
    QTest::addColumn<int>("crossPlotType");
    QTest::addColumn<QStringList>("curves");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("a pair") << 0 << QStringList{"W1:RHOB", "W1:NPHI"} << QStringList{"W1:RUN1:RHOB x W1:RUN1:NPHI"};
    QTest::newRow("a text curve is left out")
        << 0 << QStringList{"W1:RHOB", "W1:LITH", "W1:NPHI"} << QStringList{"W1:RUN1:RHOB x W1:RUN1:NPHI"};
    QTest::newRow("curves against their index")
        << 1 << QStringList{"W1:RHOB", "W2:RHOB"} << QStringList{"W1:RUN1:RHOB", "W2:RUN1:RHOB"};
    QTest::newRow("another kind's curves are kept for the plot")
        << 1 << QStringList{"W1/DEEP:RHOB"} << QStringList{"W1:DEEP:RHOB"};
}

void TstDisplayMultiCrossPlotKinds::createInstance()
{
    QFETCH(int, crossPlotType);
    QFETCH(QStringList, curves);
    QFETCH(QStringList, items);
    const auto k = kind(crossPlotType);
    DisplayViewerMultiCrossPlotWidget *viewer = open(k.get(), curves);
    QVERIFY(viewer && viewer->display());
    QCOMPARE(itemNames(viewer->display()), items);
    // An empty list opens nothing; entries that are no ids are skipped.
    QVERIFY(!k->createInstance(nullptr, k->displayTypeName(), QVariantMap(), QVariantList(), QVariantMap()));
    m_viewers.emplace_back(k->createInstance(nullptr, k->displayTypeName(), QVariantMap(),
                                             {k->displayTypeName(), 0x8, QStringLiteral("W1")}, QVariantMap()));
    auto *empty = qobject_cast<DisplayViewerMultiCrossPlotWidget *>(m_viewers.back().get());
    QVERIFY(empty && empty->display());
    QVERIFY(empty->display()->dataSources().isEmpty());
}

void TstDisplayMultiCrossPlotKinds::drops_data()
{
    QTest::addColumn<int>("crossPlotType");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<bool>("move");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("items");
    const QStringList none;
    const QStringList pair1{"W1:RUN1:RHOB x W1:RUN1:NPHI"};
    QTest::newRow("one curve on an empty pair plot")
        << 0 << none << 0x8 << QStringList{"W1:RHOB"} << false << false << none;
    QTest::newRow("two curves on an empty pair plot")
        << 0 << none << 0x8 << QStringList{"W1:RHOB", "W1:NPHI"} << false << true << pair1;
    QTest::newRow("one curve on an empty index plot")
        << 1 << none << 0x8 << QStringList{"W1:RHOB"} << false << true << QStringList{"W1:RUN1:RHOB"};
    QTest::newRow("a text curve refuses the whole drop")
        << 1 << none << 0x8 << QStringList{"W1:RHOB", "W1:LITH"} << false << false << none;
    QTest::newRow("sections are no data") << 1 << none << 0x2 << QStringList{"W1:RHOB"} << false << false << none;
    QTest::newRow("zones are no data") << 1 << none << 0x40 << QStringList{"W1:RHOB"} << false << false << none;
    QTest::newRow("a well adds its matching curves")
        << 0 << QStringList{"W1:RHOB", "W1:NPHI"} << 0x1 << QStringList{"W2"} << false << true
        << QStringList{"W1:RUN1:RHOB x W1:RUN1:NPHI", "W2:RUN1:RHOB x W2:RUN1:NPHI"};
    QTest::newRow("a moved well replaces the shown data")
        << 0 << QStringList{"W1:RHOB", "W1:NPHI"} << 0x1 << QStringList{"W2"} << true << true
        << QStringList{"W2:RUN1:RHOB x W2:RUN1:NPHI"};
    QTest::newRow("a well without one of the curves adds nothing")
        << 0 << QStringList{"W1:RHOB", "W1:NPHI"} << 0x1 << QStringList{"W3"} << false << false << pair1;
    QTest::newRow("a well on an empty plot has nothing to match")
        << 1 << none << 0x1 << QStringList{"W2"} << false << false << none;
    QTest::newRow("a group adds its matching curves")
        << 1 << QStringList{"W1:RHOB"} << 0x4 << QStringList{"W3/RUN1"} << false << true
        << QStringList{"W1:RUN1:RHOB", "W3:RUN1:RHOB"};
    QTest::newRow("a group of a pair")
        << 0 << QStringList{"W1:RHOB", "W1:NPHI"} << 0x4 << QStringList{"W2/RUN1"} << false << true
        << QStringList{"W1:RUN1:RHOB x W1:RUN1:NPHI", "W2:RUN1:RHOB x W2:RUN1:NPHI"};
    QTest::newRow("the same group name is preferred")
        << 1 << QStringList{"W1/DEEP:RHOB"} << 0x1 << QStringList{"W2"} << false << true
        << QStringList{"W1:DEEP:RHOB", "W2:DEEP:RHOB"};
}

void TstDisplayMultiCrossPlotKinds::drops()
{
    QFETCH(int, crossPlotType);
    QFETCH(QStringList, shown);
    QFETCH(int, mask);
    QFETCH(QStringList, dropped);
    QFETCH(bool, move);
    QFETCH(bool, accepted);
    QFETCH(QStringList, items);
    const auto k = kind(crossPlotType);
    DisplayViewerMultiCrossPlotWidget *viewer = open(k.get(), shown);
    QVERIFY(viewer && viewer->display());
    const QVariantList list = dropList(*m_f, mask, dropped);
    QCOMPARE(k->canDropData(viewer, list, move), accepted);
    ModalAnswerer answerer;
    k->dropData(viewer, list, move);
    QCOMPARE(itemNames(viewer->display()), items);
    QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.texts.join(QLatin1Char('|'))));
    // Nothing is dropped on what is no cross-plot viewer.
    QWidget other;
    QVERIFY(!k->canDropData(&other, list, move));
}

void TstDisplayMultiCrossPlotKinds::addErrorsInOneWarning()
{
    const auto k = kind(1);
    DisplayViewerMultiCrossPlotWidget *viewer = open(k.get(), {"W1:RHOB", "W2:RHOB"});
    const QVariantList list = dropList(*m_f, 0x8, {"W1:RHOB", "W2:RHOB", "W3:RHOB"});
    QVERIFY(k->canDropData(viewer, list, false));
    ModalAnswerer answerer;
    k->dropData(viewer, list, false);
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Aviso")});
    const QStringList parts = answerer.texts.value(0).split(QStringLiteral("\n\n"));
    QCOMPARE(parts.size(), 2);
    for (const QString &part : parts)
        QVERIFY2(part.contains(QStringLiteral("Estes dados já estão presentes no gráfico.")), qPrintable(part));
    // The accepted curve stays.
    QCOMPARE(itemNames(viewer->display()).last(), QStringLiteral("W3:RUN1:RHOB"));
}

void TstDisplayMultiCrossPlotKinds::dataWithoutGroupsWritesNoGroup()
{
    const auto k = kind(0);
    DisplayViewerMultiCrossPlotWidget *viewer = open(k.get(), {});
    QCOMPARE(k->data(viewer, true),
             (QVariantList{QStringLiteral("SaveState"), QStringLiteral("0;4294967295"),
                           QStringLiteral("MultiCrossPlotCurvePairDisplay"), 0x8}));
}

void TstDisplayMultiCrossPlotKinds::dataNamesWellsAndGroups()
{
    const auto k = kind(1);
    DisplayViewerMultiCrossPlotWidget *viewer = open(k.get(), {"W1:RHOB", "W1/DEEP:RHOB", "W2:RHOB"});
    const QVariantList data = k->data(viewer, true);
    QCOMPARE(data.value(0).toString(), QStringLiteral("SaveState"));
    // Wells and their groups come in no fixed order: the pairs are compared as sets per well.
    QStringList blocks;
    QString current;
    const QStringList fields = data.value(1).toString().split(QLatin1Char(';'));
    QCOMPARE(fields.size() % 2, 0);
    for (int i = 0; i < fields.size(); i += 2) {
        if (fields.at(i) == QLatin1String("0")) {
            if (!current.isEmpty())
                blocks << current;
            current = QStringLiteral("well %1:").arg(fields.at(i + 1));
        } else {
            QCOMPARE(fields.at(i), QStringLiteral("2"));
            current += QLatin1Char(' ') + fields.at(i + 1);
        }
    }
    blocks << current;
    QStringList expected{
        QStringLiteral("well %1: %2 %3")
            .arg(m_f->wells.at(0)->id().toString(), m_f->groups.at(0)->id().toString(), m_f->deep->id().toString()),
        QStringLiteral("well %1: %2").arg(m_f->wells.at(1)->id().toString(), m_f->groups.at(1)->id().toString())};
    // The groups of a block, and the blocks, in one order.
    const auto normalised = [](QStringList list) {
        for (QString &block : list) {
            QStringList words = block.split(QLatin1Char(' '));
            std::sort(words.begin() + 2, words.end());
            block = words.join(QLatin1Char(' '));
        }
        std::sort(list.begin(), list.end());
        return list;
    };
    QCOMPARE(normalised(blocks), normalised(expected));
    QCOMPARE(data.value(2).toString(), QStringLiteral("MultiCrossPlotCurveIndexDisplay"));
    QCOMPARE(data.value(3).toInt(), 0x8);
    QSet<quint32> ids;
    for (int i = 4; i < data.size(); ++i)
        ids.insert(quint32(data.at(i).value<PdmId>()));
    QCOMPARE(data.size(), 7);
    QCOMPARE(ids, (QSet<quint32>{quint32(m_f->curve(0, "RHOB")->id()), quint32(m_f->deep->curve("RHOB")->id()),
                                 quint32(m_f->curve(1, "RHOB")->id())}));
}

void TstDisplayMultiCrossPlotKinds::roundTripThroughListAndState()
{
    const auto k = kind(0);
    DisplayViewerMultiCrossPlotWidget *viewer = open(k.get(), {"W1:RHOB", "W1:NPHI", "W2:RHOB", "W2:NPHI"});
    viewer->display()->swapAxes();
    viewer->display()->setLinearRegressionVisible(true);
    const QVariantList data = k->data(viewer, true);
    const QVariantMap state = k->stateAttributes(viewer);
    QVERIFY(!state.isEmpty());
    m_viewers.emplace_back(k->createInstance(nullptr, k->displayTypeName(), QVariantMap(), data.mid(2), state));
    auto *restored = qobject_cast<DisplayViewerMultiCrossPlotWidget *>(m_viewers.back().get());
    QVERIFY(restored && restored->display());
    QCOMPARE(itemNames(restored->display()), itemNames(viewer->display()));
    QCOMPARE(restored->display()->saveState(), state);
    QCOMPARE(restored->property("tip"), viewer->property("tip"));
}

void TstDisplayMultiCrossPlotKinds::republishedEvents()
{
    const auto k = kind(0);
    DisplayViewerMultiCrossPlotWidget *viewer = open(k.get(), {"W1:RHOB", "W1:NPHI"});
    QSignalSpy events(viewer, &DisplayViewerWidget::displayEvent);
    k->republishEvent(viewer, QStringLiteral("Outro"));
    QCOMPARE(events.count(), 0);
    k->republishEvent(viewer, DisplayMultiCrossPlotBaseInterface::dataSelectedEventName());
    k->republishEvent(viewer, DisplayMultiCrossPlotBaseInterface::visibleDataEventName());
    QCOMPARE(events.count(), 2);
    QCOMPARE(events.at(0).at(0).toString(), QStringLiteral("DataSelected"));
    QCOMPARE(events.at(1).at(0).toString(), QStringLiteral("VisibleData"));
    // The visible data names every shown point's rows.
    const auto rows = PdmvMultiCrossPlotSelectionManager::decodeSelectionMap(events.at(1).at(1).toMap());
    QVERIFY(!rows.isEmpty());
    QCOMPARE(rows.first().size(), 10);
}

void TstDisplayMultiCrossPlotKinds::savedPageRoundTrip_data()
{
    QTest::addColumn<int>("crossPlotType");
    QTest::addColumn<QStringList>("curves");
    QTest::newRow("pairs of two wells") << 0 << QStringList{"W1:RHOB", "W1:NPHI", "W2:RHOB", "W2:NPHI"};
    QTest::newRow("curves of two groups") << 1 << QStringList{"W1:RHOB", "W1/DEEP:RHOB", "W3:RHOB"};
    QTest::newRow("an empty plot") << 2 << QStringList();
}

// As a saved view keeps a page: the data list with state as text, read back, checked against
// the project and opened with the saved state.
void TstDisplayMultiCrossPlotKinds::savedPageRoundTrip()
{
    QFETCH(int, crossPlotType);
    QFETCH(QStringList, curves);
    const auto k = kind(crossPlotType);
    DisplayViewerMultiCrossPlotWidget *viewer = open(k.get(), curves);
    const QString text = k->encodeData(k->data(viewer, true));
    const QVariantMap state = k->stateAttributes(viewer);
    QVariantList list = k->decodeData(text);
    bool changed = true;
    QString message;
    QVERIFY(k->checkData(list, &changed, &message));
    QVERIFY2(message.isEmpty(), qPrintable(message));
    QVERIFY(!changed);
    m_viewers.emplace_back(k->createInstance(nullptr, k->displayTypeName(), QVariantMap(), list, state));
    auto *restored = qobject_cast<DisplayViewerMultiCrossPlotWidget *>(m_viewers.back().get());
    QVERIFY(restored && restored->display());
    QCOMPARE(itemNames(restored->display()), itemNames(viewer->display()));
    QCOMPARE(k->encodeData(k->data(restored, true)).split(QLatin1Char('|')).mid(1),
             text.split(QLatin1Char('|')).mid(1));
}

void TstDisplayMultiCrossPlotKinds::refusedPlotOpensNoPage_data()
{
    const QString odd = QString::fromUtf8("Ao menos uma curva foi ignorada e não será exibida. Isso ocorre quando se tenta "
                                          "adicionar ao gráfico um número ímpar de curvas para um mesmo poço.");
    const QString text = QString::fromUtf8("Nenhuma das curvas selecionadas pode ser exibida no gráfico: são curvas sem "
                                           "valores numéricos.");
    QTest::addColumn<int>("crossPlotType");
    QTest::addColumn<QStringList>("curves");
    QTest::addColumn<QString>("told");
    QTest::newRow("one curve for a pair") << 0 << QStringList{"W1:RHOB"} << odd;
    QTest::newRow("a text curve for a pair") << 0 << QStringList{"W1:LITH", "W1:RHOB"} << odd;
    QTest::newRow("a text curve against its index") << 1 << QStringList{"W1:LITH"} << text;
    QTest::newRow("text curves for duplicates") << 2 << QStringList{"W1:LITH"} << text;
}

// A cross plot whose every curve is refused says why once and opens no page (an empty
// "Crossplot" page stayed open).
void TstDisplayMultiCrossPlotKinds::refusedPlotOpensNoPage()
{
    QFETCH(int, crossPlotType);
    QFETCH(QStringList, curves);
    QFETCH(QString, told);
    const auto k = kind(crossPlotType);
    QVariantList data{k->displayTypeName(), 0x8};
    for (const QString &name : curves)
        data << QVariant::fromValue(namedCurve(*m_f, name)->id());
    ModalAnswerer answerer;
    std::unique_ptr<QWidget> widget(k->createInstance(nullptr, k->displayTypeName(), QVariantMap(), data, QVariantMap()));
    QCOMPARE(answerer.texts, QStringList{told});
    QVERIFY(!widget);
}

QTEST_MAIN(TstDisplayMultiCrossPlotKinds)
#include "tst_displayMultiCrossPlotKinds.moc"

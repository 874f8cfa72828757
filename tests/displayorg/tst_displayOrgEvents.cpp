#include "displayOrgTestKinds.h"

#include "displayOrgDisplay.h"
#include "displayOrgEventManager.h"
#include "displayOrgEventProxy.h"
#include "displayOrgPage.h"

#include <QPointer>
#include <QTest>

// Displays of one page exchange named events through the organiser: linked once each way, the
// publisher's state replayed to a newcomer alone, a notice when a publisher goes.
class TestDisplayOrgEvents : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void publishedEventReachesKnowers_data();
    void publishedEventReachesKnowers();
    void newcomerAloneGetsReplay();
    void publisherGoneNoticeOncePerName();
    void sameWidgetAgainLinksNothingNew();
    void pagesAreSeparateUntilMoved();
    void kindWithoutEventsCostsNothing();

private:
    DisplayOrgPage *newPage(const QStringList &types);
    static TestFakeViewer *viewer(DisplayOrgPage *page, int index);

    std::unique_ptr<TestOrganiser> m_org;
    QList<QPointer<DisplayOrgPage>> m_pages;
};

void TestDisplayOrgEvents::init()
{
    m_org = std::make_unique<TestOrganiser>();
    QVERIFY2(m_org->loaded, qPrintable(m_org->loadError));
}

void TestDisplayOrgEvents::cleanup()
{
    for (const QPointer<DisplayOrgPage> &page : m_pages)
        delete page.data();
    m_pages.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_org.reset();
}

// A page of displays of the given types, side by side, made one after the other.
DisplayOrgPage *TestDisplayOrgEvents::newPage(const QStringList &types)
{
    DisplayOrgPage *page = m_org->manager->createPage(nullptr, nullptr);
    m_pages.append(page);
    page->resize(600, 300);
    page->setDisplay(nullptr, types.first(), -1, QVariantList());
    for (int i = 1; i < types.size(); ++i) {
        page->setSelectedDisplay(page->displays().last());
        page->splitSelectedDisplay(Qt::Horizontal, false, false);
        page->changeDisplayType(page->displays().last(), types.at(i));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    page->show();
    return page;
}

TestFakeViewer *TestDisplayOrgEvents::viewer(DisplayOrgPage *page, int index)
{
    return qobject_cast<TestFakeViewer *>(page->displays().value(index) ? page->displays().at(index)->widget() : nullptr);
}

void TestDisplayOrgEvents::publishedEventReachesKnowers_data()
{
    QTest::addColumn<QString>("knownByB");
    QTest::addColumn<QString>("knownByC");
    QTest::addColumn<QStringList>("atB");
    QTest::addColumn<QStringList>("atC");
    QTest::newRow("both know") << "DataSelected" << "DataSelected" << QStringList{"DataSelected:7:%1"}
                               << QStringList{"DataSelected:7:%1"};
    QTest::newRow("only B knows") << "DataSelected" << "VisibleData" << QStringList{"DataSelected:7:%1"} << QStringList();
    QTest::newRow("names are case-sensitive") << "dataselected" << "" << QStringList() << QStringList();
}

void TestDisplayOrgEvents::publishedEventReachesKnowers()
{
    QFETCH(QString, knownByB);
    QFETCH(QString, knownByC);
    QFETCH(QStringList, atB);
    QFETCH(QStringList, atC);
    m_org->kind.published = {{"A", {"DataSelected", "DepthSelected"}}};
    m_org->kind.known = {{"B", {knownByB}}, {"C", {knownByC}}};
    DisplayOrgPage *page = newPage({"A", "B", "C"});
    QCOMPARE(page->treeText(), QStringLiteral("H[A, B, C]"));
    const int idA = page->displays().at(0)->displayId();
    QVERIFY(idA > 0);
    viewer(page, 0)->publish(QStringLiteral("DataSelected"), {{"v", 7}});
    // A name the publisher's kind does not publish goes nowhere.
    viewer(page, 0)->publish(QStringLiteral("VisibleData"), {{"v", 8}});
    QCOMPARE(viewer(page, 1)->received, atB.replaceInStrings("%1", QString::number(idA)));
    QCOMPARE(viewer(page, 2)->received, atC.replaceInStrings("%1", QString::number(idA)));
    QVERIFY(viewer(page, 0)->received.isEmpty());
}

void TestDisplayOrgEvents::newcomerAloneGetsReplay()
{
    m_org->kind.published = {{"A", {"DataSelected"}}};
    m_org->kind.known = {{"B", {"DataSelected"}}, {"C", {"DataSelected"}}};
    DisplayOrgPage *page = newPage({"A", "C"});
    TestFakeViewer *a = viewer(page, 0);
    const int idA = page->displays().at(0)->displayId();
    a->current.insert(QStringLiteral("DataSelected"), {{"v", 3}});
    viewer(page, 1)->received.clear();
    // B joins: it alone is sent A's current selection.
    page->setSelectedDisplay(page->displays().at(1));
    page->splitSelectedDisplay(Qt::Horizontal, false, false);
    page->changeDisplayType(page->displays().last(), QStringLiteral("B"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(page->treeText(), QStringLiteral("H[A, C, B]"));
    QCOMPARE(viewer(page, 2)->received, QStringList{QStringLiteral("DataSelected:3:%1").arg(idA)});
    QVERIFY(viewer(page, 1)->received.isEmpty());
    // Afterwards an ordinary event reaches both.
    a->publish(QStringLiteral("DataSelected"), {{"v", 4}});
    QCOMPARE(viewer(page, 1)->received, QStringList{QStringLiteral("DataSelected:4:%1").arg(idA)});
    QCOMPARE(viewer(page, 2)->received.size(), 2);
}

void TestDisplayOrgEvents::publisherGoneNoticeOncePerName()
{
    m_org->kind.published = {{"A", {"DataSelected", "VisibleData", "DepthSelected"}}};
    m_org->kind.known = {{"B", {"DataSelected", "VisibleData"}}};
    DisplayOrgPage *page = newPage({"A", "B"});
    const int idA = page->displays().at(0)->displayId();
    TestFakeViewer *b = viewer(page, 1);
    QPointer<QWidget> a = page->displays().at(0)->widget();
    QVERIFY(m_org->manager->eventManager()->proxy(a, QStringLiteral("DepthSelected")));
    page->setSelectedDisplay(page->displays().at(0));
    page->removeSelectedDisplay();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!a);
    QCOMPARE(b->disconnects, (QList<int>{idA, idA}));
}

void TestDisplayOrgEvents::sameWidgetAgainLinksNothingNew()
{
    m_org->kind.published = {{"A", {"DataSelected"}}};
    m_org->kind.known = {{"B", {"DataSelected"}}};
    DisplayOrgPage *page = newPage({"A", "B"});
    viewer(page, 0)->current.insert(QStringLiteral("DataSelected"), {{"v", 1}});
    const int replays = m_org->kind.republished;
    viewer(page, 1)->received.clear();
    // The same widgets announced again, as when put into another frame of the page.
    for (DisplayOrgDisplay *frame : page->displays())
        emit m_org->manager->displayWidgetUpdated(page, frame);
    QCOMPARE(m_org->kind.republished, replays);
    viewer(page, 0)->publish(QStringLiteral("DataSelected"), {{"v", 2}});
    QCOMPARE(viewer(page, 1)->received.size(), 1);
}

void TestDisplayOrgEvents::pagesAreSeparateUntilMoved()
{
    m_org->kind.published = {{"A", {"DataSelected"}}};
    m_org->kind.known = {{"B", {"DataSelected"}}, {"C", {"DataSelected"}}};
    DisplayOrgPage *first = newPage({"A", "B"});
    DisplayOrgPage *second = newPage({"C", "B"});
    TestFakeViewer *a = viewer(first, 0);
    const int idA = first->displays().at(0)->displayId();
    a->publish(QStringLiteral("DataSelected"), {{"v", 5}});
    QCOMPARE(viewer(first, 1)->received.size(), 1);
    QVERIFY(viewer(second, 0)->received.isEmpty());
    QVERIFY(viewer(second, 1)->received.isEmpty());
    // A goes to the second page, into the place of its C.
    QVERIFY(first->removeDisplay(a));
    QWidget *c = second->displays().at(0)->widget();
    second->replaceWidget(c, a, QStringLiteral("A"), idA);
    c->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(second->treeText(), QStringLiteral("H[A, B]"));
    QCOMPARE(second->displays().at(0)->displayId(), idA);
    a->publish(QStringLiteral("DataSelected"), {{"v", 6}});
    // Linked to both pages' B now, the first one still once.
    QCOMPARE(viewer(first, 0)->received, (QStringList{QStringLiteral("DataSelected:5:%1").arg(idA),
                                                       QStringLiteral("DataSelected:6:%1").arg(idA)}));
    QCOMPARE(viewer(second, 1)->received, QStringList{QStringLiteral("DataSelected:6:%1").arg(idA)});
}

void TestDisplayOrgEvents::kindWithoutEventsCostsNothing()
{
    DisplayOrgPage *page = newPage({"A", "B"});
    QVERIFY(!m_org->manager->eventManager()->proxy(page->displays().at(0)->widget(), QStringLiteral("DataSelected")));
    QCOMPARE(m_org->kind.republished, 0);
}

QTEST_MAIN(TestDisplayOrgEvents)
#include "tst_displayOrgEvents.moc"

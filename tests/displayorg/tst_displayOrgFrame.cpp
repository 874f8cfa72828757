#include "displayOrgTestKinds.h"

#include "dataItemListCodec.h"
#include "displayOrgDisplay.h"
#include "displayOrgPage.h"

#include <QApplication>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {
// Sends a drag enter and a drop of the data with the action; answers (entered, dropped).
QPair<bool, bool> dropOn(DisplayOrgDisplay *frame, QMimeData *mime, Qt::DropAction action)
{
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    enter.setDropAction(action);
    QApplication::sendEvent(frame, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    drop.setDropAction(action);
    QApplication::sendEvent(frame, &drop);
    return qMakePair(enter.isAccepted(), drop.isAccepted());
}
}

class TestDisplayOrgFrame : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dragToken();
    void typeDrops_data();
    void typeDrops();
    void frameMove();
    void frameMoveOntoItself();
    void frameCopy();
    void dataDrops();
    void properties();

private:
    DisplayOrgPage *newPage(const QString &type);

    std::unique_ptr<TestOrganiser> m_org;
    QList<QPointer<QWidget>> m_pages;
};

void TestDisplayOrgFrame::init()
{
    m_org = std::make_unique<TestOrganiser>();
    QVERIFY2(m_org->loaded, qPrintable(m_org->loadError));
}

void TestDisplayOrgFrame::cleanup()
{
    for (const QPointer<QWidget> &page : m_pages)
        delete page.data();
    m_pages.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_org.reset();
}

DisplayOrgPage *TestDisplayOrgFrame::newPage(const QString &type)
{
    DisplayOrgPage *page = m_org->manager->createPage(nullptr, nullptr);
    m_pages.append(page);
    page->resize(300, 200);
    page->setDisplay(nullptr, type, -1, QVariantList());
    return page;
}

// A frame drag names the frame by a token of this process, never by its address.
void TestDisplayOrgFrame::dragToken()
{
    DisplayOrgPage *page = newPage(QStringLiteral("A"));
    QPointer<DisplayOrgDisplay> frame = page->selectedDisplay();
    std::unique_ptr<QMimeData> mime(DisplayOrgDisplay::createDragMimeData(frame));
    QCOMPARE(DisplayOrgDisplay::displayFromMimeData(mime.get()), frame.data());
    QMimeData address;
    const quintptr value = quintptr(frame.data());
    address.setData(DisplayOrgDisplay::widgetMimeType(), QByteArray(reinterpret_cast<const char *>(&value), sizeof(value)));
    QVERIFY(!DisplayOrgDisplay::displayFromMimeData(&address));
    QByteArray forged = mime->data(DisplayOrgDisplay::widgetMimeType());
    forged[0] = char(forged[0] ^ 0x5a);
    address.setData(DisplayOrgDisplay::widgetMimeType(), forged);
    QVERIFY(!DisplayOrgDisplay::displayFromMimeData(&address));
    address.setData(DisplayOrgDisplay::widgetMimeType(), QByteArray());
    QVERIFY(!DisplayOrgDisplay::displayFromMimeData(&address));
    delete page;
    QVERIFY(!frame);
    QVERIFY(!DisplayOrgDisplay::displayFromMimeData(mime.get()));
}

void TestDisplayOrgFrame::typeDrops_data()
{
    QTest::addColumn<bool>("split");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("tree");
    QTest::newRow("kind on a single display") << false << "B" << true << "B";
    QTest::newRow("template on a single display") << false << "Pair" << true << "H[A, B]";
    QTest::newRow("template on a split page") << true << "Pair" << false << "H[A, DefaultDisplay]";
    QTest::newRow("kind on a split page") << true << "C" << true << "H[C, DefaultDisplay]";
    QTest::newRow("unknown type") << false << "Nope" << false << "A";
}

void TestDisplayOrgFrame::typeDrops()
{
    QFETCH(bool, split);
    QFETCH(QString, type);
    QFETCH(bool, accepted);
    QFETCH(QString, tree);
    DisplayOrgPage *page = newPage(QStringLiteral("A"));
    if (split) {
        page->splitSelectedDisplay(Qt::Horizontal, false, false);
        page->setSelectedDisplay(page->displays().at(0));
    }
    QMimeData mime;
    mime.setData(DisplayOrgDisplay::typeMimeType(), type.toUtf8());
    const QPair<bool, bool> result = dropOn(page->displays().at(0), &mime, Qt::MoveAction);
    QCOMPARE(result.first, accepted);
    QCOMPARE(result.second, accepted);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(page->treeText(), tree);
}

void TestDisplayOrgFrame::frameMove()
{
    DisplayOrgPage *source = newPage(QStringLiteral("A"));
    DisplayOrgPage *target = newPage(QStringLiteral("B"));
    DisplayOrgDisplay *from = source->displays().at(0);
    DisplayOrgDisplay *to = target->displays().at(0);
    QPointer<QWidget> moved = from->widget();
    QPointer<QWidget> replaced = to->widget();
    const int id = from->displayId();
    std::unique_ptr<QMimeData> mime(DisplayOrgDisplay::createDragMimeData(from));
    QVERIFY(dropOn(to, mime.get(), Qt::MoveAction).second);
    QCOMPARE(to->widget(), moved.data());
    QCOMPARE(to->displayId(), id);
    QCOMPARE(to->name(), QStringLiteral("A"));
    QCOMPARE(from->name(), QStringLiteral("DefaultDisplay"));
    QVERIFY(from->displayId() > id);
    QVERIFY(replaced);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!replaced);
    // A kind that may not close its display refuses the drop.
    m_org->kind.refuseClose.insert(to->widget());
    std::unique_ptr<QMimeData> again(DisplayOrgDisplay::createDragMimeData(from));
    QVERIFY(!dropOn(to, again.get(), Qt::MoveAction).second);
    QCOMPARE(to->widget(), moved.data());
}

void TestDisplayOrgFrame::frameMoveOntoItself()
{
    DisplayOrgPage *page = newPage(QStringLiteral("A"));
    DisplayOrgDisplay *frame = page->selectedDisplay();
    QWidget *widget = frame->widget();
    std::unique_ptr<QMimeData> mime(DisplayOrgDisplay::createDragMimeData(frame));
    dropOn(frame, mime.get(), Qt::MoveAction);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(frame->widget(), widget);
    QCOMPARE(frame->name(), QStringLiteral("A"));
}

void TestDisplayOrgFrame::frameCopy()
{
    DisplayOrgPage *source = newPage(QStringLiteral("A"));
    DisplayOrgPage *target = newPage(QStringLiteral("B"));
    DisplayOrgDisplay *from = source->displays().at(0);
    DisplayOrgDisplay *to = target->displays().at(0);
    QWidget *before = to->widget();
    std::unique_ptr<QMimeData> mime(DisplayOrgDisplay::createDragMimeData(from));
    QVERIFY(!dropOn(to, mime.get(), Qt::CopyAction).second);
    QCOMPARE(to->widget(), before);
    m_org->kind.copyable = true;
    QVERIFY(dropOn(to, mime.get(), Qt::CopyAction).second);
    QCOMPARE(to->name(), QStringLiteral("A"));
    QCOMPARE(to->displayId(), from->displayId());
    QCOMPARE(from->name(), QStringLiteral("A"));
    QVERIFY(to->widget() != from->widget());
}

// Project-tree items are taken only from this program's tree: a payload with no drag source
// here came from another process, whatever its bytes.
void TestDisplayOrgFrame::dataDrops()
{
    DisplayOrgPage *page = newPage(QStringLiteral("A"));
    DisplayOrgDisplay *frame = page->selectedDisplay();
    QMimeData mime;
    mime.setData(DataItemListCodec::mimeType(), DataItemListCodec::encode(QVariantList{1}));
    QCOMPARE(dropOn(frame, &mime, Qt::CopyAction), qMakePair(false, false));
    m_org->kind.acceptDrops = true;
    QObject tree;
    m_org->manager->setDataDragSource(&tree);
    QCOMPARE(dropOn(frame, &mime, Qt::CopyAction), qMakePair(false, false));
    QMimeData garbage;
    garbage.setData(DataItemListCodec::mimeType(), QByteArray("\xff\xff\xff\xff", 4));
    QCOMPARE(dropOn(frame, &garbage, Qt::CopyAction), qMakePair(false, false));
    QMimeData other;
    other.setText(QStringLiteral("text"));
    QCOMPARE(dropOn(frame, &other, Qt::CopyAction), qMakePair(false, false));
}

void TestDisplayOrgFrame::properties()
{
    DisplayOrgPage *page = newPage(QStringLiteral("A"));
    DisplayOrgDisplay *frame = page->selectedDisplay();
    QCOMPARE(frame->property("class").toString(), QStringLiteral("DisplayOrgDisplay"));
    auto *viewer = qobject_cast<TestFakeViewer *>(frame->widget());
    viewer->setProperty("displayWarning", QStringLiteral("cuidado"));
    viewer->setProperty("currentPosition", QStringLiteral("x=1"));
    QSignalSpy status(page, &DisplayOrgPage::statusUpdateSignal);
    viewer->announceStatus();
    QVERIFY(status.count() >= 1);
    QCOMPARE(page->displayWarning(), QStringLiteral("cuidado"));
    QCOMPARE(page->currentPosition(), QStringLiteral("x=1"));
    viewer->setProperty("solo", QStringLiteral("Novo"));
    viewer->announceName();
    QCOMPARE(page->title(), QStringLiteral("Novo"));
    QWidget *taken = frame->takeWidget();
    QCOMPARE(taken, viewer);
    QCOMPARE(frame->displayId(), -1);
    QVERIFY(frame->name().isEmpty());
    QVERIFY(!frame->takeWidget());
    delete taken;
}

QTEST_MAIN(TestDisplayOrgFrame)
#include "tst_displayOrgFrame.moc"

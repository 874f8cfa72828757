// The events of the linked displays of a page reach the multi-well viewer's event handler through
// the organiser's two slots, by the names the organiser calls them: each event goes by its name to
// the handler of that selection, a disconnection to every handler, and the viewer tells of a
// change only when a handler made one. Every display the viewer builds reaches the handlers.
#include "pdmvGraphic.h"
#include "multiWellFixture.h"
#include "zornaTestUnits.h"

#include "displayViewerMultiWellEventHandler.h"
#include "displayViewerMultiWellSelectionHandler.h"
#include "displayViewerMultiWellWidget.h"
#include "pdmvInit.h"
#include "pdmvMultiWellDisplay.h"

#include "pdmProject.h"

#include <QMetaObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Notes every call in a log shared by the three handlers, and answers as told.
class TstRecordingHandler : public DisplayViewerMultiWellSelectionHandler
{
public:
    TstRecordingHandler(const QString &name, QStringList *log, bool answer) : m_name(name), m_log(log), m_answer(answer) {}
    void setDisplay(const QSharedPointer<PdmvMultiWellDisplay> &display) override
    {
        m_display = display;
        *m_log << QStringLiteral("%1 display %2").arg(m_name, display ? QStringLiteral("set") : QStringLiteral("none"));
    }
    bool selected(const QVariantMap &eventData, int source) override
    {
        *m_log << QStringLiteral("%1 selected %2 %3").arg(m_name).arg(source).arg(eventData.value("1").toString());
        return m_answer;
    }
    bool displayDisconnected(int source) override
    {
        *m_log << QStringLiteral("%1 disconnected %2").arg(m_name).arg(source);
        return m_answer;
    }
    bool updateAllData() override { return m_answer; }
    QSharedPointer<PdmvMultiWellDisplay> display() const { return m_display; }

private:
    QString m_name;
    QStringList *m_log;
    bool m_answer;
    QSharedPointer<PdmvMultiWellDisplay> m_display;
};

} // namespace

class TstDisplayViewerMultiWellEvents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void eventsGoByName_data();
    void eventsGoByName();
    void disconnectionReachesEveryHandler_data();
    void disconnectionReachesEveryHandler();
    void everyDisplayBuiltReachesTheHandlers();
    void onlyTheRoutedNamesTakeAHandler();

private:
    // The viewer's own event handler (its child, kept over rebuilds).
    static DisplayViewerMultiWellEventHandler *events(DisplayViewerMultiWellWidget *viewer);
    // The three handlers on the viewer's event handler, answering as told (the log cleared).
    void install(DisplayViewerMultiWellWidget *viewer, const QStringList &answeringTrue);

    std::unique_ptr<ProjectTreeFixture> m_f;
    QStringList m_log;
};

void TstDisplayViewerMultiWellEvents::initTestCase()
{
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
}

void TstDisplayViewerMultiWellEvents::init()
{
    m_f = buildProjectTreeFixture(false);
    m_log.clear();
}

void TstDisplayViewerMultiWellEvents::cleanup()
{
    m_f.reset();
}

DisplayViewerMultiWellEventHandler *TstDisplayViewerMultiWellEvents::events(DisplayViewerMultiWellWidget *viewer)
{
    return viewer->findChild<DisplayViewerMultiWellEventHandler *>(QString(), Qt::FindDirectChildrenOnly);
}

void TstDisplayViewerMultiWellEvents::install(DisplayViewerMultiWellWidget *viewer, const QStringList &answeringTrue)
{
    QVERIFY(events(viewer));
    for (const QString &name : DisplayViewerMultiWellEventHandler::eventNames())
        QVERIFY(events(viewer)->setSelectionHandler(
            name, std::make_unique<TstRecordingHandler>(name, &m_log, answeringTrue.contains(name))));
    m_log.clear();
}

void TstDisplayViewerMultiWellEvents::eventsGoByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("answeringTrue");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<int>("changes");
    QTest::newRow("depths, marked") << "DepthSelected" << QStringList{"DepthSelected"}
                                    << QStringList{"DepthSelected selected 5 120"} << 1;
    QTest::newRow("depths, nothing marked") << "DepthSelected" << QStringList()
                                            << QStringList{"DepthSelected selected 5 120"} << 0;
    QTest::newRow("data points") << "DataSelected" << QStringList{"DataSelected"}
                                 << QStringList{"DataSelected selected 5 120"} << 1;
    QTest::newRow("visible data") << "VisibleData" << QStringList{"VisibleData"}
                                  << QStringList{"VisibleData selected 5 120"} << 1;
    QTest::newRow("another name") << "ZoomChanged" << QStringList{"DepthSelected", "DataSelected", "VisibleData"}
                                  << QStringList() << 0;
}

// Through the slot the organiser's event proxy invokes by its signature.
void TstDisplayViewerMultiWellEvents::eventsGoByName()
{
    QFETCH(QString, name);
    QFETCH(QStringList, answeringTrue);
    QFETCH(QStringList, log);
    QFETCH(int, changes);
    const auto viewer = multiWellFixtureViewer(m_f.get(), {m_f->w1, m_f->w2});
    QVERIFY(viewer->multiWellDisplay());
    install(viewer.get(), answeringTrue);
    QSignalSpy changed(viewer.get(), &DisplayViewerWidget::displayChanged);
    const QVariantMap data{{QStringLiteral("1"), 120}, {QStringLiteral("2"), 180}};
    QVERIFY(QMetaObject::invokeMethod(viewer.get(), "remoteDisplayEventHandler", Q_ARG(QString, name),
                                      Q_ARG(QVariantMap, data), Q_ARG(int, 5)));
    QCOMPARE(m_log, log);
    QCOMPARE(changed.count(), changes);
}

void TstDisplayViewerMultiWellEvents::disconnectionReachesEveryHandler_data()
{
    QTest::addColumn<QStringList>("answeringTrue");
    QTest::addColumn<int>("changes");
    QTest::newRow("one had marks") << QStringList{"VisibleData"} << 1;
    QTest::newRow("two had marks") << QStringList{"DepthSelected", "DataSelected"} << 1;
    QTest::newRow("none had marks") << QStringList() << 0;
}

void TstDisplayViewerMultiWellEvents::disconnectionReachesEveryHandler()
{
    QFETCH(QStringList, answeringTrue);
    QFETCH(int, changes);
    const auto viewer = multiWellFixtureViewer(m_f.get(), {m_f->w1, m_f->w2});
    QVERIFY(viewer->multiWellDisplay());
    // The organiser links the disconnection only to a viewer with this slot.
    QVERIFY(viewer->metaObject()->indexOfSlot("remoteDisplayDisconnectedHandler(int)") >= 0);
    install(viewer.get(), answeringTrue);
    QSignalSpy changed(viewer.get(), &DisplayViewerWidget::displayChanged);
    QVERIFY(QMetaObject::invokeMethod(viewer.get(), "remoteDisplayDisconnectedHandler", Q_ARG(int, 7)));
    m_log.sort();
    QCOMPARE(m_log, (QStringList{"DataSelected disconnected 7", "DepthSelected disconnected 7",
                                 "VisibleData disconnected 7"}));
    QCOMPARE(changed.count(), changes);
}

// The display the viewer builds, and the one a removed well makes it build again, reach the
// handlers; a handler given later gets the display shown.
void TstDisplayViewerMultiWellEvents::everyDisplayBuiltReachesTheHandlers()
{
    const auto viewer = multiWellFixtureViewer(m_f.get(), {m_f->w1, m_f->w2});
    const QSharedPointer<PdmvMultiWellDisplay> first = viewer->multiWellDisplay();
    QVERIFY(first);
    DisplayViewerMultiWellEventHandler *handler = events(viewer.get());
    QVERIFY(handler);
    QCOMPARE(handler->display(), first);
    install(viewer.get(), {});
    auto *depths = static_cast<TstRecordingHandler *>(handler->selectionHandler(QStringLiteral("DepthSelected")));
    QVERIFY(depths);
    QCOMPARE(depths->display(), first);
    QVERIFY(m_f->root->removeWell(PdmWellHandle(m_f->w2)));
    const QSharedPointer<PdmvMultiWellDisplay> rebuilt = viewer->multiWellDisplay();
    QVERIFY(rebuilt && rebuilt != first);
    QCOMPARE(events(viewer.get()), handler);
    QCOMPARE(handler->display(), rebuilt);
    QCOMPARE(depths->display(), rebuilt);
    QCOMPARE(m_log.count(QStringLiteral("DepthSelected display set")), 1);
}

void TstDisplayViewerMultiWellEvents::onlyTheRoutedNamesTakeAHandler()
{
    DisplayViewerMultiWellEventHandler events;
    QVERIFY(!events.setSelectionHandler(QStringLiteral("ZoomChanged"),
                                        std::make_unique<TstRecordingHandler>(QStringLiteral("x"), &m_log, true)));
    QVERIFY(!events.selectionHandler(QStringLiteral("ZoomChanged")));
    // Without a display the handler hears of the events all the same; nothing to redraw.
    QVERIFY(events.setSelectionHandler(QStringLiteral("DepthSelected"),
                                       std::make_unique<TstRecordingHandler>(QStringLiteral("d"), &m_log, true)));
    QSignalSpy changed(&events, &DisplayViewerMultiWellEventHandler::displayChanged);
    events.remoteDisplayEvent(QStringLiteral("DepthSelected"), {}, 3);
    QCOMPARE(m_log, (QStringList{"d display none", "d selected 3 "}));
    QCOMPARE(changed.count(), 1);
}

QTEST_MAIN(TstDisplayViewerMultiWellEvents)
#include "tst_displayViewerMultiWellEvents.moc"

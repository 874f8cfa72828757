// The display organiser's layout state and events:
// - saveState and restoreState of 10 pages x 6 displays (fake kinds with a data list and one
//   attribute each); beside it, the same 60 displays built from a page template (no ratio: that
//   is less work, without the state's decoding, data and attributes); the restored pages'
//   trees are compared with the saved ones;
// - 10^4 events of one publisher to 20 receivers on one page through the event links, against
//   a plain signal connected to the same 20 slots (the floor, same run); the deliveries of both
//   are compared.
// Exit 1 on a difference, 3 on a missed limit.
#include "benchOutputB.h"
#include "benchTiming.h"

#include "displayOrgDisplay.h"
#include "displayOrgManager.h"
#include "displayOrgPage.h"
#include "displayOrgTab.h"
#include "displayOrgTypeInterface.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace {
// Plays both ends of an event link: it is the organiser's publisher, its receivers and the plain
// signal's sender, so both timings run the same slot body.
class BenchStateViewer : public QWidget
{
    Q_OBJECT

public:
    explicit BenchStateViewer(QWidget *parent) : QWidget(parent) {}
    void publish(const QVariantMap &data) { emit displayEvent(QStringLiteral("DataSelected"), data); }

signals:
    void displayEvent(const QString &name, const QVariantMap &data);

public slots:
    // Adds the number of keys in the map, not of ids: the map sent in main has the one key ids, so
    // an event counts 1 although its list holds three values.
    void remoteDisplayEventHandler(const QString &, const QVariantMap &data, int) { received += data.size(); }
    void remoteDisplayDisconnectedHandler(int) {}

public:
    qint64 received = 0;
};

// Gives the organiser the same data and attributes whatever widget it asks about. P publishes
// DataSelected and R knows it, which the event part needs to pair one P with many R.
class BenchStateKind : public DisplayOrgTypeInterface
{
public:
    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &, const QVariantList &,
                            const QVariantMap &) override
    {
        auto *widget = new BenchStateViewer(parent);
        widget->setProperty("className", typeName);
        widget->setProperty("solo", typeName);
        widget->setProperty("shared", typeName);
        widget->setProperty("tip", typeName);
        return widget;
    }
    QVariantList data(QWidget *, bool) override { return {QStringLiteral("SaveState"), QStringLiteral("0;7"), QStringLiteral("P"), 1, 7}; }
    QVariantMap stateAttributes(QWidget *) override { return {{QStringLiteral("zoom"), 2.5}}; }
    // Only element 1 goes into the text: the list from data gives 0;7. decodeData puts that text
    // back at index 1 and fills the other four elements with the same constants as data.
    QString encodeData(const QVariantList &data) override { return data.value(1).toString(); }
    QVariantList decodeData(const QString &text) override { return {QStringLiteral("SaveState"), text, QStringLiteral("P"), 1, 7}; }
    QStringList publishedEvents(const QString &typeName) override
    {
        return typeName == QLatin1String("P") ? QStringList{QStringLiteral("DataSelected")} : QStringList();
    }
    QStringList knownEvents(const QString &typeName) override
    {
        return typeName == QLatin1String("R") ? QStringList{QStringLiteral("DataSelected")} : QStringList();
    }
};

// column() is called twice and each call returns a new table with three P displays, so the
// template Six has 2 x 3 = 6 displays and ten pages have 60.
const char *benchStateConfig()
{
    return R"(
displayTypeList = { { type = "P", class = "Bench", shortTitle = "P", title = "P", description = "p", image = "p.png" },
  { type = "R", class = "Bench", shortTitle = "R", title = "R", description = "r", image = "r.png" },
  { type = "DefaultDisplay", class = "DisplayOrgDefaultWidget", shortTitle = "D", title = "D", description = "d", image = "d.png" } }
local function column() return { type = "VSPLITTER", { type = "P" }, { type = "P" }, { type = "P" } } end
templateList = { { type = "Six", shortTitle = "6", title = "6", description = "6", image = "s.png",
  structure = { type = "HSPLITTER", column(), column() } } }
)";
}

// main never enters app.exec(), and processEvents alone would leave deleteLater deletions from
// outside an event loop pending, so they are sent explicitly first.
void benchStateFlush()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

double benchStateMs(qint64 ns)
{
    return double(ns) / 1e6;
}

// Holds one complete organiser for a measurement. manager is declared before tab because the tab
// is built on a pointer to it and has to go first.
struct BenchStateArea
{
    explicit BenchStateArea(BenchStateKind *kind)
    {
        manager.registerType(QStringLiteral("Bench"), kind);
        QString error;
        manager.loadTemplates(QStringList(), error);
        loaded = manager.registry()->loadTemplateText(QByteArray(benchStateConfig()), QStringLiteral("bench"), &error);
        tab = std::make_unique<DisplayOrgTab>(&manager);
        manager.setTab(tab.get());
        tab->resize(1280, 800);
        tab->show();
    }
    ~BenchStateArea()
    {
        // The tab goes while the manager still exists, and the flush then carries out the
        // deletions left pending, so that they do not spill into the next timed round.
        tab.reset();
        benchStateFlush();
    }
    DisplayOrgManager manager;
    std::unique_ptr<DisplayOrgTab> tab;
    bool loaded = false;
};
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchStateKind kind;
    const int rounds = 7;

    // The source layout: 10 pages of the 6-display template.
    BenchOutputCheck check;
    // Pages that pageAt gives as null are skipped, so the list can be shorter than count(); the
    // check below therefore compares the page count as well.
    const auto trees = [](DisplayOrgTab *tab) {
        QStringList texts;
        for (int i = 0; i < tab->count(); ++i)
            if (DisplayOrgPage *page = tab->pageAt(i))
                texts << page->treeText();
        return texts;
    };
    BenchStateArea source(&kind);
    if (!source.loaded) {
        std::fprintf(stderr, "configuration not loaded\n");
        return 1;
    }
    for (int i = 0; i < 10; ++i)
        source.tab->addDisplayTab(0);
    benchStateFlush();
    QVariantMap state;
    const qint64 save = benchBestOf(rounds, [&]() { state = source.manager.saveState(); });
    int restoredPages = 0;
    QStringList restoredTrees;
    // The time covers more than restoreState: setting up the area, loading its configuration, the
    // flush, reading the trees and the teardown as target leaves the lambda. The last round's
    // results are the ones compared.
    const qint64 restore = benchBestOf(rounds, [&]() {
        BenchStateArea target(&kind);
        QString error;
        target.manager.restoreState(state, &error);
        benchStateFlush();
        restoredPages = target.tab->count();
        restoredTrees = trees(target.tab.get());
    });
    const QStringList sourceTrees = trees(source.tab.get());
    if (!restoredTrees.isEmpty())
        benchTamper(restoredTrees.last());
    check.expect(restoredTrees == sourceTrees && restoredPages == source.tab->count(),
                 "the restored pages' trees against the saved ones");
    // Builds and tears down an area in every round as the restore does, so the two share that
    // cost; no trees are read here.
    const qint64 floor = benchBestOf(rounds, [&]() {
        BenchStateArea target(&kind);
        for (int i = 0; i < 10; ++i)
            target.tab->addDisplayTab(0);
        benchStateFlush();
    });
    std::printf("layout state, 10 pages x 6 displays (%d restored, %d keys): save %.2f ms, restore %.2f ms "
                "(together %.2f ms, limit 100 ms); beside it, the same pages built from the template: %.2f ms "
                "(no ratio: less work)\n",
                restoredPages, int(state.size()), benchStateMs(save), benchStateMs(restore),
                benchStateMs(save + restore), benchStateMs(floor));

    // One publisher and 20 receivers on one page.
    BenchStateArea events(&kind);
    DisplayOrgPage *page = events.tab->addDisplayTab(QStringLiteral("P"), QVariantList());
    // Each step splits the last display and turns the then last one into an R. This needs the new
    // display to come last in displays(): the first P is then left alone, and 20 steps end with 1
    // P and 20 R.
    for (int i = 0; i < 20; ++i) {
        page->setSelectedDisplay(page->displays().last());
        page->splitSelectedDisplay(i % 2 ? Qt::Horizontal : Qt::Vertical, false, false);
        page->changeDisplayType(page->displays().last(), QStringLiteral("R"));
        benchStateFlush();
    }
    auto *publisher = qobject_cast<BenchStateViewer *>(page->displays().first()->widget());
    QList<BenchStateViewer *> receivers;
    for (DisplayOrgDisplay *frame : page->displays()) {
        if (auto *viewer = qobject_cast<BenchStateViewer *>(frame->widget()); viewer && viewer != publisher)
            receivers.append(viewer);
    }
    const QVariantMap data{{QStringLiteral("ids"), QVariantList{1, 2, 3}}};
    const int events10k = 10000;
    const qint64 linked = benchBestOf(rounds, [&]() {
        for (int i = 0; i < events10k; ++i)
            publisher->publish(data);
    });
    // Read before the plain signal runs, since the receivers' counters go on without a reset. With
    // 20 receivers and 7 rounds the sum is 7 x 10000 x 20 x 1 = 1,400,000.
    qint64 linkedDeliveries = 0;
    for (BenchStateViewer *receiver : receivers)
        linkedDeliveries += receiver->received;
    BenchStateViewer plainPublisher(nullptr);
    for (BenchStateViewer *receiver : receivers)
        QObject::connect(&plainPublisher, &BenchStateViewer::displayEvent, receiver,
                         [receiver](const QString &name, const QVariantMap &d) { receiver->remoteDisplayEventHandler(name, d, 1); });
    const qint64 plain = benchBestOf(rounds, [&]() {
        for (int i = 0; i < events10k; ++i)
            plainPublisher.publish(data);
    });
    qint64 received = 0;
    for (BenchStateViewer *receiver : receivers)
        received += receiver->received;
    // The counters now hold both runs: with 20 receivers, 2,800,000 less the 1,400,000 through the
    // links leaves 1,400,000 for the plain signal.
    qint64 plainDeliveries = received - linkedDeliveries;
    benchTamper(plainDeliveries);
    // Equality alone would also pass if both ways lost the same number, so the count is checked
    // against rounds x events x receivers x keys too.
    check.expect(linkedDeliveries == plainDeliveries
                     && linkedDeliveries == qint64(rounds) * events10k * receivers.size() * data.size(),
                 "deliveries through the links against the plain signal's");
    std::printf("events: 10^4 events to %d receivers through the links %.2f ms (limit 100 ms); plain signal to the "
                "same slots %.2f ms; ratio %.2f; %lld deliveries counted\n",
                int(receivers.size()), benchStateMs(linked), benchStateMs(plain), double(linked) / double(plain),
                static_cast<long long>(received));
    // The limits are in nanoseconds: 100,000,000 is 100 ms, for save and restore together and for
    // the linked events. The ratio is printed but decides nothing.
    return check.exitCode((save + restore) < 100000000 && linked < 100000000 ? 0 : 3);
}

#include "bench_displayOrgState.moc"

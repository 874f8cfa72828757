// Restoring a saved page that holds one well viewer of 20 curves x 100,000 samples: the
// organiser's restoreState, the viewer and its display built by the host, and the first paint
// at 1600x1000. Beside it, the same page restored with a blank widget in place of the viewer
// (the layout's own share, same run).
#include "benchTiming.h"
#include "pdmvSyntheticWell.h"
#include "zornaTestUnits.h"

#include "displayOrgDisplay.h"
#include "displayOrgManager.h"
#include "displayOrgPage.h"
#include "displayOrgTab.h"
#include "displayOrgTypeInterface.h"
#include "displayViewerWellWidget.h"
#include "pdmvInit.h"
#include "pdmvWellDisplay.h"

#include <QApplication>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

const int benchWpRows = 100000;
const int benchWpCurves = 20;
const int benchWpRounds = 5;

// A well kind over the synthetic well, or a blank widget for the layout's own share.
class BenchWellPageKind : public DisplayOrgTypeInterface
{
public:
    BenchWellPageKind(PdmvTstWell *well, const QList<PdmSharedCurve> &curves, bool blank)
        : m_well(well), m_curves(curves), m_blank(blank)
    {
    }
    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &, const QVariantList &,
                            const QVariantMap &state) override
    {
        QWidget *widget = nullptr;
        if (m_blank) {
            widget = new QWidget(parent);
        } else {
            auto *viewer = new DisplayViewerWellWidget(PdmSharedProject(), m_well->dm.get(), nullptr, nullptr, nullptr,
                                                       QString(), m_well->well, m_curves, state, nullptr, parent);
            // A failed set-up does not stop the restore: the viewer is still returned and built
            // turns false, which main reads after the rounds to exit with 1.
            if (!viewer->setupDisplay()) {
                std::fprintf(stderr, "well viewer: %s\n", qPrintable(viewer->loadError()));
                built = false;
            }
            widget = viewer;
        }
        for (const char *name : {"className", "solo", "shared", "tip"})
            widget->setProperty(name, typeName);
        return widget;
    }
    QVariantList data(QWidget *, bool) override { return {QStringLiteral("SaveState"), QStringLiteral("0;1"), QStringLiteral("WellDisplay"), 1, 1}; }
    QString encodeData(const QVariantList &data) override { return data.value(1).toString(); }
    QVariantList decodeData(const QString &text) override
    {
        return {QStringLiteral("SaveState"), text, QStringLiteral("WellDisplay"), 1, 1};
    }
    // Never set back to true, so one failed build in any round, the untimed ones included, fails
    // the run.
    bool built = true;

private:
    // Not owned: main declares the well before both kinds, so it outlives them.
    PdmvTstWell *m_well;
    QList<PdmSharedCurve> m_curves;
    bool m_blank;
};

// templateList can stay empty because main adds the page by its type name, WellDisplay, whose
// class BenchWell is the name the kind is registered under.
const char *benchWpConfig()
{
    return R"(
displayTypeList = { { type = "WellDisplay", class = "BenchWell", shortTitle = "W", title = "W", description = "w", image = "w.png" },
  { type = "DefaultDisplay", class = "DisplayOrgDefaultWidget", shortTitle = "D", title = "D", description = "d", image = "d.png" } }
templateList = { }
)";
}

// No event loop runs in this program, so deferred deletions have to be sent by hand before the
// other events are processed.
void benchWpFlush()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The kind is registered before the text that names its class is read, and the tab gets its size
// before it is shown, so the page is laid out within 1600x1000. The destructor drops the tab while
// the manager still exists.
struct BenchWpArea
{
    explicit BenchWpArea(BenchWellPageKind *kind)
    {
        manager.registerType(QStringLiteral("BenchWell"), kind);
        QString error;
        manager.loadTemplates(QStringList(), error);
        loaded = manager.registry()->loadTemplateText(QByteArray(benchWpConfig()), QStringLiteral("bench"), &error);
        tab = std::make_unique<DisplayOrgTab>(&manager);
        manager.setTab(tab.get());
        tab->resize(1600, 1000);
        tab->show();
    }
    ~BenchWpArea()
    {
        tab.reset();
        benchWpFlush();
    }
    DisplayOrgManager manager;
    std::unique_ptr<DisplayOrgTab> tab;
    bool loaded = false;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString error;
    if (!zornaTestInitUnits(&error) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error)) {
        std::fprintf(stderr, "start-up: %s\n", qPrintable(error));
        return 1;
    }
    PdmvTstWellOptions options;
    options.rows = benchWpRows;
    // 100,000 rows at this step span 3,000 units of depth.
    options.step = 0.03;
    options.scripted = false;
    PdmvTstWell w = pdmvTstMakeWell(options);
    QList<PdmSharedCurve> curves;
    for (int c = 0; c < benchWpCurves; ++c) {
        // Gives each curve its own wave: C1 divides the depth by 20, C20 by 20 + 7 x 19 = 153,
        // with values between 10 and 90. The function captures period by value, so it does not
        // depend on this pass of the loop.
        const double period = 20.0 + 7.0 * c;
        curves << pdmvTstAddNumeric(&w, QStringLiteral("C%1").arg(c + 1), QStringLiteral("gAPI"), QStringLiteral("gr"),
                                    [period](double d) { return 50.0 + 40.0 * std::sin(d / period); });
    }

    BenchWellPageKind wellKind(&w, curves, false);
    BenchWellPageKind blankKind(&w, curves, true);
    QVariantMap state;
    {
        // The block closes the source area before the restores, so its viewer is not alive beside
        // the measured ones; state is held outside and stays.
        BenchWpArea source(&wellKind);
        if (!source.loaded) {
            std::fprintf(stderr, "configuration not loaded\n");
            return 1;
        }
        source.tab->addDisplayTab(QStringLiteral("WellDisplay"), QVariantList());
        benchWpFlush();
        state = source.manager.saveState();
    }
    // Runs the same steps for both kinds, so the two timings differ by what the viewer costs over
    // a blank widget. The area is new each time, and the kind decides which widget the saved page
    // gets.
    const auto restoreWith = [&](BenchWellPageKind *kind) {
        BenchWpArea target(kind);
        QString message;
        target.manager.restoreState(state, &message);
        // Shown and painted, as a user sees the page.
        for (QWidget *child : target.tab->findChildren<QWidget *>())
            child->repaint();
        benchWpFlush();
        // The count is read while target still exists; its teardown follows on return and so is
        // part of the time in both measurements.
        return target.tab->count();
    };
    restoreWith(&wellKind); // the allocator settles on the canvas-sized buffers
    int pages = 0;
    const qint64 full = benchBestOf(benchWpRounds, [&]() { pages = restoreWith(&wellKind); });
    const qint64 layout = benchBestOf(benchWpRounds, [&]() { restoreWith(&blankKind); });
    if (!wellKind.built || pages != 1) {
        std::fprintf(stderr, "the page was not restored with its display (%d pages)\n", pages);
        return 1;
    }
    std::printf("restore of a page with a well viewer of %d curves x %d samples, painted at 1600x1000: %.1f ms "
                "(target < 500 ms: %s); the same page with a blank widget: %.1f ms\n",
                benchWpCurves, benchWpRows, double(full) / 1e6, full < 500000000 ? "holds" : "FAILS",
                double(layout) / 1e6);
    // Only the time with the viewer is judged, against 500,000,000 ns, that is 500 ms; the blank
    // widget's time is printed for comparison.
    return full < 500000000 ? 0 : 3;
}

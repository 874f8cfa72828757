// A fill made by a viewer's display script reports on the busy bar the viewer was given (the
// main window's), not on a bar of its own that nobody shows.
#include "multiWellFixture.h"
#include "projectTreeFixture.h"
#include "zornaTestUnits.h"

#include "displayViewerMultiWellWidget.h"
#include "displayViewerWellWidget.h"
#include "luaEnv.h"
#include "pdmvDisplay.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvLineSeriesFillObject.h"
#include "pdmvLogDataSrc.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvToolkitLua.h"
#include "pdmvWellDisplay.h"
#include "qtBusyProgressBar.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmWell.h"
#include "sgLineSeries.h"
#include "sgLineSeriesFillObject.h"
#include "unit.h"

#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTest>

#include <memory>

class TstDisplayViewerFillProgress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fillReachesTheWindowBar_data();
    void fillReachesTheWindowBar();

private:
    std::unique_ptr<ProjectTreeFixture> m_f;
};

void TstDisplayViewerFillProgress::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
}

void TstDisplayViewerFillProgress::init()
{
    m_f = buildProjectTreeFixture(false);
}

void TstDisplayViewerFillProgress::cleanup()
{
    m_f.reset();
}

void TstDisplayViewerFillProgress::fillReachesTheWindowBar_data()
{
    QTest::addColumn<bool>("multiWell");
    QTest::newRow("single-well viewer") << false;
    QTest::newRow("multi-well viewer") << true;
}

void TstDisplayViewerFillProgress::fillReachesTheWindowBar()
{
    QFETCH(bool, multiWell);
    QProgressBar bar;
    QLabel label;
    QtBusyProgressBar windowBar(&bar, &label);
    const PdmSharedCurve gr = m_f->run1->curve(QStringLiteral("GR"));
    QVERIFY(gr);
    std::unique_ptr<DisplayViewerWellWidget> single;
    std::unique_ptr<DisplayViewerMultiWellWidget> multi;
    PdmvDisplay *display = nullptr;
    if (multiWell) {
        multi = std::make_unique<DisplayViewerMultiWellWidget>(
            m_f->root, m_f->dm, m_f->project->imageManager(), nullptr, nullptr, QString(),
            QList<PdmSharedWell>{m_f->w1}, QList<PdmSharedSection>(), QList<PdmSharedCurve>{gr},
            DisplayViewerMultiWellWidget::WellEntries(), DisplayViewerMultiWellWidget::WellEntries(), QVariantMap(), 0,
            nullptr, Qt::WindowFlags(), &windowBar);
        display = multi->multiWellDisplay().data();
    } else {
        single = std::make_unique<DisplayViewerWellWidget>(m_f->root, m_f->dm, nullptr, nullptr, nullptr, QString(),
                                                           m_f->w1, QList<PdmSharedCurve>{gr}, QVariantMap(),
                                                           &windowBar);
        display = single->wellDisplay().data();
    }
    QVERIFY(display);
    QVERIFY(display->host());
    LuaEnv *env = display->host()->luaEnv();
    QVERIFY(env);
    SgLineSeries series("s",
                        PdmvLogDataSrc::create(gr, 0, nullptr, Unit(), Unit(), PdmDepthVisualizationMode(), nullptr),
                        true);
    LuaStackGuard guard(env);
    lua_State *L = env->state();
    QVERIFY(pdmvPushToolkit(L, &series, "SgLineSeries"));
    lua_setglobal(L, "S");
    // The fill goes before the series it fills.
    const auto release = qScopeGuard([env]() {
        env->doString(QStringLiteral("F, S = nil, nil collectgarbage()"), QStringLiteral("test"), nullptr);
    });
    QString message;
    QVERIFY2(env->doString(QStringLiteral("F = CreateLineSeriesFillObject('f', S)"), QStringLiteral("test"), &message),
             qPrintable(message));
    lua_getglobal(L, "F");
    auto *fill =
        dynamic_cast<PdmvLineSeriesFillObject *>(pdmvToolkit<SgLineSeriesFillObject>(L, -1, "SgLineSeriesFillObject"));
    lua_pop(L, 1);
    QVERIFY(fill);
    QCOMPARE(fill->busyController(), &windowBar);
    fill->setFilter(SgLineSeriesFillObject::FILTER_BETWEEN, 50, 150);
    // The fixture's curve may give nothing to fill: the rebuild still runs, under the bar.
    fill->updateFill();
    QCOMPARE(label.text(), QStringLiteral("Preparando curvas para preenchimento:"));
    QCOMPARE(windowBar.count(), 0);
}

QTEST_MAIN(TstDisplayViewerFillProgress)
#include "tst_displayViewerFillProgress.moc"

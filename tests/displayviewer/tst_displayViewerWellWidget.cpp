// The viewer base (menu and tool bar filled together, the status properties and their
// signals) and the well viewer over the configuration's display script: a display of the well's
// curves, and a viewer without one, with its tool bar and menu disabled, when nothing can be drawn.
#include "modalAnswerer.h"
#include "projectTreeFixture.h"
#include "zornaTestUnits.h"

#include "displayViewerWellWidget.h"
#include "pdmvInit.h"
#include "pdmvGraphic.h"
#include "pdmvScrollCanvas.h"
#include "pdmvWellDisplay.h"
#include "pdmvWellTaskZoom.h"
#include "sgGraphic.h"
#include "sgtTaskManagerBase.h"

#include "pdmCurve.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QScrollBar>
#include <QToolBar>

#include <cmath>
#include <memory>

// Opens the base's protected operations.
class TstViewer : public DisplayViewerWidget
{
    Q_OBJECT

public:
    // The tool bar is given at once, so that actions added by a test have both places to go to;
    // the menu comes from the base.
    TstViewer() { setToolBar(new QToolBar(QStringLiteral("barra"))); }
    using DisplayViewerWidget::addViewerAction;
    using DisplayViewerWidget::addViewerSeparator;
    using DisplayViewerWidget::insertViewerAction;
    using DisplayViewerWidget::setDisplayErrorProperty;
    using DisplayViewerWidget::setDisplayWarningProperty;
    using DisplayViewerWidget::setSoloProperty;
};

// Checks the viewer base through TstViewer, which needs no project, and the well viewer over the
// fixture's well W1. Most well viewer tests only construct the widget, which is enough to build
// its display; the zoom test also shows it, because scrolling needs a real layout.
class TstDisplayViewerWellWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void actionsGoToMenuAndToolBar();
    void statusProperties();
    void position_data();
    void position();

    void showsTheCurves_data();
    void showsTheCurves();
    void nothingToDrawDisablesTheViewer();
    void externalActions();
    void zoomComesBackOnReopen();

private:
    // Built anew for every test and data row, which matters because showsTheCurves renames the
    // well.
    std::unique_ptr<ProjectTreeFixture> m_f;
};

void TstDisplayViewerWellWidget::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
}

void TstDisplayViewerWellWidget::init()
{
    m_f = buildProjectTreeFixture(false);
}

void TstDisplayViewerWellWidget::cleanup()
{
    m_f.reset();
}

void TstDisplayViewerWellWidget::actionsGoToMenuAndToolBar()
{
    TstViewer viewer;
    QCOMPARE(viewer.menu()->title(), QStringLiteral("Visualizador"));
    // Declared after the viewer, so they are destroyed before it and take themselves off its menu
    // and tool bar.
    QAction a(QStringLiteral("a")), b(QStringLiteral("b"));
    viewer.addViewerAction(&a);
    viewer.addViewerSeparator();
    // The first argument is the action already there and the second goes in front of it, so the
    // order becomes b, a, separator.
    viewer.insertViewerAction(&a, &b);
    // One call has to fill both places, hence the same three checks on the menu and on the tool
    // bar.
    for (const QList<QAction *> &actions : {viewer.menu()->actions(), viewer.toolBar()->actions()}) {
        QCOMPARE(actions.size(), 3);
        QCOMPARE(actions.at(0), &b);
        QCOMPARE(actions.at(1), &a);
        QVERIFY(actions.at(2)->isSeparator());
    }
}

void TstDisplayViewerWellWidget::statusProperties()
{
    TstViewer viewer;
    QSignalSpy status(&viewer, &DisplayViewerWidget::updateDisplayStatus);
    // Error and warning lose the white space around them, line ends included, while the solo text
    // keeps its blanks, as the comparisons below show.
    viewer.setDisplayErrorProperty(QStringLiteral("  erro\n\n"));
    viewer.setDisplayWarningProperty(QStringLiteral("\taviso \n"));
    viewer.setSoloProperty(QStringLiteral(" só "));
    // Setters tell nobody; the caller does once.
    QCOMPARE(status.size(), 0);
    QCOMPARE(viewer.property("displayError").toString(), QStringLiteral("erro"));
    QCOMPARE(viewer.property("displayWarning").toString(), QStringLiteral("aviso"));
    QCOMPARE(viewer.property("solo").toString(), QStringLiteral(" só "));
    viewer.setProperty("displayMessage", QStringLiteral("coluna"));
    // Leaving clears the message and sends the signal once, with the viewer itself as argument.
    // The count of 1 also shows that setting displayMessage just before sent nothing.
    viewer.leaveEventSlot();
    QCOMPARE(viewer.property("displayMessage").toString(), QString());
    QCOMPARE(status.size(), 1);
    QCOMPARE(status.at(0).at(0).value<QWidget *>(), &viewer);
    // The flag given as true is what adds the closing ", profundidade verticalizada" to the
    // datum's description.
    viewer.setCurrentDatumProperty(PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, true));
    QCOMPARE(viewer.property("currentDatum").toString(), datumDescription(PdmDepthVisualizationMode::SeaLevel, true));
    QVERIFY(viewer.property("currentDatum").toString().endsWith(QStringLiteral(", profundidade verticalizada")));
}

void TstDisplayViewerWellWidget::position_data()
{
    QTest::addColumn<QList<double>>("y");
    QTest::addColumn<QString>("text");
    QTest::newRow("no y") << QList<double>() << QString();
    // Both numbers are written with four decimals, so x 1.5 and y 2.25 give "x = 1.5000 y =
    // 2.2500"; the second y, 7.0, is left out.
    QTest::newRow("first y only") << QList<double>{2.25, 7.0} << QStringLiteral("x = 1.5000 y = 2.2500");
}

void TstDisplayViewerWellWidget::position()
{
    QFETCH(QList<double>, y);
    QFETCH(QString, text);
    TstViewer viewer;
    // Starts from a non-empty text, so the row without y proves that the property is emptied and
    // not merely never set.
    viewer.setProperty("currentPosition", QStringLiteral("antes"));
    QSignalSpy status(&viewer, &DisplayViewerWidget::updateDisplayStatus);
    // Unlike the error, warning and solo setters, this one sends the status signal itself, once,
    // and does so even when there is no y.
    viewer.setCurrentPositionProperty(1.5, std::vector<double>(y.begin(), y.end()));
    QCOMPARE(viewer.property("currentPosition").toString(), text);
    QCOMPARE(status.size(), 1);
}

void TstDisplayViewerWellWidget::showsTheCurves_data()
{
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("shown");
    // Without curves, every curve of the well that a log track can draw (the multiple curve
    // too), once, in group order; text curves have no log track.
    QTest::newRow("the well alone") << QStringList()
                                    << QStringList{QStringLiteral("GR"), QStringLiteral("NPHI"), QStringLiteral("PERM"),
                                                   QStringLiteral("RHOB"), QStringLiteral("DT")};
    // RHOB comes after GR in the well's own order, so this row fails if the viewer sorts the
    // curves it is given.
    QTest::newRow("two curves in order") << QStringList{QStringLiteral("RHOB"), QStringLiteral("GR")}
                                         << QStringList{QStringLiteral("RHOB"), QStringLiteral("GR")};
}

void TstDisplayViewerWellWidget::showsTheCurves()
{
    QFETCH(QStringList, given);
    QFETCH(QStringList, shown);
    // Stays empty for the first row, which is how the viewer is asked to choose the curves itself.
    QList<PdmSharedCurve> curves;
    for (const QString &name : given)
        curves << m_f->run1->curve(name);
    DisplayViewerWellWidget viewer(m_f->root, m_f->dm, nullptr, nullptr, nullptr, QString(), m_f->w1, curves,
                                   QVariantMap(), nullptr);
    QVERIFY2(viewer.wellDisplay(), qPrintable(viewer.loadError()));
    QVERIFY(viewer.hasWellDisplay());
    QVERIFY(viewer.loadError().isEmpty());
    QCOMPARE(viewer.well(), m_f->w1);
    QStringList names;
    for (const PdmSharedCurve &curve : viewer.curves())
        names << curve->name();
    // Compares order as well as content, so a curve shown twice or out of place fails too.
    QCOMPARE(names, shown);
    QVERIFY(viewer.toolBar()->isEnabled());
    QVERIFY(viewer.menu()->isEnabled());
    // Set up after construction, so it counts only the signal sent by the setupDisplay call below.
    QSignalSpy names2(&viewer, &DisplayViewerWidget::updateDisplayName);
    QVERIFY(viewer.setupDisplay());
    QCOMPARE(names2.size(), 1);
    QCOMPARE(viewer.property("className").toString(), QStringLiteral("DisplayViewerWellWidget"));
    QVERIFY(viewer.property("solo").toString().contains(QStringLiteral("W1")));
    // The viewer follows its well's name.
    m_f->w1->setName(QStringLiteral("W1-A"));
    // Neither setupDisplay nor the event loop runs after the renaming, so the new name must be
    // visible at once. Looking for "W1" again would prove nothing, as "W1-A" contains it.
    QVERIFY(viewer.property("solo").toString().contains(QStringLiteral("W1-A")));
}

void TstDisplayViewerWellWidget::nothingToDrawDisablesTheViewer()
{
    const PdmSharedCurve facies = m_f->interval->curve(QStringLiteral("FACIES"));
    // Must be in place before the viewer is constructed, since that is when the display fails to
    // build.
    ModalAnswerer answerer;
    DisplayViewerWellWidget viewer(m_f->root, m_f->dm, nullptr, nullptr, nullptr, QString(), m_f->w1, {facies},
                                   QVariantMap(), nullptr);
    QVERIFY(!viewer.wellDisplay());
    QVERIFY(!viewer.hasWellDisplay());
    // Asking again does not help: without a display setupDisplay returns false, and the reason
    // stays in both loadError and the displayError property.
    QVERIFY(!viewer.setupDisplay());
    QCOMPARE(viewer.loadError(), QStringLiteral("Nenhum dado visualizável encontrado"));
    QCOMPARE(viewer.property("displayError").toString(), viewer.loadError());
    QVERIFY(!viewer.toolBar()->isEnabled());
    QVERIFY(!viewer.menu()->isEnabled());
    // The list holds what is shown, not what was asked for. It also shows that an explicit choice
    // that cannot be drawn is not replaced by the well's other curves.
    QVERIFY(viewer.curves().isEmpty());
    // The reason is the organiser's to show: the viewer opens no box.
    QVERIFY(answerer.titles.isEmpty());
}

void TstDisplayViewerWellWidget::externalActions()
{
    DisplayViewerWellWidget viewer(m_f->root, m_f->dm, nullptr, nullptr, nullptr, QString(), m_f->w1,
                                   {m_f->run1->curve(QStringLiteral("GR"))}, QVariantMap(), nullptr);
    QAction save(QStringLiteral("Salvar template..."));
    // One call puts the caller's action in both the tool bar and the menu. The action is a local
    // declared after the viewer, so it goes first.
    viewer.setExternalActions({&save});
    QVERIFY(viewer.toolBar()->actions().contains(&save));
    QVERIFY(viewer.menu()->actions().contains(&save));
}

// A log display opened again from its saved state shows the scale and the depths it was left at.
void TstDisplayViewerWellWidget::zoomComesBackOnReopen()
{
    // Gives null when the display, host, graphic, manager or zoom task is absent, so that the
    // first page's check fails cleanly instead of crashing.
    auto zoomOf = [](DisplayViewerWellWidget &viewer) {
        PdmvGraphic *host = viewer.wellDisplay() ? viewer.wellDisplay()->host() : nullptr;
        SgGraphic *graphic = host ? host->graphic() : nullptr;
        auto *manager = graphic ? dynamic_cast<SgtTaskManagerBase *>(graphic->taskManager()) : nullptr;
        return manager ? dynamic_cast<PdmvWellTaskZoom *>(manager->taskFor(3)) : nullptr;
    };
    auto open = [this](const QVariantMap &state) {
        auto viewer = std::make_unique<DisplayViewerWellWidget>(m_f->root, m_f->dm, nullptr, nullptr, nullptr,
                                                                QString(), m_f->w1, QList<PdmSharedCurve>(), state,
                                                                nullptr);
        // The same size for both pages, so that a difference in height or position can only come
        // from the restored state.
        viewer->resize(700, 500);
        viewer->show();
        return viewer;
    };
    std::unique_ptr<DisplayViewerWellWidget> first = open(QVariantMap());
    QVERIFY(QTest::qWaitForWindowExposed(first.get()));
    QVERIFY(first->wellDisplay());
    PdmvWellTaskZoom *zoom = zoomOf(*first);
    QVERIFY(zoom);
    QVERIFY(zoom->zoomToScale(200));
    PdmvScrollCanvas *scroll = first->wellDisplay()->host()->scrollCanvas();
    QApplication::processEvents();
    // Halfway is far from either end, so a reopened page that stayed at the top would miss the
    // position by much more than the tolerance. The pending events are run first because the
    // maximum depends on the zoom.
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum() / 2);
    const int height = scroll->virtualHeight();
    const double position = scroll->verticalPosition();
    // The position is a fraction of the page, not pixels. The range confirms that the scroll
    // really took place before the state is saved.
    QVERIFY(height > 0 && position > 0.4 && position < 0.6);
    const QVariantMap state = first->saveStateAttributes();
    QCOMPARE(state.value(QStringLiteral("scaleFromTask")).toInt(), 200);
    // Destroys the first page, and zoom and scroll with it, so the second can take scale and
    // position only from the saved state.
    first.reset();

    std::unique_ptr<DisplayViewerWellWidget> again = open(state);
    QVERIFY(QTest::qWaitForWindowExposed(again.get()));
    QVERIFY(again->wellDisplay());
    // Lets the reopened page finish its layout before scale, height and position are read.
    QApplication::processEvents();
    QCOMPARE(zoomOf(*again)->currentScale(), 200);
    PdmvScrollCanvas *reopened = again->wellDisplay()->host()->scrollCanvas();
    QCOMPARE(reopened->virtualHeight(), height);
    // The scroll bar moves in whole steps, so the fraction may come back slightly off: a saved
    // 0.500 accepts 0.495 but not 0.520.
    QVERIFY2(std::abs(reopened->verticalPosition() - position) < 0.01,
             qPrintable(QString::number(reopened->verticalPosition())));
}

QTEST_MAIN(TstDisplayViewerWellWidget)
#include "tst_displayViewerWellWidget.moc"

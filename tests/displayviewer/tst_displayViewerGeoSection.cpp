// "Criar seção via mapa..." driven by mouse events on the map viewer: vertices on empty map and
// on wells, the commit as one undo step, cancel, the warnings, editing without changes, another
// task committing, and an undo while drawing.
#include "projectTreeFixture.h"

#include "displayViewerGeoWidget.h"
#include "geoData.h"
#include "modalAnswerer.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "pdmuUndoManager.h"
#include "pdmvCanvas.h"
#include "pdmvGeoDisplay.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvScrollCanvas.h"
#include "pdmvTaskSection.h"
#include "settingsSandbox.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgInteractionMode.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgTaskManager.h"
#include "sgTransformation.h"
#include "sglInit.h"
#include "zornaTestUnits.h"

#include <QComboBox>
#include <QColor>
#include <QDialog>
#include <QImage>
#include <QSet>
#include <QSettings>
#include <QTest>
#include <QUndoCommand>
#include <QWheelEvent>

#include <memory>

// Drives a real, shown viewer and reads the outcome from the project and the undo stack. A test
// takes a viewer from shownViewer, turns world positions into canvas points with canvasPointOf and
// sends them through click; projectSections then gives the result as text to compare. The name
// dialog is modal, so a ModalAnswerer has to exist before the section action is triggered. The
// project is new for each test, but the undo manager is a singleton and is cleared by hand.
class TstDisplayViewerGeoSection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void drawnByClicks_data();
    void drawnByClicks();
    void freeVertexAtTheClickedPlace();
    void rubberBandErasedOnCommit();
    void dialogBuiltAtTheFirstStart();

private:
    std::unique_ptr<DisplayViewerGeoWidget> shownViewer();
    // The canvas point of a world position of the map.
    QPoint canvasPointOf(DisplayViewerGeoWidget *viewer, double x, double y) const;
    void click(DisplayViewerGeoWidget *viewer, const QPoint &at, Qt::MouseButton button) const;
    QStringList projectSections() const;

    // Lives for the whole run, while m_f is built again by init and dropped by cleanup.
    std::unique_ptr<TestSettingsSandbox> m_settings;
    std::unique_ptr<ProjectTreeFixture> m_f;
    // The fixture's own sections, left out of projectSections.
    QSet<QString> m_fixtureSections;
};

void TstDisplayViewerGeoSection::initTestCase()
{
    m_settings = std::make_unique<TestSettingsSandbox>();
    // Set after the sandbox is made and before the first viewer, so that all viewers of the run
    // start from the same value.
    QSettings().setValue(QStringLiteral("display/dpiOverride"), 96);
    QString error;
    // A check that fails in initTestCase makes Qt Test skip the test functions, so no test runs
    // with half of the setup done.
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
    SglInit();
}

void TstDisplayViewerGeoSection::init()
{
    m_f = buildProjectTreeFixture(false);
    // EPSG 31983 is a UTM zone in metres, so the positions below are metres: W2 lies 10000 m east
    // and 6000 m north of W1. The project and both wells get the same projection.
    const QString utm = spatialReferenceToWkt(spatialReferenceFromEpsg(31983));
    m_f->root->setProjection(utm);
    m_f->w1->setProjection(utm);
    m_f->w2->setProjection(utm);
    m_f->w1->setPos(500000, 7400000);
    m_f->w2->setPos(510000, 7406000);
    // The manager outlives the tests: a command left from building the fixture would otherwise
    // turn up in the undo texts that drawnByClicks compares.
    PdmuUndoManager::instance()->clear();
    // Must come after the fixture is built and before a test draws. The sections are remembered by
    // name, so a test has to give its own sections names that the fixture does not use.
    m_fixtureSections.clear();
    for (const PdmSectionHandle &handle : m_f->root->sections())
        if (const PdmSharedSection section = handle.data())
            m_fixtureSections.insert(section->name());
}

void TstDisplayViewerGeoSection::cleanup()
{
    // The commands go first, while the project they were recorded on still exists; the other way
    // round the singleton would outlive it with commands still on its stack.
    PdmuUndoManager::instance()->clear();
    m_f.reset();
}

// Returns null when the window is not exposed in time. QVERIFY can't be used here, since it
// returns without a value on failure, so the callers check the pointer.
std::unique_ptr<DisplayViewerGeoWidget> TstDisplayViewerGeoSection::shownViewer()
{
    auto viewer = std::make_unique<DisplayViewerGeoWidget>(
        m_f->root, m_f->dm, nullptr, nullptr, QList<PdmSharedWell>{m_f->w1, m_f->w2}, QList<PdmSharedSection>(),
        QVariantMap(), nullptr, nullptr, false);
    // A fixed size before the first show gives the same layout, and so the same canvas points,
    // from run to run.
    viewer->resize(600, 450);
    viewer->show();
    if (!QTest::qWaitForWindowExposed(viewer.get()))
        return nullptr;
    // Lets pending layout and paint events finish, because canvasPointOf reads the plot area and
    // the axes as they stand.
    QCoreApplication::processEvents();
    return viewer;
}

// Builds the transformation from the plot area's device rectangle and the axes' present limits, so
// the answer holds only until the next zoom or resize. The row is flipped at the end: on a canvas
// 400 high, device row 0 becomes widget row 399 and device row 399 becomes 0.
QPoint TstDisplayViewerGeoSection::canvasPointOf(DisplayViewerGeoWidget *viewer, double x, double y) const
{
    SgPainter *painter = viewer->graphic()->graphic()->painter();
    SgTransformation world;
    // Only the device rectangle is copied into a local object; the world side is filled in from
    // the axes on the next line, and the plot area's own transformation is left alone.
    world.copyDeviceRect(*viewer->geoDisplay()->plotArea()->transformation());
    SgPlotArea::updateTransformationFromAxes(viewer->geoDisplay()->hAxe(), viewer->geoDisplay()->vAxe(), &world, false);
    // Pushed for this one conversion and popped right after, so that the painter goes on drawing
    // with the transformation it had.
    painter->pushTransformation(&world);
    int px = 0, py = 0;
    painter->toPixels(x, y, &px, &py);
    painter->popTransformation();
    // Device rows count upward, the widget's downward.
    return QPoint(px, viewer->scrollCanvas()->canvas()->height() - 1 - py);
}

// The events go to the canvas itself, so the point is in canvas coordinates, as canvasPointOf
// gives it. Press and release fall on the same pixel, a click without any drag.
void TstDisplayViewerGeoSection::click(DisplayViewerGeoWidget *viewer, const QPoint &at,
                                       Qt::MouseButton button) const
{
    QWidget *canvas = viewer->scrollCanvas()->canvas();
    QTest::mousePress(canvas, button, Qt::NoModifier, at);
    QTest::mouseRelease(canvas, button, Qt::NoModifier, at);
}

// "name: vertex, vertex" for each section of the project.
QStringList TstDisplayViewerGeoSection::projectSections() const
{
    QStringList out;
    for (const PdmSectionHandle &handle : m_f->root->sections()) {
        const PdmSharedSection section = handle.data();
        // Dead handles are skipped too, so a section that is gone does not leave an empty entry.
        if (!section || m_fixtureSections.contains(section->name()))
            continue;
        QStringList names;
        // Brackets mark a vertex bound to a well, so the text tells "[W2]" from a free vertex that
        // merely had the same name.
        for (const PdmSectionVertex &v : section->vertices())
            names << (v.well.data() ? QStringLiteral("[%1]").arg(v.name) : v.name);
        out << section->name() + QStringLiteral(": ") + names.join(QStringLiteral(", "));
    }
    return out;
}

void TstDisplayViewerGeoSection::drawnByClicks_data()
{
    // Undo texts as the stack shows them. Steps: "start" opens the dialog (answered with the next of names: a name, "" for none,
    // "<cancel>" to cancel); "free" clicks empty map, "well" clicks W2's symbol, "right" right
    // clicks, "tip" starts the tip, "undo" undoes the last step of the project, "wheel" zooms
    // with Ctrl and the wheel.
    QTest::addColumn<QStringList>("steps");
    // Used up in order, one for each time the dialog opens, which can be more often than there are
    // "start" steps.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("sections");
    // Oldest first, and only the commands still applied at the end.
    QTest::addColumn<QStringList>("undoTexts");
    QTest::addColumn<QStringList>("warnings");
    // Compared whole with the text of the box, line break included.
    const QString none = QStringLiteral("Nenhuma seção foi selecionada.\nEscolha uma existente para editá-la, ou dê "
                                        "um novo nome para criar uma nova.");
    const QString noVertex = QStringLiteral("Seção não tem nenhum vértice. Por favor, adicione um vértice no mínimo.");
    QTest::newRow("three free clicks and a well")
        << QStringList{"start", "free", "free", "free", "well", "right"} << QStringList{"Nova"}
        << QStringList{"Nova: Vértice 1, Vértice 2, Vértice 3, [W2]"} << QStringList{"- Criação da seção"}
        << QStringList();
    // The clicks after the refused dialog must neither add a vertex nor warn, since no drawing has
    // begun.
    QTest::newRow("cancelled") << QStringList{"start", "free", "right"} << QStringList{"<cancel>"} << QStringList()
                               << QStringList() << QStringList();
    // One "start" uses two names: the empty one brings the warning, and the dialog then asks
    // again.
    QTest::newRow("no name, then a name")
        << QStringList{"start", "well", "right"} << QStringList{"", "Nova"} << QStringList{"Nova: [W2]"}
        << QStringList{"- Criação da seção"} << QStringList{none};
    // The first right click only warns and the drawing goes on, so the next free click still gives
    // Vértice 1 without a second "start".
    QTest::newRow("new section finished without vertices")
        << QStringList{"start", "right", "free", "right"} << QStringList{"Nova"} << QStringList{"Nova: Vértice 1"}
        << QStringList{"- Criação da seção"} << QStringList{noVertex};
    // The second right click comes at once. The section already has a vertex, so there is no
    // warning, and nothing changed, so the stack keeps its single command.
    QTest::newRow("edited without changes")
        << QStringList{"start", "well", "right", "start", "right"} << QStringList{"S", "S"}
        << QStringList{"S: [W2]"} << QStringList{"- Criação da seção"} << QStringList();
    // New clicks replace the old vertices and don't follow them: S held [W2], and appending would
    // give "[W2], Vértice 1, [W2]".
    QTest::newRow("edited with new vertices")
        << QStringList{"start", "well", "right", "start", "free", "well", "right"} << QStringList{"S", "S"}
        << QStringList{"S: Vértice 1, [W2]"} << QStringList{"- Criação da seção", "- Edição da seção"} << QStringList();
    // The second free point was computed before the zoom and so falls on another world position
    // afterwards. That does no harm, as only the names and number of vertices are compared.
    QTest::newRow("zoomed while drawing") << QStringList{"start", "free", "wheel", "free", "right"} << QStringList{"Nova"}
                                          << QStringList{"Nova: Vértice 1, Vértice 2"}
                                          << QStringList{"- Criação da seção"} << QStringList();
    // There is no right click here: changing the interaction mode is what ends the drawing and
    // commits it.
    QTest::newRow("the tip commits") << QStringList{"start", "free", "free", "tip"} << QStringList{"Nova"}
                                     << QStringList{"Nova: Vértice 1, Vértice 2"} << QStringList{"- Criação da seção"}
                                     << QStringList();
    // The section being edited is undone away: the drawing makes it again.
    QTest::newRow("undone while drawing")
        << QStringList{"start", "well", "right", "start", "free", "undo", "free", "right"} << QStringList{"S", "S"}
        << QStringList{"S: Vértice 1, Vértice 2"} << QStringList{"- Criação da seção"} << QStringList();
}

void TstDisplayViewerGeoSection::drawnByClicks()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, names);
    QFETCH(QStringList, sections);
    QFETCH(QStringList, undoTexts);
    QFETCH(QStringList, warnings);
    auto viewer = shownViewer();
    QVERIFY(viewer && viewer->sectionTask());
    // The position init gave to W2; if one changes the other must follow, or the "well" steps
    // click empty map.
    const QPoint well = canvasPointOf(viewer.get(), 510000, 7406000);
    // All three lie between the wells and thousands of metres from both, so that a click there
    // does not pick a well's symbol.
    QList<QPoint> free{canvasPointOf(viewer.get(), 502000, 7404000), canvasPointOf(viewer.get(), 505000, 7401000),
                       canvasPointOf(viewer.get(), 508000, 7402000)};
    ModalAnswerer answers;
    // Called while the trigger is still running. With the names used up it cancels, so an
    // unexpected extra dialog is closed and doesn't block the run.
    answers.dialogHandler = [&names](QDialog *dialog) {
        auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("comboBox"));
        const QString name = names.isEmpty() ? QStringLiteral("<cancel>") : names.takeFirst();
        if (!combo || name == QLatin1String("<cancel>")) {
            dialog->reject();
            return;
        }
        combo->setEditText(name);
        dialog->accept();
    };
    // Runs through the three points and starts over: a fourth free click would use index 3 % 3 =
    // 0, the first point again.
    int freeClicks = 0;
    for (const QString &step : steps) {
        if (step == QLatin1String("start"))
            viewer->sectionAction()->trigger();
        else if (step == QLatin1String("free"))
            click(viewer.get(), free.at(freeClicks++ % free.size()), Qt::LeftButton);
        else if (step == QLatin1String("well"))
            click(viewer.get(), well, Qt::LeftButton);
        else if (step == QLatin1String("right"))
            click(viewer.get(), free.first(), Qt::RightButton);
        else if (step == QLatin1String("tip"))
            viewer->graphic()->graphic()->taskManager()->setInteraction(Sg::IM_TIP);
        else if (step == QLatin1String("wheel")) {
            // Kept to prove that the wheel really zoomed; otherwise the row would pass without
            // testing anything.
            const int scale = viewer->zoomTask()->scale();
            QWidget *canvas = viewer->scrollCanvas()->canvas();
            // An angle of 120 is one notch of an ordinary wheel. sendEvent delivers it before
            // returning, so the scale can be checked straight away.
            QWheelEvent wheel(QPointF(free.first()), canvas->mapToGlobal(QPointF(free.first())), QPoint(),
                              QPoint(0, -120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(canvas, &wheel);
            QVERIFY(viewer->zoomTask()->scale() != scale);
            QVERIFY(viewer->sectionTask()->drawing());
        } else if (step == QLatin1String("undo"))
            PdmuUndoManager::instance()->undoStack()->undo();
    }
    QVERIFY(!viewer->sectionTask()->drawing());
    QCOMPARE(projectSections(), sections);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QStringList texts;
    // Goes up to index() and not count(), so commands that were undone but are still on the stack
    // are left out.
    for (int i = 0; i < stack->index(); ++i)
        texts << stack->command(i)->text();
    QCOMPARE(texts, undoTexts);
    // Titles and texts run in parallel. Only the "Aviso..." boxes count here; the instructions are
    // checked on their own below.
    QStringList seen;
    for (int i = 0; i < answers.titles.size(); ++i)
        if (answers.titles.at(i) == QLatin1String("Aviso..."))
            seen << answers.texts.at(i);
    QCOMPARE(seen, warnings);
    // The instructions come after each name given.
    if (!undoTexts.isEmpty())
        QVERIFY(answers.titles.contains(QStringLiteral("Instruções...")));
    // One undo takes the last step away whole.
    if (!undoTexts.isEmpty() && undoTexts.last() == QLatin1String("- Criação da seção")) {
        // Only for rows ending in a creation: undoing an edit would bring back the old vertices
        // and leave the number of sections as it was.
        stack->undo();
        QCOMPARE(projectSections().size(), sections.size() - 1);
    }
}

// A free vertex lies where the map was clicked, in the project's projection.
void TstDisplayViewerGeoSection::freeVertexAtTheClickedPlace()
{
    auto viewer = shownViewer();
    QVERIFY(viewer);
    ModalAnswerer answers;
    answers.dialogHandler = [](QDialog *dialog) {
        dialog->findChild<QComboBox *>(QStringLiteral("comboBox"))->setEditText(QStringLiteral("Nova"));
        dialog->accept();
    };
    viewer->sectionAction()->trigger();
    click(viewer.get(), canvasPointOf(viewer.get(), 503000, 7403000), Qt::LeftButton);
    // Read from the task while the drawing is still open; nothing has been committed to the
    // project yet.
    QCOMPARE(viewer->sectionTask()->vertices().size(), 1);
    const PdmSectionVertex vertex = viewer->sectionTask()->vertices().first();
    // Within a pixel of the clicked place.
    QVERIFY2(qAbs(vertex.x - 503000) < 60 && qAbs(vertex.y - 7403000) < 60,
             qPrintable(QStringLiteral("%1 %2").arg(vertex.x, 0, 'f', 1).arg(vertex.y, 0, 'f', 1)));
    QCOMPARE(vertex.projection, m_f->root->projection());
    QVERIFY(!vertex.well.data());
    // Closing the page while drawing records nothing and leaves nothing behind.
    viewer.reset();
    // count() also includes undone commands, so 0 means that nothing was pushed at all.
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
}

// The line drawn while clicking leaves the screen when the section is committed.
void TstDisplayViewerGeoSection::rubberBandErasedOnCommit()
{
    auto viewer = shownViewer();
    QVERIFY(viewer);
    ModalAnswerer answers;
    answers.dialogHandler = [](QDialog *dialog) {
        dialog->findChild<QComboBox *>(QStringLiteral("comboBox"))->setEditText(QStringLiteral("Nova"));
        dialog->accept();
    };
    viewer->sectionAction()->trigger();
    // Both ends have the same northing, so the segment is level, and it passes clear of the two
    // wells, whose symbols would also leave colour near the middle.
    const QPoint a = canvasPointOf(viewer.get(), 502000, 7401000), b = canvasPointOf(viewer.get(), 508000, 7401000);
    click(viewer.get(), a, Qt::LeftButton);
    click(viewer.get(), b, Qt::LeftButton);
    // A reference to the painter's image and not a copy: drawnNear has to see what is painted
    // after the commit as well.
    const QImage &screen = *viewer->graphic()->graphic()->painter()->screenImage();
    // Midway along the segment, in the screen's rows (the widget's, top down).
    auto drawnNear = [&](const QPoint &p) {
        // Looks at nine pixels, because rounding the ends and their middle can put the point one
        // pixel off the line. Anything not pure white counts as drawn, so the map behind must be
        // plain white there.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const QColor c = screen.pixelColor(p.x() + dx, p.y() + dy);
                if (c != QColor(Qt::white))
                    return true;
            }
        return false;
    };
    const QPoint middle = (a + b) / 2;
    QVERIFY(drawnNear(middle));
    click(viewer.get(), b, Qt::RightButton);
    QCOMPARE(projectSections().size(), 1);
    // The new section is shown in the legend and on the map; hidden, nothing of the drawing is left.
    for (const PdmSectionHandle &handle : m_f->root->sections()) {
        const PdmSharedSection section = handle.data();
        if (section && section->name() == QLatin1String("Nova")) {
            QVERIFY(viewer->isTagShown(DisplayViewerGeoWidget::sectionTag(section->id())));
            // The committed section's own line runs through the same middle point. Without hiding
            // it, the last check could not tell it from a leftover of the drawing.
            viewer->setGeoDataVisible(DisplayViewerGeoWidget::sectionTag(section->id()), false);
        }
    }
    // Lets the repaint reach the image before its pixels are read.
    QCoreApplication::processEvents();
    QVERIFY(!drawnNear(middle));
}

// A map that never draws a section never builds the section's dialog; the first start builds it
// on the map, the next ones use the same.
void TstDisplayViewerGeoSection::dialogBuiltAtTheFirstStart()
{
    auto viewer = shownViewer();
    QVERIFY(viewer);
    QVERIFY(!viewer->findChild<QDialog *>(QStringLiteral("SectionDlg")));
    QList<QDialog *> shown;
    ModalAnswerer answers;
    answers.dialogHandler = [&shown](QDialog *dialog) {
        shown << dialog;
        dialog->reject();
    };
    viewer->sectionAction()->trigger();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first()->objectName(), QStringLiteral("SectionDlg"));
    // Found below the viewer, so the dialog is its child and is destroyed with it.
    QCOMPARE(viewer->findChild<QDialog *>(QStringLiteral("SectionDlg")), shown.first());
    QVERIFY(!viewer->sectionTask()->drawing());
    viewer->sectionAction()->trigger();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.last(), shown.first());
    // Same pointer twice and a single child of that name: the second start has not built another
    // dialog beside the first.
    QCOMPARE(viewer->findChildren<QDialog *>(QStringLiteral("SectionDlg")).size(), 1);
}

// Defines main with a QApplication, which the widgets need. The .moc include must follow because
// the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(TstDisplayViewerGeoSection)
#include "tst_displayViewerGeoSection.moc"

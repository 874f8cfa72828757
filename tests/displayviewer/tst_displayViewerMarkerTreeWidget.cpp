// The marker and layer table viewers: the saved configuration (round trip, the pinned stream
// form, what is gone since), removal, and cut, copy and paste through the in-process clipboard,
// each one undo entry, with the clipboard's style texts read only by the style sandbox.
#include "markerCatalogueFixture.h"
#include "markerTableHarness.h"
#include "modalAnswerer.h"
#include "paintSettle.h"
#include "refusedEdit.h"
#include "viewEditorWarnings.h"

#include "displayViewerLayerTreeModel.h"
#include "displayViewerLayerTreeWidget.h"
#include "displayViewerMarkerBaseTreeView.h"
#include "displayViewerMarkerPanelTableWidget.h"
#include "displayViewerMarkerTreeModel.h"
#include "displayViewerMarkerTreeWidget.h"
#include "pdmMarkerTreeProxy.h"
#include "pdmdbSQLite.h"
#include "pdmdbTestProject.h"
#include "pdmuUpdMarker.h"
#include "pdmvDatumComboButton.h"
#include "qtBusyProgressBar.h"
#include "qtClipboardValues.h"
#include "qtOptionalMessageBox.h"
#include "sgStyleText.h"

#include <QApplication>
#include <QClipboard>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QScrollBar>
#include <QScreen>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

namespace {

const Unit kMetres(QStringLiteral("m"));
// The quoted name is a Windows clipboard format wrapped in Qt's MIME form. The data under it are
// marker keys joined by "@", as namesIntoTops() checks.
const QString kIdFormat = QStringLiteral("application/x-qt-windows-mime;value=\"pdmMarkerId\"");
// Style texts are joined by "@" as well, so a text has to be escaped before joining, as
// stylePaste() does.
const QString kStyleFormat = QStringLiteral("application/x-qt-windows-mime;value=\"sgStyle\"");

// The empty sets mean no restriction to given wells or types. Sea level replaces the measured
// datum a table starts with, so the cells show the numbers given to p.marker(). The viewer gets a
// plain pointer to the catalogue, so the project has to outlive it.
std::unique_ptr<DisplayViewerMarkerTreeWidget> markerViewer(MarkerTestProject &p)
{
    auto viewer = std::make_unique<DisplayViewerMarkerTreeWidget>(p.markers.get(), PdmSharedSemantic(),
                                                                   QSet<PdmSharedWell>(), QSet<QString>());
    viewer->treeModel()->setWorkDatum(PdmDepthVisualizationMode::SeaLevel, false);
    return viewer;
}

// The layer counterpart of markerViewer(), with the same datum, so that both tables of a test
// speak of the same depths.
std::unique_ptr<DisplayViewerLayerTreeWidget> layerViewer(MarkerTestProject &p)
{
    auto viewer = std::make_unique<DisplayViewerLayerTreeWidget>(p.layers(), nullptr, PdmSharedSemantic(),
                                                                  QSet<PdmSharedWell>(), QSet<QString>());
    viewer->treeModel()->setWorkDatum(PdmDepthVisualizationMode::SeaLevel, false);
    return viewer;
}

// The view's cell of a source cell.
QModelIndex viewCell(DisplayViewerMarkerBaseTreeWidget *viewer, const QString &type, const QString &key, int column)
{
    // The view and its selection work on proxy rows, and the proxy sorts and filters, so a source
    // row number would point at another object. A row hidden by the type filter gives an invalid
    // index.
    return viewer->proxy()->mapFromSource(markerTableRow(viewer->treeModel(), type, key, column));
}

// Replaces the whole selection, cell by cell, so the cells may lie apart. The first one also
// becomes the current index.
void selectCells(DisplayViewerMarkerBaseTreeWidget *viewer, const QList<QModelIndex> &cells)
{
    QItemSelectionModel *selection = viewer->view()->selectionModel();
    selection->clear();
    for (const QModelIndex &cell : cells)
        selection->select(cell, QItemSelectionModel::Select);
    // NoUpdate moves the current index without touching the selection just made.
    if (!cells.isEmpty())
        selection->setCurrentIndex(cells.first(), QItemSelectionModel::NoUpdate);
}

// A null text leaves the clipboard without any text format, while an empty but non-null text is
// set as it is.
void setClipboard(const QString &text, const QMap<QString, QByteArray> &formats = {})
{
    auto *mime = new QMimeData;
    if (!text.isNull())
        mime->setText(text);
    for (auto it = formats.cbegin(); it != formats.cend(); ++it)
        mime->setData(it.key(), it.value());
    // The clipboard takes ownership of the QMimeData, so it is neither deleted nor used after this
    // call.
    QApplication::clipboard()->setMimeData(mime);
}

QStringList readPinnedList(const QByteArray &bytes)
{
    // The stream is read here directly, not with the widget's decodeStringList(). If the writer
    // and the reader of the widget moved together to another stream version, a round trip through
    // both would still pass, but this would not.
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_5_15);
    QStringList list;
    stream >> list;
    return list;
}

QString style(int n)
{
    return defaultSgStyleText(n);
}


// The well cells of the object rows that the viewport shows with no text although the model
// holds a value, or with text although it holds none ("row/column" of the model): rendered
// afresh, or as the screen holds it (screen: a grab of the view's window, nothing selected).
QStringList markerTableCellsNotShown(QTreeView *view, const QImage *screen = nullptr)
{
    QImage image;
    if (screen) {
        // The grab covers the window while visualRect() speaks in viewport coordinates. Cutting
        // the viewport out of the grab lets the code below use one set of coordinates for both
        // sources.
        const QPoint at = view->viewport()->mapTo(view->window(), QPoint(0, 0));
        image = screen->copy(QRect(at, view->viewport()->size()));
    } else {
        // No highlight over a cell's text.
        view->clearSelection();
        // A current cell can be drawn with its own mark, so it is cleared along with the
        // selection.
        view->setCurrentIndex(QModelIndex());
        image = QImage(view->viewport()->size(), QImage::Format_ARGB32);
        // A new QImage holds undefined pixels. White ground keeps an empty cell free of dark ones.
        image.fill(Qt::white);
        QPainter painter(&image);
        view->viewport()->render(&painter);
    }
    QStringList wrong;
    const QAbstractItemModel *model = view->model();
    for (int type = 0; type < model->rowCount(); ++type) {
        const QModelIndex typeIndex = model->index(type, 0);
        for (int row = 0; row < model->rowCount(typeIndex); ++row) {
            // Column 2 is the first well of the marker table. In the layer table the same loop
            // also judges the top and base cells.
            for (int column = 2; column < model->columnCount(typeIndex); ++column) {
                const QModelIndex cell = model->index(row, column, typeIndex);
                // A cell cut by the viewport's edge may hide its right-aligned text: not judged.
                const QRect rect = view->visualRect(cell).adjusted(3, 3, -3, -3);
                // The 3 pixels taken off each side keep grid lines from counting as text. Rows of
                // a collapsed type, hidden columns and cells scrolled away have no usable
                // rectangle and are skipped, so an empty result speaks just for what is in view.
                // Callers expand the tree first for that reason.
                if (rect.width() < 4 || rect.height() < 4 || !image.rect().contains(rect))
                    continue;
                // One pixel darker than 110, on a scale from 0 for black to 255 for white, counts
                // as text, and both loops stop at the first one found.
                bool ink = false;
                for (int y = rect.top(); y <= rect.bottom() && !ink; ++y)
                    for (int x = rect.left(); x <= rect.right() && !ink; ++x)
                        ink = qGray(image.pixel(x, y)) < 110;
                const bool held = !cell.data(Qt::DisplayRole).toString().isEmpty();
                // A failing cell reads like "A/2:held, not shown": the name in its row, the
                // column, then which side had the text.
                if (ink != held)
                    wrong << QStringLiteral("%1/%2:%3").arg(cell.sibling(row, 0).data().toString()).arg(column).arg(held ? "held, not shown" : "shown, not held");
            }
        }
    }
    return wrong;
}

// The shell's busy indicator on a progress bar of the same window, as the program shows a load.
class MarkerTableLoadProgress : public PdmDbProgress
{
public:
    // The bar is borrowed, not owned, and has to live as long as this object.
    explicit MarkerTableLoadProgress(QtBusyProgressBar *bar) : m_bar(bar) {}
    void start(const QString &label) override
    {
        // Counted before the bar is started, so a load is on record even if starting the bar leads
        // to other work.
        ++starts;
        m_bar->start(label);
    }
    void stop() override { m_bar->stop(); }
    // paintsOverLogsNotLoaded() compares this before and after the paint to tell whether logs were
    // loaded at all.
    int starts = 0;

private:
    QtBusyProgressBar *m_bar;
};

} // namespace

// The tests drive whole viewers built by markerViewer() and layerViewer(), then check the
// catalogue, the messages shown and the undo stack. The clipboard belongs to the process, so a
// test that pastes first copies or sets its own content. Message boxes are modal: a ModalAnswerer
// has to exist, with its answers pushed, before the call that opens one. The rows of
// paintsOverLogsNotLoaded() share one saved project through the private members.
class TstDisplayViewerMarkerTreeWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
        // The optional boxes keep their settings under a group of this test's own, apart from
        // other users of the same class.
        QtOptionalMessageBox::setSettingsGroup(QStringLiteral("tstMarkerTreeWidget"));
    }
    // Runs after each test and data row. The boxes and the undo manager outlive a test's local
    // project, and the undo counts of 1 and 0 checked below assume that the stack starts empty.
    void cleanup()
    {
        QtOptionalMessageBox::resetMessage(QString());
        PdmuUndoManager::destroyInstance();
    }

    // The window as the organiser sees it: properties, tool bar, title with the filter mark.
    void refusedNameInEditor_data() { refusedEditEndings(); }
    // A name refused in the table's editor is told after the editor closed, however the edition
    // ends.
    void refusedNameInEditor()
    {
        // The ending travels as an int in the data table and is cast back to EditEnding where it
        // is used.
        QFETCH(int, ending);
        MarkerTestProject p;
        const QString a = p.marker(QStringLiteral("A"), QStringLiteral("T"), 1.0);
        // B stands under the same type, which makes the typed name a duplicate.
        p.marker(QStringLiteral("B"), QStringLiteral("T"), 2.0);
        auto viewer = markerViewer(p);
        QTreeView *view = viewer->view();
        view->expandAll();
        // markerTableRow() gets the view's own model here, the proxy, so the index can be edited
        // as it is, without mapping.
        const QModelIndex cell = markerTableRow(view->model(), QStringLiteral("T"), a);
        QVERIFY(cell.isValid());
        const RefusedEditOutcome outcome = refusedEdit(view, cell, QStringLiteral("B"), EditEnding(ending));
        QVERIFY(outcome.editorOpened);
        QCOMPARE(outcome.viewWarnings, QStringList());
        // No box may come up while the editor is still open.
        QCOMPARE(outcome.boxesOverEditor, 0);
        const QStringList told{QStringLiteral("Já existe outro marcador com o mesmo nome.")};
        // Escape throws the typed text away, so nothing is refused and nothing is told. The other
        // endings commit "B" and give the message once.
        QCOMPARE(outcome.boxes, EditEnding(ending) == EditEnding::Escape ? QStringList() : told);
        QCOMPARE(p.markers->name(a), QStringLiteral("A"));
    }

    // The table of 36 wells draws what the model holds after each edit: a marker made as "+"
    // makes it, a depth typed, a NaN and a word typed (refused and told), every repaint without
    // a painter left active or a repaint inside another.
    void drawsWhatTheModelHolds()
    {
        MarkerTestProject p;
        // The fixture has W1 to W3, so numbers 4 to 36 add 33 wells and make 36.
        for (int w = 4; w <= 36; ++w)
            p.project->addWell(PdmWellHandle(markerTestWell(&p.dm, QStringLiteral("W%1").arg(w), 1)));
        const QString a = p.marker(QStringLiteral("A"), QStringLiteral("T"), 1.0, 2.0);
        p.marker(QStringLiteral("B"), QStringLiteral("T"), 3.0);
        p.marker(QStringLiteral("Z"), QStringLiteral("Zonas"), 5.0, 6.0);
        auto viewer = markerViewer(p);
        viewer->resize(1400, 500);
        QTreeView *view = viewer->view();
        // Set up before show(), so that messages from the very first paint are caught as well.
        ViewEditorWarnings warnings({QStringLiteral("active painter"), QStringLiteral("Recursive repaint"),
                                     QStringLiteral("does not belong")});
        viewer->show();
        QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
        view->expandAll();
        // Repaints by two routes, the viewport alone and the viewer with all its children.
        // repaint() paints before it returns, so a paint started inside another would show up here
        // as a warning.
        const auto settle = [&]() {
            paintSettle();
            view->viewport()->repaint();
            viewer->repaint();
            paintSettle();
        };
        settle();
        { const QStringList wrong = markerTableCellsNotShown(view); QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char(' ')))); }

        // The marker is created by a command on the undo stack, so the table learns of it from the
        // catalogue and not from a call to the viewer.
        PdmuUndoManager::instance()->pushCommand(new PdmuUpdMarker::createMarker(
            p.markers.get(), QStringLiteral("Novo"), QStringLiteral("T"), QMap<QString, QString>(), nullptr, nullptr));
        // Expanded again before judging, since rows under a collapsed type are skipped and the
        // check would then pass without looking at them.
        view->expandAll();
        settle();
        { const QStringList wrong = markerTableCellsNotShown(view); QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char(' ')))); }
        // Pushing the command returns no key, so the new marker is looked up by its name.
        const QString novo = p.markers->markerByName(QStringLiteral("Novo"))->key();

        // One depth that is taken, in the new row, and two texts that are refused, in a row that
        // already holds 1.0.
        const QList<QPair<QString, QString>> typed = {{novo, QStringLiteral("2200")}, {a, QStringLiteral("NaN")},
                                                     {a, QStringLiteral("abc")}};
        QStringList told;
        for (const auto &step : typed) {
            // The cell is looked up anew for each text, since the edit before it may have moved
            // rows in the proxy.
            const QModelIndex cell = viewCell(viewer.get(), QStringLiteral("T"), step.first, 2);
            QVERIFY(cell.isValid());
            const RefusedEditOutcome outcome = refusedEdit(view, cell, step.second, EditEnding::Return);
            QVERIFY(outcome.editorOpened);
            // The accepted 2200 adds no box, so the list ends with the two refusals in the order
            // typed.
            told << outcome.boxes;
            view->expandAll();
            settle();
            { const QStringList wrong = markerTableCellsNotShown(view); QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char(' ')))); }
        }
        QCOMPARE(viewCell(viewer.get(), QStringLiteral("T"), novo, 2).data().toString(), QStringLiteral("2200.0000"));
        // Both refused texts went to this cell, which still shows the depth it was created with.
        QCOMPARE(viewCell(viewer.get(), QStringLiteral("T"), a, 2).data().toString(), QStringLiteral("1.0000"));
        QCOMPARE(told, (QStringList{QStringLiteral("O valor \"NaN\" não é um número."),
                                    QStringLiteral("O valor \"abc\" não é um número.")}));
        QCOMPARE(warnings.warnings(), QStringList());
    }

    // A project read back from its file, its logs not loaded yet: a page measured as the logs
    // are reads them on its first paint. The load serves events and shows its busy bar; from
    // inside a paint that painted the window again under the page's open painter, and the
    // screen kept the row cut where the load began. The marker table, the layer table and the
    // marker panel's depth table.
    void paintsOverLogsNotLoaded_data()
    {
        // 0 is the marker table, 1 the layer table and 2 the depth table of the marker panel. With
        // the two moments of making the objects this gives six rows.
        QTest::addColumn<int>("page");
        // Whether the objects are made before the page is built, or after it as "+" makes them.
        QTest::addColumn<bool>("madeAfter");
        QTest::newRow("marker table") << 0 << false;
        QTest::newRow("marker table, made after") << 0 << true;
        QTest::newRow("layer table") << 1 << false;
        QTest::newRow("layer table, made after") << 1 << true;
        QTest::newRow("marker panel depths") << 2 << false;
        QTest::newRow("marker panel depths, made after") << 2 << true;
    }
    void paintsOverLogsNotLoaded()
    {
        QFETCH(int, page);
        QFETCH(bool, madeAfter);
        // A fresh directory per row, so what one row does to its database can't reach the next.
        // QFile::copy() also refuses to overwrite, and here the target can't exist yet.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("marcadores.zdb"));
        QString error;
        // The project of 36 wells with their logs is saved once; each row opens its own copy.
        if (m_lazyLogs.isEmpty()) {
            QVERIFY(m_lazyDir.isValid());
            const QString saved = m_lazyDir.filePath(QStringLiteral("marcadores.zdb"));
            // This project lives just inside the branch. The one under test is built from the file
            // alone, which is what leaves its logs unloaded.
            MarkerTestProject p;
            for (int w = 4; w <= 36; ++w)
                p.project->addWell(PdmWellHandle(markerTestWell(&p.dm, QStringLiteral("Poço %1").arg(w), 1)));
            // The wells need logs of their own, because the measured datum is taken from them.
            for (const PdmWellHandle &handle : p.project->wells())
                markerTestLogRun(&p.dm, handle.data(), PdmDepthVisualizationMode::RotaryTable);
            {
                // The inner scope destroys the database object before the file is copied below.
                PdmDbSQLite db(saved, &p.dm);
                QVERIFY2(pdmdbSaveNew(db, p.project, error), qPrintable(error));
            }
            // Set after the save has succeeded. If saving fails, the checks return earlier, the
            // path stays empty and the next row tries again.
            m_lazyLogs = saved;
        }
        QVERIFY(QFile::copy(m_lazyLogs, file));
        // A copy takes over the permissions of its source, so write access is set explicitly
        // before the database is opened.
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
        // Declared before the database and the marker manager, which both get its address, so it
        // is destroyed after them.
        PdmDataManager dm;
        PdmDbSQLite db(file, &dm);
        QWidget window;
        // The bar and its label share the window with the table. Showing them during a load
        // changes that window's layout and makes it paint, which is the situation under test.
        auto *layout = new QVBoxLayout(&window);
        auto *bar = new QProgressBar(&window);
        auto *label = new QLabel(&window);
        bar->hide();
        label->hide();
        QtBusyProgressBar busy(bar, label);
        MarkerTableLoadProgress progress(&busy);
        // Attached before loadDatabase(), so the database has its progress object from the first
        // read on.
        db.setProgressBar(&progress);
        const PdmSharedProject project = db.loadDatabase(true, error);
        QVERIFY2(project, qPrintable(error));
        QCOMPARE(project->wells().size(), 36);
        PdmMarkerManager markers;
        QVERIFY2(markers.setupComponent(project, &dm, nullptr, &error), qPrintable(error));
        QList<PdmSharedWell> wells;
        for (const PdmWellHandle &handle : project->wells())
            wells << handle.data();
        // After makeObjects() the first key is "Topo" and the last is "Base". The code below
        // relies on that order.
        QStringList keys;
        // One lambda called at one of two places, before the page exists or after, so both cases
        // build exactly the same objects.
        const auto makeObjects = [&]() {
            for (const QString &name : {QStringLiteral("Topo"), QStringLiteral("Base")}) {
                bool created = false;
                keys << markers.createMarker(name, QStringLiteral("Zonas"), {}, QString(), &created, true)->key();
                // The key is appended before the depth is worked out, so "Topo" gets 1 * 100 +
                // 1100 = 1200 m and "Base" 1300 m, in all wells.
                for (const PdmSharedWell &well : std::as_const(wells))
                    markers.setWellDepth(keys.last(), well, keys.size() * 100.0 + 1100.0, kMetres,
                                         PdmDepthVisualizationMode::SeaLevel);
            }
            bool created = false;
            const QString layer = markers.layerManager()
                                      ->createLayer(QStringLiteral("Reservatório"), QStringLiteral("Zonas"), QString(), {},
                                                    QString(), &created, true)
                                      ->key();
            // The layer is made from the two markers, so these calls have to come after the loop
            // that creates them.
            markers.layerManager()->setTopMarker(layer, keys.first());
            markers.layerManager()->setBottomMarker(layer, keys.last());
        };
        if (!madeAfter)
            makeObjects();
        // Taken after the project was read, so the loads of loadDatabase() don't count. Just those
        // caused by the page, and by objects made after it, can raise the number.
        const int loadsBefore = progress.starts;
        ViewEditorWarnings warnings({QStringLiteral("active painter"), QStringLiteral("Recursive repaint")});
        std::unique_ptr<QWidget> shown;
        QTreeView *table = nullptr;
        if (page == 0) {
            auto *viewer = new DisplayViewerMarkerTreeWidget(&markers, PdmSharedSemantic(), {}, {});
            // A precondition of the test: at sea level the table could draw its depths without
            // reading the logs. The layer page checks the same.
            QCOMPARE(viewer->treeModel()->workDatum().datum(), qint32(PdmDepthVisualizationMode::MeasuredData));
            shown.reset(viewer);
            table = viewer->view();
        } else if (page == 1) {
            auto *viewer = new DisplayViewerLayerTreeWidget(markers.layerManager(), nullptr, PdmSharedSemantic(), {}, {});
            QCOMPARE(viewer->treeModel()->workDatum().datum(), qint32(PdmDepthVisualizationMode::MeasuredData));
            shown.reset(viewer);
            table = viewer->view();
        } else {
            // The panel's table takes its wells, unit and datum as arguments, so the measured
            // datum is given here instead of being checked.
            auto *depths = new DisplayViewerMarkerPanelTableWidget(&markers, wells, kMetres,
                                                                   PdmDepthVisualizationMode::MeasuredData, false,
                                                                   PdmSharedSemantic());
            // Lifts the height limit of the widget, so that it can fill the window like the other
            // pages.
            depths->setMaximumHeight(QWIDGETSIZE_MAX);
            // The layout below makes the window the parent of the page, yet this pointer keeps
            // owning it. It is declared after the window, so the page is destroyed first and takes
            // itself out of the window's children. The other way round it would be deleted twice.
            shown.reset(depths);
        }
        if (madeAfter)
            makeObjects();
        // The panel shows one marker at a time. This has to wait until makeObjects() has run in
        // either case, because the key list is empty before that.
        if (auto *depths = qobject_cast<DisplayViewerMarkerPanelTableWidget *>(shown.get()))
            depths->setObject(markers.object(keys.first()));
        layout->addWidget(shown.get());
        layout->addWidget(label);
        layout->addWidget(bar);
        window.resize(1600, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (table)
            table->expandAll();
        // The wait lets the event loop deliver the first paint and the load it causes. The repaint
        // then paints once more with the logs in memory.
        QTest::qWait(50);
        (table ? table->viewport() : shown.get())->repaint();
        QTest::qWait(50);
        // The logs were read (the page shows depths as measured), with the busy bar.
        QVERIFY(progress.starts > loadsBefore);
        // Taken before the grab and the checks that follow, so these are the warnings of the first
        // paints.
        const QStringList painted = warnings.warnings();
        // What the screen holds: the rows whole, not cut where the load began.
        const QImage screen = window.screen()->grabWindow(window.winId()).toImage();
        // With ZORNA_SHOTS set to a directory, the grab is also saved there as lazy-logs-0.png and
        // so on, numbered by page.
        if (!qEnvironmentVariableIsEmpty("ZORNA_SHOTS"))
            screen.save(qEnvironmentVariable("ZORNA_SHOTS") + QStringLiteral("/lazy-logs-%1.png").arg(page));
        // The cell check works on a QTreeView. The panel's table is judged by the load count and
        // the paint warnings alone.
        const QStringList onScreen = table ? markerTableCellsNotShown(table, &screen) : QStringList();
        QVERIFY2(painted.isEmpty(), qPrintable(painted.join(QLatin1Char('\n'))));
        QVERIFY2(onScreen.isEmpty(), qPrintable(onScreen.join(QLatin1Char(' '))));
        if (!table)
            return;
        // The fresh rendering comes after the check of the screen, because it clears the selection
        // and paints, and either could cover up a fault that the screen still held.
        const QStringList wrong = markerTableCellsNotShown(table);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char(' '))));

        // Clears the highlight, lets the paints settle and grabs the screen again. Paint warnings
        // and wrongly drawn cells come back in one list, so an empty list means neither was found.
        const auto shownNow = [&]() {
            table->clearSelection();
            table->setCurrentIndex(QModelIndex());
            paintSettle();
            const QImage now = window.screen()->grabWindow(window.winId()).toImage();
            return warnings.warnings() + markerTableCellsNotShown(table, &now);
        };
        // The last well's cell of "Topo", out of view (its logs were read with the others' on the
        // first paint).
        const QModelIndex cell = page == 0 ? viewCell(static_cast<DisplayViewerMarkerBaseTreeWidget *>(shown.get()),
                                                      QStringLiteral("Zonas"), keys.first(),
                                                      table->model()->columnCount() - 1)
                                           : QModelIndex();
        // Texts that are no depth, typed there: told once the editor closed, the value kept and
        // drawn, the "Zonas" group still on the screen, no paint warning.
        const QPersistentModelIndex group = cell.parent();
        // Depths can be typed in the marker table alone, so the list is empty for the layer table
        // and the loop is skipped. 1e999 looks like a number but lies far beyond the largest
        // double, about 1.8e308.
        const QStringList refused = page == 0 ? QStringList{QStringLiteral("NaN"), QStringLiteral("abc"),
                                                            QStringLiteral("1e999")}
                                              : QStringList();
        for (const QString &typed : refused) {
            const RefusedEditOutcome outcome = refusedEdit(table, cell, typed, EditEnding::Return);
            QVERIFY(outcome.editorOpened);
            QCOMPARE(outcome.boxesOverEditor, 0);
            QCOMPARE(outcome.boxes, QStringList{QStringLiteral("O valor \"%1\" não é um número.").arg(typed)});
            // The cell is a plain index kept across the edits, which works because a refused text
            // moves no row. The group is held by a persistent index, so its validity can be tested
            // after each edit.
            QVERIFY(!cell.data().toString().isEmpty());
            QVERIFY(group.isValid() && table->isExpanded(group));
            const QStringList seen = shownNow();
            QVERIFY2(seen.isEmpty(), qPrintable(typed + QLatin1Char(' ') + seen.join(QLatin1Char('\n'))));
            // The group's name is drawn: ink in its row's first cell on the screen, scrolled
            // back to it.
            table->horizontalScrollBar()->setValue(0);
            const QStringList left = shownNow();
            QVERIFY2(left.isEmpty(), qPrintable(typed + QLatin1Char(' ') + left.join(QLatin1Char('\n'))));
            const QImage now = window.screen()->grabWindow(window.winId()).toImage();
            // The rectangle goes from viewport to window coordinates, since the grab shows the
            // whole window. The 2 pixels taken off each side leave the borders out.
            const QRect name = table->visualRect(group.sibling(group.row(), 0))
                                   .translated(table->viewport()->mapTo(&window, QPoint(0, 0)))
                                   .adjusted(2, 2, -2, -2);
            // The name has to lie inside the grab, otherwise the pixel loop below would read
            // outside the image.
            QVERIFY2(name.width() > 4 && now.rect().contains(name), qPrintable(typed));
            bool ink = false;
            for (int y = name.top(); y <= name.bottom() && !ink; ++y)
                for (int x = name.left(); x <= name.right() && !ink; ++x)
                    ink = qGray(now.pixel(x, y)) < 110;
            QVERIFY2(ink, qPrintable(typed + QStringLiteral(": the \"Zonas\" group is not drawn")));
        }
        // The wells scrolled into view, then a depth typed in the last one: shown at once.
        table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
        { const QStringList seen = shownNow(); QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1Char('\n')))); }
        // The layer table's part ends here: its well cells are read-only, and the cell index is
        // invalid for that page.
        if (page != 0)
            return;
        QVERIFY(cell.isValid());
        // The outcome's boxes are not looked at here, because the value shown afterwards already
        // tells that the text was taken.
        QVERIFY(refusedEdit(table, cell, QStringLiteral("2200"), EditEnding::Return).editorOpened);
        // The cell is read in the datum it was typed in, so the number comes back unchanged,
        // whatever was stored below sea level.
        QCOMPARE(cell.data().toString(), QStringLiteral("2200.0000"));
        { const QStringList seen = shownNow(); QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1Char('\n')))); }
    }

    void window()
    {
        MarkerTestProject p;
        p.marker(QStringLiteral("A"), QStringLiteral("T1"), 1.0);
        p.marker(QStringLiteral("B"), QStringLiteral("T2"), 2.0);
        auto viewer = markerViewer(p);
        // The class name and the tip are read as dynamic properties, by name, so a misspelt name
        // would give an empty text and not a build error.
        QCOMPARE(viewer->property("className").toString(), QStringLiteral("DisplayViewerMarkerTreeWidget"));
        QCOMPARE(viewer->property("tip").toString(), QStringLiteral("Marcadores do projeto"));
        QCOMPARE(viewer->toolBar()->objectName(), QStringLiteral("markerBaseTreeToolBar"));
        QCOMPARE(viewer->toolBar()->windowTitle(), QStringLiteral("Tabela de marcadores"));
        QCOMPARE(viewer->titleLabel()->text(), QStringLiteral("Marcadores:"));
        QCOMPARE(viewer->titleLabel()->font().weight(), QFont::Bold);
        // The filter is set on the proxy, and the title has to follow without any call to the
        // viewer.
        viewer->proxy()->setTypeFilter({QStringLiteral("T1")});
        QCOMPARE(viewer->titleLabel()->text(), QStringLiteral("Marcadores (filtro aplicado):"));
        QVERIFY(viewer->canCut() && viewer->canCopy() && viewer->canPaste());

        // Given wells: the others' columns are hidden, and the datum button's mode is the table's.
        p.w2->setWorkDatum(PdmDepthVisualizationMode(PdmDepthVisualizationMode::RotaryTable, false));
        // The well's datum is set before this viewer is built, because the viewer takes its
        // starting datum from the given well. The last argument becomes the type filter.
        DisplayViewerMarkerTreeWidget restricted(p.markers.get(), PdmSharedSemantic(), {p.w2}, {QStringLiteral("T2")});
        // Columns 2, 3 and 4 are W1, W2 and W3, so just the given well stays visible.
        QVERIFY(restricted.view()->isColumnHidden(2));
        QVERIFY(!restricted.view()->isColumnHidden(3));
        QVERIFY(restricted.view()->isColumnHidden(4));
        QCOMPARE(restricted.datumButton()->datumMode().datum(), qint32(PdmDepthVisualizationMode::RotaryTable));
        QCOMPARE(restricted.treeModel()->workDatum().datum(), qint32(PdmDepthVisualizationMode::RotaryTable));
        QCOMPARE(restricted.proxy()->typeFilter(), QSet<QString>{QStringLiteral("T2")});
    }

    // What one viewer saves, a fresh one shows again; the lists are QDataStream texts of the
    // pinned version.
    void configurationRoundTrip()
    {
        MarkerTestProject p;
        p.marker(QStringLiteral("A"), QStringLiteral("T1"), 1.0);
        p.marker(QStringLiteral("B"), QStringLiteral("T2"), 2.0);
        auto first = markerViewer(p);
        QHeaderView *header = first->view()->header();
        // Column 3 is W2. It is hidden but not removed, so it still has a place in the saved
        // order.
        header->setSectionHidden(3, true);
        // moveSection() takes visual positions, hence the lookup for column 4. W3 now stands right
        // after the two fixed columns: name, style, W3, W1, W2.
        header->moveSection(header->visualIndex(4), 2);
        header->resizeSection(0, 140);
        header->resizeSection(4, 77);
        first->proxy()->setTypeFilter({QStringLiteral("T1")});
        first->changeWorkUnit(Unit(QStringLiteral("ft")));
        first->datumButton()->setDatumMode(PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, false));
        first->orderByNameClicked();
        // Everything changed above, by hand or through the viewer, has to be in this one map.
        const QVariantMap saved = first->treeConfiguration();
        const QString w1 = p.w1->id().toString();
        const QString w2 = p.w2->id().toString();
        const QString w3 = p.w3->id().toString();
        // Columns are saved by identifier, the fixed ones by a word and the wells by id, so a list
        // keeps its meaning when the column numbers shift.
        QCOMPARE(readPinnedList(saved.value(QStringLiteral("columnOrderList")).toByteArray()),
                 (QStringList{QStringLiteral("nome"), QStringLiteral("estilo"), w3, w1, w2}));
        // The same visual order without the hidden W2.
        QCOMPARE(readPinnedList(saved.value(QStringLiteral("visibleColumns")).toByteArray()),
                 (QStringList{QStringLiteral("nome"), QStringLiteral("estilo"), w3, w1}));
        QCOMPARE(readPinnedList(saved.value(QStringLiteral("typeFilter")).toByteArray()),
                 QStringList{QStringLiteral("T1")});
        QCOMPARE(saved.value(QStringLiteral("depthWorkUnit")).toString(), QStringLiteral("ft"));
        // Ordering by name is saved as 0 and comes back as depthOrdering() being false.
        QCOMPARE(saved.value(QStringLiteral("orderType")).toInt(), 0);

        ModalAnswerer answerer;
        // The first viewer stays alive, because its header is what the restored one is compared
        // with.
        auto second = markerViewer(p);
        second->setTreeConfiguration(saved);
        QVERIFY(answerer.texts.isEmpty());
        QHeaderView *restored = second->view()->header();
        // Five positions: two fixed columns and three wells.
        for (int visual = 0; visual < 5; ++visual)
            QCOMPARE(restored->logicalIndex(visual), header->logicalIndex(visual));
        QCOMPARE(restored->sectionSize(0), 140);
        QCOMPARE(restored->sectionSize(4), 77);
        QVERIFY(restored->isSectionHidden(3));
        QCOMPARE(second->proxy()->typeFilter(), QSet<QString>{QStringLiteral("T1")});
        QCOMPARE(second->treeModel()->workUnit().symbol(), QStringLiteral("ft"));
        QCOMPARE(second->treeModel()->workDatum().datum(), qint32(PdmDepthVisualizationMode::SeaLevel));
        // The button and the model both have to take the restored datum, or the button would name
        // one datum while the cells show another.
        QCOMPARE(second->datumButton()->datumMode().datum(), qint32(PdmDepthVisualizationMode::SeaLevel));
        QVERIFY(!second->proxy()->depthOrdering());
    }

    // The committed bytes of a saved column list: the stream form must not move between versions.
    void committedList()
    {
        QFile file(QStringLiteral(ZORNA_TEST_DATA "/displayviewer/markerTreeColumnOrder.bin"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray committed = file.readAll();
        // The last entry takes the place of a well id that no well of the project has, which
        // brings out the warning further down.
        const QStringList list{QStringLiteral("estilo"), QStringLiteral("nome"), QStringLiteral("topo"),
                               QStringLiteral("base"), QStringLiteral("4294967294")};
        // Checked both ways: the list must give exactly these bytes, so saved files stay readable
        // elsewhere, and the bytes must give the list.
        QCOMPARE(DisplayViewerMarkerBaseTreeWidget::encodeStringList(list), committed);
        QCOMPARE(DisplayViewerMarkerBaseTreeWidget::decodeStringList(committed), list);
        // A streamed QStringList starts with a 32-bit count, which two bytes can't hold. The
        // decoder has to answer with an empty list.
        QVERIFY(DisplayViewerMarkerBaseTreeWidget::decodeStringList(QByteArray("\xff\x01", 2)).isEmpty());

        // A layer table restores that order: the fixed columns by their ids.
        MarkerTestProject p;
        auto viewer = layerViewer(p);
        QVariantMap configuration;
        // The same list serves as order and as visible set, so a column missing from it is also
        // one to hide.
        configuration.insert(QStringLiteral("columnOrderList"), committed);
        configuration.insert(QStringLiteral("visibleColumns"), committed);
        ModalAnswerer answerer;
        viewer->setTreeConfiguration(configuration);
        QHeaderView *header = viewer->view()->header();
        // The saved order starts with the style, which is logical column 1, and then the name,
        // column 0.
        QCOMPARE(header->logicalIndex(0), 1);
        QCOMPARE(header->logicalIndex(1), 0);
        // The saved well is gone: the rest is shown as far as it goes, with the warning.
        QCOMPARE(answerer.texts,
                 QStringList{QStringLiteral("Alguns dos dados salvos para o visualizador tabular de camadas não estão "
                                            "mais disponíveis.\nA visualização recuperada poderá ser diferente da "
                                            "salva originalmente.\n")});
        // Logical columns 4 to 6 are the project's three wells. None of them is in the saved
        // visible list, so they are hidden.
        for (int logical = 4; logical < 7; ++logical)
            QVERIFY(header->isSectionHidden(logical));
    }

    // A well deleted since the save warns only when it was shown; a type created since is hidden;
    // a width of 0 takes the default size.
    void goneSinceSaved_data()
    {
        QTest::addColumn<bool>("hideGoneWell");
        QTest::addColumn<int>("warnings");
        QTest::newRow("visible well removed") << false << 1;
        QTest::newRow("hidden well removed") << true << 0;
    }
    void goneSinceSaved()
    {
        QFETCH(bool, hideGoneWell);
        QFETCH(int, warnings);
        MarkerTestProject p;
        p.marker(QStringLiteral("A"), QStringLiteral("T1"), 1.0);
        auto first = markerViewer(p);
        // Column 3 is W2, the well removed below. Whether it was visible at the time of saving is
        // the one difference between the two rows.
        first->view()->header()->setSectionHidden(3, hideGoneWell);
        first->view()->header()->resizeSection(4, 60);
        QVariantMap saved = first->treeConfiguration();
        // The width list is opened, its first entry (the name column) set to "0", and written back
        // in the same stream form.
        QStringList widths = readPinnedList(saved.value(QStringLiteral("columnWidthList")).toByteArray());
        widths[0] = QStringLiteral("0");
        saved.insert(QStringLiteral("columnWidthList"), DisplayViewerMarkerBaseTreeWidget::encodeStringList(widths));
        // The first viewer goes before the project changes, so what the second one shows can come
        // just from the saved map.
        first.reset();
        p.project->removeWell(PdmWellHandle(p.w2));
        p.marker(QStringLiteral("B"), QStringLiteral("T2"), 2.0);

        ModalAnswerer answerer;
        auto second = markerViewer(p);
        second->setTreeConfiguration(saved);
        QCOMPARE(answerer.texts.size(), warnings);
        QHeaderView *header = second->view()->header();
        QCOMPARE(header->sectionSize(0), header->defaultSectionSize());
        // With W2 gone, W3 has moved from column 4 to 3 and must keep its 60 pixels. A width
        // restored by position would land on the wrong column.
        QCOMPARE(header->sectionSize(3), 60);
        QVERIFY(!header->isSectionHidden(3));
        // The saved filter held T1 alone and is restored as it was, so the new T2 is not added to
        // it.
        QCOMPARE(second->proxy()->typeFilter(), QSet<QString>{QStringLiteral("T1")});
    }

    // Three selected names: the question names 3, and one entry removes them; depth cells
    // alone remove nothing.
    void removal()
    {
        MarkerTestProject p;
        QStringList keys;
        for (int i = 0; i < 3; ++i)
            keys << p.marker(QStringLiteral("M%1").arg(i), QStringLiteral("T"), 1.0 + i);
        auto viewer = markerViewer(p);
        ModalAnswerer answerer;
        // A depth cell says nothing about removing its marker, so this selection gets a message
        // and no question.
        selectCells(viewer.get(), {viewCell(viewer.get(), QStringLiteral("T"), keys[0], 2)});
        viewer->removeObjectsClicked();
        QCOMPARE(answerer.texts, QStringList{QStringLiteral("Nenhum marcador está selecionado para remoção.\n"
                                                            "Selecione o nome dos marcadores que deseja remover.")});
        selectCells(viewer.get(), {viewCell(viewer.get(), QStringLiteral("T"), keys[0], 0),
                                   viewCell(viewer.get(), QStringLiteral("T"), keys[1], 0),
                                   viewCell(viewer.get(), QStringLiteral("T"), keys[2], 0)});
        // The answer is queued before the call, because removeObjectsClicked() doesn't return
        // until the question is closed.
        answerer.push(QMessageBox::Yes);
        viewer->removeObjectsClicked();
        QCOMPARE(answerer.texts.last(), QStringLiteral("Deseja realmente remover 3 marcador(es) do projeto?"));
        // Three markers but one entry. The first, refused attempt left none.
        QCOMPARE(markerTableUndoCount(), 1);
        QCOMPARE(markerTableLastUndoText(), QStringLiteral("- Remoção de marcador(es)"));
        for (const QString &key : keys)
            QVERIFY(!p.markers->marker(key));
    }

    // Marker names copied as keys set three layers' tops in order, in one entry; a key too big
    // for an int is kept as text.
    void namesIntoTops()
    {
        MarkerTestProject p;
        bool created = false;
        // 4294967296 is 2 to the power 32, one more than 32 bits can hold. Cut down to 32 bits it
        // would become 0, so a numeric conversion on the way would lose this marker.
        const QString big = p.markers->createMarker(QStringLiteral("K"), QStringLiteral("T"), {},
                                                    QStringLiteral("4294967296"), &created, true)->key();
        QVERIFY(created);
        // The big key stands between two ordinary ones, so losing it would also shift or break the
        // others.
        const QStringList markers{p.marker(QStringLiteral("A"), QStringLiteral("T"), 1.0), big,
                                  p.marker(QStringLiteral("C"), QStringLiteral("T"), 3.0)};
        QStringList layers;
        for (int i = 0; i < 3; ++i)
            layers << p.layer(QStringLiteral("L%1").arg(i), QStringLiteral("LT"), 10.0 + i, 20.0 + i);
        auto markerTable = markerViewer(p);
        QList<QModelIndex> names;
        for (const QString &key : markers)
            names << viewCell(markerTable.get(), QStringLiteral("T"), key, 0);
        // Copy order is the view's row order.
        std::sort(names.begin(), names.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
        selectCells(markerTable.get(), names);
        markerTable->copyHandler();
        QStringList inOrder;
        // Qt::UserRole + 1 of the name cell gives the object's key. The keys are gathered in row
        // order to be compared with the clipboard.
        for (const QModelIndex &name : names)
            inOrder << name.data(Qt::UserRole + 1).toString();
        QCOMPARE(QApplication::clipboard()->mimeData()->data(kIdFormat), inOrder.join(QLatin1Char('@')).toUtf8());

        auto layerTable = layerViewer(p);
        QList<QModelIndex> tops;
        for (const QString &key : layers)
            tops << viewCell(layerTable.get(), QStringLiteral("LT"), key, 2);
        std::sort(tops.begin(), tops.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
        // The layers in row order, since paste goes down the rows of the view and not through the
        // order in which the layers were made.
        QStringList topLayers;
        for (const QModelIndex &top : tops)
            topLayers << top.siblingAtColumn(0).data(Qt::UserRole + 1).toString();
        // One selected cell is enough: the paste starts there and fills as many rows as there are
        // values.
        selectCells(layerTable.get(), {tops.first()});
        ModalAnswerer answerer;
        layerTable->pasteHandler();
        QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join(QLatin1Char('|'))));
        QCOMPARE(markerTableUndoCount(), 1);
        QCOMPARE(markerTableLastUndoText(), QStringLiteral("- Edição em camada(s)"));
        // The first copied key goes to the first layer row, and so on, with the big key unchanged.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(p.layers()->topMarkerKey(topLayers[i]), inOrder[i]);
    }

    // Two styles pasted over four rows set the first two; a style holding "@" survives; a style
    // text that is not a plain constructor, or is too long, is refused without running it.
    void stylePaste_data()
    {
        QTest::addColumn<QStringList>("styles");
        // The number of rows, from the top, that must take a pasted style. 0 means the whole paste
        // is refused.
        QTest::addColumn<int>("changed");
        QTest::newRow("two of four") << QStringList{style(1), style(2)} << 2;
        QTest::newRow("at sign in a font name")
            << QStringList{QStringLiteral("local s = SgStyle:new(SgPen:new(black), SgBrush:new(red), "
                                          "SgFont:new('Hel@vetica', 12, black)) return s"),
                           style(3)}
            << 2;
        QTest::newRow("a script") << QStringList{QStringLiteral("os.execute('touch pwned') return nil")} << 0;
        QTest::newRow("endless") << QStringList{QStringLiteral("while true do end")} << 0;
        QTest::newRow("10 MB") << QStringList{QStringLiteral("--") + QString(10 * 1024 * 1024, QLatin1Char('x'))
                                              + QLatin1Char('\n') + style(4)}
                               << 0;
    }
    void stylePaste()
    {
        QFETCH(QStringList, styles);
        QFETCH(int, changed);
        QTemporaryDir dir;
        const QString previous = QDir::currentPath();
        // A script that did run would create its file in the current directory. Moving to an empty
        // temporary one keeps that out of the way and makes it easy to check.
        QDir::setCurrent(dir.path());
        MarkerTestProject p;
        QStringList keys;
        for (int i = 0; i < 4; ++i) {
            keys << p.marker(QStringLiteral("M%1").arg(i), QStringLiteral("T"), 1.0 + i);
            // Styles 1 to 4 are used for pasting and 9 for the start, so a changed row can be told
            // from an untouched one.
            p.markers->setStyle(keys.last(), style(9));
        }
        auto viewer = markerViewer(p);
        QStringList values;
        // Escaping keeps the "@" inside 'Hel@vetica' from being read as the separator between two
        // styles.
        for (const QString &text : styles)
            values << QtClipboardValues::escape(text);
        // The plain text has four lines, but the style format has one or two values. The number of
        // rows changed must follow the style format, and a refused style must not fall back to the
        // text.
        setClipboard(QStringLiteral("a\nb\nc\nd"), {{kStyleFormat, values.join(QLatin1Char('@')).toUtf8()}});
        QList<QModelIndex> cells;
        for (const QString &key : keys)
            cells << viewCell(viewer.get(), QStringLiteral("T"), key, 1);
        std::sort(cells.begin(), cells.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
        // The keys in the rows' order before pasting, so the checks below find each marker by key.
        QStringList rowKeys;
        for (const QModelIndex &cell : cells)
            rowKeys << cell.siblingAtColumn(0).data(Qt::UserRole + 1).toString();
        selectCells(viewer.get(), {cells.first()});
        ModalAnswerer answerer;
        viewer->pasteHandler();
        // Restored before the checks, because a failed check returns from the function and would
        // leave the whole process in a directory about to be deleted.
        QDir::setCurrent(previous);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("pwned"))));
        for (int i = 0; i < 4; ++i) {
            // The stored text is compared with the unescaped style, so escaping has to be undone
            // on the way in.
            QCOMPARE(p.markers->styleText(rowKeys[i]), i < changed ? styles[i] : style(9));
        }
        QCOMPARE(markerTableUndoCount(), changed ? 1 : 0);
    }

    // A text longer than the rows of its type asks, then makes "Novo Marcador" rows of that
    // type with free names; everything is one entry.
    void pasteAddsRows()
    {
        MarkerTestProject p;
        const QString a = p.marker(QStringLiteral("A"), QStringLiteral("T"), 1.0);
        p.marker(QStringLiteral("Novo Marcador"), QStringLiteral("T"), 2.0);
        // This name stands under another type. The expected result still has a "Novo Marcador_2"
        // in T, so a name is free when its own type doesn't use it.
        p.marker(QStringLiteral("Novo Marcador_2"), QStringLiteral("Other"), 2.0);
        auto viewer = markerViewer(p);
        QModelIndex start = viewCell(viewer.get(), QStringLiteral("T"), a, 2);
        // Moved to the first row of the type, whichever marker the view puts there, so that both
        // existing rows are filled before new ones are needed.
        start = start.sibling(0, 2);
        selectCells(viewer.get(), {start});
        // Four lines for two rows, so two markers have to be made.
        setClipboard(QStringLiteral("11\n12\n13\n14"));
        ModalAnswerer answerer;
        answerer.push(QMessageBox::Yes);
        viewer->pasteHandler();
        QCOMPARE(answerer.titles.first(), QStringLiteral("Não há linhas suficientes..."));
        QStringList names;
        QList<double> depths;
        for (const PdmSharedMarker &marker : p.markers->markersOfType(QStringLiteral("T"), PdmSharedWell())) {
            names << marker->name();
            double depth = 0.0;
            if (p.markers->wellDepth(marker->key(), p.w1, &depth, kMetres, PdmDepthVisualizationMode::SeaLevel))
                depths << depth;
        }
        // Names and depths are sorted, since neither the catalogue's order nor which marker got
        // which depth matters here.
        names.sort();
        std::sort(depths.begin(), depths.end());
        QCOMPARE(names, (QStringList{QStringLiteral("A"), QStringLiteral("Novo Marcador"),
                                     QStringLiteral("Novo Marcador_2"), QStringLiteral("Novo Marcador_3")}));
        // 11 and 12 replace the two old depths in W1, and 13 and 14 go to the new rows.
        QCOMPARE(depths, (QList<double>{11.0, 12.0, 13.0, 14.0}));
        QCOMPARE(markerTableUndoCount(), 1);
        QCOMPARE(markerTableLastUndoText(), QStringLiteral("- Edição em marcador(es)"));
        PdmuUndoManager::instance()->undoStack()->undo();
        // One undo removes both new markers along with the depth changes, which leaves the two
        // that were there before.
        QCOMPARE(p.markers->markersOfType(QStringLiteral("T"), PdmSharedWell()).size(), 2);
    }

    // Nothing selected in an empty table: the rows come with the type "Sem Tipo".
    void pasteIntoEmptyTable()
    {
        MarkerTestProject p;
        auto viewer = markerViewer(p);
        // With no cell to start from, the lines are taken as names and not as depths.
        setClipboard(QStringLiteral("X1\nX2"));
        ModalAnswerer answerer;
        viewer->pasteHandler();
        QStringList names;
        for (const PdmSharedMarker &marker : p.markers->markersOfType(QStringLiteral("Sem Tipo"), PdmSharedWell()))
            names << marker->name();
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral("X1"), QStringLiteral("X2")}));
        // Both markers come from one paste and share one entry.
        QCOMPARE(markerTableUndoCount(), 1);
    }

    // Cut: depth cells are copied and cleared in one entry; names are copied and kept.
    void cut_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("entries");
        QTest::newRow("depths") << 2 << 1;
        QTest::newRow("names") << 0 << 0;
    }
    void cut()
    {
        QFETCH(int, column);
        QFETCH(int, entries);
        MarkerTestProject p;
        const QString a = p.marker(QStringLiteral("A"), QStringLiteral("T"), 1.5);
        const QString b = p.marker(QStringLiteral("B"), QStringLiteral("T"), 2.5);
        auto viewer = markerViewer(p);
        // Column 2 is W1's depth and column 0 the name, taken from both markers.
        selectCells(viewer.get(), {viewCell(viewer.get(), QStringLiteral("T"), a, column),
                                   viewCell(viewer.get(), QStringLiteral("T"), b, column)});
        ModalAnswerer answerer;
        viewer->cutHandler();
        // Depths are copied as "1.5" and not as the "1.5000" on display, so a copy carries no
        // rounding to four decimals.
        QCOMPARE(QApplication::clipboard()->text(),
                 column == 0 ? QStringLiteral("A\nB") : QStringLiteral("1.5\n2.5"));
        QCOMPARE(markerTableUndoCount(), entries);
        // The depth is still there exactly when names were cut, and gone when the depth cells
        // were.
        QCOMPARE(p.markers->wellDepth(a, p.w1, nullptr, kMetres, PdmDepthVisualizationMode::SeaLevel), column == 0);
        QCOMPARE(p.markers->name(a), QStringLiteral("A"));
    }

    // The messages of a paste, and a paste that changes nothing.
    void pasteMessages()
    {
        MarkerTestProject p;
        const QString a = p.marker(QStringLiteral("A"), QStringLiteral("T"), 1.5);
        const QString l = p.layer(QStringLiteral("L"), QStringLiteral("T"), 1.0, 2.0);
        auto layers = layerViewer(p);
        // Column 4 is the first well of the layer table, a depth derived from the markers, so a
        // value pasted there has no cell of its own to go to.
        selectCells(layers.get(), {viewCell(layers.get(), QStringLiteral("T"), l, 4)});
        setClipboard(QStringLiteral("10"));
        ModalAnswerer answerer;
        layers->pasteHandler();
        QCOMPARE(answerer.texts, QStringList{QStringLiteral("Não é possível alterar as profundidades através desta "
                                                            "tabela. Para isso, utilize a tabela de marcadores.")});
        // Plain text, or a marker key this project lacks, into a layer's top: said, the top kept.
        const QString onlyMarkers = QStringLiteral("Só é possível colar no topo ou na base de uma camada um marcador "
                                                   "copiado da tabela de marcadores deste projeto.");
        // The top's key is remembered, or an empty text when there is none, and compared after
        // both refused pastes.
        const QString top = p.layers()->layer(l)->topMarker() ? p.layers()->layer(l)->topMarker()->key() : QString();
        selectCells(layers.get(), {viewCell(layers.get(), QStringLiteral("T"), l, 2)});
        setClipboard(QStringLiteral("Topo"));
        layers->pasteHandler();
        // The marker key format is present this time, so the refusal has to come from looking up
        // the key and not from a missing format.
        setClipboard(QStringLiteral("Topo"), {{kIdFormat, QByteArray("@987654")}});
        layers->pasteHandler();
        // mid(1) skips the message about depths, which was checked above.
        QCOMPARE(answerer.texts.mid(1), (QStringList{onlyMarkers, onlyMarkers}));
        QCOMPARE(p.layers()->layer(l)->topMarker() ? p.layers()->layer(l)->topMarker()->key() : QString(), top);
        // Cleared so that the count of 1 further down covers the marker table's messages alone.
        answerer.texts.clear();

        auto markers = markerViewer(p);
        auto *image = new QMimeData;
        // An image and nothing else: neither text nor one of the table's own formats.
        image->setImageData(QImage(4, 4, QImage::Format_RGB32));
        QApplication::clipboard()->setMimeData(image);
        selectCells(markers.get(), {viewCell(markers.get(), QStringLiteral("T"), a, 2)});
        markers->pasteHandler();
        QCOMPARE(answerer.texts.last(), QStringLiteral("Tabela não suporta esse tipo de dados."));

        selectCells(markers.get(), {viewCell(markers.get(), QStringLiteral("T"), a, 0),
                                    viewCell(markers.get(), QStringLiteral("T"), a, 2)});
        // The name and the depth are copied and pasted over themselves. Pasting equal values must
        // give no message, leaving the one about the image, and no undo entry.
        markers->copyHandler();
        markers->pasteHandler();
        QCOMPARE(answerer.texts.size(), 1);
        QCOMPARE(markerTableUndoCount(), 0);

        QItemSelectionModel *selection = markers->view()->selectionModel();
        // With nothing selected there is nothing to cut, and the handler has to say so and leave
        // the table alone.
        selection->clear();
        markers->cutHandler();
        QCOMPARE(answerer.texts.last(), QStringLiteral("Não é possível recortar os dados da tabela, pois nenhuma "
                                                       "célula foi selecionada. Por favor, selecione uma célula"));
    }

private:
    // The saved project of paintsOverLogsNotLoaded, made by its first row.
    QTemporaryDir m_lazyDir;
    // Empty until the project has been saved. It lives in the test object, since a local would be
    // lost between data rows, and the directory above is removed when that object is destroyed.
    QString m_lazyLogs;
};

// QTEST_MAIN supplies main() with an application object. The moc file has to be included after it,
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstDisplayViewerMarkerTreeWidget)
#include "tst_displayViewerMarkerTreeWidget.moc"

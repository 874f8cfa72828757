// The layer drawing's configuration dialog: its rows and ticks read from the visible-type lists,
// the ticks toggled by a click only and reported one changed cell at a time, the row buttons
// shown over the last column, and the slider showing the transparency as 255 less the alpha.
#include "markerCatalogueFixture.h"

#include "pdmvConfigLayerDrawing.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

// Drives the dialog through its tables, buttons and slider and reads the results from its signals.
// Before each test, init() builds a fresh project with marker and layer types, and dialog() opens
// the dialog on that project and on the four string lists below. The lists are members that init()
// does not refill, so the tests rely on the dialog leaving them alone. Both tables share one
// layout: column 0 holds the type, 1 the tick over the wells, 2 the tick between them, and 3 is
// where the row buttons appear.
class TstPdmvConfigLayerDrawing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rowsAndTicks();
    void clicksToggle_data();
    void clicksToggle();
    void rowButtons();
    void transparencySlider();
    void emptyCatalogue();

private:
    // The dialog receives pointers to the member lists and to the project's layers, so it has to
    // be destroyed before cleanup() resets the project. The tests hold it in a local variable for
    // that reason.
    std::unique_ptr<PdmvConfigLayerDrawing> dialog(int transparency = 76);
    static int rowOf(QTableWidget *table, const QString &type);

    std::unique_ptr<MarkerTestProject> m_project;
    // X is in both layer lists, Y in one, B in one marker list and A in none, so ticked and
    // unticked cells both occur. GONE is a type that init() does not create.
    QStringList m_layerOver{"X"}, m_layerBetween{"Y", "X"}, m_markerOver{"B", "GONE"}, m_markerBetween;
};

// Types are created out of alphabetical order, B before A and Y before X, so that a sorted table
// cannot come from creation order alone.
void TstPdmvConfigLayerDrawing::init()
{
    m_project.reset(new MarkerTestProject);
    QVERIFY2(m_project->ok, qPrintable(m_project->message));
    bool created = false;
    for (const char *type : {"B", "A", "Longer marker type"})
        QVERIFY(m_project->markers->createMarker(QStringLiteral("m%1").arg(QLatin1String(type)), QLatin1String(type), {},
                                                 QString(), &created, true));
    for (const char *type : {"Y", "X"})
        QVERIFY(m_project->layers()->createLayer(QStringLiteral("l%1").arg(QLatin1String(type)), QLatin1String(type),
                                                 QString(), {}, QString(), &created, true));
}

void TstPdmvConfigLayerDrawing::cleanup()
{
    m_project.reset();
}

std::unique_ptr<PdmvConfigLayerDrawing> TstPdmvConfigLayerDrawing::dialog(int transparency)
{
    return std::make_unique<PdmvConfigLayerDrawing>(m_project->layers(), &m_layerOver, &m_layerBetween, &m_markerOver,
                                                    &m_markerBetween, transparency);
}

// Finds a row by its text in column 0 and returns -1 when the type has no row. Each row must have
// an item in column 0, because the item is used without a null check.
int TstPdmvConfigLayerDrawing::rowOf(QTableWidget *table, const QString &type)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0)->text() == type)
            return row;
    }
    return -1;
}

void TstPdmvConfigLayerDrawing::rowsAndTicks()
{
    const auto d = dialog();
    QCOMPARE(d->windowTitle(), QStringLiteral("Apresentação das camadas"));
    QCOMPARE(d->size(), QSize(348, 441));
    QTableWidget *markers = d->markerTable();
    QTableWidget *layers = d->layerTable();
    QStringList types;
    for (int row = 0; row < markers->rowCount(); ++row)
        types << markers->item(row, 0)->text();
    // Sorted, and the type the catalogue no longer knows has no row.
    QCOMPARE(types, (QStringList{"A", "B", "Longer marker type"}));
    // Building the dialog must not drop the unknown type from the caller's list, even though the
    // table leaves it out.
    QCOMPARE(m_markerOver, (QStringList{"B", "GONE"}));
    // Row 1 is B, which is in the "over" list (column 1) but not in the "between" list (column 2).
    // Row 0 is A, in neither.
    QCOMPARE(markers->item(1, 1)->checkState(), Qt::Checked);
    QCOMPARE(markers->item(1, 2)->checkState(), Qt::Unchecked);
    QCOMPARE(markers->item(0, 1)->checkState(), Qt::Unchecked);
    QCOMPARE(layers->rowCount(), 2);
    QCOMPARE(layers->item(0, 0)->text(), QStringLiteral("X"));
    QCOMPARE(layers->item(0, 1)->checkState(), Qt::Checked);
    QCOMPARE(layers->item(0, 2)->checkState(), Qt::Checked);
    QCOMPARE(layers->item(1, 1)->checkState(), Qt::Unchecked);
    QCOMPARE(layers->item(1, 2)->checkState(), Qt::Checked);
    // With the user-checkable flag set, Qt would flip the tick itself on a mouse click, in
    // addition to the dialog's own handling of cellClicked.
    QVERIFY(!(layers->item(0, 1)->flags() & Qt::ItemIsUserCheckable));
    QCOMPARE(markers->horizontalHeaderItem(1)->text(), QStringLiteral("Visível\nsobre\npoços?"));
    QCOMPARE(markers->horizontalHeaderItem(2)->text(), QStringLiteral("Visível\nentre\npoços?"));
    // The wider "Tipo" column for both.
    QCOMPARE(layers->columnWidth(0), markers->columnWidth(0));
    QVERIFY(markers->columnWidth(0) > 60);
}

// The "checked" column is the state expected after the click, the opposite of what the lists give
// at the start: B is in m_markerOver, so a click on its column 1 must report false, while A is not
// and must report true.
void TstPdmvConfigLayerDrawing::clicksToggle_data()
{
    QTest::addColumn<bool>("layerTable");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("over");
    QTest::addColumn<bool>("checked");
    QTest::newRow("marker A over") << false << "A" << 1 << true << true;
    QTest::newRow("marker B over, unticked") << false << "B" << 1 << true << false;
    QTest::newRow("layer Y between, unticked") << true << "Y" << 2 << false << false;
    QTest::newRow("layer Y over") << true << "Y" << 1 << true << true;
}

// Emits the table's cellClicked signal directly, so no mouse position or shown window is needed. A
// click on the type name in column 0 must report nothing; a click on a tick column must report
// exactly one change.
void TstPdmvConfigLayerDrawing::clicksToggle()
{
    QFETCH(bool, layerTable);
    QFETCH(QString, type);
    QFETCH(int, column);
    QFETCH(bool, over);
    QFETCH(bool, checked);
    const auto d = dialog();
    QTableWidget *table = layerTable ? d->layerTable() : d->markerTable();
    QSignalSpy filter(d.get(), &PdmvConfigLayerDrawing::filterChanged);
    const int row = rowOf(table, type);
    emit table->cellClicked(row, 0);
    QCOMPARE(filter.count(), 0);
    emit table->cellClicked(row, column);
    QCOMPARE(filter.count(), 1);
    QCOMPARE(filter.at(0), (QVariantList{type, layerTable, over, checked}));
    // The caller's lists stay as they were: the manager applies the change.
    QCOMPARE(m_layerOver, QStringList{"X"});
}

void TstPdmvConfigLayerDrawing::rowButtons()
{
    const auto d = dialog();
    // isVisible() is true for a child only when its window is shown too, so the button checks
    // below need the dialog on screen.
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    QTableWidget *markers = d->markerTable();
    // The buttons are children of the table itself, not of its viewport, hence the direct-children
    // search. The test takes index 0 as the button that ticks the row and index 1 as the one that
    // unticks it.
    const QList<QToolButton *> buttons = markers->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(buttons.size(), 2);
    const int b = rowOf(markers, QStringLiteral("B"));
    emit markers->cellEntered(b, 3);
    for (QToolButton *button : buttons) {
        QVERIFY(button->isVisible());
        // The button geometry is in table coordinates and visualItemRect() in viewport
        // coordinates, so the header height is subtracted to compare them. One pixel of difference
        // is allowed.
        QVERIFY(qAbs(button->geometry().center().y()
                     - markers->visualItemRect(markers->item(b, 3)).center().y() - markers->horizontalHeader()->height())
                <= 1);
    }
    QSignalSpy filter(d.get(), &PdmvConfigLayerDrawing::filterChanged);
    // B is ticked over the wells only: ticking the row reports the other cell alone.
    buttons.at(0)->click();
    QCOMPARE(filter.count(), 1);
    QCOMPARE(filter.at(0), (QVariantList{"B", false, false, true}));
    // Both cells of B are ticked by now, so ticking the row again changes nothing and must emit
    // nothing.
    buttons.at(0)->click();
    QCOMPARE(filter.count(), 1);
    // Unticking the row clears both cells and reports each, taking the count from 1 to 3.
    buttons.at(1)->click();
    QCOMPARE(filter.count(), 3);
    // Elsewhere the buttons go.
    emit markers->cellEntered(b, 1);
    for (QToolButton *button : buttons)
        QVERIFY(!button->isVisible());
    emit markers->cellEntered(0, 3);
    QVERIFY(buttons.at(0)->isVisible());
    emit markers->viewportEntered();
    QVERIFY(!buttons.at(0)->isVisible());
    // click() works on a hidden button as well. Row 0 is A, without ticks, so if the dialog still
    // held that row the count would go from 3 to 5.
    buttons.at(0)->click();
    QCOMPARE(filter.count(), 3);
    QImage shot = d->grab().toImage();
    QVERIFY(!shot.isNull());
    // The screenshot is written only when the variable is set, with its value as the file path.
    if (qEnvironmentVariableIsSet("ZORNA_DIALOG_SHOT"))
        shot.save(qEnvironmentVariable("ZORNA_DIALOG_SHOT"));
}

// The slider runs opposite to the value passed in: 76 shows as 255 - 76 = 179, and moving the
// slider to 0 reports 255.
void TstPdmvConfigLayerDrawing::transparencySlider()
{
    const auto d = dialog(76);
    auto *slider = d->findChild<QSlider *>(QStringLiteral("transparencySlider"));
    QVERIFY(slider);
    QCOMPARE(slider->value(), 179);
    QCOMPARE(slider->maximum(), 255);
    QSignalSpy level(d.get(), &PdmvConfigLayerDrawing::transparencyChanged);
    slider->setValue(0);
    QCOMPARE(level.count(), 1);
    QCOMPARE(level.at(0).at(0).toInt(), 255);
    slider->setValue(255);
    QCOMPARE(level.at(1).at(0).toInt(), 0);
}

// With no types the tables have no rows but keep their four columns and headers. The project and
// the list are declared before the dialog, so they outlive it.
void TstPdmvConfigLayerDrawing::emptyCatalogue()
{
    MarkerTestProject empty;
    QVERIFY(empty.ok);
    const QStringList none;
    PdmvConfigLayerDrawing d(empty.layers(), &none, &none, &none, &none, 0);
    QCOMPARE(d.markerTable()->rowCount(), 0);
    QCOMPARE(d.layerTable()->columnCount(), 4);
    QCOMPARE(d.layerTable()->horizontalHeaderItem(0)->text(), QStringLiteral("Tipo"));
    QCOMPARE(d.findChild<QSlider *>(QStringLiteral("transparencySlider"))->value(), 255);
}

QTEST_MAIN(TstPdmvConfigLayerDrawing)
#include "tst_pdmvConfigLayerDrawing.moc"

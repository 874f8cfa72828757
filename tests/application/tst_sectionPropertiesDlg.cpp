/*
 * Drives the section properties dialog and its page through their widgets and methods, then checks
 * the page's vertex list, the section and the undo stack. Before each test a project in memory is
 * built and the application-wide stack is emptied; small helpers add wells and sections, open the
 * dialog by section id and select table rows. Edits stay in the page until OK, which turns them
 * into one undo step or into none when nothing changed. The last test repeats the road on a
 * project kept on disk, through save and reopen.
 */
#include "propertiesDlgTestHelpers.h"

#include "geoData.h"
#include "originWidget.h"
#include "pdmDataManager.h"
#include "pdmOrigin.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "pdmuOriginControl.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "projectManager.h"
#include "sqliteProjectDAO.h"
#include "projectTreeItemType.h"
#include "pdmuSectionCommands.h"
#include "propertiesDialogFactory.h"
#include "qtNumberText.h"
#include "sgBrush.h"
#include "sgStyle.h"
#include "sgStyleEditionBtn.h"
#include "sgStyleText.h"
#include "sectionPropertiesDlg.h"
#include "sectionWidget.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// Turns an EPSG code into the projection text that projects and wells store. The tests use 4674,
// geographic in degrees, and 31983, projected in metres, so that a conversion between them shows
// clearly in the numbers.
QString wktOf(int epsg)
{
    OGRSpatialReference reference;
    reference.importFromEPSG(epsg);
    return spatialReferenceToWkt(reference);
}

// Keeps the list's order from top to bottom, so comparisons check the place of each well as well
// as its presence.
QStringList listed(const QListWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

// Reads the name cells of column 0, so each row must have an item there. Compared with
// vertexNames, it shows whether the table and the page's data agree.
QStringList rowNames(const QTableWidget *table)
{
    QStringList names;
    for (int i = 0; i < table->rowCount(); ++i)
        names << table->item(i, 0)->text();
    return names;
}

QStringList vertexNames(const QList<PdmSectionVertex> &vertices)
{
    QStringList names;
    for (const PdmSectionVertex &vertex : vertices)
        names << vertex.name;
    return names;
}

// Plays the vertex dialog: types the texts and presses its OK.
std::function<void(QDialog *)> typeVertex(const QString &name, const QString &x, const QString &y)
{
    // The texts are captured by value because the handler runs later, once the modal dialog is
    // open and typeVertex has long returned. The button returned is the one to be pressed.
    return pressOkOnce<CreateVertexDlg>([name, x, y](CreateVertexDlg *vertex) -> QAbstractButton * {
        vertex->nameLEd->setText(name);
        vertex->xCoordLEd->setText(x);
        vertex->yCoordLEd->setText(y);
        return vertex->okBtn;
    });
}
} // namespace

class TstSectionPropertiesDlg : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function and around each data row, so no row
    // sees the wells, sections or undo steps of another.
    void init();
    void cleanup();
    void wellListOffersTheOtherWells();
    void removedWellGoesBackToItsPlace();
    void wellThatCannotBeFoundIsSkipped();
    void reorder_data();
    void reorder();
    void wellInTheProjectProjection();
    void geographicProjectHeaders();
    void wellWithoutProjectionIsMarked();
    void typedVertex_data();
    void typedVertex();
    void rowsKeepTheirOwnVertices();
    void editingRunsTheCreationChecks_data();
    void editingRunsTheCreationChecks();
    void nameChecks_data();
    void nameChecks();
    void emptySectionIsOnlyWarned();
    void untouchedOkPushesNothing();
    void reorderIsOneStepWithTheOrigin();
    void severalSectionsEditTheDescriptionOnly();
    void renameAndStyleAndUndo();
    void newSectionPage();
    void sqliteRoad();

private:
    // By default a well stands at 0, 0 with no projection, which is enough for tests that look
    // only at names and order.
    PdmSharedWell addWell(const QString &name, double x = 0.0, double y = 0.0, const QString &projection = QString());
    PdmSharedSection addSection(const QString &name, const QList<PdmSharedWell> &wells);
    // On the fixture's project unless another is given.
    SectionPropertiesDlg *open(const QList<PdmSharedSection> &sections, Project *project = nullptr);
    void selectRows(const QList<int> &rows);
    static PdmuUndoStack *stack() { return PdmuUndoManager::instance()->undoStack(); }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // dialog goes before the project, and the project before the folders whose address it was
    // given.
    PdmfmAppFolders m_folders;
    std::unique_ptr<Project> m_project;
    std::unique_ptr<PropertiesDlg> m_dialog;
};

void TstSectionPropertiesDlg::init()
{
    // The stack is one for the whole application, so steps left by another test would spoil the
    // checks on its count.
    PdmuUndoManager::instance()->clear();
    m_project = std::make_unique<Project>(&m_folders, nullptr);
    PdmSharedProject root = m_project->dataManager()->createShared(new PdmProject);
    root->setName(QStringLiteral("Bacia"));
    m_project->setProject(root);
}

void TstSectionPropertiesDlg::cleanup()
{
    // The dialog and the undo commands work on the project's objects, so both go before the
    // project does.
    m_dialog.reset();
    PdmuUndoManager::instance()->clear();
    m_project.reset();
}

// The order of the calls becomes the project's well order, which the page's well list is expected
// to follow.
PdmSharedWell TstSectionPropertiesDlg::addWell(const QString &name, double x, double y, const QString &projection)
{
    PdmSharedWell well = m_project->dataManager()->createShared(new PdmWell(name));
    well->setPos(x, y);
    well->setProjection(projection);
    m_project->pdmProject()->addWell(PdmWellHandle(well));
    return well;
}

PdmSharedSection TstSectionPropertiesDlg::addSection(const QString &name, const QList<PdmSharedWell> &wells)
{
    PdmSharedSection section =
        m_project->dataManager()->createShared(new PdmSection(m_project->pdmProject(), name));
    // Each vertex gets the well's position, name and projection as they are now, plus a handle to
    // the well. The handle, not the name, is what ties a vertex to its well.
    for (const PdmSharedWell &well : wells)
        section->addVertex(well->x(), well->y(), well->name(), well->projection(), PdmWellHandle(well));
    m_project->pdmProject()->addSection(PdmSectionHandle(section));
    return section;
}

// Returns a plain pointer that m_dialog owns; it is valid until the next open or cleanup. Null
// means that the factory gave another kind of dialog or that init failed, so callers verify it
// first.
SectionPropertiesDlg *TstSectionPropertiesDlg::open(const QList<PdmSharedSection> &sections, Project *project)
{
    QVariantList ids;
    for (const PdmSharedSection &section : sections)
        ids << QVariant::fromValue(section->id());
    // The new dialog is created before reset deletes the old one, so for a moment both exist when
    // a test opens twice.
    m_dialog.reset(PropertiesDialogFactory::create(dataItemTypeBit(SectionItemType), project ? project : m_project.get(), ids));
    auto *dialog = qobject_cast<SectionPropertiesDlg *>(m_dialog.get());
    if (!dialog || !dialog->init())
        return nullptr;
    return dialog;
}

// Needs a dialog from open, since the cast is unchecked. The old selection is cleared and then
// each row is added to it, so the result is exactly the given rows, selected in the given order.
void TstSectionPropertiesDlg::selectRows(const QList<int> &rows)
{
    auto *dialog = static_cast<SectionPropertiesDlg *>(m_dialog.get());
    QTableWidget *table = dialog->sectionPage()->vertexTable;
    table->clearSelection();
    for (int row : rows)
        table->selectionModel()->select(table->model()->index(row, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// The wells are added as P3, P1, P4, P2 so that project order cannot be mistaken for sorted order.
// S1 already uses P1 and P2, which leaves P3 and P4 to offer.
void TstSectionPropertiesDlg::wellListOffersTheOtherWells()
{
    const PdmSharedWell p3 = addWell(QStringLiteral("P3"));
    const PdmSharedWell p1 = addWell(QStringLiteral("P1"));
    addWell(QStringLiteral("P4"));
    const PdmSharedWell p2 = addWell(QStringLiteral("P2"));
    const PdmSharedSection s1 = addSection(QStringLiteral("S1"), {p1, p2});
    SectionPropertiesDlg *dialog = open({s1});
    QVERIFY(dialog);
    QCOMPARE(propertiesTabTexts(dialog), (QStringList{QStringLiteral("Gerais"), QStringLiteral("Origem")}));
    QCOMPARE(dialog->changeCommand()->text(), QStringLiteral("- Edição de seção"));
    SectionWidget *page = dialog->sectionPage();
    QCOMPARE(listed(page->wellList), (QStringList{QStringLiteral("P3"), QStringLiteral("P4")}));
    // The page knows the names of the project's wells, including those already used as vertices
    // and so not listed.
    QCOMPARE(page->wellNames(), (QStringList{"P3", "P1", "P4", "P2"}));
    page->wellList->item(0)->setSelected(true);
    page->addWellSelection();
    QCOMPARE(vertexNames(page->vertexList()), (QStringList{"P1", "P2", "P3"}));
    // The id shows that the new vertex is tied to the well itself and does not merely bear its
    // name.
    QCOMPARE(page->vertexList().last().well.id(), p3->id());
    // Adding a well does not take it off the list: P3 is now a vertex and is still offered.
    QCOMPARE(listed(page->wellList), (QStringList{QStringLiteral("P3"), QStringLiteral("P4")}));
    // The section had no origin: it got an empty one of unknown source before showing.
    QVERIFY(s1->origin().data());
    QCOMPARE(s1->origin().data()->srcType(), 0);
}

void TstSectionPropertiesDlg::removedWellGoesBackToItsPlace()
{
    addWell(QStringLiteral("P3"));
    const PdmSharedWell p1 = addWell(QStringLiteral("P1"));
    const PdmSharedWell p4 = addWell(QStringLiteral("P4"));
    const PdmSharedWell p2 = addWell(QStringLiteral("P2"));
    const PdmSharedSection s1 = addSection(QStringLiteral("S1"), {p1, p2, p4});
    SectionPropertiesDlg *dialog = open({s1});
    QVERIFY(dialog);
    SectionWidget *page = dialog->sectionPage();
    // Rows 1 and 0 are P2 and P1. They return to the list in project order, P3, P1, P2, whatever
    // the order of the selection, and P4 alone stays a vertex.
    selectRows({1, 0});
    page->removeVertexSelection();
    QCOMPARE(listed(page->wellList), (QStringList{"P3", "P1", "P2"}));
    QCOMPARE(vertexNames(page->vertexList()), (QStringList{"P4"}));
    // A well still listed is not listed twice.
    page->wellList->item(1)->setSelected(true);
    page->addWellSelection();
    QCOMPARE(vertexNames(page->vertexList()), (QStringList{"P4", "P1"}));
    selectRows({1});
    page->removeVertexSelection();
    QCOMPARE(listed(page->wellList), (QStringList{"P3", "P1", "P2"}));
    // P4 goes back between P1 and P2, its place in the project, and not to the end of the list.
    selectRows({0});
    page->removeVertexSelection();
    QCOMPARE(listed(page->wellList), (QStringList{"P3", "P1", "P4", "P2"}));
    QVERIFY(page->vertexList().isEmpty());
}

void TstSectionPropertiesDlg::wellThatCannotBeFoundIsSkipped()
{
    const PdmSharedWell p3 = addWell(QStringLiteral("P3"));
    addWell(QStringLiteral("P1"));
    const PdmSharedSection s1 = addSection(QStringLiteral("S1"), {});
    SectionPropertiesDlg *dialog = open({s1});
    QVERIFY(dialog);
    SectionWidget *page = dialog->sectionPage();
    // Gone from the project while the page was open.
    QVERIFY(m_project->pdmProject()->removeWell(PdmWellHandle(p3)));
    // Both wells are selected, the removed P3 and the present P1, to show that one failure does
    // not stop the other from being added.
    page->wellList->item(0)->setSelected(true);
    page->wellList->item(1)->setSelected(true);
    {
        // The block ends the answerer's life right after the call, so only messages of this one
        // operation are collected.
        ModalAnswerer answerer;
        page->addWellSelection();
        QCOMPARE(answerer.texts, QStringList{"Não foi possível carregar os poços: P3"});
    }
    QCOMPARE(vertexNames(page->vertexList()), QStringList{"P1"});
}

void TstSectionPropertiesDlg::reorder_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("order");
    // The rows count positions before the removal: 3 is D and 1 is B. Removing B first without
    // allowing for the shift would make row 3 point to E and leave A, C, D.
    QTest::newRow("remove rows 3 and 1, clicked in that order")
        << "remove" << QList<int>{3, 1} << QStringList{"A", "C", "E"};
    // Row 0 cannot rise, yet it does not hold row 1 back: B passes above A, so the two selected
    // rows change places.
    QTest::newRow("promote rows 0 and 1") << "promote" << QList<int>{0, 1} << QStringList{"B", "A", "C", "D", "E"};
    // Each selected row passes the one above it once: C goes over B, then E over D, although row 4
    // was selected first.
    QTest::newRow("promote rows 2 and 4") << "promote" << QList<int>{4, 2} << QStringList{"A", "C", "B", "E", "D"};
    QTest::newRow("demote the last row") << "demote" << QList<int>{4} << QStringList{"A", "B", "C", "D", "E"};
    // The last row stays last and the row above it passes below it.
    QTest::newRow("demote rows 3 and 4") << "demote" << QList<int>{3, 4} << QStringList{"A", "B", "C", "E", "D"};
    // A passes below B and C below D, each by one place; E is not touched.
    QTest::newRow("demote rows 0 and 2") << "demote" << QList<int>{0, 2} << QStringList{"B", "A", "D", "C", "E"};
    // Without a selection the call must leave the order alone.
    QTest::newRow("no selection") << "promote" << QList<int>{} << QStringList{"A", "B", "C", "D", "E"};
}

void TstSectionPropertiesDlg::reorder()
{
    QFETCH(QString, operation);
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, order);
    QList<PdmSharedWell> wells;
    // The list's size before each addition serves as x, so A stands at 0, B at 1 and E at 4. These
    // distinct positions let the last check tell whether a row's coordinates moved with its name.
    for (const QString &name : {"A", "B", "C", "D", "E"})
        wells << addWell(name, wells.size(), 0.0);
    const PdmSharedSection s1 = addSection(QStringLiteral("S1"), wells);
    SectionPropertiesDlg *dialog = open({s1});
    QVERIFY(dialog);
    SectionWidget *page = dialog->sectionPage();
    selectRows(rows);
    if (operation == QLatin1String("remove"))
        page->removeVertexSelection();
    else if (operation == QLatin1String("promote"))
        page->promoteVertex();
    else
        page->demoteVertex();
    // The page's data and the table are compared separately, since a move has to reach both. The x
    // column is then checked as text with six decimals, such as 1.000000 for B.
    QCOMPARE(vertexNames(page->vertexList()), order);
    QCOMPARE(rowNames(page->vertexTable), order);
    // Every row still shows its own vertex's position.
    for (int row = 0; row < page->vertexTable->rowCount(); ++row)
        QCOMPARE(page->vertexTable->item(row, 1)->text(), QString::number(page->vertexList().at(row).x, 'f', 6));
}

void TstSectionPropertiesDlg::wellInTheProjectProjection()
{
    m_project->pdmProject()->setProjection(wktOf(31983));
    // For a geographic projection x is the longitude and y the latitude, both in degrees.
    const PdmSharedWell p1 = addWell(QStringLiteral("P1"), -43.2, -22.9, wktOf(4674));
    const PdmSharedSection s1 = addSection(QStringLiteral("S1"), {p1});
    SectionPropertiesDlg *dialog = open({s1});
    QVERIFY(dialog);
    SectionWidget *page = dialog->sectionPage();
    // The table shows the position converted to the project's projection: -43.2, -22.9 in degrees
    // becomes about 684623.67, 7466421.40 in metres. Only the display is converted.
    QCOMPARE(page->vertexTable->item(0, 1)->text(), QStringLiteral("684623.673265"));
    QCOMPARE(page->vertexTable->item(0, 2)->text(), QStringLiteral("7466421.400748"));
    QCOMPARE(page->vertexTable->horizontalHeaderItem(1)->text(), QStringLiteral("Coordenada X"));
    QCOMPARE(page->vertexTable->horizontalHeaderItem(2)->text(), QStringLiteral("Coordenada Y"));
    QCOMPARE(page->projectionLEd->text(), QStringLiteral("Transverse_Mercator (31983)"));
    QVERIFY(page->datumLEd->text().startsWith(QStringLiteral("Sistema_de_Referencia_Geocentrico_para_las_AmericaS_2000")));
    // The vertex keeps its well's own coordinates and projection.
    QCOMPARE(page->vertexList().first(), s1->vertices().first());
}

// With a geographic project the axes are named as longitude and latitude, in the table's headers
// and in the vertex dialog alike, with longitude still first.
void TstSectionPropertiesDlg::geographicProjectHeaders()
{
    m_project->pdmProject()->setProjection(wktOf(4674));
    const PdmSharedSection s1 = addSection(QStringLiteral("S1"), {});
    SectionPropertiesDlg *dialog = open({s1});
    QVERIFY(dialog);
    SectionWidget *page = dialog->sectionPage();
    QCOMPARE(page->projectionLEd->text(), QStringLiteral("Lat/Long"));
    QCOMPARE(page->vertexTable->horizontalHeaderItem(1)->text(), QStringLiteral("Longitude"));
    QCOMPARE(page->vertexTable->horizontalHeaderItem(2)->text(), QStringLiteral("Latitude"));
    QCOMPARE(page->vertexDialog()->xCoordLbl->text(), QStringLiteral("Longitude:"));
    QCOMPARE(page->vertexDialog()->yCoordLbl->text(), QStringLiteral("Latitude:"));
}

void TstSectionPropertiesDlg::wellWithoutProjectionIsMarked()
{
    m_project->pdmProject()->setProjection(wktOf(31983));
    addWell(QStringLiteral("P1"), -43.2, -22.9, wktOf(4674));
    // This well has no projection while the project has one, so its coordinates cannot be
    // converted. It stays in the list, set in italics and with a tooltip.
    addWell(QStringLiteral("Bare"), 500000.0, 7000000.0);
    const PdmSharedSection s1 = addSection(QStringLiteral("S1"), {});
    SectionPropertiesDlg *dialog = open({s1});
    QVERIFY(dialog);
    SectionWidget *page = dialog->sectionPage();
    QCOMPARE(listed(page->wellList), (QStringList{"P1", "Bare"}));
    QVERIFY(!page->wellList->item(0)->font().italic());
    QVERIFY(page->wellList->item(0)->toolTip().isEmpty());
    QVERIFY(page->wellList->item(1)->font().italic());
    QVERIFY(!page->wellList->item(1)->toolTip().isEmpty());
}

void TstSectionPropertiesDlg::typedVertex_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("message");
    // The limits themselves are accepted: a longitude up to 180 and a latitude down to -90.
    QTest::newRow("bounds") << "180" << "-90" << "";
    // A comma is read as a decimal mark, so "-43,25" becomes -43.25; the two coordinates may even
    // use different marks.
    QTest::newRow("decimal comma") << "-43,25" << "-22.5" << "";
    QTest::newRow("longitude past 180") << "180.5" << "0" << "Coordenadas inválidas.\nPor favor verifique os dados.";
    QTest::newRow("latitude 91") << "0" << "91" << "Coordenadas inválidas.\nPor favor verifique os dados.";
    // Text that is not a number gets another message than a number out of range, and an empty
    // field counts as unreadable, not as zero.
    QTest::newRow("not a number")
        << "abc" << "0" << "Não foi possível reconhecer as coordenadas como números.\n Por favor rever as coordenadas.";
    QTest::newRow("empty") << "" << "0"
                           << "Não foi possível reconhecer as coordenadas como números.\n Por favor rever as coordenadas.";
}

void TstSectionPropertiesDlg::typedVertex()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, message);
    // The project must be geographic here, because the limits concern degrees; sqliteRoad types
    // 695000,5 in a projected project and that is accepted.
    m_project->pdmProject()->setProjection(wktOf(4674));
    const PdmSharedSection s1 = addSection(QStringLiteral("S1"), {});
    SectionPropertiesDlg *dialog = open({s1});
    QVERIFY(dialog);
    SectionWidget *page = dialog->sectionPage();
    {
        ModalAnswerer answerer;
        // The handler is set before the call because the vertex dialog is modal:
        // createNoWellVertex returns only after it has been answered.
        answerer.dialogHandler = typeVertex(QStringLiteral("V1"), x, y);
        page->createNoWellVertex();
        QCOMPARE(answerer.texts, message.isEmpty() ? QStringList() : QStringList{message});
    }
    // A refused vertex leaves no trace in either list, while an accepted one appears in both, as a
    // vertex of the section and as one without a well.
    QCOMPARE(page->vertexList().size(), message.isEmpty() ? 1 : 0);
    QCOMPARE(page->freeVertices().size(), message.isEmpty() ? 1 : 0);
    if (!message.isEmpty())
        return;
    const PdmSectionVertex vertex = page->vertexList().first();
    double ex = 0.0, ey = 0.0;
    QVERIFY(qtReadNumber(x, &ex) && qtReadNumber(y, &ey));
    QCOMPARE(vertex.x, ex);
    QCOMPARE(vertex.y, ey);
    QCOMPARE(vertex.name, QStringLiteral("V1"));
    // A typed vertex has no well to take a projection from, so it gets the project's, and its well
    // id stays null.
    QCOMPARE(vertex.projection, m_project->pdmProject()->projection());
    QVERIFY(vertex.well.id().isNull());
}

void TstSectionPropertiesDlg::rowsKeepTheirOwnVertices()
{
    const PdmSharedWell p1 = addWell(QStringLiteral("P1"), 10.0, 20.0);
    const PdmSharedSection s1 = addSection(QStringLiteral("S1"), {});
    // Two free vertices at one shown position, and one named like a listed well.
    s1->addVertex(1.0000001, 2.0, QStringLiteral("A"), QString());
    // The two x values differ only in the seventh decimal, so both rows show 1.000000. A row
    // therefore cannot be matched to its vertex by the text it shows.
    s1->addVertex(1.0000002, 2.0, QStringLiteral("B"), QString());
    s1->addVertex(5.0, 6.0, QStringLiteral("P1"), QString());
    SectionPropertiesDlg *dialog = open({s1});
    QVERIFY(dialog);
    SectionWidget *page = dialog->sectionPage();
    QCOMPARE(page->vertexTable->item(0, 1)->text(), page->vertexTable->item(1, 1)->text());
    QCOMPARE(page->vertexList(), s1->vertices());
    selectRows({1});
    page->promoteVertex();
    const QList<PdmSectionVertex> moved = page->vertexList();
    QCOMPARE(vertexNames(moved), (QStringList{"B", "A", "P1"}));
    // The stored values must move with their rows at full precision. QCOMPARE allows doubles a
    // small tolerance, but far less than the 0.0000001 between these two.
    QCOMPARE(moved.at(0).x, 1.0000002);
    QCOMPARE(moved.at(1).x, 1.0000001);
    // Sharing the name P1 does not tie this vertex to the well: its well id stays null and its own
    // position is kept.
    QVERIFY(moved.at(2).well.id().isNull());
    QCOMPARE(moved.at(2).x, 5.0);
    QVERIFY(p1);
    // The well P1 is still offered: the free vertex is not its vertex.
    QCOMPARE(listed(page->wellList), QStringList{"P1"});
}

void TstSectionPropertiesDlg::editingRunsTheCreationChecks_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("message");
    // The x expected in the vertex after the edit: the typed value when it is accepted, the old
    // -43.0 when it is refused.
    QTest::addColumn<double>("storedX");
    QTest::newRow("new longitude") << "-40.5" << "" << -40.5;
    // "4o" ends in a letter, so it must be refused as a whole and not be read as 4.
    QTest::newRow("mistyped") << "4o" << "Não foi possível reconhecer as coordenadas como números.\n Por favor rever as coordenadas." << -43.0;
    QTest::newRow("emptied") << "" << "Não foi possível reconhecer as coordenadas como números.\n Por favor rever as coordenadas." << -43.0;
    QTest::newRow("out of range") << "-181" << "Coordenadas inválidas.\nPor favor verifique os dados." << -43.0;
}

void TstSectionPropertiesDlg::editingRunsTheCreationChecks()
{
    QFETCH(QString, x);
    QFETCH(QString, message);
    QFETCH(double, storedX);
    m_project->pdmProject()->setProjection(wktOf(4674));
    const PdmSharedSection s1 = addSection(QStringLiteral("S1"), {});
    // The vertex has no well, so its coordinates may be typed; the edit button is expected to be
    // enabled once it is selected.
    s1->addVertex(-43.0, -22.0, QStringLiteral("V1"), m_project->pdmProject()->projection());
    SectionPropertiesDlg *dialog = open({s1});
    QVERIFY(dialog);
    SectionWidget *page = dialog->sectionPage();
    selectRows({0});
    QVERIFY(page->editVertexToolBtn->isEnabled());
    {
        ModalAnswerer answerer;
        // The latitude is retyped as it stands, so only x decides the outcome of each row.
        answerer.dialogHandler = typeVertex(QStringLiteral("V1"), x, QStringLiteral("-22.000000"));
        page->editVertex();
        QCOMPARE(answerer.texts, message.isEmpty() ? QStringList() : QStringList{message});
    }
    // An edit replaces the vertex in place: there is still one, and the list of free vertices
    // holds the same value as the list of vertices.
    QCOMPARE(page->vertexList().size(), 1);
    QCOMPARE(page->vertexList().first().x, storedX);
    QCOMPARE(page->freeVertices().size(), 1);
    QCOMPARE(page->freeVertices().first(), page->vertexList().first());
}

void TstSectionPropertiesDlg::nameChecks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString header = QStringLiteral("Falha ao validar propriedades gerais da seção.\n");
    // Three blanks count as no name, because the text is trimmed before it is checked.
    QTest::newRow("blank") << "   " << header + "Campos obrigatórios não preenchidos:\n   Nome\n";
    QTest::newRow("another section's") << "S2" << header + "Já existe uma seção com o nome \"S2\".\n";
    // Trimmed before the check: "S2 " would otherwise be stored next to "S2".
    QTest::newRow("another section's with blanks") << " S2 " << header + "Já existe uma seção com o nome \"S2\".\n";
    // The section being edited is left out of the search for duplicates; otherwise pressing OK
    // without renaming would fail.
    QTest::newRow("its own name") << "S1" << "";
    // The comparison is sensitive to case, so "s2" is accepted next to "S2".
    QTest::newRow("a case variant") << "s2" << "";
}

void TstSectionPropertiesDlg::nameChecks()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    const PdmSharedWell p1 = addWell(QStringLiteral("P1"));
    const PdmSharedSection s1 = addSection(QStringLiteral("S1"), {p1});
    addSection(QStringLiteral("S2"), {p1});
    SectionPropertiesDlg *dialog = open({s1});
    QVERIFY(dialog);
    dialog->sectionPage()->nameLEd->setText(typed);
    const QStringList seen = pressPropertiesOk(dialog);
    QCOMPARE(seen, message.isEmpty() ? QStringList() : QStringList{message});
    // A QDialog's result starts as Rejected, so this value also fits a dialog that refused the OK
    // and stayed open.
    QCOMPARE(dialog->result(), message.isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(s1->name(), message.isEmpty() ? typed.trimmed() : QStringLiteral("S1"));
}

void TstSectionPropertiesDlg::emptySectionIsOnlyWarned()
{
    const PdmSharedSection s1 = addSection(QStringLiteral("S1"), {});
    SectionPropertiesDlg *dialog = open({s1});
    QVERIFY(dialog);
    // The message is only a warning: OK still goes through, and with nothing edited no step is
    // pushed. The origin that opening gives a section without one is not an undo step either.
    QCOMPARE(pressPropertiesOk(dialog), QStringList{QStringLiteral("Seção não tem nenhum vértice.")});
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(stack()->count(), 0);
}

void TstSectionPropertiesDlg::untouchedOkPushesNothing()
{
    const PdmSharedWell p1 = addWell(QStringLiteral("P1"));
    const PdmSharedSection s1 = addSection(QStringLiteral("S1"), {p1});
    // Both sections get the same description, so the page for the two together shows a common text
    // and not the mark for differing values.
    s1->setDescription(QStringLiteral("Linha"));
    const PdmSharedSection s2 = addSection(QStringLiteral("S2"), {p1});
    s2->setDescription(QStringLiteral("Linha"));
    // First one section, then both. The second round relies on the first having pushed nothing, as
    // the stack is not cleared in between.
    for (const QList<PdmSharedSection> &sections : {QList<PdmSharedSection>{s1}, QList<PdmSharedSection>{s1, s2}}) {
        SectionPropertiesDlg *dialog = open(sections);
        QVERIFY(dialog);
        QCOMPARE(pressPropertiesOk(dialog), QStringList());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(stack()->count(), 0);
    }
}

void TstSectionPropertiesDlg::reorderIsOneStepWithTheOrigin()
{
    const PdmSharedWell p1 = addWell(QStringLiteral("P1"), 1.0, 1.0);
    const PdmSharedWell p2 = addWell(QStringLiteral("P2"), 2.0, 2.0);
    const PdmSharedSection s1 = addSection(QStringLiteral("S1"), {p1, p2});
    const PdmSectionVertexList before = s1->vertices();
    SectionPropertiesDlg *dialog = open({s1});
    QVERIFY(dialog);
    SectionWidget *page = dialog->sectionPage();
    // Row 1 is P2, which passes above P1; the vertex V added next goes to the end. Both edits so
    // far exist only in the page.
    selectRows({1});
    page->promoteVertex();
    {
        ModalAnswerer answerer;
        answerer.dialogHandler = typeVertex(QStringLiteral("V"), QStringLiteral("7.5"), QStringLiteral("8"));
        page->createNoWellVertex();
    }
    const QList<PdmSectionVertex> edited = page->vertexList();
    QCOMPARE(vertexNames(edited), (QStringList{"P2", "P1", "V"}));
    QCOMPARE(pressPropertiesOk(dialog), QStringList());
    QCOMPARE(stack()->count(), 1);
    const QUndoCommand *step = stack()->command(0);
    QCOMPARE(step->text(), QStringLiteral("- Edição de seção"));
    // The move and the new vertex do not make a command each: the whole vertex list is set by a
    // single child, and it comes first.
    QCOMPARE(step->childCount(), 2);
    QVERIFY(dynamic_cast<const PdmuUpdSectionPropertiesCommand::SetSectionVertexList *>(step->child(0)));
    QCOMPARE(s1->vertices(), edited);
    const PdmSharedOrigin origin = s1->origin().data();
    QVERIFY(origin);
    // The change of vertices is also noted in the section's origin, among its last operations.
    QVERIFY(origin->objectAttribute(PdmuOriginControl::lastOperationsKey())
                .toString()
                .contains(QStringLiteral("Alteração na lista de vértices da seção")));
    stack()->undo();
    QCOMPARE(s1->vertices(), before);
    stack()->redo();
    QCOMPARE(s1->vertices(), edited);
    // After the redo the first vertex is still tied to P2 by id, not only by name.
    QCOMPARE(s1->vertices().at(0).well.id(), p2->id());
    // This project has no projection, so the typed vertex has none either.
    QCOMPARE(s1->vertices().at(2).projection, QString());
}

void TstSectionPropertiesDlg::severalSectionsEditTheDescriptionOnly()
{
    const PdmSharedWell p1 = addWell(QStringLiteral("P1"));
    const PdmSharedSection s1 = addSection(QStringLiteral("S1"), {p1});
    const PdmSharedSection s2 = addSection(QStringLiteral("S2"), {p1});
    s1->setDescription(QStringLiteral("um"));
    s2->setDescription(QStringLiteral("dois"));
    SectionPropertiesDlg *dialog = open({s1, s2});
    QVERIFY(dialog);
    SectionWidget *page = dialog->sectionPage();
    // Where the sections differ, the page shows this mark in place of a value. The name is
    // read-only because two sections may not share one, and the vertices and the style are not
    // offered.
    QCOMPARE(page->nameLEd->text(), QStringLiteral("(valores diferentes)"));
    QVERIFY(page->nameLEd->isReadOnly());
    QVERIFY(page->vertexBox->isHidden());
    QVERIFY(!page->styleButton());
    QCOMPARE(page->descriptionTEd->toPlainText(), QStringLiteral("(valores diferentes)"));
    // The text typed is already the description of S2, so only S1 has something to change.
    page->descriptionTEd->setPlainText(QStringLiteral("dois"));
    QCOMPARE(pressPropertiesOk(dialog), QStringList());
    QCOMPARE(stack()->count(), 1);
    // Only the section whose description differs gets a command.
    QCOMPARE(stack()->command(0)->childCount(), 1);
    QCOMPARE(s1->description(), QStringLiteral("dois"));
    QCOMPARE(s2->description(), QStringLiteral("dois"));
    QCOMPARE(s1->name(), QStringLiteral("S1"));
    stack()->undo();
    QCOMPARE(s1->description(), QStringLiteral("um"));
}

void TstSectionPropertiesDlg::renameAndStyleAndUndo()
{
    const PdmSharedWell p1 = addWell(QStringLiteral("P1"));
    const PdmSharedSection s1 = addSection(QStringLiteral("S1"), {p1});
    SectionPropertiesDlg *dialog = open({s1});
    QVERIFY(dialog);
    SectionWidget *page = dialog->sectionPage();
    QVERIFY(page->styleButton());
    // The blanks around the name must be gone when it is stored, as the check on "Linha A" shows.
    page->nameLEd->setText(QStringLiteral(" Linha A "));
    page->styleButton()->updateStyle(defaultSgStyleText(3));
    // Makes sure the style set is another than the default one for 0, so that the check after OK
    // compares a real change.
    QVERIFY(page->styleButton()->styleLuaText() != defaultSgStyleText(0));
    // Read back from the button, since this is the text expected in the section's attribute after
    // OK.
    const QString style = page->styleButton()->styleLuaText();
    QCOMPARE(pressPropertiesOk(dialog), QStringList());
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(s1->name(), QStringLiteral("Linha A"));
    QCOMPARE(s1->objectAttribute(QStringLiteral("style")).toString(), style);
    stack()->undo();
    QCOMPARE(s1->name(), QStringLiteral("S1"));
    // S1 had no style of its own, so undo must remove the attribute altogether; an empty one left
    // behind would not do.
    QVERIFY(!s1->hasObjectAttribute(QStringLiteral("style")));
}

// The page of a new section, as the creation dialog uses it: no section, the project's wells
// offered, and the style without fill that a new section stores.
void TstSectionPropertiesDlg::newSectionPage()
{
    const PdmSharedWell p1 = addWell(QStringLiteral("P1"), 1.0, 2.0);
    // This command is never pushed on a stack, so the test keeps ownership and deletes it below.
    auto *command = new PdmuUndoCommand(QStringLiteral("Criação"));
    SectionWidget page(m_project->pdmProject(), m_project->dataManager(), {}, command);
    QVERIFY(page.styleButton() && page.vertexDialog());
    // An empty list of sections means a new one, so the vertices are shown, unlike on the page for
    // several sections.
    QVERIFY(!page.vertexBox->isHidden());
    page.nameLEd->setText(QStringLiteral("Nova"));
    page.descriptionTEd->setPlainText(QStringLiteral("linha"));
    page.wellList->item(0)->setSelected(true);
    page.addWellSelection();
    QCOMPARE(page.sectionName(), QStringLiteral("Nova"));
    QCOMPARE(page.sectionDescription(), QStringLiteral("linha"));
    QCOMPARE(page.vertexList().size(), 1);
    QCOMPARE(page.vertexList().first().well.id(), p1->id());
    QString message;
    QVERIFY(page.checkProperties(message));
    page.applyProperties();
    // With no section to change, applying adds no command. The name, description and vertices are
    // to be read from the page instead.
    QCOMPARE(command->childCount(), 0);
    delete command;
    const QString shown = page.styleButton()->styleLuaText();
    // The text is parsed into a style object so that its brush can be checked by value; the
    // pointer owns the result.
    std::unique_ptr<SgStyle> style(sgStyleFromLua(page.noFillStyleLuaText()));
    QVERIFY(style && style->brush());
    QCOMPARE(style->brush()->fillStyle(), 0);
    QVERIFY(style->brush()->fgColor() == SgColor(255, 255, 255));
    // The button's own style is left as it was.
    QCOMPARE(page.styleButton()->styleLuaText(), shown);
}

// On a saved project in EPSG:31983: P1 (stored in EPSG:4674) shown in the project's projection;
// the vertices reordered and a free vertex added in one step, kept through undo, redo, save and
// reopen with their names, projection texts and well identities.
void TstSectionPropertiesDlg::sqliteRoad()
{
    QTemporaryDir dir;
    PdmfmAppFolders folders;
    ProjectManager manager(&folders);
    // Registered before newProject, whose parameters ask for the "SQLite" type by this name.
    manager.registerDAOFactory(QStringLiteral("SQLite"), &SQLiteProjectDAO::factory);
    const QString file = dir.filePath(QStringLiteral("Campo.zrn"));
    const QMap<QString, QString> parameters{{QStringLiteral("dbType"), QStringLiteral("SQLite")},
                                            {QStringLiteral("dbDir"), QStringLiteral("./Campo")},
                                            {QStringLiteral("dbFileName"), QStringLiteral("./Campo/Campo.zdb")}};
    QString message;
    QVERIFY2(manager.newProject(file, parameters, message), qPrintable(message));
    Project *project = manager.project();
    PdmDataManager *dm = project->dataManager();
    const QString utm = wktOf(31983), sirgas = wktOf(4674);
    project->pdmProject()->setProjection(utm);
    const PdmSharedWell p1 = dm->createShared(new PdmWell(QStringLiteral("P1")));
    p1->setPos(-43.2, -22.9);
    p1->setProjection(sirgas);
    const PdmSharedWell p2 = dm->createShared(new PdmWell(QStringLiteral("P2")));
    // P2 is already in the project's projection, while P1 needs a conversion, so the table mixes
    // both cases.
    p2->setPos(690250.0, 7462100.0);
    p2->setProjection(utm);
    for (const PdmSharedWell &well : {p1, p2})
        project->pdmProject()->addWell(PdmWellHandle(well));
    const PdmSharedSection s1 = dm->createShared(new PdmSection(project->pdmProject(), QStringLiteral("S1")));
    for (const PdmSharedWell &well : {p1, p2})
        s1->addVertex(well->x(), well->y(), well->name(), well->projection(), PdmWellHandle(well));
    project->pdmProject()->addSection(PdmSectionHandle(s1));
    QVERIFY2(manager.saveProject(message), qPrintable(message));
    // Leaves out steps from building the project, so the count of 1 below concerns the dialog
    // alone.
    PdmuUndoManager::instance()->clear();

    const PdmSectionVertexList before = s1->vertices();
    SectionPropertiesDlg *dialog = open({s1}, project);
    QVERIFY(dialog);
    SectionWidget *page = dialog->sectionPage();
    QCOMPARE(page->vertexTable->item(0, 1)->text(), QStringLiteral("684623.673265"));
    QCOMPARE(page->vertexTable->item(0, 2)->text(), QStringLiteral("7466421.400748"));
    selectRows({1});
    page->promoteVertex();
    {
        ModalAnswerer answerer;
        // In metres this value is far beyond 180 and is accepted, and its comma is read as a
        // decimal mark, giving 695000.5.
        answerer.dialogHandler = typeVertex(QStringLiteral("V1"), QStringLiteral("695000,5"), QStringLiteral("7455000"));
        page->createNoWellVertex();
    }
    // A copy of the list, taken because the page is destroyed with the dialog before the
    // comparisons after the reopen.
    const QList<PdmSectionVertex> edited = page->vertexList();
    QCOMPARE(pressPropertiesOk(dialog), QStringList());
    QCOMPARE(stack()->count(), 1);
    stack()->undo();
    QCOMPARE(s1->vertices(), before);
    stack()->redo();
    QCOMPARE(s1->vertices(), edited);
    // The dialog refers to the open project's objects, so it goes before that project is closed.
    m_dialog.reset();
    QVERIFY2(manager.saveProject(message), qPrintable(message));
    // Taken before the close: the reopened project builds its own objects, and ids are what can be
    // compared between the two.
    const PdmId p1Id = p1->id(), p2Id = p2->id();
    manager.closeProject(true);
    PdmuUndoManager::instance()->clear();

    QVERIFY2(manager.openProject(file, message), qPrintable(message));
    // Fetched again, because the earlier pointer belongs to the project that was closed.
    project = manager.project();
    const PdmSharedSection again = project->pdmProject()->sectionByName(QStringLiteral("S1"));
    QVERIFY(again);
    const PdmSectionVertexList stored = again->vertices();
    QCOMPARE(stored.size(), 3);
    QCOMPARE(vertexNames(stored), (QStringList{"P2", "P1", "V1"}));
    QCOMPARE(stored.at(0).well.id(), p2Id);
    QCOMPARE(stored.at(1).well.id(), p1Id);
    // The free vertex must come back without a well, not tied to one by the storage.
    QVERIFY(stored.at(2).well.id().isNull());
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(stored.at(i).projection, edited.at(i).projection);
        QCOMPARE(stored.at(i).x, edited.at(i).x);
        QCOMPARE(stored.at(i).y, edited.at(i).y);
    }
    QCOMPARE(stored.at(2).x, 695000.5);
    // P1 keeps its own geographic projection, although the page showed it in metres: the displayed
    // values never replace the stored ones.
    QCOMPARE(stored.at(1).projection, sirgas);
    // Closed while the manager and the temporary directory still exist, as both end with this
    // function.
    manager.closeProject(true);
}

QTEST_MAIN(TstSectionPropertiesDlg)
#include "tst_sectionPropertiesDlg.moc"

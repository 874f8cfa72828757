// The display area's layout round trip, as a user sees it, on the project-tree fixture (wells W1
// and W2 with their curves):
//   displayorg_demo --save-state FILE [--screenshot PNG] [--menu-shot PNG]
//       opens W1 and W2 as well displays from the tree's view action, floats the page of W2,
//       writes the layout state to FILE;
//   displayorg_demo --restore-state FILE [--screenshot PNG] [--menu-shot PNG]
//       a fresh main window rebuilds the pages of FILE.
// With --multi the saved page is one multi-well display of W1, W2 and a third well W3;
// --edit-datum then opens its "Editar Datum" dialog on a marker of the three wells;
// --positions opens its "Posicionamento dos Poços" dialog (wells at (0, 0), (3000, 0) and
// (4200, 2400)) with W2 selected; --positions-typed then types a position left of W1 into the
// user mode's position field;
// --layer-panel starts the "Camada" tool on a layer between two markers of the three wells and
// keeps the window 6 s (for clicks from outside) before the screenshot.
// --table opens the table display of W1's RUN1, drags its last column (RHOB) next to the index,
// hides LITH with "Esconder" and opens "Gerenciar Colunas..." (kept 6 s, for a screenshot from outside).
// --index-ft PNG saves the screen to PNG, then gives W1's RUN1 the index unit ft through its
// properties dialog (OK pressed) before the screenshot.
// Screenshots are of the whole screen (run under xvfb-run); --menu-shot is the floating window.
#include "applicationBody.h"
#include "commandLineOptions.h"
#include "curveGroupPropertiesDlg.h"
#include "curveGroupPropertiesWidget.h"
#include "displayMultiWellInterface.h"
#include "displayTableInterface.h"
#include "displayViewerTableModel.h"
#include "displayViewerTableSortProxy.h"
#include "displayViewerTableWidget.h"
#include "displayViewerMultiWellWidget.h"
#include "displayOrg.h"
#include "displayWellInterface.h"
#include "mainDlg.h"
#include "multiWellViewDemo.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmMarker.h"
#include "pdmvGraphic.h"
#include "pdmLayer.h"
#include "pdmLayerManager.h"
#include "pdmMarkerManager.h"
#include "pdmvDatumEditDlg.h"
#include "pdmfmAppFolders.h"
#include "projectManager.h"
#include "projectTreeDock.h"
#include "projectTreeFixture.h"
#include "projectTreeItemType.h"
#include "unit.h"
#include "settingsSandbox.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QKeyEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenuBar>
#include <QPixmap>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

#include <clocale>
#include <cmath>
#include <cstdio>

namespace {
QString demoArg(const QStringList &args, const QString &name)
{
    const int i = int(args.indexOf(name));
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
}

QList<DisplayOrgFloatDlg *> demoFloatingWindows()
{
    QList<DisplayOrgFloatDlg *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dlg = qobject_cast<DisplayOrgFloatDlg *>(widget); dlg && dlg->isVisible())
            windows.append(dlg);
    }
    return windows;
}

// Log-like values, a different wave per curve, so that the tracks show something to compare.
void demoFill(const PdmSharedCurveGroup &group, const QStringList &names)
{
    const int rows = group->index()->numValues();
    for (int k = 1; k <= names.size(); ++k) {
        auto *numeric = qobject_cast<PdmNumericCurve *>(group->curve(names.at(k - 1)).data());
        QVector<double> values(rows);
        for (int row = 0; numeric && row < rows; ++row)
            values[row] = 50.0 + 30.0 * std::sin(row * 0.013 * k) + 10.0 * std::sin(row * 0.11 + k);
        if (numeric)
            numeric->setData(values);
    }
}

void demoReport(DisplayOrgTab *tab)
{
    for (int i = 0; i < tab->count(); ++i)
        std::printf("tab %d: %s [%s]\n", i + 1, qPrintable(tab->tabText(i)),
                    tab->pageAt(i) ? qPrintable(tab->pageAt(i)->treeText()) : "");
    for (DisplayOrgFloatDlg *dlg : demoFloatingWindows()) {
        QStringList menus;
        for (QAction *action : dlg->menuBar()->actions())
            menus.append(action->text());
        std::printf("floating: %s [%s] at %d,%d %dx%d, menu bar: %s\n", qPrintable(dlg->windowTitle()),
                    dlg->page() ? qPrintable(dlg->page()->treeText()) : "", dlg->x(), dlg->y(), dlg->width(),
                    dlg->height(), qPrintable(menus.join(QStringLiteral(" | "))));
    }
}
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QStringList args = app.arguments();
    const QString saveFile = demoArg(args, QStringLiteral("--save-state"));
    const QString restoreFile = demoArg(args, QStringLiteral("--restore-state"));
    if (saveFile.isEmpty() == restoreFile.isEmpty()) {
        std::fprintf(stderr, "usage: displayorg_demo --save-state FILE | --restore-state FILE [--screenshot PNG] [--menu-shot PNG]\n");
        return 2;
    }
    QString error;
    TestSettingsSandbox settings;
    PdmfmAppFolders folders(QCoreApplication::applicationDirPath());
    ApplicationBody::registerFileKinds(&folders);
    const CommandLineOptions options({QStringLiteral("zorna")});
    setupUserConfiguration(&folders, options);
    ProjectManager manager(&folders);
    setupDatabaseTypes(&manager);
    if (!setupLibraries(&folders, options)) {
        std::fprintf(stderr, "the display libraries did not start\n");
        return 1;
    }
    auto fixture = buildProjectTreeFixture(false);
    demoFill(fixture->run1, {QStringLiteral("GR"), QStringLiteral("RHOB"), QStringLiteral("NPHI")});
    demoFill(fixture->deep, {QStringLiteral("DT")});
    demoFill(fixture->w2run1, {QStringLiteral("GR")});
    const bool multi = args.contains(QStringLiteral("--multi"));
    // The wells in the fixture's order, without the order dialog (nobody answers it here).
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    PdmSharedWell w3;
    if (multi) {
        w3 = fixture->dm->createShared(new PdmWell(QStringLiteral("W3")));
        const PdmSharedCurveGroup run = projectTreeFixtureGroup(fixture->dm, w3, QStringLiteral("RUN1"),
                                                                PdmIndex::NumericKind, 1100, 1900, 0.5, fixture->depth);
        projectTreeFixtureNumericCurves(fixture->dm, run, {QStringLiteral("GR"), QStringLiteral("RHOB")},
                                        QStringLiteral("gAPI"));
        demoFill(run, {QStringLiteral("GR"), QStringLiteral("RHOB")});
        fixture->root->addWell(PdmWellHandle(w3));
        fixture->w1->setPos(0, 0);
        fixture->w2->setPos(3000, 0);
        w3->setPos(4200, 2400);
    }

    MainDlg window(&manager, &folders, QString(), true, false, false);
    window.setGeometry(0, 0, multi ? 1280 : 1000, multi ? 800 : 700);
    window.show();
    window.projectTreeDock()->setProject(fixture->project.get());
    DisplayOrgTab *tab = window.displayTab();
    DisplayOrgManager *organiser = tab->manager();
    // The well kind on the fixture's project, as the window gives it the open project.
    DisplayWellInterface wellKind(organiser);
    wellKind.setProject(fixture->project.get());
    DisplayMultiWellInterface multiKind(organiser);
    // The fixture project registers no templates: the new display takes the default layout.
    DisplayMultiWellInterface::setTemplateChooser([](PdmfmFileManager *, QWidget *) { return QString(); });
    multiKind.setProject(fixture->project.get());
    DisplayTableInterface tableKind(organiser);
    tableKind.setProject(fixture->project.get());
    // As when a project opens: the about page goes.
    while (tab->count() > 0) {
        QWidget *page = tab->widget(0);
        tab->removeTab(0);
        delete page;
    }

    int code = 0;
    if (!saveFile.isEmpty() && multi) {
        // Two curves of W1, W2's GR and W3's two: the wells of the curves side by side.
        QVariantList data{QStringLiteral("MultiWellDisplay"), 8};
        for (const PdmSharedCurveGroup &group : {fixture->run1, fixture->w2run1, w3->curveGroups().first().data()}) {
            for (const QString &name : {QStringLiteral("GR"), QStringLiteral("RHOB")}) {
                if (const PdmSharedCurve curve = group->curve(name))
                    data << QVariant::fromValue(curve->id());
            }
        }
        tab->addDisplayTab(QStringLiteral("MultiWellDisplay"), data);
        QCoreApplication::processEvents();
    }
    if (!saveFile.isEmpty()) {
        // The tree's view action opens a display type with the selection's data list.
        for (const PdmSharedWell &well : {fixture->w1, fixture->w2}) {
            if (!multi)
                tab->addDisplayTab(QStringLiteral("WellDisplay"),
                                   QVariantList{QStringLiteral("WellDisplay"), 1, QVariant::fromValue(well->id())});
        }
        tab->setCurrentIndex(multi ? 0 : 1);
        if (!multi)
            tab->action(DisplayOrgTab::FloatAction)->trigger();
        const QList<DisplayOrgFloatDlg *> floating = demoFloatingWindows();
        if (floating.size() == 1)
            floating.first()->setGeometry(560, 300, 700, 480);
        QCoreApplication::processEvents();
        QSaveFile out(saveFile);
        if (!out.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(saveFile));
            return 1;
        }
        QDataStream stream(&out);
        stream.setVersion(QDataStream::Qt_4_8);
        stream << organiser->saveState();
        if (stream.status() != QDataStream::Ok || !out.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(saveFile));
            return 1;
        }
    } else {
        QFile in(restoreFile);
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(restoreFile));
            return 1;
        }
        QDataStream stream(&in);
        stream.setVersion(QDataStream::Qt_4_8);
        QVariantMap state;
        stream >> state;
        if (!organiser->restoreState(state, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            code = 1;
        } else if (!error.isEmpty()) {
            std::printf("restored with messages:\n%s\n", qPrintable(error));
        }
    }
    demoReport(tab);
    if (multi && args.contains(QStringLiteral("--edit-datum"))) {
        PdmMarkerManager *markers = fixture->project->markerManager();
        QString message;
        markers->setupComponent(fixture->root, fixture->dm, nullptr, &message);
        bool created = false;
        const PdmSharedMarker top = markers->createMarker(QStringLiteral("Topo A"), QStringLiteral("Topo"), {},
                                                          QString(), &created, true);
        const QList<PdmSharedWell> wells{fixture->w1, fixture->w2, w3};
        for (int i = 0; top && i < wells.size(); ++i)
            markers->setWellDepth(top->key(), wells.at(i), 1300.0 + 40.0 * i, Unit(QStringLiteral("m")), 1);
        QTimer::singleShot(600, &app, [&window]() {
            const auto viewers = window.findChildren<DisplayViewerMultiWellWidget *>();
            if (!viewers.isEmpty() && viewers.first()->viewerAction(DisplayViewerMultiWellWidget::EditDatumAct))
                viewers.first()->viewerAction(DisplayViewerMultiWellWidget::EditDatumAct)->trigger();
        });
        // Inside the dialog's loop: align on the marker, so its depths fill the table.
        QTimer::singleShot(1000, &app, []() {
            if (auto *dialog = qobject_cast<PdmvDatumEditDlg *>(QApplication::activeModalWidget()))
                dialog->markerCheck()->setChecked(true);
        });
    }
    if (multi && args.contains(QStringLiteral("--positions"))) {
        QTimer::singleShot(600, &app, [&window]() {
            const auto viewers = window.findChildren<DisplayViewerMultiWellWidget *>();
            if (!viewers.isEmpty() && viewers.first()->viewerAction(DisplayViewerMultiWellWidget::WellPositionsAct))
                viewers.first()->viewerAction(DisplayViewerMultiWellWidget::WellPositionsAct)->trigger();
        });
        const bool typed = args.contains(QStringLiteral("--positions-typed"));
        QTimer::singleShot(1000, &app, [typed]() {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            dialog->findChild<QListWidget *>(QStringLiteral("wellLst"))->setCurrentRow(1);
            if (!typed)
                return;
            dialog->findChild<QRadioButton *>(QStringLiteral("userRdb"))->click();
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("wellPosLed"));
            edit->setFocus();
            edit->selectAll();
            // Typed as keys, so the field's own check sees the comma.
            for (const QChar c : QStringLiteral("1,5")) {
                QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                QApplication::sendEvent(edit, &key);
            }
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
        });
    }
    if (multi && args.contains(QStringLiteral("--layer-panel"))) {
        PdmMarkerManager *markers = fixture->project->markerManager();
        QString message;
        markers->setupComponent(fixture->root, fixture->dm, nullptr, &message);
        PdmLayerManager *layers = markers->layerManager();
        bool created = false;
        const QList<PdmSharedWell> wells{fixture->w1, fixture->w2, w3};
        QStringList keys;
        for (const QString &name : {QStringLiteral("Arenito_Topo"), QStringLiteral("Arenito_Base")}) {
            const PdmSharedMarker marker =
                markers->createMarker(name, QStringLiteral("Topo"), {}, QString(), &created, true);
            for (int i = 0; marker && i < wells.size(); ++i)
                markers->setWellDepth(marker->key(), wells.at(i), 1300.0 + 40.0 * i + 150.0 * keys.size(),
                                      Unit(QStringLiteral("m")), 1);
            keys << (marker ? marker->key() : QString());
        }
        const PdmSharedLayer layer = layers->createLayer(QStringLiteral("Arenito"), QStringLiteral("Reservatório"),
                                                         QString(), {}, QString(), &created, true);
        if (layer) {
            layers->setTopMarker(layer->key(), keys.value(0));
            layers->setBottomMarker(layer->key(), keys.value(1));
        }
        QTimer::singleShot(600, &app, [&window]() {
            const auto viewers = window.findChildren<DisplayViewerMultiWellWidget *>();
            for (QAction *action : viewers.isEmpty() ? QList<QAction *>() : viewers.first()->toolBar()->actions()) {
                if (action->text() == QCoreApplication::translate("PdmvDefaultActionsFactory", "Camada"))
                    action->trigger();
            }
        });
    }
    // The viewer's view features (fixed header, scroll, zoom, image, saved image).
    if (multi) {
        QTimer::singleShot(700, &app, [&window, &args, &fixture]() {
            const auto viewers = window.findChildren<DisplayViewerMultiWellWidget *>();
            QString message;
            if (!viewers.isEmpty() && !multiWellViewDemo(viewers.first(), args, fixture->project->imageManager(), &message))
                std::fprintf(stderr, "%s\n", qPrintable(message));
        });
    }
    // The column manager after a header drag and "Esconder": its list is the header's.
    const bool table = args.contains(QStringLiteral("--table"));
    if (table) {
        tab->addDisplayTab(QStringLiteral("TableDisplay"),
                           QVariantList{QStringLiteral("TableDisplay"), dataItemTypeBit(CurveGroupItemType),
                                        QVariant::fromValue(fixture->run1->id())});
        QTimer::singleShot(700, &app, [&window]() {
            const auto tables = window.findChildren<DisplayViewerTableWidget *>();
            if (tables.isEmpty()) {
                std::fprintf(stderr, "no table display\n");
                return;
            }
            DisplayViewerTableWidget *viewer = tables.first();
            QHeaderView *header = viewer->horizontalHeader();
            header->moveSection(header->count() - 1, 1);
            const int lith = viewer->tableModel()->indexColumnCount()
                + int(viewer->tableModel()->columns().indexOf(qMakePair(QStringLiteral("LITH"), 0)));
            DisplayViewerTableSortProxy *proxy = viewer->proxyModel();
            viewer->selectionModel()->select(QItemSelection(proxy->index(0, lith), proxy->index(0, lith)),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Columns);
            viewer->findAction(QStringLiteral("Esconder"))->trigger();
            for (const auto &entry : *viewer->columnList())
                std::printf("column %s%s\n", qPrintable(entry.first), entry.second ? "" : " (hidden)");
            QTimer::singleShot(0, viewer, &DisplayViewerTableWidget::columnManager);
        });
    }
    const QString beforeShot = demoArg(args, QStringLiteral("--index-ft"));
    if (!beforeShot.isEmpty()) {
        QTimer::singleShot(900, &app, [&]() {
            QGuiApplication::primaryScreen()->grabWindow(0).save(beforeShot);
            CurveGroupPropertiesDlg dialog(fixture->project.get(), {fixture->run1});
            if (!dialog.init())
                return;
            dialog.curveGroupPage()->indexUnitCmb->setCurrentText(QStringLiteral("ft"));
            dialog.okRequested();
        });
    }
    const QString shot = demoArg(args, QStringLiteral("--screenshot"));
    const QString menuShot = demoArg(args, QStringLiteral("--menu-shot"));
    const int shotDelay = args.contains(QStringLiteral("--layer-panel")) || table
                                  || args.contains(QStringLiteral("--band-zoom"))
                              ? 6000
                              : 1500;
    QTimer::singleShot(shotDelay, &app, [&]() {
        if (!shot.isEmpty())
            QGuiApplication::primaryScreen()->grabWindow(0).save(shot);
        const QList<DisplayOrgFloatDlg *> floating = demoFloatingWindows();
        if (!menuShot.isEmpty() && !floating.isEmpty()) {
            DisplayOrgFloatDlg *dlg = floating.first();
            const QRect bar(dlg->mapToGlobal(QPoint(0, 0)), QSize(dlg->width(), dlg->menuBar()->height() + 60));
            QGuiApplication::primaryScreen()->grabWindow(0, bar.x(), bar.y(), bar.width(), bar.height()).save(menuShot);
        }
        for (DisplayOrgFloatDlg *dlg : floating)
            delete dlg;
        app.quit();
    });
    app.exec();
    window.projectTreeDock()->setProject(nullptr);
    return code;
}

// A new project made through "Novo projeto", put in EPSG:31983, with the wells P1 (stored in
// EPSG:4674 at lon -43.2, lat -22.9), P2 and P3, a section S1 through P1 and P2 with a free
// vertex, a layer with a lithology pattern fill and a GIS data set. The tree's properties action
// is run on the object --object names; the dialog stays open for --seconds and --grab saves the
// whole screen; --object well opens the well P1 and --dms shows its coordinates in degrees,
// minutes and seconds.
#include "dataActions.h"
#include "geoData.h"
#include "geoDataCoordEditorWidget.h"
#include "lithologyManager.h"
#include "mainDlg.h"
#include "newProjectDlg.h"
#include "pdmDataManager.h"
#include "pdmLayer.h"
#include "pdmLayerManager.h"
#include "pdmMarkerManager.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "project.h"
#include "projectManager.h"
#include "projectTreeDock.h"
#include "projectTreeItemType.h"
#include "propertiesDlg.h"
#include "qtParamAction.h"
#include "sgBrush.h"
#include "sgDefs.h"
#include "sgStyle.h"
#include "sgStyleText.h"
#include "shotProgram.h"

#include <QApplication>
#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QStringList args = app.arguments();
    int seconds = 1;
    QString grab;
    QString object = QStringLiteral("section");
    // The well page's coordinates shown in degrees, minutes and seconds.
    const bool dms = args.contains(QLatin1String("--dms"));
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--seconds"))
            seconds = args.at(i + 1).toInt();
        else if (args.at(i) == QLatin1String("--grab"))
            grab = args.at(i + 1);
        else if (args.at(i) == QLatin1String("--object"))
            object = args.at(i + 1);
    }
    QTemporaryDir dir;
    ShotProgram program;
    if (!program.start())
        return 1;
    MainDlg window(program.manager.get(), &program.folders, QString(), true, false, false);
    window.setGeometry(0, 0, 1100, 760);
    window.show();

    Project *project = program.newProject(window, dir.filePath(QStringLiteral("Campo.zrn")));
    if (!project)
        return 1;
    PdmDataManager *dm = project->dataManager();
    const QString utm = GeoDataCoordEditorWidget::wktOfEpsg(31983);
    const QString sirgas = GeoDataCoordEditorWidget::wktOfEpsg(4674);
    project->pdmProject()->setProjection(utm);
    struct WellAt
    {
        const char *name;
        double x, y;
        bool geographic;
        const char *kind;
    };
    QList<PdmSharedWell> wells;
    for (const WellAt &w : {WellAt{"P1", -43.2, -22.9, true, ""}, WellAt{"P2", 690250.0, 7462100.0, false, ""},
                            WellAt{"P3", 701500.5, 7470320.25, false, ""}}) {
        const PdmSharedWell well = dm->createShared(new PdmWell(QString::fromLatin1(w.name)));
        well->setPos(w.x, w.y);
        well->setProjection(w.geographic ? sirgas : utm);
        project->pdmProject()->addWell(PdmWellHandle(well));
        wells << well;
    }
    const PdmSharedSection section = dm->createShared(new PdmSection(project->pdmProject(), QStringLiteral("S1")));
    section->setDescription(QStringLiteral("Seção regional"));
    for (int i = 0; i < 2; ++i)
        section->addVertex(wells.at(i)->x(), wells.at(i)->y(), wells.at(i)->name(), wells.at(i)->projection(),
                           PdmWellHandle(wells.at(i)));
    section->addVertex(695000.0, 7455000.0, QStringLiteral("V1"), utm);
    project->pdmProject()->addSection(PdmSectionHandle(section));

    PdmSharedLayer layer;
    if (PdmMarkerManager *markers = project->markerManager()) {
        if (PdmLayerManager *layers = markers->layerManager()) {
            const SgPatternTable *patterns = project->lithologyManager()->patternTable();
            SgStyle style(SgStyle::BrushPart | SgStyle::FontPart);
            if (patterns && !patterns->empty()) {
                style.brush()->setFillStyle(FS_PATTERN);
                style.brush()->setPatternTag(patterns->begin()->first);
            }
            std::fprintf(stderr, "patterns: %d\n", patterns ? int(patterns->size()) : -1);
            bool created = false;
            layer = layers->createLayer(QStringLiteral("Arenito Namorado"), QStringLiteral("Reservatório"),
                                        sgStyleToLua(&style, 255), {}, QString(), &created, true);
        }
    }
    const PdmSharedGroupIndexRef geo = project->geoData()->addGeoData(
        1, QStringLiteral("Falhas"), utm, QString(), {}, QString(), 1, QString(), QString());

    QTimer poll;
    poll.setInterval(100);
    bool shown = false;
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || shown)
            return;
        shown = true;
        dialog->move(60, 60);
        if (auto *properties = qobject_cast<PropertiesDlg *>(dialog)) {
            properties->resize(object == QLatin1String("section") ? 760 : 560, 600);
            properties->propertiesTab->setCurrentIndex(object == QLatin1String("layer") ? 2 : 0);
        } else {
            dialog->resize(480, 200);
        }
        if (dms) {
            if (auto *button = dialog->findChild<QAbstractButton *>(QStringLiteral("degMinSecRdb")))
                button->click();
        }
        QTimer::singleShot(seconds * 1000, [&, dialog]() {
            if (!grab.isEmpty())
                QGuiApplication::primaryScreen()->grabWindow(0).save(grab);
            dialog->reject();
        });
    });
    poll.start();
    QTimer::singleShot(300, [&]() {
        // What the tree's "Propriedades..." gives the action: the kind, then the ids.
        QtActionData data;
        if (object == QLatin1String("well"))
            data.parameters = {dataItemTypeBit(WellItemType), QVariant::fromValue(wells.first()->id())};
        else if (object == QLatin1String("layer") && layer)
            data.parameters = {dataItemTypeBit(LayerItemType), QVariant::fromValue(layer->id())};
        else if (object == QLatin1String("geodata") && geo)
            data.parameters = {dataItemTypeBit(GeoDataItemType), QVariant::fromValue(geo->id())};
        else
            data.parameters = {dataItemTypeBit(SectionItemType), QVariant::fromValue(section->id())};
        window.projectTreeDock()->dataActions()->propertiesTriggered(data, false);
    });
    // At the end the program asks whether to save the changed project: it is not saved.
    QTimer leave;
    leave.setInterval(100);
    QObject::connect(&leave, &QTimer::timeout, [&]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton *button : box->buttons()) {
            const QMessageBox::ButtonRole role = box->buttonRole(button);
            if (role == QMessageBox::DestructiveRole || role == QMessageBox::NoRole) {
                button->click();
                return;
            }
        }
    });
    QTimer::singleShot(1000 + seconds * 1000 + 3000, [&]() {
        leave.start();
        QApplication::quit();
    });
    app.exec();
    poll.stop();
    return shown ? 0 : 1;
}

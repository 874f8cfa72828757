// The map and image display kinds: which wells and sections a map opens on for each data list,
// the map's data list, and the image kind's sources, a saved state opening only the project's
// pictures.
#include "projectTreeFixture.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include "treeOpsTestDialogs.h"

#include "dataActions.h"
#include "displayGeoInterface.h"
#include "displayOrgManager.h"
#include "displayOrgTab.h"
#include "displayViewerGeoPanelWidget.h"
#include "displayImageInterface.h"
#include "displayViewerGeoWidget.h"
#include "displayViewerImageWidget.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"
#include "pdmuUndoManager.h"
#include "pdmvInit.h"
#include "projectTreeDock.h"
#include "projectTreeItemType.h"
#include "qtParamAction.h"
#include "sglInit.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QUndoStack>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <memory>

class TstDisplayGeoImageKinds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void mapOpensOn_data();
    void mapOpensOn();
    void mapDataList();
    void legendStyleAction();
    void allowedImageFiles_data();
    void allowedImageFiles();
    void imageSources_data();
    void imageSources();

private:
    std::unique_ptr<TestSettingsSandbox> m_settings;
    std::unique_ptr<ProjectTreeFixture> m_f;
    PdmSharedWell m_w3;
    PdmSharedSection m_s1, m_s2;
    QTemporaryDir m_dir;
};

void TstDisplayGeoImageKinds::initTestCase()
{
    m_settings = std::make_unique<TestSettingsSandbox>();
    PdmRegisterIdMetaType();
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
    SglInit();
}

// W1 and W2 on SA, W2 on SB; W3 on no section. The fixture has the empty sections S1 and S2.
void TstDisplayGeoImageKinds::init()
{
    m_f = buildProjectTreeFixture(false);
    m_w3 = m_f->dm->createShared(new PdmWell(QStringLiteral("W3")));
    m_f->root->addWell(PdmWellHandle(m_w3));
    auto onWell = [](const PdmSharedWell &w) {
        return PdmSectionVertex(w->x(), w->y(), w->name(), QString(), PdmWellHandle(w));
    };
    m_s1 = m_f->dm->createShared(new PdmSection(m_f->root, QStringLiteral("SA")));
    m_s1->setVertexList({onWell(m_f->w2), onWell(m_f->w1)});
    m_f->root->addSection(PdmSectionHandle(m_s1));
    m_s2 = m_f->dm->createShared(new PdmSection(m_f->root, QStringLiteral("SB")));
    m_s2->setVertexList({onWell(m_f->w2), PdmSectionVertex(5, 5, QStringLiteral("V"), QString())});
    m_f->root->addSection(PdmSectionHandle(m_s2));
}

void TstDisplayGeoImageKinds::cleanup()
{
    m_s1.reset();
    m_s2.reset();
    m_w3.reset();
    PdmuUndoManager::instance()->clear();
    m_f.reset();
}

void TstDisplayGeoImageKinds::mapOpensOn_data()
{
    QTest::addColumn<QString>("list"); // "" empty, "mask:N" two entries, else ids by name
    QTest::addColumn<QStringList>("wells");
    QTest::addColumn<QStringList>("sections");
    QTest::addColumn<bool>("wholeProject");
    const QStringList all{"S1", "S2", "SA", "SB"};
    QTest::newRow("no data") << "" << QStringList{"W2", "W1", "W3"} << all << true;
    QTest::newRow("section root") << "mask:16384" << QStringList{"W2", "W1"} << all << true;
    QTest::newRow("well root") << "mask:8192" << QStringList{"W1", "W2", "W3"} << QStringList() << true;
    QTest::newRow("chosen wells") << "W3 W1" << QStringList{"W3", "W1"} << QStringList() << false;
    // W2 on both sections comes once.
    QTest::newRow("chosen sections") << "SB SA" << QStringList{"W2", "W1"} << QStringList{"SB", "SA"} << false;
    QTest::newRow("type name only") << "one" << QStringList() << QStringList() << false;
}

void TstDisplayGeoImageKinds::mapOpensOn()
{
    QFETCH(QString, list);
    QFETCH(QStringList, wells);
    QFETCH(QStringList, sections);
    QFETCH(bool, wholeProject);
    QVariantList data;
    if (list == QLatin1String("one")) {
        data << QStringLiteral("GeoDisplay");
    } else if (list.startsWith(QLatin1String("mask:"))) {
        data << QStringLiteral("GeoDisplay") << list.mid(5).toInt();
    } else if (!list.isEmpty()) {
        data << QStringLiteral("GeoDisplay") << 1;
        for (const QString &name : list.split(QLatin1Char(' '))) {
            for (const PdmSharedWell &w : {m_f->w1, m_f->w2, m_w3})
                if (w->name() == name)
                    data << QVariant::fromValue(w->id());
            for (const PdmSharedSection &s : {m_s1, m_s2})
                if (s->name() == name)
                    data << QVariant::fromValue(s->id());
        }
    }
    DisplayGeoInterface kind(nullptr);
    kind.setProject(m_f->project.get());
    std::unique_ptr<QWidget> made(kind.createInstance(nullptr, QStringLiteral("GeoDisplay"), {}, data, {}));
    auto *viewer = qobject_cast<DisplayViewerGeoWidget *>(made.get());
    QVERIFY(viewer);
    QStringList shown;
    for (const PdmSharedWell &w : viewer->shownWells())
        shown << w->name();
    QCOMPARE(shown, wells);
    QStringList ticked;
    for (const PdmSharedSection &s : viewer->shownSections())
        ticked << s->name();
    QStringList sortedSections = sections;
    std::sort(sortedSections.begin(), sortedSections.end());
    std::sort(ticked.begin(), ticked.end());
    QCOMPARE(ticked, sortedSections);
    QCOMPARE(viewer->displayedWells().isEmpty(), wholeProject || wells.isEmpty());
    QCOMPARE(kind.data(viewer, false).isEmpty(), wholeProject || wells.isEmpty());
}

void TstDisplayGeoImageKinds::mapDataList()
{
    DisplayGeoInterface kind(nullptr);
    kind.setProject(m_f->project.get());
    const QVariantList chosen{QStringLiteral("GeoDisplay"), 1, QVariant::fromValue(m_f->w1->id()),
                              QVariant::fromValue(m_s2->id())};
    std::unique_ptr<QWidget> viewer(kind.createInstance(nullptr, QStringLiteral("GeoDisplay"), {}, chosen, {}));
    const QString id1 = m_f->w1->id().toString(), id2 = m_f->w2->id().toString();
    // The sections shown are not written.
    const QVariantList expected{QStringLiteral("SaveState"), QStringLiteral("0;%1;0;%2").arg(id1, id2),
                                QStringLiteral("GeoDisplay"), 1, QVariant::fromValue(m_f->w1->id()),
                                QVariant::fromValue(m_f->w2->id())};
    QCOMPARE(kind.data(viewer.get(), true), expected);
    QCOMPARE(kind.data(viewer.get(), false), expected.mid(2));
    QVERIFY(kind.stateAttributes(viewer.get()).contains(QStringLiteral("visibleGeoDataIDList")));
    QVERIFY(kind.toolBar(viewer.get()));
    QVERIFY(!kind.toolBar(nullptr));
}

// The legend's context menu holds the tree's "Estilo..." acting on the legend's own selection:
// each map has its action, and the style edit is the tree's undo step.
void TstDisplayGeoImageKinds::legendStyleAction()
{
    DisplayOrgManager organiser;
    DisplayOrgTab tab(&organiser);
    ProjectTreeDock dock(&tab);
    dock.setProject(m_f->project.get());
    TreeOpsTestDialogs dialogs;
    DisplayGeoInterface kind(&organiser);
    kind.setProject(m_f->project.get());
    kind.setDataActions(dock.dataActions());
    const QVariantList sections{QStringLiteral("GeoDisplay"), 1, QVariant::fromValue(m_s1->id()),
                                QVariant::fromValue(m_s2->id())};
    std::unique_ptr<QWidget> first(kind.createInstance(nullptr, QStringLiteral("GeoDisplay"), {}, sections, {}));
    std::unique_ptr<QWidget> second(kind.createInstance(nullptr, QStringLiteral("GeoDisplay"), {}, sections, {}));
    auto *one = qobject_cast<DisplayViewerGeoWidget *>(first.get());
    auto *two = qobject_cast<DisplayViewerGeoWidget *>(second.get());
    QVERIFY(one && two && one->geoPanel() && two->geoPanel());
    const QList<QAction *> menu = one->geoPanel()->contextMenu()->actions();
    QCOMPARE(menu.size(), 1);
    auto *style = qobject_cast<QtParamActionBase *>(menu.first());
    QVERIFY(style);
    QCOMPARE(style->text(), QStringLiteral("Estilo..."));
    QVERIFY(two->geoPanel()->contextMenu()->actions().value(0) != style);

    QListWidget *rows = one->geoPanel()->list();
    auto select = [rows](const QString &name) {
        rows->clearSelection();
        for (int i = 0; i < rows->count(); ++i)
            rows->item(i)->setSelected(rows->item(i)->text() == name);
    };
    QVERIFY(kind.getActionData(style).parameters.isEmpty());
    select(QStringLiteral("SB"));
    // The other map's selection does not count.
    two->geoPanel()->list()->clearSelection();
    QCOMPARE(kind.getActionData(style).parameters,
             (QVariantList{dataItemTypeBit(SectionItemType), QVariant::fromValue(m_s2->id())}));

    // The shown section already holds the default style: the editor opens on it.
    const QString before = m_s2->objectAttribute(QStringLiteral("style")).toString();
    QVERIFY(!before.isEmpty());
    dialogs.styleAnswer = QStringLiteral("return SgStyle(SgPen(SgColor(255, 0, 0), 0, 2, 0))");
    style->trigger();
    QCOMPARE(dialogs.styleCalls, QStringList{QStringLiteral("style|%1|100").arg(before)});
    QCOMPARE(m_s2->objectAttribute(QStringLiteral("style")).toString(), dialogs.styleAnswer);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 1);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->undoText(), QStringLiteral("- Atualização no estilo"));
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(m_s2->objectAttribute(QStringLiteral("style")).toString(), before);
}

void TstDisplayGeoImageKinds::allowedImageFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("maxSize");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("under the project") << "proj/imagens/a.png" << qint64(1 << 20) << true;
    QTest::newRow("elsewhere") << "fora/b.png" << qint64(1 << 20) << false;
    QTest::newRow("registered elsewhere") << "fora/registrada.png" << qint64(1 << 20) << true;
    QTest::newRow("too large") << "proj/imagens/a.png" << qint64(10) << false;
    QTest::newRow("folder") << "proj/imagens" << qint64(1 << 20) << false;
    QTest::newRow("pipe") << "proj/fila" << qint64(1 << 20) << false;
    QTest::newRow("missing") << "proj/nada.png" << qint64(1 << 20) << false;
    QTest::newRow("climbing out") << "proj/../fora/b.png" << qint64(1 << 20) << false;
}

void TstDisplayGeoImageKinds::allowedImageFiles()
{
    QFETCH(QString, file);
    QFETCH(qint64, maxSize);
    QFETCH(bool, allowed);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("proj/imagens")) && QDir(dir.path()).mkpath(QStringLiteral("fora")));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (const char *name : {"proj/imagens/a.png", "fora/b.png", "fora/registrada.png"})
        QVERIFY(picture.save(dir.filePath(QString::fromLatin1(name))));
    QCOMPARE(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("proj/fila"))).constData(), 0600), 0);
    PdmfmFileManager files(m_f->root, m_f->dm, nullptr);
    files.projectDir = dir.filePath(QStringLiteral("proj"));
    files.addFile(QStringLiteral("Image"), PdmfmAppFolders::LinkedLocation,
                  PdmfmFileManager::canonicalPath(dir.filePath(QStringLiteral("fora/registrada.png"))));
    QCOMPARE(DisplayImageInterface::isAllowedImageFile(dir.filePath(file), &files, maxSize), allowed);
    QVERIFY(!DisplayImageInterface::isAllowedImageFile(dir.filePath(file), nullptr, maxSize));
}

void TstDisplayGeoImageKinds::imageSources_data()
{
    QTest::addColumn<QString>("typeFile");
    QTest::addColumn<QString>("stateFile");
    QTest::addColumn<QVariant>("scale");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("fillMode");
    QTest::newRow("type file wins") << "tipo.png" << "fora.png" << QVariant() << "tipo.png" << false;
    QTest::newRow("state outside the project") << "" << "fora.png" << QVariant(true) << "" << true;
    QTest::newRow("scale off") << "tipo.png" << "" << QVariant(false) << "tipo.png" << false;
}

void TstDisplayGeoImageKinds::imageSources()
{
    QFETCH(QString, typeFile);
    QFETCH(QString, stateFile);
    QFETCH(QVariant, scale);
    QFETCH(QString, shown);
    QFETCH(bool, fillMode);
    QImage picture(12, 9, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (const char *name : {"tipo.png", "fora.png"})
        QVERIFY(picture.save(m_dir.filePath(QString::fromLatin1(name))));
    QVariantMap parameters, state;
    if (!typeFile.isEmpty())
        parameters.insert(QStringLiteral("imageFile"), m_dir.filePath(typeFile));
    if (scale.isValid())
        parameters.insert(QStringLiteral("scale"), scale);
    if (!stateFile.isEmpty())
        state.insert(QStringLiteral("imageFile"), m_dir.filePath(stateFile));
    DisplayImageInterface kind(nullptr);
    kind.setProject(m_f->project.get());
    std::unique_ptr<QWidget> made(kind.createInstance(nullptr, QStringLiteral("ImageDisplay"), parameters, {}, state));
    auto *viewer = qobject_cast<DisplayViewerImageWidget *>(made.get());
    QVERIFY(viewer);
    QCOMPARE(viewer->picture().isNull(), shown.isEmpty());
    if (!shown.isEmpty()) {
        QCOMPARE(viewer->imageFile(), m_dir.filePath(shown));
        QCOMPARE(kind.stateAttributes(viewer).value(QStringLiteral("imageFile")).toString(), m_dir.filePath(shown));
    }
    QCOMPARE(!viewer->fitAction()->isEnabled() && !viewer->picture().isNull(), fillMode && !shown.isEmpty());
}

QTEST_MAIN(TstDisplayGeoImageKinds)
#include "tst_displayGeoImageKinds.moc"

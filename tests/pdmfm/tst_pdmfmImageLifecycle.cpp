// Images coming into a project and leaving it: the import into the project folder or linked,
// the names and ids given, the undo commands and their file tags, the images of a well that
// leaves and comes back, the rows dropped at save, and the stored rows read back.
#include "imageFixture.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmGroupIndexRef.h"
#include "pdmIndex.h"
#include "pdmfmFileEntry.h"
#include "pdmfmUndoImage.h"
#include "pdmuUndoManager.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include <QFile>
#include <QTest>

class TstPdmfmImageLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void newGroupHasTheColumns();
    void namesFollowTheFiles_data();
    void namesFollowTheFiles();
    void droppedNamesStayTakenUntilSave();
    void idsAreNeverGivenTwice();
    void importIntoTheProjectFolder();
    void refusedImportChangesNothing();
    void renameUndoneOverATakenName();
    void moveUndoneRestoresEachWell();
    void propertiesUndoneFieldByField();
    void wellLeavesAndComesBack();
    void wellImagesKeptThroughASave();
    void commandsAfterTheirRowsWentLeaveTheHistory();
    void storedRowsReadBack();

private:
    QString folder() const { return m_p->path(QStringLiteral("prj")); }
    PdmuUndoStack *stack() const { return PdmuUndoManager::instance()->undoStack(); }
    int rows() const { return m_p->images->group()->index()->numValues(); }

    TestSettingsSandbox m_sandbox;
    std::unique_ptr<TstImageProject> m_p;
    std::unique_ptr<TstImageDialogs> m_dialogs;
};

void TstPdmfmImageLifecycle::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstPdmfmImageLifecycle::init()
{
    PdmuUndoManager::instance()->clear();
    m_dialogs = std::make_unique<TstImageDialogs>();
    m_p = std::make_unique<TstImageProject>();
    QString message;
    QVERIFY2(m_p->open(&message), qPrintable(message));
}

void TstPdmfmImageLifecycle::cleanup()
{
    PdmuUndoManager::instance()->clear();
    m_p.reset();
    m_dialogs.reset();
}

void TstPdmfmImageLifecycle::newGroupHasTheColumns()
{
    const PdmSharedCurveGroup group = m_p->images->group();
    QVERIFY(group);
    QCOMPARE(group->name(), QStringLiteral("ImageData"));
    QCOMPARE(group->index()->name(), QStringLiteral("imageGroupIndex"));
    QVERIFY(qobject_cast<PdmSequentialIndex *>(group->index().data()));
    QCOMPARE(group->curveCount(), 27);
    int named = 0;
    for (const PdmCurveGroupHandle &handle : m_p->project->curveGroups())
        named += handle.data() && handle.data()->name() == QLatin1String("ImageData");
    QCOMPARE(named, 1);
    QVERIFY(!tstAddImage(m_p->images.get(), folder(), QStringLiteral("core"), PdmSharedWell()).isEmpty());
    for (const QString &column : PdmfmImageManager::storedColumns()) {
        const PdmSharedCurve curve = group->curve(column);
        QVERIFY2(curve, qPrintable(column));
        if (PdmfmImageManager::isTextColumn(column)) {
            QVERIFY2(qobject_cast<PdmTextCurve *>(curve.data()), qPrintable(column));
            continue;
        }
        auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data());
        QVERIFY2(numeric && numeric->hasNa() && numeric->naValue() == -999.0, qPrintable(column));
        QCOMPARE(numeric->value(0), -999.0);
    }
}

void TstPdmfmImageLifecycle::namesFollowTheFiles_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("one base name") << QStringList{"core.png", "core.jpg", "core.tif"}
                                   << QStringList{"core", "core_1", "core_2"};
    QTest::newRow("up to the first dot") << QStringList{"core.scan.png"} << QStringList{"core"};
}

void TstPdmfmImageLifecycle::namesFollowTheFiles()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, names);
    QStringList got;
    for (const QString &file : files) {
        const QString path = m_p->path(file);
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(path, QFileInfo(file).suffix() == QLatin1String("tif") ? "TIFF" : nullptr) ||
                QFile(path).open(QIODevice::WriteOnly));
        QString message;
        const QString id = tstImportImage(m_p->images.get(), path, PdmSharedWell(), &message);
        QVERIFY2(!id.isEmpty(), qPrintable(message));
        got << m_p->images->imageData(id).imageName;
    }
    QCOMPARE(got, names);
}

// A removed image keeps its name until the save drops its row.
void TstPdmfmImageLifecycle::droppedNamesStayTakenUntilSave()
{
    PdmfmImageManager *images = m_p->images.get();
    const QString first = tstAddImage(images, folder(), QStringLiteral("core"), PdmSharedWell());
    images->removeImage(images->imageRef(first));
    QVERIFY(!images->imageNameExists(QStringLiteral("core")));
    const QString second = tstImportImage(images, tstWritePicture(m_p->path(QString()), QStringLiteral("core")),
                                          PdmSharedWell());
    QCOMPARE(images->imageData(second).imageName, QStringLiteral("core_1"));
    images->purgeRemovedImages();
    QCOMPARE(rows(), 1);
    const QString third = tstImportImage(images, tstWritePicture(m_p->path(QStringLiteral("app")), QStringLiteral("core")),
                                         PdmSharedWell());
    QCOMPARE(images->imageData(third).imageName, QStringLiteral("core"));
}

void TstPdmfmImageLifecycle::idsAreNeverGivenTwice()
{
    PdmfmImageManager *images = m_p->images.get();
    QStringList ids;
    for (const char *name : {"a", "b", "c"})
        ids << tstAddImage(images, folder(), QLatin1String(name), PdmSharedWell());
    QCOMPARE(ids, (QStringList{"1", "2", "3"}));
    images->removeImage(images->imageRef(QStringLiteral("3")));
    images->purgeRemovedImages();
    QCOMPARE(tstAddImage(images, folder(), QStringLiteral("d"), PdmSharedWell()), QStringLiteral("4"));
}

// Into the project's image folder: the copy is registered, withdrawn while the command is built,
// registered again at the push; each undo unregisters it (the file stays) and each redo
// registers it under a new tag.
void TstPdmfmImageLifecycle::importIntoTheProjectFolder()
{
    PdmfmImageManager *images = m_p->images.get();
    PdmfmFileManager *files = m_p->files.get();
    const QString source = tstWritePicture(m_p->path(QString()), QStringLiteral("core"));
    TstImageSignals seen(images);
    QString error;
    images->importImage(source, PdmfmAppFolders::ProjectLocation, PdmSharedWell(), error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString copy = folder() + QStringLiteral("/Image/core.png");
    QVERIFY(QFileInfo::exists(copy));
    QCOMPARE(seen.take(), QStringList{"addNewImage(core)"});
    const QString id = images->imageIds().value(0);
    QCOMPARE(images->imageFilePath(id), copy);
    const QStringList tagsAfterPush = files->files(0, QStringList{QStringLiteral("ImageFile")});
    QCOMPARE(tagsAfterPush.size(), 1);
    QCOMPARE(stack()->undoText(), QStringLiteral("- Importação de imagem ao projeto"));

    stack()->undo();
    QCOMPARE(seen.take(), (QStringList{"removeImageRequested(core)", "imageRemoved(1)"}));
    QVERIFY(files->files(0, QStringList{QStringLiteral("ImageFile")}).isEmpty());
    QVERIFY(QFileInfo::exists(copy));
    QVERIFY(!images->containsImage(id));

    stack()->redo();
    QCOMPARE(seen.take(), QStringList{"addNewImage(core)"});
    const QStringList tagsAfterRedo = files->files(0, QStringList{QStringLiteral("ImageFile")});
    QCOMPARE(tagsAfterRedo.size(), 1);
    QVERIFY(tagsAfterRedo.first() != tagsAfterPush.first());
    QCOMPARE(images->imageData(id).imageName, QStringLiteral("core"));
    QCOMPARE(images->imageFilePath(id), copy);

    // A linked file is never copied.
    const QString linked = tstWritePicture(m_p->path(QString()), QStringLiteral("perfil"));
    const QString linkedId = tstImportImage(images, linked, PdmSharedWell());
    QCOMPARE(images->imageFilePath(linkedId), linked);
    QVERIFY(!QFileInfo::exists(folder() + QStringLiteral("/Image/perfil.png")));
}

void TstPdmfmImageLifecycle::refusedImportChangesNothing()
{
    PdmfmImageManager *images = m_p->images.get();
    const QString path = tstWritePicture(m_p->path(QString()), QStringLiteral("core"));
    QVERIFY(!tstImportImage(images, path, PdmSharedWell()).isEmpty());
    const int before = rows();
    const int commands = stack()->count();
    TstImageSignals seen(images);
    QString error;
    images->importImage(path, PdmfmAppFolders::LinkedLocation, PdmSharedWell(), error);
    QVERIFY(!error.isEmpty());
    QCOMPARE(m_dialogs->warnings, QStringList{QStringLiteral("Erro ao adicionar imagem|") + error});
    QCOMPARE(rows(), before);
    QCOMPARE(stack()->count(), commands);
    QCOMPARE(seen.take(), QStringList());
}

// The manager does not check names: undoing a rename brings the old one back even when another
// image took it meanwhile.
void TstPdmfmImageLifecycle::renameUndoneOverATakenName()
{
    PdmfmImageManager *images = m_p->images.get();
    const QString id = tstAddImage(images, folder(), QStringLiteral("core"), PdmSharedWell());
    const PdmSharedGroupIndexRef ref = images->imageRef(id);
    auto *rename = new PdmfmUndoImage::group(QStringLiteral("renomear"));
    new PdmfmUndoImage::updateImageName(images, QStringLiteral("perfil"), QStringLiteral("core"), ref, rename);
    PdmuUndoManager::instance()->pushCommand(rename);
    QCOMPARE(images->imageName(ref), QStringLiteral("perfil"));
    const QString other = tstAddImage(images, m_p->path(QString()), QStringLiteral("core"), PdmSharedWell());
    QCOMPARE(images->imageData(other).imageName, QStringLiteral("core"));
    stack()->undo(); // the second import
    stack()->undo(); // the rename
    QCOMPARE(images->imageName(ref), QStringLiteral("core"));
}

void TstPdmfmImageLifecycle::moveUndoneRestoresEachWell()
{
    PdmfmImageManager *images = m_p->images.get();
    PdmSharedWell w1 = m_p->dm->createShared(new PdmWell(QStringLiteral("W1")));
    PdmSharedWell w2 = m_p->dm->createShared(new PdmWell(QStringLiteral("W2")));
    PdmSharedWell w3 = m_p->dm->createShared(new PdmWell(QStringLiteral("W3")));
    for (const PdmSharedWell &w : {w1, w2, w3})
        m_p->project->addWell(PdmWellHandle(w));
    const QString a = tstAddImage(images, folder(), QStringLiteral("a"), w1);
    const QString b = tstAddImage(images, folder(), QStringLiteral("b"), w2);
    PdmfmImageWells previous{{images->imageRef(a), w1}, {images->imageRef(b), w2}};
    auto *move = new PdmfmUndoImage::group(QStringLiteral("mover"));
    new PdmfmUndoImage::moveImages(images, previous, w3, move);
    TstImageSignals seen(images);
    PdmuUndoManager::instance()->pushCommand(move);
    QCOMPARE(images->wellImages(w3).size(), 2);
    QCOMPARE(seen.take(), (QStringList{"removeImageRequested(a)", "addNewImage(a)", "imageWellChanged(1)",
                                       "removeImageRequested(b)", "addNewImage(b)", "imageWellChanged(2)"}));
    stack()->undo();
    PdmSharedWell well;
    images->imageWell(a, well);
    QCOMPARE(well, w1);
    images->imageWell(b, well);
    QCOMPARE(well, w2);
    QVERIFY(images->wellImages(w3).isEmpty());
}

// Undoing a property change writes the old record back; only what differs is reported.
void TstPdmfmImageLifecycle::propertiesUndoneFieldByField()
{
    PdmfmImageManager *images = m_p->images.get();
    const QString id = tstAddImage(images, folder(), QStringLiteral("core"), PdmSharedWell());
    const PdmfmImageProperties old = images->imageData(id);
    PdmfmImageProperties changed = old;
    changed.x1ToPixelImage = 5;
    changed.upperLimit = 1000;
    auto *parent = new PdmfmUndoImage::group(QStringLiteral("propriedades"));
    new PdmfmUndoImage::updateImageProperties(images, id, changed, old, parent);
    TstImageSignals seen(images);
    PdmuUndoManager::instance()->pushCommand(parent);
    QCOMPARE(seen.take(), QStringList{"imagePropertiesChanged(1)"});
    QCOMPARE(images->imageData(id).upperLimit, 1000.0);
    stack()->undo();
    QCOMPARE(seen.take(), QStringList{"imagePropertiesChanged(1)"});
    QCOMPARE(images->imageData(id).upperLimit, -999.0);
    QCOMPARE(images->imageData(id).x1ToPixelImage, old.x1ToPixelImage);
}

// The images leave with their well (signals and all) and come back with it. Deliberately, their
// pictures stay registered meanwhile (not registered anew), so that a save
// in between keeps a picture copied into the project folder.
void TstPdmfmImageLifecycle::wellLeavesAndComesBack()
{
    PdmfmImageManager *images = m_p->images.get();
    PdmSharedWell well = m_p->dm->createShared(new PdmWell(QStringLiteral("W1")));
    m_p->project->addWell(PdmWellHandle(well));
    const QString a = tstAddImage(images, folder(), QStringLiteral("a"), well);
    const QString b = tstAddImage(images, folder(), QStringLiteral("b"), well);
    const QStringList tagsBefore = m_p->files->files(0, QStringList{QStringLiteral("ImageFile")});
    TstImageSignals seen(images);
    QVERIFY(m_p->project->removeWell(PdmWellHandle(well)));
    QStringList left = seen.take();
    left.sort();
    QCOMPARE(left, (QStringList{"imageRemoved(1)", "imageRemoved(2)", "removeImageRequested(a)",
                                "removeImageRequested(b)"}));
    QVERIFY(!images->containsImage(a));
    QCOMPARE(m_p->files->files(0, QStringList{QStringLiteral("ImageFile")}), tagsBefore);
    m_p->project->addWell(PdmWellHandle(well));
    QStringList back = seen.take();
    back.sort();
    QCOMPARE(back, (QStringList{"addNewImage(a)", "addNewImage(b)"}));
    QCOMPARE(images->wellImages(well).size(), 2);
    QCOMPARE(m_p->files->files(0, QStringList{QStringLiteral("ImageFile")}), tagsBefore);
    QVERIFY(QFileInfo::exists(images->imageFilePath(b)));
}

// Deliberately (a save in between would otherwise lose them): the rows of a
// well's images stay through the save, so that undoing the well's removal still brings them.
void TstPdmfmImageLifecycle::wellImagesKeptThroughASave()
{
    PdmfmImageManager *images = m_p->images.get();
    PdmSharedWell well = m_p->dm->createShared(new PdmWell(QStringLiteral("W1")));
    m_p->project->addWell(PdmWellHandle(well));
    const QString a = tstAddImage(images, folder(), QStringLiteral("a"), well);
    const QString loose = tstAddImage(images, folder(), QStringLiteral("solta"), PdmSharedWell());
    images->removeImage(images->imageRef(loose));
    QVERIFY(m_p->project->removeWell(PdmWellHandle(well)));
    images->purgeRemovedImages();
    QCOMPARE(rows(), 1);
    m_p->project->addWell(PdmWellHandle(well));
    QVERIFY(images->containsImage(a));
    QCOMPARE(images->imageData(a).imageName, QStringLiteral("a"));
}

// After a save deleted the rows, undoing the import of an image removed before the save
// changes nothing; that step leaves the history and says so once.
void TstPdmfmImageLifecycle::commandsAfterTheirRowsWentLeaveTheHistory()
{
    PdmfmImageManager *images = m_p->images.get();
    const QString kept = tstAddImage(images, folder(), QStringLiteral("fica"), PdmSharedWell());
    const QString id = tstAddImage(images, folder(), QStringLiteral("core"), PdmSharedWell());
    images->removeImage(images->imageRef(id));
    images->purgeRemovedImages();
    QCOMPARE(stack()->count(), 3);
    stack()->undo(); // the removal
    QCOMPARE(stack()->count(), 2);
    QCOMPARE(m_dialogs->warnings, QStringList{QStringLiteral("Aviso|") + PdmfmUndoImage::group::goneText()});
    stack()->undo(); // the import of the removed image
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(m_dialogs->warnings.size(), 2);
    QVERIFY(!images->containsImage(id));
    QVERIFY(images->containsImage(kept));
    QCOMPARE(rows(), 1);
    stack()->undo(); // the first import still works
    QVERIFY(!images->containsImage(kept));
}

// Rows written by one manager are read back by another bound to the same model.
void TstPdmfmImageLifecycle::storedRowsReadBack()
{
    PdmfmImageManager *images = m_p->images.get();
    PdmSharedWell well = m_p->dm->createShared(new PdmWell(QStringLiteral("W1")));
    m_p->project->addWell(PdmWellHandle(well));
    const QString id = tstAddImage(images, folder(), QStringLiteral("core"), well);
    PdmfmImageProperties p = images->imageData(id);
    p.upperLimit = 1000;
    p.lowerLimit = 1200;
    p.verticalUnit = Unit(QStringLiteral("m"));
    p.datumVertical = 256;
    p.userDatumOffset = 10;
    p.userDatumOffsetUnit = Unit(QStringLiteral("ft"));
    p.topToPixelCutImage = 1;
    p.baseToPixelCutImage = 7;
    p.verticalLog = true;
    images->setImageProperties(id, p);
    PdmfmImageManager reopened;
    QString message;
    QVERIFY2(reopened.setupComponent(m_p->project, m_p->dm.get(), m_p->files.get(), false, message),
             qPrintable(message));
    const PdmfmImageProperties back = reopened.imageData(id);
    QCOMPARE(back.imageName, QStringLiteral("core"));
    QCOMPARE(back.well, well);
    QCOMPARE(back.upperLimit, 1000.0);
    QCOMPARE(back.lowerLimit, 1200.0);
    QCOMPARE(back.verticalUnit.symbol(), QStringLiteral("m"));
    QCOMPARE(back.datumVertical, 256);
    QCOMPARE(back.userDatumOffset, 10.0);
    QCOMPARE(back.userDatumOffsetUnit.symbol(), QStringLiteral("ft"));
    QCOMPARE(back.topToPixelCutImage, 1);
    QCOMPARE(back.baseToPixelCutImage, 7);
    QCOMPARE(back.leftToPixelCutImage, 0);
    QVERIFY(back.verticalLog);
    QVERIFY(!back.horizontalLog);
    QCOMPARE(reopened.imageFilePath(id), images->imageFilePath(id));
}

QTEST_MAIN(TstPdmfmImageLifecycle)
#include "tst_pdmfmImageLifecycle.moc"

// The project's images kept in its "ImageData" group: the 27 columns of a new group, the rows
// written on every change, and an opened project reading them back with their picture files.
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmQuery.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"
#include "pdmfmImageManager.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TstPdmfmImageStorage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void newGroupHasTheColumns();
    void roundTrip_data();
    void roundTrip();
    void removedImagesLeaveTheRows();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    PdmSharedCurveGroup storedGroup() const;

    TestSettingsSandbox m_sandbox;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PdmfmAppFolders> m_folders;
    std::unique_ptr<PdmDataManager> m_dm;
    PdmSharedProject m_project;
    std::unique_ptr<PdmfmFileManager> m_files;
};

void TstPdmfmImageStorage::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstPdmfmImageStorage::init()
{
    // The registry goes before the model it refers to.
    m_files.reset();
    m_project.reset();
    m_dm.reset();
    QSettings().clear();
    m_dir.reset(new QTemporaryDir);
    QVERIFY(QDir().mkpath(path("app/cfgTst")));
    QVERIFY(QDir().mkpath(path("user")));
    QVERIFY(QDir().mkpath(path("prj")));
    QSettings().setValue(QStringLiteral("userPath"), path("user"));
    m_folders.reset(new PdmfmAppFolders(path("app")));
    m_folders->registerFileType(QStringLiteral("ImageFile"), QStringLiteral("Imagem"), QStringLiteral("Image"),
                                QString(), PdmfmAppFolders::ProjectLocation, QString());
    QString message;
    QVERIFY2(m_folders->findConfigDir(QStringLiteral("cfgTst"), message), qPrintable(message));
    QVERIFY2(m_folders->setupUserDir(QSet<QString>(), message), qPrintable(message));
    m_dm.reset(new PdmDataManager);
    m_project = m_dm->createShared(new PdmProject());
    m_files.reset(new PdmfmFileManager(m_project, m_dm.get(), m_folders.get()));
    m_files->setupComponent(true, path("prj"), message);
}

PdmSharedCurveGroup TstPdmfmImageStorage::storedGroup() const
{
    QString error;
    return PdmQuery::findProjectCurveGroup(m_project, m_dm.get(), QStringLiteral("ImageData"), &error);
}

void TstPdmfmImageStorage::newGroupHasTheColumns()
{
    PdmfmImageManager images(m_dm.get());
    QString message;
    QVERIFY(images.setupComponent(m_project, m_files.get(), &message));
    QVERIFY(!storedGroup());
    images.addImage(QStringLiteral("a"), PdmSharedWell());
    const PdmSharedCurveGroup group = storedGroup();
    QVERIFY(group);
    QCOMPARE(group->index()->name(), QStringLiteral("imageGroupIndex"));
    QCOMPARE(group->curveCount(), 27);
    for (const QString &column : PdmfmImageManager::storedColumns())
        QVERIFY2(group->curve(column), qPrintable(column));
    QVERIFY(qobject_cast<PdmTextCurve *>(group->curve(QStringLiteral("fileTag")).data()));
    auto *upper = qobject_cast<PdmNumericCurve *>(group->curve(QStringLiteral("upperLimit")).data());
    QVERIFY(upper);
    QCOMPARE(upper->size(), 1);
    QCOMPARE(upper->value(0), -999.0);
}

void TstPdmfmImageStorage::roundTrip_data()
{
    QTest::addColumn<bool>("hasLimits");
    QTest::addColumn<bool>("withWell");
    QTest::newRow("limits and a well") << true << true;
    QTest::newRow("no limits, no well") << false << false;
}

void TstPdmfmImageStorage::roundTrip()
{
    QFETCH(bool, hasLimits);
    QFETCH(bool, withWell);
    const QString picture = path("prj/coluna.png");
    QFile file(picture);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("png");
    file.close();
    const PdmSharedWell well = m_dm->createShared(new PdmWell(QStringLiteral("P-1")));
    m_project->addWell(PdmWellHandle(well));
    {
        PdmfmImageManager images(m_dm.get());
        QString message;
        QVERIFY(images.setupComponent(m_project, m_files.get(), &message));
        const PdmSharedGroupIndexRef ref = images.addImage(QStringLiteral("Coluna"), withWell ? well : PdmSharedWell());
        PdmfmImageManager::ImageData data;
        data.path = picture;
        data.hasLimits = hasLimits;
        data.top = hasLimits ? 1000.0 : 0.0;
        data.bottom = hasLimits ? 1500.5 : 0.0;
        data.limitUnit = QStringLiteral("m");
        data.topCut = 4;
        data.verticalLog = true;
        images.setImageData(ref, data);
        images.addImage(QStringLiteral("Outra"), PdmSharedWell());
    }
    // The project opened again: a new manager over the same model.
    PdmfmImageManager reopened(m_dm.get());
    QString message;
    QVERIFY2(reopened.setupComponent(m_project, m_files.get(), &message), qPrintable(message));
    QCOMPARE(reopened.images().size(), 2);
    const PdmSharedGroupIndexRef ref = reopened.imageRef(QStringLiteral("Coluna"));
    QVERIFY(ref);
    QCOMPARE(reopened.wellOf(ref), withWell ? well : PdmSharedWell());
    QCOMPARE(reopened.imagePath(QStringLiteral("Coluna")), picture);
    const PdmfmImageManager::ImageData data = reopened.imageData(QStringLiteral("Coluna"));
    QCOMPARE(data.hasLimits, hasLimits);
    QCOMPARE(data.top, hasLimits ? 1000.0 : 0.0);
    QCOMPARE(data.bottom, hasLimits ? 1500.5 : 0.0);
    QCOMPARE(data.limitUnit, QStringLiteral("m"));
    QCOMPARE(data.topCut, 4);
    QVERIFY(data.verticalLog);
    double top = 0;
    double base = 0;
    QVERIFY(reopened.storedLimits(QStringLiteral("Coluna"), &top, &base, nullptr, nullptr));
    QCOMPARE(top, hasLimits ? 1000.0 : -999.0);
    // Identities come from the project's counter, one per image.
    auto *ids = qobject_cast<PdmTextCurve *>(storedGroup()->curve(QStringLiteral("imageId")).data());
    QCOMPARE(ids->value(0), QStringLiteral("1"));
    QCOMPARE(ids->value(1), QStringLiteral("2"));
}

void TstPdmfmImageStorage::removedImagesLeaveTheRows()
{
    PdmfmImageManager images(m_dm.get());
    QString message;
    QVERIFY(images.setupComponent(m_project, m_files.get(), &message));
    const PdmSharedGroupIndexRef a = images.addImage(QStringLiteral("a"), PdmSharedWell());
    images.addImage(QStringLiteral("b"), PdmSharedWell());
    images.setImageRemoved(a, true);
    auto *names = qobject_cast<PdmTextCurve *>(storedGroup()->curve(QStringLiteral("imageName")).data());
    QCOMPARE(names->size(), 1);
    QCOMPARE(names->value(0), QStringLiteral("b"));
    images.setImageRemoved(a, false);
    QCOMPARE(names->size(), 2);
}

QTEST_MAIN(TstPdmfmImageStorage)
#include "tst_pdmfmImageStorage.moc"

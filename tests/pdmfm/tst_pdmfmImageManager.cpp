// The image manager over its "ImageData" rows: the notifications of a whole record written at
// once, the single setters, the lookups and the binding to a stored group.
#include "imageFixture.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmGroupIndexRef.h"
#include "pdmIndex.h"
#include "pdmQuery.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include <QTest>

#include <functional>

typedef std::function<void(PdmfmImageProperties &, const PdmSharedWell &)> TstRecordChange;
Q_DECLARE_METATYPE(TstRecordChange)

class TstPdmfmImageManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void recordNotifications_data();
    void recordNotifications();
    void logColumnsReadAsSet();
    void settersIgnoreUnknownIds();
    void setterNotifications_data();
    void setterNotifications();
    void laterRowWinsAnId();
    void bindingAddsMissingColumns();
    void failedLookupFailsTheSetup();
    void wellChosenById();

private:
    QString text(const QString &column, int row) const;
    double number(const QString &column, int row) const;

    TestSettingsSandbox m_sandbox;
    std::unique_ptr<TstImageProject> m_p;
    PdmSharedWell m_w1;
    PdmSharedWell m_w2;
    QString m_id;
};

void TstPdmfmImageManager::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstPdmfmImageManager::init()
{
    m_p = std::make_unique<TstImageProject>();
    QString message;
    QVERIFY2(m_p->open(&message), qPrintable(message));
    m_w1 = m_p->dm->createShared(new PdmWell(QStringLiteral("W1")));
    m_w2 = m_p->dm->createShared(new PdmWell(QStringLiteral("W2")));
    m_p->project->addWell(PdmWellHandle(m_w1));
    m_p->project->addWell(PdmWellHandle(m_w2));
    m_id = tstAddImage(m_p->images.get(), m_p->path(QStringLiteral("prj")), QStringLiteral("core"), m_w1, &message);
    QVERIFY2(!m_id.isEmpty(), qPrintable(message));
    // A new row's log scales are not set (-999); most cases start from a written record.
    if (QByteArray(QTest::currentTestFunction()) != "logColumnsReadAsSet") {
        m_p->images->setVerticalLog(m_p->images->imageRef(m_id), false);
        m_p->images->setHorizontalLog(m_p->images->imageRef(m_id), false);
    }
}

void TstPdmfmImageManager::cleanup()
{
    m_w1.reset();
    m_w2.reset();
    m_p.reset();
}

QString TstPdmfmImageManager::text(const QString &column, int row) const
{
    auto *curve = qobject_cast<PdmTextCurve *>(m_p->images->group()->curve(column).data());
    return curve ? curve->value(row) : QStringLiteral("<none>");
}

double TstPdmfmImageManager::number(const QString &column, int row) const
{
    auto *curve = qobject_cast<PdmNumericCurve *>(m_p->images->group()->curve(column).data());
    return curve ? curve->value(row) : -1.0;
}

void TstPdmfmImageManager::recordNotifications_data()
{
    QTest::addColumn<TstRecordChange>("change");
    QTest::addColumn<QStringList>("expected");
    const QStringList none;
    QTest::newRow("marks only") << TstRecordChange([](PdmfmImageProperties &p, const PdmSharedWell &) {
        p.x1ToPixelImage = 3;
        p.y2ToPixelImage = 40;
    }) << none;
    QTest::newRow("typed values only") << TstRecordChange([](PdmfmImageProperties &p, const PdmSharedWell &) {
        p.upperToLimit = 1000;
        p.rightToLimit = 150;
    }) << none;
    QTest::newRow("upper limit and name") << TstRecordChange([](PdmfmImageProperties &p, const PdmSharedWell &) {
        p.upperLimit = 1000;
        p.imageName = QStringLiteral("testemunho");
    }) << QStringList{"imageNameChanged(testemunho)", "imagePropertiesChanged(1)"};
    QTest::newRow("another well, then the queue") << TstRecordChange([](PdmfmImageProperties &p, const PdmSharedWell &w2) {
        p.well = w2;
        p.lowerLimit = 1200;
    }) << QStringList{"removeImageRequested(core)", "addNewImage(core)", "imageWellChanged(1)",
                      "imagePropertiesChanged(1)"};
    QTest::newRow("the same well") << TstRecordChange([](PdmfmImageProperties &, const PdmSharedWell &) {}) << none;
    QTest::newRow("units") << TstRecordChange([](PdmfmImageProperties &p, const PdmSharedWell &) {
        p.horizontalUnit = Unit(QStringLiteral("gAPI"));
    }) << QStringList{"imagePropertiesChanged(1)"};
    QTest::newRow("cut") << TstRecordChange([](PdmfmImageProperties &p, const PdmSharedWell &) {
        p.baseToPixelCutImage = 6;
    }) << QStringList{"imagePropertiesChanged(1)"};
    QTest::newRow("log scale on") << TstRecordChange([](PdmfmImageProperties &p, const PdmSharedWell &) {
        p.horizontalLog = true;
    }) << QStringList{"imagePropertiesChanged(1)"};
}

void TstPdmfmImageManager::recordNotifications()
{
    QFETCH(TstRecordChange, change);
    QFETCH(QStringList, expected);
    PdmfmImageManager *images = m_p->images.get();
    PdmfmImageProperties record = images->imageData(m_id);
    change(record, m_w2);
    TstImageSignals seen(images);
    images->setImageProperties(m_id, record);
    QCOMPARE(seen.take(), expected);
    // What was written reads back, notified or not.
    const PdmfmImageProperties stored = images->imageData(m_id);
    QCOMPARE(stored.x1ToPixelImage, record.x1ToPixelImage);
    QCOMPARE(stored.y2ToPixelImage, record.y2ToPixelImage);
    QCOMPARE(stored.upperToLimit, record.upperToLimit);
    QCOMPARE(stored.rightToLimit, record.rightToLimit);
    QCOMPARE(stored.upperLimit, record.upperLimit);
    QCOMPARE(stored.imageName, record.imageName);
    QCOMPARE(stored.well, record.well);
    QCOMPARE(stored.horizontalUnit.symbol(), record.horizontalUnit.symbol());
    QCOMPARE(stored.baseToPixelCutImage, record.baseToPixelCutImage);
    QCOMPARE(stored.horizontalLog, record.horizontalLog);
    // Written again unchanged: nothing to say.
    images->setImageProperties(m_id, stored);
    QCOMPARE(seen.take(), QStringList());
}

// A log column at -999 (not set) reads as off; writing off then stores 0 and says so, and
// writing on stores 1 (read as on afterwards).
void TstPdmfmImageManager::logColumnsReadAsSet()
{
    PdmfmImageManager *images = m_p->images.get();
    QCOMPARE(number(QStringLiteral("verticalLog"), 0), -999.0);
    PdmfmImageProperties record = images->imageData(m_id);
    QVERIFY(!record.verticalLog);
    record.horizontalLog = true;
    TstImageSignals seen(images);
    images->setImageProperties(m_id, record);
    QCOMPARE(seen.take(), QStringList{"imagePropertiesChanged(1)"});
    QCOMPARE(number(QStringLiteral("verticalLog"), 0), 0.0);
    QCOMPARE(number(QStringLiteral("horizontalLog"), 0), 1.0);
    QVERIFY(images->imageData(m_id).horizontalLog);
}

void TstPdmfmImageManager::settersIgnoreUnknownIds()
{
    PdmfmImageManager *images = m_p->images.get();
    TstImageSignals seen(images);
    images->setUpperLimit(QStringLiteral("99"), 5.0);
    images->setVerticalUnit(QStringLiteral("99"), Unit(QStringLiteral("m")));
    images->setDatum(QStringLiteral("99"), 256, 3.0, Unit(QStringLiteral("m")));
    images->setImageWell(QStringLiteral("99"), m_w2);
    images->setImageProperties(QStringLiteral("99"), images->imageData(m_id));
    images->setCutImagePosition(PdmSharedGroupIndexRef(), 1, 2, 3, 4);
    QCOMPARE(seen.take(), QStringList());
    QCOMPARE(number(QStringLiteral("upperLimit"), 0), -999.0);
    QVERIFY(!images->containsImage(QStringLiteral("99")));
    double upper = 0;
    QVERIFY(!images->verticalProperties(QStringLiteral("99"), &upper, nullptr, nullptr, nullptr));
}

void TstPdmfmImageManager::setterNotifications_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("column");
    QTest::addColumn<double>("stored");
    QTest::newRow("upper") << "upper" << QStringList{"imagePropertiesChanged(1)"} << "upperLimit" << 1000.0;
    QTest::newRow("datum 256 then a new offset")
        << "offset" << QStringList{"imagePropertiesChanged(1)", "imagePropertiesChanged(1)"} << "userDatumOffset" << 12.0;
    QTest::newRow("datum 8 leaves the offset") << "datum8" << QStringList{"imagePropertiesChanged(1)"}
                                               << "userDatumOffset" << -999.0;
    QTest::newRow("marks are silent") << "mark" << QStringList() << "x2ToPixelImage" << 7.0;
    QTest::newRow("logs are silent") << "log" << QStringList() << "verticalLog" << 1.0;
    QTest::newRow("moved to none") << "none" << QStringList{"removeImageRequested(core)", "addNewImage(core)",
                                                            "imageWellChanged(1)"}
                                   << "datumVertical" << -999.0;
}

void TstPdmfmImageManager::setterNotifications()
{
    QFETCH(QString, setter);
    QFETCH(QStringList, expected);
    QFETCH(QString, column);
    QFETCH(double, stored);
    PdmfmImageManager *images = m_p->images.get();
    const PdmSharedGroupIndexRef ref = images->imageRef(m_id);
    TstImageSignals seen(images);
    if (setter == QLatin1String("upper")) {
        images->setUpperLimit(m_id, 1000.0);
    } else if (setter == QLatin1String("offset")) {
        images->setDatum(m_id, 256, 10.0, Unit(QStringLiteral("m")));
        images->setDatum(m_id, 256, 12.0, Unit(QStringLiteral("m")));
    } else if (setter == QLatin1String("datum8")) {
        images->setDatum(m_id, 8, 10.0, Unit(QStringLiteral("m")));
    } else if (setter == QLatin1String("mark")) {
        images->setPixelPoint2(ref, 7, 9);
    } else if (setter == QLatin1String("log")) {
        images->setVerticalLog(ref, true);
    } else {
        images->setImageWell(m_id, PdmSharedWell());
        QVERIFY(images->wellImages(PdmSharedWell()).size() == 1);
        QVERIFY(images->wellImages(m_w1).isEmpty());
        // None to none: nothing.
        QCOMPARE(seen.take(), expected);
        images->setImageWell(m_id, PdmSharedWell());
        expected.clear();
    }
    QCOMPARE(seen.take(), expected);
    QCOMPARE(number(column, 0), stored);
}

// Two rows with one id (a damaged project): the later is found by id, both are listed.
void TstPdmfmImageManager::laterRowWinsAnId()
{
    QString message;
    const QString second =
        tstAddImage(m_p->images.get(), m_p->path(QStringLiteral("prj")), QStringLiteral("perfil"), m_w1, &message);
    QVERIFY2(!second.isEmpty(), qPrintable(message));
    auto *ids = qobject_cast<PdmTextCurve *>(m_p->images->group()->curve(QStringLiteral("imageId")).data());
    ids->replace(1, m_id);
    PdmfmImageManager reopened;
    QVERIFY2(reopened.setupComponent(m_p->project, m_p->dm.get(), m_p->files.get(), false, message), qPrintable(message));
    QCOMPARE(reopened.imageName(reopened.imageRef(m_id)), QStringLiteral("perfil"));
    QCOMPARE(reopened.wellImages(m_w1).size(), 2);
}

// A stored group that lacks columns (a damaged or partly converted project) gets them, unset.
void TstPdmfmImageManager::bindingAddsMissingColumns()
{
    PdmSharedCurveGroup group = m_p->images->group();
    QString message;
    QVERIFY(group->removeCurve(QStringLiteral("horizontalLog"), m_p->dm.get()));
    QVERIFY(group->removeCurve(QStringLiteral("wellId"), m_p->dm.get()));
    PdmfmImageManager reopened;
    QVERIFY2(reopened.setupComponent(m_p->project, m_p->dm.get(), m_p->files.get(), false, message), qPrintable(message));
    QCOMPARE(group->curveCount(), 27);
    auto *logs = qobject_cast<PdmNumericCurve *>(group->curve(QStringLiteral("horizontalLog")).data());
    QVERIFY(logs);
    QCOMPARE(logs->size(), 1);
    QCOMPARE(logs->value(0), -999.0);
    QVERIFY(qobject_cast<PdmTextCurve *>(group->curve(QStringLiteral("wellId")).data()));
    QVERIFY(!reopened.imageData(m_id).horizontalLog);
    QCOMPARE(reopened.wellImages(PdmSharedWell()).size(), 1);
    // A column of the wrong kind is refused with its name.
    QVERIFY(group->removeCurve(QStringLiteral("fileTag"), m_p->dm.get()));
    auto *wrong = new PdmNumericCurve(QStringLiteral("fileTag"), m_p->dm.get());
    QVERIFY(group->addCurve(m_p->dm->createShared<PdmCurve>(wrong), group));
    PdmfmImageManager refused;
    QVERIFY(!refused.setupComponent(m_p->project, m_p->dm.get(), m_p->files.get(), false, message));
    QVERIFY2(message.contains(QLatin1String("fileTag")), qPrintable(message));
}

// A lookup that fails (the database cannot be read) fails the setup rather than adding a second
// group that would hide the stored images.
void TstPdmfmImageManager::failedLookupFailsTheSetup()
{
    struct Failing : PdmQueryExecutor
    {
        bool supportsQuery(int) const override { return true; }
        bool executeQuery(int, PdmDataManager *, const QVariantList &, QVariantList &, QString *error) override
        {
            if (error)
                *error = QStringLiteral("banco ilegível");
            return false;
        }
    } failing;
    const int before = m_p->project->curveGroups().size();
    m_p->dm->setQueryExecutor(&failing);
    QString message;
    PdmfmImageManager reopened;
    const bool bound = reopened.setupComponent(m_p->project, m_p->dm.get(), m_p->files.get(), false, message);
    m_p->dm->setQueryExecutor(nullptr);
    QVERIFY(!bound);
    QCOMPARE(message, QStringLiteral("banco ilegível"));
    QCOMPARE(m_p->project->curveGroups().size(), before);
}

// An image's well is its id: a well named "Global" is a well like any other.
void TstPdmfmImageManager::wellChosenById()
{
    PdmSharedWell global = m_p->dm->createShared(new PdmWell(QStringLiteral("Global")));
    m_p->project->addWell(PdmWellHandle(global));
    PdmfmImageManager *images = m_p->images.get();
    images->setImageWell(m_id, global);
    QCOMPARE(text(QStringLiteral("wellId"), 0), global->id().toString());
    PdmSharedWell well;
    QVERIFY(images->imageWell(m_id, well));
    QCOMPARE(well, global);
    QCOMPARE(images->wellImages(global).size(), 1);
}

QTEST_MAIN(TstPdmfmImageManager)
#include "tst_pdmfmImageManager.moc"

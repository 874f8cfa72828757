// What a display that shows some images hears of them: removal, moves and property changes of
// the images it follows, and datum changes of their wells, nothing else.
#include "imageFixture.h"
#include "pdmGroupIndexRef.h"
#include "pdmfmImageListListener.h"
#include "pdmuUndoManager.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include <QSignalSpy>
#include <QTest>

class TstPdmfmImageListListener : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void followsKnownImagesOnce();
    void oneConnectionPerWell();
    void movedImageFollowsItsNewWell();
    void imageWithoutWell();
    void othersAreNotRelayed();

private:
    QStringList heard();

    TestSettingsSandbox m_sandbox;
    std::unique_ptr<TstImageProject> m_p;
    PdmSharedWell m_a;
    PdmSharedWell m_b;
    QString m_onA1, m_onA2, m_loose;
    std::unique_ptr<PdmfmImageListListener> m_listener;
    QStringList m_heard;
};

void TstPdmfmImageListListener::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstPdmfmImageListListener::init()
{
    PdmuUndoManager::instance()->clear();
    m_p = std::make_unique<TstImageProject>();
    QString message;
    QVERIFY2(m_p->open(&message), qPrintable(message));
    m_a = m_p->dm->createShared(new PdmWell(QStringLiteral("A")));
    m_b = m_p->dm->createShared(new PdmWell(QStringLiteral("B")));
    m_p->project->addWell(PdmWellHandle(m_a));
    m_p->project->addWell(PdmWellHandle(m_b));
    const QString dir = m_p->path(QString());
    m_onA1 = tstAddImage(m_p->images.get(), dir, QStringLiteral("a1"), m_a);
    m_onA2 = tstAddImage(m_p->images.get(), dir, QStringLiteral("a2"), m_a);
    m_loose = tstAddImage(m_p->images.get(), dir, QStringLiteral("solta"), PdmSharedWell());
    m_listener = std::make_unique<PdmfmImageListListener>(m_p->images.get(), nullptr);
    m_heard.clear();
    PdmfmImageListListener *l = m_listener.get();
    connect(l, &PdmfmImageListListener::illImageRemoved, this, [this](const QString &id) { m_heard << "removed " + id; });
    connect(l, &PdmfmImageListListener::illImageWellChanged, this, [this](const QString &id) { m_heard << "moved " + id; });
    connect(l, &PdmfmImageListListener::illImagePropertiesChanged, this,
            [this](const QString &id) { m_heard << "changed " + id; });
    connect(l, &PdmfmImageListListener::illWellDatumChanged, this, [this](const QSet<QString> &ids) {
        QStringList sorted(ids.cbegin(), ids.cend());
        sorted.sort();
        m_heard << "datum " + sorted.join(',');
    });
}

void TstPdmfmImageListListener::cleanup()
{
    m_listener.reset();
    PdmuUndoManager::instance()->clear();
    m_a.reset();
    m_b.reset();
    m_p.reset();
}

QStringList TstPdmfmImageListListener::heard()
{
    const QStringList all = m_heard;
    m_heard.clear();
    return all;
}

void TstPdmfmImageListListener::followsKnownImagesOnce()
{
    m_listener->addImage(QStringLiteral("99"));
    m_listener->addImage(m_onA1);
    m_listener->addImage(m_onA1);
    QCOMPARE(m_listener->followedImages(), QSet<QString>{m_onA1});
    QVERIFY(!m_listener->removeImage(QStringLiteral("99")));
    QVERIFY(m_listener->removeImage(m_onA1));
    QVERIFY(!m_listener->removeImage(m_onA1));
    m_a->setIsLand(true);
    QCOMPARE(heard(), QStringList());
}

// Two followed images on one well: one relay per datum change; the well is let go with the last.
void TstPdmfmImageListListener::oneConnectionPerWell()
{
    m_listener->addImage(m_onA1);
    m_listener->addImage(m_onA2);
    m_a->setIsLand(true);
    QCOMPARE(heard(), QStringList{"datum " + QStringList({m_onA1, m_onA2}).join(QLatin1Char(','))});
    QVERIFY(m_listener->removeImage(m_onA1));
    m_a->setIsLand(false);
    QCOMPARE(heard(), QStringList{"datum " + m_onA2});
    QVERIFY(m_listener->removeImage(m_onA2));
    m_a->setIsLand(true);
    QCOMPARE(heard(), QStringList());
}

void TstPdmfmImageListListener::movedImageFollowsItsNewWell()
{
    m_listener->addImage(m_onA1);
    m_p->images->setImageWell(m_onA1, m_b);
    QCOMPARE(heard(), QStringList{"moved " + m_onA1});
    m_a->setIsLand(true);
    QCOMPARE(heard(), QStringList());
    m_b->setIsLand(true);
    QCOMPARE(heard(), QStringList{"datum " + m_onA1});
}

// Relayed for removal, move and property changes, never for a datum change.
void TstPdmfmImageListListener::imageWithoutWell()
{
    m_listener->addImage(m_loose);
    m_p->images->setUpperLimit(m_loose, 10);
    m_a->setIsLand(true);
    m_p->images->setImageWell(m_loose, m_b);
    m_p->images->setImageWell(m_loose, PdmSharedWell());
    m_p->images->removeImage(m_p->images->imageRef(m_loose));
    QCOMPARE(heard(), (QStringList{"changed " + m_loose, "moved " + m_loose, "moved " + m_loose, "removed " + m_loose}));
    QVERIFY(m_listener->followedImages().isEmpty());
    m_b->setIsLand(true);
    QCOMPARE(heard(), QStringList());
}

void TstPdmfmImageListListener::othersAreNotRelayed()
{
    m_listener->addImage(m_onA1);
    m_p->images->setUpperLimit(m_onA2, 10);
    m_p->images->setImageWell(m_loose, m_a);
    m_p->images->removeImage(m_p->images->imageRef(m_onA2));
    QCOMPARE(heard(), QStringList());
    // A well's removal takes the followed image out of the project.
    QVERIFY(m_p->project->removeWell(PdmWellHandle(m_a)));
    QCOMPARE(heard(), QStringList{"removed " + m_onA1});
}

QTEST_MAIN(TstPdmfmImageListListener)
#include "tst_pdmfmImageListListener.moc"

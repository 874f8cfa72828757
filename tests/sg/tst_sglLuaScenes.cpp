// The well-log scenes of sg_render rebuilt by Lua scripts: each script's picture against the same
// scene built in C++ in the same run (without what needs the Sg module's series functions), and
// against the golden of the full C++ scene where the two build the same objects.
#include "sgRenderScript.h"
#include "sgWellLogColsScene.h"
#include "sgWellLogScene.h"

#include <QImage>
#include <QRect>
#include <QTest>

#include <cstdlib>

namespace {

const QString kSglLuaScenesData = QStringLiteral(ZORNA_TEST_DATA "/sg/");

// Pixels inside the rectangle (whole image when null) whose channels differ by more than the
// tolerance; a size mismatch counts every pixel.
int sglLuaScenesMismatches(const QImage &a, const QImage &b, QRect rect = QRect(), int tolerance = 8)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    if (rect.isNull())
        rect = x.rect();
    int count = 0;
    for (int row = rect.top(); row <= rect.bottom(); ++row) {
        for (int col = rect.left(); col <= rect.right(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance
                || std::abs(qBlue(p) - qBlue(q)) > tolerance)
                ++count;
        }
    }
    return count;
}

// Millimetres at 96 dpi.
int sglLuaScenesPx(double mm)
{
    return int(mm * 96 / 25.4 + 0.5);
}

} // namespace

class TstSglLuaScenes : public QObject
{
    Q_OBJECT

private slots:
    void scriptMatchesScene_data();
    void scriptMatchesScene();
    void scriptMatchesGolden_data();
    void scriptMatchesGolden();
};

void TstSglLuaScenes::scriptMatchesScene_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("scene");
    QTest::newRow("well-log columns") << "welllogcols.lua" << "welllogcols";
    QTest::newRow("well logs") << "welllog.lua" << "welllog";
}

// The script and the C++ scene without the series give the same picture.
void TstSglLuaScenes::scriptMatchesScene()
{
    QFETCH(QString, script);
    QFETCH(QString, scene);
    QImage lua;
    QString message;
    QVERIFY2(SgRenderScript(680, 454).render(kSglLuaScenesData + QStringLiteral("lua/") + script, &lua, &message),
             qPrintable(message));
    const QImage cpp = scene == QLatin1String("welllogcols") ? sgWellLogColsScene(false).render()
                                                             : sgWellLogScene(2001, false).render();
    QCOMPARE(lua.size(), QSize(680, 454));
    const int mismatches = sglLuaScenesMismatches(lua, cpp);
    if (mismatches > lua.width() * lua.height() / 1000) {
        lua.save(scene + QStringLiteral(".lua.png"));
        cpp.save(scene + QStringLiteral(".cpp.png"));
    }
    QVERIFY2(mismatches <= lua.width() * lua.height() / 1000, qPrintable(QString::number(mismatches)));
}

void TstSglLuaScenes::scriptMatchesGolden_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("golden");
    QTest::addColumn<QRect>("region");
    // Columns: depth 4..22 mm, the gamma-ray track to 62, classes, markers and lithology to 134;
    // the tracks run from 22 mm under the top to 32 mm over the bottom, the age bar 3 to 13 mm
    // over it. Insets keep clear of the edges the regions share with what differs.
    const int h = 454;
    QTest::newRow("well-log columns: classes, markers, lithology")
        << "welllogcols.lua" << "welllogcols.png"
        << QRect(QPoint(sglLuaScenesPx(62.5), sglLuaScenesPx(22.5)), QPoint(sglLuaScenesPx(133.5), h - sglLuaScenesPx(32.5)));
    QTest::newRow("well-log columns: depth column") << "welllogcols.lua" << "welllogcols.png"
                                                    << QRect(QPoint(sglLuaScenesPx(4), sglLuaScenesPx(22.5)),
                                                             QPoint(sglLuaScenesPx(21.5), h - sglLuaScenesPx(32.5)));
    QTest::newRow("well-log columns: age bar") << "welllogcols.lua" << "welllogcols.png"
                                               << QRect(QPoint(sglLuaScenesPx(4), h - sglLuaScenesPx(13)),
                                                        QPoint(680 - sglLuaScenesPx(4) - 1, h - sglLuaScenesPx(3) - 1));
    QTest::newRow("well logs: headers and depth column")
        << "welllog.lua" << "welllog.png" << QRect(QPoint(0, 0), QPoint(679, sglLuaScenesPx(23.5)));
}

// Where the script builds what the full scene builds, it draws the golden's pixels.
void TstSglLuaScenes::scriptMatchesGolden()
{
    QFETCH(QString, script);
    QFETCH(QString, golden);
    QFETCH(QRect, region);
    QImage lua;
    QString message;
    QVERIFY2(SgRenderScript(680, 454).render(kSglLuaScenesData + QStringLiteral("lua/") + script, &lua, &message),
             qPrintable(message));
    const QImage expected(kSglLuaScenesData + golden);
    QVERIFY(!expected.isNull());
    const int mismatches = sglLuaScenesMismatches(lua, expected, region);
    QVERIFY2(mismatches <= region.width() * region.height() / 500,
             qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(mismatches).arg(region.width() * region.height())));
}

QTEST_MAIN(TstSglLuaScenes)
#include "tst_sglLuaScenes.moc"

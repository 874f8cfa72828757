// The well-log scenes of sg_render rebuilt by Lua scripts: each script's whole picture against the
// same scene built in C++ in the same run, and against the golden of the C++ scene.
#include "sgRenderScript.h"
#include "sgWellLogColsScene.h"
#include "sgWellLogScene.h"

#include <QImage>
#include <QTest>

#include <cstdlib>

namespace {

const QString kSglLuaScenesData = QStringLiteral(ZORNA_TEST_DATA "/sg/");

// Pixels whose channels differ by more than the tolerance; a size mismatch counts every pixel.
int sglLuaScenesMismatches(const QImage &a, const QImage &b, int tolerance = 8)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance
                || std::abs(qBlue(p) - qBlue(q)) > tolerance)
                ++count;
        }
    }
    return count;
}

// Renders a script of the data folder at the scenes' size.
QImage sglLuaScenesRender(const QString &script)
{
    QImage image;
    QString message;
    if (!SgRenderScript(680, 454).render(kSglLuaScenesData + QStringLiteral("lua/") + script, &image, &message))
        qWarning("%s", qPrintable(message));
    return image;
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

// The script and the C++ scene give the same picture.
void TstSglLuaScenes::scriptMatchesScene()
{
    QFETCH(QString, script);
    QFETCH(QString, scene);
    QImage lua = sglLuaScenesRender(script);
    QCOMPARE(lua.size(), QSize(680, 454));
    const QImage cpp = scene == QLatin1String("welllogcols") ? sgWellLogColsScene().render() : sgWellLogScene().render();
    const int mismatches = sglLuaScenesMismatches(lua, cpp, 0);
    if (mismatches) {
        lua.save(scene + QStringLiteral(".lua.png"));
        cpp.save(scene + QStringLiteral(".cpp.png"));
    }
    QCOMPARE(mismatches, 0);
}

void TstSglLuaScenes::scriptMatchesGolden_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("golden");
    QTest::newRow("well-log columns") << "welllogcols.lua" << "welllogcols.png";
    QTest::newRow("well logs") << "welllog.lua" << "welllog.png";
}

// The script draws the golden of the C++ scene, within the tolerance of the goldens' comparisons.
void TstSglLuaScenes::scriptMatchesGolden()
{
    QFETCH(QString, script);
    QFETCH(QString, golden);
    const QImage lua = sglLuaScenesRender(script);
    QCOMPARE(lua.size(), QSize(680, 454));
    const QImage expected(kSglLuaScenesData + golden);
    QVERIFY(!expected.isNull());
    const int mismatches = sglLuaScenesMismatches(lua, expected);
    QVERIFY2(mismatches <= lua.width() * lua.height() / 1000,
             qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(mismatches).arg(lua.width() * lua.height())));
}

QTEST_MAIN(TstSglLuaScenes)
#include "tst_sglLuaScenes.moc"

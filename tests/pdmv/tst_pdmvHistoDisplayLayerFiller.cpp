// The layer fill of the burial-history chart: the brush of each fill style, the element-type
// colours, the visibility a style allows, and the change signal sent once per applied change.
#include "pdmvHistoDisplayLayerFiller.h"

#include "sgAxe.h"
#include "sgBrush.h"
#include "sgDefs.h"
#include "sgLineSeries.h"
#include "sgPalette.h"
#include "sgStyle.h"
#include "sgVectorDataSrc.h"
#include "sglInit.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// Drives a filler placed between two line series and reads back its brush, visibility and change
// signals. init() puts a recording palette into the global sglLithologyPalette before each test
// and data row, and cleanup() restores the former one. Each test then gets its own filler from
// makeFiller(), which borrows the fixture's axes and series, so the filler has to be gone before
// cleanup() frees them. The table in styles_data() feeds styles(), while the other tests cover
// defaults, stored properties and signal counts.
Q_DECLARE_METATYPE(SgColor)

namespace {

// Lithology fills: a pattern for code 7 unless only the colour is asked for.
class PdmvHistoTestPalette : public SgPalette
{
public:
    std::string name() const override { return "test"; }
    bool prepareBrush(int code, SgBrush *brush, bool solidOnly) override
    {
        // Both arguments are recorded before the branch, so styles() can check what the filler
        // asked for whichever brush comes back.
        lastCode = code;
        lastSolidOnly = solidOnly;
        if (code == 7 && !solidOnly) {
            brush->setFillStyle(FS_PATTERN);
            brush->setPatternTag("sandstone");
        } else {
            brush->setFillStyle(FS_SOLID);
            brush->setFgColor(SgColor(10, 20, 30));
        }
        return true;
    }
    // -2 is neither a code used by the rows nor the filler's default of -1, so a palette that was
    // never asked cannot pass for one that was.
    int lastCode = -2;
    bool lastSolidOnly = false;
};

// Builds a two-point line from age 0 to 10 that drops by 5: depth 100 gives (0, 100) and (10,
// 105). The caller owns the returned series.
SgLineSeries *pdmvHistoSeries(const char *name, double depth)
{
    const double xs[] = {0.0, 10.0};
    const double ys[] = {depth, depth + 5.0};
    return new SgLineSeries(name, new SgVectorDataSrc(name, 2, xs, "Ma", ys, "m", false, 0.0, true),
                            true);
}

} // namespace

class TstPdmvHistoDisplayLayerFiller : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void styles_data();
    void styles();
    void newFillerHidden();
    void userStyleIgnoresLayer();
    void signalOncePerChange();

private:
    std::unique_ptr<PdmvHistoDisplayLayerFiller> makeFiller();

    PdmvHistoTestPalette m_palette;
    SgPalette *m_previous = nullptr;
    std::unique_ptr<SgAxe> m_hAxe;
    std::unique_ptr<SgAxe> m_vAxe;
    std::unique_ptr<SgLineSeries> m_top;
    std::unique_ptr<SgLineSeries> m_base;
};

void TstPdmvHistoDisplayLayerFiller::init()
{
    // The former palette has to be saved before the next line overwrites the global, or cleanup()
    // would have nothing to put back.
    m_previous = sglLithologyPalette;
    sglLithologyPalette = &m_palette;
    m_hAxe = std::make_unique<SgAxe>("hAxe", SgAxe::X_AXE, SgAxe::HORIZONTAL, false);
    m_vAxe = std::make_unique<SgAxe>("vAxe", SgAxe::Y_AXE, SgAxe::VERTICAL, true);
    m_top.reset(pdmvHistoSeries("top", 0.0));
    m_base.reset(pdmvHistoSeries("base", 100.0));
}

void TstPdmvHistoDisplayLayerFiller::cleanup()
{
    // m_palette is a member of the test object, so leaving its address in the global would let the
    // pointer outlive it.
    sglLithologyPalette = m_previous;
    m_top.reset();
    m_base.reset();
    m_hAxe.reset();
    m_vAxe.reset();
}

std::unique_ptr<PdmvHistoDisplayLayerFiller> TstPdmvHistoDisplayLayerFiller::makeFiller()
{
    // The filler gets plain pointers while the fixture keeps ownership. Tests hold the result in a
    // local, which is destroyed when the test function returns and so before cleanup() resets the
    // series and axes.
    return std::make_unique<PdmvHistoDisplayLayerFiller>("Fill Layer base", m_hAxe.get(),
                                                         m_base.get(), m_vAxe.get(), m_top.get());
}

void TstPdmvHistoDisplayLayerFiller::styles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("visible");
    // -1 marks a style with nothing to draw; styles() then stops after the visibility and alpha
    // checks. In the other rows only one of the last two columns counts: the tag for FS_PATTERN,
    // the colour for FS_SOLID.
    QTest::addColumn<int>("fillStyle");
    QTest::addColumn<SgColor>("color");
    QTest::addColumn<QString>("patternTag");

    const SgColor lithoColor(10, 20, 30);
    // Has to equal the colour styles() passes to setLayerProperties(), since the "layer colour"
    // row expects it back.
    const SgColor layer(50, 60, 70);
    QTest::newRow("lithology pattern") << 1 << 7 << "" << "" << true << int(FS_PATTERN)
                                       << SgColor() << "sandstone";
    // The test palette has no pattern for code 3, so style 1 ends in a solid fill.
    QTest::newRow("lithology without pattern")
        << 1 << 3 << "" << "" << true << int(FS_SOLID) << lithoColor << "";
    // Same code 7 as the first row, but style 2 asks for the colour alone and so gets no pattern.
    QTest::newRow("lithology colour") << 2 << 7 << "" << "" << true << int(FS_SOLID)
                                      << lithoColor << "";
    QTest::newRow("lithology symbol") << 3 << 7 << "" << "" << true << int(FS_PATTERN)
                                      << SgColor() << "sandstone";
    QTest::newRow("generator") << 4 << 0 << "generator" << "" << true << int(FS_SOLID)
                               << SgColor(0, 255, 0) << "";
    QTest::newRow("reservoir") << 4 << 0 << "reservoir" << "" << true << int(FS_SOLID)
                               << SgColor(255, 0, 0) << "";
    QTest::newRow("seal") << 4 << 0 << "seal" << "" << true << int(FS_SOLID)
                          << SgColor(255, 255, 0) << "";
    QTest::newRow("overburden") << 4 << 0 << "overburden" << "" << true << int(FS_SOLID)
                                << SgColor(192, 192, 192) << "";
    QTest::newRow("underburden") << 4 << 0 << "underburden" << "" << true << int(FS_SOLID)
                                 << SgColor(128, 128, 128) << "";
    // Type names are matched with their case: "Reservoir" is not "reservoir" and leaves the layer
    // hidden.
    QTest::newRow("unknown type") << 4 << 0 << "Reservoir" << "" << false << -1 << SgColor()
                                  << "";
    QTest::newRow("no type") << 4 << 0 << "" << "" << false << -1 << SgColor() << "";
    QTest::newRow("layer colour") << 5 << 0 << "" << "" << true << int(FS_SOLID) << layer << "";
    // With style 5 a non-empty tag wins over the layer colour.
    QTest::newRow("layer pattern") << 5 << 0 << "" << "shale" << true << int(FS_PATTERN)
                                   << SgColor() << "shale";
    // No user colour is set in styles(), so this is the filler's default grey.
    QTest::newRow("user colour") << 6 << 0 << "" << "" << true << int(FS_SOLID)
                                 << SgColor(192, 192, 192) << "";
    // Code 7 and "seal" would both be drawable under other styles; style 0 hides the layer
    // regardless.
    QTest::newRow("none") << 0 << 7 << "seal" << "" << false << -1 << SgColor() << "";
}

void TstPdmvHistoDisplayLayerFiller::styles()
{
    QFETCH(int, style);
    QFETCH(int, code);
    QFETCH(QString, type);
    QFETCH(QString, tag);
    QFETCH(bool, visible);
    QFETCH(int, fillStyle);
    QFETCH(SgColor, color);
    QFETCH(QString, patternTag);

    auto filler = makeFiller();
    filler->setLayerProperties(code, type, SgColor(50, 60, 70), tag.toStdString());
    // Set before the style, so the later check shows that preparing the brush keeps the alpha, for
    // hidden styles too.
    filler->setAlpha(120);
    filler->setFillStyle(style);
    QCOMPARE(filler->visible(), visible);
    // Showing does not override a style with nothing to draw.
    filler->setVisible(true);
    QCOMPARE(filler->visible(), visible);
    const SgBrush *brush = filler->style()->brush();
    QVERIFY(brush);
    QCOMPARE(int(brush->alpha()), 120);
    if (fillStyle < 0)
        return;
    QCOMPARE(brush->fillStyle(), fillStyle);
    if (fillStyle == FS_PATTERN)
        QCOMPARE(QString::fromStdString(brush->patternTag()), patternTag);
    else
        QCOMPARE(brush->fgColor(), color);
    // Only styles 1 to 3 go through the palette, and of these only style 2 asks for a solid fill.
    if (style >= 1 && style <= 3) {
        QCOMPARE(m_palette.lastCode, code);
        QCOMPARE(m_palette.lastSolidOnly, style == 2);
    }
}

void TstPdmvHistoDisplayLayerFiller::newFillerHidden()
{
    auto filler = makeFiller();
    QCOMPARE(filler->fillStyle(), 0);
    QCOMPARE(filler->alpha(), 255);
    QCOMPARE(filler->lithologyCode(), -1);
    QCOMPARE(filler->layerColor(), SgColor(255, 255, 255));
    QCOMPARE(filler->userColor(), SgColor(192, 192, 192));
    QVERIFY(!filler->visible());
    // Asking to show is not enough while the style is 0; the filler appears once a drawable style
    // is chosen.
    filler->setVisible(true);
    QVERIFY(!filler->visible());
    filler->setFillStyle(6);
    QVERIFY(filler->visible());
    filler->setVisible(false);
    QVERIFY(!filler->visible());
    // inherits() compares class names in the meta-object chain, so it also depends on Q_OBJECT
    // being present in the filler class.
    QVERIFY(filler->inherits("PdmvHistoDisplayLayerFiller"));
    QVERIFY(filler->inherits("SgLineSeriesFiller"));
}

void TstPdmvHistoDisplayLayerFiller::userStyleIgnoresLayer()
{
    auto filler = makeFiller();
    filler->setFillStyle(6);
    // The spy is attached after the style is set, so that change is not counted and the expected
    // count is 0.
    QSignalSpy changed(filler.get(), &PdmvHistoDisplayLayerFiller::fillStyleChanged);
    filler->setLayerProperties(7, QStringLiteral("seal"), SgColor(1, 2, 3), "shale");
    QCOMPARE(changed.count(), 0);
    QCOMPARE(filler->style()->brush()->fgColor(), SgColor(192, 192, 192));
    QCOMPARE(filler->elementType(), QStringLiteral("seal"));
    // Another style picks the stored properties up.
    filler->setFillStyle(4);
    QCOMPARE(filler->style()->brush()->fgColor(), SgColor(255, 255, 0));
}

void TstPdmvHistoDisplayLayerFiller::signalOncePerChange()
{
    auto filler = makeFiller();
    // Attached before the first setter, so the running count covers the style, the alpha and the
    // properties: 1, 2, 3. Repeating a value adds nothing.
    QSignalSpy changed(filler.get(), &PdmvHistoDisplayLayerFiller::fillStyleChanged);
    filler->setFillStyle(5);
    filler->setFillStyle(5);
    QCOMPARE(changed.count(), 1);
    filler->setAlpha(100);
    filler->setAlpha(100);
    QCOMPARE(changed.count(), 2);
    // The empty tag keeps style 5 on the layer colour, which is why the brush turns to (9, 9, 9).
    filler->setLayerProperties(1, QString(), SgColor(9, 9, 9), std::string());
    QCOMPARE(changed.count(), 3);
    QCOMPARE(filler->style()->brush()->fgColor(), SgColor(9, 9, 9));
}

// The tests run without an application object, so code exercised here must not need one.
QTEST_APPLESS_MAIN(TstPdmvHistoDisplayLayerFiller)
#include "tst_pdmvHistoDisplayLayerFiller.moc"

// The tables "MultiDisplay" receives from a saved multi-well display state: the display and
// well levels (wells found again, positions, datum depths of the wells found, types,
// transparency), every track kind, the value conversions, and the limits on untrusted counts.
#include "pdmvColumnFixture.h"
#include "pdmvLuaDump.h"
#include "pdmvSyntheticWell.h"

#include "luaEnv.h"
#include "luaRef.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvImageManagerSource.h"
#include "pdmvInit.h"
#include "pdmvLayerDataSrc.h"
#include "pdmvLitoDataSrc.h"
#include "pdmvLogDataSrc.h"
#include "pdmvMarkerDataSrc.h"
#include "pdmvMultiWellStateReader.h"
#include "pdmvStateBlob.h"
#include "pdmvStateImageSource.h"
#include "pdmvToolkitLua.h"
#include "pdmvToolkitPool.h"
#include "sgBrush.h"
#include "sgColor.h"
#include "sgFont.h"
#include "sgPen.h"

#include <QBrush>
#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPixmap>
#include <QTest>

#include <lua.hpp>

#include <memory>
#include <vector>
#include "hangGuard.h"

namespace {
// Only red, green and blue, without alpha, joined by commas: QColor(10, 20, 30) reads "10,20,30".
// Colours inside fonts, pens and brushes go through here too, so a change of this format touches
// nearly all the expected texts.
QString tstRgb(const SgColor &c)
{
    return QStringLiteral("%1,%2,%3").arg(c.r()).arg(c.g()).arg(c.b());
}

// Toolkit userdata with the values the display script will use.
QString tstDescribe(lua_State *L, int index)
{
    // The types are tried one after the other, each by its own tag, and the first that matches
    // names the value. A userdata of none of these types gives an empty text at the end.
    if (auto *c = pdmvToolkit<SgColor>(L, index, "SgColor"))
        return QStringLiteral("<SgColor %1>").arg(tstRgb(*c));
    // Style, alignment and angle carry short marks so that a difference can be read in a long
    // dump: "<SgFont Arial 9 255,0,0 s4 a8 0>" is a red font of style 4, alignment 8 and angle 0.
    if (auto *f = pdmvToolkit<SgFont>(L, index, "SgFont"))
        return QStringLiteral("<SgFont %1 %2 %3 s%4 a%5 %6>")
            .arg(QString::fromStdString(f->family()))
            .arg(f->size())
            .arg(tstRgb(f->color()))
            .arg(f->style())
            .arg(f->alignment())
            .arg(f->angle());
    if (auto *p = pdmvToolkit<SgPen>(L, index, "SgPen"))
        return QStringLiteral("<SgPen %1 ls%2 w%3 u%4>").arg(tstRgb(p->color())).arg(p->lineStyle()).arg(p->width()).arg(p->widthUnit());
    // The pattern tag comes last, so a brush without one ends in a space before the bracket, as in
    // "t0 >". The expected texts have to keep that space.
    if (auto *b = pdmvToolkit<SgBrush>(L, index, "SgBrush"))
        return QStringLiteral("<SgBrush %1 bg%2 fs%3 a%4 t%5 %6>")
            .arg(tstRgb(b->fgColor()), tstRgb(b->bgColor()))
            .arg(b->fillStyle())
            .arg(b->alpha())
            .arg(b->transparent() ? 1 : 0)
            .arg(QString::fromStdString(b->patternTag()));
    // Column sources are told apart by dynamic_cast, since their Lua tag is the same for layers
    // and markers. The well comes from the concrete class, the filter and unit from the shared
    // column base; "-" means no well and "?" neither kind.
    if (auto *s = pdmvToolkit<SglDataSrc>(L, index, "SglDataSrc")) {
        auto *column = dynamic_cast<PdmvColumnDataSrc *>(s);
        auto *layer = dynamic_cast<PdmvLayerDataSrc *>(s);
        auto *marker = dynamic_cast<PdmvMarkerDataSrc *>(s);
        const PdmSharedWell well = layer ? layer->well() : marker ? marker->well() : PdmSharedWell();
        return QStringLiteral("<SglDataSrc %1 %2 '%3' %4>")
            .arg(QLatin1String(layer ? "layer" : marker ? "marker" : "?"), well ? well->name() : QStringLiteral("-"),
                 QString::fromStdString(column ? column->filter() : std::string()),
                 column ? static_cast<PdmvDataSrcInterface *>(column)->unitX().symbol() : QString());
    }
    // The log text ends in the dimension, so the three entries of a curve such as RES can be told
    // apart. The lithology text has the curve name alone.
    if (auto *s = pdmvToolkit<SgDataSrc>(L, index, "SgDataSrc")) {
        if (auto *log = dynamic_cast<PdmvLogDataSrc *>(s))
            return QStringLiteral("<SgDataSrc log %1 %2>").arg(log->curve()->name()).arg(log->dimension());
        if (auto *lito = dynamic_cast<PdmvLitoDataSrc *>(s))
            return QStringLiteral("<SgDataSrc lito %1>").arg(lito->litoCurve()->name());
        return QStringLiteral("<SgDataSrc ?>");
    }
    return QString();
}

// Returns the stored form of a colour, font, pen or brush as a QVariant, so that it can stand in a
// state map beside numbers and texts.
template <class T>
QVariant tstBlob(const T &value)
{
    return pdmvStateBlob(value);
}

// Family and size are fixed, so the expected text does not depend on the platform's default font.
// The two arguments decide the toolkit style: plain is s1, bold s2, italic s3, bold italic s4.
QFont tstFont(bool italic, int weight)
{
    QFont font(QStringLiteral("Arial"), 9);
    font.setItalic(italic);
    font.setWeight(QFont::Weight(weight));
    return font;
}

// QCOMPARE cuts long texts: on a difference, both whole.
bool tstSame(const QString &actual, const QString &expected)
{
    // The result goes into a QVERIFY at the caller, so a failure is reported at the line of the
    // test and not in here.
    if (actual == expected)
        return true;
    qWarning().noquote() << "actual:  " << actual << "\nexpected:" << expected;
    return false;
}

// The keys of the first track of the first well, the well being @W1 and the state one well.
QVariantMap tstOneTrack(int type, const QVariantMap &keys)
{
    // Keys are given without their prefix: "size" is stored as "well1_track1_size". Keys above the
    // track level, such as "nWell" or those of a second track, have to be inserted into the
    // returned map by the caller with their full name.
    QVariantMap state{{QStringLiteral("nWell"), 1},
                      {QStringLiteral("well1_id"), QStringLiteral("@W1")},
                      {QStringLiteral("well1_nTrack"), 1},
                      {QStringLiteral("well1_track1_type"), type}};
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        state.insert(QStringLiteral("well1_track1_") + it.key(), it.value());
    return state;
}

// The default font as the reader hands it (family and size are the platform's).
QString tstDefaultFont(double angle = 0)
{
    // Taken from a default QFont at run time, as its family and size differ between machines. The
    // rest is fixed: black, style 1 and alignment 8.
    const QFont font;
    return QStringLiteral("<SgFont %1 %2 0,0,0 s1 a8 %3>").arg(font.family()).arg(font.pointSize()).arg(angle);
}

// The fields every track gets after its own (no stored title font: the default one).
QString tstCommon()
{
    // "%F" is not a place marker of QString::arg, which looks for digits, so this text can be
    // built into others with arg() and still holds the mark when tstFonts replaces it.
    return QStringLiteral("titleFont=%F,titleTextMinSize=0,titleTextSize=0");
}

// Expected texts write the default font as %F.
QString tstFonts(QString text)
{
    // Applied to the finished text, after the arg() calls. The replacement is case sensitive, so a
    // depth format such as "%.2f m" in the same text is left as it is.
    return text.replace(QStringLiteral("%F"), tstDefaultFont());
}
} // namespace

// Limits in metres at the measured datum; an empty or foreign unit gives none.
class TstMwsImages : public PdmvStateImageSource
{
public:
    // Filled by position in init(): path, cuts, top, bottom, limits. The cuts are in the order
    // top, bottom, left, right: {1, 2, 3, 4} is expected back as topCutImage=1, bottomCutImage=2,
    // leftCutImage=3, rightCutImage=4.
    struct Image
    {
        QString path;
        Cuts cuts;
        double top;
        double bottom;
        // False makes imageLimits() fail for an image that otherwise exists, so the track still
        // lists it, with 0 for top and bottom.
        bool limits;
    };
    QMap<QString, Image> images;
    // One entry per call of imageLimits(), in call order, as "id:unit:datum"; "core1::4" is a call
    // with an empty unit. It is mutable because the interface makes the call const.
    mutable QStringList asked;

    // An id that is not in the map counts as deleted. The other answers use value(), so for such
    // an id they give an empty path, zero cuts and no limits instead of failing.
    bool hasImage(const QString &imageId) const override { return images.contains(imageId); }
    QString imagePath(const QString &imageId) const override { return images.value(imageId).path; }
    Cuts imageCuts(const QString &imageId) const override { return images.value(imageId).cuts; }
    bool imageLimits(const QString &imageId, const Unit &unit, const PdmDepthVisualizationMode &datum, double *top,
                     double *bottom, QString *message) const override
    {
        // Noted before any early return, so refused questions are recorded as well: "nolimits"
        // appears in the expected list although it gets no limits.
        asked << QStringLiteral("%1:%2:%3").arg(imageId, unit.symbol()).arg(datum.datum());
        const Image image = images.value(imageId);
        // Factor from metres to the unit asked for: 1010 m in feet is 1010 / 0.3048 = 3313.648.
        // Zero marks a unit that is not handled, and the test below turns it into a refusal.
        const double factor = unit.symbol() == QLatin1String("m") ? 1.0
                              : unit.symbol() == QLatin1String("ft") ? 1.0 / 0.3048
                                                                     : 0.0;
        // On a refusal top and bottom are left untouched, so the caller's own values stand. The
        // message pointer may be null.
        if (!image.limits || factor == 0.0) {
            if (message)
                *message = QStringLiteral("no limits");
            return false;
        }
        *top = image.top * factor;
        *bottom = image.bottom * factor;
        return true;
    }
};

// The calls the adapter makes of the project's image manager, answered for one image.
struct TstMwsManager
{
    // PdmvImageManagerSource is a template over the manager's type, so this struct needs no base
    // class, only members with these names and signatures. A single id, "core1", is known.
    bool containsImage(const QString &id) const { return id == QLatin1String("core1"); }
    QString imageFilePath(const QString &id) const { return QStringLiteral("/p/%1.jpg").arg(id); }
    void cutImagePosition(const QString &, int &top, int &base, int &left, int &right) const
    {
        // Four different numbers, so that a swap of two sides on the way to the track shows: 7
        // must come out as topCutImage, 8 as bottomCutImage, 9 as leftCutImage and 10 as
        // rightCutImage.
        top = 7;
        base = 8;
        left = 9;
        right = 10;
    }
    bool imageLimits(const QString &, const Unit &, const PdmDepthVisualizationMode &, double &upper, double &lower,
                     QString *message) const
    {
        // The unit is ignored, so the limits 1 and 2 arrive even though the test has no log track
        // to take a unit from.
        upper = 1;
        lower = 2;
        if (message)
            *message = QStringLiteral("ok");
        return true;
    }
};

// Qt Test runs initTestCase() once, and init() and cleanup() around every data row. A _data
// function runs before init(), when the wells and curves of its rows do not exist yet. That is why
// states and expected texts name objects by tokens such as @GR1, which the test body turns into
// real ids through withIds().
class TstPdmvMultiWellStateReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void displayLevel_data();
    void displayLevel();
    void workDatum();
    void trackLevel_data();
    void trackLevel();
    void conversions_data();
    void conversions();
    void logTrack_data();
    void logTrack();
    void classTracks_data();
    void classTracks();
    void layerColumnsShareTheWell();
    void imageTrack_data();
    void imageTrack();
    void imageManagerAnswers_data();
    void imageManagerAnswers();
    void untrustedCounts_data();
    void untrustedCounts();
    void whatMultiDisplayReceives();

private:
    // The state with its tokens (@W1, @GR1...) replaced by the ids of the fixture's objects.
    QVariantMap withIds(const QVariantMap &state) const;
    // The text form serves the expected dumps, which contain curve ids, and the map form uses it
    // for its keys and text values.
    QString withIds(QString text) const;
    // Reads the state into a new display table and gives its dump (and out); the Lua stack
    // must be left as found.
    QString read(const QVariantMap &state, PdmvMultiWellStateReader::Output *out = nullptr,
                 const PdmDepthVisualizationMode &datum = PdmDepthVisualizationMode());
    // The dump of the first track of the first well.
    QString firstTrack(const QVariantMap &state);
    // Writes the whole Output except the work datum, which has a test of its own, as one line that
    // a data row can state.
    QString outputs(const PdmvMultiWellStateReader::Output &out) const;

    std::unique_ptr<PdmvColumnWell> m_col;
    // The panel's wells, of which the first three have tokens. The data manager of the first one
    // is handed to the reader for the whole display.
    std::vector<PdmvTstWell> m_wells;
    PdmSharedNumericCurve m_lito;
    PdmSharedTextCurve m_litoText;
    PdmSharedTextCurve m_text;
    TstMwsImages m_images;
    // The curves handed to the reader as shown. NPHI and the lithology curves are not among them:
    // a log track must drop such curves, while a lithology track must still find its own.
    QList<PdmSharedCurve> m_shown;
    // A list and not a map, because the replacement depends on the order of the entries.
    QList<std::pair<QString, QString>> m_tokens;
    // Declared before m_host, which is built on a raw pointer to it. Members are destroyed in
    // reverse order, so the graphic goes first even if cleanup() has not run.
    std::unique_ptr<PdmvCanvas> m_canvas;
    std::unique_ptr<PdmvGraphic> m_host;
};

void TstPdmvMultiWellStateReader::initTestCase()
{
    QString message;
    // Done once for the whole run; the display script that init() loads is named without a folder.
    // A failure here fails the test program before any row is run.
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_TEST_DATA "/pdmv/multistate"), &message), qPrintable(message));
}

void TstPdmvMultiWellStateReader::init()
{
    // The whole fixture is made anew for each data row, so a test may change it, as imageTrack()
    // does with the unit of the first well's index, without effect on later rows.
    m_col = std::make_unique<PdmvColumnWell>();
    QVERIFY2(m_col->project.ok, qPrintable(m_col->project.message));
    PdmvTstPanelOptions panel;
    panel.well.rows = 40;
    panel.well.step = 5.0;
    m_wells = pdmvTstMakePanel(panel);
    // The reader gets this one manager, so the curves made below by hand have to be added to its
    // map as well as to their group. Without that their ids would belong to nothing the manager
    // knows.
    PdmDataManager *dm = m_wells[0].dm.get();
    PdmvTstWell &first = m_wells[0];
    // A text curve on the ordinary depth index, with one empty string for each of the 40 rows. It
    // goes into the shown list, so when a log track drops it the reason is its kind and not that
    // it was hidden.
    m_text = pdmvTstShared(&first, new PdmTextCurve(QStringLiteral("TXT"), first.dm.get()));
    m_text->loadData();
    m_text->setData(QVector<QString>(panel.well.rows));
    first.group->addCurve(m_text, first.group);
    dm->addObjectToMap(m_text);
    // Lithology codes on an interval index of the first well.
    m_col->well = first.well;
    // Three intervals that touch: 1000 to 1050, 1050 to 1100 and 1100 to 1150. Tops and bases are
    // separate lists and pair by position, as do the three values of each curve below.
    const PdmSharedCurveGroup intervals =
        m_col->intervalGroup(QStringLiteral("LITOLOGIA"), {1000, 1050, 1100}, {1050, 1100, 1150});
    m_lito = m_col->numericCurve(intervals, QStringLiteral("LITO"), QStringLiteral("LithologyInternalCode"), {3, 5, 1});
    // Shares the intervals with the code curve but holds texts, so that the lithology track can be
    // seen to refuse a curve for its type alone.
    m_litoText = m_col->textCurve(intervals, QStringLiteral("LITOTXT"), QString(), {"a", "b", "c"});
    dm->addObjectToMap(m_lito);
    dm->addObjectToMap(m_litoText);

    m_shown.clear();
    for (const PdmvTstWell &w : m_wells)
        m_shown << w.gr << w.rhob << w.res << w.vsh;
    m_shown << m_text;
    // A token that begins with another must come before it. With "@LITO" first, "@LITOTXT" would
    // turn into the lithology id followed by "TXT". @GONE stands for an id that no object of the
    // fixture is expected to have.
    m_tokens = {{QStringLiteral("@LITOTXT"), m_litoText->id().toString()},
                {QStringLiteral("@LITO"), m_lito->id().toString()},
                {QStringLiteral("@NPHI1"), first.nphi->id().toString()},
                {QStringLiteral("@RHOB1"), first.rhob->id().toString()},
                {QStringLiteral("@RES1"), first.res->id().toString()},
                {QStringLiteral("@VSH1"), first.vsh->id().toString()},
                {QStringLiteral("@TXT1"), m_text->id().toString()},
                {QStringLiteral("@GR1"), first.gr->id().toString()},
                {QStringLiteral("@GR2"), m_wells[1].gr->id().toString()},
                {QStringLiteral("@GR3"), m_wells[2].gr->id().toString()},
                {QStringLiteral("@GONE"), QStringLiteral("987654321")},
                {QStringLiteral("@W1"), m_wells[0].well->id().toString()},
                {QStringLiteral("@W2"), m_wells[1].well->id().toString()},
                {QStringLiteral("@W3"), m_wells[2].well->id().toString()}};

    m_images.images.clear();
    // The image source is a plain member that lives through all rows, so calls noted for an
    // earlier row would otherwise count in the comparison of this one.
    m_images.asked.clear();
    // The limits of the two cores differ, 1010 to 1020 and 1030 to 1040, so values given to the
    // wrong image show.
    m_images.images.insert(QStringLiteral("core1"), {QStringLiteral("/img/core1.png"), {1, 2, 3, 4}, 1010, 1020, true});
    m_images.images.insert(QStringLiteral("core3"), {QStringLiteral("/img/core3.png"), {0, 0, 5, 6}, 1030, 1040, true});
    m_images.images.insert(QStringLiteral("nolimits"), {QStringLiteral("/img/n.png"), {}, 0, 0, false});

    // The graphic keeps working on this canvas through a raw pointer, so the canvas is made first
    // and released last.
    m_canvas = std::make_unique<PdmvCanvas>(nullptr);
    m_host = std::make_unique<PdmvGraphic>(m_canvas.get());
    QString message;
    // Loads the script into the Lua state of this graphic. The tests build their tables in the
    // same state, and whatMultiDisplayReceives() calls the global "MultiDisplay" there.
    QVERIFY2(m_host->loadDisplayScript(QStringLiteral("displayFunctions.lua"), &message), qPrintable(message));
}

void TstPdmvMultiWellStateReader::cleanup()
{
    // The graphic goes before the canvas it was built on, and both before the wells and curves
    // that the sources in its toolkit pool refer to. The column fixture, made first, is released
    // last.
    m_host.reset();
    m_canvas.reset();
    m_lito.reset();
    m_litoText.reset();
    m_text.reset();
    m_shown.clear();
    m_wells.clear();
    m_col.reset();
}

QString TstPdmvMultiWellStateReader::withIds(QString text) const
{
    // Runs through the tokens in list order over the whole text, so several in one value are all
    // replaced: "@GONE;@GR1" becomes two ids with the separator between them.
    for (const auto &token : m_tokens)
        text.replace(token.first, token.second);
    return text;
}

QVariantMap TstPdmvMultiWellStateReader::withIds(const QVariantMap &state) const
{
    QVariantMap result;
    // Keys are translated as well as values, since the fill keys carry a curve id in their name:
    // "curve@RES1_1_fillMode" belongs to dimension 1 of RES.
    for (auto it = state.cbegin(); it != state.cend(); ++it) {
        // Only text values are searched. Blobs are byte arrays and pass unchanged, because a
        // replacement inside them could damage the stored colour or font.
        const QVariant value = it.value().typeId() == QMetaType::QString ? QVariant(withIds(it.value().toString()))
                                                                          : it.value();
        result.insert(withIds(it.key()), value);
    }
    return result;
}

QString TstPdmvMultiWellStateReader::read(const QVariantMap &state, PdmvMultiWellStateReader::Output *out,
                                          const PdmDepthVisualizationMode &datum)
{
    LuaEnv *env = m_host->luaEnv();
    lua_State *L = env->state();
    // Kept from before the table is made, so that the final lua_settop removes both the table and
    // the pushed copy, whatever else was added in between.
    const int top = lua_gettop(L);
    QString text;
    {
        const LuaRef display = LuaRef::createTable(env);
        // Measured after createTable, which leaves its table on the stack, so that only what the
        // reader itself leaves behind or removes counts as a move.
        const int withTable = lua_gettop(L);
        PdmvMultiWellStateReader::Input input;
        // All wells of the panel are offered, also those the state does not name. The reader has
        // to pick by id, and the order of the columns comes from the state.
        for (const PdmvTstWell &w : m_wells)
            input.wells << w.well;
        input.curves = m_shown;
        input.dataManager = m_wells[0].dm.get();
        input.layerManager = m_col->layers();
        input.images = &m_images;
        input.workDatum = datum;
        PdmvMultiWellStateReader::Output output;
        // The result is not looked at here because a state without wells is also read this way.
        // Such a case shows in the dump and in the message of the output.
        PdmvMultiWellStateReader::read(m_host.get(), withIds(state), display, input, &output);
        // Comes back as the text of the read, so a moved stack appears as a difference from the
        // expected dump, with the number of slots.
        if (lua_gettop(L) != withTable)
            return QStringLiteral("stack moved by %1").arg(lua_gettop(L) - withTable);
        display.push();
        text = pdmvLuaDump(L, -1, 0, tstDescribe);
        if (out)
            *out = output;
    }
    lua_settop(L, top);
    return text;
}

QString TstPdmvMultiWellStateReader::firstTrack(const QVariantMap &state)
{
    // Cuts one track out of the full dump. When the dump does not begin with a first well that has
    // a first track, the whole text is returned, so the failing comparison shows what was there.
    const QString all = read(state);
    const QString head = QStringLiteral("{[1]={[1]=");
    if (!all.startsWith(head))
        return all;
    // The track table: from its opening brace to the matching one.
    int depth = 0;
    // Starts on the track's opening brace, right after the ten characters of the head. For "{a=1}"
    // the depth goes to 1 at position 10 and back to 0 at position 14, which gives a length of 14
    // - 10 + 1 = 5. Braces inside quoted values would be counted too.
    for (int i = head.size(); i < all.size(); ++i) {
        if (all.at(i) == QLatin1Char('{'))
            ++depth;
        else if (all.at(i) == QLatin1Char('}') && --depth == 0)
            return all.mid(head.size(), i - head.size() + 1);
    }
    return all;
}

QString TstPdmvMultiWellStateReader::outputs(const PdmvMultiWellStateReader::Output &out) const
{
    QStringList wells, positions;
    for (const PdmSharedWell &well : out.wells)
        wells << well->name();
    for (double p : out.positions)
        positions << QString::number(p);
    // The four lists of types are separated by bars and their entries by commas, so "A,B|C|T|Q" is
    // one value for each list and "|||" means that all four are empty. The message stands in
    // quotes, which makes an empty one visible.
    return QStringLiteral("wells=%1 n=%2 pos=%3 start=%4 stop=%5 types=%6|%7|%8|%9 alpha=%10 tag=%11 '%12'")
        .arg(wells.join(QLatin1Char(',')))
        .arg(out.wellCount)
        .arg(positions.join(QLatin1Char(',')))
        .arg(out.startPos)
        .arg(out.stopPos)
        .arg(out.layerOverVisibleTypes.join(QLatin1Char(',')), out.layerBetweenVisibleTypes.join(QLatin1Char(',')),
             out.markerOverVisibleTypes.join(QLatin1Char(',')), out.markerBetweenVisibleTypes.join(QLatin1Char(',')))
        .arg(out.layerTransparency)
        .arg(out.tagId)
        .arg(out.message);
}

void TstPdmvMultiWellStateReader::displayLevel_data()
{
    QTest::addColumn<QVariantMap>("state");
    QTest::addColumn<QString>("dump");
    QTest::addColumn<QString>("outputs");
    // The second well is not found, so each row also checks that what belongs to the third moves
    // up one place. Only the first and third have keys that reach their tables.
    const QVariantMap threeWells{{QStringLiteral("nWell"), 3},
                                 {QStringLiteral("well1_id"), QStringLiteral("@W1")},
                                 {QStringLiteral("well2_id"), QStringLiteral("@GONE")},
                                 {QStringLiteral("well3_id"), QStringLiteral("@W3")},
                                 {QStringLiteral("well1_displayPosition"), 10.0},
                                 {QStringLiteral("well2_displayPosition"), 50.0},
                                 {QStringLiteral("well3_displayPosition"), 90.0},
                                 {QStringLiteral("well3_showWellName"), true},
                                 {QStringLiteral("well1_wellHeaderColor"), tstBlob(QColor(10, 20, 30))}};
    // Takes the state by value, so threeWells stays as it is for the next row. An existing key is
    // overwritten, which the row with a well named twice relies on.
    auto with = [&](QVariantMap state, const QVariantMap &more) {
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            state.insert(it.key(), it.value());
        return state;
    };
    // Numbered by the wells found, not by the stored number: the name flag of "well3" is expected
    // in table 2, with no gap for the missing one.
    const QString wellTables =
        QStringLiteral("[1]={wellHeaderColor=<SgColor 10,20,30>},[2]={showWellName=true}");
    // The position 50 of the missing well is gone with it. The other values are what the reader
    // gives when the state has no such keys, among them 76 for the transparency.
    const QString found = QStringLiteral("wells=W1,W3 n=2 pos=10,90 start=0 stop=0 types=||| alpha=76 tag=0 ''");

    // With no well the display table still gets its position type, as an empty text, and the
    // output carries the message for the user.
    QTest::newRow("no wells") << QVariantMap{{QStringLiteral("nWell"), 0}} << QStringLiteral("{displayPositionType=\"\"}")
                              << QStringLiteral("wells= n=0 pos= start=0 stop=0 types=||| alpha=76 tag=0 "
                                                "'Nenhum dado visualizável encontrado'");
    QTest::newRow("second well gone")
        << threeWells << QStringLiteral("{%1,displayPositionType=\"\"}").arg(wellTables) << found;
    // The datum depths pair with the well tables: the missing well's entry goes, the base follows
    // its well.
    QTest::newRow("datum of the wells found")
        << with(threeWells, {{QStringLiteral("datumDepths"), QStringLiteral("100;200;300")},
                             {QStringLiteral("datumBase"), 2}})
        << QStringLiteral("{%1,datumBase=2,datumDepths={[1]=100,[2]=300},displayPositionType=\"\"}").arg(wellTables)
        << found;
    // Base 1 is the missing second well. Depths without their reference would mean nothing, so the
    // expected table has neither the base nor the list.
    QTest::newRow("datum base well gone")
        << with(threeWells, {{QStringLiteral("datumDepths"), QStringLiteral("100;200;300")},
                             {QStringLiteral("datumBase"), 1}})
        << QStringLiteral("{%1,displayPositionType=\"\"}").arg(wellTables) << found;
    // The empty part after the last separator is not counted, so the list still has three depths
    // for three wells. Base 0 becomes 1 in the table.
    QTest::newRow("datum trailing separator, base 0")
        << with(threeWells, {{QStringLiteral("datumDepths"), QStringLiteral("100;200;300;")},
                             {QStringLiteral("datumBase"), 0}})
        << QStringLiteral("{%1,datumBase=1,datumDepths={[1]=100,[2]=300},displayPositionType=\"\"}").arg(wellTables)
        << found;
    // Four depths cannot be paired with three wells, so the whole list is dropped and not cut to
    // length.
    QTest::newRow("datum one part more")
        << with(threeWells, {{QStringLiteral("datumDepths"), QStringLiteral("100;200;300;400")}})
        << QStringLiteral("{%1,displayPositionType=\"\"}").arg(wellTables) << found;
    // One part that is not a number drops the whole list. Keeping the rest would shift depths to
    // the wrong wells or leave a hole.
    QTest::newRow("datum not a number")
        << with(threeWells, {{QStringLiteral("datumDepths"), QStringLiteral("100;200;x")}})
        << QStringLiteral("{%1,displayPositionType=\"\"}").arg(wellTables) << found;
    // The stored keys go two ways: the colour and position type into the Lua table, the rest only
    // into the output. Empty parts of the type lists are skipped wherever they stand, so "A;;B"
    // gives A and B, "T;" gives T and ";Q" gives Q.
    QTest::newRow("display keys")
        << with(threeWells,
                {{QStringLiteral("tagId"), 7},
                 {QStringLiteral("displayColor"), tstBlob(QColor(255, 0, 0))},
                 {QStringLiteral("displayPositionType"), QStringLiteral("user")},
                 {QStringLiteral("startPos"), -5.0},
                 {QStringLiteral("stopPos"), 105.0},
                 {QStringLiteral("layerOverVisibleTypes"), QStringLiteral("A;;B")},
                 {QStringLiteral("layerBetweenVisibleTypes"), QStringLiteral("C")},
                 {QStringLiteral("markerOverVisibleTypes"), QStringLiteral("T;")},
                 {QStringLiteral("markerBetweenVisibleTypes"), QStringLiteral(";Q")},
                 {QStringLiteral("layerTransparency"), 120}})
        << QStringLiteral("{%1,displayColor=<SgColor 255,0,0>,displayPositionType=\"user\"}").arg(wellTables)
        << QStringLiteral("wells=W1,W3 n=2 pos=10,90 start=-5 stop=105 types=A,B|C|T|Q alpha=120 tag=7 ''");
    // A value out of range is not limited to the nearest end but replaced by the default: 1000
    // gives 76, as if the key were absent.
    QTest::newRow("transparency out of range")
        << with(threeWells, {{QStringLiteral("layerTransparency"), 1000}})
        << QStringLiteral("{%1,displayPositionType=\"\"}").arg(wellTables) << found;
    // A well named twice is one column.
    QTest::newRow("well named twice")
        << with(threeWells, {{QStringLiteral("well2_id"), QStringLiteral("@W1")}})
        << QStringLiteral("{%1,displayPositionType=\"\"}").arg(wellTables) << found;
}

void TstPdmvMultiWellStateReader::displayLevel()
{
    QFETCH(QVariantMap, state);
    QFETCH(QString, dump);
    QFETCH(QString, outputs);
    PdmvMultiWellStateReader::Output out;
    QCOMPARE(read(state, &out), dump);
    // The fetched column hides the member function of the same name inside this body, hence the
    // explicit this.
    QCOMPARE(this->outputs(out), outputs);
}

void TstPdmvMultiWellStateReader::workDatum()
{
    // Without a stored datum the caller's comes back unchanged. Its flag is true, so it differs
    // from the stored one below in both parts.
    const PdmDepthVisualizationMode callers(PdmDepthVisualizationMode::SeaLevel, true);
    const QVariantMap state{{QStringLiteral("nWell"), 1}, {QStringLiteral("well1_id"), QStringLiteral("@W1")}};
    PdmvMultiWellStateReader::Output out;
    read(state, &out, callers);
    QVERIFY(out.workDatum == callers);

    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The stored form is a 32-bit number for the datum followed by a bool. Writer and reader must
    // agree on the widths: a plain enum in the stream could take another size.
    stream << qint32(PdmDepthVisualizationMode::RotaryTable) << false;
    QVariantMap withDatum = state;
    withDatum.insert(QStringLiteral("workDatum"), bytes);
    read(withDatum, &out, callers);
    QVERIFY(out.workDatum == PdmDepthVisualizationMode(PdmDepthVisualizationMode::RotaryTable, false));
    // An unreadable one changes nothing.
    withDatum.insert(QStringLiteral("workDatum"), QByteArray("\x01", 1));
    read(withDatum, &out, callers);
    QVERIFY(out.workDatum == callers);
}

void TstPdmvMultiWellStateReader::trackLevel_data()
{
    QTest::addColumn<QVariantMap>("state");
    QTest::addColumn<QString>("track");
    const QString common = tstCommon();
    // What a depth track gets when nothing is stored: manual limits from 0 to 0, linear, and no
    // minor labels. A missing key thus still gives a field here, unlike the track size, which
    // stays absent.
    const QString depth = QStringLiteral("indexAutoMode=false,indexFirst=0,indexLast=0,indexLog=false,"
                                         "indexShowMinor=false,");
    // The part shared by the kinds that have a vertical title flag. The kinds at the end of this
    // function do not get titleVertical, so their rows write the fields out.
    const QString shared = QStringLiteral("templateName=\"\",titleFont=%F,"
                                          "titleTextMinSize=0,titleTextSize=0,titleVertical=false,trackId=0");

    QTest::newRow("depth, bare") << tstOneTrack(0, {}) << QStringLiteral("{%1%2}").arg(depth, shared);
    // A size that cannot be read as a number is treated like a missing one: no trackSize field,
    // and not a track of width 0.
    QTest::newRow("depth, size not a number")
        << tstOneTrack(0, {{QStringLiteral("size"), QStringLiteral("wide")}})
        << QStringLiteral("{%1%2}").arg(depth, shared);
    // The keys of a track are its prefix's only: those of the tracks beside it in the map (the
    // tenth before it, the second after it) stay theirs.
    QVariantMap neighbours = tstOneTrack(0, {});
    // In the sorted map "well1_track10_" stands just before "well1_track1_", because the digit 0
    // sorts before the underscore. A search by the prefix without its underscore would take this
    // size for the first track.
    neighbours.insert(QStringLiteral("well1_track10_size"), 40.0);
    neighbours.insert(QStringLiteral("well1_track2_size"), 50.0);
    neighbours.insert(QStringLiteral("well1_track2_id"), 7);
    QTest::newRow("depth, the neighbours' keys") << neighbours << QStringLiteral("{%1%2}").arg(depth, shared);
    // Zero is a stored value and must arrive as trackSize=0, whereas an absent size gives no field
    // at all.
    QTest::newRow("depth, size 0") << tstOneTrack(0, {{QStringLiteral("size"), 0.0}})
                                   << QStringLiteral("{%1%2,trackSize=0}").arg(depth, shared);
    // In automatic mode the first and last depth are left out, even though a first depth of 5 is
    // stored, and the inversion flag takes their place.
    QTest::newRow("depth, automatic")
        << tstOneTrack(0, {{QStringLiteral("autoMode"), true}, {QStringLiteral("inv"), true},
                           {QStringLiteral("first"), 5.0}, {QStringLiteral("template"), QStringLiteral("DepthTrack")},
                           {QStringLiteral("id"), 12}, {QStringLiteral("size"), 80.4}})
        << QStringLiteral("{indexAutoMode=true,indexInv=true,indexLog=false,indexShowMinor=false,"
                          "templateName=\"DepthTrack\",titleFont=%F,titleTextMinSize=0,"
                          "titleTextSize=0,titleVertical=false,trackId=12,trackSize=80.4}");
    // The fields of a dump stand in character order, so the optional ones have fixed places: the
    // format after indexFirst, the steps after indexLog. Each argument has to bring its own
    // trailing comma.
    auto depthWith = [&](const QString &first, const QString &last) {
        return QStringLiteral("{indexAutoMode=false,indexFirst=0,%1indexLast=0,indexLog=false,%2indexShowMinor=false,%3}")
            .arg(first, last, shared);
    };
    // Without the mode key the stored steps decide. Both present mean a manual spacer; with one of
    // them missing, as in the next row, the spacer counts as automatic and neither step is passed
    // on.
    QTest::newRow("depth, spacer absent, both steps")
        << tstOneTrack(0, {{QStringLiteral("minor"), 5.0}, {QStringLiteral("major"), 25.0}})
        << depthWith(QString(), QStringLiteral("indexMajor=25,indexMinor=5,"));
    QTest::newRow("depth, spacer absent, one step")
        << tstOneTrack(0, {{QStringLiteral("minor"), 5.0}}) << QStringLiteral("{%1%2}").arg(depth, shared);
    // A stored automatic mode wins over the steps: both are there and neither reaches the table.
    QTest::newRow("depth, spacer automatic")
        << tstOneTrack(0, {{QStringLiteral("autoSpacerMode"), true}, {QStringLiteral("minor"), 5.0},
                           {QStringLiteral("major"), 25.0}})
        << QStringLiteral("{%1%2}").arg(depth, shared);
    // A stored manual mode needs no complete pair, unlike the case without the key: the missing
    // minor step is given as 0.
    QTest::newRow("depth, spacer manual")
        << tstOneTrack(0, {{QStringLiteral("autoSpacerMode"), false}, {QStringLiteral("major"), 25.0}})
        << depthWith(QString(), QStringLiteral("indexMajor=25,indexMinor=0,"));
    QTest::newRow("depth, good format") << tstOneTrack(0, {{QStringLiteral("format"), QStringLiteral("%.2f m")}})
                                        << depthWith(QStringLiteral("indexFormat=\"%.2f m\","), QString());
    QTest::newRow("depth, the toolkit's format") << tstOneTrack(0, {{QStringLiteral("format"), QStringLiteral("%M")}})
                                                 << depthWith(QStringLiteral("indexFormat=\"%M\","), QString());
    // A format from project data never reaches the toolkit unchecked.
    QTest::newRow("depth, hostile format") << tstOneTrack(0, {{QStringLiteral("format"), QStringLiteral("%s%n")}})
                                           << depthWith(QStringLiteral("indexFormat=\"%g\","), QString());
    // The subtitle text is what switches its group of fields on. A colour alone leaves no trace in
    // the table.
    QTest::newRow("ihc, subtitle colour without subtitle")
        << tstOneTrack(5, {{QStringLiteral("subtitleColor"), tstBlob(QColor(1, 2, 3))}})
        << QStringLiteral("{%1}").arg(shared);
    // The vertical flag turns the subtitle font by 90 degrees. The font colour goes into the font,
    // while the separate subtitleColor has no stored key here and is black.
    QTest::newRow("biostrat, vertical subtitle with font colour")
        << tstOneTrack(8, {{QStringLiteral("subtitle"), QStringLiteral("Zonas")},
                           {QStringLiteral("subtitleVertical"), true},
                           {QStringLiteral("subtitleHeight"), 14.5},
                           {QStringLiteral("subtitleFont"), tstBlob(tstFont(false, QFont::Bold))},
                           {QStringLiteral("subtitleFontColor"), tstBlob(QColor(0, 0, 255))},
                           {QStringLiteral("subtitleColspan"), 2}})
        << QStringLiteral("{subtitle=\"Zonas\",subtitleColor=<SgColor 0,0,0>,subtitleColspan=2,"
                          "subtitleFont=<SgFont Arial 9 0,0,255 s2 a8 90>,subtitleHeight=14.5,subtitleVertical=true,%1}")
               .arg(shared);
    // A subtitle font is passed on only together with its colour: here the font is stored without
    // one, so no subtitleFont appears, while both text sizes do.
    QTest::newRow("ihc, subtitle font without its colour")
        << tstOneTrack(5, {{QStringLiteral("subtitle"), QStringLiteral("IHC")},
                           {QStringLiteral("subtitleFont"), tstBlob(tstFont(false, QFont::Bold))},
                           {QStringLiteral("subtitleTextSize"), 9},
                           {QStringLiteral("subtitleMinTextSize"), 6}})
        << QStringLiteral("{subtitle=\"IHC\",subtitleColor=<SgColor 0,0,0>,subtitleMinTextSize=6,subtitleTextSize=9,%1}")
               .arg(shared);
    // Holds a vertical title flag and a subtitle on purpose: the kinds read with these keys below
    // must not pass either of them on.
    const QVariantMap commonKeys{{QStringLiteral("titleFont"), tstBlob(tstFont(true, QFont::Normal))},
                                 {QStringLiteral("titleFontColor"), tstBlob(QColor(9, 8, 7))},
                                 {QStringLiteral("titleAngle"), 45.0},
                                 {QStringLiteral("headerTextSize"), 11},
                                 {QStringLiteral("headerMinTextSize"), 7},
                                 {QStringLiteral("headerColor"), tstBlob(QColor(200, 200, 200))},
                                 {QStringLiteral("backgroundColor"), tstBlob(QColor(255, 255, 240))},
                                 {QStringLiteral("titleVertical"), true},
                                 {QStringLiteral("subtitle"), QStringLiteral("x")}};
    // A colour blob met again (the title font's, then the header's) and another after it.
    QTest::newRow("colours met again")
        << tstOneTrack(3, {{QStringLiteral("titleFont"), tstBlob(tstFont(true, QFont::Normal))},
                           {QStringLiteral("titleFontColor"), tstBlob(QColor(9, 8, 7))},
                           {QStringLiteral("headerColor"), tstBlob(QColor(9, 8, 7))},
                           {QStringLiteral("backgroundColor"), tstBlob(QColor(255, 255, 240))}})
        << QStringLiteral("{backgroundColor=<SgColor 255,255,240>,headerColor=<SgColor 9,8,7>,"
                          "templateName=\"\",titleFont=<SgFont Arial 9 9,8,7 s3 a8 0>,titleTextMinSize=0,"
                          "titleTextSize=0,trackId=0}");
    // Classes between horizons or layers, and unknown kinds: only what every track has.
    for (int type : {3, 4, 42}) {
        QTest::addRow("kind %d", type)
            << tstOneTrack(type, commonKeys)
            << QStringLiteral("{backgroundColor=<SgColor 255,255,240>,headerColor=<SgColor 200,200,200>,"
                              "templateName=\"\",titleFont=<SgFont Arial 9 9,8,7 s3 a8 45>,titleTextMinSize=7,"
                              "titleTextSize=11,trackId=0}");
    }
}

void TstPdmvMultiWellStateReader::trackLevel()
{
    QFETCH(QVariantMap, state);
    QFETCH(QString, track);
    // The track is compared without the rest of the display, so these rows do not depend on the
    // fields at well or display level.
    QVERIFY(tstSame(firstTrack(state), tstFonts(track)));
}

void TstPdmvMultiWellStateReader::conversions_data()
{
    QTest::addColumn<QVariant>("color");
    QTest::addColumn<QVariant>("font");
    QTest::addColumn<QVariant>("pen");
    QTest::addColumn<QString>("expected");
    const QVariant red = tstBlob(QColor(255, 0, 0));
    const QVariant plain = tstBlob(tstFont(false, QFont::Normal));
    const QVariant solid = tstBlob(QPen(QColor(1, 2, 3), 2.0));
    // Pens read as line style, width and width unit: "ls1 w2 u0" is a solid line of width 2.
    QTest::newRow("red, plain, solid pen") << red << plain << solid
                                           << QStringLiteral("<SgColor 255,0,0> <SgFont Arial 9 255,0,0 s1 a8 0> "
                                                             "<SgPen 1,2,3 ls1 w2 u0>");
    // An empty blob gives the defaults, not a missing field: black, the platform's font, and a
    // solid black pen of width 1.
    QTest::newRow("empty blobs") << QVariant(QByteArray()) << QVariant(QByteArray()) << QVariant(QByteArray())
                                 << QStringLiteral("<SgColor 0,0,0> %F <SgPen 0,0,0 ls1 w1 u0>");
    QTest::newRow("italic, bold") << red << tstBlob(tstFont(true, QFont::Bold)) << solid
                                  << QStringLiteral("<SgColor 255,0,0> <SgFont Arial 9 255,0,0 s4 a8 0> "
                                                    "<SgPen 1,2,3 ls1 w2 u0>");
    QTest::newRow("italic, normal") << red << tstBlob(tstFont(true, QFont::Normal)) << solid
                                    << QStringLiteral("<SgColor 255,0,0> <SgFont Arial 9 255,0,0 s3 a8 0> "
                                                      "<SgPen 1,2,3 ls1 w2 u0>");
    QTest::newRow("plain, bold") << red << tstBlob(tstFont(false, QFont::Bold)) << solid
                                 << QStringLiteral("<SgColor 255,0,0> <SgFont Arial 9 255,0,0 s2 a8 0> "
                                                   "<SgPen 1,2,3 ls1 w2 u0>");
    // Setting a dash pattern turns the pen's style into Qt's custom dash, which is expected as
    // line style 0. The width is kept with its fraction, 1.5 and not 1 or 2.
    QPen custom(QColor(4, 5, 6), 1.5);
    custom.setDashPattern({1.0, 2.0});
    QTest::newRow("custom dash draws no line, width kept as widthF")
        << red << plain << tstBlob(custom)
        << QStringLiteral("<SgColor 255,0,0> <SgFont Arial 9 255,0,0 s1 a8 0> <SgPen 4,5,6 ls0 w1.5 u0>");
    // A stored width of 0 stays 0 and is not replaced by the default width of 1.
    QPen dotted(QColor(7, 7, 7), 0.0, Qt::DotLine);
    QTest::newRow("dotted") << red << plain << tstBlob(dotted)
                            << QStringLiteral("<SgColor 255,0,0> <SgFont Arial 9 255,0,0 s1 a8 0> "
                                              "<SgPen 7,7,7 ls3 w0 u0>");
    // Bytes that are not a blob of the kind, or too long, read as absent.
    QTest::newRow("text and oversized blobs")
        << QVariant(QStringLiteral("red")) << QVariant(QByteArray(kPdmvStateBlobMaxBytes + 1, '\x01')) << QVariant(7)
        << QStringLiteral("<SgColor 0,0,0> %F <SgPen 0,0,0 ls1 w1 u0>");
}

void TstPdmvMultiWellStateReader::conversions()
{
    QFETCH(QVariant, color);
    QFETCH(QVariant, font);
    QFETCH(QVariant, pen);
    QFETCH(QString, expected);
    // A log track without curves: its header colour, its title font (coloured like the header)
    // and its horizontal major grid pen.
    const QString track = firstTrack(tstOneTrack(1, {{QStringLiteral("headerColor"), color},
                                                     {QStringLiteral("titleFont"), font},
                                                     {QStringLiteral("titleFontColor"), color},
                                                     {QStringLiteral("hGridMajorPen"), pen}}));
    // Takes the text from after "name=" to the next closing bracket, so from "headerColor=<SgColor
    // 255,0,0>," it returns "<SgColor 255,0,0>". This works only for toolkit values, which end in
    // that bracket. A missing field is named in the result and fails the comparison.
    auto field = [&](const QString &name) {
        const int at = track.indexOf(name + QLatin1Char('='));
        if (at < 0)
            return QStringLiteral("(no %1)").arg(name);
        const int start = at + name.size() + 1;
        return track.mid(start, track.indexOf(QLatin1Char('>'), start) - start + 1);
    };
    QCOMPARE(QStringList({field(QStringLiteral("headerColor")), field(QStringLiteral("titleFont")),
                          field(QStringLiteral("hMajorPen"))})
                 .join(QLatin1Char(' ')),
             tstFonts(expected));
}

void TstPdmvMultiWellStateReader::logTrack_data()
{
    QTest::addColumn<QVariantMap>("state");
    QTest::addColumn<QString>("track");
    // The two grid texts are what a log track gets with no grid keys: hidden, not regular, and
    // with default pens for both steps. The steps themselves are absent.
    const QString grids = QStringLiteral("hGridVisible=false,hMajorPen=<SgPen 0,0,0 ls1 w1 u0>,"
                                         "hMinorPen=<SgPen 0,0,0 ls1 w1 u0>,hRegularGrid=false,");
    const QString vgrids = QStringLiteral("vGridVisible=false,vMajorPen=<SgPen 0,0,0 ls1 w1 u0>,"
                                          "vMinorPen=<SgPen 0,0,0 ls1 w1 u0>,vRegularGrid=false");
    const QString tail = QStringLiteral("templateName=\"\",%1,trackId=0,").arg(tstCommon());
    // Marker 4 stands before marker 3 because fields are in character order with capitals first:
    // hRegularGrid comes before height, which is the extra field passed as the third argument.
    auto track = [&](const QString &axes, const QString &curves, const QString &more = QString()) {
        return QStringLiteral("{axes={%1},curves={%2},%4%3%5%6}").arg(axes, curves, more, grids, tail, vgrids);
    };
    const QString gr = QStringLiteral("{dataSrc=<SgDataSrc log GR 0>,dim=0,id=\"@GR1\",semantic=\"gr\",type=0}");

    // An empty curve list must not end the reading of the track early. The axis has no keys of its
    // own and shows the defaults, with id 0 at Lua index 1. The vertical step of 3 is not passed
    // on, since that side has no regular grid.
    QTest::newRow("empty curves, axes and grids still read")
        << tstOneTrack(1, {{QStringLiteral("curves"), QString()},
                           {QStringLiteral("axis"), 1},
                           {QStringLiteral("hRegularGrid"), true},
                           {QStringLiteral("hGridMajor"), 50.0},
                           {QStringLiteral("hGridMinor"), 10.0},
                           {QStringLiteral("vGridMajor"), 3.0}})
        << QStringLiteral("{axes={[1]={hasMaster=false,header=1,id=0,vertical=false}},curves={},hGridMajor=50,"
                          "hGridMinor=10,hGridVisible=false,hMajorPen=<SgPen 0,0,0 ls1 w1 u0>,"
                          "hMinorPen=<SgPen 0,0,0 ls1 w1 u0>,hRegularGrid=true,%1%2}")
               .arg(tail, vgrids);
    // Pens met again (both sides' major the same, both minor another) each read as stored.
    const QVariant solidPen = tstBlob(QPen(QColor(1, 2, 3), 2.0));
    const QVariant dottedPen = tstBlob(QPen(QColor(7, 7, 7), 0.0, Qt::DotLine));
    QTest::newRow("grid pens met again")
        << tstOneTrack(1, {{QStringLiteral("curves"), QString()},
                           {QStringLiteral("axis"), 1},
                           {QStringLiteral("hGridMajorPen"), solidPen},
                           {QStringLiteral("hGridMinorPen"), dottedPen},
                           {QStringLiteral("vGridMajorPen"), solidPen},
                           {QStringLiteral("vGridMinorPen"), dottedPen}})
        << QStringLiteral("{axes={[1]={hasMaster=false,header=1,id=0,vertical=false}},curves={},"
                          "hGridVisible=false,hMajorPen=<SgPen 1,2,3 ls1 w2 u0>,hMinorPen=<SgPen 7,7,7 ls3 w0 u0>,"
                          "hRegularGrid=false,%1vGridVisible=false,vMajorPen=<SgPen 1,2,3 ls1 w2 u0>,"
                          "vMinorPen=<SgPen 7,7,7 ls3 w0 u0>,vRegularGrid=false}")
               .arg(tail);
    // Gone, not shown, a text curve: dropped, the rest close up.
    QTest::newRow("curves found again")
        << tstOneTrack(1, {{QStringLiteral("curves"), QStringLiteral("@GONE;@GR1;@NPHI1;@TXT1;@VSH1;@LITO")}})
        << track(QString(), QStringLiteral("[1]=") + gr
                                + QStringLiteral(",[2]={dataSrc=<SgDataSrc log VSH 0>,dim=0,id=\"@VSH1\","
                                                 "semantic=\"vsh\",type=2}"));
    // Without a list of dimensions a curve gives one entry for each it has, here three. The fill
    // keys are per dimension, and the mode decides whether there is a fillInfo: dimension 1 has
    // one, while the lone fillAxe of dimension 0 is ignored.
    QTest::newRow("three dimensions, fill keys of each")
        << tstOneTrack(1, {{QStringLiteral("curves"), QStringLiteral("@RES1")},
                           {QStringLiteral("curve@RES1_1_fillMode"), 3},
                           {QStringLiteral("curve@RES1_1_fillAxe"), 12.5},
                           {QStringLiteral("curve@RES1_0_fillAxe"), 99.0}})
        << track(QString(),
                 QStringLiteral("[1]={dataSrc=<SgDataSrc log RES 0>,dim=0,id=\"@RES1\",semantic=\"res\",type=3},"
                                "[2]={dataSrc=<SgDataSrc log RES 1>,dim=1,fillInfo={fillAxe=12.5,fillMode=3,"
                                "rangeFilter=0,styleBrush=<SgBrush 0,0,0 bg0,0,0 fs1 a0 t0 >,styleMode=0},"
                                "id=\"@RES1\",semantic=\"res\",type=3},"
                                "[3]={dataSrc=<SgDataSrc log RES 2>,dim=2,id=\"@RES1\",semantic=\"res\",type=3}"));
    // Only the dimensions the display showed; one it cannot have is dropped.
    QTest::newRow("shown dimensions")
        << tstOneTrack(1, {{QStringLiteral("curves"), QStringLiteral("@RES1;@GR1")},
                           {QStringLiteral("curveDims"), QStringLiteral("@GR1:0;@RES1:2;@RES1:7;@RES1:0;@RES1:x")}})
        << track(QString(),
                 QStringLiteral("[1]={dataSrc=<SgDataSrc log RES 2>,dim=2,id=\"@RES1\",semantic=\"res\",type=3},"
                                "[2]={dataSrc=<SgDataSrc log RES 0>,dim=0,id=\"@RES1\",semantic=\"res\",type=3},[3]=")
                     + gr);
    // Optional fields appear only when their keys are stored. The master index 5 of the second
    // axis is left out because that axis has no master flag, while the first axis has the flag and
    // passes on all its limits.
    QTest::newRow("axes: master, backup, optional keys")
        << tstOneTrack(1, {{QStringLiteral("axis"), 2},
                           {QStringLiteral("axe0_headerPresentation"), 2},
                           {QStringLiteral("axe0_titleVertical"), true},
                           {QStringLiteral("axe0_axeInterval"), QStringLiteral("0;150")},
                           {QStringLiteral("axe0_backup"), true},
                           {QStringLiteral("axe0_backupLog"), true},
                           {QStringLiteral("axe0_backupSubdivision"), 4},
                           {QStringLiteral("axe0_hasMaster"), true},
                           {QStringLiteral("axe0_masterIndex"), 1},
                           {QStringLiteral("axe0_masterLeft"), 0.0},
                           {QStringLiteral("axe0_masterRight"), 150.0},
                           {QStringLiteral("axe0_secondaryLeft"), 150.0},
                           {QStringLiteral("axe0_secondaryRight"), 300.0},
                           {QStringLiteral("axe1_masterIndex"), 5},
                           {QStringLiteral("axe1_axeShowMinor"), false},
                           {QStringLiteral("height"), 40.0}})
        << track(QStringLiteral("[1]={axeInterval=\"0;150\",backup=true,backupLog=true,backupSubdivision=4,"
                                "hasMaster=true,header=2,id=0,masterIndex=1,masterLeft=0,masterRight=150,"
                                "secondaryLeft=150,secondaryRight=300,vertical=true},"
                                "[2]={axeShowMinor=false,hasMaster=false,header=1,id=1,vertical=false}"),
                 QString(), QStringLiteral("height=40,"));
    // Keys for many modes at once. Each row below sets the three modes and must find just the
    // fields that these use, so a field of another mode in the dump is a failure.
    const QVariantMap brush{{QStringLiteral("styleBrushFg"), tstBlob(QBrush(QColor(10, 20, 30)))},
                            {QStringLiteral("styleBrushBg"), tstBlob(QBrush(QColor(40, 50, 60)))},
                            {QStringLiteral("styleBrushFillStyle"), 5},
                            {QStringLiteral("styleBrushAlpha"), 128},
                            {QStringLiteral("styleBrushTransparent"), true},
                            {QStringLiteral("patternTag"), QStringLiteral("arenito")},
                            {QStringLiteral("styleGradient"), 3},
                            {QStringLiteral("styleMin"), 1.0},
                            {QStringLiteral("styleMax"), 2.0},
                            {QStringLiteral("styleCurId"), QStringLiteral("@GONE")},
                            {QStringLiteral("styleCurDim"), 1},
                            {QStringLiteral("rangeVal1"), 5.0},
                            {QStringLiteral("rangeVal2"), 6.0},
                            {QStringLiteral("rangeCurId"), QStringLiteral("@RHOB1")},
                            {QStringLiteral("rangeCurDim"), 0},
                            {QStringLiteral("fillCurId"), QStringLiteral("@RHOB1")},
                            {QStringLiteral("fillCurDim"), 0}};
    // Stores the shared keys for dimension 0 of GR and then the three modes. The last argument
    // leaves RHOB off the track for the rows in which the linked curve has been removed.
    auto fill = [&](int fillMode, int rangeFilter, int styleMode, const QString &curves = QStringLiteral("@GR1;@RHOB1")) {
        QVariantMap keys{{QStringLiteral("curves"), curves}};
        for (auto it = brush.cbegin(); it != brush.cend(); ++it)
            keys.insert(QStringLiteral("curve@GR1_0_") + it.key(), it.value());
        keys.insert(QStringLiteral("curve@GR1_0_fillMode"), fillMode);
        keys.insert(QStringLiteral("curve@GR1_0_rangeFilter"), rangeFilter);
        keys.insert(QStringLiteral("curve@GR1_0_styleMode"), styleMode);
        return tstOneTrack(1, keys);
    };
    // The fill table of GR in the two-curve track.
    auto grFill = [&](const QString &info, bool rhob = true) {
        QString curves = QStringLiteral("[1]={dataSrc=<SgDataSrc log GR 0>,dim=0,fillInfo={%1},id=\"@GR1\","
                                        "semantic=\"gr\",type=0}")
                             .arg(info);
        if (rhob)
            curves += QStringLiteral(",[2]={dataSrc=<SgDataSrc log RHOB 0>,dim=0,id=\"@RHOB1\",semantic=\"rhob\",type=0}");
        return track(QString(), curves);
    };
    // Fill 4 takes the linked curve, range 7 both values and a curve, and style 1 the full brush
    // with both colours and fill style 5. The stored gradient, limits and pattern tag belong to
    // other styles and stay out.
    QTest::newRow("fill 4 towards a curve of the track, range 7, style 1")
        << fill(4, 7, 1)
        << grFill(QStringLiteral("fillCurDim=0,fillCurId=\"@RHOB1\",fillMode=4,rangeCurDim=0,rangeCurId=\"@RHOB1\","
                                 "rangeFilter=7,rangeVal1=5,rangeVal2=6,"
                                 "styleBrush=<SgBrush 10,20,30 bg40,50,60 fs5 a128 t1 >,styleMode=1"));
    // The curve the fill and range point at is no longer on the track: modes stay, links go.
    const auto removedCurveFill = [&](int gradient) {
        return grFill(QStringLiteral("fillMode=4,rangeFilter=3,rangeVal1=5,styleBrush=<SgBrush 10,20,30 bg0,0,0 "
                                     "fs1 a128 t1 >,styleCurDim=1,styleCurId=\"@GONE\",styleGradient=%1,styleMax=2,"
                                     "styleMin=1,styleMode=3")
                          .arg(gradient),
                      false);
    };
    QVariantMap marked = fill(4, 3, 3, QStringLiteral("@GR1"));
    // This key belongs to the whole state, so it has no well or track prefix. With it the stored
    // gradient 3 is used as it is; without it, as in the next row, 3 becomes 5.
    marked.insert(QStringLiteral("toolkitGradientsFirst"), true);
    QTest::newRow("fill 4 towards a removed curve, range 3, style 3") << marked << removedCurveFill(3);
    // Written when positions counted from the first saved gradient: two further on in the list.
    QTest::newRow("style 3 of an older state") << fill(4, 3, 3, QStringLiteral("@GR1")) << removedCurveFill(5);
    // A texture in a stored brush is never decoded into a pixmap: the brush is its colour.
    QImage texture(8, 8, QImage::Format_RGB32);
    texture.fill(Qt::green);
    QVariantMap textured = fill(3, 0, 0, QStringLiteral("@GR1"));
    // The state from fill() already has its prefixes, so the key is written in full to replace the
    // plain foreground brush. Only the brush colour 70,80,90 may come back. As no fillAxe is
    // stored, fill 3 gives 0 for it.
    textured.insert(QStringLiteral("well1_track1_curve@GR1_0_styleBrushFg"), tstBlob(QBrush(QColor(70, 80, 90), QPixmap::fromImage(texture))));
    QTest::newRow("texture brush reads as solid")
        << textured
        << grFill(QStringLiteral("fillAxe=0,fillMode=3,rangeFilter=0,styleBrush=<SgBrush 70,80,90 bg0,0,0 fs1 a128 t1 >,"
                                 "styleMode=0"),
                  false);
    // Style 4 gives fill style 8 and not the stored 5, and it is the one case here in which the
    // pattern tag reaches the brush.
    QTest::newRow("fill 3, range 0, style 4: pattern on the same brush")
        << fill(3, 0, 4)
        << grFill(QStringLiteral("fillAxe=0,fillMode=3,rangeFilter=0,"
                                 "styleBrush=<SgBrush 10,20,30 bg0,0,0 fs8 a128 t1 arenito>,styleMode=4"));
}

void TstPdmvMultiWellStateReader::logTrack()
{
    QFETCH(QVariantMap, state);
    QFETCH(QString, track);
    // The expected text holds curve tokens too, so it needs the same translation as the state
    // before the two can be equal.
    QVERIFY(tstSame(firstTrack(state), tstFonts(withIds(track))));
}

void TstPdmvMultiWellStateReader::classTracks_data()
{
    QTest::addColumn<QVariantMap>("state");
    QTest::addColumn<QString>("track");
    const QString tail = QStringLiteral("templateName=\"\",%1,titleVertical=false,trackId=0").arg(tstCommon());
    // A curve on a depth index, a text curve on the intervals, a gone one: left out. Lithology
    // does not depend on the shown curves.
    QTest::newRow("lithology")
        << tstOneTrack(2, {{QStringLiteral("curves"), QStringLiteral("@GR1;@LITOTXT;@GONE;@LITO")}})
        << QStringLiteral("{curves={[1]={dataSrc=<SgDataSrc lito LITO>,id=\"@LITO\",semantic=\"lithologyinternalcode\","
                          "type=0}},%1}")
               .arg(tail);
    // Columns are counted from 1. The second leaves out most keys, so its entry shows the
    // defaults: size 0, an empty title and false for the flags.
    const QVariantMap columnKeys{{QStringLiteral("columnCount"), 2},
                                 {QStringLiteral("title"), QStringLiteral("Camadas")},
                                 {QStringLiteral("showColumnTitles"), true},
                                 {QStringLiteral("globalTitleHeight"), 12.0},
                                 {QStringLiteral("skipCount"), 1},
                                 {QStringLiteral("col1_filter"), QStringLiteral("A:B")},
                                 {QStringLiteral("col1_workUnitX"), QStringLiteral("ft")},
                                 {QStringLiteral("col1_columnSize"), 30.0},
                                 {QStringLiteral("col1_fixedColumnSize"), true},
                                 {QStringLiteral("col1_verticalNames"), true},
                                 {QStringLiteral("col1_hasFixedColor"), true},
                                 {QStringLiteral("col1_fixedColor"), 0x102030},
                                 {QStringLiteral("col1_headerColumnTitle"), QStringLiteral("Tipo A")},
                                 {QStringLiteral("col2_filter"), QStringLiteral("C")},
                                 {QStringLiteral("col2_workUnitX"), QStringLiteral("m")},
                                 {QStringLiteral("col2_headerColumnTitleVertical"), true}};
    const QString head = QStringLiteral("globalTitleHeight=12,");
    // The fixed colour is passed on as a plain number and not as a toolkit colour: 0x102030 is
    // 1056816. The unit and filter of each column must also have reached its own data source,
    // which the source's text shows.
    const QString layerCols =
        QStringLiteral("curves={[1]={columnSize=30,dataSrc=<SglDataSrc layer W1 'A:B' ft>,filter=\"A:B\","
                       "fixedColor=1056816,fixedColumnSize=true,hasFixedColor=true,headerColumnTitle=\"Tipo A\","
                       "headerColumnTitleVertical=false,semantic=\"layerdata\",verticalNames=true},"
                       "[2]={columnSize=0,dataSrc=<SglDataSrc layer W1 'C' m>,filter=\"C\",fixedColor=0,"
                       "fixedColumnSize=false,hasFixedColor=false,headerColumnTitle=\"\",headerColumnTitleVertical=true,"
                       "semantic=\"layerdata\",verticalNames=false}},");
    const QString titles = QStringLiteral("showColumnTitles=true,showGlobalTitle=false,skipCount=1,");
    // Without a stored column font a layer track still gets the default one; a marker track none.
    QTest::newRow("layer columns")
        << tstOneTrack(9, columnKeys)
        << QStringLiteral("{%1%2headerColumnMinTextSize=0,headerColumnTextSize=0,"
                          "headerColumnTitleFont=%F,%3templateName=\"\",title=\"Camadas\",%4,"
                          "titleVertical=false,trackId=0}")
               .arg(layerCols, head, titles, tstCommon());
    QVariantMap markerKeys = columnKeys;
    markerKeys.insert(QStringLiteral("headerColumnTitleFont"), tstBlob(tstFont(false, QFont::Bold)));
    markerKeys.insert(QStringLiteral("headerColumnTitleAngle"), 90.0);
    markerKeys.insert(QStringLiteral("headerColumnTextSize"), 8);
    // Uses the same keys as the layer track, yet verticalNames, hasFixedColor and fixedColor must
    // not appear. The stored column font comes out bold, black and turned by its angle of 90.
    QTest::newRow("marker columns never carry the layer keys")
        << tstOneTrack(6, markerKeys)
        << QStringLiteral("{curves={[1]={columnSize=30,dataSrc=<SglDataSrc marker W1 'A:B' ft>,filter=\"A:B\","
                          "fixedColumnSize=true,headerColumnTitle=\"Tipo A\",headerColumnTitleVertical=false,"
                          "semantic=\"layerdata\"},[2]={columnSize=0,dataSrc=<SglDataSrc marker W1 'C' m>,"
                          "filter=\"C\",fixedColumnSize=false,headerColumnTitle=\"\",headerColumnTitleVertical=true,"
                          "semantic=\"layerdata\"}},%1headerColumnMinTextSize=0,headerColumnTextSize=8,"
                          "headerColumnTitleFont=<SgFont Arial 9 0,0,0 s2 a8 90>,%2templateName=\"\",title=\"Camadas\",%3,"
                          "titleVertical=false,trackId=0}")
               .arg(head, titles, tstCommon());
    // Without a column count there are no columns and an empty curves table, but the fields of the
    // track itself are still filled in.
    QTest::newRow("marker without column count or font")
        << tstOneTrack(6, {{QStringLiteral("title"), QStringLiteral("Topos")}})
        << QStringLiteral("{curves={},globalTitleHeight=0,showColumnTitles=false,showGlobalTitle=false,skipCount=0,"
                          "templateName=\"\",title=\"Topos\",%1,titleVertical=false,trackId=0}")
               .arg(tstCommon());
}

void TstPdmvMultiWellStateReader::classTracks()
{
    QFETCH(QVariantMap, state);
    QFETCH(QString, track);
    QVERIFY(tstSame(firstTrack(state), tstFonts(withIds(track))));
}

void TstPdmvMultiWellStateReader::layerColumnsShareTheWell()
{
    // Three columns: the track's own source and two more over the same well and manager, all
    // owned by the display's pool.
    const int before = m_host->toolkitPool()->size();
    LuaEnv *env = m_host->luaEnv();
    lua_State *L = env->state();
    const LuaRef display = LuaRef::createTable(env);
    // Only wells and the layer manager are set, so a layer track has to be readable without a data
    // manager, shown curves or images. The output pointer may be null too.
    PdmvMultiWellStateReader::Input input;
    input.wells = {m_wells[0].well};
    input.layerManager = m_col->layers();
    const QVariantMap state = withIds(tstOneTrack(9, {{QStringLiteral("columnCount"), 3}}));
    QVERIFY(PdmvMultiWellStateReader::read(m_host.get(), state, display, input, nullptr));
    display.push();
    QList<PdmvLayerDataSrc *> sources;
    // Walks from the display to the first well, its first track, the curves, entry c and its
    // source. That is five pushes, undone by one pop of five, so the display table is on top again
    // for the next turn.
    for (int c = 1; c <= 3; ++c) {
        lua_rawgeti(L, -1, 1);
        lua_rawgeti(L, -1, 1);
        lua_getfield(L, -1, "curves");
        lua_rawgeti(L, -1, c);
        lua_getfield(L, -1, "dataSrc");
        // The toolkit value is known to Lua by its base type, and the cast finds the layer source.
        // A null stays in the list and is caught by the first check below.
        sources << dynamic_cast<PdmvLayerDataSrc *>(pdmvToolkit<SglDataSrc>(L, -1, "SglDataSrc"));
        lua_pop(L, 5);
    }
    lua_pop(L, 1);
    for (PdmvLayerDataSrc *source : sources) {
        QVERIFY(source);
        QCOMPARE(source->well(), m_wells[0].well);
        QCOMPARE(source->layerManager(), m_col->layers());
    }
    // Sharing the well and manager must not go as far as sharing the source: each column has its
    // own filter and unit, so the three must be different objects.
    QVERIFY(sources.at(0) != sources.at(1) && sources.at(1) != sources.at(2) && sources.at(0) != sources.at(2));
    // Three sources and the default title and column fonts.
    QCOMPARE(m_host->toolkitPool()->size() - before, 5);
}

void TstPdmvMultiWellStateReader::imageTrack_data()
{
    QTest::addColumn<QVariantMap>("state");
    QTest::addColumn<QString>("images");
    QTest::addColumn<QStringList>("asked");
    // Images are counted from 0, unlike wells, tracks and columns. Between them the four cover an
    // image with limits, a deleted one and one without limits.
    const QVariantMap images{{QStringLiteral("imageCount"), 4},
                             {QStringLiteral("image0_imageId"), QStringLiteral("core1")},
                             {QStringLiteral("image1_imageId"), QStringLiteral("deleted")},
                             {QStringLiteral("image2_imageId"), QStringLiteral("core3")},
                             {QStringLiteral("image3_imageId"), QStringLiteral("nolimits")}};
    // The image without limits is fourth in the state but third in the table, because the deleted
    // one before it leaves no gap.
    const QString noLimits = QStringLiteral("[3]={bottomCutImage=0,bottomImage=0,imageId=\"nolimits\","
                                            "imagePath=\"/img/n.png\",leftCutImage=0,rightCutImage=0,topCutImage=0,"
                                            "topImage=0}");
    // The deleted image is left out and the count follows the tables.
    QTest::newRow("no log track: no unit, no limits")
        << tstOneTrack(7, images)
        << QStringLiteral("curves={[1]={bottomCutImage=2,bottomImage=0,imageId=\"core1\",imagePath=\"/img/core1.png\","
                          "leftCutImage=3,rightCutImage=4,topCutImage=1,topImage=0},[2]={bottomCutImage=0,"
                          "bottomImage=0,imageId=\"core3\",imagePath=\"/img/core3.png\",leftCutImage=5,rightCutImage=6,"
                          "topCutImage=0,topImage=0},%1},imageCount=3")
               .arg(noLimits)
        << QStringList{QStringLiteral("core1::4"), QStringLiteral("core3::4"), QStringLiteral("nolimits::4")};
    // A log track of a curve in feet first: the limits come in feet.
    QVariantMap afterLog{{QStringLiteral("nWell"), 1},
                         {QStringLiteral("well1_id"), QStringLiteral("@W1")},
                         {QStringLiteral("well1_nTrack"), 2},
                         {QStringLiteral("well1_track1_type"), 1},
                         {QStringLiteral("well1_track1_curves"), QStringLiteral("@GR1")},
                         {QStringLiteral("well1_track2_type"), 7}};
    for (auto it = images.cbegin(); it != images.cend(); ++it)
        afterLog.insert(QStringLiteral("well1_track2_") + it.key(), it.value());
    // The metres of the source arrive divided by 0.3048: 1010 gives 3313.648 and 1020 gives
    // 3346.457. The unit now also appears in the recorded questions.
    QTest::newRow("after a log track in feet")
        << afterLog
        << QStringLiteral("curves={[1]={bottomCutImage=2,bottomImage=3346.45669291339,imageId=\"core1\","
                          "imagePath=\"/img/core1.png\",leftCutImage=3,rightCutImage=4,topCutImage=1,"
                          "topImage=3313.64829396325},[2]={bottomCutImage=0,bottomImage=3412.07349081365,"
                          "imageId=\"core3\",imagePath=\"/img/core3.png\",leftCutImage=5,rightCutImage=6,"
                          "topCutImage=0,topImage=3379.26509186352},%1},imageCount=3")
               .arg(noLimits)
        << QStringList{QStringLiteral("core1:ft:4"), QStringLiteral("core3:ft:4"), QStringLiteral("nolimits:ft:4")};
}

void TstPdmvMultiWellStateReader::imageTrack()
{
    QFETCH(QVariantMap, state);
    QFETCH(QString, images);
    QFETCH(QStringList, asked);
    // Done for both rows, yet the row without a log track expects an empty unit. The unit must
    // therefore come from a log track read earlier, not directly from the well's index.
    m_wells[0].index->setUnit(Unit(QStringLiteral("ft")));
    // The caller's datum, since the states store none. It is expected in the recorded questions as
    // the 4 at their end.
    const PdmDepthVisualizationMode datum(PdmDepthVisualizationMode::SeaLevel, false);
    PdmvMultiWellStateReader::Output out;
    const QString all = read(state, &out, datum);
    // Only the part about images is searched for, as the second row has a log track before it. On
    // a failure the recorded questions and the end of the dump are printed, which is where the
    // image track stands.
    QVERIFY2(all.contains(images), qPrintable(m_images.asked.join(QLatin1Char(' ')) + QLatin1Char(' ') + all.right(900)));
    QCOMPARE(m_images.asked, asked);
}

void TstPdmvMultiWellStateReader::imageManagerAnswers_data()
{
    QTest::addColumn<bool>("manager");
    QTest::addColumn<QString>("images");
    // Of the two images named in the state the manager knows one, so the count is 1. Its values
    // are the ones TstMwsManager answers.
    QTest::newRow("manager") << true
                             << QStringLiteral("curves={[1]={bottomCutImage=8,bottomImage=2,imageId=\"core1\","
                                               "imagePath=\"/p/core1.jpg\",leftCutImage=9,rightCutImage=10,"
                                               "topCutImage=7,topImage=1}},imageCount=1");
    // The adapter is given a null manager and has to answer that no image exists, which leaves an
    // empty table and a count of 0.
    QTest::newRow("no manager") << false << QStringLiteral("curves={},imageCount=0");
}

void TstPdmvMultiWellStateReader::imageManagerAnswers()
{
    QFETCH(bool, manager);
    QFETCH(QString, images);
    const TstMwsManager known;
    // Holds a pointer to the manager above, which is declared first and so outlives it.
    const PdmvImageManagerSource<TstMwsManager> source(manager ? &known : nullptr);
    LuaEnv *env = m_host->luaEnv();
    lua_State *L = env->state();
    const int top = lua_gettop(L);
    const LuaRef display = LuaRef::createTable(env);
    PdmvMultiWellStateReader::Input input;
    input.wells = {m_wells[0].well};
    input.images = &source;
    const QVariantMap state = withIds(tstOneTrack(7, {{QStringLiteral("imageCount"), 2},
                                                      {QStringLiteral("image0_imageId"), QStringLiteral("core1")},
                                                      {QStringLiteral("image1_imageId"), QStringLiteral("core2")}}));
    QVERIFY(PdmvMultiWellStateReader::read(m_host.get(), state, display, input, nullptr));
    // Dumps the top of the stack without a push: createTable left the table there, and the reader
    // returns the stack as it found it.
    const QString all = pdmvLuaDump(L, -1, 0, tstDescribe);
    lua_settop(L, top);
    QVERIFY2(all.contains(images), qPrintable(all));
}

void TstPdmvMultiWellStateReader::untrustedCounts_data()
{
    QTest::addColumn<QVariantMap>("state");
    QTest::addColumn<QString>("dump");
    // Still fits in a 32-bit int, whose maximum is 2147483647, so the conversion to int does not
    // refuse it. The loops themselves need a limit.
    const qint64 huge = 2000000000;
    // Well 2000 names a well that exists, so a limit at or above that number would show as a
    // second table. The first well has no tracks and gives an empty one.
    QTest::newRow("wells") << QVariantMap{{QStringLiteral("nWell"), huge},
                                          {QStringLiteral("well1_id"), QStringLiteral("@W1")},
                                          {QStringLiteral("well2000_id"), QStringLiteral("@W2")}}
                           << QStringLiteral("{[1]={},displayPositionType=\"\"}");
    // One track has a type. The others up to the limit have no keys at all and must not leave
    // empty tables behind.
    QTest::newRow("tracks") << QVariantMap{{QStringLiteral("nWell"), 1},
                                           {QStringLiteral("well1_id"), QStringLiteral("@W1")},
                                           {QStringLiteral("well1_nTrack"), huge},
                                           {QStringLiteral("well1_track1_type"), 42}}
                            << QStringLiteral("{[1]={[1]={templateName=\"\",%1,trackId=0}},displayPositionType=\"\"}")
                                   .arg(tstCommon());
    // Axes are made from the count alone, without keys of their own, so the limit can be seen: the
    // last of 1000 has id 999. Writing all of them out would be long, so this row gives only the
    // end of the list.
    QTest::newRow("axes, columns, images")
        << tstOneTrack(1, {{QStringLiteral("axis"), huge}})
        << QStringLiteral("hasMaster=false,header=1,id=999,vertical=false}},curves={}");
    // A negative count reads as no wells, even though an id for the first one is stored.
    QTest::newRow("negative well count") << QVariantMap{{QStringLiteral("nWell"), -3},
                                                        {QStringLiteral("well1_id"), QStringLiteral("@W1")}}
                                         << QStringLiteral("{displayPositionType=\"\"}");
}

void TstPdmvMultiWellStateReader::untrustedCounts()
{
    QFETCH(QVariantMap, state);
    QFETCH(QString, dump);
    QElapsedTimer timer;
    timer.start();
    const QString all = read(state);
    // The time is checked first: a reader that follows the stored count could still give the right
    // dump, only after a very long run.
    QVERIFY2(timer.elapsed() < kTstHangGuardMs, qPrintable(QString::number(timer.elapsed())));
    // A text that begins with a brace is a whole dump and must be equal. Otherwise it is a
    // fragment that must occur, and then no axis with id 1000 may exist.
    if (dump.startsWith(QLatin1Char('{')))
        QCOMPARE(all, tstFonts(dump));
    else
        QVERIFY2(all.contains(dump) && !all.contains(QStringLiteral("id=1000,")), qPrintable(all.right(300)));
}

void TstPdmvMultiWellStateReader::whatMultiDisplayReceives()
{
    // Two of three wells found, each with a depth track; the outputs go to "MultiDisplay" as the
    // creation hands them (the positions as a table, an empty position unit).
    const QVariantMap state = withIds(QVariantMap{{QStringLiteral("nWell"), 3},
                                                  {QStringLiteral("well1_id"), QStringLiteral("@W1")},
                                                  {QStringLiteral("well2_id"), QStringLiteral("@GONE")},
                                                  {QStringLiteral("well3_id"), QStringLiteral("@W3")},
                                                  {QStringLiteral("startPos"), 0.0},
                                                  {QStringLiteral("stopPos"), 100.0},
                                                  {QStringLiteral("well1_displayPosition"), 20.0},
                                                  {QStringLiteral("well3_displayPosition"), 80.0},
                                                  {QStringLiteral("datumDepths"), QStringLiteral("1000;1100;1200")},
                                                  {QStringLiteral("datumBase"), 0},
                                                  {QStringLiteral("well1_nTrack"), 1},
                                                  {QStringLiteral("well1_track1_type"), 0},
                                                  {QStringLiteral("well3_nTrack"), 1},
                                                  {QStringLiteral("well3_track1_type"), 0},
                                                  {QStringLiteral("well3_track1_autoMode"), true}});
    LuaEnv *env = m_host->luaEnv();
    lua_State *L = env->state();
    const int top = lua_gettop(L);
    const LuaRef display = LuaRef::createTable(env);
    PdmvMultiWellStateReader::Input input;
    // The wells are all offered and no data manager or curves are given, since depth tracks need
    // none.
    for (const PdmvTstWell &w : m_wells)
        input.wells << w.well;
    PdmvMultiWellStateReader::Output out;
    QVERIFY(PdmvMultiWellStateReader::read(m_host.get(), state, display, input, &out));
    // The function goes on the stack first and then its six arguments in order: well count,
    // display table, start, stop, positions, position unit.
    lua_getglobal(L, "MultiDisplay");
    lua_pushnumber(L, out.wellCount);
    display.push();
    lua_pushnumber(L, out.startPos);
    lua_pushnumber(L, out.stopPos);
    lua_newtable(L);
    for (int i = 0; i < out.positions.size(); ++i) {
        // The value is on top and the table below it, hence index -2. Lua lists start at 1, so
        // position i goes to i + 1.
        lua_pushnumber(L, out.positions.at(i));
        lua_rawseti(L, -2, i + 1);
    }
    lua_pushstring(L, "");
    // Six arguments, one result and no message handler; 0 means that the call ran without an
    // error. The result only has to be a table and is then dropped.
    QCOMPARE(lua_pcall(L, 6, 1, 0), 0);
    QVERIFY(lua_istable(L, -1));
    lua_pop(L, 1);
    // The global that holds what "MultiDisplay" was given. It is read after the call, so the
    // comparison covers what arrives in Lua and not just what the reader wrote.
    lua_getglobal(L, "Received");
    const QString received = pdmvLuaDump(L, -1, 0, tstDescribe);
    lua_settop(L, top);
    const QString depth = QStringLiteral("indexLog=false,indexShowMinor=false,templateName=\"\",%1,titleVertical=false,"
                                         "trackId=0}")
                              .arg(tstCommon());
    // The third saved well arrives as number 2 with its own automatic track, the depth 1100 of the
    // missing well is gone, and base 0 has become 1. Only the automatic track has indexInv; only
    // the manual one has a first and last depth.
    QCOMPARE(received,
             tstFonts(QStringLiteral("{display={[1]={[1]={indexAutoMode=false,indexFirst=0,indexLast=0,%1},"
                            "[2]={[1]={indexAutoMode=true,indexInv=false,%1},datumBase=1,"
                            "datumDepths={[1]=1000,[2]=1200},displayPositionType=\"\"},n=2,posUnit=\"\","
                            "positions={[1]=20,[2]=80},start=0,stop=100}")
                          .arg(depth)));
}

// Creates the application object before the tests run, which the fonts and the pixmap used here
// need. The moc file is included below because the class with Q_OBJECT is defined in this source
// file and not in a header.
QTEST_MAIN(TstPdmvMultiWellStateReader)
#include "tst_pdmvMultiWellStateReader.moc"

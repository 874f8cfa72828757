/*
 * Writes the layout of a well display as a Lua chunk that returns two tables, header and body, and
 * saves such text to disk. write lays down the frame and calls back for the body; writeSingleWell
 * supplies a callback that walks the tracks and lets helpers add curves, styles, grids or axis
 * settings at deeper indents. Strings and real numbers pass through LuaQuote, while colours and
 * pens become small Lua chunks inside quoted strings. The writers do not test the stream as they
 * go: saveFile flushes it and checks its status once, before it commits the file.
 */
#include "pdmvTemplateWriter.h"

#include "luaQuote.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmSemantic.h"
#include "pdmStyle.h"
#include "pdmStyleText.h"
#include "pdmvLogTrack.h"
#include "pdmvStyleCurveStyle.h"
#include "pdmvStyleIndexStyle.h"
#include "pdmvStyleManager.h"
#include "pdmvTrack.h"
#include "pdmvWellDisplay.h"
#include "pdmvWellDisplayBase.h"
#include "platformSaveFile.h"
#include "sgArea.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgGrid.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgScale.h"
#include "sgStyle.h"

#include <QByteArray>
#include <QDataStream>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>
#include <QStringConverter>
#include <QTextStream>

#include <sstream>

namespace {

// The values of the attributes found at the display's own levels, by attribute number.
QMap<int, QVariant> pdmvTwContextValues(PdmStyleInterface *style, int dimension)
{
    // A QMap keeps the attributes in rising order, which gives the style lists a fixed order in
    // the file. A null style gives an empty map, which later means nothing to write.
    QMap<int, QVariant> values;
    if (!style)
        return values;
    for (int attribute = 0; attribute < PdmStyle::AttributeCount; ++attribute) {
        int level = -1;
        const QVariant value =
            style->indexedAttributeValue(static_cast<PdmStyle::Style>(attribute), &level, dimension);
        // A value resolved at another level is left out, so the template does not freeze something
        // the display merely inherits.
        if (level == PdmStyle::ContextLevel || level == PdmStyle::ContextDefaultLevel)
            values.insert(attribute, value);
    }
    return values;
}

// "{ n, 'base64' }," per value: the value streamed as a QVariant in the style stream version.
void pdmvTwStyleList(QTextStream &out, int indent, const char *name, const QMap<int, QVariant> &values)
{
    // An empty map leaves the key out altogether instead of writing an empty table.
    if (values.isEmpty())
        return;
    PdmvTemplateWriter::line(out, indent, QStringLiteral("%1 = {").arg(QLatin1String(name)));
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // A new buffer and stream for each value make every entry decodable by itself.
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        // The version has to be set before the value is streamed, because the byte layout of a
        // QVariant depends on it; a reader must set the same one. The base64 alphabet has no quote
        // or backslash, so the result needs no escaping between single quotes.
        stream.setVersion(PdmStyleUtils::styleStreamVersion());
        stream << it.value();
        PdmvTemplateWriter::line(out, indent + 2,
                                 QStringLiteral("{ %1, '%2' },").arg(it.key()).arg(QString::fromLatin1(bytes.toBase64())));
    }
    PdmvTemplateWriter::line(out, indent, QStringLiteral("},"));
}

void pdmvTwLogTrack(QTextStream &out, PdmvWellDisplay *display, const QSharedPointer<PdmvTrack> &track)
{
    auto *log = qobject_cast<PdmvLogTrack *>(track.data());
    PdmvTemplateWriter::line(out, 6, QStringLiteral("curves = {"));
    // A track that is not a PdmvLogTrack gives an empty list, so the loop, which uses log without
    // a test, does not run. The empty curves table and the grid flags are still written.
    const QList<PdmvCurveDim> curves = log ? log->curveList() : QList<PdmvCurveDim>();
    for (int j = 0; j < curves.size(); ++j) {
        const PdmSharedCurve &curve = curves.at(j).curve;
        // Lua arrays start at 1, so the curve at position 0 is written as [1].
        PdmvTemplateWriter::line(out, 8, QStringLiteral("[%1] = {").arg(j + 1));
        PdmvTemplateWriter::line(out, 10, QStringLiteral("name = %1,").arg(PdmvTemplateWriter::text(curve->name())));
        PdmvTemplateWriter::line(out, 10, QStringLiteral("type = %1,").arg(curve->type()));
        SgAxe *axe = log->yAxe(j);
        PdmvTemplateWriter::line(out, 10, QStringLiteral("log = %1,").arg(PdmvTemplateWriter::flag(axe && axe->log())));
        // Only a curve of this type needs its dimension to be told apart; for others the key is
        // absent.
        if (curve->type() == PdmCurve::MultipleNumericCurveType)
            PdmvTemplateWriter::line(out, 10, QStringLiteral("dim = %1,").arg(curves.at(j).dimension));
        if (const PdmSharedSemantic semantic = curve->semantic())
            PdmvTemplateWriter::line(out, 10,
                                     QStringLiteral("semantic = %1,").arg(PdmvTemplateWriter::text(semantic->tag())));
        PdmvTemplateWriter::writeStyleTable(out, 10, display->styleManager(), track, curve, curves.at(j).dimension);
        PdmvTemplateWriter::line(out, 8, QStringLiteral("},"));
    }
    PdmvTemplateWriter::line(out, 6, QStringLiteral("},"));
    PdmvTemplateWriter::writeGrids(out, 6, log);
}

void pdmvTwDepthTrack(QTextStream &out, PdmvTrack *track)
{
    // Without an x axis none of the index keys are written.
    SgAxe *axe = track->xAxe();
    if (!axe)
        return;
    const bool automatic = axe->autoMode();
    PdmvTemplateWriter::line(out, 6, QStringLiteral("indexAutoMode = %1,").arg(PdmvTemplateWriter::flag(automatic)));
    // indexInv exists only for an automatic axis, and the limits and steps only for a manual one,
    // so a reader must look at indexAutoMode first.
    if (automatic) {
        PdmvTemplateWriter::line(out, 6, QStringLiteral("indexInv = %1,").arg(PdmvTemplateWriter::flag(axe->inv())));
    } else {
        double first = 0, last = 0;
        axe->limits(&first, &last);
        PdmvTemplateWriter::line(out, 6, QStringLiteral("indexFirst = %1,").arg(PdmvTemplateWriter::real(first)));
        PdmvTemplateWriter::line(out, 6, QStringLiteral("indexLast = %1,").arg(PdmvTemplateWriter::real(last)));
        // An axis without a scale writes both steps as 0, so the keys are present for every manual
        // axis.
        SgScale *scale = axe->scale();
        PdmvTemplateWriter::line(out, 6,
                                 QStringLiteral("indexMajor = %1,").arg(PdmvTemplateWriter::real(scale ? scale->majorStep() : 0)));
        PdmvTemplateWriter::line(out, 6,
                                 QStringLiteral("indexMinor = %1,").arg(PdmvTemplateWriter::real(scale ? scale->minorStep() : 0)));
    }
    PdmvTemplateWriter::line(out, 6, QStringLiteral("indexLog = %1,").arg(PdmvTemplateWriter::flag(axe->log())));
    PdmvTemplateWriter::line(out, 6, QStringLiteral("indexShowMinor = %1,").arg(PdmvTemplateWriter::flag(axe->showMinor())));
}

} // namespace

// Like the other state and template writers, these open no call-stack scopes: they run once
// per line written.

QHash<QString, bool> PdmvTemplateWriter::chosenGroups(const QMap<QString, QString> &groups, const QSet<QString> &ticked)
{
    // Iterating a QMap gives its values, so the result is keyed by label, which is also how write
    // looks it up. With labels A and B and ticked B and C, the result is A false and B true; C is
    // dropped because no group has it.
    QHash<QString, bool> chosen;
    for (const QString &label : groups)
        chosen.insert(label, ticked.contains(label));
    return chosen;
}

void PdmvTemplateWriter::line(QTextStream &out, int indent, const QString &text)
{
    // A plain newline does not flush the stream, unlike endl, which matters for a call made once
    // per line. Empty text at indent 0 gives a blank line.
    out << QString(indent, QLatin1Char(' ')) << text << '\n';
}

QString PdmvTemplateWriter::text(const QString &value)
{
    return LuaQuote::singleQuoted(value);
}

QString PdmvTemplateWriter::real(double value)
{
    return LuaQuote::number(value);
}

QString PdmvTemplateWriter::flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The value is a Lua chunk in quotes, which yields the colour when run: components 255, 0 and 0
// give 'local c = SgColor(255, 0, 0) return c'. Only r, g and b are kept.
QString PdmvTemplateWriter::colour(const SgColor &color)
{
    return QStringLiteral("'local c = SgColor(%1, %2, %3) return c'").arg(color.r()).arg(color.g()).arg(color.b());
}

QString PdmvTemplateWriter::penChanges(const SgPen *pen)
{
    if (!pen)
        return QString();
    std::ostringstream statements;
    // The name p must match the local variable that writeGridPens declares in front of these
    // statements. simplified() below turns line breaks into single spaces, since a quoted Lua
    // string cannot run over a bare line break.
    pen->writeChanges("p", statements);
    // Numbers and constants only: nothing in it needs quoting inside the chunk string.
    return QString::fromStdString(statements.str()).simplified();
}

void PdmvTemplateWriter::writeGridPens(QTextStream &out, int indent, const QString &prefix, const SgPen *major,
                                       const SgPen *minor)
{
    // Empty text means no pen or no changes, and the key is then left out. The major and minor
    // chunks start from different pens, so the statements of one do not describe the same pen when
    // moved to the other.
    const QString majorText = penChanges(major);
    if (!majorText.isEmpty())
        line(out, indent,
             QStringLiteral("%1MajorPen = 'local p = SgPen(dark_gray, LS_CONTINUOUS) %2 return p',").arg(prefix, majorText));
    const QString minorText = penChanges(minor);
    if (!minorText.isEmpty())
        line(out, indent, QStringLiteral("%1MinorPen = 'local p = SgPen(gray, LS_NOLINE) %2 return p',").arg(prefix, minorText));
}

void PdmvTemplateWriter::writeGrids(QTextStream &out, int indent, PdmvLogTrack *track)
{
    bool vRegular = false;
    // vGrid fills vRegular as a side effect, so the regular array has to be built after this line.
    SgGrid *grids[2] = {track ? track->hGrid() : nullptr, track ? track->vGrid(&vRegular) : nullptr};
    // The horizontal grid is never on the regular axis.
    const bool regular[2] = {false, vRegular};
    for (int g = 0; g < 2; ++g) {
        SgGrid *grid = grids[g];
        const QString prefix = g == 0 ? QStringLiteral("h") : QStringLiteral("v");
        if (grid) {
            SgStyle *major = grid->style();
            SgStyle *minor = grid->minorStyle();
            writeGridPens(out, indent, prefix, major ? major->pen() : nullptr, minor ? minor->pen() : nullptr);
        }
        line(out, indent, QStringLiteral("%1RegularGrid = %2,").arg(prefix, flag(regular[g])));
        // Written even without a grid: a null track still gives the regular and visible flags for
        // both directions, all false.
        line(out, indent, QStringLiteral("%1GridVisible = %2,").arg(prefix, flag(grid && grid->visible())));
        SgScale *scale = grid && grid->axe() ? grid->axe()->scale() : nullptr;
        // The first entry of regular is false, so only vGridMajor and vGridMinor can come from
        // here, never their h counterparts.
        if (regular[g] && scale) {
            line(out, indent, QStringLiteral("%1GridMajor = %2,").arg(prefix, real(scale->majorStep())));
            line(out, indent, QStringLiteral("%1GridMinor = %2,").arg(prefix, real(scale->minorStep())));
        }
    }
}

void PdmvTemplateWriter::writeStyleTable(QTextStream &out, int indent, PdmvStyleManager *styles,
                                         const QSharedPointer<PdmvTrack> &track, const PdmSharedCurve &curve,
                                         int dimension)
{
    if (!styles || !curve)
        return;
    const PdmSharedCurveGroup group = curve->group();
    // A curve outside a group has no index; its index values then stay empty and the style manager
    // is not asked for an index style.
    const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
    // Curve values are looked up for this track and dimension, index values for the index alone
    // with dimension 0.
    const QMap<int, QVariant> curveValues = pdmvTwContextValues(styles->curveStyle(curve, track), dimension);
    const QMap<int, QVariant> indexValues =
        pdmvTwContextValues(index ? styles->indexStyle(index) : nullptr, 0);
    // Tested before the opening brace is written, so a curve without values of its own gets no
    // style key.
    if (curveValues.isEmpty() && indexValues.isEmpty())
        return;
    line(out, indent, QStringLiteral("style = {"));
    pdmvTwStyleList(out, indent + 2, "curve", curveValues);
    pdmvTwStyleList(out, indent + 2, "index", indexValues);
    line(out, indent, QStringLiteral("},"));
}

SgColor PdmvTemplateWriter::areaColour(SgArea *area)
{
    // A missing area, style or brush ends in a default SgColor, which a caller cannot tell from a
    // brush of that same colour.
    SgStyle *style = area ? area->style() : nullptr;
    SgBrush *brush = style ? style->brush() : nullptr;
    return brush ? brush->fgColor() : SgColor();
}

void PdmvTemplateWriter::write(QTextStream &out, const QString &comment, const Header &header,
                               const QMap<QString, QString> &groups, const BodyWriter &body)
{
    const QString dashes(45, QLatin1Char('-'));
    line(out, 0, dashes);
    // The comment must be a single line, as the two dashes cover only the line they start.
    line(out, 0, QStringLiteral("-- ") + comment);
    line(out, 0, dashes);
    line(out, 0, QString());
    line(out, 0, QStringLiteral("local header = {"));
    line(out, 2, QStringLiteral("templateName = %1,").arg(text(header.templateName)));
    // A long bracket string may hold line breaks, which suits a free description.
    line(out, 2, QStringLiteral("description = %1,").arg(LuaQuote::longBracket(header.description)));
    line(out, 2, QStringLiteral("imageTag = %1,").arg(text(header.imageTag)));
    line(out, 2, QStringLiteral("displayGroups = {"));
    // The map key is written bare as a Lua field name, so it must be a valid identifier; the map
    // value is the label looked up in chosenGroups. A label without an entry there counts as
    // false.
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        line(out, 4, QStringLiteral("%1 = %2,").arg(it.key(), flag(header.chosenGroups.value(it.value(), false))));
    line(out, 2, QStringLiteral("},"));
    line(out, 0, QStringLiteral("}"));
    line(out, 0, QString());
    line(out, 0, QStringLiteral("local body = {"));
    // An empty callback is allowed and leaves body as an empty table, so the chunk still loads.
    if (body)
        body(out);
    line(out, 0, QStringLiteral("}"));
    line(out, 0, QString());
    line(out, 0, QStringLiteral("return header, body"));
}

void PdmvTemplateWriter::writeSingleWell(PdmvWellDisplay *display, QTextStream &out, const Header &header)
{
    const QString comment = PdmvWellDisplay::tr("Arquivo de template gerado automaticamente");
    // The callback runs inside write, so the captured display has to live only until this call
    // returns.
    write(out, comment, header, PdmvWellDisplay::displayGroups(), [display](QTextStream &body) {
        line(body, 2, QStringLiteral("tracks = {"));
        const QList<QSharedPointer<PdmvTrack>> tracks =
            display ? display->trackListByTemplate(QString()) : QList<QSharedPointer<PdmvTrack>>();
        PdmvWellDisplayBase *base = display ? display->base() : nullptr;
        for (int i = 0; i < tracks.size(); ++i) {
            const QSharedPointer<PdmvTrack> &track = tracks.at(i);
            line(body, 4, QStringLiteral("[%1] = {").arg(i + 1));
            line(body, 6, QStringLiteral("templateName = %1,").arg(text(track->templateName())));
            // Sizes are asked for by list position, so the list must be in the same order as the
            // base's tracks. An automatic size, or no base, leaves trackSize out.
            if (base && !base->trackAutoSize(PdmvWellDisplayBase::kSingleWell, i))
                line(body, 6,
                     QStringLiteral("trackSize = %1,").arg(real(base->trackSize(PdmvWellDisplayBase::kSingleWell, i))));
            if (track->type() == PdmvTrack::LogType)
                pdmvTwLogTrack(body, display, track);
            else if (track->type() == PdmvTrack::DepthType)
                pdmvTwDepthTrack(body, track.data());
            SgArea *title = nullptr;
            // Called only for the area it stores in title; the returned type is ignored. A track
            // without a header area gets both text sizes as 0.
            track->headerType(&title);
            line(body, 6, QStringLiteral("titleTextSize = %1,").arg(title ? title->desiredTextSize() : 0));
            line(body, 6, QStringLiteral("titleTextMinSize = %1,").arg(title ? title->minimumTextSize() : 0));
            line(body, 4, QStringLiteral("},"));
        }
        line(body, 2, QStringLiteral("},"));
    });
}

bool PdmvTemplateWriter::saveFile(const QString &path, const std::function<bool(QTextStream &)> &writer,
                                  QString *message)
{
    // QSaveFile collects the output in a temporary file and replaces the target only on commit, so
    // a write that fails half way leaves the existing file as it was.
    QSaveFile file(path);
    // A file the user made read-only stays, also for a user whom the system would let replace it.
    const QFileInfo existing(path);
    const QFileDevice::Permissions writable =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // One write bit of the three is enough to go on: mode 0444 is refused here, 0464 is not. A
    // path that does not exist yet skips the test.
    if (existing.exists() && existing.isFile() && !(existing.permissions() & writable)) {
        if (message)
            *message = QSaveFile::tr("Existing file %1 is not writable").arg(path);
        return false;
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        if (message)
            *message = platformSaveFileFailure(file);
        return false;
    }
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    out.setGenerateByteOrderMark(false);
    const bool written = writer && writer(out);
    // The stream holds text in its own buffer: without this flush the status below could miss a
    // late write error, and the commit could miss the last lines.
    out.flush();
    if (!written || out.status() != QTextStream::Ok) {
        // The message tells the cases apart: a writer that returned false, or a missing one, gives
        // an empty text, and a stream failure gives the file's own reason.
        if (message)
            *message = written ? platformSaveFileFailure(file) : QString();
        file.cancelWriting();
        return false;
    }
    return platformCommitSaveFile(file, message);
}

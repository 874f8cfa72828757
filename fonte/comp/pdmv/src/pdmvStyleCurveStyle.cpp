#include "pdmvStyleCurveStyle.h"

#include "callStack.h"
#include "logClassify.h"
#include "pdmCurve.h"
#include "pdmStyleText.h"
#include "pdmvDisplay.h"
#include "pdmvDisplaySession.h"
#include "pdmvGraphic.h"
#include "pdmvLogDataSrc.h"
#include "pdmvLogTrack.h"
#include "pdmvStyleManager.h"
#include "pdmvShownUnit.h"
#include "sgArea.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgFont.h"
#include "sgLineSeries.h"
#include "sgMarkStyle.h"
#include "sgPalette.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgStyle.h"
#include "sglLogAxeArea.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>
#include <QSignalBlocker>

#include <algorithm>
#include <vector>

namespace {

// Qt's pen styles 0 to 5 are the toolkit's line styles; a custom dash stays a dash.
int pdmvCurveStyleLineStyle(Qt::PenStyle style)
{
    const int value = int(style);
    if (value >= int(Qt::NoPen) && value <= int(Qt::DashDotDotLine))
        return value;
    if (style == Qt::CustomDashLine)
        return LS_DASHED;
    return LS_CONTINUOUS;
}

Unit pdmvCurveStyleUnit(const PdmSharedCurve &curve, int dimension)
{
    if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data()))
        return numeric->unit();
    if (auto *scripted = qobject_cast<PdmScriptedNumericCurve *>(curve.data()))
        return scripted->unit();
    if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data()))
        return multiple->unit(dimension);
    return Unit();
}

QString pdmvCurveStyleSuffix(const QString &symbol)
{
    return QStringLiteral(" (%1)").arg(symbol);
}

PdmvLogDataSrc *pdmvCurveStyleSource(SgSeries *series)
{
    return series ? dynamic_cast<PdmvLogDataSrc *>(series->rawData()) : nullptr;
}

SgColor pdmvCurveStyleColor(const QColor &color)
{
    return SgColor(uchar(color.red()), uchar(color.green()), uchar(color.blue()));
}

} // namespace

PdmvStyleCurveStyle::PdmvStyleCurveStyle(PdmvStyleManager *manager, const PdmSharedCurve &curve,
                                         const QString &displayKey, const QString &bindingKey, int dimensions)
    : PdmStyleObject<PdmCurve>(curve, displayKey, bindingKey, manager ? manager->dataManager() : nullptr, dimensions,
                               false),
      m_manager(manager)
{
    CALL_STACK_SCOPE("PdmvStyleCurveStyle::PdmvStyleCurveStyle");
    if (manager && manager->display() && manager->display()->readsUnnumberedStyles())
        startFromContext(PdmvStyleManager::unnumberedDisplayKey());
    connect(this, &PdmStyle::styleChanged, this, &PdmvStyleCurveStyle::updateStyle);
    if (!curve)
        return;
    connect(curve.data(), &PdmCurve::nameChanged, this, &PdmvStyleCurveStyle::updateName);
    if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data()))
        connect(numeric, &PdmNumericCurve::unitChanged, this, &PdmvStyleCurveStyle::checkCurveUnit);
    else if (auto *scripted = qobject_cast<PdmScriptedNumericCurve *>(curve.data()))
        connect(scripted, &PdmScriptedNumericCurve::unitChanged, this, &PdmvStyleCurveStyle::checkCurveUnit);
    else if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data()))
        connect(multiple, &PdmMultipleNumericCurve::unitChanged, this, &PdmvStyleCurveStyle::checkCurveUnit);
}

PdmvStyleCurveStyle::~PdmvStyleCurveStyle()
{
    CALL_STACK_SCOPE("PdmvStyleCurveStyle::~PdmvStyleCurveStyle");
    m_tracks.clear();
}

PdmvStyleCurveStyle::SharedTrack PdmvStyleCurveStyle::track()
{
    CALL_STACK_SCOPE("PdmvStyleCurveStyle::track");
    const QString key = itemKey();
    if (m_tracks.isEmpty() || !m_tracks.contains(key))
        m_tracks = m_manager ? m_manager->logTracksOf(object()) : QMap<QString, SharedTrack>();
    return m_tracks.value(key);
}

SgSeries *PdmvStyleCurveStyle::series(int dimension, const SharedTrack &given, int *axeIndex)
{
    CALL_STACK_SCOPE("PdmvStyleCurveStyle::series");
    if (axeIndex)
        *axeIndex = -1;
    const SharedTrack t = given ? given : track();
    auto *log = qobject_cast<PdmvLogTrack *>(t.data());
    if (!log)
        return nullptr;
    const PdmSharedCurve curve = object();
    const int n = log->numYAxes();
    for (int i = 0; i < n; ++i) {
        SgAxe *axe = log->yAxe(i);
        if (!axe)
            continue;
        for (SgSeries *s : axe->series()) {
            PdmvLogDataSrc *source = pdmvCurveStyleSource(s);
            if (!source || source->dimension() != dimension)
                continue;
            if (static_cast<PdmvDataSrcInterface *>(source)->curve() == curve) {
                if (axeIndex)
                    *axeIndex = i;
                return s;
            }
        }
    }
    return nullptr;
}

void PdmvStyleCurveStyle::applyInitialStyle(int dimension, const QMap<int, QVariant> &values, int valuesDimension)
{
    CALL_STACK_SCOPE("PdmvStyleCurveStyle::applyInitialStyle");
    SgSeries *s = series(dimension);
    if (!s)
        return;
    if (s->inherits("SgLineSeries")) {
        SgStyle *style = static_cast<SgLineSeries *>(s)->style();
        if (SgPen *pen = style ? style->pen() : nullptr) {
            const QPen stored(QBrush(pen->color().toQColor()), pen->width(), Qt::PenStyle(pen->lineStyle()));
            setIndexedAttributeValue(PdmStyle::StyleLinePen, PdmStyleUtils::penToBytes(stored),
                                     PdmStyle::ContextDefaultLevel, dimension);
        }
    }
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        setIndexedAttributeValue(PdmStyle::Style(it.key()), it.value(), PdmStyle::ContextLevel, valuesDimension);
}

void PdmvStyleCurveStyle::keepShownAxe(int dimension)
{
    CALL_STACK_SCOPE("PdmvStyleCurveStyle::keepShownAxe");
    const SharedTrack t = track();
    int axeIndex = -1;
    SgSeries *s = series(dimension, t, &axeIndex);
    auto *log = qobject_cast<PdmvLogTrack *>(t.data());
    SgAxe *axe = s && log ? log->yAxe(axeIndex) : nullptr;
    if (!axe)
        return;
    const auto heldHere = [&](PdmStyle::Style attribute) {
        int level = PdmStyle::BuiltInLevel;
        indexedAttributeValue(attribute, &level, dimension);
        return level == PdmStyle::ContextLevel;
    };
    // Each value set would update the drawing from values half set; the manager's update after
    // this applies them all.
    const QSignalBlocker quiet(this);
    if (!axe->autoMode() && !heldHere(PdmStyle::LimitsAuto)) {
        double first = 0, last = 0;
        axe->limits(&first, &last);
        setIndexedAttributeValue(PdmStyle::LimitsAuto, false, PdmStyle::ContextLevel, dimension);
        setIndexedAttributeValue(PdmStyle::LimitsFirst, first, PdmStyle::ContextLevel, dimension);
        setIndexedAttributeValue(PdmStyle::LimitsLast, last, PdmStyle::ContextLevel, dimension);
    }
    SgArea *area = t->headerArea();
    auto *header = area && area->inherits("SglLogAxeArea") ? static_cast<SglLogAxeArea *>(area) : nullptr;
    SgAxe *backup = header ? header->backupAxe(axe) : nullptr;
    if (backup && !heldHere(PdmStyle::LimitsHasBackup)) {
        // Equal limits keep an automatic backup axis as it is.
        double left = 0, right = 0;
        if (!backup->autoMode())
            backup->limits(&left, &right);
        setIndexedAttributeValue(PdmStyle::LimitsHasBackup, true, PdmStyle::ContextLevel, dimension);
        setIndexedAttributeValue(PdmStyle::LimitsLeftBackup, left, PdmStyle::ContextLevel, dimension);
        setIndexedAttributeValue(PdmStyle::LimitsRightBackup, right, PdmStyle::ContextLevel, dimension);
    }
}

// Stored forms -------------------------------------------------------------------------------------

void PdmvStyleCurveStyle::setDisplayValue(PdmStyle::Style attribute, const QVariant &value, int dimension)
{
    CALL_STACK_SCOPE("PdmvStyleCurveStyle::setDisplayValue");
    if (value.isValid())
        setIndexedAttributeValue(attribute, value, PdmStyle::ContextLevel, dimension);
    else
        removeIndexedAttributeValue(attribute, PdmStyle::ContextLevel, dimension);
}

void PdmvStyleCurveStyle::setPen(PdmStyle::Style attribute, const SgPen *pen, int dimension)
{
    CALL_STACK_SCOPE("PdmvStyleCurveStyle::setPen");
    QVariant value;
    if (pen) {
        const int line = qBound(int(LS_NOLINE), pen->lineStyle(), int(LS_DASH_DOT_DOT));
        value = PdmStyleUtils::penToBytes(QPen(QBrush(pen->color().toQColor()), pen->width(), Qt::PenStyle(line)));
    }
    setDisplayValue(attribute, value, dimension);
}

void PdmvStyleCurveStyle::setLinePen(const SgPen *pen, int dimension)
{
    CALL_STACK_SCOPE("PdmvStyleCurveStyle::setLinePen");
    setPen(PdmStyle::StyleLinePen, pen, dimension);
}

void PdmvStyleCurveStyle::setMarkPen(const SgPen *pen, int dimension)
{
    CALL_STACK_SCOPE("PdmvStyleCurveStyle::setMarkPen");
    setPen(PdmStyle::StyleMarkPen, pen, dimension);
}

void PdmvStyleCurveStyle::setMarkBrush(const SgBrush *brush, int dimension)
{
    CALL_STACK_SCOPE("PdmvStyleCurveStyle::setMarkBrush");
    QVariant value;
    if (brush)
        value = PdmStyleUtils::brushToBytes(QBrush(brush->fgColor().toQColor(), Qt::SolidPattern));
    setDisplayValue(PdmStyle::StyleMarkBrush, value, dimension);
}

void PdmvStyleCurveStyle::setTextFont(const SgFont *font, int dimension)
{
    CALL_STACK_SCOPE("PdmvStyleCurveStyle::setTextFont");
    QVariant fontValue, colorValue;
    if (font) {
        QFont stored(QString::fromStdString(font->family()), font->size());
        const int style = font->style();
        stored.setWeight(style == TS_BOLD || style == TS_BOLD_ITALIC ? QFont::Bold : QFont::Normal);
        stored.setItalic(style == TS_ITALIC || style == TS_BOLD_ITALIC);
        fontValue = PdmStyleUtils::fontToBytes(stored);
        colorValue = PdmStyleUtils::colorToBytes(font->color().toQColor());
    }
    setDisplayValue(PdmStyle::StyleTextFont, fontValue, dimension);
    setDisplayValue(PdmStyle::StyleTextColor, colorValue, dimension);
}

// Updates ------------------------------------------------------------------------------------------

void PdmvStyleCurveStyle::refreshDisplay()
{
    CALL_STACK_SCOPE("PdmvStyleCurveStyle::refreshDisplay");
    PdmvDisplay *display = m_manager ? m_manager->display() : nullptr;
    if (display && display->host())
        display->host()->refresh(true);
}

PdmvStyleCurveStyle::Shown PdmvStyleCurveStyle::shown(int dimension)
{
    CALL_STACK_SCOPE("PdmvStyleCurveStyle::shown");
    Shown where;
    where.track = track();
    where.series = series(dimension, where.track, &where.axeIndex);
    if (where.series) {
        if (auto *log = qobject_cast<PdmvLogTrack *>(where.track.data()))
            where.axe = log->yAxe(where.axeIndex);
    }
    return where;
}

void PdmvStyleCurveStyle::updateStyle(PdmStyle::Style attribute, int dimension)
{
    CALL_STACK_SCOPE("PdmvStyleCurveStyle::updateStyle");
    applyStyle(attribute, dimension, shown(dimension));
}

void PdmvStyleCurveStyle::updateAllStyles(int dimensions)
{
    CALL_STACK_SCOPE("PdmvStyleCurveStyle::updateAllStyles");
    // The classification makes a palette of the series' data, the limits may add a backup axis
    // and put the series on it, the work unit may remove a stored value: after those the series
    // is looked for again. The other updates change the series' drawing only.
    const auto mayMove = [](int attribute) {
        return attribute == PdmStyle::StyleClassifyMode || attribute == PdmStyle::StyleClassifyFilter
               || (attribute >= PdmStyle::LimitsAuto && attribute <= PdmStyle::LimitsTipFormat)
               || attribute == PdmStyle::WorkUnit;
    };
    std::vector<Shown> where(size_t(std::max(0, dimensions)));
    std::vector<bool> found(where.size(), false);
    for (int a = 0; a < PdmStyle::AttributeCount; ++a) {
        for (int d = 0; d < dimensions; ++d) {
            if (!found[size_t(d)]) {
                where[size_t(d)] = shown(d);
                found[size_t(d)] = true;
            }
            applyStyle(PdmStyle::Style(a), d, where[size_t(d)]);
            if (mayMove(a))
                found[size_t(d)] = false;
        }
    }
}

void PdmvStyleCurveStyle::applyStyle(PdmStyle::Style attribute, int dimension, const Shown &where)
{
    CALL_STACK_SCOPE("PdmvStyleCurveStyle::applyStyle");
    const SharedTrack &t = where.track;
    const int axeIndex = where.axeIndex;
    SgSeries *s = where.series;
    if (!s)
        return;
    auto *line = s->inherits("SgLineSeries") ? static_cast<SgLineSeries *>(s) : nullptr;
    auto *log = qobject_cast<PdmvLogTrack *>(t.data());
    SgAxe *axe = where.axe;
    switch (attribute) {
    case PdmStyle::StylePlotType:
        if (line)
            line->setType(intAttribute(attribute, dimension));
        break;
    case PdmStyle::StyleLinePen:
    case PdmStyle::StyleMarkPen:
        if (line)
            updatePen(attribute, dimension, line);
        break;
    case PdmStyle::StyleMarkBrush:
        if (line) {
            QBrush brush;
            PdmStyleUtils::brushFromBytes(indexedAttributeValue(attribute, nullptr, dimension).toByteArray(), &brush);
            if (!m_markBrush)
                m_markBrush.reset(new SgBrush());
            m_markBrush->setFgColor(pdmvCurveStyleColor(brush.color()));
            m_markBrush->setFillStyle(FS_SOLID);
            m_markBrush->setAlpha(255);
            SgMarkStyle *mark = line->markerStyle();
            if (SgBrush *target = mark ? mark->brush() : nullptr) {
                target->setFgColor(m_markBrush->fgColor());
                target->setBgColor(m_markBrush->bgColor());
                target->setFillStyle(m_markBrush->fillStyle());
                target->setAlpha(m_markBrush->alpha());
            }
        }
        break;
    case PdmStyle::StyleMarkStyle:
        if (line && line->markerStyle())
            line->markerStyle()->setType(intAttribute(attribute, dimension));
        break;
    case PdmStyle::StyleMarkSize:
        if (line && line->markerStyle())
            line->markerStyle()->setSize(double(intAttribute(attribute, dimension)), PIXELS);
        break;
    case PdmStyle::StyleInterpMode:
        if (line)
            line->setInterpolationMode(boolAttribute(attribute, dimension));
        break;
    case PdmStyle::StyleClassifyMode:
    case PdmStyle::StyleClassifyFilter:
        if (line)
            updateClassification(dimension, line);
        break;
    case PdmStyle::StyleTextFont:
    case PdmStyle::StyleTextColor:
        updateFont(dimension);
        break;
    case PdmStyle::LimitsAuto:
    case PdmStyle::LimitsFirst:
    case PdmStyle::LimitsLast:
    case PdmStyle::LimitsInv:
    case PdmStyle::LimitsHasBackup:
    case PdmStyle::LimitsLeftBackup:
    case PdmStyle::LimitsRightBackup:
    case PdmStyle::LimitsFormat:
    case PdmStyle::LimitsTipFormat:
        if (log && axe)
            updateLimits(dimension, s, t, axeIndex);
        break;
    case PdmStyle::LimitsLog:
        if (log && axe) {
            bool found = false;
            const bool on = boolAttribute(attribute, dimension, &found);
            if (found) {
                axe->setLog(on);
                log->adjustAxeGrid();
            }
        }
        break;
    case PdmStyle::LimitsTitle:
        if (log && axe) {
            bool found = false;
            QString title = stringAttribute(attribute, dimension, &found);
            if (found) {
                const PdmvLogDataSrc *source = pdmvCurveStyleSource(s);
                const QString symbol = source ? static_cast<const PdmvDataSrcInterface *>(source)->unitY().symbol()
                                              : QString();
                if (!symbol.isEmpty())
                    title += pdmvCurveStyleSuffix(symbol);
                axe->setNameExt(title.toStdString());
            }
        }
        break;
    case PdmStyle::WorkUnit:
        if (line)
            updateWorkUnit(dimension, s, t, axeIndex);
        break;
    default:
        break;
    }
    refreshDisplay();
}

void PdmvStyleCurveStyle::updatePen(PdmStyle::Style attribute, int dimension, SgSeries *series)
{
    CALL_STACK_SCOPE("PdmvStyleCurveStyle::updatePen");
    auto *line = static_cast<SgLineSeries *>(series);
    QPen pen;
    PdmStyleUtils::penFromBytes(indexedAttributeValue(attribute, nullptr, dimension).toByteArray(), &pen);
    const bool mark = attribute == PdmStyle::StyleMarkPen;
    OwnedPtr<SgPen> &scratch = mark ? m_markPen : m_linePen;
    if (!scratch)
        scratch.reset(new SgPen());
    scratch->setColor(pdmvCurveStyleColor(pen.color()));
    int style = pdmvCurveStyleLineStyle(pen.style());
    // A mark outline is never invisible.
    if (mark && style == LS_NOLINE)
        style = LS_CONTINUOUS;
    scratch->setLineStyle(style);
    scratch->setWidth(double(qRound(pen.widthF())), PIXELS);
    SgStyle *target = nullptr;
    if (mark)
        target = line->markerStyle();
    else
        target = line->style();
    if (SgPen *out = target ? target->pen() : nullptr) {
        out->setColor(scratch->color());
        out->setLineStyle(scratch->lineStyle());
        out->setWidth(scratch->width(), scratch->widthUnit());
    }
}

void PdmvStyleCurveStyle::updateClassification(int dimension, SgSeries *series)
{
    CALL_STACK_SCOPE("PdmvStyleCurveStyle::updateClassification");
    auto *line = static_cast<SgLineSeries *>(series);
    if (!boolAttribute(PdmStyle::StyleClassifyMode, dimension)) {
        line->setPalette(nullptr, false);
        return;
    }
    const QString filter = stringAttribute(PdmStyle::StyleClassifyFilter, dimension);
    if (line->palette() && line->palette()->name() == filter.toStdString())
        return;
    if (PdmvLogDataSrc *source = pdmvCurveStyleSource(series))
        line->setPalette(new LogClassify(source, filter, m_manager ? m_manager->layerManager() : nullptr), true);
}

void PdmvStyleCurveStyle::updateFont(int dimension)
{
    CALL_STACK_SCOPE("PdmvStyleCurveStyle::updateFont");
    // Kept as a working copy only: no drawn object of the track takes it.
    QFont font;
    PdmStyleUtils::fontFromBytes(indexedAttributeValue(PdmStyle::StyleTextFont, nullptr, dimension).toByteArray(),
                                 &font);
    QColor color(Qt::black);
    PdmStyleUtils::colorFromBytes(
        indexedAttributeValue(PdmStyle::StyleTextColor, nullptr, dimension).toByteArray(), &color);
    if (!m_textFont)
        m_textFont.reset(new SgFont());
    m_textFont->setFamily(font.family().toStdString());
    m_textFont->setSize(font.pointSize());
    m_textFont->setColor(pdmvCurveStyleColor(color));
    const bool bold = font.weight() > QFont::Normal;
    if (font.style() == QFont::StyleItalic || font.style() == QFont::StyleOblique)
        m_textFont->setStyle(bold ? TS_BOLD_ITALIC : TS_ITALIC);
    else
        m_textFont->setStyle(bold ? TS_BOLD : TS_PLAIN);
}

void PdmvStyleCurveStyle::updateLimits(int dimension, SgSeries *series, const SharedTrack &t, int axeIndex)
{
    CALL_STACK_SCOPE("PdmvStyleCurveStyle::updateLimits");
    auto *log = qobject_cast<PdmvLogTrack *>(t.data());
    SgAxe *axe = log ? log->yAxe(axeIndex) : nullptr;
    if (!axe)
        return;
    bool found = false;
    const bool automatic = boolAttribute(PdmStyle::LimitsAuto, dimension, &found);
    if (found)
        axe->setAutoMode(automatic, false);
    const bool backup = boolAttribute(PdmStyle::LimitsHasBackup, dimension);
    double left = 0, right = 0;
    bool effective = backup;
    if (axe->autoMode()) {
        const bool inverted = boolAttribute(PdmStyle::LimitsInv, dimension, &found);
        if (found)
            axe->setInv(inverted);
    } else {
        bool hasFirst = false, hasLast = false;
        const double last = doubleAttribute(PdmStyle::LimitsLast, dimension, &hasLast);
        const double first = doubleAttribute(PdmStyle::LimitsFirst, dimension, &hasFirst);
        if (hasFirst && hasLast && first != last)
            axe->setLimits(first, last, false);
        bool hasRight = false, hasLeft = false;
        right = doubleAttribute(PdmStyle::LimitsRightBackup, dimension, &hasRight);
        left = doubleAttribute(PdmStyle::LimitsLeftBackup, dimension, &hasLeft);
        effective = hasRight && hasLeft ? backup : false;
    }
    SgArea *area = t->headerArea();
    SglLogAxeArea *header = area && area->inherits("SglLogAxeArea") ? static_cast<SglLogAxeArea *>(area) : nullptr;
    SgAxe *backupAxe = header ? header->backupAxe(axe) : nullptr;
    SgPlotArea *plot = log->plotArea();
    if (header && plot) {
        if (effective && left != right) {
            if (!backupAxe) {
                backupAxe = new SgAxe("BackupAxe", SgAxe::Y_AXE, axe->direction(), false);
                plot->addAxe(backupAxe);
                plot->addSeries(series, backupAxe, false);
                header->addBackupAxe(axe, backupAxe);
                // Neither area deletes it: the display's session does, after the graphic, unless it
                // is taken off first (the session forgets an axis deleted before).
                if (!header->ownsAxes() && t->display() && t->display()->session())
                    t->display()->session()->keepObject(backupAxe);
            }
            backupAxe->setLimits(left, right, false);
        } else if (!effective && backupAxe) {
            plot->removeAxe(backupAxe);
            const bool headerDeletes = header->ownsAxes();
            header->removeBackupAxe(axe);
            // The axis would otherwise outlive its header and keep the series registered.
            if (!headerDeletes)
                delete backupAxe;
            backupAxe = nullptr;
        }
    }
    const QString format = stringAttribute(PdmStyle::LimitsFormat, dimension);
    if (!format.isEmpty()) {
        axe->setFormat(format.toStdString());
        if (effective && backupAxe)
            backupAxe->setFormat(format.toStdString());
    }
}

void PdmvStyleCurveStyle::updateWorkUnit(int dimension, SgSeries *series, const SharedTrack &t, int axeIndex)
{
    CALL_STACK_SCOPE("PdmvStyleCurveStyle::updateWorkUnit");
    const QString text = stringAttribute(PdmStyle::WorkUnit, dimension);
    if (text.isEmpty()) {
        checkCurveUnit();
        return;
    }
    auto *log = qobject_cast<PdmvLogTrack *>(t.data());
    SgAxe *axe = log ? log->yAxe(axeIndex) : nullptr;
    QString title = axe ? QString::fromStdString(axe->nameExt()) : QString();
    if (PdmvLogDataSrc *source = pdmvCurveStyleSource(series)) {
        PdmvDataSrcInterface *work = source;
        QString old = work->unitY().symbol();
        if (old.isEmpty())
            old = QString::fromStdString(static_cast<SgPointDataSrc *>(source)->unitY());
        work->setUnitY(Unit(text));
        const QString suffix = pdmvCurveStyleSuffix(old);
        if (title.endsWith(suffix))
            title.chop(suffix.size());
        title += pdmvCurveStyleSuffix(text);
    }
    if (axe)
        axe->setNameExt(title.toStdString());
}

void PdmvStyleCurveStyle::checkCurveUnit()
{
    CALL_STACK_SCOPE("PdmvStyleCurveStyle::checkCurveUnit");
    const PdmSharedCurve curve = object();
    if (!curve || curve->type() == PdmCurve::TextCurveType)
        return;
    const SharedTrack t = track();
    auto *log = qobject_cast<PdmvLogTrack *>(t.data());
    const int dimensions = curve->type() == PdmCurve::MultipleNumericCurveType ? dimensionCount() : 1;
    for (int d = 0; d < dimensions; ++d) {
        int axeIndex = -1;
        SgSeries *s = series(d, t, &axeIndex);
        if (!s)
            break;
        PdmvLogDataSrc *source = pdmvCurveStyleSource(s);
        if (!source)
            continue;
        PdmvDataSrcInterface *work = source;
        const QString old = work->unitY().symbol();
        // Only a work unit the context holds is removed: a removal tells the style to resolve
        // every attribute again, and a display binds each of its curves, most without one.
        const QString name = fullName(PdmStyle::WorkUnit, PdmStyle::subKey(d));
        const QSharedPointer<PdmBaseObject> group = curve->objectAttributeGroup(contextGroupName());
        if (cachedValue(name).isValid() || (group && group->hasObjectAttribute(name)))
            removeIndexedAttributeValue(PdmStyle::WorkUnit, PdmStyle::ContextLevel, d);
        work->setUnitY(pdmvCurveStyleUnit(curve, d));
        const Unit unit = work->unitY();
        SgAxe *axe = log ? log->yAxe(axeIndex) : nullptr;
        if (!axe)
            continue;
        QString title = QString::fromStdString(axe->nameExt());
        const QString suffix = pdmvCurveStyleSuffix(old);
        if (title.endsWith(suffix))
            title.chop(suffix.size());
        if (!unit.symbol().isEmpty())
            title += pdmvCurveStyleSuffix(unit.symbol());
        axe->setNameExt(title.toStdString());
    }
}

void PdmvStyleCurveStyle::updateName()
{
    CALL_STACK_SCOPE("PdmvStyleCurveStyle::updateName");
    const PdmSharedCurve curve = object();
    if (!curve || curve->type() == PdmCurve::TextCurveType)
        return;
    const SharedTrack t = track();
    auto *log = qobject_cast<PdmvLogTrack *>(t.data());
    const bool multiple = curve->type() == PdmCurve::MultipleNumericCurveType;
    const int dimensions = multiple ? dimensionCount() : 1;
    for (int d = 0; d < dimensions; ++d) {
        int axeIndex = -1;
        SgSeries *s = series(d, t, &axeIndex);
        if (!s)
            break;
        bool hasTitle = false;
        stringAttribute(PdmStyle::LimitsTitle, d, &hasTitle);
        PdmvLogDataSrc *source = pdmvCurveStyleSource(s);
        SgAxe *axe = log ? log->yAxe(axeIndex) : nullptr;
        if (hasTitle || !source || !axe)
            continue;
        QString title = multiple ? QStringLiteral("%1 (%2)").arg(curve->name()).arg(d) : curve->name();
        const QString symbol = static_cast<PdmvDataSrcInterface *>(source)->unitY().symbol();
        if (!symbol.isEmpty())
            title += pdmvCurveStyleSuffix(symbol);
        axe->setNameExt(title.toStdString());
    }
    refreshDisplay();
}

// "Configuração de perfis", style tab: how each curve of the well's log tracks is drawn (plot
// type, line, marker, interpolation and the colouring by layers).
#include "pdmvLogConfigDlg.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmStyleBaseDrawWidget.h"
#include "pdmvCurveDim.h"
#include "pdmvFillInfo.h"
#include "pdmvGraphic.h"
#include "pdmvIhcTrack.h"
#include "pdmvLogDataSrc.h"
#include "pdmvLogFillConfigDlg.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvTrack.h"
#include "pdmvWellDisplay.h"
#include "qtLineComponent.h"
#include "qtMarkerComponent.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgGraphic.h"
#include "sgLineSeries.h"
#include "sgMarkEditionWgt.h"
#include "sgMarkStyle.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPointSeries.h"
#include "sgStyle.h"
#include "sglIhcArea.h"
#include "sglIhcSymbolSeries.h"

namespace {

// The copy belongs to the caller and starts with no change marks, so a brush read by readStyle
// does not look edited when applyStyle asks hasChanges(). A null brush gives null.
SgBrush *copyBrush(const SgBrush *brush)
{
    if (!brush)
        return nullptr;
    auto *copy = new SgBrush(*brush);
    copy->clearChanges();
    return copy;
}

// The page shows a marker kind by its symbol entry and the size within the spin box's range:
// what reads the same there is no edit.
bool sameMarker(const SgPen &pen, const SgBrush &brush, int type, int size, const StyleRecord &record,
                const QSpinBox *sizeBox)
{
    // Both sizes are clamped before they are compared, because the spin box can show no other
    // value. With a box that starts at 1, a stored size of 0 comes back from the page as 1; both
    // clamp to 1 and the marker counts as untouched.
    const auto shown = [sizeBox](int value) { return qBound(sizeBox->minimum(), value, sizeBox->maximum()); };
    return record.markPen && record.markBrush && pen.color() == record.markPen->color()
           && brush.fgColor() == record.markBrush->fgColor()
           && SgMarkEditionWgt::entryOfType(type) == SgMarkEditionWgt::entryOfType(record.markStyle)
           && shown(size) == shown(record.markSize);
}

// The IHC series' draw mode as an entry of the plot type combo: 1 for alternated symbols.
int ihcEntry(const SglIhcSymbolSeries *series)
{
    // Modes other than 2 read as entry 0. applyIhcStyle does the reverse and writes mode 2 for
    // entry 1 and mode 1 for entry 0, so the two must be changed together.
    return series->drawMode() == 2 ? 1 : 0;
}

// The pending fill record into to, field by field; its brush keeps its edits, so that "Aplicar"
// still writes a brush changed in an earlier round.
void pdmvCopyPendingFill(const PdmvFillInfo &from, PdmvFillInfo *to)
{
    to->mode = from.mode;
    to->userAxe = from.userAxe;
    to->cur = from.cur;
    to->rangeMin = from.rangeMin;
    to->rangeMax = from.rangeMax;
    to->filter = from.filter;
    to->filterValue1 = from.filterValue1;
    to->filterValue2 = from.filterValue2;
    to->filterCurve = from.filterCurve;
    to->filterDim = from.filterDim;
    to->styleMode = from.styleMode;
    // The brush is copied by value, so the two records go on holding separate brushes and
    // cancelling the fill dialog leaves the pending one as it was. If either is null, the target
    // keeps what it had.
    if (from.brush && to->brush) {
        *to->brush = *from.brush;
        // A source without change marks must leave a target without them, whatever the assignment
        // does to the flags; marks on the source mean a write that is still due.
        if (!from.brush->hasChanges())
            to->brush->clearChanges();
    }
    to->gradientIndex = from.gradientIndex;
    to->stylerCurve = from.stylerCurve;
    to->stylerDim = from.stylerDim;
    to->stylerMin = from.stylerMin;
    to->stylerMax = from.stylerMax;
}

} // namespace

// Sizes on the page are in pixels, and the conversion needs the painter of the display's graphic.
// If a link of the chain from display to painter is missing, the size is rounded to a whole number
// and the unit is ignored: 2.6 gives int(3.1), which is 3, for millimetres too.
int PdmvLogConfigDlg::sizeToPixels(double size, bool inMillimetres) const
{
    PdmvGraphic *host = display() ? display()->host() : nullptr;
    SgGraphic *graphic = host ? host->graphic() : nullptr;
    SgPainter *painter = graphic ? graphic->painter() : nullptr;
    return painter ? painter->sizeToPixelsX(size, inMillimetres) : int(size + 0.5);
}

// Builds the records in the order of columns, then axes, then series; fillStyleTree relies on the
// records of one column being adjacent. The series is kept by pointer, so the apply methods act on
// the very object read here, while its pens and brushes are separate copies that the page can
// change before anything is applied.
QList<StyleRecord> PdmvLogConfigDlg::readStyle(int well)
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::readStyle");
    QList<StyleRecord> records;
    const QList<QSharedPointer<PdmvTrack>> tracks = wellTracks(well);
    for (int column = 0; column < tracks.size(); ++column) {
        if (auto *ihc = qobject_cast<PdmvIhcTrack *>(tracks.at(column).data())) {
            SglIhcArea *area = trackType(ihc) == 5 ? ihc->ihcArea() : nullptr;
            if (SglIhcSymbolSeries *series = area ? area->dataSeries() : nullptr) {
                StyleRecord record;
                record.series = series;
                record.track = tracks.at(column);
                record.column = column;
                record.kind = StyleRecord::IhcSeries;
                record.name = QString::fromStdString(series->nameExt().empty() ? series->name() : series->nameExt());
                record.plotType = ihcEntry(series);
                SgStyle *style = series->style();
                record.linePen.reset(penInPixels(style ? style->pen() : nullptr));
                if (SgMarkStyle *mark = series->markerStyle()) {
                    record.markSize = sizeToPixels(mark->size(), mark->sizeUnit() == MM);
                    record.markPen.reset(penInPixels(mark->pen()));
                    record.markBrush.reset(copyBrush(mark->brush()));
                }
                records << record;
            }
            continue;
        }
        auto *log = qobject_cast<PdmvLogTrack *>(tracks.at(column).data());
        if (!log || trackType(log) != 1)
            continue;
        const QList<PdmvCurveDim> curves = trackCurves(log);
        // Axes and curves are paired by position: axis a takes the name of curve a. QList::value()
        // returns a default entry for an index past the end, so having more axes than curves does
        // not read out of range.
        const QList<SgAxe *> trackAxeList = trackAxes(log);
        const int axes = int(trackAxeList.size());
        for (int a = 0; a < axes; ++a) {
            SgAxe *axe = trackAxeList.at(a);
            if (!axe)
                continue;
            for (SgSeries *series : axe->series()) {
                StyleRecord record;
                record.series = series;
                record.track = tracks.at(column);
                record.column = column;
                record.name = QString::fromStdString(series->nameExt().empty() ? series->name() : series->nameExt());
                // The script names its series by position: the curve names an axis' only series.
                if (series->nameExt().empty() && axe->series().size() == 1 && curves.value(a).curve)
                    record.name = curves.value(a).curve->name();
                SgMarkStyle *mark = nullptr;
                if (auto *line = dynamic_cast<SgLineSeries *>(series)) {
                    record.kind = StyleRecord::LineSeries;
                    record.plotType = plotTypeToIndex(line->type());
                    SgStyle *style = line->style();
                    record.linePen.reset(penInPixels(style ? style->pen() : nullptr));
                    mark = line->markerStyle();
                    record.interpolate = line->interpolationMode();
                    // A palette on the line is what tells that it is coloured by layers. The
                    // filter is not read from the series, so the record keeps the value it was
                    // constructed with.
                    record.classify = line->palette() != nullptr;
                    record.fillInfo.reset(new PdmvFillInfo(line->fillObject()));
                } else if (auto *points = dynamic_cast<SgPointSeries *>(series)) {
                    record.kind = StyleRecord::PointSeries;
                    mark = points->markerStyle();
                } else {
                    continue;
                }
                if (mark) {
                    record.markStyle = mark->type();
                    record.markSize = sizeToPixels(mark->size(), mark->sizeUnit() == MM);
                    record.markPen.reset(penInPixels(mark->pen()));
                    record.markBrush.reset(copyBrush(mark->brush()));
                }
                records << record;
            }
        }
    }
    return records;
}

void PdmvLogConfigDlg::clearStylePage()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::clearStylePage");
    {
        // The tree is emptied with its selection signals blocked; otherwise the vanishing
        // selection could be followed as if the user had moved to another curve, and page values
        // stored into a record.
        const QSignalBlocker blocker(styleTree->selectionModel());
        styleTree->clear();
    }
    currentStyleRecord = -1;
    styleTypeCmb->setCurrentIndex(0);
    styleLineStyleCmb->setCurrentIndex(0);
    styleMarkStyleCmb->setCurrentIndex(0);
    styleLineWidthSpb->setValue(1);
    styleMarkSizeSpb->setValue(1);
    styleLineColorPicker->setCurrentColor(Qt::black);
    styleMarkBorderColorPicker->setCurrentColor(Qt::black);
    styleMarkFillColorPicker->setCurrentColor(Qt::black);
}

// Rebuilds the tree from the records of the current well, with one top item for a run of records
// of the same column, then shows the first record. An empty list resets the page and disables the
// tab instead.
void PdmvLogConfigDlg::fillStyleTree()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::fillStyleTree");
    const QList<StyleRecord> &records = styleMap[currentWellIndex];
    if (records.isEmpty()) {
        clearStylePage();
        styleTab->setEnabled(false);
        return;
    }
    styleTab->setEnabled(true);
    {
        const QSignalBlocker blocker(styleTree->selectionModel());
        styleTree->clear();
        QTreeWidgetItem *top = nullptr;
        QTreeWidgetItem *first = nullptr;
        for (int k = 0; k < records.size(); ++k) {
            // A new heading starts when the column differs from that of the previous record.
            // Columns 0, 0 and 2 give "Coluna 1" with two children and "Coluna 3" with one. At k =
            // 0 top is still null, so the test stops before reading record -1.
            if (!top || records.at(k).column != records.at(k - 1).column) {
                top = new QTreeWidgetItem(
                    QStringList{tr("Coluna %1").arg(records.at(k).column + 1, 1, 10, QLatin1Char(' '))});
                styleTree->addTopLevelItem(top);
                top->setExpanded(true);
            }
            auto *child = new QTreeWidgetItem(top, QStringList{records.at(k).name});
            child->setData(0, Qt::UserRole, k);
            if (!first)
                first = child;
        }
        styleTree->expandAll();
        // The index is set by hand because the blocked selection model reports nothing;
        // reloadStylePage must run afterwards, as it shows the record this index names.
        currentStyleRecord = 0;
        styleTree->setCurrentItem(first);
    }
    reloadStylePage();
}

void PdmvLogConfigDlg::reloadStylePage()
{
    reloadRecordPage([this]() { loadStylePage(); }, [this]() { updateStylePage(); });
}

// storeStylePage writes to the record that currentStyleRecord names, so the page must be stored
// before the index moves; otherwise the values of the old curve would land in the new one.
void PdmvLogConfigDlg::styleLogSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::styleLogSelectionChanged");
    followRecordSelection(styleTree, selected, deselected, &currentStyleRecord, [this]() { storeStylePage(); },
                          [this]() { reloadStylePage(); });
}

void PdmvLogConfigDlg::loadStylePage()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::loadStylePage");
    const QList<StyleRecord> &records = styleMap[currentWellIndex];
    if (currentStyleRecord < 0 || currentStyleRecord >= records.size())
        return;
    const StyleRecord &record = records.at(currentStyleRecord);
    // The entries depend on the kind of series, so the combo is filled again whenever a record is
    // loaded; the plot type can be selected only after that, further down.
    styleTypeCmb->clear();
    const bool line = record.kind == StyleRecord::LineSeries;
    if (line) {
        fillPlotTypeCombo(styleTypeCmb);
        interpolateChk->setChecked(record.interpolate);
        classifyChk->setChecked(record.classify);
        const int entry = record.filter.isEmpty() ? -1 : classifyFilterCmb->findText(record.filter, Qt::MatchExactly);
        classifyFilterCmb->setCurrentIndex(entry < 0 ? 0 : entry);
    } else if (record.kind == StyleRecord::IhcSeries) {
        styleTypeCmb->addItem(tr("Símbolos centrados"));
        styleTypeCmb->addItem(tr("Símbolos alternados"));
    } else {
        styleTypeCmb->addItem(tr("Gráfico de pontos"));
    }
    for (QWidget *w : std::initializer_list<QWidget *>{interpolateChk, classifyChk})
        w->setEnabled(line);
    classifyFilterLbl->setEnabled(line && classifyChk->isChecked());
    classifyFilterCmb->setEnabled(line && classifyChk->isChecked());
    // The clamp keeps a stored type within the entries just added. A point series has a single
    // entry, so whatever its record holds selects 0.
    styleTypeCmb->setCurrentIndex(qBound(0, record.plotType, styleTypeCmb->count() - 1));
    styleMarkBorderLbl->setText(record.kind == StyleRecord::IhcSeries ? tr("Cor do símbolo:") : tr("Cor da borda:"));
    if (record.linePen)
        styleLineComponent->setPen(*record.linePen);
    if (record.markPen && record.markBrush)
        styleMarkerComponent->setMark(record.markPen.data(), record.markBrush.data(), record.markStyle,
                                      record.markSize);
}

void PdmvLogConfigDlg::updateStylePage()
{
    const QList<StyleRecord> &records = styleMap[currentWellIndex];
    if (currentStyleRecord < 0 || currentStyleRecord >= records.size())
        return;
    const StyleRecord::Kind kind = records.at(currentStyleRecord).kind;
    const bool line = kind == StyleRecord::LineSeries;
    styleLineComponent->setEnabled(line || kind == StyleRecord::IhcSeries);
    // An IHC series draws each indication with its own symbol: only its colour and size.
    for (QWidget *w : std::initializer_list<QWidget *>{styleMarkStyleCmb, styleMarkStyleLbl, styleMarkFillColorPicker,
                                                       styleMarkFillLbl})
        w->setVisible(kind != StyleRecord::IhcSeries);
    styleFillBtn->setEnabled(line);
}

// Moves the page's values into the current record and sets a change bit for those that differ.
// Nothing is written to the display here; applyStyle does that from the records.
void PdmvLogConfigDlg::storeStylePage()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::storeStylePage");
    QList<StyleRecord> &records = styleMap[currentWellIndex];
    if (currentStyleRecord < 0 || currentStyleRecord >= records.size())
        return;
    StyleRecord &record = records[currentStyleRecord];
    const int plotType = qMax(0, styleTypeCmb->currentIndex());
    if (plotType != record.plotType) {
        record.plotType = plotType;
        record.changes |= StyleRecord::PlotTypeChanged;
    }
    // A pen or a marker is replaced (and marked) only when the page shows another one, so
    // a curve merely looked at writes nothing.
    if (record.linePen) {
        // The page fills a fresh pen that is then compared with the record's. It is either deleted
        // or handed to record.linePen, which takes ownership and releases the old pen, so both
        // branches must settle it.
        auto *edited = new SgPen;
        styleLineComponent->applyToPen(edited);
        if (samePagePen(*record.linePen, *edited)) {
            delete edited;
        } else {
            record.linePen.reset(edited);
            record.changes |= StyleRecord::LinePenChanged;
        }
    }
    if (record.markPen && record.markBrush) {
        auto *pen = new SgPen;
        auto *brush = new SgBrush(0, SgColor::black);
        int type = record.markStyle, size = record.markSize;
        styleMarkerComponent->getMark(pen, brush, &type, &size);
        if (sameMarker(*pen, *brush, type, size, record, styleMarkSizeSpb)) {
            delete pen;
            delete brush;
        } else {
            record.markPen.reset(pen);
            record.markBrush.reset(brush);
            record.markStyle = type;
            record.markSize = size;
            record.changes |= StyleRecord::MarkerChanged;
        }
    }
    // loadStylePage sets the check boxes and the filter only for a line series. For another kind
    // they may still show an earlier curve's state, which must not be stored.
    if (record.kind != StyleRecord::LineSeries)
        return;
    if (record.interpolate != interpolateChk->isChecked()) {
        record.interpolate = interpolateChk->isChecked();
        record.changes |= StyleRecord::InterpolateChanged;
    }
    if (record.classify != classifyChk->isChecked()) {
        record.classify = classifyChk->isChecked();
        record.changes |= StyleRecord::ClassifyChanged;
    }
    // Entry 0 stands for no filter and is stored as an empty string, the form loadStylePage turns
    // back into entry 0.
    const QString filter = classifyFilterCmb->currentIndex() > 0 ? classifyFilterCmb->currentText() : QString();
    if (filter != record.filter) {
        record.filter = filter;
        record.changes |= StyleRecord::FilterChanged;
    }
}

// Writes the records of the current well to their series through the tracks, and tells whether
// anything was written. Plot type, fill and interpolation are compared with the live series, so an
// edit taken back before applying causes no write.
bool PdmvLogConfigDlg::applyStyle()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::applyStyle");
    bool changed = false;
    for (const StyleRecord &record : styleMap[currentWellIndex]) {
        if (record.kind == StyleRecord::IhcSeries) {
            // The call stands on the left of || so that it runs even when changed is already true;
            // the other way round, IHC records after the first change would be skipped.
            changed = applyIhcStyle(record) || changed;
            continue;
        }
        auto *log = qobject_cast<PdmvLogTrack *>(record.track.data());
        if (!record.changes || !log || !record.series)
            continue;
        auto *line = dynamic_cast<SgLineSeries *>(record.series);
        if (line && plotTypeToIndex(line->type()) != record.plotType) {
            log->setLogDisplayType(line, indexToPlotType(record.plotType));
            changed = true;
        }
        if (line && record.linePen && record.linePen->hasChanges()) {
            log->setLogLineStyle(line, record.linePen.data(), true);
            record.linePen->clearChanges();
            changed = true;
        }
        SgMarkStyle *mark = line ? line->markerStyle() : nullptr;
        if (auto *points = dynamic_cast<SgPointSeries *>(record.series))
            mark = points->markerStyle();
        const bool markerDiffers = record.markPen && record.markBrush
                                   && (record.markPen->hasChanges() || record.markBrush->hasChanges()
                                       || (mark && (mark->type() != record.markStyle
                                                    || sizeToPixels(mark->size(), mark->sizeUnit() == MM)
                                                           != record.markSize)));
        // Both tests are needed: a size can differ from the live one without an edit on the page,
        // for instance because the painter's scale is now another.
        if ((record.changes & StyleRecord::MarkerChanged) && markerDiffers) {
            log->setLogMarkerStyle(record.series, record.markPen.data(), record.markBrush.data(), record.markStyle,
                                   double(record.markSize), 0, true);
            record.markPen->clearChanges();
            record.markBrush->clearChanges();
            changed = true;
        }
        if (!line)
            continue;
        if ((record.changes & StyleRecord::FillChanged) && record.fillInfo
            && record.fillInfo->differsFrom(line->fillObject())) {
            log->setLogFillStyle(line, *record.fillInfo, true);
            record.fillInfo->clearBrushChanges();
            changed = true;
        }
        // The live mode is compared directly; an unedited record holds the mode read from the
        // series, so no change bit is needed.
        if (record.interpolate != line->interpolationMode()) {
            log->setLogInterpMode(line, record.interpolate);
            changed = true;
        }
        // The colouring by layers is kept by the track's script: only an edit is written.
        if (record.changes & StyleRecord::ClassifyChanged) {
            log->setLogClassifyMode(line, record.classify);
            changed = true;
        }
        if (record.changes & StyleRecord::FilterChanged) {
            log->setLogClassifyFilter(line, record.filter);
            changed = true;
        }
    }
    return changed;
}

double PdmvLogConfigDlg::pixelsToMillimetres(int pixels) const
{
    // The painter's own scale, over a length long enough for its rounding not to count.
    const int perMetre = sizeToPixels(1000.0, true);
    // If 1000 mm span 4000 pixels, 8 pixels give 8 * 1000 / 4000 = 2 mm. Without a painter
    // sizeToPixels returns 1000 and the result equals the pixel count. A scale of zero or less
    // returns the pixels unchanged, which avoids a division by zero.
    return perMetre > 0 ? pixels * 1000.0 / perMetre : double(pixels);
}

bool PdmvLogConfigDlg::applyIhcStyle(const StyleRecord &record)
{
    auto *ihc = qobject_cast<PdmvIhcTrack *>(record.track.data());
    auto *series = dynamic_cast<SglIhcSymbolSeries *>(record.series);
    if (!record.changes || !ihc || !series)
        return false;
    bool changed = false;
    if (ihcEntry(series) != record.plotType) {
        ihc->setIhcDrawMode(record.plotType == 1 ? 2 : 1);
        changed = true;
    }
    if (record.linePen && record.linePen->hasChanges()) {
        ihc->setIhcLineStyle(record.linePen.data(), true);
        record.linePen->clearChanges();
        changed = true;
    }
    SgMarkStyle *mark = series->markerStyle();
    // Sizes are compared in pixels, the unit the page edits. Two millimetre sizes that come to the
    // same number of pixels are therefore equal, and rounding alone causes no write.
    if (record.markPen && mark
        && (record.markPen->hasChanges() || sizeToPixels(mark->size(), mark->sizeUnit() == MM) != record.markSize)) {
        // The track keeps its symbols' size in millimetres and their kind its own.
        SgColor color = record.markPen->color();
        ihc->setIhcMarkerStyle(&color, mark->type(), pixelsToMillimetres(record.markSize));
        record.markPen->clearChanges();
        changed = true;
    }
    return changed;
}

// Opens the fill dialog for the current curve and keeps the result pending in the record;
// applyStyle writes it later. Nothing happens unless the record is a line series whose data is a
// PdmvLogDataSrc.
void PdmvLogConfigDlg::styleFillChangeRequested()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::styleFillChangeRequested");
    QList<StyleRecord> &records = styleMap[currentWellIndex];
    if (currentStyleRecord < 0 || currentStyleRecord >= records.size())
        return;
    StyleRecord &record = records[currentStyleRecord];
    auto *line = dynamic_cast<SgLineSeries *>(record.series);
    auto *source = line ? dynamic_cast<PdmvLogDataSrc *>(line->data()) : nullptr;
    if (!source)
        return;
    QList<SgLineSeries *> others;
    for (int k = 0; k < records.size(); ++k) {
        auto *other = dynamic_cast<SgLineSeries *>(records.at(k).series);
        if (k != currentStyleRecord && other && records.at(k).track == record.track)
            others << other;
    }
    // The dialog edits its own copy of the fill: the one still pending "Aplicar" when there is
    // one, else what the display shows.
    QSharedPointer<PdmvFillInfo> edited(new PdmvFillInfo(line->fillObject()));
    if ((record.changes & StyleRecord::FillChanged) && record.fillInfo)
        pdmvCopyPendingFill(*record.fillInfo, edited.data());
    // The dialog keeps the pointers to the edited fill and to the list, so both must outlive it;
    // exec() is modal and returns before they go out of scope.
    PdmvLogFillConfigDlg dialog(currentWell, edited.data(), source, &others, lithologyManager, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Reached on acceptance alone. The dialog also rejects when "Ok" is pressed with nothing
    // edited, so a fill merely looked at is not marked as changed.
    record.fillInfo = edited;
    record.changes |= StyleRecord::FillChanged;
    setDataChanged();
}

/*
 * Supplies a column with text classes over depth intervals. The texts come from a text curve and
 * the depths from the interval index of that curve's group; readRows joins them by position
 * whenever the base class reloads. Changes to the index, the curve or the well's datum lead to
 * dataUpdated, and the group's update block holds such reloads back until it ends. canShow tests
 * beforehand whether a curve has both parts.
 */
#include "pdmvClassDataSrc.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmvDefaultClassStyler.h"
#include "pdmWorkObject.h"

PdmvClassDataSrc::PdmvClassDataSrc(const PdmSharedCurve &curve, const QSharedPointer<SgPalette> &styler,
                                   PdmvGraphic *graphic, const Unit &unitX, const Unit &unitY,
                                   const PdmDepthVisualizationMode &mode)
    : PdmvClassDataSrcBase(graphic, styler, curve, unitX, unitY, mode)
{
    CALL_STACK_SCOPE("PdmvClassDataSrc::PdmvClassDataSrc");
    if (!styler)
        setStyler(QSharedPointer<SgPalette>(new PdmvDefaultClassStyler(SgColor(192, 192, 192))));
    // The casts give null for another kind of curve or index. The object is still usable then, but
    // readRows delivers no rows.
    m_text = curve.objectCast<PdmTextCurve>();
    const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
    m_index = group ? group->index().objectCast<PdmIntervalIndex>() : PdmSharedIntervalIndex();
    if (m_index) {
        m_workIndex = PdmWorkIntervalIndex::create(m_index, 0);
        m_workIndex->load(nullptr);
        connect(m_index.data(), &PdmIndex::indexDataChanged, this, &PdmvClassDataSrc::dataUpdated);
        connect(m_index.data(), &PdmIntervalIndex::measureDatumChanged, this, &PdmvClassDataSrc::dataUpdated);
    }
    if (m_text)
        connect(m_text.data(), &PdmCurve::curveDataChanged, this, &PdmvClassDataSrc::dataUpdated);
    if (group) {
        connect(group.data(), &PdmCurveGroup::beforeUpdateBlock, this, &PdmvClassDataSrc::beginUpdate);
        connect(group.data(), &PdmCurveGroup::afterUpdateBlock, this, &PdmvClassDataSrc::endUpdate);
        if (group->well())
            connect(group->well().data(), &PdmWell::datumChanged, this, &PdmvClassDataSrc::dataUpdated);
    }
    // Comes last because it calls readRows, which needs the members set above. The base
    // constructor could not do this, as the override here is not yet reachable from there.
    reload();
}

PdmvClassDataSrc::~PdmvClassDataSrc()
{
    CALL_STACK_SCOPE("PdmvClassDataSrc::~PdmvClassDataSrc");
}

const char *PdmvClassDataSrc::className() const
{
    CALL_STACK_SCOPE("PdmvClassDataSrc::className");
    return "PdmvClassDataSrc";
}

bool PdmvClassDataSrc::canShow(const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("PdmvClassDataSrc::canShow");
    if (!curve || !curve.objectCast<PdmTextCurve>())
        return false;
    const PdmSharedCurveGroup group = curve->group();
    return group && group->index() && group->index().objectCast<PdmIntervalIndex>();
}

void PdmvClassDataSrc::readRows(std::vector<Row> *rows)
{
    CALL_STACK_SCOPE("PdmvClassDataSrc::readRows");
    // Leaves the rows empty. m_index needs no test of its own, since m_workIndex exists only if
    // m_index does.
    if (!m_workIndex || !m_text || !m_index->topVector() || !m_index->baseVector())
        return;
    // Unit and datum are set on each read, before valueOf is called, so a reload after a change of
    // either yields converted depths.
    m_workIndex->setWorkUnit(unitX());
    m_workIndex->setWorkDatum(workDatum());
    const PdmNumericVector *tops = m_index->topVector();
    const PdmNumericVector *bases = m_index->baseVector();
    const int n = m_workIndex->numValues();
    const int texts = int(m_text->size());
    const bool hasNa = m_text->hasNa();
    const QString na = m_text->naValue();
    rows->resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        Row &r = (*rows)[size_t(i)];
        r.top = m_workIndex->valueOf(0, i);
        r.base = m_workIndex->valueOf(1, i);
        // Validity is taken from the stored vectors, while the depths above come from the work
        // index.
        r.valid = tops->isValid(i) && bases->isValid(i) && !tops->isNa(i) && !bases->isNa(i);
        // The curve may be shorter than the index. With 5 intervals and 3 texts, rows 3 and 4 keep
        // their depths but have no valid text.
        if (i < texts) {
            const QString &text = m_text->value(i);
            r.text = text.toStdString();
            r.textValid = m_text->isValid(i) && !(hasNa && text == na);
        } else {
            r.textValid = false;
        }
    }
}

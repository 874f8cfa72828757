#ifndef PDMXUCURVELISTLISTENER_H
#define PDMXUCURVELISTLISTENER_H

#include "pdmxuExport.h"
#include "pdmxuObjectListListenerBase.h"

#include "pdm.h"
#include "pdmStyleObject.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>

class PdmDataManager;

// An ordered list of (curve, dimension) entries kept in step with the model: it listens to the
// listed curves, their groups, wells, semantics and indexes, the project and the catalogue,
// drops the entries of whatever disappears and re-emits the changes as its own signals. A
// curve listed several times is connected once.
class PDMXU_EXPORT PdmxuCurveListListener : public PdmxuObjectListListenerBase
{
    Q_OBJECT

public:
    // Bits of the mask.
    enum MaskBit {
        NameBit = 1,
        UnitBit = 2,
        SemanticBit = 4,
        StyleBit = 8,
        DatumBit = 16
    };

    PdmxuCurveListListener(const PdmSharedProject &project, PdmDataManager *dataManager, int mask);
    ~PdmxuCurveListListener() override;

    void appendObject(const PdmSharedCurve &curve, int dimension = 0);
    void insertObject(int position, const PdmSharedCurve &curve, int dimension = 0);
    // Positions in increasing order; objectRemoved(positions) follows unless it is empty.
    virtual void removeObjects(const QList<int> &positions);
    virtual void swapObjects(int i, int j);
    virtual int dimension(int i) const;

    int count() const;
    PdmSharedCurve object(int i) const;
    QList<PdmSharedCurve> objects() const;
    int mask() const;
    // Null without mask bit 8.
    PdmStyleObject<PdmCurve> *style(int i) const;
    QList<PdmSharedIndex> indexes() const;
    PdmStyleObject<PdmIndex> *indexStyle(int i) const;
    int curvesWithoutSemantic() const;
    int indexesWithoutSemantic() const;
    // Distinct curves, groups and wells listened to.
    int listenedCurveCount() const;
    int listenedGroupCount() const;
    int listenedWellCount() const;

    bool relayUnits() const;
    void setRelayUnits(bool relay);
    void setLabelText(const QString &text);

protected:
    virtual void curveLabelTexts(int position, const PdmSharedCurve &curve,
                                 PdmDataManager *dataManager, QString &tag, QString &extra);
    virtual void indexLabelTexts(int position, const PdmSharedIndex &index,
                                 PdmDataManager *dataManager, QString &tag, QString &extra);
    QList<PdmSharedCurveGroup> listenedGroups() const override;

private:
    struct SemanticRef
    {
        int count = 0;
        QPointer<PdmSemantic> semantic;
        QMetaObject::Connection nameConnection;
    };
    struct GroupRef
    {
        int count = 0;
        PdmSharedCurveGroup group;
        PdmSharedIndex index;
    };
    struct WellRef
    {
        int count = 0;
        PdmSharedWell well;
    };
    struct CurveRef
    {
        int count = 0;
        PdmCurveGroup *group = nullptr;
        PdmWell *well = nullptr;
        PdmSemantic *semantic = nullptr;
    };

    using PdmxuObjectListListenerBase::curveNaValueWasChanged;
    using PdmxuObjectListListenerBase::curveUnitWasChanged;

    void objDataWasUpdated() override;
    void indexDataWasUpdated() override;
    void curveRemovedFromGroup(PdmSharedCurve curve) override;
    void curveGroupRemovedFromWell(const PdmCurveGroupHandle &handle) override;
    void wellRemovedFromProject(const PdmWellHandle &handle) override;
    void groupIndexWasChanged(PdmSharedIndex index, PdmSharedIndex oldIndex) override;
    void curveNameWasChanged(const QString &oldName) override;
    void curveDimNameWasChanged(int dim, const QString &oldName) override;
    void groupNameWasChanged(const QString &oldName) override;
    void wellNameWasChanged(const QString &oldName) override;
    void indexNameWasChanged(const QString &oldName) override;
    void curveSemNameWasChanged(const QString &oldName) override;
    void indexSemNameWasChanged(const QString &oldName) override;
    void curveSemanticWasChanged(PdmSharedSemantic oldSemantic) override;
    void indexSemanticWasChanged(PdmSharedSemantic oldSemantic) override;
    void projectSemanticWasRemoved(PdmSharedSemantic semantic) override;
    void curveNaValueWasChanged(int dim) override;
    void curveUnitWasChanged(int dim) override;
    void indexUnitWasChanged() override;
    void curveStyleWasChanged(PdmStyle::Style style, int dim) override;
    void curveStylesWereChanged(int mask, QSet<int> dimSet) override;
    void indexStyleWasChanged(PdmStyle::Style style) override;
    void indexStylesWereChanged(int mask) override;

    void attachCurve(const PdmSharedCurve &curve, PdmStyleObject<PdmCurve> *style);
    void detachCurve(const PdmSharedCurve &curve, PdmStyleObject<PdmCurve> *style);
    void attachIndex(const PdmSharedIndex &index);
    void detachIndex(const PdmSharedIndex &index);
    PdmSemantic *retainSemantic(QHash<PdmSemantic *, SemanticRef> *refs, int *without,
                                const PdmSharedSemantic &semantic, bool curveSide);
    void releaseSemantic(QHash<PdmSemantic *, SemanticRef> *refs, int *without,
                         PdmSemantic *semantic);
    int entryOfStyle(const QObject *style) const;
    int indexPosition(const PdmIndex *index) const;
    // Removes the style's work unit of the dimension at levels 0 and 1 when it no longer
    // converts to the object's unit.
    template <class T>
    void dropUnconvertibleWorkUnit(PdmStyleObject<T> *style, int dim, const QString &unit);
    void removeWhere(bool (*match)(const CurveRef &, const void *), const void *key);

    QList<PdmSharedCurve> m_entries;
    PdmDataManager *m_dataManager;
    int m_mask;
    bool m_relayUnits = true;
    bool m_suppressStyleSignals = false;
    QList<PdmStyleObject<PdmCurve> *> m_styles;
    QString m_labelText;
    QHash<PdmCurve *, CurveRef> m_curveRefs;
    QHash<PdmCurveGroup *, GroupRef> m_groupRefs;
    QList<PdmCurveGroup *> m_groupOrder;
    QHash<PdmWell *, WellRef> m_wellRefs;
    QHash<PdmSemantic *, SemanticRef> m_curveSemanticRefs;
    int m_curvesWithoutSemantic = 0;
    QHash<PdmSemantic *, SemanticRef> m_indexSemanticRefs;
    int m_indexesWithoutSemantic = 0;
    QHash<PdmIndex *, PdmSemantic *> m_indexSemantic;
    QList<PdmSharedIndex> m_indexes;
    QList<PdmStyleObject<PdmIndex> *> m_indexStyles;
    QList<int> m_dimensions;
};

#endif

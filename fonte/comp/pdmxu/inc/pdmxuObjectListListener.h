#ifndef PDMXUOBJECTLISTLISTENER_H
#define PDMXUOBJECTLISTLISTENER_H

#include "pdmxuExport.h"
#include "pdmxuObjectListListenerBase.h"

#include "pdm.h"
#include "unit.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

class PdmDataManager;
class PdmxuCurveStatistics;

// How a list of curves reaches the curve of an entry: the entry is the curve, whose data
// changes are relayed, and the indexes' data changes are relayed too.
struct PDMXU_EXPORT PdmxuCurveListListenerAdapter
{
    typedef PdmSharedCurve Element;
    static constexpr bool ElementIsCurve = true;
    static constexpr bool FollowIndexData = true;
    static PdmSharedCurve curve(const Element &element) { return element; }
};

// A list of statistics: the entry's curve is the one it analyses; the statistics follow their
// curve and index themselves and their own dataUpdated() is relayed.
struct PDMXU_EXPORT PdmxuCurveStatisticsListListenerAdapter
{
    typedef QSharedPointer<PdmxuCurveStatistics> Element;
    static constexpr bool ElementIsCurve = false;
    static constexpr bool FollowIndexData = false;
    static PdmSharedCurve curve(const Element &element);
};

// An ordered list of entries kept in step with the model: it listens to the entries' curves,
// their groups, wells, semantics and indexes, the project and the catalogue, each connected
// once however many entries share it, drops the entries of whatever disappears and re-emits
// the changes as its own signals. With StyleBit it keeps one style object per entry and per
// followed index.
template <class T, class Adapter>
class PDMXU_EXPORT PdmxuObjectListListener : public PdmxuObjectListListenerBase
{
public:
    // Entries are shared pointers; the template is over their pointee so that its instances
    // take the exported types' visibility.
    typedef QSharedPointer<T> Element;

    PdmxuObjectListListener(const PdmSharedProject &project, PdmDataManager *dataManager, int mask);
    ~PdmxuObjectListListener() override;

    void appendObject(const Element &element);
    void insertObject(int position, const Element &element);
    void removeObjects(const QList<int> &positions) override;
    void swapObjects(int i, int j) override;
    int objectCount() const override { return count(); }
    QSharedPointer<QObject> objectAt(int i) const override { return object(i); }
    int distinctWellCount() const override { return listenedWellCount(); }
    int distinctGroupCount() const override { return listenedGroupCount(); }
    QList<PdmSharedIndex> listedIndexes() const override { return indexes(); }

    int count() const;
    Element object(int i) const;
    QList<Element> objects() const;
    int mask() const;
    // Null without StyleBit.
    PdmStyleObject<PdmCurve> *style(int i) const;
    QList<PdmSharedIndex> indexes() const;
    PdmStyleObject<PdmIndex> *indexStyle(int i) const;
    int curvesWithoutSemantic() const;
    int indexesWithoutSemantic() const;
    // Distinct curves, groups and wells listened to.
    int listenedCurveCount() const;
    int listenedGroupCount() const;
    int listenedWellCount() const;

    // The curve of an entry as it was listed; null for an entry without curve.
    PdmSharedCurve curveAt(int i) const;
    bool isMultipleCurveAt(int i) const;
    int dimensionCountAt(int i) const;
    Unit dataUnitAt(int i) const;
    // Ascending positions.
    QList<int> positionsOfCurve(const PdmCurve *curve, int dimension) const;
    QList<int> positionsOfIndex(const PdmIndex *index) const;
    int positionOfStyle(const QObject *style) const;
    int positionOfIndex(const PdmIndex *index) const;

    bool relayUnits() const;
    void setRelayUnits(bool relay);
    void setLabelText(const QString &text);

protected:
    // The names under which a style object is made: the label text and no instance name.
    virtual void curveStyleNames(int position, const Element &element, PdmDataManager *dataManager,
                                 QString &displayName, QString &instanceName);
    virtual void indexStyleNames(const PdmSharedIndex &index, PdmDataManager *dataManager, QString &displayName,
                                 QString &instanceName);
    QList<PdmSharedCurveGroup> listenedGroups() const override;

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

    void attachCurve(const PdmSharedCurve &curve, PdmStyleObject<PdmCurve> *style);
    void detachCurve(const PdmSharedCurve &curve, PdmStyleObject<PdmCurve> *style);
    void attachIndex(const PdmSharedIndex &index);
    void detachIndex(const PdmSharedIndex &index);
    PdmSemantic *retainSemantic(QHash<PdmSemantic *, SemanticRef> *refs, int *without,
                                const PdmSharedSemantic &semantic, bool curveSide);
    void releaseSemantic(QHash<PdmSemantic *, SemanticRef> *refs, int *without, PdmSemantic *semantic);
    // Removes the style's work unit of the dimension at levels 0 and 1 when it no longer
    // converts to the object's unit.
    template <class Styled>
    void dropUnconvertibleWorkUnit(PdmStyleObject<Styled> *style, int dim, const QString &unit);
    void removeWhere(bool (*match)(const CurveRef &, const void *), const void *key);

    QList<Element> m_entries;
    QList<PdmSharedCurve> m_curves;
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
};

extern template class PdmxuObjectListListener<PdmCurve, PdmxuCurveListListenerAdapter>;
extern template class PdmxuObjectListListener<PdmxuCurveStatistics,
                                              PdmxuCurveStatisticsListListenerAdapter>;

#endif

#ifndef PDMXUOBJECTLISTLISTENERBASE_H
#define PDMXUOBJECTLISTLISTENERBASE_H

#include "pdmxuExport.h"

#include "pdm.h"
#include "pdmHandle.h"
#include "pdmStyle.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QSet>
#include <QString>

class PdmCurve;
class PdmCurveGroup;
class PdmIndex;
class PdmMultipleNumericCurve;
class PdmSemantic;
class PdmWell;
template <class T> class PdmStyleObject;

// Base of the listeners that follow a list of model objects and re-emit, as their own signals,
// the changes they hear. The private slots are the handlers; subclasses override the ones they
// need (the forms without a dimension stand for dimension 0).
class PDMXU_EXPORT PdmxuObjectListListenerBase : public QObject
{
    Q_OBJECT

public:
    // Bits of the mask: what is followed and relayed.
    enum MaskBit {
        NameBit = 1,
        UnitBit = 2,
        SemanticBit = 4,
        StyleBit = 8,
        DatumBit = 16
    };

    explicit PdmxuObjectListListenerBase(QObject *parent = nullptr);
    ~PdmxuObjectListListenerBase() override;

    // Whether every listened curve group bears the same name (false with none); cached until
    // a group is first listened to, stops being listened to or is renamed.
    bool sameGroupNames();

    // Positions in increasing order; objectRemoved(positions) follows unless it is empty.
    virtual void removeObjects(const QList<int> &positions) = 0;
    virtual void swapObjects(int i, int j) = 0;
    // The curve dimension an entry shows.
    virtual int dimension(int i) const = 0;
    // What the label templates read of any list: the entries as objects, how many distinct
    // wells and groups they lie in, the indexes of those groups in the order they were added.
    virtual int objectCount() const = 0;
    virtual QSharedPointer<QObject> objectAt(int i) const = 0;
    virtual int distinctWellCount() const = 0;
    virtual int distinctGroupCount() const = 0;
    virtual QList<PdmSharedIndex> listedIndexes() const = 0;

signals:
    void dataUpdated(QObject *obj);
    void indexDataUpdated(PdmIndex *index);
    void objectRemoved(QList<int> removed);
    void groupIndexChanged(PdmCurveGroup *group, PdmSharedIndex index, PdmSharedIndex oldIndex);
    void datumChanged();
    void nameChanged();
    void curveNameChanged(PdmCurve *cur, QString oldName);
    void curveDimNameChanged(PdmMultipleNumericCurve *cur, int dim, QString oldName);
    void groupNameChanged(PdmCurveGroup *group, QString oldName);
    void wellNameChanged(PdmWell *well, QString oldName);
    void indexNameChanged(PdmIndex *index, QString oldName);
    void semanticNameChanged(PdmSemantic *sem, QString oldName);
    void indexSemanticNameChanged(PdmSemantic *sem, QString oldName);
    void curveSemanticChanged(PdmCurve *cur, PdmSharedSemantic oldSemantic);
    void indexSemanticChanged(PdmIndex *index, PdmSharedSemantic oldSemantic);
    void curveNaValueChanged(PdmCurve *cur, int dim);
    void curveUnitChanged(PdmCurve *cur, int dim, bool work);
    void indexUnitChanged(PdmIndex *cur, bool work);
    void curveStyleChanged(PdmStyleObject<PdmCurve> *styler, PdmStyle::Style style, int dim);
    void curveStylesChanged(PdmStyleObject<PdmCurve> *styler, int mask, int dim);
    void indexStyleChanged(PdmStyleObject<PdmIndex> *styler, PdmStyle::Style style);
    void indexStylesChanged(PdmStyleObject<PdmIndex> *styler, int mask);

protected:
    // The groups whose names sameGroupNames compares.
    virtual QList<PdmSharedCurveGroup> listenedGroups() const;
    void resetSameGroupNames();

    // -1 unset, 0 no, 1 yes.
    int m_sameGroupNames = -1;

protected slots:
    virtual void objDataWasUpdated();
    virtual void indexDataWasUpdated();
    virtual void curveRemovedFromGroup(PdmSharedCurve curve);
    virtual void curveGroupRemovedFromWell(const PdmCurveGroupHandle &handle);
    virtual void wellRemovedFromProject(const PdmWellHandle &handle);
    virtual void groupIndexWasChanged(PdmSharedIndex index, PdmSharedIndex oldIndex);
    virtual void curveNameWasChanged(const QString &oldName);
    virtual void curveDimNameWasChanged(int dim, const QString &oldName);
    virtual void groupNameWasChanged(const QString &oldName);
    virtual void wellNameWasChanged(const QString &oldName);
    virtual void indexNameWasChanged(const QString &oldName);
    virtual void curveSemNameWasChanged(const QString &oldName);
    virtual void indexSemNameWasChanged(const QString &oldName);
    virtual void curveSemanticWasChanged(PdmSharedSemantic oldSemantic);
    virtual void indexSemanticWasChanged(PdmSharedSemantic oldSemantic);
    virtual void projectSemanticWasRemoved(PdmSharedSemantic semantic);
    virtual void curveNaValueWasChanged(int dim);
    void curveNaValueWasChanged();
    virtual void curveUnitWasChanged(int dim);
    void curveUnitWasChanged();
    virtual void indexUnitWasChanged();
    virtual void curveStyleWasChanged(PdmStyle::Style style, int dim);
    virtual void curveStylesWereChanged(int mask, QSet<int> dimSet);
    virtual void indexStyleWasChanged(PdmStyle::Style style);
    virtual void indexStylesWereChanged(int mask);
};

#endif

#ifndef PDMCURVEGROUP_H
#define PDMCURVEGROUP_H

#include "pdmExport.h"

#include "pdm.h"
// The index, curves and well travel in the signals by shared pointer: moc and every connect to
// them need the complete classes.
#include "pdmHandle.h"
#include "pdmIndex.h"
#include "pdmObject.h"
#include "pdmWell.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWeakPointer>

class PdmDataManager;
class PdmVectorBase;

// A table of well data: one index that gives every row its depth, time, interval or number,
// and curves keyed by name (loops run in name order) holding one value per row. Rows change
// together in the index and in every curve, inside update blocks, so that each vector reports
// once at the end. The group relays the change signals of its index and curves.
class PDM_EXPORT PdmCurveGroup : public PdmObject
{
    Q_OBJECT

public:
    enum CurveGroupStateBit : quint32 {
        NameBit = 0x10,
        AttributeGroupBit = 0x20,
        CurvesBit = 0x40,
        IndexBit = 0x80,
        WellBit = 0x100
    };

    // By name, QString ordering (case-sensitive).
    typedef QMap<QString, PdmSharedCurve> CurveMap;

    explicit PdmCurveGroup(const QString &name = QString(), PdmId id = PdmId());
    ~PdmCurveGroup() override;

    QString name() const;
    void setName(const QString &name);

    PdmAttributeGroupHandle &attributeGroup();
    const PdmAttributeGroupHandle &attributeGroup() const;
    // Takes the handle's identity, bridge and object when the identity differs.
    void setAttributeGroup(const PdmAttributeGroupHandle &group);

    // Null for a group of the project or when the well is gone.
    PdmSharedWell well() const;
    void setWell(const PdmSharedWell &well);
    // The well's id, kept after the well was let go; null for a group of the project.
    PdmId wellId() const;
    // The same well read again after it was let go: no change, no signal.
    void restoreWell(const PdmSharedWell &well);

    PdmSharedIndex index() const;
    // The same without a shared copy (a copy and its release are four atomic operations), for a
    // read that keeps no pointer past the call, as a table's counts asked for every cell.
    PdmIndex *indexObject() const { return m_index.data(); }
    // With self the index takes the group as its own (loading its data when it moves from
    // another live group); false with the load error and nothing changed when that fails.
    bool setIndex(const PdmSharedIndex &index, const PdmSharedCurveGroup &self,
                  QString *error = nullptr);

    // Null when no curve has that name.
    PdmSharedCurve curve(const QString &name) const;
    // Linear search in name order; null when none.
    PdmSharedCurve curveById(PdmId id) const;
    const CurveMap &curves() const;
    int curveCount() const;
    QStringList curveNames() const;
    QList<PdmSharedCurve> curveList() const;
    // Appends, in name order, the curves of exactly that semantic object.
    void findCurvesBySemantic(const PdmSharedSemantic &semantic, QList<PdmSharedCurve> *out,
                              bool firstOnly) const;

    // When the name is taken: true for this very curve, false for another; nothing changes.
    // With self the curve takes the group as its own; false with its load error when that
    // fails. A curve added inside an update block joins the block.
    bool addCurve(const PdmSharedCurve &curve, const PdmSharedCurveGroup &self,
                  QString *error = nullptr);
    // False when no curve has the name. A curve that leaves inside an update block leaves the
    // block too. With a data manager the curve's subtree also leaves its registry.
    bool removeCurve(const QString &name, PdmDataManager *dataManager = nullptr);
    bool removeCurveObject(const PdmSharedCurve &curve, PdmDataManager *dataManager = nullptr);

    // The index, then each curve in name order; the first failure stops with its message.
    bool loadData(QString *error = nullptr);

    // Nested blocks: only the outermost pair has effects. The index and curve vectors hold
    // their signals back until the block ends.
    void beginUpdate();
    // Closes one block (all with force); returns the depth left. Without a block: 0, nothing.
    int endUpdate(bool force = false);
    int updateDepth() const;

    // Row operations act on line ids, then curves in name order, then the index, inside one
    // update block. New curve rows take the curve's NA value (text) when it has one, else
    // value (text); the index takes value. Positions are the callers' to keep in range.
    // Values not in memory yet are loaded first, so that every column changes; when that
    // fails nothing changes and the result is false with the load error. Without an index:
    // false, nothing changes.
    bool addRows(int at, int count, double value, const QString &text, QString *error = nullptr);
    bool appendRows(int count, double value, const QString &text, QString *error = nullptr);
    bool removeRows(int at, int count, QString *error = nullptr);
    bool clearRows(QString *error = nullptr);
    // Empty when member (a curve or an index) may change the number of its values alone: it
    // belongs to no group, or it is the only index or curve with values of a group that keeps
    // no line ids and has one vector. Otherwise the refusal naming it and its group, whose rows
    // change together in the index and every curve (addRows, removeRows, clearRows).
    static QString lengthChangeRefusal(const PdmBaseObject *member);
    // The catalogue that keeps its entries in this group (its name in the user's words) and the
    // columns it reads; set when the catalogue binds the group, never stored.
    void setCatalogue(const QString &catalogue, const QStringList &columns);
    QString catalogue() const;
    // Empty unless the group is a catalogue's: with a name, unless that curve is one of its
    // columns. Otherwise why the curve (or the group) cannot leave it, in the user's words: every
    // road that moves or removes one asks this first.
    QString catalogueRefusal(const QString &curveName = QString()) const;

    // Empty when every vector in memory of the index and the curves has the group's number of
    // rows (the index's; without an index, the first curve's in name order); otherwise the first
    // difference, naming the group and the curve or index.
    QString rowMismatch() const;
    // After a step that replaced whole vectors. With a curve: empty when each of its vectors
    // has the index's number of rows (or the group has no index, or the curve is not its own),
    // else that difference. Without one (the index's rows changed): rowMismatch() after the
    // values not in memory are read, which a step may have left behind; a load failure is the
    // answer then.
    QString rowRefusal(const PdmCurve *curve = nullptr);
    // The rows of a curve's values in memory: the longest of its dimensions' vectors (none: 0).
    static int curveRows(PdmCurve *curve);
    // count rows appended to a curve's vectors, filled as addRows fills them.
    static void appendCurveRows(PdmCurve *curve, int count, double value, const QString &text);
    // A curve's vectors cut to rows values (the undo of appendCurveRows).
    static void truncateCurveRows(PdmCurve *curve, int rows);

    // Stable row ids. Switching on gives every row of the index a fresh id; it needs an index
    // (without one tracking stays off). Switching off forgets the ids.
    bool lineTracking() const;
    void setLineTracking(bool on);
    // Replaces the ids (the flag is untouched); raises the next id above the largest one and
    // returns largest + 1 (0 for an empty list).
    int setLineIds(const QVector<int> &ids);
    const QVector<int> &lineIds() const;
    // -1 for a row outside the ids.
    int lineId(int row) const;
    // The first row with that id; -1 when none.
    int rowOfLine(int id) const;
    int nextLineId() const;
    // Puts back ids and counter exactly as they were (undo of a change of rows).
    void restoreLineIds(const QVector<int> &ids, int nextLineId);

signals:
    void nameChanged(QString oldName);
    void groupIndexChanged(PdmSharedIndex index, PdmSharedIndex oldIndex);
    void internalGroupIndexChanged(PdmSharedIndex index, PdmSharedIndex oldIndex);
    void indexChanged(PdmSharedIndex index);
    void indexDataChanged(PdmSharedIndex index);
    void curveChanged(PdmSharedCurve cur);
    void curveDataChanged(PdmSharedCurve cur);
    void curveNameChanged(PdmSharedCurve cur, QString oldName);
    void curveAdded(PdmSharedCurve cur);
    void curveRemoved(PdmSharedCurve cur);
    void beforeUpdateBlock();
    void afterUpdateBlock();
    void wellChanged(PdmSharedWell oldWell);

private slots:
    void childIndexChanged();
    void childIndexDataChanged();
    void childCurveNameChanged(const QString &oldName);
    void childCurveChanged();
    void childCurveDataChanged();
    // Refuses a curve name that another curve of the group holds.
    void childCurveNameChangeRequested(const QString &newName, bool *refused);

private:
    // The vectors whose update blocks this group opened, per index or curve.
    typedef QList<QPointer<PdmVectorBase>> BlockedVectors;

    void connectCurve(PdmCurve *curve);
    // Opens blocks on the object's loaded vectors not blocked yet; idempotent.
    void blockVectors(QObject *object, const QList<PdmVectorBase *> &vectors);
    // Closes the blocks this group opened on the object, in the order they were opened.
    void releaseVectors(QObject *object);
    static void closeBlocks(const BlockedVectors &vectors);
    void blockIndex();
    void releaseIndex();
    void blockCurve(PdmCurve *curve);
    void releaseCurve(PdmCurve *curve);
    // Loads the values the row operations change (the index and the stored curves).
    bool loadRowData(QString *error);
    // False with rowMismatch() when the vectors differ: a row change would reach past the
    // shorter ones.
    bool rowsAgree(QString *error) const;
    // The curve filed under its current name that sent the signal; null when none.
    PdmSharedCurve senderCurve() const;

    QString m_name;
    PdmAttributeGroupHandle m_attributeGroup;
    PdmSharedIndex m_index;
    CurveMap m_curves;
    QWeakPointer<PdmWell> m_well;
    PdmId m_wellId;
    bool m_lineTracking = false;
    QString m_catalogue;
    QStringList m_catalogueColumns;
    QVector<int> m_lineIds;
    int m_nextLineId = 0;
    int m_updateDepth = 0;
    QHash<QObject *, BlockedVectors> m_blocked;
    // The sequential index whose update flag this group set (none when it was already set).
    QPointer<QObject> m_blockedSequential;
};

// Keeps a curve group in an update block for its lifetime: beginUpdate on construction, the
// non-forced endUpdate on destruction.
class PDM_EXPORT PdmCurveGroupUpdateBlock
{
public:
    explicit PdmCurveGroupUpdateBlock(const PdmSharedCurveGroup &group);
    explicit PdmCurveGroupUpdateBlock(PdmCurveGroup *group);
    ~PdmCurveGroupUpdateBlock();
    PdmCurveGroupUpdateBlock(const PdmCurveGroupUpdateBlock &) = delete;
    PdmCurveGroupUpdateBlock &operator=(const PdmCurveGroupUpdateBlock &) = delete;

private:
    PdmSharedCurveGroup m_shared;
    QPointer<PdmCurveGroup> m_group;
};

// The registry steps of a curve group for undo: its index, each curve in name order, then the
// group itself. The data manager dispatches to them by kind.
PDM_EXPORT bool PdmCurveGroupRemoveFromRegistry(PdmDataManager *dataManager,
                                     const PdmSharedCurveGroup &group);
PDM_EXPORT void PdmCurveGroupResurrectInRegistry(PdmDataManager *dataManager,
                                      const PdmSharedCurveGroup &group, bool asNew);

// Registers "PdmSharedCurveGroup" with the meta-type system.
PDM_EXPORT void PdmRegisterCurveGroupMetaType();

// The curves of a semantic over a list of groups, loading each group on first use; with
// firstOnly it stops after the first group that has one. Wells and the project share it.
PDM_EXPORT void PdmFindCurvesBySemantic(const QList<PdmCurveGroupHandle> &groups,
                             const PdmSharedSemantic &semantic, QList<PdmSharedCurve> *curves,
                             bool firstOnly);

#endif

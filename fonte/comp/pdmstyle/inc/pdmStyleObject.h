#ifndef PDMSTYLEOBJECT_H
#define PDMSTYLEOBJECT_H

#include "pdmstyleExport.h"

#include "pdm.h"
#include "pdmIndex.h"
#include "pdmStyle.h"
#include "pdmStyleInterface.h"
#include "pdmStyleSemanticWrapper.h"

#include <QByteArray>
#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <QVector>

class PdmDataManager;

// The style of one data object of kind T (a curve or index kind, or PdmStyleSemanticWrapper).
// A value of (attribute, dimension) is looked for, in this order, in the display context
// (unsaved context values, then the object's group "PDMSTYLE_<context>"), the object itself,
// its semantic (only while the semantic is in the catalogue), the context defaults (group
// "PDMSTYLE_<context>_DEFAULT", then the unsaved defaults) and the built-in default.
//
// With a data manager the style follows its object, its semantic and the catalogue, and
// signals every (attribute, dimension) whose resolved value changed. Without one it reads and
// writes but makes no connection and never signals (short-lived styles of dialogs and cells).
template <class T>
class PdmStyleObject : public PdmStyle, public PdmStyleInterface
{
public:
    PdmStyleObject(const QSharedPointer<T> &object, const QString &contextName,
                   const QString &itemKey, PdmDataManager *dataManager, int dimensionCount,
                   bool ignoreObjectLevel);
    ~PdmStyleObject() override;

    // The value that a style of the object with no context, no data manager and no unsaved
    // values resolves, without building one (formatting of table cells).
    static QVariant plainAttributeValue(T *object, PdmStyle::Style attribute, int dimension,
                                        int *level = nullptr);

    QSharedPointer<T> object() const;
    QString contextGroupName() const;
    QString contextDefaultGroupName() const;
    QString itemKey() const;
    bool hasContext() const;
    bool hasItemKey() const;
    bool ignoreObjectLevel() const;
    PdmDataManager *dataManager() const;

    // PdmStyleInterface
    QVariant indexedAttributeValue(PdmStyle::Style attribute, int *level = nullptr,
                                   int dimension = 0) override;
    void setIndexedAttributeValue(PdmStyle::Style attribute, const QVariant &value,
                                  PdmStyle::Level level, int dimension) override;
    void removeIndexedAttributeValue(PdmStyle::Style attribute, PdmStyle::Level level,
                                     int dimension) override;
    void saveStyle(bool withDefaults) override;
    int dimensionCount() const override;

    void refreshStyle(PdmSharedSemantic semantic) override;

    // The name of (attribute, sub-key) at the context levels: "<name>_<item key>" with an item
    // key, else the attribute name.
    QString fullName(PdmStyle::Style attribute, const QString &subKey) const;

    QVariant attributeValue(PdmStyle::Style attribute, const QString &subKey, int *level);
    void setStyleValue(PdmStyle::Style attribute, const QString &subKey, const QVariant &value,
                       PdmStyle::Level level);
    void removeStyleValue(PdmStyle::Style attribute, const QString &subKey, PdmStyle::Level level);

    QVariant cachedValue(const QString &fullName) const;
    QVariant cachedDefaultValue(const QString &fullName) const;
    // Nothing when the map holds an equal value; else stores it and emits styleAttributeChanged().
    void setCachedValue(const QString &fullName, const QVariant &value);
    void setCachedDefaultValue(const QString &fullName, const QVariant &value);

    // Typed reads: an invalid value gives 0, false or an empty text; found tells whether a
    // value was found at any level.
    int intAttribute(PdmStyle::Style attribute, bool *found = nullptr);
    int intAttribute(PdmStyle::Style attribute, int dimension, bool *found = nullptr);
    bool boolAttribute(PdmStyle::Style attribute, bool *found = nullptr);
    bool boolAttribute(PdmStyle::Style attribute, int dimension, bool *found = nullptr);
    double doubleAttribute(PdmStyle::Style attribute, int dimension, bool *found = nullptr);
    QString stringAttribute(PdmStyle::Style attribute, int dimension, bool *found = nullptr);
    QString styleText(PdmStyle::Style attribute, bool *found = nullptr);

    void setStringAttribute(PdmStyle::Style attribute, const QString &value, PdmStyle::Level level);
    void setStringAttribute(PdmStyle::Style attribute, int dimension, const QString &value,
                            PdmStyle::Level level);
    void setIntAttribute(PdmStyle::Style attribute, int value, PdmStyle::Level level);
    void setIntAttribute(PdmStyle::Style attribute, int dimension, int value,
                         PdmStyle::Level level);
    void setBoolAttribute(PdmStyle::Style attribute, bool value, PdmStyle::Level level);
    void setBoolAttribute(PdmStyle::Style attribute, int dimension, bool value,
                          PdmStyle::Level level);
    // Stored as a double or a byte array whatever type the attribute table gives.
    void setDoubleAttribute(PdmStyle::Style attribute, int dimension, double value,
                            PdmStyle::Level level);
    void setByteArrayAttribute(PdmStyle::Style attribute, int dimension, const QByteArray &value,
                               PdmStyle::Level level);
    void removeIndexedAttribute(PdmStyle::Style attribute, int dimension, PdmStyle::Level level);

    // When the object has no group of this style's context (or of its defaults), takes what the
    // groups of the given context hold for this item as unsaved values: the next save writes them
    // under this context. Emits nothing.
    void startFromContext(const QString &contextName);

private:
    // A fresh resolution walks the levels even while the kept answer holds.
    QVariant resolve(int attribute, int dimension, const QString &name, int *level, bool fresh = false);
    // failed is set when the group could not be loaded.
    QVariant groupValue(const QString &groupName, const QString &name, bool *failed = nullptr) const;
    void followSemantic(const PdmSharedSemantic &semantic);
    void setCached(QMap<QString, QVariant> *map, const QString &fullName, const QVariant &value);
    void removeCached(QMap<QString, QVariant> *map, const QString &groupName,
                      const QString &fullName);
    void saveGroup(const QString &groupName, const QMap<QString, QVariant> &values);
    void takeGroup(QMap<QString, QVariant> *map, const QString &groupName, const QString &fromGroupName);
    // What the resolutions read from a semantic (which one, whether it is in the catalogue,
    // its free attributes), taken after every full resolution.
    void takeSemanticSnapshot();
    // False when the change came from a followed semantic and left all of that as it was.
    bool changeConcernsStyle() const;

    QSharedPointer<T> m_object;
    QString m_contextGroupName;
    QString m_contextDefaultGroupName;
    QString m_itemKey;
    bool m_hasContext = false;
    bool m_hasItemKey = false;
    int m_dimensionCount = 1;
    bool m_ignoreObjectLevel = false;
    PdmDataManager *m_dataManager = nullptr;
    QMap<QString, QVariant> m_contextValues;
    QMap<QString, QVariant> m_contextDefaultValues;
    // The last value resolved per attribute and dimension (attribute * count + dimension), its
    // level, and the attribute generation (pdmAttributeGeneration() + 1) it holds for, 0 when it
    // must be resolved again. refreshStyle compares with it (only a style with a data manager
    // follows changes).
    QVector<QVariant> m_resolved;
    QVector<int> m_resolvedLevel;
    QVector<quint64> m_resolvedAt;
    // The semantics whose changes this style already follows.
    QVector<QPointer<PdmSemantic>> m_followedSemantics;
    // The semantic state of the last full resolution; the map shares the semantic's data, so
    // an unchanged one compares in constant time.
    QPointer<PdmSemantic> m_snapshotSemantic;
    bool m_snapshotRegistered = false;
    QMap<QString, QVariant> m_snapshotAttributes;
};

extern template class PDMSTYLE_EXPORT PdmStyleObject<PdmCurve>;
extern template class PDMSTYLE_EXPORT PdmStyleObject<PdmNumericCurve>;
extern template class PDMSTYLE_EXPORT PdmStyleObject<PdmScriptedNumericCurve>;
extern template class PDMSTYLE_EXPORT PdmStyleObject<PdmMultipleNumericCurve>;
extern template class PDMSTYLE_EXPORT PdmStyleObject<PdmIndex>;
extern template class PDMSTYLE_EXPORT PdmStyleObject<PdmNumericIndex>;
extern template class PDMSTYLE_EXPORT PdmStyleObject<PdmIntervalIndex>;
extern template class PDMSTYLE_EXPORT PdmStyleObject<PdmStyleSemanticWrapper>;

#endif

#ifndef PDMMARKERMANAGERBASE_H
#define PDMMARKERMANAGERBASE_H

#include "pdmExport.h"

#include "pdm.h"
#include "pdmStyleTextEvaluator.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class PdmCatalogueRows;
class PdmIdGenerator;
class PdmSemanticManager;
class PdmWell;

// The common part of the marker and layer catalogues: a table of objects kept in six text
// columns of one project curve group (name, description, style, types, attributes, key), found
// by marker key, name or type. Every object's data lives in its row; the objects only name it.
class PDM_EXPORT PdmMarkerManagerBase : public QObject
{
    Q_OBJECT

public:
    // patternTable: the lithology fill patterns, only passed on to style previews.
    explicit PdmMarkerManagerBase(const void *patternTable, QObject *parent = nullptr);
    ~PdmMarkerManagerBase() override;

    virtual bool isLayerManager() const = 0;
    // The keys of the objects of one of the types (all when empty) defined in the well,
    // shallowest first.
    virtual QStringList objectKeys(const QStringList &types, const PdmSharedWell &well) const = 0;
    // objectKeys for each of the wells, in their order (a null well gives an empty list).
    virtual QList<QStringList> objectKeysInWells(const QStringList &types, const QList<PdmSharedWell> &wells) const;
    virtual QString newObjectKey() = 0;
    virtual void removeObject(const QString &key) = 0;

    // Lookups, exact and case-sensitive.
    bool contains(const QString &key) const;
    PdmSharedMarkerBaseObject object(const QString &key) const;
    // The first in key order.
    PdmSharedMarkerBaseObject objectByName(const QString &name) const;
    QSet<QString> objectsByName() const;
    // All in key order for an empty type, else the holders of the type, last added first.
    QList<PdmSharedMarkerBaseObject> objectsOfType(const QString &type) const;
    // Every known type once, sorted.
    QStringList allTypes() const;
    bool isKnownType(const QString &type) const;
    QStringList systemAttributeKeys() const;
    QMap<QString, QString> systemAttributeLabels() const;
    QSet<QString> forbiddenAttributeChars() const;
    // The keys in key (text) order.
    QStringList keys() const;

    // Reads of one object; an absent key answers empty, false or null.
    QString name(const QString &key) const;
    QString description(const QString &key) const;
    QString styleText(const QString &key) const;
    PdmSharedSgStyle style(const QString &key) const;
    QStringList types(const QString &key) const;
    bool hasType(const QString &key, const QString &type) const;
    bool hasAnyType(const QString &key, const QStringList &types) const;
    QString attribute(const QString &key, const QString &name) const;
    // The attributes of the names, in their order, found in one read of the object's stored
    // parts (as attribute() gives each).
    QStringList attributes(const QString &key, const QStringList &names) const;
    // The name a column shows: "_sys_visname" when set, else the name, with "?" appended for
    // the quality "Q"; the row found once for the three cells it reads.
    QString visibleName(const QString &key) const;
    QMap<QString, QString> attributeMap(const QString &key) const;
    // The pattern table given at construction.
    const void *patternTable() const;
    // The project whose groups hold the table (null before the set-up).
    PdmSharedProject ownerProject() const;

    // Writes of one object; an absent key changes nothing and emits nothing.
    // Refuses an empty name and any name a row already holds (its own included).
    bool setName(const QString &key, const QString &name);
    // A recorded rename put back (undo, redo): trimmed and non-empty, without the uniqueness test.
    bool restoreName(const QString &key, const QString &name);
    // Whether the object of the key may take the name (trimmed): false without a message for an
    // unknown key, a blank name or the current name; false with the message when another object
    // bears it. Run before building a rename command.
    static bool checkNewName(const PdmMarkerManagerBase *manager, const QString &key, const QString &newName,
                             QString *message);
    bool setDescription(const QString &key, const QString &text);
    bool setStyle(const QString &key, const QString &styleText);
    void setAttributeMap(const QString &key, const QMap<QString, QString> &map);
    bool addType(const QString &key, const QString &type);
    // Refuses the object's only type.
    bool removeType(const QString &key, const QString &type);

    // A type known without any object; no signal. A built-in type is declared under the name of
    // the interface language with the key that names it in every language (its source text):
    // the table stores it by its key and every read gives its name, so a project saved in one
    // language shows one type in another. storedAliases: other texts tables of earlier versions
    // stored for it (its names in other languages), read as the type too.
    void declareType(const QString &type, const QString &key = QString(),
                     const QStringList &storedAliases = QStringList());
    bool isDeclaredType(const QString &type) const;
    // The name a built-in type has in this session (empty when no type has that key).
    QString declaredTypeOfKey(const QString &key) const;
    // Key and name of each built-in type, by key.
    QMap<QString, QString> declaredTypeKeys() const;
    void beginObjectsEdition();
    void endObjectsEdition();

    static bool containsForbiddenChar(const QString &text);
    static void replaceForbiddenChars(QString &text);
    QString encodeAttributeMap(const QMap<QString, QString> &map) const;
    static QMap<QString, QString> decodeAttributeMap(const QString &text);
    bool validateNewObject(const QString &name, const QString &type, QString &error) const;
    static bool validateTypeName(const QString &type, QString &error);
    static bool typeContainsSeparator(const QString &type, QString *error);

    // The attribute keys "_sys_visname" and "_sys_quality".
    static QString sysVisNameKey();
    static QString sysQualityKey();

    // Type references handed out (by the project tree) are kept until the manager goes, so that
    // their identities stay valid.
    void keepTypeRef(const QSharedPointer<PdmBaseObject> &ref);
    int typeRefCount() const;

signals:
    void mmbObjectCreated(QString key);
    void mmbObjectResurrected(QString key);
    void mmbObjectRemoved(QString key);
    void mmbObjectListUpdated();
    void mmbObjectNameChanged(QString key);
    void mmbObjectUpdated(QString key);
    void mmbObjectTypeAdded(QString key, QString type);
    void mmbObjectTypeRemoved(QString key, QString type);
    void mmbObjectStyleChanged(QString key);
    void mmbTypeRemoved(QString type);
    void mmbTypeAdded(QString type);
    void mmbObjectDepthChanged(QString key, QString wellId);
    void beginMultipleObjectsEdition();
    void endMultipleObjectsEdition();

protected:
    // What a creation shows, in the words of the catalogue's kind.
    struct CreationTexts
    {
        QString noType;
        QString defaultName;
        QString noticeId;
        QString noticeTitle;
        QString noticeText;
    };

    // Called as the outermost multi-object edition ends, before its signal: work a catalogue
    // put off until then is done here.
    virtual void objectsEditionEnding();
    // An object of the catalogue's kind under the key (a new key when empty), not yet filed.
    virtual PdmSharedMarkerBaseObject newObject(const QString &key) = 0;
    // Takes the project and the data manager's semantic and id managers.
    void attachProject(const PdmSharedProject &pdmProject, PdmDataManager *manager);
    // Raises the id counter, then registers each stored row under its own key, whatever its
    // name; rows without key and a second row of one key stay unregistered.
    void registerStoredRows(const QString &counter);
    // A given key names its own object: the live one, its stored row, or a new row under it.
    // Without key an empty type is texts.noType and a namesake takes the type instead. A blank
    // name takes the first free default name. newRow writes and files the row of a new object
    // (name and type trimmed); null before the set-up.
    PdmSharedMarkerBaseObject createObject(
        const QString &objectName, const QString &objectType, const QString &key, bool *created,
        bool quiet, const CreationTexts &texts,
        const std::function<PdmSharedMarkerBaseObject(const QString &name, const QString &type)> &newRow);
    // Unfiles the object and its types (mmbTypeRemoved for each type left unheld and
    // undeclared); the row it had, -1 when none.
    int forgetObject(const QString &key);
    // mmbObjectUpdated, mmbObjectDepthChanged, then the object's mboObjectDepthChanged.
    void emitDepthSignals(const QString &key, const QString &wellId);
    // The row of the key in the object table; -1 when none.
    int rowOf(const QString &key) const;
    QString cell(const PdmSharedTextCurve &column, int row) const;
    void setCell(const PdmSharedTextCurve &column, int row, const QString &text);
    // The first row, from the top, whose id cell holds the key; -1 when none.
    int findKeyRow(const QString &key) const;
    // Files the object under its key at the row (replacing earlier entries).
    void registerRow(const QString &key, int row, const PdmSharedMarkerBaseObject &object);
    void unregisterRow(const QString &key);
    // Adds the missing system attributes, writes the text at the row, emits mmbObjectUpdated.
    void setAttributeMapAtRow(const QMap<QString, QString> &map, int row);
    // mmbTypeRemoved when no object has the type any more and it is not declared.
    void checkTypeRemoved(const QString &type);
    void insertTypeObject(const QString &type, const PdmSharedMarkerBaseObject &object);
    // Files a new object's type; mmbTypeAdded when the type was not known. An empty type files
    // nothing.
    void registerNewType(const QString &type, const PdmSharedMarkerBaseObject &object);
    // Registers a stored row under its key as it is (style parsed, types filed) and announces
    // it with mmbObjectCreated; nothing is written.
    void registerStoredRow(const QString &key, int row, const PdmSharedMarkerBaseObject &object);
    // The base name, else the base with " (1)", " (2)"... that no object bears.
    QString freeDefaultName(const QString &base) const;
    // The object of that name, given the type (with the notice unless quiet); null when none.
    PdmSharedMarkerBaseObject mergeIntoNamesake(const QString &name, const QString &type, bool quiet,
                                                const QString &noticeId, const QString &title,
                                                const QString &text);
    void removeTypeObject(const QString &type, const PdmMarkerBaseObject *object);
    // The next number of the named id counter that no object holds as key; empty without a
    // generator.
    QString nextFreeKey(const QString &counter);
    // Raises the named id counter to the largest numeric key of the table.
    void raiseKeyCounter(const QString &counter);
    // Every table column set and of its kind.
    bool columnsComplete() const;
    void addSystemAttributeLabel(const QString &name, const QString &label);
    // The row count of the object table.
    int objectRowCount() const;
    // The group of the object table; null before the set-up.
    PdmSharedCurveGroup objectGroup() const;
    // A type as the table stores it (a built-in type by its key) and as this session names it.
    QString storedType(const QString &type) const;
    QString storedTypeList(const QStringList &sessionTypes) const;
    QString sessionType(const QString &stored) const;

    PdmSharedProject project;
    PdmDataManager *dataManager = nullptr;
    PdmSemanticManager *semanticManager = nullptr;
    const void *m_patternTable = nullptr;
    QSharedPointer<PdmIdGenerator> idGenerator;
    PdmSharedTextCurve nameColumn;
    PdmSharedTextCurve descriptionColumn;
    PdmSharedTextCurve styleColumn;
    PdmSharedTextCurve typeColumn;
    PdmSharedTextCurve dataColumn;
    PdmSharedTextCurve idColumn;
    // The object table's rows by line id, and each key's line (hashed: asked for every
    // attribute, name and depth of a marker shown, where ordered keys cost a string compare a level).
    PdmCatalogueRows *objectRows = nullptr;
    QHash<QString, int> rowLines;
    // The same pairs by line: a lookup by name reads only the keys of the lines holding it.
    QMultiHash<int, QString> lineKeys;
    QMultiMap<QString, PdmSharedMarkerBaseObject> typeObjects;
    QMap<QString, PdmSharedMarkerBaseObject> objects;
    QSet<QString> declaredTypes;
    QMap<QString, QString> declaredKeys;
    // Stored texts of earlier versions, each with the key of its built-in type.
    QMap<QString, QString> m_storedAliases;
    QMap<QString, QString> m_systemAttributeLabels;
    QMap<QString, PdmSharedSgStyle> styles;
    int editionDepth = 0;
    QList<QSharedPointer<PdmBaseObject>> typeRefs;
};

#endif

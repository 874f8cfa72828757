#ifndef ATTRIBUTEEDITORROWS_H
#define ATTRIBUTEEDITORROWS_H

#include "propeditExport.h"

#include "pdm.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class PdmDataManager;
class PdmuUndoCommand;
struct AttributeTemplateLine;

// The columns of the attribute table.
enum AttributeEditorColumn {
    AttributeNameColumn = 0,
    AttributeValueColumn = 1,
    AttributeUnitColumn = 2,
    AttributeSemanticColumn = 3,
    AttributeDescriptionColumn = 4,
    AttributeColumnCount = 5
};

// One row: a name and, in parallel lists, one element per merged attribute in the order of the
// edited groups. A row typed in the editor has no identity and one element in the other lists.
struct PROPEDIT_EXPORT AttributeEditorRow
{
    QString name;
    QList<PdmId> ids;
    QVariantList values;
    QStringList units;
    QStringList semanticTags;
    QStringList descriptions;
    // Whether apply gives the attribute to every group that lacks one of that name.
    bool replicate = false;
};

// What an edit of rows changes: an absent field is left alone.
struct PROPEDIT_EXPORT AttributeEditorEdit
{
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> value;
    std::optional<QString> unit;
};

// The rows of the attribute editor over one or several attribute groups, merged by name, and
// the identities of removed and edited attributes. Nothing touches the model until apply, which
// turns the rows into undo commands.
class PROPEDIT_EXPORT AttributeEditorRows
{
public:
    // Labels are used when there is one per group, else each group is labelled by its name.
    AttributeEditorRows(PdmDataManager *dataManager, const QList<PdmSharedAttributeGroup> &groups,
                        const QStringList &labels, const QSet<QString> &reservedNames);
    ~AttributeEditorRows();

    // False with no group or a null group: the rows stay empty and nothing can be edited.
    bool isEnabled() const { return m_enabled; }
    int groupCount() const { return int(m_groups.size()); }
    const QList<PdmSharedAttributeGroup> &groups() const { return m_groups; }
    const QSet<QString> &reservedNames() const { return m_reservedNames; }
    const QMap<PdmId, QString> &groupLabels() const { return m_groupLabels; }
    const QHash<PdmId, PdmId> &groupOfAttribute() const { return m_groupOfAttribute; }
    const QSet<PdmId> &removedIds() const { return m_removedIds; }
    const QSet<PdmId> &changedIds() const { return m_changedIds; }
    PdmDataManager *dataManager() const { return m_dataManager; }

    int rowCount() const { return int(m_rows.size()); }
    const AttributeEditorRow &row(int row) const { return m_rows.at(row); }
    // The row of that exact name; -1 for none and for the empty name.
    int findRow(const QString &name) const;
    QSet<QString> attributeNames() const;

    // Appends a row; false when the name is reserved or already names a row. A null identity
    // makes a row of the editor: no identity, marked to replicate.
    bool addRow(const QString &name, const QString &description, const QVariant &value, const QString &unit,
                const QString &semanticTag, PdmId id = PdmId());
    // Takes the rows out; their identities go to the removed ones.
    void removeRows(const QList<int> &rows);
    // Sets the given fields of every element of the rows; an edited row's identities go to the
    // changed ones. False when the edit changed nothing.
    bool editRows(const QList<int> &rows, const AttributeEditorEdit &edit);

    // The attribute is in some of the groups only.
    bool isPartial(int row) const;
    // The column's elements, as texts, are not all alike (never for the name).
    bool hasDifferentValues(int row, int column) const;
    // The first column from the name on whose elements differ; -1 when none.
    int firstDifferentColumn(int row) const;
    void setReplication(int row, bool replicate);
    // Gives the row's objects these semantic tags and units (one per object); the row's
    // identities become changed ones. False, with nothing changed, for lists of other sizes.
    bool setSemantics(int row, const QStringList &tags, const QStringList &units);
    // The texts of one column, one per element.
    QStringList columnTexts(int row, int column) const;

    // The value as apply stores it: a typed text on an attribute that holds a number (or whose
    // semantic is numeric) becomes that number, a date the same way; other values stay.
    static QVariant storedValue(const QVariant &typed, const PdmSharedAttribute &attribute);
    // Whether a value (typed text included) suits a semantic's data type; typed numbers are read
    // with either decimal separator, as storedValue reads them.
    static bool typedValueFits(int dataType, const QVariant &value);
    // The value is held as a number (of any width).
    static bool isNumber(const QVariant &value);

    // Takes over a template's definitions: a name the table lacks becomes a new row; a row the
    // table has is completed object by object (an object without value takes the template's
    // fields as they are, one with a value only what does not contradict it). The names that
    // could be taken over only in part, sorted. Reserved names are neither added nor reported.
    QStringList mergeTemplate(const QList<AttributeTemplateLine> &lines);

    // Creates the removals, changes and additions as children of parent, group by group.
    void apply(PdmuUndoCommand *parent) const;

private:
    PdmSharedSemantic semanticOf(const QString &tag) const;
    void reindexNames();

    PdmDataManager *m_dataManager;
    QList<PdmSharedAttributeGroup> m_groups;
    QSet<QString> m_reservedNames;
    bool m_enabled = false;
    QList<AttributeEditorRow> m_rows;
    QHash<QString, int> m_rowOfName;
    QSet<PdmId> m_removedIds;
    QSet<PdmId> m_changedIds;
    QMap<PdmId, QString> m_groupLabels;
    QHash<PdmId, PdmId> m_groupOfAttribute;
};

#endif

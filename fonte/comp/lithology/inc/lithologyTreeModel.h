#ifndef LITHOLOGYTREEMODEL_H
#define LITHOLOGYTREEMODEL_H

#include "lithology.h"
#include "lithologyExport.h"
#include "qtBaseModel.h"

#include <QAbstractItemModel>
#include <QList>
#include <QModelIndex>
#include <QSortFilterProxyModel>
#include <QString>

class LithologyManagerBase;

// What views change of the tree's structure, on the model or on any proxy of it.
class LITHOLOGY_EXPORT LithologyTreeModelInterface
{
public:
    virtual ~LithologyTreeModelInterface();
    virtual void removeLithologies(const QList<QModelIndex> &rows) = 0;
    virtual void moveLithologies(const QList<QModelIndex> &rows, const QModelIndex &target) = 0;
    virtual void addLithology(const Lithology &lithology) = 0;
    virtual QModelIndex topLevelIndex(int row) = 0;
};

// One node of the tree: a lithology id or a structural id (-2 root, -1 "Litologias",
// 0 the default lithology, 10000 the mixed lithologies).
struct LITHOLOGY_EXPORT LithologyTreeItem
{
    LithologyTreeItem(LithologyManagerBase *catalogue, LithologyTreeItem *parent, int id);
    ~LithologyTreeItem();
    LithologyTreeItem(const LithologyTreeItem &) = delete;
    LithologyTreeItem &operator=(const LithologyTreeItem &) = delete;

    int row() const;
    // The node's name becomes newName; each descendant keeps its own last components.
    void rename(const QString &newName, int depth);
    bool isStructural() const { return id == -2 || id == -1 || id == 10000; }

    LithologyManagerBase *catalogue;
    LithologyTreeItem *parent;
    QList<LithologyTreeItem *> children;
    int id;
    // The leaf name the row shows, kept with the item for sorting and filtering (the model
    // reads the names again when the catalogue's lithologies have changed).
    QString leafName;
    // The leaf name with each character case-folded as Qt's case-insensitive comparisons fold
    // it, so that those compare it as plain text; empty (and not used) where the name has a
    // character outside the basic plane.
    QString foldedName;
    bool folded = false;
    // Whether the leaf name or a descendant's holds the text of the model's last filter.
    bool holds = false;
};

// The catalogue's lithologies as a tree of 16 columns: name, short name, pattern, colour, the
// current mapping's names and ids, and the ten physical properties. Edits change the
// catalogue's records in place.
class LITHOLOGY_EXPORT LithologyTreeModel : public QAbstractItemModel, public LithologyTreeModelInterface
{
    Q_OBJECT

public:
    enum Role { IdRole = Qt::UserRole, ColorNameRole = Qt::UserRole + 1, SwatchRole = Qt::UserRole + 2 };
    static constexpr int kColumns = 16;
    static constexpr int kMixedId = 10000;
    // The MIME type of copied lithology ids ("5@12").
    static QString lithologyIdMimeType();

    explicit LithologyTreeModel(LithologyManagerBase *catalogue);
    ~LithologyTreeModel() override;

    void rebuild();
    void setMappingName(const QString &name);
    QString mappingName() const { return m_mappingName; }
    LithologyManagerBase *catalogue() const { return m_catalogue; }

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::DropActions supportedDropActions() const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void removeLithologies(const QList<QModelIndex> &rows) override;
    void moveLithologies(const QList<QModelIndex> &rows, const QModelIndex &target) override;
    void addLithology(const Lithology &lithology) override;
    QModelIndex topLevelIndex(int row) override;

    // The leaf name a row shows in column 0 (its display text), kept with its item; null for
    // other cells and for the rows that name no lithology (the mixed lithologies,
    // "Litologias"). An id the catalogue lacks names nothing: an empty name.
    const QString *leafName(const QModelIndex &index) const;
    // 1 when the leaf name of the row or of one of its descendants holds the text, else 0; -1
    // where leafName is null (every row below "Litologias" names a lithology, an unknown id an
    // empty name). Worked out for the whole tree at the first ask of a text, kept until the
    // text or the tree changes.
    int leafNameHolds(const QModelIndex &index, const QString &text, Qt::CaseSensitivity cs) const;
    // The order of two rows' leaf names (QString::compare); false when either has none.
    bool compareLeafNames(const QModelIndex &left, const QModelIndex &right, Qt::CaseSensitivity cs,
                          int *order) const;

    // A typed name part: not empty, no ":", no blanks at either end.
    static bool isValidLeafName(const QString &text);
    // While a paste writes the cells, refusals are left to its summary instead of editRefused.
    void setPasting(bool pasting) { m_pasting = pasting; }

    // The property text: fixed point, trailing zeros and "." dropped.
    static QString propertyText(double value, int decimals);

signals:
    // A value typed into a cell was refused, and why.
    void editRefused(const QString &message);

private:
    bool refuse(const QString &message);
    LithologyTreeItem *item(const QModelIndex &index) const;
    QModelIndex indexOf(LithologyTreeItem *item, int column = 0) const;
    bool isUnderLithologies(const LithologyTreeItem *item) const;
    void addChildren(LithologyTreeItem *node, const QMap<int, QList<int>> &byParent, QList<int> *seen);
    LithologyTreeItem *find(LithologyTreeItem *from, int id) const;
    QString mappingText(int id, int column) const;
    bool setMappingCell(const QModelIndex &index, const QString &text);
    // The items' leaf names read again from the catalogue when its lithologies have changed.
    void refreshLeafNames() const;
    // Whether a child of parent other than except holds the leaf name, as stored or as shown.
    bool nameTaken(const LithologyTreeItem *parent, const QString &leaf, const LithologyTreeItem *except) const;
    // foldedText: the text folded as the items' folded names, for a case-insensitive search.
    bool markHolders(LithologyTreeItem *node, const QString &text, Qt::CaseSensitivity cs,
                     const QString *foldedText) const;

    LithologyManagerBase *m_catalogue;
    LithologyTreeItem *m_root = nullptr;
    QString m_mappingName;
    bool m_pasting = false;
    // The catalogue's revision the items' names were read at; none yet after a rebuild.
    mutable quint64 m_leafNamesRevision = 0;
    mutable bool m_leafNamesRead = false;
    // Grows with every change the model signals (and every reading of the names); the items'
    // holds flags are good for the text, case rule and revision they were worked out at.
    mutable quint64 m_treeRevision = 0;
    mutable quint64 m_holdsRevision = 0;
    mutable bool m_holdsKnown = false;
    mutable QString m_holdsText;
    mutable Qt::CaseSensitivity m_holdsCase = Qt::CaseSensitive;
};

// A view's own window on the tree: its columns, a name filter that keeps ancestors, the two
// optional fixed rows, sorting by name and the pattern swatch in front of each name.
class LITHOLOGY_EXPORT LithologyTreeProxyModel : public QSortFilterProxyModel,
                                                 public LithologyTreeModelInterface,
                                                 public QtBaseModel
{
    Q_OBJECT

public:
    enum FilterAcceptsColumnsMode {
        NameColumnOnly = 0,
        NameAndStyleColumns = 1,
        NameAndPropertyColumns = 2,
        NameAndMappingColumns = 3,
        AllColumns = 4
    };

    explicit LithologyTreeProxyModel(FilterAcceptsColumnsMode mode, QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *model) override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void setPatternDecoration(bool on);
    void setShowDefaultLithology(bool on);
    void setShowMixedLithology(bool on);

    void removeLithologies(const QList<QModelIndex> &rows) override;
    void moveLithologies(const QList<QModelIndex> &rows, const QModelIndex &target) override;
    void addLithology(const Lithology &lithology) override;
    QModelIndex topLevelIndex(int row) override;

    bool canAddRows(QWidget *parent, const QModelIndex &index, int &count, QString &error) override;
    bool internalDataType(const QModelIndex &index, QString &mimeType, QVariant &value) override;
    bool setDataBaseModel(const QModelIndex &index, const QString &value, const QMap<QString, QByteArray> &internalData,
                          QString &error) override;
    bool supportDataType(const QClipboard *clipboard, QString &error) override;

public slots:
    void setColumnFilter(FilterAcceptsColumnsMode filter);
    void setRowFilter(const QString &filter);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex &sourceParent) const override;
    // The base's order of the display texts, read from the catalogue's names without a
    // QVariant per comparison.
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    bool matches(const QModelIndex &sourceIndex) const;
    void refilterChanged();

    LithologyTreeModel *m_source = nullptr;
    FilterAcceptsColumnsMode m_mode;
    QString m_rowFilter;
    bool m_patternDecoration = true;
    bool m_showDefault = false;
    bool m_showMixed = false;
};

#endif

/*
 * Presents the lithology catalogue as an editable tree, with a proxy on top that filters, sorts
 * and takes pasted values. The model owns nodes that carry an id and a cached leaf name; the other
 * cell contents are read from the catalogue by id when asked for. rebuild() makes the nodes from
 * the catalogue, and edits, moves and removals then change both together. Model signals raise a
 * revision counter, which tells the filter that its cached answers are out of date. The proxy maps
 * its own indexes to the source before it passes a request on.
 */
#include "lithologyTreeModel.h"

#include "callStack.h"
#include "qtNumberText.h"
#include "lithologyManagerBase.h"
#include "qtClipboardValues.h"
#include "qtColorComboBox.h"

#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>

#include <algorithm>
#include <string_view>

namespace {

// A pattern that is unknown or has no image gives a white box with a frame. The rectangle is one
// pixel short each way because the pen draws its right and bottom edges just outside it: 39 by 29
// fills a pixmap of 40 by 30.
QPixmap liTreeSwatch(const LithologyManagerBase *catalogue, const QString &patternName, const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    const LithologyPattern *p = catalogue->pattern(patternName);
    QPainter painter(&pixmap);
    if (p && !p->image().isNull())
        painter.setBrush(QBrush(p->image()));
    painter.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
    return pixmap;
}

// The prefix itself, else "prefix_2", "prefix_3"...: the first not taken (and now taken).
QString liUniqueName(const QString &prefix, QStringList *taken)
{
    QString name = prefix;
    for (int n = 2; taken->contains(name); ++n)
        name = QStringLiteral("%1_%2").arg(prefix).arg(n);
    taken->append(name);
    return name;
}

// The text with every character case-folded one by one, as QString's case-insensitive compare
// and search fold them: compared or searched case-sensitively, the folded texts give the same
// answers. False for a text with a surrogate (those fold by pairs).
bool liFolded(const QString &text, QString *folded)
{
    // Folding goes character by character, so the length is known beforehand. When a surrogate
    // stops the loop the buffer is left part-filled, and the caller must go by the return value.
    folded->resize(text.size());
    QChar *out = folded->data();
    for (const QChar c : text) {
        if (c.isSurrogate())
            return false;
        *out++ = c.toCaseFolded();
    }
    return true;
}

// Sets the leaf name, its folded form and the flag that says whether that form is usable. They
// must change together, or filter and sort would work on different names.
void liSetLeafName(LithologyTreeItem *node, const QString &name)
{
    node->leafName = name;
    node->folded = liFolded(name, &node->foldedName);
}

} // namespace

LithologyTreeModelInterface::~LithologyTreeModelInterface() = default;

// Stores the parent but doesn't enter itself in the parent's list; whoever creates the node
// appends it.
LithologyTreeItem::LithologyTreeItem(LithologyManagerBase *c, LithologyTreeItem *p, int i)
    : catalogue(c), parent(p), id(i)
{
}

// Deletes the whole subtree and leaves the parent's list alone, so a single node has to be taken
// out of that list before it is deleted.
LithologyTreeItem::~LithologyTreeItem()
{
    qDeleteAll(children);
}

// Searched for in the parent's list each time, so the row stays right after siblings are inserted,
// removed or moved. The root, with no parent, answers 0.
int LithologyTreeItem::row() const
{
    return parent ? int(parent->children.indexOf(const_cast<LithologyTreeItem *>(this))) : 0;
}

// newName is the new full name of the row where the rename began, handed down unchanged; depth
// says how many trailing parts of a descendant's name survive. Renaming 'Arenito' to 'Areia' turns
// 'Arenito:Fino:Claro', at depth 2, into 'Areia:' plus its last two parts, 'Areia:Fino:Claro'.
void LithologyTreeItem::rename(const QString &newName, int depth)
{
    if (!isStructural()) {
        Lithology &l = catalogue->lithology(id);
        // The id is compared because the lookup may hand back a lithology other than the one asked
        // for, and that one must not be renamed.
        if (l.id() == id)
            l.setName(depth == 0 ? newName : newName + QLatin1Char(':') + l.name().section(QLatin1Char(':'), -depth, -1));
        // Filter and order go by the leaf shown, which for a descendant may follow the new parent name.
        liSetLeafName(this, l.id() == id ? l.displayLeafName() : QString());
    }
    for (LithologyTreeItem *child : children)
        child->rename(newName, depth + 1);
}

QString LithologyTreeModel::lithologyIdMimeType()
{
    return QStringLiteral("application/x-qt-windows-mime;value=\"lithologyId\"");
}

LithologyTreeModel::LithologyTreeModel(LithologyManagerBase *catalogue) : m_catalogue(catalogue)
{
    // Connected before any proxy's own handlers: a proxy filtering the changed rows already
    // finds the flags out of date.
    const auto changed = [this]() { ++m_treeRevision; };
    connect(this, &QAbstractItemModel::dataChanged, this, changed);
    connect(this, &QAbstractItemModel::rowsInserted, this, changed);
    connect(this, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(this, &QAbstractItemModel::rowsMoved, this, changed);
    connect(this, &QAbstractItemModel::modelReset, this, changed);
    connect(this, &QAbstractItemModel::layoutChanged, this, changed);
}

LithologyTreeModel::~LithologyTreeModel()
{
    delete m_root;
}

// Recursion ends at a node with no entry in byParent, where value() gives an empty list. It starts
// at -1, so a lithology gets a row only if its chain of parents leads there.
void LithologyTreeModel::addChildren(LithologyTreeItem *node, const QMap<int, QList<int>> &byParent, QList<int> *seen)
{
    for (const int id : byParent.value(node->id)) {
        // A damaged table may loop through its parents: each lithology once.
        if (seen->contains(id))
            continue;
        seen->append(id);
        auto *child = new LithologyTreeItem(m_catalogue, node, id);
        node->children.append(child);
        addChildren(child, byParent, seen);
    }
}

// Builds the top rows in a fixed order: mixed, the 'Litologias' node, then the default. The proxy
// recognises the default by its being row 2, so the order must not change. The old nodes are
// deleted inside the reset because indexes hold raw pointers to them.
void LithologyTreeModel::rebuild()
{
    CALL_STACK_SCOPE("LithologyTreeModel::rebuild");
    beginResetModel();
    delete m_root;
    m_root = new LithologyTreeItem(m_catalogue, nullptr, -2);
    m_root->children.append(new LithologyTreeItem(m_catalogue, m_root, kMixedId));
    auto *lithologies = new LithologyTreeItem(m_catalogue, m_root, -1);
    m_root->children.append(lithologies);
    QMap<int, QList<int>> byParent;
    for (auto it = m_catalogue->lithologyMap().cbegin(); it != m_catalogue->lithologyMap().cend(); ++it) {
        // The default gets a top row of its own below, and reserved ids get none.
        if (Lithology::isDefault(it.key()) || Lithology::isReserved(it.key()))
            continue;
        byParent[it.value().parent()].append(it.key());
    }
    QList<int> seen;
    addChildren(lithologies, byParent, &seen);
    // A stored table may lack lithology 0 (a table file's read always adds it): no row then,
    // rather than one that names and edits nothing.
    if (m_catalogue->lithologyMap().contains(0))
        m_root->children.append(new LithologyTreeItem(m_catalogue, m_root, 0));
    // The new nodes have no leaf names yet; refreshLeafNames fills them at the first request.
    m_leafNamesRead = false;
    endResetModel();
}

// Switches the mapping that columns 4 and 5 show. The layout signals make the views read the cells
// again, and no persistent index needs updating since no node moves.
void LithologyTreeModel::setMappingName(const QString &name)
{
    emit layoutAboutToBeChanged();
    m_mappingName = name;
    emit layoutChanged();
}

// An invalid index stands for the root, which may still be null, so callers that accept one check
// for that.
LithologyTreeItem *LithologyTreeModel::item(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<LithologyTreeItem *>(index.internalPointer()) : m_root;
}

// The root maps to the invalid index, which is how Qt names the parent of top-level rows.
QModelIndex LithologyTreeModel::indexOf(LithologyTreeItem *node, int column) const
{
    if (!node || node == m_root)
        return QModelIndex();
    return createIndex(node->row(), column, node);
}

QModelIndex LithologyTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex, without its two virtual calls per index: sorting asks for two a comparison.
    if (!m_root || row < 0 || column < 0 || column >= kColumns || parent.column() > 0)
        return QModelIndex();
    LithologyTreeItem *node = item(parent);
    if (!node || row >= node->children.size())
        return QModelIndex();
    return createIndex(row, column, node->children.at(row));
}

QModelIndex LithologyTreeModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    LithologyTreeItem *node = item(index);
    return node->parent == m_root ? QModelIndex() : indexOf(node->parent);
}

int LithologyTreeModel::rowCount(const QModelIndex &parent) const
{
    if (!m_root || parent.column() > 0)
        return 0;
    return int(item(parent)->children.size());
}

int LithologyTreeModel::columnCount(const QModelIndex &) const
{
    return kColumns;
}

// Drops trailing zeros and then a bare point: 2.5 goes from '2.5000' to '2.5', and 100 from
// '100.0000' over '100.' to '100'. The point shields the zeros of the whole part, so decimals must
// be at least 1; with 0, '100' would shrink to '1'.
QString LithologyTreeModel::propertyText(double value, int decimals)
{
    static const QRegularExpression zeros(QStringLiteral("0+$"));
    static const QRegularExpression point(QStringLiteral("\\.$"));
    QString text = QString::number(value, 'f', decimals);
    text.remove(zeros);
    text.remove(point);
    return text;
}

// Column 4 lists the recognised names and any other column the external codes. The separator is
// the one setMappingCell splits on, so a cell's text can be edited and written back.
QString LithologyTreeModel::mappingText(int id, int column) const
{
    if (column == 4)
        return m_catalogue->mappedNamesToLithologyId(id, m_mappingName).join(QLatin1Char(';'));
    QStringList ids;
    for (int code : m_catalogue->mappedIdsToLithologyId(id, m_mappingName))
        ids << QString::number(code);
    return ids.join(QLatin1Char(';'));
}

// The mixed row and the 'Litologias' node are answered first, because they have no catalogue entry
// to read. Columns 0 to 5 are fixed and those from 6 on are properties, with column 6 holding
// property 0.
QVariant LithologyTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() >= kColumns)
        return QVariant();
    const LithologyTreeItem *node = item(index);
    const int column = index.column();
    if (node->id == kMixedId) {
        if (role == Qt::DisplayRole && column == 0)
            return QObject::tr("Litologia misturada");
        if (role == IdRole)
            return kMixedId;
        if (role == SwatchRole)
            return Lithology::mixLithologyIcon(QSize(20, 15));
        return QVariant();
    }
    if (node->id == -1)
        return role == Qt::DisplayRole && column == 0 ? QVariant(QObject::tr("Litologias")) : QVariant();
    const Lithology &l = m_catalogue->lithology(node->id);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (column) {
        case 0:
            // Edited as stored, shown in the interface language.
            return role == Qt::DisplayRole ? l.displayLeafName() : l.leafName();
        case 1:
            return l.shortname();
        case 2:
            return l.patternName();
        case 3:
            // Only a standard colour has a name worth showing; the swatch shows any colour.
            return l.color().isValid() ? QtColorComboBox::standardColorDisplayName(l.color().name()) : QString();
        case 4:
        case 5:
            return mappingText(node->id, column);
        default: {
            // A missing value shows as an empty cell, and setData turns an empty text back into
            // kLithologyNoValue. Editing offers more digits than display, so 2.123456 is shown as
            // 2.1235 but opens in the editor in full.
            const double v = l.physicalPropertyValue(column - 6);
            if (v == kLithologyNoValue)
                return QVariant();
            return propertyText(v, role == Qt::DisplayRole ? 4 : 8);
        }
        }
    case Qt::DecorationRole:
        if (column == 2)
            return liTreeSwatch(m_catalogue, l.patternName(), QSize(40, 30));
        if (column == 3) {
            QPixmap chip(40, 30);
            chip.fill(l.color().isValid() ? l.color() : QColor(Qt::gray));
            return chip;
        }
        return QVariant();
    case Qt::TextAlignmentRole:
        return column <= 4 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return Lithology::isDefault(node->id) ? QVariant(QColor(120, 255, 140, 255)) : QVariant();
    case IdRole:
        return node->id;
    case ColorNameRole:
        return column == 3 ? QVariant(l.color().name()) : QVariant();
    case SwatchRole:
        return liTreeSwatch(m_catalogue, l.patternName(), QSize(20, 15));
    default:
        return QVariant();
    }
}

// Brings the cached leaf names up to date when the catalogue's revision differs from the one last
// read, and otherwise returns at once. It raises the tree revision at the end, since filter
// answers worked out from the old names no longer hold.
void LithologyTreeModel::refreshLeafNames() const
{
    if (!m_root || (m_leafNamesRead && m_leafNamesRevision == m_catalogue->lithologiesRevision()))
        return;
    const QMap<int, Lithology> &lithologies = m_catalogue->lithologyMap();
    // An explicit list replaces recursion here; the order of the visits doesn't matter, because
    // each node is filled on its own.
    QList<LithologyTreeItem *> pending{m_root};
    while (!pending.isEmpty()) {
        LithologyTreeItem *node = pending.takeLast();
        // An id the catalogue lacks names nothing, as data() shows it.
        const auto found = lithologies.constFind(node->id);
        liSetLeafName(node, found != lithologies.cend() ? found->displayLeafName() : QString());
        pending.append(node->children);
    }
    m_leafNamesRevision = m_catalogue->lithologiesRevision();
    m_leafNamesRead = true;
    ++m_treeRevision;
}

// Looks at the direct children only. Both the stored and the displayed leaf count, since a name
// can be shown in another language than it is stored in and two rows must not look alike. Pass a
// row as except to leave it out, or null to test them all.
bool LithologyTreeModel::nameTaken(const LithologyTreeItem *parent, const QString &leaf,
                                   const LithologyTreeItem *except) const
{
    for (const LithologyTreeItem *child : parent->children) {
        if (child == except)
            continue;
        const Lithology &l = m_catalogue->lithology(child->id);
        if (l.leafName() == leaf || l.displayLeafName() == leaf)
            return true;
    }
    return false;
}

// Null for other columns, for indexes of another model and for the rows that aren't lithologies.
// The pointer leads into the node, so it must not be kept across a rename, a refresh or a rebuild.
const QString *LithologyTreeModel::leafName(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || index.column() != 0)
        return nullptr;
    const LithologyTreeItem *node = item(index);
    if (node->id == kMixedId || node->id == -1)
        return nullptr;
    refreshLeafNames();
    return &node->leafName;
}

// Marks each node with whether its own leaf name or that of a descendant contains the text,
// children before parents. foldedText is null when folding can't be used, and a node without a
// folded name also falls back on QString's own search.
bool LithologyTreeModel::markHolders(LithologyTreeItem *node, const QString &text, Qt::CaseSensitivity cs,
                                     const QString *foldedText) const
{
    // The folded texts searched as plain code units (QString's search costs more set-up than
    // these short names take).
    const auto view = [](const QString &t) {
        return std::u16string_view(reinterpret_cast<const char16_t *>(t.constData()), size_t(t.size()));
    };
    bool holds = foldedText && node->folded ? view(node->foldedName).find(view(*foldedText)) != std::u16string_view::npos
                                            : node->leafName.contains(text, cs);
    // The recursive call stands left of || on purpose: the other way round, a first match would
    // skip the remaining children and leave old flags in their subtrees.
    for (LithologyTreeItem *child : std::as_const(node->children))
        holds = markHolders(child, text, cs, foldedText) || holds;
    node->holds = holds;
    return holds;
}

// Returns 1 or 0 for a lithology's name cell and -1 where it has no answer. One pass marks the
// whole tree for a given text, case rule and tree revision, so filtering many rows costs one walk
// and then a flag read per row.
int LithologyTreeModel::leafNameHolds(const QModelIndex &index, const QString &text, Qt::CaseSensitivity cs) const
{
    // This must come before the cache test: leafName may refresh the names, which raises
    // m_treeRevision and so makes the test below see that the flags are old.
    if (!leafName(index))
        return -1;
    if (!m_holdsKnown || m_holdsRevision != m_treeRevision || m_holdsCase != cs || m_holdsText != text) {
        QString folded;
        const bool fold = cs == Qt::CaseInsensitive && liFolded(text, &folded);
        markHolders(m_root, text, cs, fold ? &folded : nullptr);
        m_holdsKnown = true;
        m_holdsRevision = m_treeRevision;
        m_holdsCase = cs;
        m_holdsText = text;
    }
    return item(index)->holds ? 1 : 0;
}

// Sets *order below, at or above zero as a string compare does. It returns false and leaves *order
// alone if either index isn't a lithology's name cell.
bool LithologyTreeModel::compareLeafNames(const QModelIndex &left, const QModelIndex &right, Qt::CaseSensitivity cs,
                                          int *order) const
{
    if (!leafName(left) || !leafName(right))
        return false;
    const LithologyTreeItem *a = item(left);
    const LithologyTreeItem *b = item(right);
    *order = cs == Qt::CaseInsensitive && a->folded && b->folded ? a->foldedName.compare(b->foldedName)
                                                                 : a->leafName.compare(b->leafName, cs);
    return true;
}

// The colon is barred because it separates the levels of a full name: a leaf 'a:b' would read as a
// child 'b' under 'a'.
bool LithologyTreeModel::isValidLeafName(const QString &text)
{
    return !text.isEmpty() && !text.contains(QLatin1Char(':')) && text.trimmed() == text;
}

// Returns false so that setData can report and leave in one statement. During a paste the signal
// is held back, and the proxy reports through its error text.
bool LithologyTreeModel::refuse(const QString &message)
{
    if (!m_pasting)
        emit editRefused(message);
    return false;
}

// Replaces the set of names or codes that one cell lists. The whole new list is checked before
// anything is removed, so a refusal leaves the mapping as it was.
bool LithologyTreeModel::setMappingCell(const QModelIndex &index, const QString &text)
{
    QStringList old = LithologyManagerBase::stringToList(data(index, Qt::DisplayRole).toString(), QStringLiteral(";"));
    // Recognised names are matched trimmed: blanks typed around a name are no part of it.
    QStringList now;
    for (const QString &part : LithologyManagerBase::stringToList(text, QStringLiteral(";"))) {
        if (!part.trimmed().isEmpty())
            now << part.trimmed();
    }
    // Sorted so that order doesn't count as a change: 'a;b' retyped as 'b; a' leaves both lists
    // equal and returns false without a signal.
    old.sort();
    now.sort();
    if (old == now)
        return false;
    LithologyMapping &m = m_catalogue->mapping(m_mappingName);
    const int id = item(index)->id;
    if (index.column() == 4) {
        for (const QString &name : now) {
            // A name the mapping holds is a clash only if this cell didn't already list it.
            if (m.nameMap.contains(name) && !old.contains(name))
                return refuse(tr("O nome \"%1\" já é reconhecido como outra litologia neste mapeamento.").arg(name));
        }
        for (const QString &name : old)
            m.nameMap.remove(name);
        for (const QString &name : now)
            m.insert(name, id, true);
    } else {
        QList<int> codes;
        for (const QString &part : now) {
            bool ok = false;
            const int code = part.toInt(&ok, 10);
            if (!ok)
                return refuse(tr("O identificador externo \"%1\" não é um número inteiro.").arg(part));
            if (m.idMap.contains(code) && !old.contains(part))
                return refuse(tr("O identificador externo %1 já pertence a outra litologia neste mapeamento.").arg(code));
            codes << code;
        }
        // The old codes go first and the new ones after, so that a code in both lists ends up
        // present.
        for (const QString &part : old)
            m.idMap.remove(part.toInt());
        for (int code : codes)
            m.insert(code, id, true);
    }
    emit dataChanged(index, index);
    return true;
}

// Writes one cell to the catalogue, and flags() decides first whether it may be edited. True
// doesn't always mean a change: an empty name, or a role with nothing to write for the column,
// returns true with no write and no signal.
bool LithologyTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    CALL_STACK_SCOPE("LithologyTreeModel::setData");
    if (!index.isValid() || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const int column = index.column();
    const bool text = role == Qt::DisplayRole || role == Qt::EditRole;
    if ((column == 4 || column == 5) && text)
        return setMappingCell(index, value.toString());
    LithologyTreeItem *node = item(index);
    Lithology &l = m_catalogue->lithology(node->id);
    // A lookup that gave back another lithology must not be written to.
    if (l.id() != node->id)
        return false;
    if (column == 0 && text) {
        const QString name = value.toString();
        if (name.isEmpty())
            return true;
        // ":" separates the levels of a name, and blanks at the edges would look like another.
        if (!isValidLeafName(name))
            return refuse(tr("O nome \"%1\" não é válido: não pode conter \":\" nem começar ou terminar com espaços.").arg(name));
        // No row is excepted here, so the row's own name counts as taken too and is sorted out
        // from a real clash inside.
        if (nameTaken(node->parent, name, nullptr)) {
            // Retyping the row's own name changes nothing and is no refusal.
            const QString *own = leafName(index);
            if (own && *own == name)
                return false;
            return refuse(tr("Não foi possível alterar o nome de uma litologia para \"%1\", porque já existe uma "
                             "litologia com o mesmo nome e pai.")
                              .arg(name));
        }
        // Keeps the part up to and including the last colon: in 'Arenito:Fino' the cut is at 7, so
        // typing 'Grosso' gives 'Arenito:' plus 'Grosso'. rename() then carries the new prefix
        // down to the descendants.
        const int cut = l.name().lastIndexOf(QLatin1Char(':'));
        node->rename(cut < 0 ? name : l.name().left(cut + 1) + name, 0);
    } else if (column == 1 && text) {
        l.setShortname(value.toString());
    } else if (column == 2 && text) {
        l.setPatternName(value.toString());
    } else if (column == 3 && (text || role == ColorNameRole)) {
        l.setColor(QColor::fromString(value.toString()));
    } else if (column >= 6 && text) {
        const QString s = value.toString();
        if (s.isEmpty()) {
            l.setPhysicalPropertyValue(column - 6, kLithologyNoValue);
        } else {
            double v = 0;
            if (!qtReadNumber(s, &v))
                return refuse(tr("O valor \"%1\" não é um número.").arg(s));
            l.setPhysicalPropertyValue(column - 6, v);
        }
    } else {
        return true;
    }
    emit dataChanged(index, index);
    return true;
}

QVariant LithologyTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns)
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignHCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0:
        return tr("Nome");
    case 1:
        return tr("Abreviatura");
    case 2:
        return tr("Padrão");
    case 3:
        return tr("Cor");
    case 4:
        return tr("Nomes reconhecidos");
    case 5:
        return tr("Id Externo");
    default:
        return m_catalogue->propertyUnitFormatedTitle(section - 6);
    }
}

Qt::DropActions LithologyTreeModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

// Strictly below the 'Litologias' node: that node itself answers false, as do null, the mixed row
// and the default's top row. Callers that accept the node test for id -1 separately.
bool LithologyTreeModel::isUnderLithologies(const LithologyTreeItem *node) const
{
    for (const LithologyTreeItem *p = node ? node->parent : nullptr; p; p = p->parent) {
        if (p->id == -1)
            return true;
    }
    return false;
}

// Decides what can be edited, dragged and dropped on; setData relies on it. Dragging and dropping
// go by the name column, and the default row keeps its name but allows edits in its other columns.
Qt::ItemFlags LithologyTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const LithologyTreeItem *node = item(index);
    const bool first = index.column() == 0;
    if (node->id == kMixedId)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // Accepts drops so that a lithology can be brought back to the top level, but can't be
    // selected or edited.
    if (node->id == -1)
        return first ? Qt::ItemIsEnabled | Qt::ItemIsDropEnabled : Qt::ItemIsEnabled;
    if (Lithology::isDefault(node->id) && node->parent == m_root)
        return first ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    if (first)
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // For an ordinary lithology the two mapping columns can be edited only while the chosen
    // mapping exists.
    if ((index.column() != 4 && index.column() != 5) || m_catalogue->hasMapping(m_mappingName))
        f |= Qt::ItemIsEditable;
    return f;
}

// Removes the given rows with their subtrees. Indexes may be of any column and may repeat; they
// are reduced to one node per row, and top-level rows are left out.
void LithologyTreeModel::removeLithologies(const QList<QModelIndex> &rows)
{
    CALL_STACK_SCOPE("LithologyTreeModel::removeLithologies");
    QList<QPersistentModelIndex> kept;
    for (const QModelIndex &r : rows)
        kept << QPersistentModelIndex(r.sibling(r.row(), 0));
    QList<LithologyTreeItem *> nodes;
    for (const QPersistentModelIndex &r : kept) {
        if (r.isValid() && item(r)->id >= 1 && item(r)->parent != m_root && !nodes.contains(item(r)))
            nodes << item(r);
    }
    // A row under another listed row goes when that one is deleted. Handling it again would use a
    // node that no longer exists.
    const auto hasAncestorIn = [&](const LithologyTreeItem *node) {
        for (const LithologyTreeItem *p = node->parent; p; p = p->parent) {
            if (nodes.contains(const_cast<LithologyTreeItem *>(p)))
                return true;
        }
        return false;
    };
    QList<LithologyTreeItem *> taken;
    for (LithologyTreeItem *node : nodes) {
        if (!hasAncestorIn(node))
            taken << node;
    }
    for (LithologyTreeItem *node : taken) {
        // Asked for anew at each turn, because removing an earlier sibling shifts the rows after
        // it.
        const int row = node->row();
        // The range is announced while the node is still in its parent's list, as Qt requires; the
        // node is deleted only once it is out of that list.
        beginRemoveRows(indexOf(node->parent), row, row);
        node->parent->children.removeAt(row);
        m_catalogue->removeLithology(node->id);
        delete node;
        endRemoveRows();
    }
}

// Makes the given rows children of the target, each with its whole subtree. A row that can't go
// there is passed over without a message and the others still move.
void LithologyTreeModel::moveLithologies(const QList<QModelIndex> &rows, const QModelIndex &targetIndex)
{
    CALL_STACK_SCOPE("LithologyTreeModel::moveLithologies");
    if (!targetIndex.isValid())
        return;
    LithologyTreeItem *target = item(targetIndex.sibling(targetIndex.row(), 0));
    if (target->id != -1 && !isUnderLithologies(target))
        return;
    QList<LithologyTreeItem *> nodes;
    for (const QModelIndex &r : rows) {
        if (!r.isValid())
            continue;
        LithologyTreeItem *node = item(r.sibling(r.row(), 0));
        if (isUnderLithologies(node) && !nodes.contains(node))
            nodes << node;
    }
    // Never the target itself, nor a row of which the target is a descendant.
    for (const LithologyTreeItem *p = target; p; p = p->parent)
        nodes.removeAll(const_cast<LithologyTreeItem *>(p));
    QList<LithologyTreeItem *> moving;
    for (LithologyTreeItem *node : nodes) {
        // A row that lies under another listed row travels with it and keeps its place there.
        bool inside = false;
        for (const LithologyTreeItem *p = node->parent; p && !inside; p = p->parent)
            inside = nodes.contains(const_cast<LithologyTreeItem *>(p));
        if (!inside)
            moving << node;
    }
    const QString targetName = target->id == -1 ? QString() : m_catalogue->lithology(target->id).name();
    for (LithologyTreeItem *node : moving) {
        if (node->parent == target)
            continue;
        const QString leaf = m_catalogue->lithology(node->id).leafName();
        // Under 'Areia', the row 'Arenito:Fino' becomes 'Areia:Fino'; on the 'Litologias' node it
        // becomes plain 'Fino'.
        const QString newName = target->id == -1 ? leaf : QStringLiteral("%1:").arg(targetName) + leaf;
        // The displayed leaf is worked out from the new full name and tested as well, since what
        // is shown may depend on the parent's name.
        if (nameTaken(target, leaf, node) || nameTaken(target, Lithology::leafName(Lithology::displayName(newName)), node))
            continue;
        const int row = node->row();
        // Qt refuses a move that makes no sense, and nothing may be changed then. The last
        // argument is the end of the target's list, where the node is appended below.
        if (!beginMoveRows(indexOf(node->parent), row, row, indexOf(target), int(target->children.size())))
            continue;
        node->parent->children.removeAt(row);
        target->children.append(node);
        node->parent = target;
        // Name and parent change together: loadTable drops a lithology whose name doesn't begin
        // with its parent's full name.
        node->rename(newName, 0);
        m_catalogue->lithology(node->id).setParent(target->id);
        endMoveRows();
    }
}

LithologyTreeItem *LithologyTreeModel::find(LithologyTreeItem *from, int id) const
{
    if (!from)
        return nullptr;
    if (from->id == id)
        return from;
    for (LithologyTreeItem *child : from->children) {
        if (LithologyTreeItem *found = find(child, id))
            return found;
    }
    return nullptr;
}

void LithologyTreeModel::addLithology(const Lithology &lithology)
{
    CALL_STACK_SCOPE("LithologyTreeModel::addLithology");
    // An insertion of its own: wrapped in a layout change it would break the views' contract.
    LithologyTreeItem *parent = find(m_root, lithology.parent());
    // A lithology with an unknown parent, or with an invalid, default or reserved id, is ignored
    // without a message. Parent -1 finds the 'Litologias' node, so top-level lithologies land
    // there.
    if (parent && (parent->id == -1 || isUnderLithologies(parent)) && Lithology::isValid(lithology.id())
        && !Lithology::isDefault(lithology.id()) && !Lithology::isReserved(lithology.id())) {
        const int n = int(parent->children.size());
        beginInsertRows(indexOf(parent), n, n);
        m_catalogue->addLithology(lithology, true);
        // The node starts without a leaf name; refreshLeafNames fills it once the catalogue's
        // revision differs from the one last read.
        parent->children.append(new LithologyTreeItem(m_catalogue, parent, lithology.id()));
        endInsertRows();
    }
}

QModelIndex LithologyTreeModel::topLevelIndex(int row)
{
    return index(row, 0);
}

LithologyTreeProxyModel::LithologyTreeProxyModel(FilterAcceptsColumnsMode mode, QObject *parent)
    : QSortFilterProxyModel(parent), m_mode(mode)
{
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    sort(0, Qt::AscendingOrder);
}

void LithologyTreeProxyModel::setSourceModel(QAbstractItemModel *model)
{
    if (sourceModel())
        disconnect(sourceModel(), &QAbstractItemModel::dataChanged, this, &LithologyTreeProxyModel::refilterChanged);
    // Null for another kind of model; filterAcceptsRow then hides each row.
    m_source = qobject_cast<LithologyTreeModel *>(model);
    QSortFilterProxyModel::setSourceModel(model);
    // After the proxy's own handler: a rename decides the rows its ancestors show.
    if (model)
        connect(model, &QAbstractItemModel::dataChanged, this, &LithologyTreeProxyModel::refilterChanged);
}

void LithologyTreeProxyModel::refilterChanged()
{
    // A row's filter reads its descendants' names, which the proxy's own re-filtering of the
    // changed row does not: a renamed row left its parent shown or hidden as before.
    if (!m_rowFilter.isEmpty())
        invalidateRowsFilter();
}

// With pattern decoration on, the name column shows the small pattern swatch; the other cells keep
// the decoration of the source. The column is tested on the source index because hidden columns
// shift the proxy's numbers.
QVariant LithologyTreeProxyModel::data(const QModelIndex &index, int role) const
{
    if (m_patternDecoration && role == Qt::DecorationRole && index.isValid() && m_source) {
        const QModelIndex source = mapToSource(index);
        if (source.column() == 0)
            return m_source->data(source, LithologyTreeModel::SwatchRole);
    }
    return QSortFilterProxyModel::data(index, role);
}

// In name-only mode the rows can be read and selected but not edited.
Qt::ItemFlags LithologyTreeProxyModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QSortFilterProxyModel::flags(index);
    if (m_mode == NameColumnOnly)
        f &= ~Qt::ItemIsEditable;
    return f;
}

void LithologyTreeProxyModel::setPatternDecoration(bool on)
{
    m_patternDecoration = on;
    invalidate();
}

void LithologyTreeProxyModel::setShowDefaultLithology(bool on)
{
    m_showDefault = on;
    invalidateRowsFilter();
}

void LithologyTreeProxyModel::setShowMixedLithology(bool on)
{
    m_showMixed = on;
    invalidateRowsFilter();
}

void LithologyTreeProxyModel::setColumnFilter(FilterAcceptsColumnsMode filter)
{
    m_mode = filter;
    invalidate();
}

void LithologyTreeProxyModel::setRowFilter(const QString &filter)
{
    m_rowFilter = filter;
    // Only which rows show changes: the kept rows stay in their order, without a sort.
    invalidateRowsFilter();
}

// True if the row or a descendant matches, so the ancestors of a match stay visible; a matching
// parent alone doesn't keep its children. The source's marked flags give the answer for
// lithologies, and the recursive search below serves rows for which it returns -1.
bool LithologyTreeProxyModel::matches(const QModelIndex &sourceIndex) const
{
    const int holds = m_source ? m_source->leafNameHolds(sourceIndex, m_rowFilter, Qt::CaseInsensitive) : -1;
    if (holds >= 0)
        return holds > 0;
    if (sourceIndex.data(Qt::DisplayRole).toString().contains(m_rowFilter, Qt::CaseInsensitive))
        return true;
    const QAbstractItemModel *model = sourceModel();
    for (int r = 0; r < model->rowCount(sourceIndex); ++r) {
        if (matches(model->index(r, 0, sourceIndex)))
            return true;
    }
    return false;
}

// Top-level rows follow their show switches and not the text filter, so the 'Litologias' node
// stays even when nothing under it matches. Row 2 is the default, by the order in which rebuild()
// appends the rows.
bool LithologyTreeProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!m_source)
        return false;
    const QModelIndex index = m_source->index(sourceRow, 0, sourceParent);
    if (!sourceParent.isValid()) {
        const int id = index.data(LithologyTreeModel::IdRole).toInt();
        if (id == LithologyTreeModel::kMixedId)
            return m_showMixed;
        if (sourceRow == 2)
            return m_showDefault;
        return true;
    }
    return m_rowFilter.isEmpty() || matches(index);
}

// Takes the short way only where it orders as the base class would: by displayed text and without
// locale rules. Other columns and the rows that aren't lithologies go to the base class.
bool LithologyTreeProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    int order = 0;
    if (m_source && sortRole() == Qt::DisplayRole && !isSortLocaleAware()
        && m_source->compareLeafNames(left, right, sortCaseSensitivity(), &order))
        return order < 0;
    return QSortFilterProxyModel::lessThan(left, right);
}

// Works on source column numbers: 0 is the name, 1 to 3 the style, 4 and 5 the mapping and 6 to 15
// the properties. The name is shown in each mode, since it carries the tree.
bool LithologyTreeProxyModel::filterAcceptsColumn(int sourceColumn, const QModelIndex &) const
{
    switch (m_mode) {
    case NameColumnOnly:
        return sourceColumn == 0;
    case NameAndStyleColumns:
        return sourceColumn <= 3;
    case NameAndPropertyColumns:
        return sourceColumn == 0 || (sourceColumn >= 6 && sourceColumn <= 15);
    case NameAndMappingColumns:
        return sourceColumn == 0 || sourceColumn == 4 || sourceColumn == 5;
    case AllColumns:
        return sourceColumn <= 15;
    }
    return false;
}

// Takes proxy indexes and maps them all before the source is changed, because the first removal
// would already make the rest out of date.
void LithologyTreeProxyModel::removeLithologies(const QList<QModelIndex> &rows)
{
    QList<QModelIndex> mapped;
    for (const QModelIndex &r : rows)
        mapped << mapToSource(r);
    if (m_source)
        m_source->removeLithologies(mapped);
}

void LithologyTreeProxyModel::moveLithologies(const QList<QModelIndex> &rows, const QModelIndex &target)
{
    QList<QModelIndex> mapped;
    for (const QModelIndex &r : rows)
        mapped << mapToSource(r);
    if (m_source)
        m_source->moveLithologies(mapped, mapToSource(target));
}

void LithologyTreeProxyModel::addLithology(const Lithology &lithology)
{
    if (m_source)
        m_source->addLithology(lithology);
}

QModelIndex LithologyTreeProxyModel::topLevelIndex(int row)
{
    return m_source ? mapFromSource(m_source->topLevelIndex(row)) : QModelIndex();
}

bool LithologyTreeProxyModel::internalDataType(const QModelIndex &index, QString &mimeType, QVariant &value)
{
    const QModelIndex source = mapToSource(index);
    if (!source.isValid() || (source.column() != 0 && source.column() != 4))
        return false;
    bool ok = false;
    const int id = index.data(LithologyTreeModel::IdRole).toInt(&ok);
    // The 'Litologias' node returns no id at all, so ok is false for it and it is refused here
    // along with the reserved ids.
    if (!ok || !Lithology::isValid(id) || Lithology::isReserved(id))
        return false;
    value = QtClipboardValues::internalValue(QString::number(id));
    mimeType = LithologyTreeModel::lithologyIdMimeType();
    return true;
}

// Writes one pasted cell, through an index of the proxy or of the source. A false return has an
// error text only for the name column; the other columns leave error untouched.
bool LithologyTreeProxyModel::setDataBaseModel(const QModelIndex &index, const QString &value,
                                               const QMap<QString, QByteArray> &, QString &error)
{
    if (!m_source)
        return false;
    const QModelIndex source = index.model() == this ? mapToSource(index) : index;
    if (source.column() == 0 && value.isEmpty()) {
        error = tr("Não é possível apagar nomes de litologias.");
        return false;
    }
    // Must be switched off again right after setData, or later refusals typed by hand would also
    // go unreported.
    m_source->setPasting(true);
    const bool written = m_source->setData(source, value, Qt::EditRole);
    m_source->setPasting(false);
    if (written)
        return true;
    if (source.column() == 0)
        error = tr("Não foi possível alterar o nome de uma litologia para \"%1\", porque já existe uma litologia com o mesmo nome e pai.")
                    .arg(value);
    return false;
}

// Adds count new lithologies as siblings of the given row, not as its children. If the ids run out
// on the way, the rows already added stay and the call returns false with an error.
bool LithologyTreeProxyModel::canAddRows(QWidget *, const QModelIndex &index, int &count, QString &error)
{
    if (!m_source)
        return false;
    const QModelIndex source = index.model() == this ? mapToSource(index) : index;
    const QModelIndex parentIndex = source.parent();
    const int parentId = parentIndex.isValid() ? parentIndex.data(LithologyTreeModel::IdRole).toInt() : -1;
    // Starts with the names the siblings show and grows with each new one, so a batch doesn't
    // clash with itself: three rows beside an existing 'Nova Litologia' get the endings _2, _3 and
    // _4.
    QStringList taken;
    for (int r = 0; r < m_source->rowCount(parentIndex); ++r)
        taken << m_source->index(r, 0, parentIndex).data(Qt::DisplayRole).toString();
    // A child's name carries its parent's full name: "<parent>:Nova Litologia".
    const QString parentName =
        parentIndex.isValid() && Lithology::isValid(parentId) ? m_source->catalogue()->lithology(parentId).name() : QString();
    const QString prefix = tr("Nova Litologia");
    for (int i = 0; i < count; ++i) {
        const int id = Lithology::nextId(-1);
        // Past 9999 lie the computed lithologies' ids: never given to an ordinary one.
        if (id > Lithology::kMaxOrdinaryId) {
            Lithology::nextId(Lithology::kMaxOrdinaryId);
            error = tr("Não há identificador livre para novas litologias: o limite é %1.").arg(Lithology::kMaxOrdinaryId);
            sort(0, Qt::AscendingOrder);
            return false;
        }
        const QString leaf = liUniqueName(prefix, &taken);
        const QString name = parentName.isEmpty() ? leaf : parentName + QLatin1Char(':') + leaf;
        addLithology(Lithology(id, parentIndex.isValid() ? parentId : -1, name, leaf, QString(), Qt::gray));
    }
    // The source appends new rows at the end, and this puts them in their place by name.
    sort(0, Qt::AscendingOrder);
    return true;
}

bool LithologyTreeProxyModel::supportDataType(const QClipboard *clipboard, QString &error)
{
    const QMimeData *mime = clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
    if (mime && mime->hasText())
        return true;
    error = tr("A tabela não suporta nenhum dos tipos de dados da área de transferência.");
    return false;
}

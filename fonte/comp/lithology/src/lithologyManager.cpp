/*
 * Keeps the lithology catalogue in step with the drawing toolkit and translates external lithology
 * curves into curves of catalogue ids. Saving patterns or lithologies rebuilds the palettes and
 * the global palette pointer; a lithology save then also clears ids that left the catalogue from
 * the curves, or postpones that while a store is running. A mapping runs from
 * associateLithologyCurves through mapCodes or mappedName into one undoable macro, and the
 * finished curve is listed in a control group. That list is how the manager knows, after
 * connectToLithologyCurves, which curve groups to watch for removals. The control group must
 * therefore exist before curves can be registered.
 */
#include "lithologyManager.h"

#include "callStack.h"
#include "liPatternPalette.h"
#include "lithologyPatternBinding.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmProject.h"
#include "pdmQuery.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmuAddCommands.h"
#include "pdmuDataCommands.h"
#include "pdmuIndexDataCommands.h"
#include "pdmuObjectAttributeCommands.h"
#include "pdmuOriginControl.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "sgPattern.h"
#include "sglInit.h"
#include "vectorState.h"

#include <QInputDialog>
#include <QSet>
#include <QVector>

#include <algorithm>

#include <cmath>
#include <cstring>

namespace {
// Being a local static, the factory is created on first use and can be set before any manager
// exists.
LithologyManager::BindingFactory &lithologyBindingFactory()
{
    static LithologyManager::BindingFactory factory;
    return factory;
}
} // namespace

const char *const LithologyManager::kTableName = "LithologyTable";

LithologyManager::LithologyManager(PdmDataManager *dataManager, QObject *parent)
    : m_dataManager(dataManager), m_palette(new LiPatternPalette)
{
    CALL_STACK_SCOPE("LithologyManager::LithologyManager");
    setParent(parent);
    // The factory is consulted once, here, so setBindingFactory affects only managers constructed
    // afterwards.
    if (lithologyBindingFactory())
        m_binding.reset(lithologyBindingFactory()());
    connect(this, &LithologyManager::patternsSaved, this, &LithologyManager::updatePatterns);
    // Connected before the clean-up below, and direct slots run in connection order: the palette
    // already reflects the saved catalogue when the curves change and their views redraw.
    connect(this, &LithologyManager::lithologiesSaved, this, &LithologyManager::updatePatterns);
    // Values of lithologies that left the catalogue are cleared after every save (undoable).
    connect(this, &LithologyManager::lithologiesSaved, this, [this]() {
        // Inside a store of the editor the curves wait until every table is stored.
        if (m_storing)
            m_cleanupPending = true;
        else
            updateLithologyCurves();
    });
}

void LithologyManager::setBindingFactory(const BindingFactory &factory)
{
    CALL_STACK_SCOPE("LithologyManager::setBindingFactory");
    lithologyBindingFactory() = factory;
}

QString LithologyManager::shortName(const QString &name)
{
    CALL_STACK_SCOPE("LithologyManager::shortName");
    // The leading colons matter throughout this file: ::Lithology is the catalogue's entry, while
    // plain Lithology inside the class is the small record of code, name, picture and background.
    return ::Lithology::leafName(name);
}

QString LithologyManager::lithologyShortName(int code) const
{
    CALL_STACK_SCOPE("LithologyManager::lithologyShortName");
    Lithology l;
    return lithology(code, &l) ? shortName(l.name) : QString();
}

// The map's pointers do not own their patterns; m_sgPatterns does. Each run of updateSgPatternMap
// destroys the old patterns, so a pattern pointer must not be kept across a catalogue update.
std::map<std::string, SgPattern *> *LithologyManager::patternTable()
{
    CALL_STACK_SCOPE("LithologyManager::patternTable");
    return &m_patternTable;
}

LithologyManager::~LithologyManager()
{
    CALL_STACK_SCOPE("LithologyManager::~LithologyManager");
    // The global pointer is reset only if it still points at a palette of this manager, since
    // another manager may have installed its own meanwhile. The test asks the binding for its
    // palette and so must come before the binding is destroyed.
    if (sglLithologyPalette == m_palette || (m_binding && sglLithologyPalette == m_binding->palette()))
        sglLithologyPalette = sglDefaultLithologyPalette();
    m_binding.reset();
    delete m_palette;
    // Every toolkit pattern goes, and with it its cached texture.
    m_patternTable.clear();
    m_sgPatterns.clear();
}

// Extends the base setter so that the toolkit's patterns never lag behind the catalogue's.
void LithologyManager::setPatterns(const QMap<QString, LithologyPattern> &patterns)
{
    LithologyManagerBase::setPatterns(patterns);
    updateSgPatternMap();
}

void LithologyManager::updateSgPatternMap()
{
    CALL_STACK_SCOPE("LithologyManager::updateSgPatternMap");
    // The non-owning table is emptied first, so it never holds pointers to patterns already
    // destroyed.
    m_patternTable.clear();
    m_sgPatterns.clear();
    for (const LithologyPattern *p : patterns()) {
        const QImage &image = p->image();
        // A pattern without an image gets no toolkit entry, so a lookup by its name in
        // patternTable() finds nothing.
        if (image.isNull())
            continue;
        const int w = image.width(), h = image.height();
        auto *pixels = new quint32[size_t(w) * size_t(h)];
        // The toolkit's row 0 is the bottom row.
        for (int y = 0; y < h; ++y) {
            // With h = 3, target rows 0, 1 and 2 read image rows 2, 1 and 0. The cast takes each
            // pixel as a 32-bit QRgb, and no conversion is made here, so images must be stored
            // with 32 bits per pixel.
            const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(h - 1 - y));
            for (int x = 0; x < w; ++x)
                pixels[size_t(y) * size_t(w) + size_t(x)] = row[x];
        }
        const std::string name = p->name().toStdString();
        auto pattern = std::make_unique<SgPattern>(name, w, h, pixels, true);
        // The raw pointer is taken before the move, which leaves the local unique_ptr null.
        m_patternTable[name] = pattern.get();
        m_sgPatterns[name] = std::move(pattern);
    }
}

// Replaces the whole catalogue from flat records, patterns included. A picture becomes a generated
// pattern named after its code, so code 12 gives "litho12"; a record without one has an empty
// pattern name. Abbreviations are left empty, and of records sharing a code the last one is kept.
void LithologyManager::setLithologies(const QVector<Lithology> &lithologies)
{
    CALL_STACK_SCOPE("LithologyManager::setLithologies");
    QMap<int, ::Lithology> table;
    QMap<QString, LithologyPattern> patterns;
    for (const Lithology &l : lithologies) {
        QString patternName;
        if (!l.picture.isNull()) {
            patternName = QStringLiteral("litho%1").arg(l.code);
            LithologyPattern p(patternName, false);
            p.setImage(l.picture);
            patterns.insert(patternName, p);
        }
        table.insert(l.code, ::Lithology(l.code, -1, l.name, QString(), patternName, l.background));
    }
    LithologyManagerBase::setLithologies(table);
    // Goes through the override, so the toolkit patterns are rebuilt as well.
    setPatterns(patterns);
}

// The reverse of setLithologies: the pattern name is resolved back to its image. An empty or
// unknown pattern name gives a null picture, which liPatternFrom later draws as plain background.
QVector<LithologyManager::Lithology> LithologyManager::lithologies() const
{
    QVector<Lithology> out;
    for (const ::Lithology &l : lithologyMap()) {
        const LithologyPattern *p = l.patternName().isEmpty() ? nullptr : pattern(l.patternName());
        out.append({l.id(), l.name(), p ? p->image() : QImage(), l.color()});
    }
    return out;
}

// Passing null for out makes this a plain existence test. When the code is unknown, out is left as
// it was.
bool LithologyManager::lithology(int code, Lithology *out) const
{
    CALL_STACK_SCOPE("LithologyManager::lithology");
    const auto found = lithologyMap().constFind(code);
    if (found == lithologyMap().cend())
        return false;
    if (out) {
        const LithologyPattern *p = found->patternName().isEmpty() ? nullptr : pattern(found->patternName());
        *out = {found->id(), found->name(), p ? p->image() : QImage(), found->color()};
    }
    return true;
}

namespace {

// The picture's pixels as ARGB, or one pixel of the background when there is no picture.
std::shared_ptr<SgPattern> liPatternFrom(const QImage &picture, const QColor &background, const std::string &name,
                                         bool blackWhite)
{
    // Converting to ARGB32 is what allows the scan lines to be read as QRgb below, whatever format
    // the picture came in.
    QImage image = picture.isNull() ? QImage(1, 1, QImage::Format_ARGB32) : picture.convertToFormat(QImage::Format_ARGB32);
    if (picture.isNull())
        image.fill(blackWhite ? QColor(Qt::white) : background);
    const int w = image.width(), h = image.height();
    auto *pixels = new quint32[size_t(w) * size_t(h)];
    const QRgb back = background.rgb();
    for (int y = 0; y < h; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            QRgb p = row[x];
            // Black and white: what differs from the background is ink.
            if (blackWhite)
                p = (qAlpha(p) > 127 && (p & 0xFFFFFF) != (back & 0xFFFFFF)) ? 0xFF000000u : 0xFFFFFFFFu;
            pixels[size_t(y) * size_t(w) + size_t(x)] = p;
        }
    }
    return std::make_shared<SgPattern>(name, w, h, pixels, true);
}

} // namespace

// Rebuilds everything that draws lithologies, and is the slot for both save signals. The order
// matters: palette table, toolkit patterns, binding, global pointer, and the signal last, so that
// its listeners already see the new state.
void LithologyManager::updatePatterns()
{
    CALL_STACK_SCOPE("LithologyManager::updatePatterns");
    std::map<int, LiPatternPalette::Entry> table;
    for (const Lithology &l : lithologies()) {
        LiPatternPalette::Entry e;
        e.name = l.name.toStdString();
        // The colour and the black-and-white variant need different names: code 12 gives "litho12"
        // and "litho12bw".
        const std::string tag = "litho" + std::to_string(l.code);
        e.pattern = liPatternFrom(l.picture, l.background, tag, false);
        e.blackWhite = liPatternFrom(l.picture, l.background, tag + "bw", true);
        e.background = SgColor(static_cast<unsigned char>(l.background.red()), static_cast<unsigned char>(l.background.green()),
                               static_cast<unsigned char>(l.background.blue()));
        table[l.code] = std::move(e);
    }
    m_palette->setTable(std::move(table));
    updateSgPatternMap();
    if (m_binding) {
        m_binding->update(*this);
        // Read after update(), so the global pointer gets the palette the binding holds now. With
        // a binding present m_palette is still filled but is not the global one.
        sglLithologyPalette = m_binding->palette();
    } else {
        sglLithologyPalette = m_palette;
    }
    emit patternsUpdated();
}

QStringList LithologyManager::mappingNames() const
{
    CALL_STACK_SCOPE("LithologyManager::mappingNames");
    return mappings().keys();
}

// Splits the caller's text keys into two kinds: "12" or " 12 " is inserted as the integer 12,
// while "Shale" and also "12.5", which is no integer, are inserted as trimmed names.
void LithologyManager::setMapping(const QString &name, const Mapping &mapping)
{
    CALL_STACK_SCOPE("LithologyManager::setMapping");
    LithologyMapping m(name);
    for (auto it = mapping.cbegin(); it != mapping.cend(); ++it) {
        bool isCode = false;
        const int code = it.key().trimmed().toInt(&isCode);
        if (isCode)
            m.insert(code, it.value(), true);
        else
            m.insert(it.key().trimmed(), it.value(), true);
    }
    addMapping(m, true);
}

// Tests the curve's semantic tag against the wanted kind, ignoring case: "external", "internal",
// or empty or "any" for either of the two. Any other kind only requires that the curve has a tag.
// Messages are appended to errors, so earlier text survives, and errors may be null.
bool LithologyManager::checkIfLithologyCurve(const PdmSharedCurve &curve, const QString &kind,
                                             QString *errors)
{
    CALL_STACK_SCOPE("LithologyManager::checkIfLithologyCurve");
    QString message;
    const QString k = kind.toLower();
    // Computed with its own null checks because the chain below tests the curve only afterwards.
    const QString tag = curve && curve->semantic() ? curve->semantic()->tag() : QString();
    if (!curve)
        message = tr("\n Curva dada (Litologia) está vazia.\n");
    else if (tag.isEmpty())
        message = tr("\n Curva dada (Id:%1) sem semântica associada.\n").arg(curve->id().toString());
    else if (k == QLatin1String("external") && tag != lithologyExternalDataTag())
        message = tr("\n Semântica da curva dada (Id:%1) não compatível com semântica de litologias "
                     "externa/usuario.\n")
                      .arg(curve->id().toString());
    else if (k == QLatin1String("internal") && tag != lithologyInternalCodeTag())
        message = tr("\n Semântica da curva dada (Id:%1) não compatível com semântica de litologias "
                     "interna/sistema.\n")
                      .arg(curve->id().toString());
    else if ((k.isEmpty() || k == QLatin1String("any")) && tag != lithologyExternalDataTag()
             && tag != lithologyInternalCodeTag())
        message = tr("\n Semântica da curva dada não compatível com semânticas de litologia cadastradas.\n");
    if (message.isEmpty())
        return true;
    if (errors)
        errors->append(message);
    return false;
}

namespace {

// When set, this callback takes the place of the QInputDialog in associateLithologyCurves, so a
// mapping can be run without a window.
LithologyManager::ChoicePrompt &liChoicePrompt()
{
    static LithologyManager::ChoicePrompt prompt;
    return prompt;
}

// Holds a finished mapping's commands, so that they reach the caller's parent only whole.
class LiAdoptedCommand : public PdmuUndoCommand
{
public:
    // The base class is initialised before m_inner, so inner still owns the command when its text
    // is read.
    LiAdoptedCommand(std::unique_ptr<PdmuUndoCommand> inner, PdmuUndoCommand *parent)
        : PdmuUndoCommand(inner->text(), parent), m_inner(std::move(inner))
    {
    }
    void undo() override { m_inner->undo(); }
    void doRedo(bool firstTime) override
    {
        // associateLithologyCurves has already redone the macro before wrapping it, so the first
        // pass must not apply it again. Later redos, after an undo, do.
        if (!firstTime)
            m_inner->redo();
    }
    // The wrapped macro is not a child of this command, so its row groups have to be collected
    // explicitly.
    void rowGroups(QList<RowGroup> *groups) const override { treeRowGroups(m_inner.get(), groups); }

private:
    std::unique_ptr<PdmuUndoCommand> m_inner;
};

// Undoes what a failed mapping built, on every early return.
struct LiMacroGuard
{
    std::unique_ptr<PdmuUndoCommand> macro;
    // Set only after the macro's redo. Until then each return undoes the macro, because some of
    // its commands take effect as soon as they are built, before any redo.
    bool done = false;
    ~LiMacroGuard()
    {
        if (!done && macro)
            macro->undo();
    }
};

// Returns the name itself if free, otherwise the first free numbered one: with "A" and "A_1" taken
// the result is "A_2". The loop ends because the set of taken names is finite.
QString liUnique(const QString &name, const QSet<QString> &taken)
{
    if (!taken.contains(name))
        return name;
    for (int i = 1;; ++i) {
        const QString candidate = QStringLiteral("%1_%2").arg(name).arg(i);
        if (!taken.contains(candidate))
            return candidate;
    }
}

Unit liIndexUnit(const PdmSharedIndex &index)
{
    if (auto *n = qobject_cast<PdmNumericIndex *>(index.data()))
        return n->unit();
    if (auto *i = qobject_cast<PdmIntervalIndex *>(index.data()))
        return i->unit();
    // Other index kinds yield a default unit, so comparing two of them still works.
    return Unit();
}

// Two indexes agree if neither has a user offset, or if both have one with equal units and nearly
// equal values. No unit conversion is made, so equal depths in different units count as different.
bool liSameOffset(const PdmSharedIndex &a, const PdmSharedIndex &b)
{
    double va = 0, vb = 0;
    Unit ua, ub;
    const bool ha = a->userOffset(&va, &ua), hb = b->userOffset(&vb, &ub);
    if (ha != hb)
        return false;
    if (!ha)
        return true;
    const double diff = std::fabs(va - vb);
    // The absolute limit serves values near zero, the relative one larger values. For 1500 the
    // allowance is about 0.000015, so 1500.00001 matches and 1500.0001 does not.
    return (diff <= 1e-12 || diff <= 1e-8 * std::max(std::fabs(va), std::fabs(vb))) && ua == ub;
}

} // namespace

void LithologyManager::setChoicePrompt(const ChoicePrompt &prompt)
{
    liChoicePrompt() = prompt;
}

// Has three outcomes: -1 for a value that cannot be a code, 0 with known false for a code the
// mapping lacks, and otherwise the mapped id. As known is false in the first case too, callers
// must test for the negative id first.
int LithologyManager::mappedCode(const LithologyMapping &mapping, double value, bool *known)
{
    if (known)
        *known = false;
    // Non-finite or out-of-range values are no code, never a cast.
    if (!std::isfinite(value) || std::fabs(value) >= 2147483648.0)
        return -1;
    // Fractions are cut towards zero: 12.9 looks up 12 and -0.5 looks up 0.
    const auto found = mapping.idMap.constFind(int(std::trunc(value)));
    if (found == mapping.idMap.cend())
        return 0;
    if (known)
        *known = true;
    return found.value();
}

// Maps count rows starting at first and writes them to out from position 0. Rows past the end of
// values are not written, so the caller fills out beforehand. Each unmapped code is appended to
// unknown once per call; unknown may be null.
void LithologyManager::mapCodes(const LithologyMapping &mapping, const PdmNumericVectorInterface &values, int first,
                                int count, double na, double *out, QStringList *unknown)
{
    CALL_STACK_SCOPE("LithologyManager::mapCodes");
    // Codes already reported, by their truncated value's bits: a text per unknown row cost four
    // times the lookups themselves.
    QSet<quint64> codesSeen;
    QSet<QString> textsSeen;
    // The lookups are SSE code. With the upper halves of the vector registers in use (as Qt 6.4's
    // hash of a text left them after the caller's hash of the well's group names) the loop took
    // 1.9 times as long in bench_lithologyMapping.
    clearUpperVectorState();
    for (int r = first; r < first + count && r < values.size(); ++r) {
        bool known = true;
        const bool isNa = values.isNa(r);
        const double value = isNa ? 0.0 : values.value(r);
        // A missing value skips the lookup and leaves known true, so it becomes na and is not
        // reported.
        const int id = isNa ? -1 : mappedCode(mapping, value, &known);
        out[r - first] = id < 0 ? na : double(id);
        // An unmapped code is written as 0 and reported. A value that is no code at all was
        // written as na just above and is not reported.
        if (id < 0 || known || !unknown)
            continue;
        const double code = std::trunc(value);
        quint64 bits = 0;
        std::memcpy(&bits, &code, sizeof bits);
        if (codesSeen.contains(bits))
            continue;
        codesSeen.insert(bits);
        // Codes that get here are below 2147483648, ten digits at most, so twelve significant
        // digits print them whole and without an exponent.
        const QString text = QString::number(code, 'g', 12);
        if (!textsSeen.contains(text)) {
            textsSeen.insert(text);
            unknown->append(text);
        }
    }
}

// Resolves a text from the most to the least specific source: the mapping's exact key, its keys
// ignoring case and outer blanks, then the catalogue. If nothing matches it returns 0 and sets
// known to false.
int LithologyManager::mappedName(const LithologyMapping &mapping, const QString &value, bool *known) const
{
    if (known)
        *known = true;
    const QString name = value.trimmed();
    const auto exact = mapping.nameMap.constFind(name);
    if (exact != mapping.nameMap.cend())
        return exact.value();
    for (auto it = mapping.nameMap.cbegin(); it != mapping.nameMap.cend(); ++it) {
        if (it.key().trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    // Each pass covers the whole catalogue before the next starts, so a match on the full name
    // beats one on the leaf name anywhere, and that beats one on the abbreviation. A value "areia"
    // picks the lithology named "Areia" even if another entry merely ends in that leaf.
    for (int pass = 0; pass < 3; ++pass) {
        for (const ::Lithology &l : lithologyMap()) {
            const QString own = pass == 0 ? l.name() : pass == 1 ? ::Lithology::leafName(l.name()) : l.shortname();
            // The test for an empty own name keeps lithologies without an abbreviation from
            // matching a blank value.
            if (!own.isEmpty() && own.compare(name, Qt::CaseInsensitive) == 0)
                return l.id();
        }
    }
    if (known)
        *known = false;
    return 0;
}

// Checks the source, looks for earlier results to overwrite, picks or builds the destination, maps
// the values and registers the curve. Anything that creates a curve needs parentCommand; without
// it only an existing destination can be refilled. With noPrompt set, earlier results are not
// offered and a new curve is made. False means nothing was kept, and a cancelled prompt adds no
// message.
bool LithologyManager::associateLithologyCurves(const PdmSharedCurve &curve,
                                                const QString &mappingName, bool valuesAreBases,
                                                QString *errors, PdmuUndoCommand *parentCommand,
                                                bool noPrompt, QStringList *unknown)
{
    CALL_STACK_SCOPE("LithologyManager::associateLithologyCurves");
    // Gives err something to refer to when the caller passes no errors string.
    QString scratch;
    QString &err = errors ? *errors : scratch;
    if (!checkIfLithologyCurve(curve, QStringLiteral("external"), &err)) {
        err.append(tr("Curva '%1' não possui uma semantica de litologia.").arg(curve ? curve->name() : QString()));
        return false;
    }
    if (!curve->loadData(&err))
        return false;
    const LithologyMapping table = mapping(mappingName);
    if (!hasMapping(mappingName) || !table.isValid()) {
        err.append(tr("\n Mapeamento '%1' inválido.\n").arg(mappingName));
        return false;
    }
    const PdmSharedCurveGroup group = curve->group();
    const PdmSharedWell well = group ? group->well() : PdmSharedWell();
    if (!well) {
        err.append(tr("O grupo da litologia não está associado a um poço."));
        return false;
    }
    const PdmSharedIndex index = group->index();
    if (!index) {
        err.append(tr("Litologia não possui índice."));
        return false;
    }
    const bool interval = index->kind() == PdmIndex::IntervalKind;
    if (index->kind() != PdmIndex::NumericKind && !interval) {
        err.append(tr("Tipo de índice da litologia não aceitável."));
        return false;
    }
    if (!index->loadData(&err))
        return false;
    const int n = index->numValues();
    if (!interval && n < 2) {
        err.append(tr("O índice da litologia precisa de ao menos duas profundidades."));
        return false;
    }
    // Depths bound intervals, so n depths give n - 1 rows. With depths 100, 101, 102 and 103 there
    // are three intervals: values read as bases come from source rows 1 to 3, values read as tops
    // from rows 0 to 2. An interval index already has one row per value.
    const int firstRow = !interval && valuesAreBases ? 1 : 0;
    const int rows = interval ? n : n - 1;
    const QString idText = curve->id().toString();

    // Earlier results of this curve and mapping.
    QSet<QString> groupNames;
    QMap<QString, PdmSharedCurve> candidates;
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        const PdmSharedCurveGroup g = handle.data();
        if (!g)
            continue;
        // Names are gathered before any test skips a group, because liUnique must avoid each name
        // in the well, not just those of matching groups.
        groupNames.insert(g->name());
        if (!g->loadData(nullptr))
            continue;
        const PdmSharedIndex gi = g->index();
        // A group qualifies only if its intervals could have come from this source: same row
        // count, unit, semantic and datum, the same user offset where the datum is 256, and an
        // original_curve attribute naming this curve.
        if (!gi || gi->kind() != PdmIndex::IntervalKind || gi->numValues() != rows
            || !(liIndexUnit(gi) == liIndexUnit(index)) || gi->semantic() != index->semantic()
            || gi->measureDatum() != index->measureDatum()
            || (index->measureDatum() == 256 && !liSameOffset(gi, index))
            || g->objectAttribute(QStringLiteral("original_curve")).toString() != idText)
            continue;
        for (const PdmSharedCurve &c : g->curveList()) {
            // Both attributes are needed: the same source may have been mapped with several
            // mappings, and only the result of this one may be overwritten.
            if (c->type() == PdmCurve::NumericCurveType && c->semantic()
                && c->semantic()->tag() == lithologyInternalCodeTag()
                && c->objectAttribute(QStringLiteral("mapping_used")).toString() == mappingName
                && c->objectAttribute(QStringLiteral("original_curve")).toString() == idText)
                candidates.insert(QStringLiteral("%1 (%2)").arg(c->name(), g->name()), c);
        }
    }

    PdmSharedCurve destination;
    if (!candidates.isEmpty() && !noPrompt) {
        const QString create = tr("Criar uma nova curva");
        const QStringList items = QStringList{create} + candidates.keys();
        QString chosen;
        const QString title = tr("Destino da curva mapeada");
        const QString label = tr("Escolher a curva de destino para receber a litologia mapeada");
        bool ok = false;
        if (liChoicePrompt())
            ok = liChoicePrompt()(title, label, items, &chosen);
        else
            chosen = QInputDialog::getItem(nullptr, title, label, items, 0, false, &ok);
        if (!ok)
            return false;
        if (chosen != create)
            destination = candidates.value(chosen);
    }

    LiMacroGuard guard;
    guard.macro = std::make_unique<PdmuUndoCommand>(tr("Mapeamento de litologia"));
    // The raw pointer stays valid when the guard hands the macro over at the end, since only the
    // ownership moves.
    PdmuUndoCommand *macro = guard.macro.get();
    PdmSharedCurveGroup destGroup;
    PdmSharedIndex destIndex;
    bool newGroup = false;
    if (destination) {
        destGroup = destination->group();
        destIndex = destGroup ? destGroup->index() : PdmSharedIndex();
        if (!destIndex || !destIndex->loadData(&err))
            return false;
    } else if (interval) {
        // An interval source already has the rows the result needs, so the new curve joins the
        // source's own group and shares its index.
        destGroup = group;
        destIndex = index;
    } else {
        // The new group enters the well through an undoable command, so with no parent to hold it
        // the mapping stops here.
        if (!parentCommand)
            return false;
        destGroup = m_dataManager->createShared(
            new PdmCurveGroup(liUnique(tr("Litologia_%1_mapeada").arg(curve->name()), groupNames)));
        auto *made = new PdmIntervalIndex(QStringLiteral("Index"), m_dataManager);
        destIndex = m_dataManager->createShared<PdmIndex>(made);
        if (!destIndex->loadData(&err))
            return false;
        // Unit, semantic, datum and offset are copied from the source because the search above
        // compares exactly these; a difference would keep a later run from finding this group
        // again.
        made->setUnit(liIndexUnit(index));
        made->setSemantic(index->semantic());
        made->setMeasureDatum(index->measureDatum(), true);
        double offset = 0;
        Unit offsetUnit;
        if (index->measureDatum() == 256 && index->userOffset(&offset, &offsetUnit))
            made->setUserOffset(offset, offsetUnit);
        if (!destGroup->setIndex(destIndex, destGroup, &err))
            return false;
        destGroup->addObjectAttribute(QStringLiteral("original_curve"), idText);
        newGroup = true;
    }

    // The destination's depths, before any command that reads the rows.
    auto *destIntervals = qobject_cast<PdmIntervalIndex *>(destIndex.data());
    if (!destIntervals)
        return false;
    // When the index is the source's own, its depths are right already. An earlier result gets
    // them rewritten, as the search compared the number of rows but not the depths themselves.
    if (destIndex != index) {
        QVector<double> tops, bases;
        if (interval) {
            auto *src = static_cast<PdmIntervalIndex *>(index.data());
            tops = src->topVector()->data();
            bases = src->baseVector()->data();
        } else {
            // Whole copies: a per-depth append costs more than the lookups themselves.
            const QVector<double> &depths = static_cast<PdmNumericIndex *>(index.data())->dataVector()->data();
            // For depths 100, 101, 102 and 103 this gives tops 100, 101, 102 and bases 101, 102,
            // 103: each interval ends where the next begins.
            tops = depths.mid(0, n - 1);
            bases = depths.mid(1, n - 1);
        }
        // A new group is not in the well yet, so its depths are set directly and come and go with
        // the command that adds it. An existing group needs a command of its own for undo to
        // restore the old depths.
        if (newGroup) {
            PdmIndexChangeGuard block(destIndex);
            destIntervals->topVector()->setData(tops);
            destIntervals->baseVector()->setData(bases);
        } else {
            new PdmuUpdIntIndexDataCommand(qSharedPointerCast<PdmIntervalIndex>(destIndex),
                                           PdmNumericVector(tops, false, 0.0), PdmNumericVector(bases, false, 0.0),
                                           destGroup->lineIds(), macro);
        }
    }
    if (newGroup) {
        PdmuOriginControl::makeOriginCommand(m_dataManager, destGroup, 3, 8, macro);
        new PdmuAddCurveGroupCommand(m_dataManager, well, destGroup, macro);
    } else if (destGroup->objectAttribute(QStringLiteral("original_curve")).toString() != idText) {
        // Marks the group, above all a source's own interval group, with the curve it was mapped
        // from. Without this the search on the next run would skip it and never offer the result
        // for overwriting.
        new PdmuAddObjectAttributeCommand(destGroup, QStringLiteral("original_curve"), idText, macro);
    }

    const PdmuOriginControl::AttributeList originAttributes{
        {QStringLiteral("MappingName"), mappingName}, {QStringLiteral("MappingCurve"), curve->name()}};
    if (!destination) {
        // Reached without a parent when the source has an interval index, since that branch built
        // nothing and made no such check.
        if (!parentCommand)
            return false;
        QString key = curve->name() + QStringLiteral("::MappedCurve::") + mappingName;
        const QStringList curveNames = destGroup->curveNames();
        key = liUnique(key, QSet<QString>(curveNames.cbegin(), curveNames.cend()));
        auto *made = new PdmNumericCurve(key, m_dataManager);
        destination = m_dataManager->createShared<PdmCurve>(made);
        if (!destination->loadData(&err))
            return false;
        // Set before the values are prepared, because target->naValue() below supplies the filler
        // for rows without a value.
        made->setNaValue(true, -99999.0);
        if (PdmSemanticManager *catalogue = m_dataManager->semanticManager())
            destination->setSemantic(catalogue->semanticByTag(lithologyInternalCodeTag()));
        destination->addObjectAttribute(QStringLiteral("mapping_used"), mappingName);
        destination->addObjectAttribute(QStringLiteral("original_curve"), idText);
        PdmuOriginControl::makeOriginCommand(m_dataManager, destination, 3, 8, macro, curve->origin().data(),
                                             originAttributes);
        new PdmuAddCurveCommand(m_dataManager, destGroup, destination, macro);
    } else if (PdmuOriginControl::lithologyMappingCurve(destination->origin().data()) != curve->name()) {
        // The origin of an earlier result is renewed only when the source's name no longer matches
        // the recorded one, as after a rename.
        PdmuOriginControl::makeOriginCommand(m_dataManager, destination, 3, 8, macro,
                                             destination->origin().data(), originAttributes);
    }

    auto *target = qobject_cast<PdmNumericCurve *>(destination.data());
    if (!target || !destination->loadData(&err))
        return false;
    const double na = target->naValue();
    // Rows the source lacks stay no value.
    QVector<double> ids(rows, na);
    double *out = ids.data();
    QSet<QString> unknownSeen;
    // Dereferences unknown without a test, so callers check it first. Names are reported once
    // each, in the order they are met.
    const auto noteUnknown = [unknown, &unknownSeen](const QString &value) {
        if (!unknownSeen.contains(value)) {
            unknownSeen.insert(value);
            unknown->append(value);
        }
    };
    // A text curve is resolved by name, a numeric one by code. Cells that are missing in the
    // source become na, whereas a name found nowhere is written as 0 and reported trimmed.
    if (auto *text = qobject_cast<PdmTextVectorInterface *>(curve.data())) {
        for (int r = firstRow; r < firstRow + rows && r < text->size(); ++r) {
            if (text->isNa(r)) {
                out[r - firstRow] = na;
                continue;
            }
            bool known = true;
            const QString value = text->value(r);
            out[r - firstRow] = double(mappedName(table, value, &known));
            if (!known && unknown)
                noteUnknown(value.trimmed());
        }
    } else if (auto *numeric = qobject_cast<PdmNumericVectorInterface *>(curve.data())) {
        mapCodes(table, *numeric, firstRow, rows, na, out, unknown);
    }
    new PdmuUpdNumDataCommand(target->dataHandle().data(), PdmNumericVector(ids, target->hasNa(), na), macro);

    QStringList done;
    // The list is rebuilt without empty entries, and the attribute is written back only if this
    // mapping was not yet in it, so repeated runs add no duplicates.
    for (const QString &name : curve->objectAttribute(QStringLiteral("mappings_done")).toStringList()) {
        if (!name.isEmpty())
            done << name;
    }
    if (!done.contains(mappingName)) {
        done << mappingName;
        new PdmuAddObjectAttributeCommand(curve, QStringLiteral("mappings_done"), done, macro);
    }
    // The first pass: commands that wait for their redo (the values) apply now, the others
    // only note that they have run.
    macro->redo();
    guard.done = true;
    // From here undo and redo go through the caller's command. Without a parent the macro is
    // destroyed on return and its changes stay, with no way to undo them here.
    if (parentCommand)
        new LiAdoptedCommand(std::move(guard.macro), parentCommand);
    // Registration is not part of the macro, and its failure does not fail the mapping: the curve
    // exists whether or not a control group does.
    QString ignored;
    addCurveToControl(destination, &ignored);
    return true;
}

// Sets up the list of mapped curves as a curve group of its own: a sequential index counts the
// rows and a text curve holds one curve id per row. Does nothing without a project.
void LithologyManager::createControlGroup()
{
    CALL_STACK_SCOPE("LithologyManager::createControlGroup");
    if (!m_project)
        return;
    const PdmSharedCurveGroup group = m_dataManager->createShared(new PdmCurveGroup(QStringLiteral("LithologyControl")));
    const PdmSharedIndex index = m_dataManager->createShared<PdmIndex>(new PdmSequentialIndex(QStringLiteral("Cnt"), PdmId()));
    auto *ids = new PdmTextCurve(QStringLiteral("CurvePdmId"), m_dataManager);
    const PdmSharedCurve shared = m_dataManager->createShared<PdmCurve>(ids);
    index->loadData(nullptr);
    shared->loadData(nullptr);
    group->setIndex(index, group);
    group->addCurve(shared, group);
    group->addObjectAttribute(QStringLiteral("saved_mappings"), QVariant());
    m_project->addCurveGroup(group);
    m_controlGroup = group;
}

namespace {
// The control group's id curve and index, loaded; null with a message when they do not load.
PdmTextCurve *liControlCurve(const PdmSharedCurveGroup &group, PdmSequentialIndex **index, QString *errors)
{
    QString own;
    if (!group || !group->loadData(&own)) {
        // The caller's errors pointer is written without a test, so it must not be null.
        errors->append(LithologyManager::tr("Erro carregando grupo de curvas de litologia:\n%1").arg(own));
        return nullptr;
    }
    const PdmSharedCurve curve = group->curve(QStringLiteral("CurvePdmId"));
    auto *text = qobject_cast<PdmTextCurve *>(curve.data());
    *index = qobject_cast<PdmSequentialIndex *>(group->index().data());
    // The index may already be stored in *index when this fails, so callers test the returned
    // curve, not the index.
    if (!text || !*index || !curve->loadData(&own)) {
        errors->append(LithologyManager::tr("\n Erro carregando curvas do grupo de controle:\n%1").arg(own));
        return nullptr;
    }
    return text;
}
} // namespace

PdmSharedCurve LithologyManager::findProjectCurve(PdmId id, QString *errors) const
{
    if (id.isNull())
        return PdmSharedCurve();
    // A curve in memory first; the database's query for one not loaded yet.
    if (const PdmSharedCurve live = m_dataManager->typedObject<PdmCurve>(id))
        return live;
    return PdmQuery::findCurve(id, m_project, m_dataManager, errors);
}

// Renews the removal watch from the ids stored in the control group, and does nothing when there
// is no such group.
void LithologyManager::connectToLithologyCurves(QString *errors)
{
    CALL_STACK_SCOPE("LithologyManager::connectToLithologyCurves");
    if (!m_controlGroup)
        return;
    if (m_controlGroup->curve(QStringLiteral("GroupPdmId")))
        m_controlGroup->removeCurve(QStringLiteral("GroupPdmId"), m_dataManager);
    const PdmSharedCurve curve = m_controlGroup->curve(QStringLiteral("CurvePdmId"));
    auto *text = qobject_cast<PdmTextCurve *>(curve.data());
    auto *index = qobject_cast<PdmSequentialIndex *>(m_controlGroup->index().data());
    if (!text || !index || !curve->loadData(errors) || !index->loadData(errors))
        return;
    // Index and text must have the same number of rows. If they differ, both are emptied together
    // so that the list is consistent again, and no curve is watched until it is added anew.
    if (index->numValues() != text->size()) {
        text->setData(QVector<QString>());
        index->setNumPoints(0);
        return;
    }
    for (qsizetype row = 0; row < text->size(); ++row) {
        // An id that no longer resolves to a curve is passed over, and its row stays in the list.
        const PdmSharedCurve watched = findProjectCurve(PdmId::fromString(text->value(row)), errors);
        // Several listed curves may sit in one group. The unique connection keeps
        // mappedCurveRemoved from running once per listed curve for a single removal.
        if (watched && watched->group())
            connect(watched->group().data(), &PdmCurveGroup::curveRemoved, this, &LithologyManager::mappedCurveRemoved,
                    Qt::UniqueConnection);
    }
}

// Adds an internal lithology curve's id to the control list and watches its group. A curve already
// listed counts as success and is not added twice. Without a control group it returns false and
// leaves no message.
bool LithologyManager::addCurveToControl(const PdmSharedCurve &curve, QString *errors)
{
    CALL_STACK_SCOPE("LithologyManager::addCurveToControl");
    QString ignored;
    if (!checkIfLithologyCurve(curve, QStringLiteral("internal"), &ignored) || curve->id().isNull()) {
        errors->append(tr("\n Curva de litologia inválida.\n"));
        return false;
    }
    if (!m_controlGroup)
        return false;
    PdmSequentialIndex *index = nullptr;
    PdmTextCurve *text = liControlCurve(m_controlGroup, &index, errors);
    if (!text)
        return false;
    const QString id = curve->id().toString();
    for (qsizetype row = 0; row < text->size(); ++row) {
        if (text->value(row) == id)
            return true;
    }
    text->append(id);
    // The count grows with the text, keeping the equal lengths that connectToLithologyCurves
    // checks.
    index->setNumPoints(index->numValues() + 1);
    if (curve->group())
        connect(curve->group().data(), &PdmCurveGroup::curveRemoved, this, &LithologyManager::mappedCurveRemoved,
                Qt::UniqueConnection);
    return true;
}

// Takes the curve's id out of the list, but only if the source curve named in its original_curve
// attribute can still be found and loaded; otherwise the list stays unchanged. True means the list
// was processed, even if the id was not in it.
bool LithologyManager::removeCurveFromControl(const PdmSharedCurve &curve, QString *errors)
{
    CALL_STACK_SCOPE("LithologyManager::removeCurveFromControl");
    if (!curve || !m_controlGroup)
        return false;
    QString own;
    const PdmSharedCurve source =
        findProjectCurve(PdmId::fromString(curve->objectAttribute(QStringLiteral("original_curve")).toString()), &own);
    if (!source || !source->loadData(&own))
        return false;
    PdmSequentialIndex *index = nullptr;
    PdmTextCurve *text = liControlCurve(m_controlGroup, &index, errors);
    if (!text)
        return false;
    const QString id = curve->id().toString();
    int removed = 0;
    // Goes from the last row to the first, because removing a row shifts those after it. With
    // matches in rows 2 and 3, a forward walk would remove row 2 and then step over the other.
    for (qsizetype row = text->size() - 1; row >= 0; --row) {
        if (!curve->id().isNull() && text->value(row) == id) {
            text->remove(row, 1);
            ++removed;
        }
    }
    // Lowered by the rows actually removed, so that index and text keep equal lengths.
    index->setNumPoints(index->numValues() - removed);
    return true;
}

void LithologyManager::mappedCurveRemoved(PdmSharedCurve mappedCurve)
{
    CALL_STACK_SCOPE("LithologyManager::mappedCurveRemoved");
    QString errors;
    // The signal comes for any curve leaving a watched group, so curves without the internal
    // lithology tag are filtered out here. The messages go nowhere, as nobody is waiting for them.
    if (checkIfLithologyCurve(mappedCurve, QStringLiteral("internal"), &errors))
        removeCurveFromControl(mappedCurve, &errors);
}

// Gathers the curves with the internal lithology semantic from the project itself and from the
// curve groups of its wells. Without a data manager, semantic or project the list is empty.
QList<PdmSharedCurve> LithologyManager::lithologyCodeCurves() const
{
    QList<PdmSharedCurve> curves;
    PdmSemanticManager *catalogue = m_dataManager ? m_dataManager->semanticManager() : nullptr;
    const PdmSharedSemantic semantic = catalogue ? catalogue->semanticByTag(lithologyInternalCodeTag()) : PdmSharedSemantic();
    if (!semantic || !m_project)
        return curves;
    m_project->findCurvesBySemantic(semantic, &curves, false);
    for (const PdmWellHandle &handle : m_project->wells()) {
        const PdmSharedWell well = handle.data();
        for (const PdmCurveGroupHandle &g : well ? well->curveGroups() : QList<PdmCurveGroupHandle>()) {
            if (g.data())
                g.data()->findCurvesBySemantic(semantic, &curves, false);
        }
    }
    return curves;
}

// Guards against mass deletion: with a catalogue that is not loaded, or holds no id from 1 to
// 9999, nearly all ids in the curves would look departed and would be cleared.
bool LithologyManager::cleanupAllowed() const
{
    if (!m_catalogueLoaded)
        return false;
    for (auto it = lithologyMap().cbegin(); it != lithologyMap().cend(); ++it) {
        if (it.key() >= 1 && it.key() <= 9999)
            return true;
    }
    return false;
}

namespace {
// A value whose truncated id is one of the departed; NA, invalid and non-finite values and -1
// (no lithology: the image interpreter's unclassified intervals) never are.
bool liDeparted(const QSet<int> &departed, const PdmNumericVector &values, qsizetype row)
{
    if (values.isNa(row) || !values.isValid(row))
        return false;
    const double v = values.value(row);
    if (!std::isfinite(v) || std::fabs(v) >= 2147483648.0)
        return false;
    // Truncates as mappedCode does, so a stored 12.0 is tested as id 12. The range test above has
    // to come first, as the cast is undefined for larger values.
    const int id = int(std::trunc(v));
    return ::Lithology::isValid(id) && departed.contains(id);
}
} // namespace

// Joins the ids noted as having left with those stored before, and drops the ones the catalogue
// holds now. With left {7}, stored {3, 5} and catalogue {3, 7} the result is {5}: an id that came
// back is not departed.
QSet<int> LithologyManager::departedIds() const
{
    QSet<int> departed = m_leftIds;
    for (int id : m_storedIds)
        departed.insert(id);
    for (auto it = departed.begin(); it != departed.end();) {
        if (lithologyMap().contains(*it))
            it = departed.erase(it);
        else
            ++it;
    }
    return departed;
}

// A dry run of updateLithologyCurves: the same curves and the same test, but it only counts the
// curves and values that would be cleared. Curves are loaded for this, and nothing is modified.
LithologyManager::Cleanup LithologyManager::lithologyCleanup() const
{
    CALL_STACK_SCOPE("LithologyManager::lithologyCleanup");
    Cleanup out;
    if (!cleanupAllowed())
        return out;
    const QSet<int> departed = departedIds();
    if (departed.isEmpty())
        return out;
    for (const PdmSharedCurve &curve : lithologyCodeCurves()) {
        auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data());
        if (!numeric || !curve->loadData(nullptr) || !numeric->dataHandle().data())
            continue;
        const PdmNumericVector &values = *numeric->dataHandle().data()->vector();
        int count = 0;
        for (qsizetype row = 0; row < values.size(); ++row)
            count += liDeparted(departed, values, row) ? 1 : 0;
        if (count > 0) {
            ++out.curves;
            out.values += count;
        }
    }
    return out;
}

// Replaces departed ids by the no-value marker in the lithology code curves, as one undo step.
// Returns true only if at least one curve changed.
bool LithologyManager::updateLithologyCurves()
{
    CALL_STACK_SCOPE("LithologyManager::updateLithologyCurves");
    // Departed ids are kept until a clean-up may run: forgetting them would leave their codes in
    // the curves for good.
    if (!cleanupAllowed())
        return false;
    // Taken before m_leftIds is cleared, since departedIds() reads that set.
    const QSet<int> departed = departedIds();
    m_leftIds.clear();
    if (departed.isEmpty())
        return false;
    auto macro = std::make_unique<PdmuUndoCommand>(tr("Limpeza de litologias removidas"));
    for (const PdmSharedCurve &curve : lithologyCodeCurves()) {
        auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data());
        if (!numeric || !curve->loadData(nullptr) || !numeric->dataHandle().data())
            continue;
        const PdmNumericVector &values = *numeric->dataHandle().data()->vector();
        QVector<double> raw;
        bool changed = false;
        for (qsizetype row = 0; row < values.size(); ++row) {
            if (liDeparted(departed, values, row)) {
                // The data is copied at the first departed value, so a curve without any costs
                // only the scan.
                if (!changed)
                    raw = values.data();
                raw[row] = numeric->naValue();
                changed = true;
            }
        }
        if (!changed)
            continue;
        // One replacement of the whole vector: one notification per curve.
        PdmNumericVector cleaned(raw, values.hasNa(), values.naValue());
        // The raw numbers carry no validity flags, so rows that were invalid before have to be
        // marked again, or they would come back as valid values.
        for (qsizetype row = 0; row < values.size(); ++row) {
            if (!values.isValid(row))
                cleaned.setValid(row, false);
        }
        new PdmuUpdNumDataCommand(numeric->dataHandle().data(), cleaned, macro.get());
    }
    // Without a changed curve nothing is pushed, so a plain save leaves no empty step in the undo
    // list.
    if (macro->childCount() == 0)
        return false;
    if (PdmuUndoManager *undo = PdmuUndoManager::instance())
        undo->pushCommand(macro.release());
    else
        macro->redo();
    return true;
}

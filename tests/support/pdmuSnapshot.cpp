// The model snapshot of pdmuSnapshot.h, compiled once for every test that compares models.

#include "pdmuSnapshot.h"

// Writes the model reachable from a root object as indented text lines, so that two states can be
// compared line by line. take() drives it: object() writes an object's head and attributes, kind()
// hands it to the writer of its type, and that writer goes down through handle() and object() to
// what it holds. m_seen gives each object one full description and ends cycles, m_indent carries
// the depth, and semantics met on the way queue in m_semantics. These are written after the walk
// and the registry's remaining objects last, as both steps read what was left in m_seen.
struct PdmuSnapshot::Indent
{
    explicit Indent(PdmuSnapshot *s) : snap(s) { snap->m_indent += QStringLiteral("  "); }
    // Takes off exactly the two characters the constructor added, whichever way the scope is left,
    // so a finished walk leaves m_indent as it found it.
    ~Indent() { snap->m_indent.chop(2); }
    PdmuSnapshot *snap;
};

// A null data manager is accepted: registryState() then has no registry to ask, peek() finds just
// what a handle has loaded, and take() writes no tail.
PdmuSnapshot::PdmuSnapshot(PdmDataManager *dataManager) : m_dm(dataManager)
{
    CALL_STACK_SCOPE("PdmuSnapshot::PdmuSnapshot");
}

// Lines and seen objects are cleared first, so one instance can take several snapshots in turn;
// the semantic queue is emptied at the end instead.
QStringList PdmuSnapshot::take(const PdmSharedBaseObject &root, bool registryTail)
{
    CALL_STACK_SCOPE("PdmuSnapshot::take");
    m_lines.clear();
    m_seen.clear();
    object(QString(), root);
    // Each semantic is written once, however many curves, indexes and attributes refer to it. This
    // has to come before tail(), which leaves out what semantic() adds to m_seen.
    for (int i = 0; i < m_semantics.size(); ++i)
        semantic(m_semantics.at(i));
    m_semantics.clear();
    if (registryTail && m_dm)
        tail();
    return m_lines;
}

// Entries come in key order, as the map is a QMap, so two catalogues can be compared line by line.
// A null manager gives an empty list, a null entry a line of its own.
QStringList PdmuSnapshot::catalogue(const PdmSemanticManager *manager)
{
    CALL_STACK_SCOPE("PdmuSnapshot::catalogue");
    m_lines.clear();
    if (!manager)
        return m_lines;
    const QMap<QString, PdmSharedSemantic> &map = manager->semanticMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const PdmSharedSemantic &s = it.value();
        if (!s) {
            line(QStringLiteral("tag %1: null").arg(text(it.key())));
            continue;
        }
        line(QStringLiteral("tag %1: id %2 [%3] name %4 description %5 dataType %6 tag %7")
                 .arg(text(it.key())).arg(s->id().value())
                 .arg(registryState(s.data()), text(s->name()), text(s->description()))
                 .arg(s->dataType()).arg(text(s->tag())));
        Indent in(this);
        line(QStringLiteral("category %1 defaultUnit %2 systemUseOnly %3 createdByUser %4 "
                            "association %5 refs %6 registered %7")
                 .arg(text(s->unitCategory()), unit(s->defaultUnit()))
                 .arg(s->systemUseOnly()).arg(s->createdByUser()).arg(s->associationType())
                 .arg(s->referenceCount()).arg(s->isRegistered()));
        line(QStringLiteral("mnemonics %1").arg(text(s->mnemOptions().join(QLatin1Char('|')))));
        line(QStringLiteral("script %1").arg(text(s->unitAdjustScript())));
        // Children and father are named by their tags and not followed, so the listing stays flat.
        QStringList children;
        for (const PdmSharedSemantic &c : s->children())
            children << (c ? text(c->tag()) : QStringLiteral("null"));
        line(QStringLiteral("father %1 children %2")
                 .arg(s->father() ? text(s->father()->tag()) : QStringLiteral("none"),
                      children.join(QLatin1Char(' '))));
        const QMap<QString, QVariant> &attrs = s->objectAttributes();
        for (auto a = attrs.cbegin(); a != attrs.cend(); ++a)
            line(QStringLiteral("attr %1 = %2").arg(text(a.key()), variant(a.value())));
    }
    return m_lines;
}

// Seventeen significant digits tell any two different finite doubles apart, so a change in the
// last bit shows: 0.1 is written 0.10000000000000001.
QString PdmuSnapshot::number(double v)
{
    return QString::number(v, 'g', 17);
}

// Quotes a text and escapes control characters, so a newline in it does not start a new snapshot
// line; a tab becomes \x09. The backslash is escaped too, so a backslash followed by n in the text
// (\\n) stays different from a newline (\n).
QString PdmuSnapshot::text(const QString &s)
{
    // A null and an empty text are the same to the model.
    QString out = QStringLiteral("\"");
    for (const QChar c : s) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c.unicode() < 0x20)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

// The type's name goes in front of the value, so an int 1 (int:1) and a double 1 (double:1) count
// as different. Lists and maps call this again for their items, so nested values keep their types
// as well.
QString PdmuSnapshot::variant(const QVariant &v)
{
    CALL_STACK_SCOPE("PdmuSnapshot::variant");
    if (!v.isValid())
        return QStringLiteral("<invalid>");
    const QString type = QString::fromLatin1(v.metaType().name());
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return type + QLatin1Char(':') + number(v.toDouble());
    case QMetaType::QString:
        return type + QLatin1Char(':') + text(v.toString());
    case QMetaType::QStringList:
        return type + QLatin1Char(':') + text(v.toStringList().join(QLatin1Char('|')));
    case QMetaType::QByteArray:
        return type + QLatin1Char(':') + QString::fromLatin1(v.toByteArray().toHex());
    case QMetaType::QDateTime:
        return type + QLatin1Char(':') + v.toDateTime().toString(Qt::ISODateWithMs);
    case QMetaType::QVariantList: {
        QStringList items;
        for (const QVariant &item : v.toList())
            items << variant(item);
        return type + QStringLiteral(":[") + items.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    case QMetaType::QVariantMap: {
        QStringList items;
        const QVariantMap map = v.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            items << text(it.key()) + QLatin1Char('=') + variant(it.value());
        return type + QStringLiteral(":{") + items.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    default:
        break;
    }
    // Other types use Qt's own conversion to text, unquoted. A type without one yields its name
    // and a question mark, so two different values of it read the same here.
    if (v.canConvert<QString>())
        return type + QLatin1Char(':') + v.toString();
    return type + QStringLiteral(":?");
}

QString PdmuSnapshot::unit(const Unit &u)
{
    return text(u.symbol());
}

void PdmuSnapshot::line(const QString &s)
{
    m_lines << m_indent + s;
}

// Tells how the registry sees this very object and not just its id: "absent" when the id is not
// filed, "dead" when the entry's weak reference has lost its object, "other object" when the id
// leads to a different living one. obj must not be null, as its id is read at once.
QString PdmuSnapshot::registryState(const PdmBaseObject *obj) const
{
    CALL_STACK_SCOPE("PdmuSnapshot::registryState");
    // Tested before m_dm is found to be null, so a working copy is named as such even without a
    // registry.
    if (obj->id().value() == PdmWorkingCopyId)
        return m_dm && m_dm->registry().contains(obj->id()) ? QStringLiteral("working copy REGISTERED")
                                                            : QStringLiteral("working copy");
    if (!m_dm)
        return QStringLiteral("no registry");
    const auto it = m_dm->registry().constFind(obj->id());
    if (it == m_dm->registry().cend())
        return QStringLiteral("absent");
    const PdmSharedBaseObject live = it.value().toStrongRef();
    if (!live)
        return QStringLiteral("dead");
    return live.data() == obj ? QStringLiteral("registered") : QStringLiteral("other object");
}

// Finds the object of a handle without asking the handle to load it: first what it already holds,
// then the living object the registry has under its id. The result is null for a null or unknown
// id, a dead entry or an object that is not a T.
template <class T>
QSharedPointer<T> PdmuSnapshot::peek(const PdmHandle<T> &handle) const
{
    CALL_STACK_SCOPE("PdmuSnapshot::peek");
    if (handle.isLoaded())
        return handle.loadedObject();
    if (handle.id().isNull() || !m_dm)
        return QSharedPointer<T>();
    const auto it = m_dm->registry().constFind(handle.id());
    if (it == m_dm->registry().cend())
        return QSharedPointer<T>();
    return it.value().toStrongRef().template objectCast<T>();
}

// Writes what a handle refers to, or one line when there is nothing to follow. An empty handle and
// one whose object is not in memory read differently, so the two are not mistaken for each other
// in a comparison.
template <class T>
void PdmuSnapshot::handle(const QString &label, const PdmHandle<T> &h)
{
    CALL_STACK_SCOPE("PdmuSnapshot::handle");
    if (h.id().isNull() && !h.isLoaded()) {
        line(label + QStringLiteral(": none"));
        return;
    }
    const QSharedPointer<T> obj = peek(h);
    if (!obj) {
        line(label + QStringLiteral(": handle %1 (not loaded)").arg(h.id().value()));
        return;
    }
    // The object is still described after this line, under its own id, so the mismatch shows in
    // addition to the contents.
    if (obj->id() != h.id())
        line(label + QStringLiteral(": handle %1 holds object %2").arg(h.id().value()).arg(obj->id().value()));
    object(label, obj);
}

// Returns a short reference and, as a side effect, queues the semantic for the lines after the
// walk. A writer that puts a semantic's id in by other means would leave it out there. The queue
// holds one entry per semantic, in the order they were first met.
QString PdmuSnapshot::semanticRef(const PdmSharedSemantic &s)
{
    CALL_STACK_SCOPE("PdmuSnapshot::semanticRef");
    if (!s)
        return QStringLiteral("none");
    if (!m_semantics.contains(s))
        m_semantics << s;
    return QStringLiteral("%1:%2").arg(s->id().value()).arg(text(s->tag()));
}

// Names an object by its id alone. The writers use it for links back to an owner, such as a
// curve's group or a zone's well, so the walk does not go up again from there.
template <class T>
QString PdmuSnapshot::idOf(const QSharedPointer<T> &p)
{
    return p ? QString::number(p->id().value()) : QStringLiteral("none");
}

// An empty label leaves out the prefix, as for the root. A null object gets a line of its own
// rather than being passed over, so a lost object shows up in a comparison.
void PdmuSnapshot::object(const QString &label, const PdmSharedBaseObject &obj)
{
    CALL_STACK_SCOPE("PdmuSnapshot::object");
    const QString prefix = label.isEmpty() ? QString() : label + QStringLiteral(": ");
    if (!obj) {
        line(prefix + QStringLiteral("null"));
        return;
    }
    const QString head = QStringLiteral("%1 id=%2 [%3]")
                             .arg(QString::fromLatin1(obj->metaObject()->className()))
                             .arg(obj->id().value())
                             .arg(registryState(obj.data()));
    // A second meeting gets the head only, which still shows that the same object is shared here;
    // two separate objects with equal contents are both written in full.
    if (m_seen.contains(obj.data())) {
        line(prefix + head + QStringLiteral(" (above)"));
        return;
    }
    // Marked before anything below it is visited: an object that leads back to itself then finds
    // its own entry and the recursion ends.
    m_seen.insert(obj.data());
    line(prefix + head);
    Indent in(this);
    const QMap<QString, QVariant> &attrs = obj->objectAttributes();
    for (auto it = attrs.cbegin(); it != attrs.cend(); ++it)
        line(QStringLiteral("attr %1 = %2").arg(text(it.key()), variant(it.value())));
    if (auto *o = qobject_cast<PdmObject *>(obj.data())) {
        handle(QStringLiteral("origin"), o->origin());
        const QMap<QString, PdmBaseObjectHandle> &groups = o->objectAttributeGroups();
        for (auto it = groups.cbegin(); it != groups.cend(); ++it)
            handle(QStringLiteral("attrGroup %1").arg(text(it.key())), it.value());
    }
    kind(obj);
}

// The first match wins, so a class derived from one named earlier in the chain is taken by the
// earlier branch. An object that matches none keeps just the head and attributes object() wrote.
// Indexes and curves are matched by their common class here and told apart in index() and curve().
void PdmuSnapshot::kind(const PdmSharedBaseObject &obj)
{
    CALL_STACK_SCOPE("PdmuSnapshot::kind");
    if (auto p = obj.objectCast<PdmProject>())
        project(p);
    else if (auto w = obj.objectCast<PdmWell>())
        well(w);
    else if (auto g = obj.objectCast<PdmCurveGroup>())
        curveGroup(g);
    else if (auto i = obj.objectCast<PdmIndex>())
        index(i);
    else if (auto c = obj.objectCast<PdmCurve>())
        curve(c);
    else if (auto z = obj.objectCast<PdmZone>())
        zone(z);
    else if (auto s = obj.objectCast<PdmSection>())
        section(s);
    else if (auto ag = obj.objectCast<PdmAttributeGroup>())
        attributeGroup(ag);
    else if (auto a = obj.objectCast<PdmAttribute>())
        attribute(a);
    else if (auto o = obj.objectCast<PdmOrigin>())
        origin(o);
    else if (auto nd = obj.objectCast<PdmNumericData>())
        vector(QStringLiteral("vector"), nd->vector());
    else if (auto td = obj.objectCast<PdmTextData>())
        vector(QStringLiteral("vector"), td->vector());
    else if (auto se = obj.objectCast<PdmSemantic>()) {
        // A semantic reached as an object is already in m_seen, so semantic() will add just its
        // reference count; queuing it here is what gets that line written.
        if (!m_semantics.contains(se))
            m_semantics << se;
    }
}

void PdmuSnapshot::project(const PdmSharedProject &p)
{
    CALL_STACK_SCOPE("PdmuSnapshot::project");
    line(QStringLiteral("name %1 description %2").arg(text(p->name()), text(p->description())));
    handle(QStringLiteral("attributeGroup"), p->attributeGroup());
    for (const PdmWellHandle &h : p->wells())
        handle(QStringLiteral("well"), h);
    for (const PdmSectionHandle &h : p->sections())
        handle(QStringLiteral("section"), h);
    // Wells are visited before these, so a curve group that a well also lists is described under
    // the well and marked as above here.
    for (const PdmCurveGroupHandle &h : p->curveGroups())
        handle(QStringLiteral("curveGroup"), h);
}

void PdmuSnapshot::well(const PdmSharedWell &w)
{
    CALL_STACK_SCOPE("PdmuSnapshot::well");
    line(QStringLiteral("name %1 x %2 y %3 pseudo %4 reclassification %5 geometry %6")
             .arg(text(w->name()), number(w->x()), number(w->y()))
             .arg(w->isPseudoWell())
             .arg(text(w->reclassification()))
             .arg(w->geometryType()));
    handle(QStringLiteral("globalAttributeGroup"), w->globalAttributeGroup());
    for (const PdmAttributeGroupHandle &h : w->attributeGroups())
        handle(QStringLiteral("attributeGroup"), h);
    for (const PdmCurveGroupHandle &h : w->curveGroups())
        handle(QStringLiteral("curveGroup"), h);
    for (const PdmZoneHandle &h : w->zones())
        handle(QStringLiteral("zone"), h);
}

// Besides the contents this checks the links between a group, its index and its curves, and adds a
// line wherever they do not agree. A consistent group has none of these extra lines.
void PdmuSnapshot::curveGroup(const PdmSharedCurveGroup &g)
{
    CALL_STACK_SCOPE("PdmuSnapshot::curveGroup");
    line(QStringLiteral("name %1 well %2 updateDepth %3 lineTracking %4 nextLineId %5")
             .arg(text(g->name()), idOf(g->well()))
             .arg(g->updateDepth())
             .arg(g->lineTracking())
             .arg(g->nextLineId()));
    // Copied through raw pointers: appended one at a time this was a tenth of a snapshot
    // of a million rows at -O0.
    const QVector<int> &lineIds = g->lineIds();
    // numbers() takes doubles, which hold every 32-bit int exactly, so no id changes in the
    // conversion. The vector gets its full size first because std::copy writes into existing
    // elements. The empty mask means that no id is marked invalid.
    QVector<double> ids(lineIds.size());
    std::copy(lineIds.constData(), lineIds.constData() + lineIds.size(), ids.data());
    numbers(QStringLiteral("lineIds"), ids, QBitArray());
    handle(QStringLiteral("attributeGroup"), g->attributeGroup());
    object(QStringLiteral("index"), g->index());
    // An index without a group gives "none", which never equals a number, so a missing back link
    // is reported as well as a wrong one.
    if (g->index() && idOf(g->index()->group()) != QString::number(g->id().value()))
        line(QStringLiteral("index belongs to %1").arg(idOf(g->index()->group())));
    const PdmCurveGroup::CurveMap &curves = g->curves();
    for (auto it = curves.cbegin(); it != curves.cend(); ++it) {
        // A rename that reaches the curve but not the map's key, or the other way round, shows
        // here. The null test is for name(); object() below copes with a null curve.
        if (it.value() && it.value()->name() != it.key())
            line(QStringLiteral("curve filed as %1").arg(text(it.key())));
        object(QStringLiteral("curve"), it.value());
        if (it.value() && it.value()->group() != g)
            line(QStringLiteral("curve belongs to %1").arg(idOf(it.value()->group())));
    }
}

void PdmuSnapshot::indexCommon(const PdmSharedIndex &i)
{
    CALL_STACK_SCOPE("PdmuSnapshot::indexCommon");
    line(QStringLiteral("kind %1 name %2 description %3 semantic %4 holdsRef %5 group %6")
             .arg(i->kind())
             .arg(text(i->name()), text(i->description()), semanticRef(i->semantic()))
             .arg(i->holdsSemanticReference())
             .arg(idOf(i->group())));
    line(QStringLiteral("limits %1 %2 %3").arg(number(i->firstValue()), number(i->lastValue()))
             .arg(i->numValues()));
}

// For a numeric or interval index the values follow through handle(), tops and bases under labels
// of their own. For a sequential index no data is followed, and its size shows in the limits line
// of indexCommon().
void PdmuSnapshot::index(const PdmSharedIndex &i)
{
    CALL_STACK_SCOPE("PdmuSnapshot::index");
    indexCommon(i);
    if (auto *n = qobject_cast<PdmNumericIndex *>(i.data())) {
        line(QStringLiteral("unit %1 spacing %2").arg(unit(n->unit()), number(n->spacing())));
        handle(QStringLiteral("data"), n->dataHandle());
    } else if (auto *v = qobject_cast<PdmIntervalIndex *>(i.data())) {
        line(QStringLiteral("unit %1").arg(unit(v->unit())));
        handle(QStringLiteral("tops"), v->topsHandle());
        handle(QStringLiteral("bases"), v->basesHandle());
    } else if (auto *s = qobject_cast<PdmSequentialIndex *>(i.data())) {
        line(QStringLiteral("updateBlocked %1 changePending %2").arg(s->isUpdateBlocked())
                 .arg(s->isChangePending()));
    }
}

// Values are reached through the data handles, so a data object shared by two curves is written
// once and marked as above under the second.
void PdmuSnapshot::curve(const PdmSharedCurve &c)
{
    CALL_STACK_SCOPE("PdmuSnapshot::curve");
    line(QStringLiteral("type %1 name %2 description %3 semantic %4 holdsRef %5 group %6")
             .arg(c->type())
             .arg(text(c->name()), text(c->description()), semanticRef(c->semantic()))
             .arg(c->holdsSemanticReference())
             .arg(idOf(c->group())));
    if (auto *n = qobject_cast<PdmNumericCurve *>(c.data())) {
        line(QStringLiteral("hasNa %1 na %2 unit %3").arg(n->hasNa()).arg(number(n->naValue()), unit(n->unit())));
        handle(QStringLiteral("data"), n->dataHandle());
    } else if (auto *t = qobject_cast<PdmTextCurve *>(c.data())) {
        line(QStringLiteral("hasNa %1 na %2").arg(t->hasNa()).arg(text(t->naValue())));
        handle(QStringLiteral("data"), t->dataHandle());
    } else if (auto *m = qobject_cast<PdmMultipleNumericCurve *>(c.data())) {
        line(QStringLiteral("dimensions %1").arg(m->dimensions()));
        // Each dimension has its own NA value, unit and data handle; the number in the label,
        // counted from 0, tells which dimension a data object belongs to.
        for (int d = 0; d < m->dimensions(); ++d) {
            line(QStringLiteral("dim %1 name %2 hasNa %3 na %4 unit %5").arg(d)
                     .arg(text(m->dimName(d))).arg(m->hasNa(d))
                     .arg(number(m->naValue(d)), unit(m->unit(d))));
            handle(QStringLiteral("data %1").arg(d), m->dataHandle(d));
        }
    } else if (auto *s = qobject_cast<PdmScriptedNumericCurve *>(c.data())) {
        // The computed values are a cache: only what defines them.
        line(QStringLiteral("script %1 hasNa %2 na %3 unit %4").arg(text(s->script()))
                 .arg(s->hasNa()).arg(number(s->naValue()), unit(s->unit())));
    }
}

void PdmuSnapshot::zone(const PdmSharedZone &z)
{
    CALL_STACK_SCOPE("PdmuSnapshot::zone");
    line(QStringLiteral("name %1 first %2 last %3 unit %4 well %5")
             .arg(text(z->name()), number(z->first()), number(z->last()), unit(z->unit()),
                  idOf(z->well())));
    handle(QStringLiteral("attributeGroup"), z->attributeGroup());
}

void PdmuSnapshot::section(const PdmSharedSection &s)
{
    CALL_STACK_SCOPE("PdmuSnapshot::section");
    line(QStringLiteral("name %1 description %2").arg(text(s->name()), text(s->description())));
    handle(QStringLiteral("attributeGroup"), s->attributeGroup());
    const PdmSectionVertexList vertices = s->vertices();
    // The number ties each line to its place, so swapping two vertices changes both lines. The
    // well is given by its id and not followed from here.
    for (int i = 0; i < vertices.size(); ++i) {
        const PdmSectionVertex &v = vertices.at(i);
        line(QStringLiteral("vertex %1: x %2 y %3 name %4 projection %5 well %6").arg(i)
                 .arg(number(v.x), number(v.y), text(v.name), text(v.projection))
                 .arg(v.well.id().value()));
    }
}

void PdmuSnapshot::attributeGroup(const PdmSharedAttributeGroup &g)
{
    CALL_STACK_SCOPE("PdmuSnapshot::attributeGroup");
    line(QStringLiteral("name %1").arg(text(g->name())));
    const PdmAttributeGroup::AttributeMap &attrs = g->attributes();
    for (auto it = attrs.cbegin(); it != attrs.cend(); ++it) {
        if (it.value() && it.value()->name() != it.key())
            line(QStringLiteral("attribute filed as %1").arg(text(it.key())));
        object(QStringLiteral("attribute"), it.value());
    }
}

void PdmuSnapshot::attribute(const PdmSharedAttribute &a)
{
    CALL_STACK_SCOPE("PdmuSnapshot::attribute");
    line(QStringLiteral("name %1 value %2 unit %3 description %4 semantic %5 holdsRef %6")
             .arg(text(a->name()), variant(a->value()), unit(a->unit()), text(a->description()),
                  semanticRef(a->semantic()))
             .arg(a->holdsSemanticReference()));
}

void PdmuSnapshot::origin(const PdmSharedOrigin &o)
{
    CALL_STACK_SCOPE("PdmuSnapshot::origin");
    line(QStringLiteral("srcType %1 user %2 date %3 modified %4").arg(o->srcType())
             .arg(text(o->user()), o->date().toString(Qt::ISODateWithMs))
             .arg(o->modified()));
    // Followed as a full object one level deeper, so a chain of fathers is written as far as its
    // handles can be resolved; m_seen stops it should it close on itself.
    handle(QStringLiteral("father"), o->father());
}

void PdmuSnapshot::semantic(const PdmSharedSemantic &s)
{
    CALL_STACK_SCOPE("PdmuSnapshot::semantic");
    if (m_seen.contains(s.data())) {
        // Reached as an object already; still give its count.
        line(QStringLiteral("semantic %1 refs %2").arg(s->id().value()).arg(s->referenceCount()));
        return;
    }
    // Marks the semantic as written, which keeps it out of the registry tail.
    m_seen.insert(s.data());
    line(QStringLiteral("semantic %1 [%2] name %3 tag %4 refs %5 father %6")
             .arg(s->id().value())
             .arg(registryState(s.data()), text(s->name()), text(s->tag()))
             .arg(s->referenceCount())
             .arg(idOf(s->father())));
}

// Writes the vector's settings, then hands values and mask on. The branch is settled at compile
// time: double goes to numbers(), any other T to texts(), so its NA value has to be one text()
// accepts.
template <class T>
void PdmuSnapshot::vector(const QString &label, const PdmVector<T> *v)
{
    CALL_STACK_SCOPE("PdmuSnapshot::vector");
    if (!v) {
        line(label + QStringLiteral(": none"));
        return;
    }
    if constexpr (std::is_same_v<T, double>) {
        // The units are read from PdmNumericVector and the cast is not checked at run time, so a
        // PdmVector<double> passed in must really be a PdmNumericVector.
        const auto *n = static_cast<const PdmNumericVector *>(v);
        line(QStringLiteral("%1: hasNa %2 na %3 unit %4 workUnit %5 updateDepth %6")
                 .arg(label).arg(v->hasNa()).arg(number(v->naValue()), unit(n->unit()),
                                                  unit(n->workUnit()))
                 .arg(v->updateDepth()));
        numbers(label, v->data(), v->invalidMask());
    } else {
        line(QStringLiteral("%1: hasNa %2 na %3 updateDepth %4").arg(label).arg(v->hasNa())
                 .arg(text(v->naValue())).arg(v->updateDepth()));
        texts(label, v->data(), v->invalidMask());
    }
}

// Rows past the end of the mask count as valid, and so do all rows when the mask is empty, so no
// bit outside the mask is read.
bool PdmuSnapshot::invalidAt(const QBitArray &mask, qsizetype i)
{
    return !mask.isEmpty() && i < mask.size() && mask.testBit(i);
}

// Up to and including the limit each value is written out, with "!" behind an invalid one: 1, 2
// and 3 with the second invalid give "1 2! 3". A longer vector gives a digest and the runs of
// invalid rows, so a difference there tells that values changed but not which.
void PdmuSnapshot::numbers(const QString &label, const QVector<double> &values, const QBitArray &mask)
{
    CALL_STACK_SCOPE("PdmuSnapshot::numbers");
    if (values.size() > pdmuSnapshotFullVectorLimit) {
        PdmuSnapshotDigest hash;
        // Hashes the bytes as they lie in memory, so every bit counts, the sign of a zero
        // included.
        hash.add(values.constData(), values.size() * qsizetype(sizeof(double)));
        line(QStringLiteral("%1 values: %2 samples digest %3 invalid %4").arg(label)
                 .arg(values.size()).arg(hash.text())
                 .arg(maskText(mask, values.size())));
        return;
    }
    QStringList cells;
    cells.reserve(values.size());
    for (qsizetype i = 0; i < values.size(); ++i)
        cells << number(values.at(i)) + (invalidAt(mask, i) ? QStringLiteral("!") : QString());
    line(QStringLiteral("%1 values[%2]: %3").arg(label).arg(values.size())
             .arg(cells.join(QLatin1Char(' '))));
    // The cells cannot show mask bits beyond the values, nor that the mask ends early, so a length
    // that does not fit gets its own line. An empty mask stands for no invalid value and is not
    // reported.
    if (!mask.isEmpty() && mask.size() != values.size())
        line(QStringLiteral("%1 mask size %2").arg(label).arg(mask.size()));
}

// Has the same two forms as numbers(). In the short one each text is quoted, so a blank within a
// text does not read as the gap between two cells.
void PdmuSnapshot::texts(const QString &label, const QVector<QString> &values, const QBitArray &mask)
{
    CALL_STACK_SCOPE("PdmuSnapshot::texts");
    if (values.size() > pdmuSnapshotFullVectorLimit) {
        // Each text as its length (-1: null) and its UTF-16 units, hashed a block at a time:
        // a conversion per text was most of a snapshot of a million rows at -O0.
        PdmuSnapshotDigest hash;
        // 64 KiB on the stack, of which used bytes are filled; many short entries share one call
        // of the digest.
        char block[1 << 16];
        size_t used = 0;
        // Read through the texts' data pointers: at -O0 the calls of a QString per text
        // were a third of it.
        const QString *const end = values.constData() + values.size();
        for (const QString *each = values.constData(); each != end; ++each) {
            const QString::DataPointer &s = each->data_ptr();
            const qsizetype n = s.ptr ? s.size : -1;
            const size_t bytes = n > 0 ? size_t(n) * sizeof(QChar) : 0;
            // Empties the block when the next entry does not fit. With a length of 8 bytes a text
            // of 3 characters takes 8 + 6 = 14 bytes, so 4681 of them fill 65534 bytes and the
            // next one causes a flush.
            if (used + sizeof(n) + bytes > sizeof(block)) {
                hash.add(block, qsizetype(used));
                used = 0;
            }
            // The length goes in with the characters, so that "ab", "c" and "a", "bc" give
            // different bytes although their characters joined are the same.
            std::memcpy(block + used, &n, sizeof(n));
            used += sizeof(n);
            if (bytes > sizeof(block) - used) {
                hash.add(s.ptr, qsizetype(bytes));
                continue;
            }
            if (bytes)
                std::memcpy(block + used, s.ptr, bytes);
            used += bytes;
        }
        // Hashes what the loop left in the block; without this the last texts would not count, and
        // a vector that fits into one block would not be hashed at all.
        hash.add(block, qsizetype(used));
        line(QStringLiteral("%1 values: %2 samples digest %3 invalid %4").arg(label)
                 .arg(values.size()).arg(hash.text())
                 .arg(maskText(mask, values.size())));
        return;
    }
    QStringList cells;
    for (qsizetype i = 0; i < values.size(); ++i)
        cells << text(values.at(i)) + (invalidAt(mask, i) ? QStringLiteral("!") : QString());
    line(QStringLiteral("%1 values[%2]: %3").arg(label).arg(values.size())
             .arg(cells.join(QLatin1Char(' '))));
    if (!mask.isEmpty() && mask.size() != values.size())
        line(QStringLiteral("%1 mask size %2").arg(label).arg(mask.size()));
}

// Writes the invalid rows as runs, which keeps the line short when they lie together: with 20
// values and bits 3, 4, 5 and 17 set the result is "3-5,17".
QString PdmuSnapshot::maskText(const QBitArray &mask, qsizetype size)
{
    // Looks only at rows that both the values and the mask have, which keeps the bit access within
    // the mask; for an empty mask n is 0 and the loop does not run.
    const qsizetype n = std::min(size, mask.size());
    const auto *bits = reinterpret_cast<const uchar *>(mask.bits());
    // QBitArray packs eight bits to a byte, lowest first: row 17 is bit 1 of byte 2.
    const auto invalid = [bits](qsizetype i) { return (bits[i >> 3] >> (i & 7)) & 1; };
    QStringList runs;
    qsizetype i = 0;
    while (i < n) {
        // Passes over eight valid rows at once, but only from a byte boundary, where the whole
        // byte belongs to rows still to come. In the example i goes from 8 straight to 16. It may
        // pass n, which just ends the loop.
        if ((i & 7) == 0 && bits[i >> 3] == 0) {
            i += 8;
            continue;
        }
        if (!invalid(i)) {
            ++i;
            continue;
        }
        // j stops on the last row of the run; j + 1 < n is tested first so that the look ahead
        // stays within range.
        qsizetype j = i;
        while (j + 1 < n && invalid(j + 1))
            ++j;
        runs << (i == j ? QString::number(i) : QStringLiteral("%1-%2").arg(i).arg(j));
        i = j + 1;
    }
    QString out = runs.isEmpty() ? QStringLiteral("none") : runs.join(QLatin1Char(','));
    if (!mask.isEmpty() && mask.size() != size)
        out += QStringLiteral(" (mask size %1)").arg(mask.size());
    return out;
}

// Lists the living registry objects the walk did not meet, so an object that an edit leaves behind
// shows even when nothing leads to it from the root. Their contents are not followed. m_dm must
// not be null, which take() checks.
void PdmuSnapshot::tail()
{
    CALL_STACK_SCOPE("PdmuSnapshot::tail");
    QList<PdmId> ids = m_dm->registry().keys();
    // Sorted by number, so the order of the lines does not depend on how the registry hands out
    // its keys.
    std::sort(ids.begin(), ids.end(),
              [](PdmId a, PdmId b) { return a.value() < b.value(); });
    for (PdmId id : ids) {
        const PdmSharedBaseObject live = m_dm->registry().value(id).toStrongRef();
        if (!live || m_seen.contains(live.data()))
            continue;
        QString name;
        if (auto s = live.objectCast<PdmSemantic>())
            name = s->tag();
        else
            name = live->property("objectName").toString();
        line(QStringLiteral("registry %1 %2 %3").arg(id.value())
                 .arg(QString::fromLatin1(live->metaObject()->className()), text(name)));
    }
}

// The snapshot of everything reachable from root, with the rest of the registry at the end.
QStringList pdmuSnapshot(PdmDataManager *dataManager, const PdmSharedBaseObject &root, bool registryTail)
{
    CALL_STACK_SCOPE("pdmuSnapshot");
    return PdmuSnapshot(dataManager).take(root, registryTail);
}

// The whole semantic catalogue of a data manager, in tag order.
QStringList pdmuSnapshotCatalogue(PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("pdmuSnapshotCatalogue");
    // A null data manager becomes a null semantic manager, which catalogue() answers with an empty
    // list.
    return PdmuSnapshot(dataManager).catalogue(dataManager ? dataManager->semanticManager()
                                                           : nullptr);
}

// The first lines (up to six) found only in got and only in expected, under the two labels;
// empty when both hold the same lines.
QString pdmuSnapshotDiff(const QStringList &got, const QStringList &expected, const QString &gotLabel,
                         const QString &expectedLabel)
{
    if (got == expected)
        return QString();
    QStringList onlyGot = got;
    QStringList onlyExpected = expected;
    // Each line takes off one equal line on the other side, so repeats count: got a, a, b against
    // expected a, b leaves one a as found only in got. Position plays no part, so lists that
    // differ in order alone give the two labels with nothing under them. The time grows with the
    // product of the two lengths.
    for (const QString &line : expected)
        onlyGot.removeOne(line);
    for (const QString &line : got)
        onlyExpected.removeOne(line);
    QStringList out;
    out << gotLabel << onlyGot.mid(0, 6) << expectedLabel << onlyExpected.mid(0, 6);
    return out.join(QLatin1Char('\n'));
}

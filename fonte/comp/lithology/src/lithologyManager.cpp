#include "lithologyManager.h"

#include "callStack.h"
#include "liPatternPalette.h"
#include "lithologyPatternBinding.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmuAddCommands.h"
#include "pdmuUndoCommand.h"
#include "sgPattern.h"
#include "sglInit.h"

#include <QVector>

#include <cmath>

namespace {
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
    if (lithologyBindingFactory())
        m_binding.reset(lithologyBindingFactory()());
    connect(this, &LithologyManager::patternsSaved, this, &LithologyManager::updatePatterns);
    connect(this, &LithologyManager::lithologiesSaved, this, &LithologyManager::updatePatterns);
}

void LithologyManager::setBindingFactory(const BindingFactory &factory)
{
    CALL_STACK_SCOPE("LithologyManager::setBindingFactory");
    lithologyBindingFactory() = factory;
}

QString LithologyManager::shortName(const QString &name)
{
    CALL_STACK_SCOPE("LithologyManager::shortName");
    return ::Lithology::leafName(name);
}

QString LithologyManager::lithologyShortName(int code) const
{
    CALL_STACK_SCOPE("LithologyManager::lithologyShortName");
    Lithology l;
    return lithology(code, &l) ? shortName(l.name) : QString();
}

std::map<std::string, SgPattern *> *LithologyManager::patternTable()
{
    CALL_STACK_SCOPE("LithologyManager::patternTable");
    return &m_patternTable;
}

LithologyManager::~LithologyManager()
{
    CALL_STACK_SCOPE("LithologyManager::~LithologyManager");
    if (sglLithologyPalette == m_palette || (m_binding && sglLithologyPalette == m_binding->palette()))
        sglLithologyPalette = sglDefaultLithologyPalette();
    m_binding.reset();
    delete m_palette;
    // Every toolkit pattern goes, and with it its cached texture.
    m_patternTable.clear();
    m_sgPatterns.clear();
}

void LithologyManager::setPatterns(const QMap<QString, LithologyPattern> &patterns)
{
    LithologyManagerBase::setPatterns(patterns);
    updateSgPatternMap();
}

void LithologyManager::updateSgPatternMap()
{
    CALL_STACK_SCOPE("LithologyManager::updateSgPatternMap");
    m_patternTable.clear();
    m_sgPatterns.clear();
    for (const LithologyPattern *p : patterns()) {
        const QImage &image = p->image();
        if (image.isNull())
            continue;
        const int w = image.width(), h = image.height();
        auto *pixels = new quint32[size_t(w) * size_t(h)];
        // The toolkit's row 0 is the bottom row.
        for (int y = 0; y < h; ++y) {
            const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(h - 1 - y));
            for (int x = 0; x < w; ++x)
                pixels[size_t(y) * size_t(w) + size_t(x)] = row[x];
        }
        const std::string name = p->name().toStdString();
        auto pattern = std::make_unique<SgPattern>(name, w, h, pixels, true);
        m_patternTable[name] = pattern.get();
        m_sgPatterns[name] = std::move(pattern);
    }
}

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
    setPatterns(patterns);
}

QVector<LithologyManager::Lithology> LithologyManager::lithologies() const
{
    QVector<Lithology> out;
    for (const ::Lithology &l : lithologyMap()) {
        const LithologyPattern *p = l.patternName().isEmpty() ? nullptr : pattern(l.patternName());
        out.append({l.id(), l.name(), p ? p->image() : QImage(), l.color()});
    }
    return out;
}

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

void LithologyManager::updatePatterns()
{
    CALL_STACK_SCOPE("LithologyManager::updatePatterns");
    std::map<int, LiPatternPalette::Entry> table;
    for (const Lithology &l : lithologies()) {
        LiPatternPalette::Entry e;
        e.name = l.name.toStdString();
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

bool LithologyManager::checkIfLithologyCurve(const PdmSharedCurve &curve, const QString &kind,
                                             QString *message)
{
    CALL_STACK_SCOPE("LithologyManager::checkIfLithologyCurve");
    const QString tag = kind == QLatin1String("internal") ? lithologyInternalCodeTag()
                                                          : lithologyExternalDataTag();
    if (curve) {
        for (PdmSharedSemantic s = curve->semantic(); s; s = s->father()) {
            if (s->tag() == tag)
                return true;
        }
    }
    if (message)
        *message = tr("Curva '%1' não possui uma semantica de litologia.")
                       .arg(curve ? curve->name() : QString());
    return false;
}

bool LithologyManager::associateLithologyCurves(const PdmSharedCurve &curve,
                                                const QString &mappingName, int option,
                                                QString *error, PdmuUndoCommand *parent,
                                                bool noQuestion)
{
    CALL_STACK_SCOPE("LithologyManager::associateLithologyCurves");
    // Without questions the result always goes to a new curve; the option has no other use yet.
    Q_UNUSED(option);
    Q_UNUSED(noQuestion);
    QString message;
    if (!checkIfLithologyCurve(curve, QStringLiteral("external"), &message)) {
        if (error)
            *error = message;
        return false;
    }
    if (!hasMapping(mappingName)) {
        if (error)
            *error = tr("\n Mapeamento '%1' inválido.\n").arg(mappingName);
        return false;
    }
    const PdmSharedCurveGroup group = curve->group();
    if (!group || !group->well()) {
        if (error)
            *error = tr("O grupo da litologia não está associado a um poço.");
        return false;
    }
    const PdmSharedIndex index = group->index();
    if (!index) {
        if (error)
            *error = tr("Litologia não possui índice.");
        return false;
    }
    if (index->kind() != PdmIndex::NumericKind && index->kind() != PdmIndex::IntervalKind) {
        if (error)
            *error = tr("Tipo de índice da litologia não aceitável.");
        return false;
    }
    const LithologyMapping table = mapping(mappingName);
    QVector<double> codes;
    QVector<bool> valid;
    if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data())) {
        for (qsizetype row = 0; row < numeric->size(); ++row) {
            // Non-finite or out-of-range values are no code, never a cast.
            const double v = numeric->value(row);
            const bool whole = std::isfinite(v) && std::fabs(v) < 2147483647.0;
            const auto found = whole ? table.idMap.constFind(int(v)) : table.idMap.constEnd();
            const bool ok = numeric->isValid(row) && found != table.idMap.constEnd();
            codes << (ok ? double(found.value()) : PdmDefaultNaValue);
            valid << ok;
        }
    } else if (auto *text = qobject_cast<PdmTextCurve *>(curve.data())) {
        for (qsizetype row = 0; row < text->size(); ++row) {
            const QString value = text->value(row).trimmed();
            bool isCode = false;
            const int code = value.toInt(&isCode);
            const int id = isCode && table.idMap.contains(code) ? table.idMap.value(code) : table.nameMap.value(value, -1);
            const bool ok = text->isValid(row) && id >= 0;
            codes << (ok ? double(id) : PdmDefaultNaValue);
            valid << ok;
        }
    }
    auto *mapped = new PdmNumericCurve(tr("Litologia_%1_mapeada").arg(curve->name()),
                                       m_dataManager);
    const PdmSharedCurve shared = m_dataManager->createShared<PdmCurve>(mapped);
    shared->loadData(nullptr);
    mapped->setNaValue(true, PdmDefaultNaValue);
    mapped->setData(codes);
    for (int row = 0; row < valid.size(); ++row) {
        if (!valid.at(row))
            mapped->setValid(row, false);
    }
    if (PdmSemanticManager *catalogue = m_dataManager->semanticManager())
        shared->setSemantic(catalogue->semanticByTag(lithologyInternalCodeTag()));
    new PdmuAddCurveCommand(m_dataManager, group, shared, parent);
    return true;
}

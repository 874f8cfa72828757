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

namespace {
LithologyManager::BindingFactory &lithologyBindingFactory()
{
    static LithologyManager::BindingFactory factory;
    return factory;
}
} // namespace

LithologyManager::LithologyManager(PdmDataManager *dataManager, QObject *parent)
    : QObject(parent), m_dataManager(dataManager), m_palette(new LiPatternPalette)
{
    CALL_STACK_SCOPE("LithologyManager::LithologyManager");
    if (lithologyBindingFactory())
        m_binding.reset(lithologyBindingFactory()());
}

void LithologyManager::setBindingFactory(const BindingFactory &factory)
{
    CALL_STACK_SCOPE("LithologyManager::setBindingFactory");
    lithologyBindingFactory() = factory;
}

QString LithologyManager::shortName(const QString &name)
{
    CALL_STACK_SCOPE("LithologyManager::shortName");
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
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
}

void LithologyManager::setLithologies(const QVector<Lithology> &lithologies)
{
    CALL_STACK_SCOPE("LithologyManager::setLithologies");
    m_lithologies = lithologies;
}

QMap<int, QString> LithologyManager::lithologiesId2Name() const
{
    CALL_STACK_SCOPE("LithologyManager::lithologiesId2Name");
    QMap<int, QString> names;
    for (const Lithology &l : m_lithologies)
        names.insert(l.code, l.name);
    return names;
}

bool LithologyManager::lithology(int code, Lithology *out) const
{
    CALL_STACK_SCOPE("LithologyManager::lithology");
    for (const Lithology &l : m_lithologies) {
        if (l.code == code) {
            if (out)
                *out = l;
            return true;
        }
    }
    return false;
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
    for (const Lithology &l : m_lithologies) {
        LiPatternPalette::Entry e;
        e.name = l.name.toStdString();
        const std::string tag = "litho" + std::to_string(l.code);
        e.pattern = liPatternFrom(l.picture, l.background, tag, false);
        e.blackWhite = liPatternFrom(l.picture, l.background, tag + "bw", true);
        e.background = SgColor(static_cast<unsigned char>(l.background.red()), static_cast<unsigned char>(l.background.green()),
                               static_cast<unsigned char>(l.background.blue()));
        table[l.code] = std::move(e);
    }
    m_patternTable.clear();
    for (const auto &entry : table)
        m_patternTable["litho" + std::to_string(entry.first)] = entry.second.pattern.get();
    m_palette->setTable(std::move(table));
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
    return m_mappings.keys();
}

bool LithologyManager::hasMapping(const QString &name) const
{
    CALL_STACK_SCOPE("LithologyManager::hasMapping");
    return m_mappings.contains(name);
}

LithologyManager::Mapping LithologyManager::mapping(const QString &name) const
{
    CALL_STACK_SCOPE("LithologyManager::mapping");
    return m_mappings.value(name);
}

void LithologyManager::setMapping(const QString &name, const Mapping &mapping)
{
    CALL_STACK_SCOPE("LithologyManager::setMapping");
    m_mappings.insert(name, mapping);
}

void LithologyManager::removeMapping(const QString &name)
{
    CALL_STACK_SCOPE("LithologyManager::removeMapping");
    m_mappings.remove(name);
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
    if (!m_mappings.contains(mappingName)) {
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
    const Mapping table = m_mappings.value(mappingName);
    QVector<double> codes;
    QVector<bool> valid;
    if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data())) {
        for (qsizetype row = 0; row < numeric->size(); ++row) {
            const auto found = table.constFind(QString::number(numeric->value(row), 'g', 15));
            const bool ok = numeric->isValid(row) && found != table.constEnd();
            codes << (ok ? double(found.value()) : PdmDefaultNaValue);
            valid << ok;
        }
    } else if (auto *text = qobject_cast<PdmTextCurve *>(curve.data())) {
        for (qsizetype row = 0; row < text->size(); ++row) {
            const auto found = table.constFind(text->value(row).trimmed());
            const bool ok = text->isValid(row) && found != table.constEnd();
            codes << (ok ? double(found.value()) : PdmDefaultNaValue);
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

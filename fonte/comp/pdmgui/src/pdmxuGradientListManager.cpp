#include "pdmxuGradientListManager.h"

#include "callStack.h"
#include "pdmDataManager.h"
#include "pdmIdGenerator.h"
#include "pdmProject.h"
#include "sgColorGradient.h"
#include "sgReadStyleText.h"

#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStringList>

#include <algorithm>

namespace {

const char *const gradientListKey = "GrandientIndexList";
const char *const gradientCounterKey = "GradientIndex";
const char *const gradientTextKey = "gradient";
int gradientEvaluationCount = 0;

QString savedGradientGroup(int number)
{
    return QStringLiteral("SavedGradient%1").arg(number);
}

} // namespace

PdmxuGradientListManager *PdmxuGradientListManager::instance()
{
    CALL_STACK_SCOPE("PdmxuGradientListManager::instance");
    static PdmxuGradientListManager manager;
    return &manager;
}

PdmxuGradientListManager::PdmxuGradientListManager()
{
    CALL_STACK_SCOPE("PdmxuGradientListManager::PdmxuGradientListManager");
    reload();
}

PdmxuGradientListManager::~PdmxuGradientListManager()
{
    CALL_STACK_SCOPE("PdmxuGradientListManager::~PdmxuGradientListManager");
}

void PdmxuGradientListManager::setProject(const PdmSharedProject &project, PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("PdmxuGradientListManager::setProject");
    m_project = project;
    m_dataManager = dataManager;
    reload();
}

void PdmxuGradientListManager::reload()
{
    CALL_STACK_SCOPE("PdmxuGradientListManager::reload");
    m_list.clear();
    m_list.push_back(SgColorGradient::defaultGradient());
    m_list.push_back(SgColorGradient::defaultSequence());
    if (!m_project)
        return;
    const QString numbers = m_project->objectAttribute(QString::fromLatin1(gradientListKey)).toString();
    for (const QString &part : numbers.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        loadGradient(part.toInt());
}

void PdmxuGradientListManager::loadGradient(int number)
{
    CALL_STACK_SCOPE("PdmxuGradientListManager::loadGradient");
    if (number <= 0 || !m_project->hasObjectAttributeGroup(savedGradientGroup(number)))
        return;
    const PdmSharedBaseObject group = m_project->objectAttributeGroup(savedGradientGroup(number));
    if (!group)
        return;
    SgColorGradient *read = gradientFromLuaScript(group->objectAttribute(QString::fromLatin1(gradientTextKey)).toString());
    if (!read)
        return;
    m_owned.emplace_back(read);
    m_list.push_back(read);
}

void PdmxuGradientListManager::addGradient(SgColorGradient *gradient)
{
    CALL_STACK_SCOPE("PdmxuGradientListManager::addGradient");
    // A gradient already listed (a default one, or one given twice) is not taken again.
    if (!gradient || std::find(m_list.begin(), m_list.end(), gradient) != m_list.end())
        return;
    if (!SgColorGradient::isDefault(gradient))
        m_owned.emplace_back(gradient);
    m_list.push_back(gradient);
    saveGradient(gradient);
    emit gradientAdded();
}

void PdmxuGradientListManager::saveGradient(const SgColorGradient *gradient)
{
    CALL_STACK_SCOPE("PdmxuGradientListManager::saveGradient");
    if (!m_project || !m_dataManager || !m_dataManager->idGenerator())
        return;
    const PdmSharedBaseObject group = m_dataManager->createShared(new PdmBaseObject());
    const int number = m_dataManager->idGenerator()->next(QString::fromLatin1(gradientCounterKey));
    const QString key = QString::fromLatin1(gradientListKey);
    m_project->addObjectAttribute(key, m_project->objectAttribute(key).toString() + QString::number(number)
                                           + QLatin1Char(';'));
    m_project->addObjectAttributeGroup(savedGradientGroup(number), PdmBaseObjectHandle(group));
    group->addObjectAttribute(QString::fromLatin1(gradientTextKey), gradientToLuaScript(gradient, 255));
}

int PdmxuGradientListManager::count() const
{
    CALL_STACK_SCOPE("PdmxuGradientListManager::count");
    return int(m_list.size());
}

const SgColorGradient *PdmxuGradientListManager::gradient(int position) const
{
    CALL_STACK_SCOPE("PdmxuGradientListManager::gradient");
    if (position < 0 || position >= count())
        return nullptr;
    return m_list[size_t(position)];
}

int PdmxuGradientListManager::indexOf(const SgColorGradient *gradient) const
{
    CALL_STACK_SCOPE("PdmxuGradientListManager::indexOf");
    if (!gradient)
        return -1;
    for (size_t i = 0; i < m_list.size(); ++i) {
        if (m_list[i] == gradient)
            return int(i);
    }
    for (size_t i = 0; i < m_list.size(); ++i) {
        if (sameGradientColors(m_list[i], gradient))
            return int(i);
    }
    return -1;
}

SgColorGradient *gradientFromLuaScript(const QString &text, int *alpha)
{
    CALL_STACK_SCOPE("gradientFromLuaScript");
    if (text.trimmed().isEmpty())
        return nullptr;
    ++gradientEvaluationCount;
    int read = 255;
    SgColorGradient *gradient = sgReadGradientText(text, nullptr, &read);
    if (gradient && alpha)
        *alpha = read;
    return gradient;
}

int gradientTextEvaluations()
{
    return gradientEvaluationCount;
}

QImage gradientBandsImage(const SgColorGradient *gradient)
{
    CALL_STACK_SCOPE("gradientBandsImage");
    const int n = gradient ? gradient->numColors() : 0;
    if (n <= 0)
        return QImage();
    QImage bands(n, 1, QImage::Format_RGB32);
    for (int i = 0; i < n; ++i) {
        const SgColor &c = gradient->colorAt(i);
        bands.setPixel(i, 0, qRgb(c.r(), c.g(), c.b()));
    }
    return bands;
}

void paintGradientPreview(const SgColorGradient *gradient, QPixmap &pixmap)
{
    CALL_STACK_SCOPE("paintGradientPreview");
    const QImage bands = gradientBandsImage(gradient);
    if (bands.isNull() || pixmap.width() <= 0 || pixmap.height() <= 0)
        return;
    pixmap = QPixmap::fromImage(
        bands.scaled(pixmap.width(), pixmap.height(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void fillGradientCombo(QComboBox *combo, int position)
{
    CALL_STACK_SCOPE("fillGradientCombo");
    if (!combo)
        return;
    const QSize size(200, 20);
    combo->clear();
    combo->setIconSize(size);
    const PdmxuGradientListManager *list = PdmxuGradientListManager::instance();
    for (int i = 0; i < list->count(); ++i) {
        QPixmap preview(size);
        preview.fill(Qt::white);
        paintGradientPreview(list->gradient(i), preview);
        combo->addItem(QIcon(preview), QString());
    }
    combo->setCurrentIndex(position);
}

const SgColorGradient *gradientFromCombo(const QComboBox *combo)
{
    CALL_STACK_SCOPE("gradientFromCombo");
    return combo ? PdmxuGradientListManager::instance()->gradient(combo->currentIndex()) : nullptr;
}

bool sameGradientColors(const SgColorGradient *a, const SgColorGradient *b)
{
    CALL_STACK_SCOPE("sameGradientColors");
    if (!a || !b || a->numColors() != b->numColors())
        return false;
    for (int i = 0; i < a->numColors(); ++i) {
        const SgColor &x = a->colorAt(i);
        const SgColor &y = b->colorAt(i);
        if (x.r() != y.r() || x.g() != y.g() || x.b() != y.b())
            return false;
    }
    return true;
}

#include "pdmxuGradientEditionWgt.h"

#include "callStack.h"
#include "pdmxuGradientCreationDlg.h"
#include "pdmxuGradientListManager.h"
#include "sgColorGradient.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <memory>

namespace {
PdmxuGradientEditionWgt::CreationRunner gradientCreationRunner = nullptr;
}

PdmxuGradientEditionWgt::PdmxuGradientEditionWgt(const QString &luaText, QWidget *parent)
    : PdmxuGradientEditionWgt(luaText, false, parent)
{
}

PdmxuGradientEditionWgt::PdmxuGradientEditionWgt(const QString &luaText, bool hideTransparency, QWidget *parent)
    : QWidget(parent), m_hideTransparency(hideTransparency)
{
    CALL_STACK_SCOPE("PdmxuGradientEditionWgt::PdmxuGradientEditionWgt");
    init(luaText);
}

PdmxuGradientEditionWgt::~PdmxuGradientEditionWgt()
{
    CALL_STACK_SCOPE("PdmxuGradientEditionWgt::~PdmxuGradientEditionWgt");
}

void PdmxuGradientEditionWgt::setCreationRunner(CreationRunner runner)
{
    CALL_STACK_SCOPE("PdmxuGradientEditionWgt::setCreationRunner");
    gradientCreationRunner = runner;
}

void PdmxuGradientEditionWgt::init(const QString &luaText)
{
    CALL_STACK_SCOPE("PdmxuGradientEditionWgt::init");
    setWindowTitle(QStringLiteral("Form"));
    auto *box = new QGroupBox(tr("Estilo:"), this);
    box->setObjectName(QStringLiteral("verticalGroupBox"));
    auto *grid = new QGridLayout(box);
    grid->addWidget(new QLabel(tr("Gradiente:    "), box), 0, 0);
    m_gradientSelectionCbx = new QComboBox(box);
    m_gradientSelectionCbx->setObjectName(QStringLiteral("_gradientSelectionCbx"));
    grid->addWidget(m_gradientSelectionCbx, 0, 1);
    m_gradientCreationBtn = new QPushButton(tr("Criar novo gradiente..."), box);
    m_gradientCreationBtn->setObjectName(QStringLiteral("_gradientCreationBtn"));
    m_gradientCreationBtn->setAutoDefault(false);
    grid->addWidget(m_gradientCreationBtn, 0, 2);
    m_transparencyLbl = new QLabel(tr("Transparência:"), box);
    m_transparencyLbl->setObjectName(QStringLiteral("transparencyLbl"));
    grid->addWidget(m_transparencyLbl, 1, 0);
    m_transparencyWdg = new QWidget(box);
    m_transparencyWdg->setObjectName(QStringLiteral("transparencyWdg"));
    auto *sliderGrid = new QGridLayout(m_transparencyWdg);
    sliderGrid->setContentsMargins(0, 0, 0, 0);
    m_transparencySld = new QSlider(Qt::Horizontal, m_transparencyWdg);
    m_transparencySld->setObjectName(QStringLiteral("_transparencySld"));
    m_transparencySld->setRange(0, 100);
    m_transparencySld->setTickPosition(QSlider::TicksBelow);
    m_transparencySld->setTickInterval(25);
    sliderGrid->addWidget(m_transparencySld, 0, 0, 1, 2);
    sliderGrid->addWidget(new QLabel(QStringLiteral("0%"), m_transparencyWdg), 1, 0, Qt::AlignLeft);
    sliderGrid->addWidget(new QLabel(QStringLiteral("100%"), m_transparencyWdg), 1, 1, Qt::AlignRight);
    grid->addWidget(m_transparencyWdg, 1, 1, 1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);

    int readAlpha = 255;
    std::unique_ptr<SgColorGradient> read(gradientFromLuaScript(luaText, &readAlpha));
    PdmxuGradientListManager *list = PdmxuGradientListManager::instance();
    int position = -1;
    if (read) {
        for (int i = 0; i < list->count() && position < 0; ++i) {
            if (sameGradientColors(list->gradient(i), read.get()))
                position = i;
        }
        if (position < 0) {
            // A style's gradient that is not listed yet becomes a saved gradient.
            list->addGradient(read.release());
            position = list->count() - 1;
        }
    }
    fillGradientCombo(m_gradientSelectionCbx, position);
    if (m_hideTransparency) {
        m_transparencyLbl->hide();
        m_transparencyWdg->hide();
    } else {
        m_transparencySld->setValue(read || position >= 0 ? int(100 - readAlpha * 100.0 / 255.0) : 0);
    }
    connect(m_gradientCreationBtn, &QPushButton::clicked, this, &PdmxuGradientEditionWgt::openGradientCreationDlg);
    connect(list, &PdmxuGradientListManager::gradientAdded, this, &PdmxuGradientEditionWgt::updateGradientCmb);
}

const SgColorGradient *PdmxuGradientEditionWgt::gradient() const
{
    CALL_STACK_SCOPE("PdmxuGradientEditionWgt::gradient");
    return gradientFromCombo(m_gradientSelectionCbx);
}

int PdmxuGradientEditionWgt::alpha() const
{
    CALL_STACK_SCOPE("PdmxuGradientEditionWgt::alpha");
    if (m_hideTransparency)
        return 255;
    return int(255 - m_transparencySld->value() * 255.0 / 100.0);
}

QString PdmxuGradientEditionWgt::luaText() const
{
    CALL_STACK_SCOPE("PdmxuGradientEditionWgt::luaText");
    return gradientToLuaScript(gradient(), alpha());
}

void PdmxuGradientEditionWgt::openGradientCreationDlg()
{
    CALL_STACK_SCOPE("PdmxuGradientEditionWgt::openGradientCreationDlg");
    m_creating = true;
    if (gradientCreationRunner) {
        gradientCreationRunner(this);
    } else {
        PdmxuGradientCreationDlg dialog(this);
        dialog.exec();
    }
    m_creating = false;
}

void PdmxuGradientEditionWgt::updateGradientCmb()
{
    CALL_STACK_SCOPE("PdmxuGradientEditionWgt::updateGradientCmb");
    // Only the picker that asked for the new gradient switches to it; the others keep theirs.
    const int current = m_gradientSelectionCbx->currentIndex();
    const int count = PdmxuGradientListManager::instance()->count();
    fillGradientCombo(m_gradientSelectionCbx, m_creating ? count - 1 : current);
}

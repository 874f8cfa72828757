#include "pdmxuGradientCreationDlg.h"

#include "callStack.h"
#include "pdmxuGradientListManager.h"
#include "qtColorPicker.h"
#include "sgColorGradient.h"
#include "sgGradientCreationTable.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

PdmxuGradientCreationDlg::WarningSink gradientCreationSink = nullptr;

QtColorPicker *gradientCreationPicker(QWidget *parent, const QString &name, const QColor &start)
{
    auto *picker = new QtColorPicker(parent, -1, true);
    picker->setObjectName(name);
    picker->setAutoDefault(false);
    picker->standardColors();
    picker->setCurrentColor(start);
    return picker;
}

// The icon when the program's resources hold it, else a sign, so that the button reads.
QPushButton *gradientCreationRowButton(QWidget *parent, const QString &name, const QString &icon, const QString &sign)
{
    auto *button = QFile::exists(icon) ? new QPushButton(QIcon(icon), QString(), parent)
                                       : new QPushButton(sign, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace

PdmxuGradientCreationDlg::PdmxuGradientCreationDlg(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    CALL_STACK_SCOPE("PdmxuGradientCreationDlg::PdmxuGradientCreationDlg");
    setWindowTitle(tr("Criação de um novo gradiente..."));
    m_modeBox = new QGroupBox(tr("Modo de criação:"), this);
    m_modeBox->setObjectName(QStringLiteral("_modeBox"));
    m_autoRdb = new QRadioButton(tr("Automático"), m_modeBox);
    m_autoRdb->setObjectName(QStringLiteral("_autoRdb"));
    m_autoRdb->setChecked(true);
    m_manualRdb = new QRadioButton(tr("Manual"), m_modeBox);
    m_manualRdb->setObjectName(QStringLiteral("_manualRdb"));
    auto *modeLayout = new QHBoxLayout(m_modeBox);
    modeLayout->addWidget(m_autoRdb);
    modeLayout->addWidget(m_manualRdb);

    m_stackedWgt = new QStackedWidget(this);
    m_stackedWgt->setObjectName(QStringLiteral("_stackedWgt"));
    m_autoPage = new QWidget(m_stackedWgt);
    m_autoPage->setObjectName(QStringLiteral("_autoPage"));
    auto *grid = new QGridLayout(m_autoPage);
    grid->addWidget(new QLabel(tr("Número de cores:"), m_autoPage), 0, 0);
    m_nbColorsSpb = new QSpinBox(m_autoPage);
    m_nbColorsSpb->setObjectName(QStringLiteral("_nbColorsSpb"));
    m_nbColorsSpb->setMinimum(2);
    m_nbColorsSpb->setValue(10);
    grid->addWidget(m_nbColorsSpb, 0, 1);
    grid->addWidget(new QLabel(tr("Cor para o valor mínimo:"), m_autoPage), 1, 0);
    m_minPkr = gradientCreationPicker(m_autoPage, QStringLiteral("_minPkr"), Qt::blue);
    grid->addWidget(m_minPkr, 1, 1);
    m_midChk = new QCheckBox(tr("Cor intermediária:"), m_autoPage);
    m_midChk->setObjectName(QStringLiteral("_midChk"));
    m_midChk->setChecked(true);
    grid->addWidget(m_midChk, 2, 0);
    m_midPkr = gradientCreationPicker(m_autoPage, QStringLiteral("_midPkr"), Qt::green);
    grid->addWidget(m_midPkr, 2, 1);
    grid->addWidget(new QLabel(tr("Cor para o valor máximo:"), m_autoPage), 3, 0);
    m_maxPkr = gradientCreationPicker(m_autoPage, QStringLiteral("_maxPkr"), Qt::red);
    grid->addWidget(m_maxPkr, 3, 1);
    grid->setRowStretch(4, 1);
    m_stackedWgt->addWidget(m_autoPage);

    m_manualPage = new QWidget(m_stackedWgt);
    m_manualPage->setObjectName(QStringLiteral("_manualPage"));
    auto *colorLayout = new QHBoxLayout(m_manualPage);
    colorLayout->setObjectName(QStringLiteral("_colorLayout"));
    m_table = new SgGradientCreationTable(m_manualPage);
    colorLayout->insertWidget(0, m_table);
    auto *rowButtons = new QVBoxLayout();
    m_addBtn = gradientCreationRowButton(m_manualPage, QStringLiteral("_addBtn"),
                                         QStringLiteral(":/keyValueTable/qt_icons/keyValueAdd.png"), QStringLiteral("+"));
    m_removeBtn = gradientCreationRowButton(m_manualPage, QStringLiteral("_removeBtn"),
                                            QStringLiteral(":/keyValueTable/qt_icons/keyValueRemove.png"),
                                            QStringLiteral("-"));
    for (QPushButton *button : {m_addBtn, m_removeBtn})
        rowButtons->addWidget(button);
    rowButtons->addStretch();
    colorLayout->addLayout(rowButtons);
    m_stackedWgt->addWidget(m_manualPage);

    auto *previewBox = new QGroupBox(tr("Pré-visualização:"), this);
    previewBox->setObjectName(QStringLiteral("_previewBox"));
    m_previewLbl = new QLabel(previewBox);
    m_previewLbl->setObjectName(QStringLiteral("_previewLbl"));
    m_previewLbl->setAlignment(Qt::AlignCenter);
    auto *previewLayout = new QVBoxLayout(previewBox);
    previewLayout->addWidget(m_previewLbl);

    m_okBtn = new QPushButton(tr("Ok"), this);
    m_okBtn->setObjectName(QStringLiteral("_okBtn"));
    m_cancelBtn = new QPushButton(tr("Cancelar"), this);
    m_cancelBtn->setObjectName(QStringLiteral("_cancelBtn"));
    auto *buttons = new QHBoxLayout();
    buttons->addStretch();
    for (QPushButton *button : {m_okBtn, m_cancelBtn}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        buttons->addWidget(button);
    }
    auto *box = new QVBoxLayout(this);
    box->addWidget(m_modeBox);
    box->addWidget(m_stackedWgt);
    box->addWidget(previewBox);
    box->addLayout(buttons);

    creationChangeMode(m_autoRdb->isChecked());
    connect(m_autoRdb, &QRadioButton::toggled, this, &PdmxuGradientCreationDlg::creationChangeMode);
    midColorChangeState(m_midChk->checkState());
    connect(m_midChk, &QCheckBox::stateChanged, this, &PdmxuGradientCreationDlg::midColorChangeState);
    connect(m_addBtn, &QPushButton::clicked, this, &PdmxuGradientCreationDlg::addColor);
    connect(m_removeBtn, &QPushButton::clicked, this, &PdmxuGradientCreationDlg::removeColor);
    connect(m_autoRdb, &QRadioButton::toggled, this, &PdmxuGradientCreationDlg::configChanged);
    connect(m_nbColorsSpb, qOverload<int>(&QSpinBox::valueChanged), this, &PdmxuGradientCreationDlg::configChanged);
    for (QtColorPicker *picker : {m_minPkr, m_midPkr, m_maxPkr})
        connect(picker, &QtColorPicker::colorChanged, this, &PdmxuGradientCreationDlg::configChanged);
    connect(m_midChk, &QCheckBox::stateChanged, this, &PdmxuGradientCreationDlg::configChanged);
    connect(m_addBtn, &QPushButton::clicked, this, &PdmxuGradientCreationDlg::configChanged);
    connect(m_table, &SgGradientCreationTable::colorChanged, this, &PdmxuGradientCreationDlg::configChanged);
    updatePreview();
    connect(this, &PdmxuGradientCreationDlg::configChanged, this, &PdmxuGradientCreationDlg::updatePreview);
    connect(m_okBtn, &QPushButton::pressed, this, &PdmxuGradientCreationDlg::okPressed);
    connect(m_cancelBtn, &QPushButton::pressed, this, &QDialog::reject);
}

PdmxuGradientCreationDlg::~PdmxuGradientCreationDlg()
{
    CALL_STACK_SCOPE("PdmxuGradientCreationDlg::~PdmxuGradientCreationDlg");
}

void PdmxuGradientCreationDlg::setWarningSink(WarningSink sink)
{
    CALL_STACK_SCOPE("PdmxuGradientCreationDlg::setWarningSink");
    gradientCreationSink = sink;
}

QColor PdmxuGradientCreationDlg::gradientColorAt(const QColor &first, const QColor &middle, const QColor &last,
                                                 double x)
{
    CALL_STACK_SCOPE("PdmxuGradientCreationDlg::gradientColorAt");
    QColor from = first;
    QColor to = last;
    double a = x;
    if (middle.isValid()) {
        if (x < 0.5) {
            to = middle;
            a = 2 * x;
        } else {
            from = middle;
            a = 2 * (x - 0.5);
        }
    }
    auto channel = [a](int p, int q) { return std::clamp(int(p * (1 - a) + q * a), 0, 255); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

SgColorGradient *PdmxuGradientCreationDlg::buildGradient(const QString &name) const
{
    CALL_STACK_SCOPE("PdmxuGradientCreationDlg::buildGradient");
    auto *gradient = new SgColorGradient(name.toStdString());
    auto add = [gradient](const QColor &c) { gradient->addColor(SgColor(c.red(), c.green(), c.blue())); };
    if (m_autoRdb->isChecked()) {
        const int n = m_nbColorsSpb->value();
        const QColor middle = m_midChk->isChecked() ? m_midPkr->currentColor() : QColor();
        for (int i = 0; i < n; ++i)
            add(gradientColorAt(m_minPkr->currentColor(), middle, m_maxPkr->currentColor(),
                                n > 1 ? double(i) / (n - 1) : 0.0));
    } else {
        // A row whose colour was never chosen gives none.
        for (int row = 0; row < m_table->rowCount(); ++row) {
            if (m_table->color(row).isValid())
                add(m_table->color(row));
        }
    }
    return gradient;
}

void PdmxuGradientCreationDlg::creationChangeMode(bool automatic)
{
    CALL_STACK_SCOPE("PdmxuGradientCreationDlg::creationChangeMode");
    m_stackedWgt->setCurrentWidget(automatic ? m_autoPage : m_manualPage);
}

void PdmxuGradientCreationDlg::midColorChangeState(int state)
{
    CALL_STACK_SCOPE("PdmxuGradientCreationDlg::midColorChangeState");
    const bool on = state == Qt::Checked;
    m_midPkr->setEnabled(on);
    // With a middle colour the centre needs a colour of its own.
    m_nbColorsSpb->setMinimum(on ? 3 : 2);
}

void PdmxuGradientCreationDlg::addColor()
{
    CALL_STACK_SCOPE("PdmxuGradientCreationDlg::addColor");
    m_table->addColor(Qt::white);
}

void PdmxuGradientCreationDlg::removeColor()
{
    CALL_STACK_SCOPE("PdmxuGradientCreationDlg::removeColor");
    QList<int> rows;
    for (const QModelIndex &index : m_table->selectionModel()->selectedIndexes())
        rows << index.row();
    if (m_table->rowCount() == 0 || rows.isEmpty())
        return;
    // From the bottom, so that earlier removals do not shift later rows.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int row : rows)
        m_table->removeColor(row);
    emit configChanged();
}

void PdmxuGradientCreationDlg::updatePreview()
{
    CALL_STACK_SCOPE("PdmxuGradientCreationDlg::updatePreview");
    const std::unique_ptr<SgColorGradient> shown(buildGradient(QStringLiteral("dummy")));
    if (shown->numColors() < 1)
        return;
    QPixmap pixmap(200, 20);
    paintGradientPreview(shown.get(), pixmap);
    m_previewLbl->setPixmap(pixmap);
}

void PdmxuGradientCreationDlg::okPressed()
{
    CALL_STACK_SCOPE("PdmxuGradientCreationDlg::okPressed");
    std::unique_ptr<SgColorGradient> made(
        buildGradient(QStringLiteral("gradient_%1").arg(PdmxuGradientListManager::instance()->count())));
    if (m_manualRdb->isChecked() && made->numColors() < 2) {
        const QString title = tr("Aviso...");
        const QString text = tr("O gradiente deve possuir pelo menos 2 (duas) cores para ser criado.");
        if (gradientCreationSink)
            gradientCreationSink(this, title, text);
        else
            QMessageBox::warning(this, title, text, QMessageBox::Ok);
        return;
    }
    PdmxuGradientListManager::instance()->addGradient(made.release());
    accept();
}

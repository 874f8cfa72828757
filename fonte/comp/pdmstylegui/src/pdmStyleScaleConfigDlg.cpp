/*
 * Lets the user edit the scale header settings of a main axis and an optional backup axis on two
 * tabs built by the same code. The configuration arrives by value and is held in scaleConfig;
 * showConfig copies it into the widgets and okPressed copies the widgets back. Between the two,
 * m_dataChanged records whether the user touched anything, and OK checks and stores values only
 * when it is set. Enabling of the interval and subdivision fields follows the mode, logarithmic
 * and subdivision buttons through updateEnabled. The backup settings are read and written only
 * when hasBackup is true.
 */
#include "pdmStyleScaleConfigDlg.h"

#include "qtNumberText.h"

#include <cmath>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Creates a child widget with its object name set. The text argument takes effect just for buttons
// and plain labels, through the compile-time branch; for a QLineEdit, QSpinBox or QTabWidget it is
// ignored, so such types compile even when they have no setText.
template <class T>
T *scaleWidget(QWidget *parent, const QString &name, const QString &text = QString())
{
    auto *widget = new T(parent);
    widget->setObjectName(name);
    if constexpr (std::is_base_of_v<QAbstractButton, T> || std::is_same_v<T, QLabel>)
        widget->setText(text);
    return widget;
}
} // namespace

PdmStyleScaleConfigDlg::PdmStyleScaleConfigDlg(ScaleHeaderConfig config, QWidget *parent, Qt::WindowFlags f)
    : QDialog(parent, f), scaleConfig(config)
{
    setObjectName(QStringLiteral("PdmStyleScaleConfigDlg"));
    resize(382, 253);
    setWindowTitle(tr("Configuração da Escala no Cabeçalho"));
    auto *verticalLayout2 = new QVBoxLayout(this);
    tabWidget = scaleWidget<QTabWidget>(this, QStringLiteral("tabWidget"));
    // The tab widget must exist before this call, since buildPage makes each page a child of it.
    buildPage(&axe, true);
    buildPage(&backup, false);
    tabWidget->addTab(axe.tab, tr("Eixo Principal"));
    tabWidget->addTab(backup.tab, tr("Eixo Backup"));
    tabWidget->setCurrentIndex(0);
    verticalLayout2->addWidget(tabWidget);
    auto *horizontalLayout = new QHBoxLayout();
    horizontalLayout->addStretch();
    okBtn = scaleWidget<QPushButton>(this, QStringLiteral("okBtn"), tr("Ok"));
    cancelBtn = scaleWidget<QPushButton>(this, QStringLiteral("cancelBtn"), tr("Cancelar"));
    horizontalLayout->addWidget(okBtn);
    horizontalLayout->addWidget(cancelBtn);
    verticalLayout2->addLayout(horizontalLayout);

    // These connections are made before showConfig, so loading the values already switches the
    // dependent fields. One radio button of a pair is enough to notice a mode change, because
    // checking either one toggles the other.
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{
             axe.autoRdb, axe.manualRdb, backup.autoRdb, axe.logChk, backup.logChk})
        connect(button, &QAbstractButton::toggled, this, &PdmStyleScaleConfigDlg::axesSpacerAutoModeChanged);
    showConfig();
    for (QLineEdit *edit : {axe.intervalLed, backup.intervalLed})
        edit->setValidator(new QtNumberValidator(edit));
    connect(okBtn, &QPushButton::clicked, this, &PdmStyleScaleConfigDlg::okPressed);
    connect(cancelBtn, &QPushButton::clicked, this, &PdmStyleScaleConfigDlg::cancelPressed);
    // The change tracking is wired after showConfig has filled the widgets, so the loaded values
    // do not count as edits. The line edit uses textEdited, which fires on typing and not on
    // setText.
    for (const AxisPage *page : {&axe, &backup}) {
        for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{page->autoRdb, page->showSubdivsChk,
                                                                                page->logChk})
            connect(button, &QAbstractButton::toggled, this, &PdmStyleScaleConfigDlg::setDataChanged);
        connect(page->intervalLed, &QLineEdit::textEdited, this, &PdmStyleScaleConfigDlg::setDataChanged);
        for (QSpinBox *box : {page->subdivSpb, page->marginTextSpb})
            connect(box, &QSpinBox::valueChanged, this, &PdmStyleScaleConfigDlg::setDataChanged);
        connect(page->showSubdivsChk, &QCheckBox::toggled, this, &PdmStyleScaleConfigDlg::axesSpacerAutoModeChanged);
    }
    // Starts with no pending change, so pressing OK at once closes the dialog without touching
    // scaleConfig or changesAccepted.
    m_dataChanged = false;
}

PdmStyleScaleConfigDlg::~PdmStyleScaleConfigDlg() = default;

// Fills one AxisPage with its widgets. The main flag chooses nothing but the object names; layout
// and behaviour are the same for both axes.
void PdmStyleScaleConfigDlg::buildPage(AxisPage *page, bool main)
{
    const auto name = [main](const char *mainName, const char *backupName) {
        return QLatin1String(main ? mainName : backupName);
    };
    page->tab = scaleWidget<QWidget>(tabWidget, name("mainScaleTab", "backupScaleTab"));
    auto *pageLayout = new QVBoxLayout(page->tab);
    pageLayout->setObjectName(name("verticalLayout", "verticalLayout_3"));
    page->group = scaleWidget<QGroupBox>(page->tab, name("axeGrp", "backupGrp"));
    page->group->setTitle(tr(" Escala: "));
    pageLayout->addWidget(page->group);
    auto *grid = new QGridLayout(page->group);
    grid->setObjectName(name("gridLayout", "gridLayout_2"));
    QWidget *group = page->group;
    page->showSubdivsChk = scaleWidget<QCheckBox>(group, name("axeShowSubdivsChk", "backupShowSubdivsChk"),
                                            tr("Mostrar subdivisões"));
    page->logChk = scaleWidget<QCheckBox>(group, name("axeLogChk", "backupLogChk"), tr("Logarítmica"));
    grid->addWidget(page->showSubdivsChk, 0, 0);
    grid->addWidget(page->logChk, 0, 1);
    grid->addWidget(scaleWidget<QLabel>(group, name("modeSpacerLbl", "modeSpacerLbl_2"), tr("Modo:")), 1, 0);
    auto *modes = new QGridLayout();
    modes->setObjectName(name("gridLayout_10", "gridLayout_11"));
    // Both radio buttons have the page's group box as parent, which is what makes Qt treat them as
    // exclusive. The other page has its own group box, so the two axes keep separate modes.
    page->manualRdb = scaleWidget<QRadioButton>(group, name("axeManualRdb", "backupManualRdb"), tr("Manual"));
    page->autoRdb = scaleWidget<QRadioButton>(group, name("axeAutoRdb", "backupAutoRdb"), tr("Automático"));
    modes->addWidget(page->manualRdb, 0, 2);
    modes->addWidget(page->autoRdb, 0, 3);
    grid->addLayout(modes, 1, 1);
    auto *intervalLbl = scaleWidget<QLabel>(group, name("limitsIntervalLbl", "limitsIntervalLbl_2"),
                                      tr("Intervalo entre marcas principais da escala: "));
    intervalLbl->setWordWrap(true);
    page->intervalLed = scaleWidget<QLineEdit>(group, name("axeIntervalLed", "backupIntervalLed"));
    intervalLbl->setBuddy(page->intervalLed);
    grid->addWidget(intervalLbl, 2, 0);
    grid->addWidget(page->intervalLed, 2, 1);
    auto *subdivLbl = scaleWidget<QLabel>(group, name("limitsSubdivLbl", "limitsSubdivLbl_2"), tr("Número de subdivisões: "));
    page->subdivSpb = scaleWidget<QSpinBox>(group, name("axeSubdivSpb", "backupSubdivSpb"));
    subdivLbl->setBuddy(page->subdivSpb);
    grid->addWidget(subdivLbl, 3, 0);
    grid->addWidget(page->subdivSpb, 3, 1);
    grid->addWidget(scaleWidget<QLabel>(group, name("label_2", "label"), tr("Margem mínima entre os textos:")), 4, 0);
    page->marginTextSpb = scaleWidget<QSpinBox>(group, name("axeMarginTextSpb", "backupMarginTextSpb"));
    grid->addWidget(page->marginTextSpb, 4, 1);
    // Both counts run from 1 up to 99, Qt's default maximum for a spin box. A configured margin of
    // 0 would therefore show as 1, and one of 150 as 99.
    for (QSpinBox *box : {page->subdivSpb, page->marginTextSpb}) {
        box->setMinimum(1);
        box->setValue(1);
    }
}

// Copies one axis into its page. updateEnabled is called explicitly at the end because a button
// that already had the wanted state emits no toggled signal.
void PdmStyleScaleConfigDlg::showAxis(const AxisPage &page, bool showSubdivisions, bool automatic, bool logarithmic,
                                      const QByteArray &interval, int subdivisions, int textMargin)
{
    page.showSubdivsChk->setChecked(showSubdivisions);
    page.logChk->setChecked(logarithmic);
    (automatic ? page.autoRdb : page.manualRdb)->setChecked(true);
    page.intervalLed->setText(QString::fromLatin1(interval));
    page.subdivSpb->setValue(subdivisions);
    page.marginTextSpb->setValue(textMargin);
    updateEnabled(page);
}

// Without a backup axis the second tab is disabled and keeps the values buildPage gave it. The
// change flag is reset last, so whatever the setters triggered is forgotten.
void PdmStyleScaleConfigDlg::showConfig()
{
    const ScaleHeaderConfig &c = scaleConfig;
    showAxis(axe, c.showSubdivisions, c.automatic, c.logarithmic, c.interval, c.subdivisions, c.textMargin);
    backup.tab->setEnabled(c.hasBackup);
    if (c.hasBackup)
        showAxis(backup, c.backupShowSubdivisions, c.backupAutomatic, c.backupLogarithmic, c.backupInterval,
                 c.backupSubdivisions, c.backupTextMargin);
    m_dataChanged = false;
}

void PdmStyleScaleConfigDlg::updateEnabled(const AxisPage &page)
{
    // The interval matters just for a manual linear scale, and the subdivision count needs visible
    // subdivisions as well. Manual, linear and subdivisions hidden gives interval enabled and
    // count disabled; ticking logarithmic or automatic disables both.
    const bool manualLinear = page.manualRdb->isChecked() && !page.logChk->isChecked();
    page.intervalLed->setEnabled(manualLinear);
    page.subdivSpb->setEnabled(manualLinear && page.showSubdivsChk->isChecked());
}

void PdmStyleScaleConfigDlg::axesSpacerAutoModeChanged(bool)
{
    // One slot serves both pages, so the emitting button decides which page is refreshed. A direct
    // call has no sender and changes nothing.
    QObject *from = sender();
    for (const AxisPage *page : {&axe, &backup})
        if (from == page->autoRdb || from == page->manualRdb || from == page->showSubdivsChk || from == page->logChk)
            updateEnabled(*page);
}

void PdmStyleScaleConfigDlg::setDataChanged()
{
    m_dataChanged = true;
}

void PdmStyleScaleConfigDlg::okPressed()
{
    // A manual linear scale steps by its interval; one that is no number above zero used to be
    // dropped without a word, the scale keeping its former step.
    const QList<const AxisPage *> pages = scaleConfig.hasBackup ? QList<const AxisPage *>{&axe, &backup}
                                                                : QList<const AxisPage *>{&axe};
    // Every page is checked before anything is stored, so a bad backup interval cannot leave
    // scaleConfig half updated. Pages in automatic or logarithmic mode are skipped, as their
    // interval is not in use.
    for (const AxisPage *page : pages) {
        if (!m_dataChanged || !page->manualRdb->isChecked() || page->logChk->isChecked())
            continue;
        const QString text = page->intervalLed->text().trimmed();
        double interval = 0.0;
        // Text such as "abc" fails the read, and zero, infinity and NaN are refused after it.
        if (!qtReadNumber(text, &interval) || !std::isfinite(interval) || interval == 0.0) {
            // The faulty page is brought to the front first, so the message and the focus set
            // afterwards concern a field the user can see. The dialog stays open.
            tabWidget->setCurrentWidget(page->tab);
            QMessageBox::warning(this, tr("Erro"),
                                 tr("O intervalo \"%1\" não é um número diferente de zero.").arg(text));
            page->intervalLed->setFocus();
            return;
        }
    }
    // changesAccepted tells an OK with edits from one without, since both end in accept.
    if (m_dataChanged) {
        changesAccepted = true;
        ScaleHeaderConfig &c = scaleConfig;
        // Intervals are kept as C-locale text whichever separator was typed.
        c.showSubdivisions = axe.showSubdivsChk->isChecked();
        c.automatic = axe.autoRdb->isChecked();
        c.logarithmic = axe.logChk->isChecked();
        c.interval = qtNumberText(axe.intervalLed->text()).toLatin1();
        c.subdivisions = axe.subdivSpb->value();
        c.textMargin = axe.marginTextSpb->value();
        // With no backup axis its fields in scaleConfig keep the values they came with, rather
        // than taking the placeholder values of the disabled tab.
        if (c.hasBackup) {
            c.backupShowSubdivisions = backup.showSubdivsChk->isChecked();
            c.backupAutomatic = backup.autoRdb->isChecked();
            c.backupLogarithmic = backup.logChk->isChecked();
            c.backupInterval = qtNumberText(backup.intervalLed->text()).toLatin1();
            c.backupSubdivisions = backup.subdivSpb->value();
            c.backupTextMargin = backup.marginTextSpb->value();
        }
    }
    accept();
}

void PdmStyleScaleConfigDlg::cancelPressed()
{
    // Nothing needs undoing here: edits live in the widgets until okPressed copies them.
    reject();
}

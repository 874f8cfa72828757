/*
 * Builds a modal form for one new lithology and, on Ok, turns its widgets into a catalogue entry.
 * The constructor lays out the widgets, fills the pattern and colour lists and makes one table row
 * per entry of lithologyPropertyNames(); createMixClicked and accept rely on that same row order.
 * The editor, colour and mix buttons only change what the form shows, while accept is where the
 * form itself adds to the catalogue. It checks the name before drawing an id, and each failed
 * check leaves the dialog open with its input intact.
 */
#include "lithologyCreatorDlg.h"

#include "callStack.h"
#include "lithologyCreatorComposedDlg.h"
#include "lithologyManagerBase.h"
#include "lithologyPatternDlg.h"
#include "lithologyPrompts.h"
#include "lithologyTreeModel.h"
#include "qtColorComboBox.h"
#include "qtNumberText.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kLiCreatorIcons = QStringLiteral(":/lithologyManager/lithologyManager_icons/");

// The style is asked once, on the first call, and the result is kept for the life of the process.
// The call needs a running QApplication, so it must not move into a static initialiser.
int liSwatchSize()
{
    static const int size = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize) - 2;
    return size;
}

} // namespace

LithologyCreatorDlg::LithologyCreatorDlg(LithologyManagerBase *catalogue, QWidget *parent)
    : QDialog(parent), m_catalogue(catalogue)
{
    CALL_STACK_SCOPE("LithologyCreatorDlg::LithologyCreatorDlg");
    setObjectName(QStringLiteral("LithologyCreatorDlg"));
    setWindowTitle(tr("Criação de litologia"));
    resize(362, 464);
    auto *layout = new QVBoxLayout(this);
    auto *lithologyBox = new QGroupBox(tr("Litologia"), this);
    lithologyBox->setObjectName(QStringLiteral("groupBox_2"));
    auto *grid = new QGridLayout(lithologyBox);
    m_name = new QLineEdit(lithologyBox);
    m_name->setObjectName(QStringLiteral("nameEdit"));
    m_abbreviation = new QLineEdit(lithologyBox);
    m_abbreviation->setObjectName(QStringLiteral("AbbrEdit"));
    m_pattern = new QComboBox(lithologyBox);
    m_pattern->setObjectName(QStringLiteral("patternCb"));
    auto *editorBtn = new QPushButton(lithologyBox);
    editorBtn->setObjectName(QStringLiteral("getEditorBtn"));
    editorBtn->setIcon(QIcon(kLiCreatorIcons + QStringLiteral("litoManagerPreview.png")));
    m_color = new QtColorComboBox(lithologyBox);
    m_color->setObjectName(QStringLiteral("colorCb"));
    auto *colorBtn = new QPushButton(lithologyBox);
    colorBtn->setObjectName(QStringLiteral("getColorBtn"));
    colorBtn->setToolTip(tr("Calcular a cor a partir do padrão"));
    colorBtn->setIcon(QIcon(kLiCreatorIcons + QStringLiteral("lithoManagerSetColor.png")));
    grid->addWidget(new QLabel(tr("Nome:"), lithologyBox), 0, 0);
    grid->addWidget(m_name, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Abreviatura:"), lithologyBox), 1, 0);
    grid->addWidget(m_abbreviation, 1, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Padrão:"), lithologyBox), 2, 0);
    grid->addWidget(m_pattern, 2, 1);
    grid->addWidget(editorBtn, 2, 2);
    grid->addWidget(new QLabel(tr("Cor:"), lithologyBox), 3, 0);
    grid->addWidget(m_color, 3, 1);
    grid->addWidget(colorBtn, 3, 2);
    layout->addWidget(lithologyBox);

    auto *propertyBox = new QGroupBox(tr("Propriedades físicas"), this);
    propertyBox->setObjectName(QStringLiteral("groupBox"));
    auto *propertyLayout = new QVBoxLayout(propertyBox);
    m_properties = new QTableWidget(propertyBox);
    m_properties->setObjectName(QStringLiteral("propertyTable"));
    m_properties->setColumnCount(3);
    m_properties->setHorizontalHeaderLabels({tr("Nome"), tr("Valor"), tr("Unidade")});
    m_properties->horizontalHeader()->setDefaultSectionSize(100);
    m_properties->horizontalHeader()->setMinimumSectionSize(27);
    m_properties->horizontalHeader()->setStretchLastSection(true);
    m_properties->verticalHeader()->hide();
    propertyLayout->addWidget(m_properties);
    auto *mixRow = new QHBoxLayout();
    mixRow->addStretch();
    mixRow->addWidget(new QLabel(tr("Criar uma litologia composta:"), propertyBox));
    auto *mixBtn = new QPushButton(propertyBox);
    mixBtn->setObjectName(QStringLiteral("createMixBtn"));
    mixBtn->setIcon(QIcon(kLiCreatorIcons + QStringLiteral("litoManagerCreateMix.png")));
    mixRow->addWidget(mixBtn);
    propertyLayout->addLayout(mixRow);
    layout->addWidget(propertyBox);

    auto *buttons = new QHBoxLayout();
    buttons->addStretch();
    m_ok = new QPushButton(tr("Ok"), this);
    m_ok->setObjectName(QStringLiteral("okBtn"));
    // The name starts empty, so Ok starts disabled; nameChanged enables it with the first
    // character typed.
    m_ok->setEnabled(false);
    auto *cancel = new QPushButton(tr("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("cancelBtn"));
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // Patterns and table rows are filled before the signals are connected below, so building the
    // table does not run propertyChanged for each item it inserts.
    fillPatterns();
    const QList<LithologyPropertyName> &names = lithologyPropertyNames();
    m_properties->setRowCount(int(names.size()));
    for (int row = 0; row < names.size(); ++row) {
        const int property = names.at(row).id;
        // Without a catalogue the rows are still created, with blank title and unit, so item(row,
        // 1) exists for each property row that later code reads.
        auto *title = new QTableWidgetItem(m_catalogue ? m_catalogue->propertyUnitGetTitle(property) : QString());
        // Enabled alone makes the title readable but neither selectable nor editable. The unit
        // gets no flags at all, and the value item keeps the default flags, which leaves column 1
        // as the one the user can type in.
        title->setFlags(Qt::ItemIsEnabled);
        auto *unit = new QTableWidgetItem(m_catalogue ? m_catalogue->propertyUnitGetUnit(property).symbol() : QString());
        unit->setFlags(Qt::NoItemFlags);
        m_properties->setItem(row, 0, title);
        m_properties->setItem(row, 1, new QTableWidgetItem());
        m_properties->setItem(row, 2, unit);
    }
    // The per-column resize mode needs the columns to exist, which setColumnCount(3) has seen to.
    // The unit column takes the remaining width as the last section.
    m_properties->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_properties->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    connect(m_name, &QLineEdit::textChanged, this, &LithologyCreatorDlg::nameChanged);
    connect(editorBtn, &QPushButton::clicked, this, &LithologyCreatorDlg::getEditorClicked);
    connect(colorBtn, &QPushButton::clicked, this, &LithologyCreatorDlg::getColorClicked);
    connect(mixBtn, &QPushButton::clicked, this, &LithologyCreatorDlg::createMixClicked);
    connect(m_ok, &QPushButton::clicked, this, &LithologyCreatorDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_properties, &QTableWidget::itemChanged, this, &LithologyCreatorDlg::propertyChanged);
}

// Rebuilds both lists from scratch, so it can run again after the pattern editor closes. Clearing
// the box drops the user's choice, and the first pattern added becomes current. Reserved patterns
// are left out and so cannot be picked here.
void LithologyCreatorDlg::fillPatterns()
{
    CALL_STACK_SCOPE("LithologyCreatorDlg::fillPatterns");
    m_pattern->clear();
    const int s = liSwatchSize();
    if (m_catalogue) {
        for (const LithologyPattern *pattern : m_catalogue->patterns()) {
            if (!pattern || pattern->isReserved())
                continue;
            QPixmap swatch(s, s);
            swatch.fill(Qt::transparent);
            QPainter painter(&swatch);
            painter.setBrush(QBrush(pattern->image()));
            // A one-pixel outline is drawn on the right and bottom edges of the given rectangle,
            // hence s - 1: with s = 14 the frame covers pixels 0 to 13 and is not cut off.
            painter.drawRect(0, 0, s - 1, s - 1);
            // Painting has to end before the pixmap is copied into the icon.
            painter.end();
            m_pattern->addItem(QIcon(swatch), pattern->name());
        }
    }
    m_color->fillColors(QString());
}

void LithologyCreatorDlg::nameChanged(const QString &text)
{
    // This is only a first filter: a name of blanks enables Ok and is judged later in accept.
    m_ok->setEnabled(!text.isEmpty());
}

void LithologyCreatorDlg::getEditorClicked()
{
    if (!m_catalogue)
        return;
    LithologyPatternDlg dialog(*m_catalogue, this);
    dialog.exec();
    // The editor may have changed the catalogue's patterns, so the list is refilled however the
    // dialog was closed.
    fillPatterns();
}

void LithologyCreatorDlg::getColorClicked()
{
    if (!m_catalogue)
        return;
    const LithologyPattern *pattern = m_catalogue->pattern(m_pattern->currentText());
    const QString name = pattern ? pattern->color.name() : QString();
    // findData gives -1 when the pattern's colour is not in the list or there is no pattern; index
    // -1 then leaves the box with no colour selected. The match is exact and case-sensitive, so
    // the item data must be spelled as QColor::name() writes it, for example "#ff8000".
    m_color->setCurrentIndex(m_color->findData(name, Qt::UserRole, Qt::MatchCaseSensitive | Qt::MatchExactly));
}

// Validates after the edit instead of during typing: a value that does not read as a number is
// erased, an empty one is accepted as not given. It also runs for the texts createMixClicked
// writes.
void LithologyCreatorDlg::propertyChanged(QTableWidgetItem *item)
{
    if (!item || item->column() != 1)
        return;
    double value = 0;
    if (!item->text().isEmpty() && !qtReadNumber(item->text(), &value)) {
        // setText would emit itemChanged again and re-enter this slot, so the table's signals are
        // held back for the one call.
        const QSignalBlocker block(m_properties);
        item->setText(QString());
    }
}

void LithologyCreatorDlg::createMixClicked()
{
    CALL_STACK_SCOPE("LithologyCreatorDlg::createMixClicked");
    bool layered = false;
    QList<int> ids;
    QList<double> fractions;
    // A cancelled choice ends here, before any value in the table is touched.
    if (!LithologyCreatorComposedDlg::chooseMix(m_catalogue, layered, ids, fractions, this))
        return;
    QMap<QString, double> result;
    QString error;
    if (!m_catalogue->mixLithologies(ids, fractions, layered, result, error)) {
        LithologyPrompts::instance()->warning(nullptr, QStringLiteral("Aviso..."),
                                              QObject::tr("Erro compondo litologias:\n%1\n").arg(error));
        return;
    }
    const QList<LithologyPropertyName> &names = lithologyPropertyNames();
    for (int row = 0; row < names.size(); ++row) {
        const QString key = QLatin1String(names.at(row).key);
        // Only properties present in the mix overwrite their row; the others keep what the user
        // had typed. The result is looked up by key, while the row number comes from the shared
        // property list.
        if (result.contains(key))
            m_properties->item(row, 1)->setText(LithologyTreeModel::propertyText(result.value(key), 4));
    }
}

// Replaces QDialog::accept, so the dialog closes as accepted only through the last line, once the
// lithology has been added.
void LithologyCreatorDlg::accept()
{
    CALL_STACK_SCOPE("LithologyCreatorDlg::accept");
    if (!m_catalogue)
        return;
    const QString name = m_name->text();
    // ":" would make the name a path, blanks at its edges another name that looks the same.
    if (!LithologyTreeModel::isValidLeafName(name)) {
        LithologyPrompts::instance()->warning(
            nullptr, QStringLiteral("Aviso..."),
            QObject::tr("O nome \"%1\" não é válido: não pode conter \":\" nem começar ou terminar com espaços.").arg(name));
        return;
    }
    // Taken as stored or as shown in the interface language: two rows would read the same.
    for (const Lithology &l : m_catalogue->lithologyMap()) {
        if (l.name() == name || l.displayName() == name) {
            LithologyPrompts::instance()->warning(nullptr, QStringLiteral("Aviso..."),
                                                  QObject::tr("Já existe uma litologia nomeada %1.").arg(name));
            return;
        }
    }
    // The counter is process-wide: skip ids this catalogue already holds.
    int id = Lithology::nextId(-1);
    // If the counter hands out 12, 13 and 14 and the catalogue holds 12 and 13, the loop ends with
    // 14. It also ends at the first id above kMaxOrdinaryId, which the next test reports as a full
    // catalogue.
    while (m_catalogue->lithologyMap().contains(id) && id <= Lithology::kMaxOrdinaryId)
        id = Lithology::nextId(-1);
    if (id > Lithology::kMaxOrdinaryId) {
        LithologyPrompts::instance()->warning(nullptr, QStringLiteral("Aviso..."),
                                              QObject::tr("O catálogo não comporta mais litologias."));
        return;
    }
    const LithologyPattern *pattern = m_catalogue->pattern(m_pattern->currentText());
    // With no matching pattern the lithology gets an empty pattern name. With no colour selected
    // the item data is empty, and QColor::fromString returns an invalid colour.
    Lithology lithology(id, -1, name, m_abbreviation->text(),
                        pattern ? pattern->name() : QString(), QColor::fromString(m_color->currentData().toString()));
    const QList<LithologyPropertyName> &names = lithologyPropertyNames();
    for (int row = 0; row < names.size(); ++row) {
        double value = 0;
        // A row whose text does not read as a number sets nothing, so "not given" stays distinct
        // from an entered 0.
        if (qtReadNumber(m_properties->item(row, 1)->text(), &value))
            lithology.setPhysicalPropertyValue(names.at(row).id, value);
    }
    m_catalogue->treeModel()->addLithology(lithology);
    QDialog::accept();
}

/*
 * Lets the user choose the picture, size and corner of a map's compass rose and the corner of its
 * graphic scale. The constructor builds the widgets, fills them from the two objects and then
 * connects the buttons; the objects change only in okRequested, once the two positions differ.
 * Either object may be null, and its share of the filling and writing is then skipped. Positions
 * travel as the numbers 0 to 4, which are both combo box index and item data.
 */
#include "pdmvGeoConfigDlg.h"

#include "callStack.h"
#include "pdmvCompassRoseImage.h"
#include "pdmvGeoGraphicScale.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The returned row has no owner until addLayout takes it, so each caller must add it to a layout.
// The field is only placed here; the callers create it with its parent.
QHBoxLayout *geoConfigRow(const QString &name, const QString &label, QWidget *field, QWidget *parent)
{
    auto *row = new QHBoxLayout;
    row->setObjectName(name);
    row->addWidget(new QLabel(label, parent));
    row->addWidget(field);
    return row;
}
} // namespace

PdmvGeoConfigDlg::PdmvGeoConfigDlg(PdmvCompassRoseImage *compassRose, PdmvGeoGraphicScale *graphicScale,
                                   QWidget *parent)
    : QDialog(parent), m_compassRose(compassRose), m_graphicScale(graphicScale)
{
    CALL_STACK_SCOPE("PdmvGeoConfigDlg::PdmvGeoConfigDlg");
    setObjectName(QStringLiteral("PdmvGeoConfigDlg"));
    setWindowTitle(tr("Configurações do visualizador de mapas"));
    resize(317, 355);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));

    auto *roseBox = new QGroupBox(tr("Rosa dos Ventos"), this);
    roseBox->setObjectName(QStringLiteral("groupBox"));
    auto *roseLayout = new QVBoxLayout(roseBox);
    roseLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    m_pictures = new QListWidget(roseBox);
    m_pictures->setObjectName(QStringLiteral("listWidget"));
    m_pictures->setIconSize(QSize(128, 128));
    m_pictures->setFlow(QListView::LeftToRight);
    m_pictures->setWrapping(true);
    m_pictures->setResizeMode(QListView::Adjust);
    m_pictures->setLayoutMode(QListView::SinglePass);
    m_pictures->setSpacing(10);
    // Switching the mode changes only those QListView properties not yet set, so the flow,
    // wrapping and spacing given above survive it.
    m_pictures->setViewMode(QListView::IconMode);
    m_pictures->setWordWrap(true);
    roseLayout->addWidget(m_pictures);
    m_rosePosition = new QComboBox(roseBox);
    m_rosePosition->setObjectName(QStringLiteral("compassRosePositionComboBox"));
    m_rosePosition->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    roseLayout->addLayout(
        geoConfigRow(QStringLiteral("horizontalLayout"), tr("Posicionamento:"), m_rosePosition, roseBox));
    m_factor = new QSpinBox(roseBox);
    m_factor->setObjectName(QStringLiteral("factorSpinBox"));
    // Must be in place before fillFromObjects sets the factor, since QSpinBox clamps to the range
    // it has at that moment: under its default of 0 to 99, a factor of 150 would become 99.
    m_factor->setRange(25, 300);
    m_factor->setSuffix(QStringLiteral("%"));
    m_factor->setToolTip(tr("Proporção da imagem em relação ao visualizador."));
    roseLayout->addLayout(
        geoConfigRow(QStringLiteral("horizontalLayout_3"), tr("Tamanho da imagem:"), m_factor, roseBox));
    layout->addWidget(roseBox);

    auto *scaleBox = new QGroupBox(tr("Escala Gráfica"), this);
    scaleBox->setObjectName(QStringLiteral("groupBox_2"));
    auto *scaleLayout = new QVBoxLayout(scaleBox);
    scaleLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    m_scalePosition = new QComboBox(scaleBox);
    m_scalePosition->setObjectName(QStringLiteral("graphicScalePositionComboBox"));
    m_scalePosition->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    scaleLayout->addLayout(
        geoConfigRow(QStringLiteral("horizontalLayout_4"), tr("Posicionamento:"), m_scalePosition, scaleBox));
    layout->addWidget(scaleBox);

    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->addStretch();
    auto *ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName(QStringLiteral("okBtn"));
    auto *cancel = new QPushButton(tr("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("cancelBtn"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    fillFromObjects();
    connect(ok, &QPushButton::clicked, this, &PdmvGeoConfigDlg::okRequested);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

PdmvGeoConfigDlg::~PdmvGeoConfigDlg() = default;

// Must run once, after the widgets exist: the entries are appended, so a second call would double
// them.
void PdmvGeoConfigDlg::fillFromObjects()
{
    CALL_STACK_SCOPE("PdmvGeoConfigDlg::fillFromObjects");
    const QStringList positions{tr("Não visualizar"), tr("Canto superior esquerdo"), tr("Canto superior direito"),
                                tr("Canto inferior esquerdo"), tr("Canto inferior direito")};
    // Index and stored code are equal for each entry. setCurrentIndex below takes the position as
    // an index and okRequested reads the code back, so a reordered list must keep the two in step:
    // 3 is the lower left corner both ways.
    for (QComboBox *box : {m_rosePosition, m_scalePosition})
        for (int code = 0; code < positions.size(); ++code)
            box->addItem(QIcon(), positions.at(code), code);
    if (m_compassRose)
        m_rosePosition->setCurrentIndex(m_compassRose->position());
    if (m_graphicScale)
        m_scalePosition->setCurrentIndex(m_graphicScale->position());
    // Picture and factor belong to the rose alone; the scale's position is already set by now.
    if (!m_compassRose)
        return;
    for (const auto &entry : m_compassRose->imageTable()) {
        // Ignoring the aspect ratio gives the pictures the same square shape. A file that can't be
        // read yields a null pixmap and an item with an empty icon, which still carries its key.
        const QPixmap picture = QPixmap(QString::fromStdString(entry.second))
                                    .scaled(150, 150, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        auto *item = new QListWidgetItem(QIcon(picture), QString());
        // The item has no text, so this key is its only link back to the table; okRequested reads
        // it.
        item->setData(Qt::UserRole, entry.first);
        m_pictures->addItem(item);
        if (entry.first == m_compassRose->imageKey())
            m_pictures->setCurrentItem(item);
    }
    m_factor->setValue(m_compassRose->factor());
}

void PdmvGeoConfigDlg::okRequested()
{
    CALL_STACK_SCOPE("PdmvGeoConfigDlg::okRequested");
    const int rose = m_rosePosition->currentData().toInt();
    const int scale = m_scalePosition->currentData().toInt();
    // Checked before any write: two equal corners, say 2 and 2, leave both objects as they were
    // and the dialog open.
    if (rose == scale) {
        QMessageBox::warning(this, tr("Erro"), tr("A posição da rosa dos ventos deve ser diferente ao da escala gráfica."),
                             QMessageBox::Ok);
        return;
    }
    if (m_compassRose) {
        // An empty table leaves no current item. A choice equal to the rose's present key skips
        // setImage.
        const QListWidgetItem *current = m_pictures->currentItem();
        if (current && current->data(Qt::UserRole).toInt() != m_compassRose->imageKey())
            m_compassRose->setImage(current->data(Qt::UserRole).toInt());
        m_compassRose->setPosition(rose);
        m_compassRose->setFactor(m_factor->value());
    }
    if (m_graphicScale)
        m_graphicScale->setPosition(scale);
    accept();
}

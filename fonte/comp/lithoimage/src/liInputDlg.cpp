#include "liInputDlg.h"

#include "liImageArea.h"
#include "liImageOps.h"
#include "liLegendItem.h"
#include "liLegendListWidget.h"
#include "liInputConfig.h"
#include "liInputLegend.h"
#include "liMappingFile.h"
#include "liPixeltool.h"
#include "lithology.h"
#include "lithologyManagerBase.h"
#include "lithologyPrompts.h"
#include "lithologyTree.h"
#include "lithologyTreeModel.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmSemanticManager.h"
#include "pdmfmAppFolders.h"
#include "pdmfmEditImageWdg.h"
#include "pdmfmImageManager.h"
#include "qtBusyProgressBar.h"
#include "qtNumberText.h"
#include "unitComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString liCriticalMemoryText()
{
    return LiInputDlg::tr("Não há mais memória disponível.\nÉ altamente recomendável salvar o projeto e fechar o aplicativo.");
}

void liShowFileName(QLabel *label, const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    label->setText(label->fontMetrics().elidedText(name, Qt::ElideRight, std::max(label->width(), 40)));
    label->setToolTip(path);
}

} // namespace

LiInputDlg::LiInputDlg(PdmDataManager *dataManager, PdmfmImageManager *imageManager,
                       LithologyManagerBase *lithologyManager, PdmSemanticManager *semanticManager, QWidget *parent)
    : QDialog(parent)
    , m_dataManager(dataManager)
    , m_imageManager(imageManager)
    , m_lithologyManager(lithologyManager)
    , m_semanticManager(semanticManager)
    , m_parameters(LiParameters::interpreter())
    , m_classifier(m_parameters)
{
    setObjectName(QStringLiteral("LiInputDlg"));
    setWindowTitle(tr("Interpretador de litoimagem"));
    resize(914, 549);

    // Left column: the legend and track controls.
    m_legendGroup = new QGroupBox(tr("Legenda"), this);
    m_legendGroup->setObjectName(QStringLiteral("legendGroup"));
    m_legendGroup->setMaximumWidth(251);
    m_selectLegend = new QPushButton(tr("Selecionar legenda"), m_legendGroup);
    m_selectLegend->setObjectName(QStringLiteral("selectLegend"));
    m_legendName = new QLabel(m_legendGroup);
    m_legendName->setObjectName(QStringLiteral("legendName"));
    m_configBtn = new QPushButton(tr("Configuração"), m_legendGroup);
    m_configBtn->setObjectName(QStringLiteral("configBtn"));
    m_showLegendBtn = new QPushButton(tr("Mostrar Legenda"), m_legendGroup);
    m_showLegendBtn->setObjectName(QStringLiteral("showLegend"));
    auto *legendLayout = new QGridLayout(m_legendGroup);
    legendLayout->addWidget(m_selectLegend, 0, 0, 1, 2);
    legendLayout->addWidget(m_legendName, 1, 0, 1, 2);
    legendLayout->addWidget(m_configBtn, 2, 0);
    legendLayout->addWidget(m_showLegendBtn, 2, 1);

    m_trackGroup = new QGroupBox(tr("Perfil"), this);
    m_trackGroup->setObjectName(QStringLiteral("trackGroup"));
    m_trackGroup->setMaximumWidth(251);
    m_selectTrack = new QPushButton(tr("Selecionar perfil"), m_trackGroup);
    m_selectTrack->setObjectName(QStringLiteral("selectTrack"));
    m_trackName = new QLabel(m_trackGroup);
    m_trackName->setObjectName(QStringLiteral("trackName"));
    auto *unitLbl = new QLabel(tr("Unidade:"), m_trackGroup);
    unitLbl->setObjectName(QStringLiteral("unitLbl"));
    m_unitCmb = new QComboBox(m_trackGroup);
    m_unitCmb->setObjectName(QStringLiteral("unitCmb"));
    auto *upperLimitLbl = new QLabel(tr("Limite superior:"), m_trackGroup);
    upperLimitLbl->setObjectName(QStringLiteral("upperLimitLbl"));
    m_upperLimitLed = new QLineEdit(m_trackGroup);
    m_upperLimitLed->setObjectName(QStringLiteral("upperLimitLed"));
    auto *lowerLimitLbl = new QLabel(tr("Limite inferior:"), m_trackGroup);
    lowerLimitLbl->setObjectName(QStringLiteral("lowerLimitLbl"));
    m_lowerLimitLed = new QLineEdit(m_trackGroup);
    m_lowerLimitLed->setObjectName(QStringLiteral("lowerLimitLed"));
    m_editTrack = new QPushButton(tr("Editar Perfil"), m_trackGroup);
    m_editTrack->setObjectName(QStringLiteral("editTrack"));
    m_editTrack->setCheckable(true);
    m_classify = new QPushButton(tr("Classificar"), m_trackGroup);
    m_classify->setObjectName(QStringLiteral("classify"));
    m_next = new QPushButton(tr("Verificar"), m_trackGroup);
    m_next->setObjectName(QStringLiteral("next"));
    m_classifyPgb = new QProgressBar(m_trackGroup);
    m_classifyPgb->setObjectName(QStringLiteral("classifyPgb"));
    auto *trackLayout = new QGridLayout(m_trackGroup);
    trackLayout->addWidget(m_selectTrack, 0, 0, 1, 2);
    trackLayout->addWidget(m_trackName, 1, 0, 1, 2);
    trackLayout->addWidget(unitLbl, 2, 0);
    trackLayout->addWidget(m_unitCmb, 2, 1);
    trackLayout->addWidget(upperLimitLbl, 3, 0);
    trackLayout->addWidget(m_upperLimitLed, 3, 1);
    trackLayout->addWidget(lowerLimitLbl, 4, 0);
    trackLayout->addWidget(m_lowerLimitLed, 4, 1);
    trackLayout->addWidget(m_editTrack, 5, 0, 1, 2);
    trackLayout->addWidget(m_classify, 6, 0);
    trackLayout->addWidget(m_next, 6, 1);
    trackLayout->addWidget(m_classifyPgb, 7, 0, 1, 2);

    m_zoomCheck = new QCheckBox(tr("Habilitar zoom"), m_trackGroup);
    m_zoomCheck->setObjectName(QStringLiteral("zoomCheck"));
    trackLayout->addWidget(m_zoomCheck, 8, 0, 1, 2);
    m_zoomGroupBox = new QGroupBox(this);
    m_zoomGroupBox->setObjectName(QStringLiteral("zoomGroupBox"));
    m_zoomGroupBox->setMinimumSize(251, 170);
    m_zoomGroupBox->setMaximumWidth(251);
    m_zoomArea = new LiPixeltool(m_zoomGroupBox);
    m_zoomArea->setObjectName(QStringLiteral("zoomArea"));
    m_zoomArea->setMinimumSize(231, 130);
    auto *zoomLayout = new QVBoxLayout(m_zoomGroupBox);
    zoomLayout->addWidget(m_zoomArea);
    m_zoomGroupBox->hide();

    auto *left = new QVBoxLayout;
    left->addWidget(m_legendGroup);
    left->addWidget(m_trackGroup);
    left->addStretch(1);
    left->addWidget(m_zoomGroupBox);

    // The track view above the segment's code and swatch.
    auto *trackViewGroup = new QGroupBox(this);
    m_trackScrollArea = new QScrollArea(trackViewGroup);
    m_trackScrollArea->setObjectName(QStringLiteral("trackScrollArea"));
    m_trackScrollArea->setWidgetResizable(true);
    m_trackImgArea = new LiImageArea;
    m_trackImgArea->setObjectName(QStringLiteral("trackImgArea"));
    m_trackScrollArea->setWidget(m_trackImgArea);
    m_trackScrollArea->setBackgroundRole(QPalette::Midlight);
    m_editLitoFrame = new QFrame(trackViewGroup);
    auto *editLitoFrame = m_editLitoFrame;
    editLitoFrame->setObjectName(QStringLiteral("editLitoFrame"));
    editLitoFrame->setFrameShape(QFrame::StyledPanel);
    editLitoFrame->setFrameShadow(QFrame::Raised);
    editLitoFrame->setBackgroundRole(QPalette::Midlight);
    editLitoFrame->setAutoFillBackground(true);
    auto *label = new QLabel(tr("Litologia selecionada:"), editLitoFrame);
    label->setObjectName(QStringLiteral("label"));
    m_editLitoCode = new QLineEdit(editLitoFrame);
    m_editLitoCode->setObjectName(QStringLiteral("editLitoCode"));
    m_editLitoPatternArea = new QLabel(editLitoFrame);
    m_editLitoPatternArea->setObjectName(QStringLiteral("editLitoPatternArea"));
    m_editLitoPatternArea->setMinimumSize(50, 50);
    m_editLitoPatternArea->setStyleSheet(QStringLiteral("border: 1px solid darkgray;"));
    auto *editLayout = new QHBoxLayout(editLitoFrame);
    editLayout->addWidget(label);
    editLayout->addWidget(m_editLitoCode);
    editLayout->addWidget(m_editLitoPatternArea);
    auto *trackViewLayout = new QVBoxLayout(trackViewGroup);
    trackViewLayout->addWidget(m_trackScrollArea, 1);
    trackViewLayout->addWidget(editLitoFrame);
    // The cutting editor takes the place of the track view while cutting.
    m_editTrackArea = new PdmfmEditImageWdg(trackViewGroup);
    m_editTrackArea->setObjectName(QStringLiteral("editTrackArea"));
    m_editTrackArea->setCutOptions(PdmfmEditImageWdg::CutLeft | PdmfmEditImageWdg::CutRight
                                   | PdmfmEditImageWdg::CutTop | PdmfmEditImageWdg::CutBase);
    trackViewLayout->addWidget(m_editTrackArea, 1);
    m_editTrackArea->hide();

    // The legend list above the catalogue tree, and the mapping files' buttons.
    auto *legendViewGroup = new QGroupBox(this);
    auto *listSplitter = new QSplitter(Qt::Vertical, legendViewGroup);
    m_legendListWidget = new LiLegendListWidget(listSplitter);
    m_legendListWidget->setObjectName(QStringLiteral("legendListWidget"));
    m_lithoTree = new LithologyTree(listSplitter);
    m_lithoTree->setObjectName(QStringLiteral("lithoTree"));
    QFont treeFont = m_lithoTree->font();
    treeFont.setKerning(true);
    m_lithoTree->setFont(treeFont);
    m_lithoTree->setDragDropMode(QAbstractItemView::DragOnly);
    m_lithoTree->setDragEnabled(true);
    m_lithoTree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_loadLegendMapping = new QToolButton(legendViewGroup);
    m_loadLegendMapping->setObjectName(QStringLiteral("loadLegendMapping"));
    m_loadLegendMapping->setText(QStringLiteral("L"));
    m_loadLegendMapping->setIcon(QIcon(QStringLiteral(":/lithologyImporter/lithologyImporter_icons/lithoImporterOpen.png")));
    m_loadLegendMapping->setToolTip(tr("<html><head/><body><p>Carregar mapeamento de litologias</p></body></html>"));
    m_saveLegendMapping = new QToolButton(legendViewGroup);
    m_saveLegendMapping->setObjectName(QStringLiteral("saveLegendMapping"));
    m_saveLegendMapping->setText(QStringLiteral("S"));
    m_saveLegendMapping->setIcon(QIcon(QStringLiteral(":/lithologyImporter/lithologyImporter_icons/lithoImporterSave.png")));
    m_saveLegendMapping->setToolTip(tr("<html><head/><body><p>Salvar mapeamento de litologias</p></body></html>"));
    auto *mappingRow = new QHBoxLayout;
    mappingRow->addStretch(1);
    mappingRow->addWidget(m_loadLegendMapping);
    mappingRow->addWidget(m_saveLegendMapping);
    auto *legendViewLayout = new QVBoxLayout(legendViewGroup);
    legendViewLayout->addWidget(listSplitter, 1);
    legendViewLayout->addLayout(mappingRow);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(trackViewGroup);
    splitter->addWidget(legendViewGroup);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    // Room for the widest legend icon and its text; the rest goes to the track view.
    legendViewGroup->setMinimumWidth(260);
    splitter->setSizes({400, 260});

    m_cancel = new QPushButton(tr("Cancelar"), this);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_cancel->setAutoDefault(false);
    m_createCurve = new QPushButton(tr("Finalizar"), this);
    m_createCurve->setObjectName(QStringLiteral("createCurve"));
    m_createCurve->setDefault(false);
    m_createCurve->setAutoDefault(false);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(m_cancel);
    bottom->addWidget(m_createCurve);

    auto *top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(splitter, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    m_unitCombo = new UnitComboBox(m_unitCmb, this, true, Unit(QStringLiteral("m")).category());
    m_unitCombo->setText(QString());
    m_progress = new QtBusyProgressBar(m_classifyPgb, nullptr, this);

    if (m_lithologyManager) {
        auto *proxy = new LithologyTreeProxyModel(LithologyTreeProxyModel::NameColumnOnly, this);
        proxy->setSourceModel(m_lithologyManager->treeModel());
        proxy->setPatternDecoration(true);
        m_lithoTree->setModel(proxy);
        m_lithoTree->expandAll();
    }
    m_legendListWidget->setCatalogue(m_lithologyManager, m_lithoTree);
    m_classifyPgb->hide();

    for (QWidget *w : std::initializer_list<QWidget *>{m_configBtn, m_showLegendBtn, m_editTrack, m_unitCmb, m_upperLimitLed, m_lowerLimitLed, m_classify, m_next,
                                                       m_editLitoCode, m_createCurve})
        w->setEnabled(false);

    connect(m_trackImgArea, &LiImageArea::segmentSelected, this, &LiInputDlg::whenSegmentSelected);
    connect(m_legendListWidget, &LiLegendListWidget::lithologyDroped, this, &LiInputDlg::drawClassification);
    connect(m_selectLegend, &QPushButton::clicked, this, &LiInputDlg::selectLegend_clicked);
    connect(m_selectTrack, &QPushButton::clicked, this, &LiInputDlg::selectTrack_clicked);
    connect(m_classify, &QPushButton::clicked, this, &LiInputDlg::classify_clicked);
    connect(m_next, &QPushButton::clicked, this, &LiInputDlg::next_clicked);
    connect(m_createCurve, &QPushButton::clicked, this, &LiInputDlg::createCurve_clicked);
    connect(m_editLitoCode, &QLineEdit::editingFinished, this, &LiInputDlg::editLitoCode_editingFinished);
    connect(m_saveLegendMapping, &QToolButton::clicked, this, &LiInputDlg::saveMapping_clicked);
    connect(m_loadLegendMapping, &QToolButton::clicked, this, &LiInputDlg::loadMapping_clicked);
    connect(m_cancel, &QPushButton::clicked, this, &LiInputDlg::reject);
    connect(m_zoomCheck, &QCheckBox::clicked, this, &LiInputDlg::zoomCheck_clicked);
    connect(m_showLegendBtn, &QPushButton::clicked, this, &LiInputDlg::showLegend_clicked);
    connect(m_configBtn, &QPushButton::clicked, this, &LiInputDlg::configBtn_clicked);
    connect(m_editTrack, &QPushButton::toggled, this, &LiInputDlg::editTrack_clicked);
    connect(m_editTrackArea, &PdmfmEditImageWdg::canceled, this, &LiInputDlg::setTrackAreaVisible);
    connect(m_editTrackArea, &PdmfmEditImageWdg::confirmed, this, &LiInputDlg::changeTrackAreaImage);
    connect(m_zoomArea, &LiPixeltool::grabFailed, this, &LiInputDlg::whenGrabFailed);
}

LiInputDlg::~LiInputDlg() = default;

LiSharedImage LiInputDlg::loadPicture(const QString &path, const QString &failure)
{
    QString reason;
    const LiSharedImage picture = lithoimage::loadPicture(path, &reason);
    if (picture->isNull()) {
        QString text = failure.arg(path);
        if (!reason.isEmpty())
            text += reason;
        LithologyPrompts::instance()->critical(this, tr("Erro"), text);
    }
    return picture;
}

void LiInputDlg::selectLegend_clicked()
{
    const QString path = m_imageManager ? m_imageManager->selectImage(nullptr, PdmSharedWell(), false, this) : QString();
    if (path.isEmpty())
        return;
    // A failed load leaves the null picture held: "Classificar" refuses it.
    m_legendPicture = loadPicture(path, tr("Erro carregando arquivo com legenda de litologias: \n %1 \n"));
    liShowFileName(m_legendName, path);
    if (m_legendPicture->isNull())
        return;
    m_showLegendBtn->setEnabled(true);
    m_configBtn->setEnabled(true);
    m_classify->setEnabled(m_trackPicture && !m_trackPicture->isNull());
    updateLegend();
}

void LiInputDlg::updateLegend()
{
    if (!m_legendPicture || m_legendPicture->isNull()) {
        LithologyPrompts::instance()->critical(this, tr("Erro"), tr("Nenhuma imagem de legenda selecionada.\n"));
        return;
    }
    m_legend = m_classifier.segmentLegend(m_legendPicture, 0xFFFFFFFFu, m_minSearchWidth, m_minSearchHeight,
                                          m_searchBorder);
    m_classifier.prepareLegend(m_legend);
    if (m_legend.size() >= 40)
        LithologyPrompts::instance()->warning(
            this, tr("Atenção"),
            tr("Foi identificada uma quantidade elevada de litologias. Verifique as configurações avançadas para ver se o tamanho de busca da imagem está adequado, caso contrário, aumente os valores.\n"));
    else if (m_legend.isEmpty())
        LithologyPrompts::instance()->warning(
            this, tr("Atenção"),
            tr("Nenhuma litologia foi identificada. Verifique as configurações avançadas e veja se o tamanho de busca da imagem está adequado, caso contrário, diminua os valores.\n"));
    m_legendListWidget->setLegend(m_legend, m_showLegend, m_showBinaryImage);
}

void LiInputDlg::selectTrack_clicked()
{
    QString imageId;
    const QString path = m_imageManager ? m_imageManager->selectImage(&imageId, PdmSharedWell(), false, this) : QString();
    if (path.isEmpty())
        return;
    m_trackPicture = loadPicture(path, tr("Erro carregando arquivo com o perfil de litologias: \n %1 \n"));
    if (m_trackPicture->isNull())
        return;
    if (!imageId.isEmpty()) {
        double upper = -999;
        double lower = -999;
        Unit unit;
        if (m_imageManager->verticalProperties(imageId, &upper, &lower, &unit, nullptr)) {
            m_upperLimit = upper;
            m_lowerLimit = lower;
            m_depthUnit = unit;
            if (upper != -999)
                m_upperLimitLed->setText(QString::number(upper, 'g', 6));
            if (lower != -999)
                m_lowerLimitLed->setText(QString::number(lower, 'g', 6));
            if (!unit.isNull())
                m_unitCombo->setUnit(unit);
        }
    }
    m_trackImgArea->setImage(QPixmap(), LiSegmentList());
    showTrack();
    liShowFileName(m_trackName, path);
    m_next->setEnabled(false);
    m_createCurve->setEnabled(false);
    m_unitCmb->setEnabled(true);
    m_upperLimitLed->setEnabled(true);
    m_lowerLimitLed->setEnabled(true);
    m_editTrack->setEnabled(true);
    m_classify->setEnabled(!m_legend.isEmpty());
}

void LiInputDlg::showTrack()
{
    QImage shown = *m_trackPicture;
    const int width = m_trackScrollArea->viewport()->width();
    if (width > 0 && shown.width() > width)
        shown = shown.scaledToWidth(width, Qt::FastTransformation);
    m_trackImgArea->setImage(QPixmap::fromImage(shown), LiSegmentList());
}

void LiInputDlg::classify_clicked()
{
    if (m_legend.isEmpty() && (!m_legendPicture || m_legendPicture->isNull())) {
        LithologyPrompts::instance()->critical(this, tr("Erro"), tr("Nenhuma imagem de legenda selecionada.\n"));
        return;
    }
    if (!m_trackPicture || m_trackPicture->isNull()) {
        LithologyPrompts::instance()->critical(this, tr("Erro"), tr("Nenhuma imagem de perfil selecionada.\n"));
        return;
    }
    if (m_legend.isEmpty()) {
        m_legend = m_classifier.segmentLegend(m_legendPicture, 0xFFFFFFFFu, m_minSearchWidth, m_minSearchHeight,
                                              m_searchBorder);
        m_classifier.prepareLegend(m_legend);
        m_legendListWidget->setLegend(m_legend, m_showLegend, m_showBinaryImage);
    }
    m_rowClasses.clear();
    m_segments.clear();
    m_currentSegment.reset();
    m_searchCursor = 0;
    m_classifier.classify(m_trackPicture, m_legend, m_progress, &m_rowClasses, &m_segments);
    drawClassification();
    // Without separator rows the whole track is one interval: said, with where to look.
    if (m_segments.size() == 1)
        LithologyPrompts::instance()->warning(
            this, tr("Atenção"),
            tr("Nenhuma linha separadora foi encontrada no perfil: ele foi classificado como um único intervalo. "
               "Verifique nas configurações avançadas a cor das linhas que separam os intervalos.\n"));
    m_next->setEnabled(true);
    m_createCurve->setEnabled(true);
    m_editLitoCode->setEnabled(true);
}

void LiInputDlg::drawClassification()
{
    if (!m_trackPicture || m_rowClasses.isEmpty())
        return;
    m_trackImgArea->setImage(QPixmap(), LiSegmentList());
    QString message;
    const QImage picture = LiClassifier::drawClassification(m_trackPicture, m_segments, m_rowClasses, m_legend,
                                                            m_lithologyManager, &message);
    if (picture.isNull())
        LithologyPrompts::instance()->critical(this, tr("Erro"), message);
    m_trackImgArea->setImage(QPixmap::fromImage(picture), m_segments);
}

void LiInputDlg::whenSegmentSelected(LiSegment *segment)
{
    m_currentSegment.reset();
    for (const LiSharedSegment &s : m_segments) {
        if (s.data() == segment)
            m_currentSegment = s;
    }
    if (!m_currentSegment) {
        m_editLitoCode->clear();
        m_editLitoPatternArea->setPixmap(QPixmap());
        return;
    }
    QImage swatch(48, 48, QImage::Format_RGB32);
    if (swatch.isNull()) {
        LithologyPrompts::instance()->critical(this, tr("Erro crítico"), liCriticalMemoryText());
        return;
    }
    swatch.fill(Qt::white);
    QPainter painter(&swatch);
    const LiSharedLegendItem item = m_legend.value(m_currentSegment->number);
    if (m_currentSegment->number == -1 || !item) {
        // A number the legend no longer has shows as unclassified.
        painter.setBrush(Qt::black);
        m_editLitoCode->setText(QString::number(m_currentSegment->number));
    } else {
        const QImage pattern = LiClassifier::patternImage(m_lithologyManager, item->lithologyId);
        if (!pattern.isNull())
            painter.setBrush(QBrush(pattern));
        else
            painter.setBrush(QColor::fromRgba(item->colour));
        m_editLitoCode->setText(QString::number(item->number));
    }
    painter.drawRect(0, 0, 47, 47);
    painter.end();
    m_editLitoPatternArea->setPixmap(QPixmap::fromImage(swatch));
}

void LiInputDlg::editLitoCode_editingFinished()
{
    if (!m_currentSegment) {
        m_editLitoCode->clear();
    } else {
        bool ok = false;
        const int number = m_editLitoCode->text().trimmed().toInt(&ok);
        if (ok && m_legend.contains(number)) {
            m_currentSegment->number = number;
            const int last = std::min(m_currentSegment->lastRow, int(m_rowClasses.size()) - 1);
            for (int r = std::max(0, m_currentSegment->firstRow); r <= last; ++r)
                m_rowClasses[r] = number;
            drawClassification();
        }
    }
    const bool blocked = m_editLitoCode->blockSignals(true);
    whenSegmentSelected(m_currentSegment.data());
    m_editLitoCode->blockSignals(blocked);
}

bool LiInputDlg::findUnclassified(bool fromNext)
{
    const int count = int(m_segments.size());
    int found = -1;
    if (fromNext) {
        for (int i = m_searchCursor + 1; i < count && found < 0; ++i)
            if (m_segments.at(i)->number == -1)
                found = i;
    }
    for (int i = 0; i < count && found < 0; ++i)
        if (m_segments.at(i)->number == -1)
            found = i;
    if (found < 0)
        return false;
    m_searchCursor = found;
    m_trackScrollArea->verticalScrollBar()->setValue(m_segments.at(found)->firstRow);
    m_trackImgArea->selectSegment(m_segments.at(found).data());
    return true;
}

void LiInputDlg::next_clicked()
{
    if (!findUnclassified(true))
        LithologyPrompts::instance()->information(this, tr("Litologias classificadas"),
                                                  tr("Todas as litologias foram classificadas com sucesso."));
}

bool LiInputDlg::depthData(double *upper, double *lower, Unit *unit) const
{
    const bool upperRead = qtReadNumber(m_upperLimitLed->text(), upper);
    const bool lowerRead = qtReadNumber(m_lowerLimitLed->text(), lower);
    if (!upperRead)
        *upper = 0.0;
    if (!lowerRead)
        *lower = 0.0;
    *unit = m_unitCombo->unit();
    const bool wrong = !upperRead || !lowerRead || (*upper == -999 && *lower == -999) || !(*lower > *upper)
        || unit->isNull() || !unit->canConvertTo(Unit(QStringLiteral("m")));
    return !wrong;
}

void LiInputDlg::createCurve_clicked()
{
    LithologyPrompts *prompts = LithologyPrompts::instance();
    if (findUnclassified(true)
        && prompts->question(this, tr("Litologias não classificadas"),
                             tr("Algumas litologias não puderam ser indentificas, deseja rever a classificação?\nSe não for feita a revisão será atribuido o código -1."),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
            == QMessageBox::Yes)
        return;
    QList<int> untied;
    for (const LiSharedSegment &segment : m_segments) {
        const LiSharedLegendItem item = m_legend.value(segment->number);
        if (item && item->lithologyId == -1 && !untied.contains(item->number))
            untied.append(item->number);
    }
    std::sort(untied.begin(), untied.end());
    if (!untied.isEmpty()) {
        QStringList numbers;
        for (int n : untied)
            numbers << QString::number(n);
        prompts->warning(this, tr("Litologias não classificadas"),
                         tr("Alguns itens da legenda, dentre os encontrados no perfil, não foram associados a uma litologia.\n")
                             + tr(" Sem que isso seja feito não é possível continuar o processo de criação da curva.")
                             + tr(" Associe uma litologia aos itens: %1, antes de continuar.").arg(numbers.join(QStringLiteral(", "))));
        return;
    }
    double upper = 0.0;
    double lower = 0.0;
    Unit unit;
    if (!depthData(&upper, &lower, &unit)) {
        prompts->warning(this, tr("Erro nos dados de profundidade"),
                         tr("Há um erro nos dados de profundidade, verifique se os dados foram inseridos corretamente."));
        return;
    }
    m_upperLimit = upper;
    m_lowerLimit = lower;
    m_depthUnit = unit;
    if (!m_dataManager)
        return;
    if (m_curveGroup && !m_curveGroup->well())
        m_dataManager->removeObjectFromMap(m_curveGroup.staticCast<PdmObject>());
    m_curveGroup = m_dataManager->createShared(new PdmCurveGroup(tr("Litologia")));
    auto *index = new PdmIntervalIndex(QStringLiteral("Indice: Litologia"), m_dataManager);
    const PdmSharedIndex sharedIndex = m_dataManager->createShared<PdmIndex>(index);
    auto *curve = new PdmNumericCurve(QStringLiteral("Litologia"), m_dataManager);
    const PdmSharedCurve sharedCurve = m_dataManager->createShared<PdmCurve>(curve);
    m_curveGroup->setIndex(sharedIndex, m_curveGroup);
    m_curveGroup->addCurve(sharedCurve, m_curveGroup);
    if (!m_curveGroup->loadData()) {
        prompts->critical(this, tr("Erro!"), tr("Houve um erro na criação da curva, tente novamente."));
        return;
    }
    index->setUnit(unit);
    if (m_semanticManager)
        sharedCurve->setSemantic(m_semanticManager->semanticByTag(lithologyInternalCodeTag()));
    m_curveGroup->beginUpdate();
    buildRows(upper, lower);
    m_curveGroup->endUpdate();
    accept();
}

void LiInputDlg::buildRows(double upper, double lower)
{
    const PdmSharedIndex sharedIndex = m_curveGroup->index();
    auto *index = qobject_cast<PdmIntervalIndex *>(sharedIndex.data());
    auto *curve = qobject_cast<PdmNumericCurve *>(m_curveGroup->curve(QStringLiteral("Litologia")).data());
    if (!index || !curve)
        return;
    const QList<LiInterval> intervals = lithoimage::rowIntervals(m_rowClasses, upper, lower);
    for (int i = 0; i < intervals.size(); ++i) {
        const LiInterval &interval = intervals.at(i);
        m_curveGroup->addRows(i, 1, -999.0, QString());
        index->topVector()->replace(i, interval.top);
        index->baseVector()->replace(i, interval.base);
        // A class the legend no longer has is written as unclassified.
        const LiSharedLegendItem item = m_legend.value(interval.rowClass);
        curve->replace(i, interval.rowClass >= 0 && item ? item->lithologyId : -1);
    }
}

void LiInputDlg::zoomCheck_clicked()
{
    m_zoomGroupBox->setVisible(m_zoomCheck->isChecked());
}

void LiInputDlg::whenGrabFailed()
{
    // Without the desktop's pixels (Wayland, no screen) the magnifier has nothing to show.
    if (!m_zoomCheck->isEnabled())
        return;
    m_zoomCheck->setChecked(false);
    m_zoomCheck->setEnabled(false);
    m_zoomGroupBox->hide();
    LithologyPrompts::instance()->warning(this, tr("Habilitar zoom"),
                                          tr("Esta sessão não permite capturar a tela: o zoom foi desabilitado."));
}

void LiInputDlg::showLegend_clicked()
{
    auto *viewer = new LiInputLegend(m_legendName->text(), m_legendName->toolTip(), m_legendPicture, this);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->show();
}

void LiInputDlg::configBtn_clicked()
{
    LiInputConfig config(m_parameters.threshold, m_parameters.laplaceFilter, m_showLegend, m_showBinaryImage,
                         m_searchBorder, m_minSearchWidth, m_minSearchHeight, this);
    config.setValues(m_parameters.threshold, m_parameters.laplaceFilter, m_showLegend, m_showBinaryImage);
    if (config.exec() != QDialog::Accepted)
        return;
    m_parameters.threshold = config.threshold();
    m_parameters.laplaceFilter = config.laplaceFilter();
    m_showLegend = config.showLegend();
    m_showBinaryImage = config.showBinaryImage();
    m_minSearchWidth = config.minimumWidth();
    m_minSearchHeight = config.minimumHeight();
    m_searchBorder = config.searchBorder();
    m_classifier.setParameters(m_parameters);
    updateLegend();
}

void LiInputDlg::editTrack_clicked(bool checked)
{
    m_trackScrollArea->setVisible(!checked);
    m_editLitoFrame->setVisible(!checked);
    m_editTrackArea->setImage(m_trackPicture, checked);
    if (!checked)
        setTrackAreaVisible();
}

void LiInputDlg::setTrackAreaVisible()
{
    const bool blocked = m_editTrack->blockSignals(true);
    m_editTrack->setChecked(false);
    m_editTrack->blockSignals(blocked);
    m_editTrackArea->hide();
    m_trackScrollArea->show();
    m_editLitoFrame->show();
}

void LiInputDlg::changeTrackAreaImage(QSharedPointer<QImage> img)
{
    // The limits, the row classes and the segments stay until the next classification.
    if (img && m_trackPicture)
        *m_trackPicture = *img;
    if (m_trackPicture)
        showTrack();
    setTrackAreaVisible();
}

QString LiInputDlg::startFolder() const
{
    return m_appFolders ? m_appFolders->path(QStringLiteral("defaultTemplatePath")) : QDir::homePath();
}

void LiInputDlg::saveMapping_clicked()
{
    const QString path = LithologyPrompts::instance()->saveFileName(this, tr("Salvar mapeamento"), startFolder(),
                                                                    tr("Mapeamento de litologias (*.tlm)"));
    if (path.isEmpty())
        return;
    QString message;
    if (!LiMappingFile::save(path, m_legend, &message))
        LithologyPrompts::instance()->warning(this, tr("Erro salvando arquivo"), message);
}

void LiInputDlg::loadMapping_clicked()
{
    const QString path = LithologyPrompts::instance()->openFileName(this, tr("Abrir mapeamento"), startFolder(),
                                                                    tr("Mapeamento de litologias (*.tlm)"));
    if (path.isEmpty())
        return;
    QString message;
    if (!LiMappingFile::load(path, &m_legend, &message)) {
        LithologyPrompts::instance()->warning(this, tr("Erro abrindo arquivo"), message);
        return;
    }
    m_legendListWidget->setLegend(m_legend, m_showLegend, m_showBinaryImage);
    m_classify->setEnabled(m_trackPicture && !m_trackPicture->isNull());
}

#include "liInputLegend.h"

#include "liImageArea.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

LiInputLegend::LiInputLegend(const QString &text, const QString &toolTip, const LiSharedImage &legend,
                             QWidget *parent)
    : QDialog(parent)
    , m_legend(legend)
{
    setObjectName(QStringLiteral("LiInputLegend"));
    setWindowTitle(tr("Legenda"));
    resize(884, 321);
    auto *name = new QLabel(text, this);
    name->setObjectName(QStringLiteral("_legendName"));
    name->setToolTip(toolTip);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("legendScrollArea"));
    m_scroll->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    m_area = new LiImageArea(contents);
    m_area->setObjectName(QStringLiteral("legendImageArea"));
    auto *contentsLayout = new QVBoxLayout(contents);
    contentsLayout->addWidget(m_area, 0, Qt::AlignCenter);
    m_scroll->setWidget(contents);
    m_zoomIn = new QPushButton(tr("Zoom in"), this);
    m_zoomIn->setObjectName(QStringLiteral("zoomIn"));
    m_zoomOut = new QPushButton(tr("Zoom out"), this);
    m_zoomOut->setObjectName(QStringLiteral("zoomOut"));
    auto *close = new QPushButton(tr("Fechar"), this);
    close->setObjectName(QStringLiteral("close"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_zoomIn);
    buttons->addWidget(m_zoomOut);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(name);
    layout->addWidget(m_scroll, 1);
    layout->addLayout(buttons);
    if (m_legend && !m_legend->isNull())
        m_area->setImage(QPixmap::fromImage(*m_legend), LiSegmentList());
    connect(m_zoomIn, &QPushButton::clicked, this, &LiInputLegend::zoomIn_clicked);
    connect(m_zoomOut, &QPushButton::clicked, this, &LiInputLegend::zoomOut_clicked);
    connect(close, &QPushButton::clicked, this, &LiInputLegend::close_clicked);
}

void LiInputLegend::zoom(double step)
{
    m_scale += step;
    if (m_legend && !m_legend->isNull())
        m_area->setImage(QPixmap::fromImage(m_legend->scaledToWidth(int(m_legend->width() * m_scale),
                                                                    Qt::FastTransformation)),
                         LiSegmentList());
    // The view keeps its middle in sight.
    for (QScrollBar *bar : {m_scroll->horizontalScrollBar(), m_scroll->verticalScrollBar()})
        bar->setValue((bar->minimum() + bar->maximum()) / 2);
}

void LiInputLegend::zoomIn_clicked()
{
    m_zoomOut->setEnabled(true);
    zoom(0.2);
    if (m_scale > 1.6)
        m_zoomIn->setEnabled(false);
}

void LiInputLegend::zoomOut_clicked()
{
    m_zoomIn->setEnabled(true);
    zoom(-0.2);
    if (m_scale < 0.4)
        m_zoomOut->setEnabled(false);
}

void LiInputLegend::close_clicked()
{
    close();
}

#include "liLegendListWidget.h"

#include "liClassifier.h"
#include "liLegendItem.h"
#include "lithology.h"
#include "lithologyManagerBase.h"

#include <QAbstractItemView>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QPainter>

LiLegendListWidget::LiLegendListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setDragDropMode(QAbstractItemView::DropOnly);
    setAcceptDrops(true);
}

void LiLegendListWidget::setCatalogue(LithologyManagerBase *catalogue, QAbstractItemView *catalogueView)
{
    m_catalogue = catalogue;
    m_catalogueView = catalogueView;
}

void LiLegendListWidget::setLegend(const LiLegend &legend, bool showLegend, bool showBinaryImage)
{
    clear();
    m_legend = legend;
    m_showLegend = showLegend;
    m_showBinaryImage = showBinaryImage;
    QSize largest;
    for (auto it = legend.constBegin(); it != legend.constEnd(); ++it) {
        LiLegendItem &item = *it.value();
        const bool showProfile = showBinaryImage && !item.profileValues.isEmpty();
        QImage icon((showLegend ? 106 : 30) + (showProfile ? 76 : 0) + 20, 53, QImage::Format_RGB32);
        icon.fill(Qt::white);
        QPainter painter(&icon);
        const Lithology *lithology = nullptr;
        if (item.lithologyId != -1 && m_catalogue) {
            const auto found = m_catalogue->lithologyMap().constFind(item.lithologyId);
            if (found != m_catalogue->lithologyMap().constEnd())
                lithology = &found.value();
        }
        const QImage pattern = LiClassifier::patternImage(lithology ? m_catalogue : nullptr, item.lithologyId);
        if (!pattern.isNull())
            painter.setBrush(QBrush(pattern));
        else
            painter.setBrush(QColor::fromRgba(item.colour));
        painter.drawRect(10, 10, 20, 32);
        if (showLegend && item.image)
            painter.drawImage(QPoint(45, 10), *item.image, QRect(0, 0, 71, 33));
        if (showProfile)
            painter.drawImage(QPoint(showLegend ? 126 : 45, 10), item.profileImage(), QRect(0, 0, 71, 33));
        painter.end();
        const QString text = item.lithologyId == -1
            ? QString::number(item.number)
            : QStringLiteral("(%1)").arg(item.number) + (lithology ? lithology->displayLeafName() : QString());
        auto *row = new QListWidgetItem(QIcon(QPixmap::fromImage(icon)), text, this);
        row->setData(Qt::UserRole + 1, it.key());
        if (item.lithologyId != -1)
            row->setData(Qt::UserRole, item.lithologyId);
        largest = largest.expandedTo(icon.size());
    }
    setIconSize(largest);
}

void LiLegendListWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->source() && event->source() == m_catalogueView.data())
        event->acceptProposedAction();
    else
        QListWidget::dragEnterEvent(event);
}

void LiLegendListWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->source() && event->source() == m_catalogueView.data() && itemAt(event->position().toPoint()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void LiLegendListWidget::dropEvent(QDropEvent *event)
{
    if (event->source() == this)
        return;
    QListWidgetItem *row = itemAt(event->position().toPoint());
    if (!row || !m_catalogueView || !m_catalogueView->selectionModel()) {
        event->ignore();
        return;
    }
    const QModelIndexList selected = m_catalogueView->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        event->ignore();
        return;
    }
    const int id = selected.first().data(Qt::UserRole).toInt();
    const LiSharedLegendItem item = m_legend.value(row->data(Qt::UserRole + 1).toInt());
    if (!item) {
        event->ignore();
        return;
    }
    item->lithologyId = id;
    setLegend(m_legend, m_showLegend, m_showBinaryImage);
    emit lithologyDroped();
    event->acceptProposedAction();
}

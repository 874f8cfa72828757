#ifndef LILEGENDLISTWIDGET_H
#define LILEGENDLISTWIDGET_H

#include "lithoimageExport.h"
#include "liTypes.h"

#include <QListWidget>
#include <QPointer>

class LithologyManagerBase;
class QAbstractItemView;

// The legend list: one icon per legend item (swatch, cut-out, profile image) with its number
// and tied lithology; a lithology dropped from the catalogue view ties it to the item.
class LITHOIMAGE_EXPORT LiLegendListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit LiLegendListWidget(QWidget *parent = nullptr);

    // Neither is owned: both are observed.
    void setCatalogue(LithologyManagerBase *catalogue, QAbstractItemView *catalogueView);
    void setLegend(const LiLegend &legend, bool showLegend, bool showBinaryImage);

signals:
    void lithologyDroped();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QPointer<QAbstractItemView> m_catalogueView;
    QPointer<LithologyManagerBase> m_catalogue;
    LiLegend m_legend;
    bool m_showLegend = true;
    bool m_showBinaryImage = true;
};

#endif

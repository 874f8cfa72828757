/*
 * Draws small preview icons for catalogue styles and lets the user tick marker types in a check
 * list. Both functions work from a PdmMarkerManagerBase and accept a null one: the icon then stays
 * transparent and the selection reports false. Neither keeps anything between calls.
 */
#include "markerCatalogueWidgets.h"

#include "callStack.h"
#include "pdmMarkerManagerBase.h"
#include "qtCheckListDlg.h"
#include "sgBrush.h"
#include "sgFont.h"
#include "sgPen.h"
#include "sgStyle.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

QIcon MarkerCatalogueWidgets::styleIcon(const PdmMarkerManagerBase *manager, const QString &key,
                                        const QSize &size)
{
    CALL_STACK_SCOPE("MarkerCatalogueWidgets::styleIcon");
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    const PdmSharedSgStyle style = manager ? manager->style(key) : PdmSharedSgStyle();
    // Below 8 pixels in either direction, or without a style, the icon is fully transparent but
    // still has the requested size.
    if (!style || size.width() < 8 || size.height() < 8)
        return QIcon(pixmap);
    QPainter painter(&pixmap);
    const QRect box(1, 1, size.width() - 2, size.height() - 2);
    if (manager->isLayerManager() && style->brush() && style->brush()->fillStyle() != FS_NOFILL)
        painter.fillRect(box, style->brush()->fgColor().toQColor(style->brush()->alpha()));
    if (style->pen() && style->pen()->lineStyle() != LS_NOLINE) {
        painter.setPen(QPen(style->pen()->color().toQColor(), 1));
        // A one-pixel outline covers one pixel more than its rectangle each way, hence the
        // adjustment: for a 16 by 16 icon the box spans pixels 1 to 14, and the outline ends on 14
        // like the fill. Other managers get a horizontal line at mid-height.
        if (manager->isLayerManager())
            painter.drawRect(box.adjusted(0, 0, -1, -1));
        else
            painter.drawLine(box.left(), box.center().y(), box.right(), box.center().y());
    }
    return QIcon(pixmap);
}

bool MarkerCatalogueWidgets::selectMarkerTypes(QWidget *parent, const PdmMarkerManagerBase *manager,
                                               const QSet<QString> &current, QSet<QString> &result)
{
    CALL_STACK_SCOPE("MarkerCatalogueWidgets::selectMarkerTypes");
    // Emptied before current is read, so the two must be different sets. After a cancel the result
    // is empty and the return is false; accepting with nothing ticked gives an empty result and
    // true.
    result.clear();
    if (!manager)
        return false;
    QStringList types = manager->allTypes();
    std::sort(types.begin(), types.end());
    QList<QtCheckListItem> items;
    for (const QString &type : types)
        items.append(QtCheckListDlg::makeItem(type, true, current.contains(type) ? Qt::Checked : Qt::Unchecked));
    QtCheckListDlg dialog(QCoreApplication::translate("PdmMarkerManagerBase", "Tipos"), items, false, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    for (const QString &type : QtCheckListDlg::checkedTexts(dialog.items(), QtCheckListChecked))
        result.insert(type);
    return true;
}

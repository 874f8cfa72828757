/*
 * Builds a group box around an icon list for templates. The constructor fixes the icon and grid
 * sizes after setupUi has created the view, and the view's size hint is worked out from that grid
 * when a layout asks for it.
 */
#include "qtTemplateListWidget.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QListView>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Asks for room for three templates across and two rows of them (QListView's own hint showed
// one and a half); a dialog can still be made smaller.
class QtTemplateListView : public QListView
{
public:
    using QListView::QListView;

    QSize sizeHint() const override
    {
        // The fallback equals the grid the constructor sets, and serves while no grid size has
        // been given.
        const QSize grid = gridSize().isValid() ? gridSize() : QSize(170, 170);
        const int frame = 2 * frameWidth();
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        const int slack = 2 * spacing() + 1;
        // With a 170 pixel grid this is 510 by 340 plus the extras. Only the width has room for a
        // scroll bar, because the icons wrap and the list scrolls vertically.
        return QSize(3 * grid.width() + frame + bar + slack, 2 * grid.height() + frame + slack);
    }
};

} // namespace

void Ui::QtTemplateListWidget::setupUi(QWidget *widget)
{
    widget->setObjectName(QStringLiteral("QtTemplateListWidget"));
    widget->resize(463, 498);
    widget->setWindowTitle(QCoreApplication::translate("QtTemplateListWidget", "Form"));
    verticalLayout_2 = new QVBoxLayout(widget);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    groupTemplates = new QGroupBox(QCoreApplication::translate("QtTemplateListWidget", "Templates:"), widget);
    groupTemplates->setObjectName(QStringLiteral("groupTemplates"));
    verticalLayout = new QVBoxLayout(groupTemplates);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    listView = new QtTemplateListView(groupTemplates);
    listView->setObjectName(QStringLiteral("listView"));
    verticalLayout->addWidget(listView);
    verticalLayout_2->addWidget(groupTemplates);
}

QtTemplateListWidget::QtTemplateListWidget(QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
    const QSize icon(150, 150);
    listView->setViewMode(QListView::IconMode);
    listView->setMovement(QListView::Static);
    listView->setResizeMode(QListView::Adjust);
    listView->setWordWrap(true);
    listView->setIconSize(icon);
    // Makes cells of 170 by 170, leaving 20 pixels beyond the icon in each direction for the text
    // and the gaps.
    listView->setGridSize(icon + QSize(20, 20));
}

#include "qtTemplateListWidget.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QListView>
#include <QVBoxLayout>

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
    listView = new QListView(groupTemplates);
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
    listView->setGridSize(icon + QSize(20, 20));
}

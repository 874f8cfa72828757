#ifndef QTTEMPLATELISTWIDGET_H
#define QTTEMPLATELISTWIDGET_H

#include "qtutilExport.h"

#include <QWidget>

class QGroupBox;
class QListView;
class QVBoxLayout;

namespace Ui {
struct QTUTIL_EXPORT QtTemplateListWidget
{
    QVBoxLayout *verticalLayout_2 = nullptr;
    QGroupBox *groupTemplates = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QListView *listView = nullptr;

    void setupUi(QWidget *widget);
};
} // namespace Ui

// Templates as large icons; the users set their own model on listView.
class QTUTIL_EXPORT QtTemplateListWidget : public QWidget, public Ui::QtTemplateListWidget
{
    Q_OBJECT

public:
    explicit QtTemplateListWidget(QWidget *parent = nullptr);
};

#endif

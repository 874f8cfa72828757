#ifndef APPLICATIONDISPLAYORGPROMPTER_H
#define APPLICATIONDISPLAYORGPROMPTER_H

#include "zornaappExport.h"

#include "displayOrgPrompter.h"

// The organiser's questions as the program's dialogs.
class ZORNAAPP_EXPORT ApplicationDisplayOrgPrompter : public DisplayOrgPrompter
{
public:
    void warning(QWidget *parent, const QString &title, const QString &text) override;
    bool question(QWidget *parent, const QString &title, const QString &text) override;
    bool getText(QWidget *parent, const QString &title, const QString &label, QString &text) override;
    QString chooseDisplayType(const DisplayOrgRegistry *registry, const QString &current, bool withTemplates,
                              QWidget *parent) override;
    int chooseTemplate(const DisplayOrgRegistry *registry, int current, QWidget *parent) override;
};

#endif

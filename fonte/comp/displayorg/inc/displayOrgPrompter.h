#ifndef DISPLAYORGPROMPTER_H
#define DISPLAYORGPROMPTER_H

#include "displayorgExport.h"

#include <QString>

class DisplayOrgRegistry;
class QWidget;

// Everything the organiser asks the user goes through here: the shell answers with its dialogs,
// tests answer from a script.
class DISPLAYORG_EXPORT DisplayOrgPrompter
{
public:
    virtual ~DisplayOrgPrompter();
    virtual void warning(QWidget *parent, const QString &title, const QString &text) = 0;
    // True for Yes.
    virtual bool question(QWidget *parent, const QString &title, const QString &text) = 0;
    // False when cancelled; text holds the initial text and receives the answer.
    virtual bool getText(QWidget *parent, const QString &title, const QString &label, QString &text) = 0;
    // A display type name, or empty when cancelled; withTemplates offers the types that stand for
    // page templates.
    virtual QString chooseDisplayType(const DisplayOrgRegistry *registry, const QString &current, bool withTemplates,
                                      QWidget *parent) = 0;
    // A template index, or -1 when cancelled.
    virtual int chooseTemplate(const DisplayOrgRegistry *registry, int current, QWidget *parent) = 0;
};

#endif

#ifndef PDMSTYLEGUIPROMPTS_H
#define PDMSTYLEGUIPROMPTS_H

#include "pdmstyleguiExport.h"

#include <QString>

class QWidget;

// Where the style dialogs tell and ask the user: message boxes in the program, a recorder in
// tests, so that no modal loop runs there.
class PDMSTYLEGUI_EXPORT PdmStyleGuiPrompts
{
public:
    virtual ~PdmStyleGuiPrompts();

    virtual void information(QWidget *parent, const QString &title, const QString &text);
    virtual void warning(QWidget *parent, const QString &title, const QString &text);
    virtual void critical(QWidget *parent, const QString &title, const QString &text);
    // Boxes the user may silence under key.
    virtual void optionalWarning(QWidget *parent, const QString &key, const QString &title, const QString &text);
    virtual void optionalInformation(QWidget *parent, const QString &key, const QString &title,
                                     const QString &text);
    // The file chosen in Qt's file dialogs; empty when cancelled.
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter);
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter);
    // A Yes/No question (No the default) whose answer the user may remember under key.
    virtual bool question(const QString &key, const QString &title, const QString &text);

    // The installed instance; the message boxes when none is installed.
    static PdmStyleGuiPrompts *instance();
    // Not owned; null puts the message boxes back.
    static void setInstance(PdmStyleGuiPrompts *prompts);
};

#endif

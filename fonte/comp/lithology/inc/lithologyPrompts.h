#ifndef LITHOLOGYPROMPTS_H
#define LITHOLOGYPROMPTS_H

#include "lithologyExport.h"

#include <QColor>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

// Where the lithology dialogs tell and ask the user: message boxes and Qt's file and colour
// dialogs in the program, a recorder in tests.
class LITHOLOGY_EXPORT LithologyPrompts
{
public:
    virtual ~LithologyPrompts();

    virtual void warning(QWidget *parent, const QString &title, const QString &text);
    virtual void critical(QWidget *parent, const QString &title, const QString &text);
    virtual void information(QWidget *parent, const QString &title, const QString &text);
    // buttons and the default as QMessageBox takes them; the button pressed.
    virtual QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton);
    // The same as a box the user may silence under key (the answer then stored).
    virtual QMessageBox::StandardButton optionalQuestion(QWidget *parent, const QString &key, const QString &title,
                                                         const QString &text, QMessageBox::StandardButtons buttons,
                                                         QMessageBox::StandardButton defaultButton);
    // Empty (or no file) when cancelled.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter);
    virtual QStringList openFileNames(QWidget *parent, const QString &caption, const QString &folder,
                                      const QString &filter);
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter);
    // Invalid when cancelled.
    virtual QColor color(QWidget *parent, const QColor &initial, const QString &title);

    // The installed instance; the boxes when none is installed.
    static LithologyPrompts *instance();
    // Not owned; null puts the boxes back.
    static void setInstance(LithologyPrompts *prompts);
};

#endif

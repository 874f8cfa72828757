#ifndef QTOPTIONALMESSAGEBOX_H
#define QTOPTIONALMESSAGEBOX_H

#include "qtutilExport.h"

#include <QMessageBox>
#include <QString>

class QAbstractButton;
class QCheckBox;

// A message box the user may silence: a ticked check box stores the answer under the caller's
// key in the user settings, and later calls return that answer without showing anything.
// Stored values: "N<standard button number>" or "T<text of a button of the caller's>".
class QTUTIL_EXPORT QtOptionalMessageBox : public QMessageBox
{
    Q_OBJECT

public:
    QtOptionalMessageBox(const QString &key, QWidget *parent = nullptr);
    QtOptionalMessageBox(const QString &key, Icon icon, const QString &title, const QString &text,
                         StandardButtons buttons = NoButton, StandardButton cancelButton = NoButton,
                         QWidget *parent = nullptr,
                         Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    ~QtOptionalMessageBox() override;

    // The answer cannot be stored then.
    void hideCheckBox();
    void setCheckBoxText(const QString &text);
    // After exec: the button that answered, or the one named by the stored answer (may be null).
    QAbstractButton *clickedButton() const;
    QCheckBox *checkBoxWidget() const;

    // An empty key forgets every stored answer.
    static void resetMessage(const QString &key);
    static void setSettingsGroup(const QString &group);
    static QString settingsGroup();
    // The settings key of a message key (group + "/" + key).
    static QString settingsKey(const QString &key);

    static StandardButton showMessageBox(QWidget *parent, const QString &key, Icon icon,
                                         const QString &title, const QString &text,
                                         StandardButtons buttons, StandardButton cancelButton,
                                         StandardButton defaultButton);
    static StandardButton information(QWidget *parent, const QString &key, const QString &title,
                                      const QString &text, StandardButtons buttons = Ok,
                                      StandardButton cancelButton = NoButton,
                                      StandardButton defaultButton = NoButton);
    static StandardButton question(QWidget *parent, const QString &key, const QString &title,
                                   const QString &text,
                                   StandardButtons buttons = StandardButtons(Yes | No),
                                   StandardButton cancelButton = No,
                                   StandardButton defaultButton = No);
    static StandardButton warning(QWidget *parent, const QString &key, const QString &title,
                                  const QString &text, StandardButtons buttons = Ok,
                                  StandardButton cancelButton = NoButton,
                                  StandardButton defaultButton = NoButton);

public slots:
    // The StandardButton of the answer; NoButton for a button of the caller's (see clickedButton).
    int exec() override;

private:
    void setupCheckBox();
    QString checkBoxTextFor(QAbstractButton *notRemembered) const;

    QCheckBox *m_checkBox = nullptr;
    QAbstractButton *m_cancelButton = nullptr;
    QString m_checkBoxText;
    QString m_key;
    QAbstractButton *m_clickedButton = nullptr;
};

// Sets the wait cursor for a long operation; a nested one ends with the enclosing one's cursor.
class QTUTIL_EXPORT WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// Shows the arrow cursor while a dialog waits for the user inside a long operation.
class QTUTIL_EXPORT ArrowCursorGuard
{
public:
    ArrowCursorGuard();
    ~ArrowCursorGuard();
    ArrowCursorGuard(const ArrowCursorGuard &) = delete;
    ArrowCursorGuard &operator=(const ArrowCursorGuard &) = delete;
};

#endif

#ifndef QTCOMBOBUTTON_H
#define QTCOMBOBUTTON_H

#include "qtutilExport.h"

#include <QAction>
#include <QDialog>
#include <QString>

class QActionGroup;
class QLineEdit;
class QMenu;
class QPushButton;

// An action with a menu of alternatives; triggering the action repeats the alternative last
// chosen from the menu, whose icon and tool tip it shows.
class QTUTIL_EXPORT QtComboButton : public QAction
{
    Q_OBJECT

public:
    QtComboButton(QObject *parent, const QString &text, const QString &menuTitle, const QString &toolTip);
    ~QtComboButton() override;

    void addAction(QAction *action);
    QAction *currentAction() const { return m_current; }
    QMenu *alternatives() const { return m_menu; }

signals:
    void checkableDisabled(bool disabled);

private slots:
    void clicked();
    void actionChanged(QAction *action);

private:
    QMenu *m_menu;
    QActionGroup *m_group;
    QAction *m_current = nullptr;
};

// Asks for a name on one line, with Ok and a second button of the caller's.
class QTUTIL_EXPORT QtTextInputDialog : public QDialog
{
    Q_OBJECT

public:
    QtTextInputDialog(const QString &title, const QString &secondButtonText, bool requireText,
                      QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    QString text() const;
    QLineEdit *lineEdit() const { return m_edit; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *secondButton() const { return m_second; }

    static QString getText(QWidget *parent, const QString &title, const QString &secondButtonText,
                           bool requireText, bool *ok = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

private slots:
    void checkText(const QString &text);

private:
    QLineEdit *m_edit;
    QPushButton *m_ok;
    QPushButton *m_second;
};

#endif

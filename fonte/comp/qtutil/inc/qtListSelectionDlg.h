#ifndef QTLISTSELECTIONDLG_H
#define QTLISTSELECTIONDLG_H

#include "qtutilExport.h"

#include <QColor>
#include <QDialog>
#include <QModelIndex>
#include <QStringList>

class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QListWidget;
class QTextEdit;
class QVBoxLayout;

namespace Ui {
struct QTUTIL_EXPORT QtListSelectionDlg
{
    QGridLayout *gridLayout = nullptr;
    QListWidget *listWdg = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QLabel *instructionLbl = nullptr;

    void setupUi(QDialog *dialog);
};

struct QTUTIL_EXPORT QtLogDlg
{
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *logDescriptionLbl = nullptr;
    QTextEdit *logTed = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    void setupUi(QDialog *dialog);
};
} // namespace Ui

// Lets the user pick one entry of a sorted list of strings.
class QTUTIL_EXPORT QtListSelectionDlg : public QDialog, public Ui::QtListSelectionDlg
{
    Q_OBJECT

public:
    QtListSelectionDlg(const QString &title, const QStringList &items, const QString &instruction,
                       QWidget *parent = nullptr);

    QStringList selectedItems() const;

private slots:
    void on_listWdg_doubleClicked(const QModelIndex &index);
};

// A coloured report of errors, warnings and information lines.
class QTUTIL_EXPORT QtLogDlg : public QDialog, public Ui::QtLogDlg
{
public:
    explicit QtLogDlg(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void setDescription(const QString &text);
    // Appends text as HTML (not escaped: callers turn their line breaks into "<br>").
    void appendMessage(const QString &text, const QColor &color);
    void appendError(const QString &text);
    void appendWarning(const QString &text);
    void appendInfo(const QString &text);
    int problemCount() const { return m_problemCount; }

    int exec() override;

private:
    int m_problemCount = 0;
};

#endif

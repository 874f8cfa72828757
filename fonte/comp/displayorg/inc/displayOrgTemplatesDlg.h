#ifndef DISPLAYORGTEMPLATESDLG_H
#define DISPLAYORGTEMPLATESDLG_H

#include "displayorgExport.h"

#include <QDialog>

class DisplayOrgRegistry;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;

// Chooses a page template or a display type from the registry's lists, shown as large icons
// with the current entry's description below.
class DISPLAYORG_EXPORT DisplayOrgTemplatesDlg : public QDialog
{
    Q_OBJECT

public:
    DisplayOrgTemplatesDlg(bool displayTypeMode, const DisplayOrgRegistry *registry, const QString &currentName,
                           bool allowTemplateTypes, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // The chosen entry's index in its full list, or -1.
    int selectedIndex() const;
    QListWidget *iconsList() const;
    QTextEdit *descriptionEdit() const;
    QPushButton *okButton() const;
    QPushButton *cancelButton() const;

    // A page template index, or -1 when cancelled.
    static int selectTemplate(const DisplayOrgRegistry *registry, int currentIndex, QWidget *parent);
    // A display type name, or empty when cancelled.
    static QString selectDisplayType(const DisplayOrgRegistry *registry, const QString &currentType,
                                     bool allowTemplateTypes, QWidget *parent);

private slots:
    void changeDescription(int row);

private:
    void setupForm();

    QGroupBox *m_iconsGpb = nullptr;
    QListWidget *m_iconsLst = nullptr;
    QLabel *m_label = nullptr;
    QTextEdit *m_descriptionTed = nullptr;
    QPushButton *m_okBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    bool m_displayTypeMode;
    const DisplayOrgRegistry *m_registry;
};

#endif

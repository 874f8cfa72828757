#ifndef NUMBERSEPARATORDLG_H
#define NUMBERSEPARATORDLG_H

#include "propsguiExport.h"

#include <QChar>
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// "Separadores numéricos": the decimal and thousands characters of the texts of a text curve
// that is turned into a numeric one. It converts nothing itself.
class PROPSGUI_EXPORT NumberSeparatorDlg : public QDialog
{
    Q_OBJECT

public:
    explicit NumberSeparatorDlg(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~NumberSeparatorDlg() override;

    void setSeparators(QChar decimal, QChar group);
    QChar decimalSeparator() const;
    QChar groupSeparator() const;

    // Closing (Ok or Escape) is refused while both characters are equal: "1,5" with ',' for both
    // would read as 15.
    void done(int result) override;

    // Presets the dialog with the two characters, runs it and reads both back whatever its result
    // (the curve page's question).
    static void ask(QWidget *parent, QChar *decimal, QChar *group);

    QLabel *label_3 = nullptr;
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    QComboBox *decimalSeparatorCmb = nullptr;
    QComboBox *groupSeparatorCmb = nullptr;
    QPushButton *okBtn = nullptr;
};

#endif

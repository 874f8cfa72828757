#ifndef PDMSTYLENUMBERVALIDATOR_H
#define PDMSTYLENUMBERVALIDATOR_H

#include "pdmstyleguiExport.h"

#include <QString>
#include <QValidator>

// A number typed under any locale: "2,5" and "2.5" both read as 2.5 (the program runs under
// pt_BR, whose validators would refuse the point).
PDMSTYLEGUI_EXPORT bool pdmStyleGuiParseNumber(const QString &text, double *value);
// The typed number as C-locale text ("2,5" gives "2.5"); the trimmed text itself when it is
// no number.
PDMSTYLEGUI_EXPORT QString pdmStyleGuiNumberText(const QString &text);

// Lets through numbers with either decimal separator, and what can still become one.
class PDMSTYLEGUI_EXPORT PdmStyleNumberValidator : public QValidator
{
    Q_OBJECT

public:
    explicit PdmStyleNumberValidator(QObject *parent = nullptr);
    State validate(QString &input, int &pos) const override;
};

#endif

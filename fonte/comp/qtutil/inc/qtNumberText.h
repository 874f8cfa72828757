#ifndef QTNUMBERTEXT_H
#define QTNUMBERTEXT_H

#include "qtutilExport.h"

#include <QString>
#include <QValidator>

// Reads a number typed or pasted by the user: the decimal point and the decimal comma are both
// accepted ("12,5" and "12.5" are twelve and a half, whatever the locale), as is an exponent
// ("1e3"). Surrounding blanks are ignored; group separators are not numbers here. False for any
// other text, an empty one included, and for infinities and NaN; value is then untouched.
QTUTIL_EXPORT bool qtReadNumber(const QString &text, double *value);

// The typed number as C-locale text ("2,5" gives "2.5"); the trimmed text itself when it is no
// number.
QTUTIL_EXPORT QString qtNumberText(const QString &text);

// Lets through what qtReadNumber reads, and what can still become such a number, so a field's
// validator and the value it yields never disagree.
class QTUTIL_EXPORT QtNumberValidator : public QValidator
{
    Q_OBJECT

public:
    explicit QtNumberValidator(QObject *parent = nullptr);
    State validate(QString &input, int &pos) const override;
};

#endif

#ifndef SPSIMPORTFILEADCONFIGSDLG_H
#define SPSIMPORTFILEADCONFIGSDLG_H

#include "importExport.h"
#include "ui_spsImportFileAdConfigsDlg.h"

#include <QChar>
#include <QDialog>
#include <QString>

// How the text import reads numbers, interval indexes and empty fields: the number separators,
// the separator of an interval written in one column, whether its first number is the end, and
// the null values.
class IMPORT_EXPORT SpsImportFileAdConfigsDlg : public QDialog, public Ui::SpsImportFileAdConfigsDlg
{
    Q_OBJECT

public:
    explicit SpsImportFileAdConfigsDlg(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // A null indexSeparator means none.
    void setFields(QChar decimal, QChar thousands, QChar indexSeparator, bool swap, const QString &textNull,
                   double numberNull);
    // The number null comes back exactly as given when its text was not changed.
    void getFields(QChar *decimal, QChar *thousands, QChar *indexSeparator, bool *swap, QString *textNull,
                   double *numberNull) const;

public slots:
    void okRequested();

private:
    double m_shownNumberNull = -999.25;
    QString m_shownNumberNullText;
};

#endif

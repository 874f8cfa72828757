#ifndef DISPLAYVIEWERMODELINGMESSAGE_H
#define DISPLAYVIEWERMODELINGMESSAGE_H

#include <QMessageBox>
#include <QString>

// A critical box without parent; the text (a script's message) is data, never read as markup.
inline void dvModelingShowCritical(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

#endif

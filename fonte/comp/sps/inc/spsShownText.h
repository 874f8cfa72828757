#ifndef SPSSHOWNTEXT_H
#define SPSSHOWNTEXT_H

#include <QChar>
#include <QString>

namespace Sps {

// A message that quotes a file's text, as the readers' messages show it: a NUL, which ends the
// text wherever the message is drawn or written out, becomes the mark of a byte that does not
// read (as undecodable bytes already do), so the rest of the message stays.
inline QString shownText(QString text)
{
    text.replace(QChar(0), QChar(QChar::ReplacementCharacter));
    return text;
}

} // namespace Sps

#endif

#ifndef DISPLAYTEMPLATEANSWER_H
#define DISPLAYTEMPLATEANSWER_H

#include <QSet>
#include <QString>

// The answers of the save-template dialog. An empty folder: cancelled.
struct DisplayTemplateAnswer
{
    QString folder;
    QString name;
    QString description;
    // The picture file chosen for the thumbnail, or empty.
    QString pictureFile;
    // The thumbnail is a picture of the viewer.
    bool useViewerPicture = false;
    QSet<QString> groups;
};

#endif

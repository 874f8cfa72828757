#ifndef HELPABOUT_H
#define HELPABOUT_H

#include <QCoreApplication>
#include <QPixmap>
#include <QString>
#include <QUrl>

class PdmfmAppFolders;

const char *buildNumber();
const char *buildDate();

class HelpAbout
{
    Q_DECLARE_TR_FUNCTIONS(HelpAbout)

public:
    // The about picture with the version, release date, notice and revision painted on it.
    static QPixmap aboutPicture();
    static QString versionLine();
    static QString revisionLine();
    static QUrl helpDocumentUrl(PdmfmAppFolders *appFolders, const QString &fileName);
};

void showAboutBox();
class QWidget;
// Opens a document of the help folder; a missing file or one that cannot be opened is named in
// a message box.
bool openHelpDocument(PdmfmAppFolders *appFolders, const QString &fileName, QWidget *parent = nullptr);

#endif

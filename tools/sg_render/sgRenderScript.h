#ifndef SGRENDERSCRIPT_H
#define SGRENDERSCRIPT_H

#include <QImage>
#include <QString>

// Builds a graphic with a Lua script over the Sg module and renders it at 96 dpi. The script
// reaches the graphic through the global "Graphic"; it is read as text (no precompiled chunks)
// and runs with the module as the template profile opens it.
class SgRenderScript
{
public:
    SgRenderScript(int width, int height);

    // False with a message when the file cannot be read, holds bytecode or fails in Lua.
    bool render(const QString &fileName, QImage *image, QString *message) const;
    bool renderText(const QByteArray &script, const QString &chunkName, QImage *image, QString *message) const;

private:
    int m_width;
    int m_height;
};

#endif

#ifndef SGRENDERSCRIPT_H
#define SGRENDERSCRIPT_H

#include <QImage>
#include <QString>

// Builds a graphic with a Lua script and renders it at 96 dpi. The script runs as a template of
// the graphic (SgGraphic::runScript: read as text, no precompiled chunks, within the budget and
// the memory cap) and reaches the graphic through "Graphic" as well as "CurrentGraphic"; it
// also has the string and table libraries. What it prints goes to the standard error.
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

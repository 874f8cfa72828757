#ifndef PDMVIMAGETRACK_H
#define PDMVIMAGETRACK_H

#include "pdmvTrack.h"

#include <QStringList>

// The wrapper of an image track: pictures attached to the well, identified by their names, each
// drawn by the track script between two depths. Every command leaves the Lua stack as found; a
// failed call goes to the debug output and gives a neutral answer.
class PDMV_EXPORT PdmvImageTrack : public PdmvTrack
{
    Q_OBJECT

public:
    PdmvImageTrack(PdmvDisplay *display, LuaRef *track);
    ~PdmvImageTrack() override;

    int imageCount() const;
    bool containsImage(const QString &name) const;
    // False with a reason appended to error: the name is already there (no call is made), or the
    // script refused the image.
    bool addImage(const QString &name, const QString &filePath, QString &error);
    void removeImage(const QString &name);
    // upper is the smaller depth; the script receives the lower one first.
    bool setImageLimits(const QString &name, double upper, double lower, QString &error, bool flag);
    bool setCutImagePosition(const QString &name, int a, int b, int c, int d, QString &error);
    void setAxeLogStatus(const QString &name, bool first, bool second);
    // The names in the track's order; empty as soon as one of them cannot be read.
    QStringList imageIds() const;

private:
    // The call with nResults results left on the stack for the caller's guard; false with the
    // text in debug output and in error.
    bool call(const char *method, const QVariantList &args, int nResults, QString *error) const;
};

#endif

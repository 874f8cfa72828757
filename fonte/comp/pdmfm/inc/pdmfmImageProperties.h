/*
 * Carries one image's whole set of properties as a plain value: the manager hands it out and takes
 * it back by image id, and the undo command keeps a new and an old copy to apply in turn.
 */
#ifndef PDMFMIMAGEPROPERTIES_H
#define PDMFMIMAGEPROPERTIES_H

#include "pdmfmExport.h"

#include "pdm.h"
#include "unit.h"

#include <QString>

// One image's placement and properties, the fields named after the stored columns. -999 means
// "not set" for limits, typed values and marks; cut positions not set read as 0.
struct PDMFM_EXPORT PdmfmImageProperties
{
    // The unset mark is an ordinary number, so test for it before any arithmetic: lowerLimit 1000
    // with upperLimit unset would give a height of 1999.
    double upperLimit = -999.0;
    double lowerLimit = -999.0;
    double leftLimit = -999.0;
    double rightLimit = -999.0;
    Unit verticalUnit;
    Unit horizontalUnit;
    bool verticalLog = false;
    bool horizontalLog = false;
    int datumVertical = 1;
    double userDatumOffset = 0.0;
    Unit userDatumOffsetUnit;
    double upperToLimit = -999.0;
    double lowerToLimit = -999.0;
    double leftToLimit = -999.0;
    double rightToLimit = -999.0;
    int x1ToPixelImage = 0;
    int y1ToPixelImage = 0;
    int x2ToPixelImage = 0;
    int y2ToPixelImage = 0;
    QString imageName;
    PdmSharedWell well;
    // A cut at pixel 0 can't be told from one that was not set.
    int topToPixelCutImage = 0;
    int baseToPixelCutImage = 0;
    int leftToPixelCutImage = 0;
    int rightToPixelCutImage = 0;

    // Every field equal (units by symbol, the well by identity).
    bool sameAs(const PdmfmImageProperties &o) const
    {
        // Numbers are compared exactly, with no tolerance: 1000.0 and 1000.0001 differ, while two
        // unset limits match. A field added to the struct must be added here too, or a change in
        // it alone would pass as equal.
        return upperLimit == o.upperLimit && lowerLimit == o.lowerLimit && leftLimit == o.leftLimit &&
               rightLimit == o.rightLimit && verticalUnit.symbol() == o.verticalUnit.symbol() &&
               horizontalUnit.symbol() == o.horizontalUnit.symbol() && verticalLog == o.verticalLog &&
               horizontalLog == o.horizontalLog && datumVertical == o.datumVertical &&
               userDatumOffset == o.userDatumOffset && userDatumOffsetUnit.symbol() == o.userDatumOffsetUnit.symbol() &&
               upperToLimit == o.upperToLimit && lowerToLimit == o.lowerToLimit && leftToLimit == o.leftToLimit &&
               rightToLimit == o.rightToLimit && x1ToPixelImage == o.x1ToPixelImage &&
               y1ToPixelImage == o.y1ToPixelImage && x2ToPixelImage == o.x2ToPixelImage &&
               y2ToPixelImage == o.y2ToPixelImage && imageName == o.imageName && well == o.well &&
               topToPixelCutImage == o.topToPixelCutImage && baseToPixelCutImage == o.baseToPixelCutImage &&
               leftToPixelCutImage == o.leftToPixelCutImage && rightToPixelCutImage == o.rightToPixelCutImage;
    }
};

#endif

#ifndef PDMSTYLETEXTEVALUATOR_H
#define PDMSTYLETEXTEVALUATOR_H

#include "pdmExport.h"

#include <QSharedPointer>
#include <QString>

// A toolkit style; the data model only keeps and hands it on, it never looks inside.
class SgStyle;
typedef QSharedPointer<SgStyle> PdmSharedSgStyle;

// Turns a style text (a Lua chunk that returns a toolkit style) into a style. The data model
// declares it so that it needs neither the toolkit nor Lua; the toolkit side installs the
// implementation at start-up, which runs the text in a restricted sandbox.
class PDM_EXPORT PdmStyleTextEvaluator
{
public:
    virtual ~PdmStyleTextEvaluator();
    // Null for a text that does not give a style.
    virtual PdmSharedSgStyle evaluate(const QString &text) const = 0;

    // Not owned; null removes it. Without one every text gives no style.
    static void install(const PdmStyleTextEvaluator *evaluator);
    static const PdmStyleTextEvaluator *installed();
};

// The style of a text through the installed evaluator; null for an empty text, a failing text
// or when none is installed.
PDM_EXPORT PdmSharedSgStyle sharedSgStyleFromLuaText(const QString &text);

// The default style of the n-th layer made without a style (n below 0 counts as 0): a brush from
// a palette of 15 colours (n modulo 15) and a font colour that reads on it.
PDM_EXPORT QString defaultStyleText(int n);

// The style a style editor starts from (black pen, white brush, a black 12-point font), as text:
// the default of new markers and of a by-name style change whose object was not there yet.
PDM_EXPORT QString defaultEditorStyleText();

#endif

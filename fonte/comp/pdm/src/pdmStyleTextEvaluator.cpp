/*
 * Turns style text into style objects through one evaluator shared by the whole process, and
 * builds the default texts. An evaluator is registered with install, and sharedSgStyleFromLuaText
 * then hands each non-blank text to it. With no evaluator installed, or once the installed one is
 * destroyed, the result is a default-constructed PdmSharedSgStyle. The default texts are plain
 * strings put together here, so they need no evaluator.
 */
#include "pdmStyleTextEvaluator.h"

#include "callStack.h"

namespace {

const PdmStyleTextEvaluator *g_pdmStyleTextEvaluator = nullptr;

struct PdmStylePaletteEntry
{
    int red;
    int green;
    int blue;
};

// Light and strong colours alternate so that neighbouring layers stand apart.
const PdmStylePaletteEntry kPdmStylePalette[15] = {
    {255, 255, 153}, {153, 204, 255}, {255, 153, 153}, {153, 255, 153}, {255, 204, 102},
    {204, 153, 255}, {102, 204, 204}, {255, 153, 204}, {204, 204, 153}, {0, 102, 204},
    {204, 102, 0},   {0, 153, 76},    {153, 0, 76},    {102, 102, 102}, {76, 0, 153}};

} // namespace

PdmStyleTextEvaluator::~PdmStyleTextEvaluator()
{
    CALL_STACK_SCOPE("PdmStyleTextEvaluator::~PdmStyleTextEvaluator");
    // An evaluator that was replaced by a later install must not clear its successor.
    if (g_pdmStyleTextEvaluator == this)
        g_pdmStyleTextEvaluator = nullptr;
}

void PdmStyleTextEvaluator::install(const PdmStyleTextEvaluator *evaluator)
{
    CALL_STACK_SCOPE("PdmStyleTextEvaluator::install");
    g_pdmStyleTextEvaluator = evaluator;
}

const PdmStyleTextEvaluator *PdmStyleTextEvaluator::installed()
{
    CALL_STACK_SCOPE("PdmStyleTextEvaluator::installed");
    return g_pdmStyleTextEvaluator;
}

PdmSharedSgStyle sharedSgStyleFromLuaText(const QString &text)
{
    CALL_STACK_SCOPE("sharedSgStyleFromLuaText");
    if (text.trimmed().isEmpty() || !g_pdmStyleTextEvaluator)
        return PdmSharedSgStyle();
    return g_pdmStyleTextEvaluator->evaluate(text);
}

QString defaultStyleText(int n)
{
    CALL_STACK_SCOPE("defaultStyleText");
    // Negative numbers use entry 0, since the remainder of a negative number could index before
    // the array; 16 wraps round to entry 1.
    const PdmStylePaletteEntry &entry = kPdmStylePalette[(n < 0 ? 0 : n) % 15];
    // Perceived brightness (ITU-R BT.601 weights): dark brushes get a white font.
    const int brightness = (entry.red * 299 + entry.green * 587 + entry.blue * 114) / 1000;
    const QString brush = QStringLiteral("SgColor:new(%1, %2, %3)")
                              .arg(entry.red)
                              .arg(entry.green)
                              .arg(entry.blue);
    // Entry 9, {0, 102, 204}, gives 83130 / 1000 = 83 and a white font; entry 1 gives 194 and a
    // black one.
    const QString font = brightness < 128 ? QStringLiteral("white") : QStringLiteral("black");
    return QStringLiteral("local style = SgStyle:new(SgPen:new(black), SgBrush:new(%1), "
                          "SgFont:new('Helvetica', 12, %2, true)) return style")
        .arg(brush, font);
}

QString defaultEditorStyleText()
{
    CALL_STACK_SCOPE("defaultEditorStyleText");
    return QStringLiteral("local style = SgStyle:new(SgPen:new(black), SgBrush:new(white), "
                          "SgFont:new('Helvetica', 12, black)) return style");
}

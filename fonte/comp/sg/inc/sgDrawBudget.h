#ifndef SGDRAWBUDGET_H
#define SGDRAWBUDGET_H

#include "sgExport.h"

#include <QtGlobal>

#include <cstddef>

class SgGraphic;
class SgLuaEnv;

// The work a layout or a drawing of a graphic whose script ran under a budget may do after the
// script ended: a share of the script's instruction budget, spent by the texts the painter
// measures and draws, by their length (shaping a text is the dear part of a drawing). Once it is
// spent, the rest of that layout's or drawing's texts is left out, and the graphic's script
// environment reports it once, as the end of a run on its budget is reported (a host's sink on the
// graphic hears of every such drawing); the next layout or drawing has a budget of its own.
// Budgets nest: the outermost one counts. One per thread.
class SG_EXPORT SgDrawBudget
{
public:
    // A byte of text measured or drawn costs about two instructions of a script: 2000 text areas
    // of 64 KiB took 14.6 s to draw, 114 ns a byte, and a run's time allows 50 ns an instruction.
    static constexpr qint64 kTextByteCost = 2;
    // One layout or drawing may spend this share of the script's budget: about a second of text
    // for a template (200,000,000 instructions), half of that for a display.
    static constexpr qint64 kBudgetShare = 10;

    explicit SgDrawBudget(const SgGraphic *graphic);
    ~SgDrawBudget();
    SgDrawBudget(const SgDrawBudget &) = delete;
    SgDrawBudget &operator=(const SgDrawBudget &) = delete;

    // Charges a text of that many characters; false when the open budget is spent (the caller
    // leaves the text out). True when no budget is open.
    static bool spendText(size_t characters);
    // Where the open budget stands, and a return to it: a drawing made again after its record
    // (SgDrawingCache) draws the texts the record paid for, and no more.
    struct Mark
    {
        qint64 spent = 0;
        bool exhausted = false;
    };
    static Mark mark();
    static void rewind(const Mark &mark);
    // Of the last outermost budget that closed: its limit in instructions (0: none) and what its
    // texts cost.
    static qint64 lastLimit();
    static qint64 lastSpent();

private:
    const SgGraphic *m_graphic = nullptr; // host: the graphic drawn, alive while it draws
    SgLuaEnv *m_env = nullptr; // host: the graphic's environment, held by the graphic while it draws
    bool m_outermost = false;
};

#endif

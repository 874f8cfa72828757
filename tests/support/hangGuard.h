#pragma once

#include <QtGlobal>

// A bound against a hang, never a speed check: CI may run on two loaded cores ten times slower
// than a developer's machine, so a wall time below a minute proves nothing there. What stopped a
// hostile input (a budget, a cap, a count) is what a test asserts; speed is measured in bench/.
constexpr qint64 kTstHangGuardMs = 60000;

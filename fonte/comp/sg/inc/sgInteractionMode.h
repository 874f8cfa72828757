#ifndef SGINTERACTIONMODE_H
#define SGINTERACTIONMODE_H

// The interaction modes a task manager starts. The display framework serves further values
// (18, 21, 22, 23, 32, 33, 35, 36) with tasks of its own.
namespace Sg {
enum InteractionMode {
    IM_NONE = 0,
    IM_TIP = 1,
    IM_LOCATOR = 2,
    IM_ZOOM_IN = 3,
    IM_ZOOM_HORIZONTAL = 4,
    IM_ZOOM_VERTICAL = 5,
    IM_ZOOM_OUT = 6,
    IM_PAN = 7,
    IM_EDGE_SCROLL = 8,
    IM_FULL_EXTENT = 9,
    IM_ZOOM_PREVIOUS = 10,
    IM_ZOOM_NEXT = 11,
    IM_SELECT = 12,
    IM_NEW_POLYLINE = 15,
    IM_NEW_POLYGON = 16,
    IM_TWO_POINT_RECT = 25,
    IM_TWO_POINT_CIRCLE = 26,
    IM_WHEEL_ZOOM_IN = 28,
    IM_WHEEL_ZOOM_OUT = 29,
    IM_WHEEL_SCROLL_BACK = 30,
    IM_WHEEL_SCROLL_FORWARD = 31
};
// The key code of Escape.
constexpr int KEY_ESCAPE = 0x1000000;
} // namespace Sg

#endif

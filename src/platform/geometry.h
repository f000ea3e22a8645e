#pragma once

#include <algorithm>

namespace quarnel {

// Everything on the stage is measured in stage units, whatever the window's size.

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct Size {
    double w = 0;
    double h = 0;

    friend constexpr bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {w, h}; }
    constexpr double right() const { return x + w; }
    constexpr double bottom() const { return y + h; }
    constexpr Point centre() const { return {x + w / 2, y + h / 2}; }
    constexpr bool empty() const { return w <= 0 || h <= 0; }
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    constexpr Rect inset(double margin) const {
        return {x + margin, y + margin, w - 2 * margin, h - 2 * margin};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// What two rectangles share; empty if they don't meet.
constexpr Rect intersection(Rect a, Rect b) {
    const double x = std::max(a.x, b.x);
    const double y = std::max(a.y, b.y);
    return {x, y, std::min(a.right(), b.right()) - x, std::min(a.bottom(), b.bottom()) - y};
}

/// The smallest rectangle around both. An empty one counts for nothing.
constexpr Rect united(Rect a, Rect b) {
    if (a.empty() || b.empty())
        return a.empty() ? b : a;
    const double x = std::min(a.x, b.x);
    const double y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

/// Scales, then shifts: the way from one set of units into another.
struct Transform {
    Point offset;
    double scale = 1;

    constexpr Point apply(Point p) const { return {offset.x + p.x * scale, offset.y + p.y * scale}; }
    constexpr Rect apply(Rect r) const {
        return {offset.x + r.x * scale, offset.y + r.y * scale, r.w * scale, r.h * scale};
    }
    constexpr Point undo(Point p) const { return {(p.x - offset.x) / scale, (p.y - offset.y) / scale}; }
    /// The transform that applies `inner` first and then this one.
    constexpr Transform after(Transform inner) const { return {apply(inner.offset), scale * inner.scale}; }
};

inline constexpr double s_width = 800;
inline constexpr double s_height = 500;
inline constexpr Rect whole_stage{0, 0, s_width, s_height};

} // namespace quarnel

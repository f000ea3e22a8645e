#pragma once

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

inline constexpr double s_width = 800;
inline constexpr double s_height = 500;

} // namespace quarnel

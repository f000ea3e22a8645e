#pragma once

#include "platform/node.h"
#include "platform/text_format.h"

namespace quarnel {

class Canvas;
class Cover;
class Text_field;
class Text_input;

/// The root of the display tree: it routes input to the nodes, paints them, and destroys the removed
/// ones when no handler is running.
class Stage {
public:
    explicit Stage(Font_metrics& fonts);

    Node& root() { return *root_; }
    Font_metrics& fonts() const { return fonts_; }
    /// Chooses the face of the standard font: "zh-TW", "zh-CN" or "en".
    void set_language(std::string_view code);

    void pointer_down(Point point);
    void pointer_move(Point point);
    void pointer_up(Point point);

    void set_focus(Text_input& input);
    /// The input that has the keyboard, if it is showing.
    Text_input* focused() const;

    /// Whether anything has changed since the last painting.
    bool changed() const { return changed_; }
    void paint(Canvas& canvas);
    /// Null if no cover is showing.
    const Cover* top_cover() const;
    /// Destroys what has been removed. No handler may be running.
    void sweep() { removed_.clear(); }

    struct Control {
        std::string name;
        Rect bounds;
        Point spot; ///< Where a tap reaches it.
    };

    /// All that a tap can reach now, from the bottom up.
    std::vector<Control> controls() const;
    /// Every text field that is showing.
    std::vector<const Text_field*> text_fields() const;

private:
    friend class Node;

    void bury(std::unique_ptr<Node> node);
    void forget(const Node& node);

    static void paint(const Node& node, Painter painter);
    static Node* hit(Node& node, Point point);
    Node* control_at(Point point) const;
    std::optional<Point> spot_on(const Node& control, Rect bounds) const;

    Font_metrics& fonts_;
    const std::unique_ptr<Node> root_ = std::make_unique<Node>();
    std::vector<std::unique_ptr<Node>> removed_;
    Node* pressed_ = nullptr;
    Point grip_; ///< Where the pointer holds the pressed node, from that node's position.
    Text_input* focus_ = nullptr;
    bool changed_ = true;
};

} // namespace quarnel

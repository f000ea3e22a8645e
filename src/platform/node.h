#pragma once

#include "platform/geometry.h"
#include "platform/signal.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnel {

struct Painter;
class Stage;

/// A node of the display tree. A plain one is a container; it owns its children, later ones on top.
///
/// A handler may remove any node at any time, its own included: what is removed stops showing and
/// answering at once, and stays in memory until the dispatch in progress has ended.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    /// Makes a child on top of the others.
    template <class Child = Node, class... Args>
    Child& add(Args&&... args) {
        return static_cast<Child&>(adopt(std::make_unique<Child>(std::forward<Args>(args)...)));
    }
    Node& adopt(std::unique_ptr<Node> child);
    /// Takes this node and all below it off the tree for good.
    void remove();
    /// Removes every child.
    void clear();
    /// Moves this node above its siblings.
    void bring_to_front();

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

    // The setters return the node, and do nothing (no redraw either) if the value stays the same.
    Node& set_name(std::string name);
    Node& set_position(Point position);
    Node& set_scale(double scale);
    Node& set_alpha(double alpha);
    /// A hidden node is neither drawn nor hit.
    Node& set_visible(bool visible);
    /// Only what lies inside the mask, given in this node's own units, is drawn and hit.
    Node& set_mask(std::optional<Rect> mask);
    /// Taps go through an untouchable node and its children to whatever lies beneath.
    Node& set_touchable(bool touchable);

    const std::string& name() const { return name_; }
    Point position() const { return position_; }
    double scale() const { return scale_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    /// What this node and its visible children cover, in the parent's units.
    Rect bounds() const;
    /// The same in stage units.
    Rect stage_bounds() const;

    /// A tap goes to the topmost picture, shape or text under it, and from there up to the first
    /// node with a handler; if there is none, nothing happens. An empty handler takes this one off.
    Node& on_tap(Handler handler);
    /// Lets the pointer drag this node, its position staying within `range` (which may be a line).
    Node& on_drag(Rect range, Handler moved);
    bool dragged() const;

    /// Ends the subscription when this node is removed.
    void keep(Subscription subscription);

protected:
    /// What the node itself covers, in its own units.
    virtual Rect own_bounds() const { return {}; }
    virtual void paint(const Painter&) const {}
    /// Asks for a redraw.
    void changed();
    /// The name that a control goes by if it has none of its own: that of its lowest picture.
    virtual std::string default_name() const;
    /// Null until the node hangs on a stage.
    Stage* stage() const { return stage_; }

private:
    friend class Stage;

    struct Drag {
        Rect range;
        Handler moved;
    };

    template <class Value>
    Node& set(Value& field, Value value);
    void join(Stage* stage);
    void retire();
    bool is_control() const { return tapped_ || drag_; }
    Transform to_parent() const { return {position_, scale_}; }
    Transform to_stage() const;

    Stage* stage_ = nullptr;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::string name_;
    Point position_;
    double scale_ = 1;
    double alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    std::optional<Rect> mask_;
    Handler tapped_;
    std::unique_ptr<Drag> drag_;
    std::vector<Subscription> subscriptions_;
};

} // namespace quarnel

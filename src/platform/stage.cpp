/*
 * Keeps one tree of nodes and answers from it what to paint, what a point touches and what can be
 * tapped. A press picks a control and the grip on it, moves drag it, and the release runs its
 * handler if that control still lies under the pointer. Hit testing tries children in the reverse
 * of painting order, so that what is painted last is touched first. Removed nodes wait in a list
 * that is emptied after a handler returns.
 */
#include "platform/stage.h"

#include "platform/painter.h"
#include "platform/shapes.h"
#include "platform/text_input.h"

#include <algorithm>
#include <utility>

namespace quarnel {
namespace {

// Visits a node before its children, as painting does, and skips all beneath a hidden one. Alpha
// and masks do not count here.
template <class Visit>
void for_each_visible(const Node& node, const Visit& visit) {
    if (!node.visible())
        return;
    visit(node);
    for (const auto& child : node.children())
        for_each_visible(*child, visit);
}

} // namespace

Stage::Stage(Font_metrics& fonts) : fonts_(fonts) {
    root_->join(this);
    root_->set_mask(whole_stage);
}

void Stage::set_language(std::string_view code) {
    fonts_.set_language(code);
    changed_ = true;
}

void Stage::pointer_down(Point point) {
    pressed_ = control_at(point);
    // In the parent's units, as the position is: a press at 130 on a node at 100 gives a grip of
    // 30, and a move to 150 then asks for 120.
    if (pressed_)
        grip_ = pressed_->parent()->to_stage().undo(point) - pressed_->position();
}

void Stage::pointer_move(Point point) {
    if (!pressed_ || !pressed_->drag_)
        return;
    const Node::Drag drag = *pressed_->drag_;
    const Point wanted = pressed_->parent()->to_stage().undo(point) - grip_;
    // The range limits the node's position, not its far edges, and must not be inverted, as
    // `std::clamp` requires.
    pressed_->set_position({std::clamp(wanted.x, drag.range.x, drag.range.right()),
                            std::clamp(wanted.y, drag.range.y, drag.range.bottom())});
    drag.moved();
    sweep();
}

void Stage::pointer_up(Point point) {
    // Cleared before any return or handler, so that one press gives at most one tap.
    const Node* pressed = std::exchange(pressed_, nullptr);
    if (!pressed || !pressed->tapped_ || control_at(point) != pressed)
        return;
    const Handler tapped = pressed->tapped_; // A copy, as it may replace itself.
    tapped();
    sweep();
}

void Stage::set_focus(Text_input& input) {
    focus_ = &input;
    changed_ = true;
}

Text_input* Stage::focused() const {
    // A hidden ancestor withholds the focus without clearing it, so it comes back when the
    // ancestor shows again.
    for (const Node* node = focus_; node; node = node->parent())
        if (!node->visible())
            return nullptr;
    return focus_;
}

void Stage::paint(Canvas& canvas) {
    paint(*root_, {canvas});
    changed_ = false;
}

void Stage::paint(const Node& node, Painter painter) {
    // The painter is this call's own copy, so siblings do not see these changes. The transform
    // comes first, as the mask is in the node's own units.
    painter.to_stage = painter.to_stage.after(node.to_parent());
    painter.blend.alpha *= node.alpha_;
    if (node.mask_)
        painter.blend.clip = intersection(painter.blend.clip, painter.to_stage.apply(*node.mask_));
    // Nothing beneath could show either: alphas multiply, 0.5 within 0.5 giving 0.25, and clips
    // only shrink.
    if (!node.visible_ || painter.blend.alpha <= 0 || painter.blend.clip.empty())
        return;
    node.paint(painter);
    for (const auto& child : node.children_)
        paint(*child, painter);
}

const Cover* Stage::top_cover() const {
    const Cover* top = nullptr;
    for_each_visible(*root_, [&](const Node& node) {
        if (const auto* cover = dynamic_cast<const Cover*>(&node))
            top = cover;
    });
    return top;
}

std::vector<Stage::Control> Stage::controls() const {
    std::vector<Control> reachable;
    for_each_visible(*root_, [&](const Node& node) {
        if (!node.is_control())
            return;
        const Rect bounds = intersection(node.stage_bounds(), whole_stage);
        if (const auto spot = spot_on(node, bounds))
            reachable.push_back({node.name().empty() ? node.default_name() : node.name(), bounds, *spot});
    });
    return reachable;
}

std::vector<const Text_field*> Stage::text_fields() const {
    std::vector<const Text_field*> fields;
    for_each_visible(*root_, [&](const Node& node) {
        if (const auto* field = dynamic_cast<const Text_field*>(&node))
            fields.push_back(field);
    });
    return fields;
}

void Stage::bury(std::unique_ptr<Node> node) {
    removed_.push_back(std::move(node));
    changed_ = true;
}

void Stage::forget(const Node& node) {
    // Only this very node is compared, so a pressed or focused descendant needs a call of its own.
    if (pressed_ == &node)
        pressed_ = nullptr;
    if (focus_ == &node)
        focus_ = nullptr;
}

/// The topmost node that covers a point given in the units of the node's parent.
Node* Stage::hit(Node& node, Point point) {
    const Point own = node.to_parent().undo(point);
    if (!node.visible_ || !node.touchable_ || (node.mask_ && !node.mask_->contains(own)))
        return nullptr;
    // From the last child, which is painted on top. The index is unsigned, so it stops at 1 and is
    // lowered on use.
    for (std::size_t above = node.children_.size(); above > 0; --above)
        if (Node* found = hit(*node.children_[above - 1], own))
            return found;
    return node.own_bounds().contains(own) ? &node : nullptr;
}

Node* Stage::control_at(Point point) const {
    Node* node = hit(*root_, point);
    // A tap on a plain child goes to the nearest control around it, never to what lies beneath.
    while (node && !node->is_control())
        node = node->parent();
    return node;
}

/// Tries the middle of the control first, and then points towards its edges.
std::optional<Point> Stage::spot_on(const Node& control, Rect bounds) const {
    // With bounds from 100 and 200 wide, this tries 200, 120 and 280 across. A control covered at
    // all nine points is not listed.
    constexpr double shares[] = {0.5, 0.1, 0.9};
    for (const double across : shares)
        for (const double down : shares)
            if (const Point spot{bounds.x + bounds.w * across, bounds.y + bounds.h * down};
                control_at(spot) == &control)
                return spot;
    return std::nullopt;
}

} // namespace quarnel

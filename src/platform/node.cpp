/*
 * Builds and takes apart the display tree, and works out where its nodes lie. A parent owns its
 * children, while the links to parent and stage are plain pointers that adopting and removing keep
 * up to date. Setters of what shows report a change, which only sets a flag on the stage, or does
 * nothing off it. Removal ends the subscriptions of the whole subtree.
 */
#include "platform/node.h"

#include "platform/stage.h"

#include <algorithm>

namespace quarnel {

Node::~Node() = default;

Node& Node::adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    // Hands the stage down the child's whole subtree. It is null while this node hangs on none;
    // adopting an ancestor later fills it in.
    child->join(stage_);
    changed();
    return *children_.emplace_back(std::move(child));
}

void Node::remove() {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Taken out of its slot first, as erasing a slot that still owned this node would destroy it
    // in the middle of the call.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    retire();
    // A node that never hung on a stage has had no handler run, and can go at once.
    if (stage_)
        stage_->bury(std::move(self));
}

void Node::clear() {
    // Each removal erases from this very vector, which would invalidate the iterators of a plain
    // loop over it.
    while (!children_.empty())
        children_.back()->remove();
}

void Node::bring_to_front() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // With siblings A B C D and this node B, the rotation gives A C D B: the others keep their
    // order.
    std::rotate(place, place + 1, siblings.end());
    changed();
}

template <class Value>
Node& Node::set(Value& field, Value value) {
    if (field != value) {
        field = value;
        changed();
    }
    return *this;
}

Node& Node::set_name(std::string name) {
    name_ = std::move(name);
    return *this;
}

Node& Node::set_position(Point position) {
    return set(position_, position);
}

Node& Node::set_scale(double scale) {
    return set(scale_, scale);
}

Node& Node::set_alpha(double alpha) {
    return set(alpha_, alpha);
}

Node& Node::set_visible(bool visible) {
    return set(visible_, visible);
}

Node& Node::set_mask(std::optional<Rect> mask) {
    return set(mask_, mask);
}

Node& Node::set_touchable(bool touchable) {
    touchable_ = touchable;
    return *this;
}

Rect Node::bounds() const {
    Rect covered = own_bounds();
    for (const auto& child : children_)
        if (child->visible_)
            covered = united(covered, child->bounds());
    // The mask is in this node's own units, so it has to cut before the transform leads to the
    // parent's.
    return to_parent().apply(mask_ ? intersection(covered, *mask_) : covered);
}

Rect Node::stage_bounds() const {
    return parent_ ? parent_->to_stage().apply(bounds()) : bounds();
}

Node& Node::on_tap(Handler handler) {
    tapped_ = std::move(handler);
    return *this;
}

Node& Node::on_drag(Rect range, Handler moved) {
    drag_ = std::make_unique<Drag>(Drag{range, std::move(moved)});
    return *this;
}

bool Node::dragged() const {
    return drag_ && stage_ && stage_->pressed_ == this;
}

void Node::keep(Subscription subscription) {
    subscriptions_.push_back(std::move(subscription));
}

void Node::changed() {
    if (stage_)
        stage_->changed_ = true;
}

std::string Node::default_name() const {
    // Children are stored lowest first, so the lowest that yields a name wins.
    for (const auto& child : children_)
        if (std::string name = child->default_name(); !name.empty())
            return name;
    return {};
}

void Node::join(Stage* stage) {
    stage_ = stage;
    for (const auto& child : children_)
        child->join(stage);
}

void Node::retire() {
    subscriptions_.clear();
    if (stage_)
        stage_->forget(*this);
    for (const auto& child : children_)
        child->retire();
}

Transform Node::to_stage() const {
    return parent_ ? parent_->to_stage().after(to_parent()) : to_parent();
}

} // namespace quarnel

#include "shell/layout.h"

#include <algorithm>

namespace quarnel {
namespace {

Bitmap& add_around(Node& parent, const Picture& picture, Point centre, double scale) {
    const Size size = picture->size();
    return add_picture(parent, picture, {centre.x - size.w * scale / 2, centre.y - size.h * scale / 2},
                       scale);
}

Text_field& add_field(Node& parent, std::string text, Text_format format, Rect box, Align align, Flow flow) {
    auto& field = parent.add<Text_field>(std::move(text), format, box.size(), align, flow);
    field.set_position(box.origin());
    return field;
}

} // namespace

Node& add_group(Node& parent, Point position) {
    return parent.add().set_position(position);
}

Bitmap& add_picture(Node& parent, const Picture& picture, Point position, double scale) {
    auto& bitmap = parent.add<Bitmap>(picture);
    bitmap.set_position(position).set_scale(scale);
    return bitmap;
}

Bitmap& add_fitted(Node& parent, const Picture& picture, Rect box) {
    const Size size = picture->size();
    return add_around(parent, picture, box.centre(), std::min({1.0, box.w / size.w, box.h / size.h}));
}

Bitmap& add_centred(Node& parent, const Picture& picture, double top) {
    return add_picture(parent, picture, {(s_width - picture->size().w) / 2, top});
}

Text_field& add_text(Node& parent, std::string text, Text_format format, Rect box, Align align) {
    return add_field(parent, std::move(text), format, box, align, Flow::line);
}

Text_field& add_paragraph(Node& parent, std::string text, Text_format format, Rect box, Align align) {
    return add_field(parent, std::move(text), format, box, align, Flow::wrapped);
}

Node& add_plate(Node& parent, Rect box, Colour ground) {
    constexpr double corner_radius = 6;
    return parent.add<Rectangle>(box.size(), ground, corner_radius)
        .set_position(box.origin())
        .set_alpha(0.92);
}

Bitmap& add_button(Node& parent, const Picture& picture, Point position, Handler tapped) {
    Bitmap& button = add_picture(parent, picture, position);
    button.on_tap(std::move(tapped));
    return button;
}

Node& add_small_button(Node& parent, const Picture& picture, double scale, Rect area, Handler tapped) {
    Node& button = add_group(parent, area.origin()).on_tap(std::move(tapped));
    button.add<Rectangle>(area.size(), night).set_alpha(0);
    add_around(button, picture, area.centre() - area.origin(), scale);
    return button;
}

Point below_left(Rect board, int place) {
    return {board.x + place * (button_size.w + button_gap), board.bottom() + button_gap};
}

Point below_right(Rect board, int place) {
    return {board.right() - button_size.w - place * (button_size.w + button_gap),
            board.bottom() + button_gap};
}

} // namespace quarnel

#pragma once

#include "shell/layout.h"
#include "shell/shell.h"

namespace quarnel {

class Panel;

/// Holds one open panel for its opener: it opens the panel, polls it, and takes it off when it has
/// finished. Every panel of the game comes and goes this way.
class Panel_slot {
public:
    template <class Opened, class... Args>
    Opened& open(Node& parent, Args&&... args) {
        auto& opened = parent.add<Opened>(std::forward<Args>(args)...);
        start(opened);
        return opened;
    }

    bool occupied() const { return panel_ != nullptr; }
    /// To be called once a frame. Gives the panel that has just finished, which lasts until the
    /// frame ends.
    const Panel* poll();

private:
    void start(Panel& panel);

    Panel* panel_ = nullptr;
};

/// A modal panel: a cover over everything beneath it, and a board that is drawn anew from the world
/// whenever something has changed.
class Panel : public Node {
public:
    explicit Panel(Shell& shell) : shell_(shell), world_(shell.world), pic_(shell.pic), lang_(shell.lang) {}

    bool finished() const { return finished_; }
    /// Whether it finished by carrying out what it was opened for.
    bool change_yn() const { return change_yn_; }

protected:
    /// Runs once, when the cover has been laid.
    virtual void stage_start() { redraw(); }
    /// Draws into the empty `board`, in stage units.
    virtual void show_board(Node& board) = 0;
    /// A sub-panel has finished with `change_yn`; a list then closes along with its detail panel.
    virtual void sub_panel_changed() { leave(); }

    void redraw();
    void leave();
    /// Leaves with `change_yn`.
    void leave_changed();
    /// Leaves with the cancel sound.
    void leave_active();

    /// Opens a sub-panel in place of the board, which is drawn again when the sub-panel closes.
    template <class Opened, class... Args>
    Opened& open_instead(Args&&... args) {
        board_->clear();
        return open_over<Opened>(std::forward<Args>(args)...);
    }

    /// Opens a sub-panel over the board, which stays as it is.
    template <class Opened, class... Args>
    Opened& open_over(Args&&... args) {
        board_->set_touchable(false);
        return sub_panel_.open<Opened>(*this, shell_, std::forward<Args>(args)...);
    }

    /// The button that runs `leave_active`, in its place under the board that covers `frame`.
    void add_cancel(Rect frame);
    void add_ok(Rect frame, Handler tapped);
    /// The two arrows beside the cancel button. They turn `page_start` by `page_size` within `count`
    /// entries, and redraw.
    void add_page_arrows(Rect frame, int& page_start, int page_size, int count,
                         Sound sound = Sound::system_sound);

    Shell& shell_;
    World& world_;
    const Other_pic& pic_;
    const Lang& lang_;

private:
    friend class Panel_slot;

    void poll_sub_panel();

    Node* board_ = nullptr;
    Panel_slot sub_panel_;
    bool finished_ = false;
    bool change_yn_ = false;
};

} // namespace quarnel

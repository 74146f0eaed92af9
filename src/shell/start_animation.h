// The start dialog's animation without the dialog: a band (the mask
// picture) that is revealed from the left, then wiped through from its
// start column, back and forth at random, then hidden again.
#pragma once

#include <functional>

class MaskAnimation {
public:
    // `random10` draws an integer from 0 to 9.
    MaskAnimation(int maskWidth, std::function<int()> random10)
        : maskWidth_(maskWidth), random10_(std::move(random10)) {}

    // One timer tick.
    void Tick();

    int Phase() const { return phase_; }
    // The revealed width W and the start column S.
    int Width() const { return width_; }
    int Start() const { return start_; }
    // The mask columns drawn: from S to min(W, mask width) - 10, both ends
    // included; empty when the last is below the first.
    int FirstColumn() const { return start_; }
    int LastColumn() const;

private:
    int maskWidth_;
    std::function<int()> random10_;
    int phase_ = 0;
    int width_ = 0;
    int start_ = 0;
};

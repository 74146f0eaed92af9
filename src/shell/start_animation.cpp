/*
 * Moves the band through four phases, 8 columns per tick: widen to the mask width, then move the
 * start column right past it. After that, at random, either sweep it back or shrink the width to
 * nothing and begin again.
 */
#include "shell/start_animation.h"

#include <algorithm>

void MaskAnimation::Tick() {
    switch (phase_) {
    case 0:
        width_ += 8;
        if (width_ > maskWidth_) {
            width_ = maskWidth_;
            phase_ = 1;
        }
        break;
    case 1:
        start_ += 8;
        if (start_ > maskWidth_) {
            // Draws 0 to 5, six in ten, shrink next; the rest sweep back.
            if (random10_() < 6) {
                start_ = 0;
                phase_ = 3;
            } else {
                start_ = maskWidth_;
                phase_ = 2;
            }
        }
        break;
    case 2:
        start_ -= 8;
        if (start_ < 1) {
            phase_ = random10_() < 6 ? 1 : 3;
            start_ = 1;
        }
        break;
    default:
        width_ -= 8;
        if (width_ < 1) {
            phase_ = 0;
            width_ = 1;
            start_ = 1;
        }
        break;
    }
}

int MaskAnimation::LastColumn() const {
    return std::min(width_, maskWidth_) - 10;
}

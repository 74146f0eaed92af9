// The recording notifier for GoogleTest tests of code that must never ask:
// a question fails the running test (and is still recorded, answered
// Cancel).
#pragma once

#include "recording_notifier.h"

#include <gtest/gtest.h>

class NeverAskedNotifier : public RecordingNotifier {
public:
    NeverAskedNotifier() : RecordingNotifier(MsgAnswer::Cancel) {}

    MsgAnswer Ask(const std::string& caption, const std::string& text, MsgIcon icon,
                  MsgButtons buttons) override {
        ADD_FAILURE() << "asked a question where none may come: \"" << caption << "\": \"" << text
                      << "\"";
        return RecordingNotifier::Ask(caption, text, icon, buttons);
    }
};

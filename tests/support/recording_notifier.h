// A notifier for tests: records every message and question in the order
// they came, and answers questions with a fixed answer. Free of any test
// framework so GoogleTest and QtTest programs share it; code that must
// never ask uses NeverAskedNotifier (GoogleTest) instead.
#pragma once

#include "model/notifier.h"

#include <string>
#include <vector>

struct RecordedBox {
    std::string caption;
    std::string text;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok; // a message has just its OK button
    bool question = false;
};

class RecordingNotifier : public Notifier {
public:
    RecordingNotifier() = default;
    explicit RecordingNotifier(MsgAnswer answer) : answer(answer) {}

    void Show(const std::string& caption, const std::string& text, MsgIcon icon) override {
        boxes.push_back({caption, text, icon, MsgButtons::Ok, false});
    }
    MsgAnswer Ask(const std::string& caption, const std::string& text, MsgIcon icon,
                  MsgButtons buttons) override {
        boxes.push_back({caption, text, icon, buttons, true});
        return answer;
    }
    void Beep() override { ++beeps; }

    // The questions alone, in order.
    std::vector<RecordedBox> Asked() const {
        std::vector<RecordedBox> questions;
        for (const RecordedBox& box : boxes)
            if (box.question)
                questions.push_back(box);
        return questions;
    }

    MsgAnswer answer = MsgAnswer::Yes;
    std::vector<RecordedBox> boxes; // messages and questions, in order
    int beeps = 0;
};

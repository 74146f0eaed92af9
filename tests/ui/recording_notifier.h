// A notifier for window tests: records every box and answers questions
// with a fixed answer.
#pragma once

#include "model/notifier.h"

#include <string>
#include <vector>

struct RecordedBox {
    std::string caption;
    std::string text;
    MsgIcon icon = MsgIcon::None;
};

class RecordingNotifier : public Notifier {
public:
    void Show(const std::string& caption, const std::string& text, MsgIcon icon) override {
        boxes.push_back({caption, text, icon});
    }
    MsgAnswer Ask(const std::string& caption, const std::string& text, MsgIcon icon,
                  MsgButtons) override {
        boxes.push_back({caption, text, icon});
        return answer;
    }

    MsgAnswer answer = MsgAnswer::Yes;
    std::vector<RecordedBox> boxes;
};

// What the hunk reports while streams are put into it, held until the
// build's own thread tells it. Streams go into the hunk on whichever thread
// packed them; the log and the message boxes follow the work list, so they
// are the same for any number of threads.
#pragma once

#include "builder/build_observer.h"
#include "builder/file_packer.h"
#include "model/notifier.h"

#include <optional>
#include <string>
#include <vector>

class HeldReports : public LineLog, public Notifier {
public:
    struct Report {
        std::optional<DeferredNotice> box; // a message box; otherwise a log line
        std::string line;
    };

    void LogLine(const std::string& line) override;
    void Show(const std::string& caption, const std::string& text, MsgIcon icon) override;
    // Questions cannot wait: recorded like a box and given the safe answer.
    MsgAnswer Ask(const std::string& caption, const std::string& text, MsgIcon icon,
                  MsgButtons buttons) override;

    // What was held since the last call, oldest first.
    std::vector<Report> Take();

private:
    std::vector<Report> held_;
};

// Tells held reports in the order they were made.
void TellReports(const std::vector<HeldReports::Report>& reports, LineLog& log, Notifier& notifier);

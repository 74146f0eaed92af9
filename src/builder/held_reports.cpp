/*
 * Holds log lines and message boxes in one list, in the order they arrive. Take hands them over in
 * a batch, and TellReports replays each one to the log or the notifier in that same order.
 */
#include "builder/held_reports.h"

#include <utility>

void HeldReports::LogLine(const std::string& line) {
    held_.push_back({std::nullopt, line});
}

void HeldReports::Show(const std::string& caption, const std::string& text, MsgIcon icon) {
    held_.push_back({DeferredNotice{caption, text, icon}, {}});
}

MsgAnswer HeldReports::Ask(const std::string& caption, const std::string& text, MsgIcon icon,
                           MsgButtons buttons) {
    Show(caption, text, icon);
    return SafeAnswer(buttons);
}

std::vector<HeldReports::Report> HeldReports::Take() {
    // exchange leaves the list empty, so each report is handed out only once.
    return std::exchange(held_, {});
}

void TellReports(const std::vector<HeldReports::Report>& reports, LineLog& log,
                 Notifier& notifier) {
    for (const HeldReports::Report& report : reports) {
        if (report.box)
            notifier.Show(report.box->caption, report.box->text, report.box->icon);
        else
            log.LogLine(report.line);
    }
}

// What the project commands change on the main window. The main window
// implements it; the controller never touches a widget itself.
#pragma once

#include <string>
#include <vector>

struct TFileData;

class ShellView {
public:
    virtual ~ShellView() = default;
    virtual void SetCaption(const std::string& caption) = 0;
    // The status bar's first panel.
    virtual void SetStatusText(const std::string& text) = 0;
    // Repaints the readiness panel from the project's state.
    virtual void RefreshReadiness() = 0;
    // Enables or disables the project commands together.
    virtual void EnableProjectCommands(bool enabled) = 0;
    virtual void TileHorizontally() = 0;
    // Sets the help toggle to the help window's visibility.
    virtual void SyncHelpToggle() = 0;
    // Lets pending window messages run, so windows repaint.
    virtual void ProcessPendingEvents() = 0;
    virtual void SetBusy(bool busy) = 0;
    // The missing-files window, modal, one row per entry.
    virtual void ShowMissingFiles(const std::vector<const TFileData*>& entries) = 0;
};

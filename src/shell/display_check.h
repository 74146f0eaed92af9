// Whether the window can be shown at all. Without a display Qt's platform
// plugin ends the program with an abort and advice to reinstall it, which
// is neither true nor helpful: the program says what is missing and how to
// run it instead, and exits with status 1.
#pragma once

// What the program prints when it has no display.
extern const char* const kNoDisplayText;

// True when the environment names a display (X11 or Wayland) or a Qt
// platform of its own choosing.
bool DisplayNamed();

// Until the returned guard ends, a fatal message of the platform plugin
// (a display that is named but cannot be reached) prints kNoDisplayText
// and exits with status 1 instead of aborting.
class NoDisplayGuard {
public:
    NoDisplayGuard();
    ~NoDisplayGuard();
    NoDisplayGuard(const NoDisplayGuard&) = delete;
    NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;
};

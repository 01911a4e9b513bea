#pragma once

// Holds a busy flag set for a scope and gives it back its value at the end:
// the re-entry guards on the one user-interface thread, where a nested
// message loop (a dialog, a progress pump) could run the same work again.
class BusyScope {
public:
    explicit BusyScope(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~BusyScope() { flag_ = before_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& flag_;
    bool before_;
};

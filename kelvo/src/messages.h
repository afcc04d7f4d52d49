#pragma once

#include <QString>

namespace kelvo {

// The control reports every failure in an English message box with an OK
// button; nothing reaches the host through the interface.
class Messages {
public:
    virtual ~Messages() = default;
    virtual void show(const QString &text) = 0;
    // The about box.
    virtual void about() = 0;
};

// Modal boxes on the host's screen; on standard error when the host has no
// widgets.
class BoxMessages : public Messages {
public:
    void show(const QString &text) override;
    void about() override;
};

} // namespace kelvo

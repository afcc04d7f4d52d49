#pragma once

#include "usbxfer/submit_work_form.h"

// The work collection window of the network boxes (SubmitWorkTcpIpForm):
// the USB collection's window without repeats, whose Start runs the
// collection over the network and whose Stop ends it at once.
class SubmitWorkTcpIpForm : public SubmitWorkForm {
    Q_OBJECT
public:
    explicit SubmitWorkTcpIpForm(Console &console, QWidget *parent = nullptr);

protected:
    void start() override;
    void stop() override;
    void reject() override;
};

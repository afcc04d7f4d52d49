#pragma once

#include "usbxfer/stuff_make_load_form.h"

// The material loading window of the network boxes
// (StuffMakeLoadTcpIpForm): the USB download window without repeats,
// whose script refuses the teacher box's segments for the students, whose
// Start runs the loading over the network and whose Stop ends it at once.
class StuffMakeLoadTcpIpForm : public StuffMakeLoadForm {
    Q_OBJECT
public:
    explicit StuffMakeLoadTcpIpForm(Console &console, QWidget *parent = nullptr);

protected:
    QString additionRefusal(const ScriptAddition &addition) const override;
    void start() override;
    void stop() override;
    void reject() override;
};

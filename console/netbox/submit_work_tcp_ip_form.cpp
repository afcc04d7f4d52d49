/*
 * Adapts the USB work collection window to the network boxes. Start hands the run to
 * StartSubmitWorkTcp, Stop calls StopScanSub and locks the window's choices while the run unwinds,
 * and closing is refused while the engine holds a run. StartSubmitWorkTcp unlocks the choices and
 * Close when it returns.
 */
#include "netbox/submit_work_tcp_ip_form.h"

#include "core/console.h"
#include "core/core_state.h"
#include "netbox/network_boxes.h"
#include "netbox/tcp_submit.h"
#include "netbox/tcp_transfer.h"
#include "usbxfer/submit_stop.h"
#include "usbxfer/submit_view.h"
#include "usbxfer/usbxfer_state.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

SubmitWorkTcpIpForm::SubmitWorkTcpIpForm(Console &console, QWidget *parent) : SubmitWorkForm(console, parent)
{
    setObjectName(QStringLiteral("SubmitWorkTcpIpForm"));
    // Repeats are not offered over the network, so the repeat combo is hidden.
    RepeatCombo()->hide();
    // Student 0 lists every row of the last run.
    ShowTcpSubmitList(console, 0);
}

void SubmitWorkTcpIpForm::start()
{
    // A stopped run still unwinding is not joined by a second.
    if (TcpTransferRunning(console()))
        return;
    normaliseAndStore();
    focusSink()->setFocus();
    StartSubmitWorkTcp(console());
    redraw();
}

void SubmitWorkTcpIpForm::stop()
{
    // Stop is disabled at once, so it cannot be pressed again while the run unwinds.
    StopButton()->setEnabled(false);
    StopScanSub(console());
    if (TcpTransferRunning(console())) {
        // Until the run has unwound.
        SubmitWorkView &view = console().usbxfer.Collection.SubmitView;
        view.ChoiceEnabled = false;
        view.CloseEnabled = false;
        RedrawSubmitWork(console());
    }
    focusSink()->setFocus();
}

void SubmitWorkTcpIpForm::reject()
{
    // Close stays refused until StartSubmitWorkTcp returns and re-enables it.
    if (TcpTransferRunning(console()))
        return;
    SubmitWorkForm::reject();
}

void ShowSubmitWorkTcpIpForm(Console &console)
{
    SubmitWorkTcpIpForm form(console, console.core.MainWindowWidget.data());
    form.exec();
}

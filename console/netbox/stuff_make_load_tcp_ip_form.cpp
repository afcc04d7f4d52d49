/*
 * Adapts the USB material loading window to the network boxes. Add is checked by
 * TcpScriptAdditionRefusal, Start hands the run to StartMaterialLoadTcp, and Stop and closing look
 * at whether the TCP engine still holds a run. While a run is unwinding, Start and closing are
 * ignored so that a second run never overlaps it.
 */
#include "netbox/stuff_make_load_tcp_ip_form.h"

#include "core/console.h"
#include "core/core_state.h"
#include "netbox/network_boxes.h"
#include "netbox/tcp_material_load.h"
#include "netbox/tcp_transfer.h"
#include "usbxfer/download_stop.h"
#include "usbxfer/download_view.h"
#include "usbxfer/material_load_state.h"

#include <QLineEdit>

StuffMakeLoadTcpIpForm::StuffMakeLoadTcpIpForm(Console &console, QWidget *parent) : StuffMakeLoadForm(console, parent)
{
    setObjectName(QStringLiteral("StuffMakeLoadTcpIpForm"));
    // The list opens with the per-box lines of the last run rather than empty.
    console.download.Material.View.Lines = TcpLoadSeatLines(console);
    redraw();
}

QString StuffMakeLoadTcpIpForm::additionRefusal(const ScriptAddition &addition) const
{
    return TcpScriptAdditionRefusal(addition);
}

void StuffMakeLoadTcpIpForm::start()
{
    // A stopped run still unwinding is not joined by a second.
    if (TcpTransferRunning(console()))
        return;
    storeRange();
    focusSink()->setFocus();
    StartMaterialLoadTcp(console());
    // Focus is set again because StartMaterialLoadTcp returns only after the whole run has
    // unwound.
    focusSink()->setFocus();
    redraw();
}

void StuffMakeLoadTcpIpForm::stop()
{
    StopFileLoad(console());
    // A run still unwinding keeps Start disabled; StartMaterialLoadTcp re-enables it once
    // RunTcpTransfer has returned.
    if (TcpTransferRunning(console())) {
        console().download.Material.View.StartEnabled = false;
        RedrawDownload(console());
    }
    focusSink()->setFocus();
}

void StuffMakeLoadTcpIpForm::reject()
{
    // Closing is refused while the engine holds a run.
    if (TcpTransferRunning(console()))
        return;
    StuffMakeLoadForm::reject();
}

void ShowStuffMakeLoadTcpIpForm(Console &console)
{
    StuffMakeLoadTcpIpForm form(console, console.core.MainWindowWidget.data());
    form.exec();
}

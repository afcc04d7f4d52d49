/*
 * Points eight of the host link's service hooks at the box command set's handlers: seven from
 * ConnectSub and the net seat setup from ConnectSub_VOQKD. Hooks not assigned here keep whatever
 * they held before.
 */
#include "boxcmd/install_box_commands.h"

#include "boxcmd/connect_sub.h"
#include "core/console.h"

void installBoxCommandSet(Console &console)
{
    HostLinkServices &s = console.hostlink.services;
    s.ClearBoxCall = ConnectSub::ClearBoxCall;
    s.HandlePhoneDial = ConnectSub::HandlePhoneDial;
    s.HandlePhoneAnswer = ConnectSub::HandlePhoneAnswer;
    s.HandlePhoneHangUp = ConnectSub::HandlePhoneHangUp;
    s.ResetPhoneSeat = ConnectSub::ResetPhoneSeat;
    s.HandleRecorderReply = ConnectSub::HandleRecorderReply;
    s.ResendSeatRouting = ConnectSub::ResendSeatRouting;
    s.SendNetSeatSetup = ConnectSub_VOQKD::SendNetSeatSetup;
}

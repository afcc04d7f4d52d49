/*
 * Reads the settings tables into the Console one after another, in the fixed order below, from the
 * reference colours and box codes through to the teacher list.
 */
#include "app/settings_loading.h"

#include "boxcmd/channel_info_file.h"
#include "camera/camera_settings_files.h"
#include "classes/teacher_files.h"
#include "core/console.h"
#include "core/settings_files.h"
#include "panel/panel_settings_files.h"
#include "seatmap/seat_settings_files.h"

void LoadSettingsTables(Console &console)
{
    LoadRefColor(console);
    LoadBoxCodes(console);
    LoadPcNo(console);
    LoadVideoChannel(console);
    LoadTranRoom(console);
    LoadPlayArea(console);
    LoadMoveCcdInfo(console);
    LoadSiteLocate(console);
    LoadSelfDefBlockTeam(console);
    LoadTeacherInfo(console);
}

/*
 * The load window that reads a stored voice folder back onto the channel recorders, built on
 * TranTransferForm. The constructor adds the channel list, the bars, a folder list opened on
 * VoiceFolder2 and the buttons. Each click on a folder checks it again with IsLoadableVoiceFolder
 * and redraws the window. Start is allowed only while the open folder passed that check, and it
 * then hands that folder to StartTranLoad.
 */
#include "interpreter/pc_to_voice_form.h"

#include "core/console.h"
#include "core/folder_state.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "core/utilities.h"
#include "interpreter/audio_routing.h"
#include "interpreter/tran_transfer.h"
#include "interpreter/tran_transfer_rules.h"
#include "interpreter/voice_folders.h"
#include "platform/folder_list_box.h"
#include "platform/twips.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int WidthTwips = 8580;
constexpr int HeightTwips = 4800;

} // namespace

bool IsLoadableVoiceFolder(Console &console, const QString &folder)
{
    // A folder counts as loadable only when it is non-empty, both list files exist as files, and
    // the transfer list, once read, passes LoadListUsable.
    const QDir dir(folder);
    const QString list = dir.filePath(QLatin1String(TransferListFileName));
    if (folder.isEmpty() || !QFileInfo(list).isFile()
        || !QFileInfo(dir.filePath(QLatin1String(ExamineeListFileName))).isFile())
        return false;
    VoiceTransferList stored;
    ReadVoiceTransferList(console, list, stored);
    return LoadListUsable(stored);
}

PcToVoiceForm::PcToVoiceForm(Console &console)
    : TranTransferForm(console, TranRunKind::PcToVoice, QStringLiteral("PcToVoiceForm"), "MStr_TranSysItem(8)",
                       WidthTwips, HeightTwips, {})
{
    makeList(rectFromTwips(120, 120, 4320, 2160));
    makeBars(120, 2340, 4320, 1500);
    usbDir_ = new FolderListBox(this);
    usbDir_->setObjectName(QStringLiteral("UsbDir"));
    usbDir_->setGeometry(rectFromTwips(4560, 120, 3900, 3720));
    usbDir_->setPath(console.folders.VoiceFolder2);
    // Checked on opening too, so Start is right before the first click.
    folderLoadable_ = IsLoadableVoiceFolder(console, usbDir_->path());
    connect(usbDir_, &FolderListBox::folderClicked, this, [this](const QString &folder) {
        folderLoadable_ = IsLoadableVoiceFolder(this->console(), folder);
        redraw();
    });
    makeButtons(4560, 4020);
    redraw();
    CenterOnMainForm(console, this);
}

void PcToVoiceForm::drawChoice(bool idle)
{
    // The folder can be changed only while no run is going.
    usbDir_->setEnabled(idle);
}

bool PcToVoiceForm::startAllowed() const
{
    return folderLoadable_;
}

void PcToVoiceForm::start()
{
    StartTranLoad(console(), usbDir_->path());
}

void ShowPcToVoiceForm(Console &console)
{
    // Modal: exec blocks until the window closes, and the window lives on the stack only for that
    // time.
    PcToVoiceForm form(console);
    form.exec();
}

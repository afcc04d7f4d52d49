#pragma once

#include "interpreter/tran_transfer_form.h"

class FolderListBox;

// The load of a stored voice folder back onto the channel recorders
// (PcToVoiceForm, interpreter item 8): a folder that a backup or a
// collection wrote (Target.Par and RecList.Par) is opened in the folder
// list, and Start reads its lists and loads the segments they name.
class PcToVoiceForm : public TranTransferForm {
    Q_OBJECT
public:
    explicit PcToVoiceForm(Console &console);

    FolderListBox *UsbDir() const { return usbDir_; }

protected:
    void drawChoice(bool idle) override;
    bool startAllowed() const override;
    void start() override;

private:
    FolderListBox *usbDir_ = nullptr;
    // Whether the open folder holds a list the load can run (read when a
    // folder is opened).
    bool folderLoadable_ = false;
};

// A folder the load can start from: both list files, and a transfer list
// that names a channel and a range in order.
bool IsLoadableVoiceFolder(Console &console, const QString &folder);

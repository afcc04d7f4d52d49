#pragma once

#include "usbxfer/usb_folder_form.h"

class Console;

// Where a backup or a collection of the interpreter's recorders goes
// (VoiceFolderForm): the voice folder picked in the folder list and the
// name of the run's folder under it, which the caller creates. The
// collection's folder window with the voice folders' values.
class VoiceFolderForm : public UsbFolderForm {
    Q_OBJECT
public:
    explicit VoiceFolderForm(Console &console, QWidget *parent = nullptr);

protected:
    void acceptFolder(const QString &baseFolder, const QString &name) override;
};

// OK: the voice folder and the run's folder name are kept; with
// remembered folders the teacher's row keeps the voice folder too.
void AcceptVoiceFolder(Console &console, const QString &baseFolder, const QString &name);
// Shows the window modally; DialogResult (1 OK, 2 Cancel).
int ShowVoiceFolderForm(Console &console);

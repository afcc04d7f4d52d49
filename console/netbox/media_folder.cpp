#include "netbox/media_folder.h"

#include "core/console.h"
#include "core/folder_state.h"
#include "netbox/media_page.h"
#include "platform/atomic_file.h"
#include "platform/program_folder.h"

#include <QFile>
#include <QFileInfo>

bool AddMediaFile(const Console &console, const QString &sourcePath, const QString &memo)
{
    const QString name = QFileInfo(sourcePath).fileName();
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || !QFileInfo(sourcePath).isFile())
        return false;
    if (!copyFileAtomically(sourcePath, joinPath(console.folders.VodFolder, name)))
        return false;
    const QString trimmed = memo.trimmed();
    // A memo that cannot be written leaves the file added without it.
    if (!trimmed.isEmpty())
        WriteMaterialMemo(console, trimmed, name);
    return true;
}

bool DeleteMediaFile(const Console &console, const QString &name)
{
    const QString path = joinPath(console.folders.VodFolder, name);
    const QFileInfo info(path);
    // The read-only attribute is the owner's write bit, whoever runs the
    // console.
    if (!info.isFile() || !(info.permissions() & QFileDevice::WriteOwner) || !QFile::remove(path))
        return false;
    const QString memo = joinPath(console.folders.VodFolder, MemoFileName(name));
    return !QFile::exists(memo) || QFile::remove(memo);
}

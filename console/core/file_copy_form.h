#pragma once

#include "core/settings_backup.h"

#include <QDialog>

class Console;
class QLabel;
class QProgressBar;

// The copy window: the folder and file being copied and the progress of
// the folder. Cancel (or the close button) asks the copy to stop before
// its next file.
class FileCopyForm : public QDialog, public CopyProgressView {
    Q_OBJECT
public:
    FileCopyForm(Console &console, CopyRequest &request, QWidget *parent = nullptr);

    // Shows the window modally, runs the copy and returns CopyResult.
    static bool run(Console &console, CopyRequest &request);

    void setProgress(int percent) override;
    void setPathText(const QString &text) override;
    void setFileText(const QString &text) override;
    void copyEnded() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void runCopy();

    Console &console_;
    CopyRequest &request_;
    QLabel *pathLabel_ = nullptr;
    QLabel *fileLabel_ = nullptr;
    QProgressBar *progressBar_ = nullptr;
    bool started_ = false;
    bool closingByProgram_ = false;
};

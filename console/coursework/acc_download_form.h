#pragma once

#include "usbxfer/stuff_make_load_form.h"

class AccSourceBrowser;

// The course-work download window (AccDownloadForm): the material
// download's window over the course-work tables. Its Script tab takes
// the audio files (with their A-B segment files) from any drive for the
// students' boxes; the Run and Segment table tabs are the download's.
class AccDownloadForm : public StuffMakeLoadForm {
    Q_OBJECT
public:
    explicit AccDownloadForm(Console &console, QWidget *parent = nullptr);

    AccSourceBrowser *Source() const { return source_; }

protected:
    ScriptAddition chosenAddition() const override;
    QString additionRefusal(const ScriptAddition &addition) const override;
    bool sourceChosen() const override;
    QStringList scriptLines() const override;
    void deleteScriptLine(const QString &line) override;
    void reject() override;

private:
    AccSourceBrowser *source_ = nullptr;
};

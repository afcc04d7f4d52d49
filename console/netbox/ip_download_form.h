#pragma once

#include "netbox/ip_dialog.h"
#include "netbox/ip_publish.h"

#include <array>

class QComboBox;
class QGroupBox;
class QProgressBar;

// The IP publish window, modal: the teacher's box, every student's box or
// one student's box gets the network prefix and its host byte over the
// host link. The boxes are in address setup while the window is open.
class IpDownloadForm : public IpDialog {
    Q_OBJECT
public:
    explicit IpDownloadForm(Console &console);

    QRadioButton *TypeOption(int i) const { return typeOption_[size_t(i - 1)]; }
    QRadioButton *AreaOption(int i) const { return areaOption_[size_t(i - 1)]; }
    QComboBox *SegmentNoCombo() const { return segmentNoCombo_; }
    QLabel *NoLabel() const { return noLabel_; }
    QProgressBar *ProgressBar() const { return progressBar_; }
    QPushButton *SetButton() const { return setButton_; }
    QPushButton *CancelButton() const { return cancelButton_; }
    const PublishRunState &run() const { return run_; }

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void typeChosen();
    void areaChosen();
    void applyAreaRule();
    void start();

    PublishRunState run_;
    QGroupBox *typeFrame_ = nullptr;
    QGroupBox *areaFrame_ = nullptr;
    QGroupBox *siteFrame_ = nullptr;
    std::array<QRadioButton *, 2> typeOption_{};
    std::array<QRadioButton *, 2> areaOption_{};
    QLabel *noLabel_ = nullptr;
    QComboBox *segmentNoCombo_ = nullptr;
    QProgressBar *progressBar_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    bool closed_ = false;
};

#pragma once

#include "records/aggregation_family.h"
#include "records/record_window.h"

#include <memory>
#include <vector>

class GridTable;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

// The aggregation windows of data-management items 3 to 5 (roll calls,
// bonus records, score sheets of the class), one window for the three:
// the file list with the chosen file's header values, the totals grid,
// import, delete all, delete selected and export of the totals; the score
// window adds the total formulas, the range and the average.
class AggregationWindow : public RecordWindow {
    Q_OBJECT
public:
    AggregationWindow(Console &console, RecordFamily family);
    ~AggregationWindow() override;

    QTabWidget *SSTab() const { return tabs_; }
    QListWidget *FileNameList() const { return fileList_; }
    QLineEdit *FileTotalText() const { return fileTotal_; }
    // The header values of the chosen file, by their label key
    // ("MStr_AvailDataNumber", "MStr_Date", ...).
    QLineEdit *InfoText(const char *labelKey) const;
    QPushButton *DelAllButton() const { return delAllButton_; }
    QPushButton *DelSelButton() const { return delSelButton_; }
    QPushButton *InButton() const { return inButton_; }
    QPushButton *OutButton() const { return outButton_; }
    QPushButton *SetButton() const { return setButton_; }
    // Score window only.
    QComboBox *Sing1Combo() const { return sing1Combo_; }
    QComboBox *Sing2Combo() const { return sing2Combo_; }
    QLineEdit *Formu1Text() const { return formu1Text_; }
    QLineEdit *Formu2Text() const { return formu2Text_; }
    QLineEdit *LowText() const { return lowText_; }
    QLineEdit *HighText() const { return highText_; }
    QLineEdit *AverageText() const { return averageText_; }

    void done(int result) override;

protected:
    bool gridTakesKeys() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct InfoField {
        const char *labelKey;
        QLineEdit *text;
        int headerIndex; // value of the file's header line; -1 the valid rows
    };

    void buildListTab(QWidget *page);
    void buildFormulaFrame(int top);
    void showFileInfo(int listIndex);
    // The selected file's values, and Delete selected offered when any is.
    void showSelection();
    void fillFileList(const QString &current = QString());
    void enableForList();
    void showStatistics();
    void showFormulas();
    void listClicked();
    void tabClicked(int index);
    void importClicked();
    void deleteAllClicked();
    void deleteSelectedClicked();
    void exportClicked();
    QStringList selectedNames() const;
    bool ask(const char *key);

    const AggregationFamily &family_;
    std::unique_ptr<GridTable> table_;
    QTabWidget *tabs_ = nullptr;
    QListWidget *fileList_ = nullptr;
    QLineEdit *fileTotal_ = nullptr;
    std::vector<InfoField> info_;
    QPushButton *delAllButton_ = nullptr;
    QPushButton *delSelButton_ = nullptr;
    QPushButton *inButton_ = nullptr;
    QPushButton *outButton_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QComboBox *sing1Combo_ = nullptr;
    QComboBox *sing2Combo_ = nullptr;
    QLineEdit *formu1Text_ = nullptr;
    QLineEdit *formu2Text_ = nullptr;
    QLineEdit *lowText_ = nullptr;
    QLineEdit *highText_ = nullptr;
    QLineEdit *averageText_ = nullptr;
};

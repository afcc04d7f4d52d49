#pragma once

#include <QWidget>

#include <functional>

class Console;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTimer;

// The transmission history window: a topmost tool window that renders the
// history model (one line per frame, coloured prefix and characters), can
// be cleared and saved as plain text. Closing it only hides it until the
// console lets it close (shutdown, options).
class SerialHistoryForm : public QWidget {
    Q_OBJECT
public:
    explicit SerialHistoryForm(Console &console, QWidget *parent = nullptr);
    ~SerialHistoryForm() override;

    QTextEdit *logView() const { return log_; }
    QLineEdit *tempText() const { return tempText_; }

    // Brings the view up to the model.
    void refresh();
    void pressClear();
    void pressSave();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void hideToConsole();
    // Caption, button captions and their font size in the current language.
    void applyLanguageTexts();

    Console &console_;
    QTextEdit *log_ = nullptr;
    QLineEdit *tempText_ = nullptr;
    QTimer *refreshTimer_ = nullptr;
    QPushButton *saveButton_ = nullptr;
    QPushButton *clearButton_ = nullptr;
    QPushButton *closeButton_ = nullptr;
    quint64 shownRevision_ = ~quint64(0);
    quint64 shownCuts_ = ~quint64(0);
    qsizetype shownSize_ = 0;
};

// Loads the window hidden (start-up, or the options switching the history
// on); the log starts empty.
void LoadHistoryWindow(Console &console);
// Unloads it for good (shutdown, options switching it off).
void UnloadHistoryWindow(Console &console);
// F7 of the main window: shows the window when hidden, hides it when shown;
// only while the history option is on.
void ToggleHistoryWindow(Console &console);
// The main or floating console window became active.
void HideHistoryWindow(Console &console);
// The log as plain text, exactly as shown, without colours.
bool SaveHistoryLog(Console &console, const QString &path);

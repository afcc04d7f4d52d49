#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class Console;

// The rules of the camera setup window (MoveCcdForm), apart from its
// widgets: the camera rows of its three pages, taking one row's camera into
// use to teach it, saving its position as a seat or stage-area preset, the
// model and port changes, OK, Apply and closing.

// The pages in tab order: seat cameras (S), stage areas A and B.
enum class SetupPage { Seats = 0, AreaA = 1, AreaB = 2 };
inline constexpr std::array<SetupPage, 3> SetupPages{SetupPage::Seats, SetupPage::AreaA, SetupPage::AreaB};

// One camera row as its controls show it: the label, the list indexes of
// model, port, camera id and video channel (0 the empty entry), and on page
// S its seat list (the entries after the empty one) with the chosen entry.
struct SetupRow {
    QString label;
    int model = 0;
    int port = 0;
    int id = 0;
    int channel = 0;
    QStringList seats;
    int seatChoice = 0;
    bool taught = false;
};

// The entries of the lists, the empty one first.
QStringList ModelListItems(const Console &console);
QStringList PortListItems();
// The addresses of a model, each right-aligned in two characters.
QStringList IdListItems(int model);
// 1 to 80 right-aligned in two characters, then "CCD1" to "CCD9", "CCD0".
QStringList ChannelListItems();

class CameraSetup {
public:
    // The window's load: the cameras' port is let go, the camera settings
    // and the common presets are read anew, the rows filled from them.
    explicit CameraSetup(Console &console);

    static int rowCount(SetupPage page);
    const SetupRow &row(SetupPage page, int n) const;
    // The page and row being taught; row 0 when none is.
    SetupPage taughtPage() const { return taughtPage_; }
    int taughtRow() const { return taughtRow_; }

    // The row's button: starts teaching the row, or stops it while it is
    // taught. False when an area row has no label (nothing happens; the
    // teacher is told to type one).
    bool clickRow(SetupPage page, int n);
    // Stores the working position as the preset of the taught row's seat or
    // area and ends the teaching.
    void save();

    void setLabel(SetupPage page, int n, const QString &text);
    void setId(SetupPage page, int n, int index);
    void setChannel(SetupPage page, int n, int index);
    // Another model: clears the row's presets (a seat camera's after the
    // teacher's confirmation, else it stays), its port, id and channel.
    void changeModel(SetupPage page, int n, int index);
    void changePort(SetupPage page, int n, int index);
    void changeSeatChoice(int n, int index);

    // OK: the rows into the camera tables, the camera settings and the
    // common presets into their files.
    void confirm();
    // Apply: after the question, every teacher's own presets are deleted.
    void apply();
    // Whether the window may close now; when it may, the port is closed.
    bool mayClose();

    bool setButtonEnabled() const { return setButtonEnabled_; }

    // The window repaints from the rows before a message after a save, so
    // that the teacher reads it beside the row already stopped.
    std::function<void()> showRows;
    bool confirmed() const { return !notConfirmed_; }

private:
    SetupRow &rowRef(SetupPage page, int n);
    void start(SetupPage page, int n);
    void stop(SetupPage page, int n);
    void message(const char *key, int style = 64);
    void fillSeatLists();

    Console &console_;
    std::array<std::array<SetupRow, 7>, 3> rows_{};
    SetupPage taughtPage_ = SetupPage::Seats;
    int taughtRow_ = 0;
    int activeChannel_ = 0;
    bool notConfirmed_ = true;
    bool presetStored_ = false;
    bool setButtonEnabled_ = true;
};

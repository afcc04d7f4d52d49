/*
 * Creates and places the Qt widgets of an answer grid from twip positions. render then copies an
 * AnswerGridModel's texts, enabled states, colours, labels and page-button count into them. The
 * widget vectors are 1-based like the model's, so model box i is boxes_[i]. The model holds the
 * state and the widgets only mirror it, so changes go through the model before render. The file
 * also maps keyboard keys to grid keys and opens the standard-answer file picker.
 */
#include "exam/answer_grid_widgets.h"

#include "core/console.h"
#include "core/folder_state.h"
#include "platform/file_dialog.h"
#include "platform/twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace {

// Each box is a square 264 twips on a side, and the boxes of a group touch.
constexpr int BoxTwips = 264;

} // namespace

QColor AnswerBoxQColor(AnswerBoxColor color)
{
    switch (color) {
    case AnswerBoxColor::Current: return {192, 255, 192};
    case AnswerBoxColor::Query: return {255, 128, 128};
    case AnswerBoxColor::Repeat: return {255, 255, 192};
    // Disabled boxes take the application's button colour rather than a fixed value.
    case AnswerBoxColor::Disabled: return QApplication::palette().color(QPalette::Button);
    case AnswerBoxColor::White: break;
    }
    // White, and any value not listed, comes out plain white.
    return Qt::white;
}

void SetFieldColor(QLineEdit *field, const QColor &color)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, color);
    field->setPalette(palette);
}

AnswerGridWidgets::AnswerGridWidgets(QWidget *frame, QWidget *pageParent, const AnswerGridModel &grid,
                                     const AnswerGridPlaces &places)
    : boxes_(size_t(grid.boxCount()) + 1), labels_(size_t(grid.groupCount()) + 1), pages_(6)
{
    for (int i = 1; i <= grid.boxCount(); ++i) {
        auto *box = new QLineEdit(frame);
        box->setObjectName(QStringLiteral("AnswerText%1").arg(i));
        // Each box holds one answer character.
        box->setMaxLength(1);
        box->setAlignment(Qt::AlignCenter);
        box->setTextMargins(0, 0, 0, 0);
        // Ten boxes a row, five per group. For example, box 17 is row 1, column 6, the right
        // group's second box at rightGroup + 264. rowTops must therefore hold a top for every row
        // the grid uses.
        const int row = (i - 1) / 10;
        const int column = (i - 1) % 10;
        const int left = column < 5 ? places.leftGroup + BoxTwips * column : places.rightGroup + BoxTwips * (column - 5);
        box->setGeometry(rectFromTwips(left, places.rowTops[size_t(row)], BoxTwips, BoxTwips));
        boxes_[size_t(i)] = box;
    }
    for (int i = 1; i <= grid.groupCount(); ++i) {
        auto *label = new QLabel(frame);
        label->setObjectName(QStringLiteral("NoLabel%1").arg(i));
        // Two labels a row: odd labels at oddLabel, even ones at evenLabel; label i sits on row
        // (i-1)/2.
        const int row = (i - 1) / 2;
        label->setGeometry(rectFromTwips(i % 2 == 1 ? places.oddLabel : places.evenLabel, places.rowTops[size_t(row)],
                                         330, BoxTwips));
        labels_[size_t(i)] = label;
    }
    for (int p = 1; p <= 5; ++p) {
        auto *button = new QPushButton(QString::number(p), pageParent);
        button->setObjectName(QStringLiteral("PageButton%1").arg(p));
        // NoFocus keeps the focus in the answer box when a page button is clicked.
        button->setFocusPolicy(Qt::NoFocus);
        pages_[size_t(p)] = button;
    }
}

void AnswerGridWidgets::placePageButton(int p, int left, int top)
{
    pages_[size_t(p)]->setGeometry(rectFromTwips(left, top, 324, 460));
}

int AnswerGridWidgets::boxOf(const QObject *widget) const
{
    // Linear search over the boxes; 0 when the widget is none of them.
    for (size_t i = 1; i < boxes_.size(); ++i)
        if (boxes_[i] == widget)
            return int(i);
    return 0;
}

void AnswerGridWidgets::selectText(int box)
{
    boxes_[size_t(box)]->selectAll();
}

void AnswerGridWidgets::render(const AnswerGridModel &grid)
{
    for (int i = 1; i <= grid.boxCount(); ++i) {
        const AnswerBox &b = grid.box(i);
        QLineEdit *box = boxes_[size_t(i)];
        // Sets the text only when it differs, so the cursor and selection of the box being typed
        // in are not reset.
        if (box->text() != b.text)
            box->setText(b.text);
        box->setEnabled(b.enabled);
        SetFieldColor(box, AnswerBoxQColor(b.color));
    }
    for (int i = 1; i <= grid.groupCount(); ++i)
        labels_[size_t(i)]->setText(grid.label(i));
    // Buttons above pageButtons are hidden; a count of 0 hides all five.
    for (int p = 1; p <= 5; ++p)
        pages_[size_t(p)]->setVisible(p <= grid.pageButtons());
}

bool GridKeyOf(int qtKey, GridKey &key)
{
    // Both Return and the keypad Enter map to GridKey::Enter.
    static constexpr std::pair<int, GridKey> keys[] = {
        {Qt::Key_Return, GridKey::Enter}, {Qt::Key_Enter, GridKey::Enter}, {Qt::Key_Right, GridKey::Right},
        {Qt::Key_Left, GridKey::Left},    {Qt::Key_Up, GridKey::Up},       {Qt::Key_Down, GridKey::Down},
        {Qt::Key_Home, GridKey::Home},    {Qt::Key_End, GridKey::End}};
    for (const auto &[code, gridKey] : keys) {
        if (code == qtKey) {
            key = gridKey;
            return true;
        }
    }
    return false;
}

QString ChooseStdAnswerFile(Console &console, QWidget *parent)
{
    OpenFileRequest request;
    request.folder = console.folders.DefaultExportFolder;
    request.filters = {QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*)")};
    return ChooseOpenFile(parent, console.openFileResponder, request);
}

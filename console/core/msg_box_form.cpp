/*
 * Builds the console's message box and installs it as the answer to ShowMessage.
 * ComputeMsgBoxLayout sizes the box in twips from the label's measured size and from the buttons
 * asked for. The constructor measures the label, wraps it when it is too wide, and then places
 * every part from that layout converted to pixels. Each answer goes through answerWith, which
 * stores it in MsgBoxResult and ends exec. The responder set by InstallMessageBoxWindow runs the
 * box modally and returns that stored answer.
 */
#include "core/msg_box_form.h"

#include "core/console.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "platform/twips.h"
#include "platform/typed_ahead_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <memory>

MsgBoxLayout ComputeMsgBoxLayout(int labelWidth, int labelHeight, bool showCancel, bool showIgnore)
{
    constexpr int pictureLeft = 240;
    MsgBoxLayout l;
    // For example, a label 400 twips high gives buttonTop 312 + 400 + 300 = 1012 and a height of
    // 372 + 1012 + 600 = 1984.
    l.buttonTop = l.labelTop + labelHeight + 300;
    // The width is the label plus its left margin and the 360 twips of picture and right margins;
    // a label 1000 wide gives 2164.
    l.width = labelWidth + l.labelLeft + pictureLeft + 120;
    l.height = l.buttonHeight + l.buttonTop + 600;
    const int w = l.buttonWidth;
    // A lone OK is centred; at width 2164, okLeft is 1082 - 558 = 524.
    if (!showCancel && !showIgnore) {
        l.width = qMax(l.width, 2150);
        l.okLeft = l.width / 2 - w / 2;
    } else if (showCancel && !showIgnore) {
        l.width = qMax(l.width, 3206);
        // OK and Cancel sit 200 twips apart, symmetric about the middle; at width 3206, okLeft is
        // 1603 - 1216 = 387 and cancelLeft is 387 + 1316 = 1703.
        l.okLeft = l.width / 2 - (w + 100);
        l.cancelLeft = l.okLeft + w + 200;
    } else if (showCancel && showIgnore) {
        l.width = qMax(l.width, 4206);
        // The three buttons span 3 * 1116 + 400 = 3748 twips with two gaps of 200, centred; at
        // width 4206, ignoreLeft is 229.
        l.ignoreLeft = (l.width - (3 * w + 400)) / 2;
        l.okLeft = l.ignoreLeft + w + 200;
        l.cancelLeft = l.okLeft + w + 200;
    }
    return l;
}

MsgBoxForm::MsgBoxForm(Console &console, const MessageRequest &request)
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), console_(console)
{
    MessageBoxGlobals &g = console_.runtime.msgBox;
    setFont(LanguageFont(console));
    SetFormZOrder(this);

    auto *picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    picture->setGeometry(rectFromTwips(240, 240, 384, 384));

    auto *label = new QLabel(request.text, this);
    label->setObjectName(QStringLiteral("Meslabel"));
    label->setWordWrap(false);
    label->setTextFormat(Qt::PlainText);
    // adjustSize gives the text's natural width on unbroken lines.
    label->adjustSize();
    // A long text is broken into lines at this width, so that the box
    // stays on the smallest screen the console runs on.
    constexpr int WidestLineTwips = 9600;
    if (label->width() > twipsToPixels(WidestLineTwips)) {
        label->setWordWrap(true);
        // The width is pinned at the limit, and the height is what the wrapped text needs at that
        // width.
        label->setFixedSize(twipsToPixels(WidestLineTwips), label->heightForWidth(twipsToPixels(WidestLineTwips)));
    }

    okButton_ = new QPushButton(console.texts.value("MStr_Ok"), this);
    cancelButton_ = new QPushButton(console.texts.value("MStr_Cancel"), this);
    ignoreButton_ = new QPushButton(console.texts.value("MStr_Ignore"), this);
    okButton_->setObjectName(QStringLiteral("SetButton"));
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    ignoreButton_->setObjectName(QStringLiteral("IgnoreButton"));
    // The buttons take no focus and are not auto-default, so Enter and Escape reach keyPressEvent
    // instead of pressing a button.
    for (QPushButton *button : {okButton_, cancelButton_, ignoreButton_}) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
    }

    // The label is measured in pixels; the layout works in twips.
    layout_ = ComputeMsgBoxLayout(pixelsToTwips(label->width()), pixelsToTwips(label->height()),
                                  request.showCancel, request.showIgnore);
    label->move(twipsToPixels(layout_.labelLeft), twipsToPixels(layout_.labelTop));
    const int w = layout_.buttonWidth, h = layout_.buttonHeight, top = layout_.buttonTop;
    okButton_->setGeometry(rectFromTwips(layout_.okLeft, top, w, h));
    cancelButton_->setGeometry(rectFromTwips(layout_.cancelLeft, top, w, h));
    ignoreButton_->setGeometry(rectFromTwips(layout_.ignoreLeft, top, w, h));
    cancelButton_->setVisible(request.showCancel);
    ignoreButton_->setVisible(request.showIgnore);

    // Holds the focus behind the OK button so no button takes Enter or Escape.
    tempText_ = new QLineEdit(this);
    tempText_->setGeometry(rectFromTwips(layout_.okLeft, top, 192, 228));
    tempText_->lower();

    setWindowTitle(request.caption);
    // Closing the box by its title bar ends exec without answerWith, so this Cancel stays the
    // answer.
    g.MsgBoxResult = MsgCancel;
    setFixedSize(twipsToPixels(layout_.width), twipsToPixels(layout_.height));
    CenterOnMainForm(console, this);

    connect(okButton_, &QPushButton::clicked, this, [this] { answerWith(MsgOk); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { answerWith(MsgCancel); });
    connect(ignoreButton_, &QPushButton::clicked, this, [this] { answerWith(MsgIgnore); });
}

int MsgBoxForm::answer() const
{
    return console_.runtime.msgBox.MsgBoxResult;
}

void MsgBoxForm::answerWith(int result)
{
    console_.runtime.msgBox.MsgBoxResult = result;
    // done also hands the result to exec as its return value.
    done(result);
}

void MsgBoxForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    CenterMouseCursor(console_);
    tempText_->setFocus();
}

void MsgBoxForm::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        answerWith(MsgOk);
        break;
    case Qt::Key_Escape:
        // When only OK is shown, Escape answers OK.
        answerWith(cancelButton_->isVisibleTo(this) ? MsgCancel : MsgOk);
        break;
    default:
        // All other keys are taken here, so none reaches QDialog's default handling.
        event->accept();
        break;
    }
}

void InstallMessageBoxWindow(Console &console)
{
    // A box that appears while the teacher types on is not answered by the
    // keys meant for the fields.
    auto typedAhead = std::make_shared<TypedAheadKeys>(console.clock());
    // The console is captured by reference and must outlive the responder.
    console.messageResponder = [&console, typedAhead](const MessageRequest &request) {
        // Once answered, the window the teacher was in takes the keys
        // again, its focus where it was.
        const QPointer<QWidget> before = QApplication::activeWindow();
        MsgBoxForm box(console, request);
        typedAhead->guard(&box);
        box.exec();
        const QWidget *active = QApplication::activeWindow();
        // The earlier window is made active again only if it still exists and is shown, and only
        // if the focus is on the finished box or on no window.
        if (before && before->isVisible() && (!active || active == &box))
            QApplication::setActiveWindow(before);
        // The answer read here is MsgBoxResult, which holds Cancel when the box was closed rather
        // than answered.
        return box.answer();
    };
}

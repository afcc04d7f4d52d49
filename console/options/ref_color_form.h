/*
 * A dialog that owns its RefColorEditor model and keeps raw pointers to the widgets it builds in
 * fixed arrays, indexed by swatch or by row, which the accessors hand out. The build helpers take
 * a parent frame and fill those arrays; buildSwatch places one labelled picture and button at the
 * given top offset. Every pointer starts null, so an accessor returns null for any widget not yet
 * built.
 */
#pragma once

#include "options/ref_color_editor.h"

#include <QDialog>

#include <array>

class Console;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The reference colour editor: swatches with their colour buttons for the
// seat, frame and button colours, sample frame lines and demo buttons, and
// the 20 group colours with their enable boxes. It mirrors RefColorEditor.
class RefColorForm : public QDialog {
    Q_OBJECT
public:
    explicit RefColorForm(Console &console);
    ~RefColorForm() override;

    RefColorEditor &model() { return model_; }
    QPushButton *SetButton() const { return setButton_; }
    QPushButton *CancelButton() const { return cancelButton_; }
    QPushButton *PreSetButton() const { return preSetButton_; }
    // The swatch's enum value is used directly as the array index, so it must be below 5;
    // std::array's operator[] does no bounds check.
    QPushButton *colorButton(RefColorEditor::Swatch swatch) const { return swatchButtons_[std::size_t(swatch)]; }
    QLabel *picture(RefColorEditor::Swatch swatch) const { return swatchPictures_[std::size_t(swatch)]; }
    // Rows index arrays of 21 entries unchecked, so a row must lie in 0 to 20.
    QPushButton *ColorButton(int row) const { return colorButtons_[std::size_t(row)]; }
    QLabel *ColorPicture(int row) const { return colorPictures_[std::size_t(row)]; }
    QCheckBox *EnableCheck(int row) const { return enableChecks_[std::size_t(row)]; }
    // The demo buttons and both kinds of line hold 5 entries each, so i must be 0 to 4.
    QPushButton *DemoButton(int i) const { return demoButtons_[std::size_t(i)]; }
    QFrame *WhiteLine(int i) const { return whiteLines_[std::size_t(i)]; }
    QFrame *BlackLine(int i) const { return blackLines_[std::size_t(i)]; }

    void mirror();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void buildSwatch(QWidget *frame, RefColorEditor::Swatch swatch, const char *label, const char *labelKey,
                     const char *pictureName, const char *buttonName, int top);
    void buildSamples(QWidget *frame);
    void buildPalette(QWidget *frame);
    void parkFocus();

    // Held by reference, so the console must outlive the dialog.
    Console &console_;
    RefColorEditor model_;
    QLineEdit *tempText_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QPushButton *preSetButton_ = nullptr;
    std::array<QLabel *, 5> swatchPictures_{};
    std::array<QPushButton *, 5> swatchButtons_{};
    std::array<QLabel *, 21> colorPictures_{};
    std::array<QPushButton *, 21> colorButtons_{};
    std::array<QCheckBox *, 21> enableChecks_{};
    std::array<QPushButton *, 5> demoButtons_{};
    std::array<QFrame *, 5> whiteLines_{};
    std::array<QFrame *, 5> blackLines_{};
    bool unloaded_ = false;
};

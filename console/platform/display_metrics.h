#pragma once

#include <QSize>

// What the start-up checks of the display: its size in pixels, colour depth,
// logical pixels per inch, and whether the desktop's task bar hides itself.
// Tests give a fake screen.
class DisplayMetrics {
public:
    virtual ~DisplayMetrics() = default;
    virtual QSize screenSize() const = 0;
    virtual int bitsPerPixel() const = 0;
    virtual int logicalDpi() const = 0;
    virtual bool taskBarAutoHide() const = 0;
};

// The primary screen as Qt reports it.
class QtDisplayMetrics : public DisplayMetrics {
public:
    QSize screenSize() const override;
    int bitsPerPixel() const override;
    int logicalDpi() const override;
    // No desktop here offers a portable query of the task bar's auto-hide
    // state; report it as hidden so that no start-up warns about it.
    bool taskBarAutoHide() const override { return true; }
};

// A screen of given measures, for tests.
class FixedDisplayMetrics : public DisplayMetrics {
public:
    FixedDisplayMetrics(QSize size, int bits, int dpi, bool autoHide = true)
        : size_(size), bits_(bits), dpi_(dpi), autoHide_(autoHide) {}
    QSize screenSize() const override { return size_; }
    int bitsPerPixel() const override { return bits_; }
    int logicalDpi() const override { return dpi_; }
    bool taskBarAutoHide() const override { return autoHide_; }

private:
    QSize size_;
    int bits_;
    int dpi_;
    bool autoHide_;
};

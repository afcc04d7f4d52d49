#pragma once

#include "seatmap/seat_controls.h"
#include "seatmap/pixel_stamps.h"
#include "seatmap/text_stamps.h"
#include "seatmap/seat_menus.h"

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QRegion>
#include <QSet>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class Console;
class QPainter;

// The seat map of the main window: one widget that paints every seat from
// the per-seat control model (background, frame, help frame, dividers,
// labels, pictures) and holds real child widgets only for the controls the
// teacher types into or clicks (the setup pages' boxes, combos and buttons).
// Keys, focus changes and clicks go to the seat map's logic; the widget
// follows the model after every change, redrawing only the areas of the
// elements written and updating only the child widgets written.
// Pictures are drawn once per key and size and then copied.
class SeatMapWidget : public QWidget {
    Q_OBJECT

public:
    explicit SeatMapWidget(Console &console, QWidget *parent = nullptr);
    ~SeatMapWidget() override;

    // Paints a picture by its key into a rectangle; the seat faces install
    // their artwork here. Returns false when it does not know the key.
    using PictureRenderer = std::function<bool(QPainter &, const QRectF &, const QString &)>;
    void setPictureRenderer(PictureRenderer renderer)
    {
        pictureRenderer_ = std::move(renderer);
        pictureCache_.clear();
    }

    // The seat under a point of the widget, 0 when none.
    int seatAt(const QPoint &point) const;
    // The tooltip of the painted element on top at a point (a label, a
    // name plate, a picture), empty when it has none.
    QString toolTipAt(const QPoint &point) const;
    // The child widget that stands for an interactive element (nullptr when
    // the element does not exist).
    QWidget *childFor(SeatElement element, int seat) const;

    // Pops up a settings page's seat menu (the "match at once" kind runs
    // its action without a menu).
    void popupSeatMenu(SeatMenu menu, const QPoint &globalPos);

    // Brings the child widgets in line with the model now.
    void syncWithModel();

    QSize sizeHint() const override;

signals:
    // A click on a seat button the seat map does not handle itself (hub,
    // box call).
    void seatButtonClicked(SeatElement element, int seat);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // The focus coming back to the seat map (its window active again after
    // a message) goes on to the setup box the page has it in.
    void focusInEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Key {
        SeatElement element;
        int seat;
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed) { return qHashMulti(seed, int(key.element), key.seat); }

    // A drawn picture: its key, its size in device pixels.
    struct PictureKey {
        QString picture;
        QSize size;
        bool operator==(const PictureKey &) const = default;
    };
    friend size_t qHash(const PictureKey &key, size_t seed)
    {
        return qHashMulti(seed, key.picture, key.size.width(), key.size.height());
    }

    // A label's or box's font as fitted to the width it has, by caption,
    // size and weight.
    struct FontKey {
        QString caption;
        int size;
        bool bold;
        int width;
        bool operator==(const FontKey &) const = default;
    };
    friend size_t qHash(const FontKey &key, size_t seed)
    {
        return qHashMulti(seed, key.caption, key.size, key.bold, key.width);
    }
    static constexpr qsizetype MaxFittedFonts = 4096;
    const QFont &fittedFont(const SeatControl &control, int width);

    void scheduleSync(std::optional<SeatElementRef> written);
    void postSync();
    void hookUpdateRequests();
    // Takes the model's changes: marks the changed elements' old and new
    // areas for painting and notes the changed child widgets.
    void takeModelChanges();
    // Returns whether the element's area moved or changed size.
    bool refreshElementArea(SeatElement element, int seat);
    void refreshHelpMarker();
    // Where a painted element draws (empty when it does not), and the union
    // of a seat's elements as last taken.
    QRect elementArea(SeatElement element, int seat) const;
    QRect seatArea(int seat) const;
    static std::size_t areaIndex(SeatElement element, int seat)
    {
        return std::size_t(element) * (MaxSeats + 1) + std::size_t(seat);
    }
    void syncChild(const Key &key);
    QWidget *createChild(SeatElement element, int seat);
    void updateChild(QWidget *child, const SeatControl &control);
    void applyFocus();
    // Above this many rectangles an exposed region is painted in one go.
    static constexpr int MaxRectsPaintedApart = 256;
    // Paints the seats where they meet the exposed region (none: the
    // rectangle bounds alone, the painter clipped to it).
    void paintExposed(QPainter &painter, const std::optional<QRegion> &exposed, const QRect &bounds);
    void paintElement(QPainter &painter, SeatElement element, const SeatControl &control);
    void paintPicture(QPainter &painter, const QRectF &bounds, const QString &picture);
    void drawPicture(QPainter &painter, const QRectF &bounds, const QString &picture);
    void checkLeftBox(const Key &key);
    bool handleKey(QWidget *child, const Key &key, QKeyEvent *event);
    void buttonClicked(const Key &key);
    void showSeatMenu(int seat, const QPoint &globalPos);

    Console &console_;
    QHash<Key, QPointer<QWidget>> children_;
    QHash<QObject *, Key> keys_;
    PictureRenderer pictureRenderer_;
    QHash<PictureKey, QPixmap> pictureCache_;
    QHash<FontKey, QFont> fittedFonts_;
    PixelStamps stamps_;
    TextStamps texts_;
    // Per element and seat the area it covered when last taken, and per
    // seat the union of its elements' areas.
    std::vector<QRect> elementAreas_ = std::vector<QRect>(std::size_t(SeatElementCount) * (MaxSeats + 1));
    std::array<QRect, MaxSeats + 1> seatAreas_{};
    // The first help request's marker as last taken.
    QRect markerArea_;
    qint32 markerColor_ = 0;
    // Child widgets written since the last sync.
    QSet<Key> childrenToSync_;
    bool fullSyncPending_ = true;
    bool syncPending_ = false;
    // A painted element's change waits for the window's update request.
    bool syncAtUpdate_ = false;
    QPointer<QWidget> hookedWindow_;
    quint64 appliedFocusRequest_ = 0;
};

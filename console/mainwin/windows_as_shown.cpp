#include "mainwin/windows_as_shown.h"

#include "core/console.h"
#include "core/main_windows_state.h"
#include "mainwin/hand_box_form.h"
#include "mainwin/main_form.h"
#include "mainwin/main_window.h"
#include "mainwin/teacher_class_frame.h"
#include "panel/console_panel_view.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include <map>
#include <vector>

namespace {

// What one widget shows, or what one console panel view last drew; taken
// twice around a forced redraw, so it copies values and formats nothing.
struct Shown {
    // Both pictures are taken around one redraw, which makes and removes
    // no widget.
    const QObject *object = nullptr;
    QRect geometry;
    bool hidden = false;
    bool enabled = true;
    int pointer = -1;
    QString title;
    QString tip;
    QString style;
    QString text;
    int entry = -1;
    bool checked = false;
    QStringList entries;
    // How often a drawn frame changed what it draws.
    quint64 drawn = 0;

    bool operator==(const Shown &) const = default;
};

template <typename Entry>
QStringList entriesOf(int count, Entry entry)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << entry(i);
    return texts;
}

// The texts and choices a widget of its kind shows.
void takeContent(const QWidget *w, Shown &s)
{
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        s.text = label->text();
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
        s.text = button->text();
        s.checked = button->isChecked();
    } else if (const auto *combo = qobject_cast<const QComboBox *>(w)) {
        s.entry = combo->currentIndex();
        s.entries = entriesOf(combo->count(), [combo](int i) { return combo->itemText(i); });
    } else if (const auto *edit = qobject_cast<const QLineEdit *>(w)) {
        s.text = edit->text();
    } else if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(w)) {
        s.text = spin->text();
    } else if (const auto *tabs = qobject_cast<const QTabBar *>(w)) {
        s.entry = tabs->currentIndex();
        s.entries = entriesOf(tabs->count(), [tabs](int i) { return tabs->tabText(i); });
    } else if (const auto *group = qobject_cast<const QGroupBox *>(w)) {
        s.text = group->title();
    } else if (const auto *frame = qobject_cast<const TeacherClassFrame *>(w)) {
        s.drawn = frame->repaints();
    }
}

// The widget and its children but the windows of their own (the dialogs
// and menus the window owns).
void addWidget(const QWidget *w, std::vector<Shown> &out)
{
    // Qt's own parts of a widget (a scroll area's viewport and bars) follow
    // from it: only what lies in them is looked at.
    if (w->objectName().startsWith(QLatin1String("qt_"))) {
        for (const QObject *child : w->children())
            if (const auto *widget = qobject_cast<const QWidget *>(child); widget && !widget->isWindow())
                addWidget(widget, out);
        return;
    }
    Shown s;
    s.object = w;
    s.geometry = w->geometry();
    s.hidden = w->isHidden();
    s.enabled = w->isEnabled();
    if (w->testAttribute(Qt::WA_SetCursor))
        s.pointer = int(w->cursor().shape());
    if (w->isWindow())
        s.title = w->windowTitle();
    s.tip = w->toolTip();
    s.style = w->styleSheet();
    takeContent(w, s);
    out.push_back(std::move(s));
    for (const QObject *child : w->children()) {
        if (const auto *view = qobject_cast<const ConsolePanelView *>(child)) {
            Shown drawn;
            drawn.object = view;
            drawn.drawn = view->redraws();
            out.push_back(std::move(drawn));
        } else if (const auto *widget = qobject_cast<const QWidget *>(child); widget && !widget->isWindow()) {
            addWidget(widget, out);
        }
    }
}

std::vector<Shown> shownOf(Console &console)
{
    std::vector<Shown> out;
    out.reserve(256);
    if (const MainForm *main = console.mainwin.MainWindow.get())
        addWidget(main, out);
    if (const HandBoxForm *handBox = console.mainwin.HandBoxWindow.get())
        addWidget(handBox, out);
    return out;
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// A widget's name among its siblings: its object name, else its class and
// its place among the siblings of that class.
QString nameOf(const QObject *o)
{
    if (!o->objectName().isEmpty())
        return o->objectName();
    const char *kind = o->metaObject()->className();
    int place = 0;
    if (o->parent()) {
        for (const QObject *sibling : o->parent()->children()) {
            if (sibling == o)
                break;
            if (sibling->objectName().isEmpty() && qstrcmp(sibling->metaObject()->className(), kind) == 0)
                ++place;
        }
    }
    return QString::fromLatin1(kind) + QStringLiteral("#%1").arg(place);
}

QString pathOf(const QObject *o)
{
    const bool top = !o->parent() || (o->isWidgetType() && static_cast<const QWidget *>(o)->isWindow());
    if (top)
        return nameOf(o);
    return pathOf(o->parent()) + QLatin1Char('/') + nameOf(o);
}

QString textOf(const Shown &s)
{
    if (const auto *view = qobject_cast<const ConsolePanelView *>(s.object))
        return QStringLiteral("frames ") + view->shown().join(QStringLiteral("; "));
    QString line = QStringLiteral("%1%2 at %3,%4 %5x%6")
                       .arg(s.hidden ? QStringLiteral("hidden") : QStringLiteral("shown"),
                            s.enabled ? QString() : QStringLiteral(" disabled"))
                       .arg(s.geometry.x())
                       .arg(s.geometry.y())
                       .arg(s.geometry.width())
                       .arg(s.geometry.height());
    if (!s.title.isEmpty())
        line += QStringLiteral(" title ") + quoted(s.title);
    if (s.pointer >= 0)
        line += QStringLiteral(" pointer %1").arg(s.pointer);
    if (!s.tip.isEmpty())
        line += QStringLiteral(" tip ") + quoted(s.tip);
    if (!s.style.isEmpty())
        line += QStringLiteral(" style ") + quoted(s.style);
    if (!s.text.isEmpty())
        line += QStringLiteral(" text ") + quoted(s.text);
    if (s.checked)
        line += QStringLiteral(" checked");
    if (s.entry >= 0 || !s.entries.isEmpty())
        line += QStringLiteral(" entry %1 of ").arg(s.entry) + quoted(s.entries.join(QLatin1Char('|')));
    if (const auto *frame = qobject_cast<const TeacherClassFrame *>(s.object))
        line += QStringLiteral(" drawn ") + frame->shown();
    return line;
}

} // namespace

QStringList StaleWindowWidgets(Console &console)
{
    const std::vector<Shown> before = shownOf(console);
    RefreshConsoleWindows(console);
    const std::vector<Shown> after = shownOf(console);
    if (before == after)
        return {};
    // What was shown, by widget, as text only for what differs.
    std::map<const QObject *, const Shown *> was;
    for (const Shown &s : before)
        was[s.object] = &s;
    QStringList stale;
    for (const Shown &s : after) {
        const auto found = was.find(s.object);
        if (found == was.end()) {
            stale << pathOf(s.object) + QStringLiteral(" appeared: ") + textOf(s);
            continue;
        }
        if (!(*found->second == s)) {
            // A drawn frame keeps no copy of what it drew before.
            const QString old = s.drawn != found->second->drawn && s.text.isEmpty() && s.entries.isEmpty()
                                    ? QStringLiteral("an older picture")
                                    : textOf(*found->second);
            stale << pathOf(s.object) + QStringLiteral(" showed ") + old + QStringLiteral(" and should show ")
                         + textOf(s);
        }
        was.erase(found);
    }
    for (const auto &[object, s] : was)
        stale << pathOf(object) + QStringLiteral(" went: ") + textOf(*s);
    return stale;
}

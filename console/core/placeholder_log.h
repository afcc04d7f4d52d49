#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <type_traits>

class Console;

// The calls that reached operations of subsystems not built yet. Each such
// operation is declared in its own subsystem's folder and has a body there
// (placeholders.cpp) that only records the call here and returns the
// neutral value; building the subsystem replaces that body. The log keeps
// the latest calls with their arguments and every operation name ever
// called, by subsystem number, so a test can tell what a run still reaches
// of unbuilt code.
class PlaceholderLog {
public:
    static constexpr int MaxRecordedCalls = 2000;

    void record(int subsystem, const QString &name, const QStringList &arguments);

    // "Name" or "Name(a, b)", oldest first (the latest calls only).
    const QStringList &calls() const { return calls_; }
    // The recorded calls of one operation.
    QStringList callsOf(const QString &name) const;
    bool called(const QString &name) const { return names_.contains(name); }
    // Every operation name called since the last clear, as "subsystem:Name".
    const QSet<QString> &names() const { return names_with_subsystem_; }
    void clear();

private:
    QStringList calls_;
    QSet<QString> names_;
    QSet<QString> names_with_subsystem_;
};

namespace placeholder_detail {
inline QString argText(const QString &v) { return v; }
inline QString argText(const char *v) { return QString::fromUtf8(v); }
inline QString argText(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
template <typename T>
    requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
QString argText(T v) { return QString::number(v); }
PlaceholderLog &logOf(Console &console);
} // namespace placeholder_detail

// Records a call of an unbuilt operation: RecordPlaceholder(console, 9, "EnterItemMode", function).
template <typename... Args>
void RecordPlaceholder(Console &console, int subsystem, const char *name, const Args &...args)
{
    placeholder_detail::logOf(console).record(subsystem, QString::fromLatin1(name),
                                              QStringList{placeholder_detail::argText(args)...});
}

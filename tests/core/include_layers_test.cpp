// The console's folders form layers: platform, core, the subsystems, and on
// top app (start-up, shutdown, ConsoleApp) with main.cpp. A folder may
// include its own layer and those below it, never one above; that keeps a
// change to one subsystem from rebuilding the foundation and everything on
// it. This reads the #include lines of console/ and names every file that
// reaches up.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

enum Layer { Platform, Core, Subsystem, App };

// Folders below console/ that are not subsystems; every other folder is one.
struct NamedLayer {
    const char *folder;
    Layer layer;
};
constexpr NamedLayer NamedLayers[] = {
    {"platform", Platform},
    {"core", Core},
    {"app", App},
};

Layer layerOf(const QString &folder)
{
    for (const NamedLayer &named : NamedLayers) {
        if (folder == QLatin1String(named.folder))
            return named.layer;
    }
    return Subsystem;
}

// Files directly in console/ (main.cpp) sit above every layer.
Layer layerOfFile(const QString &relativePath)
{
    const qsizetype slash = relativePath.indexOf(QLatin1Char('/'));
    return slash < 0 ? App : layerOf(relativePath.left(slash));
}

// "file: includes x/y.h" for every include of a folder of a higher layer.
QStringList layerViolations(const QString &consoleRoot)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"/]+)/[^\"]+\""));
    const QDir root(consoleRoot);
    QStringList violations;
    QDirIterator files(consoleRoot, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = root.relativeFilePath(path);
        const Layer own = layerOfFile(relative);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            violations << relative + QStringLiteral(": cannot be read");
            continue;
        }
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine());
            const QRegularExpressionMatch m = include.match(line);
            if (!m.hasMatch() || !root.exists(m.captured(1)))
                continue;
            if (layerOf(m.captured(1)) > own)
                violations << relative + QStringLiteral(": includes ") + line.trimmed().mid(9);
        }
    }
    violations.sort();
    return violations;
}

void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

TEST(IncludeLayers, NoFolderOfTheConsoleIncludesALayerAboveIt)
{
    const QString consoleRoot = QStringLiteral(VOQ_TESTS_DIR "/../console");
    ASSERT_TRUE(QFileInfo(consoleRoot + QStringLiteral("/core/console.h")).exists());
    EXPECT_EQ(layerViolations(consoleRoot).join(QLatin1Char('\n')).toStdString(), "");
}

TEST(IncludeLayers, EachReachUpwardIsNamed)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    writeFile(root + "/platform/port.h", "#include \"core/console.h\"\n");
    writeFile(root + "/core/console.h", "#include \"platform/port.h\"\n#include \"seatmap/seat_state.h\"\n");
    writeFile(root + "/core/files.cpp", "#include \"app/startup.h\"\n#include <QString>\n");
    writeFile(root + "/seatmap/seat_state.h", "#include \"core/console.h\"\n#include \"exam/exam_state.h\"\n");
    writeFile(root + "/exam/exam_state.h", "#include \"app/console_app.h\"\n#include \"missing/x.h\"\n");
    writeFile(root + "/app/startup.h", "#include \"seatmap/seat_state.h\"\n");
    writeFile(root + "/app/console_app.h", "#include \"app/startup.h\"\n");
    writeFile(root + "/main.cpp", "#include \"app/console_app.h\"\n");

    const QStringList expected = {
        QStringLiteral("core/console.h: includes \"seatmap/seat_state.h\""),
        QStringLiteral("core/files.cpp: includes \"app/startup.h\""),
        QStringLiteral("exam/exam_state.h: includes \"app/console_app.h\""),
        QStringLiteral("platform/port.h: includes \"core/console.h\""),
    };
    EXPECT_EQ(layerViolations(root), expected);
}

// The console's folders form layers, from platform and core at the bottom to
// app and main.cpp on top; docs/ARCHITECTURE.md holds the table, each
// folder with the folders it may include. That keeps a change to one layer
// from rebuilding the ones under it and tells a reader from a folder what it
// may call. This reads the table and the #include lines of console/, and
// holds the includes that still reach up to the exact list kept beside it,
// which only shrinks.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Folder (or "main.cpp") -> the folders its files may include.
using LayerTable = QMap<QString, QSet<QString>>;

// The rows of the "Layers" table: "| n | `folder` | what it holds | `a`, `b` |",
// the last cell naming the folders the folder may include ("every folder"
// for the program's main file).
LayerTable readLayerTable(const QString &markdown)
{
    static const QRegularExpression row(
        QStringLiteral("^\\|\\s*\\d+\\s*\\|\\s*`([^`]+)`\\s*\\|[^|]*\\|([^|]*)\\|\\s*$"));
    static const QRegularExpression name(QStringLiteral("`([^`]+)`"));
    LayerTable table;
    QStringList folders;
    for (const QString &line : markdown.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = row.match(line);
        if (!m.hasMatch())
            continue;
        QSet<QString> allowed;
        for (const QRegularExpressionMatch &n : name.globalMatch(m.captured(2)))
            allowed.insert(n.captured(1));
        if (m.captured(2).trimmed() == QLatin1String("every folder"))
            allowed = QSet<QString>(folders.begin(), folders.end());
        table.insert(m.captured(1), allowed);
        folders << m.captured(1);
    }
    return table;
}

LayerTable projectLayerTable()
{
    QFile file(QStringLiteral(VOQ_TESTS_DIR "/../docs/ARCHITECTURE.md"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readLayerTable(QString::fromUtf8(file.readAll()));
}

// The table's name of a file's folder: its first path element, or the file
// itself for a file directly in console/ (main.cpp).
QString folderOf(const QString &relativePath)
{
    const qsizetype slash = relativePath.indexOf(QLatin1Char('/'));
    return slash < 0 ? relativePath : relativePath.left(slash);
}

// "file: includes x/y.h" for every include of a folder the file's row does
// not allow, and "folder: not in the layer table" for a folder the table
// does not place.
QStringList layerViolations(const QString &consoleRoot, const LayerTable &table)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"/]+)/[^\"]+\""));
    const QDir root(consoleRoot);
    QStringList violations;
    for (const QString &folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!table.contains(folder))
            violations << folder + QStringLiteral(": not in the layer table");
    }
    QDirIterator files(consoleRoot, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = root.relativeFilePath(path);
        const QString own = folderOf(relative);
        if (!table.contains(own)) {
            if (!relative.contains(QLatin1Char('/')))
                violations << relative + QStringLiteral(": not in the layer table");
            continue;
        }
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
            if (!table.value(own).contains(m.captured(1)))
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

TEST(IncludeLayers, EveryIncludeOfTheConsoleKeepsToItsLayer)
{
    const QString consoleRoot = QStringLiteral(VOQ_TESTS_DIR "/../console");
    ASSERT_TRUE(QFileInfo(consoleRoot + QStringLiteral("/core/console.h")).exists());
    const LayerTable table = projectLayerTable();
    ASSERT_TRUE(table.contains(QStringLiteral("core"))) << "no layer table in docs/ARCHITECTURE.md";

    EXPECT_EQ(layerViolations(consoleRoot, table).join(QLatin1Char('\n')).toStdString(), "")
        << "includes against the layer table of docs/ARCHITECTURE.md";
}

TEST(IncludeLayers, EachReachUpwardAndEachUnplacedFolderIsNamed)
{
    const LayerTable table = readLayerTable(QStringLiteral(
        "| layer | folder | holds | may include |\n"
        "|---|---|---|---|\n"
        "| 1 | `platform` | ports | `platform` |\n"
        "| 2 | `core` | tables | `platform`, `core` |\n"
        "| 3 | `seatmap` | seats | `platform`, `core`, `seatmap` |\n"
        "| 4 | `exam` | quizzes | `platform`, `core`, `seatmap`, `exam` |\n"
        "| 5 | `app` | start | `platform`, `core`, `seatmap`, `exam`, `app` |\n"
        "| 6 | `main.cpp` | the program | every folder |\n"));
    ASSERT_EQ(table.size(), 6);

    QTemporaryDir dir;
    const QString root = dir.path();
    writeFile(root + "/platform/port.h", "#include \"core/console.h\"\n");
    writeFile(root + "/core/console.h", "#include \"platform/port.h\"\n#include \"seatmap/seat_state.h\"\n");
    writeFile(root + "/core/files.cpp", "#include \"app/startup.h\"\n#include <QString>\n");
    writeFile(root + "/seatmap/seat_state.h", "#include \"core/console.h\"\n#include \"exam/exam_state.h\"\n");
    writeFile(root + "/exam/exam_state.h", "#include \"seatmap/seat_state.h\"\n#include \"missing/x.h\"\n");
    writeFile(root + "/app/startup.h", "#include \"seatmap/seat_state.h\"\n");
    writeFile(root + "/app/console_app.h", "#include \"app/startup.h\"\n");
    writeFile(root + "/camera/camera.h", "#include \"core/console.h\"\n");
    writeFile(root + "/main.cpp", "#include \"app/console_app.h\"\n#include \"exam/exam_state.h\"\n");
    writeFile(root + "/tool.cpp", "#include \"core/console.h\"\n");

    const QStringList expected = {
        QStringLiteral("camera: not in the layer table"),
        QStringLiteral("core/console.h: includes \"seatmap/seat_state.h\""),
        QStringLiteral("core/files.cpp: includes \"app/startup.h\""),
        QStringLiteral("platform/port.h: includes \"core/console.h\""),
        QStringLiteral("seatmap/seat_state.h: includes \"exam/exam_state.h\""),
        QStringLiteral("tool.cpp: not in the layer table"),
    };
    EXPECT_EQ(layerViolations(root, table), expected);
}

/*
 * Maps a stored face name to a usable one: the fixed table first, then the face itself when
 * installed, else the default face.
 */
#include "platform/font_substitution.h"

#include <QFontDatabase>

#include <array>

namespace {

struct FaceMapping {
    const char *stored;
    const char *installed;
};

constexpr const char *DefaultFace = "DejaVu Sans";

constexpr std::array<FaceMapping, 9> FaceMappings = {{
    {"新細明體", "Noto Sans CJK TC"},
    {"細明體", "Noto Sans CJK TC"},
    {"PMingLiU", "Noto Sans CJK TC"},
    {"MingLiU", "Noto Sans CJK TC"},
    {"MS Sans Serif", "DejaVu Sans"},
    {"Microsoft Sans Serif", "DejaVu Sans"},
    {"MS Shell Dlg", "DejaVu Sans"},
    {"Arial", "DejaVu Sans"},
    {"Lucida Console", "DejaVu Sans Mono"},
}};

} // namespace

QString SubstituteFontFace(const QString &storedFace)
{
    const QString face = storedFace.trimmed();
    // The name is trimmed and compared case-insensitively, so " arial " matches; a table entry
    // wins even when the stored face is installed.
    for (const FaceMapping &mapping : FaceMappings)
        if (face.compare(QString::fromUtf8(mapping.stored), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(mapping.installed);
    if (!face.isEmpty() && QFontDatabase::hasFamily(face))
        return face;
    return QString::fromLatin1(DefaultFace);
}

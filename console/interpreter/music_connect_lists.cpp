/*
 * Builds the entries of the link dialog's lists for a host version. Channels become two-character
 * numbers, source types come from the text table up to the first blank name, and video inputs and
 * ports are copied from the fixed name tables. A stored number is a list position, so each list
 * starts with a blank entry and position 0 means none.
 */
#include "interpreter/music_connect_lists.h"

#include "core/text_variables.h"

namespace {

// The array holds 15 places; the names end at the first blank one.
constexpr int SourceNameSlots = 15;

// Two characters, a blank before a one-digit number.
QString channelEntry(int channel)
{
    // 7 gives " 7" and 12 gives "12"; the model trims the text back before reading it as a number.
    return QString::number(channel).rightJustified(2, u' ');
}

template <size_t N>
QStringList namesOf(const std::array<const char *, N> &names)
{
    QStringList list;
    for (const char *name : names)
        list << QLatin1String(name);
    return list;
}

} // namespace

QString SourceTypeName(const TextVariables &texts, int type)
{
    // Types outside 1 to 15 give an empty name without reading the text table.
    if (type < 1 || type > SourceNameSlots)
        return {};
    return texts.item("MStr_MusicSource", type);
}

MusicConnectLists MakeMusicConnectLists(const TextVariables &texts, int hostVersion)
{
    const bool vbHost = hostVersion >= 3;
    MusicConnectLists lists;
    lists.channels << QString();
    lists.speakerChannels << QString() << channelEntry(0);
    // On host versions 3 and up " 0" takes position 1, so position p shows channel p - 1; on older
    // hosts position p shows channel p. Position 3 thus shows " 2" or " 3".
    if (vbHost)
        lists.channels << channelEntry(0);
    for (int channel = 1; channel <= LastListedChannel; ++channel) {
        lists.channels << channelEntry(channel);
        lists.speakerChannels << channelEntry(channel);
    }
    lists.types << QString();
    for (int type = 1; type <= SourceNameSlots; ++type) {
        const QString name = SourceTypeName(texts, type);
        // The scan stops at the first blank name, so any names after a gap are never offered.
        if (name.trimmed().isEmpty())
            break;
        lists.types << name;
    }
    lists.videoInputs = namesOf(VcInputNames);
    lists.ports = vbHost ? namesOf(VbPortNames) : namesOf(PbPortNames);
    return lists;
}

#pragma once

#include <QDate>
#include <QString>

#include <optional>

class Console;

// The login of the system settings and the turning of both consoles into
// the system-settings page and back.

// The access codes. Level 1: the master user name or the master password;
// levels 2 and 3: a word, followed by the month and the day of the month
// (no leading zeros) when IntensifyFile.Dat was present at start-up. The
// teachers' master password opens every teacher (exact, case and blanks
// count).
struct SettingsLoginCodes {
    const char *MasterUser;
    const char *MasterPassword;
    const char *EngineerWord; // level 2
    const char *UserWord;     // level 3
    const char *TeacherMasterPassword;
};
inline constexpr SettingsLoginCodes LoginCodes{"quintel", "318462", "MERIDA", "OWL", "GoRidge"};

// The code of a level-2 or level-3 word on a date.
QString SettingsLoginCode(const char *word, const QDate &date, bool intensifyFilePresent);
// The level an entry grants (1 to 3), 0 for a wrong entry. The entry is
// trimmed and compared without regard to letter case.
int SettingsLoginLevelFor(const QString &entry, const QDate &date, bool intensifyFilePresent);

// The password prompt (of the teacher `whose` when named): the entry as
// typed, or nothing when it was cancelled or closed.
std::optional<QString> AskPassword(Console &console, const QString &whose = {});

// Enters the system settings (F9, or a first start without box codes):
// asks for the access code unless a level-1 or level-2 login of this run
// or the option to ignore passwords lets it pass, then stops every
// teaching activity and shows the system-settings page on both consoles.
void EnterSystemSettings(Console &console);
// Leaves them: the console returns with its buttons, selectors and frames
// laid out again and the boxes idle.
void LeaveSystemSettings(Console &console);

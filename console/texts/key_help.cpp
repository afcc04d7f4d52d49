/*
 * Builds the text of the keyboard help and the F1 help. Per-language row tables become the
 * keyboard help: the placeholders are filled from the answer-range option, and the telephone and
 * call-centre groups are added as the options ask. BuildKeyHelpText stores that result in
 * console.texts, where BuildF1HelpText later reads it. BuildF1HelpText puts together numbered text
 * pieces chosen by seat count, options and the active function. It then either points the caller
 * to an existing help file or writes the built text to one.
 */
#include "texts/key_help.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/text_variables.h"
#include "platform/program_folder.h"
#include "platform/settings_text.h"
#include "texts/language_codes.h"
#include "texts/text_table.h"

#include <QFileInfo>

#include <initializer_list>

namespace {

// Rows of the keyboard help; {D} and {L} stand for the last answer digit
// and letter. Every row ends with CR LF when joined.
using Rows = std::initializer_list<const char *>;

// Rows always appear. The telephone and callCentre groups are added after them only when their
// options are set.
struct KeyHelpSet {
    Rows rows;
    Rows telephone;
    Rows callCentre;
};

// Rows shared by several items and by more than one language set.
constexpr const char *EnAgain = "       To do the same action to another seat number.";
constexpr const char *EnSingle = "       (Shift + seat number), then press 1 to {D} to act answer,";
constexpr const char *EnTalk1 = "       (Shift + seat numberA), (seat numberB + Insert) to Join in";
constexpr const char *EnTalk2 = "       intercom, Delete, Quit intercom.";
constexpr const char *EnTalk3 = "       To do the same action to another seat numbers.";

constexpr const char *ItAgain = "       Fare la stessa azione da un'altra postazione allievo.";
constexpr const char *ItTalk2 = "       intercom, cancella, esci da intercom.";

// Code 1 gives Chinese, 3 gives Italian, and any other code gives English. Each set is built once,
// on first use.
const KeyHelpSet &keyHelpSet(int language)
{
    static const KeyHelpSet chinese = {
        {"", "  * 按鍵模擬", "", "    1. 子機求助 : Ctrl  + 座號 切換座位", "",
         "    2. 點名     : Shift + 座號 切換座位", "",
         "    3. 自由音源 : Shift + 座號 切換座位 , 1-5 切換音源", "",
         "    4. 單選考試 : Shift + 座號 切換座位 , 1-{D}、A-{L} 回應答案", "",
         "    5. 複選考試 : Shift + 座號 切換座位 , 1-{D}、A-{L} 與 S 鍵 回應答案", ""},
        {"    6. 網內互打 : Shift + 座號 切換座位 , 座號 + Insert 加入對講 , Delete 退出對講", ""},
        {"    6. 客服中心 : Shift + 座號 切換座位 , 座號 + Insert 加入對講 , Delete 退出對講", ""},
    };
    static const KeyHelpSet english = {
        {"", "  * Key press simulation", "", "    1. Ask help from student:",
         "       (Ctrl + seat number)", EnAgain, "", "    2. Roll Call:", "       (Shift + seat number)",
         EnAgain, "", "    3. Audio Buffet:",
         "       (Shift + seat number), then press 1 to 5 to select audio source.", EnAgain, "",
         "    4. Single answer selection:", EnSingle, "       , A to {L} response answer.", EnAgain, "",
         "    5. Multile answers selection:", EnSingle, "       , A to {L} and S response answer.",
         EnAgain, ""},
        {"    6. Telephone function:", EnTalk1, EnTalk2, EnTalk3, ""},
        {"    6. Call center function:", EnTalk1, EnTalk2, EnTalk3, ""},
    };
    static const KeyHelpSet italian = {
        {"", "  * Key press simulation", "", "    1. Richiesta di aiuto dallo studente:",
         "       (Ctrl + seat number)", ItAgain, "", "    2. Appello:", "       (Shift + seat number)",
         ItAgain, "", "    3. Audio Buffet:",
         "       (Shift + seat number), seleziona da 1 a 5 per selezionare la fonte audio.", ItAgain,
         "", "    4. Risposta singola:",
         "       (Shift + seat number), poi premi 1 per {D} to act answer,",
         "       , A to {L} rispondere alla domanda.", ItAgain, "", "    5. Risposta multipla:",
         "       (Shift + seat number), poi premi 1 per {D} confermare la risposta,",
         "       , A to {L} e S per rispondere.", ItAgain, ""},
        {"    6. Telephone function:", EnTalk1, ItTalk2, ItAgain, ""},
        {"    6. 客服中心:", EnTalk1, ItTalk2, ItAgain, ""},
    };
    switch (language) {
    case 1:
        return chinese;
    case 3:
        return italian;
    default:
        return english;
    }
}

// Each row gets CR LF after it. For example, with OptMaxAnswer set, "1 to {D}" becomes "1 to 9".
void appendRows(QString &out, Rows rows, const QString &digit, const QString &letter)
{
    for (const char *row : rows) {
        QString line = QString::fromUtf8(row);
        line.replace(QLatin1String("{D}"), digit);
        line.replace(QLatin1String("{L}"), letter);
        out += line;
        out += QLatin1String("\r\n");
    }
}

const QString CrLf = QStringLiteral("\r\n");

// The F1 pieces of the current language; when no built-in set has run in
// this session (a start straight into a language file) they are empty, and
// the English pieces stand in so that the help and its file say something.
QString f1Piece(const Console &console, int piece, bool useEnglish)
{
    // Piece 3, for example, is looked up under the key "F1HelpPart3".
    const QString key = QStringLiteral("F1HelpPart") + QString::number(piece);
    if (!useEnglish)
        return console.texts.value(key);
    // Searches the built-in table for the key and returns its language-2 text; a key not in the
    // table gives an empty string.
    for (const TextRow &row : TextTable())
        if (key == QLatin1String(row.key))
            return builtInText(row, 2);
    return {};
}

} // namespace

QString KeyHelpTextFor(const AdvanceOptions &options, int language)
{
    // Codes that are not built in get a null string before any option is read.
    if (!isBuiltInLanguage(language))
        return {};
    const QString digit = options.OptMaxAnswer ? QStringLiteral("9") : QStringLiteral("5");
    const QString letter = options.OptMaxAnswer ? QStringLiteral("I") : QStringLiteral("E");
    const KeyHelpSet &set = keyHelpSet(language);
    QString text;
    appendRows(text, set.rows, digit, letter);
    if (options.OptNetPhone)
        appendRows(text, set.telephone, digit, letter);
    if (options.OptCallCenter)
        appendRows(text, set.callCentre, digit, letter);
    return text;
}

QString BuildKeyHelpText(Console &console, int language)
{
    TextVariables &texts = console.texts;
    // Every keyword row is cleared first, so only index 0 holds an entry afterwards.
    texts.HelpKeywordTable.fill(HelpKeyword{});
    texts.HelpKeywordTable[0] = HelpKeyword{QStringLiteral("Key"), QStringLiteral("K"), false};
    // For other codes, KeyHelpText keeps whatever it held, possibly text loaded from a language
    // file.
    if (isBuiltInLanguage(language))
        texts.KeyHelpText = KeyHelpTextFor(console.options, language);
    return texts.KeyHelpText;
}

QString BuildF1HelpText(Console &console, int currentFunction)
{
    const AdvanceOptions &options = console.options;
    // One test on piece 3 decides the source for every piece, so the pieces never mix languages.
    const bool useEnglish = console.texts.value("F1HelpPart3").isEmpty();
    const auto piece = [&](int n) { return f1Piece(console, n, useEnglish); };
    QString keyHelp = console.texts.KeyHelpText;
    // Keyboard help is rebuilt in English only when the pieces are English and nothing was stored.
    if (useEnglish && keyHelp.isEmpty())
        keyHelp = KeyHelpTextFor(options, 2);

    QString help = piece(1);
    // With OptSiteNumber at 64, pieces 2 and 5 are left out.
    if (options.OptSiteNumber == 64)
        help += piece(3) + piece(4);
    else
        help += piece(2) + piece(3) + piece(4) + piece(5);
    // Piece 6 needs both OptExamOneSta and an active function of 6.
    if (options.OptExamOneSta && currentFunction == 6)
        help += piece(6);
    if (options.OptHandleSend)
        help += piece(7);
    if (options.OptHistory)
        help += piece(8);
    help += piece(9);
    // Here the keyboard help joins the on-screen text only when OptSkipHardware is set.
    if (options.OptSkipHardware)
        help += CrLf + CrLf + keyHelp;

    const LanguageCode *language = languageCode(options.OptTextLang);
    // Without a language entry or help file name, the built text is returned and no file is
    // touched.
    if (!language || !language->helpFile)
        return help;
    const QString path =
        joinPath(console.core.LanguageFolder, QString::fromLatin1(language->helpFile));
    // An existing file wins over the built text, which is discarded; the leading '?' tells the
    // caller to open the path.
    if (QFileInfo::exists(path))
        return u'?' + path;
    // A help file always carries the keyboard help.
    if (!options.OptSkipHardware)
        help += CrLf + CrLf + keyHelp;
    // The text is written in the console's codec with a final CR LF; the write's result is not
    // checked, and the built text is returned either way.
    writeFileAtomically(path, console.codec.fromUnicode(help + CrLf), nullptr, true);
    return help;
}

QString OrdinalSuffix(int language, int n)
{
    // Only language 2 gets an ending.
    if (language != 2)
        return {};
    // Only the exact values 1, 2 and 3 pick "st", "nd" and "rd"; 21, for example, gives "th".
    switch (n) {
    case 1:
        return QStringLiteral("st");
    case 2:
        return QStringLiteral("nd");
    case 3:
        return QStringLiteral("rd");
    default:
        return QStringLiteral("th");
    }
}

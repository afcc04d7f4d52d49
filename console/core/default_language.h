#pragma once

// The language an unread option record starts from (OptTextLang's
// default), and the one whose fonts a code outside 1 to 9 takes: English.
constexpr int GetDefaultLanguage()
{
    return 2;
}

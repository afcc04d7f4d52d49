#pragma once

#include <QHostAddress>
#include <QString>

namespace kelvo {

// What a control is made with (see KelvoCreate): its local address and, for
// tests, its audio in place of the sound card.
struct Configuration {
    QHostAddress bindAddress{QHostAddress::AnyIPv4};
    QString audio; // KELVO_AUDIO; empty: the sound card
};

// Lines "KEY=value" of text (may be null); a key not given there comes
// from the environment.
Configuration ReadConfiguration(const char *text);

} // namespace kelvo

#pragma once

#include <QChar>
#include <QString>

#include <optional>

// The rules of the IP settings' fields: three prefix octets and the host
// bytes of the teacher's box and the control PC.

// A character typed into a prefix octet that stays: the digits, "#", "$"
// and "."; every other one is dropped (the editing keys are not
// characters).
bool IsIpPrefixCharacter(QChar c);

// A field left holding text: its leading number rounded (text without a
// number reads 0), as decimal text ("07" -> "7", "1.6" -> "2", "12#" ->
// "12"); none when it lies outside 0 to 255.
std::optional<QString> IpFieldValue(const QString &text);

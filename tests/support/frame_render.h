#pragma once

#include <QByteArray>

#include <string>

// A host frame rendered readably: "S 81 73 {3,9}" for a frame with its
// arguments and bitmap, "P0J00" for a raw-byte frame, "W81" for a short one.
// The rendering keeps every byte, so comparing it is byte-exact.
std::string renderFrame(const QByteArray &frame, int hostVersion);

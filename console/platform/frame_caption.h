#pragma once

class QGroupBox;

// The top (in pixels, inside the frame) at which a control of a titled
// frame stands clear of the frame's caption: the top it was laid out at,
// or lower where the caption's font (a language's letters are taller)
// reaches further down.
int TopBelowCaption(const QGroupBox &frame, int top);

// Internal: the box behind group boxes and radio groups. An etched frame
// whose top edge runs through the middle of the caption, the caption sitting
// in a gap of the frame, so children placed a few pixels below the top edge
// stay clear of both.
#pragma once

#include <QGroupBox>

namespace vcl {

// A caption as it reads: '&' marks dropped, "&&" kept as one '&'.
QString WithoutMnemonic(const QString& caption);

class FramedBox : public QGroupBox {
protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vcl

// Internal: the box behind group boxes and radio groups. An etched frame
// whose top edge runs through the middle of the caption, the caption sitting
// in a gap of the frame, so children placed a few pixels below the top edge
// stay clear of both.
#pragma once

#include <QGroupBox>

namespace vcl {

// A caption as it reads: '&' marks dropped, "&&" kept as one '&'.
QString WithoutMnemonic(const QString& caption);

// The caption is its own, not the group box title: Qt would make a titled
// box the label of every control inside, and screen readers would then say
// the caption again before each of them. Screen readers take it as the
// box's name instead.
class FramedBox : public QGroupBox {
public:
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

} // namespace vcl

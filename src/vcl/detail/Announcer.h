// Internal: tells a screen reader, if one listens, what the program has just
// changed away from the focus. Qt has no event for a spoken message; screen
// readers do speak a notification the moment it shows, so each window keeps
// one invisible notification whose name is the message and shows it anew.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace vcl {

// Speaks the message as a notification of the window that holds widget.
// Nothing is said while the window is not shown or no screen reader listens.
void Announce(QWidget* widget, const QString& message);

// For tests: hears every message announced while a window is shown, whether
// or not a screen reader listens. An empty function stops listening.
void SetAnnouncementListener(std::function<void(const QString&)> listener);

// What a live control announces when the program has changed its text: its
// name and its text, the text cut to a length that is quick to hear.
QString ChangeAnnouncement(const QString& name, const QString& text);

} // namespace vcl

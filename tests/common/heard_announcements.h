// Keeps, while it lives, what the window announced to screen readers. (Qt's
// offscreen platform has no accessibility bridge, so the announcements are
// heard where the component layer makes them.)
#pragma once

#include "vcl/detail/Announcer.h"

#include <QString>
#include <vector>

class HeardAnnouncements {
public:
    HeardAnnouncements() {
        vcl::SetAnnouncementListener(
            [this](const QString& message) { messages.push_back(message); });
    }
    ~HeardAnnouncements() { vcl::SetAnnouncementListener({}); }
    HeardAnnouncements(const HeardAnnouncements&) = delete;
    HeardAnnouncements& operator=(const HeardAnnouncements&) = delete;

    std::vector<QString> messages;
};

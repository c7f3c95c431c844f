#include "vcl/detail/Announcer.h"

#include "vcl/detail/AccessibleFactory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <vector>

namespace vcl {
namespace {

constexpr int kLongestAnnouncedText = 200;

std::function<void(const QString&)>& Listener() {
    static std::function<void(const QString&)> listener;
    return listener;
}

// Takes no room, no mouse and no focus: it exists for screen readers only.
class Notification : public QWidget {
public:
    Notification(QWidget* window, int number) : QWidget(window) {
        setObjectName(QStringLiteral("vcl_announcement_%1").arg(number));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
    }
    quint64 shownAt = 0; // the count of announcements when it last showed
};

QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
    if (auto* notification = dynamic_cast<Notification*>(object)) {
        return new QAccessibleWidget(notification, QAccessible::Notification);
    }
    return nullptr;
}

// The screen reader asks a notification what it says some time after it
// showed; by then the program may have announced more. So each message
// gets a notification of its own, taken in turn from a few per window.
constexpr int kNotificationsPerWindow = 8;

Notification* NextNotificationOf(QWidget* window) {
    std::vector<Notification*> ring;
    for (QObject* child : window->children()) {
        if (auto* notification = dynamic_cast<Notification*>(child)) {
            ring.push_back(notification);
        }
    }
    if (ring.size() < static_cast<std::size_t>(kNotificationsPerWindow)) {
        InstallAccessibleFactory(&MakeAccessible);
        return new Notification(window, static_cast<int>(ring.size()));
    }
    // The one shown longest ago.
    Notification* oldest = ring.front();
    for (Notification* notification : ring) {
        if (notification->shownAt < oldest->shownAt) {
            oldest = notification;
        }
    }
    return oldest;
}

} // namespace

void SetAnnouncementListener(std::function<void(const QString&)> listener) {
    Listener() = std::move(listener);
}

void Announce(QWidget* widget, const QString& message) {
    if (widget == nullptr || message.isEmpty() || !widget->window()->isVisible()) {
        return;
    }
    QWidget* window = widget->window();
    if (Listener()) {
        Listener()(message);
    }
    if (!QAccessible::isActive()) {
        return;
    }
    static quint64 announced = 0;
    Notification* notification = NextNotificationOf(window);
    notification->shownAt = ++announced;
    // The name first, so that it is there when the screen reader asks the
    // notification that has just shown what it says.
    notification->setAccessibleName(message);
    notification->hide();
    notification->show();
}

namespace {

// What goes to the screen reader must be valid text for the bus: control
// characters (a NUL among them) become blanks, half characters U+FFFD.
QString Speakable(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.category() == QChar::Other_Control) {
            text[i] = QLatin1Char(' ');
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            text[i] = QChar::ReplacementCharacter;
        }
    }
    return text;
}

} // namespace

QString ChangeAnnouncement(const QString& name, const QString& text) {
    // Simplified after a first cut, so a long text costs no more than a short one.
    QString shown = Speakable(text.left(kLongestAnnouncedText * 4)).simplified();
    if (shown.size() > kLongestAnnouncedText) {
        shown.truncate(kLongestAnnouncedText);
        if (shown.back().isHighSurrogate()) {
            shown.chop(1); // never half a character
        }
        shown += QChar(0x2026);
    }
    if (name.isEmpty() || shown.isEmpty()) {
        return Speakable(name) + shown;
    }
    return Speakable(name) + QLatin1Char(' ') + shown;
}

} // namespace vcl

#include "vcl/TPanel.h"

#include "vcl/detail/AccessibleFactory.h"

#include <QAccessibleWidget>
#include <QFrame>

namespace {

// A raised one-pixel frame, as a panel is drawn.
class PanelFrame : public QFrame {
public:
    PanelFrame() {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
    }
};

// Qt gives a plain frame the role that screen readers take for a window,
// and a panel taken for the window hides every focus change inside it.
QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
    if (auto* frame = dynamic_cast<PanelFrame*>(object)) {
        return new QAccessibleWidget(frame, QAccessible::Pane);
    }
    return nullptr;
}

} // namespace

TPanel::TPanel(TWinControl* parent, std::string name)
    : TWinControl(parent, std::move(name), new PanelFrame()) {
    vcl::InstallAccessibleFactory(&MakeAccessible);
    SetColor(clBtnFace);
}

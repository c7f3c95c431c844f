#include "vcl/TPanel.h"

#include "vcl/detail/Look.h"

#include <QAccessibleWidget>
#include <QFrame>

namespace {

class PanelFrame : public QFrame {};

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
    auto* frame = static_cast<QFrame*>(Handle());
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    SetColor(clBtnFace);
}

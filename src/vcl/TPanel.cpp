#include "vcl/TPanel.h"

#include <QFrame>

TPanel::TPanel(TWinControl* parent, std::string name)
    : TWinControl(parent, std::move(name), new QFrame()) {
    auto* frame = static_cast<QFrame*>(Handle());
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    SetColor(clBtnFace);
}

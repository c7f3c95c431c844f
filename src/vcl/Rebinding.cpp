/*
 * Rebinds a control's OnClick at run time to a method its form publishes, found by name.
 * Rebindable gates every entry: the control needs a form and must be a TBitBtn, TRadioGroup or
 * TUpDown. Fits matches the method's variant alternative to the control's kind, SetClick writes
 * the component's member, and RebindHandlerName records the new name.
 */
#include "vcl/Rebinding.h"

#include "vcl/TBitBtn.h"
#include "vcl/TForm.h"
#include "vcl/TRadioGroup.h"
#include "vcl/TUpDown.h"

#include <algorithm>
#include <variant>

namespace vcl {
namespace {

// The first published method with exactly this name wins; nullptr when none matches.
const TPublishedMethod* FindMethod(const TForm& form, std::string_view name) {
    for (const TPublishedMethod& method : form.PublishedMethods()) {
        if (method.name == name) {
            return &method;
        }
    }
    return nullptr;
}

bool IsClickOf(const TControl& control, std::string_view event) {
    return event == "OnClick" && (dynamic_cast<const TBitBtn*>(&control) != nullptr ||
                                  dynamic_cast<const TRadioGroup*>(&control) != nullptr ||
                                  dynamic_cast<const TUpDown*>(&control) != nullptr);
}

// An up-down takes only a TUDClickEvent, and every other control only a TNotifyEvent.
bool Fits(const TControl& control, const TMethod& method) {
    if (dynamic_cast<const TUpDown*>(&control) != nullptr) {
        return std::holds_alternative<TUDClickEvent>(method);
    }
    return std::holds_alternative<TNotifyEvent>(method);
}

// Sets the component's own event member; an empty method unbinds it.
void SetClick(TControl& control, const TMethod* method) {
    if (auto* updown = dynamic_cast<TUpDown*>(&control)) {
        // Callers pass only methods that Fits accepted, so std::get finds its alternative; null
        // leaves an empty event.
        updown->OnClick = method != nullptr ? std::get<TUDClickEvent>(*method) : TUDClickEvent();
        return;
    }
    const TNotifyEvent handler =
        method != nullptr ? std::get<TNotifyEvent>(*method) : TNotifyEvent();
    if (auto* button = dynamic_cast<TBitBtn*>(&control)) {
        button->OnClick = handler;
    } else if (auto* group = dynamic_cast<TRadioGroup*>(&control)) {
        group->OnClick = handler;
    }
}

} // namespace

bool Rebindable(const TControl& control, std::string_view event) {
    return control.Form() != nullptr && IsClickOf(control, event);
}

std::vector<std::string> FittingHandlers(const TControl& control, std::string_view event) {
    std::vector<std::string> names;
    if (!Rebindable(control, event)) {
        return names;
    }
    for (const TPublishedMethod& method : control.Form()->PublishedMethods()) {
        if (Fits(control, method.method)) {
            names.push_back(method.name);
        }
    }
    return names;
}

bool Rebind(TControl& control, std::string_view event, std::string_view handler) {
    if (!Rebindable(control, event)) {
        return false;
    }
    const TPublishedMethod* method = nullptr;
    if (!handler.empty()) {
        method = FindMethod(*control.Form(), handler);
        if (method == nullptr || !Fits(control, method->method)) {
            return false;
        }
    }
    // Only after every check has passed, so a false return leaves both the member and the name
    // untouched.
    SetClick(control, method != nullptr ? &method->method : nullptr);
    control.RebindHandlerName(event, std::string(handler));
    return true;
}

void RestoreDesignBindings(TForm& form) {
    for (const auto& component : form.Components()) {
        for (const TControl::EventBinding& binding : component->Events()) {
            // A design handler that no longer fits makes Rebind return false, and that binding
            // stays as it is.
            if (binding.handler != binding.design && Rebindable(*component, binding.event)) {
                Rebind(*component, binding.event, binding.design);
            }
        }
    }
}

} // namespace vcl

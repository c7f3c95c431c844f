/*
 * Builds a form from a layout description and checks that the layout and the form's published
 * fields and handlers agree. LoadLayout sets the form's name, handlers, caption, client size,
 * colour, font and OnCreate first. It then runs one LoadControl per row in the order given, so a
 * parent's row must come before its children's rows. LoadControl creates the control through a
 * kind-to-factory table, dresses it, binds its handlers and binds the form field of the same name.
 * Last come the checks that need every row loaded, then the tab order and the active control.
 * Every mismatch throws std::logic_error through Fail, naming the layout and, where there is one,
 * the control.
 */
#include "vcl/TFormLayout.h"

#include "vcl/TBitBtn.h"
#include "vcl/TEdit.h"
#include "vcl/TForm.h"
#include "vcl/TGroupBox.h"
#include "vcl/TMemo.h"
#include "vcl/TPaintBox.h"
#include "vcl/TPanel.h"
#include "vcl/TRadioGroup.h"
#include "vcl/TStaticText.h"
#include "vcl/TStatusBar.h"
#include "vcl/TStringGrid.h"
#include "vcl/TUpDown.h"
#include "vcl/detail/Quoted.h"

#include <algorithm>
#include <stdexcept>

// The first entry with a matching name decides and returns its binder's result; a name with no
// entry gives false.
bool TPublished::BindField(TForm& form, std::string_view name, TControl* control) const {
    for (const auto& [fieldName, bind] : fields_) {
        if (fieldName == name) {
            return bind(form, control);
        }
    }
    return false;
}

namespace {

// Works for any sequence of pairs and keeps their order, taking the first member of each.
template <class Named> std::vector<std::string> NamesOf(const Named& entries) {
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const auto& entry : entries) {
        names.push_back(entry.first);
    }
    return names;
}

} // namespace

std::vector<std::string> TPublished::FieldNames() const {
    return NamesOf(fields_);
}

// nullopt when no method has this name; otherwise whatever the binder gives, which may itself be
// nullopt for a handler of another form's class.
std::optional<TMethod> TPublished::BindMethod(TForm& form, std::string_view name) const {
    for (const auto& [methodName, bind] : methods_) {
        if (methodName == name) {
            return bind(form);
        }
    }
    return std::nullopt;
}

std::vector<std::string> TPublished::MethodNames() const {
    return NamesOf(methods_);
}

namespace {

// For example, layout "Main" and control "Edit1" with "the name is used twice" give "layout Main,
// control Edit1: the name is used twice". An empty control name drops the ", control" part.
[[noreturn]] void Fail(std::string_view layout, std::string_view control, const std::string& what) {
    std::string message = "layout ";
    message += layout;
    if (!control.empty()) {
        message += ", control ";
        message += control;
    }
    message += ": ";
    message += what;
    throw std::logic_error(message);
}

using Factory = TControl* (*)(TForm&, TWinControl*, std::string);

// One instantiation per kind lets the table hold plain function pointers; the form owns what it
// creates.
template <class T> TControl* Make(TForm& form, TWinControl* parent, std::string name) {
    return form.Create<T>(parent, std::move(name));
}

// A linear search over a fixed table. An unknown kind gives nullptr, which LoadControl reports. A
// new kind needs an entry here and its header included above.
Factory FindKind(std::string_view kind) {
    static constexpr std::pair<std::string_view, Factory> kinds[] = {
        {"TPanel", &Make<TPanel>},
        {"TGroupBox", &Make<TGroupBox>},
        {"TStaticText", &Make<TStaticText>},
        {"TEdit", &Make<TEdit>},
        {"TMemo", &Make<TMemo>},
        {"TBitBtn", &Make<TBitBtn>},
        {"TUpDown", &Make<TUpDown>},
        {"TRadioGroup", &Make<TRadioGroup>},
        {"TStringGrid", &Make<TStringGrid>},
        {"TStatusBar", &Make<TStatusBar>},
        {"TPaintBox", &Make<TPaintBox>},
    };
    for (const auto& [name, factory] : kinds) {
        if (name == kind) {
            return factory;
        }
    }
    return nullptr;
}

using vcl::Quoted;

// What the form keeps of its handlers for a later rebinding; a handler of
// another form's class fails here, before any row is read.
std::vector<TPublishedMethod> BindMethods(TForm& form, const TFormLayout& layout,
                                          const TPublished& published) {
    std::vector<TPublishedMethod> methods;
    // MethodNames returns a new vector, and the range-for keeps it alive through the loop, so each
    // name can be moved out.
    for (std::string& name : published.MethodNames()) {
        std::optional<TMethod> method = published.BindMethod(form, name);
        if (!method.has_value()) {
            Fail(layout.name, {}, "handler " + Quoted(name) + " is a method of another form");
        }
        methods.push_back({std::move(name), std::move(*method)});
    }
    return methods;
}

void BindClick(const TFormLayout& layout, const TControlLayout& row, TControl* control,
               const TMethod& method) {
    // An up-down is tested first because its handler takes a button argument as well as the
    // sender. For other kinds the handler's type is checked before the kind, so a wrong handler on
    // a control without OnClick reports the type.
    if (auto* updown = dynamic_cast<TUpDown*>(control)) {
        const auto* handler = std::get_if<TUDClickEvent>(&method);
        if (handler == nullptr) {
            Fail(layout.name, row.name,
                 "handler " + Quoted(row.onClick) + " is not a TUDClickEvent (Sender, Button)");
        }
        updown->OnClick = *handler;
    } else {
        const auto* handler = std::get_if<TNotifyEvent>(&method);
        if (handler == nullptr) {
            Fail(layout.name, row.name,
                 "handler " + Quoted(row.onClick) + " is not a TNotifyEvent (Sender)");
        }
        if (auto* button = dynamic_cast<TBitBtn*>(control)) {
            button->OnClick = *handler;
        } else if (auto* group = dynamic_cast<TRadioGroup*>(control)) {
            group->OnClick = *handler;
        } else {
            Fail(layout.name, row.name, "a " + std::string(row.kind) + " has no OnClick event");
        }
    }
    // The event record names the handler by this when the control fires.
    control->BindHandlerName("OnClick", layout.name, std::string(row.onClick));
}

void BindPaint(const TFormLayout& layout, const TControlLayout& row, TControl* control,
               const TMethod& method) {
    // Unlike BindClick, the kind is checked before the handler's type.
    auto* box = dynamic_cast<TPaintBox*>(control);
    if (box == nullptr) {
        Fail(layout.name, row.name, "a " + std::string(row.kind) + " has no OnPaint event");
    }
    const auto* handler = std::get_if<TNotifyEvent>(&method);
    if (handler == nullptr) {
        Fail(layout.name, row.name,
             "handler " + Quoted(row.onPaint) + " is not a TNotifyEvent (Sender)");
    }
    box->OnPaint = *handler;
    control->BindHandlerName("OnPaint", layout.name, std::string(row.onPaint));
}

// One row of the layout: create, place, dress, bind.
void LoadControl(TForm& form, const TFormLayout& layout, const TControlLayout& row,
                 const TPublished& published, std::vector<std::string>& bound) {
    if (row.name.empty()) {
        Fail(layout.name, row.name, "a control without a name");
    }
    // FindComponent searches every control created so far, so a later row that repeats an earlier
    // name fails here.
    if (form.FindComponent(row.name) != nullptr) {
        Fail(layout.name, row.name, "the name is used twice");
    }
    const Factory factory = FindKind(row.kind);
    if (factory == nullptr) {
        Fail(layout.name, row.name, "unknown kind " + Quoted(row.kind));
    }
    TWinControl* parent = nullptr;
    // A row whose parent is the layout's own name sits directly on the form. Any other parent must
    // be an earlier row whose control is a container; a row naming a control that is not one gets
    // the same message.
    if (row.parent == layout.name) {
        parent = &form;
    } else {
        parent = dynamic_cast<TWinControl*>(form.FindComponent(row.parent));
        if (parent == nullptr) {
            Fail(layout.name, row.name,
                 "unknown parent " + Quoted(row.parent) + " (parents come before their children)");
        }
    }
    // The form owns the control from here on, so a failure below leaves it among the form's
    // components, destroyed with the form.
    TControl* control = factory(form, parent, std::string(row.name));
    control->SetBounds(row.left, row.top, row.width, row.height);
    // Only std::invalid_argument from the setters is caught, and it is thrown again with the
    // layout and control named.
    try {
        if (row.caption.has_value()) {
            const bool isText = row.kind == "TEdit" || row.kind == "TMemo";
            // An empty caption is written only to a TEdit or TMemo, as its Text; every other kind
            // keeps its own caption.
            if (!row.caption->empty() || isText) {
                control->SetProperty(isText ? "Text" : "Caption", *row.caption);
            }
        }
        if (row.font.has_value()) {
            control->SetFont(*row.font);
        }
        // clDefault leaves the kind's own colour.
        if (row.color != clDefault) {
            control->SetColor(row.color);
        }
        // Properties come after caption, font and colour, in row order, so a property of the same
        // meaning wins.
        for (const TPropertyValue& property : row.properties) {
            control->SetProperty(property.name, property.value);
        }
    } catch (const std::invalid_argument& error) {
        Fail(layout.name, row.name, error.what());
    }
    // Handler names are resolved only after the properties, so a bad property fails before a bad
    // handler.
    if (!row.onClick.empty()) {
        const std::optional<TMethod> method = published.BindMethod(form, row.onClick);
        if (!method.has_value()) {
            Fail(layout.name, row.name, "unknown handler " + Quoted(row.onClick));
        }
        BindClick(layout, row, control, *method);
    }
    if (!row.onPaint.empty()) {
        const std::optional<TMethod> method = published.BindMethod(form, row.onPaint);
        if (!method.has_value()) {
            Fail(layout.name, row.name, "unknown handler " + Quoted(row.onPaint));
        }
        BindPaint(layout, row, control, *method);
    }
    // Only recorded here; ApplyTabOrder orders the controls once every row is loaded.
    control->SetTabOrder(row.tabOrder);
    // Panels are added in the order the row lists them.
    if (!row.panels.empty()) {
        auto* bar = dynamic_cast<TStatusBar*>(control);
        if (bar == nullptr) {
            Fail(layout.name, row.name, "only a TStatusBar has panels");
        }
        for (const TStatusPanelLayout& panel : row.panels) {
            bar->AddPanel(panel.width, std::string(panel.text));
        }
    }
    // Looking for the name first separates a missing field from one of another type; BindField
    // alone gives false for both.
    const std::vector<std::string> fields = published.FieldNames();
    if (std::find(fields.begin(), fields.end(), row.name) == fields.end()) {
        Fail(layout.name, row.name, "the form publishes no field of this name");
    }
    if (!published.BindField(form, row.name, control)) {
        Fail(layout.name, row.name,
             "the field of this name has another type than " + std::string(row.kind));
    }
    // Gathered for the check, after all rows, that every published field has a row.
    bound.emplace_back(row.name);
}

} // namespace

void LoadLayout(TForm& form, const TFormLayout& layout, const TPublished& published) {
    form.SetName(std::string(layout.name));
    form.SetPublishedMethods(BindMethods(form, layout, published));
    form.SetCaption(std::string(layout.caption));
    // The layout's size is the client area; the window system adds the frame around it.
    form.SetBounds(layout.left, layout.top, layout.clientWidth, layout.clientHeight);
    form.SetColor(layout.color);
    form.SetFont(layout.font);
    // OnCreate is only bound here; DoCreate runs it later.
    if (!layout.onCreate.empty()) {
        const std::optional<TMethod> method = published.BindMethod(form, layout.onCreate);
        if (!method.has_value()) {
            Fail(layout.name, {}, "unknown OnCreate handler " + Quoted(layout.onCreate));
        }
        const auto* handler = std::get_if<TNotifyEvent>(&*method);
        if (handler == nullptr) {
            Fail(layout.name, {},
                 "OnCreate handler " + Quoted(layout.onCreate) + " is not a TNotifyEvent");
        }
        form.OnCreate = *handler;
        form.BindHandlerName("OnCreate", layout.name, std::string(layout.onCreate));
    }

    std::vector<std::string> bound;
    for (const TControlLayout& row : layout.controls) {
        LoadControl(form, layout, row, published, bound);
    }
    // A field without a row fails under the field's own name in the control part of the message.
    for (const std::string& field : published.FieldNames()) {
        if (std::find(bound.begin(), bound.end(), field) == bound.end()) {
            Fail(layout.name, field, "published field has no row in the layout");
        }
    }
    // The focus cannot pass to a control that is not there.
    for (const TControlLayout& row : layout.controls) {
        // Checked only once all rows exist, so PassFocusTo may name a control whose row comes
        // later.
        for (const TPropertyValue& property : row.properties) {
            if (property.name == "PassFocusTo" && form.FindComponent(property.value) == nullptr) {
                Fail(layout.name, row.name,
                     "PassFocusTo names no control: " + Quoted(property.value));
            }
        }
    }
    // Runs after every control has recorded its tab order.
    form.ApplyTabOrder();
    // Set last, once every control exists; an unknown name fails instead of leaving the focus
    // unset.
    if (!layout.activeControl.empty()) {
        TControl* active = form.FindComponent(layout.activeControl);
        if (active == nullptr) {
            Fail(layout.name, {}, "unknown active control " + Quoted(layout.activeControl));
        }
        form.SetActiveControl(active);
    }
}

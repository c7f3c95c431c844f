// A window's layout as data compiled into the program: one row per control,
// read in order, so that parents come before their children. Loading it
// creates each control through the form, sets its properties, binds its
// event to a method the form publishes, and stores it in the form's field of
// the same name. A kind, parent, field, property or handler the loader does
// not know is a programming error and throws std::logic_error at once.
#pragma once

#include "vcl/Graphics.h"
#include "vcl/TMethod.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class TForm;
class TControl;
class TObject;

struct TPropertyValue {
    std::string_view name;
    std::string_view value;
};

struct TStatusPanelLayout {
    int width;
    std::string_view text;
};

struct TControlLayout {
    std::string_view name;
    std::string_view kind; // "TBitBtn", "TMemo", ...
    std::string_view parent;
    int left, top, width, height;
    std::optional<std::string_view> caption = {}; // Caption, or Text for edits and memos
    std::optional<TFont> font = {};               // none: the parent's font
    TColor color = clDefault;
    std::vector<TPropertyValue> properties = {};
    std::string_view onClick = {}; // name of the published method, or empty
    int tabOrder = 0;
    std::vector<TStatusPanelLayout> panels = {};
    std::string_view onPaint = {}; // a paint box's OnPaint handler, or empty
};

struct TFormLayout {
    std::string_view name;
    std::string_view caption;
    int left, top, clientWidth, clientHeight;
    TColor color;
    TFont font;
    std::string_view onCreate;
    std::span<const TControlLayout> controls;
    std::string_view activeControl = {}; // has the focus when the window first shows
};

// What a form publishes to its layout: its control fields and its methods.
class TPublished {
public:
    template <class Form, class Control>
    TPublished& Field(std::string name, Control* Form::*field) {
        fields_.emplace_back(std::move(name), [field](TForm& form, TControl* control) {
            auto* typed = dynamic_cast<Control*>(control);
            auto* owner = dynamic_cast<Form*>(&form);
            if (typed == nullptr || owner == nullptr) {
                return false;
            }
            owner->*field = typed;
            return true;
        });
        return *this;
    }
    // A handler is bound like a field: by its member, to the form being
    // loaded. Its signature picks the handler type it publishes as.
    template <class Form, class... Args>
    TPublished& Method(std::string name, void (Form::*handler)(Args...)) {
        methods_.emplace_back(std::move(name), [handler](TForm& form) -> std::optional<TMethod> {
            auto* owner = dynamic_cast<Form*>(&form);
            if (owner == nullptr) {
                return std::nullopt;
            }
            return TMethod(std::in_place_type<std::function<void(Args...)>>,
                           std::bind_front(handler, owner));
        });
        return *this;
    }
    // A handler that is no member of the form (a test's stand-in).
    TPublished& Method(std::string name, TMethod method) {
        methods_.emplace_back(
            std::move(name),
            [method = std::move(method)](TForm&) -> std::optional<TMethod> { return method; });
        return *this;
    }

    bool BindField(TForm& form, std::string_view name, TControl* control) const;
    std::vector<std::string> FieldNames() const;
    // The handler of that name bound to form; none when the name is not
    // published or the handler is a member of another form's class.
    std::optional<TMethod> BindMethod(TForm& form, std::string_view name) const;
    std::vector<std::string> MethodNames() const;

private:
    std::vector<std::pair<std::string, std::function<bool(TForm&, TControl*)>>> fields_;
    std::vector<std::pair<std::string, std::function<std::optional<TMethod>(TForm&)>>> methods_;
};

// Creates the whole window on form. Every published field must be bound by
// the end, or loading throws. The form keeps the published methods, so that
// a binding can be changed while the program runs (vcl/Rebinding.h).
void LoadLayout(TForm& form, const TFormLayout& layout, const TPublished& published);

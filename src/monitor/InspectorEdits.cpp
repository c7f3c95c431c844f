/*
 * Decides which property or binding of a component the inspector may change, gives the editor its
 * choices and starting value, and makes the change. EditKindOf is the gate: ChoicesFor,
 * EditValueOf and ApplyEdit all switch on its answer, so a name it rejects gets no choices, an
 * empty value and no change. ApplyEdit checks the value, builds the entry's words from the old
 * value before anything is set, and hands the setter to AsEdit. AsEntry runs it inside a record
 * run whose source is kEditSource. RestoreBindings takes the same path for all of a form's changed
 * bindings at once, as one entry.
 */
#include "monitor/InspectorEdits.h"

#include "monitor/PropertyText.h"
#include "vcl/EventRecord.h"
#include "vcl/Rebinding.h"
#include "vcl/detail/AnsiText.h"
#include "vcl/detail/Quoted.h"
#include "vcl/vcl.h"

#include <string>

namespace monitor {
namespace {

// Shown for an event bound to no handler. It is also the first Handler choice, and ApplyEdit turns
// it back into an empty handler name.
const QString kNone = QStringLiteral("\u2014");

std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

// A text as the entry names it: as the change's own row quotes it.
QString Quoted(const std::string& ansi) {
    return QString::fromStdString(vcl::Quoted(ansi));
}

// Uses the control's own name when it is a form and its owning form's name otherwise, so a form
// "Form1" and its buttons both give "TForm1". The result is empty when there is no form or it has
// no name.
QString FormClass(const TControl& control) {
    const auto* form = dynamic_cast<const TForm*>(&control);
    if (form == nullptr) {
        form = control.Form();
    }
    return form != nullptr && !form->Name().empty()
               ? QStringLiteral("T") + QString::fromStdString(form->Name())
               : QString();
}

// The name "Text" goes only to an edit, and every other name to the caption of whichever of the
// four captioned kinds the control is; a control of none of them is left unchanged. ApplyEdit
// calls this only after EditKindOf has said Text for the pair.
void SetText(TControl& control, const QString& name, const std::string& ansi) {
    if (name == QLatin1String("Text")) {
        dynamic_cast<TEdit&>(control).SetText(ansi);
    } else if (auto* button = dynamic_cast<TBitBtn*>(&control)) {
        button->SetCaption(ansi);
    } else if (auto* label = dynamic_cast<TStaticText*>(&control)) {
        label->SetCaption(ansi);
    } else if (auto* group = dynamic_cast<TGroupBox*>(&control)) {
        group->SetCaption(ansi);
    } else if (auto* radio = dynamic_cast<TRadioGroup*>(&control)) {
        radio->SetCaption(ansi);
    }
}

// One entry of the record whose source is the monitor, around the change.
template <class Change> void AsEntry(const TControl& control, const QString& words, Change change) {
    // The record's entry for the change: the form's class, the monitor as the control,
    // "Bearbeiten" as the event and the caller's words as the subject.
    vcl::record::Event event;
    event.form = Utf8(FormClass(control));
    event.control = kEditSource;
    event.event = "Bearbeiten";
    event.kind = vcl::record::EventKind::Edit;
    event.subject = Utf8(words);
    {
        // The inner block ends the run before the check below, so the change is recorded as
        // belonging to this run and the run is over before held values are shown.
        const vcl::record::RunScope run(std::move(event));
        change();
    }
    // As after a handler: the window shows what the change held back.
    if (!vcl::record::Recording()) {
        vcl::detail::ShowHeldValues();
    }
}

// An edit of one property or binding, as its entry names it.
template <class Change> void AsEdit(const TControl& control, const QString& words, Change change) {
    AsEntry(control, QStringLiteral("In der Ereignisanzeige ge\u00E4ndert: ") + words, change);
}

} // namespace

QString HandlerShown(const QString& handler) {
    return handler.isEmpty() ? kNone : handler;
}

// Events must also pass vcl::Rebindable, and Enabled and Visible count as flags on any control
// except a form. Caption is editable only on the four captioned kinds, Text only on an edit,
// Position only on an up-down and ItemIndex only on a radio group.
EditKind EditKindOf(const TControl& control, const QString& name) {
    if (dynamic_cast<const TForm*>(&control) != nullptr) {
        return EditKind::None; // the window itself stays as designed
    }
    if (name.startsWith(QLatin1String("On"))) {
        return vcl::Rebindable(control, Utf8(name)) ? EditKind::Handler : EditKind::None;
    }
    if (name == QLatin1String("Enabled") || name == QLatin1String("Visible")) {
        return EditKind::Flag;
    }
    if (name == QLatin1String("Caption") &&
        (dynamic_cast<const TBitBtn*>(&control) != nullptr ||
         dynamic_cast<const TStaticText*>(&control) != nullptr ||
         dynamic_cast<const TGroupBox*>(&control) != nullptr ||
         dynamic_cast<const TRadioGroup*>(&control) != nullptr)) {
        return EditKind::Text;
    }
    if (name == QLatin1String("Text") && dynamic_cast<const TEdit*>(&control) != nullptr) {
        return EditKind::Text;
    }
    if (name == QLatin1String("Position") && dynamic_cast<const TUpDown*>(&control) != nullptr) {
        return EditKind::Position;
    }
    if (name == QLatin1String("ItemIndex") &&
        dynamic_cast<const TRadioGroup*>(&control) != nullptr) {
        return EditKind::Item;
    }
    return EditKind::None;
}

// An empty list for Text, Position and None, whose editors take free input.
QStringList ChoicesFor(const TControl& control, const QString& name) {
    QStringList choices;
    switch (EditKindOf(control, name)) {
    case EditKind::Flag:
        choices << FlagText(false) << FlagText(true);
        break;
    case EditKind::Item:
        for (const std::string& item : dynamic_cast<const TRadioGroup&>(control).Items()) {
            choices << vcl::AnsiToQString(item);
        }
        break;
    case EditKind::Handler:
        choices << kNone;
        for (const std::string& handler : vcl::FittingHandlers(control, Utf8(name))) {
            choices << QString::fromStdString(handler);
        }
        break;
    default:
        break;
    }
    return choices;
}

QString EditValueOf(const TControl& control, const QString& name) {
    switch (EditKindOf(control, name)) {
    case EditKind::Flag:
        return FlagText(name == QLatin1String("Enabled") ? control.Enabled() : control.Visible());
    case EditKind::Text:
        return vcl::AnsiToQString(PropertyText(control, name));
    case EditKind::Position:
        return QString::number(dynamic_cast<const TUpDown&>(control).Position());
    case EditKind::Item:
        return QString::number(dynamic_cast<const TRadioGroup&>(control).ItemIndex());
    case EditKind::Handler:
        // Looks the event up by name among the control's bindings; an unbound event and a name
        // with no binding both show as kNone.
        for (const TControl::EventBinding& binding : control.Events()) {
            if (QString::fromStdString(binding.event) == name) {
                return HandlerShown(QString::fromStdString(binding.handler));
            }
        }
        return kNone;
    case EditKind::None:
        break;
    }
    return {};
}

// Empty both when the layout bound nothing and when the control has no binding of that name.
QString DesignHandlerOf(const TControl& control, const QString& event) {
    for (const TControl::EventBinding& binding : control.Events()) {
        if (QString::fromStdString(binding.event) == event) {
            return QString::fromStdString(binding.design);
        }
    }
    return {};
}

bool ApplyEdit(TControl& control, const QString& name, const QString& value) {
    // Read only where the entry shows it: a memo's text is compared as it is
    // held, not converted first.
    const auto before = [&] { return EditValueOf(control, name); };
    // The left side of the entry's words, e.g. "BitBtn2.Enabled".
    const QString what = NameOf(control) + QLatin1Char('.') + name;
    switch (EditKindOf(control, name)) {
    case EditKind::Flag: {
        // Only the two exact flag texts pass; any other spelling changes nothing.
        if (value != FlagText(false) && value != FlagText(true)) {
            return false;
        }
        // Each old value in the words is read before AsEdit runs the setter, so the entry shows
        // the value before the change even though before() reads the live value.
        const QString was = before();
        if (value == was) {
            return false;
        }
        const bool on = value == FlagText(true);
        AsEdit(control, what + QLatin1Char(' ') + was + QStringLiteral(" \u2192 ") + value, [&] {
            if (name == QLatin1String("Enabled")) {
                control.SetEnabled(on);
            } else {
                control.SetVisible(on);
            }
        });
        return true;
    }
    case EditKind::Text: {
        // What the component can hold: every character the code page lacks
        // becomes '?', as at any other edge of the component layer.
        const std::string ansi = vcl::QStringToAnsi(value);
        const std::string was = PropertyText(control, name);
        if (ansi == was) {
            return false;
        }
        AsEdit(control,
               what + QLatin1Char(' ') + Quoted(was) + QStringLiteral(" \u2192 ") + Quoted(ansi),
               [&] { SetText(control, name, ansi); });
        return true;
    }
    case EditKind::Position: {
        auto& updown = dynamic_cast<TUpDown&>(control);
        bool number = false;
        // Surrounding spaces are dropped, and Min and Max both count as in range: with Min 0 and
        // Max 10, " 7 " sets 7 unless the position is already 7, while "11" or "x" changes
        // nothing.
        const int position = value.trimmed().toInt(&number);
        if (!number || position < updown.Min() || position > updown.Max() ||
            position == updown.Position()) {
            return false;
        }
        AsEdit(control,
               what + QLatin1Char(' ') + before() + QStringLiteral(" \u2192 ") + value.trimmed(),
               [&] { updown.SetPosition(position); });
        return true;
    }
    case EditKind::Item: {
        auto& radio = dynamic_cast<TRadioGroup&>(control);
        bool number = false;
        const int index = value.trimmed().toInt(&number);
        // Valid indices run from 0 to one less than the number of items; a group with no items
        // accepts none.
        if (!number || index < 0 || index >= static_cast<int>(radio.Items().size()) ||
            index == radio.ItemIndex()) {
            return false;
        }
        AsEdit(control,
               what + QLatin1Char(' ') + before() + QStringLiteral(" \u2192 ") +
                   QString::number(index),
               [&] { radio.SetItemIndex(index); });
        return true;
    }
    case EditKind::Handler: {
        // Choosing kNone unbinds the event; both sides are compared in their shown form, so "—"
        // against an unbound event is equal and changes nothing.
        const QString handler = value == kNone ? QString() : value;
        const QString was = before();
        if (HandlerShown(handler) == was ||
            !ChoicesFor(control, name).contains(HandlerShown(handler))) {
            return false;
        }
        AsEdit(control,
               what + QStringLiteral(": ") + was + QStringLiteral(" \u2192 ") +
                   HandlerShown(handler),
               [&] { vcl::Rebind(control, Utf8(name), Utf8(handler)); });
        return true;
    }
    case EditKind::None:
        break;
    }
    return false;
}

// Collects each rebindable binding whose handler differs from the layout's, e.g. "BitBtn2.OnClick:
// BitBtn3Click → BitBtn2Click". When none differ it returns false and makes no entry. Otherwise
// the parts are joined with "; " into a single entry, and the restore runs on the whole form
// inside it.
bool RestoreBindings(TForm& form) {
    QStringList changed;
    for (const auto& component : form.Components()) {
        for (const TControl::EventBinding& binding : component->Events()) {
            if (binding.handler != binding.design && vcl::Rebindable(*component, binding.event)) {
                changed << NameOf(*component) + QLatin1Char('.') +
                               QString::fromStdString(binding.event) + QStringLiteral(": ") +
                               HandlerShown(QString::fromStdString(binding.handler)) +
                               QStringLiteral(" \u2192 ") +
                               HandlerShown(QString::fromStdString(binding.design));
            }
        }
    }
    if (changed.isEmpty()) {
        return false;
    }
    AsEntry(form,
            QStringLiteral("In der Ereignisanzeige: Bindungen zur\u00FCckgesetzt (") +
                changed.join(QStringLiteral("; ")) + QLatin1Char(')'),
            [&] { vcl::RestoreDesignBindings(form); });
    return true;
}

} // namespace monitor

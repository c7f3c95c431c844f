// A top-level window. It owns every component created on it and destroys
// them with itself. Its size is given as the client area that the layout's
// controls fill; the window system adds its frame around that. Tab and
// Shift+Tab move the focus through the usable tab stops in the layout's
// order, wrapping around; Enter that no control takes presses the first
// usable default button, and Alt with a caption's marked letter its button.
#pragma once

#include "vcl/TMethod.h"
#include "vcl/TWinControl.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TBitBtn;

class TForm : public TWinControl {
public:
    TForm();
    ~TForm() override;

    // A form is named by its layout, as its controls are by their rows.
    using TControl::SetName;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    void SetClientSize(int width, int height);
    int ClientWidth() const;
    int ClientHeight() const;

    // Shows the window without running the event loop.
    void Show();
    // Closes the window, as its close box does.
    void Close();

    // Creates a component of kind T inside parent; the form owns it.
    template <class T> T* Create(TWinControl* parent, std::string name) {
        auto component = std::make_unique<T>(parent, std::move(name));
        T* raw = component.get();
        Adopt(std::move(component));
        return raw;
    }
    TControl* FindComponent(std::string_view name) const;
    const std::vector<std::unique_ptr<TControl>>& Components() const { return components_; }

    // The handlers the form publishes by name, as its layout found them.
    const std::vector<TPublishedMethod>& PublishedMethods() const { return published_; }
    void SetPublishedMethods(std::vector<TPublishedMethod> methods) {
        published_ = std::move(methods);
    }

    std::function<void(TObject* Sender)> OnCreate;
    // Fired when the window has closed, by any way.
    std::function<void()> OnClosed;

    // Runs OnCreate: the last step of creation, before the window is first shown.
    void DoCreate();

    // The control that has the keyboard focus, or, before the window shows,
    // the one that will have it.
    TControl* ActiveControl() const;
    void SetActiveControl(TControl* control);
    // Moves the focus to the next (or previous) usable tab stop, wrapping
    // around; false if the window has none.
    bool SelectNext(bool forward);

protected:
    std::vector<std::string_view> EventNames() const override;

private:
    friend class TBitBtn; // a button registers itself for Enter and Alt+letter
    void AddButton(TBitBtn* button);
    void RemoveButton(TBitBtn* button);
    void Adopt(std::unique_ptr<TControl> component);
    // Moves the window just as far as needed to be wholly on its screen.
    void PlaceOnScreen();
    // Called by the window when it has closed, by whatever way.
    void WindowClosed();
    // Enter that no control inside took; true if a default button took it.
    bool PressDefaultButton(int key, Qt::KeyboardModifiers modifiers);
    // Alt with a letter, before any control sees it; true if a button took it.
    bool PressAccelerator(int key, Qt::KeyboardModifiers modifiers);
    // The control whose widget is or holds the given widget.
    TControl* ControlOf(const QWidget* widget) const;
    std::string caption_;
    TControl* activeControl_ = nullptr;
    std::vector<std::unique_ptr<TControl>> components_;
    std::vector<TBitBtn*> buttons_; // in creation order
    std::vector<TPublishedMethod> published_;
    class Window;
    Window* window() const;
};
